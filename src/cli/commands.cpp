// The verbs of m52t-cli; each lives in its own file and is registered here.
#include "cli/command.h"

namespace m52t::cli {

std::unique_ptr<Command> makeNewCommand();
std::unique_ptr<Command> makeEncodeCommand();
std::unique_ptr<Command> makeDecodeCommand();
std::unique_ptr<Command> makeShowCommand();

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> list;
    list.push_back(makeNewCommand());
    list.push_back(makeEncodeCommand());
    list.push_back(makeDecodeCommand());
    list.push_back(makeShowCommand());
    return list;
}

} // namespace m52t::cli
