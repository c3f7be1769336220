/*
 * Starts a demo radio under the main window and reports either its device path or its start error
 * in the status bar.
 */
#include "app/ui/page_registry.h"
#include "app/ui/app_context.h"
#include "app/ui/main_window.h"
#include "link/demo_radio.h"

namespace m52t::gui {

void registerPages(FrmMain &window)
{
    Q_UNUSED(window);
}

void attachDemoRadio(FrmMain &window, AppContext &ctx)
{
    auto *radio = new DemoRadio(&window);
    QString error;
    if (!radio->start(ctx.settings.appFolder, &error)) {
        window.setStatusMessage(error);
        // After a failed start the radio is deleted and ctx.demoPort stays unchanged.
        delete radio;
        return;
    }
    ctx.demoPort = radio->devicePath();
    window.setStatusMessage(ctx.texts.text(12015).arg(ctx.demoPort));
    window.captions();
}

} // namespace m52t::gui
