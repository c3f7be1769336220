// The atomic writer on a device that fails part-way (a full disk, a pulled
// stick): the old file stays as it was and the caller learns why.
#include "app/file_io.h"
#include "support/fail_target.h"
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFileIo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAndReplaces();
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
    void fullFileSystem();

private:
    QTemporaryDir m_dir;
};

void TestFileIo::writesAndReplaces()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.bin"));
    QString why;
    QVERIFY(writeFileAtomically(path, QByteArray(8597, 'a'), &why));
    QVERIFY(writeFileAtomically(path, QByteArray(5, 'b'), &why));
    QCOMPARE(readAll(path), QByteArray(5, 'b'));
    QVERIFY(why.isEmpty());
}

void TestFileIo::failureKeepsOldFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("passBytes");
    QTest::newRow("short write after 4096 bytes") << int(FailTarget::ShortWrite) << qint64(4096);
    QTest::newRow("short write of nothing") << int(FailTarget::ShortWrite) << qint64(0);
    QTest::newRow("flush fails after 4096 bytes") << int(FailTarget::FlushFails) << qint64(4096);
    QTest::newRow("flush fails with nothing written") << int(FailTarget::FlushFails) << qint64(0);
    QTest::newRow("error recorded, every call succeeded")
        << int(FailTarget::ErrorOnly) << qint64(8597);
    QTest::newRow("commit fails") << int(FailTarget::CommitFails) << qint64(8597);
    QTest::newRow("open fails") << int(FailTarget::OpenFails) << qint64(8597);
}

void TestFileIo::failureKeepsOldFile()
{
    QFETCH(int, mode);
    QFETCH(qint64, passBytes);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.dat"));
    const QByteArray old(8597, 'o');
    QVERIFY(writeFileAtomically(path, old));
    const FailingWrites failing(FailTarget::Mode(mode), passBytes);
    QString why;
    QVERIFY(!writeFileAtomically(path, QByteArray(8597, 'n'), &why));
    QVERIFY2(!why.isEmpty(), "the reason is reported");
    QCOMPARE(readAll(path), old);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.dat")});
}

void TestFileIo::fullFileSystem()
{
    // A real full file system, where the machine lets a test mount one.
    SmallFileSystem fs;
    if (!fs.mounted())
        QSKIP("a tmpfs cannot be mounted here");
    const QString path = fs.filePath(QStringLiteral("kept.dat"));
    const QByteArray old(8597, 'o');
    QVERIFY(writeFileAtomically(path, old));
    QVERIFY(fs.fill());

    QString why;
    QVERIFY(!writeFileAtomically(path, QByteArray(8597, 'n'), &why));
    QVERIFY2(why.contains(QStringLiteral("space")), qPrintable(why));
    QCOMPARE(readAll(path), old);
}

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_file_io.moc"
