#pragma once
// Small accessors that let each feature block codec read like its layout
// table: a field is "bits hi..lo of byte N", and a record's layout is a list
// of such fields paired with the record member they carry.
#include <algorithm>
#include <array>
#include <cstddef>

#include <QString>

#include "radio_data/radio_image.h"

namespace m52t {

struct BitField {
    int offset; // image offset of the byte
    int hi = 7; // highest bit of the field
    int lo = 0; // lowest bit of the field

    constexpr int maxValue() const { return (1 << (hi - lo + 1)) - 1; }
    constexpr int mask() const { return maxValue() << lo; }
};

// A whole byte.
constexpr BitField byteAt(int offset)
{
    return BitField{offset, 7, 0};
}
// One bit.
constexpr BitField bitAt(int offset, int bit)
{
    return BitField{offset, bit, bit};
}

inline int readField(const RadioImage &img, BitField f)
{
    return img.bits(f.offset, f.hi, f.lo);
}

// Writes a value into its bits and keeps the other bits of the byte. A value
// the field cannot hold is clamped to the field's range, so a stray record
// value never spills into a neighbouring field.
inline void writeField(RadioImage &img, BitField f, int value)
{
    const int v = std::clamp(value, 0, f.maxValue());
    img.set(f.offset, quint8((img.at(f.offset) & ~f.mask()) | (v << f.lo)));
}

// One row of a layout table: where a member of record Rec lives.
template <typename Rec, typename T>
struct FieldOf {
    BitField at;
    T Rec::*member;
};

template <typename Rec, typename T, std::size_t N>
void decodeFields(const RadioImage &img, const std::array<FieldOf<Rec, T>, N> &layout, Rec &rec)
{
    for (const FieldOf<Rec, T> &f : layout)
        rec.*f.member = T(readField(img, f.at));
}

// Every byte the layout touches is rebuilt from its fields: bits without a
// field become 0. Bytes the layout does not name are left alone.
template <typename Rec, typename T, std::size_t N>
void encodeFields(RadioImage &img, const std::array<FieldOf<Rec, T>, N> &layout, const Rec &rec)
{
    for (const FieldOf<Rec, T> &f : layout)
        img.set(f.at.offset, 0);
    for (const FieldOf<Rec, T> &f : layout)
        writeField(img, f.at, int(rec.*f.member));
}

// Digits packed two per byte, the first in the high nibble (the DTMF codes,
// the ID code and the test frequencies).
//
// The first `count` nibbles from `offset` as capital hexadecimal digits.
inline QString readNibbles(const RadioImage &img, int offset, int count)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const quint8 b = img.at(offset + i / 2);
        out.append(QLatin1Char(kHex[i % 2 == 0 ? b >> 4 : b & 0x0F]));
    }
    return out;
}

// The value of one hexadecimal digit; anything else counts as 0 so that a
// stray character can never turn into a different byte count.
inline int nibbleOf(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;
}

// Writes the digits two per byte from `offset`; an odd count gets a 0 nibble
// at the end. Only ceil(size / 2) bytes are written.
inline void writeNibbles(RadioImage &img, int offset, const QString &digits)
{
    for (int i = 0; i < digits.size(); i += 2) {
        const int hi = nibbleOf(digits.at(i));
        const int lo = i + 1 < digits.size() ? nibbleOf(digits.at(i + 1)) : 0;
        img.set(offset + i / 2, quint8(hi << 4 | lo));
    }
}

} // namespace m52t
