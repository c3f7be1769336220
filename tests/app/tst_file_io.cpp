// The atomic writer on a device that fails part-way (a full disk, a pulled
// stick): the old file stays as it was and the caller learns why.
#include "app/file_io.h"
#include "support/fail_target.h"
#include "support/small_file_system.h"
#include "support/special_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

namespace {

// Returns an empty array when the file cannot be opened, so a missing target never equals the
// non-empty contents the tests expect and still fails the comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each slot drives writeFileAtomically and then checks the bytes on disk, the reason string and
// what else is left in the directory.
class TestFileIo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAndReplaces();
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
    void fullFileSystem();
    void nonRegularTargetsRefused_data();
    void nonRegularTargetsRefused();
    void strayTemporariesRemoved();
    void permissionsAndLinks();

private:
    // Used only by writesAndReplaces; the other slots make their own QTemporaryDir, so their
    // directory listings see only their own files.
    QTemporaryDir m_dir;
};

// The second payload (5 bytes) is far shorter than the first (8597), so reading back exactly five
// 'b' bytes shows the file was replaced whole and not overwritten in place with a tail of 'a' left
// over.
void TestFileIo::writesAndReplaces()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.bin"));
    QString why;
    QVERIFY(writeFileAtomically(path, QByteArray(8597, 'a'), &why));
    QVERIFY(writeFileAtomically(path, QByteArray(5, 'b'), &why));
    QCOMPARE(readAll(path), QByteArray(5, 'b'));
    // A run of successful writes leaves the reason string untouched.
    QVERIFY(why.isEmpty());
}

// passBytes is how far a write may get before the chosen failure. 0 fails before any byte, 4096
// fails part-way through the 8597-byte payload, and 8597 lets every byte through, so the failure
// must come from the error flag, the commit or the open.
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

// The old file is written before the FailingWrites object exists, so only the second write meets
// the failure, and the check runs in a fresh directory.
void TestFileIo::failureKeepsOldFile()
{
    QFETCH(int, mode);
    QFETCH(qint64, passBytes);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.dat"));
    const QByteArray old(8597, 'o');
    QVERIFY(writeFileAtomically(path, old));
    // Constructed after the first write and kept until the end of the function, so it covers the
    // second writeFileAtomically call.
    const FailingWrites failing(FailTarget::Mode(mode), passBytes);
    QString why;
    // The new bytes have the same length as the old but a different value ('n' against 'o'), so
    // any partial replacement shows up in the comparison below.
    QVERIFY(!writeFileAtomically(path, QByteArray(8597, 'n'), &why));
    QVERIFY2(!why.isEmpty(), "the reason is reported");
    QCOMPARE(readAll(path), old);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.dat")});
}

// Needs a small mounted file system; without one the test is skipped, not failed.
void TestFileIo::fullFileSystem()
{
    // A real full file system, where the machine lets a test mount one.
    SmallFileSystem fs;
    if (!fs.mounted())
        QSKIP("a tmpfs cannot be mounted here");
    const QString path = fs.filePath(QStringLiteral("kept.dat"));
    const QByteArray old(8597, 'o');
    QVERIFY(writeFileAtomically(path, old));
    // Filled only after the old file exists, so just the new write runs short of room.
    QVERIFY(fs.fill());

    QString why;
    QVERIFY(!writeFileAtomically(path, QByteArray(8597, 'n'), &why));
    // The reason must name space, and on failure the reason itself is printed.
    QVERIFY2(why.contains(QStringLiteral("space")), qPrintable(why));
    QCOMPARE(readAll(path), old);
}

void TestFileIo::nonRegularTargetsRefused_data()
{
    addNonRegularTargetRows();
}

// Each row gives the kind of special file to create and the exact reason string the writer must
// return for it.
void TestFileIo::nonRegularTargetsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    QVERIFY(makeNonRegularTarget(kind, target));
    QString why;
    QVERIFY(!writeFileAtomically(target, QByteArray(16, 'x'), &why));
    QCOMPARE(why, reason);
    // The target must not have been turned into a regular file.
    QVERIFY(!QFileInfo(target).isFile());
    // System is included so device nodes, fifos and sockets are listed; exactly "target" must
    // remain, with no temporary beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("target")});
}

// Only a stale temporary of the target itself may go: the one made 3600 seconds ago. The fresh
// one, another file's temporary and the user's backup must all survive the write.
void TestFileIo::strayTemporariesRemoved()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    const auto make = [&](const QString &name, int ageSeconds) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("left over");
        QVERIFY(f.flush()); // before the time is set: a later flush would renew it
        // Sets the modification time back by ageSeconds, so 0 gives a file that looks brand new.
        const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    make(QStringLiteral("radio.dat.m52t-Ab12Cd.part"), 3600); // an interrupted save
    make(QStringLiteral("radio.dat.m52t-Fresh1.part"), 0);    // a save in progress elsewhere
    make(QStringLiteral("other.dat.m52t-Ab12Cd.part"), 3600); // another file's
    make(QStringLiteral("radio.dat.backup"), 3600);           // the user's own
    QVERIFY(writeFileAtomically(path, QByteArray(5, 'n')));
    // Hidden is included so a dot-file temporary would also show up in the listing.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Sorting makes the comparison independent of the order the listing returns.
    left.sort();
    QCOMPARE(left,
             QStringList({QStringLiteral("other.dat.m52t-Ab12Cd.part"), QStringLiteral("radio.dat"),
                          QStringLiteral("radio.dat.backup"),
                          QStringLiteral("radio.dat.m52t-Fresh1.part")}));
}

// A new file must get owner read and write plus group and other read; after it is narrowed to
// owner-only, a replacement must keep that narrower set.
void TestFileIo::permissionsAndLinks()
{
    const QTemporaryDir dir;
    // A new file is readable by all; a replaced one keeps its permissions.
    const QString fresh = dir.filePath(QStringLiteral("fresh.dat"));
    QVERIFY(writeFileAtomically(fresh, "a"));
    const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
        QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Masks to the four expected bits plus WriteOther, so the check also demands that the file is
    // not writable by others.
    QCOMPARE(QFile::permissions(fresh) & (readable | QFileDevice::WriteOther), readable);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(
        QFile::setPermissions(fresh, ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser));
    QVERIFY(writeFileAtomically(fresh, "b"));
    // With the same mask, only the owner bits may remain: group and other read stay off after the
    // replace, which shows the old mode was carried over.
    QCOMPARE(QFile::permissions(fresh) & (readable | QFileDevice::WriteOther), ownerOnly);
    QCOMPARE(readAll(fresh), QByteArray("b"));

#ifdef Q_OS_UNIX
    // A link is followed: the file it names gets the bytes, the link stays.
    const QString real = dir.filePath(QStringLiteral("real.dat"));
    const QString link = dir.filePath(QStringLiteral("link.dat"));
    QVERIFY(writeFileAtomically(real, "old"));
    // Creates link.dat as a symbolic link to real.dat.
    QVERIFY(QFile::link(real, link));
    QVERIFY(writeFileAtomically(link, "new"));
    // The write went through the link: link.dat is still a link, and real.dat holds the new bytes.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
#endif
}

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_file_io.moc"
