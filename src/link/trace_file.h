#pragma once
// A serial trace in a text file: one line per frame, the milliseconds since
// the trace was opened, the direction and the bytes, such as
//       12 sent    52 0A 80 10
// Each line is flushed at once, so a trace survives a crash of the program.
#include <QElapsedTimer>
#include <QFile>

#include "link/link_io.h"

namespace m52t {

class TraceFile : public LinkTrace {
public:
    // Creates (or empties) the file. False with *error when it cannot.
    bool open(const QString &path, QString *error);
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    void close() { m_file.close(); }

    void traceLine(const QString &direction, const QString &text) override;

private:
    QFile m_file;
    QElapsedTimer m_clock;
};

// The line a trace writes, for the sink and its tests.
QString traceLineText(qint64 ms, const QString &direction, const QString &text);

} // namespace m52t
