// Full read and full write against the simulated radio paced at 9600 baud
// over a pseudo-terminal, through the real serial transport. Each session's
// time is reported as a ratio to its wire time: for every exchange the
// command's bytes (which the cable echoes) plus the reply's bytes, at 10 bits
// per byte. Goal: at most 1.05.
//
// Usage: bench_link [--runs N]
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "link/link_engine.h"
#include "link/serial_transport.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>

using namespace m52t;

namespace {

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
        fprintf(stderr, "port: %s\n", qPrintable(detail));
    }
};

// Bytes on the wire for one command as the radio logged it: the command
// (echoed while it is sent) and the reply.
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

struct Figures {
    double seconds = 0;
    double wireSeconds = 0;
    bool ok = false;
};

Figures runSession(bool write)
{
    sim::SimRadio radio;
    for (int i = 0; i < 0x0B00; ++i)
        radio.memory()[i] = char(i & 0xFF);
    sim::PtyLine line(radio);
    QString error;
    if (!line.open(&error)) {
        fprintf(stderr, "pseudo-terminal: %s\n", qPrintable(error));
        return {};
    }
    line.setPaced(true);
    line.start();

    Workspace ws;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    QuietPrompt prompt;
    SerialTransport transport;
    transport.setPortName(line.devicePath());
    QtLinkTimer timer;
    LinkEngine engine(ws, settings, texts, versions, transport, timer, prompt);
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
    const bool started = write ? engine.startWrite() : engine.startRead();
    if (started && !done)
        loop.exec();
    Figures f;
    f.seconds = double(clock.nsecsElapsed()) / 1e9;
    line.stop();

    int bytes = 0;
    for (const QString &c : radio.commandLog())
        bytes += exchangeBytes(c);
    f.wireSeconds = bytes * 10.0 / sim::PtyLine::kBaud;
    f.ok = started && result.success() && radio.commandLog().size() == 3 + 177 + 1;
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 1;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args[at + 1].toInt());

    bool allOk = true;
    for (int run = 0; run < runs; ++run) {
        for (const bool write : {false, true}) {
            const Figures f = runSession(write);
            allOk = allOk && f.ok && f.seconds / f.wireSeconds <= 1.05;
            printf("%-5s  %s  time %.3f s  wire time %.3f s  ratio %.4f\n",
                   write ? "write" : "read", f.ok ? "ok    " : "FAILED", f.seconds, f.wireSeconds,
                   f.seconds / f.wireSeconds);
            fflush(stdout);
        }
    }
    printf("goal: ratio at most 1.05 -> %s\n", allOk ? "met" : "NOT met");
    return allOk ? 0 : 1;
}
