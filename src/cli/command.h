#pragma once
// One class per verb of m52t-cli. A verb parses its own options and returns the
// process exit code; messages go to stderr, results to stdout.
#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <vector>

namespace m52t::cli {

enum ExitCode {
    ExitOk = 0,
    ExitFailure = 1, // the operation failed (file, radio, check refused)
    ExitUsage = 2,   // wrong options or arguments
};

struct CliContext {
    QString appFolder; // from --app-folder, $M52T_APP_FOLDER or the program's folder
    QTextStream *out;
    QTextStream *err;
};

class Command {
public:
    virtual ~Command() = default;
    virtual QString name() const = 0;
    // A capitalised imperative phrase without a final period, as --help lists it.
    virtual QString summary() const = 0;
    // Adds the verb's options and positional arguments.
    virtual void setup(QCommandLineParser &parser) = 0;
    virtual int run(const QCommandLineParser &parser, CliContext &ctx) = 0;
};

std::vector<std::unique_ptr<Command>> allCommands();

} // namespace m52t::cli
