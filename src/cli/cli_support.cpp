/*
 * Supports the command-line verbs with four pieces. A UserPrompt writes each message to the error
 * stream with an "m52t-cli: " prefix and counts it. Start-up loading fills a CliEnv with settings,
 * texts and the version table. Two wrappers report load problems and write failures as lines on
 * the error stream.
 */
#include "cli/cli_support.h"

#include "app/file_io.h"
#include <QCoreApplication>

namespace m52t::cli {

void CliPrompt::showText(int textNumber, MessageIcon)
{
    ++m_shown;
    QString t = m_texts.text(textNumber);
    // A text number missing from the language file still prints a line, such as "message #9002".
    if (t.isEmpty())
        t = QStringLiteral("message #%1").arg(textNumber);
    m_err << "m52t-cli: " << t << "\n";
    m_err.flush();
}

void CliPrompt::showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail)
{
    // This counts as one shown message even when a detail line follows.
    showText(textNumber, icon);
    if (!detail.isEmpty()) {
        m_err << "m52t-cli: " << detail << "\n";
        m_err.flush();
    }
}

void CliPrompt::showLiteral(const QString &text, MessageIcon)
{
    ++m_shown;
    m_err << "m52t-cli: " << text << "\n";
    m_err.flush();
}

bool CliPrompt::askYesNo(const QString &text, MessageIcon)
{
    ++m_shown;
    QString oneLine = text;
    // Only CR LF pairs become spaces, so a question that contains bare newlines still spans
    // several lines.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
    m_err << "m52t-cli: " << oneLine << " (answered no)\n";
    m_err.flush();
    // Always answering no means that any step needing a confirmation takes its refusing path.
    return false;
}

void initEnv(CliEnv &env, const CliContext &ctx)
{
    const ProgramFolders folders = locateProgramFolders(
        ctx.appFolder, QCoreApplication::applicationDirPath(), defaultUserConfigFolder());
    env.settings.appFolder = folders.appFolder;
    env.settings.userFolder = folders.userFolder;
    env.settings.rootFolder = rootFolderOf(env.settings.appFolder);
    loadStartupSettings(env.settings, systemLocaleIsPrc());
    env.texts.load(env.settings.languagePath());
    env.versions.load(env.settings.versionTablePath());
}

void warnLoadReport(const LoadReport &report, const LanguageTexts &texts, QTextStream &err,
                    bool fromRadio)
{
    if (report.isEmpty())
        return;
    QString text = loadReportText(report, texts, fromRadio);
    // Each line after the first gets its own warning prefix, so a three-line report prints as
    // three prefixed lines.
    text.replace(QLatin1Char('\n'), QStringLiteral("\nm52t-cli: warning: "));
    err << "m52t-cli: warning: " << text << "\n";
    err.flush();
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QTextStream &err)
{
    QString why;
    // The namespace-qualified call reaches the general atomic writer; this wrapper only adds the
    // message on err.
    if (m52t::writeFileAtomically(path, bytes, &why))
        return true;
    err << "m52t-cli: cannot write " << path << ": " << why << "\n";
    return false;
}

} // namespace m52t::cli
