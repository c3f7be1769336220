#pragma once
// What every verb of m52t-cli needs: the start-up settings, the language
// texts, the version table, a workspace, and a prompt that writes to stderr
// and never asks.
#include "app/app_settings.h"
#include "app/texts.h"
#include "app/user_prompt.h"
#include "cli/command.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "radio_data/load_report.h"

#include <QTextStream>

namespace m52t::cli {

class CliPrompt : public UserPrompt {
public:
    CliPrompt(const LanguageTexts &texts, QTextStream &err) : m_texts(texts), m_err(err) {}
    void showText(int textNumber, MessageIcon icon) override;
    void showLiteral(const QString &text, MessageIcon icon) override;
    void showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail) override;
    // The command line never asks: the question is shown and answered no.
    bool askYesNo(const QString &text, MessageIcon icon) override;
    // Number of messages shown, so a verb can tell whether it reported a failure.
    int shown() const { return m_shown; }

private:
    const LanguageTexts &m_texts;
    QTextStream &m_err;
    int m_shown = 0;
};

struct CliEnv {
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    Workspace ws;
};

// Loads the settings, texts and version table as the program does at start.
void initEnv(CliEnv &env, const CliContext &ctx);

// Tells on err, as a warning, what an open left out or a read found damaged.
void warnLoadReport(const LoadReport &report, const LanguageTexts &texts, QTextStream &err,
                    bool fromRadio);

// Writes the whole byte array atomically; reports a failure on err.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QTextStream &err);

} // namespace m52t::cli
