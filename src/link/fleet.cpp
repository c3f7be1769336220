/*
 * Runs one read or write session on several serial ports at once. FleetRun owns one Unit per port.
 * Each Unit pairs a LinkEngine with its own copy of the settings and workspace, a transport, a
 * timer, an optional trace, a time limit and a FleetPrompt that answers every question itself and
 * logs what was said into that radio's messages. start() starts each unit, and each unit records
 * its outcome once in ended(). ended() then calls unitEnded, which emits finished() once per
 * start, after every unit is done. radioChanged(index) is emitted on progress and at each end, so
 * a view can refresh one row.
 */
#include "link/fleet.h"
#include "app/texts.h"
#include "document/backups.h"
#include "document/image_codec.h"
#include "link/serial_transport.h"
#include "link/trace_file.h"
#include "radio_data/identity.h"

#include <QFileInfo>
#include <QTimer>

namespace m52t {

namespace {
// A session of a fleet never asks: the command itself confirmed it, a failure
// is not retried beyond the engine's own resends, a wrong password fails.
class FleetPrompt : public LinkPrompt {
public:
    FleetPrompt(const LanguageTexts &texts, bool acceptBandGroup, FleetRadio &radio,
                std::function<void()> changed)
        : m_texts(texts), m_accept(acceptBandGroup), m_radio(radio), m_changed(std::move(changed))
    {}
    // Texts 9009 and 9010 are dropped; every other shown text goes into the radio's messages.
    void showText(int n, MessageIcon) override
    {
        if (n != 9009 && n != 9010)
            say(text(n));
    }
    void showLiteral(const QString &t, MessageIcon) override { say(t); }
    // 9004 and 9005 are answered yes, and 9014 follows acceptBandGroup, logged when refused. Any
    // other question is logged and refused; 9008 is logged with a fixed English line instead of
    // the language text.
    bool askText(int n, MessageIcon, PromptButtons) override
    {
        if (n == 9004 || n == 9005)
            return true;
        if (n == 9014) {
            if (!m_accept)
                say(text(n) + QStringLiteral(" (not confirmed)"));
            return m_accept;
        }
        say(n == 9008 ? QStringLiteral("Communication with the radio failed") : text(n));
        return false;
    }
    bool askLiteral(const QString &t, MessageIcon, PromptButtons) override
    {
        say(t);
        return false;
    }
    bool askPassword(QString *) override { return false; }
    void showTextWithDetail(int n, MessageIcon, const QString &detail) override
    {
        say(text(n) + (detail.isEmpty() ? QString() : QStringLiteral(" ") + detail));
    }
    // Progress is stored on the radio, and the callback emits radioChanged with this unit's index.
    void progressChanged(int percent) override
    {
        m_radio.percent = percent;
        m_changed();
    }

private:
    // A missing text becomes "message #n", so the log never gets an empty line.
    QString text(int n) const
    {
        const QString t = m_texts.text(n);
        return t.isEmpty() ? QStringLiteral("message #%1").arg(n) : t;
    }
    // Only CR LF pairs become a space, so each message stays one line; a lone LF is kept.
    void say(const QString &t)
    {
        QString line = t;
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        m_radio.messages << line;
    }
    const LanguageTexts &m_texts;
    bool m_accept;
    FleetRadio &m_radio;
    std::function<void()> m_changed;
};

// Example: "trace" with "/dev/pts/3" has no suffix and gives "trace.pts-3".
QString tracePathFor(const QString &trace, const QString &port)
{
    const QFileInfo fi(trace);
    const QString suffix = fi.suffix();
    const QString base = suffix.isEmpty() ? trace : trace.left(trace.size() - suffix.size() - 1);
    return base + QLatin1Char('.') + FleetRun::portFileName(port) +
        (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}
} // namespace

class FleetRun::Unit {
public:
    // Members initialise in declaration order: m_settings, m_ws, m_radio, m_prompt, m_transport
    // and m_timer all come before m_engine, which takes references to them. Moving a member below
    // m_engine would hand it an unconstructed object. Settings and workspace are copies, so units
    // share no document state.
    Unit(FleetRun &run, const AppSettings &settings, const LanguageTexts &texts,
         const VersionTable &versions, const Workspace &source, const QString &port, int index)
        : m_settings(settings), m_ws(source),
          m_prompt(texts, run.m_options.acceptBandGroup, m_radio,
                   [&run, index] { Q_EMIT run.radioChanged(index); }),
          m_engine(m_ws, m_settings, texts, versions, m_transport, m_timer, m_prompt), m_run(run),
          m_index(index)
    {
        m_radio.port = port;
        m_transport.setPortName(port);
        // Only this unit's copy of the settings is changed; the caller's settings stay as given.
        if (run.m_options.factory)
            m_settings.factoryTestMode = true;
        m_engine.setProgrammingPassword(run.m_options.password);
        m_engine.setVerifyAfterWrite(run.m_options.verify);
        // The content is read before a write only when verify and backup are both set.
        m_engine.setReadBeforeWrite(run.m_options.verify && run.m_options.backup);
        m_engine.setFinishedHandler([this](const LinkEngine::Result &r) { ended(r); });
        m_limit.setSingleShot(true);
        // On expiry the limit is logged and the engine cancelled; the radio is not marked done
        // here.
        QObject::connect(&m_limit, &QTimer::timeout, [this] {
            m_radio.messages << QStringLiteral("the session did not end within %1 s and was "
                                               "cancelled")
                                    .arg(m_run.m_options.timeoutSeconds);
            m_engine.cancel();
        });
    }

    void start()
    {
        const FleetOptions &o = m_run.m_options;
        if (!o.traceFile.isEmpty()) {
            QString why;
            // With more than one port each trace gets the port in its name; a single radio uses
            // the path as given.
            const QString path =
                m_run.count() > 1 ? tracePathFor(o.traceFile, m_radio.port) : o.traceFile;
            if (m_trace.open(path, &why))
                m_engine.setTrace(&m_trace);
            else
                m_radio.messages << QStringLiteral("no trace: %1: %2").arg(path, why);
        }
        m_clock.start();
        // Seconds to milliseconds: the default 120 gives 120000.
        m_limit.start(o.timeoutSeconds * 1000);
        const bool started =
            o.kind == SessionKind::Read ? m_engine.startRead() : m_engine.startWrite();
        // When the engine has not already ended the unit, a NoAnswer result is built so this radio
        // still counts as done and finished() can fire.
        if (!started && !m_radio.done) {
            // It never started (the port did not open): the reason is in the messages.
            LinkEngine::Result r;
            r.kind = o.kind;
            r.end = LinkEngine::End::NoAnswer;
            ended(r);
        }
    }

    void cancel() { m_engine.cancel(); }
    FleetRadio &radio() { return m_radio; }

private:
    // The done guard lets both the engine's handler and start()'s fallback call this, while
    // recording only the first result.
    void ended(const LinkEngine::Result &r)
    {
        if (m_radio.done)
            return;
        m_limit.stop();
        m_radio.done = true;
        m_radio.end = r.end;
        m_radio.success = r.success();
        // Milliseconds to seconds: 1500 ms gives 1.5, printed as 1.50 by resultLine.
        m_radio.seconds = m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0;
        const RadioIdentity &id = m_engine.radioIdentity();
        if (!id.modelCode.isEmpty())
            m_radio.model = modelNameOf(id.modelCode, bandTextOf(id.bandCode));
        // Only a successful read decodes the image and exposes the unit's own workspace. The
        // pointer stays valid while the FleetRun lives.
        const bool readDone = r.success() && r.kind == SessionKind::Read;
        if (readDone) {
            decodeImage(m_ws, m_settings.settingFlags);
            m_radio.workspace = &m_ws;
        }
        // A read backs up the image just read. A write backs up the content read before it, when
        // the engine has it. An empty path from writeImageBackup is only a warning and does not
        // change success.
        if (m_run.m_options.backup && (readDone || r.haveContentBefore)) {
            QString why;
            if (writeImageBackup(readDone ? m_ws.image : m_engine.contentBefore(), m_settings, &why)
                    .isEmpty())
                m_radio.messages << QStringLiteral("warning: no backup kept: %1").arg(why);
        }
        m_trace.close();
        Q_EMIT m_run.radioChanged(m_index);
        // Called last, so isDone() already sees this radio as done.
        m_run.unitEnded();
    }

    AppSettings m_settings;
    Workspace m_ws;
    FleetRadio m_radio;
    FleetPrompt m_prompt;
    SerialTransport m_transport;
    QtLinkTimer m_timer;
    LinkEngine m_engine;
    TraceFile m_trace;
    QTimer m_limit;
    QElapsedTimer m_clock;
    FleetRun &m_run;
    int m_index;
};

FleetRun::FleetRun(const AppSettings &settings, const LanguageTexts &texts,
                   const VersionTable &versions, const Workspace &source, const QStringList &ports,
                   const FleetOptions &options, QObject *parent)
    : QObject(parent), m_options(options)
{
    // Index i is the position in ports, so radio(i) and radioChanged(i) refer to ports[i].
    for (int i = 0; i < ports.size(); ++i)
        m_radios.push_back(
            std::make_unique<Unit>(*this, settings, texts, versions, source, ports[i], i));
}

FleetRun::~FleetRun() = default;

void FleetRun::start()
{
    // Cleared so that finished() can be emitted for this start.
    m_finishedSent = false;
    for (auto &u : m_radios)
        u->start();
    unitEnded(); // an empty fleet, or one whose ports all failed at once
}

void FleetRun::cancel()
{
    for (auto &u : m_radios)
        u->cancel();
}

// An empty fleet counts as done.
bool FleetRun::isDone() const
{
    for (const auto &u : m_radios)
        if (!u->radio().done)
            return false;
    return true;
}

const FleetRadio &FleetRun::radio(int index) const
{
    return m_radios.at(size_t(index))->radio();
}

bool FleetRun::allSucceeded() const
{
    for (const auto &u : m_radios)
        if (!u->radio().success)
            return false;
    // An empty fleet is done but not successful.
    return !m_radios.empty();
}

QString FleetRun::resultLine(int index) const
{
    const FleetRadio &r = radio(index);
    // A radio that never reported a model shows "-", for example "/dev/ttyUSB0  -  failed  0.00".
    return QStringLiteral("%1  %2  %3  %4")
        .arg(r.port, r.model.isEmpty() ? QStringLiteral("-") : r.model,
             r.success ? QStringLiteral("ok") : QStringLiteral("failed"),
             QString::number(r.seconds, 'f', 2));
}

// "COM3" stays unchanged; "/dev/" strips to nothing and becomes "port".
QString FleetRun::portFileName(const QString &port)
{
    QString name = port;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('-');
    return name.isEmpty() ? QStringLiteral("port") : name;
}

void FleetRun::unitEnded()
{
    // Every ending unit calls this, and start() calls it once more; the flag keeps finished() to
    // one emission.
    if (m_finishedSent || !isDone())
        return;
    m_finishedSent = true;
    Q_EMIT finished();
}

} // namespace m52t
