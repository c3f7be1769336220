// m52t-cli read: a radio into a data file.
#include "cli/radio_commands.h"
#include "cli/radio_session.h"
#include "document/data_file.h"
#include "document/image_codec.h"

#include <QDir>

namespace m52t::cli {

namespace {
// Reads one radio, decodes its image and saves the data file. With more than one port it hands the
// work to runFleet and treats -o as a folder.
class ReadCommand : public Command {
public:
    QString name() const override { return QStringLiteral("read"); }
    QString summary() const override { return QStringLiteral("Read a radio into a data file"); }
    void setup(QCommandLineParser &parser) override
    {
        parser.setApplicationDescription(
            summary() +
            QStringLiteral(".\nSaves the decoded radio as OUT.dat (with its side file, and "
                           "in factory test mode its .ted file). Exit 0 on success, 1 when "
                           "the read failed (nothing is saved then). With several --port options "
                           "(or --ports-from-file) every radio is read at once into the folder "
                           "-o DIR as <port>.dat, one line per radio printed."));
        addRadioOptions(parser, false);
        parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                          QStringLiteral("The data file to write."),
                          QStringLiteral("OUT.dat")});
    }
    int run(const QCommandLineParser &parser, CliContext &ctx) override
    {
        // -o is checked first, so a missing output gives exit 2 before any option parsing or port
        // access.
        const QString out = parser.value(QStringLiteral("output"));
        if (out.isEmpty()) {
            *ctx.err << "m52t-cli read: give the data file to write with -o OUT.dat\n";
            return ExitUsage;
        }
        RadioOptions options;
        // true lets several ports through; radioOptions also refuses repeated ports and a
        // --timeout below one second.
        if (!radioOptions(parser, &options, *ctx.err, true))
            return ExitUsage;
        CliEnv env;
        initEnv(env, ctx);
        // More than one port means -o names a folder, and each radio is saved there as <port>.dat.
        if (options.ports.size() > 1) {
            // mkpath also succeeds when the folder already exists, so rerunning into the same
            // folder works.
            if (!QDir().mkpath(out)) {
                *ctx.err << "m52t-cli read: cannot create the folder " << out << "\n";
                return ExitFailure;
            }
            return runFleet(env, options, SessionKind::Read, out, ctx) ? ExitOk : ExitFailure;
        }
        // A failed session returns at once, so nothing is decoded or saved and no partial file is
        // left.
        if (!runRadioSession(env, options, SessionKind::Read, ctx))
            return ExitFailure;
        // The session leaves the radio image in env.ws. Decoding it into the document comes before
        // the damaged-channel warning and the save, which both use the document.
        decodeImage(env.ws, env.settings.settingFlags);
        warnLoadReport(damagedReadChannels(env.ws.doc.channels), env.texts, *ctx.err, true);
        CliPrompt prompt(env.texts, *ctx.err);
        return saveDocument(env.ws, env.settings, out, prompt) ? ExitOk : ExitFailure;
    }
};
} // namespace

std::unique_ptr<Command> makeReadCommand()
{
    return std::make_unique<ReadCommand>();
}

} // namespace m52t::cli
