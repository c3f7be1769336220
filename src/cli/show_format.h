#pragma once
// What `show` prints: a document as JSON (the stable form scripts read, raw
// values) and as readable text in the words of the printed report.
#include "print/report.h"

#include <QJsonObject>
#include <QTextStream>
#include <QVector>

namespace m52t {
class LanguageTexts;
struct Workspace;
} // namespace m52t

namespace m52t::cli {

QJsonObject documentJson(const Workspace &ws);
// The report's pages of every section (the channel list), in the language of
// texts: what the pages show.
QVector<ReportPage> shownPages(const Workspace &ws, const LanguageTexts &texts, bool useOffset);
// Each section's printed lines, each line its texts in order (a label, its
// value, ...), keyed by the section's name: the "shown" member of the JSON.
QJsonObject shownJson(const QVector<ReportPage> &pages);
// The identity line of doc, the pages without their heads, then what the
// report does not print (FM presets, test frequencies) from doc.
void printText(QTextStream &out, const QJsonObject &doc, const QVector<ReportPage> &pages);

} // namespace m52t::cli
