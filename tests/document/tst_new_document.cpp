/*
 * Exercises newDocument, which resets a Workspace to an untitled "new.dat" document built either
 * from built-in defaults or from a template file in the settings' template folder. Each test
 * starts from init, which points the settings at a temporary directory and deletes the template
 * folder. A template therefore exists only when a test writes one through writeTemplate or
 * saveDocument. The tests check which parts of a template are taken (channels, settings, identity,
 * side record) for each value of the initAll flag, band code and model code. They also check that
 * the result does not count as modified.
 */
#include "app/app_settings.h"
#include "channels/channel_editor.h"
#include "document/data_file.h"
#include "document/new_document.h"
#include "support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

class TestNewDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void defaultsWithoutTemplates_data();
    void defaultsWithoutTemplates();
    void templateChannels_data();
    void templateChannels();
    void templateOfWrongLength();
    void settingsFallbackOfDefaultModel();
    void templateWithAnotherIdentity();
    void otherModelCodeKeepsDefaults();

private:
    // A template for the current model and band with the given channels.
    void writeTemplate(const QString &name, const QList<int> &channels, bool withFeatures = false);

    // Created once for the whole test object, so files one test function writes are still there
    // for the next; init deletes the template folder so templates do not carry over between tests.
    QTemporaryDir m_dir;
    AppSettings m_settings;
};

void TestNewDocument::init()
{
    // Qt Test calls init before every test function; a fresh AppSettings drops any field an
    // earlier test changed, and the two folders then place every file under the temporary
    // directory.
    m_settings = AppSettings();
    m_settings.appFolder = m_dir.filePath(QStringLiteral("V200"));
    m_settings.rootFolder = m_dir.path();
    // With the folder gone, "no template" is the starting state; tests that need a template write
    // it after this.
    QDir(m_settings.templateFolder()).removeRecursively();
}

void TestNewDocument::writeTemplate(const QString &name, const QList<int> &channels,
                                    bool withFeatures)
{
    // The template is built in its own default Workspace, so it carries the same model and band
    // that an untouched Workspace asks newDocument for.
    Workspace t;
    // Channel n gets the text "430." plus n in three digits, so channel 1 is "430.001";
    // templateChannels expects it back as rxFre "43000100".
    for (int n : channels)
        addChannel(t.doc.channels, t.band, n,
                   QStringLiteral("430.%1").arg(n, 3, 10, QLatin1Char('0')));
    // Each value here differs from a default checked in defaultsWithoutTemplates (pf1Long 0,
    // idCode "000", empty FM presets, empty test pair 1, alarmMode 1), so a test can tell template
    // settings from defaults.
    if (withFeatures) {
        t.doc.keys.pf1Long = 8;
        t.doc.dtmf.idCode = QStringLiteral("12345");
        t.doc.dtmf.idCodeLen = 5;
        t.doc.fmPresets[0] = {0, QStringLiteral("08750000")};
        t.doc.testPairs[1].columnOneFre = QStringLiteral("44400000");
        t.doc.side.alarmMode = 0;
    }
    // init removed the folder, so it is made again before saving into it.
    QDir().mkpath(m_settings.templateFolder());
    ScriptedPrompt prompt;
    // A failing QVERIFY returns only from this helper; the calling test still records the failure.
    QVERIFY(
        saveDocument(t, m_settings, m_settings.templateFolder() + QLatin1Char('/') + name, prompt));
}

void TestNewDocument::defaultsWithoutTemplates_data()
{
    // Each row gives the band text to set, then what the single default channel must hold: receive
    // frequency text, power and spacing.
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("spacing");
    QTest::newRow("400-480") << "400 - 480 MHz"
                             << "44000000" << 2 << 0;
    QTest::newRow("446-447") << "446 - 447 MHz"
                             << "44650000" << 0 << 2;
    QTest::newRow("136-174") << "136 - 174 MHz"
                             << "15500000" << 2 << 0;
}

void TestNewDocument::defaultsWithoutTemplates()
{
    QFETCH(QString, band);
    QFETCH(QString, rx);
    QFETCH(int, power);
    QFETCH(int, spacing);
    Workspace ws;
    ws.band.setBandText(band);
    // The extra record, pf1Long 5, the file name and the untitled flag are all set so the checks
    // below show newDocument replaces each of them.
    ws.doc.channels.append(ChannelRecord()); // whatever was there goes
    ws.doc.keys.pf1Long = 5;
    ws.currentFile = QStringLiteral("/some/file.dat");
    ws.untitled = false;
    ScriptedPrompt prompt;
    // The date sets the batch number: 2026-12-12 gives "12-1-E-1" and 2027-03-01 below gives
    // "03-1-E-1", so its first part is the month in two digits.
    newDocument(ws, m_settings, false, prompt, QDate(2026, 12, 12));
    // No template exists, so no prompt text is shown.
    QVERIFY(prompt.texts.isEmpty());
    QVERIFY(ws.untitled);
    QCOMPARE(ws.currentFile, QStringLiteral("new.dat"));
    QCOMPARE(ws.band.bandText, band);
    QCOMPARE(ws.band.modelCode, QStringLiteral("KQ517"));

    // Defaults hold exactly one channel, number 1, with no shift and no tone.
    QCOMPARE(ws.doc.channels.count(), 1);
    const ChannelRecord &c = ws.doc.channels.at(0);
    QCOMPARE(c.channelNo, qint16(1));
    QCOMPARE(c.rxFre, rx);
    QCOMPARE(c.shiftDir, quint8(0));
    QCOMPARE(c.rxTone, qint16(0));
    QCOMPARE(int(c.txPower), power);
    QCOMPARE(int(c.spacing), spacing);

    QCOMPARE(ws.doc.keys.longPressTime, qint16(10));
    QCOMPARE(ws.doc.keys.pf1Long, qint16(0));
    QCOMPARE(ws.doc.opt.voicePrompt, qint16(1));
    QCOMPARE(ws.doc.opt.tailElimMode, qint16(3));
    QCOMPARE(ws.doc.dtmf.idCode, QStringLiteral("000"));
    QCOMPARE(ws.doc.dtmf.idCodeLen, qint16(3));
    for (const FmPreset &p : ws.doc.fmPresets)
        QCOMPARE(p.empty, qint16(1));
    QCOMPARE(ws.doc.testPairs[0].columnOneFre, QStringLiteral("43510000"));
    QVERIFY(ws.doc.testPairs[1].columnOneFre.isEmpty());
    QCOMPARE(ws.doc.testPairs[11].columnOneFre, QStringLiteral("40010000"));
    QCOMPARE(ws.doc.testPairs[11].columnTwoFre, QStringLiteral("40000000"));
    QCOMPARE(ws.doc.testPairs[14].columnTwoFre, QStringLiteral("47050000"));
    QCOMPARE(ws.doc.side.alarmMode, quint8(1));
    QCOMPARE(ws.radioInfo.batchNo, QStringLiteral("12-1-E-1"));
    QCOMPARE(ws.radioInfo.customerCode, QStringLiteral("001A"));
    QCOMPARE(ws.radioInfo.versionText, QStringLiteral("V2.00"));
    QCOMPARE(ws.radioInfo.modelText, QStringLiteral("KQ517"));
    // A freshly made document must not count as modified.
    QVERIFY(!isModified(ws, m_settings));

    // A second call on the same Workspace computes the batch number again from the new date
    // instead of keeping the old one.
    newDocument(ws, m_settings, false, prompt, QDate(2027, 3, 1));
    QCOMPARE(ws.radioInfo.batchNo, QStringLiteral("03-1-E-1"));
}

void TestNewDocument::templateChannels_data()
{
    QTest::addColumn<QList<int>>("inTemplate");
    QTest::addColumn<bool>("initAll");
    QTest::addColumn<int>("kept");
    QList<int> sixteen;
    for (int i = 1; i <= 16; ++i)
        sixteen << i;
    // initAll false keeps only channel 1 of the template, true keeps all sixteen, and a template
    // without channel 1 yields no channel at all rather than a default one.
    QTest::newRow("New keeps channel 1") << sixteen << false << 1;
    QTest::newRow("Initialise keeps all") << sixteen << true << 16;
    QTest::newRow("no channel 1") << QList<int>{2, 3} << false << 0;
}

void TestNewDocument::templateChannels()
{
    QFETCH(QList<int>, inTemplate);
    QFETCH(bool, initAll);
    QFETCH(int, kept);
    // newDocument loads this file name for an untouched Workspace, which pf1Long 8 appearing below
    // bears out.
    writeTemplate(QStringLiteral("KQ517_0.dat"), inTemplate, true);
    Workspace ws;
    ScriptedPrompt prompt;
    newDocument(ws, m_settings, initAll, prompt);
    // A well-formed template raises no prompt.
    QVERIFY(prompt.texts.isEmpty());
    QCOMPARE(ws.doc.channels.count(), kept);
    if (kept)
        QCOMPARE(ws.doc.channels.at(0).rxFre, QStringLiteral("43000100"));
    // pf1Long 8 and alarmMode 0 both come from the template, so with a template for the
    // Workspace's own band its settings and its side record are taken, unlike
    // settingsFallbackOfDefaultModel.
    QCOMPARE(ws.doc.keys.pf1Long, qint16(8));
    QCOMPARE(ws.doc.side.alarmMode, quint8(0));
    QVERIFY(ws.untitled);
    QVERIFY(!isModified(ws, m_settings));
}

void TestNewDocument::templateOfWrongLength()
{
    // The file sits where newDocument looks for the default template but holds only 100 bytes.
    QDir().mkpath(m_settings.templateFolder());
    QFile f(templatePath(m_settings, QStringLiteral("KQ517"), 0));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    f.close();
    Workspace ws;
    ScriptedPrompt prompt;
    newDocument(ws, m_settings, false, prompt);
    // The bad length is reported once, with text 9033, and newDocument falls back to the built-in
    // defaults: the same receive frequency as the "400-480" row.
    QCOMPARE(prompt.texts, QList<int>{9033});
    QCOMPARE(ws.doc.channels.count(), 1);
    QCOMPARE(ws.doc.channels.at(0).rxFre, QStringLiteral("44000000"));
    QVERIFY(!isModified(ws, m_settings));
}

void TestNewDocument::settingsFallbackOfDefaultModel()
{
    // No template for band 8: the settings of KQ517_0.dat are taken, not its
    // channels, identity or side record.
    writeTemplate(QStringLiteral("KQ517_0.dat"), {1, 2, 3}, true);
    Workspace ws;
    // Band code 8 is the "136 - 174 MHz" band, and no template is written for it.
    ws.band.setBandCode(8);
    ScriptedPrompt prompt;
    newDocument(ws, m_settings, false, prompt);
    QVERIFY(prompt.texts.isEmpty());
    QCOMPARE(ws.band.bandText, QStringLiteral("136 - 174 MHz"));
    QCOMPARE(ws.doc.channels.count(), 1);
    // The channel is the built-in default of that band, as in the "136-174" row of
    // defaultsWithoutTemplates.
    QCOMPARE(ws.doc.channels.at(0).rxFre, QStringLiteral("15500000"));
    QCOMPARE(ws.doc.keys.pf1Long, qint16(8));
    QCOMPARE(ws.doc.dtmf.idCode, QStringLiteral("12345"));
    QCOMPARE(ws.doc.fmPresets[0].freq, QStringLiteral("08750000"));
    QCOMPARE(ws.doc.testPairs[1].columnOneFre, QStringLiteral("44400000"));
    // alarmMode stays at the default 1 although the template holds 0, and the identity band code
    // is 8, the Workspace's own, not the template's.
    QCOMPARE(ws.doc.side.alarmMode, quint8(1));
    QCOMPARE(ws.doc.identity.bandCode, qint16(8));
    QVERIFY(!isModified(ws, m_settings));
}

void TestNewDocument::templateWithAnotherIdentity()
{
    // A template names its own model and band; they come into force.
    Workspace t;
    // The file is saved under the default model's template path, but its own band code is 8; its
    // one channel "150" lies in that band.
    t.band.setBandCode(8);
    addChannel(t.doc.channels, t.band, 1, QStringLiteral("150"));
    QDir().mkpath(m_settings.templateFolder());
    ScriptedPrompt prompt;
    QVERIFY(
        saveDocument(t, m_settings, templatePath(m_settings, QStringLiteral("KQ517"), 0), prompt));
    Workspace ws;
    // An untouched Workspace loads it and switches to band "136 - 174 MHz" with bandLow 136, both
    // taken from the file.
    newDocument(ws, m_settings, false, prompt);
    QCOMPARE(ws.band.bandText, QStringLiteral("136 - 174 MHz"));
    QCOMPARE(ws.band.bandLow, 136);
    QVERIFY(!isModified(ws, m_settings));
}

void TestNewDocument::otherModelCodeKeepsDefaults()
{
    writeTemplate(QStringLiteral("KQ517_0.dat"), {1}, true);
    Workspace ws;
    // With a model code other than the template's, the template is not used: pf1Long stays at the
    // default 0 and the identity keeps "AB12".
    ws.band.modelCode = QStringLiteral("AB12");
    ScriptedPrompt prompt;
    newDocument(ws, m_settings, false, prompt);
    QCOMPARE(ws.doc.keys.pf1Long, qint16(0));
    QCOMPARE(ws.doc.identity.modelCode, QStringLiteral("AB12"));
    QVERIFY(!isModified(ws, m_settings));
}

// Runs the tests without creating any GUI objects.
QTEST_GUILESS_MAIN(TestNewDocument)
#include "document/workspace.h"
#include "tst_new_document.moc"
