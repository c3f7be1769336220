// m52t-cli export: the channels of a data file as a CSV channel list.
#include "channels/channel_csv.h"
#include "cli/cli_support.h"
#include "document/data_file.h"

namespace m52t::cli {

// Opens a data file and writes its channel table as CSV to -o, in either the generic or the native
// layout.
class ExportCommand : public Command {
public:
    QString name() const override { return QStringLiteral("export"); }
    QString summary() const override
    {
        return QStringLiteral("Write the channels of a data file as a CSV channel list");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("The data file."));
        p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                     QStringLiteral("The CSV file to write."),
                     QStringLiteral("channels.csv")});
        p.addOption({QStringLiteral("native"),
                     QStringLiteral("Every channel field under its own name, for a lossless "
                                    "round trip (default: the generic channel layout other "
                                    "programs read).")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        const QString in = p.positionalArguments().value(0);
        const QString out = p.value(QStringLiteral("output"));
        // A missing file, a missing -o or more than one positional argument is a usage error with
        // exit 2.
        if (in.isEmpty() || out.isEmpty() || p.positionalArguments().size() != 1) {
            *ctx.err << "m52t-cli: usage: m52t-cli export FILE.dat -o channels.csv [--native]\n";
            return ExitUsage;
        }
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        if (openDocument(env.ws, env.settings, env.versions, in, false, prompt, env.texts,
                         QString(), nullptr, &dropped) != OpenResult::Opened)
            return ExitFailure;
        // Parts dropped from the file only cause warnings, and the export goes on with what was
        // loaded.
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        // Without --native the generic layout is used; the option text promises a lossless round
        // trip only for the native one.
        const auto layout = p.isSet(QStringLiteral("native")) ? ChannelCsvLayout::Native
                                                              : ChannelCsvLayout::Generic;
        // The whole CSV is built in memory and written in one atomic step; a failed write gives
        // exit 1.
        return writeFileAtomically(out, exportChannelsCsv(env.ws.doc.channels, layout), *ctx.err)
            ? ExitOk
            : ExitFailure;
    }
};

std::unique_ptr<Command> makeExportCommand()
{
    return std::make_unique<ExportCommand>();
}

} // namespace m52t::cli
