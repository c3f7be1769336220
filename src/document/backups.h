#pragma once
// Automatic backups: every document read from a radio, and a radio's content
// before it is written, kept as a data file in RootFolder/backups, named
// <model>_<yyyyMMdd-HHmmss-zzz>_<hash>.dat (hash: the first 8 hex digits of
// the file's SHA-1), with its side file. Only the newest BackupKeep (a key of
// mysetup.ini, 200 when unset) are kept. A backup is written atomically and
// never fails what it backs up: the caller shows a failure as a warning.
#include <QDateTime>
#include <QList>
#include <QString>

namespace m52t {

struct AppSettings;
struct Document;
class RadioImage;

constexpr int kDefaultBackupKeep = 200;

struct BackupEntry {
    QString path;
    QString model;
    QDateTime when; // local time of the backup
    QString hash;
};

QString backupFolder(const AppSettings &settings);
// BackupKeep of mysetup.ini; 200 when unset or not a number above 0.
int backupKeep(const AppSettings &settings);

// Writes the document as a backup taken at `when` and prunes the folder to
// `keep` files. The path written, or empty with *error.
QString writeBackup(const Document &doc, const QString &folder, const QDateTime &when, int keep,
                    QString *error);
// The same into backupFolder() with backupKeep(), now.
QString writeBackup(const Document &doc, const AppSettings &settings, QString *error);

// The document a radio image decodes to, as a backup (a read, or a radio's
// content before a write).
QString writeImageBackup(const RadioImage &image, const AppSettings &settings, QString *error);

// The backups in a folder, newest first.
QList<BackupEntry> listBackups(const QString &folder);
// Removes all but the newest `keep` backups (and their side files).
void pruneBackups(const QString &folder, int keep);

} // namespace m52t
