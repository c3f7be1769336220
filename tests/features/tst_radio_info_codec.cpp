// Radio information: texts from the image tail and the information area.
#include "document/image_codec.h"
#include "document/workspace.h"
#include "features/radio_info_codec.h"
#include "radio_data/feature_records.h"

#include <QtTest>

using namespace m52t;

namespace {
// This builds an area of radioinfo::kAreaSize bytes, all 0xFF, which is the erased state.
QByteArray erasedArea()
{
    return QByteArray(radioinfo::kAreaSize, char(0xFF));
}

// The helper maps a field name to its member pointer, so data rows can name the RadioInfo text to
// read. The returned reference points into info.
const QString &field(const RadioInfo &info, const QString &name)
{
    static const QMap<QString, QString RadioInfo::*> fields = {
        {"salesArea", &RadioInfo::salesArea},       {"batchNo", &RadioInfo::batchNo},
        {"customerCode", &RadioInfo::customerCode}, {"serialNo", &RadioInfo::serialNo},
        {"factoryDate", &RadioInfo::factoryDate},   {"repairDate", &RadioInfo::repairDate},
        {"repairReason", &RadioInfo::repairReason}, {"dealerCode", &RadioInfo::dealerCode},
        {"stockInDate", &RadioInfo::stockInDate},   {"salesDate", &RadioInfo::salesDate},
        {"handledBy", &RadioInfo::handledBy},       {"modelText", &RadioInfo::modelText},
    };
    return info.*fields.value(name);
}
} // namespace

class TestRadioInfoCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void areaFields_data();
    void areaFields();
    void textEnds_data();
    void textEnds();
    void erasedAreaGivesEmptyTexts();
    void modelAndBand_data();
    void modelAndBand();
    void shortAreaIsSafe();
};

// offset and length give the bytes each field takes in the information area. The gaps between
// fields, such as bytes 4 to 15, belong to no field here.
void TestRadioInfoCodec::areaFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::newRow("sales area") << "salesArea" << 0 << 4;
    QTest::newRow("batch") << "batchNo" << 16 << 8;
    QTest::newRow("customer") << "customerCode" << 32 << 4;
    QTest::newRow("serial") << "serialNo" << 48 << 16;
    QTest::newRow("factory date") << "factoryDate" << 64 << 16;
    QTest::newRow("repair date") << "repairDate" << 80 << 16;
    QTest::newRow("repair reason") << "repairReason" << 96 << 96;
    QTest::newRow("dealer") << "dealerCode" << 432 << 16;
    QTest::newRow("stock-in date") << "stockInDate" << 448 << 16;
    QTest::newRow("sales date") << "salesDate" << 464 << 16;
    QTest::newRow("handled by") << "handledBy" << 480 << 16;
}

// Each field takes exactly its source bytes: filled to its length, with
// printable bytes on both sides, it reads back whole and nothing more.
void TestRadioInfoCodec::areaFields()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, length);
    // Every byte starts as the printable 'x', so a field that read past its end or started early
    // would pick up an x. The field itself gets A, B, C and so on, repeating, which fills its
    // whole length with no terminator.
    QByteArray area(radioinfo::kAreaSize, 'x');
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text.append(char('A' + i % 26));
    area.replace(offset, length, text);
    RadioImage img;
    RadioInfo info;
    decodeRadioInfo(img, area, info);
    QCOMPARE(field(info, name), QString::fromLatin1(text));
}

// serial holds the sixteen bytes at 48 to 63. The text ends at the first 0x00 or 0xFF, and
// trailing blanks are dropped. A full sixteen bytes need no terminator. Each byte maps to one
// Latin-1 character, so 0xB5 gives U+00B5.
void TestRadioInfoCodec::textEnds_data()
{
    QTest::addColumn<QByteArray>("serial"); // bytes at 48..63
    QTest::addColumn<QString>("expected");
    QTest::newRow("AB12 then 0xFF") << QByteArray("AB12") + QByteArray(12, char(0xFF)) << "AB12";
    QTest::newRow("stops at 0x00")
        << QByteArray("AB") + QByteArray(1, '\0') + QByteArray("CD") + QByteArray(11, char(0xFF))
        << "AB";
    QTest::newRow("trailing blanks dropped")
        << QByteArray("SN 12   ") + QByteArray(8, '\0') << "SN 12";
    QTest::newRow("sixteen characters") << QByteArray("0123456789ABCDEF") << "0123456789ABCDEF";
    QTest::newRow("single-byte Latin-1")
        << QByteArray("5\xB5") + QByteArray(14, char(0xFF)) << QStringLiteral("5\u00B5");
}

void TestRadioInfoCodec::textEnds()
{
    QFETCH(QByteArray, serial);
    QFETCH(QString, expected);
    QByteArray area = erasedArea();
    area.replace(48, 16, serial);
    RadioImage img;
    RadioInfo info;
    decodeRadioInfo(img, area, info);
    QCOMPARE(info.serialNo, expected);
    // The factory date follows at 64 and is still erased, so an empty result shows that the serial
    // text did not run on into it.
    QCOMPARE(info.factoryDate, QString());
}

// With the image and its information area all 0xFF, every text field is overwritten with empty
// text, including the serial number set beforehand. versionText still reads V2.00, spareText is
// left as it was, and bandCode takes the raw 0xFF byte.
void TestRadioInfoCodec::erasedAreaGivesEmptyTexts()
{
    Workspace ws;
    ws.image.fillAll(0xFF);
    ws.radioInfo.serialNo = QStringLiteral("old");
    ws.radioInfo.spareText = QStringLiteral("spare");
    decodeRadioInfo(ws);
    for (const QString &name : QStringList{
             "salesArea", "batchNo", "customerCode", "serialNo", "factoryDate", "repairDate",
             "repairReason", "dealerCode", "stockInDate", "salesDate", "handledBy", "modelText"})
        QVERIFY2(field(ws.radioInfo, name).isEmpty(), qPrintable(name));
    QCOMPARE(ws.radioInfo.versionText, QStringLiteral("V2.00"));
    QCOMPARE(ws.radioInfo.spareText, QStringLiteral("spare"));
    QCOMPARE(ws.radioInfo.bandCode, qint16(0xFF));
}

// tail holds image bytes 2816 to 2823. The first seven are the model text, and the eighth is the
// band code, read as a plain number, so 0x20 gives 32. The model ends at the first 0x00 or 0xFF
// but, unlike the area fields, keeps trailing blanks.
void TestRadioInfoCodec::modelAndBand_data()
{
    QTest::addColumn<QByteArray>("tail"); // 2816..2823
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("band");
    QTest::newRow("seven characters, no terminator") << QByteArray("KQ517AB\x08") << "KQ517AB" << 8;
    QTest::newRow("NUL padded") << QByteArray("KQ517\0\0\x00", 8) << "KQ517" << 0;
    QTest::newRow("0xFF padded") << QByteArray("KQ5\xFF\xFF\xFF\xFF\x20") << "KQ5" << 32;
    QTest::newRow("blanks kept in the model text") << QByteArray("AB     \x04") << "AB     " << 4;
}

void TestRadioInfoCodec::modelAndBand()
{
    QFETCH(QByteArray, tail);
    QFETCH(QString, model);
    QFETCH(int, band);
    RadioImage img;
    img.fillAll(0xFF);
    img.setBytes(2816, tail);
    img.set(2824, 'V'); // the layout version text follows and is not part of the model
    RadioInfo info;
    decodeRadioInfo(img, erasedArea(), info);
    QCOMPARE(info.modelText, model);
    QCOMPARE(int(info.bandCode), band);
}

// The area is 54 bytes: four of ABCD and fifty of z. It ends six bytes into the serial number at
// 48, so salesArea reads ABCD, serialNo reads the six z bytes there, and handledBy at 480 lies
// wholly outside and is empty. An empty area then clears the salesArea set by the first call.
void TestRadioInfoCodec::shortAreaIsSafe()
{
    QByteArray area("ABCD");
    area.append(QByteArray(50, 'z')); // ends inside the serial number
    RadioImage img;
    RadioInfo info;
    decodeRadioInfo(img, area, info);
    QCOMPARE(info.salesArea, QStringLiteral("ABCD"));
    QCOMPARE(info.serialNo, QStringLiteral("zzzzzz"));
    QCOMPARE(info.handledBy, QString());
    decodeRadioInfo(img, QByteArray(), info);
    QCOMPARE(info.salesArea, QString());
}

QTEST_GUILESS_MAIN(TestRadioInfoCodec)
#include "tst_radio_info_codec.moc"
