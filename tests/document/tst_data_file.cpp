/*
 * These tests check how a document is saved to and opened from its fixed-size data file, together
 * with its side (.NVD) and factory test-data (.ted) companions. Each case builds a Workspace,
 * calls saveDocument, openDocument or serializeDocument, and then checks the file bytes at known
 * offsets or compares the documents that were read back. ScriptedPrompt records every message and
 * question, so the tests can assert which texts were shown. FailingWrites injects failures during
 * a save, so the tests can check what is committed, and in what order, and what is restored
 * afterwards. takeSnapshot and isModified fix which changes count as unsaved.
 */
#include "app/app_settings.h"
#include "app/texts.h"
#include "channels/channel_editor.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/version_table.h"
#include "radio_data/identity.h"
#include "support/fail_target.h"
#include "support/scripted_prompt.h"
#include "support/special_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

namespace {

// Builds a channel record with the given number and receive text. Its offset is seven zeros and
// its TX power is 2; every other field keeps its default.
ChannelRecord channel(int no, const char *rx)
{
    ChannelRecord r;
    r.channelNo = qint16(no);
    r.rxFre = QLatin1String(rx);
    r.shiftFre = QStringLiteral("0000000");
    r.txPower = 2;
    return r;
}

// A document as a new one would be: one channel, defaults elsewhere.
Workspace sampleWorkspace()
{
    Workspace ws;
    ws.doc.channels.append(channel(1, "44000000"));
    ws.doc.dtmf.idCode = QStringLiteral("000");
    ws.doc.dtmf.idCodeLen = 3;
    ws.doc.opt.voicePrompt = 1;
    ws.doc.opt.tailElimMode = 3;
    ws.doc.testPairs[0] = {QStringLiteral("43510000"), QStringLiteral("43510000")};
    ws.doc.identity = {QStringLiteral("KQ517"), 0};
    return ws;
}

// A missing or unreadable file gives an empty array, so a check that a file was not written
// compares against empty bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only, so a failed open marks the test as failed but does not
// stop the caller.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Reads two bytes as a little-endian signed word. For example, bytes 0x08 0x00 give 8, and 0xFF
// 0xFF give -1.
qint16 le16(const QByteArray &b, int at)
{
    return qint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

} // namespace

// m_settings and m_versions are reset before each slot in init, but m_dir lives for the whole run.
// Files left by earlier cases stay in it, which is why some tests remove them first.
class TestDataFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void savedLayout();
    void roundTripKeepsEveryRecord();
    void shortVariantOpens();
    void refusedFiles_data();
    void refusedFiles();
    void otherVersionOffersSwitch();
    void sideFileRules_data();
    void sideFileRules();
    void companionNames_data();
    void companionNames();
    void companionsCommittedFirst();
    void nonRegularTargetsRefused_data();
    void nonRegularTargetsRefused();
    void modifiedTracking_data();
    void modifiedTracking();
    void failedSaveKeepsOldFileAndModified();
    void specialOpenKeepsIdentity();
    void modelChangeIsSaved();
    void factoryCompanionFiles();
    void singleByteTexts();
    void unknownBandOpensUnmodified_data();
    void unknownBandOpensUnmodified();
    void damagedRecordsDropped_data();
    void damagedRecordsDropped();
    void garbageFileOpensEditable();
    void openKeepsTuningPairs_data();
    void openKeepsTuningPairs();

private:
    QTemporaryDir m_dir;
    AppSettings m_settings;
    LanguageTexts m_texts;
    VersionTable m_versions;
    // Returns a file name inside the shared temporary folder.
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
};

// Runs before every test slot. It clears factory test mode and any other setting a test changed,
// and it points both folders into the temporary folder.
void TestDataFile::init()
{
    m_settings = AppSettings();
    m_settings.appFolder = m_dir.filePath(QStringLiteral("V200"));
    m_settings.rootFolder = m_dir.path();
    m_versions = VersionTable(); // no table: only V200 pairs with itself
}

void TestDataFile::savedLayout()
{
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    // A save with nothing to report shows no text at all.
    QVERIFY(saveDocument(ws, m_settings, path("a.dat"), prompt));
    QVERIFY(prompt.texts.isEmpty());
    const QByteArray b = readAll(path("a.dat"));
    // A saved data file is always 8597 bytes long. It starts with the four-character version text,
    // followed by a little-endian word at offset 4.
    QCOMPARE(b.size(), 8597);
    QCOMPARE(b.left(4), QByteArray("V200"));
    QCOMPARE(le16(b, 4), qint16(1));
    QCOMPARE(le16(b, 6), qint16(1));                // ChannelNo of record 1
    QCOMPARE(b.mid(10, 8), QByteArray("44000000")); // RxFre
    QCOMPARE(b.mid(66, 60), QByteArray(60, '\0'));  // record 2 is unused
    QCOMPARE(le16(b, 7686), qint16(1));             // FM preset 1 is empty
    // Test pair 0 is stored as its two eight-digit frequencies written one after the other.
    QCOMPARE(b.mid(7886, 16), QByteArray("4351000043510000"));
    // The model code is stored at offset 8062, and the band code is the word at offset 8069.
    QCOMPARE(b.mid(8062, 5), QByteArray("KQ517"));
    QCOMPARE(le16(b, 8069), qint16(0));
    QCOMPARE(le16(b, 8071 + 2), qint16(1));           // VoicePrompt
    QCOMPARE(b.mid(8107 + 18, 3), QByteArray("000")); // IdCode
    QCOMPARE(le16(b, 8107 + 28), qint16(3));          // IdCodeLen
    QCOMPARE(le16(b, 8561), qint16(10));              // LongPressTime
    // The side file holds the version text followed by one byte, the alarm mode. The sample leaves
    // that byte at its default of 1.
    QCOMPARE(readAll(path("a.NVD")), QByteArray("V200\x01", 5));
    // A successful save gives the workspace a name and records the target as its current file. It
    // also makes the saved state the new baseline, so the workspace no longer counts as modified.
    QVERIFY(!ws.untitled);
    QCOMPARE(ws.currentFile, path("a.dat"));
    QVERIFY(!isModified(ws, m_settings));
}

void TestDataFile::roundTripKeepsEveryRecord()
{
    Workspace ws = sampleWorkspace();
    // Channel 37 gets fields that differ from the defaults, so that a field the file fails to
    // carry would show up in the comparison.
    ChannelRecord c = channel(37, "43612500");
    c.shiftDir = 2;
    c.shiftFre = QStringLiteral("0500000");
    c.rxTone = 167;
    c.txTone = 12;
    c.busyLock = 2;
    c.autoDial2 = 16;
    c.scanSkip = 1;
    ws.doc.channels.append(c);
    ws.doc.fmPresets[3] = {0, QStringLiteral("08755000")};
    ws.doc.dtmf.codeMemory[15] = {5, QStringLiteral("12*#A")};
    ws.doc.dtmf.idCode = QStringLiteral("1234567890");
    ws.doc.dtmf.idCodeLen = 10;
    ws.doc.message.lines[1] = QStringLiteral("HELLO  "); // trailing blanks survive
    ws.doc.message.lines[3] = QStringLiteral("0123456789ABCDEF");
    ws.doc.keys.pf2Short = 22;
    ws.doc.scan.priority2Channel = 16;
    ws.doc.alert.alarmCycle = 255;
    ws.doc.forbidInit = 1;
    ws.doc.side.alarmMode = 0;
    ScriptedPrompt prompt;
    QVERIFY(saveDocument(ws, m_settings, path("r.dat"), prompt));

    Workspace back;
    // Opening fills a separate, empty workspace, so every value that matches must have come from
    // the file.
    QCOMPARE(openDocument(back, m_settings, m_versions, path("r.dat"), false, prompt, m_texts),
             OpenResult::Opened);
    QVERIFY(prompt.texts.isEmpty());
    QCOMPARE(back.doc.channels, ws.doc.channels);
    QCOMPARE(back.doc.fmPresets, ws.doc.fmPresets);
    QCOMPARE(back.doc.dtmf.codeMemory[15], ws.doc.dtmf.codeMemory[15]);
    QCOMPARE(back.doc.dtmf.idCode, ws.doc.dtmf.idCode);
    QCOMPARE(back.doc.message.lines, ws.doc.message.lines);
    QCOMPARE(back.doc.keys, ws.doc.keys);
    QCOMPARE(back.doc.scan, ws.doc.scan);
    QCOMPARE(back.doc.alert, ws.doc.alert);
    QCOMPARE(back.doc.forbidInit, qint16(1));
    QCOMPARE(back.doc.side.alarmMode, quint8(0));
    QCOMPARE(back.band.modelCode, QStringLiteral("KQ517"));
    // The band text is derived on open from model KQ517 and band code 0.
    QCOMPARE(back.band.bandText, QStringLiteral("400 - 480 MHz"));
    QVERIFY(!back.untitled);
    QVERIFY(!isModified(back, m_settings));
    // Saving what was opened writes the same bytes.
    QVERIFY(saveDocument(back, m_settings, path("r2.dat"), prompt));
    // Saving the opened document gives bytes identical to the original file, so nothing is lost or
    // renormalised on the way through.
    QCOMPARE(readAll(path("r2.dat")), readAll(path("r.dat")));
}

void TestDataFile::shortVariantOpens()
{
    Workspace ws = sampleWorkspace();
    ws.doc.forbidInit = 1;
    ScriptedPrompt prompt;
    QVERIFY(saveDocument(ws, m_settings, path("s.dat"), prompt));
    // Cuts the file to 8595 bytes. Files two bytes short are accepted, whereas 8596 and 8598 bytes
    // are refused in refusedFiles.
    writeAll(path("s.dat"), readAll(path("s.dat")).left(8595));
    Workspace back;
    QCOMPARE(openDocument(back, m_settings, m_versions, path("s.dat"), false, prompt, m_texts),
             OpenResult::Opened);
    QCOMPARE(back.doc.channels.count(), 1);
    // ForbidInit had been saved as 1, but it comes back as 0 from the shorter file.
    QCOMPARE(back.doc.forbidInit, qint16(0));
}

void TestDataFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("text");
    // Each bad file is made from a valid one, so only the changed aspect causes the refusal: its
    // length, its first four bytes, or the file being empty.
    const QByteArray good = serializeDocument(sampleWorkspace().doc);
    QTest::newRow("8596 bytes") << good.left(8596) << int(OpenResult::WrongSize) << 9033;
    QTest::newRow("8598 bytes") << good + 'x' << int(OpenResult::WrongSize) << 9033;
    QTest::newRow("not a version text")
        << QByteArray("XYZW") + good.mid(4) << int(OpenResult::NotADataFile) << 9065;
    // The version text is matched with its case, so "v200" is rejected.
    QTest::newRow("lower-case v") << QByteArray("v200") + good.mid(4)
                                  << int(OpenResult::NotADataFile) << 9065;
    QTest::newRow("empty file") << QByteArray() << int(OpenResult::NotADataFile) << 9065;
}

void TestDataFile::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(int, text);
    writeAll(path("bad.dat"), content);
    Workspace ws = sampleWorkspace();
    // Makes the workspace differ from a fresh sample, so that a refused open which reset it would
    // be noticed.
    ws.doc.channels.at(0).txPower = 1;
    const Workspace before = ws;
    ScriptedPrompt prompt;
    QCOMPARE(int(openDocument(ws, m_settings, m_versions, path("bad.dat"), false, prompt, m_texts)),
             result);
    // Exactly one message is shown, and its number comes from the row.
    QCOMPARE(prompt.texts, QList<int>{text});
    // A refused open leaves the channels, the current file and the untitled flag exactly as they
    // were.
    QCOMPARE(ws.doc.channels, before.doc.channels);
    QCOMPARE(ws.currentFile, before.currentFile);
    QCOMPARE(ws.untitled, before.untitled);

    prompt.clear();
    // A file that does not exist gives a file error with text 9002, which is a different result
    // from a refused file.
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("missing.dat"), false, prompt, m_texts),
             OpenResult::FileError);
    QCOMPARE(prompt.texts, QList<int>{9002});
}

void TestDataFile::otherVersionOffersSwitch()
{
    QByteArray b = serializeDocument(sampleWorkspace().doc);
    // Same layout, but the header names a version other than the app's own V200.
    b.replace(0, 4, "V210");
    writeAll(path("v.dat"), b);
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    // The prompt answers yes to the question of whether to switch versions.
    prompt.defaultAnswer = true;
    bool switched = true;
    // The program name and the switched flag are extra arguments. The flag starts as true, so the
    // check proves that openDocument cleared it.
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("v.dat"), false, prompt, m_texts,
                          QStringLiteral("m52t-cps"), &switched),
             OpenResult::OtherVersion);
    QCOMPARE(prompt.questions.size(), 1);
    // The question shows both versions in dotted form, so V210 reads as V2.10 and V200 as V2.00.
    QVERIFY(prompt.questions[0].contains(QStringLiteral("V2.10")));
    QVERIFY(prompt.questions[0].contains(QStringLiteral("V2.00")));
    QVERIFY(!switched);
    QCOMPARE(prompt.texts, QList<int>{9063}); // nothing is paired with V210
    // The document already in the workspace is kept.
    QCOMPARE(ws.doc.channels.count(), 1);
}

void TestDataFile::sideFileRules_data()
{
    QTest::addColumn<QByteArray>("side");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("alarmMode");
    // Only a side file of exactly five bytes supplies the alarm mode. Six bytes, four bytes or a
    // missing file all give the default of 1.
    QTest::newRow("5 bytes") << QByteArray("V200\x00", 5) << true << 0;
    QTest::newRow("6 bytes: defaults") << QByteArray("V200\x00\x00", 6) << true << 1;
    QTest::newRow("4 bytes: defaults") << QByteArray("V200") << true << 1;
    QTest::newRow("missing: defaults") << QByteArray() << false << 1;
}

void TestDataFile::sideFileRules()
{
    QFETCH(QByteArray, side);
    QFETCH(bool, present);
    QFETCH(int, alarmMode);
    writeAll(path("x.dat"), serializeDocument(sampleWorkspace().doc));
    // The shared folder may still hold x.NVD from an earlier row, so it is removed before this row
    // decides whether one exists.
    QFile::remove(path("x.NVD"));
    if (present)
        writeAll(path("x.NVD"), side);
    QCOMPARE(sideFilePath(path("x.dat")), path("x.NVD"));
    Workspace ws;
    ScriptedPrompt prompt;
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("x.dat"), false, prompt, m_texts),
             OpenResult::Opened);
    QCOMPARE(int(ws.doc.side.alarmMode), alarmMode);
    // The side version is V200 even when no side file exists.
    QCOMPARE(ws.doc.side.version, QStringLiteral("V200"));
}

void TestDataFile::companionNames_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("ted");
    // A three-letter extension of any case is replaced. The side suffix is always upper-case NVD
    // and the test-data suffix is always lower-case ted.
    QTest::newRow("three-letter extension") << "dir/radio.dat"
                                            << "dir/radio.NVD"
                                            << "dir/radio.ted";
    QTest::newRow("upper-case extension") << "RADIO.DAT"
                                          << "RADIO.NVD"
                                          << "RADIO.ted";
    // Without a three-letter extension the suffix is appended instead. A dot in a folder name does
    // not count as an extension, and extensions of four letters or two letters are kept.
    QTest::newRow("no extension stays in its folder") << "dir/sub/ab"
                                                      << "dir/sub/ab.NVD"
                                                      << "dir/sub/ab.ted";
    QTest::newRow("dot in the folder, none in the name") << "my.v2/ab"
                                                         << "my.v2/ab.NVD"
                                                         << "my.v2/ab.ted";
    QTest::newRow("four-letter extension") << "a.data"
                                           << "a.data.NVD"
                                           << "a.data.ted";
    QTest::newRow("two-letter extension") << "a.da"
                                          << "a.da.NVD"
                                          << "a.da.ted";
    QTest::newRow("short name") << "ab"
                                << "ab.NVD"
                                << "ab.ted";
}

void TestDataFile::companionNames()
{
    QFETCH(QString, data);
    QFETCH(QString, side);
    QFETCH(QString, ted);
    QCOMPARE(sideFilePath(data), side);
    QCOMPARE(companionTestDataPath(data), ted);

    // A save writes exactly the data file and its companions, in its folder.
    const QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("save"));
    // The row's relative path is placed under a fresh "save" folder, so its subfolders exist and
    // the file listing can only contain files this save wrote.
    const QString target = base + QLatin1Char('/') + data;
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    // Factory test mode is switched on only around this save, so that the .ted companion is
    // written too.
    m_settings.factoryTestMode = true;
    const bool saved = saveDocument(ws, m_settings, target, prompt);
    m_settings.factoryTestMode = false;
    QVERIFY(saved);
    QStringList files;
    // Walks every subfolder and lists each file relative to base, so the result can be compared
    // with the row's expected names.
    for (QDirIterator it(base, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(base).relativeFilePath(it.next());
    files.sort();
    QStringList expected{data, side, ted};
    expected.sort();
    QCOMPARE(files, expected);
}

void TestDataFile::companionsCommittedFirst()
{
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    m_settings.factoryTestMode = true;
    // Makes the first .ted save different from the later ones, so that the old copy can be told
    // apart.
    ws.testData.bytes[0] = 1;
    QVERIFY(saveDocument(ws, m_settings, path("pair.dat"), prompt));
    const QByteArray oldData = readAll(path("pair.dat"));
    const QByteArray oldSide = readAll(path("pair.NVD"));
    const QByteArray oldTed = readAll(path("pair.ted"));

    // The side file and the test data go first, the data file last.
    ws.doc.side.alarmMode = 0;
    ws.testData.bytes[0] = 2;
    ws.doc.channels.at(0).txPower = 0;
    {
        // The ".none" suffix matches none of the three files, and the save succeeds. This run only
        // records the order in which files are committed.
        const FailingWrites recorded(FailTarget::CommitFails, 0, QStringLiteral(".none"));
        QVERIFY(saveDocument(ws, m_settings, path("pair.dat"), prompt));
        QCOMPARE(recorded.paths(),
                 QStringList({path("pair.NVD"), path("pair.ted"), path("pair.dat")}));
    }
    // The alarm mode changed, so the side file that was committed first now holds new bytes.
    QVERIFY(readAll(path("pair.NVD")) != oldSide);

    // When the data file fails, both companions are put back as they were.
    QVERIFY(saveDocument(ws, m_settings, path("pair.dat"), prompt)); // the new state on disk
    // The disk is reset to the older files while the workspace keeps its newer state, so a restore
    // can be told apart from a new write.
    writeAll(path("pair.dat"), oldData);
    writeAll(path("pair.NVD"), oldSide);
    writeAll(path("pair.ted"), oldTed);
    ws.doc.channels.at(0).txPower = 1;
    prompt.clear();
    {
        // Only the .dat file fails; it runs out of room after 100 bytes, once both companions have
        // been written.
        const FailingWrites failing(FailTarget::FlushFails, 100, QStringLiteral(".dat"));
        QVERIFY(!saveDocument(ws, m_settings, path("pair.dat"), prompt));
    }
    // The failed save shows text 9002 once, and all three files come back byte for byte.
    QCOMPARE(prompt.texts, QList<int>{9002});
    QCOMPARE(readAll(path("pair.dat")), oldData);
    QCOMPARE(readAll(path("pair.NVD")), oldSide);
    QCOMPARE(readAll(path("pair.ted")), oldTed);

    // Companions that did not exist before are removed again.
    {
        // fresh.dat and its companions did not exist before. When the data file's commit fails,
        // the companions written ahead of it are deleted.
        const FailingWrites failing(FailTarget::CommitFails, 0, QStringLiteral(".dat"));
        QVERIFY(!saveDocument(ws, m_settings, path("fresh.dat"), prompt));
    }
    QVERIFY(!QFile::exists(path("fresh.dat")));
    QVERIFY(!QFile::exists(path("fresh.NVD")));
    QVERIFY(!QFile::exists(path("fresh.ted")));
    // Switched off again so that the rest of this slot runs in normal mode; init clears it for the
    // next slot anyway.
    m_settings.factoryTestMode = false;
}

void TestDataFile::nonRegularTargetsRefused_data()
{
    // The rows come from the shared support helpers, and each row gives a kind of target and the
    // reason text expected for it.
    addNonRegularTargetRows();
}

void TestDataFile::nonRegularTargetsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.dat"));
    // Puts something other than a regular file at the target name.
    QVERIFY(makeNonRegularTarget(kind, target));
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    QVERIFY(!saveDocument(ws, m_settings, target, prompt));
    QCOMPARE(prompt.texts, QList<int>{9002});
    // The detail line is the native path, a colon and space, and then the reason from the row.
    QCOMPARE(prompt.details.value(0),
             QDir::toNativeSeparators(target) + QStringLiteral(": ") + reason);
    // The target is what it was, and no companion was written beside it.
    QVERIFY(!QFileInfo(target).isFile());
    // System entries are included in the listing, so that a special file would be counted too. The
    // folder holds only the original target, and nothing was written beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("target.dat")});
}

void TestDataFile::modifiedTracking_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("modified");
    // Only some changes count as modified, which shows that the snapshot does not compare every
    // field. The IdCode rows work with IdCodeLen 3: "0009" still begins with "000" and is
    // unchanged, while "009" differs within the first three characters.
    QTest::newRow("nothing") << 0 << false;
    QTest::newRow("TxPower of a channel") << 1 << true;
    QTest::newRow("an FM preset") << 2 << false;
    QTest::newRow("test pair 12 (not in the file)") << 3 << false;
    QTest::newRow("test pair 11") << 4 << true;
    QTest::newRow("a channel added") << 5 << true;
    QTest::newRow("IdCode beyond IdCodeLen") << 6 << false;
    QTest::newRow("IdCode within IdCodeLen") << 7 << true;
    QTest::newRow("AlarmMode") << 8 << true;
    QTest::newRow("the band") << 9 << true;
    QTest::newRow("ForbidInit") << 10 << true;
    QTest::newRow("RxStep only") << 11 << true;
    QTest::newRow("RxBlank only") << 12 << false;
}

void TestDataFile::modifiedTracking()
{
    QFETCH(int, change);
    QFETCH(bool, modified);
    Workspace ws = sampleWorkspace();
    // The sample becomes the unmodified baseline.
    takeSnapshot(ws, m_settings);
    QVERIFY(!isModified(ws, m_settings));
    switch (change) {
    // channels.at gives a record that can be written to, so each case changes the sample in place.
    case 1: ws.doc.channels.at(0).txPower = 0; break;
    case 2: ws.doc.fmPresets[0] = {0, QStringLiteral("08750000")}; break;
    case 3: ws.doc.testPairs[11].columnOneFre = QStringLiteral("40000000"); break;
    case 4: ws.doc.testPairs[10].columnOneFre = QStringLiteral("40000000"); break;
    case 5: ws.doc.channels.append(channel(2, "44100000")); break;
    case 6: ws.doc.dtmf.idCode = QStringLiteral("0009"); break;
    case 7: ws.doc.dtmf.idCode = QStringLiteral("009"); break;
    case 8: ws.doc.side.alarmMode = 0; break;
    case 9: ws.band.setBandCode(8); break;
    case 10: ws.doc.forbidInit = 1; break;
    case 11: ws.doc.channels.at(0).rxStep = 1; break;
    case 12: ws.doc.channels.at(0).rxBlank = 1; break;
    default: break;
    }
    QCOMPARE(isModified(ws, m_settings), modified);
}

void TestDataFile::failedSaveKeepsOldFileAndModified()
{
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    // This save sets the current file to keep.dat, and the later failed saves must not change
    // that.
    QVERIFY(saveDocument(ws, m_settings, path("keep.dat"), prompt));
    const QByteArray old = readAll(path("keep.dat"));

    // A folder that does not exist fails even for root.
    ws.doc.channels.at(0).txPower = 0;
    const QString bad = m_dir.filePath(QStringLiteral("no/such/folder/keep.dat"));
    // The missing folders are not created, so the save fails before writing anything.
    QVERIFY(!saveDocument(ws, m_settings, bad, prompt));
    QCOMPARE(prompt.texts, QList<int>{9002});
    QVERIFY2(
        prompt.details.value(0).startsWith(QDir::toNativeSeparators(bad) + QStringLiteral(": ")),
        qPrintable(prompt.details.value(0)));
    // After a failed save the document still counts as modified and keeps its previous current
    // file.
    QVERIFY(isModified(ws, m_settings));
    QCOMPARE(ws.currentFile, path("keep.dat"));
    QVERIFY(!QFile::exists(bad));

    // A full disk part-way through the file: the old file stays, and the
    // message names the file and the system's reason.
    prompt.clear();
    {
        // With no suffix given, the limit of 4096 bytes applies to any file. The side file is
        // written first, so it is the one that fails.
        const FailingWrites full(FailTarget::FlushFails, 4096);
        QVERIFY(!saveDocument(ws, m_settings, path("keep.dat"), prompt));
    }
    QCOMPARE(prompt.texts, QList<int>{9002});
    // The side file goes first, so it is the one that meets the full disk;
    // the message names the chosen file and, in parentheses, the companion.
    QCOMPARE(prompt.details.value(0),
             QDir::toNativeSeparators(path("keep.dat")) +
                 QStringLiteral(": No space left on device (%1)")
                     .arg(QDir::toNativeSeparators(path("keep.NVD"))));
    // The old data file is untouched, and the document stays modified.
    QCOMPARE(readAll(path("keep.dat")), old);
    QVERIFY(isModified(ws, m_settings));

    // A data file whose side file cannot be written is not counted as saved,
    // and the data file itself is left as it was.
    prompt.clear();
    QDir().mkpath(path("blocked.NVD")); // a folder where the side file would go
    // The side file cannot be written, so saveDocument reports failure and shows text 9002.
    QVERIFY(saveDocument(ws, m_settings, path("blocked.dat"), prompt) == false);
    QCOMPARE(prompt.texts, QList<int>{9002});
    QVERIFY(isModified(ws, m_settings));
    QCOMPARE(readAll(path("keep.dat")), old);
}

void TestDataFile::specialOpenKeepsIdentity()
{
    Workspace other = sampleWorkspace();
    // Both the band and the identity carry band code 8, so the file stores 8 at offset 8069.
    other.band.setBandCode(8);
    other.doc.identity.bandCode = 8;
    ScriptedPrompt prompt;
    QVERIFY(saveDocument(other, m_settings, path("vhf.dat"), prompt));
    QByteArray b = readAll(path("vhf.dat"));
    QCOMPARE(le16(b, 8069), qint16(8));

    Workspace ws;
    // Passing true selects the special open. The workspace keeps band 0, and its band text stays
    // 400 - 480 MHz, even though the file holds band 8.
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("vhf.dat"), true, prompt, m_texts),
             OpenResult::Opened);
    QCOMPARE(ws.band.bandText, QStringLiteral("400 - 480 MHz"));
    QCOMPARE(ws.doc.identity.bandCode, qint16(0));
    // The special open does not leave the document modified.
    QVERIFY(!isModified(ws, m_settings));

    // Special open skips the version check.
    b.replace(0, 4, "ABCD");
    writeAll(path("odd.dat"), b);
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("odd.dat"), true, prompt, m_texts),
             OpenResult::Opened);
    // The document takes the app's own version V200, not the four bytes that were in the file.
    QCOMPARE(ws.doc.version, QStringLiteral("V200"));
}

void TestDataFile::modelChangeIsSaved()
{
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    QVERIFY(saveDocument(ws, m_settings, path("m.dat"), prompt));
    QVERIFY(openDocument(ws, m_settings, m_versions, path("m.dat"), false, prompt, m_texts) ==
            OpenResult::Opened);
    // Choosing the 136 - 174 MHz band marks the document as modified. The save writes band code 8
    // and keeps the model code KQ517.
    ws.band.setBandText(QStringLiteral("136 - 174 MHz"));
    QVERIFY(isModified(ws, m_settings));
    QVERIFY(saveDocument(ws, m_settings, path("m.dat"), prompt));
    const QByteArray b = readAll(path("m.dat"));
    QCOMPARE(b.mid(8062, 5), QByteArray("KQ517"));
    QCOMPARE(le16(b, 8069), qint16(8));
}

void TestDataFile::factoryCompanionFiles()
{
    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    // Outside factory test mode no companion file is written.
    QVERIFY(saveDocument(ws, m_settings, path("f.dat"), prompt));
    // Outside factory test mode the save writes no .ted file, not even an empty one.
    QVERIFY(!QFile::exists(path("f.ted")));

    m_settings.factoryTestMode = true;
    ws.testData.bytes[0] = 7;
    ws.testData.bytes[15] = 0xA5;
    QVERIFY(saveDocument(ws, m_settings, path("f.dat"), prompt));
    QCOMPARE(companionTestDataPath(path("f.dat")), path("f.ted"));
    const QByteArray ted = readAll(path("f.ted"));
    // The .ted file holds exactly the 16 test-data bytes, in order.
    QCOMPARE(ted.size(), 16);
    QCOMPARE(quint8(ted[0]), quint8(7));
    QCOMPARE(quint8(ted[15]), quint8(0xA5));
    QVERIFY(!isModified(ws, m_settings));
    // In factory test mode the test data counts toward modified.
    ws.testData.bytes[1] = 1;
    QVERIFY(isModified(ws, m_settings));

    // A longer .ted file gives its first 16 bytes.
    writeAll(path("f.ted"), QByteArray(20, '\x09'));
    Workspace back;
    QCOMPARE(openDocument(back, m_settings, m_versions, path("f.dat"), false, prompt, m_texts),
             OpenResult::Opened);
    // Byte 15 comes from the longer file, so the open read the new .ted file's first 16 bytes.
    QCOMPARE(back.testData.bytes[15], quint8(9));
    m_settings.factoryTestMode = false;
}

void TestDataFile::singleByteTexts()
{
    Workspace ws = sampleWorkspace();
    // A character that has a single-byte Latin-1 form, another that has none, and a plain letter.
    ws.doc.message.lines[0] = QStringLiteral("Ä中B");
    const QByteArray b = serializeDocument(ws.doc);
    QCOMPARE(b.size(), 8597);
    // The text starts at offset 8497. Ä is stored as the byte 0xC4, 中 becomes '?', B stays B, and
    // the rest of the field is zero-filled.
    QCOMPARE(b.mid(8497, 4), QByteArray("\xC4?B\0", 4));
}

void TestDataFile::unknownBandOpensUnmodified_data()
{
    QTest::addColumn<int>("bandCode");
    // These codes have no band text, and 8 is included as a listed band for comparison.
    QTest::newRow("15") << 15;
    QTest::newRow("18") << 18;
    QTest::newRow("31") << 31;
    QTest::newRow("33") << 33;
    QTest::newRow("255") << 255;
    QTest::newRow("-1") << -1;
    QTest::newRow("8 (a listed band)") << 8;
}

void TestDataFile::unknownBandOpensUnmodified()
{
    // A band code without a band text: a just-opened file is unmodified and
    // saves its band code as it came.
    QFETCH(int, bandCode);
    ScriptedPrompt prompt;
    Workspace other = sampleWorkspace();
    QVERIFY(saveDocument(other, m_settings, path("band.dat"), prompt));
    QByteArray b = readAll(path("band.dat"));
    // Writes the code as a little-endian word at offset 8069, so -1 becomes 0xFF 0xFF and 255
    // becomes 0xFF 0x00.
    b[8069] = char(bandCode & 0xFF);
    b[8070] = char((bandCode >> 8) & 0xFF);
    writeAll(path("band.dat"), b);

    Workspace ws;
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("band.dat"), false, prompt, m_texts),
             OpenResult::Opened);
    QVERIFY(!isModified(ws, m_settings));
    QVERIFY(saveDocument(ws, m_settings, path("band2.dat"), prompt));
    // The save writes exactly the opened bytes, unknown code included.
    QCOMPARE(readAll(path("band2.dat")), b);
}

void TestDataFile::damagedRecordsDropped_data()
{
    QTest::addColumn<QList<int>>("numbers");  // of the file's records, in order
    QTest::addColumn<QStringList>("receive"); // their RX
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QString>("message"); // the report in English, "" for none
    const QStringList good{"44000000", "44012500", "44025000", "44037500"};
    // A record is dropped if its number is outside 1 to 128, if its number was already used, or if
    // its receive text is not a number. Positions count in groups of 16: number 18 is group 2
    // position 2 and number 6 is group 1 position 6.
    QTest::newRow("sound file") << QList<int>{1, 2, 17, 128} << good << QList<int>{1, 2, 17, 128}
                                << "";
    QTest::newRow("numbers outside 1..128")
        << QList<int>{0, 2, 129, -5} << good << QList<int>{2}
        << "3 damaged channel records were left out when the file was opened:\n"
           "channel number outside 1 to 128: 3";
    // The first record numbered 3 is kept and the two later ones are dropped.
    QTest::newRow("a number used twice")
        << QList<int>{3, 3, 4, 3} << good << QList<int>{3, 4}
        << "2 damaged channel records were left out when the file was opened:\n"
           "channel number used twice: 2";
    QTest::newRow("RX not a number")
        << QList<int>{1, 18, 20, 128} << QStringList{"44000000", "ABCDEFGH", "4401 500", "44037500"}
        << QList<int>{1, 128}
        << "2 damaged channel records were left out when the file was opened:\n"
           "receive frequency not a number: group 2 position 2, group 2 position 4";
    // A blank receive text, eight F's or a seven-digit text are not counted as damage.
    QTest::newRow("blank RX and short digits are no damage")
        << QList<int>{1, 2, 3, 4} << QStringList{"", "FFFFFFFF", "4400000", "44000000"}
        << QList<int>{1, 2, 3, 4} << "";
    // Number 200 is out of range, the second 5 is a duplicate, and 6 has the non-numeric receive
    // "-4400000", which leaves only 5.
    QTest::newRow("every reason")
        << QList<int>{200, 5, 5, 6} << QStringList{"44000000", "44000000", "44000000", "-4400000"}
        << QList<int>{5}
        << "3 damaged channel records were left out when the file was opened:\n"
           "channel number outside 1 to 128: 1\n"
           "channel number used twice: 1\n"
           "receive frequency not a number: group 1 position 6";
}

void TestDataFile::damagedRecordsDropped()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, receive);
    QFETCH(QList<int>, kept);
    QFETCH(QString, message);
    Workspace other = sampleWorkspace();
    other.doc.channels.clear();
    for (int i = 0; i < numbers.size(); ++i)
        other.doc.channels.append(channel(numbers[i], receive[i].toLatin1().constData()));
    writeAll(path("damaged.dat"), serializeDocument(other.doc));

    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    LoadReport report;
    // Starting from 99 shows that the open replaces the report's counts instead of adding to them.
    report.numberedTwice = 99; // replaced by the open
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("damaged.dat"), false, prompt, m_texts,
                          QString(), nullptr, &report),
             OpenResult::Opened);
    QVERIFY(prompt.texts.isEmpty()); // the caller tells of the report
    QList<int> numbersKept;
    for (const ChannelRecord &r : ws.doc.channels.records())
        numbersKept << r.channelNo;
    QCOMPARE(numbersKept, kept);
    QCOMPARE(report.count(), numbers.size() - kept.size());
    // The English language file from the app folder gives the report's wording.
    const LanguageTexts english(QStringLiteral(M52T_APP_DIR "/language/english.ini"));
    QCOMPARE(loadReportText(report, english, false), message);
    // Dropping damaged records does not make the opened document count as modified.
    QVERIFY(!isModified(ws, m_settings));
}

void TestDataFile::garbageFileOpensEditable()
{
    // A file of the right size that starts with "V200" and holds garbage.
    QRandomGenerator random(9012);
    QByteArray b(kDataFileSize, Qt::Uninitialized);
    for (char &c : b)
        c = char(random.bounded(256));
    b.replace(0, 4, "V200");
    // Sets the word at offset 4 to 128; the check below shows that kept and reported records then
    // add up to 128.
    b[4] = char(128);
    b[5] = 0;
    b.replace(8062, 7, QByteArray("\x01K\x1bQ\x7f\x05Z", 7)); // model code with control characters
    writeAll(path("garbage.dat"), b);

    Workspace ws = sampleWorkspace();
    ScriptedPrompt prompt;
    LoadReport report;
    QCOMPARE(openDocument(ws, m_settings, m_versions, path("garbage.dat"), false, prompt, m_texts,
                          QString(), nullptr, &report),
             OpenResult::Opened);
    QCOMPARE(report.count() + ws.doc.channels.count(), 128);
    // Random two-byte numbers rarely fall in 1 to 128, so most records are reported as out of
    // range.
    QVERIFY(report.numberedOutside > 100);
    for (const ChannelRecord &r : ws.doc.channels.records()) {
        QVERIFY(r.channelNo >= 1 && r.channelNo <= 128);
        QVERIFY(!isDamagedReceive(r.rxFre));
    }
    // The name of a model code with control characters is not shown; the
    // code itself is kept.
    QCOMPARE(ws.band.modelCode, QString::fromLatin1("\x01K\x1bQ\x7f\x05Z"));
    // modelNameOf returns an empty name for a code containing control characters. A plain code
    // such as AB12 is returned as it is.
    QCOMPARE(modelNameOf(ws.band.modelCode, ws.band.bandText), QString());
    QCOMPARE(modelNameOf(QStringLiteral("AB12"), ws.band.bandText), QStringLiteral("AB12"));
    // Still a document: a channel can be added where none is.
    int free = 1;
    // Finds the lowest number not taken by a kept record.
    while (ws.doc.channels.byNumber(free))
        ++free;
    // Adding a channel succeeds on the recovered document and marks it as modified.
    QVERIFY(addChannel(ws.doc.channels, ws.band, free, QStringLiteral("440")));
    QVERIFY(isModified(ws, m_settings));
}

void TestDataFile::openKeepsTuningPairs_data()
{
    QTest::addColumn<bool>("special");
    QTest::newRow("Open") << false;
    QTest::newRow("Special Open") << true;
}

void TestDataFile::openKeepsTuningPairs()
{
    // Pairs 12..16 are the radio's own tuning: a read brings them, an Open
    // of a data file (which does not hold them) leaves them, and the next
    // write sends them back.
    QFETCH(bool, special);
    ScriptedPrompt prompt;
    Workspace other = sampleWorkspace();
    QVERIFY(saveDocument(other, m_settings, path("pairs.dat"), prompt));

    Workspace ws = sampleWorkspace();
    // The baseline is taken before the read, so the pairs decoded below are not part of it.
    takeSnapshot(ws, m_settings);
    // Every byte outside the tuning block reads as 0xFF.
    ws.image.fillAll(0xFF);
    const QByteArray tuning = QByteArray::fromHex("40012345400054324206789042055555"
                                                  "44011111440022224606333347054444"
                                                  "4799555548006666");
    // Places 40 tuning bytes at 0x0A58, which decodeImage turns into test pairs 11 to 15.
    ws.image.setBytes(0x0A58, tuning);
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags); // a read: the snapshot is not retaken
    // Pair index 11 now holds the first frequency from the image.
    QCOMPARE(ws.doc.testPairs[11].columnOneFre, QStringLiteral("40012345"));

    QCOMPARE(openDocument(ws, m_settings, m_versions, path("pairs.dat"), special, prompt, m_texts),
             OpenResult::Opened);
    QVERIFY(prompt.texts.isEmpty());
    // After the open, pairs 11 to 15 still hold the values from the read.
    QCOMPARE(ws.doc.testPairs[11].columnOneFre, QStringLiteral("40012345"));
    QCOMPARE(ws.doc.testPairs[15].columnTwoFre, QStringLiteral("48006666"));
    // Pair 0 comes from the file.
    QCOMPARE(ws.doc.testPairs[0], other.doc.testPairs[0]);
    // The open makes a new baseline, so the document is unmodified.
    QVERIFY(!isModified(ws, m_settings));
    encodeImage(ws);
    // Encoding writes the same 40 bytes back at 0x0A58.
    QCOMPARE(ws.image.bytes(0x0A58, 40), tuning);
}

// Runs without a GUI, since none of these tests show a window.
QTEST_GUILESS_MAIN(TestDataFile)
#include "document/workspace.h"
#include "tst_data_file.moc"
