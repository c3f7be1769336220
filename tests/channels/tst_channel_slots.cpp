/*
 * Round-trips channel records between a RadioImage and ChannelRecord values through
 * decodeChannelSlot, encodeChannelRecord, decodeImage and encodeImage, with a default BandState
 * wrapped in FreqRules doing the frequency conversion. Each slot test starts from an image filled
 * with 0xFF. It uses putSlot to write sixteen slot bytes plus the in-use and scan-skip bits, then
 * compares the decoded fields or the bytes written back. The whole-image tests go through a
 * Workspace, whose document channel list is what decodeImage fills and encodeImage reads. They
 * also check that areas outside the slots survive a decode followed by an encode.
 */
#include "channels/channel_slots.h"
#include "channels/freq_rules.h"
#include "document/image_codec.h"
#include "document/workspace.h"

#include <QtTest>

using namespace m52t;

namespace {

// Every byte is 0xFF, so every channel's empty bit is set and the image decodes to no channels
// until putSlot clears one.
RadioImage erasedImage()
{
    RadioImage img;
    img.fillAll(0xFF);
    return img;
}

// Puts 16 slot bytes for channel n and marks it in use.
void putSlot(RadioImage &img, int n, const QByteArray &bytes, bool scanSkip = false)
{
    // Channel numbers start at 1, so channel 7 begins at byte 6 * kChannelSlotSize. The empty bit
    // is cleared to mark the slot in use. The scan-skip bit is written either way, so the 0xFF
    // left by erasing never reads as skipped unless scanSkip is passed.
    img.setBytes((n - 1) * kChannelSlotSize, bytes);
    img.setBit(channelBitmapByte(kChannelEmptyBitmap, n), channelBitmapBit(n), false);
    img.setBit(channelBitmapByte(kScanSkipBitmap, n), channelBitmapBit(n), scanSkip);
}

// Only number, RX text, shift direction and shift text are filled. Every other field keeps its
// default, which the encode rows show as zero flag bytes.
ChannelRecord record(int n, const QString &rx, int dir = 0, const QString &shift = QString())
{
    ChannelRecord r;
    r.channelNo = qint16(n);
    r.rxFre = rx;
    r.shiftDir = quint8(dir);
    r.shiftFre = shift;
    return r;
}

} // namespace

class TestChannelSlots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodeSlot_data();
    void decodeSlot();
    void decodeFields();
    void emptyBitSkipsSlot();
    void encodeSlot_data();
    void encodeSlot();
    void encodeFields();
    void blankRecords_data();
    void blankRecords();
    void bitmaps();
    void decodeSortsByNumber();
    void erasedImageDecodesEmpty();
    void encodeAfterDecode();
};

// Each row pairs a 16-byte slot with the fields it must decode to. Only bytes 4-7 differ between
// the simplex row and the two shifted rows. The shift comes back as a seven-digit text, with
// direction 2 for a higher TX and 1 for a lower one.
void TestChannelSlots::decodeSlot_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("rxFre");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("rxTone");
    QTest::addColumn<int>("txTone");
    QTest::newRow("tx 1 MHz up") << QByteArray::fromHex("02997954 029AFFF4 0000 0000 000000 00")
                                 << "43612500" << 2 << "0100000" << 0 << 0;
    QTest::newRow("simplex") << QByteArray::fromHex("02997954 02997954 0000 0000 000000 00")
                             << "43612500" << 0 << "0000000" << 0 << 0;
    QTest::newRow("tx 1 MHz down") << QByteArray::fromHex("02997954 0297F2B4 0000 0000 000000 00")
                                   << "43612500" << 1 << "0100000" << 0 << 0;
    // In these two rows the tone byte value 0xA6 decodes as TX tone 166 or 282, depending on
    // whether the top bit of byte 11 is set. The top bit of byte 10 does the same for the RX tone
    // byte, turning 0x33 into 167.
    QTest::newRow("inverted rx tone")
        << QByteArray::fromHex("02997954 02997954 33A6 8000 000000 00") << "43612500" << 0
        << "0000000" << 167 << 166;
    QTest::newRow("inverted tx tone")
        << QByteArray::fromHex("02997954 02997954 01A6 0080 000000 00") << "43612500" << 0
        << "0000000" << 1 << 282;
    // Byte 15 is not read: the direction comes from the frequencies.
    QTest::newRow("byte 15 ignored") << QByteArray::fromHex("02997954 02997954 0000 0000 000000 2A")
                                     << "43612500" << 0 << "0000000" << 0 << 0;
    // Below 100 MHz the leading zero keeps the MHz digits in place.
    QTest::newRow("below 100 MHz") << QByteArray::fromHex("00859738 00859738 0000 0000 000000 00")
                                   << "08755000" << 0 << "0000000" << 0 << 0;
}

void TestChannelSlots::decodeSlot()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rxFre);
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(int, rxTone);
    QFETCH(int, txTone);
    RadioImage img = erasedImage();
    putSlot(img, 7, bytes);
    ChannelTable table;
    const BandState band;
    // The slot index passed is zero-based: 6 selects channel 7, and the decoded record carries the
    // number 7.
    decodeChannelSlot(img, 6, table, FreqRules(band));
    QCOMPARE(table.count(), 1);
    const ChannelRecord &r = table.at(0);
    QCOMPARE(int(r.channelNo), 7);
    QCOMPARE(int(r.rxBlank), 0);
    QCOMPARE(r.rxFre, rxFre);
    QCOMPARE(int(r.shiftDir), dir);
    QCOMPARE(r.shiftFre, shift);
    QCOMPARE(int(r.rxTone), rxTone);
    QCOMPARE(int(r.txTone), txTone);
}

void TestChannelSlots::decodeFields()
{
    RadioImage img = erasedImage();
    // Passing true sets channel 9's scan-skip bit, which reads back as scanSkip 1. Bytes 13 and
    // 14, 0x05 and 0x10, come back as autoDial1 5 and autoDial2 16.
    putSlot(img, 9, QByteArray::fromHex("02997954 02997954 0505 7D 6A 9E 05 10 FF"), true);
    ChannelTable table;
    const BandState band;
    decodeChannelSlot(img, 8, table, FreqRules(band));
    QCOMPARE(table.count(), 1);
    const ChannelRecord &r = table.at(0);
    QCOMPARE(int(r.scanSkip), 1);
    // byte 10 = 0x7D
    QCOMPARE(int(r.txInhibit), 1);
    QCOMPARE(int(r.revTalkSel), 1);
    QCOMPARE(int(r.encrypt), 1);
    QCOMPARE(int(r.busyLock), 3);
    QCOMPARE(int(r.rxStep), 1);
    // byte 11 = 0x6A
    QCOMPARE(int(r.talkaround), 1);
    QCOMPARE(int(r.sigLogic), 1);
    QCOMPARE(int(r.whisper), 0);
    QCOMPARE(int(r.pttId), 2);
    QCOMPARE(int(r.txStep), 2);
    // byte 12 = 0x9E
    QCOMPARE(int(r.spacing), 2);
    QCOMPARE(int(r.optSignal), 1);
    QCOMPARE(int(r.compander), 1);
    QCOMPARE(int(r.reverse), 1);
    QCOMPARE(int(r.txPower), 2);
    QCOMPARE(int(r.autoDial1), 5);
    QCOMPARE(int(r.autoDial2), 16);
}

void TestChannelSlots::emptyBitSkipsSlot()
{
    RadioImage img = erasedImage();
    putSlot(img, 3, QByteArray::fromHex("02997954 02997954 0000 0000 000000 00"));
    // Setting the empty bit again after putSlot makes the decoder skip a slot whose bytes form a
    // readable simplex channel, so in-use comes only from the bitmap.
    img.setBit(channelBitmapByte(kChannelEmptyBitmap, 3), channelBitmapBit(3), true);
    ChannelTable table;
    const BandState band;
    decodeChannelSlot(img, 2, table, FreqRules(band));
    QCOMPARE(table.count(), 0);
}

void TestChannelSlots::encodeSlot_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("rxTone");
    QTest::addColumn<int>("txTone");
    QTest::addColumn<QByteArray>("bytes");
    // Bytes 8-15: RX tone, TX tone, flags 10, 11, 12, auto dial 1 and 2, direction.
    QTest::newRow("simplex") << "43612500" << 0 << "0000000" << 0 << 0
                             << QByteArray::fromHex("02997954 02997954 00 00 00 00 02 00 00 00");
    // Direction 0 writes TX equal to RX and byte 15 as 0x00, although the shift text holds 5 MHz.
    QTest::newRow("simplex, magnitude kept")
        << "43612500" << 0 << "0500000" << 0 << 0
        << QByteArray::fromHex("02997954 02997954 00 00 00 00 02 00 00 00");
    // Byte 15 follows the direction: 0x20 for 2, 0x10 for 1, 0x00 for 0. Byte 12 is 0x02 in every
    // row because the test sets txPower 2.
    QTest::newRow("plus 1 MHz") << "43612500" << 2 << "0100000" << 0 << 0
                                << QByteArray::fromHex("02997954 029AFFF4 00 00 00 00 02 00 00 20");
    QTest::newRow("minus 1 MHz") << "43612500" << 1 << "0100000" << 0 << 0
                                 << QByteArray::fromHex(
                                        "02997954 0297F2B4 00 00 00 00 02 00 00 10");
    // Tones 167 and 166 go to bytes 8 and 9 as 0x33 and 0xA6, with the top bit of byte 10 set,
    // mirroring the decode row. In the next row, 282 uses the top bit of byte 11 instead.
    QTest::newRow("017I") << "43612500" << 0 << "0000000" << 167 << 166
                          << QByteArray::fromHex("02997954 02997954 33 A6 80 00 02 00 00 00");
    QTest::newRow("765I on tx") << "43612500" << 0 << "0000000" << 1 << 282
                                << QByteArray::fromHex("02997954 02997954 01 A6 00 80 02 00 00 00");
    // Tone numbers the encoder does not map, here 300 and -2, are written as 0 with no top bit
    // set.
    QTest::newRow("tone outside the list")
        << "43612500" << 0 << "0000000" << 300 << -2
        << QByteArray::fromHex("02997954 02997954 00 00 00 00 02 00 00 00");
    // The trailing blank on the RX text is accepted. An empty shift with direction 2 writes TX
    // equal to RX, yet byte 15 still reads 0x20: on encode it comes from shiftDir, not from the
    // frequencies.
    QTest::newRow("trailing blank, no shift")
        << "43612500 " << 2 << "" << 0 << 0
        << QByteArray::fromHex("02997954 02997954 00 00 00 00 02 00 00 20");
}

void TestChannelSlots::encodeSlot()
{
    QFETCH(QString, rx);
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(int, rxTone);
    QFETCH(int, txTone);
    QFETCH(QByteArray, bytes);
    RadioImage img = erasedImage();
    ChannelRecord r = record(12, rx, dir, shift);
    r.rxTone = qint16(rxTone);
    r.txTone = qint16(txTone);
    r.txPower = 2;
    const BandState band;
    encodeChannelRecord(img, r, FreqRules(band));
    // Channel 12 occupies bytes 176 to 191. Comparing hex with separators makes a mismatch show
    // which byte differs.
    QCOMPARE(img.bytes(11 * 16, 16).toHex(' '), bytes.toHex(' '));
    // A readable RX text leaves rxBlank at 0; blankRecords covers the texts that set it.
    QCOMPARE(int(r.rxBlank), 0);
}

void TestChannelSlots::encodeFields()
{
    RadioImage img = erasedImage();
    ChannelRecord r = record(1, QStringLiteral("43612500"), 0, QStringLiteral("0000000"));
    r.rxStep = 1;
    r.busyLock = 2;
    r.encrypt = 1;
    r.revTalkSel = 1;
    r.txInhibit = 1;
    r.txStep = 2;
    r.pttId = 3;
    r.whisper = 1;
    r.sigLogic = 1;
    r.talkaround = 1;
    r.txPower = 1;
    r.reverse = 1;
    r.compander = 1;
    r.optSignal = 1;
    r.spacing = 2;
    r.autoDial1 = 16;
    r.autoDial2 = 3;
    const BandState band;
    encodeChannelRecord(img, r, FreqRules(band));
    // Slot 1 starts at byte 0, so bytes 10-15 are the three flag bytes, autoDial1 16 as 0x10,
    // autoDial2 3 as 0x03 and the simplex direction 0x00.
    QCOMPARE(img.bytes(10, 6).toHex(' '), QByteArray("79 7e 9d 10 03 00"));

    // A value too wide for its bits stays inside them.
    r.busyLock = 7;
    // busyLock 7 lands as 0x7D, the byte that decodeFields reads as busyLock 3. txPower 6 lands as
    // 0x9E, read there as txPower 2. Only those fields' bits change from the 0x79 and 0x9D written
    // above.
    r.txPower = 6;
    encodeChannelRecord(img, r, FreqRules(band));
    QCOMPARE(int(img.at(10)), 0x7D);
    QCOMPARE(int(img.at(12)), 0x9E);
}

void TestChannelSlots::blankRecords_data()
{
    QTest::addColumn<int>("channelNo");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("rxBlank");
    // RX texts that are empty, all F, NUL-filled, containing a letter or in display form leave the
    // image untouched and set rxBlank to 1. Numbers 0 and 129 lie outside 1-128 and also write
    // nothing, but leave rxBlank at 0.
    QTest::newRow("empty") << 4 << "" << 1;
    QTest::newRow("all F") << 4 << "FFFFFFFF" << 1;
    QTest::newRow("NULs") << 4 << QString(8, QChar(0)) << 1;
    QTest::newRow("damaged") << 4 << "43A12500" << 1;
    QTest::newRow("display form") << 4 << "436.125" << 1;
    QTest::newRow("number 0") << 0 << "43612500" << 0;
    QTest::newRow("number 129") << 129 << "43612500" << 0;
}

void TestChannelSlots::blankRecords()
{
    QFETCH(int, channelNo);
    QFETCH(QString, rx);
    QFETCH(int, rxBlank);
    RadioImage img = erasedImage();
    // The image is compared whole after encoding, so any written byte, bitmaps included, fails the
    // row.
    const RadioImage before = img;
    ChannelRecord r = record(channelNo, rx);
    const BandState band;
    encodeChannelRecord(img, r, FreqRules(band));
    QVERIFY(img == before);
    QCOMPARE(int(r.rxBlank), rxBlank);
}

void TestChannelSlots::bitmaps()
{
    RadioImage img = erasedImage();
    const BandState band;
    const FreqRules rules(band);
    ChannelRecord skipped = record(1, QStringLiteral("43612500"));
    skipped.scanSkip = 1;
    ChannelRecord scanned = record(10, QStringLiteral("43612500"));
    ChannelRecord last = record(128, QStringLiteral("43612500"));
    // Encoding clears each channel's in-use bit and writes its scan-skip bit from scanSkip.
    // Channel n maps to byte (n - 1) / 8, bit (n - 1) % 8, so channel 10 gives byte 1, bit 1 and
    // channel 128 gives byte 15, bit 7.
    encodeChannelRecord(img, skipped, rules);
    encodeChannelRecord(img, scanned, rules);
    encodeChannelRecord(img, last, rules);
    // Channel 1: bit 0 of byte 0; channel 10: bit 1 of byte 1; 128: bit 7 of byte 15.
    QCOMPARE(img.bytes(0x0800, 16).toHex(), QByteArray("fefdffffffffffffffffffffffffff7f"));
    // At 0x0810 channel 1's bit stays set because it is skipped, while channels 10 and 128 are
    // cleared, so a set bit there means skip.
    QCOMPARE(img.bytes(0x0810, 16).toHex(), QByteArray("fffdffffffffffffffffffffffffff7f"));
}

void TestChannelSlots::decodeSortsByNumber()
{
    // Records go in out of order as 5, 1, 3, each with an RX text ending in its number. After the
    // round trip they come back sorted by channel number, each RX still with its own channel.
    Workspace ws;
    for (int n : {5, 1, 3})
        ws.doc.channels.append(record(n, QStringLiteral("4361250%1").arg(n)));
    ws.image.fillAll(0xFF);
    encodeImage(ws);
    // decodeImage also takes a four-byte flags array; these tests pass it zeroed and check only
    // the channels.
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);
    QCOMPARE(ws.doc.channels.count(), 3);
    QCOMPARE(int(ws.doc.channels.at(0).channelNo), 1);
    QCOMPARE(int(ws.doc.channels.at(1).channelNo), 3);
    QCOMPARE(int(ws.doc.channels.at(2).channelNo), 5);
    QCOMPARE(ws.doc.channels.at(2).rxFre, QStringLiteral("43612505"));
}

void TestChannelSlots::erasedImageDecodesEmpty()
{
    Workspace ws;
    ws.doc.channels.append(record(1, QStringLiteral("43612500")));
    ws.image.fillAll(0xFF);
    std::array<quint8, 4> flags{};
    // The channel already in the document is gone: decodeImage rebuilds the list from the image,
    // and an all-0xFF image has every empty bit set.
    decodeImage(ws, flags);
    QCOMPARE(ws.doc.channels.count(), 0);
}

void TestChannelSlots::encodeAfterDecode()
{
    Workspace ws;
    RadioImage &img = ws.image;
    img.fillAll(0xFF);
    // Occupied: 1 (skipped), 2, 17 (skipped), 100, 128; unused channel 50
    // has its scan-skip bit clear, which the encode sets again.
    putSlot(img, 1, QByteArray::fromHex("02997954 029AFFF4 33A6 B5 E6 95 01 02 7F"), true);
    // Channel 1 above carries byte 15 as 0x7F, and channel 17 carries 0x20 although its TX equals
    // RX. After the round trip these become 0x20 and 0x00, because the direction is rebuilt from
    // the frequencies.
    putSlot(img, 2, QByteArray::fromHex("02997954 0297F2B4 0000 00 00 00 00 00 00"));
    putSlot(img, 17, QByteArray::fromHex("02997954 02997954 3240 00 80 C2 10 00 20"), true);
    putSlot(img, 100, QByteArray::fromHex("00DD4A64 00DE34C4 0101 09 0B 41 00 00 13"));
    putSlot(img, 128, QByteArray::fromHex("02A36C80 02A36C80 A6A6 8C 80 03 10 10 00"));
    img.setBit(channelBitmapByte(kScanSkipBitmap, 50), channelBitmapBit(50), false);
    // A plausible slot whose empty bit is set.
    img.setBytes(5 * 16, QByteArray::fromHex("02997954 02997954 0000 0000 000000 00"));
    // Byte 80 is channel 6's slot, and its empty bit is still set, so the encode must blank it.
    // Each address in 0x0AC0-0x0AFF gets its own low byte, a pattern that shows any overwrite.
    // 0x0B0D and 0x0820 get marker bytes.
    for (int a = 0x0AC0; a <= 0x0AFF; ++a)
        img.set(a, quint8(a));
    img.setBytes(0x0B0D, QByteArray::fromHex("123456"));
    img.setBytes(0x0820, QByteArray(16, 0x11));
    // read holds the image as it was before decoding and serves as the reference for every check
    // after the encode.
    const RadioImage read = img;

    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);
    QCOMPARE(ws.doc.channels.count(), 5);
    // The encode writes into the same ws.image that the decode read from.
    encodeImage(ws);

    const QList<int> occupied{1, 2, 17, 100, 128};
    for (int n = 1; n <= 128; ++n) {
        const int at = (n - 1) * 16;
        if (occupied.contains(n)) {
            // Bytes 0-14 of an occupied slot return exactly as read. Only byte 15 may change, and
            // only to one of the three direction values.
            QCOMPARE(img.bytes(at, 15).toHex(' '), read.bytes(at, 15).toHex(' '));
            const quint8 dir = img.at(at + 15);
            QVERIFY(dir == 0x00 || dir == 0x10 || dir == 0x20);
        } else {
            // Unused slots, including channel 6 with its leftover bytes, are erased to 0xFF.
            QCOMPARE(img.bytes(at, 16), QByteArray(16, char(0xFF)));
        }
        const bool skipRead = read.bit(channelBitmapByte(kScanSkipBitmap, n), channelBitmapBit(n));
        const bool skip = img.bit(channelBitmapByte(kScanSkipBitmap, n), channelBitmapBit(n));
        // Occupied channels keep the scan-skip bit that was read. Every unused one has the bit set
        // again, which restores channel 50's.
        QCOMPARE(skip, occupied.contains(n) ? skipRead : true);
    }
    QCOMPARE(int(img.at(15)), 0x20);      // channel 1: TX above RX
    QCOMPARE(int(img.at(16 + 15)), 0x10); // channel 2: TX below
    QCOMPARE(int(img.at(16 * 16 + 15)), 0x00);
    // The in-use bitmap is written back as read. The block at 0x0820 is reset to 0xFF, while
    // 0x0AC0-0x0AFF and 0x0B0D-0x0B0F survive untouched.
    QCOMPARE(img.bytes(0x0800, 16), read.bytes(0x0800, 16));
    QCOMPARE(img.bytes(0x0820, 16), QByteArray(16, char(0xFF)));
    QCOMPARE(img.bytes(0x0AC0, 64), read.bytes(0x0AC0, 64));
    QCOMPARE(img.bytes(0x0B0D, 3), read.bytes(0x0B0D, 3));
    // The encode also writes these four bytes at 0x0B08, beside the preserved bytes at 0x0B0D.
    QCOMPARE(img.bytes(0x0B08, 4), QByteArray("V200"));
}

QTEST_GUILESS_MAIN(TestChannelSlots)
#include "tst_channel_slots.moc"
