// m52t-cli info: the radio-information read.
#include "cli/radio_commands.h"
#include "cli/radio_session.h"
#include "radio_data/identity.h"

namespace m52t::cli {

namespace {
// Reads the radio-information record from the port given in the radio options and prints each
// field.
class InfoCommand : public Command {
public:
    QString name() const override { return QStringLiteral("info"); }
    QString summary() const override
    {
        return QStringLiteral("Read what a radio reports about itself");
    }
    void setup(QCommandLineParser &parser) override
    {
        parser.setApplicationDescription(
            summary() +
            QStringLiteral(".\nPrints one 'Field: value' line per radio-information field. "
                           "Exit 0 on success, 1 when the radio did not answer or the "
                           "port failed."));
        addRadioOptions(parser, false);
    }
    int run(const QCommandLineParser &parser, CliContext &ctx) override
    {
        RadioOptions options;
        if (!radioOptions(parser, &options, *ctx.err))
            return ExitUsage;
        CliEnv env;
        initEnv(env, ctx);
        // Any failure of the session gives exit 1, the code for a failed operation rather than
        // wrong usage.
        if (!runRadioSession(env, options, SessionKind::RadioInfo, ctx))
            return ExitFailure;
        const RadioInfo &r = env.ws.radioInfo;
        // The band text is worked out once from the numeric code and is used both for Band and to
        // build the model name.
        const QString band = bandTextOf(r.bandCode);
        // This list fixes the output order and the field names. The decoded model and the band
        // text are printed next to their raw codes.
        const QList<QPair<const char *, QString>> fields = {
            {"Model", modelNameOf(r.modelText, band)},
            {"ModelCode", r.modelText},
            {"Band", band},
            {"BandCode", QString::number(r.bandCode)},
            {"SerialNo", r.serialNo},
            {"FactoryDate", r.factoryDate},
            {"RepairDate", r.repairDate},
            {"RepairReason", r.repairReason},
            {"Version", r.versionText},
            {"SalesArea", r.salesArea},
            {"BatchNo", r.batchNo},
            {"CustomerCode", r.customerCode},
            {"DealerCode", r.dealerCode},
            {"StockInDate", r.stockInDate},
            {"SalesDate", r.salesDate},
            {"HandledBy", r.handledBy},
        };
        for (const auto &f : fields)
            *ctx.out << f.first << ": " << f.second << '\n';
        return ExitOk;
    }
};
} // namespace

std::unique_ptr<Command> makeInfoCommand()
{
    return std::make_unique<InfoCommand>();
}

} // namespace m52t::cli
