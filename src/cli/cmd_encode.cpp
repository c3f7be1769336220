// m52t-cli encode / decode: between data files and 2832-byte radio images.
#include "cli/cli_support.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/new_document.h"

#include <QFile>

namespace m52t::cli {

namespace {
// One input file and -o OUTPUT; false (after the usage line) otherwise.
bool inputAndOutput(const QCommandLineParser &p, CliContext &ctx, const char *usage, QString *in,
                    QString *out)
{
    *in = p.positionalArguments().value(0);
    *out = p.value(QStringLiteral("output"));
    // This needs exactly one positional argument and a non-empty -o; a second positional argument
    // also fails, with the usage line given.
    if (!in->isEmpty() && !out->isEmpty() && p.positionalArguments().size() == 1)
        return true;
    *ctx.err << "m52t-cli: usage: " << usage << "\n";
    return false;
}
} // namespace

// Opens a data file, encodes its image as a write session would, and saves those bytes to -o.
class EncodeCommand : public Command {
public:
    QString name() const override { return QStringLiteral("encode"); }
    QString summary() const override
    {
        return QStringLiteral("Write the radio image a write session would send");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("IN.dat"), QStringLiteral("The data file."));
        p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                     QStringLiteral("The image file to write (2832 bytes)."),
                     QStringLiteral("IMAGE.bin")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        QString in, out;
        if (!inputAndOutput(p, ctx, "m52t-cli encode IN.dat -o IMAGE.bin", &in, &out))
            return ExitUsage;
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        if (openDocument(env.ws, env.settings, env.versions, in, false, prompt, env.texts,
                         QString(), nullptr, &dropped) != OpenResult::Opened)
            return ExitFailure;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        // Encoding fills env.ws.image from the document, and the bytes written next come from that
        // image.
        encodeImageForWrite(env.ws);
        return writeFileAtomically(out, env.ws.image.toByteArray(), *ctx.err) ? ExitOk
                                                                              : ExitFailure;
    }
};

// Reads a raw image file, decodes it over a new document, and saves the result as a data file.
class DecodeCommand : public Command {
public:
    QString name() const override { return QStringLiteral("decode"); }
    QString summary() const override
    {
        return QStringLiteral("Turn a 2832-byte radio image into a data file");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("IMAGE.bin"), QStringLiteral("The radio image."));
        p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                     QStringLiteral("The data file to write."),
                     QStringLiteral("OUT.dat")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        QString in, out;
        if (!inputAndOutput(p, ctx, "m52t-cli decode IMAGE.bin -o OUT.dat", &in, &out))
            return ExitUsage;
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        QFile f(in);
        if (!f.open(QIODevice::ReadOnly)) {
            prompt.showTextWithDetail(9002, MessageIcon::Critical,
                                      fileErrorDetail(in, f.errorString()));
            return ExitFailure;
        }
        const QByteArray bytes = f.readAll();
        // For example, a 2800-byte file fails with the translated text plus a line that gives 2800
        // against the image size; only a file of exactly kSize bytes is decoded.
        if (bytes.size() != RadioImage::kSize) {
            prompt.showText(9033, MessageIcon::Exclamation);
            *ctx.err << "m52t-cli decode: " << in << " holds " << bytes.size()
                     << " bytes, a radio image " << RadioImage::kSize << "\n";
            return ExitFailure;
        }
        // The records a radio does not hold (FM presets, radio information)
        // are those of a new document, as after a read.
        newDocument(env.ws, env.settings, false, prompt);
        // The array has exactly kSize bytes, so writing it at offset 0 covers the whole image.
        env.ws.image.setBytes(0, bytes);
        // This is the same decode call the diff verb makes after a radio read.
        decodeImage(env.ws, env.settings.settingFlags);
        // Damaged channels are reported as from a read (fromRadio true), like what a radio read
        // would find.
        warnLoadReport(damagedReadChannels(env.ws.doc.channels), env.texts, *ctx.err, true);
        env.ws.currentFile = QStringLiteral("new.dat");
        // The workspace is marked untitled under the name new.dat before it is saved to out.
        env.ws.untitled = true;
        return saveDocument(env.ws, env.settings, out, prompt) ? ExitOk : ExitFailure;
    }
};

std::unique_ptr<Command> makeEncodeCommand()
{
    return std::make_unique<EncodeCommand>();
}
std::unique_ptr<Command> makeDecodeCommand()
{
    return std::make_unique<DecodeCommand>();
}

} // namespace m52t::cli
