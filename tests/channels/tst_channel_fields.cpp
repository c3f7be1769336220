// The channel field table and the shared channel position.
#include "app/texts.h"
#include "channels/channel_fields.h"
#include "channels/channel_position.h"
#include "channels/tone_list.h"
#include "radio_data/document.h"

#include <QSignalSpy>
#include <QtTest>

using namespace m52t;

// Lets ChoiceStyle be a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(m52t::ChoiceStyle)

class TestChannelFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyCodeOnce();
    void fieldsWithoutMember_data();
    void fieldsWithoutMember();
    void storeKeepsRange_data();
    void storeKeepsRange();
    void choiceLists_data();
    void choiceLists();
    void toneLists();
    void dialMemoryLists();
    void positionChanges();

private:
    // Loaded once in initTestCase; the choice-list tests turn text numbers into expected strings
    // through it.
    LanguageTexts m_texts;
};

void TestChannelFields::initTestCase()
{
    // Loads the English language file from the source tree; every choice-list comparison depends
    // on it.
    QVERIFY(m_texts.load(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini")));
}

void TestChannelFields::everyCodeOnce()
{
    // There are 22 fields, with codes ColRxFre through ColAutoDial2 forming an unbroken run from
    // 1; code n sits at index n-1.
    QCOMPARE(int(channelFields().size()), 22);
    for (int code = ColRxFre; code <= ColAutoDial2; ++code) {
        const ChannelField *f = channelField(code);
        QVERIFY(f);
        QCOMPARE(int(f->column), code);
        QCOMPARE(f, &channelFields()[code - 1]);
    }
    // Codes outside 1-22 give null.
    QVERIFY(!channelField(0));
    QVERIFY(!channelField(23));
    QVERIFY(!channelField(-1));
}

void TestChannelFields::fieldsWithoutMember_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::newRow("rx") << int(ColRxFre) << int(FieldKind::Frequency);
    QTest::newRow("tx") << int(ColTxFre) << int(FieldKind::Frequency);
    QTest::newRow("name") << int(ColName) << int(FieldKind::Text);
    QTest::newRow("id code") << int(ColIdCode) << int(FieldKind::Text);
}

void TestChannelFields::fieldsWithoutMember()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QCOMPARE(int(channelField(code)->kind), kind);
    // The frequency, name and id code fields have no member, so storeField refuses, leaves the
    // record as it was, and fieldValue reads 0.
    QVERIFY(!channelField(code)->member);
    ChannelRecord r;
    const ChannelRecord before = r;
    QVERIFY(!storeField(r, code, 1));
    QCOMPARE(r, before);
    QCOMPARE(fieldValue(r, code), 0);
}

void TestChannelFields::storeKeepsRange_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    // storeField accepts every value but stores 0 when it is out of range: power 3, BusyLock 3,
    // memory 17, check 2 and negative values.
    QTest::newRow("last tone") << int(ColRxTone) << kLastTone << kLastTone;
    QTest::newRow("past the tones") << int(ColTxTone) << kToneCount << 0;
    QTest::newRow("high power") << int(ColTxPower) << 2 << 2;
    QTest::newRow("power 3") << int(ColTxPower) << 3 << 0;
    QTest::newRow("ptt id 3") << int(ColPttId) << 3 << 3;
    QTest::newRow("busy lock 2") << int(ColBusyLock) << 2 << 2;
    QTest::newRow("busy lock 3") << int(ColBusyLock) << 3 << 0;
    QTest::newRow("memory 16") << int(ColAutoDial2) << 16 << 16;
    QTest::newRow("memory 17") << int(ColAutoDial1) << 17 << 0;
    QTest::newRow("check 1") << int(ColCompander) << 1 << 1;
    QTest::newRow("check 2") << int(ColScanSkip) << 2 << 0;
    QTest::newRow("negative") << int(ColSigLogic) << -1 << 0;
}

void TestChannelFields::storeKeepsRange()
{
    QFETCH(int, code);
    QFETCH(int, value);
    QFETCH(int, stored);
    ChannelRecord r;
    QVERIFY(storeField(r, code, value));
    QCOMPARE(fieldValue(r, code), stored);
    // Reading through the field's member pointer gives the same value as fieldValue.
    QCOMPARE(int(r.*(channelField(code)->member)), stored);
}

void TestChannelFields::choiceLists_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<ChoiceStyle>("style");
    QTest::addColumn<QList<int>>("texts"); // empty: no list
    const auto dialog = ChoiceStyle::Dialog;
    const auto grid = ChoiceStyle::Grid;
    // The numbers are text numbers from the language file; the dialog and grid styles draw on
    // different texts.
    QTest::newRow("power") << int(ColTxPower) << dialog << QList<int>{15044, 15045, 15046};
    QTest::newRow("power, grid") << int(ColTxPower) << grid << QList<int>{14014, 14015, 14016};
    QTest::newRow("scan skip, grid") << int(ColScanSkip) << grid << QList<int>{14017, 14018};
    // A check-box field has no dialog list but does have a grid list.
    QTest::newRow("scan skip is a check box") << int(ColScanSkip) << dialog << QList<int>{};
    QTest::newRow("opt signal") << int(ColOptSignal) << dialog << QList<int>{15030, 15043};
    QTest::newRow("opt signal, grid") << int(ColOptSignal) << grid << QList<int>{14013, 14019};
    QTest::newRow("spacing") << int(ColSpacing) << dialog << QList<int>{15040, 15041, 15042};
    QTest::newRow("spacing, grid") << int(ColSpacing) << grid << QList<int>{14020, 14021, 14022};
    QTest::newRow("ptt id") << int(ColPttId) << dialog << QList<int>{15030, 15037, 15038, 15039};
    QTest::newRow("ptt id has no grid column") << int(ColPttId) << grid << QList<int>{};
    QTest::newRow("busy lock") << int(ColBusyLock) << dialog
                               << QList<int>{15030, 15031, 15032, 15033};
    QTest::newRow("rev/talk") << int(ColRevTalkSel) << dialog << QList<int>{15034, 15035};
    QTest::newRow("sig logic") << int(ColSigLogic) << dialog << QList<int>{15050, 15051};
    QTest::newRow("encrypt") << int(ColEncrypt) << dialog << QList<int>{};
    QTest::newRow("rx") << int(ColRxFre) << dialog << QList<int>{};
    QTest::newRow("no code") << 0 << dialog << QList<int>{};
}

void TestChannelFields::choiceLists()
{
    QFETCH(int, code);
    QFETCH(ChoiceStyle, style);
    QFETCH(QList<int>, texts);
    QStringList expected;
    for (int n : texts)
        expected << m_texts.text(n);
    QCOMPARE(choiceTexts(code, style, m_texts), expected);
}

void TestChannelFields::toneLists()
{
    for (int code : {int(ColRxTone), int(ColTxTone)}) {
        // Tone lists come from toneTexts, given the style's own text, 15030 for the dialog and
        // 14013 for the grid.
        QCOMPARE(choiceTexts(code, ChoiceStyle::Dialog, m_texts), toneTexts(m_texts.text(15030)));
        QCOMPARE(choiceTexts(code, ChoiceStyle::Grid, m_texts), toneTexts(m_texts.text(14013)));
    }
}

void TestChannelFields::dialMemoryLists()
{
    Document doc;
    // Entries are set at zero-based indices 1, 4 and 15; dialMemories reports them one-based as 2,
    // 5 and 16.
    doc.dtmf.codeMemory[1] = {3, QStringLiteral("123")};
    doc.dtmf.codeMemory[4] = {1, QStringLiteral("9")};
    doc.dtmf.codeMemory[15] = {2, QStringLiteral("*#")};
    const QVector<int> memories = dialMemories(doc);
    QCOMPARE(memories, (QVector<int>{2, 5, 16}));
    // The dial choices are text 14013 followed by the memory numbers.
    const QStringList expected{m_texts.text(14013), QStringLiteral("2"), QStringLiteral("5"),
                               QStringLiteral("16")};
    QCOMPARE(choiceTexts(ColAutoDial1, ChoiceStyle::Dialog, m_texts, memories), expected);
    QCOMPARE(choiceTexts(ColAutoDial2, ChoiceStyle::Dialog, m_texts, memories), expected);
    // Without a memory list only text 14013 remains.
    QCOMPARE(choiceTexts(ColAutoDial1, ChoiceStyle::Dialog, m_texts),
             QStringList{m_texts.text(14013)});
}

void TestChannelFields::positionChanges()
{
    ChannelPosition position;
    // A fresh position is group 0, position 1, which is channel 1.
    QCOMPARE(position.group(), 0);
    QCOMPARE(position.position(), 1);
    QCOMPARE(position.channelNo(), 1);
    QSignalSpy changed(&position, &ChannelPosition::changed);

    position.set(2, 5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last(), (QList<QVariant>{2, 5}));
    // The channel number is group*16+position, so 2*16+5 = 37.
    QCOMPARE(position.channelNo(), 37);
    // Setting the place already held emits nothing.
    position.set(2, 5); // the place already held
    QCOMPARE(changed.count(), 1);
    // Out-of-range groups and positions are ignored without a signal.
    for (const auto &bad : {std::pair{8, 1}, std::pair{-1, 1}, std::pair{0, 0}, std::pair{0, 17}})
        position.set(bad.first, bad.second);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(position.channelNo(), 37);

    // setGroup and setPosition each emit the full pair; group 7, position 16 is channel 128.
    position.setGroup(7);
    QCOMPARE(changed.last(), (QList<QVariant>{7, 5}));
    position.setPosition(16);
    QCOMPARE(changed.last(), (QList<QVariant>{7, 16}));
    QCOMPARE(position.channelNo(), 128);
    QCOMPARE(changed.count(), 3);
}

// Runs with a full application object, unlike the editor test.
QTEST_MAIN(TestChannelFields)
#include "tst_channel_fields.moc"
