// Backups of what was read from radios: names, order, pruning, failures.
#include "app/app_settings.h"
#include "document/backups.h"
#include "document/data_file.h"
#include "radio_data/document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

// Each slot runs in a fresh temporary folder, so backups written by one case never show up in
// another.
class TestBackups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameAndContent();
    void newestFirstAndPruned_data();
    void newestFirstAndPruned();
    void failureIsReported();
    void keepSetting_data();
    void keepSetting();
};

void TestBackups::nameAndContent()
{
    QTemporaryDir dir;
    Document doc;
    doc.identity.modelCode = QStringLiteral("KQ517");
    doc.side.alarmMode = 3;
    const QDateTime when(QDate(2026, 12, 13), QTime(11, 2, 3, 45));
    QString error;
    // Passes a keep limit of 200. On failure writeBackup returns an empty path and fills the error
    // text, which the check prints as its failure message.
    const QString path = writeBackup(doc, dir.path(), when, 200, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    // The name carries the timestamp down to the millisecond. For example, 2026-12-13 11:02:03.045
    // becomes "_20261213-110203-045_", which is the date, then the time, then three digits of
    // milliseconds.
    QVERIFY2(QFileInfo(path).fileName().contains(QStringLiteral("_20261213-110203-045_")),
             qPrintable(path));
    QVERIFY(QFileInfo(path).fileName().endsWith(QStringLiteral(".dat")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), serializeDocument(doc));
    // The side file written beside the backup keeps the document's alarm mode, which is 3 here.
    QCOMPARE(readSideFile(sideFilePath(path)).alarmMode, quint8(3));
    const QList<BackupEntry> list = listBackups(dir.path());
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().when, when);
    // listBackups reads the time back out of the file name, and it also reports an eight-character
    // hash for each entry.
    QCOMPARE(list.first().hash.size(), 8);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestBackups::newestFirstAndPruned_data()
{
    // count is how many backups are written, and keep is the limit passed to every write.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("keep");
    QTest::newRow("under the limit") << 3 << 5;
    QTest::newRow("at the limit") << 4 << 4;
    QTest::newRow("over the limit") << 7 << 3;
    QTest::newRow("keep one") << 3 << 1;
}

void TestBackups::newestFirstAndPruned()
{
    QFETCH(int, count);
    QFETCH(int, keep);
    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    // Written out of order: the age is in the name, not in the writing order.
    QList<int> order;
    // Since 5 shares no factor with 3 or 7, this gives a shuffled order of every index once. For
    // example, count 7 gives 0,5,3,1,6,4,2 and count 3 gives 0,2,1. Count 4 gives 0,1,2,3, because
    // 5 mod 4 is 1.
    for (int i = 0; i < count; ++i)
        order << (i * 5) % count;
    for (int i : order) {
        Document doc;
        doc.opt.squelchLevel = qint16(i); // a different hash each
        // The backups are 61 seconds apart, so every name differs. With count 7 and keep 3, the
        // last one written is index 2, yet the ones that survive are 6, 5 and 4.
        QVERIFY(!writeBackup(doc, dir.path(), start.addSecs(i * 61), keep, nullptr).isEmpty());
    }
    const QList<BackupEntry> list = listBackups(dir.path());
    // A list that is under the limit keeps every backup, and one at or over the limit keeps
    // exactly keep of them.
    QCOMPARE(list.size(), qMin(count, keep));
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list[i].when, start.addSecs((count - 1 - i) * 61));
    // Side files go with their data files.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.NVD")}, QDir::Files).size(),
             list.size());
    // Files that are not backups are never pruned.
    QFile other(QDir(dir.path()).filePath(QStringLiteral("mine.dat")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // A keep limit of 0 removes every backup, while mine.dat does not have a backup's name and is
    // left alone.
    pruneBackups(dir.path(), 0);
    QVERIFY(listBackups(dir.path()).isEmpty());
    QVERIFY(other.exists());
}

void TestBackups::failureIsReported()
{
    QTemporaryDir dir;
    // A file where the folder should be.
    const QString blocked = dir.filePath(QStringLiteral("backups"));
    QFile f(blocked);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString error;
    // The folder cannot be created because a plain file already holds its name, so the write fails
    // without a path and must explain why.
    QVERIFY(writeBackup(Document(), blocked, QDateTime::currentDateTime(), 200, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestBackups::keepSetting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("keep");
    // An unset value, zero and text that is not a number all fall back to 200.
    QTest::newRow("unset") << QString() << 200;
    QTest::newRow("set") << "12" << 12;
    QTest::newRow("zero") << "0" << 200;
    QTest::newRow("not a number") << "many" << 200;
}

void TestBackups::keepSetting()
{
    QFETCH(QString, value);
    QFETCH(int, keep);
    QTemporaryDir dir;
    AppSettings s;
    s.rootFolder = dir.path();
    s.appFolder = dir.filePath(QStringLiteral("V200"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("language"))));
    if (!value.isNull())
        QVERIFY(writeSetup(s, QStringLiteral("BackupKeep"), value));
    // The value is read from the setup file that writeSetup changed.
    QCOMPARE(backupKeep(s), keep);
    // The backup folder sits under rootFolder, not under the V200 appFolder.
    QCOMPARE(backupFolder(s), dir.filePath(QStringLiteral("backups")));
}

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
