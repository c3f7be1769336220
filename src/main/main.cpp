// m52t-cps: the programming software's desktop program.
#include "app/ui/app_context.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

using namespace m52t;

int main(int argc, char **argv)
{
    // The application object comes first, since the parser below and every widget need it. The
    // organisation and application names set here also decide where QSettings and QStandardPaths
    // keep their files, and the version is what --version prints.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t"));
    QCoreApplication::setApplicationName(QStringLiteral("m52t-cps"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.00"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programming software for KQ_M52T radios."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("app-folder"),
                      QStringLiteral("folder of the program's files (default: $M52T_APP_FOLDER, "
                                     "else the program's folder, else the installed data "
                                     "folder)"),
                      QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("demo"),
         QStringLiteral("attach a simulated radio on a pseudo-terminal for this run")});
    parser.addOption({QStringLiteral("check-start"),
                      QStringLiteral("start, show the main window, then exit with 0 (a check of "
                                     "an installation)")});
    // Prints and exits for --help and --version, and ends the program on an unknown option, so
    // nothing below runs in those cases.
    parser.process(app);

    gui::AppContext ctx;
    ctx.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const ProgramFolders folders =
        locateProgramFolders(parser.value(QStringLiteral("app-folder")),
                             QCoreApplication::applicationDirPath(), defaultUserConfigFolder());
    // The context is loaded before the main window is built on it.
    ctx.load(folders.appFolder, systemLocaleIsPrc(), folders.userFolder);

    gui::FrmMain window(ctx);
    gui::registerPages(window);
    if (parser.isSet(QStringLiteral("demo")))
        gui::attachDemoRadio(window, ctx);
    window.startUp();
    window.show();
    if (parser.isSet(QStringLiteral("check-start")))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
