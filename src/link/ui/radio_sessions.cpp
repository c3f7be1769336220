/*
 * Ties the LinkEngine to the application: starts read, write and radio-info sessions on the port
 * in use, and acts as the engine's prompt. It answers the engine's messages, questions, password
 * requests and progress calls through the context's prompt, FrmPassWord and a non-blocking
 * FrmProgress. When the engine reports its end, onFinished keeps a backup image, runs the
 * follow-up for the session kind and queues sessionEnded. A successful read is decoded half a
 * second later through the ReadOK timer. Every session first picks its port and then opens its
 * trace file.
 */
#include "link/ui/radio_sessions.h"
#include "app/ui/app_context.h"
#include "document/backups.h"
#include "document/image_codec.h"
#include "link/fleet.h"
#include "link/port_discovery.h"
#include "link/ui/frm_password.h"
#include "link/ui/frm_progress.h"
#include "radio_data/load_report.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>

namespace m52t::gui {

namespace {
// Maps the prompt's button sets to message-box buttons; any other value falls back to Ok alone.
QMessageBox::StandardButtons buttonsOf(PromptButtons b)
{
    switch (b) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}
// Ok, Retry and Yes count as agreement; every other button counts as refusal.
bool positive(QMessageBox::StandardButton b)
{
    return b == QMessageBox::Ok || b == QMessageBox::Retry || b == QMessageBox::Yes;
}
} // namespace

RadioSessions::RadioSessions(AppContext &ctx, Hooks hooks, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_hooks(std::move(hooks)),
      m_engine(ctx.ws, ctx.settings, ctx.texts, ctx.versions, m_transport, m_timer, *this)
{
    m_waitSaveData.setObjectName(QStringLiteral("WaitSaveDataTimer"));
    m_waitSaveData.setSingleShot(true);
    m_waitSaveData.setInterval(100);
    // A write begins 100 ms after startWrite on this single-shot timer, and only then are its port
    // and trace chosen.
    connect(&m_waitSaveData, &QTimer::timeout, this, [this] {
        usePort();
        openTrace(SessionKind::Write);
        m_engine.startWrite();
    });
    m_readOk.setObjectName(QStringLiteral("ReadOKTimer"));
    m_readOk.setSingleShot(true);
    m_readOk.setInterval(500);
    connect(&m_readOk, &QTimer::timeout, this, &RadioSessions::decodeRead);
    m_engine.setFinishedHandler([this](const LinkEngine::Result &r) { onFinished(r); });
    // The single setup key "VerifyAfterWrite" drives both engine switches, and only the value "1"
    // turns them on.
    const bool verify =
        readSetup(m_ctx.settings, QStringLiteral("VerifyAfterWrite")) == QLatin1String("1");
    m_engine.setVerifyAfterWrite(verify);
    m_engine.setReadBeforeWrite(verify);
    m_serialTrace = readSetup(m_ctx.settings, QStringLiteral("SerialTrace")) == QLatin1String("1");
}

void RadioSessions::setVerifyAfterWrite(bool on)
{
    m_engine.setVerifyAfterWrite(on);
    // A verified write keeps what it overwrites as a backup.
    m_engine.setReadBeforeWrite(on);
    writeSetup(m_ctx.settings, QStringLiteral("VerifyAfterWrite"), on ? 1 : 0);
}

void RadioSessions::setSerialTrace(bool on)
{
    m_serialTrace = on;
    writeSetup(m_ctx.settings, QStringLiteral("SerialTrace"), on ? 1 : 0);
}

QString RadioSessions::traceFolder() const
{
    return QDir(m_ctx.settings.dataFolder()).filePath(QStringLiteral("traces"));
}

void RadioSessions::openTrace(SessionKind kind)
{
    // The previous trace is detached and closed first, so with tracing off no session writes into
    // an old file.
    m_engine.setTrace(nullptr);
    m_trace.close();
    if (!m_serialTrace)
        return;
    // The file is named after the session kind followed by the date and time down to milliseconds.
    const char *name = kind == SessionKind::Read ? "read"
        : kind == SessionKind::Write             ? "write"
                                                 : "info";
    const QString path = QDir(traceFolder())
                             .filePath(QStringLiteral("%1-%2.txt")
                                           .arg(QLatin1String(name),
                                                QDateTime::currentDateTime().toString(
                                                    QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    QString why;
    // A folder or file that cannot be created is reported with message 9158, the path and the
    // reason.
    if (!QDir().mkpath(traceFolder()) || !m_trace.open(path, &why)) {
        // The session still runs: a trace is a help, not a condition.
        m_ctx.prompt.showLiteral(m_ctx.texts.text(9158) + QLatin1Char(' ') + path +
                                     QStringLiteral("\n") + why,
                                 MessageIcon::Exclamation);
        return;
    }
    m_lastTrace = path;
    m_engine.setTrace(&m_trace);
}

RadioSessions::~RadioSessions()
{
    // The finish callback is removed first, so nothing reaches onFinished once destruction has
    // begun.
    m_engine.setFinishedHandler(nullptr);
    m_transport.close();
}

void RadioSessions::usePort()
{
    // A simulated radio of this run wins over the configured port.
    if (!m_ctx.demoPort.isEmpty()) {
        // The transport stops following the settings and uses the demo device by name; otherwise
        // it takes its port from the settings.
        m_transport.followSettings(nullptr);
        m_transport.setPortName(m_ctx.demoPort);
    } else {
        m_transport.followSettings(&m_ctx.settings);
    }
}

void RadioSessions::startRead()
{
    if (busy())
        return;
    if (m_hooks.validatePages)
        m_hooks.validatePages();
    usePort();
    openTrace(SessionKind::Read);
    m_engine.startRead();
}

void RadioSessions::startWrite()
{
    if (busy())
        return;
    // Unlike a read, a write gets its port and trace only when m_waitSaveData fires.
    if (m_hooks.validatePages)
        m_hooks.validatePages();
    m_waitSaveData.start();
}

void RadioSessions::startRadioInfo()
{
    if (busy())
        return;
    usePort();
    openTrace(SessionKind::RadioInfo);
    m_engine.startRadioInfo();
}

QString RadioSessions::currentPort() const
{
    return m_ctx.demoPort.isEmpty() ? resolvePortName(m_ctx.settings) : m_ctx.demoPort;
}

bool RadioSessions::readForCompare(Workspace *into, QStringList *messages)
{
    if (busy())
        return false;
    // A one-radio fleet read on the current port, using the engine's programming password and the
    // factory-test setting.
    FleetOptions options;
    options.kind = SessionKind::Read;
    options.password = m_engine.programmingPassword();
    options.factory = m_ctx.settings.factoryTestMode;
    FleetRun run(m_ctx.settings, m_ctx.texts, m_ctx.versions, m_ctx.ws, {currentPort()}, options);
    QEventLoop loop;
    connect(&run, &FleetRun::finished, &loop, &QEventLoop::quit);
    run.start();
    // The run may finish inside start(). The loop only waits when it has not, since a finished
    // signal that was already sent would never end it.
    if (!run.isDone())
        loop.exec();
    const FleetRadio &r = run.radio(0);
    // Messages are handed back even when the read fails; into changes only on success with a
    // workspace.
    if (messages)
        *messages = r.messages;
    if (!r.success || !r.workspace)
        return false;
    *into = *r.workspace;
    return true;
}

void RadioSessions::enterPassword()
{
    FrmPassWord dialog(m_ctx, FrmPassWord::Mode::ProgrammingPassword,
                       m_engine.programmingPassword(),
                       m_hooks.dialogParent ? m_hooks.dialogParent() : nullptr);
    // The password changes only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        m_engine.setProgrammingPassword(dialog.password());
}

void RadioSessions::onFinished(const LinkEngine::Result &result)
{
    const bool readDone = result.success() && result.kind == SessionKind::Read;
    m_lastBackup.clear();
    // A successful read backs up the image just read. Any other session backs up contentBefore
    // when the engine kept one, such as a write with read-before-write on, which keeps what it
    // overwrote.
    if (readDone || result.haveContentBefore) {
        QString why;
        const QString path = writeImageBackup(readDone ? m_ctx.ws.image : m_engine.contentBefore(),
                                              m_ctx.settings, &why);
        m_lastBackup = path;
        // Never a reason to stop: said once the session's own messages are over.
        if (path.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, why] {
                    m_ctx.prompt.showLiteral(m_ctx.texts.text(9141) + QLatin1Char('\n') + why,
                                             MessageIcon::Exclamation);
                },
                Qt::QueuedConnection);
    }
    // After a read, all pages close and decoding waits for the ReadOK timer, 500 ms later.
    if (result.success() && result.kind == SessionKind::Read) {
        if (m_hooks.closeAllPages)
            m_hooks.closeAllPages();
        m_readOk.start();
    } else if (result.success() && result.kind == SessionKind::RadioInfo) {
        if (m_hooks.showRadioInfo)
            m_hooks.showRadioInfo();
    } else if (result.end == LinkEngine::End::VersionSwitch) {
        // A version switch starts the paired program, and this one exits only when that start
        // succeeded.
        if (m_ctx.versions.startPairedProgram(m_ctx.settings.rootFolder, result.switchFirmware,
                                              m_ctx.programName, m_ctx.prompt))
            QApplication::exit(0);
    }
    // The end is announced after the engine's closing message.
    QMetaObject::invokeMethod(
        this, [this, result] { Q_EMIT sessionEnded(result.kind, result.success()); },
        Qt::QueuedConnection);
}

void RadioSessions::decodeRead()
{
    // Stopping the timer means that a direct call leaves no second decode pending.
    m_readOk.stop();
    decodeImage(m_ctx.ws, m_ctx.settings.settingFlags);
    // The decoded image becomes an untitled document named "new.dat".
    m_ctx.ws.currentFile = QStringLiteral("new.dat");
    m_ctx.ws.untitled = true;
    if (m_hooks.showReadDocument)
        m_hooks.showReadDocument();
    // Channels found damaged are reported after the document is shown.
    const LoadReport damaged = damagedReadChannels(m_ctx.ws.doc.channels);
    if (!damaged.isEmpty())
        m_ctx.prompt.showLiteral(loadReportText(damaged, m_ctx.texts, true),
                                 MessageIcon::Exclamation);
    Q_EMIT readDocumentShown();
}

// ---- LinkPrompt ----

void RadioSessions::showText(int textNumber, MessageIcon icon)
{
    m_ctx.prompt.showText(textNumber, icon);
}

void RadioSessions::showLiteral(const QString &text, MessageIcon icon)
{
    m_ctx.prompt.showLiteral(text, icon);
}

bool RadioSessions::askText(int textNumber, MessageIcon icon, PromptButtons buttons)
{
    return askLiteral(m_ctx.texts.text(textNumber), icon, buttons);
}

bool RadioSessions::askLiteral(const QString &text, MessageIcon icon, PromptButtons buttons)
{
    const QMessageBox::StandardButtons b = buttonsOf(buttons);
    // The default button is Retry for RetryCancel, No for YesNo and Ok otherwise, so Enter on a
    // yes-no question answers no.
    const QMessageBox::StandardButton def = buttons == PromptButtons::RetryCancel
        ? QMessageBox::Retry
        : buttons == PromptButtons::YesNo ? QMessageBox::No
                                          : QMessageBox::Ok;
    return positive(m_ctx.prompt.ask(text, icon, b, def));
}

bool RadioSessions::askPassword(QString *password)
{
    FrmPassWord dialog(m_ctx, FrmPassWord::Mode::ProgrammingPassword, *password,
                       m_hooks.dialogParent ? m_hooks.dialogParent() : nullptr);
    // On cancel, the password stays as it was passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *password = dialog.password();
    return true;
}

void RadioSessions::showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail)
{
    const QString text = m_ctx.texts.text(textNumber);
    // The detail follows the numbered text after a blank line; an empty detail leaves the text
    // alone.
    m_ctx.prompt.showLiteral(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail,
                             icon);
}

void RadioSessions::progressOpened(SessionKind kind)
{
    // A window left over from an earlier session closes as failed before the new one opens.
    if (m_progress)
        m_progress->finish(false);
    m_progress = new FrmProgress(m_ctx,
                                 kind == SessionKind::Write ? FrmProgress::Direction::Write
                                                            : FrmProgress::Direction::Read,
                                 m_hooks.dialogParent ? m_hooks.dialogParent() : nullptr);
    // The window deletes itself when it closes, so m_progress is only ever cleared, never deleted.
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_progress, &FrmProgress::cancelRequested, this, [this] { m_engine.cancel(); });
    // open() shows the window without blocking, so the engine keeps running on the event loop.
    m_progress->open();
}

void RadioSessions::progressChanged(int percent)
{
    // Progress that arrives without a window is dropped.
    if (m_progress)
        m_progress->setPercent(percent);
}

void RadioSessions::progressClosed()
{
    // The window closes as accepted whatever the outcome; the result itself reaches listeners
    // through sessionEnded.
    if (m_progress)
        m_progress->finish(true);
    m_progress = nullptr;
}

} // namespace m52t::gui
