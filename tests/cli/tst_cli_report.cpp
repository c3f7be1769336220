// m52t-cli report: the printed report as a PDF, checked through the text
// that poppler reads back from it, and the program itself without a display.
#include "cli/cli_main.h"
#include "document/data_file.h"
#include "radio_data/document.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

// Tests the report and show commands of the command-line tool, mostly by calling runCli in-process
// and once by starting the built m52t-cli program as a child process. initTestCase copies the
// English and Chinese language files into a temporary app folder, and cli passes that folder with
// --app-folder on every call. documentWith runs "new" and then rewrites the file's channel table
// with numbered copies of its first record. The report tests read each PDF back page by page with
// pdftotext and check the titles, footers, row order and section order. All files go into one
// temporary directory, which is removed when the test object is destroyed.
class TestCliReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newDocumentAllSections();
    void channelPages_data();
    void channelPages();
    void sectionsInPrintingOrder();
    void chineseReport();
    void programWithoutDisplay();
    void showInTheReportsWords();
    void refusedOptions_data();
    void refusedOptions();
    void unwritableOutputKeepsNothing();

private:
    // Exit code of runCli together with everything it wrote to its output and error streams.
    struct Result {
        int code;
        QString out;
        QString err;
    };
    // Prepends the program name and --app-folder, so each command finds the copied language files
    // instead of the installed ones.
    Result cli(const QStringList &args)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = m52t::cli::runCli(
            QStringList{QStringLiteral("m52t-cli"), QStringLiteral("--app-folder"), m_app} + args,
            outStream, errStream);
        // The streams buffer their text, so they are flushed before the strings are copied into
        // the Result.
        outStream.flush();
        errStream.flush();
        return {code, out, err};
    }
    // The pages of a PDF as poppler reads them; raw keeps the foot's spaces.
    static QStringList pdfPages(const QString &path, bool layout = true)
    {
        // Needs pdftotext on the PATH; if it is missing, the call fails and the page list comes
        // back empty.
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {layout ? QStringLiteral("-layout") : QStringLiteral("-raw"), path,
                 QStringLiteral("-")});
        // A timeout or a nonzero exit gives an empty list, so the callers' size checks fail
        // instead of indexing into nothing.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        // pdftotext ends every page with a form feed, so "A\fB\f" splits into ["A", "B", ""], and
        // the blank last piece is dropped to leave 2 pages.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
    // A data file with channels 1..count, written out of order.
    QString documentWith(int count, const QString &name)
    {
        // Uses the empty document that "new" writes, so the test records match whatever defaults
        // the tool itself produces.
        const QString path = m_dir.filePath(name);
        if (cli({QStringLiteral("new"), QStringLiteral("-o"), path}).code != 0)
            return QString();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        Document doc;
        if (!parseDocument(f.readAll(), doc))
            return QString();
        f.close();
        ChannelTable table;
        // Numbers run from count down to 1, so any ascending order in the report comes from the
        // report code, not from the file.
        for (int i = count; i >= 1; --i) {
            // value(0) falls back to a default-constructed record if the new document has no
            // channels.
            ChannelRecord r = doc.channels.records().value(0);
            r.channelNo = qint16(i);
            table.append(r);
        }
        doc.channels = table;
        // Reopened with Truncate so the serialized document replaces the old bytes instead of
        // overlapping them.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(serializeDocument(doc));
        return path;
    }

    QTemporaryDir m_dir;
    QString m_app;
};

void TestCliReport::initTestCase()
{
    QVERIFY(m_dir.isValid());

    // mkpath below creates the root and V200 folders along with language.
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    // M52T_APP_DIR is set by the build and points at the source app folder that holds the language
    // files.
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

void TestCliReport::newDocumentAllSections()
{
    const QString in = documentWith(1, QStringLiteral("new.dat"));
    QVERIFY(!in.isEmpty());
    const QString pdf = m_dir.filePath(QStringLiteral("new.pdf"));
    const Result r = cli({QStringLiteral("report"), in, QStringLiteral("-o"), pdf});
    QCOMPARE(r.code, 0);
    QVERIFY(QFile(pdf).size() > 0);
    const QStringList pages = pdfPages(pdf);
    // With every section printed, a one-channel document still fills at least five pages.
    QVERIFY(pages.size() >= 5);
    const QStringList raw = pdfPages(pdf, false);
    // Layout and raw extraction must give the same page count, or raw[i] would no longer belong to
    // pages[i].
    QCOMPARE(raw.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        // Either spelling of the title is accepted, since extraction may return the title text in
        // more than one form.
        QVERIFY2(pages[i].contains(QStringLiteral("KQ_M52T Radio Configuration")) ||
                     pages[i].contains(QString::fromUtf8("KQ_M52T Radio Con\xef\xac\x81guration")),
                 qPrintable(pages[i]));
        QVERIFY(pages[i].contains(QStringLiteral("KQ517")));
        QVERIFY(pages[i].contains(QStringLiteral("400 - 480 MHz")));
        // The input file's path is printed on every page.
        QVERIFY(pages[i].contains(in));
        // Page numbers start at 1 and are read from raw text because layout mode may change the
        // spacing around them.
        QVERIFY2(raw[i].contains(QStringLiteral("- %1 -").arg(i + 1)), qPrintable(raw[i]));
    }
    QVERIFY(pages[0].contains(QStringLiteral("Channel Information")));
}

void TestCliReport::channelPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("details");
    QTest::addColumn<int>("pages");
    // List mode fits 57 channels on 2 pages; detail mode prints 5 channels per page, so 57 needs
    // 12 pages and 128 needs 26.
    QTest::newRow("57 list") << 57 << false << 2;
    QTest::newRow("57 details") << 57 << true << 12;
    QTest::newRow("128 details") << 128 << true << 26;
}

void TestCliReport::channelPages()
{
    QFETCH(int, count);
    QFETCH(bool, details);
    QFETCH(int, pages);
    const QString in = documentWith(count, QStringLiteral("ch%1.dat").arg(count));
    QVERIFY(!in.isEmpty());
    // Every row writes the same PDF name and overwrites the previous row's file.
    const QString pdf = m_dir.filePath(QStringLiteral("ch.pdf"));
    QStringList args{QStringLiteral("report"),     in,
                     QStringLiteral("-o"),         pdf,
                     QStringLiteral("--sections"), QStringLiteral("channels,dtmf")};
    if (details)
        args << QStringLiteral("--details");
    QElapsedTimer timer;
    timer.start();
    // The timer covers the whole runCli call: reading the file, laying out the pages and writing
    // the PDF.
    QCOMPARE(cli(args).code, 0);
    QVERIFY2(timer.elapsed() < 1000, "a report takes well under a second");
    const QStringList text = pdfPages(pdf, false);
    QVERIFY(text.size() >= pages);
    // The channel pages come first; the section after them goes on counting.
    QVERIFY(text[pages - 1].contains(QStringLiteral("- %1 -").arg(pages)));
    if (!details) {
        // 56 rows, then 1, in ascending order although the table is reversed.
        QVERIFY(text[0].contains(QRegularExpression(QStringLiteral("\\n1 1 440\\.00000"))));
        QVERIFY(text[0].contains(QRegularExpression(QStringLiteral("\\n4 8 440\\.00000"))));
        QVERIFY(!text[0].contains(QRegularExpression(QStringLiteral("\\n4 9 440"))));
        QVERIFY(text[1].contains(QRegularExpression(QStringLiteral("\\n4 9 440\\.00000"))));
    } else {
        // The first detail page holds exactly 5 channel blocks, and the first of them is channel
        // 1.
        QCOMPARE(text[0].count(QStringLiteral("Group ")), 5);
        QVERIFY(text[0].contains(QStringLiteral("Group 1   Channel 1\n")) ||
                text[0].contains(QStringLiteral("Group 1 Channel 1\n")));
        // The last channel page holds the remainder: 57 % 5 = 2 blocks and 128 % 5 = 3.
        QCOMPARE(text[pages - 1].count(QStringLiteral("Group ")), count % 5);
    }
}

void TestCliReport::sectionsInPrintingOrder()
{
    const QString in = documentWith(1, QStringLiteral("order.dat"));
    const QString pdf = m_dir.filePath(QStringLiteral("order.pdf"));
    // The sections are requested as message,scan, but the report still prints scan first and
    // message second, one page each.
    QCOMPARE(cli({QStringLiteral("report"), in, QStringLiteral("-o"), pdf,
                  QStringLiteral("--sections"), QStringLiteral("message,scan")})
                 .code,
             0);
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Scan Mode")));
    QVERIFY(pages[1].contains(QStringLiteral("Embedded Message")));
}

void TestCliReport::chineseReport()
{
    // Three channels give the Chinese report at least one page of channel rows to translate.
    const QString in = documentWith(3, QStringLiteral("zh.dat"));
    const QString pdf = m_dir.filePath(QStringLiteral("zh.pdf"));
    QCOMPARE(cli({QStringLiteral("report"), in, QStringLiteral("-o"), pdf,
                  QStringLiteral("--language"), QStringLiteral("zh")})
                 .code,
             0);
    const QStringList pages = pdfPages(pdf);
    QVERIFY(!pages.isEmpty());
    // Chinese glyphs are in the file, not boxes: poppler reads them back.
    QVERIFY2(pages[0].contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))),
             qPrintable(pages[0]));
}

void TestCliReport::programWithoutDisplay()
{
    const QString in = documentWith(1, QStringLiteral("prog.dat"));
    const QString pdf = m_dir.filePath(QStringLiteral("prog.pdf"));
    QProcess p;
    // The app folder comes from M52T_APP_FOLDER here instead of --app-folder, and the display
    // variables are removed so the program gets no display to open.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("M52T_APP_FOLDER"), m_app);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(M52T_APP_DIR "/m52t-cli"),
            {QStringLiteral("report"), in, QStringLiteral("-o"), pdf});
    // Sixty seconds allows for process startup and font loading.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(pdfPages(pdf).size() >= 5);
}

void TestCliReport::showInTheReportsWords()
{
    const QString in = documentWith(2, QStringLiteral("show.dat"));
    Result r = cli({QStringLiteral("show"), in});
    QCOMPARE(r.code, 0);
    // Words, not field numbers.
    QVERIFY(!r.out.contains(QStringLiteral("voicePrompt")));
    // The scan mode's raw value 0 is shown as the word Off, and channel rows start with their
    // numbers and a five-decimal frequency.
    QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("\\n +Scan Mode +Off\\n"))));
    QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("\\n +1 +2 +440\\.00000 "))));
    QVERIFY(r.out.contains(QStringLiteral("Voice Prompt")));
    r = cli({QStringLiteral("show"), in, QStringLiteral("--language"), QStringLiteral("zh")});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))));

    r = cli({QStringLiteral("show"), in, QStringLiteral("--json")});
    QCOMPARE(r.code, 0);
    // With --json the raw fields keep their numbers, and a separate "shown" object holds the
    // translated text.
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // The raw value stays, the shown text is beside it.
    QCOMPARE(doc[QStringLiteral("scan")].toObject()[QStringLiteral("scanMode")].toInt(), 0);
    const QJsonArray scan =
        doc[QStringLiteral("shown")].toObject()[QStringLiteral("scan")].toArray();
    // Each section in "shown" is an array: first a one-element caption, then pairs of label and
    // value.
    QCOMPARE(scan.at(0).toArray(), QJsonArray{QStringLiteral("Scan")}); // the caption
    QCOMPARE(scan.at(1).toArray().at(0).toString(), QStringLiteral("Scan Mode"));
    QCOMPARE(scan.at(1).toArray().at(1).toString(), QStringLiteral("Off"));
    // "shown" has exactly 8 section keys.
    QCOMPARE(doc[QStringLiteral("shown")].toObject().keys().size(), 8);
}

void TestCliReport::refusedOptions_data()
{
    QTest::addColumn<QStringList>("args");
    // Every row adds its arguments after "report" and the input file, so "no output" is a report
    // call with no -o at all.
    QTest::newRow("no output") << QStringList{};
    QTest::newRow("unknown section") << QStringList{"-o", "x.pdf", "--sections", "fm"};
    QTest::newRow("empty sections") << QStringList{"-o", "x.pdf", "--sections", ","};
    QTest::newRow("language") << QStringList{"-o", "x.pdf", "--language", "fr"};
}

void TestCliReport::refusedOptions()
{
    QFETCH(QStringList, args);
    const QString in = documentWith(1, QStringLiteral("refused.dat"));
    const Result r = cli(QStringList{QStringLiteral("report"), in} + args);
    // Exit code 2 marks a refused command line, as opposed to 1 for a failed run.
    QCOMPARE(r.code, 2);
    QVERIFY(!r.err.isEmpty());
    // The path x.pdf is relative, so it is checked in the current working directory, where -o
    // x.pdf would have put the file.
    QVERIFY(!QFile::exists(QStringLiteral("x.pdf")));
}

void TestCliReport::unwritableOutputKeepsNothing()
{
    const QString in = documentWith(1, QStringLiteral("unwritable.dat"));
    const QString pdf = m_dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    const Result r = cli({QStringLiteral("report"), in, QStringLiteral("-o"), pdf});
    // A folder that doesn't exist makes the run fail with exit code 1, and the error message names
    // the target path.
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(pdf));
    QVERIFY(!QFile::exists(pdf));
    // A missing input fails before anything is written.
    const QString other = m_dir.filePath(QStringLiteral("other.pdf"));
    QCOMPARE(cli({QStringLiteral("report"), m_dir.filePath(QStringLiteral("missing.dat")),
                  QStringLiteral("-o"), other})
                 .code,
             1);
    QVERIFY(!QFile::exists(other));
}

// Runs every private slot in declared order, with initTestCase first, so the app folder exists
// before any cli call.
QTEST_MAIN(TestCliReport)
#include "tst_cli_report.moc"
