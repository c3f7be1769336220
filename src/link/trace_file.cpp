/*
 * Writes LinkTrace lines to a text file, each stamped with the milliseconds since open from a
 * QElapsedTimer.
 */
#include "link/trace_file.h"

#include <QDateTime>

namespace m52t {

QString traceLineText(qint64 ms, const QString &direction, const QString &text)
{
    // The time is right-aligned in 8 columns and the direction left-aligned in 7. For example, 12
    // and "sent" give "      12 sent    " followed by the text.
    return QStringLiteral("%1 %2 %3\n").arg(ms, 8).arg(direction, -7).arg(text);
}

bool TraceFile::open(const QString &path, QString *error)
{
    m_file.close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    m_clock.start();
    const QString head = QStringLiteral("# m52t serial trace, started %1 (UTC); times in ms\n")
                             .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    m_file.write(head.toUtf8());
    m_file.flush();
    return true;
}

void TraceFile::traceLine(const QString &direction, const QString &text)
{
    // Lines sent before an open, or after a failed one, are dropped.
    if (!m_file.isOpen())
        return;
    m_file.write(traceLineText(m_clock.elapsed(), direction, text).toUtf8());
    m_file.flush();
}

} // namespace m52t
