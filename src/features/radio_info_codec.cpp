/*
 * Builds a RadioInfo from two sources: the model text and band byte read from the radio image at
 * 0xB00..0xB07, and eleven texts cut from the information area by a table of offset, length and
 * target member. Each text is decoded by sourceText up to its stop byte. Entries marked fixedWidth
 * then pass through readBack before they are stored, and the others are stored as decoded.
 */
#include "features/radio_info_codec.h"
#include "radio_data/document.h"
#include "radio_data/feature_records.h"
#include "radio_data/fixed_text.h"

namespace m52t {

namespace {
constexpr int kModelOffset = 0xB00; // 2816, seven characters
constexpr int kModelLength = 7;
constexpr int kBandOffset = 0xB07; // 2823

// One row of the area table: where a text lies in the information area and, through a pointer to
// member, which RadioInfo field receives it.
struct AreaText {
    int offset;
    int length;
    QString RadioInfo::*field;
    bool fixedWidth; // read back (blanks dropped) when set
};

const AreaText kAreaTexts[] = {
    {0, 4, &RadioInfo::salesArea, false},     {16, 8, &RadioInfo::batchNo, true},
    {32, 4, &RadioInfo::customerCode, true},  {48, 16, &RadioInfo::serialNo, true},
    {64, 16, &RadioInfo::factoryDate, true},  {80, 16, &RadioInfo::repairDate, true},
    {96, 96, &RadioInfo::repairReason, true}, {432, 16, &RadioInfo::dealerCode, true},
    {448, 16, &RadioInfo::stockInDate, true}, {464, 16, &RadioInfo::salesDate, true},
    {480, 16, &RadioInfo::handledBy, true},
};

QString sourceText(const QByteArray &source)
{
    return fromSingleByte(takeUntil(source, source.size(), true, true));
}

QByteArray areaBytes(const QByteArray &area, int offset, int length)
{
    QByteArray out = area.mid(offset, length);
    // A short area is padded with 0xFF, so a slice past its end reads as stop bytes; with a
    // 440-byte area, dealerCode (432, 16) gets 8 real bytes and 8 of 0xFF, and a slice lying
    // wholly past the end becomes 16 bytes of 0xFF.
    out.append(QByteArray(length - out.size(), char(0xFF)));
    return out;
}
} // namespace

void decodeRadioInfo(const RadioImage &img, const QByteArray &area, RadioInfo &info)
{
    // The band code is the single byte at 0xB07, widened to qint16.
    info.bandCode = qint16(img.at(kBandOffset));
    info.modelText = sourceText(img.bytes(kModelOffset, kModelLength));
    for (const AreaText &t : kAreaTexts) {
        const QString text = sourceText(areaBytes(area, t.offset, t.length));
        info.*t.field = t.fixedWidth ? readBack(text) : text;
    }
}

} // namespace m52t
