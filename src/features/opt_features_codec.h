#pragma once
// Optional features block: nine bytes at 0x830..0x838, holding OptFeatures
// and the ForbidInit flag.
#include <QtGlobal>

namespace m52t {

class RadioImage;
struct OptFeatures;

// A VoxDelay above 3 is read as 3; nothing else is limited.
void decodeOptFeatures(const RadioImage &img, OptFeatures &opt, qint16 &forbidInit);
// Bits without a field are written as 0.
void encodeOptFeatures(RadioImage &img, const OptFeatures &opt, qint16 forbidInit);

} // namespace m52t
