#pragma once
// The whole of m52t-cli as a function, so that tests run its verbs in-process
// with captured output; the program's main() only supplies the streams.
#include <QStringList>
#include <QTextStream>

namespace m52t::cli {

// args as the program receives them (args[0] the program). Returns the exit
// code: 0 success, 1 the operation failed, 2 wrong usage.
int runCli(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace m52t::cli
