// m52t-cli import: a data file whose channels are those of a CSV channel
// list, every other setting kept.
#include "channels/channel_csv.h"
#include "channels/channel_editor.h"
#include "cli/cli_support.h"
#include "document/data_file.h"

#include <QFile>

namespace m52t::cli {

// Opens a data file, replaces its channels with those from a CSV file, and saves the result to -o;
// the input data file is only read.
class ImportCommand : public Command {
public:
    QString name() const override { return QStringLiteral("import"); }
    QString summary() const override
    {
        return QStringLiteral("Replace the channels of a data file with those of a CSV channel "
                              "list");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("The data file."));
        p.addPositionalArgument(QStringLiteral("channels.csv"),
                                QStringLiteral("The channel list, generic or native layout "
                                               "(recognised from its header)."));
        p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                     QStringLiteral("The data file to write."),
                     QStringLiteral("OUT.dat")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        const QStringList args = p.positionalArguments();
        const QString out = p.value(QStringLiteral("output"));
        // This needs exactly two positional arguments, the data file and the CSV, plus a non-empty
        // -o.
        if (args.size() != 2 || out.isEmpty()) {
            *ctx.err << "m52t-cli: usage: m52t-cli import FILE.dat channels.csv -o OUT.dat\n";
            return ExitUsage;
        }
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        if (openDocument(env.ws, env.settings, env.versions, args.at(0), false, prompt, env.texts,
                         QString(), nullptr, &dropped) != OpenResult::Opened)
            return ExitFailure;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        QFile f(args.at(1));
        if (!f.open(QIODevice::ReadOnly)) {
            prompt.showTextWithDetail(9002, MessageIcon::Critical,
                                      fileErrorDetail(args.at(1), f.errorString()));
            return ExitFailure;
        }
        // The import goes through a ChannelEditor built on the document, band, loaded habits and
        // this prompt, so any yes/no the editor asks through the prompt is answered no.
        ChannelEditor editor(env.ws.doc, env.ws.band, env.settings.habits, prompt);
        const ChannelCsvImport result =
            importChannelsCsv(f.readAll(), editor, env.ws.doc, env.ws.band);
        *ctx.err << channelCsvReport(result, env.texts) << "\n";
        // On failure nothing is saved, and no output file is written.
        if (!result.ok())
            return ExitFailure;
        return saveDocument(env.ws, env.settings, out, prompt) ? ExitOk : ExitFailure;
    }
};

std::unique_ptr<Command> makeImportCommand()
{
    return std::make_unique<ImportCommand>();
}

} // namespace m52t::cli
