// A 2832-byte radio image -> decode -> encode -> decode: the documents and
// their data-file bytes are the same.
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/workspace.h"
#include "fuzz_targets.h"

#include <QByteArray>

namespace m52t::fuzz {

int image(const uint8_t *data, size_t size)
{
    if (size < size_t(RadioImage::kSize) + 4)
        return 0;
    // The first four bytes are the program's setting flags.
    std::array<quint8, 4> flags{data[0], data[1], data[2], data[3]};
    const QByteArray bytes(reinterpret_cast<const char *>(data + 4), RadioImage::kSize);

    Workspace ws;
    ws.image.setBytes(0, bytes);
    decodeImage(ws, flags);
    const QByteArray first = serializeDocument(ws.doc);

    encodeImage(ws);
    Workspace back;
    back.image = ws.image;
    std::array<quint8, 4> flagsBack = flags;
    decodeImage(back, flagsBack);
    FUZZ_CHECK(serializeDocument(back.doc) == first);

    // Encoding the decoded document once more gives the same image.
    encodeImage(back);
    FUZZ_CHECK(back.image.toByteArray() == ws.image.toByteArray());
    return 0;
}

} // namespace m52t::fuzz
