#pragma once
// Models, bands and the identity of the current document.
#include <QString>
#include <QStringList>

namespace m52t {

class RadioImage;
struct Document;

// The model and band in force (ModelCode, BandText and the band limits).
struct BandState {
    QString modelCode = QStringLiteral("KQ517");
    QString bandText = QStringLiteral("400 - 480 MHz");
    int bandLow = 400;  // MHz
    int bandHigh = 480; // MHz

    // Sets the band text and derives the limits; an empty or malformed text
    // keeps the previous limits, since every frequency rule needs finite ones.
    // The code follows the text (0 for a text not in the table).
    void setBandText(const QString &text);
    // A code without a band text (from a radio or a file) gives an empty
    // text and is itself kept, so it is saved and written back unchanged.
    void setBandCode(int code);
    int bandCode() const;

private:
    bool m_unlisted = false; // the code has no text; m_unlistedCode holds it
    int m_unlistedCode = 0;
};

// One row of the band table.
struct BandEntry {
    int code;
    const char *text;
};
// The band table in band-code order (0..14, 16, 17, 32).
const QList<BandEntry> &bandTable();
// The eighteen band texts in the order the model dialog lists them:
// codes 0..14, then 16, 32, 17.
QStringList bandTextsForModelDialog();
// The eighteen band texts in band-code order.
QStringList bandTextsByCode();

QString bandTextOf(int code);        // empty for a code without a text
int bandCodeOf(const QString &text); // 0 for an unknown text

struct ModelEntry {
    const char *name;
    const char *band;
};
const QList<ModelEntry> &modelTable();
QStringList modelNames();

extern const char kModelCode[]; // "KQ517", the code of every listed model

QString modelCodeOfName(const QString &name);
// A code other than kModelCode is its own name, or empty when it holds a
// character that cannot be shown.
QString modelNameOf(const QString &code, const QString &bandText);
// The band of a listed model name, empty for another name.
QString bandOfModel(const QString &name);

// Identity bytes 0x0B00..0x0B0B of the image.
void decodeIdentity(const RadioImage &image, Document &doc, BandState &band);
void encodeIdentity(RadioImage &image, Document &doc, const BandState &band);

} // namespace m52t
