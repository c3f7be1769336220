#pragma once
// Alert block: eight bytes at 0x851..0x858, holding AlertSettings and the
// AlarmMode flag of the side record.
#include <QtGlobal>

namespace m52t {

class RadioImage;
struct AlertSettings;

void decodeAlert(const RadioImage &img, AlertSettings &alert, quint8 &alarmMode);
// Bits 7-5 of the first byte have no field and are written as 0.
void encodeAlert(RadioImage &img, const AlertSettings &alert, quint8 alarmMode);

} // namespace m52t
