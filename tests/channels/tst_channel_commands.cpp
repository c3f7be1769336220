/*
 * Drives ChannelCommands against a small in-memory document and checks what moving, inserting,
 * deleting, copying, cutting and pasting do to the channels of each group, to the alert and scan
 * references, to the habits and to the listeners. Each test builds a Fixture, fills channels whose
 * RX encodes their own number, runs commands by group and position, and reads positions back
 * through group(). ScriptedQuestions supplies the user's answers and records each question asked,
 * while ScriptedPrompt collects the warning texts shown. Habits changed by an answer are saved
 * under a temporary folder, so a second Fixture can load them as if the program had restarted.
 */
#include "app/app_settings.h"
#include "channels/channel_commands.h"
#include "channels/channel_editor.h"
#include "channels/freq_rules.h"
#include "radio_data/document.h"
#include "support/scripted_prompt.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

namespace {

// Answers the questions as a test tells it and counts them.
class ScriptedQuestions : public ChannelQuestions {
public:
    // Records the question before answering, so a test can check whether a question was asked and
    // which one; every call gets the same reply.
    QuestionReply ask(ChannelQuestion question) override
    {
        asked << question;
        return reply;
    }
    QList<ChannelQuestion> asked;
    // Set by the test before the command runs; as closedQuestionKeepsHabits shows, a first value
    // of false stands for a question closed without an answer.
    QuestionReply reply;
};

// Counts the editor's two notifications separately; viewsAreTold expects one of each for every
// command that changes the table, and badPlace expects none.
class ViewListener : public ChannelEditListener {
public:
    void channelRefsChanged() override { ++refs; }
    void allChannelsChanged() override { ++all; }
    int refs = 0;
    int all = 0;
};

// Each test channel has an RX that tells where it came from:
// channel n is 400 MHz + n x 12.5 kHz.
QString rxOf(int origin)
{
    // Origin 3 gives 40000000 + 3 x 1250 = 40003750 units; group() subtracts 40000000 and divides
    // by 1250 to get 3 back.
    return FreqRules::unitsToFre(40000000 + qint64(origin) * 1250);
}

// Members are built in declaration order, so doc, band, settings and prompt exist before the
// editor that takes them, and editor, clipboard and questions exist before commands. The editor
// keeps a pointer to views, so a Fixture is used where it is declared.
struct Fixture {
    Fixture()
    {
        // Roots the settings in the temporary folder, so the habit file that questions() and
        // dontAskAgainLasts read back lives there and goes away with the Fixture.
        settings.appFolder = dir.path();
        editor.addListener(&views);
    }
    // Appends in the order given, with a zero shift and power 2; duplicates are not checked, and
    // table order follows call order, which pasteOverwrites relies on.
    void put(std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            ChannelRecord r;
            r.channelNo = qint16(n);
            r.rxFre = rxOf(n);
            r.shiftFre = QStringLiteral("0000000");
            r.txPower = 2;
            doc.channels.append(r);
        }
    }
    // Position -> origin of the channel now there (0 for empty) in a group.
    QList<int> group(int g) const
    {
        QList<int> out;
        for (int p = 1; p <= 16; ++p) {
            // channelNumber(g, p) is g x 16 + p here, so group 1 position 1 is channel 17. The
            // stored RX is shown, turned back into units and divided down to the origin, so the
            // list tells which original channel sits at each position.
            const ChannelRecord *r = doc.channels.byNumber(channelNumber(g, p));
            out << (r ? int((FreqRules::unitsOf(FreqRules(band).freToShow(r->rxFre)) - 40000000) /
                            1250)
                      : 0);
        }
        return out;
    }
    // Returns the position the command leaves selected; for a place outside the table it is the
    // position passed in.
    int run(ChannelCommand c, int g, int p) { return commands.run(c, g, p); }

    QTemporaryDir dir;
    AppSettings settings;
    Document doc;
    BandState band;
    ScriptedPrompt prompt;
    ChannelEditor editor{doc, band, settings.habits, prompt};
    ChannelClipboard clipboard;
    ScriptedQuestions questions;
    ChannelCommands commands{doc, editor, settings, clipboard, &questions};
    ViewListener views;
};

// Every channel number of group g, in position order, used to fill a group completely.
QList<int> fullGroup(int g)
{
    QList<int> out;
    for (int p = 1; p <= 16; ++p)
        out << channelNumber(g, p);
    return out;
}

} // namespace

class TestChannelCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moves_data();
    void moves();
    void insertIntoFullGroup();
    void insertAtLastPosition();
    void deleteWithShift();
    void deleteWithoutShift();
    void deleteKeepsOtherGroups();
    void pasteOverwrites();
    void pasteAppends();
    void pasteInserts();
    void pasteBlankRemoves();
    void pasteWithEmptyClipboard();
    void pasteFitsTheBand_data();
    void pasteFitsTheBand();
    void copyAndCut();
    void questions_data();
    void questions();
    void dontAskAgainLasts();
    void closedQuestionKeepsHabits();
    void referencesToRemovedChannel();
    void viewsAreTold();
    void badPlace();
    void enabling_data();
    void enabling();
};

void TestChannelCommands::moves_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("after"); // group 1, by origin
    // Each row runs command at position in group 1 and expects row to be selected afterwards and
    // the group to read as after.
    const int up = int(ChannelCommand::MoveUp);
    const int down = int(ChannelCommand::MoveDown);
    // Group 1 holds 17, 18, 21 and 32.
    QTest::newRow("up from 1 wraps to 16")
        << up << 1 << 16 << QList<int>{32, 18, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17};
    // Moving down from the last position swaps with the first, so the layout matches moving up
    // from 1.
    QTest::newRow("down from 16 wraps to 1")
        << down << 16 << 1 << QList<int>{32, 18, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17};
    QTest::newRow("up from 2") << up << 2 << 1
                               << QList<int>{18, 17, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32};
    // A move is a swap, so 21 goes from 5 into empty 6 and 6's emptiness goes to 5.
    QTest::newRow("down into an empty row")
        << down << 5 << 6 << QList<int>{17, 18, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32};
    // Swapping two empty positions moves the selection and changes no channel.
    QTest::newRow("two empty rows")
        << up << 4 << 3 << QList<int>{17, 18, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32};
}

void TestChannelCommands::moves()
{
    QFETCH(int, command);
    QFETCH(int, position);
    QFETCH(int, row);
    QFETCH(QList<int>, after);
    Fixture f;
    // Channels 3 and 33 sit in groups 0 and 2, on either side of group 1, to show a move never
    // crosses into another group.
    f.put({3, 17, 18, 21, 32, 33});
    QCOMPARE(f.run(ChannelCommand(command), 1, position), row);
    QCOMPARE(f.group(1), after);
    QCOMPARE(f.doc.channels.count(), 6);
    QCOMPARE(f.group(0).at(2), 3);
    QCOMPARE(f.group(2).at(0), 33);
    QVERIFY(f.questions.asked.isEmpty());
}

void TestChannelCommands::insertIntoFullGroup()
{
    Fixture f;
    f.put({1, 49});
    // Adding channels 17 to 32 fills group 1, so an insert there must push a channel out.
    for (int n : fullGroup(1))
        f.put({n});
    // Emergency names the channel that falls off the end, priority 1 one that
    // moves down a row, priority 2 a channel in another group.
    f.doc.alert.emergencyGroup = 2;
    // References count groups from 1, so group 2 is group index 1 here: emergency 2/16 is channel
    // 32, priority 1 2/5 is channel 21, and priority 2 4/1 is channel 49.
    f.doc.alert.emergencyChannel = 16;
    f.doc.scan.priority1Group = 2;
    f.doc.scan.priority1Channel = 5;
    f.doc.scan.priority2Group = 4;
    f.doc.scan.priority2Channel = 1;

    // Inserting at 3 shifts 19 to 31 down one position, leaves 3 empty and drops 32 from position
    // 16, so the table goes from 18 records to 17.
    QCOMPARE(f.run(ChannelCommand::Insert, 1, 3), 3);
    QCOMPARE(f.group(1),
             (QList<int>{17, 18, 0, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    QCOMPARE(f.doc.channels.count(), 17);
    QCOMPARE(f.group(0).at(0), 1);
    QCOMPARE(f.group(3).at(0), 49);
    // The discarded channel's reference moves to the lowest channel of the group.
    QCOMPARE(int(f.doc.alert.emergencyGroup), 2);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 1);
    // References are kept by number: row 5 still exists.
    QCOMPARE(int(f.doc.scan.priority1Channel), 5);
    QCOMPARE(int(f.doc.scan.priority2Group), 4);
    QCOMPARE(int(f.doc.scan.priority2Channel), 1);
    QVERIFY(f.questions.asked.isEmpty());
}

void TestChannelCommands::insertAtLastPosition()
{
    Fixture f;
    f.put({15, 16});
    // Inserting at position 16 has nowhere to shift to, so the channel there is dropped and 16 is
    // left empty; 15 stays put.
    f.run(ChannelCommand::Insert, 0, 16);
    QCOMPARE(f.group(0), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0}));
}

void TestChannelCommands::deleteWithShift()
{
    Fixture f;
    // deleteNoPrompt skips the question, so deleteShift alone decides: channels after the deleted
    // one close the gap, 6 going to 5 and 9 to 8.
    f.settings.habits.deleteNoPrompt = true;
    f.settings.habits.deleteShift = true;
    f.put({5, 6, 9});
    f.run(ChannelCommand::Delete, 0, 5);
    QCOMPARE(f.group(0), (QList<int>{0, 0, 0, 0, 6, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(f.questions.asked.isEmpty());
}

void TestChannelCommands::deleteWithoutShift()
{
    Fixture f;
    // deleteShift keeps its default, which here leaves position 5 empty and every other channel
    // where it was.
    f.settings.habits.deleteNoPrompt = true;
    f.put({5, 6, 9});
    f.run(ChannelCommand::Delete, 0, 5);
    QCOMPARE(f.group(0), (QList<int>{0, 0, 0, 0, 0, 6, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}));
    // Deleting an empty row changes nothing.
    f.run(ChannelCommand::Delete, 0, 5);
    QCOMPARE(f.doc.channels.count(), 2);
}

void TestChannelCommands::deleteKeepsOtherGroups()
{
    Fixture f;
    f.settings.habits.deleteNoPrompt = true;
    f.settings.habits.deleteShift = true;
    f.put({16, 17, 18});
    // Position 3 is empty, yet with deleteShift the positions after it still move up, taking 16
    // from position 16 to 15; the shift stops at the end of the group.
    f.run(ChannelCommand::Delete, 0, 3);
    QCOMPARE(f.group(0).at(14), 16);
    QCOMPARE(f.group(0).at(15), 0);
    QCOMPARE(f.group(1).at(0), 17); // the next group does not move up
    QCOMPARE(f.group(1).at(1), 18);
}

void TestChannelCommands::pasteOverwrites()
{
    Fixture f;
    f.settings.habits.pasteNoPrompt = true;
    f.put({3, 10});
    // src refers into the table, so the fields below change channel 3 itself before it is copied.
    ChannelRecord &src = *f.doc.channels.byNumber(3);
    src.shiftDir = 2;
    src.shiftFre = QStringLiteral("0500000");
    src.rxTone = 12;
    src.txTone = 170;
    src.busyLock = 2;
    src.autoDial2 = 7;
    src.scanSkip = 1;
    src.rxStep = 1;
    f.run(ChannelCommand::Copy, 0, 3);
    f.run(ChannelCommand::Paste, 0, 10);
    // The pasted record must equal the source in every field but its number.
    ChannelRecord expected = *f.doc.channels.byNumber(3);
    expected.channelNo = 10;
    QCOMPARE(*f.doc.channels.byNumber(10), expected);
    QCOMPARE(f.doc.channels.count(), 2);
    QCOMPARE(f.doc.channels.at(1).channelNo, qint16(10)); // same slot
}

void TestChannelCommands::pasteAppends()
{
    Fixture f;
    f.settings.habits.pasteNoPrompt = true;
    f.put({3});
    f.run(ChannelCommand::Copy, 0, 3);
    // Group 7 position 16 is channel 7 x 16 + 16 = 128; it has no record, so the paste appends one
    // at the end of the table.
    f.run(ChannelCommand::Paste, 7, 16);
    QCOMPARE(f.doc.channels.count(), 2);
    QCOMPARE(f.doc.channels.at(1).channelNo, qint16(128));
    QCOMPARE(f.doc.channels.at(1).rxFre, rxOf(3));
}

void TestChannelCommands::pasteInserts()
{
    Fixture f;
    f.settings.habits.pasteNoPrompt = true;
    // With pasteInsert, the copy of 1 goes into position 2, and 2 and 3 shift down one place each.
    f.settings.habits.pasteInsert = true;
    f.put({1, 2, 3});
    f.run(ChannelCommand::Copy, 0, 1);
    f.run(ChannelCommand::Paste, 0, 2);
    QCOMPARE(f.group(0), (QList<int>{1, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

void TestChannelCommands::pasteBlankRemoves()
{
    Fixture f;
    f.settings.habits.pasteNoPrompt = true;
    f.put({4, 5});
    // The clipboard is filled by hand, not by Copy, so rxBlank can mark its record as blank;
    // pasting that over 5 removes channel 5 instead of writing a record.
    f.clipboard.record = f.doc.channels.at(0);
    f.clipboard.record.rxBlank = 1;
    f.clipboard.filled = true;
    f.run(ChannelCommand::Paste, 0, 5);
    QCOMPARE(f.group(0), (QList<int>{0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

void TestChannelCommands::pasteWithEmptyClipboard()
{
    Fixture f;
    f.put({4, 5});
    // pasteNoPrompt stays false, yet no question is asked, because an empty clipboard ends the
    // paste before any question.
    f.run(ChannelCommand::Paste, 0, 5);
    QCOMPARE(f.doc.channels.count(), 2);
    QVERIFY(f.questions.asked.isEmpty());
}

void TestChannelCommands::pasteFitsTheBand_data()
{
    QTest::addColumn<QString>("copyBand");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<bool>("offset");
    QTest::addColumn<QString>("pasteBand");
    QTest::addColumn<QString>("newRx");
    QTest::addColumn<QString>("newTx");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("warnings");
    // RX texts are stored as eight digits of 10 Hz units and shifts as seven, so 1000000 is 10
    // MHz; as the CSV export shows, dir 1 is minus and dir 2 is plus.
    const QString uhf = QStringLiteral("400 - 480 MHz");
    const QString zero = QStringLiteral("0000000");
    // A channel inside the band comes over as it was copied, not even snapped.
    QTest::newRow("in band") << uhf << "43612700" << 0 << zero << false << uhf << "436.12700"
                             << "436.12700" << 2 << 0;
    // A simplex channel at 470 MHz is pulled down to the new top edge, 440, for both RX and TX,
    // with one warning.
    QTest::newRow("rx above the new band")
        << uhf << "47000000" << 0 << zero << false << "400 - 440 MHz"
        << "440.00000"
        << "440.00000" << 2 << 1;
    // RX 435 fits, but TX 435 + 10 = 445 is above 440, so only TX is pulled to 440.
    QTest::newRow("tx above the new band")
        << uhf << "43500000" << 2 << "1000000" << false << "400 - 440 MHz"
        << "435.00000"
        << "440.00000" << 2 << 1;
    // TX 432 - 5 = 427 is below 430, so TX becomes 430 while RX stays 432.
    QTest::newRow("tx below the new band")
        << uhf << "43200000" << 1 << "0500000" << false << "430 - 440 MHz"
        << "432.00000"
        << "430.00000" << 2 << 1;
    // RX 420 is raised to 430; with useOffset the 0.5 MHz shift is kept, giving TX 430.5.
    QTest::newRow("rx below, offset keeps the shift")
        << uhf << "42000000" << 2 << "0050000" << true << "430 - 450 MHz"
        << "430.00000"
        << "430.50000" << 2 << 1;
    // Without useOffset, TX keeps its old value of 420.5, which is out of band too and is raised
    // to 430.
    QTest::newRow("rx below, absolute keeps the tx")
        << uhf << "42000000" << 2 << "0050000" << false << "430 - 450 MHz"
        << "430.00000"
        << "430.00000" << 2 << 1;
    QTest::newRow("vhf channel into uhf") << "136 - 174 MHz"
                                          << "14550000" << 0 << zero << false << uhf << "400.00000"
                                          << "400.00000" << 2 << 1;
    // Fitting this band only drops the power to 0 and shows no warning.
    QTest::newRow("into the low-power band")
        << uhf << "44600625" << 0 << zero << false << "446 - 447 MHz"
        << "446.00625"
        << "446.00625" << 0 << 0;
}

void TestChannelCommands::pasteFitsTheBand()
{
    QFETCH(QString, copyBand);
    QFETCH(QString, rx);
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(bool, offset);
    QFETCH(QString, pasteBand);
    QFETCH(QString, newRx);
    QFETCH(QString, newTx);
    QFETCH(int, power);
    QFETCH(int, warnings);
    Fixture f;
    f.settings.habits.pasteNoPrompt = true;
    f.settings.habits.useOffset = offset;
    // The band is set for the copy and changed before the paste, so only the paste band decides
    // whether the channel fits.
    f.band.setBandText(copyBand);
    f.put({1});
    ChannelRecord &src = *f.doc.channels.byNumber(1);
    src.rxFre = rx;
    src.shiftDir = quint8(dir);
    src.shiftFre = shift;
    f.run(ChannelCommand::Copy, 0, 1);
    f.band.setBandText(pasteBand); // a model of another band chosen since
    f.run(ChannelCommand::Paste, 0, 2);
    const FreqRules rules(f.band);
    const ChannelRecord &r = *f.doc.channels.byNumber(2);
    QCOMPARE(rules.freToShow(r.rxFre), newRx);
    QCOMPARE(rules.txFreText(r, false), newTx);
    QCOMPARE(int(r.txPower), power);
    // Each paste that warns shows the same text once, so the expected list holds that text
    // warnings times.
    QCOMPARE(f.prompt.texts, QList<int>(warnings, 9021));
    QCOMPARE(f.doc.channels.byNumber(1)->rxFre, rx); // the source is left alone
}

void TestChannelCommands::copyAndCut()
{
    Fixture f;
    f.settings.habits.deleteNoPrompt = true;
    f.put({4, 5});
    f.run(ChannelCommand::Copy, 0, 6); // empty row: nothing copied
    QVERIFY(!f.clipboard.filled);
    f.run(ChannelCommand::Copy, 0, 4);
    QVERIFY(f.clipboard.filled);
    // Copy takes the whole record, number included, and leaves the table as it was.
    QCOMPARE(f.clipboard.record, f.doc.channels.at(0));
    QCOMPARE(f.doc.channels.count(), 2);
    // Cut copies 5 and then deletes it; with deleteShift off, position 5 is left empty and nothing
    // moves up.
    f.run(ChannelCommand::Cut, 0, 5);
    QCOMPARE(f.clipboard.record.rxFre, rxOf(5));
    QCOMPARE(f.clipboard.record.channelNo, qint16(5));
    QCOMPARE(f.group(0).at(4), 0);
    // The clipboard outlives the document it came from.
    f.doc = Document();
    QVERIFY(f.clipboard.filled);
    QCOMPARE(f.clipboard.record.rxFre, rxOf(5));
}

void TestChannelCommands::questions_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("dontAsk");
    QTest::addColumn<QList<int>>("after");
    const int paste = int(ChannelCommand::Paste);
    const int del = int(ChannelCommand::Delete);
    // The first reply value is true, so every row is answered: yes picks insert or shift, no picks
    // overwrite or leave empty, and dontAsk becomes that command's no-prompt habit.
    QTest::newRow("paste yes inserts")
        << paste << true << false << QList<int>{1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("paste no overwrites")
        << paste << false << true << QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("delete yes closes the gap")
        << del << true << true << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("delete no leaves it empty")
        << del << false << false << QList<int>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestChannelCommands::questions()
{
    QFETCH(int, command);
    QFETCH(bool, yes);
    QFETCH(bool, dontAsk);
    QFETCH(QList<int>, after);
    Fixture f;
    f.put({1, 2});
    f.run(ChannelCommand::Copy, 0, 1);
    f.questions.reply = {true, yes, dontAsk};
    const ChannelCommand c = ChannelCommand(command);
    // Paste goes to position 2, so inserting and overwriting give different layouts; delete goes
    // to 1, so a shift moves 2 up.
    f.run(c, 0, c == ChannelCommand::Paste ? 2 : 1);
    QCOMPARE(f.group(0), after);
    const ChannelQuestion q =
        c == ChannelCommand::Paste ? ChannelQuestion::PasteInsert : ChannelQuestion::DeleteShift;
    QCOMPARE(f.questions.asked, QList<ChannelQuestion>{q});

    // The answer is in the habits and in Habit.ini.
    const Habits saved = loadHabits(f.settings.habitPath());
    for (const Habits &h : {f.settings.habits, saved}) {
        QCOMPARE(c == ChannelCommand::Paste ? h.pasteInsert : h.deleteShift, yes);
        QCOMPARE(c == ChannelCommand::Paste ? h.pasteNoPrompt : h.deleteNoPrompt, dontAsk);
        // The other command's no-prompt habit stays false and useOffset is untouched.
        QCOMPARE(c == ChannelCommand::Paste ? h.deleteNoPrompt : h.pasteNoPrompt, false);
        QVERIFY(!h.useOffset);
    }
}

void TestChannelCommands::dontAskAgainLasts()
{
    Fixture f;
    f.put({1, 2, 3});
    // No with don't-ask-again: the first delete asks and leaves 1 empty, and the second deletes 2
    // without asking, leaving only 3.
    f.questions.reply = {true, false, true};
    f.run(ChannelCommand::Delete, 0, 1);
    f.run(ChannelCommand::Delete, 0, 2);
    QCOMPARE(f.questions.asked.size(), 1);
    QCOMPARE(f.doc.channels.count(), 1);

    // After a restart the saved habits still keep quiet.
    Fixture restarted;
    // A fresh Fixture given the saved habits stands in for the next start of the program.
    restarted.settings.habits = loadHabits(f.settings.habitPath());
    restarted.put({1, 2});
    restarted.run(ChannelCommand::Delete, 0, 1);
    QVERIFY(restarted.questions.asked.isEmpty());
    QCOMPARE(restarted.group(0).at(1), 2); // deleteShift stayed off
}

void TestChannelCommands::closedQuestionKeepsHabits()
{
    Fixture f;
    f.settings.habits.deleteShift = true;
    f.put({1, 2});
    f.questions.reply = {false, false, true}; // closed by the window frame
    f.run(ChannelCommand::Delete, 0, 1);
    QCOMPARE(f.questions.asked.size(), 1);
    // A closed question changes no habit and writes no habit file, but the delete still goes
    // ahead.
    QVERIFY(f.settings.habits.deleteShift);
    QVERIFY(!f.settings.habits.deleteNoPrompt);
    QVERIFY(!QFile::exists(f.settings.habitPath()));
    QCOMPARE(f.group(0).at(0), 2); // went on with the current DeleteShift
}

void TestChannelCommands::referencesToRemovedChannel()
{
    Fixture f;
    f.settings.habits.deleteNoPrompt = true;
    f.settings.habits.deleteShift = true;
    f.put({18, 20, 21});
    f.doc.alert.emergencyGroup = 2;
    f.doc.alert.emergencyChannel = 4; // deleted; 21 slides into its number
    f.doc.scan.priority1Group = 2;
    f.doc.scan.priority1Channel = 5; // its number is now empty
    // Group index 1 is group 2 in the references. Deleting position 4 slides 21 from 5 to 4, and
    // both references fall back to position 2, the lowest filled position of the group, which
    // holds 18.
    f.run(ChannelCommand::Delete, 1, 4);
    QCOMPARE(f.group(1), (QList<int>{0, 18, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(int(f.doc.alert.emergencyChannel), 2);
    QCOMPARE(int(f.doc.scan.priority1Channel), 2);

    // Deleting the last channel of the table clears the references.
    Fixture g;
    g.settings.habits.deleteNoPrompt = true;
    g.put({7});
    g.doc.alert.emergencyGroup = 1;
    g.doc.alert.emergencyChannel = 7;
    // No channel is left, so there is no position to fall back to and both fields go to 0.
    g.run(ChannelCommand::Delete, 0, 7);
    QCOMPARE(int(g.doc.alert.emergencyGroup), 0);
    QCOMPARE(int(g.doc.alert.emergencyChannel), 0);
}

void TestChannelCommands::viewsAreTold()
{
    Fixture f;
    f.settings.habits.deleteNoPrompt = true;
    f.put({1});
    // Copy only fills the clipboard and notifies no listener.
    f.run(ChannelCommand::Copy, 0, 1);
    QCOMPARE(f.views.all, 0);
    QCOMPARE(f.views.refs, 0);
    for (ChannelCommand c :
         {ChannelCommand::MoveUp, ChannelCommand::MoveDown, ChannelCommand::Insert,
          ChannelCommand::Paste, ChannelCommand::Delete, ChannelCommand::Cut}) {
        // Both counters start at the same value, so before serves for both; each command must
        // raise each counter by exactly one.
        const int before = f.views.all;
        f.run(c, 0, 1);
        QCOMPARE(f.views.all, before + 1);
        QCOMPARE(f.views.refs, before + 1);
    }
}

void TestChannelCommands::badPlace()
{
    Fixture f;
    f.put({1, 16});
    // Positions 0 and 17 lie outside 1 to 16, and groups -1 and 8 outside 0 to 7; each command
    // must return the position unchanged and change nothing.
    const std::initializer_list<std::pair<int, int>> places = {{0, 0}, {0, 17}, {-1, 1}, {8, 1}};
    for (auto [g, p] : places) {
        QCOMPARE(f.run(ChannelCommand::MoveUp, g, p), p);
        QCOMPARE(f.run(ChannelCommand::Delete, g, p), p);
    }
    QCOMPARE(f.doc.channels.count(), 2);
    QCOMPARE(f.group(0).at(0), 1);
    // deleteNoPrompt is false here, so the empty list also shows a bad place is turned away before
    // any question.
    QCOMPARE(f.views.all, 0);
    QVERIFY(f.questions.asked.isEmpty());
}

void TestChannelCommands::enabling_data()
{
    QTest::addColumn<QString>("rxFre"); // "-" for no channel
    QTest::addColumn<int>("rxBlank");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("hasData");
    QTest::newRow("channel") << "43612500" << 0 << false << true;
    QTest::newRow("channel, clipboard") << "43612500" << 0 << true << true;
    QTest::newRow("no channel") << "-" << 0 << true << false;
    // An empty RX, an RX of all F with or without trailing spaces, an RX of NUL characters and an
    // RX marked blank all count as no data.
    QTest::newRow("empty RX") << "" << 0 << false << false;
    QTest::newRow("erased RX") << "FFFFFFFF" << 0 << false << false;
    QTest::newRow("padded erased RX") << "FFFFFFFF  " << 0 << false << false;
    QTest::newRow("NUL RX") << QString(8, QChar(0)) << 0 << false << false;
    QTest::newRow("marked blank") << "43612500" << 1 << true << false;
}

void TestChannelCommands::enabling()
{
    QFETCH(QString, rxFre);
    QFETCH(int, rxBlank);
    QFETCH(bool, filled);
    QFETCH(bool, hasData);
    // Channel 20 gets a record only when rxFre is not the marker, so the no-channel row asks about
    // a number with no record.
    ChannelTable table;
    if (rxFre != QLatin1String("-")) {
        ChannelRecord r;
        r.channelNo = 20;
        r.rxFre = rxFre;
        r.rxBlank = qint16(rxBlank);
        table.append(r);
    }
    ChannelClipboard clip;
    clip.filled = filled;
    QCOMPARE(channelHasData(table, 20), hasData);
    const CommandEnabling e = commandEnabling(table, 20, clip);
    QCOMPARE(e.cut, hasData);
    QCOMPARE(e.copy, hasData);
    QCOMPARE(e.paste, filled);
    // Insert, delete and both moves stay enabled in every row, even where there is no channel.
    QVERIFY(e.insert && e.remove && e.moveUp && e.moveDown);
    QCOMPARE(e.isEnabled(ChannelCommand::Cut), hasData);
    QCOMPARE(e.isEnabled(ChannelCommand::Paste), filled);
    QVERIFY(e.isEnabled(ChannelCommand::Delete));
}

QTEST_GUILESS_MAIN(TestChannelCommands)
#include "tst_channel_commands.moc"
