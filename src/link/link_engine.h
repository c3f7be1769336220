#pragma once
// The read, write and radio-information sessions: one state machine, driven
// by "bytes arrived" and "timer fired", with strictly one command outstanding.
// It owns no widget and no clock: the port, the reply timer and every question
// come through the interfaces of link_io.h, so tests run it in virtual time.
//
// A successful read only fills ws.image: the caller decodes it (the GUI half a
// second later, the command line at once). A failed read never touches the
// document. A successful radio-information read runs the radio-information
// decode before it reports.
#include <functional>
#include <vector>

#include "link/frames.h"
#include "link/link_io.h"
#include "radio_data/radio_image.h"

namespace m52t {

struct AppSettings;
struct Workspace;
class LanguageTexts;
class VersionTable;

class LinkEngine : public LinkEvents {
public:
    static constexpr int kReplyTimeoutMs = 150;
    static constexpr int kBudget = 3; // resends per block, identify restarts, ...

    enum class State {
        Idle,
        AwaitHandshake,
        AwaitIdentity,
        AwaitIdentityBlock,
        Transfer,
        Ending
    };

    enum class End {
        Success,
        NoAnswer,        // the failure dialog was cancelled
        Refused,         // a check refused (model, band, version, write-protected radio)
        PasswordFailure, // "PassWord Failure!"
        PortLost,        // the port failed during the session
        VersionSwitch,   // the user accepted the version offer: start the paired program
        Cancelled,       // cancel(): the user's Cancel or the command line's time limit
        VerifyFailed,    // the read-back after a write differs from what was written
    };

    // What a write session does between the checks and END, in this order.
    enum class Phase {
        ReadBefore, // the radio's content before the write (for a backup)
        Write,
        Verify, // every written block read back and compared
    };

    struct Result {
        SessionKind kind = SessionKind::Idle;
        End end = End::Success;
        QString switchFirmware; // for VersionSwitch: the radio's firmware version
        // VerifyFailed: the first differing radio address, what was written
        // there and what the radio holds.
        int verifyAddress = -1;
        quint8 written = 0;
        quint8 readBack = 0;
        // The radio's content was read completely before the write began.
        bool haveContentBefore = false;
        bool success() const { return end == End::Success; }
    };

    LinkEngine(Workspace &ws, AppSettings &settings, const LanguageTexts &texts,
               const VersionTable &versions, LinkTransport &transport, LinkTimer &timer,
               LinkPrompt &prompt);
    ~LinkEngine() override;

    LinkEngine(const LinkEngine &) = delete;
    LinkEngine &operator=(const LinkEngine &) = delete;

    // Each returns true when the session started; its end is then reported
    // to the finished handler (possibly before the call returns, when the port
    // fails at once). False: it did not start (a session runs, the port does
    // not open, or the confirmation was cancelled), and nothing is reported.
    bool startRead();
    bool startWrite();
    bool startRadioInfo();

    // Ends the running session at once: END is sent, the port closed, and
    // the session reports Cancelled; a read leaves the document untouched.
    // Inside a handler or a question it takes effect when that returns.
    void cancel();

    void setFinishedHandler(std::function<void(const Result &)> handler)
    {
        m_onFinished = std::move(handler);
    }

    // A write reads every written block back before END and compares it
    // (the radio stays in programming mode until END, so one session does).
    void setVerifyAfterWrite(bool on) { m_verifyAfterWrite = on; }
    bool verifyAfterWrite() const { return m_verifyAfterWrite; }
    // A write first reads the radio's content (contentBefore()).
    void setReadBeforeWrite(bool on) { m_readBeforeWrite = on; }
    bool readBeforeWrite() const { return m_readBeforeWrite; }
    // The radio before the last write that read it (Result::haveContentBefore):
    // the image and, in factory test mode, the test data block.
    const RadioImage &contentBefore() const { return m_before; }
    const QByteArray &testDataBefore() const { return m_testDataBefore; }

    // Every frame of the following sessions goes to the trace (nullptr: none).
    // The trace must outlive the sessions it is set for.
    void setTrace(LinkTrace *trace) { m_trace = trace; }
    LinkTrace *trace() const { return m_trace; }

    // Kept for the program run, never stored; typed in the password dialog.
    QString programmingPassword() const { return m_password; }
    void setProgrammingPassword(const QString &password) { m_password = password; }

    SessionKind kind() const { return m_kind; }
    State state() const { return m_state; }
    bool isActive() const { return m_active; }
    const RadioIdentity &radioIdentity() const { return m_identity; }

    // Percent of the progress bar for an address of a read or write.
    static int percentOf(int address);

    void bytesReady(const QByteArray &bytes) override;
    void transportFailed(const QString &detail) override;
    void timeout() override;

private:
    class Busy;

    bool prepareSession(SessionKind kind);
    Phase phase() const { return m_phases[size_t(m_phaseIndex)]; }
    bool startNextPhase();
    bool writing() const { return m_kind == SessionKind::Write && phase() == Phase::Write; }
    bool onBlockRead(int address, const QByteArray &data);
    void verifyFailed(int address, quint8 written, quint8 readBack);
    QString verifyDetail() const;
    bool beginConversation();
    void send(const Command &command);
    void sendHandshake();
    void sendNextBlock();
    void sendCurrentBlock();
    void sendTestData();
    bool dispatch(const QByteArray &reply);
    void note(const QString &text);
    void traceReceived(const QByteArray &bytes, const char *direction);
    void onIdentity(const QByteArray &reply);
    void onIdentityBlock(const QByteArray &reply);
    void advance();
    bool passwordAccepted(const QString &radioPassword);
    bool compatible();
    void failureDialog();
    void radioInfoFailureDialog();
    void updateProgress(int address);
    void finish(End end);
    void failPortLost();

    Workspace &m_ws;
    AppSettings &m_settings;
    const LanguageTexts &m_texts;
    const VersionTable &m_versions;
    LinkTransport &m_transport;
    LinkTimer &m_timer;
    LinkPrompt &m_prompt;
    std::function<void(const Result &)> m_onFinished;

    SessionKind m_kind = SessionKind::Idle;
    State m_state = State::Idle;
    bool m_active = false;
    bool m_factory = false; // factory test mode, fixed for the session
    int m_firstAddress = 0;
    int m_current = 0;
    int m_endAddress = 0;
    int m_handshakeAttempts = 0;
    int m_identifyBudget = kBudget;
    int m_identityBlockBudget = kBudget;
    int m_testDataBudget = kBudget;
    bool m_testDataPending = false; // the 1FF0 block is the command outstanding
    std::vector<int> m_blockBudgets;
    int m_lastPercent = 0;
    QString m_switchFirmware;

    // The reply buffer: what arrived since the last command, up to the
    // threshold; the first m_echo bytes are the cable's echo.
    QByteArray m_rx;
    int m_echo = 0;
    int m_threshold = 1;

    int m_busy = 0; // inside a handler or a question
    bool m_portLost = false;
    bool m_cancelPending = false;
    QString m_portDetail;
    bool m_finishing = false;

    QString m_password;
    RadioIdentity m_identity;
    LinkTrace *m_trace = nullptr;

    bool m_verifyAfterWrite = false;
    bool m_readBeforeWrite = false;
    std::vector<Phase> m_phases{Phase::Write};
    int m_phaseIndex = 0;
    RadioImage m_before{0xFF};
    QByteArray m_testDataBefore;
    bool m_haveBefore = false;
    int m_verifyAddress = -1;
    quint8 m_verifyWritten = 0;
    quint8 m_verifyRead = 0;
};

} // namespace m52t
