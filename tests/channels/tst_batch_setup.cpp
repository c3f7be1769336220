/*
 * Checks the batch channel setup: runBatch applies each function switched on in BatchParams to a
 * channel range of a Document, and the batch_input helpers turn what is typed into the batch boxes
 * into normalised text and units. A Fixture owns the document, a band set from band text, a
 * ChannelEditor sharing its document, band and prompt, zeroed switches and a random source that
 * returns 0. Each test adds channels with put, picks a range, switches functions on by index in
 * params.active, calls apply and reads fields or shown frequencies back. Frequencies are whole
 * units of 10 Hz, so 40000000 is 400.00000 MHz and 1250 is 12.5 kHz.
 */
#include "app/app_settings.h"
#include "channels/batch_setup.h"
#include "channels/channel_editor.h"
#include "channels/freq_rules.h"
#include "channels/tone_list.h"
#include "radio_data/document.h"
#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;

namespace {

// The default band spans 400 to 480 MHz; every switch starts at 0, so no function runs until a
// test turns it on.
struct Fixture {
    explicit Fixture(const QString &bandText = QStringLiteral("400 - 480 MHz"))
    {
        band.setBandText(bandText);
        params.active.fill(0);
    }
    // Adds channel n at an RX given as a units string and normalised by freToShow, then returns
    // the table's record so a test can set fields on it before apply.
    ChannelRecord &put(int n, const QString &rx = QStringLiteral("43600000"))
    {
        addChannel(doc.channels, band, n, FreqRules(band).freToShow(rx));
        return *doc.channels.byNumber(n);
    }
    // allChannels is cleared, otherwise from and to would be ignored, as rangeOrder shows.
    void range(int from, int to)
    {
        params.allChannels = false;
        params.from = from;
        params.to = to;
    }
    void apply() { runBatch(editor, doc, band, params, random); }
    QString rx(int n) const { return FreqRules(band).freToShow(doc.channels.byNumber(n)->rxFre); }
    QString tx(int n) const { return FreqRules(band).txFreText(*doc.channels.byNumber(n), false); }
    const ChannelRecord &ch(int n) const { return *doc.channels.byNumber(n); }

    Document doc;
    BandState band;
    Habits habits;
    ScriptedPrompt prompt;
    // Built from members declared above it; C++ initialises members in declaration order, so
    // moving it above them would hand it unconstructed objects.
    ChannelEditor editor{doc, band, habits, prompt};
    BatchParams params;
    // A constant 0.0 draw; randomTones replaces it with a scripted sequence.
    BatchRandom random = [] { return 0.0; };
};

} // namespace

class TestBatchSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rxRising();
    void rxFallingClampsAtBandEdge();
    void rxOnExistingChannelKeepsItsShift_data();
    void rxOnExistingChannelKeepsItsShift();
    void txModes_data();
    void txModes();
    void toneSteppingWraps_data();
    void toneSteppingWraps();
    void toneIndexNeverOverflows();
    void randomTones();
    void encodeSameAsDecode();
    void valueFunctionsOnlyTouchExistingChannels();
    void valueFields();
    void busyLockRule();
    void restrictedBandPower();
    void removeOutsideRange();
    void rangeOrder();
    void nothingActiveChangesNothing();
    void startFrequency_data();
    void startFrequency();
    void step_data();
    void step();
    void shift_data();
    void shift();
    void rangeBox_data();
    void rangeBox();
    void smallInputs();
};

// Sixteen channels are created with RX rising by rxStep from rxStart: channel 16 gets 40000000 +
// 15 × 1250 = 40018750, shown as 400.18750; channel 5 already existed and keeps its tone.
void TestBatchSetup::rxRising()
{
    Fixture f;
    f.put(5, QStringLiteral("47000000")).txTone = 9;
    f.range(1, 16);
    f.params.active[BatchRxFre] = 1;
    f.params.rxStart = 40000000;
    f.params.rxStep = 1250;
    f.apply();
    QCOMPARE(f.doc.channels.count(), 16);
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(f.rx(n), formatMhz(40000000 + 1250 * (n - 1)));
    QCOMPARE(f.rx(16), QStringLiteral("400.18750"));
    QCOMPARE(f.tx(3), f.rx(3));
    QCOMPARE(int(f.ch(3).txPower), 2); // a new channel's defaults
    QCOMPARE(int(f.ch(5).txTone), 9);  // an existing channel keeps its other fields
    QCOMPARE(int(f.ch(2).rxStep), 1);  // 12.5 kHz past 400 lies on the 6.25 kHz grid
}

// A falling run clamps at the band low: 400.05, 400.025, 400.00, and every further step stays at
// 400.00000; the rising run gives 479.95, 480.00, and its third step, 480.05, is held at
// 480.00000.
void TestBatchSetup::rxFallingClampsAtBandEdge()
{
    Fixture f;
    f.range(33, 38);
    f.params.active[BatchRxFre] = 1;
    f.params.rxStart = 40005000;
    f.params.rxStep = 2500;
    f.params.rxFalling = true;
    f.apply();
    const QStringList expected = {"400.05000", "400.02500", "400.00000",
                                  "400.00000", "400.00000", "400.00000"};
    for (int k = 0; k < expected.size(); ++k)
        QCOMPARE(f.rx(33 + k), expected.at(k));
    QCOMPARE(f.prompt.count(), 0); // clamped without a message

    Fixture high;
    high.range(1, 3);
    high.params.active[BatchRxFre] = 1;
    high.params.rxStart = 47995000;
    high.params.rxStep = 5000;
    high.apply();
    QCOMPARE(high.rx(3), QStringLiteral("480.00000"));
}

// dir 1 is minus and 2 is plus; the shift text holds 7 digits of units, so 0500000 is 5 MHz and RX
// 430 plus 5 gives TX 435.
void TestBatchSetup::rxOnExistingChannelKeepsItsShift_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<qint64>("rxStart");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("newDir");
    QTest::newRow("shift kept") << 2 << "0500000" << qint64(43000000) << "435.00000" << 2;
    // A kept shift never carries the TX out of the band: it stops at the edge.
    QTest::newRow("plus past the upper edge")
        << 2 << "0500000" << qint64(47800000) << "480.00000" << 2;
    QTest::newRow("plus onto the upper edge")
        << 2 << "0200000" << qint64(47800000) << "480.00000" << 2;
    QTest::newRow("minus past the lower edge")
        << 1 << "0500000" << qint64(40200000) << "400.00000" << 1;
    // RX 400 minus 5 is held at 400, equal to the RX, so the channel loses its split and dir
    // becomes 0; in the row above, TX 400 still differs from RX 402, so dir stays 1.
    QTest::newRow("minus at band low") << 1 << "0500000" << qint64(40000000) << "400.00000" << 0;
}

void TestBatchSetup::rxOnExistingChannelKeepsItsShift()
{
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(qint64, rxStart);
    QFETCH(QString, tx);
    QFETCH(int, newDir);
    Fixture f;
    ChannelRecord &r = f.put(1);
    r.shiftDir = quint8(dir);
    r.shiftFre = shift;
    f.range(1, 1);
    f.params.active[BatchRxFre] = 1;
    f.params.rxStart = rxStart;
    f.apply();
    QCOMPARE(f.rx(1), formatMhz(rxStart));
    QCOMPARE(f.tx(1), tx);
    QCOMPARE(int(f.ch(1).shiftDir), newDir);
    QCOMPARE(f.prompt.count(), 0); // batch clamps without a message
}

// Channels 1 to 3 have RX 436, 437 and 438 MHz; each row gives the TX and shift direction that the
// mode should leave on them.
void TestBatchSetup::txModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("shift");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<bool>("falling");
    QTest::addColumn<QStringList>("tx"); // channels 1..3 (RX 436, 437, 438)
    QTest::addColumn<QList<int>>("dirs");
    const int none = int(BatchTxMode::None);
    const int shift = int(BatchTxMode::Shift);
    const int seq = int(BatchTxMode::Sequence);
    QTest::newRow("none") << none << qint64(500000) << false << qint64(0) << qint64(0) << false
                          << QStringList{"436.00000", "437.00000", "438.00000"}
                          << QList<int>{0, 0, 0};
    QTest::newRow("shift plus") << shift << qint64(500000) << false << qint64(0) << qint64(0)
                                << false << QStringList{"441.00000", "442.00000", "443.00000"}
                                << QList<int>{2, 2, 2};
    QTest::newRow("shift minus") << shift << qint64(60000) << true << qint64(0) << qint64(0)
                                 << false << QStringList{"435.40000", "436.40000", "437.40000"}
                                 << QList<int>{1, 1, 1};
    // 4300000 units is 43 MHz: 436 + 43 = 479, 437 + 43 = 480, and 438 + 43 = 481 is held at 480.
    QTest::newRow("shift past the band edge")
        << shift << qint64(4300000) << false << qint64(0) << qint64(0) << false
        << QStringList{"479.00000", "480.00000", "480.00000"} << QList<int>{2, 2, 2};
    QTest::newRow("zero shift") << shift << qint64(0) << true << qint64(0) << qint64(0) << false
                                << QStringList{"436.00000", "437.00000", "438.00000"}
                                << QList<int>{0, 0, 0};
    // The sequence runs downward by 500 kHz through 437, 436.5 and 436, so channel 1's TX sits
    // above its RX (dir 2) and channels 2 and 3 sit below theirs (dir 1).
    QTest::newRow("own sequence") << seq << qint64(0) << false << qint64(43700000) << qint64(50000)
                                  << true << QStringList{"437.00000", "436.50000", "436.00000"}
                                  << QList<int>{2, 1, 1};
}

// Each channel starts with a minus split and txStep 2, so every row proves the mode overwrote
// both: shiftFre is 7 characters and txStep is 0.
void TestBatchSetup::txModes()
{
    QFETCH(int, mode);
    QFETCH(qint64, shift);
    QFETCH(bool, minus);
    QFETCH(qint64, start);
    QFETCH(qint64, step);
    QFETCH(bool, falling);
    QFETCH(QStringList, tx);
    QFETCH(QList<int>, dirs);
    Fixture f;
    for (int n = 1; n <= 3; ++n) {
        ChannelRecord &r = f.put(n, FreqRules::unitsToFre(43500000 + n * 100000));
        r.shiftDir = 1; // a split that every mode replaces
        r.shiftFre = QStringLiteral("1000000");
        r.txStep = 2;
    }
    f.range(1, 3);
    f.params.active[BatchTxFre] = 1;
    f.params.txMode = BatchTxMode(mode);
    f.params.shift = shift;
    f.params.shiftMinus = minus;
    f.params.txStart = start;
    f.params.txStep = step;
    f.params.txFalling = falling;
    f.apply();
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(f.tx(n), tx.at(n - 1));
        QCOMPARE(int(f.ch(n).shiftDir), dirs.at(n - 1));
        QCOMPARE(f.ch(n).shiftFre.size(), 7);
        QCOMPARE(int(f.ch(n).txStep), 0);
    }
    if (mode == int(BatchTxMode::None))
        QCOMPARE(f.ch(1).shiftFre, QStringLiteral("0000000"));
}

// The expected index for channel k+1 is start 1 moved by 10 per channel and folded into 0..282;
// the falling form adds 283 because C++ % keeps the sign of a negative left operand.
void TestBatchSetup::toneSteppingWraps_data()
{
    QTest::addColumn<bool>("falling");
    QTest::addColumn<QList<int>>("expected"); // k -> index
    QList<int> rising;
    QList<int> falling;
    for (int k = 0; k < 40; ++k) {
        rising << (1 + 10 * k) % 283;
        falling << ((1 - 10 * k) % 283 + 283) % 283;
    }
    QTest::newRow("rising") << false << rising;
    QTest::newRow("falling") << true << falling;
}

void TestBatchSetup::toneSteppingWraps()
{
    QFETCH(bool, falling);
    QFETCH(QList<int>, expected);
    Fixture f;
    f.range(1, 40);
    f.params.active[BatchRxFre] = 1;
    f.params.active[BatchRxTone] = 1;
    f.params.rxStart = 40000000;
    f.params.rxTone = {1, 10, falling, false}; // from 67.0, interval 10
    f.apply();
    for (int k = 0; k < 40; ++k)
        QCOMPARE(int(f.ch(1 + k).rxTone), expected.at(k));
    if (!falling) {
        // The list holds 283 entries with "off" at 0: 281 + 10 passes the end to 8.
        QCOMPARE(int(f.ch(29).rxTone), 281);
        QCOMPARE(int(f.ch(30).rxTone), 8);
    } else {
        // Falling from 1: 1 − 10 = −9, folded to 274.
        QCOMPARE(int(f.ch(2).rxTone), 274);
    }
    QCOMPARE(int(f.ch(1).txTone), 0); // encode not active
}

// batchToneIndex must give the exact folded index even where interval × k lies far outside int,
// including with a negative interval; the reference computes with __int128, which GCC and Clang
// provide.
void TestBatchSetup::toneIndexNeverOverflows()
{
    for (qint64 interval :
         {qint64(32768), qint64(1) << 40, qint64(999999999), -(qint64(1) << 50)}) {
        for (int k : {0, 1, 127}) {
            for (bool falling : {false, true}) {
                const ToneWalk w{282, interval, falling, false};
                // Reference computed with exact big-enough arithmetic.
                const __int128 move = __int128(interval) * k;
                // Falling subtracts the move and rising adds it; negative remainders are moved
                // into 0..282.
                __int128 i = falling ? 282 - move : 282 + move;
                i %= 283;
                if (i < 0)
                    i += 283;
                QCOMPARE(batchToneIndex(w, k, {}), int(i));
            }
        }
    }
}

// Draws are used in order, decode before encode on each channel, and the results match draw × 283
// cut down to a whole index: 0.5 gives 141, 0.9999999 gives 282 and 0.25 gives 70.
void TestBatchSetup::randomTones()
{
    Fixture f;
    QList<double> draws = {0.0, 0.5, 0.9999999, 0.25};
    int drawn = 0;
    f.random = [&] { return draws.at(drawn++ % draws.size()); };
    for (int n = 1; n <= 2; ++n)
        f.put(n);
    f.range(1, 2);
    f.params.active[BatchRxTone] = 1;
    f.params.active[BatchTxTone] = 1;
    f.params.rxTone.random = true;
    f.params.txTone.random = true;
    f.params.txSameAsRx = false;
    f.apply();
    QCOMPARE(int(f.ch(1).rxTone), 0);
    QCOMPARE(int(f.ch(1).txTone), 141);
    QCOMPARE(int(f.ch(2).rxTone), 282);
    QCOMPARE(int(f.ch(2).txTone), 70);
    // Exactly one draw per tone, none wasted.
    QCOMPARE(drawn, 4);
}

// Decode steps from index 51 by 3, so channel 5 gets 63, and encode copies each channel's new
// decode tone over the preset 200.
void TestBatchSetup::encodeSameAsDecode()
{
    Fixture f;
    for (int n = 1; n <= 5; ++n)
        f.put(n).txTone = 200;
    f.range(1, 5);
    f.params.active[BatchRxTone] = 1;
    f.params.active[BatchTxTone] = 1;
    f.params.rxTone = {51, 3, false, false};
    f.params.txTone = {7, 1, false, false}; // ignored while the box copies the decode tone
    f.params.txSameAsRx = true;
    f.apply();
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(int(f.ch(n).rxTone), 51 + 3 * (n - 1));
        QCOMPARE(f.ch(n).txTone, f.ch(n).rxTone);
    }

    // With decode off, "same as decode" copies each channel's existing decode tone.
    Fixture g;
    g.put(1).rxTone = 12;
    g.put(2).rxTone = 0;
    g.range(1, 2);
    g.params.active[BatchTxTone] = 1;
    g.params.txSameAsRx = true;
    g.apply();
    QCOMPARE(int(g.ch(1).txTone), 12);
    QCOMPARE(int(g.ch(2).txTone), 0);
}

// The range is 1 to 16 with only value functions on: channels 2 and 9 change and no new channels
// appear.
void TestBatchSetup::valueFunctionsOnlyTouchExistingChannels()
{
    Fixture f;
    f.put(2).txPower = 2;
    f.put(9).txPower = 2;
    f.range(1, 16);
    f.params.active[BatchTxPower] = 1;
    f.params.active[BatchTxTone] = 1;
    f.params.value[BatchTxPower] = 0;
    f.apply();
    QCOMPARE(f.doc.channels.count(), 2);
    QCOMPARE(int(f.ch(2).txPower), 0);
    QCOMPARE(int(f.ch(9).txPower), 0);
}

// Each case uses a fresh channel and compares the whole record, so a function that touched any
// other field fails; the member pointer lets one loop set the expected field. The last three rows
// show out-of-list values, such as pttId 4 or scanSkip −1, stored as 0.
void TestBatchSetup::valueFields()
{
    struct Case {
        BatchFunction function;
        qint16 ChannelRecord::*field;
        int value;
        int stored;
    };
    const Case cases[] = {
        {BatchTxPower, &ChannelRecord::txPower, 1, 1},
        {BatchOptSignal, &ChannelRecord::optSignal, 1, 1},
        {BatchPttId, &ChannelRecord::pttId, 3, 3},
        {BatchSpacing, &ChannelRecord::spacing, 2, 2},
        {BatchRevTalkSel, &ChannelRecord::revTalkSel, 1, 1},
        {BatchSigLogic, &ChannelRecord::sigLogic, 1, 1},
        {BatchAutoDial1, &ChannelRecord::autoDial1, 16, 16},
        {BatchAutoDial2, &ChannelRecord::autoDial2, 4, 4},
        {BatchScanSkip, &ChannelRecord::scanSkip, 1, 1},
        {BatchEncrypt, &ChannelRecord::encrypt, 1, 1},
        {BatchTxInhibit, &ChannelRecord::txInhibit, 1, 1},
        {BatchTalkaround, &ChannelRecord::talkaround, 1, 1},
        {BatchReverse, &ChannelRecord::reverse, 1, 1},
        {BatchWhisper, &ChannelRecord::whisper, 1, 1},
        {BatchCompander, &ChannelRecord::compander, 1, 1},
        {BatchBusyLock, &ChannelRecord::busyLock, 1, 1},
        {BatchPttId, &ChannelRecord::pttId, 4, 0}, // beyond the list: first entry
        {BatchAutoDial1, &ChannelRecord::autoDial1, 17, 0},
        {BatchScanSkip, &ChannelRecord::scanSkip, -1, 0},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.put(1);
        const ChannelRecord before = f.ch(1);
        f.range(1, 1);
        f.params.active[c.function] = 1;
        f.params.value[c.function] = c.value;
        f.apply();
        ChannelRecord expected = before;
        expected.*(c.field) = qint16(c.stored);
        // The failure message names the function index.
        QVERIFY2(f.ch(1) == expected, qPrintable(QString::number(c.function)));
    }
}

// Lockout 2 stays on channels 1 and 3, which have an RX tone with Reverse off, and drops to 1 on
// channel 2, which has no tone.
void TestBatchSetup::busyLockRule()
{
    Fixture f;
    f.put(1).rxTone = 5; // keeps 2
    f.put(2);            // no tone: 2 becomes 1
    ChannelRecord &rev = f.put(3);
    rev.rxTone = 5; // Reverse off: the RX tone counts
    f.range(1, 3);
    f.params.active[BatchBusyLock] = 1;
    f.params.active[BatchReverse] = 1;
    f.params.value[BatchBusyLock] = 2;
    f.params.value[BatchReverse] = 0;
    f.apply();
    QCOMPARE(int(f.ch(1).busyLock), 2);
    QCOMPARE(int(f.ch(2).busyLock), 1);
    QCOMPARE(int(f.ch(3).busyLock), 2);

    // With Reverse set to 1, the same RX tone no longer keeps lockout 2.
    Fixture g;
    g.put(1).rxTone = 5;
    g.range(1, 1);
    g.params.active[BatchBusyLock] = 1;
    g.params.active[BatchReverse] = 1;
    g.params.value[BatchBusyLock] = 2;
    g.params.value[BatchReverse] = 1;
    g.apply();
    QCOMPARE(int(g.ch(1).busyLock), 1);

    // Turning the tone off in a batch demotes an existing lockout 2 as well.
    Fixture h;
    ChannelRecord &r = h.put(1);
    r.rxTone = 5;
    r.busyLock = 2;
    h.range(1, 1);
    h.params.active[BatchRxTone] = 1;
    h.params.rxTone = {0, 0, false, false};
    h.apply();
    QCOMPARE(int(h.ch(1).busyLock), 1);
}

// In the 446 to 447 MHz band both channels store power 0 although 2 was asked for, and channel 2,
// at 446.01875, gets spacing 2.
void TestBatchSetup::restrictedBandPower()
{
    Fixture f(QStringLiteral("446 - 447 MHz"));
    f.range(1, 2);
    f.params.active[BatchRxFre] = 1;
    f.params.active[BatchTxPower] = 1;
    f.params.rxStart = 44600625;
    f.params.rxStep = 1250;
    f.params.value[BatchTxPower] = 2;
    f.apply();
    QCOMPARE(int(f.ch(1).txPower), 0);
    QCOMPARE(int(f.ch(2).txPower), 0);
    QCOMPARE(int(f.ch(2).spacing), 2);
}

// Channels outside 17 to 32 are deleted while the RX function fills that range, leaving exactly
// 16. The references show 16 channels per group: group 2 channel 4 is channel 20 and stays, while
// group 1 channel 5 and group 8 channel 16 point at removed channels and move to group 2 channel
// 1, which is channel 17.
void TestBatchSetup::removeOutsideRange()
{
    Fixture f;
    for (int n : {1, 5, 16, 17, 20, 32, 33, 128})
        f.put(n);
    f.doc.alert.emergencyGroup = 1;
    f.doc.alert.emergencyChannel = 5;
    f.doc.scan.priority1Group = 2;
    f.doc.scan.priority1Channel = 4;
    f.doc.scan.priority2Group = 8;
    f.doc.scan.priority2Channel = 16;
    f.range(17, 32);
    f.params.removeOutside = true;
    f.params.active[BatchRxFre] = 1;
    f.params.rxStart = 43000000;
    f.apply();
    QCOMPARE(f.doc.channels.count(), 16);
    for (const ChannelRecord &r : f.doc.channels.records())
        QVERIFY(r.channelNo >= 17 && r.channelNo <= 32);
    // References to removed channels land on the lowest channel left.
    QCOMPARE(int(f.doc.alert.emergencyGroup), 2);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 1);
    QCOMPARE(int(f.doc.scan.priority1Group), 2);
    QCOMPARE(int(f.doc.scan.priority1Channel), 4);
    QCOMPARE(int(f.doc.scan.priority2Group), 2);
    QCOMPARE(int(f.doc.scan.priority2Channel), 1);
}

// batchRange orders reversed bounds, clamps them to 1..128 and ignores both when allChannels is
// set.
void TestBatchSetup::rangeOrder()
{
    BatchParams p;
    p.allChannels = false;
    p.from = 40;
    p.to = 20;
    QCOMPARE(batchRange(p).from, 20);
    QCOMPARE(batchRange(p).to, 40);
    p.from = 0;
    p.to = 500;
    QCOMPARE(batchRange(p).from, 1);
    QCOMPARE(batchRange(p).to, 128);
    p.allChannels = true;
    p.from = 5;
    p.to = 6;
    QCOMPARE(batchRange(p).from, 1);
    QCOMPARE(batchRange(p).to, 128);

    // A reversed range is still filled upward from its low end, so channel 3 gets 400 MHz + 2 × 5
    // kHz.
    Fixture f;
    f.range(3, 1);
    f.params.active[BatchRxFre] = 1;
    f.params.rxStart = 40000000;
    f.params.rxStep = 500;
    f.apply();
    QCOMPARE(f.rx(1), QStringLiteral("400.00000"));
    QCOMPARE(f.rx(3), QStringLiteral("400.01000"));
}

// Values alone run nothing: with no switch on, the table must compare equal to the copy taken
// before.
void TestBatchSetup::nothingActiveChangesNothing()
{
    Fixture f;
    f.put(1).rxTone = 3;
    f.put(50).busyLock = 2; // not valid without a tone, but no function asked to touch it
    const ChannelTable before = f.doc.channels;
    f.params.value.fill(1);
    f.apply();
    QCOMPARE(f.doc.channels, before);
}

// Typed start frequencies land on the band's grid and inside the band, and text that is not a
// number gives the band low; for example 436.127 becomes 436.125, 500 becomes 480, and 145.0125 in
// the 136 to 174 MHz band stays.
void TestBatchSetup::startFrequency_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString uhf = QStringLiteral("400 - 480 MHz");
    QTest::newRow("band low") << uhf << "400"
                              << "400.00000";
    QTest::newRow("5 kHz grid") << uhf << "436.125"
                                << "436.12500";
    QTest::newRow("6.25 kHz grid") << uhf << "436.13125"
                                   << "436.13125";
    QTest::newRow("off grid") << uhf << "436.127"
                              << "436.12500";
    QTest::newRow("8.33 kHz point") << uhf << "400.00833"
                                    << "400.00500";
    QTest::newRow("above band") << uhf << "500"
                                << "480.00000";
    QTest::newRow("below band") << uhf << "399.9"
                                << "400.00000";
    QTest::newRow("letters") << uhf << "abc"
                             << "400.00000";
    QTest::newRow("empty") << uhf << ""
                           << "400.00000";
    QTest::newRow("anchored at band low") << "136 - 174 MHz"
                                          << "145.0125"
                                          << "145.01250";
    QTest::newRow("vhf off grid") << "136 - 174 MHz"
                                  << "145.0083"
                                  << "145.00500";
}

// A normalised value must come back unchanged, raise no message, and parse to the same units as
// FreqRules::unitsOf gives.
void TestBatchSetup::startFrequency()
{
    QFETCH(QString, band);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    BandState b;
    b.setBandText(band);
    ScriptedPrompt prompt;
    const FreqRules rules(b, &prompt);
    QCOMPARE(batch_input::startFrequency(typed, rules), shown);
    QCOMPARE(batch_input::startFrequency(shown, rules), shown); // stable
    QCOMPARE(prompt.count(), 0);
    QCOMPARE(batch_input::frequencyUnits(shown), FreqRules::unitsOf(shown));
}

// Steps are in kHz and units are hundredths of a kHz, so 12.5 is 1250; steps that are not accepted
// fall to a smaller one, 7 to 5 and 2.5 to 0, and non-numbers give 0.
void TestBatchSetup::step_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("units");
    QTest::newRow("12.5") << "12.5"
                          << "12.5" << qint64(1250);
    QTest::newRow("6.25") << "6.25"
                          << "6.25" << qint64(625);
    QTest::newRow("18.75") << "18.75"
                           << "18.75" << qint64(1875);
    QTest::newRow("37.5") << "37.5"
                          << "37.5" << qint64(3750);
    QTest::newRow("25") << "25"
                        << "25" << qint64(2500);
    QTest::newRow("7 down to 5") << "7"
                                 << "5" << qint64(500);
    QTest::newRow("2.5 down to 0") << "2.5"
                                   << "0" << qint64(0);
    QTest::newRow("12.504 rounds") << "12.504"
                                   << "12.5" << qint64(1250);
    QTest::newRow("1000") << "1000"
                          << "1000" << qint64(100000);
    QTest::newRow("letters") << "abc"
                             << "0" << qint64(0);
    QTest::newRow("empty") << ""
                           << "0" << qint64(0);
    QTest::newRow("dot") << "."
                         << "0" << qint64(0);
}

void TestBatchSetup::step()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(qint64, units);
    QCOMPARE(batch_input::step(typed), shown);
    QCOMPARE(batch_input::step(shown), shown);
    QCOMPARE(batch_input::stepUnits(shown), units);
}

// Shifts are MHz shown with five decimals; 0.6003 comes back as 0.60000 and non-numbers as
// 0.00000.
void TestBatchSetup::shift_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("5") << "5"
                       << "5.00000";
    QTest::newRow("0.6") << "0.6"
                         << "0.60000";
    QTest::newRow("6.25 kHz") << "0.00625"
                              << "0.00625";
    QTest::newRow("off grid") << "0.6003"
                              << "0.60000";
    QTest::newRow("letters") << "x"
                             << "0.00000";
    QTest::newRow("empty") << ""
                           << "0.00000";
}

// Feeding the shown text back in must leave it unchanged.
void TestBatchSetup::shift()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(batch_input::shift(typed), shown);
    QCOMPARE(batch_input::shift(shown), shown);
}

// The channel box keeps 1 to 128: empty, zero and letters give 1, values past 128 give 128, and
// leading zeros are dropped.
void TestBatchSetup::rangeBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("17") << "17"
                        << "17";
    QTest::newRow("128") << "128"
                         << "128";
    QTest::newRow("129") << "129"
                         << "128";
    QTest::newRow("999") << "999"
                         << "128";
    QTest::newRow("leading zero") << "007"
                                  << "7";
    QTest::newRow("letters") << "ab"
                             << "1";
}

void TestBatchSetup::rangeBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(batch_input::rangeBox(typed), shown);
}

// typedStep caps at 1000 and drops a fraction at that cap, but leaves an unfinished entry such as
// 12. or a lone dot as it is; interval turns empty text into 0 and integerValue turns non-numbers
// into 0.
void TestBatchSetup::smallInputs()
{
    QCOMPARE(batch_input::typedStep(QStringLiteral("1001")), QStringLiteral("1000"));
    QCOMPARE(batch_input::typedStep(QStringLiteral("1000.5")), QStringLiteral("1000"));
    QCOMPARE(batch_input::typedStep(QStringLiteral("1000")), QStringLiteral("1000"));
    QCOMPARE(batch_input::typedStep(QStringLiteral("12.")), QStringLiteral("12."));
    QCOMPARE(batch_input::typedStep(QStringLiteral(".")), QStringLiteral("."));
    QCOMPARE(batch_input::interval(QStringLiteral("")), QStringLiteral("0"));
    QCOMPARE(batch_input::interval(QStringLiteral("12")), QStringLiteral("12"));
    QCOMPARE(batch_input::integerValue(QStringLiteral("12")), qint64(12));
    QCOMPARE(batch_input::integerValue(QStringLiteral("x")), qint64(0));
}

QTEST_GUILESS_MAIN(TestBatchSetup)
#include "tst_batch_setup.moc"
