// The channel grid as a technician uses it: real widgets, keys and clicks.
#include "channels/freq_rules.h"
#include "channels/ui/channel_grid_model.h"
#include "channels/ui/frm_ch_info_edit.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// The program's context, a fake main window and the grid opened through it.
struct Fixture {
    explicit Fixture(const QString &band = QStringLiteral("400 - 480 MHz")) : g(1, band) {}

    // Opens the page through the fake shell, so its registration and the commands it shows are
    // exercised as in the program. Waiting for the window to become active matters because later
    // key clicks and hasFocus checks need real focus. A timeout only logs a warning, so the
    // failure surfaces in the checks that follow.
    frmCommChInfo *open()
    {
        shell.openPage(QStringLiteral("frmCommChInfo"));
        grid = qobject_cast<frmCommChInfo *>(shell.page(QStringLiteral("frmCommChInfo")));
        grid->activateWindow();
        if (!QTest::qWaitForWindowActive(grid))
            qWarning("grid window not active");
        return grid;
    }
    QTableView *view() const { return grid->gridView(); }
    QString cell(int row, int column) const { return grid->gridModel()->cellText(row, column); }
    // Both editor accessors return null when no editor is open or when the open one is of the
    // other kind. Tests use this to tell text cells from list cells.
    QLineEdit *textEditor() const { return qobject_cast<QLineEdit *>(grid->activeEditor()); }
    QComboBox *comboEditor() const { return qobject_cast<QComboBox *>(grid->activeEditor()); }
    // Row and column are 0-based model indices, unlike position(). Clicking the centre of the cell
    // on the viewport lets the view's own hit testing and edit triggers run.
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect rect = view()->visualRect(grid->gridModel()->index(row, column));
        QTest::mouseClick(view()->viewport(), button, Qt::NoModifier, rect.center());
    }
    // Types into the open text editor, replacing its text, and presses Enter.
    void type(const QString &text)
    {
        // QVERIFY returns from this helper only, so a missing editor stops the typing while the
        // calling test goes on to its own checks.
        QLineEdit *edit = textEditor();
        QVERIFY(edit);
        // Selecting all and pressing Backspace empties the box first. This is why type(QString())
        // leaves an empty cell, which the clearing tests rely on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Reports the current cell as (column, 1-based row) so it matches the "Channel n" in the
    // window title and the expected points in the test data; model index row 0, column 1 gives
    // QPoint(1, 1).
    QPoint position() const
    {
        const QModelIndex c = view()->currentIndex();
        return QPoint(c.column(), c.row() + 1); // (column, row 1..16)
    }

    // Members initialise in declaration order: g comes first so ctx can bind to g.ctx, and shell
    // is then built from ctx.
    GuiTestContext g;
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    frmCommChInfo *grid = nullptr;
};

} // namespace

// Each slot builds its own Fixture, so no document or settings pass from one test to the next;
// each _data slot feeds rows to the slot of the same name.
class TestCommChInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnRxOfRowOne();
    void rxEntryCreatesChannel();
    void enterNavigation_data();
    void enterNavigation();
    void emptyRowLeadsToRx_data();
    void emptyRowLeadsToRx();
    void outOfBandEntry_data();
    void outOfBandEntry();
    void tabMovesAcrossCells();
    void clearingOnlyChannelKeepsIt();
    void clearingOneOfTwoDeletesIt();
    void choiceColumnWritesThroughEditor();
    void useOffsetColumn();
    void offsetKeepsTxInBand_data();
    void offsetKeepsTxInBand();
    void groupSwitching();
    void lockMode();
    void commandKeys_data();
    void commandKeys();
    void rightButtonShowsChannelMenu();
    void closeUnsubscribes();
    void destroyedWithPendingEdit();
    void cellsExposeTexts();
};

// A fresh grid starts with the text editor Text1 open on the RX cell of row 1. Channel commands
// were shown at least once, and column 3 is hidden.
void TestCommChInfo::opensOnRxOfRowOne()
{
    Fixture f;
    f.open();
    QCOMPARE(f.grid->objectName(), QStringLiteral("frmCommChInfo"));
    QCOMPARE(f.position(), QPoint(1, 1));
    QVERIFY(f.textEditor());
    QCOMPARE(f.textEditor()->objectName(), QStringLiteral("Text1"));
    QCOMPARE(f.grid->windowTitle(), QStringLiteral("Group 1 --- Channel 1]"));
    QVERIFY(f.shell.commandsShown.contains(true));
    QCOMPARE(f.view()->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("RX Freq (MHz)"));
    QVERIFY(f.view()->isColumnHidden(3));
}

// Typing 436.125 into row 1 creates channel 1 with RX stored as "43612500", read at five decimals
// as 436.12500. TX takes the same value, and power starts at 2, which column 6 shows as High. The
// last value the shell was given for enabling is the channel number 1.
void TestCommChInfo::rxEntryCreatesChannel()
{
    Fixture f;
    f.open();
    f.type(QStringLiteral("436.125"));
    const ChannelRecord *r = f.ctx.ws.doc.channels.byNumber(1);
    QVERIFY(r);
    QCOMPARE(r->rxFre, QStringLiteral("43612500"));
    QCOMPARE(r->txPower, qint16(2));
    QCOMPARE(f.cell(0, 1), QStringLiteral("436.12500"));
    QCOMPARE(f.cell(0, 2), QStringLiteral("436.12500"));
    QCOMPARE(f.cell(0, 6), QStringLiteral("High"));
    // The cursor moves on to the TX cell, whose editor holds the RX text.
    QCOMPARE(f.position(), QPoint(2, 1));
    QVERIFY(f.textEditor());
    QCOMPARE(f.textEditor()->text(), QStringLiteral("436.12500"));
    QCOMPARE(f.textEditor()->selectedText(), QStringLiteral("436.12500"));
    QCOMPARE(f.shell.enabling.last(), 1);
}

void TestCommChInfo::enterNavigation_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("expected"); // (column, row)
    // Rows 1, 3, 4, 5 and 16 hold channels. Enter moves right one cell, except that column 3 is
    // hidden and so skipped, and column 9 goes on to column 1 of the next row. Row 16 wraps to row
    // 1, and the empty row 6 is entered at RX.
    QTest::newRow("RX to TX") << 3 << 1 << QPoint(2, 3);
    QTest::newRow("TX skips the hidden name") << 3 << 2 << QPoint(4, 3);
    QTest::newRow("tone to tone") << 3 << 4 << QPoint(5, 3);
    QTest::newRow("power to scan") << 3 << 6 << QPoint(7, 3);
    QTest::newRow("spacing to next row") << 3 << 9 << QPoint(1, 4);
    QTest::newRow("row 16 wraps to row 1") << 16 << 9 << QPoint(1, 1);
    QTest::newRow("into an empty row") << 5 << 9 << QPoint(1, 6);
}

void TestCommChInfo::enterNavigation()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, expected);
    Fixture f;
    // putChannel stores the channels before open(), so the grid reads them when it is built.
    for (int n : {1, 3, 4, 5, 16})
        putChannel(f.ctx, n, QStringLiteral("43600000"));
    f.open();
    f.click(row - 1, column);
    QCOMPARE(f.position(), QPoint(column, row));
    QWidget *editor = f.grid->activeEditor();
    QVERIFY(editor);
    // Enter is sent to the editor itself, not the view, as a user typing in the cell would send
    // it.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(f.position(), expected);
    QVERIFY(f.grid->activeEditor());
    QVERIFY(f.grid->activeEditor()->hasFocus());
    // The title tracks the row the cursor lands on; after the wrap row it reads Channel 1.
    QCOMPARE(f.grid->windowTitle(), QStringLiteral("Group 1 --- Channel %1]").arg(expected.y()));
}

void TestCommChInfo::emptyRowLeadsToRx_data()
{
    // Row 7 has no channel, so a click on any of these columns, including the position column 0,
    // lands on RX.
    QTest::addColumn<int>("column");
    QTest::newRow("TX") << 2;
    QTest::newRow("RX tone") << 4;
    QTest::newRow("TX tone") << 5;
    QTest::newRow("spacing") << 9;
    QTest::newRow("position column") << 0;
}

// The empty RX editor shows that no text is carried over from the row. The follow-up click on row
// 1 uses column 1 in place of column 0, since the position column never takes the cursor.
void TestCommChInfo::emptyRowLeadsToRx()
{
    QFETCH(int, column);
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43600000"));
    f.open();
    f.click(6, column);
    QCOMPARE(f.position(), QPoint(1, 7));
    QVERIFY(f.textEditor());
    QCOMPARE(f.textEditor()->text(), QString());
    // A row with a channel lets the cell be entered.
    f.click(0, column == 0 ? 1 : column);
    QCOMPARE(f.position(), QPoint(column == 0 ? 1 : column, 1));
}

void TestCommChInfo::outOfBandEntry_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("click on another row") << false;
}

// "500" lies above the 480 MHz edge, so it is stored as 48000000 and shown as 480.00000, with
// exactly one prompt, the text with id 9021. Enter then continues to TX at (2, 1), while a click
// on model row 4 lands on (1, 5).
void TestCommChInfo::outOfBandEntry()
{
    QFETCH(bool, byEnter);
    Fixture f;
    f.open();
    QLineEdit *edit = f.textEditor();
    QTest::keyClicks(edit, QStringLiteral("500"));
    if (byEnter)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        f.click(4, 1);
    // One warning, the band edge stored, and the grid goes on normally.
    QCOMPARE(f.ctx.prompt.shownTexts().size(), 1);
    QCOMPARE(f.ctx.prompt.shownTexts().first(), f.ctx.texts.text(9021));
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->rxFre, QStringLiteral("48000000"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("480.00000"));
    QCOMPARE(f.position(), byEnter ? QPoint(2, 1) : QPoint(1, 5));
    QVERIFY(f.textEditor());
    QCOMPARE(f.grid->focusWidget(), f.textEditor()); // typing goes on there
}

// Tab commits 437 as 43700000 and moves from RX to TX. A second Tab skips the hidden column 3 and
// reaches the tone list at column 4, and Backtab returns to TX at column 2.
void TestCommChInfo::tabMovesAcrossCells()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.open();
    QTest::keyClicks(f.textEditor(), QStringLiteral("437"));
    QTest::keyClick(f.textEditor(), Qt::Key_Tab);
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->rxFre, QStringLiteral("43700000"));
    QCOMPARE(f.position(), QPoint(2, 1));
    QTest::keyClick(f.grid->activeEditor(), Qt::Key_Tab);
    QCOMPARE(f.position(), QPoint(4, 1));
    QVERIFY(f.comboEditor());
    QTest::keyClick(f.grid->activeEditor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.position(), QPoint(2, 1));

    // Up and Down leave a text box for the row above or below; Escape drops
    // what was typed.
    f.click(0, 1);
    QTest::keyClicks(f.textEditor(), QStringLiteral("438"));
    // Down commits the typed 438 before leaving. Row 2 has no channel, so the cursor stays in
    // column 1 there.
    QTest::keyClick(f.textEditor(), Qt::Key_Down);
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->rxFre, QStringLiteral("43800000"));
    QCOMPARE(f.position(), QPoint(1, 2));
    QTest::keyClick(f.textEditor(), Qt::Key_Up);
    QCOMPARE(f.position(), QPoint(1, 1));
    QTest::keyClicks(f.textEditor(), QStringLiteral("439"));
    QTest::keyClick(f.textEditor(), Qt::Key_Escape);
    QVERIFY(!f.grid->activeEditor());
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->rxFre, QStringLiteral("43800000"));
    // Typing on the cell opens its editor again with that key.
    QTest::keyClicks(f.view(), QStringLiteral("4"));
    QVERIFY(f.textEditor());
    QCOMPARE(f.textEditor()->text(), QStringLiteral("4"));
}

// Clearing the RX of the only channel leaves the channel count at 1 and the cell at its old
// 436.12500.
void TestCommChInfo::clearingOnlyChannelKeepsIt()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.open();
    f.type(QString());
    QCOMPARE(f.ctx.ws.doc.channels.count(), 1);
    QCOMPARE(f.cell(0, 1), QStringLiteral("436.12500"));
    QCOMPARE(f.position(), QPoint(1, 2)); // an empty RX moves to the next row
}

// With a second channel present, clearing row 1 removes channel 1 entirely, and its cells read
// empty, tone column included.
void TestCommChInfo::clearingOneOfTwoDeletesIt()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    putChannel(f.ctx, 2, QStringLiteral("43700000"));
    f.open();
    f.type(QString());
    QVERIFY(!f.ctx.ws.doc.channels.byNumber(1));
    QCOMPARE(f.cell(0, 1), QString());
    QCOMPARE(f.cell(0, 4), QString());
}

// The tone list has 283 entries, with Off at index 0. Down selects index 1, 67.0, and stores it
// before any Return. Return then moves on to the TX tone list at column 5, which already shows
// 67.0.
void TestCommChInfo::choiceColumnWritesThroughEditor()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.open();
    f.click(0, 4);
    QComboBox *combo = f.comboEditor();
    QVERIFY(combo);
    QCOMPARE(combo->objectName(), QStringLiteral("Combo1"));
    QCOMPARE(combo->count(), 283);
    QCOMPARE(combo->currentText(), QStringLiteral("Off"));
    QTest::keyClick(combo, Qt::Key_Down); // a pick is written at once
    const ChannelRecord *r = f.ctx.ws.doc.channels.byNumber(1);
    QCOMPARE(r->rxTone, qint16(1));
    QCOMPARE(r->txTone, qint16(1)); // both tones were off: TX follows
    QCOMPARE(f.cell(0, 4), QStringLiteral("67.0"));
    QCOMPARE(f.cell(0, 5), QStringLiteral("67.0"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(f.position(), QPoint(5, 1));
    QCOMPARE(f.comboEditor()->currentText(), QStringLiteral("67.0"));

    // The power list Combo2 starts on High, the stored value 2. Up selects value 1, which column 6
    // shows as Middle.
    f.click(0, 6);
    QCOMPARE(f.comboEditor()->objectName(), QStringLiteral("Combo2"));
    QCOMPARE(f.comboEditor()->currentText(), QStringLiteral("High"));
    QTest::keyClick(f.comboEditor(), Qt::Key_Up);
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->txPower, qint16(1));
    QCOMPARE(f.cell(0, 6), QStringLiteral("Middle"));
}

// With the offset habit, column 2 holds the signed shift: direction 2 with "0500000" reads
// +5.00000. Typing -0.6 stores direction 1 and "0060000", and +1 stores direction 2.
void TestCommChInfo::useOffsetColumn()
{
    Fixture f;
    f.ctx.settings.habits.useOffset = true;
    putChannel(f.ctx, 1, QStringLiteral("43612500"), 2, QStringLiteral("0500000"));
    f.open();
    QAbstractItemModel *model = f.view()->model();
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("TX Offset (MHz)"));
    QCOMPARE(f.cell(0, 2), QStringLiteral("+5.00000"));

    f.click(0, 2);
    f.type(QStringLiteral("-0.6"));
    const ChannelRecord *r = f.ctx.ws.doc.channels.byNumber(1);
    QCOMPARE(int(r->shiftDir), 1);
    QCOMPARE(r->shiftFre, QStringLiteral("0060000"));
    QCOMPARE(f.cell(0, 2), QStringLiteral("-0.60000"));
    f.click(0, 2);
    f.type(QStringLiteral("+1"));
    QCOMPARE(int(r->shiftDir), 2);
    QCOMPARE(f.cell(0, 2), QStringLiteral("+1.00000"));

    // Switching the habit rewrites the column and its header at once.
    f.ctx.settings.habits.useOffset = false;
    // Once the habit is cleared, ReShowAllTxFre redraws column 2 as the absolute TX: 436.125 + 1 =
    // 437.125.
    f.grid->ReShowAllTxFre(false);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("TX Freq (MHz)"));
    QCOMPARE(f.cell(0, 2), QStringLiteral("437.12500"));
    // Without the habit the TX box takes no sign.
    f.click(0, 2);
    QLineEdit *edit = f.textEditor();
    edit->clear();
    // The sign characters are refused key by key, so only 441 reaches the box.
    QTest::keyClicks(edit, QStringLiteral("+-441"));
    QCOMPARE(edit->text(), QStringLiteral("441"));
}

void TestCommChInfo::offsetKeepsTxInBand_data()
{
    // Each row starts from RX 436.125 unless noted. +99 is cut to +43.875 so TX stops at 480.000,
    // with one warning, while typing +43.875 exactly lands on the edge with none. -40 is cut to
    // 36.125 so TX stops at 400.000. From RX 400.000, -0.5 keeps a 0.5 shift ("0050000") with one
    // warning, and the cell shows it unsigned.
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell"); // the TX column afterwards
    QTest::addColumn<QString>("shiftFre");
    QTest::addColumn<int>("warnings");
    QTest::newRow("plus past the upper edge") << "43612500"
                                              << "+99"
                                              << "+43.87500"
                                              << "4387500" << 1;
    QTest::newRow("plus onto the upper edge") << "43612500"
                                              << "+43.875"
                                              << "+43.87500"
                                              << "4387500" << 0;
    QTest::newRow("minus past the lower edge") << "43612500"
                                               << "-40"
                                               << "-36.12500"
                                               << "3612500" << 1;
    QTest::newRow("minus at band low") << "40000000"
                                       << "-0.5"
                                       << "0.50000"
                                       << "0050000" << 1;
}

void TestCommChInfo::offsetKeepsTxInBand()
{
    QFETCH(QString, rx);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, shiftFre);
    QFETCH(int, warnings);
    Fixture f;
    f.ctx.settings.habits.useOffset = true;
    putChannel(f.ctx, 1, rx);
    f.open();
    f.click(0, 2);
    f.type(typed);
    QCOMPARE(f.ctx.prompt.shownTexts().size(), warnings);
    if (warnings)
        QCOMPARE(f.ctx.prompt.shownTexts().first(), f.ctx.texts.text(9021));
    const ChannelRecord *r = f.ctx.ws.doc.channels.byNumber(1);
    QCOMPARE(r->shiftFre, shiftFre);
    QCOMPARE(f.cell(0, 2), cell);
    // Whatever was stored, the TX the rules derive must lie within 40000000..48000000, the band
    // edges in stored units.
    const qint64 tx = FreqRules::unitsOf(f.ctx.editor.rules().txFreText(*r, false));
    QVERIFY(tx >= 40000000 && tx <= 48000000);
}

// Groups hold 16 rows each. Channel 35 is row 3 of group 3 (32 + 3), and channel 128 is row 16 of
// group 8. Two Downs from index 0 select index 2, shown in the title as Group 3, and the shell is
// given 33, the first channel of that group.
void TestCommChInfo::groupSwitching()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43600000"));
    putChannel(f.ctx, 35, QStringLiteral("44000000"));
    putChannel(f.ctx, 128, QStringLiteral("47000000"));
    f.open();
    auto *groups = f.grid->findChild<QComboBox *>(QStringLiteral("Combo7"));
    QVERIFY(groups);
    QCOMPARE(groups->count(), 8);
    groups->setFocus();
    QTest::keyClick(groups, Qt::Key_Down);
    QTest::keyClick(groups, Qt::Key_Down);
    QCOMPARE(f.grid->currentGroup(), 2);
    QCOMPARE(f.grid->windowTitle(), QStringLiteral("Group 3 --- Channel 1]"));
    QCOMPARE(f.cell(0, 1), QString());
    QCOMPARE(f.cell(2, 1), QStringLiteral("440.00000"));
    QCOMPARE(f.shell.enabling.last(), 33);

    // ChangeGroup also moves the group list, so code and user switches stay in step.
    f.grid->ChangeGroup(7);
    QCOMPARE(groups->currentIndex(), 7);
    QCOMPARE(f.cell(15, 1), QStringLiteral("470.00000"));
    QCOMPARE(f.cell(2, 1), QString());
    f.click(15, 6);
    QCOMPARE(f.grid->currentChannelNo(), 128);
    QCOMPARE(f.shell.enabling.last(), 128);
    QCOMPARE(f.grid->windowTitle(), QStringLiteral("Group 8 --- Channel 16]"));

    // A pending edit is written into the group it was typed in.
    f.grid->ChangeGroup(0);
    f.click(1, 1);
    QTest::keyClicks(f.textEditor(), QStringLiteral("450"));
    f.grid->ChangeGroup(1);
    QVERIFY(f.ctx.ws.doc.channels.byNumber(2));
    QVERIFY(!f.ctx.ws.doc.channels.byNumber(18));
}

// With lock set to 1, cells can be selected but no editor opens. Return, typed keys, Ctrl+C and
// Delete raise no command, the channel commands are never shown, and a right click shows no menu.
// The group list stays usable, and channel 1's RX is unchanged at the end.
void TestCommChInfo::lockMode()
{
    Fixture f;
    f.ctx.settings.lock = 1;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.open();
    QSignalSpy commands(f.grid, &frmCommChInfo::channelCommandRequested);
    QVERIFY(!f.grid->activeEditor());
    f.click(0, 4);
    QCOMPARE(f.position(), QPoint(4, 1)); // cells can be selected
    QVERIFY(!f.grid->activeEditor());
    QVERIFY(!(f.view()->model()->flags(f.view()->currentIndex()) & Qt::ItemIsEditable));
    QTest::keyClick(f.view(), Qt::Key_Return);
    QTest::keyClicks(f.view(), QStringLiteral("4"));
    QVERIFY(!f.grid->activeEditor());
    QTest::keyClick(f.view(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.view(), Qt::Key_Delete);
    QCOMPARE(commands.count(), 0);
    QVERIFY(!f.shell.commandsShown.contains(true));
    QVERIFY(f.grid->findChild<QComboBox *>(QStringLiteral("Combo7"))->isEnabled());
    f.click(0, 1, Qt::RightButton);
    QVERIFY(!f.shell.channelMenu()->isVisible());
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->rxFre, QStringLiteral("43612500"));
}

void TestCommChInfo::commandKeys_data()
{
    // On the grid, the keys map to command codes 1 to 7 in the order of the row names below. In an
    // editor no code is raised, and the last column gives the text the text box holds afterwards.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("where"); // "grid", or the open editor: "text", "list"
    QTest::addColumn<int>("code");      // 0: no command
    QTest::addColumn<QString>("text");  // the text editor's text afterwards
    const int ctrl = int(Qt::ControlModifier);
    const QString rx = QStringLiteral("436.12500");
    QTest::newRow("cut on the grid") << int(Qt::Key_X) << ctrl << "grid" << 1 << "";
    QTest::newRow("copy on the grid") << int(Qt::Key_C) << ctrl << "grid" << 2 << "";
    QTest::newRow("paste on the grid") << int(Qt::Key_V) << ctrl << "grid" << 3 << "";
    QTest::newRow("insert on the grid") << int(Qt::Key_Insert) << 0 << "grid" << 4 << "";
    QTest::newRow("delete on the grid") << int(Qt::Key_Delete) << 0 << "grid" << 5 << "";
    QTest::newRow("move up on the grid") << int(Qt::Key_Up) << ctrl << "grid" << 6 << "";
    QTest::newRow("move down on the grid") << int(Qt::Key_Down) << ctrl << "grid" << 7 << "";
    // Inside a cell editor the keys belong to the editor: cut, copy and paste
    // are dropped, Insert and Delete act on the text.
    QTest::newRow("cut in a text box") << int(Qt::Key_X) << ctrl << "text" << 0 << rx;
    QTest::newRow("copy in a text box") << int(Qt::Key_C) << ctrl << "text" << 0 << rx;
    QTest::newRow("paste in a text box") << int(Qt::Key_V) << ctrl << "text" << 0 << rx;
    QTest::newRow("insert in a text box") << int(Qt::Key_Insert) << 0 << "text" << 0 << rx;
    // Delete is the only key here that changes the editor's text: the box opens holding 436.12500
    // and Delete leaves it empty.
    QTest::newRow("delete in a text box") << int(Qt::Key_Delete) << 0 << "text" << 0 << "";
    QTest::newRow("ctrl+up in a text box") << int(Qt::Key_Up) << ctrl << "text" << 0 << rx;
    QTest::newRow("ctrl+down in a text box") << int(Qt::Key_Down) << ctrl << "text" << 0 << rx;
    QTest::newRow("cut in a list") << int(Qt::Key_X) << ctrl << "list" << 0 << "";
    QTest::newRow("paste in a list") << int(Qt::Key_V) << ctrl << "list" << 0 << "";
    QTest::newRow("insert in a list") << int(Qt::Key_Insert) << 0 << "list" << 0 << "";
    QTest::newRow("delete in a list") << int(Qt::Key_Delete) << 0 << "list" << 0 << "";
    QTest::newRow("ctrl+up in a list") << int(Qt::Key_Up) << ctrl << "list" << 0 << "";
    QTest::newRow("ctrl+down in a list") << int(Qt::Key_Down) << ctrl << "list" << 0 << "";
}

// The clipboard is set to 999 first, so any cut, copy or paste that reached it shows up in the
// last check. For grid rows, InvalidEdit closes the open editor so the key lands on the view; for
// list rows, the power list at column 6 is opened.
void TestCommChInfo::commandKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, where);
    QFETCH(int, code);
    QFETCH(QString, text);
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.open();
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QSignalSpy commands(f.grid, &frmCommChInfo::channelCommandRequested);
    if (where == QLatin1String("grid"))
        f.grid->InvalidEdit();
    else if (where == QLatin1String("list"))
        f.click(0, 6);
    QWidget *target =
        where == QLatin1String("grid") ? static_cast<QWidget *>(f.view()) : f.grid->activeEditor();
    QVERIFY(target);
    QCOMPARE(bool(qobject_cast<QComboBox *>(target)), where == QLatin1String("list"));
    // Power is read before the key, so the later check catches a list key that changed the
    // selection.
    const int power = f.ctx.ws.doc.channels.byNumber(1)->txPower;
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (code == 0) {
        QCOMPARE(commands.count(), 0);
    } else {
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).toInt(), code);
    }
    if (where == QLatin1String("text")) {
        QCOMPARE(f.textEditor(), target); // the editor stays open
        QCOMPARE(f.textEditor()->text(), text);
    }
    if (where == QLatin1String("list"))
        QCOMPARE(f.comboEditor(), target);
    QCOMPARE(f.position(), QPoint(where == QLatin1String("list") ? 6 : 1, 1));
    QCOMPARE(f.ctx.ws.doc.channels.count(), 1);
    QCOMPARE(f.ctx.ws.doc.channels.byNumber(1)->rxFre, QStringLiteral("43612500"));
    QCOMPARE(int(f.ctx.ws.doc.channels.byNumber(1)->txPower), power);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("999"));
}

// The mouse click moves the current cell to model row 3. The separately sent context menu event
// then asks for the channel menu at the same point.
void TestCommChInfo::rightButtonShowsChannelMenu()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    putChannel(f.ctx, 4, QStringLiteral("43700000"));
    f.open();
    const QRect rect = f.view()->visualRect(f.grid->gridModel()->index(3, 6));
    QTest::mouseClick(f.view()->viewport(), Qt::RightButton, Qt::NoModifier, rect.center());
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, rect.center(),
                                f.view()->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(f.view()->viewport(), &menuEvent);
    // currentRow is 1-based: model row 3 is row 4, which holds channel 4.
    QCOMPARE(f.grid->currentRow(), 4);
    // QTRY_VERIFY keeps processing events until the menu shows, in case it appears only after the
    // event is handled.
    QTRY_VERIFY(f.shell.channelMenu()->isVisible());
    f.shell.channelMenu()->close();
}

// Closing with 438 still typed stores it as channel 1 and reports the channel commands hidden. The
// page then disappears from the shell, which QTRY_VERIFY waits for.
void TestCommChInfo::closeUnsubscribes()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.textEditor(), QStringLiteral("438"));
    QVERIFY(f.grid->close());
    // Closing hands over the pending edit and hides the channel commands.
    QVERIFY(f.ctx.ws.doc.channels.byNumber(1));
    QCOMPARE(f.shell.commandsShown.last(), false);
    QTRY_VERIFY(!f.shell.page(QStringLiteral("frmCommChInfo")));
    int group = 0, position = 2;
    QString value = QStringLiteral("439");
    // The editor still accepts a cell write for group 0, position 2, column 1 after the grid is
    // gone, and that write creates channel 2.
    f.ctx.editor.setCellData(group, position, 1, value); // no view left to tell
    QVERIFY(f.ctx.ws.doc.channels.byNumber(2));
}

// Deleting the grid outright, not closing it, with a pending "4" shows no prompt and stores no
// channel.
void TestCommChInfo::destroyedWithPendingEdit()
{
    Fixture f;
    f.open();
    QTest::keyClicks(f.textEditor(), QStringLiteral("4")); // out of band if written
    delete f.grid;
    QCOMPARE(f.ctx.prompt.shownTexts(), QStringList());
    QCOMPARE(f.ctx.ws.doc.channels.count(), 0);
}

// Row index 1 holds channel 2. The RX cell gives the same text for assistive technology as on
// screen, and column 0 shows the channel number. Column 10 shows ">>" in pure red.
void TestCommChInfo::cellsExposeTexts()
{
    Fixture f;
    putChannel(f.ctx, 2, QStringLiteral("43612500"));
    f.open();
    const QAbstractItemModel *model = f.view()->model();
    QCOMPARE(model->data(model->index(1, 1), Qt::AccessibleTextRole).toString(),
             QStringLiteral("436.12500"));
    QCOMPARE(model->data(model->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("2"));
    QCOMPARE(model->data(model->index(1, 10), Qt::DisplayRole).toString(), QStringLiteral(">>"));
    QCOMPARE(model->data(model->index(1, 10), Qt::ForegroundRole).value<QBrush>().color(),
             QColor(255, 0, 0));
    QVERIFY(!f.view()->accessibleName().isEmpty());
    QCOMPARE(f.grid->findChild<QComboBox *>(QStringLiteral("Combo7"))->accessibleName(),
             QStringLiteral("Group"));
    // The open RX editor takes its accessible name from the column header.
    QCOMPARE(f.textEditor()->accessibleName(), QStringLiteral("RX Freq (MHz)"));
}

QTEST_MAIN(TestCommChInfo)
#include "tst_comm_ch_info.moc"
