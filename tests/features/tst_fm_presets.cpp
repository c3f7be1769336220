// FM preset frequencies: clamping to 76..108 MHz, 50 kHz steps with halves to
// even on the hundredths, and the stored eight-digit form.
#include "features/fm_presets.h"

#include <QLocale>
#include <QtTest>

using namespace m52t;

class TestFmPresets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkAndStore_data();
    void checkAndStore();
    void stepRadio_data();
    void stepRadio();
    void getSaveRadioFreData_data();
    void getSaveRadioFreData();
    void independentOfLocale();
};

// checked is the display form from checkRadioFre: three integer digits, a point and five decimals.
// stored is the eight-digit form from getSaveRadioFreData, which is the display digits without the
// point. Input is rounded to hundredths with halves to even, then to the nearest 0.05 MHz, and
// kept within 76..108. For example, 87.525 becomes 87.52 and then 87.50, while 87.5250001 becomes
// 87.53 and then 87.55. Text that is not a plain dotted number gives 76, and empty text stays
// empty.
void TestFmPresets::checkAndStore_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("stored");
    QTest::newRow("87.52 rounds down") << "87.52"
                                       << "087.50000"
                                       << "08750000";
    QTest::newRow("87.53 rounds up") << "87.53"
                                     << "087.55000"
                                     << "08755000";
    QTest::newRow("75 below the band") << "75"
                                       << "076.00000"
                                       << "07600000";
    QTest::newRow("120 above the band") << "120"
                                        << "108.00000"
                                        << "10800000";
    QTest::newRow("8.7.5 is not a number") << "8.7.5"
                                           << "076.00000"
                                           << "07600000";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("lower edge") << "76"
                                << "076.00000"
                                << "07600000";
    QTest::newRow("upper edge") << "108"
                                << "108.00000"
                                << "10800000";
    QTest::newRow("just above the band") << "108.01"
                                         << "108.00000"
                                         << "10800000";
    QTest::newRow("just below the band") << "75.999"
                                         << "076.00000"
                                         << "07600000";
    QTest::newRow("steps up to the edge") << "107.99"
                                          << "108.00000"
                                          << "10800000";
    QTest::newRow("re-entered value kept") << "87.550"
                                           << "087.55000"
                                           << "08755000";
    QTest::newRow("half to even, down") << "87.525"
                                        << "087.50000"
                                        << "08750000";
    QTest::newRow("half to even, up") << "87.535"
                                      << "087.55000"
                                      << "08755000";
    QTest::newRow("just above a half") << "87.5250001"
                                       << "087.55000"
                                       << "08755000";
    QTest::newRow("leading zeros") << "0087.5"
                                   << "087.50000"
                                   << "08750000";
    QTest::newRow("point at the end") << "100."
                                      << "100.00000"
                                      << "10000000";
    QTest::newRow("point alone") << "."
                                 << "076.00000"
                                 << "07600000";
    QTest::newRow("negative") << "-90"
                              << "076.00000"
                              << "07600000";
    QTest::newRow("huge") << "99999999999999999999999"
                          << "108.00000"
                          << "10800000";
    QTest::newRow("comma is not a point") << "87,5"
                                          << "076.00000"
                                          << "07600000";
}

void TestFmPresets::checkAndStore()
{
    QFETCH(QString, input);
    QFETCH(QString, checked);
    QFETCH(QString, stored);
    // The checked form is fed straight into getSaveRadioFreData, so each row also proves that the
    // display form converts to its stored form.
    const QString v = fm::checkRadioFre(input);
    QCOMPARE(v, checked);
    QCOMPARE(fm::getSaveRadioFreData(v), stored);
}

// The result is in hundredths of a MHz, so 8755 means 87.55 MHz. The halves show here: 87.575 goes
// to 87.58 and then to the 87.60 step, while 87.565 goes to 87.56 and then to 87.55.
void TestFmPresets::stepRadio_data()
{
    QTest::addColumn<QString>("mhz");
    QTest::addColumn<qint64>("hundredths"); // -1: not a number
    QTest::newRow("87.52") << "87.52" << qint64(8750);
    QTest::newRow("87.53") << "87.53" << qint64(8755);
    QTest::newRow("87.55") << "87.55" << qint64(8755);
    QTest::newRow("87.575 halves to 87.58") << "87.575" << qint64(8760);
    QTest::newRow("87.565 halves to 87.56") << "87.565" << qint64(8755);
    QTest::newRow("not a number") << "abc" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestFmPresets::stepRadio()
{
    QFETCH(QString, mhz);
    QFETCH(qint64, hundredths);
    const std::optional<qint64> c = fm::stepRadio(mhz);
    // A negative expectation stands for an empty optional, which both "abc" and empty text return.
    if (hundredths < 0) {
        QVERIFY(!c);
    } else {
        QVERIFY(c);
        QCOMPARE(*c, hundredths);
    }
}

// getSaveRadioFreData also accepts text that is not in display form, so 87.5 pads to 08750000.
// Text that is not a number, is negative, or has four integer digits such as 1000 gives 07600000,
// the stored lower edge. Empty text stays empty.
void TestFmPresets::getSaveRadioFreData_data()
{
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("formatted") << "087.55000"
                               << "08755000";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("short form") << "87.5"
                                << "08750000";
    QTest::newRow("not a number") << "abc"
                                  << "07600000";
    QTest::newRow("too many integer digits") << "1000"
                                             << "07600000";
    QTest::newRow("negative") << "-87.5"
                              << "07600000";
}

void TestFmPresets::getSaveRadioFreData()
{
    QFETCH(QString, formatted);
    QFETCH(QString, stored);
    QCOMPARE(fm::getSaveRadioFreData(formatted), stored);
}

// Parsing does not follow the default locale. Under German, where the comma is the decimal
// separator, "87.53" still gives 87.55 and "87,53" is still refused.
void TestFmPresets::independentOfLocale()
{
    // A default-built QLocale copies the current default, which is kept here so it can be
    // restored.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString dot = fm::checkRadioFre(QStringLiteral("87.53"));
    const QString comma = fm::checkRadioFre(QStringLiteral("87,53"));
    // The default is restored before any comparison, because a failing QCOMPARE returns from the
    // function and would leave German set for the tests that follow.
    QLocale::setDefault(saved);
    QCOMPARE(dot, QStringLiteral("087.55000"));
    QCOMPARE(comma, QStringLiteral("076.00000"));
}

QTEST_GUILESS_MAIN(TestFmPresets)
#include "tst_fm_presets.moc"
