#pragma once
// The channel area of the radio image: 128 slots of 16 bytes, the
// channel-empty bitmap and the scan-skip bitmap.
#include <QtGlobal>

namespace m52t {

class RadioImage;
class FreqRules;
class ChannelTable;
struct ChannelRecord;

constexpr int kChannelSlotSize = 16;
constexpr int kChannelSlotCount = 128;
constexpr int kChannelEmptyBitmap = 0x0800; // bit set: slot unused
constexpr int kScanSkipBitmap = 0x0810;     // bit set: scan skips the channel

// Offset of the bitmap byte and the bit of channel n (1..128).
inline int channelBitmapByte(int bitmap, int channelNo)
{
    return bitmap + (channelNo - 1) / 8;
}
inline int channelBitmapBit(int channelNo)
{
    return (channelNo - 1) % 8;
}

// Appends the channel of slot s (0..127) to the table when the slot is in
// use. Byte 15 is not read: the shift comes from the TX frequency.
void decodeChannelSlot(const RadioImage &image, int slot, ChannelTable &table,
                       const FreqRules &rules);

// Writes the record's slot and clears its bitmap bits, into an area the
// caller has filled with 0xFF. Sets r.rxBlank; a record without a frequency
// (empty, "FFFFFFFF" or not decimal digits) or with a number outside 1..128
// writes nothing.
void encodeChannelRecord(RadioImage &image, ChannelRecord &r, const FreqRules &rules);

} // namespace m52t
