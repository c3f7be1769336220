#include "features/feature_editor.h"
#include "features/message_codec.h"
#include "radio_data/document.h"

namespace m52t {

QString FeatureEditor::setMessageLine(int line, const QString &text)
{
    const auto step = editStep(FeatureRecord::Message);
    if (line < 0 || line >= int(m_doc.message.lines.size()))
        return QString();
    QString stored;
    for (QChar c : text) {
        if (c == QChar(0) || stored.size() == message::kLineWidth)
            break;
        if (c.unicode() <= 127)
            stored.append(c);
    }
    // A full line is held without a NUL, and readers drop trailing blanks.
    if (stored.size() == message::kLineWidth)
        while (stored.endsWith(QLatin1Char(' ')))
            stored.chop(1);
    m_doc.message.lines[size_t(line)] = stored;
    return stored;
}

} // namespace m52t
