/*
 * Holds a fixed 2832-byte array for addresses 0x0000..0x0B0F. The bit, big-endian word and block
 * accessors are all built on at() and set(), so every access path shares their rule for offsets
 * outside the array.
 */
#pragma once
// The byte copy of radio addresses 0x0000..0x0B0F. Every access is checked
// against the size: a read outside gives 0xFF (erased memory), a write outside
// is dropped.
#include <QByteArray>
#include <array>

namespace m52t {

class RadioImage {
public:
    static constexpr int kSize = 2832;

    RadioImage() { m_bytes.fill(0); }
    explicit RadioImage(quint8 fill) { m_bytes.fill(fill); }

    quint8 at(int offset) const { return inRange(offset) ? m_bytes[offset] : quint8(0xFF); }
    void set(int offset, quint8 value)
    {
        if (inRange(offset))
            m_bytes[offset] = value;
    }
    // Bits hi..lo of a byte, shifted down to bit 0.
    int bits(int offset, int hi, int lo) const
    {
        // For bits(o, 5, 3) the mask is 0b111 << 3 = 0x38, and the result is 0..7.
        const int mask = ((1 << (hi - lo + 1)) - 1) << lo;
        return (at(offset) & mask) >> lo;
    }
    bool bit(int offset, int n) const { return (at(offset) >> n) & 1; }
    void setBit(int offset, int n, bool on)
    {
        // Read-modify-write. Outside the range, at() gives 0xFF and set() drops the write.
        const quint8 v = at(offset);
        set(offset, on ? quint8(v | (1 << n)) : quint8(v & ~(1 << n)));
    }
    quint32 u32be(int offset) const
    {
        // Big-endian: bytes 12 34 56 78 give 0x12345678.
        return (quint32(at(offset)) << 24) | (quint32(at(offset + 1)) << 16) |
            (quint32(at(offset + 2)) << 8) | quint32(at(offset + 3));
    }
    void setU32be(int offset, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            set(offset + i, quint8(v >> (24 - 8 * i)));
    }
    void fill(int first, int last, quint8 value)
    {
        for (int i = first; i <= last; ++i)
            set(i, value);
    }
    void fillAll(quint8 value) { m_bytes.fill(value); }

    QByteArray bytes(int offset, int count) const
    {
        // Positions past the end come out as 0xFF through at().
        QByteArray out(count, char(0xFF));
        for (int i = 0; i < count; ++i)
            out[i] = char(at(offset + i));
        return out;
    }
    void setBytes(int offset, const QByteArray &data)
    {
        for (int i = 0; i < data.size(); ++i)
            set(offset + i, quint8(data[i]));
    }
    QByteArray toByteArray() const { return bytes(0, kSize); }
    // Compares all 2832 bytes.
    bool operator==(const RadioImage &o) const { return m_bytes == o.m_bytes; }

    static bool inRange(int offset) { return offset >= 0 && offset < kSize; }

private:
    std::array<quint8, kSize> m_bytes;
};

} // namespace m52t
