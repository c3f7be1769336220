#pragma once
// What `show` prints: a document as JSON (the stable form scripts read) and
// as readable text made from that JSON.
#include <QJsonObject>
#include <QTextStream>

namespace m52t {
struct Workspace;
}

namespace m52t::cli {

QJsonObject documentJson(const Workspace &ws);
void printText(QTextStream &out, const QJsonObject &doc);

} // namespace m52t::cli
