#pragma once
// What the main window needs for its channel edit menu: the clipboard (kept
// across documents), the commands with their questions shown as FrmMsgConfirm,
// the habits dialog, and which commands to offer at a channel. The commands
// act at the shared channel position.
#include "channels/channel_commands.h"
#include "channels/ui/frm_msg_confirm.h"

class QWidget;

namespace m52t::gui {

struct AppContext;

class ChannelCommandRunner {
public:
    explicit ChannelCommandRunner(AppContext &ctx, QWidget *dialogParent = nullptr);
    ChannelCommandRunner(const ChannelCommandRunner &) = delete;
    ChannelCommandRunner &operator=(const ChannelCommandRunner &) = delete;

    // Runs the pending command code (1 cut .. 7 move down, 8 habits) at
    // group 0..7 and row 1..16. Questions and the habits dialog open over the
    // dialog parent. Returns the row the grid should make current (the swap
    // partner after a move, else row).
    int run(int code, int group, int row);
    // Runs it at the shared channel position and moves the position to the
    // row run() returns (the grid follows). Returns the channel number there.
    int runAtPosition(int code);

    // The commands to offer at a channel number (1..128), for the menu and
    // the toolbar.
    CommandEnabling enabling(int channelNo) const;

    ChannelClipboard &clipboard() { return m_clipboard; }
    void setDialogParent(QWidget *parent);

private:
    AppContext &m_ctx;
    QWidget *m_parent;
    ChannelClipboard m_clipboard;
    ConfirmQuestions m_questions;
    ChannelCommands m_commands;
};

} // namespace m52t::gui
