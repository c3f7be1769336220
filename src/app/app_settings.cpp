/*
 * Finds the program's folders and the paths of its settings files, and reads and writes those
 * files: the text keys of mysetup.ini and the binary flags of Setting.ini, Habit.ini and
 * BatchFun.ini. The getters for files the program writes use userFolder when it is set, else a
 * place beside the program's files. loadStartupSettings needs appFolder, and userFolder if any,
 * filled in first. It then derives rootFolder, copies shipped defaults into the user folder,
 * detects factory test mode, settles the language from mysetup.ini and writes that file back, and
 * finally loads the three binary files. shutdownSettings writes back only the Setting.ini flags.
 */
#include "app/app_settings.h"
#include "app/file_io.h"
#include "app/ini_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace m52t {

namespace {
const QString kSection = QStringLiteral("language");
// Compared byte for byte with the trimmed contents of the marker file by detectFactoryTestMode.
const char kFactoryMarker[] = "GJ608_9935_Ylgxgmq_ZoafnBaecUun";

// cleanPath removes doubled separators and . or .. parts, so a trailing separator in folder still
// gives one normal path.
QString join(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// A setup value as a number; false when absent or not a decimal integer.
bool setupNumber(const IniFile &ini, const QString &key, int *out)
{
    bool ok = false;
    // Parsed with the C locale so a number reads the same under any system locale; *out is left
    // untouched on failure, and callers use that to fall back to a default.
    const int v = QLocale::c().toInt(ini.value(kSection, key), &ok);
    if (ok)
        *out = v;
    return ok;
}
} // namespace

QString AppSettings::mySetupPath() const
{
    // With no user folder, mysetup.ini sits under rootFolder's language folder rather than under
    // appFolder, unlike the other written files.
    return userFolder.isEmpty() ? join(rootFolder, QStringLiteral("language/mysetup.ini"))
                                : join(userFolder, QStringLiteral("mysetup.ini"));
}
QString AppSettings::settingPath() const
{
    return join(userFolder.isEmpty() ? appFolder : userFolder, QStringLiteral("Setting.ini"));
}
QString AppSettings::languagePath() const
{
    return join(appFolder, QStringLiteral("language/") + languageFile);
}
QString AppSettings::languagePathFor(int language) const
{
    return join(appFolder,
                language == 2 ? QStringLiteral("language/chinese.ini")
                              : QStringLiteral("language/english.ini"));
}
QString AppSettings::habitPath() const
{
    return join(userFolder.isEmpty() ? appFolder : userFolder, QStringLiteral("Habit.ini"));
}
QString AppSettings::batchPath() const
{
    return join(userFolder.isEmpty() ? appFolder : userFolder, QStringLiteral("BatchFun.ini"));
}
QString AppSettings::testDataMarkerPath() const
{
    return join(userFolder.isEmpty() ? appFolder : userFolder, QStringLiteral("TestData.ini"));
}
QString AppSettings::versionTablePath() const
{
    return join(rootFolder, QStringLiteral("Version.ini"));
}
QString AppSettings::dataFolder() const
{
    return userFolder.isEmpty() ? rootFolder : userFolder;
}
QString AppSettings::templateFolder() const
{
    return join(appFolder, QStringLiteral("Init"));
}
QString AppSettings::helpFile() const
{
    return join(appFolder,
                currentLanguage == 2 ? QStringLiteral("help/zh/index.html")
                                     : QStringLiteral("help/en/index.html"));
}

QString rootFolderOf(const QString &appFolder)
{
    QString path = appFolder;
    auto isSep = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
    while (path.size() > 1 && isSep(path.back()))
        path.chop(1);
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (cut <= 0)
        return path;
    return path.left(cut);
}

QString resolveAppFolder(const QString &optionValue, const QString &programFolder)
{
    QString folder = optionValue;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("M52T_APP_FOLDER");
    if (folder.isEmpty())
        folder = programFolder;
    return QDir::cleanPath(QDir(folder).absolutePath());
}

namespace {
bool holdsProgramFiles(const QString &folder)
{
    return QFileInfo::exists(join(folder, QStringLiteral("language/english.ini")));
}
} // namespace

ProgramFolders locateProgramFolders(const QString &optionValue, const QString &programFolder,
                                    const QString &userConfigFolder)
{
    // A folder named by option or environment is used even when it has no language files, so a
    // wrong value is never silently replaced.
    const bool given = !optionValue.isEmpty() || !qEnvironmentVariableIsEmpty("M52T_APP_FOLDER");
    const QString own = resolveAppFolder(optionValue, programFolder);
    if (given || holdsProgramFiles(own))
        return {own, QString()};
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/m52t-cps/V200"));
    // Only the installed layout gets a user folder; when neither folder holds the language files,
    // the program's own folder is kept with no user folder.
    if (holdsProgramFiles(installed))
        return {installed, QDir::cleanPath(userConfigFolder)};
    return {own, QString()};
}

QString defaultUserConfigFolder()
{
    return join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                QStringLiteral("m52t-cps"));
}

bool prepareUserFolder(const AppSettings &s)
{
    if (s.userFolder.isEmpty())
        return true;
    if (!QDir().mkpath(s.userFolder))
        return false;
    const QString shipped[][2] = {
        {join(s.rootFolder, QStringLiteral("language/mysetup.ini")), s.mySetupPath()},
        {join(s.appFolder, QStringLiteral("Setting.ini")), s.settingPath()},
        {join(s.appFolder, QStringLiteral("Habit.ini")), s.habitPath()},
        {join(s.appFolder, QStringLiteral("BatchFun.ini")), s.batchPath()},
    };
    // A default is copied only when the user folder lacks that file, so files already there keep
    // their contents.
    for (const auto &file : shipped)
        if (QFileInfo::exists(file[0]) && !QFileInfo::exists(file[1]))
            QFile::copy(file[0], file[1]);
    return true;
}

bool systemLocaleIsPrc()
{
    const QLocale sys = QLocale::system();
    return sys.language() == QLocale::Chinese && sys.territory() == QLocale::China;
}

bool detectFactoryTestMode(const QString &markerPath)
{
    QFile f(markerPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = f.readAll();
    // Text after a NUL byte is ignored, so a marker padded with zero bytes still matches.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // Only blanks are trimmed: the marker must stand exactly, so a line
    // break after it does not count.
    while (!text.isEmpty() && text.endsWith(' '))
        text.chop(1);
    return text == kFactoryMarker;
}

QString readSetup(const AppSettings &s, const QString &key)
{
    return IniFile(s.mySetupPath()).value(kSection, key);
}

bool writeSetup(const AppSettings &s, const QString &key, const QString &value)
{
    IniFile ini(s.mySetupPath());
    ini.setValue(kSection, key, value);
    return ini.save();
}

bool writeSetup(const AppSettings &s, const QString &key, int value)
{
    return writeSetup(s, key, QLocale::c().toString(value));
}

void loadStartupSettings(AppSettings &s, bool prc)
{
    // rootFolder is derived only when the caller left it empty, and it must be settled before
    // prepareUserFolder and mySetupPath use it.
    if (s.rootFolder.isEmpty())
        s.rootFolder = rootFolderOf(s.appFolder);
    // The result is ignored: when the user folder cannot be made, the later reads find no files
    // and take their defaults.
    prepareUserFolder(s);

    s.factoryTestMode = detectFactoryTestMode(s.testDataMarkerPath());

    // Default language: Chinese on a PRC system, but only in factory test mode.
    s.currentLanguage = (prc && s.factoryTestMode) ? 2 : 1;
    s.languageFile =
        s.currentLanguage == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
    s.shownLanguage = s.currentLanguage;
    s.isNt60 = false;
    s.comPort = 1;

    // A missing file or key takes the first-run defaults; the file is then
    // written complete, so the next run reads what this one used.
    IniFile ini(s.mySetupPath());
    int v = 0;
    // Each key falls back on its own: a file holding only comPort=3 still gives isFirstRun true
    // and zeros for the other numbers.
    s.isFirstRun = setupNumber(ini, QStringLiteral("IsFirstRun"), &v) ? v != 0 : true;
    s.comPort = setupNumber(ini, QStringLiteral("comPort"), &v) ? qint16(v) : qint16(1);
    s.handshaking = setupNumber(ini, QStringLiteral("Handshaking"), &v) ? qint16(v) : qint16(0);
    s.stopBit = setupNumber(ini, QStringLiteral("StopBit"), &v) ? qint16(v) : qint16(0);
    s.lock = setupNumber(ini, QStringLiteral("Lock"), &v) ? qint16(v) : qint16(0);
    s.factory = setupNumber(ini, QStringLiteral("Factory"), &v) ? qint16(v) : qint16(0);
    s.comPortName = ini.value(kSection, QStringLiteral("comPortName"));

    // On a first run, any CurrentLanguage in the file is ignored and IsFirstRun is set to 0 for
    // the next run. Otherwise a stored 1 or 2 picks the language file. Any other number is kept as
    // currentLanguage with the file left unchanged, so 3 keeps english.ini unless the PRC factory
    // default chose chinese.ini.
    if (s.isFirstRun) {
        ini.setValue(kSection, QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    } else if (setupNumber(ini, QStringLiteral("CurrentLanguage"), &v)) {
        s.currentLanguage = v;
        if (v == 1)
            s.languageFile = QStringLiteral("english.ini");
        else if (v == 2)
            s.languageFile = QStringLiteral("chinese.ini");
    }
    s.shownLanguage = s.currentLanguage;

    const QLocale c = QLocale::c();
    // comPort and CurrentLanguage are always written; the other four keys are written only when
    // missing, so a value already in the file stays as it is.
    ini.setValue(kSection, QStringLiteral("comPort"), c.toString(s.comPort));
    ini.setValue(kSection, QStringLiteral("CurrentLanguage"), c.toString(s.currentLanguage));
    const struct {
        const char *key;
        qint16 value;
    } rest[] = {{"Handshaking", s.handshaking},
                {"StopBit", s.stopBit},
                {"Lock", s.lock},
                {"Factory", s.factory}};
    for (const auto &r : rest)
        if (!ini.contains(kSection, QLatin1String(r.key)))
            ini.setValue(kSection, QLatin1String(r.key), c.toString(r.value));
    ini.save(); // a read-only set-up folder is not an error at start

    s.batchFlags = loadBatchFlags(s.batchPath());
    s.settingFlags = readSettingFlags(s.settingPath());
    s.habits = loadHabits(s.habitPath());
}

std::array<quint8, 4> readSettingFlags(const QString &path)
{
    std::array<quint8, 4> flags{};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return flags;
    // Only the first four bytes count; a longer file is accepted and the rest is ignored.
    const QByteArray b = f.read(4);
    if (b.size() != 4)
        return flags;
    for (int i = 0; i < 4; ++i)
        flags[i] = quint8(b[i]);
    return flags;
}

bool saveSettingFlags(const AppSettings &s, QString *error)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(s.settingFlags[i]);
    return writeFileAtomically(s.settingPath(), b, error);
}

Habits loadHabits(const QString &path)
{
    Habits h;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return h;
    const QByteArray b = f.read(10);
    if (b.size() != 10)
        return h;
    // Flag i is the 16-bit little-endian word at bytes 2i and 2i+1, and any nonzero word means on,
    // so 01 00 counts the same as FF FF.
    auto flag = [&](int i) { return (quint8(b[2 * i]) | (quint8(b[2 * i + 1]) << 8)) != 0; };
    h.pasteNoPrompt = flag(0);
    h.pasteInsert = flag(1);
    h.deleteNoPrompt = flag(2);
    h.deleteShift = flag(3);
    h.useOffset = flag(4);
    return h;
}

bool saveHabits(const QString &path, const Habits &h)
{
    const bool flags[5] = {h.pasteNoPrompt, h.pasteInsert, h.deleteNoPrompt, h.deleteShift,
                           h.useOffset};
    QByteArray b;
    for (bool on : flags) {
        // On is written as FF FF, the 16-bit -1, which gives ten bytes for the five flags in the
        // order loadHabits reads them.
        const char v = on ? char(0xFF) : char(0);
        b.append(v).append(v);
    }
    return writeFileAtomically(path, b);
}

std::array<quint8, 20> loadBatchFlags(const QString &path)
{
    std::array<quint8, 20> flags;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray b = f.read(20);
        if (b.size() == 20) {
            for (int i = 0; i < 20; ++i)
                flags[i] = quint8(b[i]);
            return flags;
        }
    }
    // A missing or short file gives all ones, which are written back at once; the ones are
    // returned even if that write fails.
    flags.fill(1);
    saveBatchFlags(path, flags);
    return flags;
}

bool saveBatchFlags(const QString &path, const std::array<quint8, 20> &flags)
{
    return writeFileAtomically(path, QByteArray(reinterpret_cast<const char *>(flags.data()), 20));
}

void shutdownSettings(const AppSettings &s)
{
    // Only the Setting.ini flags are saved here; habits and batch flags are not written.
    saveSettingFlags(s);
}

} // namespace m52t
