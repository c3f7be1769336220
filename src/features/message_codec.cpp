#include "features/message_codec.h"
#include "radio_data/feature_records.h"
#include "radio_data/fixed_text.h"
#include "radio_data/radio_image.h"

namespace m52t {

void decodeMessage(const RadioImage &img, EmbeddedMessage &msg)
{
    for (int i = 0; i < int(msg.lines.size()); ++i) {
        const QByteArray slot =
            img.bytes(message::kOffset + message::kLineWidth * i, message::kLineWidth);
        msg.lines[i] = readBack(fromSingleByte(takeUntil(slot, message::kLineWidth, false, true)));
    }
}

void encodeMessage(RadioImage &img, const EmbeddedMessage &msg)
{
    for (int i = 0; i < int(msg.lines.size()); ++i) {
        // The record holds lines already read back, so blanks before the end
        // are part of the text; only a NUL (from an older form) still ends it.
        QString line = msg.lines[i];
        const int nul = line.indexOf(QChar(0));
        if (nul >= 0)
            line.truncate(nul);
        QByteArray bytes = toSingleByte(line).left(message::kLineWidth);
        bytes.append(QByteArray(message::kLineWidth - bytes.size(), '\0'));
        img.setBytes(message::kOffset + message::kLineWidth * i, bytes);
    }
}

} // namespace m52t
