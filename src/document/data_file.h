#pragma once
// Data files (".dat", 8597 bytes of the document's records) and their side
// files ("NVD", 5 bytes), the snapshot and the unsaved-changes test.
#include <QByteArray>
#include <QString>

#include "document/workspace.h"
#include "radio_data/load_report.h"

namespace m52t {

struct AppSettings;
class LanguageTexts;
class UserPrompt;
class VersionTable;

constexpr int kDataFileSize = 8597;
constexpr int kShortDataFileSize = 8595; // the same layout without ForbidInit
constexpr int kSideFileSize = 5;

// The record bytes of a document (8597).
QByteArray serializeDocument(const Document &doc);
// Reads 8597 or 8595 bytes into doc's file records (version, channels, FM
// presets, test pairs 1..11, identity, features, ForbidInit); other members
// of doc stay. False for any other size.
bool parseDocument(const QByteArray &bytes, Document &doc);

// The side file of a data file: a three-letter extension replaced by "NVD"
// ("radio.dat" -> "radio.NVD"), else ".NVD" appended ("ab" -> "ab.NVD").
QString sideFilePath(const QString &dataFile);
// The factory test data companion: a three-letter extension replaced by
// "ted", else ".ted" appended.
QString companionTestDataPath(const QString &dataFile);
// A missing side file, or one not of 5 bytes, gives the defaults.
SideRecord readSideFile(const QString &path);
QByteArray serializeSide(const SideRecord &side);

// ".ted" files: 16 bytes. Loading leaves the record unchanged when the file
// is missing or short; both report success.
bool loadTestDataFile(const QString &path, TestDataRecord &record);
bool saveTestDataFile(const QString &path, const TestDataRecord &record, QString *error = nullptr);

// The detail of a file error: the path and the system's reason.
QString fileErrorDetail(const QString &path, const QString &reason);

// DocumentCopy <- document, after the identity is refreshed from the model
// and band in force; in factory test mode the test data goes with it.
void takeSnapshot(Workspace &ws, const AppSettings &settings);
bool isModified(const Workspace &ws, const AppSettings &settings);

enum class OpenResult {
    Opened,
    FileError,    // #9002 shown
    NotADataFile, // #9065 shown
    OtherVersion, // the offer was shown; *switchedProgram tells whether another program started
    WrongSize,    // #9033 shown
};

// Opens a data file into the workspace (menu Open). With keepIdentity
// (Special Open) there is no version check and the model and band in force
// are kept. A failed open leaves the document untouched.
// Channel records the document cannot hold (load_report.h) are dropped; an
// opened file's *report says what was dropped, for the caller to tell.
OpenResult openDocument(Workspace &ws, const AppSettings &settings, const VersionTable &versions,
                        const QString &path, bool keepIdentity, UserPrompt &prompt,
                        const LanguageTexts &texts, const QString &programName = QString(),
                        bool *switchedProgram = nullptr, LoadReport *report = nullptr);

// Writes the document to path with its side file (and the companion test data
// file in factory test mode). The write is atomic: a failure (#9002) never
// leaves a truncated file, keeps the old snapshot, so the document still
// counts as modified, and leaves CurrentFile and Untitled as they were.
// The companions are written first and the data file last; when the data
// file fails, the companions are restored. A path that exists and is not a
// regular file is refused before anything is written.
bool saveDocument(Workspace &ws, const AppSettings &settings, const QString &path,
                  UserPrompt &prompt);

// Reads a data file (and its side and companion files) into a document,
// without any check but the size. Used by new documents for templates.
// Damaged channel records are dropped as on Open.
enum class ReadResult {
    Ok,
    Missing,
    WrongSize,
    Unreadable
};
ReadResult readDataFile(const QString &path, const AppSettings &settings, Document &into,
                        LoadReport *report = nullptr);

} // namespace m52t
