/*
 * Writes, lists and prunes backup data files kept in one folder. writeBackup serializes the
 * document, names the file from a made-safe model name, a millisecond timestamp and the first 8
 * hex digits of the SHA-1 of those bytes, and writes the side file and then the data file. It then
 * calls pruneBackups, which reads the folder through listBackups and removes every entry past the
 * newest keep. listBackups sees only names that match namePattern, so other files in the folder
 * are never listed or removed. writeImageBackup first decodes a radio image into a scratch
 * Workspace, so a backup is always taken of a Document.
 */
#include "document/backups.h"
#include "app/app_settings.h"
#include "app/file_io.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/workspace.h"
#include "radio_data/document.h"
#include "radio_data/identity.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

namespace m52t {

namespace {
// writeBackup formats the name's stamp with this and listBackups parses it back with the same
// string, so it must keep matching the \d{8}-\d{6}-\d{3} group of namePattern.
const QString kStamp = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// <model>_<stamp>_<hash>.dat; the model has no '_' (it is made safe below).
const QRegularExpression &namePattern()
{
    // Group 1 is the model, group 2 the stamp and group 3 the hash. A model part that contains '_'
    // would not match, which is why safeModel replaces such characters.
    static const QRegularExpression re(
        QStringLiteral("^([^_]+)_(\\d{8}-\\d{6}-\\d{3})_([0-9a-f]{8})\\.dat$"));
    return re;
}

QString safeModel(const Document &doc)
{
    // When no model name is known, the raw model code is used instead.
    QString m = modelNameOf(doc.identity.modelCode, bandTextOf(doc.identity.bandCode));
    if (m.isEmpty())
        m = doc.identity.modelCode;
    // Every character outside A-Za-z0-9, '.' and '-' becomes '-'. For example, "AB 12/x" becomes
    // "AB-12-x".
    m.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("-"));
    // An empty model would give a name that starts with '_', which namePattern rejects, so "radio"
    // takes its place.
    return m.isEmpty() ? QStringLiteral("radio") : m;
}
} // namespace

QString backupFolder(const AppSettings &settings)
{
    return QDir(settings.dataFolder()).filePath(QStringLiteral("backups"));
}

int backupKeep(const AppSettings &settings)
{
    bool ok = false;
    // A value such as "abc", "0" or "-5" falls back to kDefaultBackupKeep.
    const int n = readSetup(settings, QStringLiteral("BackupKeep")).trimmed().toInt(&ok);
    return ok && n > 0 ? n : kDefaultBackupKeep;
}

QString writeBackup(const Document &doc, const QString &folder, const QDateTime &when, int keep,
                    QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return QString();
    }
    const QByteArray bytes = serializeDocument(doc);
    // Only the data bytes are hashed; the side file does not affect the name.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8));
    const QString path = QDir(folder).filePath(
        QStringLiteral("%1_%2_%3.dat").arg(safeModel(doc), when.toString(kStamp), hash));
    QString why;
    // The side file first: a backup listed is always complete.
    if (!writeFileAtomically(sideFilePath(path), serializeSide(doc.side), &why) ||
        !writeFileAtomically(path, bytes, &why)) {
        // Removes a side file that may already have been written, so none is left without its data
        // file.
        QFile::remove(sideFilePath(path));
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
        return QString();
    }
    // Pruning runs only after both files are written, so the new backup counts toward keep.
    pruneBackups(folder, keep);
    return path;
}

QString writeBackup(const Document &doc, const AppSettings &settings, QString *error)
{
    return writeBackup(doc, backupFolder(settings), QDateTime::currentDateTime(),
                       backupKeep(settings), error);
}

QString writeImageBackup(const RadioImage &image, const AppSettings &settings, QString *error)
{
    Workspace ws;
    ws.image = image;
    std::array<quint8, 4> flags = settings.settingFlags; // the program's flags stay as they are
    decodeImage(ws, flags);
    return writeBackup(ws.doc, settings, error);
}

QList<BackupEntry> listBackups(const QString &folder)
{
    QList<BackupEntry> list;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = namePattern().match(name);
        if (!m.hasMatch())
            continue;
        BackupEntry e;
        e.path = QDir(folder).filePath(name);
        e.model = m.captured(1);
        // The list is sorted on the parsed time rather than on the folder's name order.
        // stable_sort keeps name order among equal times.
        e.when = QDateTime::fromString(m.captured(2), kStamp);
        e.hash = m.captured(3);
        list << e;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const BackupEntry &a, const BackupEntry &b) { return a.when > b.when; });
    return list;
}

void pruneBackups(const QString &folder, int keep)
{
    const QList<BackupEntry> list = listBackups(folder);
    // A negative keep is treated as 0 and removes every listed backup. A file whose name does not
    // match namePattern is never removed.
    for (int i = qMax(keep, 0); i < list.size(); ++i) {
        QFile::remove(list[i].path);
        QFile::remove(sideFilePath(list[i].path));
    }
}

} // namespace m52t
