// Whatever a radio holds, the program carries what it does not understand:
// for any image, decode -> encode -> decode gives the same document and the
// same data file bytes.
#include "app/app_settings.h"
#include "channels/tone_list.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/workspace.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace m52t;

namespace {

// What one decode yields: the document, the band state and the saved-file bytes, so two decodes
// can be compared field by field.
struct Decoded {
    Document doc;
    QString modelCode;
    QString bandText;
    int bandCode = 0;
    QByteArray file; // the data file and side file a save would write
};

Decoded decode(Workspace &ws, const QByteArray &image)
{
    // Decodes into the caller's workspace, so a following encodeImage works on this result.
    ws.image.setBytes(0, image);
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);
    // The snapshot is taken on a copy, leaving ws as decoded; default AppSettings keep the file
    // bytes independent of local settings.
    Workspace saved = ws;
    takeSnapshot(saved, AppSettings());
    return {ws.doc, ws.band.modelCode, ws.band.bandText, ws.band.bandCode(),
            serializeDocument(saved.copy) + serializeSide(saved.copy.side)};
}

// The first field where two decodes differ, empty when they agree.
QString difference(const Decoded &a, const Decoded &b)
{
    // Channel lists are compared first; the first index that differs is named by its channel
    // number, else only the counts differ.
    if (!(a.doc.channels == b.doc.channels)) {
        for (int i = 0; i < qMin(a.doc.channels.count(), b.doc.channels.count()); ++i)
            if (!(a.doc.channels.at(i) == b.doc.channels.at(i)))
                return QStringLiteral("channel %1").arg(a.doc.channels.at(i).channelNo);
        return QStringLiteral("channel count");
    }
    if (a.doc.testPairs != b.doc.testPairs)
        return QStringLiteral("test pairs");
    if (a.modelCode != b.modelCode || a.bandText != b.bandText || a.bandCode != b.bandCode ||
        !(a.doc.identity == b.doc.identity))
        return QStringLiteral("identity");
    // Reports the first differing byte of the saved files, or their sizes when one is a prefix of
    // the other.
    if (a.file != b.file) {
        for (int i = 0; i < a.file.size(); ++i)
            if (a.file[i] != b.file[i])
                return QStringLiteral("data file byte %1").arg(i);
        return QStringLiteral("data file size");
    }
    return QString();
}

QByteArray slotImage(const QByteArray &slot, quint8 bandCode)
{
    // Everything outside the given slot, the in-use mark, the model code and the band code stays
    // erased.
    QByteArray image(RadioImage::kSize, char(0xFF));
    image.replace(0, slot.size(), slot);
    image[0x0800] = char(0xFE); // channel 1 in use
    image.replace(0x0B00, 5, "KQ517");
    image[0x0B07] = char(bandCode);
    return image;
}

} // namespace

class TestImageRoundTrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unknownValuesCarried_data();
    void unknownValuesCarried();
    void randomImages();
};

void TestImageRoundTrip::unknownValuesCarried_data()
{
    QTest::addColumn<QByteArray>("slot"); // channel 1
    QTest::addColumn<int>("bandCode");
    QTest::addColumn<int>("rxTone"); // as decoded
    QTest::addColumn<QString>("rxToneText");
    // Eight frequency bytes; the tone bytes after them start at offset 8, and bit 0x80 of byte 10
    // is the polarity bit.
    const QByteArray freq = QByteArray::fromHex("0299795402997954");
    // Known codes decode to a tone list index (167, 166); unknown ones decode to kRawToneFirst
    // plus the code, plus 0x100 with the polarity bit, e.g. A7 with the bit gives kRawToneFirst +
    // 0x1A7, and have no tone text.
    QTest::newRow("DCS 017I") << freq + QByteArray::fromHex("3300800000000000") << 0 << 167
                              << "017I";
    QTest::newRow("DCS 765N") << freq + QByteArray::fromHex("A600000000000000") << 0 << 166
                              << "765N";
    QTest::newRow("code A7 with the polarity bit")
        << freq + QByteArray::fromHex("A700800000000000") << 0 << kRawToneFirst + 0x1A7 << "";
    QTest::newRow("code FF with the polarity bit")
        << freq + QByteArray::fromHex("FF00800000000000") << 0 << kRawToneFirst + 0x1FF << "";
    QTest::newRow("code C8 without it")
        << freq + QByteArray::fromHex("C800000000000000") << 0 << kRawToneFirst + 0xC8 << "";
    QTest::newRow("CTCSS 67.0 with the polarity bit")
        << freq + QByteArray::fromHex("0100800000000000") << 0 << kRawToneFirst + 0x101 << "";
    QTest::newRow("off with the polarity bit")
        << freq + QByteArray::fromHex("0000800000000000") << 0 << kRawToneFirst + 0x100 << "";
    // Band codes outside the table (15, 0xFF, 18) must still be kept and written back unchanged.
    QTest::newRow("band code 15") << freq + QByteArray::fromHex("0100000000000000") << 15 << 1
                                  << "67.0";
    QTest::newRow("band code FF") << freq + QByteArray::fromHex("0100000000000000") << 0xFF << 1
                                  << "67.0";
    QTest::newRow("band code 18") << freq + QByteArray::fromHex("0100000000000000") << 18 << 1
                                  << "67.0";
}

void TestImageRoundTrip::unknownValuesCarried()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, bandCode);
    QFETCH(int, rxTone);
    QFETCH(QString, rxToneText);
    const QByteArray image = slotImage(slot, quint8(bandCode));
    Workspace ws;
    const Decoded first = decode(ws, image);
    QCOMPARE(first.doc.channels.count(), 1);
    QCOMPARE(int(first.doc.channels.at(0).rxTone), rxTone);
    QCOMPARE(toneText(rxTone, QStringLiteral("OFF")), rxToneText);
    QCOMPARE(first.bandCode, bandCode);
    encodeImage(ws);
    // The slot's tone bytes and the band code go back as they came.
    QCOMPARE(ws.image.bytes(8, 1), slot.mid(8, 1));
    QCOMPARE(ws.image.at(10) & 0x80, quint8(slot[10]) & 0x80);
    QCOMPARE(int(ws.image.at(0x0B07)), bandCode);
    const Decoded second = decode(ws, ws.image.toByteArray());
    QCOMPARE(difference(first, second), QString());
    // The data file holds the band code as it came.
    QCOMPARE(int(quint8(first.file[8069])), bandCode);
}

void TestImageRoundTrip::randomImages()
{
    // A fixed seed makes each run use the same 3000 images, so a failure reported by its index can
    // be rebuilt.
    QRandomGenerator random(0x52A7);
    for (int n = 0; n < 3000; ++n) {
        QByteArray image(RadioImage::kSize, Qt::Uninitialized);
        for (char &b : image)
            b = char(random.bounded(256));
        Workspace ws;
        const Decoded first = decode(ws, image);
        // The encoding used for writing to the radio must decode back to the same document and
        // file bytes.
        encodeImageForWrite(ws);
        const Decoded second = decode(ws, ws.image.toByteArray());
        const QString diff = difference(first, second);
        if (!diff.isEmpty())
            QFAIL(qPrintable(QStringLiteral("image %1 of the seed: %2").arg(n).arg(diff)));
    }
}

QTEST_GUILESS_MAIN(TestImageRoundTrip)
#include "tst_image_round_trip.moc"
