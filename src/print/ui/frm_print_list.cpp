/*
 * Runs the modal print selection window: eight section boxes in ReportSection order, a details
 * box, side buttons and OK, Cancel and Help. OK, Preview and Save as PDF each read the ticks
 * through selection(), turn them into pages with buildReport, then hand the pages to paintReport
 * on the printer, the preview dialog or a separate PDF printer. The system dialogs sit behind four
 * function members that the constructor fills with real dialogs and the setters can replace.
 * m_printer is shared by page setup, printing and preview, and the PDF job copies its page layout,
 * so one page setup serves all three.
 */
#include "print/ui/frm_print_list.h"

#include "app/ui/app_context.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "print/paint/report_painter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace m52t::gui {

namespace {

// Help topic opened by both the Help button and a plain F1.
constexpr int kHelpContext = 4100;

} // namespace

// buildUi must run before applyTexts, which sets texts on the widgets buildUi creates.
FrmPrintList::FrmPrintList(AppContext &ctx, Shell &shell, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_shell(shell), m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("FrmPrintList"));
    setModal(true);
    m_printer.setDocName(QStringLiteral("m52t-cps"));
    buildUi();
    applyTexts();

    // Default seams; the printer dialog answers true only when the user accepts it.
    m_printerDialog = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    m_pageSetupDialog = [this](QPrinter &printer) {
        QPageSetupDialog dialog(&printer, this);
        dialog.exec();
    };
    // The pages are captured by reference; they outlive the lambda's use because exec() blocks
    // until the preview closes, and each paintRequested repaints them from the same vector.
    m_previewRunner = [this](QPrinter &printer, const QVector<ReportPage> &pages) {
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintPreview"));
        connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                [&pages](QPrinter *p) { paintReport(pages, *p); });
        dialog.exec();
    };
    // Proposes the current file's folder and name with ".pdf": completeBaseName drops only the
    // last suffix, so "/data/radio.v2.dat" gives "/data/radio.v2.pdf".
    m_pdfFileAsker = [this] {
        QString start = m_ctx.ws.currentFile;
        start = QFileInfo(start).path() + QLatin1Char('/') + QFileInfo(start).completeBaseName() +
            QStringLiteral(".pdf");
        return QFileDialog::getSaveFileName(this, m_ctx.texts.text(29214), start,
                                            m_ctx.texts.text(29215));
    };
}

// A replaced seam is used by every later job of this window.
void FrmPrintList::setPrinterDialog(std::function<bool(QPrinter &)> dialog)
{
    m_printerDialog = std::move(dialog);
}

void FrmPrintList::setPageSetupDialog(std::function<void(QPrinter &)> dialog)
{
    m_pageSetupDialog = std::move(dialog);
}

void FrmPrintList::setPreviewRunner(
    std::function<void(QPrinter &, const QVector<ReportPage> &)> runner)
{
    m_previewRunner = std::move(runner);
}

void FrmPrintList::setPdfFileAsker(std::function<QString()> asker)
{
    m_pdfFileAsker = std::move(asker);
}

void FrmPrintList::buildUi()
{
    auto *boxes = new QGridLayout;
    for (int i = 0; i < kReportSections; ++i) {
        // Each box is named Check1 with its index and sits in the grid row equal to its section
        // index.
        m_sections[size_t(i)] = newCheckBox(this, arrayName(QStringLiteral("Check1"), i));
        boxes->addWidget(m_sections[size_t(i)], i, 0);
    }
    m_details = newCheckBox(this, QStringLiteral("Check2"));
    // Starts disabled because the Channels box starts unticked; from then on the toggled
    // connection keeps the two in step.
    m_details->setEnabled(false);
    boxes->addWidget(m_details, 0, 1);
    boxes->setColumnMinimumWidth(0, 220);
    boxes->setHorizontalSpacing(24);
    // Details belong to the channel section: usable only while it is ticked,
    // and its tick stays either way.
    connect(m_sections[0], &QCheckBox::toggled, m_details, &QWidget::setEnabled);

    m_selectAll = newPushButton(this, QStringLiteral("CommandSelAll"));
    m_clearAll = newPushButton(this, QStringLiteral("CommandClrAll"));
    m_setup = newPushButton(this, QStringLiteral("CommandSet"));
    m_preview = newPushButton(this, QStringLiteral("CommandPreview"));
    m_pdf = newPushButton(this, QStringLiteral("CommandPdf"));
    m_help = newPushButton(this, QStringLiteral("CommandHelp"));
    // Keeps Enter from being taken by whichever of these buttons has focus.
    for (QPushButton *b : {m_selectAll, m_clearAll, m_setup, m_preview, m_pdf, m_help})
        b->setAutoDefault(false);
    connect(m_selectAll, &QPushButton::clicked, this, [this] { setAllSections(true); });
    connect(m_clearAll, &QPushButton::clicked, this, [this] { setAllSections(false); });
    connect(m_setup, &QPushButton::clicked, this, &FrmPrintList::pageSetup);
    connect(m_preview, &QPushButton::clicked, this, &FrmPrintList::preview);
    connect(m_pdf, &QPushButton::clicked, this, &FrmPrintList::saveAsPdf);
    connect(m_help, &QPushButton::clicked, this, [this] { m_shell.showHelp(kHelpContext); });

    auto *side = new QVBoxLayout;
    // Help is left out of this column; it goes into the button box below.
    for (QPushButton *b : {m_selectAll, m_clearAll, m_setup, m_preview, m_pdf})
        side->addWidget(b);
    side->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addLayout(boxes, 1);
    top->addSpacing(16);
    top->addLayout(side);

    QDialogButtonBox *buttons = okCancelButtons(this, m_ctx.texts, &m_ok, &m_cancel);
    buttons->addButton(m_help, QDialogButtonBox::HelpRole); // opens help, keeps the window

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

void FrmPrintList::applyTexts()
{
    const LanguageTexts &t = m_ctx.texts;
    setWindowTitle(t.text(29200));
    setAccessibleName(windowTitle());
    for (int i = 0; i < kReportSections; ++i) {
        QCheckBox *box = m_sections[size_t(i)];
        // Each section's caption comes from reportSectionCaption, so the boxes keep the section
        // order.
        box->setText(t.text(reportSectionCaption(ReportSection(i))));
        box->setAccessibleName(box->text());
    }
    m_details->setText(t.text(29270));
    m_details->setAccessibleName(m_details->text());
    const struct {
        QPushButton *button;
        int text;
    } captions[] = {{m_selectAll, 29210}, {m_clearAll, 29211}, {m_setup, 29212},
                    {m_preview, 29213},   {m_pdf, 29214},      {m_help, 9025}};
    for (const auto &c : captions) {
        c.button->setText(t.text(c.text));
        // The accessible name drops an ellipsis, so a caption such as "Setup..." is read as
        // "Setup".
        c.button->setAccessibleName(c.button->text().remove(QLatin1String("...")));
    }
    m_ok->setAccessibleName(m_ok->text());
    m_cancel->setAccessibleName(m_cancel->text());
}

// Only the section boxes change; the details box keeps its tick, though ticking Channels enables
// it through the toggled connection.
void FrmPrintList::setAllSections(bool ticked)
{
    for (QCheckBox *box : m_sections)
        box->setChecked(ticked);
}

// Read afresh at every job, so printedAt is the moment the job starts; a preview and a later print
// show different times.
ReportOptions FrmPrintList::selection() const
{
    ReportOptions o;
    for (int i = 0; i < kReportSections; ++i)
        o.sections[size_t(i)] = m_sections[size_t(i)]->isChecked();
    o.channelDetails = m_details->isChecked();
    o.useOffset = m_ctx.settings.habits.useOffset;
    o.printedAt = QDateTime::currentDateTime();
    return o;
}

// Only the section ticks count: a ticked details box with Channels unticked still gives warning
// 29230 and no pages.
bool FrmPrintList::buildPages(QVector<ReportPage> &pages)
{
    const ReportOptions options = selection();
    if (std::none_of(options.sections.begin(), options.sections.end(), [](bool b) { return b; })) {
        m_ctx.prompt.showText(29230, MessageIcon::Warning);
        return false;
    }
    pages = buildReport(m_ctx.ws, m_ctx.texts, options);
    return true;
}

void FrmPrintList::accept()
{
    // Cleared first so that a cancelled or failed attempt reports false.
    m_printDone = false;
    QVector<ReportPage> pages;
    if (!buildPages(pages))
        return;
    if (!m_printerDialog(m_printer))
        return; // cancelled: nothing printed, the window stays for another try
    // A painting failure shows error 29231 and keeps the window open.
    if (!paintReport(pages, m_printer)) {
        m_ctx.prompt.showText(29231, MessageIcon::Critical);
        return;
    }
    m_printDone = true;
    QDialog::accept();
}

void FrmPrintList::pageSetup()
{
    // Changes m_printer's page layout, which later prints, previews and PDFs use.
    m_pageSetupDialog(m_printer);
}

void FrmPrintList::preview()
{
    QVector<ReportPage> pages;
    // A preview leaves m_printDone and the window as they are.
    if (buildPages(pages))
        m_previewRunner(m_printer, pages);
}

void FrmPrintList::saveAsPdf()
{
    QVector<ReportPage> pages;
    // Pages are built before the path is asked for, so the no-section warning comes before any
    // file dialog.
    if (!buildPages(pages))
        return;
    const QString path = m_pdfFileAsker();
    if (path.isEmpty())
        return;
    // The same job on a PDF printer with the page set up for the printer.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(m_printer.pageLayout());
    // The PDF job takes its document name from text 29221, unlike m_printer's fixed name.
    pdf.setDocName(m_ctx.texts.text(29221));
    pdf.setCreator(QStringLiteral("m52t-cps"));
    pdf.setOutputFileName(path);
    // The window stays open after a PDF, written or not, and m_printDone is not touched.
    if (!paintReport(pages, pdf))
        m_ctx.prompt.showTextWithDetail(29231, MessageIcon::Critical, path);
}

void FrmPrintList::keyPressEvent(QKeyEvent *event)
{
    // Only F1 without modifiers opens help; every other key goes to QDialog, so Escape still
    // closes the window.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        m_shell.showHelp(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace m52t::gui
