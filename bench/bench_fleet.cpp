// Trust features against simulated radios paced at 9600 baud over
// pseudo-terminals, through the real serial transport:
//  - a verified write of one radio, as a ratio to the wire time of the write
//    plus its read-back (every exchange's command, echoed, and reply bytes
//    at 10 bits a byte); goal at most 1.05;
//  - a fleet write of 8 radios against the write of one, measured in the
//    same run; goal at most 1.2 x the one radio.
//
// Usage: bench_fleet [--radios N]
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "link/fleet.h"
#include "link/link_engine.h"
#include "link/serial_transport.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <memory>
#include <vector>

using namespace m52t;

namespace {

// Answers the link engine without a user: it shows nothing, says yes only to message numbers 9004
// and 9005, says no to any other question or password, and writes detail text to standard error.
class QuietPrompt : public LinkPrompt {
public:
    void showText(int, MessageIcon) override {}
    void showLiteral(const QString &, MessageIcon) override {}
    bool askText(int number, MessageIcon, PromptButtons) override
    {
        return number == 9004 || number == 9005;
    }
    bool askLiteral(const QString &, MessageIcon, PromptButtons) override { return false; }
    bool askPassword(QString *) override { return false; }
    void showTextWithDetail(int, MessageIcon, const QString &detail) override
    {
        fprintf(stderr, "%s\n", qPrintable(detail));
    }
};

// Bytes on the wire for one logged command, counting the command plus its reply; a command not
// matched above and not starting with R is counted as a W exchange of 23 bytes.
int exchangeBytes(const QString &command)
{
    if (command == QLatin1String("PROGRAM"))
        return 7 + 3;
    if (command == QLatin1String("ID"))
        return 1 + 16;
    if (command == QLatin1String("END"))
        return 3 + 1;
    if (command.startsWith(QLatin1Char('R')))
        return 4 + 22;
    return 22 + 1; // W
}

// Radios on pseudo-terminals, each served by a thread of its own.
struct Bench {
    // Each radio is held through a unique_ptr, so it keeps its address while the vector grows.
    // Every line holds the radio it was built with, and lines, declared later, are destroyed
    // before radios.
    std::vector<std::unique_ptr<sim::SimRadio>> radios;
    std::vector<std::unique_ptr<sim::PtyLine>> lines;
    QStringList ports;

    // Opens count lines one after another; on a failure it returns false with the earlier lines
    // still running, and the destructor stops them.
    bool open(int count)
    {
        for (int i = 0; i < count; ++i) {
            radios.push_back(std::make_unique<sim::SimRadio>());
            lines.push_back(std::make_unique<sim::PtyLine>(*radios.back()));
            QString error;
            if (!lines.back()->open(&error)) {
                fprintf(stderr, "pseudo-terminal: %s\n", qPrintable(error));
                return false;
            }
            lines.back()->setPaced(true);
            lines.back()->start();
            ports << lines.back()->devicePath();
        }
        return true;
    }
    ~Bench()
    {
        for (auto &l : lines)
            l->stop();
    }
};

// Runs one verified write and returns its elapsed time and the wire time computed from the radio's
// command log; at 9600 baud, 960 logged bytes count as one second.
bool verifiedWrite(double *seconds, double *wire)
{
    Bench bench;
    if (!bench.open(1))
        return false;
    Workspace ws;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    QuietPrompt prompt;
    SerialTransport transport;
    transport.setPortName(bench.ports.first());
    QtLinkTimer timer;
    LinkEngine engine(ws, settings, texts, versions, transport, timer, prompt);
    engine.setVerifyAfterWrite(true);
    QEventLoop loop;
    bool done = false;
    LinkEngine::Result result;
    engine.setFinishedHandler([&](const LinkEngine::Result &r) {
        result = r;
        done = true;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    const bool started = engine.startWrite();
    // The finished handler may already have run inside startWrite; waiting only when it has not
    // keeps the loop from blocking with nothing left to quit it.
    if (started && !done)
        loop.exec();
    *seconds = double(clock.nsecsElapsed()) / 1e9;
    int bytes = 0;
    for (const QString &c : bench.radios.front()->commandLog())
        bytes += exchangeBytes(c);
    *wire = bytes * 10.0 / sim::PtyLine::kBaud;
    // Success also requires the exact log length 3 + 2 × 177 + 1, so a session that dropped or
    // repeated exchanges fails even when the engine reports success.
    return started && result.success() &&
        bench.radios.front()->commandLog().size() == 3 + 2 * 177 + 1;
}

// Writes a default workspace to count fresh radios, with no backup beforehand, and reports the
// elapsed time; it returns true only when every radio succeeded.
bool fleetWrite(int count, double *seconds)
{
    Bench bench;
    if (!bench.open(count))
        return false;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    Workspace source;
    FleetOptions options;
    options.kind = SessionKind::Write;
    options.backup = false;
    FleetRun run(settings, texts, versions, source, bench.ports, options);
    QEventLoop loop;
    QObject::connect(&run, &FleetRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    run.start();
    // As in verifiedWrite, the loop runs only when the run has not already finished.
    if (!run.isDone())
        loop.exec();
    *seconds = double(clock.nsecsElapsed()) / 1e9;
    return run.allSucceeded();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int radios = 8;
    const QStringList args = app.arguments();
    // Index 0 is the program itself, so at > 0 means the option was found; a missing value keeps
    // 8, and a non-number gives 0, which is raised to 1.
    const int at = int(args.indexOf(QStringLiteral("--radios")));
    if (at > 0 && at + 1 < args.size())
        radios = qMax(1, args[at + 1].toInt());

    double seconds = 0, wire = 0;
    const bool verifiedOk = verifiedWrite(&seconds, &wire);
    const double verifiedRatio = seconds / wire;
    printf("verified write  %s  time %.3f s  wire time (write + read-back) %.3f s  ratio %.4f\n",
           verifiedOk ? "ok    " : "FAILED", seconds, wire, verifiedRatio);
    fflush(stdout);

    double one = 0, many = 0;
    const bool oneOk = fleetWrite(1, &one);
    printf("write of 1 radio   %s  time %.3f s\n", oneOk ? "ok    " : "FAILED", one);
    fflush(stdout);
    const bool manyOk = fleetWrite(radios, &many);
    printf("fleet of %d radios  %s  time %.3f s  ratio to 1 radio %.4f\n", radios,
           manyOk ? "ok    " : "FAILED", many, many / one);

    // Exit status 0 needs every check to pass and both ratios to stay within their goals.
    const bool met = verifiedOk && oneOk && manyOk && verifiedRatio <= 1.05 && many / one <= 1.2;
    printf("goals: verified write at most 1.05, fleet at most 1.2 -> %s\n",
           met ? "met" : "NOT met");
    return met ? 0 : 1;
}
