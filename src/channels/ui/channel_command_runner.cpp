/*
 * Gives the main window a single entry point for channel edits: run hands the habits code to its
 * dialog and codes 1..7 to ChannelCommands, which uses the clipboard held here and asks its
 * questions through ConfirmQuestions.
 */
#include "channels/ui/channel_command_runner.h"

#include "app/ui/app_context.h"
#include "channels/ui/frm_habits.h"

namespace m52t::gui {

ChannelCommandRunner::ChannelCommandRunner(AppContext &ctx, QWidget *dialogParent)
    : m_ctx(ctx), m_parent(dialogParent), m_questions(ctx.texts, dialogParent),
      m_commands(ctx.ws.doc, ctx.editor, ctx.settings, m_clipboard, &m_questions)
{}

void ChannelCommandRunner::setDialogParent(QWidget *parent)
{
    m_parent = parent;
    m_questions.setParentWidget(parent);
}

int ChannelCommandRunner::run(int code, int group, int row)
{
    const auto command = ChannelCommand(code);
    if (command == ChannelCommand::Habits) {
        FrmHabits::edit(m_ctx, m_parent);
        return row;
    }
    // Any other code, including 0 for no command, leaves the row as it was.
    if (code < int(ChannelCommand::Cut) || code > int(ChannelCommand::MoveDown))
        return row;
    return m_commands.run(command, group, row);
}

int ChannelCommandRunner::runAtPosition(int code)
{
    ChannelPosition &position = m_ctx.channelPosition;
    const int group = position.group();
    position.set(group, run(code, group, position.position()));
    return position.channelNo();
}

CommandEnabling ChannelCommandRunner::enabling(int channelNo) const
{
    return commandEnabling(m_ctx.ws.doc.channels, channelNo, m_clipboard);
}

} // namespace m52t::gui
