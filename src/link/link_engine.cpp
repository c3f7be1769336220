/*
 * Runs the read, write and radio-information sessions as one state machine in which each command's
 * reply, or the reply timer, decides the next step. A start call checks the port and, for read and
 * write, asks for confirmation; beginConversation then sends the handshake, and advance walks
 * through handshake, identify, identity block, block transfer and END. The identity block brings
 * the password and compatibility checks, which radio information skips. bytesReady collects bytes
 * up to the current command's threshold and hands the reply to dispatch, which picks a case by
 * state and by the reply's shape; timeout resends within budgets and then asks the user. A Busy
 * guard counts nested handlers and questions, so cancel and port loss wait until the outermost one
 * returns; finish closes the port, updates the workspace on success and reports a Result.
 */
#include "link/link_engine.h"
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/document_diff.h"
#include "document/image_codec.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "features/radio_info_codec.h"
#include "radio_data/fixed_text.h"
#include "radio_data/identity.h"

namespace m52t {

namespace {
// Blocks start every 16 bytes and stop once the next address reaches the end, so a read or write
// covers 0000..0B00, 177 blocks; the radio information covers 0B00..0CF0, 32 blocks.
constexpr int kImageEnd = 0x0B0F; // end address of a read or write
constexpr int kRadioInfoFirst = 0x0B00;
constexpr int kRadioInfoEnd = 0x0CFF;
const char *kindName(SessionKind kind)
{
    switch (kind) {
    case SessionKind::Read: return "read";
    case SessionKind::Write: return "write";
    case SessionKind::RadioInfo: return "radio information";
    case SessionKind::Idle: break;
    }
    return "idle";
}

const char *endName(LinkEngine::End end)
{
    switch (end) {
    case LinkEngine::End::Success: return "success";
    case LinkEngine::End::NoAnswer: return "no answer (failure not retried)";
    case LinkEngine::End::Refused: return "refused";
    case LinkEngine::End::PasswordFailure: return "password failure";
    case LinkEngine::End::PortLost: return "port lost";
    case LinkEngine::End::VersionSwitch: return "version switch";
    case LinkEngine::End::Cancelled: return "cancelled";
    case LinkEngine::End::VerifyFailed: return "verify failed";
    }
    return "?";
}
} // namespace

// Marks the engine as inside a handler or a question: events that arrive
// meanwhile (a modal dialog runs the event loop) are not acted on at once.
class LinkEngine::Busy {
public:
    explicit Busy(LinkEngine &e) : m_e(e) { ++m_e.m_busy; }
    ~Busy()
    {
        // Only the outermost guard acts, and only while a session still runs (finish has set Idle
        // otherwise); a lost port is reported in preference to a pending cancel.
        if (--m_e.m_busy != 0 || m_e.m_kind == SessionKind::Idle)
            return;
        if (m_e.m_portLost)
            m_e.failPortLost();
        else if (m_e.m_cancelPending)
            m_e.finish(End::Cancelled);
    }

private:
    LinkEngine &m_e;
};

LinkEngine::LinkEngine(Workspace &ws, AppSettings &settings, const LanguageTexts &texts,
                       const VersionTable &versions, LinkTransport &transport, LinkTimer &timer,
                       LinkPrompt &prompt)
    : m_ws(ws), m_settings(settings), m_texts(texts), m_versions(versions), m_transport(transport),
      m_timer(timer), m_prompt(prompt)
{
    m_transport.setEvents(this);
    m_timer.setEvents(this);
}

LinkEngine::~LinkEngine()
{
    // The timer is stopped and both interfaces detached before anything else, so no further event
    // reaches this engine; the port is closed only if a session was running.
    m_timer.stop();
    m_timer.setEvents(nullptr);
    m_transport.setEvents(nullptr);
    if (m_kind != SessionKind::Idle)
        m_transport.close();
}

// Rounds address*100/kImageEnd to the nearest percent: 0580 (1408) gives 284431/5662 = 50, and the
// last block 0B00 (2816) gives 566031/5662 = 99, so block addresses never give 100.
int LinkEngine::percentOf(int address)
{
    if (address <= 0)
        return 0;
    return (address * 200 + kImageEnd) / (2 * kImageEnd);
}

// Opening the port for a session: per-kind values, fresh budgets.
bool LinkEngine::prepareSession(SessionKind kind)
{
    m_kind = kind;
    m_state = State::Idle;
    m_firstAddress = kind == SessionKind::RadioInfo ? kRadioInfoFirst : 0;
    m_endAddress = kind == SessionKind::RadioInfo ? kRadioInfoEnd : kImageEnd;
    // sendNextBlock adds 16 before it sends, so starting one block early makes the first block
    // sent m_firstAddress.
    m_current = m_firstAddress - kBlockSize;
    m_lastPercent = 0;
    m_timer.stop();
    m_handshakeAttempts = 0;
    // One resend budget per block, indexed by address/16: 0x0B0F/16+1 = 177 entries for a read or
    // write, 0x0CFF/16+1 = 208 for the radio information, whose blocks use entries 176..207.
    m_blockBudgets.assign(size_t(m_endAddress / kBlockSize + 1), kBudget);
    m_testDataBudget = kBudget;
    m_testDataPending = false;
    m_factory = m_settings.factoryTestMode;
    m_portLost = false;
    m_portDetail.clear();
    m_switchFirmware.clear();
    m_rx.clear();
    m_phases.clear();
    // Reads and radio-information reads have only the Write phase; writing() tells them apart by
    // kind.
    if (kind == SessionKind::Write && m_readBeforeWrite)
        m_phases.push_back(Phase::ReadBefore);
    m_phases.push_back(Phase::Write);
    if (kind == SessionKind::Write && m_verifyAfterWrite)
        m_phases.push_back(Phase::Verify);
    m_phaseIndex = 0;
    m_before.fillAll(0xFF);
    m_testDataBefore.clear();
    m_haveBefore = false;
    m_verifyAddress = -1;

    QString detail;
    if (!m_transport.open(&detail)) {
        // Set to Idle before the guard is made, so its destructor finds no session and acts on
        // nothing.
        m_kind = SessionKind::Idle;
        Busy busy(*this);
        m_prompt.showTextWithDetail(9003, MessageIcon::Critical, detail);
        return false;
    }
    return true;
}

bool LinkEngine::startRead()
{
    if (m_kind != SessionKind::Idle || !prepareSession(SessionKind::Read))
        return false;
    m_transport.close(); // the open only proved that the port works
    bool ok;
    {
        // The confirmation runs under the guard: replies and timeouts arriving while it is open
        // are not acted on.
        Busy busy(*this);
        ok = m_prompt.askText(9004, MessageIcon::Question, PromptButtons::OkCancel);
    }
    // Cancelled: the port is already closed and nothing is reported, as for a start that failed.
    if (!ok) {
        m_kind = SessionKind::Idle;
        return false;
    }
    m_ws.image.fillAll(0xFF);
    m_prompt.progressOpened(SessionKind::Read);
    return beginConversation();
}

bool LinkEngine::startWrite()
{
    if (m_kind != SessionKind::Idle || !prepareSession(SessionKind::Write))
        return false;
    m_transport.close();
    bool ok;
    {
        Busy busy(*this);
        ok = m_prompt.askText(9005, MessageIcon::Question, PromptButtons::OkCancel);
    }
    if (!ok) {
        m_kind = SessionKind::Idle;
        return false;
    }
    // Done before the conversation starts, so the write phase sends, and the verify phase compares
    // against, m_ws.image as this call leaves it.
    encodeImageForWrite(m_ws);
    m_prompt.progressOpened(SessionKind::Write);
    return beginConversation();
}

bool LinkEngine::startRadioInfo()
{
    if (m_kind != SessionKind::Idle || !prepareSession(SessionKind::RadioInfo))
        return false;
    // The radio-information read shows its progress like a read: the user
    // sees that something happens and that the program waits for the radio.
    m_prompt.progressOpened(SessionKind::RadioInfo);
    // The port opened by prepareSession stays open, so beginConversation does not open it again.
    return beginConversation();
}

bool LinkEngine::beginConversation()
{
    // Read and write closed the port after the check; a failure here also closes the progress
    // display the start call already opened.
    if (!m_transport.isOpen()) {
        QString detail;
        if (!m_transport.open(&detail)) {
            m_prompt.progressClosed();
            m_kind = SessionKind::Idle;
            Busy busy(*this);
            m_prompt.showTextWithDetail(9003, MessageIcon::Critical, detail);
            return false;
        }
    }
    m_handshakeAttempts = 0;
    m_identifyBudget = kBudget;
    m_identityBlockBudget = kBudget;
    m_state = State::AwaitHandshake;
    // From here on, bytesReady and timeout act on events.
    m_active = true;
    note(QStringLiteral("%1 session on %2")
             .arg(QLatin1String(kindName(m_kind)), m_transport.portName()));
    // A send failure inside sendHandshake only marks the port lost; this guard then finishes with
    // PortLost, so the finished handler can run before the start call returns true.
    Busy busy(*this);
    sendHandshake();
    return true;
}

QString LinkEngine::verifyDetail() const
{
    auto hex = [](int v, int width) {
        return QStringLiteral("%1").arg(v, width, 16, QLatin1Char('0')).toUpper();
    };
    QString where;
    // Addresses from 1FF0 up belong to the test data block, not to the image.
    if (m_verifyAddress >= kTestDataAddress) {
        where = QStringLiteral("factory test data");
    } else {
        // The fields that byte holds, as the windows name them.
        const QStringList fields =
            fieldsAtAddress(m_ws.image, m_verifyAddress, m_verifyRead, m_texts);
        where = fields.isEmpty() ? QStringLiteral("no field of the document")
                                 : fields.mid(0, 3).join(QStringLiteral("; "));
    }
    // Example: a difference at 0123 where 05 was written and FF read names 0123, 05 and FF, with
    // at most three field names joined by "; ".
    return QStringLiteral("First difference at radio address %1 (%2): %3 was written, the "
                          "radio holds %4.")
        .arg(hex(m_verifyAddress, 4), where, hex(m_verifyWritten, 2), hex(m_verifyRead, 2));
}

void LinkEngine::note(const QString &text)
{
    if (m_trace)
        m_trace->traceLine(QStringLiteral("note"), text);
}

// Bytes from the port: the first m_echo of a reply buffer are the cable's
// echo, the rest the radio's answer (its password masked).
void LinkEngine::traceReceived(const QByteArray &bytes, const char *direction)
{
    if (!m_trace || bytes.isEmpty())
        return;
    // A partial buffer shorter than the echo is shown wholly as echo.
    const int echo = qMin(m_echo, int(bytes.size()));
    if (echo > 0)
        m_trace->traceLine(QStringLiteral("echo"), traceHex(bytes.left(echo)));
    if (bytes.size() > echo)
        m_trace->traceLine(QLatin1String(direction), traceHexFromRadio(bytes.mid(echo)));
}

void LinkEngine::send(const Command &command)
{
    if (m_trace)
        m_trace->traceLine(QStringLiteral("sent"), traceHex(command.frame));
    // Every reply begins with the echo of this frame: a read-block frame 'R' hi lo 10 is four
    // bytes, so the first four received bytes are never compared.
    m_echo = int(command.frame.size());
    m_threshold = command.threshold();
    // Bytes left over from the previous command are dropped, so a reply counts from the moment its
    // own command goes out.
    m_rx.clear();
    m_timer.start(kReplyTimeoutMs);
    if (m_portLost)
        return; // reported when the handler returns
    if (!m_transport.send(command.frame)) {
        m_portLost = true;
        // A detail already given by transportFailed is kept rather than replaced.
        if (m_portDetail.isEmpty())
            m_portDetail = QStringLiteral("sending to the port failed");
    }
}

void LinkEngine::sendHandshake()
{
    send(buildHandshake());
}

// The next phase of a write, from its first block (the test data block
// first in factory test mode), with fresh budgets. False after the last.
bool LinkEngine::startNextPhase()
{
    // Read and radio-information sessions have one phase, so for them this returns false and
    // sendNextBlock sends END.
    if (m_kind != SessionKind::Write || m_phaseIndex + 1 >= int(m_phases.size()))
        return false;
    // Leaving ReadBefore means every block was read, which Result reports as haveContentBefore.
    if (phase() == Phase::ReadBefore)
        m_haveBefore = true;
    ++m_phaseIndex;
    note(phase() == Phase::Write ? QStringLiteral("writing") : QStringLiteral("verifying"));
    m_current = m_firstAddress - kBlockSize;
    // Budgets are renewed per phase, so resends used while reading before the write do not shorten
    // the write's budgets.
    m_blockBudgets.assign(m_blockBudgets.size(), kBudget);
    m_testDataBudget = kBudget;
    if (m_factory)
        sendTestData();
    else
        sendNextBlock();
    return true;
}

void LinkEngine::sendNextBlock()
{
    m_current += kBlockSize;
    // Example for a write: after block 0B00, m_current becomes 0B10, past 0B0F, so the next phase
    // starts or END is sent.
    if (m_current >= m_endAddress) {
        if (startNextPhase())
            return;
        m_state = State::Ending;
        send(buildEnd());
        return;
    }
    // Writes count progress as blocks go out, in their read-before and verify phases too; reads
    // and radio information count it when dispatch accepts the reply.
    if (m_kind == SessionKind::Write)
        updateProgress(m_current);
    sendCurrentBlock();
}

void LinkEngine::sendCurrentBlock()
{
    // Only the Write phase of a write sends data; the read-before and verify phases read each
    // block as a read session does.
    if (writing())
        send(buildWriteBlock(m_current, m_ws.image.bytes(m_current, kBlockSize)));
    else
        send(buildReadBlock(m_current));
}

void LinkEngine::sendTestData()
{
    // While set, dispatch routes acks, resend requests and the test data reply to this block
    // rather than to m_current.
    m_testDataPending = true;
    if (writing()) {
        // Set in the workspace itself, so the verify phase, which compares against m_ws.testData,
        // expects the same byte.
        m_ws.testData.bytes[15] = 0xA5;
        const auto &b = m_ws.testData.bytes;
        send(buildWriteBlock(kTestDataAddress,
                             QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()))));
    } else {
        send(buildReadBlock(kTestDataAddress));
    }
}

void LinkEngine::bytesReady(const QByteArray &bytes)
{
    // m_busy covers a modal question whose event loop can still deliver bytes here.
    if (!m_active || m_busy > 0) {
        // A late reply while a question is open: not acted on, but a
        // technician reading the trace should see it arrive.
        if (m_trace && m_kind != SessionKind::Idle)
            m_trace->traceLine(QStringLiteral("ignored"), traceHexFromRadio(bytes));
        return;
    }
    m_rx.append(bytes);
    // A partial reply is kept until enough bytes arrive or the timer fires; timeout traces what
    // was collected.
    if (m_rx.size() < m_threshold)
        return;
    // All waiting bytes are taken; the first threshold-many are the reply.
    const QByteArray reply = m_rx.left(m_threshold);
    if (m_trace) {
        traceReceived(reply, "recv");
        if (m_rx.size() > m_threshold)
            m_trace->traceLine(QStringLiteral("extra"), traceHex(m_rx.mid(m_threshold)));
    }
    // Bytes beyond the threshold are discarded with the reply, not kept for the next command.
    m_rx.clear();
    // Defers a cancel or port loss that happens while the reply is handled, including during the
    // questions it asks.
    Busy busy(*this);
    if (!dispatch(reply))
        note(QStringLiteral("reply not accepted"));
}

void LinkEngine::transportFailed(const QString &detail)
{
    // Once no session runs, a port error is no session failure and is dropped.
    if (m_kind == SessionKind::Idle)
        return;
    m_portLost = true;
    m_portDetail = detail;
    // Inside a handler or a question the loss is acted on when it returns.
    if (m_busy == 0)
        failPortLost();
}

bool LinkEngine::dispatch(const QByteArray &reply)
{
    // An ack or resend request counts only in Transfer or Ending; handshake, identity and
    // identity-block replies count only in their own waiting states.
    const int e = m_echo;
    const bool waitingForEnd = m_state == State::Ending;
    // In Ending the ack leads advance to finish with Success.
    if ((m_state == State::Transfer || waitingForEnd) && isAck(reply, e)) {
        m_timer.stop();
        advance();
    } else if ((m_state == State::Transfer || waitingForEnd) && isResendRequest(reply, e)) {
        // The radio asks for the same frame again; no budget is used.
        m_timer.stop();
        if (m_testDataPending)
            sendTestData();
        else if (m_current >= m_endAddress) {
            m_state = State::Ending;
            send(buildEnd());
        } else
            sendCurrentBlock();
    } else if (m_state == State::AwaitHandshake && isHandshakeReply(reply, e)) {
        m_timer.stop();
        advance();
    } else if (m_state == State::AwaitIdentity && isIdentityReply(reply, e)) {
        onIdentity(reply);
    } else if (m_testDataPending && isTestDataReply(reply, e)) {
        m_timer.stop();
        // False means the verify comparison failed and finish has already ended the session, so
        // nothing more is sent.
        if (onBlockRead(kTestDataAddress, replyData(reply, e)))
            advance();
    } else if (m_state == State::AwaitIdentityBlock && isIdentityBlockReply(reply, e)) {
        onIdentityBlock(reply);
    } else if (m_state == State::Transfer && !m_testDataPending &&
               isDataReply(reply, e, m_current, kBlockSize)) {
        m_timer.stop();
        if (!onBlockRead(m_current, replyData(reply, e)))
            return true;
        if (m_kind == SessionKind::Read || m_kind == SessionKind::RadioInfo)
            updateProgress(m_current);
        advance();
    } else {
        // Anything else is ignored; the reply timer decides.
        return false;
    }
    return true;
}

// A block read from the radio: into the workspace for a read, kept aside
// before a write, compared after it. False when the comparison failed (the
// session has finished).
bool LinkEngine::onBlockRead(int address, const QByteArray &data)
{
    if (m_kind != SessionKind::Write) {
        storeBlock(address, data, m_ws);
        return true;
    }
    if (phase() == Phase::ReadBefore) {
        // The test data block is kept apart from the copy of the image.
        if (address == kTestDataAddress)
            m_testDataBefore = data;
        else
            m_before.setBytes(address, data);
        return true;
    }
    const auto &t = m_ws.testData.bytes;
    const QByteArray written = address == kTestDataAddress
        ? QByteArray(reinterpret_cast<const char *>(t.data()), int(t.size()))
        : m_ws.image.bytes(address, kBlockSize);
    // Stops at the first differing byte: a difference in byte 3 of block 0120 reports address
    // 0123.
    for (int i = 0; i < kBlockSize; ++i) {
        if (i < written.size() && i < data.size() && written[i] != data[i]) {
            verifyFailed(address + i, quint8(written[i]), quint8(data[i]));
            return false;
        }
    }
    return true;
}

void LinkEngine::verifyFailed(int address, quint8 written, quint8 readBack)
{
    // Kept for verifyDetail and the Result; finish shows the message.
    m_verifyAddress = address;
    m_verifyWritten = written;
    m_verifyRead = readBack;
    note(QStringLiteral("verify: radio address %1 holds %2, %3 was written")
             .arg(address, 4, 16, QLatin1Char('0'))
             .arg(readBack, 2, 16, QLatin1Char('0'))
             .arg(written, 2, 16, QLatin1Char('0'))
             .toUpper());
    finish(End::VerifyFailed);
}

void LinkEngine::onIdentity(const QByteArray &reply)
{
    m_timer.stop();
    // Radio information neither parses nor applies the identity: its identity reply only has to
    // arrive.
    if (m_kind == SessionKind::RadioInfo) {
        advance();
        return;
    }
    m_identity = parseIdentity(reply, m_echo);
    // The image takes the identity bytes before any check, even when a write is then refused.
    applyIdentity(reply, m_echo, m_ws.image, m_factory);
    decodeStatusFlags(m_ws, m_settings.settingFlags);
    if (m_kind == SessionKind::Write) {
        // Each of two status bits refuses a write with its own message, 0x08 checked first; reads
        // go on whatever these bits hold.
        if (m_identity.statusFlags & 0x08) {
            m_prompt.showText(9031, MessageIcon::Exclamation);
            finish(End::Refused);
            return;
        }
        if (m_identity.statusFlags & 0x04) {
            m_prompt.showText(9032, MessageIcon::Exclamation);
            finish(End::Refused);
            return;
        }
    }
    advance();
}

void LinkEngine::onIdentityBlock(const QByteArray &reply)
{
    m_timer.stop();
    // An empty password from the radio passes without a question.
    if (!passwordAccepted(readPassword(reply, m_echo))) {
        m_prompt.showLiteral(QStringLiteral("PassWord Failure!"), MessageIcon::Exclamation);
        finish(End::PasswordFailure);
        return;
    }
    advance();
}

bool LinkEngine::passwordAccepted(const QString &radioPassword)
{
    // A password kept from an earlier session is accepted without asking again.
    if (radioPassword.isEmpty() || radioPassword == m_password)
        return true;
    QString entry = m_password;
    // Cancelling the dialog leaves the kept password unchanged, so the comparison below fails.
    if (m_prompt.askPassword(&entry))
        m_password = readBack(entry);
    return radioPassword == m_password;
}

bool LinkEngine::compatible()
{
    const QString docModel = readBack(m_ws.band.modelCode);
    const QString docBandText = m_ws.band.bandText;
    const int docBand = bandCodeOf(docBandText);
    const bool m = m_identity.modelCode == docModel;
    // A read does not require the band to match.
    const bool b = m_kind == SessionKind::Read || docBand == m_identity.bandCode;
    const bool v = m_versions.isPaired(QLatin1String(kSoftwareVersion), m_identity.firmware);
    if (m && b && v)
        return true;
    if (m && v) {
        // Bands are compared by group, code >> 3: document 0x12 and radio 0x15 are both group 2,
        // so the user may go on; radio 0x1A (group 3) is refused with a message, as is any
        // document group above 3.
        const int group = docBand >> 3;
        if (group <= 3 && group == (m_identity.bandCode >> 3))
            return m_prompt.askText(9014, MessageIcon::Exclamation, PromptButtons::OkCancel);
        m_prompt.showText(9030, MessageIcon::Exclamation);
        return false;
    }
    // The model matches but the firmware is not paired with this program: the session ends either
    // way, and Yes makes it end with VersionSwitch.
    if (m) {
        const QString offer = VersionTable::offerText(m_texts, QLatin1String(kSoftwareVersion),
                                                      m_identity.firmware, 0);
        if (m_prompt.askLiteral(offer, MessageIcon::Question, PromptButtons::YesNo))
            m_switchFirmware = m_identity.firmware;
        return false;
    }
    // Model mismatch: the message names the document's model and the radio's.
    const QString crlf = QStringLiteral("\r\n");
    m_prompt.showLiteral(m_texts.text(9012) + crlf + QStringLiteral("PC is ") +
                             modelNameOf(docModel, docBandText) + crlf +
                             QStringLiteral("Radio is ") +
                             modelNameOf(m_identity.modelCode, bandTextOf(m_identity.bandCode)),
                         MessageIcon::Exclamation);
    return false;
}

void LinkEngine::advance()
{
    switch (m_state) {
    case State::AwaitHandshake:
        m_state = State::AwaitIdentity;
        send(buildIdentify());
        break;
    case State::AwaitIdentity:
        // Radio information goes from the identity reply straight to the blocks, without the
        // identity block, the password or the compatibility checks.
        if (m_kind == SessionKind::RadioInfo) {
            m_state = State::Transfer;
            sendNextBlock();
        } else {
            m_state = State::AwaitIdentityBlock;
            send(buildReadBlock(kIdentityBlockAddress));
        }
        break;
    case State::AwaitIdentityBlock:
        if (!compatible()) {
            // Refused unless the user accepted the version offer in compatible().
            finish(m_switchFirmware.isEmpty() ? End::Refused : End::VersionSwitch);
            return;
        }
        m_state = State::Transfer;
        // In factory test mode the test data block goes before the first block.
        if (m_factory)
            sendTestData();
        else
            sendNextBlock();
        break;
    case State::Transfer:
        // The accepted reply was for the test data block or for m_current; either way the next
        // block follows.
        m_testDataPending = false;
        sendNextBlock();
        break;
    case State::Ending: finish(End::Success); break;
    case State::Idle: break;
    }
}

void LinkEngine::timeout()
{
    // Timer events while a question is open, or after the session has ended, are dropped.
    if (!m_active || m_busy > 0)
        return;
    Busy busy(*this);
    m_timer.stop();
    traceReceived(m_rx, "partial");
    note(QStringLiteral("no reply within %1 ms").arg(kReplyTimeoutMs));
    const bool info = m_kind == SessionKind::RadioInfo;
    switch (m_state) {
    case State::AwaitHandshake:
        // The first handshake plus three resends; the fourth timeout asks the user. The count is
        // reset only by beginConversation and failureDialog, so identify restarts share it.
        if (++m_handshakeAttempts <= kBudget)
            sendHandshake();
        else if (info)
            radioInfoFailureDialog();
        else
            failureDialog();
        break;
    case State::AwaitIdentity:
        if (info) {
            radioInfoFailureDialog();
        } else if (m_identifyBudget-- >= 2) {
            m_state = State::AwaitHandshake;
            sendHandshake();
        } else {
            failureDialog();
        }
        break;
    case State::AwaitIdentityBlock:
        // Same count: two resends of the identity-block request, then the dialog.
        if (m_identityBlockBudget-- >= 2)
            send(buildReadBlock(kIdentityBlockAddress));
        else
            failureDialog();
        break;
    case State::Transfer:
        // Radio information has no block resends: any block timeout asks at once.
        if (info) {
            radioInfoFailureDialog();
        } else if (m_testDataPending) {
            // The test data block has a budget of its own, like a data block.
            if (m_testDataBudget < 1) {
                failureDialog();
            } else {
                --m_testDataBudget;
                sendTestData();
            }
        } else {
            // Per block: three resends, then the fourth timeout asks the user.
            int &budget = m_blockBudgets[size_t(m_current / kBlockSize)];
            if (budget < 1) {
                failureDialog();
            } else {
                --budget;
                sendCurrentBlock();
            }
        }
        break;
    case State::Ending:
        // The radio need not answer "END".
        finish(End::Success);
        break;
    case State::Idle: break;
    }
}

void LinkEngine::failureDialog()
{
    m_identifyBudget = kBudget;
    m_identityBlockBudget = kBudget;
    // The question runs with the engine inactive, so bytes and timer events arriving meanwhile are
    // dropped.
    m_active = false;
    m_handshakeAttempts = 0;
    if (!m_prompt.askText(9008, MessageIcon::Question, PromptButtons::OkCancel)) {
        finish(End::NoAnswer);
        return;
    }
    // Try again: the whole transfer repeats from block 0000; the block
    // budgets are not renewed.
    m_state = State::AwaitHandshake;
    m_active = true;
    m_current = m_firstAddress - kBlockSize;
    m_testDataPending = false;
    // A write repeats every phase, read-before included; blocks that used up their budget in the
    // first phase ask again at their first timeout, until a later phase renews the budgets.
    m_phaseIndex = 0;
    m_haveBefore = false;
    m_lastPercent = 0;
    m_prompt.progressChanged(0);
    sendHandshake();
}

void LinkEngine::radioInfoFailureDialog()
{
    m_active = false;
    if (!m_prompt.askText(9008, MessageIcon::Exclamation, PromptButtons::RetryCancel)) {
        finish(End::NoAnswer);
        return;
    }
    // Retry reads the radio information from its first block again, so no
    // block is left out.
    m_state = State::AwaitHandshake;
    m_active = true;
    m_current = m_firstAddress - kBlockSize;
    m_lastPercent = 0;
    m_prompt.progressChanged(0);
    sendHandshake();
}

void LinkEngine::updateProgress(int address)
{
    if (m_kind == SessionKind::Idle)
        return;
    // The radio information runs over its own range, 0B00..0CFF; the
    // phases of a write share the bar.
    const int phases = int(m_phases.size());
    // Radio information: a rounded share of 0B00..0CFF, so 0C00 gives 51711/1022 = 50. A
    // three-phase write: (phase index * 100 + percentOf) / 3, so block 0580 in the write phase
    // shows (100 + 50) / 3 = 50.
    const int percent = m_kind == SessionKind::RadioInfo
        ? ((address - m_firstAddress) * 200 + (m_endAddress - m_firstAddress)) /
            (2 * (m_endAddress - m_firstAddress))
        : (m_phaseIndex * 100 + percentOf(address)) / qMax(1, phases);
    // Only a rise is reported; the bar moves back only when a retry sets it to 0.
    if (percent - m_lastPercent >= 1) {
        m_lastPercent = percent;
        m_prompt.progressChanged(percent);
    }
}

void LinkEngine::cancel()
{
    // A cancel while finish runs is ignored, since the session is already ending.
    if (m_kind == SessionKind::Idle || m_finishing)
        return;
    if (m_busy > 0) {
        m_cancelPending = true;
        return;
    }
    finish(End::Cancelled);
}

void LinkEngine::failPortLost()
{
    if (m_finishing || m_kind == SessionKind::Idle)
        return;
    finish(End::PortLost);
}

void LinkEngine::finish(End end)
{
    // finish shows messages and calls the finished handler, which can reach cancel or finish
    // again; this flag makes those calls return.
    if (m_finishing)
        return;
    m_finishing = true;
    const SessionKind kind = m_kind;
    const bool success = end == End::Success;
    m_timer.stop();
    // Sent without waiting for a reply, so after a failure the radio is told to leave programming
    // mode; skipped when the port is gone.
    if (!success && !m_portLost && m_transport.isOpen()) {
        const QByteArray endFrame = buildEnd().frame; // no reply is awaited
        if (m_trace)
            m_trace->traceLine(QStringLiteral("sent"), traceHex(endFrame));
        m_transport.send(endFrame);
    }
    note(QStringLiteral("end: %1").arg(QLatin1String(endName(end))));
    m_active = false;
    m_transport.close();
    if (kind != SessionKind::Idle)
        m_prompt.progressClosed();
    // Idle before any message below, so the guards of frames still on the stack find no session
    // and do nothing.
    m_kind = SessionKind::Idle;
    m_state = State::Idle;
    m_testDataPending = false;
    m_rx.clear();

    m_cancelPending = false;
    // The connection was lost, not refused: its own message, with the reason.
    if (end == End::PortLost)
        m_prompt.showTextWithDetail(9096, MessageIcon::Critical,
                                    QStringLiteral("The port %1 failed during the session: %2")
                                        .arg(m_transport.portName(), m_portDetail));
    // What the radio holds, for the bytes a later write sends back unchanged.
    if (success && kind == SessionKind::Read)
        m_ws.lastRead = m_ws.image;
    // Radio information replaces lastRead only from 0B00 to the end of the image; the rest of the
    // last read is kept.
    if (success && kind == SessionKind::RadioInfo) {
        m_ws.lastRead.setBytes(
            kRadioInfoFirst,
            m_ws.image.bytes(kRadioInfoFirst, RadioImage::kSize - kRadioInfoFirst));
        decodeRadioInfo(m_ws);
    }

    if (end == End::VerifyFailed)
        m_prompt.showTextWithDetail(9140, MessageIcon::Critical, verifyDetail());

    Result result;
    result.kind = kind;
    result.end = end;
    result.switchFirmware = m_switchFirmware;
    result.verifyAddress = m_verifyAddress;
    result.written = m_verifyWritten;
    result.readBack = m_verifyRead;
    result.haveContentBefore = m_haveBefore;
    // Cleared before the handler runs, so it can start the next session at once.
    m_finishing = false;
    m_portLost = false;
    if (m_onFinished)
        m_onFinished(result);
    // The success messages come after the handler has seen the result.
    if (success && kind == SessionKind::Read)
        m_prompt.showText(9009, MessageIcon::Information);
    else if (success && kind == SessionKind::Write)
        m_prompt.showText(9010, MessageIcon::Information);
}

} // namespace m52t
