// m52t-sim: a simulated radio on a pseudo-terminal.
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_options.h"
#include "sim/lib/sim_radio.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

using namespace m52t::sim;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        fputs(qPrintable(simUsage()), stdout);
        return 0;
    }
    SimRadio radio;
    SimOptions options;
    QString error;
    if (!applySimArguments(args, radio, options, &error)) {
        fprintf(stderr, "m52t-sim: %s\n\n%s", qPrintable(error), qPrintable(simUsage()));
        return 2;
    }

    // SIGINT and SIGTERM end the line's loop through a signalfd, so the
    // memory is saved on the normal path.
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGTERM);
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    const int sigFd = signalfd(-1, &mask, SFD_CLOEXEC);

    PtyLine line(radio);
    line.setPaced(options.paced);
    if (!line.open(&error)) {
        fprintf(stderr, "m52t-sim: cannot open a pseudo-terminal: %s\n", qPrintable(error));
        return 1;
    }
    printf("%s\n", qPrintable(line.devicePath()));
    fflush(stdout);

    line.run(sigFd);
    if (options.verbose)
        fprintf(stderr, "%s\n", qPrintable(radio.commandLog().join(QLatin1Char(' '))));
    if (line.hungUp()) {
        // The cable is pulled; wait for the end like a radio on the bench.
        pollfd p{sigFd, POLLIN, 0};
        poll(&p, 1, -1);
    }
    if (!options.saveFile.isEmpty() && !radio.saveImage(options.saveFile, &error)) {
        fprintf(stderr, "m52t-sim: cannot save %s: %s\n", qPrintable(options.saveFile),
                qPrintable(error));
        return 1;
    }
    return 0;
}
