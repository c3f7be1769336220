/*
 * Loads the pairing of software and firmware versions from an INI file. It answers which software
 * goes with a firmware, whether a pair is allowed, how a version is shown and where another
 * version's program lives. An empty table pairs only this program's own version with itself.
 */
#include "document/version_table.h"
#include "app/ini_file.h"
#include "app/texts.h"
#include "app/user_prompt.h"

#include <QFileInfo>
#include <QProcess>

#include <QDir>
#include <QLocale>

namespace m52t {

const char kSoftwareVersion[] = "V200";

namespace {
// Values are read into a 512-character buffer, trimmed, cut at NUL, trimmed again.
QString profileText(const IniFile &ini, const QString &section, const QString &key)
{
    // left(511) keeps what a 512-character buffer holds with its terminator. After the cut at NUL,
    // only trailing spaces are removed again.
    QString v = ini.value(section, key).left(511).trimmed();
    const int nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    while (v.endsWith(QLatin1Char(' ')))
        v.chop(1);
    return v;
}

int profileCount(const IniFile &ini, const QString &key)
{
    bool ok = false;
    const int n = QLocale::c().toInt(profileText(ini, QStringLiteral("Version"), key), &ok);
    // A count beyond any sane table would only mean a damaged file.
    return ok && n > 0 ? qMin(n, 10000) : 0;
}
} // namespace

void VersionTable::load(const QString &path)
{
    m_current.clear();
    m_soft.clear();
    m_pairs.clear();
    const IniFile ini(path);
    m_current = profileText(ini, QStringLiteral("Version"), QStringLiteral("CurrentVersion"));
    const int softCount = profileCount(ini, QStringLiteral("SoftVersionCount"));
    const int firmCount = profileCount(ini, QStringLiteral("FirmVersionCount"));
    for (int i = 0; i < softCount; ++i)
        m_soft << profileText(ini, QStringLiteral("Soft"),
                              QStringLiteral("Version") + QString::number(i));
    for (int i = 0; i < firmCount; ++i) {
        const QString v =
            profileText(ini, QStringLiteral("Firm"), QStringLiteral("Firm") + QString::number(i));
        // A Firm entry holds the software, then the firmware, as its first and last four
        // characters. "V200-V201" gives (V200, V201), and a four-character entry pairs with
        // itself.
        m_pairs.append({v.left(4), v.right(4)});
    }
}

bool VersionTable::isPaired(const QString &soft, const QString &firm) const
{
    // With only (V200, V201) listed, isPaired("V200", "V200") is false, because V200 is listed but
    // not with V200.
    bool listed = false;
    for (const auto &p : m_pairs) {
        if (p.first != soft)
            continue;
        if (p.second == firm)
            return true;
        listed = true;
    }
    // Where the table says nothing about this program's version (or there
    // is no table), it opens its own files and radios.
    return !listed && soft == firm && soft == QLatin1String(kSoftwareVersion);
}

QString VersionTable::softwareFor(const QString &firm) const
{
    for (const auto &p : m_pairs)
        if (p.second == firm)
            return p.first;
    return QString();
}

bool VersionTable::isValidVersion(const QString &text)
{
    QString t = text;
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    const int nul = t.indexOf(QChar(0));
    // Text after a NUL is dropped, so "V200" followed by a NUL and padding passes.
    if (nul >= 0)
        t.truncate(nul);
    if (t.size() != 4 || t.at(0) != QLatin1Char('V'))
        return false;
    for (int i = 1; i < 4; ++i)
        if (!t.at(i).isDigit() || t.at(i).unicode() > '9')
            return false;
    return true;
}

QString VersionTable::shown(const QString &version)
{
    return version.left(2) + QLatin1Char('.') + version.right(2);
}

QString VersionTable::offerText(const LanguageTexts &texts, const QString &soft,
                                const QString &firm, int kind)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = texts.text(9062);
    // Any kind other than 0 and 1 appends the bare shown firmware to text 9062, with no line break
    // or label.
    if (kind == 0)
        out += crlf + texts.text(9060) + QLatin1Char(' ') + shown(firm);
    else if (kind == 1)
        out += crlf + texts.text(9064) + QLatin1Char(' ') + shown(firm);
    else
        out += shown(firm);
    out += crlf + texts.text(9061) + QLatin1Char(' ') + shown(soft);
    return out;
}

QString VersionTable::programFor(const QString &rootFolder, const QString &soft,
                                 const QString &programName)
{
    return QDir::cleanPath(rootFolder + QLatin1Char('/') + soft + QLatin1Char('/') + programName);
}

bool VersionTable::startPairedProgram(const QString &rootFolder, const QString &firm,
                                      const QString &programName, UserPrompt &prompt) const
{
    const QString soft = softwareFor(firm);
    const QString program = soft.isEmpty() ? QString() : programFor(rootFolder, soft, programName);
    // An unpaired firmware, a file that is not executable and a failed start all end in the same
    // message. The program starts in its own folder.
    if (program.isEmpty() || !QFileInfo(program).isExecutable() ||
        !QProcess::startDetached(program, {}, QFileInfo(program).absolutePath())) {
        prompt.showText(9063, MessageIcon::Information);
        return false;
    }
    return true;
}

} // namespace m52t
