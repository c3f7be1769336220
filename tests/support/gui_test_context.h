#pragma once
// The application context of a window test, and clicking as a user does.
#include "app/ui/app_context.h"
#include "channels/channel_editor.h"

#include <QString>
#include <QTemporaryDir>

class QAbstractButton;

// What the channel views would hear of the single write path.
struct ViewCounter : m52t::ChannelEditListener {
    void allChannelsChanged() override { ++all; }
    void channelRefsChanged() override { ++refs; }
    int all = 0;
    int refs = 0;
};

// A program tree in a temporary folder (RootFolder; AppFolder is its
// subfolder V200) with the shipped language files, the texts of `language`
// (1 English, 2 Chinese) and the band given. Its prompt is scripted: no
// message box opens; the test queues the answers
// (ctx.prompt.queueAnswer(QMessageBox::Yes)) and reads what was shown
// (ctx.prompt.shown()).
struct GuiTestContext {
    explicit GuiTestContext(int language = 1,
                            const QString &band = QStringLiteral("400 - 480 MHz"));
    ~GuiTestContext();
    GuiTestContext(const GuiTestContext &) = delete;
    GuiTestContext &operator=(const GuiTestContext &) = delete;

    QString mySetup() const { return ctx.settings.mySetupPath(); }

    QTemporaryDir dir;
    m52t::gui::AppContext ctx;
    ViewCounter views;
};

// A channel put straight into the table, as a data file would.
m52t::ChannelRecord &putChannel(m52t::gui::AppContext &ctx, int channelNo, const QString &rxFre,
                                int shiftDir = 0,
                                const QString &shiftFre = QStringLiteral("0000000"));

// Clicks a button where a user would: on the box of a check box or radio
// button (a wide cell is not all clickable), in the middle of anything else.
void clickButton(QAbstractButton *button);
