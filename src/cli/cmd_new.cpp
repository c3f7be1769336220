// m52t-cli new: a new document saved as a data file.
#include "cli/cli_support.h"
#include "document/data_file.h"
#include "document/new_document.h"
#include "radio_data/identity.h"

namespace m52t::cli {

// Builds a fresh document for one model and saves it to -o. It reads no input file, so any
// positional argument is a usage error.
class NewCommand : public Command {
public:
    QString name() const override { return QStringLiteral("new"); }
    QString summary() const override
    {
        return QStringLiteral("Write a new document as a data file");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                     QStringLiteral("The data file to write."),
                     QStringLiteral("OUT.dat")});
        // When --model is absent, p.value returns the default "KQ-M52T"; the help lists the names
        // modelNames() returns.
        p.addOption({QStringLiteral("model"),
                     QStringLiteral("Model name: %1 (default KQ-M52T).")
                         .arg(modelNames().join(QLatin1String(", "))),
                     QStringLiteral("NAME"), QStringLiteral("KQ-M52T")});
        p.addOption(
            {QStringLiteral("init-all"),
             QStringLiteral("Keep every channel of the factory template, not channel 1 only.")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        const QString out = p.value(QStringLiteral("output"));
        const QString model = p.value(QStringLiteral("model"));
        // Both checks run before any environment is set up, so a usage error touches no settings.
        if (out.isEmpty() || !p.positionalArguments().isEmpty()) {
            *ctx.err << "m52t-cli new: usage: m52t-cli new -o OUT.dat [--model NAME]\n";
            return ExitUsage;
        }
        // An empty band text from bandOfModel marks an unknown name, which keeps it out of
        // env.ws.band.
        if (bandOfModel(model).isEmpty()) {
            *ctx.err << "m52t-cli new: unknown model '" << model << "'; one of "
                     << modelNames().join(QLatin1String(", ")) << "\n";
            return ExitUsage;
        }
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        // The model code and band text are set on the workspace before newDocument receives it.
        // --init-all chooses whether every template channel is kept or only channel 1.
        env.ws.band.modelCode = modelCodeOfName(model);
        env.ws.band.setBandText(bandOfModel(model));
        newDocument(env.ws, env.settings, p.isSet(QStringLiteral("init-all")), prompt);
        // saveDocument's bool maps to exit code 0 or 1.
        return saveDocument(env.ws, env.settings, out, prompt) ? ExitOk : ExitFailure;
    }
};

std::unique_ptr<Command> makeNewCommand()
{
    return std::make_unique<NewCommand>();
}

} // namespace m52t::cli
