#include "channels/channel_slots.h"

#include "channels/freq_rules.h"
#include "channels/tone_list.h"
#include "radio_data/block_fields.h"
#include "radio_data/channel_record.h"
#include "radio_data/fixed_text.h"
#include "radio_data/radio_image.h"

namespace m52t {

namespace {

// A frequency integer as stored digits. Values below 100 MHz keep their
// leading zeros so that the three-digit MHz rule still reads them right.
QString storedDigits(quint32 units)
{
    return QStringLiteral("%1").arg(units, 8, 10, QLatin1Char('0'));
}

// The stored RX as the radio's integer; nothing for a blank or damaged text.
bool rxUnits(const QString &rxFre, quint32 *out)
{
    if (rxFre.isEmpty() || rxFre == QLatin1String("FFFFFFFF"))
        return false;
    for (QChar c : rxFre)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qulonglong v = rxFre.toULongLong(&ok);
    if (!ok || v > 0xFFFFFFFFULL)
        return false;
    *out = quint32(v);
    return true;
}

// The switches and auto-dial bytes of a slot (offsets within the slot). Bit 7
// of bytes 10 and 11 is the polarity of the receive and transmit tone.
using SlotField = FieldOf<ChannelRecord, qint16>;
const std::array<SlotField, 17> kSlotFields = {{
    {{10, 6, 6}, &ChannelRecord::txInhibit},
    {{10, 5, 5}, &ChannelRecord::revTalkSel},
    {{10, 4, 4}, &ChannelRecord::encrypt},
    {{10, 3, 2}, &ChannelRecord::busyLock},
    {{10, 1, 0}, &ChannelRecord::rxStep},
    {{11, 6, 6}, &ChannelRecord::talkaround},
    {{11, 5, 5}, &ChannelRecord::sigLogic},
    {{11, 4, 4}, &ChannelRecord::whisper},
    {{11, 3, 2}, &ChannelRecord::pttId},
    {{11, 1, 0}, &ChannelRecord::txStep},
    {{12, 7, 6}, &ChannelRecord::spacing},
    {{12, 5, 4}, &ChannelRecord::optSignal},
    {{12, 3, 3}, &ChannelRecord::compander},
    {{12, 2, 2}, &ChannelRecord::reverse},
    {{12, 1, 0}, &ChannelRecord::txPower},
    {byteAt(13), &ChannelRecord::autoDial1},
    {byteAt(14), &ChannelRecord::autoDial2},
}};
constexpr BitField kRxTonePolarity = bitAt(10, 7);
constexpr BitField kTxTonePolarity = bitAt(11, 7);
constexpr BitField kShiftDirection{15, 7, 4};

// A field of the slot that starts at image offset `at`.
constexpr BitField inSlot(int at, BitField f)
{
    return BitField{at + f.offset, f.hi, f.lo};
}

} // namespace

void decodeChannelSlot(const RadioImage &image, int slot, ChannelTable &table,
                       const FreqRules &rules)
{
    const int n = slot + 1;
    if (slot < 0 || slot >= kChannelSlotCount ||
        image.bit(channelBitmapByte(kChannelEmptyBitmap, n), channelBitmapBit(n)))
        return;
    const int at = slot * kChannelSlotSize;
    ChannelRecord r;
    r.scanSkip = image.bit(channelBitmapByte(kScanSkipBitmap, n), channelBitmapBit(n)) ? 1 : 0;
    r.rxBlank = 0;
    r.channelNo = qint16(n);
    r.rxFre = storedDigits(image.u32be(at));
    const QString tx = rules.freToShow(storedDigits(image.u32be(at + 4)));
    r.shiftFre = rules.shiftFromTx(r.rxFre, tx, false, QStringLiteral("0"), r);

    r.rxTone = qint16(toneIndexOf(image.at(at + 8), readField(image, inSlot(at, kRxTonePolarity))));
    r.txTone = qint16(toneIndexOf(image.at(at + 9), readField(image, inSlot(at, kTxTonePolarity))));
    for (const SlotField &f : kSlotFields)
        r.*f.member = qint16(readField(image, inSlot(at, f.at)));
    table.append(r);
}

void encodeChannelRecord(RadioImage &image, ChannelRecord &r, const FreqRules &rules)
{
    quint32 rx = 0;
    const bool blank = !rxUnits(readBack(r.rxFre), &rx);
    r.rxBlank = blank ? 1 : 0;
    const int n = r.channelNo;
    // A number outside 1..128 (a damaged file) would land in a bitmap.
    if (blank || n < 1 || n > kChannelSlotCount)
        return;

    image.setBit(channelBitmapByte(kChannelEmptyBitmap, n), channelBitmapBit(n), false);
    if (r.scanSkip == 0)
        image.setBit(channelBitmapByte(kScanSkipBitmap, n), channelBitmapBit(n), false);

    const int at = (n - 1) * kChannelSlotSize;
    image.setU32be(at, rx);
    bool ok = false;
    const qulonglong tx =
        rules.showToFre(rules.txFreShow(r.rxFre, r.shiftFre, r.shiftDir, false)).toULongLong(&ok);
    image.setU32be(at + 4, ok && tx <= 0xFFFFFFFFULL ? quint32(tx) : rx);

    const ToneCode rxTone = toneCodeOf(r.rxTone);
    const ToneCode txTone = toneCodeOf(r.txTone);
    image.set(at + 8, rxTone.code);
    image.set(at + 9, txTone.code);
    // Bytes 10..15 are rebuilt from the record: bits without a field are 0.
    for (int i = 10; i <= 15; ++i)
        image.set(at + i, 0);
    // A value too wide for its bits keeps its low bits, as slots always have.
    for (const SlotField &f : kSlotFields)
        writeField(image, inSlot(at, f.at), r.*f.member & f.at.maxValue());
    writeField(image, inSlot(at, kRxTonePolarity), rxTone.inverted);
    writeField(image, inSlot(at, kTxTonePolarity), txTone.inverted);
    writeField(image, inSlot(at, kShiftDirection), r.shiftDir & kShiftDirection.maxValue());
}

} // namespace m52t
