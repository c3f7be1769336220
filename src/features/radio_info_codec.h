#pragma once
// The radio information record, from the image tail (0xB00..0xB0F) and the
// 496-byte information area that a radio-information read fills.
#include <QByteArray>

namespace m52t {

class RadioImage;
struct RadioInfo;

namespace radioinfo {
constexpr int kAreaSize = 496;
} // namespace radioinfo

// Every text runs from the first byte of its source, stops before a 0x00 or
// 0xFF byte and after the source length. Fixed-width texts are held read back;
// SpareText and VersionText are left as they are. Area bytes missing from a
// short area count as 0xFF.
void decodeRadioInfo(const RadioImage &img, const QByteArray &area, RadioInfo &info);

} // namespace m52t
