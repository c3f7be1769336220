/*
 * Checks LanguageTexts, which maps a message number to a section of a language file and reads its
 * text from there. The data-driven test pins each section's number boundaries through sectionOf.
 * The lookup test writes a small CRLF file and reads values back through text(). The last test
 * opens a path that does not exist.
 */
#include "app/texts.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

class TestTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionBoundaries_data();
    void sectionBoundaries();
    void lookup();
    void missingFileAndKeys();
};

void TestTexts::sectionBoundaries_data()
{
    // Each row pairs a number with the section it must fall in, on both sides of a boundary: 8999
    // is OTHER but 9000 starts Msg, and everything from 30000 up is Others.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("section");
    QTest::newRow("8999") << 8999 << "OTHER";
    QTest::newRow("0") << 0 << "OTHER";
    QTest::newRow("9000") << 9000 << "Msg";
    QTest::newRow("9999") << 9999 << "Msg";
    QTest::newRow("10000") << 10000 << "Menu";
    QTest::newRow("12000") << 12000 << "Main";
    QTest::newRow("23000") << 23000 << "Lang";
    QTest::newRow("29999") << 29999 << "CHBatch";
    QTest::newRow("30000") << 30000 << "Others";
    QTest::newRow("99999") << 99999 << "Others";
}

void TestTexts::sectionBoundaries()
{
    QFETCH(int, number);
    QFETCH(QString, section);
    QCOMPARE(LanguageTexts::sectionOf(number), section);
}

void TestTexts::lookup()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 300 characters, longer than the 254 that text() must return for key 9002.
    const QByteArray longValue(300, 'x');
    // The file has a lower-case [msg] header, a value with spaces on both sides, and key 9001
    // twice, where the first entry must win.
    f.write(
        "[OTHER]\r\n8999=other\r\n[msg]\r\n9000=  padded value  \r\n9001=first\r\n9001=second\r\n"
        "9002=" +
        longValue +
        "\r\n[CHBatch]\r\n29999=batch\r\n[Others]\r\n30000=others\r\n"
        "[Lang]\r\n23003=\xe4\xb8\xad\xe6\x96\x87\r\n");
    f.close();
    LanguageTexts t(path);
    QCOMPARE(t.text(8999), QStringLiteral("other"));
    QCOMPARE(t.text(9000), QStringLiteral("padded value")); // trimmed, section name in any case
    QCOMPARE(t.text(9001), QStringLiteral("first"));
    QCOMPARE(t.text(9002).size(), 254);
    QCOMPARE(t.text(29999), QStringLiteral("batch"));
    QCOMPARE(t.text(30000), QStringLiteral("others"));
    QCOMPARE(t.text(23003), QStringLiteral("中文"));
    // A key stored in the wrong section is not found.
    QVERIFY(t.text(8998).isEmpty());
}

void TestTexts::missingFileAndKeys()
{
    LanguageTexts t(QStringLiteral("/nonexistent/folder/english.ini"));
    QVERIFY(t.text(9000).isEmpty());
    QVERIFY(t.text(12000).isEmpty());
}

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
