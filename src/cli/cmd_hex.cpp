// m52t-cli hex: the radio image of a data file as the memory hex view shows it.
#include "cli/cli_support.h"
#include "document/data_file.h"
#include "document/image_hex.h"

namespace m52t::cli {

// Prints the image of a data file as hex rows on the output stream.
class HexCommand : public Command {
public:
    QString name() const override { return QStringLiteral("hex"); }
    QString summary() const override
    {
        return QStringLiteral("Print the radio image a write would send, 16 bytes a line");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("The data file."));
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        const QStringList args = p.positionalArguments();
        if (args.size() != 1) {
            *ctx.err << "m52t-cli: usage: m52t-cli hex FILE.dat\n";
            return ExitUsage;
        }
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        // A file that will not open gives exit 1; parts dropped from the file only warn on err, so
        // the output stream holds nothing but hex rows.
        if (openDocument(env.ws, env.settings, env.versions, args.first(), false, prompt, env.texts,
                         QString(), nullptr, &dropped) != OpenResult::Opened)
            return ExitFailure;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        // imageForView gives the image as the memory view shows it, and hexRows splits it into one
        // printable line per row.
        for (const QString &line : hexRows(imageForView(env.ws)))
            *ctx.out << line << "\n";
        return ExitOk;
    }
};

std::unique_ptr<Command> makeHexCommand()
{
    return std::make_unique<HexCommand>();
}

} // namespace m52t::cli
