/*
 * Qt Test cases for the settings layer: finding the program and user folders, loading and writing
 * back mysetup.ini at startup, the language choice, the ini editor, the small binary flag files
 * and detection of the factory test marker. Each case works in its own QTemporaryDir. settingsIn
 * builds an AppSettings whose appFolder is a V200 folder inside it and whose rootFolder comes from
 * rootFolderOf, so every file touched stays in that directory. Data-driven cases pair a _data
 * function that adds rows with a function that fetches its columns.
 */
#include "app/app_settings.h"
#include "app/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

class TestAppSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rootFolder_data();
    void rootFolder();
    void appFolderOptionWins();
    void installedFolders_data();
    void installedFolders();
    void firstRunDefaultsAndWriteBack();
    void languageChoice_data();
    void languageChoice();
    void nonNumericKeysGiveDefaults();
    void iniEditKeepsOtherContent();
    void settingFlagsFile();
    void habitsFile();
    void batchFlagsFile();
    void factoryMarker_data();
    void factoryMarker();

private:
    // Creates the V200 folder itself, since the settings paths are derived from appFolder and
    // rootFolder. Its name is the last component that rootFolderOf strips.
    AppSettings settingsIn(const QTemporaryDir &dir)
    {
        AppSettings s;
        s.appFolder = dir.filePath(QStringLiteral("V200"));
        QDir().mkpath(s.appFolder);
        s.rootFolder = rootFolderOf(s.appFolder);
        return s;
    }
    // Creates the parent folder of mySetupPath first, since that path lies in a folder that may
    // not exist yet.
    void writeSetup(const AppSettings &s, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(s.mySetupPath()).absolutePath());
        QFile f(s.mySetupPath());
        // On failure QVERIFY returns only from this helper, so the calling test continues without
        // the file.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

void TestAppSettings::rootFolder_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("root");
    // rootFolderOf drops the last path component and ignores a trailing separator. A path whose
    // only separator is the leading one, or that has none, comes back unchanged, and backslashes
    // also count as separators.
    QTest::newRow("nested") << "/opt/m52t/V200"
                            << "/opt/m52t";
    QTest::newRow("trailing separator") << "/opt/m52t/V200/"
                                        << "/opt/m52t";
    QTest::newRow("only first separator") << "/V200"
                                          << "/V200";
    QTest::newRow("no separator") << "V200"
                                  << "V200";
    QTest::newRow("windows form") << "C:\\Prog\\V200"
                                  << "C:\\Prog";
}

void TestAppSettings::rootFolder()
{
    QFETCH(QString, app);
    QFETCH(QString, root);
    QCOMPARE(rootFolderOf(app), root);
}

void TestAppSettings::appFolderOptionWins()
{
    // Precedence: an explicit option beats the M52T_APP_FOLDER variable, which beats the program's
    // folder. The variable is unset again so later cases are unaffected.
    qputenv("M52T_APP_FOLDER", "/from/env");
    QCOMPARE(resolveAppFolder(QStringLiteral("/from/option"), QStringLiteral("/prog")),
             QStringLiteral("/from/option"));
    QCOMPARE(resolveAppFolder(QString(), QStringLiteral("/prog")), QStringLiteral("/from/env"));
    qunsetenv("M52T_APP_FOLDER");
    QCOMPARE(resolveAppFolder(QString(), QStringLiteral("/prog")), QStringLiteral("/prog"));
}

void TestAppSettings::installedFolders_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("filesAt"); // where the language files are, under the temp folder
    QTest::addColumn<QString>("program"); // the program's folder
    QTest::addColumn<QString>("app");     // the AppFolder found
    QTest::addColumn<bool>("user");       // settings in the user's folder
    // Where the language files lie decides the folders. Files beside the program keep settings
    // there. Files under share with the program in bin mark an installed copy whose settings go to
    // the user's config folder. An explicit option drops the user folder even though files also
    // exist under share.
    QTest::newRow("build tree: files beside the program") << QString() << "dist/V200"
                                                          << "dist/V200"
                                                          << "dist/V200" << false;
    QTest::newRow("installed: bin and share") << QString() << "usr/share/m52t-cps/V200"
                                              << "usr/bin"
                                              << "usr/share/m52t-cps/V200" << true;
    QTest::newRow("option wins over the installed folder") << "opt/V200"
                                                           << "usr/share/m52t-cps/V200"
                                                           << "usr/bin"
                                                           << "opt/V200" << false;
    QTest::newRow("no files anywhere: the program's folder") << QString() << "elsewhere"
                                                             << "usr/bin"
                                                             << "usr/bin" << false;
}

void TestAppSettings::installedFolders()
{
    QFETCH(QString, option);
    QFETCH(QString, filesAt);
    QFETCH(QString, program);
    QFETCH(QString, app);
    QFETCH(bool, user);
    qunsetenv("M52T_APP_FOLDER");
    QTemporaryDir dir;
    // Turns a relative row path into one under the temporary folder, but leaves an empty option
    // empty so it still means no option.
    const auto at = [&](const QString &rel) { return rel.isEmpty() ? rel : dir.filePath(rel); };
    // An empty language/english.ini is enough for locateProgramFolders to treat a folder as
    // holding the files.
    QVERIFY(QDir().mkpath(at(filesAt) + QStringLiteral("/language")));
    QFile f(at(filesAt) + QStringLiteral("/language/english.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QDir().mkpath(at(program)));
    const QString config = dir.filePath(QStringLiteral("home/.config/m52t-cps"));
    const ProgramFolders found = locateProgramFolders(at(option), at(program), config);
    // The expected folder is put through cleanPath so separators left by joining do not affect the
    // comparison.
    QCOMPARE(found.appFolder, QDir::cleanPath(at(app)));
    QCOMPARE(found.userFolder, user ? config : QString());

    // An installed program writes its settings in the user's folder only.
    AppSettings s;
    s.appFolder = found.appFolder;
    s.userFolder = found.userFolder;
    loadStartupSettings(s, false);
    // Exactly one mysetup.ini must appear: in the user folder when user is true, otherwise in the
    // root folder's language folder.
    QCOMPARE(QFileInfo::exists(config + QStringLiteral("/mysetup.ini")), user);
    QCOMPARE(QFileInfo::exists(QDir(s.rootFolder).filePath(QStringLiteral("language/mysetup.ini"))),
             !user);
}

void TestAppSettings::firstRunDefaultsAndWriteBack()
{
    QTemporaryDir dir;
    AppSettings s = settingsIn(dir);
    // With no mysetup.ini yet this is a first run, so every field takes its default and the file
    // is created.
    loadStartupSettings(s, false);
    QVERIFY(s.isFirstRun);
    QCOMPARE(s.comPort, qint16(1));
    QCOMPARE(s.lock, qint16(0));
    QCOMPARE(s.factory, qint16(0));
    QCOMPARE(s.currentLanguage, 1);
    QCOMPARE(s.languageFile, QStringLiteral("english.ini"));
    QCOMPARE(s.settingFlags, (std::array<quint8, 4>{0, 0, 0, 0}));

    // The file now exists with every key, and the next run is not a first run.
    IniFile ini(s.mySetupPath());
    QVERIFY(ini.exists());
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("IsFirstRun")),
             QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("comPort")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("CurrentLanguage")),
             QStringLiteral("1"));
    // These four keys must be written as 0 as well, so a first run leaves every key in the file.
    for (const char *key : {"Handshaking", "StopBit", "Lock", "Factory"})
        QCOMPARE(ini.value(QStringLiteral("language"), QLatin1String(key)), QStringLiteral("0"));

    // A fresh AppSettings on the same folder reads the file just written, where IsFirstRun=0 makes
    // it a later run.
    AppSettings again = settingsIn(dir);
    loadStartupSettings(again, false);
    QVERIFY(!again.isFirstRun);

    // Setting.ini is written at shutdown.
    again.settingFlags = {1, 0, 1, 0};
    shutdownSettings(again);
    // Setting.ini is exactly the four flag bytes, one per flag, in order.
    QCOMPARE(QFileInfo(again.settingPath()).size(), 4);
    QCOMPARE(readSettingFlags(again.settingPath()), (std::array<quint8, 4>{1, 0, 1, 0}));
}

void TestAppSettings::languageChoice_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<bool>("prc");
    QTest::addColumn<bool>("factoryMode");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written");
    // On a first run the PRC flag alone keeps English (1); Chinese (2) also needs the factory
    // marker. A later run keeps the stored choice. Language 3 is kept as a number but falls back
    // to english.ini, and a first run ignores a stored CurrentLanguage.
    QTest::newRow("first run on PRC system, no factory mode: English")
        << QByteArray("[language]\nIsFirstRun=1\n") << true << false << 1 << "english.ini"
        << "1";
    QTest::newRow("first run on PRC system in factory mode: Chinese")
        << QByteArray("[language]\nIsFirstRun=1\n") << true << true << 2 << "chinese.ini"
        << "2";
    QTest::newRow("later run keeps Chinese whatever the locale")
        << QByteArray("[language]\nIsFirstRun=0\nCurrentLanguage=2\n") << false << false << 2
        << "chinese.ini"
        << "2";
    QTest::newRow("unknown language keeps the default file and is written back")
        << QByteArray("[language]\nIsFirstRun=0\nCurrentLanguage=3\n") << false << false << 3
        << "english.ini"
        << "3";
    QTest::newRow("first run ignores a stored language")
        << QByteArray("[language]\nIsFirstRun=1\nCurrentLanguage=2\n") << false << false << 1
        << "english.ini"
        << "1";
}

void TestAppSettings::languageChoice()
{
    QFETCH(QByteArray, setup);
    QFETCH(bool, prc);
    QFETCH(bool, factoryMode);
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, written);
    QTemporaryDir dir;
    AppSettings s = settingsIn(dir);
    writeSetup(s, setup);
    // The marker file with this exact text is what switches on factoryTestMode, checked just
    // below.
    if (factoryMode)
        writeFile(s.testDataMarkerPath(), "GJ608_9935_Ylgxgmq_ZoafnBaecUun");
    loadStartupSettings(s, prc);
    QCOMPARE(s.factoryTestMode, factoryMode);
    QCOMPARE(s.currentLanguage, language);
    QCOMPARE(s.shownLanguage, language);
    QCOMPARE(s.languageFile, file);
    IniFile ini(s.mySetupPath());
    // In every row the chosen number is written back and IsFirstRun ends as 0.
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("CurrentLanguage")), written);
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("IsFirstRun")),
             QStringLiteral("0"));
}

void TestAppSettings::nonNumericKeysGiveDefaults()
{
    QTemporaryDir dir;
    AppSettings s = settingsIn(dir);
    // comPort=COM3 and Lock=yes are not numbers and give the defaults 1 and 0. Factory=1 is read
    // normally, and comPortName is text kept as written.
    writeSetup(s,
               "[language]\nIsFirstRun=0\ncomPort=COM3\nLock=yes\nFactory=1\nCurrentLanguage=1\n"
               "comPortName=/dev/ttyUSB0\n");
    loadStartupSettings(s, false);
    QCOMPARE(s.comPort, qint16(1));
    QCOMPARE(s.lock, qint16(0));
    QCOMPARE(s.factory, qint16(1));
    QCOMPARE(s.comPortName, QStringLiteral("/dev/ttyUSB0"));
    IniFile ini(s.mySetupPath());
    // Unlike Lock, the unreadable comPort is replaced in the file by its default 1.
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("comPort")), QStringLiteral("1"));
    // A key that was present, even if unreadable, is left for the user to see.
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("Lock")), QStringLiteral("yes"));
}

void TestAppSettings::iniEditKeepsOtherContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // Mixes CRLF endings, a comment, another section, an upper-case section name and blanks around
    // "=". Section and key lookups ignore case, the value is trimmed, and save keeps the lines it
    // did not change.
    writeFile(path, "; kept comment\r\n[Other]\r\nx=1\r\n[LANGUAGE]\r\nComPort = 4\r\nLock=1\r\n");
    IniFile ini(path);
    QCOMPARE(ini.value(QStringLiteral("language"), QStringLiteral("comPort")), QStringLiteral("4"));
    ini.setValue(QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("7"));
    // Factory is added to the existing section and New becomes a new section; both must survive a
    // save and a reload.
    ini.setValue(QStringLiteral("language"), QStringLiteral("Factory"), QStringLiteral("0"));
    ini.setValue(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v"));
    QVERIFY(ini.save());
    IniFile back(path);
    QCOMPARE(back.value(QStringLiteral("Other"), QStringLiteral("x")), QStringLiteral("1"));
    QCOMPARE(back.value(QStringLiteral("language"), QStringLiteral("comPort")),
             QStringLiteral("7"));
    QCOMPARE(back.value(QStringLiteral("language"), QStringLiteral("Lock")), QStringLiteral("1"));
    QCOMPARE(back.value(QStringLiteral("language"), QStringLiteral("Factory")),
             QStringLiteral("0"));
    // Differently cased section and key names still find the value stored as New/k.
    QCOMPARE(back.value(QStringLiteral("new"), QStringLiteral("K")), QStringLiteral("v"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The leading comment and its CRLF survive byte for byte.
    QVERIFY(f.readAll().startsWith("; kept comment\r\n"));
}

void TestAppSettings::settingFlagsFile()
{
    QTemporaryDir dir;
    // A missing file, or one shorter than four bytes, gives all-zero flags rather than a partial
    // read.
    QCOMPARE(readSettingFlags(dir.filePath(QStringLiteral("missing"))), (std::array<quint8, 4>{}));
    const QString shortFile = dir.filePath(QStringLiteral("short"));
    writeFile(shortFile, QByteArray("\x01\x01", 2));
    QCOMPARE(readSettingFlags(shortFile), (std::array<quint8, 4>{}));
    const QString good = dir.filePath(QStringLiteral("good"));
    writeFile(good, QByteArray("\x01\x00\x00\x01", 4));
    QCOMPARE(readSettingFlags(good), (std::array<quint8, 4>{1, 0, 0, 1}));
}

void TestAppSettings::habitsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Habit.ini"));
    const Habits none = loadHabits(path);
    QVERIFY(!none.pasteNoPrompt && !none.pasteInsert && !none.deleteNoPrompt && !none.deleteShift &&
            !none.useOffset);
    Habits h;
    h.pasteInsert = true;
    h.useOffset = true;
    QVERIFY(saveHabits(path, h));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Each flag takes two bytes, FFFF for true and 0000 for false: pasteInsert is the second pair
    // and useOffset the fifth.
    QCOMPARE(f.readAll(), QByteArray("\x00\x00\xFF\xFF\x00\x00\x00\x00\xFF\xFF", 10));
    const Habits back = loadHabits(path);
    QVERIFY(back.pasteInsert && back.useOffset && !back.pasteNoPrompt && !back.deleteShift);
}

void TestAppSettings::batchFlagsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BatchFun.ini"));
    std::array<quint8, 20> ones;
    ones.fill(1);
    // A missing BatchFun.ini reads as all twenty flags set and is created on disk with 20 bytes.
    QCOMPARE(loadBatchFlags(path), ones);
    QCOMPARE(QFileInfo(path).size(), 20); // created when missing
    std::array<quint8, 20> some{};
    some[0] = 1;
    // Setting only the first and last flags checks that both ends of the 20-byte record survive a
    // round trip.
    some[19] = 1;
    QVERIFY(saveBatchFlags(path, some));
    QCOMPARE(loadBatchFlags(path), some);
}

void TestAppSettings::factoryMarker_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("on");
    // The text must match exactly and case-sensitively from the first byte. Trailing spaces are
    // ignored and a NUL ends the text, but a line break, tab or leading blank prevents a match,
    // and an empty file never matches.
    QTest::newRow("exact") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun") << true;
    QTest::newRow("trailing blanks") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun   ") << true;
    // The explicit length 35 keeps the NUL and what follows it, which the char pointer constructor
    // would cut off.
    QTest::newRow("cut at NUL") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun\0junk", 35) << true;
    QTest::newRow("blanks, then NUL")
        << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun  \0\r\n", 35) << true;
    QTest::newRow("other case") << QByteArray("gj608_9935_Ylgxgmq_ZoafnBaecUun") << false;
    QTest::newRow("trailing CR LF") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun\r\n") << false;
    QTest::newRow("trailing LF") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun\n") << false;
    QTest::newRow("trailing CR") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun\r") << false;
    QTest::newRow("line break, then blanks")
        << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun\n  ") << false;
    QTest::newRow("trailing tab") << QByteArray("GJ608_9935_Ylgxgmq_ZoafnBaecUun\t") << false;
    QTest::newRow("leading blank") << QByteArray(" GJ608_9935_Ylgxgmq_ZoafnBaecUun") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestAppSettings::factoryMarker()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, on);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TestData.ini"));
    // Without any file the mode is off; the same path is then written and checked again.
    QVERIFY(!detectFactoryTestMode(path));
    writeFile(path, content);
    QCOMPARE(detectFactoryTestMode(path), on);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
