#pragma once
// Reads and writes in the program's window: the session engine on the real
// serial port, its questions as message boxes and the password dialog, the
// progress window, and the timers around a session (WaitSaveDataTimer before
// a write, ReadOKTimer before a read is decoded). Event driven: the window
// stays responsive while a session runs.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "link/link_engine.h"
#include "link/serial_transport.h"
#include "link/trace_file.h"

namespace m52t::gui {

struct AppContext;
class FrmProgress;

class RadioSessions : public QObject, public LinkPrompt {
    Q_OBJECT
public:
    // What a session needs of the main window.
    struct Hooks {
        std::function<void()> validatePages;    // every open page hands over its edit
        std::function<void()> closeAllPages;    // before a read replaces the document
        std::function<void()> showReadDocument; // captions, tree, channel grid, cascade
        std::function<void()> showRadioInfo;    // open or refresh the radio information page
        std::function<QWidget *()> dialogParent;
    };

    RadioSessions(AppContext &ctx, Hooks hooks, QObject *parent = nullptr);
    ~RadioSessions() override;

    void startRead();
    // Pages commit their edits, then the session starts 100 ms later.
    void startWrite();
    void startRadioInfo();
    // The password dialog outside a session.
    void enterPassword();

    // Program menu settings, kept in mysetup.ini (VerifyAfterWrite,
    // SerialTrace). A trace goes to RootFolder/traces, one file a session.
    bool verifyAfterWrite() const { return m_engine.verifyAfterWrite(); }
    void setVerifyAfterWrite(bool on);
    bool serialTrace() const { return m_serialTrace; }
    void setSerialTrace(bool on);
    QString traceFolder() const;
    // Reads the radio on the port in use into *into without touching the
    // document (for a comparison); waits on the event loop. False with the
    // session's messages in *messages.
    bool readForCompare(Workspace *into, QStringList *messages);
    // The port sessions use now (the simulated radio of this run, else the
    // configured port).
    QString currentPort() const;

    // The trace file of the last session that wrote one.
    QString lastTracePath() const { return m_lastTrace; }
    // The backup kept by the last session (empty: none, or it failed).
    QString lastBackupPath() const { return m_lastBackup; }

    LinkEngine &engine() { return m_engine; }
    SerialTransport &transport() { return m_transport; }
    bool busy() const
    {
        return m_engine.kind() != SessionKind::Idle || m_waitSaveData.isActive() ||
            m_readOk.isActive();
    }

    // LinkPrompt
    void showText(int textNumber, MessageIcon icon) override;
    void showLiteral(const QString &text, MessageIcon icon) override;
    bool askText(int textNumber, MessageIcon icon, PromptButtons buttons) override;
    bool askLiteral(const QString &text, MessageIcon icon, PromptButtons buttons) override;
    bool askPassword(QString *password) override;
    void showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail) override;
    void progressOpened(SessionKind kind) override;
    void progressChanged(int percent) override;
    void progressClosed() override;

Q_SIGNALS:
    // A session ended (after its last message); success as the engine says.
    void sessionEnded(m52t::SessionKind kind, bool success);
    // The document read from the radio is decoded and shown.
    void readDocumentShown();

private:
    void onFinished(const LinkEngine::Result &result);
    void decodeRead();
    void usePort();
    void openTrace(SessionKind kind);

    AppContext &m_ctx;
    Hooks m_hooks;
    SerialTransport m_transport;
    QtLinkTimer m_timer;
    LinkEngine m_engine;
    QTimer m_waitSaveData; // WaitSaveDataTimer
    QTimer m_readOk;       // ReadOKTimer
    QPointer<FrmProgress> m_progress;
    bool m_serialTrace = false;
    TraceFile m_trace;
    QString m_lastTrace;
    QString m_lastBackup;
};

} // namespace m52t::gui
