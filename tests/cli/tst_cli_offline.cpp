// m52t-cli on files: its verbs run in-process with captured output; a few
// runs of the program itself check what a technician's script sees.
#include "cli/cli_main.h"
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Verbs run two ways: cli() calls runCli in this process, and cliProcess() starts the built
// binary. Both point at m_app. Every file lives in m_dir for the whole test case, so each test
// function uses its own file names to avoid clashes.
class TestCliOffline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void helpAndVersion();
    void newWritesADataFile_data();
    void newWritesADataFile();
    void showJson();
    void encodeDecodeRoundTrip();
    void imageRoundTrip();
    void hexPrintsTheEncodedImage();
    void unknownBytesSurvive();
    void damagedInputsWarn();
    void refusedInputs_data();
    void refusedInputs();
    void fullDiskKeepsFiles();
    void csvRoundTrips_data();
    void csvRoundTrips();
    void csvImportReportsSkippedRows();
    void csvRefusedInputs_data();
    void csvRefusedInputs();

private:
    // The exit code and raw stdout/stderr bytes. In-process output is converted to UTF-8 so both
    // ways of running give comparable bytes.
    struct Result {
        int code;
        QByteArray out;
        QByteArray err;
    };
    // The verbs in this process, on the test's AppFolder.
    Result cli(const QStringList &args)
    {
        // Output is collected in QStrings through QTextStreams. They are flushed before reading
        // because QTextStream buffers, and unflushed text would be missing from the result.
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        // A program name comes first, as argv[0] would, followed by --app-folder, so the verbs
        // never read a real installation's folder.
        const int code = m52t::cli::runCli(
            QStringList{QStringLiteral("m52t-cli"), QStringLiteral("--app-folder"), m_app} + args,
            outStream, errStream);
        outStream.flush();
        errStream.flush();
        return {code, out.toUtf8(), err.toUtf8()};
    }
    // The program itself, as a script runs it.
    Result cliProcess(const QStringList &args)
    {
        // The child process gets the app folder through M52T_APP_FOLDER instead of an option, so
        // the argument list stays exactly as a script would write it.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("M52T_APP_FOLDER"), m_app);
        p.setProcessEnvironment(env);
        // M52T_APP_DIR is a compile-time path to the built program and its language files.
        p.start(QStringLiteral(M52T_APP_DIR "/m52t-cli"), args);
        // A run that takes over 60 s returns -1 with "timeout" on stderr. A crash also gives -1,
        // so neither can be mistaken for a real exit code.
        if (!p.waitForFinished(60000))
            return {-1, {}, "timeout"};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }
    // Names may contain subfolders; this only joins paths and creates nothing.
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing file compares as zero
    // bytes.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_app;
};

void TestCliOffline::initTestCase()
{
    // A private AppFolder with the shipped language files, no templates.
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    // mkpath creates root/V200 and its language folder in one call; the copies fail if the folder
    // is missing.
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

// Runs through the real program, because the exit codes and help layout are what scripts depend
// on.
void TestCliOffline::helpAndVersion()
{
    Result r = cliProcess({QStringLiteral("--help")});
    QCOMPARE(r.code, 0);
    for (const char *verb :
         {"new", "encode", "decode", "show", "diff", "report", "export", "import"})
        QVERIFY2(r.out.contains(verb), verb);
    // Every command is listed in one style: a capitalised phrase, no period.
    const QList<QByteArray> lines = r.out.split('\n');
    // indexOf gives -1 when the heading is missing, which makes first 0 and fails the next check.
    const int first = int(lines.indexOf("Commands:")) + 1;
    QVERIFY(first > 0);
    int commands = 0;
    // The command list ends at the first empty line; every line before it counts as one command.
    for (int i = first; i < lines.size() && !lines[i].isEmpty(); ++i, ++commands) {
        // mid(12) assumes verb names are padded to a fixed column; a verb long enough to push its
        // summary past column 12 would fail this check.
        const QByteArray summary = lines[i].mid(12);
        QVERIFY2(!summary.isEmpty() && QChar(summary[0]).isUpper() && !summary.endsWith('.'),
                 lines[i].constData());
    }
    QCOMPARE(commands, 13);
    // hex is not in the verb loop above, so its listing is checked separately.
    QVERIFY(r.out.contains("  hex "));
    QCOMPARE(cliProcess({QStringLiteral("--version")}).code, 0);
    r = cliProcess({});
    // No arguments and an unknown verb are usage errors, exit code 2; per-verb --help succeeds
    // with 0.
    QCOMPARE(r.code, 2);
    r = cliProcess({QStringLiteral("frobnicate")});
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains("unknown command"));
    r = cliProcess({QStringLiteral("show"), QStringLiteral("--help")});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains("--json"));
}

// An empty model means the default. bandCode is the byte the data file must hold, rx is the first
// channel's receive frequency, and side is the expected side file.
void TestCliOffline::newWritesADataFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("side");
    QTest::newRow("default") << QString() << 0 << "440.00000"
                             << "new-0.dat"
                             << "new-0.NVD";
    QTest::newRow("KQ-M56T") << "KQ-M56T" << 4 << "446.50000"
                             << "new-4.dat"
                             << "new-4.NVD";
    QTest::newRow("KQ-M21T") << "KQ-M21T" << 8 << "155.00000"
                             << "new-8.dat"
                             << "new-8.NVD";
    // The side file stays in the data file's folder.
    QTest::newRow("name without extension") << QString() << 0 << "440.00000"
                                            << "sub/ab"
                                            << "sub/ab.NVD";
}

void TestCliOffline::newWritesADataFile()
{
    QFETCH(QString, model);
    QFETCH(int, bandCode);
    QFETCH(QString, rx);
    QFETCH(QString, name);
    QFETCH(QString, side);
    const QString out = file(name);
    // Created first, because new refuses a missing folder (see refusedInputs).
    QDir().mkpath(QFileInfo(out).absolutePath());
    QStringList args{QStringLiteral("new"), QStringLiteral("-o"), out};
    if (!model.isEmpty())
        args << QStringLiteral("--model") << model;
    const Result r = cli(args);
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.isEmpty());
    const QByteArray b = readAll(out);
    QCOMPARE(b.size(), 8597);
    QCOMPARE(b.left(4), QByteArray("V200"));
    // Byte 4 is 1 for a new file. damagedInputsWarn raises it to 2 when it adds a second record.
    QCOMPARE(int(quint8(b[4])), 1);
    QCOMPARE(b.mid(8062, 5), QByteArray("KQ517"));
    // Offset 8069 holds the same band code the encoded image keeps at 0x0B07, as
    // unknownBytesSurvive shows by editing one and reading the other.
    QCOMPARE(int(quint8(b[8069])), bandCode);
    QCOMPARE(readAll(file(side)).size(), 5);
    // No stray file named "subNVD" may appear, which would mean the folder and side name had been
    // run together.
    QVERIFY(!QFile::exists(file(QStringLiteral("subNVD"))));
    const QJsonObject doc =
        QJsonDocument::fromJson(cli({QStringLiteral("show"), out, QStringLiteral("--json")}).out)
            .object();
    QCOMPARE(doc[QStringLiteral("channels")]
                 .toArray()
                 .at(0)
                 .toObject()[QStringLiteral("rxMHz")]
                 .toString(),
             rx);
}

// Checks a new default document's JSON for a sample of fields in each section, then checks that
// the plain text output shows the same model and frequency.
void TestCliOffline::showJson()
{
    const QString out = file(QStringLiteral("show.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), out}).code, 0);
    const Result r = cli({QStringLiteral("show"), out, QStringLiteral("--json")});
    QCOMPARE(r.code, 0);
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(r.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject id = doc[QStringLiteral("identity")].toObject();
    QCOMPARE(id[QStringLiteral("model")].toString(), QStringLiteral("KQ-M52T"));
    QCOMPARE(id[QStringLiteral("band")].toString(), QStringLiteral("400 - 480 MHz"));
    const QJsonObject ch = doc[QStringLiteral("channels")].toArray().at(0).toObject();
    QCOMPARE(ch[QStringLiteral("txMHz")].toString(), QStringLiteral("440.00000"));
    QCOMPARE(ch[QStringLiteral("rxTone")].toString(), QStringLiteral("off"));
    QCOMPARE(ch[QStringLiteral("txPower")].toInt(), 2);
    QCOMPARE(doc[QStringLiteral("dtmf")].toObject()[QStringLiteral("idCode")].toString(),
             QStringLiteral("000"));
    QCOMPARE(doc[QStringLiteral("keys")].toObject()[QStringLiteral("longPressTime")].toInt(), 10);
    QCOMPARE(doc[QStringLiteral("testFrequencies")].toArray().at(0).toArray().at(0).toString(),
             QStringLiteral("435.10000"));
    // The readable form carries the same content.
    const Result text = cli({QStringLiteral("show"), out});
    QCOMPARE(text.code, 0);
    QVERIFY(text.out.contains("KQ-M52T"));
    QVERIFY(text.out.contains("440.00000"));
}

// Uses KQ-M46T so the band byte differs from the default. Decoding the image must give back every
// JSON section unchanged.
void TestCliOffline::encodeDecodeRoundTrip()
{
    const QString dat = file(QStringLiteral("rt.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat, QStringLiteral("--model"),
                  QStringLiteral("KQ-M46T")})
                 .code,
             0);
    const QString img = file(QStringLiteral("rt.bin"));
    Result r = cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img});
    QCOMPARE(r.code, 0);
    const QByteArray image = readAll(img);
    // The image layout is 2832 bytes: "KQ517" at 0x0B00, the band code at 0x0B07, and "V200" at
    // 0x0B08.
    QCOMPARE(image.size(), 2832);
    QCOMPARE(image.mid(0x0B00, 5), QByteArray("KQ517"));
    QCOMPARE(int(quint8(image[0x0B07])), 16);
    QCOMPARE(image.mid(0x0B08, 4), QByteArray("V200"));
    // Pairs 12..16 are not in the file: a fresh process sends a new document's.
    QCOMPARE(image.mid(0x0A58, 40).toHex(),
             QByteArray("40010000400000004206000042050000440100004400000046060000"
                        "470500004799000048000000"));
    const QString back = file(QStringLiteral("rt-back.dat"));
    r = cli({QStringLiteral("decode"), img, QStringLiteral("-o"), back});
    QCOMPARE(r.code, 0);
    const QByteArray a = cli({QStringLiteral("show"), dat, QStringLiteral("--json")}).out;
    const QByteArray b = cli({QStringLiteral("show"), back, QStringLiteral("--json")}).out;
    QJsonObject ja = QJsonDocument::fromJson(a).object();
    QJsonObject jb = QJsonDocument::fromJson(b).object();
    for (const char *key : {"identity", "channels", "options", "dtmf", "scan", "alert", "keys",
                            "message", "testFrequencies"})
        QVERIFY2(ja[QLatin1String(key)] == jb[QLatin1String(key)], key);
}

// Only the second encode is compared with the first, so bytes the data file does not carry must
// still come out the same.
void TestCliOffline::imageRoundTrip()
{
    // An image as a radio might hold it: encode(decode(image)) gives it back
    // where the passes carry bytes.
    const QString dat = file(QStringLiteral("img.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    const QString img = file(QStringLiteral("img.bin"));
    QCOMPARE(cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img}).code, 0);
    const QByteArray first = readAll(img);
    const QString dat2 = file(QStringLiteral("img2.dat"));
    QCOMPARE(cli({QStringLiteral("decode"), img, QStringLiteral("-o"), dat2}).code, 0);
    const QString img2 = file(QStringLiteral("img2.bin"));
    QCOMPARE(cli({QStringLiteral("encode"), dat2, QStringLiteral("-o"), img2}).code, 0);
    QCOMPARE(readAll(img2), first);
}

// The edited bytes are written back to the image, then decoded and re-encoded. The second image
// must equal the edited one byte for byte.
void TestCliOffline::unknownBytesSurvive()
{
    // A radio's own values the program has no name for: a tone code past the
    // list with the polarity bit, a band code without a band text.
    const QString dat = file(QStringLiteral("odd.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    const QString img = file(QStringLiteral("odd.bin"));
    QCOMPARE(cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img}).code, 0);
    QByteArray image = readAll(img);
    // Byte 8 gets code A7 and bit 7 of byte 10 is set; show reports the pair as "code A7 polarity"
    // on channel 1's rxTone.
    image[8] = char(0xA7);
    image[10] = char(quint8(image[10]) | 0x80);
    // 15 is a band code with no band text; it must survive to offset 8069 and to bandCode in the
    // JSON.
    image[0x0B07] = char(15);
    QFile f(img);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(image);
    f.close();

    const QString back = file(QStringLiteral("odd-back.dat"));
    QCOMPARE(cli({QStringLiteral("decode"), img, QStringLiteral("-o"), back}).code, 0);
    QCOMPARE(int(quint8(readAll(back)[8069])), 15);
    const QJsonObject doc =
        QJsonDocument::fromJson(cli({QStringLiteral("show"), back, QStringLiteral("--json")}).out)
            .object();
    QCOMPARE(doc[QStringLiteral("identity")].toObject()[QStringLiteral("bandCode")].toInt(), 15);
    QCOMPARE(doc[QStringLiteral("channels")]
                 .toArray()
                 .at(0)
                 .toObject()[QStringLiteral("rxTone")]
                 .toString(),
             QStringLiteral("code A7 polarity"));
    const QString img2 = file(QStringLiteral("odd2.bin"));
    QCOMPARE(cli({QStringLiteral("encode"), back, QStringLiteral("-o"), img2}).code, 0);
    QCOMPARE(readAll(img2), image);
}

void TestCliOffline::damagedInputsWarn()
{
    // A data file whose second record is numbered 300: show, encode and
    // write leave it out with a warning; the command still succeeds.
    const QString dat = file(QStringLiteral("damaged.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    QByteArray b = readAll(dat);
    // Records are 60 bytes from offset 6. Record 1 is copied to offset 66 and its first two bytes
    // are set to 300 little-endian (low 0x2C, high 0x01).
    b[4] = 2;
    b.replace(6 + 60, 60, b.mid(6, 60));
    b[6 + 60] = char(300 & 0xFF);
    b[6 + 61] = char(300 >> 8);
    QFile f(dat);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    Result r = cli({QStringLiteral("show"), dat, QStringLiteral("--json")});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains(
                 "warning: 1 damaged channel records were left out when the file was opened:\n"
                 "m52t-cli: warning: channel number outside 1 to 128: 1"),
             r.err.constData());
    // Only the valid record remains, and the exit code is still 0.
    QCOMPARE(QJsonDocument::fromJson(r.out).object()[QStringLiteral("channels")].toArray().size(),
             1);
    const QString img = file(QStringLiteral("damaged.bin"));
    r = cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.contains("channel number outside 1 to 128: 1"));

    // An image whose channel 1 holds RX FF FF FF FF: decode keeps it and
    // tells of it.
    QByteArray image = readAll(img);
    // Bytes 0 to 3 of the image are channel 1's receive frequency here; all FF must give a
    // warning, not a failure.
    image.replace(0, 4, QByteArray(4, char(0xFF)));
    QFile g(file(QStringLiteral("damaged-rx.bin")));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(image);
    g.close();
    r = cli({QStringLiteral("decode"), g.fileName(), QStringLiteral("-o"),
             file(QStringLiteral("damaged-back.dat"))});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains(
                 "warning: The receive frequency of these channels read from the radio is not a "
                 "valid frequency: group 1 position 1"),
             r.err.constData());
}

// The hex verb takes a data file and prints the image that encode writes for it, so the encode
// output serves as the reference.
void TestCliOffline::hexPrintsTheEncodedImage()
{
    const QString dat = file(QStringLiteral("hex.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    const QString img = file(QStringLiteral("hex.bin"));
    QCOMPARE(cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img}).code, 0);
    const QByteArray image = readAll(img);
    QCOMPARE(image.size(), 2832);

    const Result r = cli({QStringLiteral("hex"), dat});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.isEmpty());
    const QList<QByteArray> lines = r.out.split('\n');
    // 2832 / 16 = 177 rows. Because every line ends in '\n', split gives one more, empty, element.
    QCOMPARE(lines.size(), 178); // 177 lines, each ended
    QVERIFY(lines.last().isEmpty());
    // Every line is the address, a blank and the sixteen bytes of that row
    // of the image the encode verb writes.
    for (int row = 0; row < 177; ++row) {
        // The address is row * 16 in upper-case hex, padded to four digits; row 176 gives 2816,
        // printed "0B00".
        QByteArray expected = QByteArray::number(row * 16, 16).toUpper().rightJustified(4, '0');
        expected += ' ';
        for (int i = 0; i < 16; ++i) {
            if (i)
                expected += ',';
            // Each byte is printed as "0x" plus two upper-case digits, joined by commas without
            // spaces.
            expected += "0x" + image.mid(row * 16 + i, 1).toHex().toUpper();
        }
        QCOMPARE(lines.at(row), expected);
    }
    // Row 176 begins at 0x0B00, so it starts with the five bytes of "KQ517".
    QVERIFY(lines.at(176).startsWith("0B00 0x4B,0x51,0x35,0x31,0x37"));

    // A missing argument is a usage error (2). A missing file is exit code 1 with nothing on
    // stdout.
    QCOMPARE(cli({QStringLiteral("hex")}).code, 2);
    const Result missing = cli({QStringLiteral("hex"), file(QStringLiteral("nope.dat"))});
    QCOMPARE(missing.code, 1);
    QVERIFY(missing.out.isEmpty());
}

// Arguments starting with "@" are replaced by real paths in refusedInputs. An empty message
// matches any stderr, so those rows demand only that stderr is not empty.
void TestCliOffline::refusedInputs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("show of a short file")
        << QStringList{QStringLiteral("show"), QStringLiteral("@short")} << 1 << "";
    QTest::newRow("show of a text file")
        << QStringList{QStringLiteral("show"), QStringLiteral("@text")} << 1 << "";
    QTest::newRow("show of a missing file")
        << QStringList{QStringLiteral("show"), QStringLiteral("@missing")} << 1 << "";
    QTest::newRow("decode of a short image")
        << QStringList{QStringLiteral("decode"), QStringLiteral("@short"), QStringLiteral("-o"),
                       QStringLiteral("@out")}
        << 1 << "bytes";
    QTest::newRow("new into a missing folder")
        << QStringList{QStringLiteral("new"), QStringLiteral("-o"), QStringLiteral("@badout")} << 1
        << "no/such/folder/out.dat";
    QTest::newRow("decode of a missing image")
        << QStringList{QStringLiteral("decode"), QStringLiteral("@missing"), QStringLiteral("-o"),
                       QStringLiteral("@out")}
        << 1 << "nope.dat: ";
    QTest::newRow("new onto a folder")
        << QStringList{QStringLiteral("new"), QStringLiteral("-o"), QStringLiteral("@folder")} << 1
        << "folder.dat: it is a folder, not a file";
#ifdef Q_OS_UNIX
    // Unix only, since the pipe is made with mkfifo.
    QTest::newRow("new onto a pipe")
        << QStringList{QStringLiteral("new"), QStringLiteral("-o"), QStringLiteral("@pipe")} << 1
        << "pipe.dat: it is a device or pipe, not a regular file";
#endif
    QTest::newRow("new without output") << QStringList{QStringLiteral("new")} << 2 << "usage";
    QTest::newRow("hex of a short file")
        << QStringList{QStringLiteral("hex"), QStringLiteral("@short")} << 1 << "";
    QTest::newRow("hex without a file") << QStringList{QStringLiteral("hex")} << 2 << "usage";
    QTest::newRow("new of an unknown model")
        << QStringList{QStringLiteral("new"), QStringLiteral("-o"), QStringLiteral("@out"),
                       QStringLiteral("--model"), QStringLiteral("XX")}
        << 2 << "unknown model";
}

void TestCliOffline::refusedInputs()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFile s(file(QStringLiteral("short.dat")));
    QVERIFY(s.open(QIODevice::WriteOnly));
    // A "V200" header followed by 100 zero bytes, 104 bytes in all, far short of a full data file.
    s.write(QByteArray("V200") + QByteArray(100, '\0'));
    s.close();
    QFile t(file(QStringLiteral("text.dat")));
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("hello, not a data file");
    t.close();
    // Removed before each row so a leftover from an earlier row cannot break the final check.
    QFile::remove(file(QStringLiteral("out.dat")));
    for (QString &a : args) {
        if (a == QLatin1String("@short"))
            a = s.fileName();
        else if (a == QLatin1String("@text"))
            a = t.fileName();
        else if (a == QLatin1String("@missing"))
            a = file(QStringLiteral("nope.dat"));
        else if (a == QLatin1String("@out"))
            a = file(QStringLiteral("out.dat"));
        else if (a == QLatin1String("@badout"))
            a = file(QStringLiteral("no/such/folder/out.dat"));
        else if (a == QLatin1String("@folder")) {
            a = file(QStringLiteral("folder.dat"));
            // A folder named like a data file, so new -o must notice the target is a directory.
            QDir().mkpath(a);
        } else if (a == QLatin1String("@pipe")) {
            a = file(QStringLiteral("pipe.dat"));
            // m_dir persists across rows, so the pipe is made only once.
            if (!QFileInfo::exists(a))
                QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {a}), 0);
        }
    }
    // Run as a process. If the program blocked opening the pipe, the 60 s limit would return -1
    // and fail the code check.
    const Result r = cliProcess(args);
    QCOMPARE(r.code, code);
    QVERIFY(!r.err.isEmpty());
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    QVERIFY(!QFile::exists(file(QStringLiteral("out.dat"))));
    // Nothing was written beside a refused target.
    QVERIFY(!QFile::exists(file(QStringLiteral("folder.NVD"))));
    QVERIFY(!QFile::exists(file(QStringLiteral("pipe.NVD"))));
}

// The sources are made on the normal disk first, so only the writes under test touch the full file
// system.
void TestCliOffline::fullDiskKeepsFiles()
{
    // Every verb that writes a file, on a real full file system where the
    // machine lets a test mount one.
    const QString dat = file(QStringLiteral("full-src.dat"));
    const QString img = file(QStringLiteral("full-src.bin"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    QCOMPARE(cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img}).code, 0);

    SmallFileSystem fs;
    if (!fs.mounted())
        QSKIP("a tmpfs cannot be mounted here");
    const QString keptDat = fs.filePath(QStringLiteral("kept.dat"));
    const QString keptImg = fs.filePath(QStringLiteral("kept.bin"));
    // The kept files are written before fill(), so each one holds known content that a failed
    // write must leave as it is.
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), keptDat}).code, 0);
    QVERIFY(QFile::copy(img, keptImg));
    const QByteArray oldDat = readAll(keptDat);
    const QByteArray oldImg = readAll(keptImg);
    QVERIFY(fs.fill());

    const QList<QStringList> runs = {
        {QStringLiteral("new"), QStringLiteral("-o"), keptDat},
        {QStringLiteral("decode"), img, QStringLiteral("-o"), keptDat},
        {QStringLiteral("encode"), dat, QStringLiteral("-o"), keptImg},
    };
    // Every run must exit with 1, name its target (always the last argument), report "No space
    // left on device", and leave both kept files byte for byte as before.
    for (const QStringList &args : runs) {
        const Result r = cliProcess(args);
        QVERIFY2(r.code == 1, qPrintable(args.first()));
        QVERIFY2(r.err.contains(args.last().toUtf8()), r.err.constData());
        QVERIFY2(r.err.contains("No space left on device"), r.err.constData());
        QCOMPARE(readAll(keptDat), oldDat);
        QCOMPARE(readAll(keptImg), oldImg);
    }
}

QTEST_GUILESS_MAIN(TestCliOffline)
#include "tst_cli_offline.moc"

void TestCliOffline::csvRoundTrips_data()
{
    QTest::addColumn<bool>("fromRadio");
    QTest::addColumn<QString>("model");
    QTest::newRow("new document") << false << QString();
    QTest::newRow("new document, all template channels") << false << QStringLiteral("KQ-M21T");
    QTest::newRow("decoded from a radio image") << true << QString();
    QTest::newRow("decoded, 446-447 MHz") << true << QStringLiteral("KQ-M46T");
}

void TestCliOffline::csvRoundTrips()
{
    QFETCH(bool, fromRadio);
    QFETCH(QString, model);
    // The data tag becomes a file name: spaces turn into underscores and commas are dropped, so
    // "decoded, 446-447 MHz" gives "decoded_446-447_MHz".
    const QString tag = QString::fromLatin1(QTest::currentDataTag())
                            .replace(QLatin1Char(' '), QLatin1Char('_'))
                            .remove(QLatin1Char(','));
    QString dat = file(tag + QStringLiteral(".dat"));
    QStringList newArgs{QStringLiteral("new"), QStringLiteral("-o"), dat};
    if (!model.isEmpty())
        newArgs << QStringLiteral("--model") << model;
    QCOMPARE(cli(newArgs).code, 0);
    if (fromRadio) {
        const QString img = file(tag + QStringLiteral(".bin"));
        QCOMPARE(cli({QStringLiteral("encode"), dat, QStringLiteral("-o"), img}).code, 0);
        dat = file(tag + QStringLiteral("-radio.dat"));
        QCOMPARE(cli({QStringLiteral("decode"), img, QStringLiteral("-o"), dat}).code, 0);
    }

    // Native: the same bytes back.
    const QString native = file(tag + QStringLiteral("-native.csv"));
    Result r = cli(
        {QStringLiteral("export"), dat, QStringLiteral("-o"), native, QStringLiteral("--native")});
    QCOMPARE(r.code, 0);
    QVERIFY(readAll(native).startsWith("ChannelNo,RxBlank,RxFre,"));
    const QString nativeBack = file(tag + QStringLiteral("-native.dat"));
    // import takes the base data file and the CSV and writes a new data file. The native layout
    // must reproduce the data file exactly.
    r = cli({QStringLiteral("import"), dat, native, QStringLiteral("-o"), nativeBack});
    QCOMPARE(r.code, 0);
    // Skipped rows are reported as "line N: ...", so any "line" on stderr means a row was lost.
    QVERIFY2(!r.err.contains("line"), r.err.constData());
    QCOMPARE(readAll(nativeBack), readAll(dat));

    // Generic: every channel the same as far as the layout reaches.
    const QString generic = file(tag + QStringLiteral("-generic.csv"));
    r = cli({QStringLiteral("export"), dat, QStringLiteral("-o"), generic});
    QCOMPARE(r.code, 0);
    QVERIFY(readAll(generic).startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));
    const QString genericBack = file(tag + QStringLiteral("-generic.dat"));
    r = cli({QStringLiteral("import"), dat, generic, QStringLiteral("-o"), genericBack});
    QCOMPARE(r.code, 0);
    QVERIFY2(!r.err.contains("line"), r.err.constData());
    // The generic layout cannot promise identical bytes, so the comparison is on the JSON
    // sections.
    const QJsonObject a =
        QJsonDocument::fromJson(cli({QStringLiteral("show"), dat, QStringLiteral("--json")}).out)
            .object();
    const QJsonObject b =
        QJsonDocument::fromJson(
            cli({QStringLiteral("show"), genericBack, QStringLiteral("--json")}).out)
            .object();
    QVERIFY(!a[QStringLiteral("channels")].toArray().isEmpty());
    for (const char *key : {"identity", "channels", "options", "dtmf", "scan", "alert", "keys",
                            "message", "testFrequencies"})
        QVERIFY2(a[QLatin1String(key)] == b[QLatin1String(key)], key);
}

void TestCliOffline::csvImportReportsSkippedRows()
{
    const QString dat = file(QStringLiteral("skip.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    const QString csv = file(QStringLiteral("skip.csv"));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Location,Frequency,Tone,rToneFreq\r\n1,436.125,,\r\n2,520.000,,\r\n3,436.15,Tone,"
            "69.4\r\n4,436.175,Tone,67.0\r\n");
    f.close();
    const QString out = file(QStringLiteral("skip-out.dat"));
    const Result r = cli({QStringLiteral("import"), dat, csv, QStringLiteral("-o"), out});
    // Skipped rows are warnings only; the import still exits with 0.
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains("2 channels imported"), r.err.constData());
    QVERIFY2(r.err.contains("line 3: frequency outside the band: 520.000"), r.err.constData());
    QVERIFY2(r.err.contains("line 4: tone the radio does not have: 69.4"), r.err.constData());
    const QJsonArray channels =
        QJsonDocument::fromJson(cli({QStringLiteral("show"), out, QStringLiteral("--json")}).out)
            .object()[QStringLiteral("channels")]
            .toArray();
    QCOMPARE(channels.size(), 2);
}

void TestCliOffline::csvRefusedInputs_data()
{
    // "%c-none" becomes a CSV path that does not exist. Code 1 marks bad or missing content, code
    // 2 a usage error.
    QTest::addColumn<QStringList>("args"); // %d the data file, %c the CSV, %o the output
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("code");
    QTest::newRow("not a channel list")
        << QStringList{"import", "%d", "%c", "-o", "%o"} << QByteArray("a,b\n1,2\n") << 1;
    QTest::newRow("nothing importable") << QStringList{"import", "%d", "%c", "-o", "%o"}
                                        << QByteArray("Location,Frequency\n1,900\n") << 1;
    QTest::newRow("missing CSV") << QStringList{"import", "%d", "%c-none", "-o", "%o"}
                                 << QByteArray() << 1;
    QTest::newRow("import without output")
        << QStringList{"import", "%d", "%c"} << QByteArray() << 2;
    QTest::newRow("export without output") << QStringList{"export", "%d"} << QByteArray() << 2;
    QTest::newRow("export with two inputs")
        << QStringList{"export", "%d", "%c", "-o", "%o"} << QByteArray() << 2;
}

// Runs in-process. The CSV is written even when empty, and the output is removed first, so its
// absence afterwards shows a refused import or export wrote nothing.
void TestCliOffline::csvRefusedInputs()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, csv);
    QFETCH(int, code);
    const QString dat = file(QStringLiteral("refuse.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).code, 0);
    const QString csvPath = file(QStringLiteral("refuse.csv"));
    QFile f(csvPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(csv);
    f.close();
    const QString out = file(QStringLiteral("refuse-out.dat"));
    QFile::remove(out);
    // replace() changes each argument in place, substituting each placeholder wherever it appears
    // in it.
    for (QString &a : args)
        a.replace(QLatin1String("%d"), dat)
            .replace(QLatin1String("%c"), csvPath)
            .replace(QLatin1String("%o"), out);
    const Result r = cli(args);
    QCOMPARE(r.code, code);
    QVERIFY(!r.err.isEmpty());
    QVERIFY(!QFile::exists(out));
}
