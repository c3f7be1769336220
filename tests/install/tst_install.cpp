// The installed program: `cmake --install` into a temporary prefix lays out
// the FHS tree, and the installed programs run from it with their settings in
// the user's configuration folder, writing nothing into the prefix. The .deb
// holds the same files, its dependencies, desktop entry and udev rule.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one child process. code is -1 when the process was killed after the time limit, -2
// when it ended abnormally (crashed), and otherwise its exit code. A plain 0 check therefore never
// passes a crash.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Starts program with args and waits up to timeoutMs, which defaults to two minutes. On timeout it
// kills the process, waits for it to end and returns code -1 with err set to "timed out". An empty
// env leaves the child with the inherited environment, and an empty dir leaves the working
// directory as it is. Both output streams are read only after the process has ended and are
// decoded in the local 8-bit encoding.
Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env = {},
        const QString &dir = QString(), int timeoutMs = 120000)
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    if (!dir.isEmpty())
        p.setWorkingDirectory(dir);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    // An abnormal exit is mapped to -2 rather than to exitCode(), which is not meaningful after a
    // crash.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Lists every file below root, hidden and system files included, as paths relative to root. The
// list is sorted so that two listings of the same tree compare equal whatever order QDirIterator
// visits them in.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// initTestCase installs once into m_prefix inside m_dir, and every later slot inspects or runs
// that one tree. installedProgramsRun can therefore compare the prefix before and after the
// programs run in it.
class TestInstall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void layout_data();
    void layout();
    void installedProgramsRun();
    void package();
    void desktopFiles();

private:
    // Owns the whole test tree: the prefix, the fake home, the work folder and the package output.
    // All of it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_prefix;
};

// Runs cmake --install of the configured build folder into a fresh prefix. A failure here prints
// cmake's output, and QtTest then skips every other slot, since each of them needs the installed
// tree.
void TestInstall::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.filePath(QStringLiteral("prefix"));
    const Run r = run(QStringLiteral(M52T_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(M52T_BINARY_DIR),
                       QStringLiteral("--prefix"), m_prefix});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

// One row per expected installed file, named by its path relative to the prefix.
void TestInstall::layout_data()
{
    QTest::addColumn<QString>("path");
    for (const char *p :
         {"bin/m52t-cps", "bin/m52t-cli", "bin/m52t-sim", "share/m52t-cps/Version.ini",
          "share/m52t-cps/V200/language/english.ini", "share/m52t-cps/V200/language/chinese.ini",
          "share/m52t-cps/V200/help/en/index.html", "share/m52t-cps/V200/help/zh/index.html",
          "share/applications/m52t-cps.desktop", "share/icons/hicolor/scalable/apps/m52t-cps.svg",
          "share/metainfo/org.m52t.cps.metainfo.xml", "share/man/man1/m52t-cli.1.gz",
          "share/man/man1/m52t-sim.1.gz", "share/bash-completion/completions/m52t-cli",
          "lib/udev/rules.d/60-m52t-cps.rules", "share/doc/m52t-cps/copyright"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

// Each row needs a regular file at its path, and files under bin/ must also be executable. The
// last check runs on every row: no language folder may sit directly in share/m52t-cps, because the
// shipped files live under V200 only.
void TestInstall::layout()
{
    QFETCH(QString, path);
    const QFileInfo info(QDir(m_prefix).filePath(path));
    QVERIFY2(info.isFile(), qPrintable(path));
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(info.isExecutable());
    // Nothing of the build tree comes along: no settings written by a run.
    QVERIFY(!QFileInfo::exists(QDir(m_prefix).filePath(QStringLiteral("share/m52t-cps/language"))));
}

// Runs the installed programs as a fresh user would. HOME points into the temporary tree,
// XDG_CONFIG_HOME is removed so that configuration falls back to $HOME/.config, and both M52T_
// folder variables are removed so neither reaches the children. The offscreen platform lets the
// desktop program start without a display.
void TestInstall::installedProgramsRun()
{
    // Taken before any program runs, so the comparison at the end shows whether a run wrote into
    // the prefix.
    const QStringList before = filesUnder(m_prefix);
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString work = m_dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(work));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("M52T_APP_FOLDER"));
    env.remove(QStringLiteral("M52T_APP_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString bin = QDir(m_prefix).filePath(QStringLiteral("bin/"));

    Run r =
        run(bin + QStringLiteral("m52t-cli"),
            {QStringLiteral("new"), QStringLiteral("-o"), QStringLiteral("radio.dat")}, env, work);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The new data file must have exactly this size in bytes.
    QVERIFY(QFileInfo(work + QStringLiteral("/radio.dat")).size() == 8597);
    r = run(bin + QStringLiteral("m52t-cli"), {QStringLiteral("show"), QStringLiteral("radio.dat")},
            env, work);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // show reads the file just written and must report its model.
    QVERIFY2(r.out.contains(QStringLiteral("Model: KQ-M52T")), qPrintable(r.out));
    // The language texts were found in the installed data folder.
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));

    // The desktop program starts its main window with a simulated radio.
    r = run(bin + QStringLiteral("m52t-cps"),
            {QStringLiteral("--demo"), QStringLiteral("--check-start")}, env, work);
    // The desktop program must exit with 0 when given these two options.
    QVERIFY2(r.code == 0, qPrintable(r.err));

    // Settings went to the user's configuration folder, nothing into the prefix.
    const QString config = home + QStringLiteral("/.config/m52t-cps");
    // On failure the message lists every file under the fake home, which shows where the settings
    // went instead.
    QVERIFY2(QFileInfo(config + QStringLiteral("/mysetup.ini")).isFile(),
             qPrintable(filesUnder(home).join(QLatin1Char(' '))));
    // The sorted listing must be identical to the one taken before the runs, so nothing was added,
    // removed or renamed in the prefix.
    QCOMPARE(filesUnder(m_prefix), before);
}

// Skipped unless both dpkg-deb and dpkg-shlibdeps are on the PATH. cpack builds the .deb from the
// build folder's CPackConfig.cmake with a five-minute limit. The package is then checked through
// its listing (-c), its control fields (-I) and its unpacked data and control files.
void TestInstall::package()
{
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    if (dpkgDeb.isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP("dpkg-dev is not installed");
    const QString out = m_dir.filePath(QStringLiteral("deb"));
    Run r = run(QStringLiteral(M52T_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(M52T_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out},
                {}, QStringLiteral(M52T_BINARY_DIR), 300000);
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // Exactly one .deb must come out, and its name must begin with the package name.
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    QVERIFY(debs.first().startsWith(QStringLiteral("m52t-cps_")));
    const QString deb = QDir(out).filePath(debs.first());

    // dpkg-deb -c prints one tar-style line per member, with permissions first and a path
    // beginning with ./usr.
    r = run(dpkgDeb, {QStringLiteral("-c"), deb});
    QCOMPARE(r.code, 0);
    for (const char *path :
         {"./usr/bin/m52t-cps", "./usr/bin/m52t-cli", "./usr/bin/m52t-sim",
          "./usr/share/m52t-cps/V200/language/english.ini", "./usr/share/m52t-cps/Version.ini",
          "./usr/share/applications/m52t-cps.desktop",
          "./usr/share/icons/hicolor/scalable/apps/m52t-cps.svg",
          "./usr/share/metainfo/org.m52t.cps.metainfo.xml", "./usr/share/man/man1/m52t-cli.1.gz",
          "./usr/share/man/man1/m52t-sim.1.gz", "./usr/share/bash-completion/completions/m52t-cli",
          "./usr/lib/udev/rules.d/60-m52t-cps.rules", "./usr/share/doc/m52t-cps/copyright",
          "./usr/share/doc/m52t-cps/changelog.gz"})
        QVERIFY2(r.out.contains(QLatin1String(path)), path);
    // Files root owns, none writable by others.
    QVERIFY(!r.out.contains(
        QRegularExpression(QStringLiteral("^.{8}w"), QRegularExpression::MultilineOption)));

    // dpkg-deb -I prints the control fields indented by one space, so the Depends pattern anchors
    // on " Depends: ".
    r = run(dpkgDeb, {QStringLiteral("-I"), deb});
    QCOMPARE(r.code, 0);
    const QRegularExpression depends(QStringLiteral("^ Depends: (.*)$"),
                                     QRegularExpression::MultilineOption);
    // With no Depends line the capture is empty, and every following contains check fails,
    // printing the empty list.
    const QString deps = depends.match(r.out).captured(1);
    // Computed from the programs' libraries, with versions.
    for (const char *lib : {"libqt6widgets6", "libqt6serialport6", "libqt6core6", "libc6"})
        QVERIFY2(deps.contains(QLatin1String(lib)), qPrintable(deps));
    // At least one dependency must carry a minimum version.
    QVERIFY2(deps.contains(QStringLiteral("(>=")), qPrintable(deps));
    QVERIFY(r.out.contains(QStringLiteral(" Package: m52t-cps")));
    QVERIFY(r.out.contains(QStringLiteral(" Section: hamradio")));
    // The info output lists the control members, and postinst must be among them.
    QVERIFY(r.out.contains(QStringLiteral("postinst")));

    // The udev rule, the desktop entry and the post-install note, as packed.
    const QString unpacked = m_dir.filePath(QStringLiteral("unpacked"));
    // -x unpacks the data files and -e puts the control files into DEBIAN beside them, so the text
    // lambda reads both kinds with paths relative to unpacked.
    QCOMPARE(run(dpkgDeb, {QStringLiteral("-x"), deb, unpacked}).code, 0);
    QCOMPARE(run(dpkgDeb, {QStringLiteral("-e"), deb, unpacked + QStringLiteral("/DEBIAN")}).code,
             0);
    // Returns the file's text, or an empty string when the file cannot be opened, so a missing
    // file fails the contains checks below.
    const auto text = [&](const char *path) {
        QFile f(unpacked + QLatin1Char('/') + QLatin1String(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString rules = text("usr/lib/udev/rules.d/60-m52t-cps.rules");
    QVERIFY(rules.contains(QStringLiteral("GROUP=\"dialout\"")));
    QVERIFY(rules.contains(QStringLiteral("ENV{ID_MM_DEVICE_IGNORE}=\"1\"")));
    QVERIFY(
        text("usr/share/applications/m52t-cps.desktop").contains(QStringLiteral("Exec=m52t-cps")));
    QVERIFY(text("DEBIAN/postinst").contains(QStringLiteral("dialout")));
    // postinst must keep its executable bit once unpacked.
    QVERIFY(QFileInfo(unpacked + QStringLiteral("/DEBIAN/postinst")).isExecutable());
}

// Checks the source desktop entry and metainfo file. When desktop-file-validate or appstreamcli is
// installed, it is run first; the hand checks below run in every case.
void TestInstall::desktopFiles()
{
    const QString desktop = QStringLiteral(M52T_SOURCE_DIR "/packaging/m52t-cps.desktop");
    const QString metainfo = QStringLiteral(M52T_SOURCE_DIR "/packaging/org.m52t.cps.metainfo.xml");
    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validate.isEmpty()) {
        const Run r = run(validate, {desktop});
        // The validator must exit with 0 and print nothing on standard output.
        QVERIFY2(r.code == 0 && r.out.trimmed().isEmpty(), qPrintable(r.out + r.err));
    }
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (!appstream.isEmpty()) {
        const Run r = run(appstream,
                          {QStringLiteral("validate"), QStringLiteral("--no-net"),
                           QStringLiteral("--pedantic"), metainfo});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    }
    // The points those tools check, by hand, so a machine without them checks too.
    // (QSettings would take the ';' of a list for a comment.)
    QFile entryFile(desktop);
    QVERIFY(entryFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entryFile.readAll()).split(QLatin1Char('\n'));
    // value(0) gives an empty string for an empty file, so an empty entry fails here rather than
    // indexing out of range.
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    for (const char *line :
         {"Type=Application", "Exec=m52t-cps", "Icon=m52t-cps", "Name=m52t-cps", "Terminal=false"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
    // This is the first line that begins with Categories=, or an empty string when there is none,
    // which then fails the endsWith check.
    const QString categories =
        lines.filter(QRegularExpression(QStringLiteral("^Categories="))).value(0);
    QVERIFY2(categories.endsWith(QLatin1Char(';')) &&
                 categories.contains(QStringLiteral("HamRadio")),
             qPrintable(categories));
    QFile meta(metainfo);
    QVERIFY(meta.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(meta.readAll());
    for (const char *part :
         {"<id>org.m52t.cps</id>", "<launchable type=\"desktop-id\">m52t-cps.desktop</launchable>",
          "<metadata_license>", "<summary>", "<description>", "<content_rating"})
        QVERIFY2(xml.contains(QLatin1String(part)), part);
}

// GUILESS because the test only runs external programs and reads files.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
