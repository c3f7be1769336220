#pragma once
// Fixed-width single-byte texts of records, files and the radio image.
#include <QByteArray>
#include <QString>

namespace m52t {

// How every reader sees a fixed text: trailing blanks dropped, then cut before
// the first NUL.
inline QString readBack(const QString &raw)
{
    int end = raw.size();
    while (end > 0 && raw.at(end - 1) == QLatin1Char(' '))
        --end;
    QString t = raw.left(end);
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0)
        t.truncate(nul);
    return t;
}

// A text as single bytes: Latin-1, with characters that do not fit written as
// '?', never as a multi-byte sequence.
inline QByteArray toSingleByte(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    return out;
}

inline QString fromSingleByte(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// A field of exactly `width` bytes: the text, then (when shorter) a NUL and
// blanks. Readers that drop blanks and cut at NUL get the text back, trailing
// blanks included.
inline QByteArray fixedField(const QString &text, int width)
{
    QByteArray b = toSingleByte(text).left(width);
    if (b.size() < width) {
        b.append('\0');
        b.append(QByteArray(width - b.size(), ' '));
    }
    return b;
}

// Bytes taken from the start up to (not including) the first of the stop
// bytes, at most `max` of them.
inline QByteArray takeUntil(const QByteArray &bytes, int max, bool stopAtZero, bool stopAtFF)
{
    QByteArray out;
    for (int i = 0; i < bytes.size() && i < max; ++i) {
        const quint8 b = quint8(bytes[i]);
        if ((stopAtZero && b == 0x00) || (stopAtFF && b == 0xFF))
            break;
        out.append(char(b));
    }
    return out;
}

} // namespace m52t
