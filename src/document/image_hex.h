#pragma once
// The radio image as hexadecimal rows of 16 bytes, as the memory hex view
// and `m52t-cli hex` show it: the address in four capital hex digits, and
// the bytes as "0xHH" joined by commas.
#include <QString>
#include <QStringList>

#include "radio_data/radio_image.h"

namespace m52t {

struct Workspace;

namespace imagehex {
constexpr int kRowBytes = 16;
constexpr int kRows = RadioImage::kSize / kRowBytes; // 177
} // namespace imagehex

// "0B00" for row 176.
QString hexRowAddress(int row);
// "0xFF,0xFF,...": the sixteen bytes of the row.
QString hexRowBytes(const RadioImage &image, int row);
// Rows first .. first + count - 1 (those that exist), each "address bytes".
QStringList hexRows(const RadioImage &image, int first = 0, int count = imagehex::kRows);

// The image the next write would send for the workspace's document; the
// workspace itself is left as it is.
RadioImage imageForView(const Workspace &ws);

} // namespace m52t
