/*
 * Maps between the identity bytes of the radio image and the model and band in force, using two
 * fixed tables: band codes to band texts, and listed model names to their bands. decodeIdentity
 * reads the model code from bytes 0x0B00..0x0B06 and the band code from 0x0B07 into both the
 * document and the BandState. encodeIdentity goes the other way, taking the BandState as the
 * source and copying it into the document first. BandState parses the low and high MHz out of a
 * band text and keeps a code that has no text, so it round-trips unchanged. The lookups are linear
 * scans; unknown input gives an empty text, code 0 or the input itself.
 */
#include "radio_data/identity.h"
#include "radio_data/document.h"
#include "radio_data/fixed_text.h"
#include "radio_data/radio_image.h"

#include <QLocale>

namespace m52t {

const char kModelCode[] = "KQ517";

namespace {
const QList<BandEntry> kBands = {
    {0, "400 - 480 MHz"},  {1, "430 - 450 MHz"},  {2, "400 - 440 MHz"},  {3, "440 - 512 MHz"},
    {4, "446 - 447 MHz"},  {5, "450 - 480 MHz"},  {6, "430 - 440 MHz"},  {7, "430 - 480 MHz"},
    {8, "136 - 174 MHz"},  {9, "136 - 150 MHz"},  {10, "150 - 174 MHz"}, {11, "136 - 145 MHz"},
    {12, "145 - 174 MHz"}, {13, "144 - 146 MHz"}, {14, "144 - 148 MHz"}, {16, "350 - 400 MHz"},
    {17, "300 - 350 MHz"}, {32, "450 - 520 MHz"},
};
const QList<ModelEntry> kModels = {
    {"KQ-M52T", "400 - 480 MHz"}, {"KQ-M56T", "446 - 447 MHz"}, {"KQ-M21T", "136 - 174 MHz"},
    {"KQ-M46T", "350 - 400 MHz"}, {"KQ-M41T", "300 - 350 MHz"},
};

// Cuts at the NUL before dropping blanks, the reverse of readBack: "AB \0xx" gives "AB" here but
// "AB " there.
QString cutAndTrim(const QString &code)
{
    QString t = code;
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0)
        t.truncate(nul);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// The three-digit number at a position of a band text.
bool bandNumber(const QString &text, int pos, int *out)
{
    // Needs three characters from pos; "400 - 480 MHz" gives 400 at position 0 and 480 at position
    // 6. The C locale keeps digit parsing independent of the user's locale.
    if (text.size() < pos + 3)
        return false;
    bool ok = false;
    const int v = QLocale::c().toInt(text.mid(pos, 3).trimmed(), &ok);
    if (ok)
        *out = v;
    return ok;
}
} // namespace

const QList<BandEntry> &bandTable()
{
    return kBands;
}
const QList<ModelEntry> &modelTable()
{
    return kModels;
}

QStringList bandTextsByCode()
{
    QStringList out;
    for (const BandEntry &b : kBands)
        out << QLatin1String(b.text);
    return out;
}

QStringList bandTextsForModelDialog()
{
    QStringList out;
    // Dialog order, with 32 placed before 17.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 32, 17})
        out << bandTextOf(code);
    return out;
}

QString bandTextOf(int code)
{
    for (const BandEntry &b : kBands)
        if (b.code == code)
            return QLatin1String(b.text);
    return QString();
}

int bandCodeOf(const QString &text)
{
    for (const BandEntry &b : kBands)
        if (text == QLatin1String(b.text))
            return b.code;
    // An unknown text gives 0, the same code as the first band.
    return 0;
}

QStringList modelNames()
{
    QStringList out;
    for (const ModelEntry &m : kModels)
        out << QLatin1String(m.name);
    return out;
}

QString modelCodeOfName(const QString &name)
{
    const QString t = cutAndTrim(name);
    for (const ModelEntry &m : kModels)
        if (t == QLatin1String(m.name))
            return QLatin1String(kModelCode);
    return t;
}

QString modelNameOf(const QString &code, const QString &bandText)
{
    const QString t = cutAndTrim(code);
    if (t != QLatin1String(kModelCode)) {
        // Control characters of a damaged file or radio are not shown.
        for (QChar c : t)
            if (!c.isPrint())
                return QString();
        return t;
    }
    // For the shared code, the band chooses the name: the first model whose band text matches.
    for (const ModelEntry &m : kModels)
        if (bandText == QLatin1String(m.band))
            return QLatin1String(m.name);
    return QStringLiteral("Unknown");
}

QString bandOfModel(const QString &name)
{
    for (const ModelEntry &m : kModels)
        if (name == QLatin1String(m.name))
            return QLatin1String(m.band);
    return QString();
}

void BandState::setBandText(const QString &text)
{
    bandText = text;
    m_unlisted = false;
    int low = 0, high = 0;
    // Both numbers must parse and low must be below high; otherwise bandLow and bandHigh keep
    // their earlier values.
    if (bandNumber(text, 0, &low) && bandNumber(text, 6, &high) && low < high) {
        bandLow = low;
        bandHigh = high;
    }
}

void BandState::setBandCode(int code)
{
    setBandText(bandTextOf(code));
    // Must follow setBandText, which clears m_unlisted. Code 15 has no row, so the text is empty
    // and bandCode() returns 15.
    m_unlisted = bandText.isEmpty();
    m_unlistedCode = code;
}

int BandState::bandCode() const
{
    return m_unlisted ? m_unlistedCode : bandCodeOf(bandText);
}

void decodeIdentity(const RadioImage &image, Document &doc, BandState &band)
{
    // Stops at a NUL or an erased 0xFF byte, within seven bytes.
    const QByteArray code = takeUntil(image.bytes(0x0B00, 7), 7, true, true);
    QString text = fromSingleByte(code);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    doc.identity.modelCode = text;
    band.modelCode = text;
    doc.identity.bandCode = image.at(0x0B07);
    band.setBandCode(image.at(0x0B07));
}

void encodeIdentity(RadioImage &image, Document &doc, const BandState &band)
{
    // The document takes the model and band from the BandState before the bytes are written, so
    // both hold the same identity.
    doc.identity.modelCode = band.modelCode;
    doc.identity.bandCode = qint16(band.bandCode());
    // The code is cut to seven bytes; shorter codes are padded with zero bytes up to 0x0B06.
    const QByteArray code = toSingleByte(cutAndTrim(band.modelCode)).left(7);
    for (int i = 0; i < 7; ++i)
        image.set(0x0B00 + i, i < code.size() ? quint8(code[i]) : quint8(0));
    image.set(0x0B07, quint8(doc.identity.bandCode));
    image.setBytes(0x0B08, QByteArrayLiteral("V200"));
}

} // namespace m52t
