/*
 * Checks FreqRules, which converts stored channel frequency texts (eight digits for RX, seven for
 * a shift) to and from what the grid shows or the user types. It also checks the free functions
 * isNumeric and parseDecimal. Each rule test builds a BandState, either default or set from a band
 * text, and hands it to FreqRules with a ScriptedPrompt. It then compares both the returned text
 * and the messages the prompt recorded. shiftFromTx and snapChannel write their results into a
 * ChannelRecord's direction, shift, RX and step fields, which the tests read back.
 */
#include "channels/freq_rules.h"
#include "radio_data/channel_record.h"
#include "radio_data/identity.h"
#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;

class TestFreqRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numericTexts_data();
    void numericTexts();
    void rounding_data();
    void rounding();
    void freToShow_data();
    void freToShow();
    void showToFre_data();
    void showToFre();
    void shiftToShow_data();
    void shiftToShow();
    void txTexts_data();
    void txTexts();
    void checkFre_data();
    void checkFre();
    void shiftFromTx_data();
    void shiftFromTx();
    void snapChannel_data();
    void snapChannel();
    void snapLeavesBlankAlone();
};

// Sets the band from a text such as 400 - 480 MHz; the checkFre and snapChannel rows choose their
// band through it.
static BandState bandOf(const QString &text)
{
    BandState b;
    b.setBandText(text);
    return b;
}

void TestFreqRules::numericTexts_data()
{
    // Accepted text has optional blanks around it, one optional sign, and digits with at most one
    // dot and at least one digit. Exponents, commas, inner blanks and repeated signs are refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("integer") << "436" << true;
    QTest::newRow("trailing dot") << "436." << true;
    QTest::newRow("leading dot") << ".5" << true;
    QTest::newRow("minus") << "-0.6" << true;
    QTest::newRow("plus") << "+5" << true;
    QTest::newRow("blanks around") << " 436.1 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot only") << "." << false;
    QTest::newRow("two dots") << "1.2.3" << false;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("inner blank") << "4 36" << false;
    QTest::newRow("two signs") << "--5" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("all F") << "FFFFFFFF" << false;
}

void TestFreqRules::numericTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(isNumeric(text), numeric);
}

void TestFreqRules::rounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("halfAway");
    QTest::addColumn<qint64>("halfEven");
    QTest::addColumn<qint64>("whole");
    // rounded and roundedEven work in units of 0.00001, so 436.125 becomes 43612500. rounded takes
    // halves away from zero and roundedEven to the even neighbour, so 0.000005 gives 1 and 0, and
    // -0.000005 gives -1 and 0. wholeRoundedEven rounds to a whole number the same even way: 2.5
    // to 2, 3.5 to 4, -1.5 to -2.
    QTest::newRow("exact") << "436.125" << qint64(43612500) << qint64(43612500) << qint64(436);
    QTest::newRow("half, even below") << "0.000005" << qint64(1) << qint64(0) << qint64(0);
    QTest::newRow("half, odd below") << "0.000015" << qint64(2) << qint64(2) << qint64(0);
    QTest::newRow("above half") << "0.0000051" << qint64(1) << qint64(1) << qint64(0);
    QTest::newRow("below half") << "0.0000049999" << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("negative half") << "-0.000005" << qint64(-1) << qint64(0) << qint64(0);
    // 0.1 has no exact binary form; here it is exactly 10000 units.
    QTest::newRow("no drift") << "0.1" << qint64(10000) << qint64(10000) << qint64(0);
    QTest::newRow("whole half, even") << "2.5" << qint64(250000) << qint64(250000) << qint64(2);
    QTest::newRow("whole half, odd") << "3.5" << qint64(350000) << qint64(350000) << qint64(4);
    // Anything above the half rounds up, even by one millionth: 2.500001 gives 3 while 2.5 gives
    // 2.
    QTest::newRow("whole above half")
        << "2.500001" << qint64(250000) << qint64(250000) << qint64(3);
    QTest::newRow("whole negative") << "-1.5" << qint64(-150000) << qint64(-150000) << qint64(-2);
}

void TestFreqRules::rounding()
{
    QFETCH(QString, text);
    QFETCH(qint64, halfAway);
    QFETCH(qint64, halfEven);
    QFETCH(qint64, whole);
    // parseDecimal gives an empty result for text it cannot read, so QVERIFY guards the
    // dereference; every row here is readable.
    const auto d = parseDecimal(text);
    QVERIFY(d);
    QCOMPARE(d->rounded(), halfAway);
    QCOMPARE(d->roundedEven(), halfEven);
    QCOMPARE(d->wholeRoundedEven(), whole);
}

void TestFreqRules::freToShow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("messages");
    // Eight stored digits show as three MHz digits, a dot and five decimals, with a leading zero
    // dropped: 08755000 shows as 87.55000.
    QTest::newRow("436.125") << "43612500"
                             << "436.12500" << 0;
    QTest::newRow("145.025") << "14502500"
                             << "145.02500" << 0;
    QTest::newRow("leading zero") << "08755000"
                                  << "87.55000" << 0;
    QTest::newRow("all F") << "FFFFFFFF"
                           << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
    // A trailing NUL or blank is padding, so 4361250 followed by a NUL still shows 436.12500. An
    // all-blank field shows nothing, like all F or empty text, and raises no message.
    QTest::newRow("NUL padded") << QString("4361250") + QChar(0) << "436.12500" << 0;
    QTest::newRow("blank padded") << "43612500 "
                                  << "436.12500" << 0;
    QTest::newRow("blank field") << "        "
                                 << "" << 0;
    // Digits beyond eight are rounded, not cut: 4361250060 reads as 436.1250060 and shows as
    // 436.12501.
    QTest::newRow("long") << "4361250060"
                          << "436.12501" << 0;
    // Stored text with a letter or a dot shows 400 and raises exactly one message.
    QTest::newRow("damaged") << "43A12500"
                             << "400" << 1;
    QTest::newRow("has a dot") << "4.5"
                               << "400" << 1;
}

void TestFreqRules::freToShow()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, messages);
    const BandState band;
    ScriptedPrompt prompt;
    const FreqRules rules(band, &prompt);
    QCOMPARE(rules.freToShow(stored), shown);
    QCOMPARE(prompt.count(), messages);
    if (messages) {
        // The message arrives as the literal string, with nothing recorded in texts.
        QCOMPARE(prompt.literals, QStringList{QStringLiteral("Not IsNumeric")});
        QVERIFY(prompt.texts.isEmpty());
    }
}

void TestFreqRules::showToFre_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // Typed text becomes eight digits. The MHz part is padded to three digits, and decimals past
    // the fifth are dropped without rounding, so 436.1234599 stores as 43612345.
    QTest::newRow("436.125") << "436.125"
                             << "43612500";
    QTest::newRow("43.5") << "43.5"
                          << "04350000";
    QTest::newRow("436") << "436"
                         << "43600000";
    QTest::newRow("extra decimals dropped") << "436.1234567"
                                            << "43612345";
    QTest::newRow("no rounding") << "436.1234599"
                                 << "43612345";
    QTest::newRow("436.1") << "436.1"
                           << "43610000";
    // Text with no dot is padded on the right instead, so 4 gives 40000000 while 4.0 gives
    // 00400000. Non-numeric and negative text also give 40000000.
    QTest::newRow("4") << "4"
                       << "40000000";
    QTest::newRow("4.0") << "4.0"
                         << "00400000";
    QTest::newRow("display form") << "436.12500"
                                  << "43612500";
    QTest::newRow("leading dot") << ".5"
                                 << "00050000";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("non-numeric") << "abc"
                                 << "40000000";
    QTest::newRow("negative") << "-5"
                              << "40000000";
    QTest::newRow("plus sign") << "+436.125"
                               << "43612500";
    QTest::newRow("leading zeros") << "0436.125"
                                   << "43612500";
    // A value needing four MHz digits is clamped to 99999999. Empty text stays empty, and no row
    // raises a message.
    QTest::newRow("too wide") << "1000.5"
                              << "99999999";
}

void TestFreqRules::showToFre()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const BandState band;
    ScriptedPrompt prompt;
    const FreqRules rules(band, &prompt);
    QCOMPARE(rules.showToFre(text), stored);
    QCOMPARE(prompt.count(), 0);
}

void TestFreqRules::shiftToShow_data()
{
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shown");
    // The seven shift digits show as two whole digits and five decimals, with a leading zero
    // dropped. Direction 2 adds +, 1 adds -, and 0 or any other value, such as 3, shows no sign.
    QTest::newRow("plus 0.6") << "0060000" << 2 << "+0.60000";
    QTest::newRow("minus 5") << "0500000" << 1 << "-5.00000";
    QTest::newRow("simplex keeps magnitude") << "0060000" << 0 << "0.60000";
    // A shift that is not exactly seven digits shows as zero with the direction's sign. This
    // covers empty, all F, three characters, NULs and text with a letter.
    QTest::newRow("empty") << "" << 2 << "+0.00000";
    QTest::newRow("all F") << "FFFFFFF" << 1 << "-0.00000";
    QTest::newRow("three characters") << "123" << 2 << "+0.00000";
    QTest::newRow("NULs") << QString(7, QChar(0)) << 0 << "0.00000";
    QTest::newRow("not digits") << "12a4567" << 2 << "+0.00000";
    QTest::newRow("widest") << "9999999" << 2 << "+99.99999";
    QTest::newRow("other direction") << "0500000" << 3 << "5.00000";
}

void TestFreqRules::shiftToShow()
{
    QFETCH(QString, shift);
    QFETCH(int, dir);
    QFETCH(QString, shown);
    // shiftToShow is called on the class itself, with no BandState or prompt.
    QCOMPARE(FreqRules::shiftToShow(shift, dir), shown);
}

void TestFreqRules::txTexts_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("dir");
    QTest::addColumn<bool>("offset");
    QTest::addColumn<QString>("text"); // txFreText
    QTest::addColumn<QString>("show"); // txFreShow
    QTest::newRow("plus") << "43612500"
                          << "0500000" << 2 << false << "441.12500"
                          << "441.12500";
    QTest::newRow("minus") << "43612500"
                           << "0500000" << 1 << false << "431.12500"
                           << "431.12500";
    QTest::newRow("simplex") << "43612500"
                             << "0500000" << 0 << false << "436.12500"
                             << "436.12500";
    QTest::newRow("offset plus") << "43612500"
                                 << "0500000" << 2 << true << "+5.00000"
                                 << "+5.00000";
    QTest::newRow("offset simplex") << "43612500"
                                    << "0060000" << 0 << true << "0.60000"
                                    << "0.60000";
    // Only the grid text takes the absolute value.
    QTest::newRow("below zero") << "00100000"
                                << "0500000" << 1 << false << "4.00000"
                                << "-4.00000";
    // With an unreadable RX the grid text still gives 5.00000, while the shown text is empty.
    QTest::newRow("no rx") << "FFFFFFFF"
                           << "0500000" << 2 << false << "5.00000"
                           << "";
}

void TestFreqRules::txTexts()
{
    QFETCH(QString, rx);
    QFETCH(QString, shift);
    QFETCH(int, dir);
    QFETCH(bool, offset);
    QFETCH(QString, text);
    QFETCH(QString, show);
    const BandState band;
    const FreqRules rules(band);
    QCOMPARE(rules.txFreText(rx, shift, dir, offset), text);
    QCOMPARE(rules.txFreShow(rx, shift, dir, offset), show);
}

void TestFreqRules::checkFre_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("warnings");
    const QString uhf = QStringLiteral("400 - 480 MHz");
    // Band edges are inclusive. Text outside the band is clamped to the nearer edge and, when warn
    // is true, raises one message numbered 9021 with an exclamation icon. 480.000004 still warns
    // although it rounds to 480.00000, so the range check uses the unrounded value.
    QTest::newRow("above") << uhf << "500" << true << "480.00000" << 1;
    QTest::newRow("top edge") << uhf << "480" << true << "480.00000" << 0;
    QTest::newRow("just above") << uhf << "480.00001" << true << "480.00000" << 1;
    QTest::newRow("a hair above") << uhf << "480.000004" << true << "480.00000" << 1;
    QTest::newRow("bottom edge") << uhf << "400" << true << "400.00000" << 0;
    QTest::newRow("just below") << uhf << "399.99999" << true << "400.00000" << 1;
    QTest::newRow("inside") << uhf << "436.125" << true << "436.12500" << 0;
    // Inside the band the value rounds half up at five decimals: 436.123455 gives 436.12346, while
    // 436.1234549 gives 436.12345.
    QTest::newRow("rounds half up") << uhf << "436.123455" << true << "436.12346" << 0;
    QTest::newRow("rounds down") << uhf << "436.1234549" << true << "436.12345" << 0;
    // Letters and negative values go to the bottom edge, and a number too large goes to the top.
    // Each warns once unless warn is false.
    QTest::newRow("letters") << uhf << "abc" << true << "400.00000" << 1;
    QTest::newRow("letters, silent") << uhf << "abc" << false << "400.00000" << 0;
    QTest::newRow("above, silent") << uhf << "500" << false << "480.00000" << 0;
    QTest::newRow("negative") << uhf << "-5" << true << "400.00000" << 1;
    QTest::newRow("huge") << uhf << "123456789012345678901234" << true << "480.00000" << 1;
    // Other band texts move the limits: 512 is inside 440 - 512 MHz and raises no warning.
    QTest::newRow("wide band") << "440 - 512 MHz"
                               << "512" << true << "512.00000" << 0;
    QTest::newRow("vhf") << "136 - 174 MHz"
                         << "145.0125" << true << "145.01250" << 0;
}

void TestFreqRules::checkFre()
{
    QFETCH(QString, band);
    QFETCH(QString, text);
    QFETCH(bool, warn);
    QFETCH(QString, checked);
    QFETCH(int, warnings);
    const BandState b = bandOf(band);
    ScriptedPrompt prompt;
    const FreqRules rules(b, &prompt);
    QCOMPARE(rules.checkFre(text, warn), checked);
    QCOMPARE(prompt.count(), warnings);
    // Only message 9021 and only the exclamation icon are allowed, so any other message fails the
    // row.
    for (int n : prompt.texts)
        QCOMPARE(n, 9021);
    for (MessageIcon icon : prompt.icons)
        QCOMPARE(icon, MessageIcon::Exclamation);
}

void TestFreqRules::shiftFromTx_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("offset");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("dirBefore");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("dir");
    // The entered TX gives the shift as its distance from RX. 441.125 against 436.125 stores
    // 0500000 with direction 2, and 431.125 stores the same with direction 1.
    QTest::newRow("higher tx") << "43612500"
                               << "441.12500" << false << "0000000" << 0 << "0500000" << 2;
    QTest::newRow("lower tx") << "43612500"
                              << "431.12500" << false << "0000000" << 0 << "0500000" << 1;
    // An equal TX sets direction 0 but keeps the current shift text; a current text of 0 comes
    // back padded to seven digits.
    QTest::newRow("equal keeps magnitude")
        << "43612500"
        << "436.12500" << false << "0500000" << 2 << "0500000" << 0;
    QTest::newRow("decode, equal") << "43612500"
                                   << "436.12500" << false << "0" << 0 << "0000000" << 0;
    QTest::newRow("decode, higher") << "43612500"
                                    << "437.12500" << false << "0" << 0 << "0100000" << 2;
    // With offset true the entered text is the shift itself. A sign chooses direction 2 or 1, and
    // no sign gives 0 while still storing the magnitude. Decimals past the fifth round, so
    // 0.123456 stores 0012346.
    QTest::newRow("offset minus") << "43612500"
                                  << "-0.6" << true << "0000000" << 0 << "0060000" << 1;
    QTest::newRow("offset plus") << "43612500"
                                 << "+5" << true << "0000000" << 0 << "0500000" << 2;
    QTest::newRow("offset unsigned") << "43612500"
                                     << "0.6" << true << "0500000" << 2 << "0060000" << 0;
    QTest::newRow("offset rounds") << "43612500"
                                   << "+0.123456" << true << "0" << 0 << "0012346" << 2;
    // A shift of 100 MHz or more does not fit in seven digits, so it stores 9999999 and keeps the
    // direction from the sign.
    QTest::newRow("offset too wide") << "43612500"
                                     << "+150" << true << "0" << 0 << "9999999" << 2;
    QTest::newRow("offset 100 exactly") << "43612500"
                                        << "-100" << true << "0" << 0 << "9999999" << 1;
    // Unreadable entered text, empty text or an unreadable RX keeps the current shift and resets
    // direction to 0.
    QTest::newRow("entered not numeric") << "43612500"
                                         << "abc" << false << "0500000" << 1 << "0500000" << 0;
    QTest::newRow("entered empty") << "43612500"
                                   << "" << true << "0060000" << 2 << "0060000" << 0;
    QTest::newRow("no rx") << "FFFFFFFF"
                           << "441.125" << false << "0500000" << 2 << "0500000" << 0;
}

void TestFreqRules::shiftFromTx()
{
    QFETCH(QString, rx);
    QFETCH(QString, entered);
    QFETCH(bool, offset);
    QFETCH(QString, current);
    QFETCH(int, dirBefore);
    QFETCH(QString, shift);
    QFETCH(int, dir);
    const BandState band;
    ScriptedPrompt prompt;
    const FreqRules rules(band, &prompt);
    ChannelRecord r;
    r.shiftDir = quint8(dirBefore);
    QCOMPARE(rules.shiftFromTx(rx, entered, offset, current, r), shift);
    QCOMPARE(int(r.shiftDir), dir);
    QCOMPARE(prompt.count(), 0); // the shift alone: no band check here
}

void TestFreqRules::snapChannel_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("newRx");
    QTest::addColumn<int>("rxStep");
    QTest::addColumn<int>("newDir");
    QTest::addColumn<QString>("newShift");
    QTest::addColumn<int>("txStep");
    const QString uhf = QStringLiteral("400 - 480 MHz");
    const QString vhf = QStringLiteral("136 - 174 MHz");
    // none is seven NULs, which the simplex rows pass through unchanged.
    const QString none(7, QChar(0));
    // Snapping moves RX onto a grid and sets rxStep: 0 in the rows named for 5 kHz, 1 for 6.25 and
    // 2 for 8.33. Off-grid values fall to the 5 kHz step below, so 436.127 becomes 436.125 and
    // 147.0083 becomes 147.005.
    QTest::newRow("436.127 down") << uhf << "43612700" << 0 << none << "43612500" << 0 << 0 << none
                                  << 0;
    QTest::newRow("6.25 grid") << uhf << "43613125" << 0 << none << "43613125" << 1 << 0 << none
                               << 1;
    QTest::newRow("first 8.33") << uhf << "40000833" << 0 << none << "40000833" << 2 << 0 << none
                                << 2;
    QTest::newRow("second 8.33") << uhf << "40001666" << 0 << none << "40001666" << 2 << 0 << none
                                 << 2;
    // The third 8.33 step lands on 400.02500, so 40002499 moves up one unit. A value one unit
    // above an 8.33 step, as in 14500834, is not taken as 8.33 and falls to 145.005.
    QTest::newRow("third 8.33 up")
        << uhf << "40002499" << 0 << none << "40002500" << 2 << 0 << none << 2;
    QTest::newRow("vhf 6.25") << vhf << "14501250" << 0 << none << "14501250" << 1 << 0 << none
                              << 1;
    QTest::newRow("vhf 147.0083") << vhf << "14700830" << 0 << none << "14700500" << 0 << 0 << none
                                  << 0;
    QTest::newRow("vhf 8.33") << vhf << "14500833" << 0 << none << "14500833" << 2 << 0 << none
                              << 2;
    QTest::newRow("vhf 8.33 plus one")
        << vhf << "14500834" << 0 << none << "14500500" << 0 << 0 << none << 0;
    QTest::newRow("on 5 kHz") << uhf << "43612500" << 0 << none << "43612500" << 0 << 0 << none
                              << 0;
    // The TX is snapped on its own and the shift follows it.
    QTest::newRow("duplex on grid") << uhf << "43612500" << 2 << "0500000"
                                    << "43612500" << 0 << 2 << "0500000" << 0;
    // The TX is snapped on its own grid and txStep is set from it; the shift becomes the distance
    // to the snapped TX. For example, 436.125 + 0.007 = 436.132 snaps to 436.130, so the shift
    // becomes 0000500.
    QTest::newRow("tx snapped") << uhf << "43612500" << 2 << "0000700"
                                << "43612500" << 0 << 2 << "0000500" << 0;
    // 436.125 - 0.01875 = 436.10625 is already on the 6.25 grid, so the shift stays and txStep
    // becomes 1.
    QTest::newRow("tx on 6.25") << uhf << "43612500" << 1 << "0001875"
                                << "43612500" << 0 << 1 << "0001875" << 1;
    QTest::newRow("both snapped") << uhf << "43612700" << 2 << "0500300"
                                  << "43612500" << 0 << 2 << "0500000" << 0;
    // A TX snapped onto the RX makes the channel simplex; the magnitude stays.
    QTest::newRow("tx onto rx") << uhf << "43612500" << 2 << "0000003"
                                << "43612500" << 0 << 0 << "0000003" << 0;
}

void TestFreqRules::snapChannel()
{
    QFETCH(QString, band);
    QFETCH(QString, rx);
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(QString, newRx);
    QFETCH(int, rxStep);
    QFETCH(int, newDir);
    QFETCH(QString, newShift);
    QFETCH(int, txStep);
    const BandState b = bandOf(band);
    ScriptedPrompt prompt;
    const FreqRules rules(b, &prompt);
    ChannelRecord r;
    r.rxFre = rx;
    r.shiftDir = quint8(dir);
    r.shiftFre = shift;
    // Both steps start at 9, which no row expects, so each row shows that snapChannel wrote them.
    r.rxStep = r.txStep = 9;
    rules.snapChannel(r);
    QCOMPARE(r.rxFre, newRx);
    QCOMPARE(int(r.rxStep), rxStep);
    QCOMPARE(int(r.shiftDir), newDir);
    QCOMPARE(r.shiftFre, newShift);
    QCOMPARE(int(r.txStep), txStep);
    QCOMPARE(prompt.count(), 0);
}

void TestFreqRules::snapLeavesBlankAlone()
{
    const BandState band;
    ScriptedPrompt prompt;
    const FreqRules rules(band, &prompt);
    // All F, empty and damaged RX texts leave the record as it was: RX and rxStep keep their
    // values and no message is raised.
    for (const QString &rx : {QStringLiteral("FFFFFFFF"), QString(), QStringLiteral("43A12500")}) {
        ChannelRecord r;
        r.rxFre = rx;
        r.rxStep = 7;
        rules.snapChannel(r);
        QCOMPARE(r.rxFre, rx);
        QCOMPARE(int(r.rxStep), 7);
    }
    QCOMPARE(prompt.count(), 0);
}

QTEST_GUILESS_MAIN(TestFreqRules)
#include "tst_freq_rules.moc"
