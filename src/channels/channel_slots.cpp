#include "channels/channel_slots.h"

#include "radio_data/channel_record.h"
#include "channels/freq_rules.h"
#include "channels/tone_list.h"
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

quint8 field(int value, int bits, int shift)
{
    return quint8((value & ((1 << bits) - 1)) << shift);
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

    const quint8 b10 = image.at(at + 10);
    const quint8 b11 = image.at(at + 11);
    const quint8 b12 = image.at(at + 12);
    r.rxTone = qint16(toneIndexOf(image.at(at + 8), b10 & 0x80));
    r.txTone = qint16(toneIndexOf(image.at(at + 9), b11 & 0x80));
    r.txInhibit = (b10 >> 6) & 1;
    r.revTalkSel = (b10 >> 5) & 1;
    r.encrypt = (b10 >> 4) & 1;
    r.busyLock = (b10 >> 2) & 3;
    r.rxStep = b10 & 3;
    r.talkaround = (b11 >> 6) & 1;
    r.sigLogic = (b11 >> 5) & 1;
    r.whisper = (b11 >> 4) & 1;
    r.pttId = (b11 >> 2) & 3;
    r.txStep = b11 & 3;
    r.spacing = (b12 >> 6) & 3;
    r.optSignal = (b12 >> 4) & 3;
    r.compander = (b12 >> 3) & 1;
    r.reverse = (b12 >> 2) & 1;
    r.txPower = b12 & 3;
    r.autoDial1 = image.at(at + 13);
    r.autoDial2 = image.at(at + 14);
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
    image.set(at + 10, quint8(field(r.rxStep, 2, 0) | field(r.busyLock, 2, 2) |
                              field(r.encrypt, 1, 4) | field(r.revTalkSel, 1, 5) |
                              field(r.txInhibit, 1, 6) | field(rxTone.inverted, 1, 7)));
    image.set(at + 11, quint8(field(r.txStep, 2, 0) | field(r.pttId, 2, 2) |
                              field(r.whisper, 1, 4) | field(r.sigLogic, 1, 5) |
                              field(r.talkaround, 1, 6) | field(txTone.inverted, 1, 7)));
    image.set(at + 12, quint8(field(r.txPower, 2, 0) | field(r.reverse, 1, 2) |
                              field(r.compander, 1, 3) | field(r.optSignal, 2, 4) |
                              field(r.spacing, 2, 6)));
    image.set(at + 13, quint8(r.autoDial1));
    image.set(at + 14, quint8(r.autoDial2));
    image.set(at + 15, field(r.shiftDir, 4, 4));
}

} // namespace m52t
