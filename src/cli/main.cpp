// m52t-cli: the radio programming tool without windows.
#include "cli/cli_main.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("m52t-cli"));
    QTextStream out(stdout), err(stderr);
    const int rc = m52t::cli::runCli(app.arguments(), out, err);
    out.flush();
    err.flush();
    return rc;
}
