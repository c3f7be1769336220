// The verbs of m52t-cli; each lives in its own file and is registered here.
#include "cli/command.h"
#include "cli/radio_commands.h"

namespace m52t::cli {

// These factories are declared here rather than in a header; the radio verbs' factories come from
// radio_commands.h.
std::unique_ptr<Command> makeNewCommand();
std::unique_ptr<Command> makeEncodeCommand();
std::unique_ptr<Command> makeDecodeCommand();
std::unique_ptr<Command> makeShowCommand();
std::unique_ptr<Command> makeHexCommand();
std::unique_ptr<Command> makeDiffCommand();
std::unique_ptr<Command> makeReportCommand();
std::unique_ptr<Command> makeExportCommand();
std::unique_ptr<Command> makeImportCommand();

// Returns a new instance of each verb on every call, in this order. A verb exists for the command
// line only once it is pushed here.
std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> list;
    list.push_back(makeNewCommand());
    list.push_back(makeEncodeCommand());
    list.push_back(makeDecodeCommand());
    list.push_back(makeShowCommand());
    list.push_back(makeHexCommand());
    list.push_back(makeDiffCommand());
    list.push_back(makeReportCommand());
    list.push_back(makeExportCommand());
    list.push_back(makeImportCommand());
    // The last four are the radio verbs declared in radio_commands.h.
    list.push_back(makePortsCommand());
    list.push_back(makeInfoCommand());
    list.push_back(makeReadCommand());
    list.push_back(makeWriteCommand());
    return list;
}

} // namespace m52t::cli
