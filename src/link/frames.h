#pragma once
// The bytes on the programming cable: the five command frames, the block
// checksum, the reply recognisers and what a reply puts where.
//
// Every recogniser looks at the reply buffer: exactly the receive threshold's
// worth of bytes, of which the first `echo` are the cable's echo of the command
// just sent (never compared). Positions below count from the end of the echo.
#include <QByteArray>
#include <QString>

namespace m52t {

class RadioImage;
struct Workspace;

constexpr int kBlockSize = 16;
constexpr int kIdentityBlockAddress = 0x0B30;
constexpr int kTestDataAddress = 0x1FF0;

constexpr quint8 kAck = 0x06;
constexpr quint8 kResendRequest = 0x0A;

// A command and the length of the reply it expects (the echo not counted).
struct Command {
    QByteArray frame;
    int replyLength = 0;
    int threshold() const { return int(frame.size()) + replyLength; }
};

Command buildHandshake();                                     // "PROGRAM" -> 56 4E 06
Command buildIdentify();                                      // 02 -> identity reply
Command buildReadBlock(int address);                          // 'R' hi lo 10 -> DataReply
Command buildWriteBlock(int address, const QByteArray &data); // 22 bytes -> 06 / 0A
Command buildEnd();                                           // "END" -> 06

// Sum modulo 256 of the address bytes, the length byte and the data.
quint8 blockChecksum(int address, const QByteArray &data);

// The radio's answer to a ReadBlock (used by the simulated radio).
QByteArray buildDataReply(int address, const QByteArray &data);

bool isAck(const QByteArray &reply, int echo);
bool isResendRequest(const QByteArray &reply, int echo);
bool isHandshakeReply(const QByteArray &reply, int echo);
bool isIdentityReply(const QByteArray &reply, int echo);
bool isDataReply(const QByteArray &reply, int echo, int address, int length);
// The identity block (0B30) with any length byte; the caller asks only while
// it waits for that block.
bool isIdentityBlockReply(const QByteArray &reply, int echo);
bool isTestDataReply(const QByteArray &reply, int echo);

// What a radio says about itself in its identity reply.
struct RadioIdentity {
    QString modelCode; // up to 7 characters, cut at the first 00
    quint8 bandCode = 0;
    QString firmware; // up to 4 characters, such as "V200"
    quint8 statusFlags = 0;
};

RadioIdentity parseIdentity(const QByteArray &reply, int echo);
// The identity bytes a full read or write copies into the image: the model
// bytes as received (not in factory test mode), the firmware bytes and the
// status byte. The band byte is left alone.
void applyIdentity(const QByteArray &reply, int echo, RadioImage &image, bool factoryTestMode);

// The 16 data bytes of a DataReply (positions 4..19).
QByteArray replyData(const QByteArray &reply, int echo);

// Puts a block's 16 bytes where the address map says: 0000..0B0F into the
// image, 0B10..0CFF into the radio-information area, 1FF0 into the test data.
// Other addresses are not stored.
void storeBlock(int address, const QByteArray &data, Workspace &ws);

// The programming password of an identity block reply: data bytes 12..15 up
// to the first 00 or FF, trailing blanks removed. Empty: no password.
QString readPassword(const QByteArray &reply, int echo);

// Bytes as a trace line shows them: two-digit hex separated by spaces. Bytes
// from the radio (echo removed) that carry the programming password, the
// identity block's bytes 12..15 and its checksum, are shown as "**".
QString traceHex(const QByteArray &bytes);
QString traceHexFromRadio(const QByteArray &bytes);

} // namespace m52t
