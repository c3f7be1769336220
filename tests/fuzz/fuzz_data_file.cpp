// Data file bytes -> parse -> show (text and JSON) -> save -> parse: the two
// documents are the same.
#include "app/texts.h"
#include "cli/show_format.h"
#include "document/data_file.h"
#include "document/workspace.h"
#include "fuzz_targets.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QTextStream>

namespace m52t::fuzz {

int dataFile(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    Workspace ws;
    if (!parseDocument(bytes, ws.doc))
        return 0;
    // Show it as the command line does, in both forms, with the report's
    // texts (numbers without a language file show empty texts).
    const QJsonObject json = cli::documentJson(ws);
    const QVector<ReportPage> pages = cli::shownPages(ws, LanguageTexts(), true);
    FUZZ_CHECK(!pages.isEmpty());
    QString text;
    QTextStream out(&text);
    cli::printText(out, json, pages);
    out.flush();
    FUZZ_CHECK(!QJsonDocument(cli::shownJson(pages)).toJson().isEmpty());
    FUZZ_CHECK(!QJsonDocument(json).toJson().isEmpty());

    // What is saved reads back as the same document, and saves the same.
    const QByteArray saved = serializeDocument(ws.doc);
    FUZZ_CHECK(saved.size() == 8597);
    Workspace back;
    FUZZ_CHECK(parseDocument(saved, back.doc));
    const QByteArray again = serializeDocument(back.doc);
    FUZZ_CHECK(again == saved);
    FUZZ_CHECK(cli::documentJson(back) == cli::documentJson(ws));
    return 0;
}

} // namespace m52t::fuzz
