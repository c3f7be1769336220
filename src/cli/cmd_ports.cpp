// m52t-cli ports: the serial ports the system reports.
#include "cli/radio_commands.h"
#include "link/port_discovery.h"

namespace m52t::cli {

namespace {
// Prints one tab-separated line per entry of listSerialPorts() on stdout.
class PortsCommand : public Command {
public:
    QString name() const override { return QStringLiteral("ports"); }
    QString summary() const override
    {
        return QStringLiteral("List the serial ports the system reports");
    }
    void setup(QCommandLineParser &parser) override
    {
        parser.setApplicationDescription(
            summary() +
            QStringLiteral(".\nOne line per port: name, device, description, maker, "
                           "USB vendor:product. Pseudo-terminals are not listed; "
                           "give their path to --port directly."));
    }
    int run(const QCommandLineParser &, CliContext &ctx) override
    {
        const QList<SerialPortEntry> ports = listSerialPorts();
        // An empty list is no failure: the note goes to stderr, stdout stays empty and the exit
        // code is 0.
        if (ports.isEmpty()) {
            *ctx.err << "No serial ports found.\n";
            return ExitOk;
        }
        for (const SerialPortEntry &p : ports) {
            QString usb;
            // A negative vendor or product id leaves the USB column empty. Otherwise each id is
            // four lowercase hex digits, so 4660 and 43981 give "1234:abcd".
            if (p.vendorId >= 0 && p.productId >= 0)
                usb = QStringLiteral("%1:%2")
                          .arg(p.vendorId, 4, 16, QLatin1Char('0'))
                          .arg(p.productId, 4, 16, QLatin1Char('0'));
            *ctx.out << p.name << '\t' << p.systemLocation << '\t' << p.description << '\t'
                     << p.manufacturer << '\t' << usb << '\n';
        }
        return ExitOk;
    }
};
} // namespace

std::unique_ptr<Command> makePortsCommand()
{
    return std::make_unique<PortsCommand>();
}

} // namespace m52t::cli
