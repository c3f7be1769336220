#pragma once
// Several radios at once: one session engine per port, each with its own
// workspace, settings, serial port, reply timer and retries, all driven by
// the calling thread's event loop. One radio failing never stops the others.
// The command line and the "Program Several Radios" window both run it.
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/app_settings.h"
#include "document/workspace.h"
#include "link/link_engine.h"

namespace m52t {

class LanguageTexts;
class VersionTable;

struct FleetOptions {
    SessionKind kind = SessionKind::Write; // Write or Read
    QString password;
    bool acceptBandGroup = false;
    bool verify = false;
    bool backup = true; // reads, and with verify the content before a write
    bool factory = false;
    int timeoutSeconds = 120;
    // Trace of each radio: this path with the port inserted before the
    // extension ("fleet.txt" -> "fleet.ttyUSB0.txt"); empty: none.
    QString traceFile;
};

struct FleetRadio {
    QString port;  // as given
    QString model; // the model the radio reported; empty before it did
    bool done = false;
    bool success = false;
    LinkEngine::End end = LinkEngine::End::Success;
    double seconds = 0;
    int percent = 0;
    QStringList messages; // what the session said, in order
    // A successful read: the radio's workspace (image decoded into the document).
    Workspace *workspace = nullptr;
};

class FleetRun : public QObject {
    Q_OBJECT
public:
    // For a write, `source` holds the document to write; for a read its
    // model and band are those a read accepts.
    FleetRun(const AppSettings &settings, const LanguageTexts &texts, const VersionTable &versions,
             const Workspace &source, const QStringList &ports, const FleetOptions &options,
             QObject *parent = nullptr);
    ~FleetRun() override;

    // Starts every radio; finished() when the last has ended (possibly
    // before start() returns).
    void start();
    void cancel();
    bool isDone() const;
    int count() const { return int(m_radios.size()); }
    const FleetRadio &radio(int index) const;
    bool allSucceeded() const;
    // "port model result seconds" as the command line prints it.
    QString resultLine(int index) const;

    // A file name for the port: "/dev/ttyUSB0" -> "ttyUSB0", "/dev/pts/3" -> "pts-3".
    static QString portFileName(const QString &port);

Q_SIGNALS:
    void radioChanged(int index);
    void finished();

private:
    class Unit;
    std::vector<std::unique_ptr<Unit>> m_radios;
    FleetOptions m_options;
    bool m_finishedSent = false;
    void unitEnded();
};

} // namespace m52t
