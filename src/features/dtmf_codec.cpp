/*
 * Converts the DTMF settings bytes, the ID code and the twenty code slots between the radio image
 * and DtmfSettings. Digits travel as nibbles through readNibbles and writeNibbles, with '*' and
 * '#' swapped for hex letters on the way. Each length is clamped by the dtmf:: helpers in both
 * directions, so a bad length read from a radio decodes as an empty code or a three-digit ID, and
 * encoding applies the same rule.
 */
#include "features/dtmf_codec.h"
#include "radio_data/block_fields.h"
#include "radio_data/feature_records.h"
#include "radio_data/fixed_text.h"

namespace m52t {

namespace {
using F = FieldOf<DtmfSettings, qint16>;

// Offsets are decimal (2121 = 0x849).
const std::array<F, 8> kLayout = {{
    {byteAt(2121), &DtmfSettings::dtmfRate},
    {byteAt(2122), &DtmfSettings::firstDigitTime},
    {byteAt(2123), &DtmfSettings::firstDigitDelay},
    {byteAt(2124), &DtmfSettings::starHashTime},
    {byteAt(2125), &DtmfSettings::dKeySetting},
    {bitAt(2126, 7), &DtmfSettings::sideTone}, // bits 6 and 3-0 unused
    {{2126, 5, 4}, &DtmfSettings::callAlertMode},
    {byteAt(2128), &DtmfSettings::autoResetTime},
}};
// The group code goes out as the whole byte but only its low nibble is read.
constexpr BitField kGroupCodeRead{2127, 3, 0};
constexpr BitField kGroupCodeWrite = byteAt(2127);

constexpr int kIdCodeOffset = 2144; // ten digits in five bytes
constexpr int kIdCodeLenOffset = 2152;
constexpr int kLenByte = 8; // in a code slot, after eight digit bytes

// "*" and "#" travel as the digit values 14 and 15.
QString toSlotDigits(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('*'), QLatin1Char('E'));
    out.replace(QLatin1Char('#'), QLatin1Char('F'));
    return out;
}

QString fromSlotDigits(const QString &hex)
{
    QString out = hex;
    out.replace(QLatin1Char('E'), QLatin1Char('*'));
    out.replace(QLatin1Char('F'), QLatin1Char('#'));
    return out;
}

// The text cut to `len` characters or padded with "0" to it.
QString fitDigits(const QString &text, int len)
{
    // Example: ("12", 4) gives "1200" and ("12345", 3) gives "123".
    return text.left(len).leftJustified(len, QLatin1Char('0'));
}
} // namespace

int dtmf::codeLength(int len)
{
    return len < 0 || len > kMaxCodeLen ? 0 : len;
}

int dtmf::idCodeLength(int len)
{
    return len < kMinIdLen || len > kMaxIdLen ? kMinIdLen : len;
}

void decodeDtmfCode(const RadioImage &img, int slotOffset, DtmfCode &code)
{
    // The length is read first because it bounds how many nibbles are taken; digits past it stay
    // in the image and are not decoded.
    const int len = dtmf::codeLength(img.at(slotOffset + kLenByte));
    code.len = qint16(len);
    code.digits = fromSlotDigits(readNibbles(img, slotOffset, len));
}

void encodeDtmfCode(RadioImage &img, int slotOffset, const DtmfCode &code)
{
    const int len = dtmf::codeLength(code.len);
    // The digits are cut or padded to the stored length, not to their own count: digits "12" with
    // len 4 write "1200".
    writeNibbles(img, slotOffset, fitDigits(toSlotDigits(readBack(code.digits)), len));
    img.set(slotOffset + kLenByte, quint8(len));
}

void decodeDtmf(const RadioImage &img, DtmfSettings &dtmf)
{
    decodeFields(img, kLayout, dtmf);
    dtmf.groupCode = qint16(readField(img, kGroupCodeRead));

    dtmf.idCodeLen = qint16(dtmf::idCodeLength(img.at(kIdCodeLenOffset)));
    dtmf.idCode = readNibbles(img, kIdCodeOffset, dtmf.idCodeLen);

    const auto codes = dtmf.codes();
    for (int i = 0; i < int(codes.size()); ++i)
        decodeDtmfCode(img, dtmf::kCodeSlotsOffset + dtmf::kSlotSize * i, *codes[i]);
}

void encodeDtmf(RadioImage &img, const DtmfSettings &dtmf)
{
    encodeFields(img, kLayout, dtmf);
    writeField(img, kGroupCodeWrite, dtmf.groupCode);

    const int idLen = dtmf::idCodeLength(dtmf.idCodeLen);
    const QString id = fitDigits(readBack(dtmf.idCode), idLen);
    // Padding to ten digits writes all five ID bytes: length 3 with idCode "12" gives "120",
    // stored as "1200000000", so digits past the length are zeroed.
    writeNibbles(img, kIdCodeOffset, id.leftJustified(dtmf::kMaxIdLen, QLatin1Char('0')));
    img.set(kIdCodeLenOffset, quint8(idLen));

    const auto codes = dtmf.codes();
    for (int i = 0; i < int(codes.size()); ++i)
        encodeDtmfCode(img, dtmf::kCodeSlotsOffset + dtmf::kSlotSize * i, *codes[i]);
}

} // namespace m52t
