#pragma once
// The verbs that talk to a radio or list ports.
#include "cli/command.h"

namespace m52t::cli {

std::unique_ptr<Command> makePortsCommand();
std::unique_ptr<Command> makeInfoCommand();
std::unique_ptr<Command> makeReadCommand();
std::unique_ptr<Command> makeWriteCommand();

} // namespace m52t::cli
