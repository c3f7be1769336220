/*
 * Runs the shell's file commands: new, initialise, open, special open, save, save as, and channel
 * CSV export and import. Each command that replaces the document first goes through maybeSave,
 * which may save or cancel, and then closes the document windows before the workspace changes. A
 * new document is built from a zero-interval single-shot timer, so the build runs once control
 * returns to the event loop. Open and save hand the work to openDocument and saveDocument, then
 * refresh the views. Files are chosen through dialog callbacks; when none is set the path is empty
 * and the command cancels.
 */
#include "shell/document_controller.h"

#include "app/file_io.h"
#include "app/ui/app_context.h"
#include "channels/channel_csv.h"
#include "document/data_file.h"
#include "document/new_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace m52t::gui {

DocumentController::DocumentController(AppContext &ctx, DocumentViews &views, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_views(views)
{
    m_newDocTimer.setObjectName(QStringLiteral("NewDocTimer"));
    m_newDocTimer.setSingleShot(true);
    m_newDocTimer.setInterval(0);
    // Reads m_initAll when the timer fires, as set by loadNewDoc.
    connect(&m_newDocTimer, &QTimer::timeout, this, [this] { buildNewDocument(m_initAll); });
}

void DocumentController::loadNewDoc(bool initAll)
{
    m_initAll = initAll;
    m_views.closeAllDocumentWindows();
    m_newDocTimer.start();
}

void DocumentController::buildNewDocument(bool initAll)
{
    // Stopping covers a direct call while the timer is pending. Clearing m_initAll keeps the flag
    // from reaching a later request.
    m_newDocTimer.stop();
    m_initAll = false;
    newDocument(m_ctx.ws, m_ctx.settings, initAll, m_ctx.prompt);
    // The history starts empty for the new document.
    m_ctx.history.clear();
    Q_EMIT newDocumentBuilt();
}

QString DocumentController::chooseFile(bool save, const QString &start)
{
    return m_fileDialog ? m_fileDialog(save, start) : QString();
}

bool DocumentController::saveTo(const QString &path)
{
    m_views.validatePages();
    if (!saveDocument(m_ctx.ws, m_ctx.settings, path, m_ctx.prompt))
        return false;
    m_views.refreshCaption();
    return true;
}

bool DocumentController::maybeSave()
{
    if (!isModified(m_ctx.ws, m_ctx.settings))
        return true;
    const auto answer = m_ctx.prompt.ask(m_ctx.texts.text(9006), MessageIcon::Warning,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Yes);
    // Escape is treated like Cancel.
    if (answer == QMessageBox::Cancel || answer == QMessageBox::Escape)
        return false;
    if (answer == QMessageBox::No)
        return true;
    // Yes: an untitled document needs a name first; cancelling that, or a
    // failed save, keeps the user's work and cancels the command.
    if (m_ctx.ws.untitled) {
        const QString path = chooseFile(true, m_ctx.ws.currentFile);
        return !path.isEmpty() && saveTo(path);
    }
    return saveTo(m_ctx.ws.currentFile);
}

bool DocumentController::fileNew()
{
    return askNewDocument(false);
}

bool DocumentController::initialise()
{
    return askNewDocument(true);
}

bool DocumentController::askNewDocument(bool initAll)
{
    // Whether every template channel is kept travels with this one request
    // only: a cancelled Initialise must not turn the next New into one.
    if (!maybeSave())
        return false;
    // A second confirmation; declining here keeps any save already made.
    if (m_ctx.prompt.ask(m_ctx.texts.text(9026), MessageIcon::Warning,
                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
        return false;
    loadNewDoc(initAll);
    return true;
}

bool DocumentController::openWith(bool keepIdentity)
{
    if (!maybeSave())
        return false;
    // An untitled document offers no start path.
    const QString path = chooseFile(false, m_ctx.ws.untitled ? QString() : m_ctx.ws.currentFile);
    if (path.isEmpty())
        return false;
    m_views.closeAllDocumentWindows();
    bool switched = false;
    LoadReport dropped;
    const OpenResult r =
        openDocument(m_ctx.ws, m_ctx.settings, m_ctx.versions, path, keepIdentity, m_ctx.prompt,
                     m_ctx.texts, m_ctx.programName, &switched, &dropped);
    // When openDocument reports a switch, only switchedProgram is emitted. The history, views and
    // drop report are left alone, and the command counts as not opened.
    if (switched) {
        Q_EMIT switchedProgram();
        return false;
    }
    // The history is cleared only for a successful open. The views are shown in every case, since
    // the windows were already closed.
    if (r == OpenResult::Opened)
        m_ctx.history.clear();
    m_views.showDocument();
    if (!dropped.isEmpty())
        m_ctx.prompt.showLiteral(loadReportText(dropped, m_ctx.texts, false),
                                 MessageIcon::Exclamation);
    return r == OpenResult::Opened;
}

bool DocumentController::openBackup(const QString &path)
{
    if (path.isEmpty() || !maybeSave())
        return false;
    m_views.closeAllDocumentWindows();
    LoadReport dropped;
    const OpenResult r =
        openDocument(m_ctx.ws, m_ctx.settings, m_ctx.versions, path, false, m_ctx.prompt,
                     m_ctx.texts, m_ctx.programName, nullptr, &dropped);
    if (r == OpenResult::Opened) {
        // A backup opens as the untitled "new.dat", so fileSave goes to Save As rather than
        // writing over the backup.
        m_ctx.ws.currentFile = QStringLiteral("new.dat");
        m_ctx.ws.untitled = true;
    }
    m_views.showDocument();
    // A drop report from a backup is not shown.
    return r == OpenResult::Opened;
}

bool DocumentController::fileOpen()
{
    return openWith(false);
}

bool DocumentController::fileSpecialOpen()
{
    return openWith(true);
}

bool DocumentController::fileSave()
{
    if (m_ctx.ws.untitled)
        return fileSaveAs();
    // The file name in quotes, then text 9007: "radio.dat" plus the question.
    const QString question = QLatin1Char('"') + QFileInfo(m_ctx.ws.currentFile).fileName() +
        QLatin1Char('"') + m_ctx.texts.text(9007);
    if (m_ctx.prompt.ask(question, MessageIcon::Question, QMessageBox::Ok | QMessageBox::Cancel,
                         QMessageBox::Ok) != QMessageBox::Ok)
        return false;
    return saveTo(m_ctx.ws.currentFile);
}

bool DocumentController::fileSaveAs()
{
    const QString path = chooseFile(true, m_ctx.ws.currentFile);
    if (path.isEmpty())
        return false;
    return saveTo(path);
}

QString DocumentController::chooseCsv(bool save, bool *native)
{
    // Starts from the last CSV path, else from the current file with a .csv ending:
    // "/d/radio.v2.dat" gives "/d/radio.v2.csv".
    QString start = m_lastCsv;
    if (start.isEmpty())
        start = QFileInfo(m_ctx.ws.currentFile)
                    .dir()
                    .filePath(QFileInfo(m_ctx.ws.currentFile).completeBaseName() +
                              QStringLiteral(".csv"));
    const QString path = m_csvDialog ? m_csvDialog(save, start, native) : QString();
    // Only a chosen path is remembered.
    if (!path.isEmpty())
        m_lastCsv = path;
    return path;
}

bool DocumentController::exportChannels()
{
    m_views.validatePages();
    bool native = false;
    const QString path = chooseCsv(true, &native);
    if (path.isEmpty())
        return false;
    const QByteArray csv = exportChannelsCsv(
        m_ctx.ws.doc.channels, native ? ChannelCsvLayout::Native : ChannelCsvLayout::Generic);
    QString error;
    // On failure, text 9002 is shown with the path and error as detail.
    if (!writeFileAtomically(path, csv, &error)) {
        m_ctx.prompt.showTextWithDetail(9002, MessageIcon::Critical, fileErrorDetail(path, error));
        return false;
    }
    return true;
}

bool DocumentController::importChannels()
{
    m_views.validatePages();
    bool native = false;
    const QString path = chooseCsv(false, &native);
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_ctx.prompt.showTextWithDetail(9002, MessageIcon::Critical,
                                        fileErrorDetail(path, f.errorString()));
        return false;
    }
    const ChannelCsvImport result =
        importChannelsCsv(f.readAll(), m_ctx.editor, m_ctx.ws.doc, m_ctx.ws.band);
    // Any skipped or moved channel shows the report as a warning. The command still succeeds when
    // the import itself succeeded.
    const bool clean = result.ok() && result.skipped.isEmpty() && result.moved.isEmpty();
    m_ctx.prompt.showLiteral(channelCsvReport(result, m_ctx.texts),
                             clean ? MessageIcon::Information : MessageIcon::Exclamation);
    return result.ok();
}

} // namespace m52t::gui
