// The print selection FrmPrintList: ticking and its rules, OK with nothing
// ticked, a cancelled printer dialog, the job on a PDF printer, the preview
// and Save as PDF from the same pages, texts and names in both languages.
#include "print/ui/frm_print_list.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Looks a check box up by object name. It returns null when none matches, so texts() verifies each
// box before use, while the other tests dereference the result directly.
QCheckBox *check(FrmPrintList &w, const QString &name)
{
    return w.findChild<QCheckBox *>(name);
}

QPushButton *button(FrmPrintList &w, const char *name)
{
    return w.findChild<QPushButton *>(QLatin1String(name));
}

// Runs pdftotext in raw mode, with "-" sending the text to standard output, and waits up to 30000
// ms. A timeout or a nonzero exit gives an empty list, so a missing tool fails the page-count
// comparisons instead of the test crashing.
QStringList pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // pdftotext ends each page with a form feed, so splitting "A\fB\f" yields ["A","B",""]. The
    // trailing blank piece is dropped, leaving two pages.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

// Each slot builds its own GuiTestContext, FakeShell and window, so no state carries from one test
// to the next.
class TestFrmPrintList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void detailsFollowTheChannelBox();
    void selectAndClearAll();
    void okWithNothingTicked();
    void cancelledPrinterDialog();
    void printsTheTickedSections();
    void previewAndPdfShareThePages();
    void helpContext();
};

// Each row's number is passed to GuiTestContext; rows 1 and 2 run texts() once in each language.
void TestFrmPrintList::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmPrintList::texts()
{
    QFETCH(int, language);
    GuiTestContext t(language);
    FakeShell shell(t.ctx);
    FrmPrintList w(t.ctx, shell);
    const LanguageTexts &x = t.ctx.texts;
    QCOMPARE(w.windowTitle(), x.text(29200));
    // Eight section boxes named Check1(0) to Check1(7) take texts 29250 to 29257. Each starts
    // unticked, and its accessible name must equal its visible text.
    for (int i = 0; i < 8; ++i) {
        QCheckBox *box = check(w, QStringLiteral("Check1(%1)").arg(i));
        QVERIFY(box);
        QCOMPARE(box->text(), x.text(29250 + i));
        QCOMPARE(box->accessibleName(), box->text());
        QVERIFY(!box->isChecked());
    }
    QCOMPARE(check(w, QStringLiteral("Check2"))->text(), x.text(29270));
    // Pairs each button's object name with the text id its caption must show. OK and Cancel take
    // their ids from a different range.
    const struct {
        const char *name;
        int text;
    } buttons[] = {{"CommandSelAll", 29210},  {"CommandClrAll", 29211}, {"CommandSet", 29212},
                   {"CommandPreview", 29213}, {"CommandPdf", 29214},    {"CommandOK", 9017},
                   {"CommandCancel", 9018}};
    for (const auto &b : buttons) {
        QPushButton *p = button(w, b.name);
        QVERIFY2(p, b.name);
        // The text must be non-empty first, otherwise two empty strings would compare equal and
        // the caption check would pass on nothing.
        QVERIFY2(!x.text(b.text).isEmpty(), b.name);
        QCOMPARE(p->text(), x.text(b.text));
        QVERIFY2(!p->accessibleName().isEmpty(), b.name);
    }
}

void TestFrmPrintList::detailsFollowTheChannelBox()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    FrmPrintList w(t.ctx, shell);
    w.show();
    QCheckBox *channels = check(w, QStringLiteral("Check1(0)"));
    QCheckBox *details = check(w, QStringLiteral("Check2"));
    // Details (Check2) starts disabled because the channels box is unticked. Ticking channels
    // enables it; unticking channels disables it again but keeps its own tick.
    QVERIFY(!details->isEnabled());
    clickButton(channels);
    QVERIFY(details->isEnabled());
    clickButton(details);
    QVERIFY(details->isChecked());
    clickButton(channels);
    QVERIFY(!details->isEnabled());
    QVERIFY(details->isChecked()); // disabled, not cleared
}

void TestFrmPrintList::selectAndClearAll()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    FrmPrintList w(t.ctx, shell);
    w.show();
    // The boxes are ticked directly before Clear All runs.
    check(w, QStringLiteral("Check1(0)"))->setChecked(true);
    check(w, QStringLiteral("Check2"))->setChecked(true);
    // Clear All unticks all eight section boxes but leaves Check2 ticked; Check2 only turns
    // disabled because channels is now off. Select All ticks all eight and so enables Check2
    // again.
    clickButton(button(w, "CommandClrAll"));
    for (int i = 0; i < 8; ++i)
        QVERIFY(!check(w, QStringLiteral("Check1(%1)").arg(i))->isChecked());
    QVERIFY(check(w, QStringLiteral("Check2"))->isChecked());
    QVERIFY(!check(w, QStringLiteral("Check2"))->isEnabled());
    clickButton(button(w, "CommandSelAll"));
    for (int i = 0; i < 8; ++i)
        QVERIFY(check(w, QStringLiteral("Check1(%1)").arg(i))->isChecked());
    QVERIFY(check(w, QStringLiteral("Check2"))->isEnabled());
}

void TestFrmPrintList::okWithNothingTicked()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    FrmPrintList w(t.ctx, shell);
    int dialogs = 0;
    // Counts calls so the test can show that the printer dialog is never reached.
    w.setPrinterDialog([&dialogs](QPrinter &) {
        ++dialogs;
        return true;
    });
    w.show();
    // Queued before the click so the fake prompt has an answer when the warning (text 29230,
    // Warning icon) appears during the click. After it, the window stays open and printDone stays
    // false.
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    clickButton(button(w, "CommandOK"));
    QCOMPARE(t.ctx.prompt.shownTexts(), QStringList{t.ctx.texts.text(29230)});
    QCOMPARE(t.ctx.prompt.shown().first().icon, QMessageBox::Warning);
    QCOMPARE(dialogs, 0);
    QVERIFY(w.isVisible());
    QVERIFY(!w.printDone());
}

void TestFrmPrintList::cancelledPrinterDialog()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    FrmPrintList w(t.ctx, shell);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    // The dialog callback points output at a PDF file but returns false, as a cancel. The file
    // must then not exist, which shows no pages were sent; result stays 0 and no prompt is shown.
    w.setPrinterDialog([&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    w.show();
    clickButton(button(w, "CommandSelAll"));
    clickButton(button(w, "CommandOK"));
    QVERIFY(t.ctx.prompt.shown().isEmpty());
    QVERIFY(w.isVisible());
    QVERIFY(!w.printDone());
    QCOMPARE(w.result(), 0);
    QVERIFY(!QFile::exists(pdf));
}

void TestFrmPrintList::printsTheTickedSections()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    // Fills channels 57 down to 1 with the same frequency and sets a current file path, so the
    // first page can show the path.
    for (int n = 57; n >= 1; --n)
        putChannel(t.ctx, n, QStringLiteral("43612500"));
    t.ctx.ws.currentFile = QStringLiteral("/srv/radios/shop.dat");
    FrmPrintList w(t.ctx, shell);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    w.setPrinterDialog([&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    w.show();
    // With sections 0 and 2 ticked, the job gives three pages. The first holds the file path, the
    // second a channel row, and the last text 18000 with the footer "- 3 -".
    clickButton(check(w, QStringLiteral("Check1(0)")));
    clickButton(check(w, QStringLiteral("Check1(2)")));
    clickButton(button(w, "CommandOK"));
    QVERIFY(w.printDone());
    QVERIFY(!w.isVisible());
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages[0].contains(QStringLiteral("/srv/radios/shop.dat")));
    // The leading newline pins "4 9 436.12500" to the start of a line in the raw text.
    QVERIFY(pages[1].contains(QStringLiteral("\n4 9 436.12500")));
    QVERIFY(pages[2].contains(t.ctx.texts.text(18000)));
    QVERIFY(pages[2].contains(QStringLiteral("- 3 -")));
}

void TestFrmPrintList::previewAndPdfShareThePages()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    putChannel(t.ctx, 20, QStringLiteral("43612500"));
    FrmPrintList w(t.ctx, shell);
    QVector<ReportPage> previewed;
    // Captures the pages the preview would show instead of opening a preview window.
    w.setPreviewRunner(
        [&previewed](QPrinter &, const QVector<ReportPage> &pages) { previewed = pages; });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saved.pdf"));
    w.setPdfFileAsker([&pdf] { return pdf; });
    w.show();
    // Channels plus details plus section 6, with only channel 20 filled, give two pages, the
    // second of section Message. Save as PDF must write the same two pages.
    clickButton(check(w, QStringLiteral("Check1(0)")));
    clickButton(check(w, QStringLiteral("Check2")));
    clickButton(check(w, QStringLiteral("Check1(6)")));
    clickButton(button(w, "CommandPreview"));
    QCOMPARE(previewed.size(), 2);
    QCOMPARE(previewed[1].section, ReportSection::Message);
    clickButton(button(w, "CommandPdf"));
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    // The expected title joins texts 15029 and 15001 with " 2 " and " 20". simplified() folds the
    // line breaks pdftotext may insert, so the title can match across them.
    const QString title = t.ctx.texts.text(15029) + QStringLiteral(" 2 ") +
        t.ctx.texts.text(15001) + QStringLiteral(" 20");
    QVERIFY2(pages[0].simplified().contains(title), qPrintable(pages[0]));
    // Both leave the window open for the print itself.
    QVERIFY(w.isVisible());
    // A cancelled file dialog writes nothing.
    QFile::remove(pdf);
    // An empty path from the asker counts as a cancelled file dialog, so no PDF is written.
    w.setPdfFileAsker([] { return QString(); });
    clickButton(button(w, "CommandPdf"));
    QVERIFY(!QFile::exists(pdf));
}

void TestFrmPrintList::helpContext()
{
    GuiTestContext t;
    FakeShell shell(t.ctx);
    FrmPrintList w(t.ctx, shell);
    w.show();
    // The Help button and F1 must each report context 4100 to the shell, and an English and a
    // Chinese help page for 4100 must exist in the sources.
    clickButton(button(w, "CommandHelp"));
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(shell.help, (QList<int>{4100, 4100}));
    QVERIFY(w.isVisible());
    QVERIFY(QFile::exists(QStringLiteral(M52T_SOURCE_DIR "/resources/help/en/4100.html")));
    QVERIFY(QFile::exists(QStringLiteral(M52T_SOURCE_DIR "/resources/help/zh/4100.html")));
}

QTEST_MAIN(TestFrmPrintList)
#include "tst_frm_print_list.moc"
