#pragma once
// The print selection FrmPrintList: the user ticks the sections of the
// document to print; OK prints them through the printer dialog, Preview
// shows the same pages on screen, Save as PDF writes them into a file. The
// pages come from the report builder, so open pages stay open and nothing
// in the document changes. Modal; OK closes it only when the job ran to its
// end (a cancelled printer dialog keeps it open for another try).
#include "print/report.h"

#include <QDialog>
#include <QPrinter>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

namespace m52t::gui {

struct AppContext;
class Shell;

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    FrmPrintList(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);

    // Seams for the system dialogs; the defaults show QPrintDialog,
    // QPageSetupDialog, QPrintPreviewDialog and a file dialog. The printer
    // dialog answers whether to print; the file asker gives the PDF's path
    // (empty: cancelled).
    void setPrinterDialog(std::function<bool(QPrinter &)> dialog);
    void setPageSetupDialog(std::function<void(QPrinter &)> dialog);
    void setPreviewRunner(std::function<void(QPrinter &, const QVector<ReportPage> &)> runner);
    void setPdfFileAsker(std::function<QString()> asker);

    // The ticked sections and the details box, as the job takes them.
    ReportOptions selection() const;
    // PrintDone: the last job ran to its end.
    bool printDone() const { return m_printDone; }
    QPrinter &printer() { return m_printer; }

public Q_SLOTS:
    void accept() override; // CommandOK: PrintSelection

private:
    void buildUi();
    void applyTexts();
    void setAllSections(bool ticked);
    // The pages for the selection; false (after #29230) when none is ticked.
    bool buildPages(QVector<ReportPage> &pages);
    void pageSetup();
    void preview();
    void saveAsPdf();
    void keyPressEvent(QKeyEvent *event) override;

    AppContext &m_ctx;
    Shell &m_shell;
    QPrinter m_printer;
    std::array<QCheckBox *, kReportSections> m_sections{}; // Check1(0..7)
    QCheckBox *m_details = nullptr;                        // Check2
    QPushButton *m_selectAll = nullptr;                    // CommandSelAll
    QPushButton *m_clearAll = nullptr;                     // CommandClrAll
    QPushButton *m_setup = nullptr;                        // CommandSet
    QPushButton *m_preview = nullptr;                      // CommandPreview
    QPushButton *m_pdf = nullptr;                          // CommandPdf
    QPushButton *m_help = nullptr;                         // CommandHelp
    QPushButton *m_ok = nullptr;                           // CommandOK
    QPushButton *m_cancel = nullptr;                       // CommandCancel
    bool m_printDone = false;

    std::function<bool(QPrinter &)> m_printerDialog;
    std::function<void(QPrinter &)> m_pageSetupDialog;
    std::function<void(QPrinter &, const QVector<ReportPage> &)> m_previewRunner;
    std::function<QString()> m_pdfFileAsker;
};

} // namespace m52t::gui
