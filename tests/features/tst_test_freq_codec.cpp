// Test-frequency pairs: packed BCD halves, column 1 first, "00000000" read as
// no frequency.
#include "document/image_codec.h"
#include "document/workspace.h"
#include "features/test_freq_codec.h"
#include "radio_data/feature_records.h"

#include "support/records.h"

#include <QtTest>

using namespace m52t;
using namespace m52t::testing;

// Tests how the sixteen test-frequency pairs in a radio image are decoded and encoded. Each pair
// takes eight bytes, starting at 2560, with column one's four bytes first and then column two's,
// and each half reads as eight capital hex digits. Data rows check that decoding turns all-zero
// and erased halves into "FFFFFFFF", and that encoding pads, trims, cuts and blanks the text.
// Other tests check where each pair lands when the whole image is encoded, that pair numbers
// outside 1..16 change nothing, and that a blank image decodes with no frequency in any pair.
class TestTestFreqCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodeHalf_data();
    void decodeHalf();
    void encodeHalf_data();
    void encodeHalf();
    void pairPositions_data();
    void pairPositions();
    void pairNumberOutsideRange();
    void decodePassOnErasedOrZeroImage_data();
    void decodePassOnErasedOrZeroImage();
};

void TestTestFreqCodec::decodeHalf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("435.1") << QByteArray("43 51 00 00") << "43510000";
    QTest::newRow("all zero is no frequency") << QByteArray("00 00 00 00") << "FFFFFFFF";
    QTest::newRow("erased") << QByteArray("FF FF FF FF") << "FFFFFFFF";
    QTest::newRow("leading zero digit") << QByteArray("01 23 45 67") << "01234567";
    QTest::newRow("hex digits as capitals") << QByteArray("AB CD EF 12") << "ABCDEF12";
}

void TestTestFreqCodec::decodeHalf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The same bytes in both halves of pair 1.
    const RadioImage img = imageWith(2560, bytes + ' ' + bytes);
    TestFreqPair p;
    decodeTestPair(img, 1, p);
    QCOMPARE(p.columnOneFre, text);
    QCOMPARE(p.columnTwoFre, text);
}

void TestTestFreqCodec::encodeHalf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("435.1") << "43510000" << QByteArray("43 51 00 00");
    // Empty text encodes as erased FF bytes, not as zeros, even though all-zero bytes also decode
    // as no frequency.
    QTest::newRow("empty") << "" << QByteArray("FF FF FF FF");
    QTest::newRow("no frequency") << "FFFFFFFF" << QByteArray("FF FF FF FF");
    // Text shorter than eight digits is padded on the right with 0, so "4351" gives the same bytes
    // as "43510000".
    QTest::newRow("short text padded with 0") << "4351" << QByteArray("43 51 00 00");
    QTest::newRow("odd digit count") << "1361" << QByteArray("13 61 00 00");
    QTest::newRow("trailing blanks dropped") << "43510000  " << QByteArray("43 51 00 00");
    QTest::newRow("only blanks is empty") << "        " << QByteArray("FF FF FF FF");
    // Everything from the NUL character on is ignored, so this row ends up like the short-text
    // row.
    QTest::newRow("cut at NUL") << QStringLiteral("4351") + QChar(0) + "999"
                                << QByteArray("43 51 00 00");
    QTest::newRow("longer than eight cut") << "4351000099" << QByteArray("43 51 00 00");
}

void TestTestFreqCodec::encodeHalf()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    RadioImage img;
    // Every byte starts as 0xEE, which no row produces. The checks at 2559 and 2568 then show that
    // the encoder writes exactly bytes 2560..2567 and nothing on either side.
    img.fillAll(0xEE);
    TestFreqPair p{text, text};
    encodeTestPair(img, 1, p);
    QCOMPARE(hexAt(img, 2560, 8), spacedHex(bytes + ' ' + bytes));
    QCOMPARE(img.at(2559), quint8(0xEE));
    QCOMPARE(img.at(2568), quint8(0xEE));
}

void TestTestFreqCodec::pairPositions_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("offset");
    QTest::newRow("pair 1") << 1 << 2560;
    QTest::newRow("pair 2") << 2 << 2568;
    // Pair n starts at 2560 + 8*(n-1). For pair 11 that is 2560 + 80 = 2640, and for pair 16 it is
    // 2560 + 120 = 2680.
    QTest::newRow("pair 11") << 11 << 2640;
    QTest::newRow("pair 12") << 12 << 2648;
    QTest::newRow("pair 16") << 16 << 2680;
}

void TestTestFreqCodec::pairPositions()
{
    QFETCH(int, pair);
    QFETCH(int, offset);
    Workspace ws;
    // Default-constructed pairs are expected to encode as eight FF bytes, which the loop below
    // checks for every other pair.
    ws.doc.testPairs.fill(TestFreqPair());
    // The first braced value goes into columnTwoFre, as the "x"/"y" test also shows. Column one
    // therefore holds "43510000", which is why 43 51 comes first at the offset.
    ws.doc.testPairs[pair - 1] = {QStringLiteral("14600000"), QStringLiteral("43510000")};
    encodeImage(ws);
    // Column 1 first, then column 2.
    QCOMPARE(hexAt(ws.image, offset, 8), QByteArray("43 51 00 00 14 60 00 00"));
    for (int n = 1; n <= 16; ++n)
        if (n != pair)
            QCOMPARE(hexAt(ws.image, 2560 + 8 * (n - 1), 8), QByteArray("FF FF FF FF FF FF FF FF"));

    std::array<TestFreqPair, 16> back;
    decodeTestPairs(ws.image, back);
    QCOMPARE(back[pair - 1].columnOneFre, QStringLiteral("43510000"));
    QCOMPARE(back[pair - 1].columnTwoFre, QStringLiteral("14600000"));
}

void TestTestFreqCodec::pairNumberOutsideRange()
{
    RadioImage img;
    img.fillAll(0xEE);
    const RadioImage before = img;
    // Pair numbers 0, -1 and 17 are all outside 1..16, and encoding them must leave the image
    // equal to its saved copy.
    for (int pair : {0, -1, 17})
        encodeTestPair(img, pair, {QStringLiteral("43510000"), QStringLiteral("43510000")});
    QVERIFY(img == before);
    // Braced order fills columnTwoFre first, so columnOneFre is "y". It still being "y" after
    // decoding pair 17 shows that an out-of-range decode leaves the pair untouched.
    TestFreqPair p{QStringLiteral("x"), QStringLiteral("y")};
    decodeTestPair(img, 17, p);
    QCOMPARE(p.columnOneFre, QStringLiteral("y"));
}

void TestTestFreqCodec::decodePassOnErasedOrZeroImage_data()
{
    QTest::addColumn<int>("fill");
    QTest::newRow("0xFF") << 0xFF;
    QTest::newRow("0x00") << 0x00;
}

void TestTestFreqCodec::decodePassOnErasedOrZeroImage()
{
    QFETCH(int, fill);
    Workspace ws;
    // Both an erased image and a zeroed image must decode every pair as "FFFFFFFF", which matches
    // the decodeHalf rows.
    ws.image.fillAll(quint8(fill));
    // decodeImage needs a four-byte flags array, and its contents are not checked here.
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);
    for (const TestFreqPair &p : ws.doc.testPairs) {
        QCOMPARE(p.columnOneFre, QStringLiteral("FFFFFFFF"));
        QCOMPARE(p.columnTwoFre, QStringLiteral("FFFFFFFF"));
    }
}

QTEST_GUILESS_MAIN(TestTestFreqCodec)
#include "tst_test_freq_codec.moc"
