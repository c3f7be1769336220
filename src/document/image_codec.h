#pragma once
// The two passes between the radio image and the document.
#include <QtGlobal>
#include <array>

namespace m52t {

struct Workspace;

// Rebuilds the records from ws.image (after a read). settingFlags takes the
// radio's status bits: a flag that is 0 takes its bit, a 1 stays 1.
void decodeImage(Workspace &ws, std::array<quint8, 4> &settingFlags);

// Rebuilds ws.image from the records (before a write, for the hex view).
// 0x0AC0..0x0AFF, the status byte and 0x0B0D..0x0B0F are left as they are.
void encodeImage(Workspace &ws);

// The image a write sends: erased memory, then the bytes no record owns
// (0x0AC0..0x0AFF, 0x0B0D..0x0B0F) as last read from the radio, then the
// records.
void encodeImageForWrite(Workspace &ws);

// Keeps the radio's status bits and merges them into the flags (part of the
// decode).
// The link session runs it too when a radio's identity arrives.
void decodeStatusFlags(Workspace &ws, std::array<quint8, 4> &settingFlags);

// The radio information record from the image and the information area.
void decodeRadioInfo(Workspace &ws);

} // namespace m52t
