/*
 * Turns the shared radio options into RadioOptions and runs either one radio session or a fleet of
 * sessions, waiting for each inside a local QEventLoop. addRadioOptions registers the options and
 * radioOptions reads and checks them. runRadioSession or runFleet then drive a LinkEngine or
 * FleetRun until its finished handler or signal ends the loop. CliLinkPrompt stands in for a user:
 * it prints messages to stderr, gives fixed answers to questions, and draws a progress bar only
 * when stderr is a terminal. Both runners save the setting flags at the end, and a failure there
 * gives only a warning.
 */
#include "cli/radio_session.h"
#include "document/backups.h"
#include "document/data_file.h"
#include "link/fleet.h"
#include "link/port_discovery.h"
#include "link/serial_transport.h"
#include "link/trace_file.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <unistd.h>

namespace m52t::cli {

// forWrite adds --verify and --accept-band-group, so only write parsers know them; radioOptions
// has to cope with both kinds of parser.
void addRadioOptions(QCommandLineParser &parser, bool forWrite)
{
    parser.addOption(
        {QStringLiteral("port"),
         QStringLiteral("Serial port: a name (ttyUSB0, COM3) or a device path; default: "
                        "comPortName, else comPort of mysetup.ini."),
         QStringLiteral("DEVICE")});
    // The file only adds ports; any --port values come first in o.ports, ahead of the file's
    // lines.
    parser.addOption({QStringLiteral("ports-from-file"),
                      QStringLiteral("More ports, one per line (blank lines and lines starting "
                                     "with # are skipped)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("password"),
                      QStringLiteral("Programming password of the radio (up to 4 characters)."),
                      QStringLiteral("PW")});
    parser.addOption(
        {QStringLiteral("factory"),
         QStringLiteral("Factory test mode for this run: the test data block 1FF0 goes "
                        "with the transfer (and the .ted file beside the data file).")});
    // The default "120" fills the value when the option is absent, so radioOptions always has a
    // number to parse.
    parser.addOption({QStringLiteral("timeout"),
                      QStringLiteral("Cancel the session when it has not ended after SECONDS "
                                     "(default 120)."),
                      QStringLiteral("SECONDS"), QStringLiteral("120")});
    parser.addOption({QStringLiteral("trace"),
                      QStringLiteral("Write every frame sent and received to FILE, one line "
                                     "each: milliseconds, direction, bytes in hex (the "
                                     "programming password masked)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("no-backup"),
                      QStringLiteral("Keep no backup of what is read from the radio (by default "
                                     "every read, and with --verify the radio's content before "
                                     "the write, goes to the folder backups of the RootFolder).")});
    if (forWrite)
        parser.addOption({QStringLiteral("verify"),
                          QStringLiteral("Read every written block back before the session ends "
                                         "and compare; a difference fails the write and names "
                                         "the first differing address.")});
    if (forWrite)
        parser.addOption({QStringLiteral("accept-band-group"),
                          QStringLiteral("Write to a radio of another band of the same band group "
                                         "(answers OK to that question).")});
}

// Returns false after printing the reason to err, and leaves *options partly filled then. With
// several false, more than one port is refused.
bool radioOptions(const QCommandLineParser &parser, RadioOptions *options, QTextStream &err,
                  bool several)
{
    RadioOptions &o = *options;
    bool ok = false;
    // "abc" fails toInt, and "0" or "-5" fail the range test, so a session limit is always at
    // least one second.
    o.timeoutSeconds = parser.value(QStringLiteral("timeout")).toInt(&ok);
    if (!ok || o.timeoutSeconds < 1) {
        err << "m52t-cli: --timeout takes a whole number of seconds above 0\n";
        return false;
    }
    o.ports = parser.values(QStringLiteral("port"));
    const QString list = parser.value(QStringLiteral("ports-from-file"));
    if (!list.isEmpty()) {
        QFile f(list);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "m52t-cli: cannot read " << list << ": " << f.errorString() << "\n";
            return false;
        }
        // Each line is trimmed before the checks, so "  ttyUSB1 " becomes "ttyUSB1", and "  #
        // spare" counts as a comment and is skipped.
        for (const QString &line : QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'))) {
            const QString port = line.trimmed();
            if (!port.isEmpty() && !port.startsWith(QLatin1Char('#')))
                o.ports << port;
        }
    }
    // This count comes before duplicates are removed, so "--port a --port a" on a one-port command
    // reports "takes one port" rather than "given twice".
    if (o.ports.size() > 1 && !several) {
        err << "m52t-cli: this command takes one port\n";
        return false;
    }
    // removeDuplicates returns how many entries it dropped, so any repeat of a port refuses the
    // whole run.
    if (o.ports.removeDuplicates() > 0) {
        // Two sessions on one port would garble each other.
        err << "m52t-cli: a port is given twice\n";
        return false;
    }
    // With no port given, value(0) yields an empty string, and that empty name is what
    // resolvePortName later receives.
    o.port = o.ports.value(0);
    o.password = parser.value(QStringLiteral("password"));
    o.traceFile = parser.value(QStringLiteral("trace"));
    o.factory = parser.isSet(QStringLiteral("factory"));
    // optionNames() holds only the options found on the command line. isSet is therefore asked
    // only about an option that appeared, and for read, where --verify is never added, the flag
    // stays false.
    o.verify = parser.optionNames().contains(QStringLiteral("verify")) &&
        parser.isSet(QStringLiteral("verify"));
    o.backup = !parser.isSet(QStringLiteral("no-backup"));
    o.acceptBandGroup = parser.optionNames().contains(QStringLiteral("accept-band-group")) &&
        parser.isSet(QStringLiteral("accept-band-group"));
    return true;
}

// m_bar is fixed here from stderr being a terminal, so redirecting stderr to a file turns the
// progress bar off for the whole run.
CliLinkPrompt::CliLinkPrompt(const LanguageTexts &texts, QTextStream &err, bool acceptBandGroup)
    : m_texts(texts), m_err(err), m_acceptBandGroup(acceptBandGroup),
      m_bar(isatty(STDERR_FILENO) == 1)
{}

QString CliLinkPrompt::message(int textNumber) const
{
    const QString t = m_texts.text(textNumber);
    // Without a language file the number still tells what happened.
    return t.isEmpty() ? QStringLiteral("message #%1").arg(textNumber) : t;
}

// endBar comes first, so a message never continues the bar's unfinished line. CRLF pairs are
// folded to plain newlines before printing.
void CliLinkPrompt::line(const QString &text)
{
    endBar();
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_err << "m52t-cli: " << t << "\n";
    m_err.flush();
}

// The bar is drawn with a carriage return and no newline; this writes one newline to close it, and
// only when a bar is on screen.
void CliLinkPrompt::endBar()
{
    if (m_barShown) {
        m_err << "\n";
        m_barShown = false;
    }
}

// In quiet mode two text numbers are dropped, and every other text is printed.
void CliLinkPrompt::showText(int textNumber, MessageIcon)
{
    if (m_quiet && (textNumber == 9009 || textNumber == 9010))
        return;
    line(message(textNumber));
}

void CliLinkPrompt::showLiteral(const QString &text, MessageIcon)
{
    line(text);
}

// With nobody to answer, 9004 and 9005 get yes without a message. 9014 gets yes only with
// --accept-band-group, and otherwise prints its text with a hint. Every other question prints and
// returns no.
bool CliLinkPrompt::askText(int textNumber, MessageIcon, PromptButtons)
{
    if (textNumber == 9004 || textNumber == 9005)
        return true;
    if (textNumber == 9014) {
        if (!m_acceptBandGroup)
            line(message(textNumber) +
                 QStringLiteral("\n(not confirmed: use --accept-band-group)"));
        return m_acceptBandGroup;
    }
    // "Try again?" has nobody to answer it: say what happened instead.
    if (textNumber == 9008)
        line(QStringLiteral("Communication with the radio failed (answered no)"));
    else
        line(message(textNumber));
    return false;
}

// A literal question is printed and always answered no.
bool CliLinkPrompt::askLiteral(const QString &text, MessageIcon, PromptButtons)
{
    line(text);
    return false;
}

// No password can be typed in, so the request is refused and the string is left untouched.
bool CliLinkPrompt::askPassword(QString *)
{
    return false;
}

void CliLinkPrompt::showTextWithDetail(int textNumber, MessageIcon, const QString &detail)
{
    line(message(textNumber) + (detail.isEmpty() ? QString() : QLatin1Char('\n') + detail));
}

void CliLinkPrompt::progressOpened(SessionKind)
{
    progressChanged(0);
}

// The bar is 40 cells wide. For example 37% gives 37*40/100 = 14 '#' and 26 spaces, then " 37%",
// with the number right-aligned in three places.
void CliLinkPrompt::progressChanged(int percent)
{
    if (!m_bar)
        return;
    const int filled = percent * 40 / 100;
    m_err << "\r[" << QString(filled, QLatin1Char('#')) << QString(40 - filled, QLatin1Char(' '))
          << "] " << qSetFieldWidth(3) << percent << qSetFieldWidth(0) << "%";
    m_err.flush();
    m_barShown = true;
}

void CliLinkPrompt::progressClosed()
{
    endBar();
}

// Checks the password and trace, builds the engine around env's workspace, starts the session and
// blocks in an event loop until the finished handler runs or the time limit cancels it. Then it
// keeps a backup and the setting flags, neither of which can change the returned result.
bool runRadioSession(CliEnv &env, const RadioOptions &options, SessionKind kind, CliContext &ctx,
                     bool quiet)
{
    // This check comes before anything is opened, so a long password costs no port access.
    if (options.password.size() > 4) {
        // The radio keeps four characters; a longer entry could never match.
        *ctx.err << "m52t-cli: the programming password has at most 4 characters\n";
        return false;
    }
    if (options.factory)
        env.settings.factoryTestMode = true;
    TraceFile trace;
    if (!options.traceFile.isEmpty()) {
        QString why;
        // A trace asked for and not written would be missed when it is needed.
        if (!trace.open(options.traceFile, &why)) {
            *ctx.err << "m52t-cli: cannot write the trace " << options.traceFile << ": " << why
                     << "\n";
            return false;
        }
    }
    CliLinkPrompt prompt(env.texts, *ctx.err, options.acceptBandGroup);
    prompt.setQuiet(quiet);
    SerialTransport transport;
    // An empty options.port is passed through as well; resolvePortName decides what name the
    // transport gets.
    transport.setPortName(resolvePortName(env.settings, options.port));
    QtLinkTimer timer;
    // The engine holds the transport, timer, prompt and trace declared here, all of which outlive
    // it because they share this function's scope.
    LinkEngine engine(env.ws, env.settings, env.texts, env.versions, transport, timer, prompt);
    engine.setProgrammingPassword(options.password);
    if (trace.isOpen())
        engine.setTrace(&trace);
    engine.setVerifyAfterWrite(options.verify);
    // A verified write keeps what it overwrites.
    engine.setReadBeforeWrite(options.verify && options.backup);

    QEventLoop loop;
    bool done = false;
    LinkEngine::Result result;
    // The handler may run inside startRead/startWrite itself. The done flag records that, so
    // exec() is skipped instead of waiting for a quit that already happened.
    engine.setFinishedHandler([&](const LinkEngine::Result &r) {
        result = r;
        done = true;
        loop.quit();
    });
    // Any kind other than Read or Write runs the radio-info session.
    const bool started = kind == SessionKind::Read ? engine.startRead()
        : kind == SessionKind::Write               ? engine.startWrite()
                                                   : engine.startRadioInfo();
    // A session that never started returns false here, before any backup or setting flags are
    // written.
    if (!started)
        return false;
    // A radio that keeps asking for resends would hold the session forever.
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        engine.cancel();
    });
    // The limit starts only after the session has started. With the default 120, the engine is
    // cancelled after two minutes.
    limit.start(std::chrono::seconds(options.timeoutSeconds));
    if (!done)
        loop.exec();
    // Both conditions are needed: a timer that fired after the session ended another way does not
    // print the timeout message.
    if (timedOut && result.end == LinkEngine::End::Cancelled)
        *ctx.err << "m52t-cli: the session did not end within " << options.timeoutSeconds
                 << " s and was cancelled (--timeout)\n";
    // A backup never fails the session: at worst a warning.
    const bool readDone = result.success() && kind == SessionKind::Read;
    // After a successful read, the backup is the image just read. Otherwise it is the content the
    // engine read before writing, if it has any. An empty path from writeImageBackup means no
    // backup was kept.
    if (options.backup && (readDone || result.haveContentBefore)) {
        QString why;
        const QString path =
            writeImageBackup(readDone ? env.ws.image : engine.contentBefore(), env.settings, &why);
        if (path.isEmpty())
            *ctx.err << "m52t-cli: warning: no backup kept: " << why << "\n";
    }
    // The status flags a radio reported are remembered as the program does
    // at its end; failing that is no failure of the session.
    QString why;
    // The flags are saved even when the session failed, so what the radio reported before a
    // failure is kept.
    if (!saveSettingFlags(env.settings, &why))
        *ctx.err << "m52t-cli: warning: cannot write " << env.settings.settingPath() << ": " << why
                 << "\n";
    return result.success();
}

// Runs every port at once through FleetRun. It prints each radio's messages to stderr and one
// result line per radio to stdout, and for reads it saves each successful radio into outDir. It
// returns true only when every radio succeeded and, for reads, was saved.
bool runFleet(CliEnv &env, const RadioOptions &options, SessionKind kind, const QString &outDir,
              CliContext &ctx)
{
    if (options.password.size() > 4) {
        *ctx.err << "m52t-cli: the programming password has at most 4 characters\n";
        return false;
    }
    FleetOptions fo;
    fo.kind = kind;
    fo.password = options.password;
    fo.acceptBandGroup = options.acceptBandGroup;
    fo.verify = options.verify;
    fo.backup = options.backup;
    fo.factory = options.factory;
    fo.timeoutSeconds = options.timeoutSeconds;
    fo.traceFile = options.traceFile;
    QStringList ports;
    // Index i must name the same radio in options.ports, ports and run.radio(i); the result lines
    // below rely on that order.
    for (const QString &p : options.ports)
        ports << resolvePortName(env.settings, p);
    FleetRun run(env.settings, env.texts, env.versions, env.ws, ports, fo);
    QEventLoop loop;
    QObject::connect(&run, &FleetRun::finished, &loop, &QEventLoop::quit);
    run.start();
    // isDone covers a run that finished inside start(), whose finished signal has then already
    // been sent.
    if (!run.isDone())
        loop.exec();

    bool all = true;
    for (int i = 0; i < run.count(); ++i) {
        const FleetRadio &r = run.radio(i);
        bool ok = r.success;
        for (const QString &m : r.messages)
            *ctx.err << options.ports[i] << ": " << m << "\n";
        // Only reads save anything, as <portFileName>.dat in outDir. A save that fails turns this
        // radio's ok to false even though its session succeeded.
        if (ok && kind == SessionKind::Read) {
            const QString path = QDir(outDir).filePath(FleetRun::portFileName(options.ports[i]) +
                                                       QStringLiteral(".dat"));
            CliPrompt prompt(env.texts, *ctx.err);
            Workspace &ws = *r.workspace;
            warnLoadReport(damagedReadChannels(ws.doc.channels), env.texts, *ctx.err, true);
            ok = saveDocument(ws, env.settings, path, prompt);
        }
        // The port as given, then model, result and seconds.
        QString line = run.resultLine(i);
        // The result line starts with the resolved port name; replacing that many leading
        // characters puts back the name the user gave.
        line.replace(0, ports[i].size(), options.ports[i]);
        // Here the session succeeded but the save failed, so the line's "  ok  " is changed to "
        // failed  ".
        if (!ok && r.success)
            line.replace(QStringLiteral("  ok  "), QStringLiteral("  failed  "));
        *ctx.out << line << "\n";
        // Every radio is still reported and saved after a failure; the failure only makes the
        // final result false.
        all = all && ok;
    }
    // Both streams are flushed so every radio's lines are out before a possible settings warning.
    ctx.out->flush();
    ctx.err->flush();
    QString why;
    if (!saveSettingFlags(env.settings, &why))
        *ctx.err << "m52t-cli: warning: cannot write " << env.settings.settingPath() << ": " << why
                 << "\n";
    return all;
}

} // namespace m52t::cli
