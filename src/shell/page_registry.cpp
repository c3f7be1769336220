/*
 * Registers a factory for each named page with the main window and installs the runner for channel
 * commands. Each factory builds its page from the context and shell the window passes in. The
 * grid's factory also forwards the grid's command requests to requestChannelCommand, which runs
 * them through the runner set at the end. attachDemoRadio starts a simulated radio, makes its
 * device path the port for this run, and re-captions the window so the status bar shows it.
 */
#include "shell/page_registry.h"
#include "app/ui/app_context.h"
#include "channels/ui/channel_command_runner.h"
#include "channels/ui/frm_ch_info_edit.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "features/ui/frm_alert.h"
#include "features/ui/frm_dtmf.h"
#include "features/ui/frm_emb_msg.h"
#include "features/ui/frm_key.h"
#include "features/ui/frm_opt_features.h"
#include "features/ui/frm_radio.h"
#include "features/ui/frm_radio_info.h"
#include "features/ui/frm_scan.h"
#include "features/ui/frm_test_fre.h"
#include "link/demo_radio.h"
#include "shell/main_window.h"

namespace m52t::gui {

void registerPages(FrmMain &window)
{
    // The grid's command requests go through the window, so they keep the same delay as the menu
    // commands. The lambdas hold the window by reference, so the window must outlive every page
    // they build.
    window.registerPage(
        QLatin1String(pages::kChannelGrid), [&window](AppContext &ctx, Shell &shell) -> Page * {
            auto *grid = new frmCommChInfo(ctx, shell);
            QObject::connect(grid, &frmCommChInfo::channelCommandRequested, &window,
                             [&window](int code) { window.requestChannelCommand(code); });
            return grid;
        });
    // The other factories only construct their page and wire nothing else.
    window.registerPage(
        QLatin1String(pages::kChannelEdit),
        [](AppContext &ctx, Shell &shell) -> Page * { return new FrmCHInfoEdit(ctx, shell); });
    window.registerPage(QLatin1String(pages::kScan), [](AppContext &ctx, Shell &shell) -> Page * {
        return new FrmScan(ctx, shell);
    });
    window.registerPage(QLatin1String(pages::kAlert), [](AppContext &ctx, Shell &shell) -> Page * {
        return new FrmAlert(ctx, shell);
    });
    window.registerPage(QLatin1String(pages::kEmbMsg), [](AppContext &ctx, Shell &shell) -> Page * {
        return new FrmEmbMsg(ctx, shell);
    });
    window.registerPage(
        QLatin1String(pages::kRadioInfo),
        [](AppContext &ctx, Shell &shell) -> Page * { return new FrmRadioInfo(ctx, shell); });
    window.registerPage(
        QLatin1String(pages::kFmRadio),
        [](AppContext &ctx, Shell &shell) -> Page * { return new FrmRadio(ctx, shell); });
    window.registerPage(
        QLatin1String(pages::kTestFre),
        [](AppContext &ctx, Shell &shell) -> Page * { return new FrmTestFre(ctx, shell); });
    window.registerPage(
        QLatin1String(pages::kOptFeatures),
        [](AppContext &ctx, Shell &shell) -> Page * { return new FrmOptFeatures(ctx, shell); });
    window.registerPage(QLatin1String(pages::kDtmf), [](AppContext &ctx, Shell &shell) -> Page * {
        return new FrmDTMF(ctx, shell);
    });
    window.registerPage(QLatin1String(pages::kKeys), [](AppContext &ctx, Shell &shell) -> Page * {
        return new FrmKey(ctx, shell);
    });
    // Channel commands act at the grid's position and move its cursor.
    window.setChannelCommandRunner([&window](int code) {
        // With no grid open there is no cursor, so the command runs with the fixed arguments 0 and
        // 1 and nothing is re-enabled.
        if (!window.page(QLatin1String(pages::kChannelGrid))) {
            window.channelCommands().run(code, 0, 1);
            return;
        }
        // runAtPosition returns a channel number, and command enabling is refreshed for it. A cut
        // or move therefore leaves the buttons matching where the cursor ends up.
        window.updateCommandEnabling(window.channelCommands().runAtPosition(code));
    });
}

void attachDemoRadio(FrmMain &window, AppContext &ctx)
{
    // The window is the parent, so a started radio lives as long as the window. A radio that fails
    // to start is deleted below instead.
    auto *radio = new DemoRadio(&window);
    QString error;
    if (!radio->start(ctx.settings.appFolder, &error)) {
        // Language text 12016 takes the start error as its %1. The ports stay unchanged.
        window.setStatusText(12016, error);
        delete radio;
        return;
    }
    // The status bar names the simulated radio while it is the port in use.
    ctx.simulatedPort = ctx.demoPort = radio->devicePath();
    // Both the simulated and demo port take the device path. Re-captioning makes the status panel
    // name the simulated radio.
    window.captions();
}

} // namespace m52t::gui
