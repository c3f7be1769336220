/*
 * Reads and writes the six KeySettings fields, one byte each from offset 2106, through the shared
 * field helpers. Decoding and encoding share kLayout, so both directions use the same byte for
 * each field.
 */
#include "features/key_codec.h"
#include "radio_data/block_fields.h"
#include "radio_data/feature_records.h"

namespace m52t {

namespace {
using F = FieldOf<KeySettings, qint16>;

// Offsets are decimal (2106 = 0x83A).
const std::array<F, 6> kLayout = {{
    {byteAt(2106), &KeySettings::longPressTime},
    {byteAt(2107), &KeySettings::alarmLongPressTime},
    {byteAt(2108), &KeySettings::pf1Long},
    {byteAt(2109), &KeySettings::pf1Short},
    {byteAt(2110), &KeySettings::pf2Long},
    {byteAt(2111), &KeySettings::pf2Short},
}};
} // namespace

void decodeKeys(const RadioImage &img, KeySettings &keys)
{
    decodeFields(img, kLayout, keys);
}

void encodeKeys(RadioImage &img, const KeySettings &keys)
{
    encodeFields(img, kLayout, keys);
}

} // namespace m52t
