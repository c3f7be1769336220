// m52t-cli write: a data file into a radio.
#include "cli/radio_commands.h"
#include "cli/radio_session.h"
#include "document/data_file.h"

namespace m52t::cli {

namespace {
// Opens one data file and writes it to one radio, or to every port at once through runFleet.
class WriteCommand : public Command {
public:
    QString name() const override { return QStringLiteral("write"); }
    QString summary() const override { return QStringLiteral("Write a data file into a radio"); }
    void setup(QCommandLineParser &parser) override
    {
        parser.setApplicationDescription(
            summary() +
            QStringLiteral(".\nOpens IN.dat (and in factory test mode its .ted file) and "
                           "writes it to the radio. With several --port options (or "
                           "--ports-from-file) every radio is written at once and one line per "
                           "radio is printed: port, model, ok or failed, seconds. Exit 0 on "
                           "success (of every radio), 1 when the file does not open or a write "
                           "failed or was refused."));
        addRadioOptions(parser, true);
        parser.addPositionalArgument(QStringLiteral("IN.dat"),
                                     QStringLiteral("The data file to write."));
    }
    int run(const QCommandLineParser &parser, CliContext &ctx) override
    {
        // Anything other than exactly one data file is a usage error.
        if (parser.positionalArguments().size() != 1) {
            *ctx.err << "m52t-cli write: give exactly one data file\n";
            return ExitUsage;
        }
        RadioOptions options;
        // true permits several ports; bad options give exit 2 before the file is opened.
        if (!radioOptions(parser, &options, *ctx.err, true))
            return ExitUsage;
        CliEnv env;
        initEnv(env, ctx);
        // runRadioSession also sets this flag, but only after the file is open. It has to be set
        // here so the open reads the .ted file too.
        if (options.factory)
            env.settings.factoryTestMode = true; // the .ted file is read with the data file
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        // A file that does not open gives exit 1 before any port is touched; what the load dropped
        // is only a warning.
        if (openDocument(env.ws, env.settings, env.versions, parser.positionalArguments().first(),
                         false, prompt, env.texts, QString(), nullptr,
                         &dropped) != OpenResult::Opened)
            return ExitFailure;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        // A write saves no file, so the output folder is empty; runFleet uses it only for reads.
        if (options.ports.size() > 1)
            return runFleet(env, options, SessionKind::Write, QString(), ctx) ? ExitOk
                                                                              : ExitFailure;
        // The result of the single session becomes exit 0 or 1.
        return runRadioSession(env, options, SessionKind::Write, ctx) ? ExitOk : ExitFailure;
    }
};
} // namespace

std::unique_ptr<Command> makeWriteCommand()
{
    return std::make_unique<WriteCommand>();
}

} // namespace m52t::cli
