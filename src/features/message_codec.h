#pragma once
// Embedded message block: four lines of 16 single-byte characters at
// 0xA80..0xABF.
namespace m52t {

class RadioImage;
struct EmbeddedMessage;

namespace message {
constexpr int kOffset = 0xA80;
constexpr int kLineWidth = 16;
} // namespace message

// A line ends before the first 0xFF, then is read back (trailing blanks
// dropped, cut at the first NUL).
void decodeMessage(const RadioImage &img, EmbeddedMessage &msg);
// Each line as held, cut at 16 characters, padded with 0 bytes. Characters
// outside Latin-1 are written as '?'.
void encodeMessage(RadioImage &img, const EmbeddedMessage &msg);

} // namespace m52t
