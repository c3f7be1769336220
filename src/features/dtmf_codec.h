#pragma once
// DTMF blocks: the settings bytes 0x849..0x850, the ID code 0x860..0x868 and
// the twenty code slots 0x8C0..0x9FF (BOT, EOT, stun, kill, memories 1..16).
// Bytes 2129..2143 (alert) and 2149..2151 are not touched.
#include <QString>

namespace m52t {

class RadioImage;
struct DtmfCode;
struct DtmfSettings;

namespace dtmf {
constexpr int kCodeSlotsOffset = 0x8C0; // slot n (0..19) at +16 n
constexpr int kSlotSize = 16;
constexpr int kMaxCodeLen = 16;
constexpr int kMinIdLen = 3;
constexpr int kMaxIdLen = 10;

// A length outside the slot's range counts as an empty code.
int codeLength(int len);
// An ID length outside 3..10 counts as 3.
int idCodeLength(int len);
} // namespace dtmf

void decodeDtmfCode(const RadioImage &img, int slotOffset, DtmfCode &code);
// Writes the digit bytes and the length byte only; bytes after the last digit
// byte and bytes 9..15 keep what the image held.
void encodeDtmfCode(RadioImage &img, int slotOffset, const DtmfCode &code);

void decodeDtmf(const RadioImage &img, DtmfSettings &dtmf);
void encodeDtmf(RadioImage &img, const DtmfSettings &dtmf);

} // namespace m52t
