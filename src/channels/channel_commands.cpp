/*
 * Carries out the channel edit menu on one place of a group by renumbering records, never by
 * reordering the table. run checks the place, opens one edit step for each command that changes
 * the document, dispatches to copy, remove, insert, paste or swap, then mends the scan and alert
 * references and tells the views to re-show. Every removal goes through clearPosition, which first
 * zeroes any emergency or priority reference to the channel. Remove and paste may ask their
 * question through askAndRemember before they read the habit it sets, and the answer is saved to
 * the habit file at once.
 */
#include "channels/channel_commands.h"

#include "app/app_settings.h"
#include "channels/channel_editor.h"
#include "radio_data/document.h"
#include "radio_data/fixed_text.h"

namespace m52t {

namespace {

// Eight groups of sixteen positions cover channel numbers 1..128; run refuses any other place
// before it opens an edit step.
bool validPlace(int group, int position)
{
    return group >= 0 && group <= 7 && position >= 1 && position <= 16;
}

// Position 1..16 of a channel in group (0-based), or 0 when it lies elsewhere.
int positionIn(const ChannelRecord &r, int group)
{
    const int n = r.channelNo;
    // A number outside 1..128 never matches. Example: channel 35 gives (35 - 1) / 16 = 2, so it
    // lies in group 2 and gives 0 for every other group.
    return n >= 1 && n <= ChannelTable::kMaxChannels && (n - 1) / 16 == group ? positionOf(n) : 0;
}

} // namespace

bool channelHasData(const ChannelTable &table, int channelNo)
{
    // A missing record and one marked blank both count as empty, even when a frequency text is
    // stored.
    const ChannelRecord *r = table.byNumber(channelNo);
    if (!r || r->rxBlank != 0)
        return false;
    const QString rx = readBack(r->rxFre);
    return !rx.isEmpty() && rx != QLatin1String("FFFFFFFF");
}

bool CommandEnabling::isEnabled(ChannelCommand command) const
{
    switch (command) {
    case ChannelCommand::Cut: return cut;
    case ChannelCommand::Copy: return copy;
    case ChannelCommand::Paste: return paste;
    case ChannelCommand::Insert: return insert;
    case ChannelCommand::Delete: return remove;
    case ChannelCommand::MoveUp: return moveUp;
    case ChannelCommand::MoveDown: return moveDown;
    case ChannelCommand::Habits: return true;
    }
    return false;
}

CommandEnabling commandEnabling(const ChannelTable &table, int channelNo,
                                const ChannelClipboard &clipboard)
{
    CommandEnabling e;
    // Only cut, copy and paste depend on the channel and the clipboard; the other flags keep their
    // default true.
    e.cut = e.copy = channelHasData(table, channelNo);
    e.paste = clipboard.filled;
    return e;
}

ChannelCommands::ChannelCommands(Document &doc, ChannelEditor &editor, AppSettings &settings,
                                 ChannelClipboard &clipboard, ChannelQuestions *questions)
    : m_doc(doc), m_editor(editor), m_settings(settings), m_clipboard(clipboard),
      m_questions(questions)
{}

int ChannelCommands::run(ChannelCommand command, int group, int position)
{
    // An invalid place returns position unchanged, with no edit step and no notification.
    if (!validPlace(group, position))
        return position;
    int row = position;
    // Copy changes nothing in the document, so it is no edit step.
    static const int stepTexts[] = {0,           kEditCut,    0,           kEditPaste,
                                    kEditInsert, kEditDelete, kEditMoveUp, kEditMoveDown};
    const int index = int(command);
    // Indexed by the command's integer value (Cut is 1), so slot 0 is unused and Habits (8) falls
    // outside the table and gets 0; a 0 text opens the scope with no recorder.
    const int stepText = index >= 0 && index < 8 ? stepTexts[index] : 0;
    const EditScope step(stepText ? m_editor.recorder() : nullptr, stepText);
    switch (command) {
    case ChannelCommand::Cut:
        // Copy comes first so the clipboard holds the record before remove deletes it; remove may
        // still ask the delete question.
        copy(group, position);
        remove(group, position);
        break;
    case ChannelCommand::Copy: copy(group, position); return row; // nothing changed in the document
    case ChannelCommand::Paste: paste(group, position); break;
    case ChannelCommand::Insert: insert(group, position); break;
    case ChannelCommand::Delete: remove(group, position); break;
    case ChannelCommand::MoveUp:
        // Moves wrap round the group: moving up from position 1 swaps with 16, and 16 becomes the
        // current row.
        row = position == 1 ? 16 : position - 1;
        swap(group, position, row);
        break;
    case ChannelCommand::MoveDown:
        row = position == 16 ? 1 : position + 1;
        swap(group, position, row);
        break;
    case ChannelCommand::Habits:
    default: return row;
    }
    // A command can delete or renumber a referenced channel, so the references are mended before
    // the views re-show.
    m_editor.fixChannelRefs();
    m_editor.notifyAllChannelsChanged();
    return row;
}

void ChannelCommands::copy(int group, int position)
{
    // An absent channel leaves the clipboard as it was, filled flag included.
    if (const ChannelRecord *r = m_doc.channels.byNumber(channelNumber(group, position))) {
        m_clipboard.record = *r;
        m_clipboard.filled = true;
    }
}

void ChannelCommands::remove(int group, int position)
{
    // The answer can change deleteShift, so the question must come before that habit is read
    // below.
    if (!m_settings.habits.deleteNoPrompt)
        askAndRemember(ChannelQuestion::DeleteShift);
    clearPosition(group, position);
    if (!m_settings.habits.deleteShift)
        return;
    // Close the gap: position p is empty now, so nothing collides.
    ChannelTable &table = m_doc.channels;
    // Example: deleting position 5 of group 0 renumbers channels 6..16 to 5..15 and leaves
    // position 16 empty.
    for (int i = 0; i < table.count(); ++i) {
        ChannelRecord &r = table.at(i);
        if (positionIn(r, group) > position)
            --r.channelNo;
    }
}

void ChannelCommands::insert(int group, int position)
{
    ChannelTable &table = m_doc.channels;
    // The channel at position 16 falls off the end of the group; removing it
    // first frees its number for the one below it.
    const int last = channelNumber(group, 16);
    // Its references are released first, so they do not follow the channel that takes over the
    // number later.
    if (table.find(last) >= 0) {
        releaseReferences(last);
        table.deleteNo(last);
    }
    for (int i = 0; i < table.count(); ++i) {
        ChannelRecord &r = table.at(i);
        const int p = positionIn(r, group);
        // Example: inserting at position 3 of group 0 moves channels 3..15 to 4..16 after the old
        // 16 was dropped.
        if (p >= position && p <= 15)
            ++r.channelNo;
    }
    // After the shift no channel should hold this number; the call leaves the position empty for a
    // paste.
    clearPosition(group, position);
}

void ChannelCommands::paste(int group, int position)
{
    if (!m_clipboard.filled)
        return; // nothing was copied yet: the command is not offered
    // As with delete, the answer may change pasteInsert, so the question comes before the habit is
    // read.
    if (!m_settings.habits.pasteNoPrompt)
        askAndRemember(ChannelQuestion::PasteInsert);
    if (m_settings.habits.pasteInsert)
        insert(group, position);

    const int n = channelNumber(group, position);
    // A blank clipboard record empties the target position instead of storing a blank channel.
    if (m_clipboard.record.rxBlank != 0) {
        clearPosition(group, position);
        return;
    }
    ChannelRecord r = m_clipboard.record;
    r.channelNo = qint16(n);
    // The band may have changed since the copy.
    m_editor.fitToBand(r);
    ChannelTable &table = m_doc.channels;
    const int slot = table.find(n);
    // An existing channel is overwritten in its own table slot, so the table order is kept.
    if (slot >= 0)
        table.at(slot) = r;
    else
        table.append(r); // n is absent, so the table has room
}

void ChannelCommands::swap(int group, int position, int other)
{
    const int a = channelNumber(group, position);
    const int b = channelNumber(group, other);
    ChannelTable &table = m_doc.channels;
    // If only one of the two numbers exists, that channel simply moves to the other number; if
    // neither does, nothing changes.
    for (int i = 0; i < table.count(); ++i) {
        ChannelRecord &r = table.at(i);
        if (r.channelNo == a)
            r.channelNo = qint16(b);
        else if (r.channelNo == b)
            r.channelNo = qint16(a);
    }
}

void ChannelCommands::clearPosition(int group, int position)
{
    const int n = channelNumber(group, position);
    if (m_doc.channels.find(n) < 0)
        return;
    releaseReferences(n);
    m_doc.channels.deleteNo(n);
}

void ChannelCommands::releaseReferences(int channelNo)
{
    // Position 0 names no channel, so fixChannelRefs moves the reference to
    // the lowest channel of its group (or of the table) afterwards.
    const auto release = [channelNo](quint8 group, quint8 &position) {
        // Only the emergency reference and the two priority references are checked, and both the
        // group and the position must match.
        if (group == groupOf(channelNo) && position == positionOf(channelNo))
            position = 0;
    };
    release(m_doc.alert.emergencyGroup, m_doc.alert.emergencyChannel);
    release(m_doc.scan.priority1Group, m_doc.scan.priority1Channel);
    release(m_doc.scan.priority2Group, m_doc.scan.priority2Channel);
}

void ChannelCommands::askAndRemember(ChannelQuestion question)
{
    // Without a question object the current habits decide.
    if (!m_questions)
        return;
    const QuestionReply reply = m_questions->ask(question);
    if (!reply.answered)
        return; // closed by the window frame: the habits stay as they are
    Habits &h = m_settings.habits;
    // Each question writes only its own pair of habits.
    if (question == ChannelQuestion::PasteInsert) {
        h.pasteInsert = reply.yes;
        h.pasteNoPrompt = reply.dontAskAgain;
    } else {
        h.deleteShift = reply.yes;
        h.deleteNoPrompt = reply.dontAskAgain;
    }
    saveHabits(m_settings.habitPath(), h); // a failed write is not worth a message
}

} // namespace m52t
