/*
 * Tests ChannelEditor, which turns a cell edit addressed by zero-based group and position into
 * changes on a Document's channel table, its alert and scan references, and its registered
 * listeners. Each test builds a Fixture that holds the document, band, habits, a scripted prompt
 * whose count gives the number of warnings, and an editor wired to all of them. Tests drive the
 * editor through Fixture::set, which converts a channel number the way the grid addresses cells.
 * They can also seed records directly with put to skip the editor's checks. Data-driven cases
 * cover frequency snapping and band limits, absolute and offset TX entry, tone coupling, BusyLock
 * rules, reference repair after deletion, and listeners that come and go during notification.
 */
#include "app/app_settings.h"
#include "channels/channel_editor.h"
#include "radio_data/document.h"
#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;

namespace {

// Records each notification, so tests can check which channels were reported, in what order, and
// how often references were re-checked.
class RecordingListener : public ChannelEditListener {
public:
    void channelUpdated(int channelNo) override { updated << channelNo; }
    void channelRefsChanged() override { ++refsChanged; }
    void busyLockNormalized(int channelNo) override { busyLock << channelNo; }
    QList<int> updated;
    QList<int> busyLock;
    int refsChanged = 0;
};

// A document with its editor, as the main window holds them.
struct Fixture {
    // UHF 400-480 MHz is the default band, and most rows rely on its edges. The listener is
    // registered before any edit, so it sees every notification.
    explicit Fixture(const QString &bandText = QStringLiteral("400 - 480 MHz"))
    {
        band.setBandText(bandText);
        editor.addListener(&listener);
    }
    // A channel put straight into the table (as a file or the clipboard would).
    ChannelRecord &put(int n, const QString &rx, int dir = 0,
                       const QString &shift = QString(7, QChar(0)))
    {
        // Bypasses the editor, so there is no snapping, no band check and no notification. Tests
        // use this to build states the editor would not produce, such as off-grid frequencies. The
        // default shift of seven NUL characters matches what addChannel gives a new channel.
        ChannelRecord r;
        r.channelNo = qint16(n);
        r.rxFre = rx;
        r.shiftDir = quint8(dir);
        r.shiftFre = shift;
        doc.channels.append(r);
        // Returns the record just appended, so a test can adjust its fields before it edits
        // through the editor.
        return doc.channels.at(doc.channels.count() - 1);
    }
    void set(int n, int col, const QString &value)
    {
        // Channel n maps to zero-based group (n-1)/16 and position (n-1)%16+1, so n=18 gives group
        // 1, position 2. lastValue keeps the text setCellData returns for the view to show.
        lastValue = editor.setCellData((n - 1) / 16, (n - 1) % 16 + 1, col, value);
    }
    // Expects the channel to exist.
    ChannelRecord &ch(int n) { return *doc.channels.byNumber(n); }

    Document doc;
    BandState band;
    Habits habits;
    ScriptedPrompt prompt;
    ChannelEditor editor{doc, band, habits, prompt};
    RecordingListener listener;
    QString lastValue;
};

// Channel numbers in table order, used to check which records survive a deletion.
QList<int> numbers(const ChannelTable &t)
{
    QList<int> out;
    for (const ChannelRecord &r : t.records())
        out << r.channelNo;
    return out;
}

} // namespace

class TestChannelEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createOnRxEntry_data();
    void createOnRxEntry();
    void otherColumnsOnEmptyPosition();
    void lastChannelStays();
    void toneCoupling_data();
    void toneCoupling();
    void busyLockRules();
    void powerInRestrictedBand_data();
    void powerInRestrictedBand();
    void retypingChangesNothing_data();
    void retypingChangesNothing();
    void rxMove_data();
    void rxMove();
    void txEntry_data();
    void txEntry();
    void fieldValues_data();
    void fieldValues();
    void nearestChannel_data();
    void nearestChannel();
    void deletionMovesReferences();
    void guardAndBadPositions();
    void addChannelDirect();
    void listeners();
};

void TestChannelEditor::createOnRxEntry_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("entered");
    // Frequencies are stored as eight digits in 10 Hz units: 436.125 MHz becomes 43612500.
    QTest::addColumn<QString>("shown"); // what the caller gets back
    QTest::addColumn<QString>("rxFre"); // after the snap
    QTest::addColumn<int>("rxStep");
    QTest::addColumn<int>("txPower");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("warnings");
    const QString uhf = QStringLiteral("400 - 480 MHz");
    QTest::newRow("436.125") << uhf << "436.125"
                             << "436.12500"
                             << "43612500" << 0 << 2 << 0 << 0;
    // The caller gets back the typed 436.127, but the stored RX is snapped to 43612500.
    QTest::newRow("snapped") << uhf << "436.127"
                             << "436.12700"
                             << "43612500" << 0 << 2 << 0 << 0;
    // Out-of-band input is held at the upper edge, 480 MHz, and raises one warning.
    QTest::newRow("out of band") << uhf << "500"
                                 << "480.00000"
                                 << "48000000" << 0 << 2 << 0 << 1;
    // Text that is not a frequency becomes the lower edge, 400 MHz, with one warning.
    QTest::newRow("letters") << uhf << "abc"
                             << "400.00000"
                             << "40000000" << 0 << 2 << 0 << 1;
    // In the 446-447 band, 446.00625 is kept as typed, rxStep becomes 1, txPower 0 and spacing 2,
    // unlike the UHF rows.
    QTest::newRow("446-447") << "446 - 447 MHz"
                             << "446.00625"
                             << "446.00625"
                             << "44600625" << 1 << 0 << 2 << 0;
    QTest::newRow("vhf") << "136 - 174 MHz"
                         << "145.0125"
                         << "145.01250"
                         << "14501250" << 1 << 2 << 0 << 0;
}

void TestChannelEditor::createOnRxEntry()
{
    QFETCH(QString, band);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    QFETCH(QString, rxFre);
    QFETCH(int, rxStep);
    QFETCH(int, txPower);
    QFETCH(int, spacing);
    QFETCH(int, warnings);
    Fixture f(band);
    // On an empty document, typing an RX frequency at channel 18 creates that channel.
    f.set(18, ColRxFre, entered);
    QCOMPARE(f.lastValue, shown);
    QCOMPARE(f.doc.channels.count(), 1);
    const ChannelRecord &r = f.ch(18);
    QCOMPARE(r.rxFre, rxFre);
    QCOMPARE(int(r.shiftDir), 0);
    // A new channel is simplex: its TX text equals its RX text.
    QCOMPARE(f.editor.rules().txFreText(r, false), f.editor.rules().freToShow(r.rxFre));
    QCOMPARE(int(r.rxTone), 0);
    QCOMPARE(int(r.txTone), 0);
    QCOMPARE(int(r.rxStep), rxStep);
    QCOMPARE(int(r.txStep), rxStep);
    QCOMPARE(int(r.txPower), txPower);
    QCOMPARE(int(r.spacing), spacing);
    QCOMPARE(int(r.rxBlank), 0);
    QCOMPARE(f.prompt.count(), warnings);
    // The references now point at the only channel (group 2, position 2).
    QCOMPARE(int(f.doc.alert.emergencyGroup), 2);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 2);
    QCOMPARE(int(f.doc.scan.priority1Group), 2);
    QCOMPARE(int(f.doc.scan.priority2Channel), 2);
    // Creating a channel re-checks references once and reports channel 18 once.
    QCOMPARE(f.listener.refsChanged, 1);
    QCOMPARE(f.listener.updated, QList<int>{18});
}

void TestChannelEditor::otherColumnsOnEmptyPosition()
{
    Fixture f;
    // No channel exists at position 3, so TX, tone and empty RX edits create nothing.
    f.set(3, ColTxFre, QStringLiteral("441.125"));
    f.set(3, ColRxTone, QStringLiteral("5"));
    f.set(3, ColRxFre, QString());
    QCOMPARE(f.doc.channels.count(), 0);
    QCOMPARE(f.listener.refsChanged, 0);
    // The view is still told after each of the three edits.
    QCOMPARE(f.listener.updated, (QList<int>{3, 3, 3}));
}

void TestChannelEditor::lastChannelStays()
{
    Fixture f;
    f.put(5, QStringLiteral("43612500"));
    f.put(9, QStringLiteral("43700000"));
    // Clearing RX deletes channel 5.
    f.set(5, ColRxFre, QString());
    QCOMPARE(numbers(f.doc.channels), QList<int>{9});
    // Clearing the only remaining channel is refused, so the editor never empties the table.
    f.set(9, ColRxFre, QString());
    QCOMPARE(numbers(f.doc.channels), QList<int>{9});
    QCOMPARE(f.ch(9).rxFre, QStringLiteral("43700000"));
    // The view is still told, so it shows the old value again.
    QCOMPARE(f.listener.updated, (QList<int>{5, 9}));
    // Both RX edits re-check references, including the refused one.
    QCOMPARE(f.listener.refsChanged, 2);
}

void TestChannelEditor::toneCoupling_data()
{
    QTest::addColumn<int>("rxBefore");
    QTest::addColumn<int>("txBefore");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rxAfter");
    QTest::addColumn<int>("txAfter");
    // When both tones are off, setting one sets the other to the same value. If the other is
    // already set it is left alone, and switching RX off leaves TX as it was.
    QTest::newRow("rx on, both off") << 0 << 0 << int(ColRxTone) << 5 << 5 << 5;
    QTest::newRow("rx again") << 5 << 5 << int(ColRxTone) << 7 << 7 << 5;
    QTest::newRow("tx on, both off") << 0 << 0 << int(ColTxTone) << 60 << 60 << 60;
    QTest::newRow("tx again") << 60 << 60 << int(ColTxTone) << 170 << 60 << 170;
    QTest::newRow("tx on, rx set") << 3 << 0 << int(ColTxTone) << 9 << 3 << 9;
    QTest::newRow("rx on, tx set") << 0 << 4 << int(ColRxTone) << 2 << 2 << 4;
    QTest::newRow("rx off") << 5 << 5 << int(ColRxTone) << 0 << 0 << 5;
}

void TestChannelEditor::toneCoupling()
{
    QFETCH(int, rxBefore);
    QFETCH(int, txBefore);
    QFETCH(int, col);
    QFETCH(int, value);
    QFETCH(int, rxAfter);
    QFETCH(int, txAfter);
    Fixture f;
    ChannelRecord &r = f.put(1, QStringLiteral("43612500"));
    r.rxTone = qint16(rxBefore);
    r.txTone = qint16(txBefore);
    f.set(1, col, QString::number(value));
    QCOMPARE(int(f.ch(1).rxTone), rxAfter);
    QCOMPARE(int(f.ch(1).txTone), txAfter);
    QCOMPARE(f.listener.refsChanged, 0); // only an RX edit re-checks references
}

void TestChannelEditor::busyLockRules()
{
    Fixture f;
    ChannelRecord &r = f.put(1, QStringLiteral("43612500"));
    r.rxTone = r.txTone = 5;
    r.busyLock = 2;
    // Switching RX tone off while BusyLock is 2 drops it to 1 at once.
    f.set(1, ColRxTone, QStringLiteral("0"));
    QCOMPARE(int(f.ch(1).busyLock), 1);

    // The transmit tone leaves BusyLock to the next showing of the channel.
    f.ch(1).rxTone = 5;
    f.ch(1).busyLock = 2;
    f.set(1, ColTxTone, QStringLiteral("0"));
    QCOMPARE(int(f.ch(1).busyLock), 2);
    f.editor.normalizeBusyLock(1);
    QCOMPARE(int(f.ch(1).busyLock), 2); // receive tone is RxTone, still set
    f.ch(1).reverse = 1;                // now the receive side is TxTone, which is off
    f.editor.normalizeBusyLock(1);
    QCOMPARE(int(f.ch(1).busyLock), 1);
    // By this point channel 1 has been reported twice for BusyLock.
    QCOMPARE(f.listener.busyLock, (QList<int>{1, 1}));
    f.editor.normalizeBusyLock(77); // absent: nothing, nobody told
    QCOMPARE(f.listener.busyLock.size(), 2);

    // Optional signalling drops BusyLock 2 when the receive tone is off.
    f.ch(1).rxTone = 0;
    f.ch(1).busyLock = 2;
    // Setting optional signalling while the RX tone is off drops BusyLock from 2 to 1.
    f.set(1, ColOptSignal, QStringLiteral("1"));
    QCOMPARE(int(f.ch(1).optSignal), 1);
    QCOMPARE(int(f.ch(1).busyLock), 1);
}

void TestChannelEditor::powerInRestrictedBand_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("stored");
    // In the 446-447 band every chosen power is stored as 0, while UHF keeps the choice.
    QTest::newRow("446-447 high") << "446 - 447 MHz" << 2 << 0;
    QTest::newRow("446-447 mid") << "446 - 447 MHz" << 1 << 0;
    QTest::newRow("uhf mid") << "400 - 480 MHz" << 1 << 1;
    QTest::newRow("uhf low") << "400 - 480 MHz" << 0 << 0;
}

void TestChannelEditor::powerInRestrictedBand()
{
    QFETCH(QString, band);
    QFETCH(int, chosen);
    QFETCH(int, stored);
    Fixture f(band);
    // Power starts at 2, so a stored 0 shows the editor overrode the choice.
    f.put(1, QStringLiteral("44600625")).txPower = 2;
    f.set(1, ColTxPower, QString::number(chosen));
    QCOMPARE(int(f.ch(1).txPower), stored);
}

void TestChannelEditor::retypingChangesNothing_data()
{
    QTest::addColumn<bool>("offset");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::newRow("rx") << false << int(ColRxFre) << "436.127";
    QTest::newRow("rx, offset mode") << true << int(ColRxFre) << "436.12700";
    QTest::newRow("tx") << false << int(ColTxFre) << "441.12700";
    QTest::newRow("shift, offset mode") << true << int(ColTxFre) << "+5.00000";
}

void TestChannelEditor::retypingChangesNothing()
{
    QFETCH(bool, offset);
    QFETCH(int, col);
    QFETCH(QString, typed);
    Fixture f;
    f.habits.useOffset = offset;
    // Off the grid on purpose: a changed record would have been snapped.
    ChannelRecord &r = f.put(1, QStringLiteral("43612700"), 2, QStringLiteral("0500000"));
    r.rxStep = r.txStep = 2;
    // The whole record is compared, so any changed field, step or shift fails the test.
    const ChannelRecord before = r;
    f.set(1, col, typed);
    QCOMPARE(f.ch(1), before);
    QCOMPARE(f.prompt.count(), 0);
}

void TestChannelEditor::rxMove_data()
{
    QTest::addColumn<bool>("offset");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("newRx");
    QTest::addColumn<QString>("tx"); // absolute TX afterwards
    QTest::addColumn<int>("newDir");
    QTest::addColumn<QString>("newShift");
    QTest::addColumn<int>("warnings");
    const QString none(7, QChar(0));
    // In absolute mode TX stays put and direction and shift are recomputed. Moving RX from 436.125
    // to 437.125 leaves TX at 436.125, giving direction 1 and a 1 MHz shift.
    QTest::newRow("simplex, absolute") << false << "43612500" << 0 << none << "437.125"
                                       << "436.12500" << 1 << "0100000" << 0;
    // In offset mode TX follows RX, and the NUL shift becomes seven zero digits.
    QTest::newRow("simplex, offset") << true << "43612500" << 0 << none << "437.125"
                                     << "437.12500" << 0 << "0000000" << 0;
    // TX 441.125 is held, so moving RX to 440.125 leaves a 1 MHz upward shift.
    QTest::newRow("duplex, absolute") << false << "43612500" << 2 << "0500000"
                                      << "440.125"
                                      << "441.12500" << 2 << "0100000" << 0;
    // In offset mode the +5 MHz shift is kept, so TX moves to 445.125.
    QTest::newRow("duplex, offset") << true << "43612500" << 2 << "0500000"
                                    << "440.125"
                                    << "445.12500" << 2 << "0500000" << 0;
    // When RX lands on TX the channel becomes simplex (direction 0), but the old shift digits
    // stay.
    QTest::newRow("rx onto tx") << false << "43612500" << 2 << "0500000"
                                << "441.125"
                                << "441.12500" << 0 << "0500000" << 0;
    // The shift would push the TX out of the band: it stops at the edge.
    QTest::newRow("tx pushed out") << true << "47600000" << 2 << "0300000"
                                   << "479"
                                   << "480.00000" << 2 << "0100000" << 1;
    // RX 401 minus 3 MHz would give 398, so TX is held at 400 and the shift shrinks to 1 MHz with
    // one warning.
    QTest::newRow("minus shift pushed below") << true << "40300000" << 1 << "0300000"
                                              << "401"
                                              << "400.00000" << 1 << "0100000" << 1;
    // RX 490 is held at 480 while TX stays at 436.125, so the shift is 480 - 436.125 = 43.875 MHz
    // downward, with one warning.
    QTest::newRow("rx out of band") << false << "43612500" << 0 << none << "490"
                                    << "436.12500" << 1 << "4387500" << 1;
}

void TestChannelEditor::rxMove()
{
    QFETCH(bool, offset);
    QFETCH(QString, rx);
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(QString, newRx);
    QFETCH(QString, tx);
    QFETCH(int, newDir);
    QFETCH(QString, newShift);
    QFETCH(int, warnings);
    Fixture f;
    f.habits.useOffset = offset;
    f.put(1, rx, dir, shift);
    f.set(1, ColRxFre, newRx);
    const ChannelRecord &r = f.ch(1);
    // The stored RX is compared with checkFre of the typed text, so the clamped row expects
    // 480.00000.
    QCOMPARE(f.editor.rules().freToShow(r.rxFre), f.editor.rules().checkFre(newRx, false));
    QCOMPARE(f.editor.rules().txFreText(r, false), tx);
    QCOMPARE(int(r.shiftDir), newDir);
    QCOMPARE(r.shiftFre, newShift);
    QCOMPARE(f.prompt.count(), warnings);
    QCOMPARE(f.listener.refsChanged, 1);
}

void TestChannelEditor::txEntry_data()
{
    QTest::addColumn<bool>("offset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("txStep");
    QTest::addColumn<int>("warnings");
    // RX stays at 436.125 simplex. An absolute TX sets the direction from the side it lies on and
    // the shift from the difference: 441.125 gives direction 2 and 5 MHz.
    QTest::newRow("absolute up") << false << "441.125"
                                 << "441.12500" << 2 << "0500000" << 0 << 0;
    QTest::newRow("absolute down") << false << "431.125"
                                   << "431.12500" << 1 << "0500000" << 0 << 0;
    // The typed text comes back as typed, but the shift is still exactly 5 MHz, so the TX was
    // snapped to 441.125.
    QTest::newRow("absolute snapped") << false << "441.127"
                                      << "441.12700" << 2 << "0500000" << 0 << 0;
    // TX is held at 480, giving a 43.875 MHz shift and one warning.
    QTest::newRow("absolute out of band") << false << "490"
                                          << "480.00000" << 2 << "4387500" << 0 << 1;
    // TX equal to the current one: nothing changes, the empty shift stays.
    QTest::newRow("equal to rx") << false << "436.125"
                                 << "436.12500" << 0 << QString(7, QChar(0)) << 0 << 0;
    // Cleared in absolute mode: not turned into BandLow, the channel goes simplex.
    QTest::newRow("absolute cleared") << false << ""
                                      << "" << 0 << "0000000" << 0 << 0;
    // In offset mode the sign picks the direction: minus gives 1, plus gives 2, and no sign gives
    // 0 while still storing the shift digits.
    QTest::newRow("offset minus") << true << "-0.6"
                                  << "-0.6" << 1 << "0060000" << 0 << 0;
    QTest::newRow("offset unsigned") << true << "0.6"
                                     << "0.6" << 0 << "0060000" << 0 << 0;
    // The TX a typed shift gives is held in the band like a typed TX.
    QTest::newRow("offset too wide") << true << "+150"
                                     << "+150" << 2 << "4387500" << 0 << 1;
    // The shift is cut to 43.875 MHz, the gap from 436.125 to 480. The returned text still reads
    // as typed.
    QTest::newRow("offset plus past the upper edge") << true << "+99"
                                                     << "+99" << 2 << "4387500" << 0 << 1;
    QTest::newRow("offset plus onto the upper edge") << true << "+43.875"
                                                     << "+43.875" << 2 << "4387500" << 0 << 0;
    // One digit of 10 Hz past the edge is enough to warn and clamp, while landing exactly on the
    // edge does not warn.
    QTest::newRow("offset plus 10 Hz past the edge") << true << "+43.87501"
                                                     << "+43.87501" << 2 << "4387500" << 0 << 1;
    // The lower gap is 436.125 - 400 = 36.125 MHz.
    QTest::newRow("offset minus past the lower edge") << true << "-40"
                                                      << "-40" << 1 << "3612500" << 0 << 1;
    QTest::newRow("offset minus onto the lower edge") << true << "-36.125"
                                                      << "-36.125" << 1 << "3612500" << 0 << 0;
    // A 6.25 kHz shift sets txStep to 1; every other row leaves it at 0.
    QTest::newRow("offset 6.25") << true << "+0.00625"
                                 << "+0.00625" << 2 << "0000625" << 1 << 0;
}

void TestChannelEditor::txEntry()
{
    QFETCH(bool, offset);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, dir);
    QFETCH(QString, shift);
    QFETCH(int, txStep);
    QFETCH(int, warnings);
    Fixture f;
    f.habits.useOffset = offset;
    f.put(1, QStringLiteral("43612500"));
    f.set(1, ColTxFre, typed);
    QCOMPARE(f.lastValue, shown);
    QCOMPARE(int(f.ch(1).shiftDir), dir);
    QCOMPARE(f.ch(1).shiftFre, shift);
    QCOMPARE(int(f.ch(1).txStep), txStep);
    QCOMPARE(f.ch(1).rxFre, QStringLiteral("43612500"));
    QCOMPARE(f.prompt.count(), warnings);
    // TX edits never re-check references.
    QCOMPARE(f.listener.refsChanged, 0);
}

void TestChannelEditor::fieldValues_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("scanSkip");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("pttId");
    QTest::addColumn<int>("autoDial2");
    QTest::addColumn<int>("rxTone");
    // Every field starts at 1, so each row changes only the targeted column.
    QTest::newRow("scan skip") << int(ColScanSkip) << "1" << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("spacing") << int(ColSpacing) << "2" << 1 << 2 << 1 << 1 << 1;
    QTest::newRow("ptt id") << int(ColPttId) << "3" << 1 << 1 << 3 << 1 << 1;
    QTest::newRow("auto dial 2") << int(ColAutoDial2) << "16" << 1 << 1 << 1 << 16 << 1;
    // An out-of-range index falls back to the first choice, 0.
    QTest::newRow("out of range to first") << int(ColPttId) << "4" << 1 << 1 << 0 << 1 << 1;
    QTest::newRow("negative to first") << int(ColSpacing) << "-1" << 1 << 0 << 1 << 1 << 1;
    // Tone 283 lies past the tone list and becomes 0 (off).
    QTest::newRow("tone past list") << int(ColRxTone) << "283" << 1 << 1 << 1 << 1 << 0;
    // Text that is not a number leaves the field unchanged.
    QTest::newRow("not a number") << int(ColSpacing) << "x" << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("name") << int(ColName) << "ABC" << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("id code") << int(ColIdCode) << "123" << 1 << 1 << 1 << 1 << 1;
    // Column 23 has no field, so nothing changes.
    QTest::newRow("unknown column") << 23 << "1" << 1 << 1 << 1 << 1 << 1;
}

void TestChannelEditor::fieldValues()
{
    QFETCH(int, col);
    QFETCH(QString, value);
    QFETCH(int, scanSkip);
    QFETCH(int, spacing);
    QFETCH(int, pttId);
    QFETCH(int, autoDial2);
    QFETCH(int, rxTone);
    Fixture f;
    ChannelRecord &r = f.put(1, QStringLiteral("43612500"));
    r.scanSkip = r.spacing = r.pttId = r.autoDial2 = r.rxTone = r.txTone = 1;
    f.set(1, col, value);
    QCOMPARE(int(f.ch(1).scanSkip), scanSkip);
    QCOMPARE(int(f.ch(1).spacing), spacing);
    QCOMPARE(int(f.ch(1).pttId), pttId);
    QCOMPARE(int(f.ch(1).autoDial2), autoDial2);
    QCOMPARE(int(f.ch(1).rxTone), rxTone);
}

void TestChannelEditor::nearestChannel_data()
{
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("nearest");
    // Group and position here are one-based, and the channel is (group-1)*16+position. The result
    // is that channel if present, else the lowest channel of the group, else the lowest in the
    // table, else 0.
    QTest::newRow("present") << QList<int>{3, 1, 2} << 1 << 2 << 2;
    QTest::newRow("lowest of the group") << QList<int>{20, 3, 16} << 1 << 2 << 3;
    QTest::newRow("lowest of all") << QList<int>{35, 20} << 1 << 2 << 20;
    QTest::newRow("empty table") << QList<int>{} << 1 << 2 << 0;
    // Groups 0 and 255 name no group, so the lowest channel of all is chosen.
    QTest::newRow("cleared reference") << QList<int>{40, 5} << 0 << 0 << 5;
    QTest::newRow("erased reference") << QList<int>{40, 5} << 255 << 255 << 5;
    // Group 8, position 1 is channel 113.
    QTest::newRow("last group") << QList<int>{128, 113, 2} << 8 << 1 << 113;
    // Position 17 is not read as channel 17; the lowest of group 1, 4, is returned.
    QTest::newRow("position past 16") << QList<int>{17, 4} << 1 << 17 << 4;
}

void TestChannelEditor::nearestChannel()
{
    QFETCH(QList<int>, channels);
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(int, nearest);
    Fixture f;
    for (int n : channels)
        f.put(n, QStringLiteral("43612500"));
    QCOMPARE(f.editor.nearestChannel(group, position), nearest);
}

void TestChannelEditor::deletionMovesReferences()
{
    Fixture f;
    for (int n : {2, 5, 20, 40})
        f.put(n, QStringLiteral("43612500"));
    // References hold a one-based group and a position within it; group 1, position 2 is channel
    // 2.
    f.doc.alert.emergencyGroup = 1;
    f.doc.alert.emergencyChannel = 2;
    f.doc.scan.priority1Group = 3;
    f.doc.scan.priority1Channel = 8; // channel 40
    f.doc.scan.priority2Group = 1;
    f.doc.scan.priority2Channel = 5;

    // Channel 2 is deleted, so the emergency reference moves to the lowest of group 1, channel 5.
    // Priority 1 still points at an existing channel and stays.
    f.set(2, ColRxFre, QString());
    QCOMPARE(numbers(f.doc.channels), (QList<int>{5, 20, 40}));
    QCOMPARE(int(f.doc.alert.emergencyGroup), 1); // lowest of the same group: 5
    QCOMPARE(int(f.doc.alert.emergencyChannel), 5);
    QCOMPARE(int(f.doc.scan.priority1Group), 3); // untouched
    QCOMPARE(int(f.doc.scan.priority1Channel), 8);

    // Group 1 is now empty, so both references to 5 move to 20, which is group 2, position 4.
    f.set(5, ColRxFre, QString());
    QCOMPARE(int(f.doc.alert.emergencyGroup), 2); // group 1 empty: lowest of all, 20
    QCOMPARE(int(f.doc.alert.emergencyChannel), 4);
    QCOMPARE(int(f.doc.scan.priority2Group), 2);
    QCOMPARE(int(f.doc.scan.priority2Channel), 4);
    QCOMPARE(f.listener.refsChanged, 2);

    // Only the table emptying makes a reference 0.
    f.doc.channels.clear();
    // With the table empty there is no nearest channel, so every reference becomes 0.
    f.editor.fixChannelRefs();
    QCOMPARE(int(f.doc.alert.emergencyGroup), 0);
    QCOMPARE(int(f.doc.alert.emergencyChannel), 0);
    QCOMPARE(int(f.doc.scan.priority1Group), 0);
    QCOMPARE(int(f.doc.scan.priority2Channel), 0);
}

void TestChannelEditor::guardAndBadPositions()
{
    Fixture f;
    // While the document is being replaced, setCellData returns the value unchecked and changes or
    // reports nothing.
    f.editor.setReplacingDocument(true);
    QVERIFY(f.editor.replacingDocument());
    f.set(1, ColRxFre, QStringLiteral("500"));
    QCOMPARE(f.lastValue, QStringLiteral("500")); // not even checked
    QCOMPARE(f.doc.channels.count(), 0);
    QCOMPARE(f.prompt.count(), 0);
    QVERIFY(f.listener.updated.isEmpty());
    f.editor.setReplacingDocument(false);

    // Valid cells have group 0-7 and position 1-16. Each pair here lies outside, so nothing is
    // created or reported.
    for (const auto &pos : {std::pair{8, 1}, std::pair{-1, 1}, std::pair{0, 0}, std::pair{0, 17}}) {
        int group = pos.first;
        int position = pos.second;
        QString value = QStringLiteral("436.125");
        f.editor.setCellData(group, position, ColRxFre, value);
    }
    QCOMPARE(f.doc.channels.count(), 0);
    QVERIFY(f.listener.updated.isEmpty());
}

void TestChannelEditor::addChannelDirect()
{
    BandState band;
    band.setBandText(QStringLiteral("446 - 447 MHz"));
    ChannelTable table;
    // addChannel works on a bare table and band without an editor. It returns the new record or
    // null.
    ChannelRecord *r = addChannel(table, band, 1, QStringLiteral("446.5"));
    QVERIFY(r);
    QCOMPARE(r->rxFre, QStringLiteral("44650000"));
    QCOMPARE(r->shiftFre, QString(7, QChar(0)));
    QCOMPARE(int(r->txPower), 0);
    QCOMPARE(int(r->spacing), 2);
    // A duplicate number and numbers outside 1-128 are rejected.
    QVERIFY(!addChannel(table, band, 1, QStringLiteral("446.5"))); // already there
    QVERIFY(!addChannel(table, band, 0, QStringLiteral("446.5")));
    QVERIFY(!addChannel(table, band, 129, QStringLiteral("446.5")));
    for (int n = 2; n <= 128; ++n)
        QVERIFY(addChannel(table, band, n, QStringLiteral("446.5")));
    // The remaining numbers 2-128 fill the table to 128 channels.
    QCOMPARE(table.count(), 128);
}

void TestChannelEditor::listeners()
{
    Fixture f;
    RecordingListener second;
    f.editor.addListener(&second);
    // Adding the same pointer twice registers it once, as the single update below shows.
    f.editor.addListener(&second); // once only
    f.set(1, ColRxFre, QStringLiteral("436.125"));
    QCOMPARE(f.listener.updated, QList<int>{1});
    QCOMPARE(second.updated, QList<int>{1});
    QCOMPARE(second.refsChanged, 1);

    // A view that closes while it is told does not break the others.
    struct Closing : ChannelEditListener {
        ChannelEditor *editor = nullptr;
        int calls = 0;
        void channelUpdated(int) override
        {
            ++calls;
            // The listener removes itself while being notified; the other listeners must still be
            // told.
            editor->removeListener(this);
        }
    } closing;
    closing.editor = &f.editor;
    f.editor.addListener(&closing);
    f.editor.removeListener(&second);
    f.set(1, ColRxTone, QStringLiteral("3"));
    f.set(1, ColTxTone, QStringLiteral("4"));
    // Closing ran only for the tone edit before it removed itself.
    QCOMPARE(closing.calls, 1);
    QCOMPARE(second.updated, QList<int>{1});
    // The fixture listener heard all three edits.
    QCOMPARE(f.listener.updated, (QList<int>{1, 1, 1}));

    // A listener that overrides nothing is fine.
    ChannelEditListener quiet;
    f.editor.addListener(&quiet);
    // Channel 1 is the only channel, so the clear is refused. The quiet listener still receives
    // the base class's notifications.
    f.set(1, ColRxFre, QString());
    f.editor.normalizeBusyLock(1);
    f.editor.removeListener(&quiet);
}

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(TestChannelEditor)
#include "tst_channel_editor.moc"
