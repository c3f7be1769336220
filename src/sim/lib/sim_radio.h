#pragma once
// A radio as the programming cable sees it, without any I/O: 8 KiB of memory,
// an identity, and the answers to the five commands, with the cable's echo in
// front. Faults are chosen up front and are deterministic, so a test knows
// exactly which reply goes missing.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace m52t::sim {

// Per-block fault counts: address -> how many replies are affected
// (kAlways: every one).
using BlockFaults = QMap<int, int>;
constexpr int kAlways = -1;

struct Faults {
    bool silent = false;       // answers nothing (the cable still echoes)
    bool noIdentify = false;   // no answer to Identify
    bool noEndReply = false;   // no answer to "END"
    bool trailingByte = false; // one extra byte after every reply
    BlockFaults dropBlock;     // no reply to a read or write of the block
    BlockFaults garbleBlock;   // a reply with a wrong checksum (read) or byte (write)
    BlockFaults resendBlock;   // 0A instead of 06 to a write of the block
    int hangupBlock = -1;      // the line is cut when this block is asked for
    int dropWriteByte = -1;    // a write acknowledges but leaves this byte address as it was
};

struct Identity {
    QByteArray modelCode = QByteArrayLiteral("KQ517"); // up to 7 bytes
    quint8 bandCode = 0;
    QByteArray firmware = QByteArrayLiteral("V200"); // up to 4 bytes
    quint8 statusFlags = 0;
};

class SimRadio {
public:
    static constexpr int kMemorySize = 0x2000;

    SimRadio();

    // Erased memory (FF) with the identity written into 0B00..0B0C, as a
    // radio fresh from the factory holds it.
    void erase();
    // Up to 8 KiB from a file, from address 0000; the rest stays as it was.
    bool loadImage(const QString &path, QString *error);
    bool saveImage(const QString &path, QString *error) const;

    QByteArray &memory() { return m_memory; }
    const QByteArray &memory() const { return m_memory; }
    void poke(int address, const QByteArray &bytes);

    Identity &identity() { return m_identity; }
    // Writes the password into 0B3C..0B3F (padded with 00).
    void setPassword(const QByteArray &password);

    Faults &faults() { return m_faults; }

    // Bytes from the PC in; the bytes going back out: the echo of each byte,
    // then the reply of every command the bytes completed.
    QByteArray receive(const QByteArray &bytes);

    // The hang-up fault fired: whoever owns the line cuts it.
    bool hungUp() const { return m_hungUp; }
    // Every complete command in order: "PROGRAM", "ID", "R0B30", "W0000", "END".
    const QStringList &commandLog() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    QByteArray handle(const QByteArray &command);
    QByteArray identityReply() const;
    QByteArray readReply(int address);
    QByteArray writeReply(int address, const QByteArray &frame);
    static bool takeFault(BlockFaults &faults, int address);

    QByteArray m_memory;
    Identity m_identity;
    Faults m_faults;
    QByteArray m_in;
    bool m_programming = false;
    bool m_hungUp = false;
    QStringList m_log;
};

} // namespace m52t::sim
