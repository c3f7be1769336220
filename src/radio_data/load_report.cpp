/*
 * Finds channel records that a loaded file or a read cannot use, and turns them into one message
 * for the user. dropDamagedChannels filters a table on opening: it checks each record in order for
 * range, an earlier duplicate and a damaged receive text. damagedReadChannels only lists damaged
 * receives and changes nothing. loadReportText picks the file wording or the radio wording and
 * fills numbered language texts.
 */
#include "radio_data/load_report.h"
#include "app/texts.h"
#include "radio_data/channel_record.h"
#include "radio_data/fixed_text.h"

#include <QSet>

namespace m52t {

namespace {

bool allDigits(const QString &t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A language text with its %1, %2 filled; without the text, its number and
// the values still say what happened.
QString fill(const LanguageTexts &texts, int number, const QStringList &values)
{
    QString t = texts.text(number);
    // Without the text, for example "#9091 3".
    if (t.isEmpty())
        return QStringLiteral("#%1 ").arg(number) + values.join(QLatin1Char(' '));
    for (const QString &v : values)
        t = t.arg(v);
    return t;
}

// "group 1 position 3, group 2 position 16"
QString positions(const QList<int> &channels, const LanguageTexts &texts)
{
    QStringList out;
    for (int n : channels)
        out << fill(texts, 9094, {QString::number(groupOf(n)), QString::number(positionOf(n))});
    return out.join(QStringLiteral(", "));
}

} // namespace

bool isDamagedReceive(const QString &rxFre)
{
    const QString t = readBack(rxFre);
    // readBack runs first, so a padded "FFFFFFFF" counts as blank. "12345678" is valid;
    // "123456789" and "14A.5" are damaged.
    if (t.isEmpty() || t == QLatin1String("FFFFFFFF"))
        return false;
    return t.size() > 8 || !allDigits(t);
}

LoadReport dropDamagedChannels(ChannelTable &table)
{
    LoadReport report;
    ChannelTable kept;
    QSet<int> seen;
    for (const ChannelRecord &r : table.records()) {
        // Each record is counted under the first reason it meets. A record with a damaged receive
        // is not added to seen, so a later valid record with the same number is kept.
        if (r.channelNo < 1 || r.channelNo > ChannelTable::kMaxChannels) {
            ++report.numberedOutside;
        } else if (seen.contains(r.channelNo)) {
            ++report.numberedTwice;
        } else if (isDamagedReceive(r.rxFre)) {
            report.badReceive << r.channelNo;
        } else {
            seen.insert(r.channelNo);
            kept.append(r);
        }
    }
    // The table is replaced only when something was dropped.
    if (!report.isEmpty())
        table = kept;
    return report;
}

LoadReport damagedReadChannels(const ChannelTable &table)
{
    LoadReport report;
    for (const ChannelRecord &r : table.records())
        if (isDamagedReceive(r.rxFre))
            report.badReceive << r.channelNo;
    return report;
}

QString loadReportText(const LoadReport &report, const LanguageTexts &texts, bool fromRadio)
{
    if (report.isEmpty())
        return QString();
    // The radio wording lists only the damaged receives; the two counts are not part of it.
    if (fromRadio)
        return fill(texts, 9095, {positions(report.badReceive, texts)});
    QStringList lines{fill(texts, 9090, {QString::number(report.count())})};
    if (report.numberedOutside)
        lines << fill(texts, 9091, {QString::number(report.numberedOutside)});
    if (report.numberedTwice)
        lines << fill(texts, 9092, {QString::number(report.numberedTwice)});
    if (!report.badReceive.isEmpty())
        lines << fill(texts, 9093, {positions(report.badReceive, texts)});
    return lines.join(QLatin1Char('\n'));
}

} // namespace m52t
