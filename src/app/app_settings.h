#pragma once
// Process settings: where the program's files are, the language, the port and
// the mode keys of mysetup.ini, the status flags of Setting.ini, the user
// habits and the batch function flags. One instance per program run, owned by
// whoever runs the program and passed by reference.
#include <QString>
#include <array>

namespace m52t {

struct Habits {
    bool pasteNoPrompt = false;
    bool pasteInsert = false;
    bool deleteNoPrompt = false;
    bool deleteShift = false;
    bool useOffset = false;
};

struct AppSettings {
    QString appFolder;  // folder of the programs and their resources
    QString rootFolder; // its parent: Version.ini, language/mysetup.ini
    // Where the files the program writes live (mysetup.ini, Setting.ini,
    // Habit.ini, BatchFun.ini, the TestData.ini marker) when it runs from an
    // installed, read-only data folder; empty: beside the program's files
    // (the build tree, --app-folder).
    QString userFolder;

    bool factoryTestMode = false;
    bool isFirstRun = true;
    int currentLanguage = 1; // 1 English, 2 Chinese (other values are kept)
    int shownLanguage = 1;
    QString languageFile = QStringLiteral("english.ini");
    qint16 comPort = 1;
    QString comPortName; // a device name that wins over comPort when set
    qint16 handshaking = 0;
    qint16 stopBit = 0;
    qint16 lock = 0;
    qint16 factory = 0;
    bool isNt60 = false; // never set off Windows: ports are always scanned
    std::array<quint8, 4> settingFlags{};

    Habits habits;
    std::array<quint8, 20> batchFlags{};

    QString mySetupPath() const;  // RootFolder/language/mysetup.ini (or UserFolder/)
    QString settingPath() const;  // AppFolder/Setting.ini (or UserFolder/)
    QString languagePath() const; // AppFolder/language/<LanguageFile>
    QString languagePathFor(int language) const;
    QString habitPath() const;          // AppFolder/Habit.ini (or UserFolder/)
    QString batchPath() const;          // AppFolder/BatchFun.ini (or UserFolder/)
    QString testDataMarkerPath() const; // AppFolder/TestData.ini (or UserFolder/)
    QString versionTablePath() const;   // RootFolder/Version.ini
    QString templateFolder() const;     // AppFolder/Init
    // Where the program keeps what it gathers (backups, traces): UserFolder
    // when set, else RootFolder.
    QString dataFolder() const;
    QString helpFile() const; // by CurrentLanguage
};

// The folder before the last separator; a path without one after its first
// character stays as it is.
QString rootFolderOf(const QString &appFolder);

// AppFolder: the option value when given, else $M52T_APP_FOLDER, else the
// program's own folder.
QString resolveAppFolder(const QString &optionValue, const QString &programFolder);

// The program's folders for a run.
struct ProgramFolders {
    QString appFolder;
    QString userFolder; // empty: the program writes beside its files
};
// Where the program's files are: the option value or $M52T_APP_FOLDER when
// given; else the program's own folder when its language files are there
// (the build tree); else the installed data folder
// (<prefix>/share/m52t-cps/V200 beside <prefix>/bin), whose settings then
// live in userConfigFolder. Falls back to the program's own folder.
ProgramFolders locateProgramFolders(const QString &optionValue, const QString &programFolder,
                                    const QString &userConfigFolder);
// The per-user folder of an installed program: <config>/m52t-cps, with
// <config> the system's writable configuration folder (~/.config).
QString defaultUserConfigFolder();
// Creates the user folder and copies into it, once, the defaults an
// installation ships beside its data (RootFolder/language/mysetup.ini and the
// AppFolder's Setting.ini, Habit.ini, BatchFun.ini) that it does not hold yet.
bool prepareUserFolder(const AppSettings &s);

// What start-up reads before any window, in this order:
// factory test-data detection, default language, mysetup.ini (read and
// written back), Setting.ini, BatchFun.ini and Habit.ini.
// systemLocaleIsPrc: the system's default locale is Chinese (PRC).
void loadStartupSettings(AppSettings &s, bool systemLocaleIsPrc);
bool systemLocaleIsPrc();

bool detectFactoryTestMode(const QString &markerPath);

// mysetup.ini, section "language".
QString readSetup(const AppSettings &s, const QString &key);
bool writeSetup(const AppSettings &s, const QString &key, const QString &value);
bool writeSetup(const AppSettings &s, const QString &key, int value);

// Setting.ini: 4 bytes. A missing or short file gives four zero flags.
std::array<quint8, 4> readSettingFlags(const QString &path);
bool saveSettingFlags(const AppSettings &s, QString *error = nullptr);

// Habit.ini: five 16-bit little-endian flags, 0 off and -1 on.
Habits loadHabits(const QString &path);
bool saveHabits(const QString &path, const Habits &h);

// BatchFun.ini: 20 flag bytes; created with all ones when missing or short.
std::array<quint8, 20> loadBatchFlags(const QString &path);
bool saveBatchFlags(const QString &path, const std::array<quint8, 20> &flags);

// What shutdown writes back (no window needed).
void shutdownSettings(const AppSettings &s);

} // namespace m52t
