// The channel edit dialog: following the grid, writing through the single
// write path, and the rules of its lists and switches.
#include "channels/ui/channel_command_runner.h"
#include "channels/ui/channel_grid_model.h"
#include "channels/ui/frm_ch_info_edit.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Records each channel number the editor reports as updated, in order, so a test can check that
// one pick notified exactly one channel.
class UpdateListener : public ChannelEditListener {
public:
    void channelUpdated(int channelNo) override { updated << channelNo; }
    QList<int> updated;
};

// Members are built in declaration order: g first, then ctx bound to g.ctx, then the shell on ctx,
// which every helper below relies on.
struct Fixture {
    explicit Fixture(const QString &band = QStringLiteral("400 - 480 MHz")) : g(1, band)
    {
        // Added in the constructor and removed in the destructor body, which runs before the
        // members are destroyed, so the editor drops the listener while it still exists.
        ctx.editor.addListener(&listener);
    }
    ~Fixture() { ctx.editor.removeListener(&listener); }

    // Opens the grid page through the fake shell and waits for it to become the active window; a
    // failed wait only warns, so the test's own checks decide the outcome.
    frmCommChInfo *openGrid()
    {
        shell.openPage(QStringLiteral("frmCommChInfo"));
        grid = qobject_cast<frmCommChInfo *>(shell.page(QStringLiteral("frmCommChInfo")));
        grid->activateWindow();
        if (!QTest::qWaitForWindowActive(grid))
            qWarning("grid window not active");
        return grid;
    }
    // Unlike openGrid this does not activate the dialog; tests that type into it activate it and
    // wait themselves.
    FrmCHInfoEdit *openDialog()
    {
        shell.openPage(QStringLiteral("FrmCHInfoEdit"));
        dialog = qobject_cast<FrmCHInfoEdit *>(shell.page(QStringLiteral("FrmCHInfoEdit")));
        return dialog;
    }
    // Looks up a dialog control by object name, so openDialog must have set dialog first; a
    // missing name returns null after a warning that names it.
    template <typename T>
    T *find(const QString &name) const
    {
        T *w = dialog->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    // Controls carry array-style names: combo2(6) finds "Combo2(6)", the busy channel lockout list
    // checked in accessibleNames.
    QComboBox *combo2(int i) const { return find<QComboBox>(QStringLiteral("Combo2(%1)").arg(i)); }
    QCheckBox *check1(int i) const { return find<QCheckBox>(QStringLiteral("Check1(%1)").arg(i)); }
    QLineEdit *text(const QString &name) const { return find<QLineEdit>(name); }
    // A pick in a list, as the user makes it.
    static void pick(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user choice; emitting
        // it by hand makes the dialog react as it would to a real pick.
        Q_EMIT combo->activated(index);
    }
    // Null while the position holds no channel; emptyPosition relies on this before it types a
    // frequency.
    ChannelRecord *ch(int n) { return ctx.ws.doc.channels.byNumber(n); }

    GuiTestContext g;
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    UpdateListener listener;
    // Set by openGrid and openDialog and null until then; closing deletes the dialog through this
    // pointer.
    frmCommChInfo *grid = nullptr;
    FrmCHInfoEdit *dialog = nullptr;
};

} // namespace

class TestChInfoEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsGridBothWays();
    void writesThroughSetCellData();
    void busyLockList_data();
    void busyLockList();
    void powerBox_data();
    void powerBox();
    void emptyPosition();
    void outOfBandEntry();
    void autoDialLists();
    void reverseTalkaroundEnabling();
    void idCodeAndName();
    void offsetField();
    void offsetKeepsTxInBand_data();
    void offsetKeepsTxInBand();
    void lockMode();
    void followsChannelCommands();
    void closing();
    void accessibleNames();
};

void TestChInfoEdit::followsGridBothWays()
{
    Fixture f;
    // Frequencies are stored as eight-digit text in 10 Hz units: "43612500" shows as 436.12500
    // MHz.
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    putChannel(f.ctx, 3, QStringLiteral("43800000"));
    // Channel 37 sits at row 5 of the group with index 2, where the later group pick lands.
    putChannel(f.ctx, 37, QStringLiteral("44000000"));
    f.openGrid();
    // The dialog is opened with the grid's edit button rather than openDialog, so the grid itself
    // starts it.
    QTest::mouseClick(f.grid->findChild<QPushButton *>(QStringLiteral("CommandCHInfoEdit")),
                      Qt::LeftButton);
    QVERIFY(f.shell.opened.contains(QStringLiteral("FrmCHInfoEdit")));
    // Set by hand because openDialog was not used and find reads dialog.
    f.dialog = qobject_cast<FrmCHInfoEdit *>(f.shell.page(QStringLiteral("FrmCHInfoEdit")));
    QVERIFY(f.dialog);
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Channel Edit"));
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QStringLiteral("436.12500"));

    // The grid moves: the dialog follows.
    QTableView *view = f.grid->gridView();
    // Model row 2 holds channel 3, so the dialog's channel list should move to index 2.
    const QRect cell = view->visualRect(f.grid->gridModel()->index(2, 4));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(f.find<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), 2);
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QStringLiteral("438.00000"));

    // The dialog moves: the grid follows without opening an editor.
    Fixture::pick(f.find<QComboBox>(QStringLiteral("Combo1")), 4);
    // The dialog's list index is one below the grid's row here: index 4 gives row 5.
    QCOMPARE(f.grid->currentRow(), 5);
    // Moving from the dialog only selects the cell; no inline editor is opened in the grid.
    QVERIFY(!f.grid->activeEditor());
    // Channel 5 was never put, so the RX box is blank.
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QString());
    Fixture::pick(f.find<QComboBox>(QStringLiteral("Combo4")), 2);
    QCOMPARE(f.grid->currentGroup(), 2);
    QCOMPARE(f.grid->currentRow(), 5);
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QStringLiteral("440.00000"));
    // Group index 2 is shown as Group 3 in the title.
    QCOMPARE(f.grid->windowTitle(), QStringLiteral("Group 3 --- Channel 5]"));
    // The last number the shell received for enabling is 37, the channel now shown.
    QCOMPARE(f.shell.enabling.last(), 37);
}

void TestChInfoEdit::writesThroughSetCellData()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.openGrid();
    f.openDialog();
    // Cleared after opening, so only updates caused by the picks below are counted.
    f.listener.updated.clear();

    QCOMPARE(f.combo2(6)->count(), 2); // no receive tone: no tone lockout
    Fixture::pick(f.combo2(0), 13);    // RX tone 100.0
    QCOMPARE(f.ch(1)->rxTone, qint16(13));
    // Picking a receive tone also set the transmit tone to the same index.
    QCOMPARE(f.ch(1)->txTone, qint16(13));
    // One pick gives exactly one update notification, for channel 1.
    QCOMPARE(f.listener.updated, QList<int>{1});
    QCOMPARE(f.grid->gridModel()->cellText(0, 4), QStringLiteral("100.0"));
    QCOMPARE(f.combo2(1)->currentText(), QStringLiteral("100.0"));

    // With a receive tone the lockout list grows to three entries, the third being the tone
    // lockout picked next.
    QCOMPARE(f.combo2(6)->count(), 3);
    Fixture::pick(f.combo2(6), 2);
    QCOMPARE(f.ch(1)->busyLock, qint16(2));
    Fixture::pick(f.combo2(0), 0); // tone off again: the tone lockout goes
    // When the list shrinks, the stored 2 is lowered to 1, so the record holds an entry the list
    // can show.
    QCOMPARE(f.ch(1)->busyLock, qint16(1));
    QCOMPARE(f.combo2(6)->count(), 2);
    QCOMPARE(f.combo2(6)->currentIndex(), 1);

    f.check1(0)->click(); // scan skip
    QCOMPARE(f.ch(1)->scanSkip, qint16(1));
    // Column 7 of the grid shows the scan skip flag as text.
    QCOMPARE(f.grid->gridModel()->cellText(0, 7), QStringLiteral("Skip"));
    Fixture::pick(f.combo2(4), 3); // PTT ID
    QCOMPARE(f.ch(1)->pttId, qint16(3));
    Fixture::pick(f.combo2(9), 1); // signalling logic
    QCOMPARE(f.ch(1)->sigLogic, qint16(1));

    // The box holds the absolute TX in this mode: 441.125 against RX 436.125 is stored as
    // direction 2 and offset "0500000", 500000 × 10 Hz = 5 MHz.
    QLineEdit *tx = f.text(QStringLiteral("Text2"));
    tx->setFocus();
    tx->selectAll();
    QTest::keyClicks(tx, QStringLiteral("441.125"));
    QTest::keyClick(tx, Qt::Key_Return);
    QCOMPARE(int(f.ch(1)->shiftDir), 2);
    QCOMPARE(f.ch(1)->shiftFre, QStringLiteral("0500000"));
    QCOMPARE(tx->text(), QStringLiteral("441.12500"));
    // Column 2 of the grid shows the TX worked out from the stored offset.
    QCOMPARE(f.grid->gridModel()->cellText(0, 2), QStringLiteral("441.12500"));
}

// stored is written before the dialog opens; shownAndStored is both the index shown and the
// record's value afterwards, because opening corrects an entry the list lacks.
void TestChInfoEdit::busyLockList_data()
{
    QTest::addColumn<int>("rxTone");
    QTest::addColumn<int>("txTone");
    QTest::addColumn<int>("reverse");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("shownAndStored");
    QTest::newRow("no tone") << 0 << 0 << 0 << 1 << 2 << 1;
    QTest::newRow("receive tone") << 5 << 0 << 0 << 2 << 3 << 2;
    // A TX tone alone does not enable tone lockout, so the stored 2 falls back to 1.
    QTest::newRow("tone lockout without tone") << 0 << 5 << 0 << 2 << 2 << 1;
    // With reverse set the TX tone counts as the receive tone, so the third entry returns.
    QTest::newRow("reversed: TX tone counts") << 0 << 5 << 1 << 2 << 3 << 2;
    // A stored 3 is past the three entries, so the dialog shows and stores 0.
    QTest::newRow("stored 3 shows the first") << 5 << 5 << 0 << 3 << 3 << 0;
}

void TestChInfoEdit::busyLockList()
{
    QFETCH(int, rxTone);
    QFETCH(int, txTone);
    QFETCH(int, reverse);
    QFETCH(int, stored);
    QFETCH(int, entries);
    QFETCH(int, shownAndStored);
    Fixture f;
    ChannelRecord &r = putChannel(f.ctx, 1, QStringLiteral("43612500"));
    r.rxTone = qint16(rxTone);
    r.txTone = qint16(txTone);
    r.reverse = qint16(reverse);
    // Written straight into the record, not through the editor, so the dialog sees these values as
    // stored when it opens.
    r.busyLock = qint16(stored);
    f.openDialog();
    QComboBox *busy = f.combo2(6);
    QCOMPARE(busy->count(), entries);
    QCOMPARE(busy->currentIndex(), shownAndStored);
    // The correction is written back to the record, not only displayed.
    QCOMPARE(f.ch(1)->busyLock, qint16(shownAndStored));
}

void TestChInfoEdit::powerBox_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shown");
    QTest::newRow("446 - 447 MHz")
        << QStringLiteral("446 - 447 MHz") << false << QStringLiteral("Low");
    QTest::newRow("400 - 480 MHz")
        << QStringLiteral("400 - 480 MHz") << true << QStringLiteral("High");
}

void TestChInfoEdit::powerBox()
{
    QFETCH(QString, band);
    QFETCH(bool, enabled);
    QFETCH(QString, shown);
    Fixture f(band);
    f.openDialog();
    QLineEdit *rx = f.text(QStringLiteral("Text1"));
    rx->setFocus();
    // Typing into the empty position creates channel 1 at 446.00625, which lies inside both bands.
    QTest::keyClicks(rx, QStringLiteral("446.00625"));
    QTest::keyClick(rx, Qt::Key_Return);
    QVERIFY(f.ch(1));
    QCOMPARE(f.combo2(2)->isEnabled(), enabled);
    QCOMPARE(f.combo2(2)->currentText(), shown);
    QVERIFY(f.combo2(5)->isEnabled());
}

void TestChInfoEdit::emptyPosition()
{
    Fixture f;
    f.openDialog();
    f.dialog->activateWindow();
    // Keys go to the focused widget of the active window, so the test waits for activation before
    // typing.
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    QLineEdit *rx = f.text(QStringLiteral("Text1"));
    QVERIFY(rx->isEnabled());
    QVERIFY(rx->text().isEmpty());
    QVERIFY(!f.text(QStringLiteral("Text2"))->isEnabled());
    QVERIFY(!f.text(QStringLiteral("Text4"))->isEnabled());
    QVERIFY(!f.text(QStringLiteral("Text3(0)"))->isEnabled());
    // All 11 lists and all 7 check boxes are disabled and blank while the position is empty.
    for (int i = 0; i < 11; ++i) {
        QVERIFY2(!f.combo2(i)->isEnabled(), qPrintable(QString::number(i)));
        QCOMPARE(f.combo2(i)->currentText(), QString());
    }
    for (int i = 0; i < 7; ++i)
        QVERIFY(!f.check1(i)->isEnabled() && !f.check1(i)->isChecked());

    // Typing a frequency creates the channel and enables everything.
    rx->setFocus();
    QTest::keyClicks(rx, QStringLiteral("436.125"));
    QTest::keyClick(rx, Qt::Key_Return);
    QVERIFY(f.ch(1));
    QCOMPARE(rx->text(), QStringLiteral("436.12500"));
    // A new channel starts simplex: TX copies the typed RX.
    QCOMPARE(f.text(QStringLiteral("Text2"))->text(), QStringLiteral("436.12500"));
    QVERIFY(f.text(QStringLiteral("Text2"))->isEnabled());
    QVERIFY(f.text(QStringLiteral("Text3(0)"))->isEnabled());
    QVERIFY(f.combo2(0)->isEnabled());
    QCOMPARE(f.combo2(0)->currentText(), QStringLiteral("Off"));
    QVERIFY(f.check1(6)->isEnabled());
    QVERIFY(f.text(QStringLiteral("Text2"))->hasFocus()); // Enter moves on
}

void TestChInfoEdit::outOfBandEntry()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.openGrid();
    f.openDialog();
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    QLineEdit *rx = f.text(QStringLiteral("Text1"));
    rx->setFocus();
    rx->selectAll();
    // 399 is below the 400 - 480 MHz band of the default fixture.
    QTest::keyClicks(rx, QStringLiteral("399"));
    QTest::keyClick(rx, Qt::Key_Return);
    // One message is shown, and the value is clamped to the band edge, 400, not rejected.
    QCOMPARE(f.ctx.prompt.shownTexts().size(), 1);
    QCOMPARE(f.ch(1)->rxFre, QStringLiteral("40000000"));
    QCOMPARE(rx->text(), QStringLiteral("400.00000"));
    QCOMPARE(f.grid->gridModel()->cellText(0, 1), QStringLiteral("400.00000"));
    // The TX stayed where it was: the channel became a split channel.
    QCOMPARE(f.text(QStringLiteral("Text2"))->text(), QStringLiteral("436.12500"));
}

void TestChInfoEdit::autoDialLists()
{
    Fixture f;
    auto &memories = f.ctx.ws.doc.dtmf.codeMemory;
    // Each memory set here pairs a count with its digits, and a zero count empties it; slots 1 and
    // 4 are filled.
    memories[1] = {3, QStringLiteral("123")};
    memories[4] = {2, QStringLiteral("45")};
    ChannelRecord &r = putChannel(f.ctx, 1, QStringLiteral("43612500"));
    r.autoDial1 = 5;
    r.autoDial2 = 3; // an empty memory shows as off
    f.openDialog();
    QComboBox *dial1 = f.combo2(8);
    QComboBox *dial2 = f.combo2(10);
    QStringList items;
    for (int i = 0; i < dial1->count(); ++i)
        items << dial1->itemText(i);
    // The list offers Off plus one entry per filled slot, labelled slot + 1: slot 1 reads "2" and
    // slot 4 reads "5".
    QCOMPARE(items, (QStringList{QStringLiteral("Off"), QStringLiteral("2"), QStringLiteral("5")}));
    QCOMPARE(dial1->currentText(), QStringLiteral("5"));
    QCOMPARE(dial2->currentIndex(), 0);
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label3(8)"))->text(), QStringLiteral("Auto Dial 1"));

    Fixture::pick(dial2, 1);
    // The stored value is the label number, not the list index: item 1 reads "2".
    QCOMPARE(f.ch(1)->autoDial2, qint16(2));
    Fixture::pick(dial1, 0);
    QCOMPARE(f.ch(1)->autoDial1, qint16(0));
    Fixture::pick(dial1, 2);
    QCOMPARE(f.ch(1)->autoDial1, qint16(5));

    memories[2] = {1, QStringLiteral("7")};
    memories[1] = {0, QString()};
    // After slot 2 is filled and slot 1 emptied, the rebuilt list reads Off, 3, 5, and the current
    // pick is kept by number, not by position.
    f.dialog->rebuildAutoDialLists();
    QCOMPARE(dial1->count(), 3);
    QCOMPARE(dial1->itemText(1), QStringLiteral("3"));
    QCOMPARE(dial1->currentText(), QStringLiteral("5"));
    QCOMPARE(dial2->currentIndex(), 0); // memory 2 is gone
}

void TestChInfoEdit::reverseTalkaroundEnabling()
{
    Fixture f;
    // revTalkSel 1 makes talkaround usable and reverse not; picking 0 in Combo2(7) swaps which
    // check box is enabled.
    putChannel(f.ctx, 1, QStringLiteral("43612500")).revTalkSel = 1;
    f.openDialog();
    QCheckBox *talkaround = f.check1(3);
    QCheckBox *reverse = f.check1(4);
    QVERIFY(talkaround->isEnabled());
    QVERIFY(!reverse->isEnabled());
    Fixture::pick(f.combo2(7), 0);
    QCOMPARE(f.ch(1)->revTalkSel, qint16(0));
    QVERIFY(!talkaround->isEnabled());
    QVERIFY(reverse->isEnabled());
    reverse->click();
    QCOMPARE(f.ch(1)->reverse, qint16(1));
}

void TestChInfoEdit::idCodeAndName()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.openDialog();
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    // A copy of the record, to show at the end that nothing typed here reached it.
    const ChannelRecord before = *f.ch(1);

    QLineEdit *id = f.text(QStringLiteral("Text4"));
    id->setFocus();
    QTest::keyClicks(id, QStringLiteral("1a2"));
    // The ID box accepts digits only, so the "a" is dropped.
    QCOMPARE(id->text(), QStringLiteral("12"));
    QTest::keyClick(id, Qt::Key_Return);
    QCOMPARE(id->text(), QStringLiteral("000"));

    QLineEdit *first = f.text(QStringLiteral("Text3(0)"));
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("a"));
    // Name characters are upper-cased, and focus moves on after each one.
    QCOMPARE(first->text(), QStringLiteral("A"));
    QVERIFY(f.text(QStringLiteral("Text3(1)"))->hasFocus()); // one character per box
    QTest::keyClicks(f.text(QStringLiteral("Text3(1)")), QStringLiteral("-"));
    // A hyphen is refused in the name box.
    QCOMPARE(f.text(QStringLiteral("Text3(1)"))->text(), QString());
    QTest::keyClick(f.text(QStringLiteral("Text3(1)")), Qt::Key_Tab);
    QCOMPARE(first->text(), QStringLiteral("A")); // kept as typed, stored nowhere
    QVERIFY(*f.ch(1) == before);
}

void TestChInfoEdit::offsetField()
{
    Fixture f;
    f.ctx.settings.habits.useOffset = true;
    // Direction 2 with offset "0500000" puts TX at 436.125 + 5 = 441.125 MHz.
    putChannel(f.ctx, 1, QStringLiteral("43612500"), 2, QStringLiteral("0500000"));
    f.openDialog();
    // ReShowEditTxFre redraws the TX box and its label for the mode given, here offset mode to
    // match habits.useOffset.
    f.dialog->ReShowEditTxFre(true);
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label2(1)"))->text(),
             QStringLiteral("TX Offset (MHz)"));
    QLineEdit *tx = f.text(QStringLiteral("Text2"));
    QCOMPARE(tx->text(), QStringLiteral("+5.00000"));
    tx->setFocus();
    tx->selectAll();
    QTest::keyClicks(tx, QStringLiteral("-0.6"));
    QTest::keyClick(tx, Qt::Key_Return);
    QCOMPARE(int(f.ch(1)->shiftDir), 1);
    // -0.6 MHz becomes direction 1 with "0060000", 60000 × 10 Hz = 0.6 MHz.
    QCOMPARE(f.ch(1)->shiftFre, QStringLiteral("0060000"));
    QCOMPARE(tx->text(), QStringLiteral("-0.60000"));

    f.ctx.settings.habits.useOffset = false;
    f.dialog->ReShowEditTxFre(false);
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label2(1)"))->text(),
             QStringLiteral("TX Frequency (MHz)"));
    // Back in absolute mode the box shows 436.125 - 0.6 = 435.525.
    QCOMPARE(tx->text(), QStringLiteral("435.52500"));
}

void TestChInfoEdit::offsetKeepsTxInBand_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the TX field afterwards
    QTest::addColumn<QString>("tx");    // the absolute TX stored
    QTest::addColumn<int>("warnings");
    // 436.125 + 99 would leave the band, so the offset is cut to 480 - 436.125 = 43.875 with one
    // warning.
    QTest::newRow("plus past the upper edge") << "43612500"
                                              << "+99"
                                              << "+43.87500"
                                              << "480.00000" << 1;
    // Landing exactly on the upper edge is allowed and shows no warning.
    QTest::newRow("plus onto the upper edge") << "43612500"
                                              << "+43.875"
                                              << "+43.87500"
                                              << "480.00000" << 0;
    // 436.125 - 40 falls below 400, so the offset becomes 400 - 436.125 = -36.125.
    QTest::newRow("minus past the lower edge") << "43612500"
                                               << "-40"
                                               << "-36.12500"
                                               << "400.00000" << 1;
    QTest::newRow("minus from band low") << "40000000"
                                         << "-5"
                                         << "5.00000"
                                         << "400.00000" << 1;
}

void TestChInfoEdit::offsetKeepsTxInBand()
{
    QFETCH(QString, rx);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, tx);
    QFETCH(int, warnings);
    Fixture f;
    f.ctx.settings.habits.useOffset = true;
    putChannel(f.ctx, 1, rx);
    f.openDialog();
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    QLineEdit *box = f.text(QStringLiteral("Text2"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f.ctx.prompt.shownTexts().size(), warnings);
    if (warnings)
        QCOMPARE(f.ctx.prompt.shownTexts().first(), f.ctx.texts.text(9021));
    QCOMPARE(box->text(), shown);
    // txFreText works out the absolute TX from the record's stored values, apart from how the box
    // displays it.
    QCOMPARE(f.ctx.editor.rules().txFreText(*f.ch(1), false), tx);
}

void TestChInfoEdit::lockMode()
{
    Fixture f;
    // With lock set, only the group and channel lists stay enabled, and this is checked again
    // after each move.
    f.ctx.settings.lock = 1;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.openDialog();
    const auto check = [&f] {
        QVERIFY(f.find<QComboBox>(QStringLiteral("Combo4"))->isEnabled());
        QVERIFY(f.find<QComboBox>(QStringLiteral("Combo1"))->isEnabled());
        QVERIFY(!f.text(QStringLiteral("Text1"))->isEnabled());
        QVERIFY(!f.text(QStringLiteral("Text2"))->isEnabled());
        for (int i = 0; i < 11; ++i)
            QVERIFY(!f.combo2(i)->isEnabled());
        for (int i = 0; i < 7; ++i)
            QVERIFY(!f.check1(i)->isEnabled());
    };
    check();
    // Channel 2 is empty and channel 1 is not, so the lock is checked on both kinds of position.
    Fixture::pick(f.find<QComboBox>(QStringLiteral("Combo1")), 1);
    check();
    Fixture::pick(f.find<QComboBox>(QStringLiteral("Combo1")), 0);
    check();
    // Moving back still loads channel 1's values while the fields stay locked.
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QStringLiteral("436.12500"));
}

void TestChInfoEdit::followsChannelCommands()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    putChannel(f.ctx, 2, QStringLiteral("43800000"));
    f.openGrid();
    f.openDialog();
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QStringLiteral("436.12500"));
    // Moving channel 1 down takes the grid's cursor to row 2, and the dialog
    // goes with it to the moved channel.
    ChannelCommandRunner runner(f.ctx);
    // runAtPosition returns where the moved channel ended up, 2.
    QCOMPARE(runner.runAtPosition(int(ChannelCommand::MoveDown)), 2);
    QCOMPARE(f.grid->currentRow(), 2);
    QCOMPARE(f.find<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), 1);
    // The dialog followed the moved channel, so it still shows 436.125, while the grid's first row
    // now holds the former channel 2.
    QCOMPARE(f.text(QStringLiteral("Text1"))->text(), QStringLiteral("436.12500"));
    QCOMPARE(f.grid->gridModel()->cellText(0, 1), QStringLiteral("438.00000"));
}

void TestChInfoEdit::closing()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.openDialog();
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    QLineEdit *rx = f.text(QStringLiteral("Text1"));
    rx->setFocus();
    rx->selectAll();
    QTest::keyClicks(rx, QStringLiteral("437"));
    // Closing hands the typed value over.
    QVERIFY(f.dialog->close());
    QCOMPARE(f.ch(1)->rxFre, QStringLiteral("43700000"));
    // QTRY_VERIFY keeps processing events and retrying, since the page may disappear only after
    // the event loop runs.
    QTRY_VERIFY(!f.shell.page(QStringLiteral("FrmCHInfoEdit")));

    // Destroyed without closing: nothing is written, no message box.
    f.openDialog();
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    rx = f.text(QStringLiteral("Text1"));
    rx->setFocus();
    rx->selectAll();
    QTest::keyClicks(rx, QStringLiteral("4"));
    // Deleting skips the close path, so the pending "4" is dropped and the record keeps 437.
    delete f.dialog;
    QCOMPARE(f.ctx.prompt.shownTexts(), QStringList());
    QCOMPARE(f.ch(1)->rxFre, QStringLiteral("43700000"));
}

void TestChInfoEdit::accessibleNames()
{
    Fixture f;
    putChannel(f.ctx, 1, QStringLiteral("43612500"));
    f.openDialog();
    const auto widgets = f.dialog->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QCheckBox *>(w) || qobject_cast<QPushButton *>(w)) {
            if (w->objectName().isEmpty())
                continue; // parts of a control
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
    }
    // Spot checks on two controls: the RX box and the busy lockout list.
    QCOMPARE(f.text(QStringLiteral("Text1"))->accessibleName(),
             QStringLiteral("RX Frequency (MHz)"));
    QCOMPARE(f.combo2(6)->accessibleName(), QStringLiteral("Busy Channel Lockout"));
}

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(TestChInfoEdit)
#include "tst_ch_info_edit.moc"
