// Pictures of the printed report: a channel list page, a channel detail page
// and a settings page, in English and Chinese, written as PDFs and rendered
// with pdftoppm into the output folder.
#include "app/texts.h"
#include "document/workspace.h"
#include "print/paint/report_painter.h"
#include "print/report.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>

using namespace m52t;

namespace {

// Makes 57 channels whose fields cycle with n, so each column shows several values. The receive
// frequency rises by 62500 per channel: channel 1 is "40075000" and channel 57 is "43575000".
Workspace sampleWorkspace()
{
    Workspace ws;
    ws.currentFile = QStringLiteral("/home/service/radios/fleet-2026/KQ-M52T customer 0815.dat");
    for (int n = 1; n <= 57; ++n) {
        ChannelRecord r;
        r.channelNo = qint16(n);
        r.rxFre = QString::number(40012500 + n * 62500);
        r.shiftFre = QStringLiteral("0500000");
        r.shiftDir = qint16(n % 3);
        // Both tones are taken modulo 283, so they stay in 0 to 282.
        r.rxTone = qint16((n * 7) % 283);
        r.txTone = qint16((n * 11) % 283);
        r.txPower = qint16(n % 3);
        r.spacing = qint16(n % 3);
        r.scanSkip = qint16(n % 2);
        r.optSignal = qint16(n % 2);
        r.pttId = qint16(n % 4);
        r.busyLock = qint16(n % 3);
        r.autoDial1 = qint16(n % 5);
        ws.doc.channels.append(r);
    }
    ws.doc.message.lines = {QStringLiteral("CITY WORKS"), QStringLiteral("UNIT 12"),
                            QStringLiteral("CALL 0815-4711"), QString()};
    ws.doc.scan.scanMode = 1;
    ws.doc.scan.priorityMode = 3;
    ws.doc.scan.priority1Group = 1;
    ws.doc.scan.priority1Channel = 3;
    ws.doc.scan.priority2Group = 2;
    ws.doc.scan.priority2Channel = 5;
    return ws;
}

// Renders just one page (-f and -l are equal) at 80 dpi. -singlefile writes png plus ".png"
// without a page suffix. Returns true only for exit code 0; if pdftoppm cannot be started, execute
// returns a negative value, giving false.
bool render(const QString &pdf, int page, const QString &png)
{
    return QProcess::execute(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                              QStringLiteral("-singlefile"), QStringLiteral("-f"),
                              QString::number(page), QStringLiteral("-l"), QString::number(page),
                              pdf, png}) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless the caller chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The output folder is the first argument, else "screenshots" under the current directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    const Workspace ws = sampleWorkspace();
    bool ok = true;
    for (const char *language : {"en", "zh"}) {
        // Any language other than "zh" loads english.ini from the program's language folder.
        const LanguageTexts texts(QStringLiteral(M52T_APP_DIR "/language/") +
                                  (qstrcmp(language, "zh") == 0 ? QStringLiteral("chinese.ini")
                                                                : QStringLiteral("english.ini")));
        ReportOptions options;
        // Every section is switched on; the first PDF is built before channelDetails is set to
        // true.
        options.sections.fill(true);
        // printedAt is the moment of the run, so the pictures differ from run to run.
        options.printedAt = QDateTime::currentDateTime();
        const QString base = out + QStringLiteral("/report_") + QLatin1String(language);
        // The list (2 pages) then the options page; the details on their own.
        ok = writeReportPdf(buildReport(ws, texts, options), base + QStringLiteral(".pdf"),
                            texts.text(29221)) &&
            ok;
        // Per the comment above, page 1 is the first list page and page 3 the options page; the
        // second list page is not rendered. Each step runs before "&& ok", so a failure does not
        // skip later pictures.
        ok = render(base + QStringLiteral(".pdf"), 1, base + QStringLiteral("_list")) && ok;
        ok = render(base + QStringLiteral(".pdf"), 3, base + QStringLiteral("_options")) && ok;
        options.channelDetails = true;
        ok = writeReportPdf(buildReport(ws, texts, options), base + QStringLiteral("_details.pdf"),
                            texts.text(29221)) &&
            ok;
        // With channelDetails set, the details PDF is rendered from its first page.
        ok = render(base + QStringLiteral("_details.pdf"), 1, base + QStringLiteral("_details")) &&
            ok;
    }
    // Prints one summary line and exits with 1 if any PDF or rendering failed.
    std::printf("%s\n", ok ? "report pictures written" : "report pictures FAILED");
    return ok ? 0 : 1;
}
