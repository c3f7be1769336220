// The keys operations: what each key box offers, the functions other
// settings refuse, and the long-press times.
#include "app/texts.h"
#include "document/workspace.h"
#include "features/feature_editor.h"

#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;
using Box = FeatureEditor::KeyBox;

// Registering KeyBox as a metatype lets it serve as a QTest data column and as a QFETCH target in
// stores_data and stores.
Q_DECLARE_METATYPE(FeatureEditor::KeyBox)

namespace {

// Each test gets a fresh workspace, scripted prompt and editor. Members are built in declaration
// order, so ws and prompt exist before the editor's initialiser takes the document, the band state
// and the prompt.
struct Editor {
    Workspace ws;
    ScriptedPrompt prompt;
    FeatureEditor editor{ws.doc, ws.band, prompt};
};

} // namespace

class TestFeatureEditorKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offered();
    void names();
    void stores_data();
    void stores();
    void refusalFollowsTheOtherSettings();
    void pressTimes_data();
    void pressTimes();
};

// Functions are numbered 0 to 22. Long-press boxes offer all 23 except 21, which leaves 22.
// Short-press boxes also drop 4 and 11, which leaves 20. Both boxes of each kind get the same
// list.
void TestFeatureEditorKeys::offered()
{
    const QVector<int> longPress = FeatureEditor::keyBoxFunctions(Box::Pf1Long);
    QCOMPARE(longPress.size(), 22);
    QVERIFY(!longPress.contains(21));
    QVERIFY(std::is_sorted(longPress.begin(), longPress.end()));
    QCOMPARE(FeatureEditor::keyBoxFunctions(Box::Pf2Long), longPress);
    const QVector<int> shortPress = FeatureEditor::keyBoxFunctions(Box::Pf2Short);
    QCOMPARE(shortPress.size(), 20);
    for (int f : {4, 11, 21})
        QVERIFY(!shortPress.contains(f));
    QCOMPARE(FeatureEditor::keyBoxFunctions(Box::Pf1Short), shortPress);
    QCOMPARE(shortPress.first(), 0);
    QCOMPARE(shortPress.last(), 22);
}

// There is one non-empty name per function 0 to 22, so 23 names. The first is text 25040 and the
// last is text 25062 of the English language file.
void TestFeatureEditorKeys::names()
{
    const LanguageTexts t(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini"));
    const QStringList names = FeatureEditor::keyFunctionNames(t);
    QCOMPARE(names.size(), 23);
    QCOMPARE(names.first(), t.text(25040));
    QCOMPARE(names.last(), t.text(25062));
    for (const QString &n : names)
        QVERIFY(!n.isEmpty());
}

// stored is what setKeyFunction returns and what the keys record then holds; 0 means the choice
// was refused. A function is refused when its box does not offer it, when scan is off (8), when
// VOX is off (22), when the band is 446 - 447 MHz (15), or when it lies outside 0 to 22.
void TestFeatureEditorKeys::stores_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("scanMode");
    QTest::addColumn<int>("voxOn");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("stored");
    const QString band = QStringLiteral("400 - 480 MHz");
    const QString fixedPower = QStringLiteral("446 - 447 MHz");
    QTest::newRow("monitor") << Box::Pf1Long << 1 << 0 << 0 << band << 1;
    QTest::newRow("long-press function, long") << Box::Pf1Long << 4 << 0 << 0 << band << 4;
    QTest::newRow("long-press function, short") << Box::Pf1Short << 4 << 0 << 0 << band << 0;
    QTest::newRow("11 short") << Box::Pf2Short << 11 << 0 << 0 << band << 0;
    QTest::newRow("21 on no key") << Box::Pf2Long << 21 << 0 << 0 << band << 0;
    QTest::newRow("scan, scan off") << Box::Pf1Long << 8 << 0 << 0 << band << 0;
    QTest::newRow("scan, scan on") << Box::Pf1Short << 8 << 1 << 0 << band << 8;
    QTest::newRow("VOX, VOX off") << Box::Pf2Short << 22 << 0 << 0 << band << 0;
    QTest::newRow("VOX, VOX on") << Box::Pf2Short << 22 << 0 << 1 << band << 22;
    QTest::newRow("power, 446 MHz") << Box::Pf1Long << 15 << 1 << 1 << fixedPower << 0;
    QTest::newRow("power, other band") << Box::Pf1Long << 15 << 0 << 0 << band << 15;
    QTest::newRow("scan, 446 MHz") << Box::Pf2Long << 8 << 1 << 0 << fixedPower << 8;
    QTest::newRow("past the list") << Box::Pf1Long << 23 << 1 << 1 << band << 0;
    QTest::newRow("negative") << Box::Pf1Long << -1 << 1 << 1 << band << 0;
}

void TestFeatureEditorKeys::stores()
{
    QFETCH(Box, box);
    QFETCH(int, function);
    QFETCH(int, scanMode);
    QFETCH(int, voxOn);
    QFETCH(QString, band);
    QFETCH(int, stored);
    Editor e;
    // The band text, scan mode and VOX switch are set before the call, because the refusal of 8,
    // 15 and 22 depends on them.
    e.ws.band.setBandText(band);
    e.ws.doc.scan.scanMode = quint8(scanMode);
    e.ws.doc.opt.voxOn = qint16(voxOn);
    // Every field of the keys record starts at 3, a value no row stores, so a write to the wrong
    // field would show.
    auto f = e.ws.doc.keys.fields();
    f.fill(3);
    e.ws.doc.keys.setFields(f);
    QCOMPARE(e.editor.setKeyFunction(box, function), stored);
    QCOMPARE(e.editor.keyFunction(box), stored);
    const auto after = e.ws.doc.keys.fields();
    // The record has six fields. The four boxes, in enum order, sit at fields 2 to 5, and fields 0
    // and 1 hold the press times, which must stay 3.
    const int fieldOf[] = {2, 3, 4, 5}; // Pf1Long, Pf1Short, Pf2Long, Pf2Short
    QCOMPARE(int(after[fieldOf[int(box)]]), stored);
    for (int i = 0; i < 6; ++i)
        if (i != fieldOf[int(box)])
            QCOMPARE(int(after[i]), 3);
}

// Refusal is read from the document on each call, so changing voxOn, scanMode or the band text
// changes the answer at once. Scan mode 2 is enough to allow 8, and the functions in the final
// loop are not refused under these settings.
void TestFeatureEditorKeys::refusalFollowsTheOtherSettings()
{
    Editor e;
    QVERIFY(e.editor.keyFunctionRefused(22));
    e.ws.doc.opt.voxOn = 1;
    QVERIFY(!e.editor.keyFunctionRefused(22));
    QVERIFY(e.editor.keyFunctionRefused(8));
    e.ws.doc.scan.scanMode = 2;
    QVERIFY(!e.editor.keyFunctionRefused(8));
    QVERIFY(!e.editor.keyFunctionRefused(15));
    e.ws.band.setBandText(QStringLiteral("446 - 447 MHz"));
    QVERIFY(e.editor.keyFunctionRefused(15));
    for (int f : {0, 1, 4, 11, 14, 16, 21})
        QVERIFY(!e.editor.keyFunctionRefused(f));
}

// Stored times run from 10 to 25 and are shown as list index value - 10, so 10 gives 0 and 25
// gives 15. A value of 9 falls before the list and reads as -1; 26 falls past its 16 entries and
// reads as 16. Each row runs once for the side keys and once for the alarm key.
void TestFeatureEditorKeys::pressTimes_data()
{
    QTest::addColumn<bool>("alarmKey");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    for (bool alarm : {false, true}) {
        const char *key = alarm ? "alarm key" : "side keys";
        QTest::addRow("%s 9", key) << alarm << 9 << -1;
        QTest::addRow("%s 10", key) << alarm << 10 << 0;
        QTest::addRow("%s 25", key) << alarm << 25 << 15;
        QTest::addRow("%s 26", key) << alarm << 26 << 16;
    }
}

void TestFeatureEditorKeys::pressTimes()
{
    QFETCH(bool, alarmKey);
    QFETCH(int, value);
    QFETCH(int, index);
    Editor e;
    // field is the time under test and other is the time of the other key. other is set to 12 so
    // that a write through the wrong key would show at the end.
    qint16 &field = alarmKey ? e.ws.doc.keys.alarmLongPressTime : e.ws.doc.keys.longPressTime;
    qint16 &other = alarmKey ? e.ws.doc.keys.longPressTime : e.ws.doc.keys.alarmLongPressTime;
    field = qint16(value);
    other = 12;
    QCOMPARE(e.editor.keyPressTimeIndex(alarmKey), index);
    // An index stores index + 10, so 15 gives 25 and 0 gives 10. Neither 16 nor -1 names an entry,
    // so the field keeps 10.
    e.editor.setKeyPressTime(alarmKey, 15);
    QCOMPARE(int(field), 25);
    e.editor.setKeyPressTime(alarmKey, 0);
    QCOMPARE(int(field), 10);
    e.editor.setKeyPressTime(alarmKey, 16); // no such entry
    QCOMPARE(int(field), 10);
    e.editor.setKeyPressTime(alarmKey, -1);
    QCOMPARE(int(field), 10);
    QCOMPARE(int(other), 12);
    // There are sixteen choices, each a stored time divided by ten with one decimal: index 0 is
    // "1.0" for 10 and index 15 is "2.5" for 25.
    const QStringList times = FeatureEditor::keyPressTimeChoices();
    QCOMPARE(times.size(), 16);
    QCOMPARE(times.first(), QStringLiteral("1.0"));
    QCOMPARE(times.at(1), QStringLiteral("1.1"));
    QCOMPARE(times.last(), QStringLiteral("2.5"));
}

QTEST_GUILESS_MAIN(TestFeatureEditorKeys)
#include "tst_feature_editor_keys.moc"
