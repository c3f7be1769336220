#pragma once
// One channel and the document's table of them. Records stay in insertion
// order; every lookup searches by channel number (1..128).
#include <QString>
#include <QVector>

namespace m52t {

struct ChannelRecord {
    qint16 channelNo = 0;
    qint16 rxBlank = 0;
    QString rxFre;       // 8 digits in 10 Hz units, or empty / "FFFFFFFF"
    quint8 shiftDir = 0; // 0 none, 1 minus, 2 plus
    QString shiftFre;    // 7 digits: 2 whole MHz and 5 decimals
    qint16 rxTone = 0;   // ToneList index 0..282
    qint16 txTone = 0;
    qint16 rxStep = 0;
    qint16 txStep = 0;
    qint16 txInhibit = 0;
    qint16 revTalkSel = 0;
    qint16 encrypt = 0;
    qint16 busyLock = 0;
    qint16 talkaround = 0;
    qint16 sigLogic = 0;
    qint16 whisper = 0;
    qint16 pttId = 0;
    qint16 spacing = 0;
    qint16 optSignal = 0;
    qint16 compander = 0;
    qint16 reverse = 0;
    qint16 txPower = 0;
    qint16 autoDial1 = 0;
    qint16 autoDial2 = 0;
    qint16 scanSkip = 0;

    bool operator==(const ChannelRecord &o) const;
    bool operator!=(const ChannelRecord &o) const { return !(*this == o); }
};

class ChannelTable {
public:
    static constexpr int kMaxChannels = 128;

    int count() const { return int(m_records.size()); }
    const ChannelRecord &at(int slot) const { return m_records.at(slot); }
    ChannelRecord &at(int slot) { return m_records[slot]; }
    const QVector<ChannelRecord> &records() const { return m_records; }

    // Slot index of a channel number, -1 when absent.
    int find(int channelNo) const;
    const ChannelRecord *byNumber(int channelNo) const;
    ChannelRecord *byNumber(int channelNo);

    void clear() { m_records.clear(); }
    // Takes a copy of the records of its own now. A table copied from
    // another shares its records until one of them changes; calling this on
    // the copy keeps the original's records (and pointers to them) in place.
    void detach() { m_records.detach(); }
    // Appends a record as it stands (decoders, file readers, clipboard).
    void append(const ChannelRecord &r)
    {
        if (count() < kMaxChannels)
            m_records.append(r);
    }
    void deleteAt(int slot);
    void deleteNo(int channelNo);

    bool operator==(const ChannelTable &o) const { return m_records == o.m_records; }

private:
    QVector<ChannelRecord> m_records;
};

// Channel numbering: number = group (0-based) x 16 + position (1..16).
inline int channelNumber(int group0, int position)
{
    return group0 * 16 + position;
}
// 1-based group and position of a channel number, as pages store them.
inline int groupOf(int channelNo)
{
    return (channelNo - 1) / 16 + 1;
}
inline int positionOf(int channelNo)
{
    return (channelNo - 1) % 16 + 1;
}

} // namespace m52t
