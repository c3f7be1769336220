// m52t-cli: the radio programming tool without windows.
#include "cli/cli_main.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <memory>

namespace {

// The verb: the first argument after the global options.
const char *verbOf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--app-folder") == 0) {
            ++i;
            continue;
        }
        if (std::strncmp(argv[i], "--app-folder=", 13) == 0)
            continue;
        return argv[i];
    }
    return "";
}

} // namespace

int main(int argc, char **argv)
{
    // The report paints text, which needs the graphical library; the
    // offscreen platform lets it run without a display. Every other verb
    // stays on the core library.
    std::unique_ptr<QCoreApplication> app;
    if (std::strcmp(verbOf(argc, argv), "report") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("m52t-cli"));
    QTextStream out(stdout), err(stderr);
    const int rc = m52t::cli::runCli(app->arguments(), out, err);
    out.flush();
    err.flush();
    return rc;
}
