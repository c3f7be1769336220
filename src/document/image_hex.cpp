/*
 * Renders a radio image as hex view text, sixteen bytes a row, and builds the image to show by
 * encoding a copy of the workspace.
 */
#include "document/image_hex.h"
#include "document/image_codec.h"
#include "document/workspace.h"

namespace m52t {

QString hexRowAddress(int row)
{
    return QStringLiteral("%1").arg(row * imagehex::kRowBytes, 4, 16, QLatin1Char('0')).toUpper();
}

QString hexRowBytes(const RadioImage &image, int row)
{
    QStringList bytes;
    for (int i = 0; i < imagehex::kRowBytes; ++i)
        bytes << QStringLiteral("0x") +
                QStringLiteral("%1")
                    .arg(image.at(row * imagehex::kRowBytes + i), 2, 16, QLatin1Char('0'))
                    .toUpper();
    return bytes.join(QLatin1Char(','));
}

QStringList hexRows(const RadioImage &image, int first, int count)
{
    QStringList rows;
    // A negative first starts at row 0, but the end stays first + count: first -2 with count 5
    // gives rows 0 to 2.
    for (int r = qMax(0, first); r < first + count && r < imagehex::kRows; ++r)
        rows << hexRowAddress(r) + QLatin1Char(' ') + hexRowBytes(image, r);
    return rows;
}

RadioImage imageForView(const Workspace &ws)
{
    // The copy takes the write encoding, so ws keeps its own image.
    Workspace copy = ws;
    encodeImageForWrite(copy);
    return copy.image;
}

} // namespace m52t
