#pragma once
// The channel clipboard and the seven commands of the channel edit menu: cut,
// copy, paste, insert, delete, move up and move down on one position of a
// group. The commands only renumber channels inside their group of sixteen;
// the table keeps its order. The user habits decide whether paste inserts,
// whether delete closes the gap, and whether to ask first; the question goes
// through ChannelQuestions so the GUI can show its dialog and tests answer
// directly.
#include "radio_data/channel_record.h"

namespace m52t {

struct AppSettings;
struct Document;
class ChannelEditor;

// One channel and whether anything was copied yet. Owned by the main window,
// so it survives document changes.
struct ChannelClipboard {
    ChannelRecord record;
    bool filled = false;
};

// The pending-command codes of the main window's channel edit menu.
enum class ChannelCommand : int {
    Cut = 1,
    Copy = 2,
    Paste = 3,
    Insert = 4,
    Delete = 5,
    MoveUp = 6,
    MoveDown = 7,
    Habits = 8, // shown by the window; ChannelCommands::run ignores it
};

enum class ChannelQuestion {
    PasteInsert, // Yes: paste opens a gap first; No: it overwrites
    DeleteShift, // Yes: delete closes the gap; No: the position stays empty
};

struct QuestionReply {
    bool answered = false; // false: the dialog was closed without an answer
    bool yes = false;
    bool dontAskAgain = false;
};

class ChannelQuestions {
public:
    virtual ~ChannelQuestions() = default;
    virtual QuestionReply ask(ChannelQuestion question) = 0;
};

// A channel that has a frequency: present, RxFre neither empty nor
// "FFFFFFFF", and not marked blank.
bool channelHasData(const ChannelTable &table, int channelNo);

// Which commands the menu and toolbar offer at a channel: cut and copy need
// data there, paste a filled clipboard; the others are always available.
struct CommandEnabling {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool insert = true;
    bool remove = true;
    bool moveUp = true;
    bool moveDown = true;

    bool isEnabled(ChannelCommand command) const;
};
CommandEnabling commandEnabling(const ChannelTable &table, int channelNo,
                                const ChannelClipboard &clipboard);

class ChannelCommands {
public:
    // The habits and Habit.ini come from settings; answers to the questions
    // are stored there at once. questions may be null: then nothing is asked
    // and the current habits decide.
    ChannelCommands(Document &doc, ChannelEditor &editor, AppSettings &settings,
                    ChannelClipboard &clipboard, ChannelQuestions *questions = nullptr);

    void setQuestions(ChannelQuestions *questions) { m_questions = questions; }
    ChannelClipboard &clipboard() { return m_clipboard; }

    // Runs one command at group 0..7, position 1..16. Afterwards (except for
    // copy) the scan and alert references are moved onto existing channels
    // and the views are told to re-show every channel. Returns the row that
    // should be current: the swap partner after a move, else position. A
    // position outside the group or an unknown command does nothing.
    int run(ChannelCommand command, int group, int position);

private:
    void copy(int group, int position);
    void remove(int group, int position);
    void insert(int group, int position);
    void paste(int group, int position);
    void swap(int group, int position, int other);

    // Removes channel (group, position) if present.
    void clearPosition(int group, int position);
    // A reference to a channel that a command removes is treated as pointing
    // at a missing channel, even when another channel takes over the number.
    void releaseReferences(int channelNo);
    void askAndRemember(ChannelQuestion question);

    Document &m_doc;
    ChannelEditor &m_editor;
    AppSettings &m_settings;
    ChannelClipboard &m_clipboard;
    ChannelQuestions *m_questions;
};

} // namespace m52t
