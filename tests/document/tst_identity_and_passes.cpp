/*
 * Tests the radio identity tables and the identity and status parts of the image decode and encode
 * passes. The band tables map codes to texts and to MHz limits, and model names are looked up from
 * a model code and a band text. Decoding reads the model code at 0x0B00 and the band code at
 * 0x0B07, and merges the status byte at 0x0B0C into caller-held flags. Encoding writes the
 * identity back and keeps or erases the other ranges. Each test builds its own Workspace and fills
 * the image with a known byte, so untouched and erased bytes can be told apart.
 */
#include "document/image_codec.h"
#include "document/workspace.h"
#include "radio_data/identity.h"

#include <QtTest>

using namespace m52t;

class TestIdentityAndPasses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandTable_data();
    void bandTable();
    void modelNames_data();
    void modelNames();
    void unknownBandKeepsLimits();
    void identityBytes_data();
    void identityBytes();
    void encodeIdentityPadsAndStampsVersion();
    void statusMerge_data();
    void statusMerge();
    void erasedImage();
    void untouchedRangesSurviveEncode();
};

void TestIdentityAndPasses::bandTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("0") << 0 << "400 - 480 MHz" << 400 << 480;
    QTest::newRow("3") << 3 << "440 - 512 MHz" << 440 << 512;
    QTest::newRow("4") << 4 << "446 - 447 MHz" << 446 << 447;
    QTest::newRow("14") << 14 << "144 - 148 MHz" << 144 << 148;
    QTest::newRow("16") << 16 << "350 - 400 MHz" << 350 << 400;
    QTest::newRow("17") << 17 << "300 - 350 MHz" << 300 << 350;
    QTest::newRow("32") << 32 << "450 - 520 MHz" << 450 << 520;
}

void TestIdentityAndPasses::bandTable()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, low);
    QFETCH(int, high);
    QCOMPARE(bandTextOf(code), text);
    QCOMPARE(bandCodeOf(text), code);
    BandState b;
    b.setBandCode(code);
    QCOMPARE(b.bandLow, low);
    QCOMPARE(b.bandHigh, high);
    // The model dialog lists 18 texts ending with code 17's band; code 15 has no text (checked in
    // modelNames).
    QCOMPARE(bandTextsForModelDialog().size(), 18);
    QCOMPARE(bandTextsForModelDialog().last(), QStringLiteral("300 - 350 MHz"));
}

// The same code KQ517 names a different model in each band; a band with no model gives "Unknown",
// and any other code is returned as the name.
void TestIdentityAndPasses::modelNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("name");
    QTest::newRow("M52T") << "KQ517"
                          << "400 - 480 MHz"
                          << "KQ-M52T";
    QTest::newRow("M56T") << "KQ517"
                          << "446 - 447 MHz"
                          << "KQ-M56T";
    QTest::newRow("M41T") << "KQ517"
                          << "300 - 350 MHz"
                          << "KQ-M41T";
    QTest::newRow("no model in that band") << "KQ517"
                                           << "430 - 450 MHz"
                                           << "Unknown";
    QTest::newRow("other code") << "AB12"
                                << "400 - 480 MHz"
                                << "AB12";
    // The code stops at the NUL and loses its trailing space; an empty band still returns the
    // code.
    QTest::newRow("code cut at NUL and trimmed")
        << QStringLiteral("AB12 ") + QChar(0) + QStringLiteral("x") << ""
        << "AB12";
}

void TestIdentityAndPasses::modelNames()
{
    QFETCH(QString, code);
    QFETCH(QString, band);
    QFETCH(QString, name);
    QCOMPARE(modelNameOf(code, band), name);
    // The reverse lookup maps a KQ name to KQ517 and returns other names trimmed.
    QCOMPARE(modelCodeOfName(QStringLiteral("KQ-M21T")), QStringLiteral("KQ517"));
    QCOMPARE(modelCodeOfName(QStringLiteral("Other ")), QStringLiteral("Other"));
    QCOMPARE(bandCodeOf(QStringLiteral("nonsense")), 0);
    QVERIFY(bandTextOf(15).isEmpty());
}

void TestIdentityAndPasses::unknownBandKeepsLimits()
{
    BandState b;
    // Code 8 sets limits 136 to 174; the unknown code 15 clears the text but leaves those limits.
    b.setBandCode(8);
    b.setBandCode(15);
    QVERIFY(b.bandText.isEmpty());
    QCOMPARE(b.bandLow, 136);
    QCOMPARE(b.bandHigh, 174);
    QCOMPARE(b.bandCode(), 15); // carried, so it is saved and written back as it came
    b.setBandText(QStringLiteral("not a band"));
    QCOMPARE(b.bandCode(), 0); // a text not in the table has code 0
}

void TestIdentityAndPasses::identityBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");
    // Seven bytes are written at 0x0B00; the code ends at the first NUL or 0xFF byte, and a 0xFF
    // first byte means no code.
    QTest::newRow("five characters then NUL") << QByteArray("KQ517\0\0", 7) << "KQ517";
    QTest::newRow("first byte erased") << QByteArray("\xFFQ517\0\0", 7) << "";
    QTest::newRow("seven characters") << QByteArray("ABCDEFG") << "ABCDEFG";
    QTest::newRow("ends at FF") << QByteArray("AB\xFF"
                                              "CD\0\0",
                                              7)
                                << "AB";
}

void TestIdentityAndPasses::identityBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    Workspace ws;
    ws.image.fillAll(0xFF);
    ws.image.setBytes(0x0B00, bytes);
    // Band code 8 at 0x0B07 gives the 136 - 174 MHz text and is kept as radioInfo's band code.
    ws.image.set(0x0B07, 8);
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);
    QCOMPARE(ws.band.modelCode, code);
    QCOMPARE(ws.doc.identity.modelCode, code);
    QCOMPARE(ws.band.bandText, QStringLiteral("136 - 174 MHz"));
    QCOMPARE(ws.radioInfo.bandCode, qint16(8));
}

void TestIdentityAndPasses::encodeIdentityPadsAndStampsVersion()
{
    Workspace ws;
    ws.image.fillAll(0xAA);
    ws.band.setBandText(QStringLiteral("450 - 520 MHz"));
    encodeImage(ws);
    // A fresh workspace has no model code set, yet the encoder writes KQ517 padded with NULs, then
    // band code 0x20 (32, the code of "450 - 520 MHz") and four more bytes; the 0xAA fill shows
    // every byte was written.
    QCOMPARE(ws.image.bytes(0x0B00, 12), QByteArray("KQ517\0\0\x20V200", 12));
    QCOMPARE(ws.doc.identity.bandCode, qint16(32));
}

void TestIdentityAndPasses::statusMerge_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QList<int>>("session"); // the session flags: bits 3, 2, 1, 0
    // 0x06 has bits 2 and 1 set, so flags 1 and 2 rise, flag 0 stays raised from before, and the
    // session flags show only the status bits themselves.
    QTest::newRow("0x06 raises two flags")
        << 0x06 << QList<int>{1, 0, 0, 0} << QList<int>{1, 1, 1, 0} << QList<int>{0, 1, 1, 0};
    QTest::newRow("a flag never falls")
        << 0x00 << QList<int>{1, 1, 0, 1} << QList<int>{1, 1, 0, 1} << QList<int>{0, 0, 0, 0};
    QTest::newRow("all bits") << 0x0F << QList<int>{0, 0, 0, 0} << QList<int>{1, 1, 1, 1}
                              << QList<int>{1, 1, 1, 1};
    // Only bits 3 to 0 count: bits of 0xF0 change nothing.
    QTest::newRow("high bits ignored")
        << 0xF0 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0};
    QTest::newRow("bit 3 is the first flag")
        << 0x08 << QList<int>{0, 0, 0, 0} << QList<int>{1, 0, 0, 0} << QList<int>{1, 0, 0, 0};
    QTest::newRow("bit 0 is the last flag")
        << 0x81 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 1};
}

void TestIdentityAndPasses::statusMerge()
{
    QFETCH(int, status);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, session);
    Workspace ws;
    ws.image.fillAll(0xFF);
    ws.image.set(0x0B0C, quint8(status));
    // Left uninitialized on purpose by the test, the loop fills all four from "before".
    std::array<quint8, 4> flags;
    for (int i = 0; i < 4; ++i)
        flags[i] = quint8(before[i]);
    decodeImage(ws, flags);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(flags[i]), after[i]);
        QCOMPARE(int(ws.statusFlags[i]), session[i]);
    }
}

void TestIdentityAndPasses::erasedImage()
{
    Workspace ws;
    // A channel left from before must be dropped: decoding replaces the document, and an erased
    // image holds no channels.
    ws.doc.channels.append(ChannelRecord());
    ws.image.fillAll(0xFF);
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);
    QCOMPARE(ws.doc.channels.count(), 0);
    QVERIFY(ws.band.modelCode.isEmpty());
    for (const TestFreqPair &p : ws.doc.testPairs) {
        // Erased test-pair bytes are kept as the text "FFFFFFFF" rather than read as frequencies.
        QCOMPARE(p.columnOneFre, QStringLiteral("FFFFFFFF"));
        QCOMPARE(p.columnTwoFre, QStringLiteral("FFFFFFFF"));
    }
}

void TestIdentityAndPasses::untouchedRangesSurviveEncode()
{
    Workspace ws;
    for (int i = 0; i < RadioImage::kSize; ++i)
        ws.image.set(i, quint8(i * 7));
    const RadioImage before = ws.image;
    encodeImage(ws);
    for (int i = 0x0AC0; i <= 0x0AFF; ++i)
        QCOMPARE(ws.image.at(i), before.at(i));
    for (int i = 0x0B0C; i <= 0x0B0F; ++i)
        QCOMPARE(ws.image.at(i), before.at(i));
    // Unused ranges are erased.
    for (int i : {0x0820, 0x082F, 0x0839, 0x0859, 0x085F, 0x0869, 0x08BF})
        QCOMPARE(ws.image.at(i), quint8(0xFF));
    // Out-of-range access is refused, not wild.
    QCOMPARE(ws.image.at(RadioImage::kSize), quint8(0xFF));
    // Out-of-range writes must be ignored without crashing; nothing else checks them.
    ws.image.set(-1, 0);
    ws.image.set(RadioImage::kSize, 0);
}

QTEST_GUILESS_MAIN(TestIdentityAndPasses)
#include "tst_identity_and_passes.moc"
