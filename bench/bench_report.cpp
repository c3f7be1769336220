// The report of a full document: 128 channels with details and every
// section, built and written as a PDF, as m52t-cli report does it. Prints
// the fastest, median and slowest of the runs for building the pages and for
// the whole PDF; the goal is well under a second for the whole.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/texts.h"
#include "document/workspace.h"
#include "print/paint/report_painter.h"
#include "print/report.h"

using namespace m52t;

namespace {

void summary(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s fastest %.2f ms, median %.2f ms, slowest %.2f ms\n", what, ms.front(),
                ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString language = QCoreApplication::applicationDirPath() +
                             QStringLiteral("/../dist/V200/language/english.ini");
    const LanguageTexts texts(language);

    Workspace ws;
    for (int n = 1; n <= 128; ++n) {
        ChannelRecord r;
        r.channelNo = qint16(n);
        r.rxFre = QString::number(40000000 + n * 1250);
        r.shiftFre = QStringLiteral("0500000");
        r.shiftDir = qint16(n % 3);
        r.rxTone = qint16(n % 60);
        r.txTone = qint16(n % 90);
        ws.doc.channels.append(r);
    }
    ReportOptions options;
    options.sections.fill(true);
    options.channelDetails = true;
    options.printedAt = QDateTime::currentDateTime();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    std::vector<double> build, whole;
    int pages = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const QVector<ReportPage> report = buildReport(ws, texts, options);
        build.push_back(t.nsecsElapsed() / 1e6);
        if (!writeReportPdf(report, pdf, texts.text(29221))) {
            std::fprintf(stderr, "writing %s failed\n", qPrintable(pdf));
            return 1;
        }
        whole.push_back(t.nsecsElapsed() / 1e6);
        pages = report.size();
    }
    std::printf("128 channels with details, all sections: %d pages\n", pages);
    summary("pages built", build);
    summary("pages built and PDF written", whole);
    return 0;
}
