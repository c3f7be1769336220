// The scan and alert operations of the settings write path: value ranges,
// the revert choices of each priority mode, the channel references and their
// group lists, the alarm ID code that follows the code memories, and the
// links to the keys record and to the views.
#include "app/app_settings.h"
#include "channels/channel_editor.h"
#include "features/feature_editor.h"
#include "radio_data/document.h"
#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;

namespace {

using ScanField = FeatureEditor::ScanField;
using AlertField = FeatureEditor::AlertField;

// The listener keeps every record-change notification in arrival order and counts code-memory
// notifications. Tests can then check both which records were reported and how often.
struct RecordingListener : FeatureEditListener {
    void recordChanged(FeatureRecord record) override { records << record; }
    void codeMemoriesChanged() override { ++memories; }
    QList<FeatureRecord> records;
    int memories = 0;
};

// Both editors work on the same document and band state, so a channel edit made through
// ChannelEditor shows up in FeatureEditor's group lists and references. Only the feature editor
// gets the listener.
struct Fixture {
    Fixture() { features.addListener(&listener); }
    // put appends one channel per number, in the order given, each with a receive frequency set.
    void put(std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            ChannelRecord r;
            r.channelNo = qint16(n);
            r.rxFre = QStringLiteral("43612500");
            doc.channels.append(r);
        }
    }
    // Memories are numbered from 1 and kept at index number - 1. len follows the digit count, so
    // empty text empties the memory.
    void fillMemory(int number, const QString &digits)
    {
        doc.dtmf.codeMemory[number - 1].digits = digits;
        doc.dtmf.codeMemory[number - 1].len = qint16(digits.size());
    }
    Document doc;
    BandState band;
    Habits habits;
    ScriptedPrompt prompt;
    FeatureEditor features{doc, band, prompt};
    ChannelEditor editor{doc, band, habits, prompt};
    RecordingListener listener;
};

} // namespace

class TestScanAlertEditing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanRanges_data();
    void scanRanges();
    void revertChoices_data();
    void revertChoices();
    void priorityModeKeepsRevertOffered_data();
    void priorityModeKeepsRevertOffered();
    void scanOffClearsKeyFunction8();
    void scanOnLeavesKeys();
    void groupLists();
    void priorityGroupAndPosition_data();
    void priorityGroupAndPosition();
    void groupPickMovesPosition();
    void deletingLastChannelOfGroupMovesReferences();
    void noChannelsClearsReferences();
    void alertRanges_data();
    void alertRanges();
    void alarmIdCode_data();
    void alarmIdCode();
    void codeMemoryEmptiedMovesIdCode();
    void emergencyChannel();
    void offeredAlarmTypes();
};

// Out-of-range values store a fallback rather than being clamped. The modes and the entry tone
// fall back to 0. The look-backs accept 5 to 50 and otherwise store 5. The resume delays store 1
// for 0 or 255, while 1 and 50 are kept.
void TestScanAlertEditing::scanRanges_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    const auto row = [](const char *name, ScanField f, int value, int stored) {
        QTest::newRow(name) << int(f) << value << stored;
    };
    row("scan mode 1", ScanField::ScanMode, 1, 1);
    row("scan mode 2", ScanField::ScanMode, 2, 0);
    row("priority mode 3", ScanField::PriorityMode, 3, 3);
    row("priority mode 4", ScanField::PriorityMode, 4, 0);
    row("look-back A 0", ScanField::LookBackA, 0, 5);
    row("look-back A 5", ScanField::LookBackA, 5, 5);
    row("look-back A 50", ScanField::LookBackA, 50, 50);
    row("look-back A 51", ScanField::LookBackA, 51, 5);
    row("look-back B 4", ScanField::LookBackB, 4, 5);
    row("look-back B 27", ScanField::LookBackB, 27, 27);
    row("rx resume 0", ScanField::RxResumeDelay, 0, 1);
    row("rx resume 50", ScanField::RxResumeDelay, 50, 50);
    row("tx resume 255", ScanField::TxResumeDelay, 255, 1);
    row("tx resume 1", ScanField::TxResumeDelay, 1, 1);
    row("entry tone 1", ScanField::ScanEntryTone, 1, 1);
    row("entry tone 2", ScanField::ScanEntryTone, 2, 0);
}

void TestScanAlertEditing::scanRanges()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, stored);
    Fixture f;
    // Every scan field starts at 9, so a stored 0, 1 or 5 must come from the setter.
    f.doc.scan.setFields({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    f.features.setScanField(ScanField(field), value);
    const ScanSettings &s = f.doc.scan;
    // actual is indexed by the ScanField value, so this order must follow the enum, from ScanMode
    // as 0 through ScanEntryTone as 7.
    const int actual[] = {s.scanMode,  s.priorityMode,  s.revertChannel, s.lookBackA,
                          s.lookBackB, s.rxResumeDelay, s.txResumeDelay, s.scanEntryTone};
    QCOMPARE(actual[field], stored);
}

void TestScanAlertEditing::revertChoices_data()
{
    // Entries 0, 1, 4 and 5 are always offered. Entries 2 and 6 come with priority channel 1
    // (modes 1 and 3), and entries 3 and 7 come with priority channel 2 (modes 2 and 3).
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<int>>("offered");
    QTest::newRow("none") << 0 << QVector<int>{0, 1, 4, 5};
    QTest::newRow("channel 1") << 1 << QVector<int>{0, 1, 2, 4, 5, 6};
    QTest::newRow("channel 2") << 2 << QVector<int>{0, 1, 3, 4, 5, 7};
    QTest::newRow("both") << 3 << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7};
}

void TestScanAlertEditing::revertChoices()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, offered);
    QCOMPARE(FeatureEditor::revertChoices(mode), offered);
    Fixture f;
    f.features.setScanField(ScanField::PriorityMode, mode);
    // Each value from 0 to 8 goes through the setter. A value in the offered list is kept; any
    // other, including 8, stores 0.
    for (int revert = 0; revert <= 8; ++revert) {
        f.features.setScanField(ScanField::RevertChannel, revert);
        QCOMPARE(int(f.doc.scan.revertChannel), offered.contains(revert) ? revert : 0);
    }
}

void TestScanAlertEditing::priorityModeKeepsRevertOffered_data()
{
    // A mode change that takes away the stored revert entry sets it to 0, while an entry still
    // offered is kept. Entry 3 belongs to channel 2, so mode 2 keeps it and mode 1 drops it.
    QTest::addColumn<int>("revert");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stored");
    // Priority channel 1 entries leave when only channel 2 takes part.
    QTest::newRow("2 under mode 2") << 2 << 2 << 0;
    QTest::newRow("6 under mode 2") << 6 << 2 << 0;
    QTest::newRow("3 under mode 1") << 3 << 1 << 0;
    QTest::newRow("7 under mode 0") << 7 << 0 << 0;
    QTest::newRow("5 under mode 0") << 5 << 0 << 5;
    QTest::newRow("3 under mode 2") << 3 << 2 << 3;
}

void TestScanAlertEditing::priorityModeKeepsRevertOffered()
{
    QFETCH(int, revert);
    QFETCH(int, mode);
    QFETCH(int, stored);
    Fixture f;
    // Mode 3 offers every entry from 0 to 7, so each row's revert value is accepted first.
    f.features.setScanField(ScanField::PriorityMode, 3);
    f.features.setScanField(ScanField::RevertChannel, revert);
    QCOMPARE(int(f.doc.scan.revertChannel), revert);
    f.features.setScanField(ScanField::PriorityMode, mode);
    QCOMPARE(int(f.doc.scan.priorityMode), mode);
    QCOMPARE(int(f.doc.scan.revertChannel), stored);
}

// Turning scan off sets any key box holding 8 (fields 2 to 5) to 0 and reports the keys record
// once. Fields 0 and 1 keep 12 and 15.
void TestScanAlertEditing::scanOffClearsKeyFunction8()
{
    Fixture f;
    f.doc.scan.scanMode = 1;
    f.doc.keys.setFields({12, 15, 8, 8, 3, 8});
    f.features.setScanField(ScanField::ScanMode, 0);
    QCOMPARE(f.doc.keys.fields(), (std::array<qint16, 6>{12, 15, 0, 0, 3, 0}));
    QCOMPARE(f.listener.records, QList<FeatureRecord>{FeatureRecord::Keys});
    // The times are no key functions: 8 there stays.
    f.doc.keys.setFields({8, 8, 0, 0, 0, 0});
    f.features.setScanField(ScanField::ScanMode, 0);
    QCOMPARE(f.doc.keys.fields(), (std::array<qint16, 6>{8, 8, 0, 0, 0, 0}));
}

// Turning scan on leaves every key field as it was and sends no notification.
void TestScanAlertEditing::scanOnLeavesKeys()
{
    Fixture f;
    f.doc.keys.setFields({10, 10, 8, 8, 8, 8});
    f.features.setScanField(ScanField::ScanMode, 1);
    QCOMPARE(f.doc.keys.fields(), (std::array<qint16, 6>{10, 10, 8, 8, 8, 8}));
    QVERIFY(f.listener.records.isEmpty());
}

// Channel number n is in group (n - 1) / 16 + 1 at position (n - 1) % 16 + 1. So 40 is group 3
// position 8, 128 is group 8 position 16, and 113 is group 8 position 1. Groups and positions come
// back sorted with no repeats. An empty document, or a group outside 1 to 8, gives an empty list.
void TestScanAlertEditing::groupLists()
{
    Fixture f;
    QVERIFY(f.features.channelGroups().isEmpty());
    QVERIFY(f.features.groupPositions(1).isEmpty());
    // Insertion order is not number order.
    f.put({40, 3, 128, 1, 35, 113});
    QCOMPARE(f.features.channelGroups(), (QVector<int>{1, 3, 8}));
    QCOMPARE(f.features.groupPositions(1), (QVector<int>{1, 3}));
    QCOMPARE(f.features.groupPositions(3), (QVector<int>{3, 8}));
    QCOMPARE(f.features.groupPositions(8), (QVector<int>{1, 16}));
    QVERIFY(f.features.groupPositions(2).isEmpty());
    QVERIFY(f.features.groupPositions(0).isEmpty());
    QVERIFY(f.features.groupPositions(9).isEmpty());
}

// which selects priority reference 1 or 2. A group pick keeps the stored position if that group
// has a channel there; group 3 position 8 is channel 40. A group without channels, or group 0,
// clears both values to 0. A position with no channel in the stored group stores 0 and keeps the
// group.
void TestScanAlertEditing::priorityGroupAndPosition_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("pickPosition"); // else a group is picked
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("storedGroup");
    QTest::addColumn<int>("storedPosition");
    // Channels 3, 8 (group 1) and 35, 40 (group 3); both references start at
    // group 1, position 8.
    QTest::newRow("group: same position exists") << 1 << false << 3 << 3 << 8;
    QTest::newRow("group: the stored group again") << 2 << false << 1 << 1 << 8;
    QTest::newRow("group without channels") << 2 << false << 2 << 0 << 0;
    QTest::newRow("group 0") << 1 << false << 0 << 0 << 0;
    QTest::newRow("position without channel") << 1 << true << 5 << 1 << 0;
    QTest::newRow("position with channel") << 2 << true << 3 << 1 << 3;
}

void TestScanAlertEditing::priorityGroupAndPosition()
{
    QFETCH(int, which);
    QFETCH(bool, pickPosition);
    QFETCH(int, picked);
    QFETCH(int, storedGroup);
    QFETCH(int, storedPosition);
    Fixture f;
    f.put({3, 8, 35, 40});
    f.doc.scan.priority1Group = f.doc.scan.priority2Group = 1;
    f.doc.scan.priority1Channel = f.doc.scan.priority2Channel = 8;
    if (pickPosition)
        f.features.setPriorityPosition(which, picked);
    else
        f.features.setPriorityGroup(which, picked);
    const ScanSettings &s = f.doc.scan;
    QCOMPARE(int(which == 1 ? s.priority1Group : s.priority2Group), storedGroup);
    QCOMPARE(int(which == 1 ? s.priority1Channel : s.priority2Channel), storedPosition);
    // The other reference stays.
    QCOMPARE(int(which == 1 ? s.priority2Group : s.priority1Group), 1);
    QCOMPARE(int(which == 1 ? s.priority2Channel : s.priority1Channel), 8);
}

// When the new group has no channel at the stored position, the lowest position it does have is
// taken. Group 3 has positions 3 and 8, so 16 becomes 3.
void TestScanAlertEditing::groupPickMovesPosition()
{
    Fixture f;
    f.put({3, 8, 35, 40});
    f.doc.scan.priority1Group = 1;
    f.doc.scan.priority1Channel = 3;
    f.features.setPriorityGroup(1, 3); // 3/3 exists (channel 35)
    QCOMPARE(int(f.doc.scan.priority1Channel), 3);
    f.features.setPriorityPosition(1, 8);
    f.features.setPriorityGroup(1, 1); // 1/8 exists
    QCOMPARE(int(f.doc.scan.priority1Channel), 8);
    // The position is set directly, bypassing the setter, to place one that group 3 lacks.
    f.doc.scan.priority1Channel = 16;
    f.features.setPriorityGroup(1, 3); // 3/16 does not: the lowest, 3
    QCOMPARE(int(f.doc.scan.priority1Group), 3);
    QCOMPARE(int(f.doc.scan.priority1Channel), 3);
}

// Channels 2, 35 and 50 fall in groups 1, 3 and 4. Clearing a receive frequency through the
// channel editor empties group 3. Both the priority and the emergency references that pointed into
// it then move to the lowest channel of all.
void TestScanAlertEditing::deletingLastChannelOfGroupMovesReferences()
{
    Fixture f;
    f.put({2, 35, 50});
    f.doc.scan.priority1Group = 3;
    f.doc.scan.priority1Channel = 3; // channel 35
    f.doc.alert.emergencyGroup = 3;
    f.doc.alert.emergencyChannel = 3;
    QCOMPARE(f.features.channelGroups(), (QVector<int>{1, 3, 4}));
    f.editor.setCellData(2, 3, ColRxFre, QString());
    QCOMPARE(f.features.channelGroups(), (QVector<int>{1, 4}));
    // Group 3 is empty: the lowest channel of all, channel 2.
    QCOMPARE(int(f.doc.scan.priority1Group), 1);
    QCOMPARE(int(f.doc.scan.priority1Channel), 2);
    QCOMPARE(int(f.doc.alert.emergencyGroup), 1);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 2);
}

// With no channels, the channel editor's reference pass zeroes the priority and emergency
// references. Later group picks store nothing, because no group exists.
void TestScanAlertEditing::noChannelsClearsReferences()
{
    Fixture f;
    f.doc.scan.priority1Group = 2;
    f.doc.scan.priority1Channel = 4;
    f.doc.alert.emergencyGroup = 1;
    f.doc.alert.emergencyChannel = 1;
    f.editor.fixChannelRefs();
    QVERIFY(f.features.channelGroups().isEmpty());
    QCOMPARE(int(f.doc.scan.priority1Group), 0);
    QCOMPARE(int(f.doc.scan.priority1Channel), 0);
    QCOMPARE(int(f.doc.alert.emergencyGroup), 0);
    // No group to pick: the operations store none.
    f.features.setPriorityGroup(1, 1);
    f.features.setEmergencyGroup(1);
    QCOMPARE(int(f.doc.scan.priority1Group), 0);
    QCOMPARE(int(f.doc.alert.emergencyGroup), 0);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 0);
}

// Alarm type accepts 0 to 3. Alarm time accepts 1 to 255 and stores 1 otherwise, and the tx time
// also turns 0 into 1. The cycle accepts 0 to 255 and stores 0 otherwise. Channel select 2 and
// alarm mode 2 both fall back to 0. Alarm mode lives in the side record, not the alert record.
void TestScanAlertEditing::alertRanges_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    const auto row = [](const char *name, AlertField f, int value, int stored) {
        QTest::newRow(name) << int(f) << value << stored;
    };
    row("type 3", AlertField::AlarmType, 3, 3);
    row("type 4", AlertField::AlarmType, 4, 0);
    row("alarm time 0", AlertField::AlarmTime, 0, 1);
    row("alarm time 255", AlertField::AlarmTime, 255, 255);
    row("alarm time 256", AlertField::AlarmTime, 256, 1);
    row("tx time 0", AlertField::AlarmTxTime, 0, 1);
    row("rx time 30", AlertField::AlarmRxTime, 30, 30);
    row("channel select 1", AlertField::AlarmChannelSelect, 1, 1);
    row("channel select 2", AlertField::AlarmChannelSelect, 2, 0);
    row("cycle 0", AlertField::AlarmCycle, 0, 0);
    row("cycle 255", AlertField::AlarmCycle, 255, 255);
    row("cycle -1", AlertField::AlarmCycle, -1, 0);
    row("alarm mode 0", AlertField::AlarmMode, 0, 0);
    row("alarm mode 2", AlertField::AlarmMode, 2, 0);
}

void TestScanAlertEditing::alertRanges()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, stored);
    Fixture f;
    // idCodeType and alarmIdCode start at 0, and every other alert field starts at 9, as does the
    // side record's alarmMode. A fallback value must therefore come from the setter.
    f.doc.alert.setFields({9, 0, 0, 9, 9, 9, 9, 9, 9, 9});
    f.doc.side.alarmMode = 9;
    f.features.setAlertField(AlertField(field), value);
    const AlertSettings &a = f.doc.alert;
    // actual is indexed by the AlertField value, so this order must follow the enum, with the side
    // record's alarmMode last.
    const int actual[] = {a.alarmType,          a.idCodeType,  a.alarmIdCode,
                          a.alarmTime,          a.alarmTxTime, a.alarmRxTime,
                          a.alarmChannelSelect, a.alarmCycle,  f.doc.side.alarmMode};
    QCOMPARE(actual[field], stored);
}

void TestScanAlertEditing::alarmIdCode_data()
{
    // Under type 0 (own ID) the code is 0. Under type 1, a filled memory is kept, an empty one
    // moves to the lowest filled memory, and with none filled the code is 0. Code 17 names no
    // memory, so it also takes the first filled one, 16.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("filled");
    QTest::addColumn<int>("stored");
    QTest::newRow("own ID") << 0 << 5 << QVector<int>{5} << 0;
    QTest::newRow("filled memory") << 1 << 7 << QVector<int>{2, 7} << 7;
    QTest::newRow("empty memory: first filled") << 1 << 5 << QVector<int>{2, 7} << 2;
    QTest::newRow("none filled") << 1 << 5 << QVector<int>{} << 0;
    QTest::newRow("past 16") << 1 << 17 << QVector<int>{16} << 16;
    QTest::newRow("memory 16") << 1 << 16 << QVector<int>{1, 16} << 16;
}

void TestScanAlertEditing::alarmIdCode()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(QVector<int>, filled);
    QFETCH(int, stored);
    Fixture f;
    for (int m : filled)
        f.fillMemory(m, QStringLiteral("123"));
    // filledCodeMemories lists the filled memory numbers, 1-based and ascending, which must match
    // the rows.
    QCOMPARE(f.features.filledCodeMemories(), filled);
    // The code is placed directly, before the type changes, so the type setter itself must check
    // it. Setting the code again afterwards then stores the same value.
    f.doc.alert.alarmIdCode = quint8(code);
    f.features.setAlertField(AlertField::IdCodeType, type);
    QCOMPARE(int(f.doc.alert.idCodeType), type);
    QCOMPARE(int(f.doc.alert.alarmIdCode), stored);
    f.features.setAlertField(AlertField::AlarmIdCode, code);
    QCOMPARE(int(f.doc.alert.alarmIdCode), stored);
}

// Every codeMemoriesEdited call reports the memories once. The alert record is reported only when
// the ID code had to move.
void TestScanAlertEditing::codeMemoryEmptiedMovesIdCode()
{
    Fixture f;
    f.fillMemory(3, QStringLiteral("12"));
    f.fillMemory(9, QStringLiteral("345"));
    f.features.setAlertField(AlertField::IdCodeType, 1);
    f.features.setAlertField(AlertField::AlarmIdCode, 9);
    QCOMPARE(int(f.doc.alert.alarmIdCode), 9);

    // Filling another memory keeps the choice; the lists are rebuilt.
    f.fillMemory(1, QStringLiteral("7"));
    f.features.codeMemoriesEdited();
    QCOMPARE(int(f.doc.alert.alarmIdCode), 9);
    QCOMPARE(f.listener.memories, 1);
    QVERIFY(f.listener.records.isEmpty());

    // Emptying the chosen one moves it to the first filled memory.
    f.fillMemory(9, QString());
    f.features.codeMemoriesEdited();
    QCOMPARE(int(f.doc.alert.alarmIdCode), 1);
    QCOMPARE(f.listener.memories, 2);
    QCOMPARE(f.listener.records, QList<FeatureRecord>{FeatureRecord::Alert});

    f.fillMemory(1, QString());
    f.fillMemory(3, QString());
    f.features.codeMemoriesEdited();
    // With no memory left filled, the code falls to 0.
    QCOMPARE(int(f.doc.alert.alarmIdCode), 0);

    // With the own ID the code stays 0 whatever the memories hold.
    f.features.setAlertField(AlertField::IdCodeType, 0);
    f.fillMemory(4, QStringLiteral("44"));
    f.features.codeMemoriesEdited();
    QCOMPARE(int(f.doc.alert.alarmIdCode), 0);
}

// Channel 17 is group 2 position 1, channel 20 is group 2 position 4, and channel 100 is group 7
// position 4. A group pick keeps position 4 when the new group has it. A position pick that has a
// channel is stored, while position 2, which is empty in group 2, stores 0.
void TestScanAlertEditing::emergencyChannel()
{
    Fixture f;
    f.put({17, 20, 100});
    f.doc.alert.emergencyGroup = 2;
    f.doc.alert.emergencyChannel = 4; // channel 20
    f.features.setEmergencyGroup(7);  // channel 100 = group 7, position 4
    QCOMPARE(int(f.doc.alert.emergencyGroup), 7);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 4);
    f.features.setEmergencyGroup(2);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 4);
    f.features.setEmergencyPosition(1);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 1);
    f.features.setEmergencyPosition(2);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 0);
    // The scan references are no business of the alert.
    QCOMPARE(int(f.doc.scan.priority1Group), 0);
}

// The list of offered alarm types skips 1.
void TestScanAlertEditing::offeredAlarmTypes()
{
    QCOMPARE(FeatureEditor::offeredAlarmTypes(), (QVector<int>{0, 2, 3}));
}

QTEST_GUILESS_MAIN(TestScanAlertEditing)
#include "tst_scan_alert_editing.moc"
