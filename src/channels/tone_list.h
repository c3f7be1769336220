#pragma once
// The CTCSS/DCS tone list that every tone field indexes, and the way an index
// is held in a channel slot (a code byte plus a polarity bit).
#include <QString>
#include <QStringList>

namespace m52t {

constexpr int kToneCount = 283; // indices 0..282
constexpr int kToneOff = 0;
constexpr int kFirstCtcss = 1;         // 1..50: "67.0" .. "254.1"
constexpr int kFirstDcsNormal = 51;    // 51..166: "017N" .. "765N"
constexpr int kFirstDcsInverted = 167; // 167..282: "017I" .. "765I"
constexpr int kLastTone = kToneCount - 1;

// Text of one entry; index 0 shows offText (the caller's language text).
// An index outside the list gives an empty text.
QString toneText(int index, const QString &offText);
// The whole list in index order, entry 0 being offText.
QStringList toneTexts(const QString &offText);

// A tone index as a slot holds it: the code byte of the normal form and the
// polarity bit, set for an inverted DCS code.
struct ToneCode {
    quint8 code = 0;
    bool inverted = false;
    bool operator==(const ToneCode &o) const { return code == o.code && inverted == o.inverted; }
};
// A code byte and polarity bit that name no entry (a CTCSS or normal code
// with the polarity bit, a byte past the list) are the radio's own: they are
// held as an index from kRawToneFirst, 0x100 x polarity + code above it, so a
// write sends them back as they came. Such an index has no text.
constexpr int kRawToneFirst = 0x1000;
constexpr int kRawToneLast = kRawToneFirst + 0x1FF;
inline bool isRawTone(int index)
{
    return index >= kRawToneFirst && index <= kRawToneLast;
}

// An index outside the list is written as off, a raw one as it came.
ToneCode toneCodeOf(int index);
// The index a slot's code byte and polarity bit stand for.
int toneIndexOf(quint8 code, bool inverted);

} // namespace m52t
