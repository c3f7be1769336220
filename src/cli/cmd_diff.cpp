// m52t-cli diff: two documents, each a data file or a radio, field by field.
#include "cli/radio_commands.h"
#include "cli/radio_session.h"
#include "document/data_file.h"
#include "document/document_diff.h"
#include "document/image_codec.h"

#include <QFileInfo>

namespace m52t::cli {

namespace {
// This prefix marks an argument as a radio port rather than a file path.
const QLatin1String kRadioPrefix("radio:");

// Compares two documents and exits 0 when they are equal, 1 when they differ, and 2 when either
// side cannot be opened or read.
class DiffCommand : public Command {
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString summary() const override
    {
        return QStringLiteral("Show the differences between two data files or radios");
    }
    void setup(QCommandLineParser &parser) override
    {
        parser.setApplicationDescription(
            summary() +
            QStringLiteral(".\nA and B are each a data file or radio:PORT (the radio is read "
                           "first). Prints one line per differing field, in the words of the "
                           "windows, nothing when they are equal. With --trace and two radios, "
                           "the second radio's trace is FILE with .2 before the extension. "
                           "Exit 0 equal, 1 different, "
                           "2 wrong usage or a side that could not be opened or read."));
        addRadioOptions(parser, false);
        parser.addOption({QStringLiteral("json"),
                          QStringLiteral("Print a JSON array of {key, label, before, after}.")});
        parser.addPositionalArgument(QStringLiteral("A"),
                                     QStringLiteral("A data file, or radio:PORT."));
        parser.addPositionalArgument(QStringLiteral("B"),
                                     QStringLiteral("A data file, or radio:PORT."));
    }
    int run(const QCommandLineParser &parser, CliContext &ctx) override
    {
        const QStringList args = parser.positionalArguments();
        if (args.size() != 2) {
            *ctx.err << "m52t-cli diff: give two data files or radio:PORT\n";
            return ExitUsage;
        }
        RadioOptions options;
        // Radio options are checked even when both sides are files, so a bad option is a usage
        // error before anything is opened.
        if (!radioOptions(parser, &options, *ctx.err))
            return ExitUsage;
        // Each side gets its own environment, so the settings and workspace of A stay separate
        // from those of B.
        CliEnv a, b;
        RadioOptions second = options;
        if (!options.traceFile.isEmpty() && args[0].startsWith(kRadioPrefix) &&
            args[1].startsWith(kRadioPrefix)) {
            // Two radios: the second's trace beside the first's, not over it.
            const QFileInfo fi(options.traceFile);
            // For example, trace.log has the suffix log, so left(9 - 3 - 1) keeps "trace" and the
            // second trace becomes trace.2.log; a name without a suffix, such as trace, becomes
            // trace.2.
            second.traceFile = fi.suffix().isEmpty()
                ? options.traceFile + QStringLiteral(".2")
                : options.traceFile.left(options.traceFile.size() - fi.suffix().size() - 1) +
                    QStringLiteral(".2.") + fi.suffix();
        }
        // Because || stops at the first false, B is never loaded when A fails.
        if (!load(args[0], a, options, ctx) || !load(args[1], b, second, ctx))
            return ExitUsage; // like diff: trouble is 2
        // The field labels come from A's language texts.
        const QList<FieldChange> changes = diffDocuments(a.ws.doc, b.ws.doc, a.texts);
        if (parser.isSet(QStringLiteral("json"))) {
            *ctx.out << QString::fromUtf8(changesJson(changes));
        } else {
            for (const FieldChange &c : changes)
                *ctx.out << changeLine(c) << '\n';
        }
        // The output is written first, so exit 0 always comes with empty output.
        return changes.isEmpty() ? ExitOk : ExitFailure;
    }

private:
    // options is taken by value, so the port set here stays local to this side.
    bool load(const QString &what, CliEnv &env, RadioOptions options, CliContext &ctx)
    {
        initEnv(env, ctx);
        if (what.startsWith(kRadioPrefix)) {
            // For example, radio:/dev/ttyUSB0 gives the port /dev/ttyUSB0, and radio: alone gives
            // an empty port, which is refused.
            options.port = what.mid(kRadioPrefix.size());
            if (options.port.isEmpty()) {
                *ctx.err << "m52t-cli diff: radio: needs a port, such as radio:/dev/ttyUSB0\n";
                return false;
            }
            if (!runRadioSession(env, options, SessionKind::Read, ctx, true))
                return false;
            // After the read session, decoding turns the workspace image into the document that
            // diffDocuments compares.
            decodeImage(env.ws, env.settings.settingFlags);
            return true;
        }
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        if (openDocument(env.ws, env.settings, env.versions, what, false, prompt, env.texts,
                         QString(), nullptr, &dropped) != OpenResult::Opened)
            return false;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        return true;
    }
};
} // namespace

std::unique_ptr<Command> makeDiffCommand()
{
    return std::make_unique<DiffCommand>();
}

} // namespace m52t::cli
