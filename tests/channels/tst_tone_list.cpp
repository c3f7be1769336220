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
};

void TestToneList::texts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << 0 << "Off";
    QTest::newRow("first CTCSS") << 1 << "67.0";
    QTest::newRow("100.0") << 13 << "100.0";
    QTest::newRow("last CTCSS") << 50 << "254.1";
    QTest::newRow("first DCS") << 51 << "017N";
    QTest::newRow("last normal DCS") << 166 << "765N";
    QTest::newRow("first inverted DCS") << 167 << "017I";
    QTest::newRow("last inverted DCS") << 282 << "765I";
    QTest::newRow("past the end") << 283 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestToneList::texts()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(toneText(index, QStringLiteral("Off")), text);
}

void TestToneList::wholeList()
{
    const QStringList list = toneTexts(QStringLiteral("-"));
    QCOMPARE(list.size(), 283);
    QCOMPARE(kToneCount, 283);
    QCOMPARE(list.first(), QStringLiteral("-"));
    QCOMPARE(list.last(), QStringLiteral("765I"));
    QStringList unique = list;
    QCOMPARE(unique.removeDuplicates(), qsizetype(0));
    // Each inverted code is the normal code 116 entries earlier.
    for (int i = kFirstDcsInverted; i <= kLastTone; ++i) {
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
    QTest::newRow("017I") << 167 << 51 << true;
    QTest::newRow("765I") << 282 << 166 << true;
    QTest::newRow("outside the list") << 283 << 0 << false;
    QTest::newRow("negative") << -5 << 0 << false;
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
    for (int i = 0; i < kToneCount; ++i) {
        const ToneCode c = toneCodeOf(i);
        QCOMPARE(toneIndexOf(c.code, c.inverted), i);
    }
}

QTEST_GUILESS_MAIN(TestToneList)
#include "tst_tone_list.moc"
