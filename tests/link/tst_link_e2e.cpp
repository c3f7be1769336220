// m52t-cli against m52t-sim over a real pseudo-terminal, and the engine on
// the real serial transport against the simulator library in-process.
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/backups.h"
#include "document/data_file.h"
#include "document/document_diff.h"
#include "document/image_codec.h"
#include "document/version_table.h"
#include "link/link_engine.h"
#include "link/serial_transport.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"
#include "support/scripted_prompt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

namespace {
// Build folder holding m52t-cli, m52t-sim and the language files. The CLI runs use a copy of its
// language files in m_app instead.
const QString kAppDir = QStringLiteral(M52T_APP_DIR);

// Returns the whole file, or an empty array when it cannot be opened, so a comparison fails
// instead of the test stopping.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A radio memory with something in every block the read moves.
QByteArray patternMemory()
{
    // Unused memory stays 0xFF. Bytes 0..0x0AFF get (i*13+5)&0xFF, so address 1 holds 18 and
    // address 20 holds 265&0xFF = 9, which makes each block differ from its neighbours.
    QByteArray m(sim::SimRadio::kMemorySize, char(0xFF));
    for (int i = 0; i < 0x0B00; ++i)
        m[i] = char((i * 13 + 5) & 0xFF);
    // The 13 identity bytes at 0x0B00: model text padded with NULs to eight bytes, then the
    // firmware text and a NUL. This leaves the byte at 0x0B0C at 0, the byte the write test fills
    // from the simulator's --status.
    m.replace(0x0B00, 13, QByteArray("KQ517\0\0\0V200\0", 13));
    return m;
}

// m52t-sim as a child process; the first line it prints is the device.
class SimProcess {
public:
    // Launches m52t-sim with args and waits up to 30 s for it to start, then up to 30 s for each
    // piece of output until a whole line has arrived. That first line, trimmed, becomes device.
    // The start counts as good only when device begins with '/'. A simulator that ends or stays
    // silent makes start return false.
    bool start(const QStringList &args)
    {
        m_proc.setProgram(kAppDir + QStringLiteral("/m52t-sim"));
        m_proc.setArguments(args);
        m_proc.start();
        if (!m_proc.waitForStarted(30000))
            return false;
        // canReadLine is tested in a loop because the first line can arrive in more than one read.
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(30000))
                return false;
        device = QString::fromLocal8Bit(m_proc.readLine()).trimmed();
        return device.startsWith(QLatin1Char('/'));
    }
    // SIGTERM: the simulator saves its memory and ends.
    bool stop()
    {
        // Tests that read a --save file call stop first, because the file is only complete after
        // the simulator has ended with code 0.
        m_proc.terminate();
        return m_proc.waitForFinished(30000) && m_proc.exitCode() == 0;
    }
    // Kills a simulator that is still running, so a check that returns early leaves no child
    // process behind. A killed simulator gets no chance to save its memory.
    ~SimProcess()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(30000);
        }
    }
    QString device;

private:
    QProcess m_proc;
};

// Same convention as the process helper: -1 after a timeout, -2 after an abnormal exit.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// Drives the built m52t-cli against m52t-sim processes over pseudo-terminals, and LinkEngine over
// SerialTransport against an in-process SimRadio. initTestCase prepares the shared application
// folder and w.dat once, and each slot starts its own simulators.
class TestLinkEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cliReadEqualsDecodeOfRadio();
    void cliWriteLeavesEncodedDocument();
    void cliFactoryModeMovesTestData();
    void cliInfo();
    void cliWriteFailuresReported();
    void cliFaults_data();
    void cliFaults();
    void cliNoSuchPort();
    void cliHelp();
    void cliTraceOfRead();
    void cliVerifiedWrite();
    void cliDiffFileAndRadio();
    void cliBackups();
    void cliFleetWrite();
    void cliFleetRead();
    void engineOnRealPort_data();
    void engineOnRealPort();
    void engineCablePulled();

private:
    CliRun cli(const QStringList &args);
    QString expectedText(int number) const;
    // The data file the program saves for a radio memory, decoded here.
    QByteArray decodedDataFile(const QByteArray &memory, const QString &name);

    QTemporaryDir m_dir;
    // Every cli run passes this folder, so settings the CLI writes stay inside the temporary tree.
    QString m_app; // AppFolder of the runs, a copy of the built one
    // The English texts, used to build the message expected on stderr.
    LanguageTexts m_texts;
};

// Copies every built language file into m_app/language, puts Version.ini in m_dir beside V200 and
// loads the English texts. It then creates w.dat with the CLI's new command; the write, verify,
// backup and fleet slots all send that file.
void TestLinkEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_app = m_dir.filePath(QStringLiteral("V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    for (const QString &name : QDir(kAppDir + QStringLiteral("/language")).entryList(QDir::Files))
        QVERIFY(QFile::copy(kAppDir + QStringLiteral("/language/") + name,
                            m_app + QStringLiteral("/language/") + name));
    QFile::copy(QStringLiteral(M52T_ROOT_DIR "/Version.ini"),
                m_dir.filePath(QStringLiteral("Version.ini")));
    m_texts.load(m_app + QStringLiteral("/language/english.ini"));
    // The data file the write rows send.
    QCOMPARE(
        cli({QStringLiteral("new"), QStringLiteral("-o"), m_dir.filePath(QStringLiteral("w.dat"))})
            .exitCode,
        0);
}

// Runs m52t-cli with --app-folder m_app placed before args, under a two-minute limit. On timeout
// the process is killed and the result keeps exit code -1 with no output.
CliRun TestLinkEndToEnd::cli(const QStringList &args)
{
    QProcess p;
    p.setProgram(kAppDir + QStringLiteral("/m52t-cli"));
    p.setArguments(QStringList{QStringLiteral("--app-folder"), m_app} + args);
    p.start();
    CliRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Looks up the text by number in english.ini. When the text is missing it falls back to "message
// #N", so the check still has something to search for.
QString TestLinkEndToEnd::expectedText(int number) const
{
    const QString t = m_texts.text(number);
    return t.isEmpty() ? QStringLiteral("message #%1").arg(number) : t;
}

// Builds what the program saves for a given radio memory. The first RadioImage::kSize bytes go
// into a fresh workspace image, which is decoded with default setting flags. The result is saved
// as name in m_dir and read back. An empty array means the save failed. The read tests compare the
// CLI's output with this byte for byte.
QByteArray TestLinkEndToEnd::decodedDataFile(const QByteArray &memory, const QString &name)
{
    Workspace ws;
    AppSettings settings;
    ws.image.setBytes(0, memory.left(RadioImage::kSize));
    decodeImage(ws, settings.settingFlags);
    SilentPrompt prompt;
    const QString path = m_dir.filePath(name);
    if (!saveDocument(ws, settings, path, prompt))
        return QByteArray();
    return readFile(path);
}

void TestLinkEndToEnd::cliReadEqualsDecodeOfRadio()
{
    const QString image = m_dir.filePath(QStringLiteral("radio.bin"));
    QVERIFY(writeFile(image, patternMemory()));
    SimProcess sim;
    QVERIFY(sim.start({QStringLiteral("--image"), image}));
    const QString out = m_dir.filePath(QStringLiteral("read.dat"));
    const CliRun r = cli(
        {QStringLiteral("read"), QStringLiteral("--port"), sim.device, QStringLiteral("-o"), out});
    QCOMPARE(r.exitCode, 0);
    // Text 9009 appears on stderr of every successful read in these tests.
    QVERIFY2(r.err.contains(expectedText(9009)), qPrintable(r.err));
    QVERIFY(!r.err.contains(QLatin1Char('%'))); // no progress bar when stderr is not a terminal
    const QByteArray expected = decodedDataFile(patternMemory(), QStringLiteral("expected.dat"));
    // A decoded document must be saved at the full data file size.
    QCOMPARE(expected.size(), kDataFileSize);
    QCOMPARE(readFile(out), expected);
    // The read also leaves the side file next to the data file.
    QVERIFY(QFile::exists(sideFilePath(out)));
}

void TestLinkEndToEnd::cliWriteLeavesEncodedDocument()
{
    // A data file to write: the decode of a patterned radio.
    const QByteArray file = decodedDataFile(patternMemory(), QStringLiteral("towrite.dat"));
    QVERIFY(!file.isEmpty());
    const QString in = m_dir.filePath(QStringLiteral("towrite.dat"));
    const QString saved = m_dir.filePath(QStringLiteral("written.bin"));
    SimProcess sim;
    // --save writes the memory to a file when the simulator ends. --status 3 and --firmware V200
    // are what the radio reports, and they reappear below at 0x0B0C and 0x0B08 of the expected
    // image.
    QVERIFY(sim.start({QStringLiteral("--save"), saved, QStringLiteral("--status"),
                       QStringLiteral("3"), QStringLiteral("--firmware"), QStringLiteral("V200")}));
    const CliRun r = cli({QStringLiteral("write"), QStringLiteral("--port"), sim.device, in});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(expectedText(9010)), qPrintable(r.err));
    QVERIFY(sim.stop());

    // What the write must have sent: the encoded document, with the
    // identity bytes the radio reported.
    Workspace ws;
    AppSettings settings;
    VersionTable versions;
    SilentPrompt prompt;
    // Reopens the same file the CLI sent, to rebuild what the write should have put on the radio.
    QCOMPARE(openDocument(ws, settings, versions, in, false, prompt, m_texts), OpenResult::Opened);
    // Filling with 0xFF before encoding makes bytes the encoder does not set match the simulator's
    // blank memory.
    ws.image.fillAll(0xFF);
    encodeImage(ws);
    // Seven bytes of model text, then the firmware text at 0x0B08 and the status 3 at 0x0B0C.
    ws.image.setBytes(0x0B00, QByteArray("KQ517\0\0", 7));
    ws.image.setBytes(0x0B08, QByteArray("V200"));
    ws.image.set(0x0B0C, 3);
    const QByteArray memory = readFile(saved);
    QCOMPARE(memory.size(), sim::SimRadio::kMemorySize);
    // The whole image area of the radio must equal the rebuilt image.
    QCOMPARE(memory.left(RadioImage::kSize), ws.image.toByteArray());
    // Pairs 12..16 as a new document holds them, as the window would send.
    QCOMPARE(memory.mid(0x0A58, 40).toHex(),
             QByteArray("40010000400000004206000042050000440100004400000046060000"
                        "470500004799000048000000"));
    // Nothing beyond the image is written.
    QCOMPARE(memory.mid(RadioImage::kSize),
             QByteArray(sim::SimRadio::kMemorySize - RadioImage::kSize, char(0xFF)));
}

void TestLinkEndToEnd::cliFactoryModeMovesTestData()
{
    const QByteArray radioTest = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QString saved = m_dir.filePath(QStringLiteral("factory.bin"));
    SimProcess sim;
    // --poke stores the 16 hex bytes at 0x1FF0 before the simulator starts. A read with --factory
    // must then bring them out in the companion test data file.
    QVERIFY(sim.start({QStringLiteral("--poke"),
                       QStringLiteral("0x1FF0:") + QString::fromLatin1(radioTest.toHex()),
                       QStringLiteral("--save"), saved}));
    const QString dat = m_dir.filePath(QStringLiteral("factory.dat"));
    CliRun r = cli({QStringLiteral("read"), QStringLiteral("--factory"), QStringLiteral("--port"),
                    sim.device, QStringLiteral("-o"), dat});
    QCOMPARE(r.exitCode, 0);
    const QString ted = companionTestDataPath(dat);
    QCOMPARE(readFile(ted), radioTest);

    // New test values go back with byte 15 set to A5.
    const QByteArray newTest = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
    QVERIFY(writeFile(ted, newTest));
    r = cli({QStringLiteral("write"), QStringLiteral("--factory"), QStringLiteral("--port"),
             sim.device, dat});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(sim.stop());
    // The write stores the new values with the last byte replaced, so ...0f10 comes back from the
    // radio as ...0fA5.
    QByteArray expected = newTest;
    expected[15] = char(0xA5);
    QCOMPARE(readFile(saved).mid(0x1FF0, 16), expected);

    // Without --factory the block is not touched.
    SimProcess plain;
    const QString saved2 = m_dir.filePath(QStringLiteral("plain.bin"));
    QVERIFY(plain.start({QStringLiteral("--save"), saved2}));
    QCOMPARE(cli({QStringLiteral("write"), QStringLiteral("--port"), plain.device, dat}).exitCode,
             0);
    QVERIFY(plain.stop());
    // A write without --factory leaves the block blank even though dat's companion file still
    // holds test data.
    QCOMPARE(readFile(saved2).mid(0x1FF0, 16), QByteArray(16, char(0xFF)));
}

void TestLinkEndToEnd::cliInfo()
{
    SimProcess sim;
    // --band 8 selects the band line checked below. --password 99 shows that info succeeds without
    // the CLI giving any password.
    QVERIFY(sim.start({QStringLiteral("--band"), QStringLiteral("8"), QStringLiteral("--poke"),
                       QStringLiteral("0x0B40:4142313200"), // serial number
                       QStringLiteral("--poke"),
                       QStringLiteral("0x0B50:323032342D3031"), // factory date
                       QStringLiteral("--password"), QStringLiteral("99")}));
    const CliRun r = cli({QStringLiteral("info"), QStringLiteral("--port"), sim.device});
    QCOMPARE(r.exitCode, 0);
    // The poked bytes must come out as these printed fields.
    QVERIFY2(r.out.contains(QStringLiteral("SerialNo: AB12\n")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("FactoryDate: 2024-01\n")));
    QVERIFY(r.out.contains(QStringLiteral("Band: 136 - 174 MHz\n")));
    QVERIFY(r.out.contains(QStringLiteral("Model: KQ-M21T\n")));
}

// Two cases of a file that cannot be written. A read into a missing folder must fail with exit 1,
// print the native path and ": ", and leave no file behind. Then Setting.ini is replaced by a
// folder of the same name: info must still exit with 0 and only warn with the path.
void TestLinkEndToEnd::cliWriteFailuresReported()
{
    // A read whose data file cannot be written fails with the path and the
    // reason; remembering the status flags is no failure, only a warning.
    const QString image = m_dir.filePath(QStringLiteral("radio-w.bin"));
    QVERIFY(writeFile(image, patternMemory()));
    SimProcess sim;
    QVERIFY(sim.start({QStringLiteral("--image"), image}));
    const QString out = m_dir.filePath(QStringLiteral("no/such/folder/read.dat"));
    CliRun r = cli(
        {QStringLiteral("read"), QStringLiteral("--port"), sim.device, QStringLiteral("-o"), out});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QDir::toNativeSeparators(out) + QStringLiteral(": ")),
             qPrintable(r.err));
    QVERIFY(!QFile::exists(out));

    const QString setting = m_app + QStringLiteral("/Setting.ini");
    const QString aside = setting + QStringLiteral(".aside");
    // Removes any leftover from an earlier run, because QFile::rename will not overwrite an
    // existing file.
    QFile::remove(aside);
    QFile::rename(setting, aside);
    QVERIFY(QDir().mkpath(setting)); // a folder where the file would go
    // Runs even when a check fails, so later slots and runs find Setting.ini in its place again.
    const auto restore = qScopeGuard([&] {
        QDir(setting).removeRecursively();
        QFile::rename(aside, setting);
    });
    r = cli({QStringLiteral("info"), QStringLiteral("--port"), sim.device});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(QStringLiteral("warning: cannot write ") + setting), qPrintable(r.err));
}

// Each row names the simulator faults, the CLI verb and its options, and the exit code expected.
// Exit 0 means the CLI recovered, 1 that the session failed, and 2 that the options were refused.
// message and text are each optional: an empty string or 0 skips that check.
void TestLinkEndToEnd::cliFaults_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QStringList>("cliArgs"); // the verb and its options; --port is added
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // expected on stderr
    QTest::addColumn<int>("text");        // or this text number

    const QString out = m_dir.filePath(QStringLiteral("fault.dat"));
    const QStringList read = {QStringLiteral("read"), QStringLiteral("-o"), out};
    // Nobody answers "Try again?" on the command line: it says so.
    const QString answeredNo = QStringLiteral("Communication with the radio failed (answered no)");
    QTest::newRow("silent radio") << QStringList{"--silent"} << read << 1 << answeredNo << 0;
    QTest::newRow("no identify") << QStringList{"--no-identify"} << QStringList{"info"} << 1
                                 << answeredNo << 0;
    QTest::newRow("block lost for good")
        << QStringList{"--drop-block", "0x0200:all"} << read << 1 << answeredNo << 0;
    // Losing the block three times is recovered and the read succeeds, while ":all" in the row
    // above loses it for good and fails.
    QTest::newRow("block lost three times")
        << QStringList{"--drop-block", "0x0200:3"} << read << 0 << QString() << 9009;
    QTest::newRow("garbled twice")
        << QStringList{"--garble-block", "0x0AF0:2"} << read << 0 << QString() << 9009;
    QTest::newRow("trailing byte")
        << QStringList{"--trailing-byte"} << read << 0 << QString() << 9009;
    QTest::newRow("no END reply") << QStringList{"--no-end-reply"} << read << 0 << QString()
                                  << 9009;
    QTest::newRow("password, none given")
        << QStringList{"--password", "12"} << read << 1 << "PassWord Failure!" << 0;
    QTest::newRow("password given")
        << QStringList{"--password", "12"} << (read + QStringList{"--password", "12"}) << 0
        << QString() << 9009;
    QTest::newRow("password too long")
        << QStringList{} << (read + QStringList{"--password", "12345"}) << 1
        << "at most 4 characters" << 0;
    QTest::newRow("other model") << QStringList{"--model", "ZZ1"} << read << 1 << "Radio is ZZ1"
                                 << 0;
    QTest::newRow("firmware of another version")
        << QStringList{"--firmware", "V210"} << read << 1 << "V2.10" << 0;
    // A hang-up is reported both with its own wording and with text 9096.
    QTest::newRow("cable pulled") << QStringList{"--hangup-block", "0x0300"} << read << 1
                                  << "failed during the session" << 9096;
    // A radio that answers 0A to one block for good: only the time limit ends it.
    const QStringList write = {QStringLiteral("write"), m_dir.filePath(QStringLiteral("w.dat"))};
    // --timeout is in seconds. The endless retries of block 0x0020 end only when the two seconds
    // run out.
    QTest::newRow("endless 0A, --timeout 2")
        << QStringList{"--resend-block", "0x0020:all"} << (write + QStringList{"--timeout", "2"})
        << 1 << "did not end within 2 s and was cancelled" << 0;
    // Zero and non-numbers are refused as bad options with exit 2.
    QTest::newRow("--timeout 0") << QStringList{} << (read + QStringList{"--timeout", "0"}) << 2
                                 << "--timeout takes" << 0;
    QTest::newRow("--timeout not a number")
        << QStringList{} << (write + QStringList{"--timeout", "soon"}) << 2 << "--timeout takes"
        << 0;
}

// Each row gets a fresh simulator, and --port is appended after the verb's own options. A read
// that fails must leave no fault.dat. The file is removed after every row so the next row starts
// without it.
void TestLinkEndToEnd::cliFaults()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QStringList, cliArgs);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(int, text);
    SimProcess sim;
    QVERIFY(sim.start(simArgs));
    const CliRun r = cli(cliArgs + QStringList{QStringLiteral("--port"), sim.device});
    QCOMPARE(r.exitCode, exitCode);
    if (!message.isEmpty())
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    if (text)
        QVERIFY2(r.err.contains(expectedText(text)), qPrintable(r.err));
    if (exitCode != 0 && cliArgs.first() == QLatin1String("read"))
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("fault.dat"))));
    QFile::remove(m_dir.filePath(QStringLiteral("fault.dat")));
}

// A device path that does not exist must give exit 1, text 9003 and the path itself.
void TestLinkEndToEnd::cliNoSuchPort()
{
    const CliRun r = cli({QStringLiteral("info"), QStringLiteral("--port"),
                          QStringLiteral("/dev/m52t-no-such-port")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(expectedText(9003)));
    QVERIFY(r.err.contains(QStringLiteral("/dev/m52t-no-such-port")));
}

// The simulator's --help must list every fault option used in this file, and the read verb's help
// must offer --factory.
void TestLinkEndToEnd::cliHelp()
{
    QProcess p;
    p.start(kAppDir + QStringLiteral("/m52t-sim"), {QStringLiteral("--help")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(p.readAllStandardOutput());
    for (const char *option :
         {"--image", "--save", "--paced", "--silent", "--no-identify", "--drop-block",
          "--garble-block", "--resend-block", "--trailing-byte", "--no-end-reply", "--password",
          "--hangup-block", "--drop-write-byte"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains(QStringLiteral("--factory")));
}

// The simulator requires password 4321 and drops block 0x0100. Without a count the drop happens
// once, so the block is sent twice and one 150 ms timeout is traced.
void TestLinkEndToEnd::cliTraceOfRead()
{
    const QString image = m_dir.filePath(QStringLiteral("radio-t.bin"));
    QVERIFY(writeFile(image, patternMemory()));
    SimProcess sim;
    QVERIFY(sim.start({QStringLiteral("--image"), image, QStringLiteral("--password"),
                       QStringLiteral("4321"), QStringLiteral("--drop-block"),
                       QStringLiteral("0x0100")}));
    const QString trace = m_dir.filePath(QStringLiteral("read.trace"));
    const CliRun r =
        cli({QStringLiteral("read"), QStringLiteral("--port"), sim.device,
             QStringLiteral("--password"), QStringLiteral("4321"), QStringLiteral("-o"),
             m_dir.filePath(QStringLiteral("t.dat")), QStringLiteral("--trace"), trace});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines =
        QString::fromUtf8(readFile(trace)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Every line past the heading: milliseconds, direction, bytes or words.
    const QRegularExpression form(
        QStringLiteral("^ *\\d+ (sent   |echo   |recv   |extra  |partial|ignored|note   ) .+$"));
    QStringList sent, recv;
    // mid(1) skips the heading line, which is checked below to begin with '#'.
    for (const QString &l : lines.mid(1)) {
        QVERIFY2(form.match(l).hasMatch(), qPrintable(l));
        // mid(17) assumes the time field is eight characters wide, so the bytes start after 8 + 1
        // + 7 + 1 columns.
        if (l.contains(QLatin1String(" sent ")))
            sent << l.mid(17);
        else if (l.contains(QLatin1String(" recv ")))
            recv << l.mid(17);
    }
    QVERIFY(lines.first().startsWith(QLatin1Char('#')));
    QCOMPARE(sent.first(), QStringLiteral("50 52 4F 47 52 41 4D"));
    QCOMPARE(recv.first(), QStringLiteral("56 4E 06"));
    QCOMPARE(sent.at(1), QStringLiteral("02"));
    QVERIFY(recv.at(1).startsWith(QStringLiteral("50 4B 51 35 31 37")));
    // The read frame layout used in the loop below: command byte, address high, address low, then
    // 0x10. This one reads the 16 bytes at 0x0B30.
    QCOMPARE(sent.at(2), QStringLiteral("52 0B 30 10"));
    // The password (34 33 32 31... as typed "4321") never shows.
    QVERIFY2(recv.at(2).endsWith(QStringLiteral("** ** ** ** ** 06")), qPrintable(recv.at(2)));
    QVERIFY(!QString::fromUtf8(readFile(trace)).contains(QStringLiteral("34 33 32 31")));
    // Every block, the lost one twice, then END.
    for (int a = 0; a < 0x0B10; a += 16) {
        const QString frame = QStringLiteral("52 %1 %2 10")
                                  .arg(a >> 8, 2, 16, QLatin1Char('0'))
                                  .arg(a & 0xFF, 2, 16, QLatin1Char('0'))
                                  .toUpper();
        QCOMPARE(sent.count(frame), a == 0x0100 ? 2 : 1);
    }
    QCOMPARE(sent.last(), QStringLiteral("45 4E 44"));
    QCOMPARE(recv.last(), QStringLiteral("06"));
    // The END frame's echo appears exactly once, and the single drop causes exactly one timeout.
    QVERIFY(lines.filter(QStringLiteral(" echo    45 4E 44")).size() == 1);
    QVERIFY(lines.filter(QStringLiteral("no reply within 150 ms")).size() == 1);

    // A trace that cannot be written stops the command before the radio.
    const CliRun bad =
        cli({QStringLiteral("info"), QStringLiteral("--port"), sim.device,
             QStringLiteral("--trace"), m_dir.filePath(QStringLiteral("no/such/dir/x.trace"))});
    QCOMPARE(bad.exitCode, 1);
    QVERIFY2(bad.err.contains(QStringLiteral("cannot write the trace")), qPrintable(bad.err));
}

void TestLinkEndToEnd::cliVerifiedWrite()
{
    const QString in = m_dir.filePath(QStringLiteral("w.dat"));
    // A good radio: the read-back matches.
    {
        SimProcess sim;
        QVERIFY(sim.start({}));
        const QString trace = m_dir.filePath(QStringLiteral("verify.trace"));
        const CliRun r =
            cli({QStringLiteral("write"), QStringLiteral("--verify"), QStringLiteral("--port"),
                 sim.device, in, QStringLiteral("--trace"), trace});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains(expectedText(9010)), qPrintable(r.err));
        const QString t = QString::fromUtf8(readFile(trace));
        // Read back before END, in the same session.
        const int lastWrite = t.lastIndexOf(QStringLiteral(" sent    57 0B 00 10"));
        const int readBack = t.lastIndexOf(QStringLiteral(" sent    52 0B 00 10"));
        const int end = t.lastIndexOf(QStringLiteral(" sent    45 4E 44"));
        QVERIFY(lastWrite > 0 && readBack > lastWrite && end > readBack);
        QCOMPARE(t.count(QStringLiteral(" sent    50 52 4F 47 52 41 4D")), 1);
    }
    // A radio that acknowledges a write but drops a byte: the write fails
    // with the address, never as a success.
    SimProcess sim;
    // The simulator acknowledges writes but never stores byte 0x0123, which keeps the poked 5A.
    // Only a read-back can notice this.
    QVERIFY(sim.start({QStringLiteral("--drop-write-byte"), QStringLiteral("0x0123"),
                       QStringLiteral("--poke"), QStringLiteral("0x0123:5A")}));
    CliRun r = cli({QStringLiteral("write"), QStringLiteral("--verify"), QStringLiteral("--port"),
                    sim.device, in});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(expectedText(9140)), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("radio address 0123")), qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("the radio holds 5A")));
    QVERIFY(!r.err.contains(expectedText(9010)));
    // Without --verify the same radio looks fine: why the option exists.
    r = cli({QStringLiteral("write"), QStringLiteral("--port"), sim.device, in});
    QCOMPARE(r.exitCode, 0);
}

void TestLinkEndToEnd::cliDiffFileAndRadio()
{
    // The radio holds a.dat; b.dat is a.dat with channel 1 on another frequency.
    const QString a = m_dir.filePath(QStringLiteral("diff-a.dat"));
    const QString b = m_dir.filePath(QStringLiteral("diff-b.dat"));
    QCOMPARE(cli({QStringLiteral("new"), QStringLiteral("-o"), a}).exitCode, 0);
    {
        Workspace ws;
        AppSettings settings;
        VersionTable versions;
        SilentPrompt prompt;
        QCOMPARE(openDocument(ws, settings, versions, a, false, prompt, m_texts),
                 OpenResult::Opened);
        ChannelRecord *ch = ws.doc.channels.byNumber(1);
        QVERIFY(ch);
        // Guards the test itself: the new frequency must differ from the one the new document
        // holds.
        QVERIFY(ch->rxFre != QLatin1String("44012500"));
        ch->rxFre = QStringLiteral("44012500");
        QVERIFY(saveDocument(ws, settings, b, prompt));
    }
    SimProcess sim;
    QVERIFY(sim.start({}));
    QCOMPARE(cli({QStringLiteral("write"), QStringLiteral("--port"), sim.device, a}).exitCode, 0);
    // A radio: operand makes diff read that radio instead of a file.
    const QString radio = QStringLiteral("radio:") + sim.device;

    // Exit 1 means the two sides differ. The only change found is channel 1, with the first
    // operand's value before the arrow.
    CliRun r = cli({QStringLiteral("diff"), b, radio});
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Channel 1 RX Frequency (MHz): 440.12500 → ")),
             qPrintable(lines.first()));
    QVERIFY(!r.err.contains(expectedText(9009))); // no chatter around the result

    r = cli({QStringLiteral("diff"), a, radio});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QString());
    // The radio against itself, each read traced.
    const QString trace = m_dir.filePath(QStringLiteral("diff.txt"));
    // Two radio reads with one --trace: the second goes to a name with .2 before the extension,
    // here diff.2.txt.
    r = cli({QStringLiteral("diff"), radio, radio, QStringLiteral("--trace"), trace});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(readFile(trace).contains(" sent    45 4E 44"));
    QVERIFY(readFile(m_dir.filePath(QStringLiteral("diff.2.txt"))).contains(" sent    45 4E 44"));

    // In JSON, after holds the second operand's value. Operands are swapped here, so b's frequency
    // is the after value.
    r = cli({QStringLiteral("diff"), QStringLiteral("--json"), radio, b});
    QCOMPARE(r.exitCode, 1);
    const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().toObject().value(QStringLiteral("after")).toString(),
             QStringLiteral("440.12500"));

    // Trouble is 2, as with diff.
    QCOMPARE(cli({QStringLiteral("diff"), a, m_dir.filePath(QStringLiteral("none.dat"))}).exitCode,
             2);
    // A missing file, or a single operand, is trouble and gives exit 2.
    QCOMPARE(cli({QStringLiteral("diff"), a}).exitCode, 2);
}

void TestLinkEndToEnd::cliBackups()
{
    const QString folder = m_dir.filePath(QStringLiteral("backups"));
    // removeRecursively also returns true when the folder does not exist, so the slot starts from
    // no backups.
    QVERIFY(QDir(folder).removeRecursively());
    AppSettings settings;
    settings.appFolder = m_app;
    settings.rootFolder = m_dir.path();
    // Keeps at most two backups while the slot runs. The guard sets the limit back to 200 even
    // when a check fails.
    QVERIFY(writeSetup(settings, QStringLiteral("BackupKeep"), 2));
    const auto restore =
        qScopeGuard([&] { writeSetup(settings, QStringLiteral("BackupKeep"), 200); });

    const QString image = m_dir.filePath(QStringLiteral("radio-b.bin"));
    QVERIFY(writeFile(image, patternMemory()));
    SimProcess sim;
    QVERIFY(sim.start({QStringLiteral("--image"), image}));
    const QString out = m_dir.filePath(QStringLiteral("b.dat"));
    const QStringList read = {QStringLiteral("read"), QStringLiteral("--port"), sim.device,
                              QStringLiteral("-o"), out};
    QCOMPARE(cli(read).exitCode, 0);
    QList<BackupEntry> list = listBackups(folder);
    QCOMPARE(list.size(), 1);
    // The backup is the document read.
    QCOMPARE(readFile(list.first().path), readFile(out));
    // Backup names start with the model name.
    QVERIFY(QFileInfo(list.first().path).fileName().startsWith(QStringLiteral("KQ-M52T_")));

    QCOMPARE(cli(read).exitCode, 0);
    QCOMPARE(cli(read).exitCode, 0);
    list = listBackups(folder);
    // After three reads only the two newest are kept, listed newest first.
    QCOMPARE(list.size(), 2); // pruned to BackupKeep
    QVERIFY(list[0].when > list[1].when);
    QCOMPARE(cli(read + QStringList{QStringLiteral("--no-backup")}).exitCode, 0);
    QCOMPARE(listBackups(folder).size(), 2);
    // --no-backup adds nothing and leaves the newest backup the same.
    QVERIFY(listBackups(folder).first().when == list.first().when);

    // A verified write keeps the radio's content before it.
    QVERIFY(QDir(folder).removeRecursively());
    const CliRun w =
        cli({QStringLiteral("write"), QStringLiteral("--verify"), QStringLiteral("--port"),
             sim.device, m_dir.filePath(QStringLiteral("w.dat"))});
    QCOMPARE(w.exitCode, 0);
    list = listBackups(folder);
    QCOMPARE(list.size(), 1);
    // The simulator still holds the pattern memory, so the backup taken before the write equals
    // the earlier read.
    QCOMPARE(readFile(list.first().path), readFile(out));

    // A backup that cannot be written is a warning, never a failure.
    QVERIFY(QDir(folder).removeRecursively());
    // A plain file where the backup folder would go makes every backup fail.
    QVERIFY(writeFile(folder, "not a folder"));
    const auto unblock = qScopeGuard([&] { QFile::remove(folder); });
    const CliRun r = cli(read);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(QStringLiteral("warning: no backup kept")), qPrintable(r.err));
    QVERIFY(QFile::exists(out));
}

void TestLinkEndToEnd::cliFleetWrite()
{
    // Four radios, the third loses every reply to one block.
    SimProcess sims[4];
    // %1 is replaced by each simulator's index.
    const QString saved = m_dir.filePath(QStringLiteral("fleet%1.bin"));
    QStringList ports;
    for (int i = 0; i < 4; ++i) {
        QStringList args{QStringLiteral("--save"), saved.arg(i)};
        if (i == 2)
            args << QStringLiteral("--drop-block") << QStringLiteral("0x0100:all");
        QVERIFY(sims[i].start(args));
        ports << sims[i].device;
    }
    // Two ports on the command line, two from a file.
    const QString list = m_dir.filePath(QStringLiteral("ports.txt"));
    // The port file holds a '#' comment line and a blank line. Only the two ports count, since
    // four result lines are expected.
    QVERIFY(writeFile(list, ("# the bench\n" + ports[2] + "\n\n" + ports[3] + "\n").toUtf8()));
    const CliRun r = cli({QStringLiteral("write"), QStringLiteral("--port"), ports[0],
                          QStringLiteral("--port"), ports[1], QStringLiteral("--ports-from-file"),
                          list, m_dir.filePath(QStringLiteral("w.dat"))});
    // One failed radio makes the whole run exit with 1, but it still prints one line per port.
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // Each line holds the port, the model, ok or failed, and the seconds taken with two decimals.
    const QRegularExpression form(QStringLiteral("^(\\S+)  (\\S+)  (ok|failed)  (\\d+\\.\\d\\d)$"));
    for (int i = 0; i < 4; ++i) {
        const QRegularExpressionMatch m = form.match(lines[i]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
        QCOMPARE(m.captured(1), ports[i]); // in the order given
        QCOMPARE(m.captured(2), QStringLiteral("KQ-M52T"));
        QCOMPARE(m.captured(3), i == 2 ? QStringLiteral("failed") : QStringLiteral("ok"));
    }
    QVERIFY2(r.err.contains(ports[2] + QStringLiteral(": Communication with the radio failed")),
             qPrintable(r.err));
    // The others hold the document; the failing one did not stop them.
    for (int i = 0; i < 4; ++i)
        QVERIFY(sims[i].stop());
    const QByteArray good = readFile(saved.arg(0));
    QCOMPARE(good.size(), sim::SimRadio::kMemorySize);
    QVERIFY(good.left(16) != QByteArray(16, char(0xFF)));
    QCOMPARE(readFile(saved.arg(1)), good);
    QCOMPARE(readFile(saved.arg(3)), good);
    // The failing radio never received the block that kept failing.
    QVERIFY(readFile(saved.arg(2)).mid(0x0100, 16) == QByteArray(16, char(0xFF)));

    // A port given twice is refused before any radio is touched.
    QCOMPARE(cli({QStringLiteral("write"), QStringLiteral("--port"), ports[0],
                  QStringLiteral("--port"), ports[0], m_dir.filePath(QStringLiteral("w.dat"))})
                 .exitCode,
             2);
    QCOMPARE(cli({QStringLiteral("info"), QStringLiteral("--port"), ports[0],
                  QStringLiteral("--port"), ports[1]})
                 .exitCode,
             2);
}

void TestLinkEndToEnd::cliFleetRead()
{
    const QString image = m_dir.filePath(QStringLiteral("radio-f.bin"));
    QVERIFY(writeFile(image, patternMemory()));
    SimProcess a, b;
    QVERIFY(a.start({QStringLiteral("--image"), image}));
    // This simulator never answers, so its read fails while the other port's read still succeeds.
    QVERIFY(b.start({QStringLiteral("--silent")}));
    const QString dir = m_dir.filePath(QStringLiteral("fleet-read"));
    const QString trace = m_dir.filePath(QStringLiteral("fleet.txt"));
    const CliRun r =
        cli({QStringLiteral("read"), QStringLiteral("--port"), a.device, QStringLiteral("--port"),
             b.device, QStringLiteral("-o"), dir, QStringLiteral("--trace"), trace});
    QCOMPARE(r.exitCode, 1);
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.dat")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // Files are named after the device: a device of /dev/pts/5 gives pts-5.dat.
    QCOMPARE(files.first(),
             QStringLiteral("pts-") + QFileInfo(a.device).fileName() + QStringLiteral(".dat"));
    QCOMPARE(readFile(QDir(dir).filePath(files.first())),
             decodedDataFile(patternMemory(), QStringLiteral("fleet-expected.dat")));
    // A failed port shows "-" in the model column.
    QVERIFY(r.out.contains(b.device + QStringLiteral("  -  failed  ")));
    // Each radio its own trace, the port put before the extension.
    for (const SimProcess *sim : {&a, &b}) {
        const QString t =
            readFile(m_dir.filePath(QStringLiteral("fleet.pts-") +
                                    QFileInfo(sim->device).fileName() + QStringLiteral(".txt")));
        QVERIFY(t.contains(QStringLiteral(" sent    50 52 4F 47 52 41 4D")));
        // Both traces show the handshake being sent, but only the answering radio's trace has the
        // reply.
        QCOMPARE(t.contains(QStringLiteral(" recv    56 4E 06")), sim == &a);
    }
}

void TestLinkEndToEnd::engineOnRealPort_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("paced");
    QTest::newRow("read") << false << false;
    QTest::newRow("write") << true << false;
    QTest::newRow("read, paced") << false << true;
}

// Runs LinkEngine in-process against a SimRadio served on a pseudo-terminal. paced switches the
// line's pacing. Questions 9004 and 9005 are answered yes. The finished handler stores the result
// and sets done, and QTRY_VERIFY_WITH_TIMEOUT keeps the event loop running for up to 120 s until
// it is set.
void TestLinkEndToEnd::engineOnRealPort()
{
    QFETCH(bool, write);
    QFETCH(bool, paced);
    sim::SimRadio radio;
    radio.memory() = patternMemory();
    // The dropped block makes the engine send the read or write of 0x0400 twice, which the command
    // log count checks at the end.
    radio.faults().dropBlock[0x0400] = 1; // one real 150 ms timeout on the way
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.setPaced(paced);
    line.start();

    Workspace ws;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    ScriptedPrompt prompt;
    prompt.setAnswer(9004, true);
    prompt.setAnswer(9005, true);
    SerialTransport transport;
    transport.setPortName(line.devicePath());
    QtLinkTimer timer;
    LinkEngine engine(ws, settings, texts, versions, transport, timer, prompt);
    bool done = false;
    LinkEngine::Result result;
    engine.setFinishedHandler([&](const LinkEngine::Result &r) {
        result = r;
        done = true;
    });
    QVERIFY(write ? engine.startWrite() : engine.startRead());
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    // The line is stopped before the radio's memory and log are inspected.
    line.stop();
    QCOMPARE(result.end, LinkEngine::End::Success);
    if (write)
        QCOMPARE(radio.memory().left(RadioImage::kSize), ws.image.toByteArray());
    else
        QCOMPARE(ws.image.toByteArray(), patternMemory().left(RadioImage::kSize));
    QCOMPARE(radio.commandLog().count(write ? QStringLiteral("W0400") : QStringLiteral("R0400")),
             2);
}

// The simulator hangs up at block 0x0100. Three yes answers to 9008 are queued but must never be
// used, because the engine must report the lost port at once instead of retrying.
void TestLinkEndToEnd::engineCablePulled()
{
    sim::SimRadio radio;
    radio.faults().hangupBlock = 0x0100;
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();

    Workspace ws;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    ScriptedPrompt prompt;
    prompt.setAnswer(9004, true);
    prompt.setAnswer(9005, true);
    for (int i = 0; i < 3; ++i)
        prompt.queueAnswer(9008, true);
    SerialTransport transport;
    // The port comes from the settings, as the program configures it.
    settings.comPortName = line.devicePath();
    // The transport takes its port from settings.comPortName.
    transport.followSettings(&settings);
    QtLinkTimer timer;
    LinkEngine engine(ws, settings, texts, versions, transport, timer, prompt);
    bool done = false;
    LinkEngine::Result result;
    engine.setFinishedHandler([&](const LinkEngine::Result &r) {
        result = r;
        done = true;
    });
    // A marker value: a failed read must leave the document's identity untouched.
    ws.doc.identity.modelCode = QStringLiteral("unchanged");
    QVERIFY(engine.startRead());
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    line.stop();
    // The session ends as PortLost. The last text is 9096, its detail names the device, and the
    // transport is closed again.
    QCOMPARE(result.end, LinkEngine::End::PortLost);
    QVERIFY(!prompt.asked.contains(9008)); // the hang-up is seen at once, not as silence
    QCOMPARE(prompt.texts.last(), 9096);
    QVERIFY(prompt.details.last().contains(line.devicePath()));
    QVERIFY(!transport.isOpen());
    QCOMPARE(ws.doc.identity.modelCode, QStringLiteral("unchanged"));
}

// GUILESS main: QTRY_VERIFY_WITH_TIMEOUT still runs the event loop that the engine, timer and
// pseudo-terminal line depend on.
QTEST_GUILESS_MAIN(TestLinkEndToEnd)
#include "document/workspace.h"
#include "tst_link_e2e.moc"
