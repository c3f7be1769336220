#pragma once
// Which software version belongs to which radio firmware (and data file)
// version, read from Version.ini in RootFolder.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace m52t {

class LanguageTexts;
class UserPrompt;

extern const char kSoftwareVersion[]; // "V200"

class VersionTable {
public:
    // Reads the table. A missing file or counts that are not numbers give no
    // pairings.
    void load(const QString &path);

    QString currentVersion() const { return m_current; }
    const QStringList &softVersions() const { return m_soft; }
    const QList<QPair<QString, QString>> &pairings() const { return m_pairs; }

    // Exact, case-sensitive. This program's own version pairs with itself
    // when the table has no pairing for it (or no table exists), so a fresh
    // install opens its own files and radios.
    bool isPaired(const QString &soft, const QString &firm) const;
    // The software of the first pairing for the firmware; empty when none.
    QString softwareFor(const QString &firm) const;

    static bool isValidVersion(const QString &text);
    // "V200" shows as "V2.00".
    static QString shown(const QString &version);
    // The question shown before a switch. kind 0: a radio, 1: a data file.
    static QString offerText(const LanguageTexts &texts, const QString &soft, const QString &firm,
                             int kind);
    // The program of another software version: RootFolder/<soft>/<program>.
    static QString programFor(const QString &rootFolder, const QString &soft,
                              const QString &programName);

    // Starts the program of the software paired with the firmware, detached.
    // Shows #9063 and returns false when none is paired or it cannot be
    // started; on true the caller ends this program (exit code 0).
    bool startPairedProgram(const QString &rootFolder, const QString &firm,
                            const QString &programName, UserPrompt &prompt) const;

private:
    QString m_current;
    QStringList m_soft;
    QList<QPair<QString, QString>> m_pairs; // (software, firmware) in file order
};

} // namespace m52t
