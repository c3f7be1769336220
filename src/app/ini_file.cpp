/*
 * Keeps an ini file as its raw lines, so an edit changes only the line of one key and the rest of
 * the file stays as written. load splits the text into lines. findSection and findKey scan those
 * lines with isHeader and parseKey, comparing names without regard to case. value, contains and
 * setValue are built on those two searches. save joins the lines with CRLF and writes them through
 * writeFileAtomically to the path last given to load or saveAs.
 */
#include "app/ini_file.h"

#include "app/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace m52t {

bool IniFile::load(const QString &path)
{
    m_path = path;
    m_lines.clear();
    QFile f(path);
    // On failure the lines stay empty but m_path is kept, so a later save creates the file at that
    // path.
    m_exists = f.open(QIODevice::ReadOnly);
    if (!m_exists)
        return false;
    QString text = QString::fromUtf8(f.readAll());
    // A leading byte-order mark would otherwise sit before a first "[" and hide that header.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF is replaced before a lone CR, so "a\r\nb" gives one line break, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and ""; dropping the last empty entry stops each save, which
    // adds its own final CRLF, from adding a blank line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return true;
}

static bool isHeader(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    // Text after the closing bracket is ignored: "[Main] x" is the section "Main".
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')))
        return false;
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    if (name)
        *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool IniFile::parseKey(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const int eq = t.indexOf(QLatin1Char('='));
    // Skips lines with no '=' and lines with an empty key, such as "=x".
    if (eq <= 0)
        return false;
    if (key)
        *key = t.left(eq).trimmed();
    if (value) {
        QString v = t.mid(eq + 1).trimmed();
        // A value quoted as a whole keeps its inner blanks.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

int IniFile::findSection(const QString &section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i)
        if (isHeader(m_lines[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    QString k;
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        // A key is searched only up to the next header, and the first match wins.
        if (isHeader(m_lines[i], nullptr))
            break;
        if (parseKey(m_lines[i], &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    if (s < 0)
        return QString();
    const int k = findKey(s, key);
    if (k < 0)
        return QString();
    QString v;
    parseKey(m_lines[k], nullptr, &v);
    return v;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // The value is written as given, with no quotes added, and is read back trimmed.
    const QString line = key + QLatin1Char('=') + value;
    int s = findSection(section);
    if (s < 0) {
        // A blank line separates the new section from earlier text, unless the file is empty or
        // already ends blank.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(line);
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        m_lines[k] = line;
        return;
    }
    // Append after the last non-blank line of the section.
    int insertAt = s + 1;
    // Example: a header at 3, keys at 4 and 5, a blank line at 6 and a header at 7 give insertAt
    // 6, so the new key goes before the blank line.
    for (int i = s + 1; i < m_lines.size() && !isHeader(m_lines[i], nullptr); ++i)
        if (!m_lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    m_lines.insert(insertAt, line);
}

bool IniFile::save() const
{
    if (m_path.isEmpty())
        return false;
    // The result of mkpath is not checked; a missing folder shows up as a failed write.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return writeFileAtomically(m_path,
                               m_lines.join(QLatin1String("\r\n")).toUtf8() + QByteArray("\r\n"));
}

bool IniFile::saveAs(const QString &path)
{
    // m_path changes before the write, so later saves go to the new path even when this one fails.
    m_path = path;
    return save();
}

} // namespace m52t
