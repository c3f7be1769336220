// The optional features operations: what each list entry and check box
// stores, and which entry shows a stored value.
#include "app/texts.h"
#include "document/workspace.h"
#include "features/feature_editor.h"

#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;

namespace {

// The fixture registers itself with its own editor and counts every notification in heard. The
// destructor body runs before any member is destroyed, so the editor still exists when the
// listener is removed.
struct Editor : FeatureEditListener {
    Editor() { editor.addListener(this); }
    ~Editor() override { editor.removeListener(this); }
    void recordChanged(FeatureRecord) override { ++heard; }
    void codeMemoriesChanged() override { ++heard; }

    Workspace ws;
    ScriptedPrompt prompt;
    FeatureEditor editor{ws.doc, ws.band, prompt};
    int heard = 0;
};

} // namespace

class TestFeatureEditorOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listStores_data();
    void listStores();
    void listShows_data();
    void listShows();
    void checkBoxes_data();
    void checkBoxes();
    void choices_data();
    void choices();
};

// id picks the list, index the entry chosen, field the record field written, and stored its new
// value. Most lists store the index itself. TOT stores 15 seconds per entry, so entry 1 is 15 and
// entry 16 is 240. Group and volume store index + 1, so group entry 7 is 8.
void TestFeatureEditorOptions::listStores_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("field"); // index in the record's field order
    QTest::addColumn<int>("stored");
    // Fields: 0 squelch, 1 voice prompt, 2 volume, 3 tail, 4 battery, 9 pre-alert,
    // 12 TOT, 13 re-key, 14 reset, 15 VOX level, 16 VOX delay, 17 group.
    QTest::newRow("squelch 9") << 0 << 9 << 0 << 9;
    QTest::newRow("voice prompt English") << 1 << 2 << 1 << 2;
    QTest::newRow("tail elimination") << 2 << 3 << 3 << 3;
    QTest::newRow("battery 1:4") << 3 << 3 << 4 << 3;
    QTest::newRow("TOT 15 s") << 4 << 1 << 12 << 15;
    QTest::newRow("TOT 240 s") << 4 << 16 << 12 << 240;
    QTest::newRow("TOT off") << 4 << 0 << 12 << 0;
    QTest::newRow("pre-alert 10") << 5 << 10 << 9 << 10;
    QTest::newRow("re-key 60") << 6 << 60 << 13 << 60;
    QTest::newRow("reset 30") << 7 << 30 << 14 << 30;
    QTest::newRow("VOX level 3") << 8 << 3 << 15 << 3;
    QTest::newRow("VOX delay 5.0") << 9 << 9 << 16 << 9;
    QTest::newRow("group 1") << 10 << 0 << 17 << 1;
    QTest::newRow("group 8") << 10 << 7 << 17 << 8;
    QTest::newRow("volume 1") << 11 << 0 << 2 << 1;
    QTest::newRow("volume 5") << 11 << 4 << 2 << 5;
    // No selection, or no such entry: the field keeps its value (77).
    QTest::newRow("no selection") << 4 << -1 << 12 << 77;
    // The TOT list has 17 entries (0 to 16) and the group list has 8 (0 to 7), so 17 and 8 name no
    // entry.
    QTest::newRow("past the TOT list") << 4 << 17 << 12 << 77;
    QTest::newRow("past the group list") << 10 << 8 << 17 << 77;
}

void TestFeatureEditorOptions::listStores()
{
    QFETCH(int, id);
    QFETCH(int, index);
    QFETCH(int, field);
    QFETCH(int, stored);
    Editor e;
    // All fields start at 77, a value no row stores, so both the written field and the untouched
    // ones can be checked.
    auto f = e.ws.doc.opt.fields();
    f.fill(77);
    e.ws.doc.opt.setFields(f);
    e.editor.saveOptFeat(id, index);
    QCOMPARE(int(e.ws.doc.opt.fields()[field]), stored);
    // Only that field changed, and nobody was told (the page stores itself).
    for (int i = 0; i < OptFeatures::kFieldCount; ++i)
        if (i != field)
            QCOMPARE(int(e.ws.doc.opt.fields()[i]), 77);
    QCOMPARE(e.heard, 0);
}

void TestFeatureEditorOptions::listShows_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::newRow("TOT 20 shows 15") << 12 << 20 << 4 << 1;
    QTest::newRow("TOT 23 shows 30") << 12 << 23 << 4 << 2;
    QTest::newRow("TOT 240") << 12 << 240 << 4 << 16;
    QTest::newRow("TOT 247 shows 240") << 12 << 247 << 4 << 16;
    QTest::newRow("TOT 248 past the list") << 12 << 248 << 4 << 17;
    QTest::newRow("group 0 before the list") << 17 << 0 << 10 << -1;
    QTest::newRow("group 8") << 17 << 8 << 10 << 7;
    QTest::newRow("volume 3") << 2 << 3 << 11 << 2;
    QTest::newRow("VOX delay 3") << 16 << 3 << 9 << 3;
    QTest::newRow("squelch 15 past the list") << 0 << 15 << 0 << 15;
}

void TestFeatureEditorOptions::listShows()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, id);
    QFETCH(int, index);
    Editor e;
    auto f = e.ws.doc.opt.fields();
    // Only the one field is set; the others keep whatever the fresh workspace holds.
    f[field] = qint16(value);
    e.ws.doc.opt.setFields(f);
    QCOMPARE(e.editor.optListIndex(id), index);
}

// Check box ids 20 to 25 write fields 5, 6, 7, 8, 10 and 11 of the optional features record. Id 26
// writes the document's forbidInit instead.
void TestFeatureEditorOptions::checkBoxes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("field"); // -1: ForbidInit
    QTest::newRow("VOX") << 20 << 5;
    QTest::newRow("VOX tone") << 21 << 6;
    QTest::newRow("channel lock") << 22 << 7;
    QTest::newRow("group selection") << 23 << 8;
    QTest::newRow("clone by cable") << 24 << 10;
    QTest::newRow("tail elimination without signalling") << 25 << 11;
    QTest::newRow("forbid initialisation") << 26 << -1;
}

void TestFeatureEditorOptions::checkBoxes()
{
    QFETCH(int, id);
    QFETCH(int, field);
    Editor e;
    // The lambda reads the switch wherever it lives, so the same rows cover both the record fields
    // and forbidInit.
    const auto value = [&] {
        return field < 0 ? int(e.ws.doc.forbidInit) : int(e.ws.doc.opt.fields()[field]);
    };
    // Turning the switch on must also read back as 1 through optCheckValue, not only in the stored
    // field.
    e.editor.saveOptFeat(id, 1);
    QCOMPARE(value(), 1);
    QCOMPARE(e.editor.optCheckValue(id), 1);
    e.editor.saveOptFeat(id, 0);
    QCOMPARE(value(), 0);
    e.editor.saveOptFeat(id, 2); // any state but 0 is on
    // A state of 2 is stored as 1, so the switch field only ever holds 0 or 1. The loop then
    // checks that every other id from kOptFirstCheck still reads 0 in the fresh document.
    QCOMPARE(value(), 1);
    // The other switches stay off.
    for (int other = FeatureEditor::kOptFirstCheck;
         other < FeatureEditor::kOptFirstCheck + FeatureEditor::kOptChecks; ++other)
        if (other != id)
            QCOMPARE(e.editor.optCheckValue(other), 0);
}

void TestFeatureEditorOptions::choices_data()
{
    // count is the full list length. expected holds only the first, second and last entries, so
    // every list needs at least two.
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("expected"); // first, second, last; then the count
    QTest::addColumn<int>("count");
    QTest::newRow("squelch") << 0 << QStringList{"0", "1", "9"} << 10;
    QTest::newRow("voice prompt") << 1 << QStringList{"Off", "Chinese", "English"} << 3;
    QTest::newRow("tail elimination") << 2 << QStringList{"Off", "55 Hz", "180° Phase Shift"} << 4;
    QTest::newRow("battery") << 3 << QStringList{"Off", "1:1", "1:4"} << 4;
    QTest::newRow("TOT") << 4 << QStringList{"Off", "15", "240"} << 17;
    QTest::newRow("pre-alert") << 5 << QStringList{"Off", "1", "10"} << 11;
    QTest::newRow("re-key") << 6 << QStringList{"0", "1", "60"} << 61;
    QTest::newRow("reset") << 7 << QStringList{"0", "1", "30"} << 31;
    QTest::newRow("VOX level") << 8 << QStringList{"Off", "1", "3"} << 4;
    QTest::newRow("VOX delay") << 9 << QStringList{"0.5", "1.0", "5.0"} << 10;
    QTest::newRow("group") << 10 << QStringList{"1", "2", "8"} << 8;
    QTest::newRow("volume") << 11 << QStringList{"1", "2", "5"} << 5;
}

void TestFeatureEditorOptions::choices()
{
    QFETCH(int, id);
    QFETCH(QStringList, expected);
    QFETCH(int, count);
    // The English language file is read from the source tree, and the choice lists are built
    // against its texts.
    const LanguageTexts t(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini"));
    const QStringList list = FeatureEditor::optChoices(id, t);
    QCOMPARE(list.size(), count);
    QCOMPARE(QStringList({list.first(), list.at(1), list.last()}), expected);
}

QTEST_GUILESS_MAIN(TestFeatureEditorOptions)
#include "tst_feature_editor_options.moc"
