#pragma once
// The differences between two documents, field by field, in the words of the
// windows: the page, the label of the control and the values as shown
// ("Channel 37 RX Frequency (MHz): 440.00000 -> 441.00000"). Channels are
// matched by their number 1..128. Used by m52t-cli diff, the compare
// dialogs and the message of a failed verify.
#include <QList>
#include <QString>
#include <array>

namespace m52t {

class LanguageTexts;
class RadioImage;
struct Document;
struct Workspace;

struct FieldChange {
    QString key;   // stable for scripts: "channel.37.rxFrequency", "scan.priority1"
    QString label; // in the window's words: "Channel 37 RX Frequency (MHz)"
    QString before;
    QString after;
};

// The document being edited with the model and band in force (the workspace
// keeps them beside the records until a save), as a file would hold it.
Document documentInForce(const Workspace &ws);

QList<FieldChange> diffDocuments(const Document &a, const Document &b, const LanguageTexts &texts);

// "label: before → after".
QString changeLine(const FieldChange &change);
// The changes as a JSON array of {key, label, before, after}.
QByteArray changesJson(const QList<FieldChange> &changes);

// The fields that the byte at a radio address holds, as labels, found by
// decoding the image with and without the byte changed to `other`. Empty when
// no field of the document uses that byte.
QStringList fieldsAtAddress(const RadioImage &image, int address, quint8 other,
                            const LanguageTexts &texts);

} // namespace m52t
