/*
 * Implements the simulated radio's side of the cable protocol. Bytes from the line enter receive,
 * which echoes them, buffers them in m_in, and cuts out complete commands by their first byte and
 * fixed length. handle logs each command and dispatches it; reads, writes and Identify are
 * answered only between PROGRAM and END, which m_programming tracks. Each reply consults the
 * configured Faults, and takeFault spends the per-block counts. The hang-up fault sets m_hungUp,
 * which stops receive from handling anything further.
 */
#include "sim/lib/sim_radio.h"
#include "app/file_io.h"
#include "link/frames.h"

#include <QFile>

namespace m52t::sim {

namespace {
// Cuts text to width and fills the rest with NUL bytes, so "KQ517" at width 7 becomes five letters
// and two zeros.
QByteArray padded(const QByteArray &text, int width)
{
    QByteArray b = text.left(width);
    b.append(QByteArray(width - b.size(), '\0'));
    return b;
}

// Formats an address as four upper-case hex digits for the command log: 2864 gives "0B30".
QString hex4(int address)
{
    return QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

SimRadio::SimRadio()
{
    erase();
}

void SimRadio::erase()
{
    m_memory = QByteArray(kMemorySize, char(0xFF));
    poke(0x0B00, padded(m_identity.modelCode, 7));
    poke(0x0B07, QByteArray(1, char(m_identity.bandCode)));
    poke(0x0B08, padded(m_identity.firmware, 4));
    poke(0x0B0C, QByteArray(1, char(m_identity.statusFlags)));
}

bool SimRadio::loadImage(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // Reads at most 8192 bytes. A shorter file overwrites only its own length from address 0.
    poke(0, f.read(kMemorySize));
    return true;
}

bool SimRadio::saveImage(const QString &path, QString *error) const
{
    return writeFileAtomically(path, m_memory, error);
}

// Each byte outside 0..kMemorySize is skipped on its own, so a run that crosses the end is clipped
// rather than rejected.
void SimRadio::poke(int address, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        if (address + i >= 0 && address + i < kMemorySize)
            m_memory[address + i] = bytes[i];
}

void SimRadio::setPassword(const QByteArray &password)
{
    poke(0x0B3C, padded(password, 4));
}

// A missing entry or a count of 0 means no fault. A positive count is spent one reply at a time,
// while kAlways, being negative, is never decremented and fires every time.
bool SimRadio::takeFault(BlockFaults &faults, int address)
{
    auto it = faults.find(address);
    if (it == faults.end() || it.value() == 0)
        return false;
    if (it.value() > 0)
        --it.value();
    return true;
}

QByteArray SimRadio::receive(const QByteArray &bytes)
{
    // The echo of the whole input comes first, ahead of every reply produced by these bytes.
    QByteArray out = bytes; // the cable echoes every byte
    m_in.append(bytes);
    while (!m_in.isEmpty() && !m_hungUp) {
        const char first = m_in.at(0);
        int need = 0;
        switch (first) {
        // Fixed lengths: PROGRAM is 7 bytes and Identify a single 02. A read is R, two address
        // bytes and one more byte. A write is W and 21 bytes: address, length, 16 data bytes,
        // checksum, 06. END is 3 bytes.
        case 'P': need = 7; break;
        case '\x02': need = 1; break;
        case 'R': need = 4; break;
        case 'W': need = 22; break;
        case 'E': need = 3; break;
        default: break;
        }
        if (need == 0) { // not the start of a command: skip it
            m_in.remove(0, 1);
            continue;
        }
        // An incomplete command waits in m_in, so a command split across calls is answered when
        // its last byte arrives.
        if (m_in.size() < need)
            break;
        const QByteArray command = m_in.left(need);
        // A P or E that does not start the full keyword is dropped one byte at a time, so scanning
        // picks up again at the next candidate byte.
        if (first == 'P' && command != "PROGRAM") {
            m_in.remove(0, 1);
            continue;
        }
        if (first == 'E' && command != "END") {
            m_in.remove(0, 1);
            continue;
        }
        m_in.remove(0, need);
        QByteArray reply = handle(command);
        // The trailing 00 is added only to non-empty replies, so a silenced or dropped reply stays
        // empty.
        if (!reply.isEmpty() && m_faults.trailingByte)
            reply.append('\0');
        out.append(reply);
    }
    return out;
}

QByteArray SimRadio::handle(const QByteArray &command)
{
    const char kind = command.at(0);
    // Big-endian from bytes 1 and 2. Identify, the only command shorter than three bytes, gets 0;
    // for PROGRAM and END the value is computed but unused.
    const int address = command.size() >= 3 ? (quint8(command[1]) << 8) | quint8(command[2]) : 0;
    switch (kind) {
    case 'P':
        m_log << QStringLiteral("PROGRAM");
        m_programming = true;
        // Programming mode starts even when silent suppresses the reply.
        return m_faults.silent ? QByteArray() : QByteArrayLiteral("VN\x06");
    case 'E':
        m_log << QStringLiteral("END");
        // END outside programming mode is logged but changes nothing and gets no reply.
        if (!m_programming)
            return QByteArray();
        m_programming = false;
        return (m_faults.silent || m_faults.noEndReply) ? QByteArray() : QByteArray(1, char(kAck));
    case '\x02':
        m_log << QStringLiteral("ID");
        if (!m_programming || m_faults.silent || m_faults.noIdentify)
            return QByteArray();
        return identityReply();
    case 'R':
        m_log << QStringLiteral("R") + hex4(address);
        return m_programming ? readReply(address) : QByteArray();
    case 'W':
        m_log << QStringLiteral("W") + hex4(address);
        return m_programming ? writeReply(address, command) : QByteArray();
    default: return QByteArray();
    }
}

QByteArray SimRadio::identityReply() const
{
    QByteArray r;
    r.append('P');
    r.append(padded(m_identity.modelCode, 7));
    r.append(char(m_identity.bandCode));
    r.append(padded(m_identity.firmware, 4));
    r.append(char(m_identity.statusFlags));
    r.append('\0');
    r.append(char(kAck));
    return r;
}

QByteArray SimRadio::readReply(int address)
{
    // Checked before silent and drop, so neither can mask it. After it fires, receive handles no
    // more commands.
    if (address == m_faults.hangupBlock) {
        m_hungUp = true;
        return QByteArray();
    }
    if (m_faults.silent || takeFault(m_faults.dropBlock, address))
        return QByteArray();
    // A block reaching past the end of memory is padded with FF to the full 16 bytes.
    const QByteArray data = m_memory.mid(address, kBlockSize).leftJustified(kBlockSize, char(0xFF));
    QByteArray reply = buildDataReply(address, data);
    if (takeFault(m_faults.garbleBlock, address))
        reply[reply.size() - 2] = char(quint8(reply[reply.size() - 2]) ^ 0xFF);
    return reply;
}

QByteArray SimRadio::writeReply(int address, const QByteArray &frame)
{
    if (address == m_faults.hangupBlock) {
        m_hungUp = true;
        return QByteArray();
    }
    if (m_faults.silent || takeFault(m_faults.dropBlock, address))
        return QByteArray();
    // Answers 0A before storing, so the block keeps its old contents.
    if (takeFault(m_faults.resendBlock, address))
        return QByteArray(1, char(kResendRequest));
    // Bytes 4..19 are the data. Byte 3 must equal the block length, byte 20 the checksum over
    // address and data, and byte 21 must be 06.
    const QByteArray data = frame.mid(4, kBlockSize);
    // A damaged frame is not stored; the radio asks for it again.
    if (quint8(frame[3]) != kBlockSize || quint8(frame[20]) != blockChecksum(address, data) ||
        quint8(frame[21]) != kAck)
        return QByteArray(1, char(kResendRequest));
    // Saves the byte at dropWriteByte before the write and puts it back only when it lies in this
    // block. The block is then stored with that one byte unchanged, while the reply below is still
    // 06.
    const int dropped = m_faults.dropWriteByte;
    const QByteArray kept = m_memory.mid(dropped, 1);
    poke(address, data);
    if (dropped >= address && dropped < address + kBlockSize)
        poke(dropped, kept); // acknowledged all the same
    // A garbled write still stores the data but replies 55 instead of 06. Its count is spent
    // independently of the resend count.
    if (takeFault(m_faults.garbleBlock, address))
        return QByteArray(1, char(0x55));
    return QByteArray(1, char(kAck));
}

} // namespace m52t::sim
