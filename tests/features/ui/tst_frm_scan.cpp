// The scan page with real widgets: its lists in both languages, what it
// stores when it opens, its enabling, the priority channel lists following
// the channels, the link to the keys, lock mode, Enter, names and help.
#include "channels/channel_commands.h"
#include "channels/channel_fields.h"
#include "features/feature_editor.h"
#include "features/ui/frm_scan.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Counts change notifications for the Keys record only. Tests use a count above zero as proof that
// the scan page told other pages the key settings changed.
struct KeysListener : FeatureEditListener {
    void recordChanged(FeatureRecord record) override
    {
        if (record == FeatureRecord::Keys)
            ++keys;
    }
    int keys = 0;
};

struct Fixture {
    // The listener is added before any page opens, so changes the page stores while opening are
    // counted too.
    explicit Fixture(int language = 1) : g(language) { ctx.features.addListener(&keys); }
    ~Fixture()
    {
        // page is a QPointer, so it is null if the page already deleted itself on Close, and
        // delete then does nothing. The listener is removed only after the page is gone.
        delete page;
        ctx.features.removeListener(&keys);
    }
    FrmScan *open()
    {
        // Tests set up channels and the scan record before calling this, because opening is when
        // the page corrects values and stores them.
        page = new FrmScan(ctx, shell);
        page->show();
        return page;
    }
    QComboBox *combo(int i) const
    {
        return page->findChild<QComboBox *>(QStringLiteral("Combo1(%1)").arg(i));
    }
    QCheckBox *check() const { return page->findChild<QCheckBox *>(QStringLiteral("Check1")); }
    static QStringList items(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // A pick in a list, as the user makes it.
    static void pick(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        // setCurrentIndex emits only currentIndexChanged. activated is the signal Qt sends for a
        // user's choice, so the helper emits it as well.
        Q_EMIT box->activated(index);
    }
    void put(std::initializer_list<int> numbers)
    {
        // Each listed channel gets a receive frequency, which is what makes it count as present in
        // the group lists.
        for (int n : numbers)
            putChannel(ctx, n, QStringLiteral("43612500"));
    }
    ScanSettings &scan() { return ctx.ws.doc.scan; }
    // A record every box can show as it is.
    void plainScan()
    {
        // Every value set here appears in its list: look-back 5 is shown as "0.5" and resume delay
        // 1 as "0.1". Opening therefore stores no corrections of its own.
        scan() = ScanSettings();
        scan().scanMode = 1;
        scan().lookBackA = scan().lookBackB = 5;
        scan().rxResumeDelay = scan().txResumeDelay = 1;
    }

    GuiTestContext g;
    // Bound to g's context. g is declared first, so it is constructed before ctx, shell and keys
    // use it.
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    KeysListener keys;
    QPointer<FrmScan> page;
};

} // namespace

class TestFrmScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsAndCaptions_data();
    void listsAndCaptions();
    void noChannelsGivesEmptyGroupLists();
    void deletingLastChannelOfGroup();
    void newChannelJoinsGroupLists();
    void channelCommandsReshow_data();
    void channelCommandsReshow();
    void revertNotOfferedStoresFirst();
    void timesOutOfRangeStoreFirst_data();
    void timesOutOfRangeStoreFirst();
    void scanModeOffOnOpening();
    void scanModeOffByUser();
    void enablingByPriorityMode_data();
    void enablingByPriorityMode();
    void picksStore();
    void revertListFollowsPriorityMode();
    void lockMode();
    void enterMovesOn();
    void accessibleNames();
    void help();
};

void TestFrmScan::listsAndCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmScan::listsAndCaptions()
{
    QFETCH(int, language);
    Fixture f(language);
    const LanguageTexts &t = f.ctx.texts;
    f.open();
    QCOMPARE(f.page->windowTitle(), t.text(26000));
    QCOMPARE(f.page->objectName(), QStringLiteral("FrmScan"));
    // Pairs of label index and text number. Combos 3 and 5 have no Label1 of their own.
    const int labels[][2] = {{0, 26001}, {1, 26002}, {2, 26003}, {4, 26004}, {6, 26005},
                             {7, 26006}, {8, 26007}, {9, 26008}, {10, 26009}};
    for (const auto &l : labels) {
        auto *label = f.page->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(l[0]));
        QVERIFY(label);
        QCOMPARE(label->text(), t.text(l[1]));
        QCOMPARE(label->buddy(), f.combo(l[0]));
    }
    for (int i : {0, 1})
        QCOMPARE(f.page->findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(i))->text(),
                 QStringLiteral("-"));
    QCOMPARE(f.check()->text(), t.text(26010));
    QCOMPARE(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(),
             t.text(9023));
    QCOMPARE(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp"))->text(), t.text(9025));

    // The caption of the priority-mode label also prefixes the entries of the priority and revert
    // lists.
    const QString p = t.text(26002);
    QCOMPARE(Fixture::items(f.combo(0)), (QStringList{t.text(26030), t.text(26031)}));
    QCOMPARE(Fixture::items(f.combo(1)),
             (QStringList{t.text(26030), p + "1", p + "2", p + "1 + " + p + "2"}));
    // Combo2 is hidden and holds the full list of eight revert entries. The stored revertChannel
    // is an index into this list, as revertListFollowsPriorityMode shows.
    auto *revertAll = f.page->findChild<QComboBox *>(QStringLiteral("Combo2"));
    QVERIFY(revertAll && revertAll->isHidden());
    QCOMPARE(Fixture::items(revertAll),
             (QStringList{t.text(26032), t.text(26032) + " + " + t.text(26033), p + "1", p + "2",
                          t.text(26034), t.text(26035), p + "1 + " + t.text(26033),
                          p + "2 + " + t.text(26033)}));
    for (int i : {7, 8}) {
        // Steps of 0.1 from 0.5: 0.5 + 45 × 0.1 = 5.0, which is 46 entries.
        QCOMPARE(f.combo(i)->count(), 46);
        QCOMPARE(f.combo(i)->itemText(0), QStringLiteral("0.5"));
        QCOMPARE(f.combo(i)->itemText(45), QStringLiteral("5.0"));
    }
    for (int i : {9, 10}) {
        // Steps of 0.1 from 0.1 to 5.0 give 50 entries.
        QCOMPARE(f.combo(i)->count(), 50);
        QCOMPARE(f.combo(i)->itemText(0), QStringLiteral("0.1"));
        QCOMPARE(f.combo(i)->itemText(49), QStringLiteral("5.0"));
    }
}

void TestFrmScan::noChannelsGivesEmptyGroupLists()
{
    Fixture f;
    f.plainScan();
    f.scan().priorityMode = 3;
    f.scan().priority1Group = 2;
    f.scan().priority1Channel = 4;
    f.scan().priority2Group = 5;
    f.scan().priority2Channel = 1;
    // With no channels the group and channel lists are empty with nothing selected, and opening
    // stores 0 for all four references.
    f.open();
    for (int i : {2, 3, 4, 5}) {
        QCOMPARE(f.combo(i)->count(), 0);
        QCOMPARE(f.combo(i)->currentIndex(), -1);
    }
    QCOMPARE(int(f.scan().priority1Group), 0);
    QCOMPARE(int(f.scan().priority2Group), 0);
    QCOMPARE(int(f.scan().priority1Channel), 0);
    QCOMPARE(int(f.scan().priority2Channel), 0);
}

void TestFrmScan::deletingLastChannelOfGroup()
{
    Fixture f;
    // As the tests' numbers run, channels come sixteen to a group. Channel 35 = 2 × 16 + 3 is
    // group 3, position 3, and channel 70 is group 5, position 6.
    f.put({1, 5, 35, 70});
    f.plainScan();
    f.scan().priorityMode = 3;
    f.scan().priority1Group = 3;
    f.scan().priority1Channel = 3; // channel 35
    f.scan().priority2Group = 1;
    f.scan().priority2Channel = 5;
    f.open();
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"1", "3", "5"}));
    QCOMPARE(Fixture::items(f.combo(4)), (QStringList{"1", "3", "5"}));
    QCOMPARE(f.combo(2)->currentText(), QStringLiteral("3"));
    QCOMPARE(Fixture::items(f.combo(3)), QStringList{"3"});

    // The grid clears channel 35's receive frequency.
    f.ctx.editor.setCellData(2, 3, ColRxFre, QString());
    // Group 3 lost its only channel, so it leaves both group lists.
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"1", "5"}));
    QCOMPARE(Fixture::items(f.combo(4)), (QStringList{"1", "5"}));
    // Priority channel 1 moved to the lowest channel of all, shown as such.
    QCOMPARE(int(f.scan().priority1Group), 1);
    QCOMPARE(int(f.scan().priority1Channel), 1);
    QCOMPARE(f.combo(2)->currentText(), QStringLiteral("1"));
    // Group 1 holds channels 1 and 5, so its position list is 1 and 5.
    QCOMPARE(Fixture::items(f.combo(3)), (QStringList{"1", "5"}));
    QCOMPARE(f.combo(3)->currentText(), QStringLiteral("1"));
    // Priority channel 2 is untouched.
    QCOMPARE(f.combo(5)->currentText(), QStringLiteral("5"));
    QCOMPARE(int(f.scan().priority2Channel), 5);
}

void TestFrmScan::newChannelJoinsGroupLists()
{
    Fixture f;
    f.put({1});
    f.plainScan();
    f.scan().priorityMode = 1;
    f.scan().priority1Group = 1;
    f.scan().priority1Channel = 1;
    f.open();
    QCOMPARE(Fixture::items(f.combo(2)), QStringList{"1"});
    f.ctx.editor.setCellData(6, 2, ColRxFre, QStringLiteral("438.5")); // channel 98
    // Channel 98 = 6 × 16 + 2 is group 7, position 2, so group 7 joins the list.
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"1", "7"}));
    Fixture::pick(f.combo(2), 1);
    QCOMPARE(int(f.scan().priority1Group), 7);
    QCOMPARE(int(f.scan().priority1Channel), 2);
    QCOMPARE(Fixture::items(f.combo(3)), QStringList{"2"});
}

void TestFrmScan::channelCommandsReshow_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("position"); // in group 2
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<int>("storedPosition");
    // Channels 1, 17 and 20; priority channel 1 is channel 20 (group 2,
    // position 4). A reference is not renumbered with its channel: when its
    // number is gone it moves to the lowest channel of the group.
    QTest::newRow("move down") << int(ChannelCommand::MoveDown) << 4 << QStringList{"1", "5"} << 1;
    QTest::newRow("insert above") << int(ChannelCommand::Insert) << 1 << QStringList{"2", "5"} << 2;
    QTest::newRow("delete") << int(ChannelCommand::Delete) << 4 << QStringList{"1"} << 1;
    QTest::newRow("delete another") << int(ChannelCommand::Delete) << 1 << QStringList{"4"} << 4;
}

void TestFrmScan::channelCommandsReshow()
{
    QFETCH(int, command);
    QFETCH(int, position);
    QFETCH(QStringList, positions);
    QFETCH(int, storedPosition);
    Fixture f;
    f.put({1, 17, 20});
    f.plainScan();
    f.scan().priorityMode = 1;
    f.scan().priority1Group = 2;
    f.scan().priority1Channel = 4;
    // No prompt on delete. deleteShift off keeps the remaining channels at their numbers, as the
    // "delete another" row relies on.
    f.ctx.settings.habits.deleteNoPrompt = true;
    f.ctx.settings.habits.deleteShift = false;
    f.open();
    QCOMPARE(Fixture::items(f.combo(3)), (QStringList{"1", "4"}));
    ChannelClipboard clipboard;
    // The commands edit the same document and editor the page watches. The page's reaction to
    // their changes is what is under test.
    ChannelCommands commands(f.ctx.ws.doc, f.ctx.editor, f.ctx.settings, clipboard, nullptr);
    // Traced: move down takes channel 20 to position 5, so 4 is gone and the reference falls to 1.
    // Insert above shifts 17→18 and 20→21, so positions become 2 and 5 and the reference falls to
    // 2. Deleting position 4 leaves only 1. Deleting position 1 leaves 20 at 4, so 4 stays.
    commands.run(ChannelCommand(command), 1, position);
    QCOMPARE(Fixture::items(f.combo(2)), (QStringList{"1", "2"}));
    QCOMPARE(Fixture::items(f.combo(3)), positions);
    QCOMPARE(int(f.scan().priority1Group), 2);
    QCOMPARE(int(f.scan().priority1Channel), storedPosition);
    QCOMPARE(f.combo(3)->currentText(), QString::number(storedPosition));
}

void TestFrmScan::revertNotOfferedStoresFirst()
{
    Fixture f;
    f.put({1});
    f.plainScan();
    f.scan().priorityMode = 2;
    // Index 2 of the full list is priority channel 1. Mode 2's list omits it, so opening falls
    // back to the first entry.
    f.scan().revertChannel = 2; // priority channel 1: not offered in mode 2
    f.open();
    const LanguageTexts &t = f.ctx.texts;
    QCOMPARE(f.combo(6)->currentIndex(), 0);
    QCOMPARE(f.combo(6)->currentText(), t.text(26032));
    QCOMPARE(int(f.scan().revertChannel), 0);
}

void TestFrmScan::timesOutOfRangeStoreFirst_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    // Look-back values outside 5..50 become 5, shown as "0.5", and 50 is kept. Resume values
    // outside the list become 1, and 23 is kept as "2.3".
    QTest::newRow("look-back A 0") << 7 << 0 << "0.5" << 5;
    QTest::newRow("look-back B 51") << 8 << 51 << "0.5" << 5;
    QTest::newRow("look-back A 50") << 7 << 50 << "5.0" << 50;
    QTest::newRow("rx resume 0") << 9 << 0 << "0.1" << 1;
    QTest::newRow("tx resume 255") << 10 << 255 << "0.1" << 1;
    QTest::newRow("tx resume 23") << 10 << 23 << "2.3" << 23;
}

void TestFrmScan::timesOutOfRangeStoreFirst()
{
    QFETCH(int, box);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    Fixture f;
    f.plainScan();
    quint8 *fields[] = {&f.scan().lookBackA, &f.scan().lookBackB, &f.scan().rxResumeDelay,
                        &f.scan().txResumeDelay};
    *fields[box - 7] = quint8(value);
    f.open();
    QCOMPARE(f.combo(box)->currentText(), shown);
    QCOMPARE(int(*fields[box - 7]), stored);
}

void TestFrmScan::scanModeOffOnOpening()
{
    Fixture f;
    f.put({1, 2});
    f.plainScan();
    f.scan().scanMode = 0;
    f.scan().priorityMode = 3;
    // Opening with scanning off is expected to set only the 8s among these fields to 0 and to
    // notify the keys listener.
    f.ctx.ws.doc.keys.setFields({10, 10, 8, 3, 15, 8});
    f.open();
    // Only the scan-mode list stays enabled, so scanning can be turned back on.
    QVERIFY(f.combo(0)->isEnabled());
    for (int i = 1; i <= 10; ++i)
        QVERIFY2(!f.combo(i)->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(!f.check()->isEnabled());
    QCOMPARE(f.ctx.ws.doc.keys.fields(), (std::array<qint16, 6>{10, 10, 0, 3, 15, 0}));
    QVERIFY(f.keys.keys > 0); // an open keys page refreshes

    // Turning scanning on enables the page by the priority mode.
    Fixture::pick(f.combo(0), 1);
    QCOMPARE(int(f.scan().scanMode), 1);
    for (int i = 1; i <= 10; ++i)
        QVERIFY(f.combo(i)->isEnabled());
    QVERIFY(f.check()->isEnabled());
}

void TestFrmScan::scanModeOffByUser()
{
    Fixture f;
    f.plainScan();
    f.ctx.ws.doc.keys.setFields({10, 10, 8, 8, 8, 8});
    f.open();
    // Scanning is on at opening, so the key fields are left alone and nothing is notified.
    QCOMPARE(f.keys.keys, 0); // scanning is on: the keys stay
    QCOMPARE(f.ctx.ws.doc.keys.pf1Long, qint16(8));
    Fixture::pick(f.combo(0), 0);
    QCOMPARE(int(f.scan().scanMode), 0);
    // The user's pick applies the same key clearing as an opening with scanning off. The 10s are
    // kept and the 8s become 0.
    QCOMPARE(f.ctx.ws.doc.keys.fields(), (std::array<qint16, 6>{10, 10, 0, 0, 0, 0}));
    QVERIFY(f.keys.keys > 0);
    QVERIFY(!f.combo(1)->isEnabled());
}

void TestFrmScan::enablingByPriorityMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("channel 1") << 1 << true << false;
    QTest::newRow("channel 2") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
}

void TestFrmScan::enablingByPriorityMode()
{
    QFETCH(int, mode);
    QFETCH(bool, first);
    QFETCH(bool, second);
    Fixture f;
    f.put({1});
    f.plainScan();
    // 3 − mode always differs from mode (0↔3, 1↔2), so each pick is a real change.
    f.scan().priorityMode = quint8(3 - mode); // the pick below changes it
    f.open();
    Fixture::pick(f.combo(1), mode);
    QCOMPARE(int(f.scan().priorityMode), mode);
    QCOMPARE(f.combo(2)->isEnabled(), first);
    QCOMPARE(f.combo(3)->isEnabled(), first);
    QCOMPARE(f.combo(4)->isEnabled(), second);
    QCOMPARE(f.combo(5)->isEnabled(), second);
    for (int i : {0, 1, 6, 7, 8, 9, 10})
        QVERIFY(f.combo(i)->isEnabled());
}

void TestFrmScan::picksStore()
{
    Fixture f;
    f.put({1, 3, 20});
    f.plainScan();
    f.scan().priorityMode = 3;
    f.scan().priority1Group = 1;
    f.scan().priority1Channel = 3;
    f.open();
    QCOMPARE(Fixture::items(f.combo(3)), (QStringList{"1", "3"}));
    QCOMPARE(f.combo(3)->currentText(), QStringLiteral("3"));
    // Group 2 has channel 20 only: its position 4 is shown and stored.
    Fixture::pick(f.combo(2), 1);
    QCOMPARE(int(f.scan().priority1Group), 2);
    QCOMPARE(int(f.scan().priority1Channel), 4);
    QCOMPARE(Fixture::items(f.combo(3)), QStringList{"4"});
    Fixture::pick(f.combo(4), 0);
    Fixture::pick(f.combo(5), 1);
    QCOMPARE(int(f.scan().priority2Group), 1);
    QCOMPARE(int(f.scan().priority2Channel), 3);

    // Look-back stores index + 5 (45 → 50, 10 → 15). Resume delays store index + 1 (49 → 50, 4 →
    // 5), in tenths of the shown values.
    Fixture::pick(f.combo(7), 45);
    QCOMPARE(int(f.scan().lookBackA), 50);
    Fixture::pick(f.combo(8), 10);
    QCOMPARE(int(f.scan().lookBackB), 15);
    Fixture::pick(f.combo(9), 49);
    QCOMPARE(int(f.scan().rxResumeDelay), 50);
    Fixture::pick(f.combo(10), 4);
    QCOMPARE(int(f.scan().txResumeDelay), 5);
    // Each click toggles the stored tone between 1 and 0.
    clickButton(f.check());
    QCOMPARE(int(f.scan().scanEntryTone), 1);
    clickButton(f.check());
    QCOMPARE(int(f.scan().scanEntryTone), 0);
}

void TestFrmScan::revertListFollowsPriorityMode()
{
    Fixture f;
    f.put({1});
    f.plainScan();
    f.scan().priorityMode = 3;
    f.open();
    const LanguageTexts &t = f.ctx.texts;
    const QString p = t.text(26002);
    QCOMPARE(f.combo(6)->count(), 8);
    // Entry 7 of mode 3 is the last of the full list.
    Fixture::pick(f.combo(6), 7);
    QCOMPARE(int(f.scan().revertChannel), 7);
    // Mode 2 still offers it, as its sixth entry.
    Fixture::pick(f.combo(1), 2);
    QCOMPARE(Fixture::items(f.combo(6)),
             (QStringList{t.text(26032), t.text(26032) + " + " + t.text(26033), p + "2",
                          t.text(26034), t.text(26035), p + "2 + " + t.text(26033)}));
    QCOMPARE(f.combo(6)->currentIndex(), 5);
    QCOMPARE(int(f.scan().revertChannel), 7);
    // Mode 1 does not: the first entry, stored as 0.
    Fixture::pick(f.combo(1), 1);
    QCOMPARE(f.combo(6)->currentIndex(), 0);
    QCOMPARE(int(f.scan().revertChannel), 0);
    // An entry of mode 0 stores its index in the full list.
    Fixture::pick(f.combo(1), 0);
    Fixture::pick(f.combo(6), 3); // "last used"
    QCOMPARE(f.combo(6)->currentText(), t.text(26035));
    QCOMPARE(int(f.scan().revertChannel), 5);
}

void TestFrmScan::lockMode()
{
    Fixture f;
    f.put({1, 20});
    f.plainScan();
    f.scan().priorityMode = 3;
    // With the lock setting at 1, every list and the check box are disabled.
    f.ctx.settings.lock = 1;
    f.open();
    const auto allDisabled = [&f] {
        for (QComboBox *box : f.page->findChildren<QComboBox *>())
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        QVERIFY(!f.check()->isEnabled());
    };
    allDisabled();
    // Channel changes re-show the page: still locked.
    f.ctx.editor.setCellData(2, 1, ColRxFre, QStringLiteral("439"));
    QCOMPARE(f.combo(2)->count(), 3);
    allDisabled();
    QVERIFY(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose"))->isEnabled());
}

void TestFrmScan::enterMovesOn()
{
    Fixture f;
    f.put({1});
    f.plainScan();
    f.open();
    f.page->activateWindow();
    // Focus and key events need the page to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(f.page));
    f.combo(0)->setFocus();
    QTest::keyClick(f.combo(0), Qt::Key_Return);
    // Return and Enter both move focus to the next control.
    QVERIFY(f.combo(1)->hasFocus());
    QTest::keyClick(f.combo(1), Qt::Key_Enter);
    // Mode 0: the priority channel boxes are disabled and skipped.
    QVERIFY(f.combo(6)->hasFocus());
    f.check()->setFocus();
    // On the check box, Enter moves focus away without toggling it.
    QTest::keyClick(f.check(), Qt::Key_Return);
    QCOMPARE(int(f.scan().scanEntryTone), 0); // Enter does not toggle
    QVERIFY(!f.check()->hasFocus());
}

void TestFrmScan::accessibleNames()
{
    for (int language : {1, 2}) {
        Fixture f(language);
        f.put({1});
        f.open();
        // What a screen reader hears, for every control and the window.
        QAccessible::setActive(true);
        for (QWidget *w : f.page->findChildren<QWidget *>()) {
            if (!qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractButton *>(w))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(iface && !iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(w->objectName()));
        }
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.page.data());
        QCOMPARE(window->text(QAccessible::Name), f.page->windowTitle());
        QCOMPARE(f.combo(0)->accessibleName(), f.ctx.texts.text(26001));
        QCOMPARE(f.combo(9)->accessibleName(), f.ctx.texts.text(26008));
        // The two boxes of a priority channel are told apart.
        QVERIFY(f.combo(2)->accessibleName() != f.combo(3)->accessibleName());
        QVERIFY(f.combo(2)->accessibleName().startsWith(f.ctx.texts.text(26003)));
        QCOMPARE(f.check()->accessibleName(), f.ctx.texts.text(26010));
    }
}

void TestFrmScan::help()
{
    Fixture f;
    f.open();
    clickButton(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp")));
    // F1 and the Help button both request topic 3500.
    QTest::keyClick(f.page, Qt::Key_F1);
    QCOMPARE(f.shell.help, (QList<int>{3500, 3500}));
    clickButton(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose")));
    // QTRY_VERIFY keeps processing events until the deletion has happened.
    QTRY_VERIFY(f.page.isNull()); // closing deletes the page
}

QTEST_MAIN(TestFrmScan)
#include "tst_frm_scan.moc"
