// Frames, checksum, the reply recognisers, identity parsing and the password.
#include "document/workspace.h"
#include "link/frames.h"

#include <QtTest>

using namespace m52t;

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray counting16()
{
    QByteArray d;
    for (int i = 1; i <= 16; ++i)
        d.append(char(i));
    return d;
}
} // namespace

class TestLinkFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builders();
    void writeBlockChecksum_data();
    void writeBlockChecksum();
    void recognisers_data();
    void recognisers();
    void password_data();
    void password();
    void identity();
    void identityInFactoryMode();
    void storeBlockAddressMap();
    void traceHexMasksPassword_data();
    void traceHexMasksPassword();
};

// The thresholds equal the frame length plus the reply length the recognisers below expect:
// handshake 7 + 3 = 10, identify 1 + 16 = 17, read block 4 + 22 = 26, END 3 + 1 = 4, and write
// block 22 + 1 acknowledgement byte = 23.
void TestLinkFrames::builders()
{
    QCOMPARE(buildHandshake().frame, QByteArray("PROGRAM"));
    QCOMPARE(buildHandshake().threshold(), 10);
    QCOMPARE(buildIdentify().frame, hex("02"));
    QCOMPARE(buildIdentify().threshold(), 17);
    QCOMPARE(buildReadBlock(0x0B30).frame, hex("520b3010"));
    QCOMPARE(buildReadBlock(0x0B30).threshold(), 26);
    QCOMPARE(buildEnd().frame, QByteArray("END"));
    QCOMPARE(buildEnd().threshold(), 4);
    // A write frame is 4 header bytes (command, address high, address low, length), 16 data bytes,
    // the checksum and a closing 06, so 4 + 16 + 1 + 1 = 22 bytes.
    const Command w = buildWriteBlock(0x1FF0, QByteArray(16, '\0'));
    QCOMPARE(w.frame.size(), 22);
    // Byte 3 is the length byte: 0x10, that is 16 data bytes.
    QCOMPARE(quint8(w.frame[3]), quint8(0x10));
    QCOMPARE(quint8(w.frame[21]), quint8(0x06));
    QCOMPARE(w.threshold(), 23);
}

// The checksum is the sum of address high byte, address low byte, length byte and the 16 data
// bytes, modulo 256: 00 + 10 + 10 + 88 = A8 for the first row; for the second, 03 + A0 + 10 + 8 x
// (12 + 34) = 03 + A0 + 10 + 230 = 2E3, kept as E3.
void TestLinkFrames::writeBlockChecksum_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("0010") << 0x0010 << counting16()
                          << hex("57001010"
                                 "0102030405060708090a0b0c0d0e0f10"
                                 "a806");
    QTest::newRow("03A0 modulo 256") << 0x03A0 << QByteArray(hex("1234")).repeated(8)
                                     << hex("5703a010"
                                            "12341234123412341234123412341234"
                                            "e306");
}

void TestLinkFrames::writeBlockChecksum()
{
    QFETCH(int, address);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);
    QCOMPARE(buildWriteBlock(address, data).frame, frame);
    // The checksum sits at index 20, right after the 4 header bytes and 16 data bytes, so
    // blockChecksum must agree with the byte the frame builder placed there.
    QCOMPARE(blockChecksum(address, data), quint8(frame[20]));
}

// Each row lists, comma-joined in the fixed order that recognisers() tries them, every recogniser
// that accepts the reply; an empty string means none may accept it.
void TestLinkFrames::recognisers_data()
{
    QTest::addColumn<QByteArray>("reply"); // after the echo
    QTest::addColumn<int>("threshold");    // reply bytes kept (the echo not counted)
    QTest::addColumn<QString>("accepts");  // the recognisers that say yes

    // Replies as a radio sends them, checksums summed by hand from the
    // address high byte to the last data byte, modulo 256:
    // 0020, data 01..10: 00 + 20 + 10 + 88 = B8.
    const QByteArray block = hex("57002010"
                                 "0102030405060708090a0b0c0d0e0f10"
                                 "b806");
    QTest::newRow("ack") << hex("06") << 1 << "ack";
    QTest::newRow("resend") << hex("0a") << 1 << "resend";
    // 0x15 is neither the acknowledgement 06 nor the resend request 0A, so no recogniser claims
    // it.
    QTest::newRow("other byte") << hex("15") << 1 << "";
    QTest::newRow("handshake") << hex("564e06") << 3 << "handshake";
    // The handshake reply counts only when its third byte is 06.
    QTest::newRow("handshake without 06") << hex("564e00") << 3 << "";
    // A 16-byte identity reply whose last byte, index 15, is 06; the next row zeroes that byte and
    // expects a refusal.
    QByteArray id = hex("504b51353137000000563230300000"
                        "06");
    QTest::newRow("identity") << id << 16 << "identity";
    QByteArray idNo06 = id;
    idNo06[15] = 0;
    QTest::newRow("identity without 06") << idNo06 << 16 << "";
    QTest::newRow("data 0020") << block << 22 << "data";
    // The extra byte is cut off by the threshold in recognisers() before any recogniser sees it,
    // so the reply still counts as data.
    QTest::newRow("one byte longer") << block + hex("00") << 22 << "data";
    QByteArray badSum = block;
    // Raising the checksum byte at index 20 by one must make the data recogniser refuse an
    // otherwise correct block.
    badSum[20] = char(quint8(badSum[20]) + 1);
    QTest::newRow("wrong checksum") << badSum << 22 << "";
    // 0010, data 01..10: 00 + 10 + 10 + 88 = A8 (the write example's bytes).
    QTest::newRow("wrong address, right checksum") << hex("57001010"
                                                          "0102030405060708090a0b0c0d0e0f10"
                                                          "a806")
                                                   << 22 << "";
    // Index 21 is the closing 06 of a 22-byte data reply.
    QByteArray no06 = block;
    no06[21] = 0;
    QTest::newRow("missing final 06") << no06 << 22 << "";
    // Only 21 bytes: the closing 06 is missing, and a short buffer must be refused rather than
    // read past its end.
    QTest::newRow("short") << block.left(21) << 22 << "";
    // 0B30, data 16 x FF: 0B + 30 + 10 + FF0 = 103B, so 3B.
    const QByteArray idBlock = hex("570b3010"
                                   "ffffffffffffffffffffffffffffffff"
                                   "3b06");
    // The identity block at 0B30 is accepted only by its own recogniser; isDataReply is asked
    // about 0020 here, so the address must match too.
    QTest::newRow("identity block") << idBlock << 22 << "idblock";
    // A radio that answers the identity block with a length byte of 15 and
    // 15 data bytes (0B + 30 + 0F + EF1 = F3B), then a stray byte that fills
    // the buffer: the length no longer matches the length byte.
    QTest::newRow("identity block of 15, stray byte") << hex("570b300f"
                                                             "ffffffffffffffffffffffffffffff"
                                                             "3b06"
                                                             "00")
                                                      << 22 << "";
    QByteArray idBlockBadSum = idBlock;
    // One more than the correct 3B, so only the sum is wrong.
    idBlockBadSum[20] = char(0x3C);
    QTest::newRow("identity block, wrong checksum") << idBlockBadSum << 22 << "";
    // 1FF0, data 01..10: 1F + F0 + 10 + 88 = 1A7, so A7.
    QTest::newRow("test data") << hex("571ff010"
                                      "0102030405060708090a0b0c0d0e0f10"
                                      "a706")
                               << 22 << "testdata";
}

// Each reply is tried behind echoes of 0, 4 and 22 filler 'x' bytes, so every recogniser is shown
// to start reading at the echo offset it is given and not at the start of the buffer.
void TestLinkFrames::recognisers()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, threshold);
    QFETCH(QString, accepts);
    for (const int echo : {0, 4, 22}) {
        // The reply buffer keeps exactly the threshold-many bytes.
        const QByteArray buffer = (QByteArray(echo, 'x') + reply).left(echo + threshold);
        QStringList yes;
        if (isAck(buffer, echo))
            yes << "ack";
        if (isResendRequest(buffer, echo))
            yes << "resend";
        if (isHandshakeReply(buffer, echo))
            yes << "handshake";
        if (isIdentityReply(buffer, echo))
            yes << "identity";
        if (isDataReply(buffer, echo, 0x0020, 16))
            yes << "data";
        if (isIdentityBlockReply(buffer, echo))
            yes << "idblock";
        if (isTestDataReply(buffer, echo))
            yes << "testdata";
        // Comparing the joined list, not a single flag, makes any reply that two recognisers both
        // accept fail the row.
        QCOMPARE(yes.join(QLatin1Char(',')), accepts);
    }
}

// The password is data bytes 12 to 15 of the block at 0B30; each checksum is C3F plus those four
// bytes modulo 256, e.g. all FF: C3F + 3FC = 103B, so 3B; "AB" then 00 00: C3F + 41 + 42 = CC2, so
// C2; "12  ": C3F + 31 + 32 + 20 + 20 = CE2, so E2.
void TestLinkFrames::password_data()
{
    QTest::addColumn<QByteArray>("bytes12to15");
    QTest::addColumn<int>("checksum"); // 0B + 30 + 10 + 12 x FF = C3F, plus the four bytes
    QTest::addColumn<QString>("password");
    // Unset bytes, whether FF or 00, read as no password.
    QTest::newRow("all FF") << hex("ffffffff") << 0x3B << "";
    QTest::newRow("all 00") << hex("00000000") << 0x3F << "";
    QTest::newRow("two and 00 00") << QByteArray("AB\0\0", 4) << 0xC2 << "AB";
    QTest::newRow("four") << QByteArray("1234") << 0x09 << "1234";
    // Trailing blanks are dropped from the password.
    QTest::newRow("trailing blanks") << QByteArray("12  ") << 0xE2 << "12";
    // The literal is split because a hex escape takes every hex digit that follows, so "\xff34"
    // would be read as one escape; reading stops at the first FF, giving "1".
    QTest::newRow("stops at FF") << QByteArray("1\xff"
                                               "34")
                                 << 0xD6 << "1";
    QTest::newRow("case kept") << QByteArray("aBcD") << 0x89 << "aBcD";
}

void TestLinkFrames::password()
{
    QFETCH(QByteArray, bytes12to15);
    QFETCH(int, checksum);
    QFETCH(QString, password);
    // A 4-byte read echo (R, 0B, 30, 10) and then the 22-byte reply, so the reply starts at offset
    // 4 for both calls.
    const QByteArray buffer = QByteArray("R\x0b\x30\x10", 4) + hex("570b3010") +
        QByteArray(12, char(0xFF)) + bytes12to15 + QByteArray(1, char(checksum)) + hex("06");
    // The checksum column is what makes the buffer a valid identity block; readPassword is only
    // checked on replies this recogniser accepts.
    QVERIFY(isIdentityBlockReply(buffer, 4));
    QCOMPARE(readPassword(buffer, 4), password);
}

// The image is filled with EE first so every byte that applyIdentity leaves alone stays visibly
// unchanged.
void TestLinkFrames::identity()
{
    Workspace ws;
    ws.image.fillAll(0xEE);
    // Model "KQ5" padded with 00 (and a stray byte after the padding).
    QByteArray buffer = hex("02") + hex("504b5135000000ab03563231300c0006");
    QVERIFY(isIdentityReply(buffer, 1));
    // After the echo byte the reply holds 50, seven model bytes (here "KQ5", four 00 and a stray
    // AB), the band byte 03, the firmware "V210", the status byte 0C, a 00 and the closing 06; the
    // model code stops at the first 00, so the stray AB is not part of it.
    const RadioIdentity id = parseIdentity(buffer, 1);
    QCOMPARE(id.modelCode, QStringLiteral("KQ5"));
    QCOMPARE(int(id.bandCode), 3);
    QCOMPARE(id.firmware, QStringLiteral("V210"));
    QCOMPARE(int(id.statusFlags), 0x0C);
    // The last argument is false, so the model bytes are written too.
    applyIdentity(buffer, 1, ws.image, false);
    QCOMPARE(ws.image.bytes(0x0B00, 7), hex("4b5135000000ab")); // all seven as received
    QCOMPARE(int(ws.image.at(0x0B07)), 0xEE);                   // band byte untouched
    QCOMPARE(ws.image.bytes(0x0B08, 4), QByteArray("V210"));
    QCOMPARE(int(ws.image.at(0x0B0C)), 0x0C);
}

// With the last argument true the seven model bytes at 0B00 are left at EE, while the firmware is
// still written.
void TestLinkFrames::identityInFactoryMode()
{
    Workspace ws;
    ws.image.fillAll(0xEE);
    const QByteArray buffer = hex("02") + hex("504b5135313700000056323030000006");
    applyIdentity(buffer, 1, ws.image, true);
    QCOMPARE(ws.image.bytes(0x0B00, 7), QByteArray(7, char(0xEE)));
    QCOMPARE(ws.image.bytes(0x0B08, 4), QByteArray("V200"));
}

// Block addresses are sent to different stores: 0B00 goes into the image, 0B10 to 0CF0 go into
// radioInfoArea at address minus 0B10 (0CF0 - 0B10 = 1E0 = 480), and 1FF0 goes into the test data.
void TestLinkFrames::storeBlockAddressMap()
{
    Workspace ws;
    ws.image.fillAll(0);
    storeBlock(0x0B00, counting16(), ws);
    QCOMPARE(ws.image.bytes(0x0B00, 16), counting16());
    storeBlock(0x0B10, counting16(), ws);
    QCOMPARE(ws.radioInfoArea.left(16), counting16());
    storeBlock(0x0CF0, counting16(), ws);
    QCOMPARE(ws.radioInfoArea.mid(480, 16), counting16());
    // 496 bytes are 31 blocks of 16, from 0B10 up to 0CFF.
    QCOMPARE(ws.radioInfoArea.size(), 496);
    storeBlock(0x1FF0, counting16(), ws);
    QCOMPARE(int(ws.testData.bytes[15]), 16);
}

// In the identity block reply data bytes 12 to 15 hold "1234" (31 32 33 34); traceHexFromRadio
// shows them and the checksum that is summed over them as **, while the header, the other 12 data
// bytes and the closing 06 stay readable.
void TestLinkFrames::traceHexMasksPassword_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QByteArray data = QByteArray::fromHex("000102030405060708090A0B31323334");
    const QByteArray identity = buildDataReply(0x0B30, data);
    // Four bytes that are not a data reply are shown as they are.
    QTest::newRow("frame") << QByteArray::fromHex("520A8010") << "52 0A 80 10";
    QTest::newRow("identity block")
        << identity << "57 0B 30 10 00 01 02 03 04 05 06 07 08 09 0A 0B ** ** ** ** ** 06";
    // 18 bytes are the header, 12 plain data bytes and the first two password bytes, and those two
    // are still masked when the reply is cut short.
    QTest::newRow("identity block cut short")
        << identity.left(18) << "57 0B 30 10 00 01 02 03 04 05 06 07 08 09 0A 0B ** **";
    // Another block keeps its bytes, also where the password would sit.
    const QByteArray other = buildDataReply(0x0B20, data);
    // The expected text is the plain traceHex of the same bytes, so nothing at all is masked
    // outside the block at 0B30.
    QTest::newRow("other block") << other << traceHex(other);
    QVERIFY(traceHex(other).contains(QStringLiteral("31 32 33 34")));
}

void TestLinkFrames::traceHexMasksPassword()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(traceHexFromRadio(bytes), shown);
}

QTEST_GUILESS_MAIN(TestLinkFrames)
#include "tst_link_frames.moc"
