#pragma once
// What the radio verbs of m52t-cli share: their options, the program's
// settings and texts, a prompt that never asks, and one session run on the
// real serial port until it ends.
#include "cli/cli_support.h"
#include "link/link_engine.h"

namespace m52t::cli {

struct RadioOptions {
    QString port;      // empty: the configured port
    QStringList ports; // every --port and --ports-from-file entry, in order
    QString password;
    bool factory = false;
    bool acceptBandGroup = false;
    int timeoutSeconds = 120; // the session is cancelled after this long
    QString traceFile;        // every frame of the session is written here
    bool verify = false;      // a write reads back what it wrote (and reads the radio first)
    bool backup = true;       // keep what was read in RootFolder/backups
};

// --port, --password, --factory, --timeout, --trace and (for writes)
// --accept-band-group.
void addRadioOptions(QCommandLineParser &parser, bool forWrite);
// False, with the reason on err, for an option value that cannot be used
// (the verb exits with the usage code).
// Several ports (a fleet) only where `several` allows them.
bool radioOptions(const QCommandLineParser &parser, RadioOptions *options, QTextStream &err,
                  bool several = false);

// The command line never asks: the confirmation of the verb is the command
// itself, a failure dialog counts as Cancel, the password dialog as Cancel,
// the band-group question as --accept-band-group says. Messages go to stderr
// by their language text; a progress bar too when stderr is a terminal.
class CliLinkPrompt : public LinkPrompt {
public:
    CliLinkPrompt(const LanguageTexts &texts, QTextStream &err, bool acceptBandGroup);

    void showText(int textNumber, MessageIcon icon) override;
    void showLiteral(const QString &text, MessageIcon icon) override;
    bool askText(int textNumber, MessageIcon icon, PromptButtons buttons) override;
    bool askLiteral(const QString &text, MessageIcon icon, PromptButtons buttons) override;
    bool askPassword(QString *password) override;
    void showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail) override;
    void progressOpened(SessionKind kind) override;
    void progressChanged(int percent) override;
    void progressClosed() override;

    // Messages of success (#9009, #9010) are left out when quiet.
    void setQuiet(bool quiet) { m_quiet = quiet; }

private:
    QString message(int textNumber) const;
    void line(const QString &text);
    void endBar();

    const LanguageTexts &m_texts;
    QTextStream &m_err;
    bool m_acceptBandGroup;
    bool m_bar;
    bool m_barShown = false;
    bool m_quiet = false;
};

// Runs one session of the kind on the chosen port and waits for its end, at
// most options.timeoutSeconds: then the session is cancelled (END sent, port
// closed). False when it did not start or did not succeed (the reason is on
// stderr).
// quiet leaves out the message of success.
bool runRadioSession(CliEnv &env, const RadioOptions &options, SessionKind kind, CliContext &ctx,
                     bool quiet = false);

// Runs the session on every port at once (m52t-cli read and write with
// several ports): one line per radio on stdout, in the order given, "port
// model ok|failed seconds"; what each session said on stderr after its port.
// A read saves each radio as outDir/<port>.dat. True when every radio
// succeeded.
bool runFleet(CliEnv &env, const RadioOptions &options, SessionKind kind, const QString &outDir,
              CliContext &ctx);

} // namespace m52t::cli
