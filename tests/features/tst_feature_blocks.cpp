// The feature blocks of the image: options, DTMF, scan, alert, keys and the
// embedded message, each against its byte layout, plus the round trip through
// both image passes.
#include "document/image_codec.h"
#include "document/workspace.h"
#include "features/alert_codec.h"
#include "features/dtmf_codec.h"
#include "features/key_codec.h"
#include "features/message_codec.h"
#include "features/opt_features_codec.h"
#include "features/scan_codec.h"
#include "radio_data/feature_records.h"

#include "support/records.h"

#include <QtTest>

using namespace m52t;
using namespace m52t::testing;

namespace {
// Flattens the record into a name-to-value map and adds forbidInit, which decodeOptFeatures
// returns on its own rather than inside OptFeatures.
QMap<QString, int> optValues(const OptFeatures &opt, qint16 forbidInit)
{
    QMap<QString, int> v = valuesOf(opt, kOptNames);
    v.insert(QStringLiteral("forbidInit"), forbidInit);
    return v;
}

// The same for the alert record, plus alarmMode, which decodeAlert returns beside AlertSettings
// and which roundTrip keeps in doc.side.
QMap<QString, int> alertValues(const AlertSettings &alert, quint8 alarmMode)
{
    QMap<QString, int> v = valuesOf(alert, kAlertNames);
    v.insert(QStringLiteral("alarmMode"), alarmMode);
    return v;
}

// Only the scalar DTMF fields; the ID code and the twenty code slots are checked on their own.
QMap<QString, int> dtmfValues(const DtmfSettings &d)
{
    return {{"dtmfRate", d.dtmfRate},
            {"firstDigitTime", d.firstDigitTime},
            {"firstDigitDelay", d.firstDigitDelay},
            {"starHashTime", d.starHashTime},
            {"dKeySetting", d.dKeySetting},
            {"sideTone", d.sideTone},
            {"callAlertMode", d.callAlertMode},
            {"groupCode", d.groupCode},
            {"autoResetTime", d.autoResetTime}};
}

// Names absent from the map become 0 through QMap::value, so an empty values string gives an
// all-zero record.
void setDtmfValues(DtmfSettings &d, const QMap<QString, int> &v)
{
    d.dtmfRate = qint16(v.value("dtmfRate"));
    d.firstDigitTime = qint16(v.value("firstDigitTime"));
    d.firstDigitDelay = qint16(v.value("firstDigitDelay"));
    d.starHashTime = qint16(v.value("starHashTime"));
    d.dKeySetting = qint16(v.value("dKeySetting"));
    d.sideTone = qint16(v.value("sideTone"));
    d.callAlertMode = qint16(v.value("callAlertMode"));
    d.groupCode = qint16(v.value("groupCode"));
    d.autoResetTime = qint16(v.value("autoResetTime"));
}

// Every image byte that the block codecs and the encode pass fill, so that an
// encode can be checked against bytes it must leave alone.
RadioImage erasedImage()
{
    RadioImage img;
    // All bits start set, so a byte an encoder leaves alone shows FF, and an encoder that merged
    // fields into the old bits instead of clearing them fails the rows that expect 0 bits.
    img.fillAll(0xFF);
    return img;
}

DtmfCode code(const QString &digits)
{
    // The length follows the text size: "12*#A" gives len 5.
    DtmfCode c;
    c.digits = digits;
    c.len = qint16(digits.size());
    return c;
}
} // namespace

class TestFeatureBlocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void optDecode_data();
    void optDecode();
    void optEncode_data();
    void optEncode();

    void dtmfSettingsDecode_data();
    void dtmfSettingsDecode();
    void dtmfSettingsEncode_data();
    void dtmfSettingsEncode();
    void idCodeDecode_data();
    void idCodeDecode();
    void idCodeEncode_data();
    void idCodeEncode();
    void codeSlotDecode_data();
    void codeSlotDecode();
    void codeSlotEncode_data();
    void codeSlotEncode();
    void codeSlotPositions_data();
    void codeSlotPositions();
    void dtmfLeavesForeignBytes();

    void scanDecode_data();
    void scanDecode();
    void scanEncode_data();
    void scanEncode();

    void alertDecode_data();
    void alertDecode();
    void alertEncode_data();
    void alertEncode();

    void keysDecode_data();
    void keysDecode();
    void keysEncode_data();
    void keysEncode();

    void messageDecode_data();
    void messageDecode();
    void messageEncode_data();
    void messageEncode();
    void messageLinesPositions();

    void encodePassLeavesUnusedBytesErased();
    void roundTrip_data();
    void roundTrip();
};

// ---- optional features (2096..2104) ----

void TestFeatureBlocks::optDecode_data()
{
    QTest::addColumn<QByteArray>("block"); // the nine bytes 2096..2104
    QTest::addColumn<QString>("expected");
    // Rows name only the fields they check; the bytes are 2096 to 2104 in order.
    QTest::newRow("all zero") << QByteArray("00 00 00 00 00 00 00 00 00")
                              << "squelchLevel=0 voicePrompt=0 voiceVolume=0 totTime=0 voxDelay=0 "
                                 "channelGroup=0 forbidInit=0";
    // 0x9F: squelchLevel is the high nibble, 9; the low nibble F is dropped.
    QTest::newRow("2096 low nibble ignored")
        << QByteArray("9F 00 00 00 00 00 00 00 01") << "squelchLevel=9";
    // 0xAF is 1010 1111: bits 7–6 give voicePrompt 2, bits 5–3 voiceVolume 5, bit 2 wiredClone 1,
    // bits 1–0 batterySave 3.
    QTest::newRow("2097 packed") << QByteArray("00 AF 00 00 00 00 00 00 01")
                                 << "voicePrompt=2 voiceVolume=5 wiredClone=1 batterySave=3";
    // 0x08 sets only bit 3, the lowest bit of voiceVolume, so the volume is 1.
    QTest::newRow("2097 volume only") << QByteArray("00 08 00 00 00 00 00 00 01")
                                      << "voicePrompt=0 voiceVolume=1 wiredClone=0 batterySave=0";
    // 0xAA is 1010 1010: voxOn is bit 7, voxTone bit 6, channelLock bit 5, groupSelect bit 4, and
    // totPreAlert the low nibble, 10.
    QTest::newRow("2098 packed") << QByteArray("00 00 AA 00 00 00 00 00 01")
                                 << "voxOn=1 voxTone=0 channelLock=1 groupSelect=0 totPreAlert=10";
    // In 2099, bits 7–6 are tailElimMode, bit 5 noSigTailElim and bit 4 forbidInit; the low nibble
    // is not read.
    QTest::newRow("2099 all set, low nibble ignored")
        << QByteArray("00 00 00 FF 00 00 00 00 01")
        << "tailElimMode=3 noSigTailElim=1 forbidInit=1";
    QTest::newRow("2099 forbid init only") << QByteArray("00 00 00 10 00 00 00 00 01")
                                           << "tailElimMode=0 noSigTailElim=0 forbidInit=1";
    // totTime is the whole byte 2100, taken without limits: 0x14 is 20 and 0xF8 is 248.
    QTest::newRow("TotTime 20 kept as read")
        << QByteArray("00 00 00 00 14 00 00 00 01") << "totTime=20";
    QTest::newRow("TotTime 248 kept as read")
        << QByteArray("00 00 00 00 F8 00 00 00 01") << "totTime=248";
    // 2100 to 2102 are totTime, totRekey and totReset as whole bytes: 0xF0 = 240, 0x3C = 60, 0x1E
    // = 30.
    QTest::newRow("rekey and reset")
        << QByteArray("00 00 00 00 F0 3C 1E 00 01") << "totTime=240 totRekey=60 totReset=30";
    // 2103 holds voxDelay in the high nibble and voxLevel in the low one; delays 9 and 4 read as
    // 3, while 3 and 2 stay as read.
    QTest::newRow("VoxDelay 9 reads 3")
        << QByteArray("00 00 00 00 00 00 00 92 01") << "voxDelay=3 voxLevel=2";
    QTest::newRow("VoxDelay 4 reads 3")
        << QByteArray("00 00 00 00 00 00 00 40 01") << "voxDelay=3 voxLevel=0";
    QTest::newRow("VoxDelay 3 kept")
        << QByteArray("00 00 00 00 00 00 00 31 01") << "voxDelay=3 voxLevel=1";
    QTest::newRow("VoxDelay 2 kept")
        << QByteArray("00 00 00 00 00 00 00 23 01") << "voxDelay=2 voxLevel=3";
    QTest::newRow("ChannelGroup 0 kept")
        << QByteArray("00 00 00 00 00 00 00 00 00") << "channelGroup=0";
    // channelGroup is the whole byte 2104.
    QTest::newRow("ChannelGroup 8") << QByteArray("00 00 00 00 00 00 00 00 08") << "channelGroup=8";
}

void TestFeatureBlocks::optDecode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    OptFeatures opt;
    // Decode can give forbidInit only 0 or 1 from its bit, so -1 shows whether it was written.
    qint16 forbidInit = -1;
    decodeOptFeatures(imageWith(2096, block), opt, forbidInit);
    // An empty result means every field named in the row matched.
    const QString diff = differences(optValues(opt, forbidInit), parseValues(expected));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestFeatureBlocks::optEncode_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("zero record") << "" << QByteArray("00 00 00 00 00 00 00 00 00");
    // Traced: 2096 0x90 is squelchLevel 9; 2097 0xAF as in optDecode; 2099 0xB0 is tailElimMode 2
    // with noSigTailElim and forbidInit; 2103 0x33 is voxDelay 3 and voxLevel 3; 2104 is
    // channelGroup 8.
    QTest::newRow("full record")
        << "squelchLevel=9 voicePrompt=2 voiceVolume=5 wiredClone=1 batterySave=3 voxOn=1 "
           "channelLock=1 totPreAlert=10 tailElimMode=2 noSigTailElim=1 forbidInit=1 totTime=240 "
           "totRekey=60 totReset=30 voxLevel=3 voxDelay=3 channelGroup=8"
        << QByteArray("90 AF AA B0 F0 3C 1E 33 08");
    QTest::newRow("flags one by one")
        << "voxTone=1 groupSelect=1" << QByteArray("00 00 50 00 00 00 00 00 00");
    QTest::newRow("forbid init is bit 4 of 2099")
        << "forbidInit=1" << QByteArray("00 00 00 10 00 00 00 00 00");
    // Decode reads a delay of 9 as 3, but encode writes the 9 into the high nibble: 0x91.
    QTest::newRow("VoxDelay above 3 is written as held")
        << "voxDelay=9 voxLevel=1" << QByteArray("00 00 00 00 00 00 00 91 00");
    // A value above a field's range becomes the field's largest value and does not spill into
    // other bits: squelchLevel 20 gives nibble F, voicePrompt 4 gives 3 (0xC0, plus 0x08 for
    // volume 1 = 0xC8), totTime 300 gives 0xFF.
    QTest::newRow("too large a field stays in its bits")
        << "squelchLevel=20 voicePrompt=4 voiceVolume=1 totTime=300"
        << QByteArray("F0 C8 00 00 FF 00 00 00 00");
    // Negative values are written as 0.
    QTest::newRow("negative field is 0")
        << "totTime=-1 squelchLevel=-3" << QByteArray("00 00 00 00 00 00 00 00 00");
}

void TestFeatureBlocks::optEncode()
{
    QFETCH(QString, values);
    QFETCH(QByteArray, block);
    OptFeatures opt;
    // setValues hands back the names that are not OptFeatures fields, here forbidInit, which
    // encodeOptFeatures takes as its own argument.
    const QMap<QString, int> rest = setValues(opt, kOptNames, parseValues(values));
    RadioImage img = erasedImage(); // bits without a field must come out 0
    encodeOptFeatures(img, opt, qint16(rest.value("forbidInit")));
    QCOMPARE(hexAt(img, 2096, 9), spacedHex(block));
    // The bytes on either side stay FF: the encoder writes nothing outside 2096 to 2104.
    QCOMPARE(img.at(2095), quint8(0xFF));
    QCOMPARE(img.at(2105), quint8(0xFF));
}

// ---- DTMF settings (2121..2128) ----

void TestFeatureBlocks::dtmfSettingsDecode_data()
{
    QTest::addColumn<QByteArray>("block"); // 2121..2128
    QTest::addColumn<QString>("expected");
    // 2121 to 2125 are whole bytes; 2126 0xB5 gives sideTone from bit 7 and callAlertMode 3 from
    // bits 5–4; 2127 0xF3 gives groupCode 3 from its low nibble; 2128 0x0F is autoResetTime 15.
    QTest::newRow("whole bytes and bits") << QByteArray("0A 14 32 02 10 B5 F3 0F")
                                          << "dtmfRate=10 firstDigitTime=20 firstDigitDelay=50 "
                                             "starHashTime=2 dKeySetting=16 sideTone=1 "
                                             "callAlertMode=3 groupCode=3 autoResetTime=15";
    QTest::newRow("rate byte 0 kept") << QByteArray("00 01 02 00 00 00 00 00")
                                      << "dtmfRate=0 firstDigitTime=1 firstDigitDelay=2 sideTone=0 "
                                         "callAlertMode=0 groupCode=0";
    // 0x4F sets bit 6 and the low nibble, none of which are read.
    QTest::newRow("2126 other bits ignored")
        << QByteArray("00 00 00 00 00 4F 00 00") << "sideTone=0 callAlertMode=0";
    QTest::newRow("2126 alert mode 1")
        << QByteArray("00 00 00 00 00 10 00 00") << "sideTone=0 callAlertMode=1";
    // The high nibble 9 of 0x96 is dropped on decode.
    QTest::newRow("group code from the low nibble")
        << QByteArray("00 00 00 00 00 00 96 00") << "groupCode=6";
}

void TestFeatureBlocks::dtmfSettingsDecode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    DtmfSettings d;
    decodeDtmf(imageWith(2121, block), d);
    const QString diff = differences(dtmfValues(d), parseValues(expected));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestFeatureBlocks::dtmfSettingsEncode_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("zero") << "" << QByteArray("00 00 00 00 00 00 00 00");
    // sideTone 1 and callAlertMode 2 make 2126 0x80 | 0x20 = 0xA0; the other bits of that byte
    // come out 0.
    QTest::newRow("full") << "dtmfRate=10 firstDigitTime=20 firstDigitDelay=50 starHashTime=20 "
                             "dKeySetting=16 sideTone=1 "
                             "callAlertMode=2 groupCode=6 autoResetTime=15"
                          << QByteArray("0A 14 32 14 10 A0 06 0F");
    QTest::newRow("side tone alone") << "sideTone=1" << QByteArray("00 00 00 00 00 80 00 00");
    // On encode groupCode fills all of 2127, so 20 is written as 0x14, although decode reads only
    // the low nibble.
    QTest::newRow("group code is the whole byte")
        << "groupCode=20" << QByteArray("00 00 00 00 00 00 14 00");
}

void TestFeatureBlocks::dtmfSettingsEncode()
{
    QFETCH(QString, values);
    QFETCH(QByteArray, block);
    DtmfSettings d;
    setDtmfValues(d, parseValues(values));
    RadioImage img = erasedImage();
    encodeDtmf(img, d);
    QCOMPARE(hexAt(img, 2121, 8), spacedHex(block));
}

// ---- ID code (2144..2148, length 2152) ----

void TestFeatureBlocks::idCodeDecode_data()
{
    QTest::addColumn<QByteArray>("digits"); // 2144..2148
    QTest::addColumn<int>("lenByte");
    QTest::addColumn<QString>("idCode");
    QTest::addColumn<int>("idCodeLen");
    // Ten digits packed two per byte as nibbles: 12 34 56 78 90.
    const QByteArray d("12 34 56 78 90");
    // The length byte at 2152 says how many digits are read; 2, 11 and 0xFF lie outside 3 to 10
    // and read as three digits with length 3.
    QTest::newRow("ten digits") << d << 10 << "1234567890" << 10;
    QTest::newRow("five digits") << d << 5 << "12345" << 5;
    QTest::newRow("three digits") << d << 3 << "123" << 3;
    QTest::newRow("length 2 reads 3") << d << 2 << "123" << 3;
    QTest::newRow("length 11 reads 3") << d << 11 << "123" << 3;
    QTest::newRow("erased length reads 3") << d << 0xFF << "123" << 3;
    // Digits are taken as nibbles without a check, so erased bytes read as "F" digits.
    QTest::newRow("erased digits as read") << QByteArray("FF FF FF FF FF") << 4 << "FFFF" << 4;
}

void TestFeatureBlocks::idCodeDecode()
{
    QFETCH(QByteArray, digits);
    QFETCH(int, lenByte);
    QFETCH(QString, idCode);
    QFETCH(int, idCodeLen);
    RadioImage img = imageWith(2144, digits);
    img.set(2152, quint8(lenByte));
    DtmfSettings d;
    decodeDtmf(img, d);
    QCOMPARE(d.idCode, idCode);
    QCOMPARE(int(d.idCodeLen), idCodeLen);
}

void TestFeatureBlocks::idCodeEncode_data()
{
    QTest::addColumn<QString>("idCode");
    QTest::addColumn<int>("idCodeLen");
    QTest::addColumn<QByteArray>("bytes"); // 2144..2148 and 2152
    // Digits go two per byte from the high nibble, the rest of the five bytes is 0, and the length
    // goes to 2152.
    QTest::newRow("five") << "12345" << 5 << QByteArray("12 34 50 00 00 05");
    QTest::newRow("ten") << "1234567890" << 10 << QByteArray("12 34 56 78 90 0A");
    // Text shorter than its length is padded with 0 digits; longer text is cut to the length.
    QTest::newRow("short text padded with 0") << "12" << 5 << QByteArray("12 00 00 00 00 05");
    QTest::newRow("long text cut") << "123456" << 4 << QByteArray("12 34 00 00 00 04");
    // A length outside 3 to 10 is written as 3 and the text is cut to three digits: "12345" gives
    // 12 30.
    QTest::newRow("length 2 becomes 3") << "12345" << 2 << QByteArray("12 30 00 00 00 03");
    QTest::newRow("length 11 becomes 3") << "12345" << 11 << QByteArray("12 30 00 00 00 03");
    // Trailing blanks are removed before packing, so "12  " with length 3 becomes "12" padded to 1
    // 2 0.
    QTest::newRow("trailing blanks dropped") << "12  " << 3 << QByteArray("12 00 00 00 00 03");
    // A NUL ends the text, so the digits after it are not written.
    QTest::newRow("cut at NUL") << QStringLiteral("12") + QChar(0) + "99" << 4
                                << QByteArray("12 00 00 00 00 04");
}

void TestFeatureBlocks::idCodeEncode()
{
    QFETCH(QString, idCode);
    QFETCH(int, idCodeLen);
    QFETCH(QByteArray, bytes);
    DtmfSettings d;
    d.idCode = idCode;
    d.idCodeLen = qint16(idCodeLen);
    RadioImage img = erasedImage();
    encodeDtmf(img, d);
    QCOMPARE(hexAt(img, 2144, 5) + ' ' + hexAt(img, 2152, 1), spacedHex(bytes));
    // 2149 to 2151 lie between the digits and the length byte and stay FF.
    QCOMPARE(hexAt(img, 2149, 3), QByteArray("FF FF FF"));
}

// ---- code slots ----

void TestFeatureBlocks::codeSlotDecode_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("len");
    // A slot is 16 bytes: digit nibbles in bytes 0–7 with * as E and # as F, the length in byte 8,
    // bytes 9–15 unused; 12 EF A0 with length 5 reads 1, 2, *, #, A.
    QTest::newRow("12*#A") << QByteArray("12 EF A0 FF FF FF FF FF 05 FF FF FF FF FF FF FF")
                           << "12*#A" << 5;
    // Sixteen digits fill all eight digit bytes.
    QTest::newRow("sixteen digits") << QByteArray("12 34 56 78 90 AB CD EF 10 FF FF FF FF FF FF FF")
                                    << "1234567890ABCD*#" << 16;
    // Nibbles past the length are not read, so the F after 9 is dropped.
    QTest::newRow("one digit") << QByteArray("9F FF FF FF FF FF FF FF 01 FF FF FF FF FF FF FF")
                               << "9" << 1;
    QTest::newRow("length 0") << QByteArray("12 34 FF FF FF FF FF FF 00 FF FF FF FF FF FF FF") << ""
                              << 0;
    // A length above 16, such as 17 or the erased 0xFF, reads as an empty slot with length 0.
    QTest::newRow("length 17 is empty")
        << QByteArray("12 34 56 78 90 AB CD EF 11 FF FF FF FF FF FF FF") << "" << 0;
    QTest::newRow("erased slot is empty")
        << QByteArray("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF") << "" << 0;
}

void TestFeatureBlocks::codeSlotDecode()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, digits);
    QFETCH(int, len);
    DtmfCode c;
    // Junk in both fields shows that decode overwrites them even for an empty slot.
    c.len = 99;
    c.digits = QStringLiteral("junk");
    decodeDtmfCode(imageWith(0x900, slot), 0x900, c);
    QCOMPARE(c.digits, digits);
    QCOMPARE(int(c.len), len);
}

void TestFeatureBlocks::codeSlotEncode_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("len");
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("12*#A") << "12*#A" << 5
                           << QByteArray("12 EF A0 FF FF FF FF FF 05 FF FF FF FF FF FF FF");
    QTest::newRow("sixteen digits")
        << "1234567890ABCD*#" << 16
        << QByteArray("12 34 56 78 90 AB CD EF 10 FF FF FF FF FF FF FF");
    QTest::newRow("empty") << "" << 0
                           << QByteArray("FF FF FF FF FF FF FF FF 00 FF FF FF FF FF FF FF");
    // Digits up to the length are padded with 0 and bytes past it stay FF: "12" with length 4
    // gives 12 00 FF.
    QTest::newRow("short text padded with 0")
        << "12" << 4 << QByteArray("12 00 FF FF FF FF FF FF 04 FF FF FF FF FF FF FF");
    // Three digits fill one and a half bytes; the spare nibble is 0.
    QTest::newRow("odd length gets a 0 nibble")
        << "123" << 3 << QByteArray("12 30 FF FF FF FF FF FF 03 FF FF FF FF FF FF FF");
    QTest::newRow("text longer than the length is cut")
        << "12345" << 3 << QByteArray("12 30 FF FF FF FF FF FF 03 FF FF FF FF FF FF FF");
    // A length outside 0 to 16 writes an empty slot: length byte 0 and every digit byte FF.
    QTest::newRow("length 17 becomes empty")
        << "123" << 17 << QByteArray("FF FF FF FF FF FF FF FF 00 FF FF FF FF FF FF FF");
    QTest::newRow("negative length becomes empty")
        << "123" << -1 << QByteArray("FF FF FF FF FF FF FF FF 00 FF FF FF FF FF FF FF");
    // Blanks are trimmed first, so "1  " with length 2 is "1" padded to 1 0.
    QTest::newRow("trailing blanks dropped")
        << "1  " << 2 << QByteArray("10 FF FF FF FF FF FF FF 02 FF FF FF FF FF FF FF");
}

void TestFeatureBlocks::codeSlotEncode()
{
    QFETCH(QString, digits);
    QFETCH(int, len);
    QFETCH(QByteArray, slot);
    DtmfCode c;
    c.digits = digits;
    c.len = qint16(len);
    RadioImage img = erasedImage();
    encodeDtmfCode(img, 0x900, c);
    QCOMPARE(hexAt(img, 0x900, 16), spacedHex(slot));
    // 0x910, the first byte after the slot, stays FF.
    QCOMPARE(img.at(0x910), quint8(0xFF));
}

void TestFeatureBlocks::codeSlotPositions_data()
{
    QTest::addColumn<int>("index"); // into DtmfSettings::codes()
    QTest::addColumn<int>("offset");
    // Slots lie 16 bytes apart from 2240: index i is at 2240 + 16 × i, so memory 16, index 19, is
    // at 2544.
    QTest::newRow("PTT ID begin") << 0 << 2240;
    QTest::newRow("PTT ID end") << 1 << 2256;
    QTest::newRow("stun") << 2 << 2272;
    QTest::newRow("kill") << 3 << 2288;
    QTest::newRow("memory 1") << 4 << 2304;
    QTest::newRow("memory 2") << 5 << 2320;
    QTest::newRow("memory 16") << 19 << 2544;
}

void TestFeatureBlocks::codeSlotPositions()
{
    QFETCH(int, index);
    QFETCH(int, offset);
    // codes() yields pointers to the record's slots, so the next line fills slot index of d
    // itself.
    DtmfSettings d;
    *d.codes()[index] = code(QStringLiteral("9"));
    RadioImage img = erasedImage();
    encodeDtmf(img, d);
    QCOMPARE(hexAt(img, offset, 9), QByteArray("90 FF FF FF FF FF FF FF 01"));

    DtmfSettings back;
    decodeDtmf(img, back);
    // The other nineteen slots were left FF and decode as length 0.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(back.codes()[i]->len, qint16(i == index ? 1 : 0));
    QCOMPARE(back.codes()[index]->digits, QStringLiteral("9"));
}

void TestFeatureBlocks::dtmfLeavesForeignBytes()
{
    DtmfSettings d;
    d.idCode = QStringLiteral("1234567890");
    d.idCodeLen = 10;
    // Every slot holds sixteen digits and the ID code ten, so all digit bytes are written and any
    // write past them would show.
    for (DtmfCode *c : d.codes())
        *c = code(QStringLiteral("1234567890123456"));
    RadioImage img = erasedImage();
    encodeDtmf(img, d);
    for (int i = 2129; i <= 2143; ++i) // alert block and unused bytes
        QCOMPARE(img.at(i), quint8(0xFF));
    for (int i = 2149; i <= 2151; ++i)
        QCOMPARE(img.at(i), quint8(0xFF));
    // Bytes 9 to 15 of each slot, counting from 0x8C0 = 2240, stay FF even when all slots are
    // full.
    for (int slot = 0; slot < 20; ++slot)
        for (int b = 9; b < 16; ++b)
            QCOMPARE(img.at(0x8C0 + 16 * slot + b), quint8(0xFF));
    QCOMPARE(img.at(2120), quint8(0xFF)); // scan block ends just before
}

// ---- scan (2112..2120) ----

void TestFeatureBlocks::scanDecode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // 2112: bit 7 is scanMode, bit 6 scanEntryTone, bits 5–4 priorityMode and bits 2–0
    // revertChannel; bit 3 belongs to no field.
    QTest::newRow("all bits of 2112")
        << QByteArray("FF 00 00 00 00 00 00 00 00")
        << "scanMode=1 scanEntryTone=1 priorityMode=3 revertChannel=7";
    QTest::newRow("bit 3 ignored") << QByteArray("08 00 00 00 00 00 00 00 00")
                                   << "scanMode=0 scanEntryTone=0 priorityMode=0 revertChannel=0";
    // 0xA5 is 1010 0101: scanMode 1, scanEntryTone 0, priorityMode 2, revertChannel 5.
    QTest::newRow("mixed") << QByteArray("A5 00 00 00 00 00 00 00 00")
                           << "scanMode=1 scanEntryTone=0 priorityMode=2 revertChannel=5";
    // 2113 to 2120 are whole bytes in the order listed.
    QTest::newRow("whole bytes")
        << QByteArray("00 01 02 03 04 05 06 07 08")
        << "priority1Group=1 priority1Channel=2 priority2Group=3 priority2Channel=4 lookBackA=5 "
           "lookBackB=6 rxResumeDelay=7 txResumeDelay=8";
    // Zero values are kept as read; no default is put in their place.
    QTest::newRow("look-back 0 kept as read")
        << QByteArray("00 00 00 00 00 00 00 00 00") << "lookBackA=0 rxResumeDelay=0";
}

void TestFeatureBlocks::scanDecode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    ScanSettings s;
    decodeScan(imageWith(2112, block), s);
    const QString diff = differences(valuesOf(s, kScanNames), parseValues(expected));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestFeatureBlocks::scanEncode_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("zero, bit 3 cleared") << "" << QByteArray("00 00 00 00 00 00 00 00 00");
    // All fields at their largest give 0xF7, every bit but bit 3.
    QTest::newRow("all bits of 2112") << "scanMode=1 scanEntryTone=1 priorityMode=3 revertChannel=7"
                                      << QByteArray("F7 00 00 00 00 00 00 00 00");
    // priorityMode 1 is bit 4, 0x10.
    QTest::newRow("priority only") << "priorityMode=1" << QByteArray("10 00 00 00 00 00 00 00 00");
    QTest::newRow("whole bytes")
        << "priority1Group=8 priority1Channel=16 priority2Group=1 priority2Channel=1 lookBackA=50 "
           "lookBackB=5 rxResumeDelay=1 txResumeDelay=50"
        << QByteArray("00 08 10 01 01 32 05 01 32");
}

void TestFeatureBlocks::scanEncode()
{
    QFETCH(QString, values);
    QFETCH(QByteArray, block);
    ScanSettings s;
    setValues(s, kScanNames, parseValues(values));
    RadioImage img = erasedImage();
    encodeScan(img, s);
    QCOMPARE(hexAt(img, 2112, 9), spacedHex(block));
}

// ---- alert (2129..2136) ----

void TestFeatureBlocks::alertDecode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // 2129: bits 1–0 are alarmType, bit 2 idCodeType, bit 3 alarmChannelSelect and bit 4
    // alarmMode; bits 7–5 are not read.
    QTest::newRow("all bits of 2129")
        << QByteArray("FF 00 00 00 00 00 00 00")
        << "alarmType=3 idCodeType=1 alarmChannelSelect=1 alarmMode=1";
    QTest::newRow("bits 7-5 ignored")
        << QByteArray("E0 00 00 00 00 00 00 00")
        << "alarmType=0 idCodeType=0 alarmChannelSelect=0 alarmMode=0";
    // 0x16 is 0001 0110: alarmMode 1, alarmChannelSelect 0, idCodeType 1, alarmType 2.
    QTest::newRow("mixed") << QByteArray("16 00 00 00 00 00 00 00")
                           << "alarmType=2 idCodeType=1 alarmChannelSelect=0 alarmMode=1";
    // 2130 to 2136 are whole bytes in the order listed.
    QTest::newRow("whole bytes") << QByteArray("00 01 02 03 04 05 06 07")
                                 << "emergencyGroup=1 emergencyChannel=2 alarmIdCode=3 alarmTime=4 "
                                    "alarmTxTime=5 alarmRxTime=6 "
                                    "alarmCycle=7";
    QTest::newRow("alarm time 0 kept as read")
        << QByteArray("00 00 00 00 00 00 00 00") << "alarmTime=0";
}

void TestFeatureBlocks::alertDecode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    AlertSettings a;
    // 9 cannot come from a single bit, so the check shows decode wrote alarmMode.
    quint8 alarmMode = 9;
    decodeAlert(imageWith(2129, block), a, alarmMode);
    const QString diff = differences(alertValues(a, alarmMode), parseValues(expected));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestFeatureBlocks::alertEncode_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("zero, bits 7-5 cleared") << "" << QByteArray("00 00 00 00 00 00 00 00");
    QTest::newRow("all fields of 2129")
        << "alarmType=3 idCodeType=1 alarmChannelSelect=1 alarmMode=1"
        << QByteArray("1F 00 00 00 00 00 00 00");
    QTest::newRow("alarm mode is bit 4") << "alarmMode=1" << QByteArray("10 00 00 00 00 00 00 00");
    // alarmType 2 and alarmChannelSelect 1 give 0x02 | 0x08 = 0x0A, with bit 4 clear.
    QTest::newRow("alarm mode off")
        << "alarmType=2 alarmChannelSelect=1" << QByteArray("0A 00 00 00 00 00 00 00");
    QTest::newRow("whole bytes") << "emergencyGroup=8 emergencyChannel=16 alarmIdCode=5 "
                                    "alarmTime=255 alarmTxTime=1 alarmRxTime=30 "
                                    "alarmCycle=0"
                                 << QByteArray("00 08 10 05 FF 01 1E 00");
}

void TestFeatureBlocks::alertEncode()
{
    QFETCH(QString, values);
    QFETCH(QByteArray, block);
    AlertSettings a;
    const QMap<QString, int> rest = setValues(a, kAlertNames, parseValues(values));
    RadioImage img = erasedImage();
    // alarmMode is passed beside the record, so it is taken from the names setValues did not use.
    encodeAlert(img, a, quint8(rest.value("alarmMode")));
    QCOMPARE(hexAt(img, 2129, 8), spacedHex(block));
    QCOMPARE(img.at(2128), quint8(0xFF));
    QCOMPARE(img.at(2137), quint8(0xFF));
}

// ---- keys (2106..2111) ----

void TestFeatureBlocks::keysDecode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");
    // 2106 to 2111 hold one whole byte per field, in the order listed.
    QTest::newRow("one field per byte")
        << QByteArray("0A 19 08 04 16 0F")
        << "longPressTime=10 alarmLongPressTime=25 pf1Long=8 pf1Short=4 pf2Long=22 pf2Short=15";
    // Decode does not check values: 9, 26 and 255 come through unchanged.
    QTest::newRow("out-of-range kept as read")
        << QByteArray("09 1A FF 00 00 00") << "longPressTime=9 alarmLongPressTime=26 pf1Long=255";
}

void TestFeatureBlocks::keysDecode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    KeySettings k;
    decodeKeys(imageWith(2106, block), k);
    const QString diff = differences(valuesOf(k, kKeyNames), parseValues(expected));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestFeatureBlocks::keysEncode_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("one field per byte")
        << "longPressTime=10 alarmLongPressTime=25 pf1Long=8 pf1Short=4 pf2Long=22 pf2Short=15"
        << QByteArray("0A 19 08 04 16 0F");
    QTest::newRow("zero") << "longPressTime=0 alarmLongPressTime=0"
                          << QByteArray("00 00 00 00 00 00");
}

void TestFeatureBlocks::keysEncode()
{
    QFETCH(QString, values);
    QFETCH(QByteArray, block);
    KeySettings k;
    setValues(k, kKeyNames, parseValues(values));
    RadioImage img = erasedImage();
    encodeKeys(img, k);
    QCOMPARE(hexAt(img, 2106, 6), spacedHex(block));
    QCOMPARE(img.at(2105), quint8(0xFF)); // 0x839 belongs to no block
}

// ---- embedded message (2688..2751) ----

void TestFeatureBlocks::messageDecode_data()
{
    QTest::addColumn<QByteArray>("slot"); // the sixteen bytes of line 1
    QTest::addColumn<QString>("line");
    // Each line is 16 bytes from 2688; an erased slot reads as an empty line.
    QTest::newRow("erased slot") << QByteArray(16, char(0xFF)) << "";
    // A line ends at its first 0xFF or NUL.
    QTest::newRow("AB then 0xFF") << QByteArray("AB") + QByteArray(14, char(0xFF)) << "AB";
    QTest::newRow("HELLO then NULs") << QByteArray("HELLO") + QByteArray(11, '\0') << "HELLO";
    // Blanks before a NUL are kept, and bytes after the NUL are not read.
    QTest::newRow("blanks before the NUL kept")
        << QByteArray("HI  ") + QByteArray(1, '\0') + QByteArray("xyz") + QByteArray(8, char(0xFF))
        << "HI  ";
    QTest::newRow("sixteen characters") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
    // With no end byte all sixteen bytes are taken, but trailing blanks are dropped.
    QTest::newRow("sixteen ending in blanks") << QByteArray("ABCDEFGHIJKLMN  ") << "ABCDEFGHIJKLMN";
    // Here the 0xFF ends the line and the blank before it is dropped, giving "A".
    QTest::newRow("0xFF ends before the NUL")
        << QByteArray("A ") + QByteArray(1, char(0xFF)) + QByteArray(13, '\0') << "A";
    // Bytes are read as Latin-1, so 0xE9 is é.
    QTest::newRow("single-byte Latin-1")
        << QByteArray("caf\xE9") + QByteArray(12, '\0') << QStringLiteral("caf\u00E9");
}

void TestFeatureBlocks::messageDecode()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, line);
    RadioImage img;
    img.fillAll(0xFF);
    img.setBytes(2688, slot);
    EmbeddedMessage msg;
    decodeMessage(img, msg);
    QCOMPARE(msg.lines[0], line);
    QCOMPARE(msg.lines[1], QString());
}

void TestFeatureBlocks::messageEncode_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("slot");
    // Lines are padded with NUL to 16 bytes.
    QTest::newRow("HELLO") << "HELLO" << QByteArray("HELLO") + QByteArray(11, '\0');
    QTest::newRow("empty") << "" << QByteArray(16, '\0');
    QTest::newRow("sixteen characters") << "ABCDEFGHIJKLMNOP" << QByteArray("ABCDEFGHIJKLMNOP");
    // Trailing blanks are written as they are.
    QTest::newRow("blanks kept") << "HI  " << QByteArray("HI  ") + QByteArray(12, '\0');
    // Text past 16 characters is dropped, and no NUL follows the sixteenth.
    QTest::newRow("longer than 16 cut") << "ABCDEFGHIJKLMNOPQ" << QByteArray("ABCDEFGHIJKLMNOP");
    // A NUL in the text ends the line; the blanks after it turn into NUL padding.
    QTest::newRow("NUL ends the line")
        << QStringLiteral("AB") + QChar(0) + "   " << QByteArray("AB") + QByteArray(14, '\0');
    QTest::newRow("Latin-1 as one byte")
        << QStringLiteral("caf\u00E9") << QByteArray("caf\xE9") + QByteArray(12, '\0');
    // A character outside Latin-1 is written as '?'.
    QTest::newRow("outside Latin-1 as ?")
        << QStringLiteral("A\u4E2DB") << QByteArray("A?B") + QByteArray(13, '\0');
}

void TestFeatureBlocks::messageEncode()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, slot);
    EmbeddedMessage msg;
    // Line index 1 goes to the second slot, at 2704.
    msg.lines[1] = line;
    RadioImage img = erasedImage();
    encodeMessage(img, msg);
    QCOMPARE(img.bytes(2704, 16).toHex(' '), slot.toHex(' '));
}

void TestFeatureBlocks::messageLinesPositions()
{
    EmbeddedMessage msg;
    msg.lines = {QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE"),
                 QStringLiteral("FOUR")};
    RadioImage img = erasedImage();
    encodeMessage(img, msg);
    // Lines go to 2688, 2704, 2720 and 2736, 16 bytes each; 2687 and 2752, on either side of the
    // block, stay FF.
    QCOMPARE(img.bytes(2688, 3), QByteArray("ONE"));
    QCOMPARE(img.bytes(2704, 3), QByteArray("TWO"));
    QCOMPARE(img.bytes(2720, 5), QByteArray("THREE"));
    QCOMPARE(img.bytes(2736, 4), QByteArray("FOUR"));
    QCOMPARE(img.at(2687), quint8(0xFF));
    QCOMPARE(img.at(2752), quint8(0xFF));
    EmbeddedMessage back;
    decodeMessage(img, back);
    QCOMPARE(back, msg);
}

// ---- through the image passes ----

void TestFeatureBlocks::encodePassLeavesUnusedBytesErased()
{
    Workspace ws;
    // The image starts at 0x00, not FF, so any FF found below was written by encodeImage itself.
    ws.image.fillAll(0x00);
    ws.doc.opt.squelchLevel = 5;
    ws.doc.dtmf.pttIdBot = code(QStringLiteral("12*#A"));
    ws.doc.dtmf.idCode = QStringLiteral("12345");
    ws.doc.dtmf.idCodeLen = 5;
    encodeImage(ws);
    // The "12*#A" slot: three digit bytes, the length, FF elsewhere.
    QCOMPARE(hexAt(ws.image, 2240, 16),
             QByteArray("12 EF A0 FF FF FF FF FF 05 FF FF FF FF FF FF FF"));
    // 0x839 (2105) lies between the options and keys blocks, 0x859–0x85F (2137–2143) follow the
    // alert block, 2149–2151 lie inside the ID code, and 0x869–0x8BF (2153–2239) lead up to the
    // first code slot; all come out FF.
    QCOMPARE(ws.image.at(0x839), quint8(0xFF));
    for (int i = 0x859; i <= 0x85F; ++i)
        QCOMPARE(ws.image.at(i), quint8(0xFF));
    for (int i = 2149; i <= 2151; ++i)
        QCOMPARE(ws.image.at(i), quint8(0xFF));
    for (int i = 0x869; i <= 0x8BF; ++i)
        QCOMPARE(ws.image.at(i), quint8(0xFF));
    // Bits without a field are 0 whatever the image held.
    QCOMPARE(ws.image.at(2096) & 0x0F, 0);
    QCOMPARE(ws.image.at(2099) & 0x0F, 0);
    QCOMPARE(ws.image.at(2112) & 0x08, 0);
    QCOMPARE(ws.image.at(2129) & 0xE0, 0);
}

void TestFeatureBlocks::roundTrip_data()
{
    QTest::addColumn<bool>("full");
    // The first row checks that empty values survive, the second that every field at a set value
    // does.
    QTest::newRow("zero and empty") << false;
    QTest::newRow("every field set") << true;
}

void TestFeatureBlocks::roundTrip()
{
    QFETCH(bool, full);
    Workspace ws;
    Document &doc = ws.doc;
    if (full) {
        setValues(
            doc.opt, kOptNames,
            parseValues("squelchLevel=9 voicePrompt=2 voiceVolume=5 tailElimMode=3 batterySave=3 "
                        "voxOn=1 voxTone=1 channelLock=1 groupSelect=1 totPreAlert=10 wiredClone=1 "
                        "noSigTailElim=1 totTime=240 totRekey=60 totReset=30 voxLevel=3 voxDelay=3 "
                        "channelGroup=8"));
        doc.forbidInit = 1;
        setDtmfValues(
            doc.dtmf,
            parseValues("dtmfRate=10 firstDigitTime=20 firstDigitDelay=50 starHashTime=20 "
                        "dKeySetting=16 sideTone=1 callAlertMode=2 groupCode=6 "
                        "autoResetTime=15"));
        doc.dtmf.idCode = QStringLiteral("9876543210");
        doc.dtmf.idCodeLen = 10;
        const auto codes = doc.dtmf.codes();
        const QString digits = QStringLiteral("0123456789ABCD*#");
        // Code i takes i % 16 + 1 digits from position i % 16: i = 0 gives "0", i = 3 gives
        // "3456", i = 15 gives "#", and i = 16 starts again at "0".
        for (int i = 0; i < 20; ++i)
            *codes[i] = code(digits.mid(i % 16).left(i % 16 + 1));
        doc.message.lines = {QStringLiteral("HELLO"), QStringLiteral("ABCDEFGHIJKLMNOP"),
                             QStringLiteral("HI  "), QString()};
        setValues(doc.keys, kKeyNames,
                  parseValues("longPressTime=25 alarmLongPressTime=10 pf1Long=22 pf1Short=3 "
                              "pf2Long=8 pf2Short=20"));
        setValues(doc.scan, kScanNames,
                  parseValues("scanMode=1 priorityMode=3 revertChannel=7 lookBackA=50 lookBackB=5 "
                              "rxResumeDelay=1 txResumeDelay=50 scanEntryTone=1 priority1Group=8 "
                              "priority1Channel=16 priority2Group=1 priority2Channel=1"));
        setValues(
            doc.alert, kAlertNames,
            parseValues("alarmType=3 idCodeType=1 alarmIdCode=16 alarmTime=255 alarmTxTime=1 "
                        "alarmRxTime=30 alarmChannelSelect=1 emergencyGroup=8 emergencyChannel=16 "
                        "alarmCycle=255"));
        doc.side.alarmMode = 1;
        for (int n = 0; n < 16; ++n)
            doc.testPairs[n] = {
                QStringLiteral("4") + QString::number(n % 10) + QStringLiteral("012345"),
                QStringLiteral("1360") + QString::number(n % 10) + QStringLiteral("000")};
    } else {
        // Lengths under 3 decode as 3, so the empty case uses "000" with length 3 to compare equal
        // after the round trip.
        doc.dtmf.idCode = QStringLiteral("000");
        doc.dtmf.idCodeLen = 3;
        doc.message.lines = {};
        doc.side.alarmMode = 0;
        for (TestFreqPair &p : doc.testPairs)
            p = {QStringLiteral("FFFFFFFF"), QStringLiteral("FFFFFFFF")};
    }
    const Document before = doc;

    // encodeImage writes the document's blocks into ws.image, and decodeImage reads them back into
    // ws.doc.
    encodeImage(ws);
    // Clearing the document, and presetting alarmMode to the opposite of its expected value, makes
    // every compared field depend on what decodeImage writes.
    ws.doc = Document();
    ws.doc.side.alarmMode = full ? 0 : 1;
    std::array<quint8, 4> flags{};
    decodeImage(ws, flags);

    QCOMPARE(ws.doc.opt, before.opt);
    QCOMPARE(ws.doc.forbidInit, before.forbidInit);
    QCOMPARE(dtmfValues(ws.doc.dtmf), dtmfValues(before.dtmf));
    QCOMPARE(ws.doc.dtmf.idCode, before.dtmf.idCode);
    QCOMPARE(ws.doc.dtmf.idCodeLen, before.dtmf.idCodeLen);
    for (int i = 0; i < 20; ++i)
        QVERIFY2(*ws.doc.dtmf.codes()[i] == *before.dtmf.codes()[i],
                 qPrintable(QString::number(i)));
    QCOMPARE(ws.doc.message, before.message);
    QCOMPARE(ws.doc.keys, before.keys);
    QCOMPARE(ws.doc.scan, before.scan);
    QCOMPARE(ws.doc.alert, before.alert);
    QCOMPARE(ws.doc.side.alarmMode, before.side.alarmMode);
    QCOMPARE(ws.doc.testPairs, before.testPairs);
}

QTEST_GUILESS_MAIN(TestFeatureBlocks)
#include "tst_feature_blocks.moc"
