/*
 * Sets the settings' folders before loadStartupSettings reads them, then loads the version table
 * and the language texts from the paths the settings give.
 */
#include "app/ui/app_context.h"

namespace m52t::gui {

void AppContext::load(const QString &appFolder, bool systemLocaleIsPrc, const QString &userFolder)
{
    settings.appFolder = appFolder;
    settings.rootFolder = rootFolderOf(appFolder);
    settings.userFolder = userFolder;
    loadStartupSettings(settings, systemLocaleIsPrc);
    versions.load(settings.versionTablePath());
    reloadTexts();
}

void AppContext::reloadTexts()
{
    texts.load(settings.languagePath());
}

} // namespace m52t::gui
