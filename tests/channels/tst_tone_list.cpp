/*
 * Checks the tone list that maps a flat index to a tone label and to the radio's code byte: index
 * 0 is the off entry, 1 to 50 are the CTCSS tones, 51 to 166 the normal DCS codes, and 167 to 282
 * the same DCS codes inverted. Data-driven slots feed index and text pairs through toneText, and
 * index and code pairs through toneCodeOf. codesRoundTrip rebuilds each entry's expected code from
 * its label and maps it back with toneIndexOf. codeBytes goes the other way, from a code byte and
 * polarity to an index. Codes with no list entry come back as raw indices above the list, which
 * isRawTone recognises and which have no text.
 */
#include "channels/tone_list.h"

#include <QtTest>

using namespace m52t;

class TestToneList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void wholeList();
    void codes_data();
    void codes();
    void codesRoundTrip();
    void codeBytes_data();
    void codeBytes();
};

// Each _data slot runs before the slot of the same name, and QFETCH loads one row's columns into
// local variables.
void TestToneList::texts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << 0 << "Off";
    QTest::newRow("first CTCSS") << 1 << "67.0";
    QTest::newRow("100.0") << 13 << "100.0";
    QTest::newRow("last CTCSS") << 50 << "254.1";
    // DCS starts right after the 50 CTCSS tones, so the first DCS code is at 1 + 50 = 51.
    QTest::newRow("first DCS") << 51 << "017N";
    QTest::newRow("last normal DCS") << 166 << "765N";
    // The inverted block repeats the 116 normal codes in the same order, starting at 166 + 1.
    QTest::newRow("first inverted DCS") << 167 << "017I";
    QTest::newRow("last inverted DCS") << 282 << "765I";
    // 283 equals kToneCount, one past the last entry; indices outside the list give an empty
    // string, not the off text.
    QTest::newRow("past the end") << 283 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestToneList::texts()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    // The off label is an argument, so index 0 reads "Off" only because this call passes it.
    QCOMPARE(toneText(index, QStringLiteral("Off")), text);
}

void TestToneList::wholeList()
{
    // With "-" as the off text, the first entry shows that the caller's placeholder is used.
    const QStringList list = toneTexts(QStringLiteral("-"));
    QCOMPARE(list.size(), 283);
    QCOMPARE(kToneCount, 283);
    QCOMPARE(list.first(), QStringLiteral("-"));
    QCOMPARE(list.last(), QStringLiteral("765I"));
    QStringList unique = list;
    // removeDuplicates returns how many it dropped; zero means all 283 labels are distinct, so
    // each label names one index.
    QCOMPARE(unique.removeDuplicates(), qsizetype(0));
    // Each inverted code is the normal code 116 entries earlier.
    for (int i = kFirstDcsInverted; i <= kLastTone; ++i) {
        // 116 is the count of normal DCS codes (51 to 166): index 167 pairs with 51 and 282 with
        // 166, and chop drops the trailing N.
        QString normal = list.at(i - 116);
        normal.chop(1);
        QCOMPARE(list.at(i), normal + QLatin1Char('I'));
    }
}

void TestToneList::codes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("off") << 0 << 0 << false;
    QTest::newRow("CTCSS") << 1 << 1 << false;
    QTest::newRow("017N") << 51 << 51 << false;
    QTest::newRow("765N") << 166 << 166 << false;
    // An inverted entry reuses the normal entry's code with the polarity flag: 167 - 116 = 51.
    QTest::newRow("017I") << 167 << 51 << true;
    QTest::newRow("765I") << 282 << 166 << true;
    QTest::newRow("outside the list") << 283 << 0 << false;
    QTest::newRow("negative") << -5 << 0 << false;
    // Raw indices carry the code byte in the low eight bits and polarity in 0x100 above a 0x1000
    // base: 0x11A7 splits into code 0xA7 with polarity.
    QTest::newRow("raw A7 with polarity") << 0x11A7 << 0xA7 << true;
    QTest::newRow("raw 00 with polarity") << 0x1100 << 0x00 << true;
    QTest::newRow("raw C8") << 0x10C8 << 0xC8 << false;
    // 0x1200 is past the raw block, so it decodes like any other unknown index, to {0, false}.
    QTest::newRow("past the raw range") << 0x1200 << 0 << false;
}

void TestToneList::codes()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(bool, inverted);
    const ToneCode c = toneCodeOf(index);
    QCOMPARE(int(c.code), code);
    QCOMPARE(c.inverted, inverted);
}

void TestToneList::codesRoundTrip()
{
    // The radio's code byte of every entry, read off the tone tables: a CTCSS
    // tone is 1 + its place among the CTCSS tones, a DCS code 51 + its place
    // among the DCS codes, with the polarity bit for "I".
    const QStringList ctcss = QStringLiteral("67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 "
                                             "94.8 97.4 100.0 103.5 107.2 110.9 114.8 118.8 "
                                             "123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 "
                                             "159.8 162.2 165.5 167.9 171.3 173.8 177.3 179.9 "
                                             "183.5 186.2 189.9 192.8 196.6 199.5 203.5 206.5 "
                                             "210.7 218.1 225.7 229.1 233.6 241.8 250.3 254.1")
                                  .split(QLatin1Char(' '));
    // The 116 DCS codes in list order; a code's place here plus 51 gives its code byte.
    const QStringList dcs =
        QStringLiteral("017 023 025 026 031 032 036 043 047 050 051 053 054 055 065 071 072 073 "
                       "074 114 115 116 122 125 131 "
                       "132 134 135 143 145 152 155 156 162 165 172 174 205 212 217 223 225 226 "
                       "243 244 245 246 251 252 254 "
                       "255 261 263 265 266 271 274 305 306 311 315 325 331 332 343 345 346 351 "
                       "356 364 365 371 411 412 413 "
                       "423 425 431 432 445 446 452 454 455 462 464 465 466 503 506 516 523 526 "
                       "532 534 546 565 606 612 624 "
                       "627 631 632 645 654 662 664 703 712 723 731 732 734 743 754 765")
            .split(QLatin1Char(' '));
    // Checks the tables themselves, so a mistyped entry fails here rather than showing up later as
    // a shifted code.
    QCOMPARE(ctcss.size(), 50);
    QCOMPARE(dcs.size(), 116);
    for (int i = 0; i < kToneCount; ++i) {
        const QString text = toneText(i, QStringLiteral("off"));
        ToneCode expected;
        // toneText returns the given off text for index 0, which is how the off case is
        // recognised.
        if (text == QLatin1String("off")) {
            expected = {0, false};
        } else if (ctcss.contains(text)) {
            expected = {quint8(1 + ctcss.indexOf(text)), false};
        } else {
            // Anything that is not a CTCSS tone must be three DCS digits followed by a one-letter
            // suffix.
            QVERIFY2(text.size() == 4 && dcs.contains(text.left(3)), qPrintable(text));
            QVERIFY(text.endsWith(QLatin1Char('N')) || text.endsWith(QLatin1Char('I')));
            expected = {quint8(51 + dcs.indexOf(text.left(3))), text.endsWith(QLatin1Char('I'))};
        }
        const ToneCode c = toneCodeOf(i);
        QVERIFY2(c == expected, qPrintable(text));
        // Mapping the expected code and polarity back must land on the same index, so toneIndexOf
        // inverts toneCodeOf over the whole list.
        QCOMPARE(toneIndexOf(expected.code, expected.inverted), i);
    }
}

void TestToneList::codeBytes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("raw"); // a radio's own value, carried as it came
    QTest::newRow("00: off") << 0x00 << false << 0 << false;
    QTest::newRow("32: 254.1") << 0x32 << false << 50 << false;
    QTest::newRow("A6: 765N") << 0xA6 << false << 166 << false;
    // 0x33 is 51, the first DCS code; with polarity it lands in the inverted block at 51 + 116 =
    // 167.
    QTest::newRow("33 with polarity: 017I") << 0x33 << true << 167 << false;
    QTest::newRow("A6 with polarity: 765I") << 0xA6 << true << 282 << false;
    // 0xA7 is one past the last DCS code 0xA6, so no entry matches and the index becomes 0x1000 +
    // 0x100 + 0xA7.
    QTest::newRow("A7 with polarity") << 0xA7 << true << 0x11A7 << true;
    QTest::newRow("FF with polarity") << 0xFF << true << 0x11FF << true;
    QTest::newRow("A7") << 0xA7 << false << 0x10A7 << true;
    QTest::newRow("FF") << 0xFF << false << 0x10FF << true;
    // Off and CTCSS codes have no inverted form in the list, so with polarity they become raw as
    // well.
    QTest::newRow("00 with polarity") << 0x00 << true << 0x1100 << true;
    QTest::newRow("32 with polarity") << 0x32 << true << 0x1132 << true;
}

void TestToneList::codeBytes()
{
    QFETCH(int, code);
    QFETCH(bool, inverted);
    QFETCH(int, index);
    QFETCH(bool, raw);
    QCOMPARE(toneIndexOf(quint8(code), inverted), index);
    QCOMPARE(isRawTone(index), raw);
    // Raw or not, toneCodeOf must return exactly the byte and polarity that went in.
    QCOMPARE(toneCodeOf(index), (ToneCode{quint8(code), inverted}));
    // Raw entries have no label, not even the off text.
    if (raw)
        QCOMPARE(toneText(index, QStringLiteral("off")), QString());
}

// No widgets are created, so the GUI-less main is enough here.
QTEST_GUILESS_MAIN(TestToneList)
#include "tst_tone_list.moc"
