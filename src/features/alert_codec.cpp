/*
 * Moves the alert block between the radio image and AlertSettings through one field table, so
 * decoding and encoding use the same offsets and bit ranges. The AlarmMode bit shares the table's
 * first byte but belongs to the side record, so each direction handles it after the table, as its
 * own argument.
 */
#include "features/alert_codec.h"
#include "radio_data/block_fields.h"
#include "radio_data/feature_records.h"

namespace m52t {

namespace {
using F = FieldOf<AlertSettings, quint8>;

// Offsets are decimal (2129 = 0x851).
const std::array<F, 10> kLayout = {{
    {{2129, 1, 0}, &AlertSettings::alarmType},
    {bitAt(2129, 2), &AlertSettings::idCodeType},
    {bitAt(2129, 3), &AlertSettings::alarmChannelSelect},
    // 2129 bit 4 is AlarmMode, bits 7-5 unused
    {byteAt(2130), &AlertSettings::emergencyGroup},
    {byteAt(2131), &AlertSettings::emergencyChannel},
    {byteAt(2132), &AlertSettings::alarmIdCode},
    {byteAt(2133), &AlertSettings::alarmTime},
    {byteAt(2134), &AlertSettings::alarmTxTime},
    {byteAt(2135), &AlertSettings::alarmRxTime},
    {byteAt(2136), &AlertSettings::alarmCycle},
}};
// Kept out of kLayout because its value lives in the side record, not in AlertSettings.
constexpr BitField kAlarmMode = bitAt(2129, 4);
} // namespace

void decodeAlert(const RadioImage &img, AlertSettings &alert, quint8 &alarmMode)
{
    decodeFields(img, kLayout, alert);
    alarmMode = quint8(readField(img, kAlarmMode));
}

void encodeAlert(RadioImage &img, const AlertSettings &alert, quint8 alarmMode)
{
    encodeFields(img, kLayout, alert);
    writeField(img, kAlarmMode, alarmMode);
}

} // namespace m52t
