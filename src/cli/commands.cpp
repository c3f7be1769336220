// The verbs of m52t-cli; each lives in its own file and is registered here.
#include "cli/command.h"

namespace m52t::cli {

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> list;
    return list;
}

} // namespace m52t::cli
