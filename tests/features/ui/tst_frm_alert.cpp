// The alert page with real widgets: its lists in both languages, what it
// stores when it opens, the ID code list following the code memories, the
// emergency channel lists following the channels, its enabling, lock mode,
// Enter, names and help.
#include "channels/channel_fields.h"
#include "features/feature_editor.h"
#include "features/ui/frm_alert.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Holds one alert page over a test context in the given language, with the fake shell that records
// help calls. The page lives in a QPointer, so it reads as null once the page is gone and the
// delete in the destructor then does nothing.
struct Fixture {
    // Language 1 is the English row and 2 the Chinese row of listsAndCaptions_data.
    explicit Fixture(int language = 1) : g(language) {}
    ~Fixture() { delete page; }
    FrmAlert *open()
    {
        // The page is only built here, so a test must call open() before combo(), type() or
        // items(); they all dereference page.
        page = new FrmAlert(ctx, shell);
        page->show();
        return page;
    }
    // Box 0 is the hidden list of all four alarm types, and boxes 1 to 10 are the ones the user
    // works in, as the label buddies in listsAndCaptions show.
    QComboBox *combo(int i) const
    {
        return page->findChild<QComboBox *>(QStringLiteral("Combo1(%1)").arg(i));
    }
    // Combo2 is the visible type list. It has three entries because it leaves out t.text(27031),
    // the second entry of the full list in Combo1(0).
    QComboBox *type() const { return page->findChild<QComboBox *>(QStringLiteral("Combo2")); }
    static QStringList items(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Sets the index and then emits activated, as a user choice would. setCurrentIndex alone emits
    // no activated, so a handler connected to activated would not run and nothing would be stored.
    static void pick(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    // Every channel gets the same receive frequency; only which numbers are filled matters to the
    // emergency group and channel lists.
    void put(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            putChannel(ctx, n, QStringLiteral("43612500"));
    }
    // Memory numbers count from 1, so memory 1 is codeMemory[0]. len is kept equal to the digit
    // count, so an empty string leaves the memory with length 0, which the page treats as empty.
    void fillMemory(int number, const QString &digits)
    {
        ctx.ws.doc.dtmf.codeMemory[number - 1].digits = digits;
        ctx.ws.doc.dtmf.codeMemory[number - 1].len = qint16(digits.size());
    }
    // Returns a reference into the document, so tests can both set what the page reads on open and
    // check what it stored.
    AlertSettings &alert() { return ctx.ws.doc.alert; }
    // A record every box can show as it is, alarm on.
    void plainAlert()
    {
        // Starting from a default record keeps earlier test settings out. 10 is inside the 1 to
        // 255 time lists, so open() clamps nothing. alarmMode 1 is set because with 0 only box 10
        // is enabled.
        alert() = AlertSettings();
        alert().alarmTime = alert().alarmTxTime = alert().alarmRxTime = 10;
        ctx.ws.doc.side.alarmMode = 1;
    }

    // Members are built in declaration order: g first, then ctx as a reference to g.ctx, then
    // shell on ctx. Reordering them would hand shell an unbuilt context.
    GuiTestContext g;
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    QPointer<FrmAlert> page;
};

} // namespace

class TestFrmAlert : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsAndCaptions_data();
    void listsAndCaptions();
    void noFilledMemories();
    void idCodeShowsFirstFilled();
    void emptyingMemoryRemovesIt();
    void idCodeTypePicks();
    void silentTypeBecomesLocal();
    void typePickStoresFullIndex();
    void timesOutOfRange_data();
    void timesOutOfRange();
    void alarmModeEnabling();
    void enablingByTypeAndChannel_data();
    void enablingByTypeAndChannel();
    void emergencyChannelFollowsChannels();
    void noChannels();
    void picksStore();
    void lockMode();
    void enterMovesOn();
    void accessibleNames();
    void help();
};

// Each row runs listsAndCaptions once in that language, so every caption is checked against the
// texts of both languages.
void TestFrmAlert::listsAndCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmAlert::listsAndCaptions()
{
    QFETCH(int, language);
    Fixture f(language);
    const LanguageTexts &t = f.ctx.texts;
    f.plainAlert();
    f.open();
    QCOMPARE(f.page->windowTitle(), t.text(27000));
    QCOMPARE(f.page->objectName(), QStringLiteral("FrmAlert"));
    // Label i shows text 27001 + i. Label 0 belongs to the visible type box, and labels 1 to 10
    // belong to Combo1(1) to Combo1(10).
    for (int i = 0; i <= 10; ++i) {
        auto *label = f.page->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
        QVERIFY(label);
        QCOMPARE(label->text(), t.text(27001 + i));
        // The type's label names the box the user works in.
        QCOMPARE(label->buddy(), i == 0 ? f.type() : f.combo(i));
    }
    QCOMPARE(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(),
             t.text(9023));
    QCOMPARE(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp"))->text(), t.text(9025));
    // Combo1(0) stays hidden but keeps all four types. The page uses it as the full list behind
    // the three-entry visible box.
    QVERIFY(f.combo(0)->isHidden());
    QCOMPARE(Fixture::items(f.combo(0)),
             (QStringList{t.text(27030), t.text(27031), t.text(27032), t.text(27033)}));
    QCOMPARE(Fixture::items(f.type()), (QStringList{t.text(27030), t.text(27032), t.text(27033)}));
    QCOMPARE(Fixture::items(f.combo(1)), (QStringList{t.text(27037), t.text(27038)}));
    QCOMPARE(Fixture::items(f.combo(6)), (QStringList{t.text(27034), t.text(27035)}));
    QCOMPARE(Fixture::items(f.combo(10)), (QStringList{t.text(26030), t.text(26031)}));
    // The alarm, transmit and receive time boxes list 1 to 255, so entry i shows i + 1. The tests
    // expect the value stored to match the text shown.
    for (int i : {3, 4, 5}) {
        QCOMPARE(f.combo(i)->count(), 255);
        QCOMPARE(f.combo(i)->itemText(0), QStringLiteral("1"));
        QCOMPARE(f.combo(i)->itemText(254), QStringLiteral("255"));
    }
    // The cycle box has one extra first entry, text 27036, so entry n shows n. picksStore confirms
    // that index 0 stores 0 and index 255 stores 255.
    QCOMPARE(f.combo(9)->count(), 256);
    QCOMPARE(f.combo(9)->itemText(0), t.text(27036));
    QCOMPARE(f.combo(9)->itemText(1), QStringLiteral("1"));
}

// With ID code type 1 and no filled memory, the ID code list is empty with nothing chosen. The
// stored code 4 is reset to 0 as soon as the page opens.
void TestFrmAlert::noFilledMemories()
{
    Fixture f;
    f.plainAlert();
    f.alert().alarmType = 2;
    f.alert().idCodeType = 1;
    f.alert().alarmIdCode = 4;
    f.open();
    QCOMPARE(f.combo(2)->count(), 0);
    QCOMPARE(f.combo(2)->currentIndex(), -1);
    QCOMPARE(int(f.alert().alarmIdCode), 0);
}

// Only memories 2 and 7 are filled, so the stored 5 cannot be shown. The page picks the first
// filled memory, M2, and writes 2 back. A later pick stores the memory number, not the list index:
// index 1 stores 7.
void TestFrmAlert::idCodeShowsFirstFilled()
{
    Fixture f;
    f.plainAlert();
    f.alert().alarmType = 2;
    f.alert().idCodeType = 1;
    f.alert().alarmIdCode = 5;
    f.fillMemory(2, QStringLiteral("123"));
    f.fillMemory(7, QStringLiteral("9"));
    f.open();
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"M2", "M7"}));
    QCOMPARE(f.combo(2)->currentText(), QStringLiteral("M2"));
    QCOMPARE(int(f.alert().alarmIdCode), 2);
    Fixture::pick(f.combo(2), 1);
    QCOMPARE(int(f.alert().alarmIdCode), 7);
}

// The choice is M3 of M1, M3 and M9. When memory 3 is emptied, the list is rebuilt and falls back
// to the first entry, M1, which is stored as 1. Filling memory 4 slots M4 in by memory number, and
// M1 stays chosen.
void TestFrmAlert::emptyingMemoryRemovesIt()
{
    Fixture f;
    f.plainAlert();
    f.alert().alarmType = 3;
    f.alert().idCodeType = 1;
    f.alert().alarmIdCode = 3;
    for (int m : {1, 3, 9})
        f.fillMemory(m, QStringLiteral("55"));
    f.open();
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"M1", "M3", "M9"}));
    QCOMPARE(f.combo(2)->currentText(), QStringLiteral("M3"));

    // The DTMF page empties memory 3.
    f.fillMemory(3, QString());
    f.ctx.features.codeMemoriesEdited();
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"M1", "M9"}));
    QCOMPARE(f.combo(2)->currentText(), QStringLiteral("M1"));
    QCOMPARE(int(f.alert().alarmIdCode), 1);

    // Filling one adds it in memory order and keeps the choice.
    f.fillMemory(4, QStringLiteral("4"));
    f.ctx.features.codeMemoriesEdited();
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"M1", "M4", "M9"}));
    QCOMPARE(f.combo(2)->currentText(), QStringLiteral("M1"));

    // Told only that the memories changed, the page still stores what it
    // shows: memory 1 gone, M4 is shown and stored.
    f.fillMemory(1, QString());
    // Calls the page's slot directly rather than through features. Memory 1 is now gone, so the
    // first entry M4 is both shown and stored as 4.
    f.page->codeMemoriesChanged();
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"M4", "M9"}));
    QCOMPARE(int(f.alert().alarmIdCode), 4);
}

// idCodeType 0 offers no memories and stores ID code 0. Switching to type 1 fills the list with
// the filled memories and stores the first one, 6. Switching back clears the list and the stored
// code again.
void TestFrmAlert::idCodeTypePicks()
{
    Fixture f;
    f.plainAlert();
    f.alert().alarmType = 2;
    f.fillMemory(6, QStringLiteral("66"));
    f.open();
    QCOMPARE(f.combo(2)->count(), 0); // own ID: no memories offered
    Fixture::pick(f.combo(1), 1);
    QCOMPARE(int(f.alert().idCodeType), 1);
    QCOMPARE(Fixture::items(f.combo(2)), QStringList{"M6"});
    QCOMPARE(int(f.alert().alarmIdCode), 6);
    Fixture::pick(f.combo(1), 0);
    QCOMPARE(int(f.alert().idCodeType), 0);
    QCOMPARE(f.combo(2)->count(), 0);
    QCOMPARE(int(f.alert().alarmIdCode), 0);
}

// Type 1 has no entry in the visible list. The page shows it as the first entry and stores 0 on
// open, and the hidden full list follows.
void TestFrmAlert::silentTypeBecomesLocal()
{
    Fixture f;
    f.plainAlert();
    f.alert().alarmType = 1;
    f.open();
    QCOMPARE(f.type()->currentIndex(), 0);
    QCOMPARE(f.combo(0)->currentIndex(), 0);
    QCOMPARE(int(f.alert().alarmType), 0);
}

// Visible entries map to full-list types 0, 2 and 3. So a stored 3 shows as visible index 2,
// picking visible index 1 stores 2 and moves the hidden Combo1(0) to 2, and picking visible index
// 0 stores 0.
void TestFrmAlert::typePickStoresFullIndex()
{
    Fixture f;
    f.plainAlert();
    f.alert().alarmType = 3;
    f.open();
    QCOMPARE(f.type()->currentIndex(), 2);
    Fixture::pick(f.type(), 1); // remote alarm, entry 2 of the full list
    QCOMPARE(int(f.alert().alarmType), 2);
    QCOMPARE(f.combo(0)->currentIndex(), 2);
    Fixture::pick(f.type(), 0);
    QCOMPARE(int(f.alert().alarmType), 0);
}

// Columns are the box, the value written before open, the text expected in the box, and the value
// expected afterwards. 0 is below the 1 to 255 list, so it is raised to 1 both shown and stored.
// 60 and 255 are in the list and kept.
void TestFrmAlert::timesOutOfRange_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("alarm time 0") << 3 << 0 << "1" << 1;
    QTest::newRow("tx time 0") << 4 << 0 << "1" << 1;
    QTest::newRow("rx time 255") << 5 << 255 << "255" << 255;
    QTest::newRow("alarm time 60") << 3 << 60 << "60" << 60;
}

void TestFrmAlert::timesOutOfRange()
{
    QFETCH(int, box);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    Fixture f;
    f.plainAlert();
    // fields[box - 3] maps boxes 3, 4 and 5 to alarmTime, alarmTxTime and alarmRxTime.
    quint8 *fields[] = {&f.alert().alarmTime, &f.alert().alarmTxTime, &f.alert().alarmRxTime};
    *fields[box - 3] = quint8(value);
    f.open();
    QCOMPARE(f.combo(box)->currentText(), shown);
    QCOMPARE(int(*fields[box - 3]), stored);
}

// With alarm mode 0, every box but the mode box 10 is off, type box included. Turning the mode on
// re-enables by type and channel choice. Remote type leaves the alarm time box 3 off. Channel
// select 1 leaves the emergency group box 7 and channel box 8 off.
void TestFrmAlert::alarmModeEnabling()
{
    Fixture f;
    f.put({1});
    f.plainAlert();
    f.alert().alarmType = 2;          // remote: ID code and times on, alarm time off
    f.alert().alarmChannelSelect = 1; // current channel: emergency channel off
    f.ctx.ws.doc.side.alarmMode = 0;
    f.open();
    QVERIFY(f.combo(10)->isEnabled());
    QVERIFY(!f.type()->isEnabled());
    for (int i = 0; i <= 9; ++i)
        QVERIFY2(!f.combo(i)->isEnabled(), qPrintable(QString::number(i)));

    Fixture::pick(f.combo(10), 1);
    QCOMPARE(int(f.ctx.ws.doc.side.alarmMode), 1);
    QVERIFY(f.type()->isEnabled());
    QVERIFY(!f.combo(3)->isEnabled());
    for (int i : {1, 2, 4, 5, 6, 9})
        QVERIFY2(f.combo(i)->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(!f.combo(7)->isEnabled());
    QVERIFY(!f.combo(8)->isEnabled());

    Fixture::pick(f.combo(10), 0);
    QCOMPARE(int(f.ctx.ws.doc.side.alarmMode), 0);
    QVERIFY(!f.type()->isEnabled());
    QVERIFY(!f.combo(6)->isEnabled());
}

void TestFrmAlert::enablingByTypeAndChannel_data()
{
    QTest::addColumn<int>("typeEntry");
    QTest::addColumn<int>("channelSelect");
    QTest::newRow("local, emergency channel") << 0 << 0;
    QTest::newRow("local, current channel") << 0 << 1;
    QTest::newRow("remote, emergency channel") << 1 << 0;
    QTest::newRow("local + remote, current channel") << 2 << 1;
}

// The rules checked here: box 3 is on only for local; boxes 1, 2, 4 and 5 only for any other type;
// boxes 7 and 8 only with channel select 0; cycle box 9 is on whenever the alarm mode is on. The
// channel pick is also stored.
void TestFrmAlert::enablingByTypeAndChannel()
{
    QFETCH(int, typeEntry);
    QFETCH(int, channelSelect);
    Fixture f;
    f.put({1});
    f.plainAlert();
    f.open();
    Fixture::pick(f.type(), typeEntry);
    Fixture::pick(f.combo(6), channelSelect);
    const bool local = typeEntry == 0;
    QCOMPARE(f.combo(3)->isEnabled(), local);
    for (int i : {1, 2, 4, 5})
        QCOMPARE(f.combo(i)->isEnabled(), !local);
    QCOMPARE(f.combo(7)->isEnabled(), channelSelect == 0);
    QCOMPARE(f.combo(8)->isEnabled(), channelSelect == 0);
    QVERIFY(f.combo(9)->isEnabled());
    QCOMPARE(int(f.alert().alarmChannelSelect), channelSelect);
}

// Channels are grouped 16 at a time: channel n is in group (n - 1) / 16 + 1 at position (n - 1) %
// 16 + 1. So 2 is group 1 position 2, 33 and 36 are group 3 positions 1 and 4, and 50 is group 4
// position 2. Box 7 lists groups that have channels, and box 8 lists positions within the chosen
// group.
void TestFrmAlert::emergencyChannelFollowsChannels()
{
    Fixture f;
    f.put({2, 33, 36, 50});
    f.plainAlert();
    f.alert().emergencyGroup = 3;
    f.alert().emergencyChannel = 4; // channel 36
    f.open();
    QCOMPARE(Fixture::items(f.combo(7)), (QStringList{"1", "3", "4"}));
    QCOMPARE(f.combo(7)->currentText(), QStringLiteral("3"));
    QCOMPARE(Fixture::items(f.combo(8)), (QStringList{"1", "4"}));
    QCOMPARE(f.combo(8)->currentText(), QStringLiteral("4"));

    // Deleting channel 36 moves it to the lowest of its group, 33.
    f.ctx.editor.setCellData(2, 4, ColRxFre, QString());
    QCOMPARE(Fixture::items(f.combo(8)), QStringList{"1"});
    QCOMPARE(int(f.alert().emergencyChannel), 1);
    // Deleting the last of group 3 removes "3" and moves it to channel 2.
    f.ctx.editor.setCellData(2, 1, ColRxFre, QString());
    QCOMPARE(Fixture::items(f.combo(7)), (QStringList{"1", "4"}));
    QCOMPARE(f.combo(7)->currentText(), QStringLiteral("1"));
    QCOMPARE(f.combo(8)->currentText(), QStringLiteral("2"));
    QCOMPARE(int(f.alert().emergencyGroup), 1);
    QCOMPARE(int(f.alert().emergencyChannel), 2);
}

// With no channels, both emergency lists are empty and the stored group and channel are reset to 0
// on open.
void TestFrmAlert::noChannels()
{
    Fixture f;
    f.plainAlert();
    f.alert().emergencyGroup = 2;
    f.alert().emergencyChannel = 2;
    f.open();
    QCOMPARE(f.combo(7)->count(), 0);
    QCOMPARE(f.combo(8)->count(), 0);
    QCOMPARE(int(f.alert().emergencyGroup), 0);
    QCOMPARE(int(f.alert().emergencyChannel), 0);
}

// Picking group 2 moves the channel to the group's lowest filled position, 2, since 18 and 21 sit
// at positions 2 and 5. Time boxes store index + 1: index 29 stores 30, and index 0 stores 1. The
// alarm time box is only on for local type, so the type is switched to local before picking it.
void TestFrmAlert::picksStore()
{
    Fixture f;
    f.put({1, 18, 21});
    f.plainAlert();
    f.alert().alarmType = 2;
    f.alert().emergencyGroup = 1;
    f.alert().emergencyChannel = 1;
    f.open();
    Fixture::pick(f.combo(7), 1); // group 2: channels 18 and 21
    QCOMPARE(int(f.alert().emergencyGroup), 2);
    QCOMPARE(int(f.alert().emergencyChannel), 2);
    QCOMPARE(Fixture::items(f.combo(8)), (QStringList{"2", "5"}));
    Fixture::pick(f.combo(8), 1);
    QCOMPARE(int(f.alert().emergencyChannel), 5);
    Fixture::pick(f.combo(4), 29);
    QCOMPARE(int(f.alert().alarmTxTime), 30);
    Fixture::pick(f.combo(5), 0);
    QCOMPARE(int(f.alert().alarmRxTime), 1);
    Fixture::pick(f.combo(9), 0);
    QCOMPARE(int(f.alert().alarmCycle), 0);
    Fixture::pick(f.combo(9), 255);
    QCOMPARE(int(f.alert().alarmCycle), 255);
    Fixture::pick(f.type(), 0);
    Fixture::pick(f.combo(3), 254);
    QCOMPARE(int(f.alert().alarmTime), 255);
}

// With settings.lock 1, every combo box stays off. Memory edits and channel edits both rebuild
// lists, and lock mode is checked again after each rebuild.
void TestFrmAlert::lockMode()
{
    Fixture f;
    f.put({1});
    f.plainAlert();
    f.fillMemory(1, QStringLiteral("1"));
    f.ctx.settings.lock = 1;
    f.open();
    const auto allDisabled = [&f] {
        for (QComboBox *box : f.page->findChildren<QComboBox *>())
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    };
    allDisabled();
    f.ctx.features.codeMemoriesEdited();
    allDisabled();
    f.ctx.editor.setCellData(1, 1, ColRxFre, QStringLiteral("439"));
    allDisabled();
}

// Focus and key delivery need an active window, hence the wait. Return and Enter both move focus
// to the next enabled box. From the local type, that skips the disabled ID code boxes 1 and 2 and
// lands on box 3. Neither key picks an entry.
void TestFrmAlert::enterMovesOn()
{
    Fixture f;
    f.put({1});
    f.plainAlert();
    f.open();
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.page));
    f.combo(10)->setFocus();
    QTest::keyClick(f.combo(10), Qt::Key_Return);
    QVERIFY(f.type()->hasFocus());
    // Local alarm: the ID code boxes are disabled, the alarm time is next.
    QTest::keyClick(f.type(), Qt::Key_Enter);
    QVERIFY(f.combo(3)->hasFocus());
    QCOMPARE(int(f.ctx.ws.doc.side.alarmMode), 1); // Enter changes nothing
}

// Both languages run inside one test rather than as data rows. Accessibility is switched on before
// interfaces are queried.
void TestFrmAlert::accessibleNames()
{
    for (int language : {1, 2}) {
        Fixture f(language);
        f.put({1});
        f.open();
        // What a screen reader hears, for every control and the window.
        QAccessible::setActive(true);
        for (QWidget *w : f.page->findChildren<QWidget *>()) {
            // Only combo boxes and buttons must carry a non-blank accessible name. Labels and
            // other widgets are skipped.
            if (!qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractButton *>(w))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(iface && !iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(w->objectName()));
        }
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.page.data());
        QCOMPARE(window->text(QAccessible::Name), f.page->windowTitle());
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(f.combo(i)->accessibleName(), f.ctx.texts.text(27001 + i));
        QCOMPARE(f.type()->accessibleName(), f.ctx.texts.text(27001));
    }
}

// Each help request appends its topic to shell.help, so the button and F1 must both ask for topic
// 3600.
void TestFrmAlert::help()
{
    Fixture f;
    f.open();
    clickButton(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp")));
    QTest::keyClick(f.page, Qt::Key_F1);
    QCOMPARE(f.shell.help, (QList<int>{3600, 3600}));
}

QTEST_MAIN(TestFrmAlert)
#include "tst_frm_alert.moc"
