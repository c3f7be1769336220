// m52t-cps: the programming software's desktop program.
#include "app/ui/app_context.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace m52t;

int main(int argc, char **argv)
{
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
                                     "else the program's folder)"),
                      QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("demo"),
         QStringLiteral("attach a simulated radio on a pseudo-terminal for this run")});
    parser.process(app);

    gui::AppContext ctx;
    ctx.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ctx.load(resolveAppFolder(parser.value(QStringLiteral("app-folder")),
                              QCoreApplication::applicationDirPath()),
             systemLocaleIsPrc());

    gui::FrmMain window(ctx);
    gui::registerPages(window);
    if (parser.isSet(QStringLiteral("demo")))
        gui::attachDemoRadio(window, ctx);
    window.startUp();
    window.show();
    return app.exec();
}
