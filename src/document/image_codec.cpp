#include "document/image_codec.h"
#include "channels/channel_slots.h"
#include "channels/freq_rules.h"
#include "document/workspace.h"
#include "features/feature_blocks.h"
#include "features/radio_info_codec.h"
#include "features/test_freq_codec.h"
#include "radio_data/identity.h"

#include <utility>

namespace m52t {

void decodeStatusFlags(Workspace &ws, std::array<quint8, 4> &settingFlags)
{
    const quint8 status = ws.image.at(0x0B0C);
    for (int i = 0; i < 4; ++i) {
        const bool bit = (status >> (3 - i)) & 1;
        ws.statusFlags[i] = bit;
        if (settingFlags[i] == 0)
            settingFlags[i] = bit ? 1 : 0;
    }
}

void decodeImage(Workspace &ws, std::array<quint8, 4> &settingFlags)
{
    Document &doc = ws.doc;
    // 1-2. Channel slots, ascending, so the table ends sorted by number.
    doc.channels.clear();
    {
        const FreqRules rules(ws.band); // digits from slots never need a message
        for (int slot = 0; slot < kChannelSlotCount; ++slot)
            decodeChannelSlot(ws.image, slot, doc.channels, rules);
    }
    // 3. Test-frequency pairs.
    decodeTestPairs(ws.image, doc.testPairs);
    // 4. Identity.
    decodeIdentity(ws.image, doc, ws.band);
    ws.radioInfo.bandCode = ws.image.at(0x0B07);
    // 5. Feature blocks: options, DTMF, message, keys, scan, alert.
    decodeFeatureBlocks(ws.image, doc);
    // 6. Status flags.
    decodeStatusFlags(ws, settingFlags);
}

void encodeImage(Workspace &ws)
{
    RadioImage &img = ws.image;
    // 1. The channel count.
    const int channelCount = ws.doc.channels.count();
    // 2. Erase the channel bitmaps, the slots and the settings area.
    img.fill(0x0800, 0x080F, 0xFF);
    img.fill(0x0810, 0x081F, 0xFF);
    img.fill(0x0000, 0x07FF, 0xFF);
    img.fill(0x0820, 0x0ABF, 0xFF);
    // 3. Channel records in table order.
    {
        const FreqRules rules(ws.band);
        for (int i = 0; i < channelCount; ++i)
            encodeChannelRecord(img, ws.doc.channels.at(i), rules);
    }
    // 4. Test-frequency pairs.
    encodeTestPairs(img, ws.doc.testPairs);
    // 5. Identity.
    encodeIdentity(img, ws.doc, ws.band);
    // 6. Feature blocks: options, DTMF, message, keys, scan, alert.
    encodeFeatureBlocks(img, ws.doc);
    // 7. The status byte stays as read.
}

void decodeRadioInfo(Workspace &ws)
{
    decodeRadioInfo(ws.image, ws.radioInfoArea, ws.radioInfo);
}

void encodeImageForWrite(Workspace &ws)
{
    ws.image.fillAll(0xFF);
    for (const auto &[first, last] : {std::pair{0x0AC0, 0x0AFF}, std::pair{0x0B0D, 0x0B0F}})
        ws.image.setBytes(first, ws.lastRead.bytes(first, last - first + 1));
    encodeImage(ws);
}

} // namespace m52t
