// The DTMF operations: the timing and choice lists, the codes as typed, the
// ID code check, and the lists of code memories told when a memory is
// emptied or filled.
#include "app/texts.h"
#include "document/image_codec.h"
#include "document/workspace.h"
#include "features/feature_editor.h"

#include "support/records.h"
#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;
using List = FeatureEditor::DtmfList;

// Registers the list enum with Qt's meta-type system so QTest::addColumn<List> and QFETCH can
// carry it in data rows.
Q_DECLARE_METATYPE(FeatureEditor::DtmfList)

namespace {

// Test fixture that owns a fresh workspace, a scripted prompt and an editor bound to the
// workspace's document and band, and counts each listener call so a test can check which
// notifications an edit caused.
struct Editor : FeatureEditListener {
    // The destructor body runs before members are destroyed, so removeListener reaches an editor
    // that is still alive.
    Editor() { editor.addListener(this); }
    ~Editor() override { editor.removeListener(this); }
    void recordChanged(FeatureRecord) override { ++records; }
    void codeMemoriesChanged() override { ++memories; }

    // Members are built in declaration order, so ws and prompt exist before editor takes them;
    // moving editor above them would hand it unbuilt objects.
    Workspace ws;
    ScriptedPrompt prompt;
    FeatureEditor editor{ws.doc, ws.band, prompt};
    // Counters of recordChanged and codeMemoriesChanged calls, zero for each new fixture.
    int records = 0;
    int memories = 0;
};

} // namespace

class TestFeatureEditorDtmf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choiceStores_data();
    void choiceStores();
    void choiceShows_data();
    void choiceShows();
    void choices();
    void sideTone();
    void codeAsTyped_data();
    void codeAsTyped();
    void codeMemoriesTold();
    void codeShownToLength();
    void idCode_data();
    void idCode();
    void encodedCode();
};

// Rows pair a list and a picked index with the raw value expected in the document. Rate stores
// index plus one (0 gives 1, 9 gives 10). First digit time stores twice the index (10 gives 20).
// Delay stores twice the index plus two (24 gives 50). The * and # entries 1 to 3 store 2, 10 and
// 20. D key, call alert, group code and auto reset store the index itself.
void TestFeatureEditorDtmf::choiceStores_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::newRow("rate 50 ms") << List::Rate << 0 << 1;
    QTest::newRow("rate 500 ms") << List::Rate << 9 << 10;
    QTest::newRow("first digit 0 ms") << List::FirstDigitTime << 0 << 0;
    QTest::newRow("first digit 1000 ms") << List::FirstDigitTime << 10 << 20;
    QTest::newRow("delay 100 ms") << List::FirstDigitDelay << 0 << 2;
    QTest::newRow("delay 2500 ms") << List::FirstDigitDelay << 24 << 50;
    QTest::newRow("* and # 100 ms") << List::StarHashTime << 1 << 2;
    QTest::newRow("* and # 500 ms") << List::StarHashTime << 2 << 10;
    QTest::newRow("* and # 1000 ms") << List::StarHashTime << 3 << 20;
    QTest::newRow("D key 16 s") << List::DKey << 16 << 16;
    QTest::newRow("auto reply") << List::CallAlert << 2 << 2;
    QTest::newRow("group #") << List::GroupCode << 6 << 6;
    QTest::newRow("auto reset 15 s") << List::AutoReset << 15 << 15;
    // An index outside the list keeps the value (99).
    QTest::newRow("rate past the list") << List::Rate << 10 << 99;
    QTest::newRow("D key past the list") << List::DKey << 17 << 99;
    // An index of -1 is also outside the list, so the filler stays.
    QTest::newRow("no selection") << List::GroupCode << -1 << 99;
}

namespace {
// Picks one setting by list: the array follows the enum order, so int(list) indexes it; a
// reordered enum would compare the wrong field.
int fieldOf(const DtmfSettings &d, List list)
{
    const qint16 values[] = {d.dtmfRate,    d.firstDigitTime, d.firstDigitDelay, d.starHashTime,
                             d.dKeySetting, d.callAlertMode,  d.groupCode,       d.autoResetTime};
    return values[int(list)];
}
// Writes one value into all eight list-backed fields, giving a known filler or one raw value under
// every list at once.
void setAll(DtmfSettings &d, qint16 v)
{
    for (qint16 *f : {&d.dtmfRate, &d.firstDigitTime, &d.firstDigitDelay, &d.starHashTime,
                      &d.dKeySetting, &d.callAlertMode, &d.groupCode, &d.autoResetTime})
        *f = v;
}
} // namespace

// The 99 filler tells an untouched field from a stored index, and the last check shows a choice
// edit sends neither notification.
void TestFeatureEditorDtmf::choiceStores()
{
    QFETCH(List, list);
    QFETCH(int, index);
    QFETCH(int, stored);
    Editor e;
    setAll(e.ws.doc.dtmf, 99);
    e.editor.setDtmfChoice(list, index);
    QCOMPARE(fieldOf(e.ws.doc.dtmf, list), stored);
    QCOMPARE(e.records + e.memories, 0);
}

// The reverse of choiceStores: a raw value maps back to its list index, and a value with no entry,
// such as rate 0 or * and # 4, gives -1.
void TestFeatureEditorDtmf::choiceShows_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("rate 0: no entry") << List::Rate << 0 << -1;
    QTest::newRow("rate 1") << List::Rate << 1 << 0;
    QTest::newRow("rate 10") << List::Rate << 10 << 9;
    QTest::newRow("first digit 50 ms: no entry") << List::FirstDigitTime << 1 << -1;
    QTest::newRow("first digit 0") << List::FirstDigitTime << 0 << 0;
    QTest::newRow("* and # 500 ms") << List::StarHashTime << 10 << 2;
    QTest::newRow("* and # 200 ms: no entry") << List::StarHashTime << 4 << -1;
    QTest::newRow("D key 17: no entry") << List::DKey << 17 << -1;
    QTest::newRow("group code 6") << List::GroupCode << 6 << 6;
    QTest::newRow("call alert 3: no entry") << List::CallAlert << 3 << -1;
    QTest::newRow("auto reset 15") << List::AutoReset << 15 << 15;
}

// setAll puts the value in every field, so only the field picked by list reaches dtmfListIndex.
void TestFeatureEditorDtmf::choiceShows()
{
    QFETCH(List, list);
    QFETCH(int, value);
    QFETCH(int, index);
    Editor e;
    setAll(e.ws.doc.dtmf, qint16(value));
    QCOMPARE(e.editor.dtmfListIndex(list), index);
}

// The sizes match the index ranges of choiceStores: rate 0 to 9, first digit 0 to 10, delay 0 to
// 24, D key 0 to 16 and auto reset 0 to 15.
void TestFeatureEditorDtmf::choices()
{
    const LanguageTexts t(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini"));
    QCOMPARE(FeatureEditor::dtmfChoices(List::Rate, t).size(), 10);
    QCOMPARE(FeatureEditor::dtmfChoices(List::FirstDigitTime, t).size(), 11);
    QCOMPARE(FeatureEditor::dtmfChoices(List::FirstDigitDelay, t).size(), 25);
    QCOMPARE(FeatureEditor::dtmfChoices(List::StarHashTime, t),
             QStringList({"0", "100", "500", "1000"}));
    // The first D key entry is a language text and the last, at index 16, is the 16 s setting.
    const QStringList dKey = FeatureEditor::dtmfChoices(List::DKey, t);
    QCOMPARE(dKey.size(), 17);
    QCOMPARE(dKey.first(), t.text(18040));
    QCOMPARE(dKey.last(), QStringLiteral("16s"));
    // Call alert has three entries, so the raw value 3 in choiceShows has no index.
    QCOMPARE(FeatureEditor::dtmfChoices(List::CallAlert, t),
             QStringList({t.text(18043), t.text(18044), t.text(18045)}));
    // Entry 0 shares the first call alert text; index 6 is #, matching the group code row in
    // choiceStores.
    QCOMPARE(FeatureEditor::dtmfChoices(List::GroupCode, t),
             QStringList({t.text(18043), "A", "B", "C", "D", "*", "#"}));
    const QStringList reset = FeatureEditor::dtmfChoices(List::AutoReset, t);
    QCOMPARE(reset.size(), 16);
    QCOMPARE(reset.at(1), QStringLiteral("1s"));
}

// The bool is kept in the document as 1 or 0.
void TestFeatureEditorDtmf::sideTone()
{
    Editor e;
    e.editor.setDtmfSideTone(true);
    QCOMPARE(int(e.ws.doc.dtmf.sideTone), 1);
    e.editor.setDtmfSideTone(false);
    QCOMPARE(int(e.ws.doc.dtmf.sideTone), 0);
}

// Small a to d become capitals, characters outside 0-9, A-D, * and # are dropped, a NUL ends the
// code, and at most 16 digits are kept.
void TestFeatureEditorDtmf::codeAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("all digits") << "0123456789ABCD*#"
                                << "0123456789ABCD*#";
    QTest::newRow("small letters") << "12*#a"
                                   << "12*#A";
    QTest::newRow("b") << "b"
                       << "B";
    QTest::newRow("no DTMF digits") << "e+xE "
                                    << "";
    QTest::newRow("trailing blanks") << "123  "
                                     << "123";
    QTest::newRow("cut at a NUL") << QStringLiteral("12") + QChar(0) + QStringLiteral("34") << "12";
    QTest::newRow("at most 16") << "11112222333344445555"
                                << "1111222233334444";
    // Only ASCII digits count: the fraction and the fullwidth digit are dropped.
    QTest::newRow("wide characters") << QStringLiteral("1\u00bd\uff12") << "1";
    QTest::newRow("empty") << ""
                           << "";
}

// Each row runs against every code slot with a fresh fixture, so the returned code, stored digits,
// length byte and shown text must agree in all slots.
void TestFeatureEditorDtmf::codeAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    for (int slot = 0; slot < FeatureEditor::kDtmfCodes; ++slot) {
        Editor e;
        QCOMPARE(e.editor.setDtmfCode(slot, typed), stored);
        // codes() is indexed by slot, so the slot number reaches the matching code directly.
        const DtmfCode &code = *e.ws.doc.dtmf.codes()[slot];
        QCOMPARE(code.digits, stored);
        QCOMPARE(int(code.len), stored.size());
        QCOMPARE(e.editor.dtmfCodeText(slot), stored);
    }
}

// Memories start at kFirstCodeMemory, and the lists are told only when a memory goes between empty
// and filled, not on every change.
void TestFeatureEditorDtmf::codeMemoriesTold()
{
    Editor e;
    const int memory3 = FeatureEditor::kFirstCodeMemory + 2;
    e.editor.setDtmfCode(memory3, QStringLiteral("1"));
    QCOMPARE(e.memories, 1); // filled
    e.editor.setDtmfCode(memory3, QStringLiteral("12"));
    QCOMPARE(e.memories, 1); // still filled
    // "x" holds no DTMF digit, so it stores an empty code and counts as emptying.
    e.editor.setDtmfCode(memory3, QStringLiteral("x"));
    QCOMPARE(e.memories, 2); // emptied
    // Empty to empty is no change, so the count stays at 2.
    e.editor.setDtmfCode(memory3, QString());
    QCOMPARE(e.memories, 2);
    // The PTT ID, stun and kill codes are in no list.
    for (int slot = 0; slot < FeatureEditor::kFirstCodeMemory; ++slot)
        e.editor.setDtmfCode(slot, QStringLiteral("123"));
    QCOMPARE(e.memories, 2);
    // No code edit touches a feature record.
    QCOMPARE(e.records, 0);
    // A memory with a length byte out of range counts as empty.
    e.ws.doc.dtmf.codeMemory[0] = {17, QStringLiteral("1")};
    e.editor.setDtmfCode(FeatureEditor::kFirstCodeMemory, QStringLiteral("1"));
    QCOMPARE(e.memories, 3);
}

// Shown text is cut to the stored length byte; a length past the limit shows nothing.
void TestFeatureEditorDtmf::codeShownToLength()
{
    Editor e;
    e.ws.doc.dtmf.codeMemory[1] = {2, QStringLiteral("1234")};
    QCOMPARE(e.editor.dtmfCodeText(FeatureEditor::kFirstCodeMemory + 1), QStringLiteral("12"));
    // The kill code is read through slot 3 here; length 17 leaves its text empty.
    e.ws.doc.dtmf.killCode = {17, QStringLiteral("1234")};
    QCOMPARE(e.editor.dtmfCodeText(3), QString());
    // The ID code has its own rule: with length 11, past the ten-digit limit, the first three
    // digits are shown, while length 5 shows five.
    e.ws.doc.dtmf.idCode = QStringLiteral("1234567");
    e.ws.doc.dtmf.idCodeLen = 11;
    QCOMPARE(e.editor.dtmfIdCodeText(), QStringLiteral("123"));
    e.ws.doc.dtmf.idCodeLen = 5;
    QCOMPARE(e.editor.dtmfIdCodeText(), QStringLiteral("12345"));
}

// Only 3 to 10 plain digits are stored; an empty entry, a letter, a blank, a sign or an eleventh
// digit all give "000", and leading zeros survive.
void TestFeatureEditorDtmf::idCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("too short") << "12"
                               << "000";
    QTest::newRow("empty") << ""
                           << "000";
    QTest::newRow("three") << "123"
                           << "123";
    QTest::newRow("ten") << "1234567890"
                         << "1234567890";
    QTest::newRow("eleven") << "12345678901"
                            << "000";
    QTest::newRow("not a number") << "12a4"
                                  << "000";
    QTest::newRow("blank inside") << "12 4"
                                  << "000";
    QTest::newRow("sign") << "-123"
                          << "000";
    QTest::newRow("leading zeros") << "007"
                                   << "007";
}

// The returned text, stored text, length byte and shown text must all agree.
void TestFeatureEditorDtmf::idCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Editor e;
    QCOMPARE(e.editor.setDtmfIdCode(typed), stored);
    QCOMPARE(e.ws.doc.dtmf.idCode, stored);
    QCOMPARE(int(e.ws.doc.dtmf.idCodeLen), stored.size());
    QCOMPARE(e.editor.dtmfIdCodeText(), stored);
}

// Fills the first code memory and sets a two-digit ID code, which falls back to "000", then checks
// the encoded image bytes at fixed offsets.
void TestFeatureEditorDtmf::encodedCode()
{
    Editor e;
    e.editor.setDtmfCode(FeatureEditor::kFirstCodeMemory, QStringLiteral("12*#a"));
    e.editor.setDtmfIdCode(QStringLiteral("12"));
    // encodeImage writes the document into ws.image, which testing::hexAt reads as space-separated
    // hex bytes.
    encodeImage(e.ws);
    QCOMPARE(testing::hexAt(e.ws.image, 0x900, 16),
             QByteArray("12 EF A0 FF FF FF FF FF 05 FF FF FF FF FF FF FF"));
    QCOMPARE(testing::hexAt(e.ws.image, 0x860, 5), QByteArray("00 00 00 00 00"));
    QCOMPARE(testing::hexAt(e.ws.image, 0x868, 1), QByteArray("03"));
}

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(TestFeatureEditorDtmf)
#include "tst_feature_editor_dtmf.moc"
