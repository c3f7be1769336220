#pragma once
// Programmable keys block: six bytes at 0x83A..0x83F, one field per byte.
namespace m52t {

class RadioImage;
struct KeySettings;

void decodeKeys(const RadioImage &img, KeySettings &keys);
void encodeKeys(RadioImage &img, const KeySettings &keys);

} // namespace m52t
