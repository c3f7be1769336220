/*
 * Finds each caption and message text by number in the language file. The number picks a section
 * through the ranges in kSections, and the number itself is the key. load reads every entry once
 * into a hash keyed by section and key in lower case. text looks a number up there and trims,
 * unquotes and shortens the value.
 */
#include "app/texts.h"
#include "app/ini_file.h"

#include <QFile>

namespace m52t {

namespace {
struct Range {
    int first;
    const char *section;
};
// Ordered by first number; a number belongs to the last range it reaches.
const Range kSections[] = {
    {9000, "Msg"},      {10000, "Menu"},        {11000, "ToolBar"},     {12000, "Main"},
    {13000, "Model"},   {14000, "ChannelInfo"}, {15000, "ChannelEdit"}, {16000, "Option"},
    {17000, "Radio"},   {18000, "DTMF"},        {19000, "TestFre"},     {20000, "EMG"},
    {21000, "Local"},   {22000, "Port"},        {23000, "Lang"},        {24000, "About"},
    {25000, "KeySet"},  {26000, "ScanSet"},     {27000, "AlertSet"},    {28000, "CHEdit"},
    {29000, "CHBatch"}, {30000, "Others"},
};
// A newline cannot occur inside a line split on newlines, so "a"+"bc" and "ab"+"c" give different
// keys.
QString hashKey(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('\n') + key.toLower();
}
} // namespace

QString LanguageTexts::sectionOf(int number)
{
    const char *section = "OTHER";
    // Example: 12017 passes 9000, 10000, 11000 and 12000, so it is in "Main"; numbers below 9000
    // get "OTHER".
    for (const Range &r : kSections)
        if (number >= r.first)
            section = r.section;
    return QLatin1String(section);
}

bool LanguageTexts::load(const QString &path)
{
    m_path = path;
    m_values.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Parse once into a table: lookups happen for every caption of every window.
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    const auto lines = text.split(QLatin1Char('\n'));
    // Splitting on '\n' alone still works for CRLF files, because trimming removes the '\r'.
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            // A header with no closing bracket keeps the current section.
            if (close > 0)
                section = line.mid(1, close - 1).trimmed();
            continue;
        }
        // Only ';' marks a comment here; a line starting with '#' that holds '=' is read as an
        // entry.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = hashKey(section, line.left(eq).trimmed());
        if (!m_values.contains(key)) // the first occurrence wins, as the profile API reads it
            m_values.insert(key, line.mid(eq + 1));
    }
    return true;
}

QString LanguageTexts::text(int number) const
{
    QString v = m_values.value(hashKey(sectionOf(number), QString::number(number)));
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    // The lookup buffer holds 254 characters.
    if (v.size() > 254)
        v.truncate(254);
    // A NUL character ends the text, and what follows it is dropped.
    const int nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v.truncate(nul);
    return v.trimmed();
}

} // namespace m52t
