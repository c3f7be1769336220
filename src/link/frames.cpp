/*
 * Builds the frames sent to the radio and checks and unpacks its replies. Each builder pairs its
 * bytes with a count matching the length its reply check accepts: 3 for the handshake, 16 for
 * identification, kBlockSize + 6 for a block read and 1 otherwise. Each check takes the received
 * bytes and an echo count, the number of leading bytes to skip, and reads through at(), which
 * gives 0 outside the buffer, so a short reply fails instead of reading out of range. Blocks carry
 * the address high and low, a length byte, the data, a checksum and a closing ack.
 */
#include "link/frames.h"
#include "document/workspace.h"
#include "radio_data/fixed_text.h"

namespace m52t {

namespace {
// Position pos counts from the first byte after the echo.
quint8 at(const QByteArray &reply, int echo, int pos)
{
    const int i = echo + pos;
    return i >= 0 && i < reply.size() ? quint8(reply[i]) : quint8(0);
}

// A negative result, when the echo is longer than the reply, fails every length test.
int replyLength(const QByteArray &reply, int echo)
{
    return int(reply.size()) - echo;
}

// A block reply: 57, address, length n, n bytes, checksum, 06, exactly n + 6
// long after the echo. checkLength16 adds the test of n against 16.
bool isBlockReply(const QByteArray &reply, int echo, int address, bool checkLength16)
{
    // The minimum of 22 is 16 + 6, so even without checkLength16 a block needs at least 16 data
    // bytes. With n = 16, len must be 22, the checksum is at 20 and the ack at 21.
    const int len = replyLength(reply, echo);
    if (len < 22 || at(reply, echo, 0) != 0x57)
        return false;
    if (at(reply, echo, 1) * 256 + at(reply, echo, 2) != address)
        return false;
    const int n = at(reply, echo, 3);
    if ((checkLength16 && n != kBlockSize) || len != n + 6)
        return false;
    if (at(reply, echo, len - 1) != kAck)
        return false;
    quint8 sum = 0;
    // Sums positions 1 to len - 3, which are the address, length and data, the same bytes
    // blockChecksum adds.
    for (int p = 1; p < len - 2; ++p)
        sum = quint8(sum + at(reply, echo, p));
    return sum == at(reply, echo, len - 2);
}

// Reads at most count bytes and stops at the first zero.
QString textUntilNul(const QByteArray &reply, int echo, int first, int count)
{
    QByteArray b;
    for (int p = first; p < first + count; ++p) {
        const quint8 c = at(reply, echo, p);
        if (c == 0)
            break;
        b.append(char(c));
    }
    return fromSingleByte(b);
}
} // namespace

Command buildHandshake()
{
    return {QByteArrayLiteral("PROGRAM"), 3};
}

Command buildIdentify()
{
    return {QByteArray(1, '\x02'), 16};
}

Command buildReadBlock(int address)
{
    QByteArray f;
    f.append(char(0x52))
        .append(char(address >> 8))
        .append(char(address & 0xFF))
        .append(char(kBlockSize));
    return {f, kBlockSize + 6};
}

// Data is cut or padded with 0xFF to exactly kBlockSize bytes; 10 bytes get 6 padding bytes. The
// checksum covers the padded block that is sent.
Command buildWriteBlock(int address, const QByteArray &data)
{
    QByteArray block = data.left(kBlockSize);
    if (block.size() < kBlockSize)
        block.append(QByteArray(kBlockSize - block.size(), char(0xFF)));
    QByteArray f;
    f.append(char(0x57))
        .append(char(address >> 8))
        .append(char(address & 0xFF))
        .append(char(kBlockSize));
    f.append(block);
    f.append(char(blockChecksum(address, block))).append(char(kAck));
    return {f, 1};
}

Command buildEnd()
{
    return {QByteArrayLiteral("END"), 1};
}

// Example: address 0x0B10 with 16 bytes of 0xFF gives 11 + 16 + 16 + 4080 = 4123, and 4123 & 0xFF
// = 27 (0x1B).
quint8 blockChecksum(int address, const QByteArray &data)
{
    quint32 sum = quint32((address >> 8) & 0xFF) + quint32(address & 0xFF) + quint32(data.size());
    for (char c : data)
        sum += quint8(c);
    return quint8(sum & 0xFF);
}

// Uses the layout isBlockReply accepts, with the length byte taken from the data size.
QByteArray buildDataReply(int address, const QByteArray &data)
{
    QByteArray r;
    r.append(char(0x57))
        .append(char(address >> 8))
        .append(char(address & 0xFF))
        .append(char(data.size()));
    r.append(data);
    r.append(char(blockChecksum(address, data))).append(char(kAck));
    return r;
}

bool isAck(const QByteArray &reply, int echo)
{
    return replyLength(reply, echo) == 1 && at(reply, echo, 0) == kAck;
}

bool isResendRequest(const QByteArray &reply, int echo)
{
    return replyLength(reply, echo) == 1 && at(reply, echo, 0) == kResendRequest;
}

bool isHandshakeReply(const QByteArray &reply, int echo)
{
    return replyLength(reply, echo) == 3 && at(reply, echo, 0) == 0x56 &&
        at(reply, echo, 1) == 0x4E && at(reply, echo, 2) == kAck;
}

// Only the length and the first and last bytes are checked.
bool isIdentityReply(const QByteArray &reply, int echo)
{
    return replyLength(reply, echo) == 16 && at(reply, echo, 0) == 0x50 &&
        at(reply, echo, 15) == kAck;
}

// Any length other than a full block is refused before the frame is looked at.
bool isDataReply(const QByteArray &reply, int echo, int address, int length)
{
    return length == kBlockSize && isBlockReply(reply, echo, address, true);
}

// The length byte is not tied to 16 here, but the 22-byte minimum still applies.
bool isIdentityBlockReply(const QByteArray &reply, int echo)
{
    return isBlockReply(reply, echo, kIdentityBlockAddress, false);
}

bool isTestDataReply(const QByteArray &reply, int echo)
{
    return isBlockReply(reply, echo, kTestDataAddress, false);
}

RadioIdentity parseIdentity(const QByteArray &reply, int echo)
{
    RadioIdentity id;
    id.modelCode = textUntilNul(reply, echo, 1, 7);
    id.bandCode = at(reply, echo, 8);
    id.firmware = textUntilNul(reply, echo, 9, 4);
    id.statusFlags = at(reply, echo, 13);
    return id;
}

// Copies the same positions parseIdentity reads, as raw bytes including any after a zero. The
// model code is copied only outside factory test mode; firmware and status are always copied.
void applyIdentity(const QByteArray &reply, int echo, RadioImage &image, bool factoryTestMode)
{
    if (!factoryTestMode)
        for (int i = 0; i < 7; ++i)
            image.set(0x0B00 + i, at(reply, echo, 1 + i));
    for (int i = 0; i < 4; ++i)
        image.set(0x0B08 + i, at(reply, echo, 9 + i));
    image.set(0x0B0C, at(reply, echo, 13));
}

// Always returns kBlockSize bytes from position 4; a short reply is filled with zeros by at().
QByteArray replyData(const QByteArray &reply, int echo)
{
    QByteArray d;
    for (int p = 4; p < 4 + kBlockSize; ++p)
        d.append(char(at(reply, echo, p)));
    return d;
}

// Test data goes wholly into testData. Otherwise bytes below RadioImage::kSize go to the image,
// and bytes below 0x0D00 go to radioInfoArea at their offset from 0x0B10 when within its size.
// Bytes beyond that are dropped.
void storeBlock(int address, const QByteArray &data, Workspace &ws)
{
    if (address == kTestDataAddress) {
        for (int i = 0; i < kBlockSize && i < data.size(); ++i)
            ws.testData.bytes[i] = quint8(data[i]);
        return;
    }
    for (int i = 0; i < data.size(); ++i) {
        const int a = address + i;
        if (a < RadioImage::kSize) {
            ws.image.set(a, quint8(data[i]));
        } else if (a < 0x0D00) {
            const int k = a - 0x0B10;
            if (k < ws.radioInfoArea.size())
                ws.radioInfoArea[k] = data[i];
        }
    }
}

// Positions 16 to 19 are block bytes 12 to 15, since data starts at 4. Reading stops at 0x00 or
// 0xFF, and trailing spaces are removed.
QString readPassword(const QByteArray &reply, int echo)
{
    QByteArray b;
    for (int p = 16; p < 20; ++p) {
        const quint8 c = at(reply, echo, p);
        if (c == 0x00 || c == 0xFF)
            break;
        b.append(char(c));
    }
    QString text = fromSingleByte(b);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Two uppercase hex digits per byte, separated by spaces, for example "57 0A".
QString traceHex(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size() * 3);
    for (int i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QStringLiteral("%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString traceHexFromRadio(const QByteArray &bytes)
{
    // A reply for the identity block, also when it is cut short or arrives
    // during a radio-information read (which reads 0B30 as well).
    const bool identityBlock = bytes.size() >= 3 && quint8(bytes[0]) == 0x57 &&
        quint8(bytes[1]) * 256 + quint8(bytes[2]) == kIdentityBlockAddress;
    // Byte p occupies characters p*3 and p*3+1, so byte 16 is masked at characters 48 and 49.
    QString out = traceHex(bytes);
    if (!identityBlock)
        return out;
    // Password bytes 12..15 sit at positions 16..19; the checksum at 20 would
    // give away their sum.
    for (int p = 16; p <= 20 && p < bytes.size(); ++p)
        out.replace(p * 3, 2, QStringLiteral("**"));
    return out;
}

} // namespace m52t
