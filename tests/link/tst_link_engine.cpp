// The session engine in virtual time against a simulated radio: every rule of
// the reply timeouts, the failure dialogs, the checks and the progress.
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/image_codec.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "support/scripted_prompt.h"
#include "support/virtual_link.h"

#include <QtTest>
#include <algorithm>

using namespace m52t;
using End = LinkEngine::End;

namespace {

// Formats an address as four zero-padded, upper-case hex digits, the form the radio's command log
// uses; for example 0x0b30 becomes "0b30" and then "0B30".
QString hex4(int a)
{
    return QStringLiteral("%1").arg(a, 4, 16, QLatin1Char('0')).toUpper();
}

// The commands of a full read or write, as the radio logs them.
QStringList transferLog(QChar kind, int first, int last)
{
    QStringList l;
    // The loop includes the last address, so transferLog('R', 0, 0x0B00) yields 0xB00 / 16 + 1 =
    // 177 entries, and 0x0B00..0x0CF0 yields 32.
    for (int a = first; a <= last; a += 16)
        l << QString(kind) + hex4(a);
    return l;
}

// Wires one engine to a virtual clock, a scripted prompt and a simulated radio. Members initialise
// in declaration order, so every object the engine takes by reference is declared above it.
struct Rig {
    VirtualClock clock;
    // The timer and the transport both run on the same clock, so reply delays and the reply
    // timeout are measured against one virtual time.
    FakeTimer timer{clock};
    FakeTransport transport{clock};
    ScriptedPrompt prompt;
    Workspace ws;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    LinkEngine engine{ws, settings, texts, versions, transport, timer, prompt};
    // Filled by the finished handler; run() takes one entry out per session, so a Rig can run
    // several sessions one after another.
    QList<LinkEngine::Result> results;

    Rig()
    {
        engine.setFinishedHandler([this](const LinkEngine::Result &r) { results << r; });
        // The user confirms a session and declines "try again" and the band question.
        prompt.setAnswer(9004, true);
        prompt.setAnswer(9005, true);
        prompt.setAnswer(9008, false);
        prompt.setAnswer(9014, false);
        // A radio with a recognisable memory below the identity.
        QByteArray &m = transport.radio.memory();
        // Each byte is (i * 7 + 3) & 0xFF, so byte 0 is 3 and byte 1 is 10. No 16-byte block is
        // all FF or a copy of its neighbour, so a wrong or missing block shows up in a comparison.
        for (int i = 0; i < 0x0B00; ++i)
            m[i] = char((i * 7 + 3) & 0xFF);
    }
    sim::SimRadio &radio() { return transport.radio; }
    QStringList log() const { return transport.radio.commandLog(); }
    // Counts exact matches only, so "R0010" does not count "R0010" inside a longer command.
    int count(const QString &command) const { return int(log().count(command)); }

    // Runs a started session to its end; its single result.
    End run(bool started = true)
    {
        // A refused start (port not opened, confirmation declined or a session already running)
        // reads as NoAnswer here. Tests that must tell the two apart call the start methods
        // themselves.
        if (!started)
            return End::NoAnswer;
        // Advances virtual time so the timers and replies fire. The assert then requires exactly
        // one finished result; it is checked only in debug builds.
        clock.run();
        Q_ASSERT(results.size() == 1);
        // takeFirst leaves the list empty again for the next session on the same Rig.
        return results.takeFirst().end;
    }
    End read() { return run(engine.startRead()); }
    End write() { return run(engine.startWrite()); }
    End info() { return run(engine.startRadioInfo()); }
};

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name, and QFETCH reads its columns.
class TestLinkEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRead();
    void fullReadBytewise();
    void fullWrite();
    void writeSendsBackBytesNoRecordOwns_data();
    void writeSendsBackBytesNoRecordOwns();
    void progressNeverReaches100_data();
    void progressNeverReaches100();
    void everyCommandHasTheReplyTimer();
    void silentRadioGetsFourHandshakes();
    void identifyRestartsTheHandshakeTwice();
    void identityBlockAskedThreeTimes();
    void blockTries_data();
    void blockTries();
    void retryRestartsFromBlock0000WithUsedBudgets();
    void retryWithBudgetLeftSucceeds();
    void resendRequestUsesNoBudget();
    void endlessResendRequestsKeepResending();
    void unansweredEndSucceeds_data();
    void unansweredEndSucceeds();
    void trailingByteAccepted();
    void wrongAddressIgnored();
    void garbledReplyRetried();
    void lateReplyAfterResend();
    void password_data();
    void password();
    void passwordReusedInLaterSessions();
    void modelMismatch();
    void bandGroup_data();
    void bandGroup();
    void readIgnoresBand();
    void versionOffer_data();
    void versionOffer();
    void writeRefusedByStatus_data();
    void writeRefusedByStatus();
    void statusFlagsMerged();
    void factoryRead();
    void factoryWrite();
    void factoryTestDataBudget_data();
    void factoryTestDataBudget();
    void factoryTestDataResendRequest();
    void radioInfo();
    void cancelEndsAtOnce_data();
    void cancelEndsAtOnce();
    void cancelInsideAQuestion();
    void radioInfoFailureRetryStartsOver();
    void radioInfoHandshakeFailure();
    void portDoesNotOpen();
    void confirmationCancelled();
    void portLostMidSession_data();
    void portLostMidSession();
    void oneSessionAtATime();
    void verifiedWrite_data();
    void verifiedWrite();
    void verifyFindsTheDroppedByte_data();
    void verifyFindsTheDroppedByte();
    void verifyRetriesALostReadBack();
    void readBeforeWriteKeepsTheRadio();
    void progressOfAVerifiedWrite();
    void traceOfASession();
};

void TestLinkEngine::fullRead()
{
    Rig r;
    // Zeroing the image first means the comparison below proves that every byte came from the
    // radio and none were left over.
    r.ws.image.fillAll(0);
    QCOMPARE(r.read(), End::Success);
    QCOMPARE(r.log(),
             QStringList({"PROGRAM", "ID", "R0B30"}) + transferLog('R', 0, 0x0B00) +
                 QStringList{"END"});
    QCOMPARE(r.ws.image.toByteArray(), r.radio().memory().left(RadioImage::kSize));
    // A successful read shows only one message and asks only the session confirmation.
    QCOMPARE(r.prompt.texts, QList<int>{9009});
    QCOMPARE(r.prompt.asked, QList<int>{9004});
    QCOMPARE(r.prompt.progressOpens, 1);
    QCOMPARE(r.prompt.progressCloses, 1);
    QVERIFY(!r.transport.isOpen());
    QCOMPARE(r.transport.overlapping, 0);
    QCOMPARE(r.engine.kind(), SessionKind::Idle);
    // The engine leaves the decode to its caller.
    QCOMPARE(r.ws.doc.identity.modelCode, QString());
}

void TestLinkEngine::fullReadBytewise()
{
    Rig r;
    // Even with the reply split up, R0000 is sent exactly once, so partial replies are gathered
    // and not taken as a timeout.
    r.transport.bytewise = true;
    QCOMPARE(r.read(), End::Success);
    QCOMPARE(r.ws.image.toByteArray(), r.radio().memory().left(RadioImage::kSize));
    QCOMPARE(r.count("R0000"), 1);
}

void TestLinkEngine::fullWrite()
{
    Rig r;
    // The status byte set here appears as the last of the 13 identity bytes checked below, at
    // 0x0B00 + 12 = 0x0B0C.
    r.radio().identity().statusFlags = 0x02;
    // Erasing the radio ensures that the memory compared afterwards was written by this session.
    r.radio().erase();
    QCOMPARE(r.write(), End::Success);
    QCOMPARE(r.log(),
             QStringList({"PROGRAM", "ID", "R0B30"}) + transferLog('W', 0, 0x0B00) +
                 QStringList{"END"});
    // The radio holds the encoded document with the identity bytes of the
    // radio that the identity reply put into the image.
    const QByteArray written = r.radio().memory().left(RadioImage::kSize);
    QCOMPARE(written, r.ws.image.toByteArray());
    QCOMPARE(written.mid(0x0B00, 13), QByteArray("KQ517\0\0\0V200\x02", 13));
    QCOMPARE(r.prompt.texts, QList<int>{9010});
    QCOMPARE(r.prompt.asked, QList<int>{9005});
    QCOMPARE(r.transport.overlapping, 0);
}

void TestLinkEngine::writeSendsBackBytesNoRecordOwns_data()
{
    // The steps are comma-separated; an empty string runs no step at all.
    QTest::addColumn<QString>("before"); // what happens before the write
    QTest::addColumn<bool>("kept");      // the radio's bytes come back (else FF)
    QTest::newRow("nothing read") << "" << false;
    QTest::newRow("a read") << "read" << true;
    QTest::newRow("a read, then a failed read") << "read,failed read" << true;
    QTest::newRow("a radio-information read (0B0D..0B0F only)") << "info" << false;
}

void TestLinkEngine::writeSendsBackBytesNoRecordOwns()
{
    // 0AC0..0AFF and 0B0D..0B0F belong to no record: a write sends them as
    // they were last read from the radio, FF when nothing was read.
    QFETCH(QString, before);
    QFETCH(bool, kept);
    Rig r;
    // A sample of the spare area from the memory pattern. The check below proves it differs from
    // all FF, so "kept" and "filled with FF" cannot be confused.
    const QByteArray spare = r.radio().memory().mid(0x0AC0, 64);
    QVERIFY(spare != QByteArray(64, char(0xFF)));
    // Known bytes in the other unowned gap, distinct from the pattern.
    r.radio().poke(0x0B0D, QByteArray("\x11\x22\x33", 3));
    std::array<quint8, 4> flags{};
    for (const QString &step : before.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("read")) {
            QCOMPARE(r.read(), End::Success);
            // The caller decodes, so the test decodes after a read just as the application would.
            // The flags array only receives its output.
            decodeImage(r.ws, flags);
        } else if (step == QLatin1String("failed read")) {
            // The radio falls silent part-way; the failure dialog is cancelled.
            const int from = int(r.transport.frames.size()) + 50;
            r.transport.tamper = [from](int index, const QByteArray &, const QByteArray &reply) {
                return index >= from ? QByteArray() : reply;
            };
            // The Rig declines the failure dialog, so the silent radio ends the read as NoAnswer.
            QCOMPARE(r.read(), End::NoAnswer);
            r.transport.tamper = nullptr;
        } else if (step == QLatin1String("info")) {
            QCOMPARE(r.info(), End::Success);
        }
    }
    // The write below is judged on its own prompts, not on those of the preparing steps.
    r.prompt.clear();
    r.radio().erase();
    QCOMPARE(r.write(), End::Success);
    const QByteArray written = r.radio().memory();
    // A radio-information read covers 0x0B00..0x0CFF, which includes 0B0D..0B0F but not
    // 0AC0..0AFF. That is why only the three bytes come back after "info".
    QCOMPARE(written.mid(0x0AC0, 64), kept ? spare : QByteArray(64, char(0xFF)));
    QCOMPARE(written.mid(0x0B0D, 3),
             kept || before == QLatin1String("info") ? QByteArray("\x11\x22\x33", 3)
                                                     : QByteArray(3, char(0xFF)));
}

void TestLinkEngine::progressNeverReaches100_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void TestLinkEngine::progressNeverReaches100()
{
    QFETCH(bool, write);
    Rig r;
    QCOMPARE(write ? r.write() : r.read(), End::Success);
    QList<int> expected;
    // Every percentage from 1 to 99 appears once, in order, with no repeats, no 0 and no 100.
    for (int p = 1; p <= 99; ++p)
        expected << p;
    QCOMPARE(r.prompt.progress, expected);
    // The last image block, 0x0B00, maps to 99, so the bar never shows 100 before the session
    // ends.
    QCOMPARE(LinkEngine::percentOf(0x0B00), 99);
}

void TestLinkEngine::everyCommandHasTheReplyTimer()
{
    Rig r;
    // Two lost replies to block 0100 add two resends; each resend must still start its own 150 ms
    // timer.
    r.radio().faults().dropBlock[0x0100] = 2;
    QCOMPARE(r.read(), End::Success);
    // One timer start per frame sent, resends and handshakes included.
    QCOMPARE(r.timer.intervals.size(), r.transport.frames.size());
    QVERIFY(std::all_of(r.timer.intervals.begin(), r.timer.intervals.end(),
                        [](int ms) { return ms == 150; }));
    QCOMPARE(r.transport.overlapping, 0);
}

void TestLinkEngine::silentRadioGetsFourHandshakes()
{
    Rig r;
    r.radio().faults().silent = true;
    QCOMPARE(r.read(), End::NoAnswer);
    // Four unanswered handshakes, then the failure dialog. Declining it still sends END before the
    // port closes.
    QCOMPARE(r.log(), QStringList({"PROGRAM", "PROGRAM", "PROGRAM", "PROGRAM", "END"}));
    QCOMPARE(r.prompt.asked, QList<int>({9004, 9008}));
    // The failure dialog after a silent handshake offers OK and Cancel.
    QCOMPARE(r.prompt.askedButtons.last(), PromptButtons::OkCancel);
    QCOMPARE(r.timer.intervals, QList<int>({150, 150, 150, 150}));
    QVERIFY(r.prompt.texts.isEmpty());
}

void TestLinkEngine::identifyRestartsTheHandshakeTwice()
{
    Rig r;
    r.radio().faults().noIdentify = true;
    QCOMPARE(r.read(), End::NoAnswer);
    // Each missing identify reply restarts the handshake; after the third pair the failure dialog
    // appears once.
    QCOMPARE(r.log(), QStringList({"PROGRAM", "ID", "PROGRAM", "ID", "PROGRAM", "ID", "END"}));
    QCOMPARE(r.prompt.asked.count(9008), 1);
}

void TestLinkEngine::identityBlockAskedThreeTimes()
{
    Rig r;
    // The identity block gets three requests, one fewer than an ordinary block gets in blockTries.
    r.radio().faults().dropBlock[0x0B30] = sim::kAlways;
    QCOMPARE(r.read(), End::NoAnswer);
    QCOMPARE(r.log(), QStringList({"PROGRAM", "ID", "R0B30", "R0B30", "R0B30", "END"}));
}

void TestLinkEngine::blockTries_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("drops");
    QTest::addColumn<bool>("dialog");
    // Three losses leave the fourth request to succeed; four losses use up the budget and bring up
    // the failure dialog.
    QTest::newRow("read, 3 lost") << false << 3 << false;
    QTest::newRow("read, 4 lost") << false << 4 << true;
    QTest::newRow("write, 3 lost") << true << 3 << false;
    QTest::newRow("write, 4 lost") << true << 4 << true;
}

void TestLinkEngine::blockTries()
{
    QFETCH(bool, write);
    QFETCH(int, drops);
    QFETCH(bool, dialog);
    Rig r;
    r.radio().faults().dropBlock[0x0010] = drops;
    const End end = write ? r.write() : r.read();
    QCOMPARE(end, dialog ? End::NoAnswer : End::Success);
    // Four requests in both rows: the budget is the same for reads and writes.
    QCOMPARE(r.count(QString(write ? 'W' : 'R') + "0010"), 4);
    QCOMPARE(r.prompt.asked.contains(9008), dialog);
}

void TestLinkEngine::retryRestartsFromBlock0000WithUsedBudgets()
{
    Rig r;
    r.radio().faults().dropBlock[0x0010] = 5;
    // The queued Retry answers only the first failure dialog; the second gets the Rig's standing
    // "decline".
    r.prompt.queueAnswer(9008, true);
    QCOMPARE(r.read(), End::NoAnswer);
    // Four tries, the dialog, then the whole conversation again from the
    // handshake and block 0000; 0010 has no budget left, so its next timeout
    // shows the dialog at once.
    QStringList expected = {"PROGRAM", "ID",      "R0B30", "R0000", "R0010", "R0010", "R0010",
                            "R0010",   "PROGRAM", "ID",    "R0B30", "R0000", "R0010", "END"};
    QCOMPARE(r.log(), expected);
    QCOMPARE(r.prompt.asked.count(9008), 2);
    QCOMPARE(r.prompt.progress.count(0), 1); // the bar went back to 0
}

void TestLinkEngine::retryWithBudgetLeftSucceeds()
{
    Rig r;
    r.prompt.queueAnswer(9008, true);
    // Four handshakes go unanswered, the dialog; the radio answers the retry.
    r.transport.tamper = [](int index, const QByteArray &frame, const QByteArray &out) {
        // For the first four frames the radio's answer is swapped for the echo of the frame alone,
        // so the handshakes get no reply.
        return index < 4 ? frame : out;
    };
    QCOMPARE(r.read(), End::Success);
    // Four unanswered handshakes plus the one answered after Retry.
    QCOMPARE(r.count("PROGRAM"), 5);
    QCOMPARE(r.ws.image.toByteArray(), r.radio().memory().left(RadioImage::kSize));
}

void TestLinkEngine::resendRequestUsesNoBudget()
{
    Rig r;
    // Six resend requests lead to seven sends, more than the four-try budget, yet no failure
    // dialog: resend requests are not counted against it.
    r.radio().faults().resendBlock[0x0020] = 6;
    QCOMPARE(r.write(), End::Success);
    QCOMPARE(r.count("W0020"), 7);
    QVERIFY(!r.prompt.asked.contains(9008));
    QCOMPARE(r.radio().memory().left(RadioImage::kSize), r.ws.image.toByteArray());
}

void TestLinkEngine::endlessResendRequestsKeepResending()
{
    Rig r;
    r.radio().faults().resendBlock[0x0020] = sim::kAlways;
    QVERIFY(r.engine.startWrite());
    // A bounded run: without a limit the endless resend requests would never let the clock run out
    // of events.
    r.clock.run(5000);
    QVERIFY(r.count("W0020") > 1000);
    QVERIFY(r.results.isEmpty());
    QVERIFY(!r.prompt.asked.contains(9008));
    // After 5000 ms the engine is still transferring and has reported no result.
    QCOMPARE(r.engine.state(), LinkEngine::State::Transfer);
}

void TestLinkEngine::unansweredEndSucceeds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("read") << int(SessionKind::Read);
    QTest::newRow("write") << int(SessionKind::Write);
    QTest::newRow("radio information") << int(SessionKind::RadioInfo);
}

void TestLinkEngine::unansweredEndSucceeds()
{
    QFETCH(int, kind);
    Rig r;
    // The radio never answers END, and each session kind still ends in Success after sending END
    // only once.
    r.radio().faults().noEndReply = true;
    const End end = kind == int(SessionKind::Read) ? r.read()
        : kind == int(SessionKind::Write)          ? r.write()
                                                   : r.info();
    QCOMPARE(end, End::Success);
    QCOMPARE(r.count("END"), 1);
}

void TestLinkEngine::trailingByteAccepted()
{
    Rig r;
    r.radio().faults().trailingByte = true;
    QCOMPARE(r.read(), End::Success);
    // The extra byte after a reply is accepted without a resend.
    QCOMPARE(r.count("R0000"), 1);
    QCOMPARE(r.ws.image.toByteArray(), r.radio().memory().left(RadioImage::kSize));
}

void TestLinkEngine::wrongAddressIgnored()
{
    Rig r;
    bool once = true;
    r.transport.tamper = [&](int, const QByteArray &frame, const QByteArray &out) {
        // Only the first request for block 0020 is tampered with; the once flag lets every later
        // frame pass.
        if (once && frame == buildReadBlock(0x0020).frame) {
            once = false;
            // A well-formed reply for 0010 while 0020 is expected.
            return frame + buildDataReply(0x0010, QByteArray(16, 'x'));
        }
        return out;
    };
    QCOMPARE(r.read(), End::Success);
    // The reply for the wrong address is dropped. The request times out and is sent again, and
    // neither block takes the injected 'x' bytes.
    QCOMPARE(r.count("R0020"), 2);
    QCOMPARE(r.ws.image.bytes(0x0010, 16), r.radio().memory().mid(0x0010, 16));
    QCOMPARE(r.ws.image.bytes(0x0020, 16), r.radio().memory().mid(0x0020, 16));
}

void TestLinkEngine::garbledReplyRetried()
{
    Rig r;
    r.radio().faults().garbleBlock[0x0400] = 2;
    QCOMPARE(r.read(), End::Success);
    QCOMPARE(r.count("R0400"), 3);
    QCOMPARE(r.ws.image.toByteArray(), r.radio().memory().left(RadioImage::kSize));
}

void TestLinkEngine::lateReplyAfterResend()
{
    Rig r;
    // The reply to R0050 comes after the timer has fired and the block was
    // asked for again: the read still ends with the right bytes.
    r.transport.tamper = nullptr;
    QVERIFY(r.engine.startRead());
    // Frame index 8 is R0050, after PROGRAM, ID, R0B30 and the five blocks R0000..R0040. 160 ms is
    // past the 150 ms reply timer, so the resend goes out before the late reply arrives.
    r.transport.extraDelayMs[3 + 5] = 160; // PROGRAM, ID, R0B30, R0000..R0040, R0050
    QCOMPARE(r.run(), End::Success);
    // R0050 is sent twice, and the late first reply and the resent one do not corrupt the image.
    QCOMPARE(r.count("R0050"), 2);
    QCOMPARE(r.ws.image.toByteArray(), r.radio().memory().left(RadioImage::kSize));
}

void TestLinkEngine::password_data()
{
    QTest::addColumn<QString>("entry"); // null: Cancel
    QTest::addColumn<bool>("passes");
    // A null entry stands for Cancel. "ab12" failing shows the comparison is case-sensitive; "AB12
    // " passing shows trailing blanks are dropped.
    QTest::newRow("cancel") << QString() << false;
    QTest::newRow("wrong") << "9999" << false;
    QTest::newRow("other case") << "ab12" << false;
    QTest::newRow("right") << "AB12" << true;
    QTest::newRow("right with blanks") << "AB12  " << true;
}

void TestLinkEngine::password()
{
    QFETCH(QString, entry);
    QFETCH(bool, passes);
    Rig r;
    r.radio().setPassword("AB12");
    r.prompt.passwordEntry = entry;
    QCOMPARE(r.read(), passes ? End::Success : End::PasswordFailure);
    // One password prompt per session, pre-filled with the empty remembered password.
    QCOMPARE(r.prompt.prefilled, QStringList{QString()}); // asked once, pre-filled
    QCOMPARE(r.prompt.literals.contains("PassWord Failure!"), !passes);
    if (!passes) {
        // After PROGRAM, ID and R0B30 only END is sent: the password is checked before block 0000.
        QCOMPARE(r.log().mid(3), QStringList{"END"});
        // The image reads FF, so a read session fills the image with FF before any block arrives.
        QCOMPARE(r.ws.image.bytes(0, 16), QByteArray(16, char(0xFF)));
    }
    // The engine remembers the entered password even when the radio rejects it, and remembers none
    // on Cancel.
    QCOMPARE(r.engine.programmingPassword(),
             passes ? QStringLiteral("AB12") : (entry.isNull() ? QString() : entry));
}

void TestLinkEngine::passwordReusedInLaterSessions()
{
    Rig r;
    r.radio().setPassword("7");
    r.prompt.passwordEntry = "7";
    QCOMPARE(r.read(), End::Success);
    QCOMPARE(r.write(), End::Success);
    QCOMPARE(r.read(), End::Success);
    // Three sessions, but one prompt: the password entered in the first session is reused by the
    // later ones.
    QCOMPARE(r.prompt.prefilled.size(), 1);
    // A radio without a password never asks.
    Rig plain;
    QCOMPARE(plain.read(), End::Success);
    QVERIFY(plain.prompt.prefilled.isEmpty());
}

void TestLinkEngine::modelMismatch()
{
    Rig r;
    r.radio().identity().modelCode = "ZX9";
    r.radio().identity().bandCode = 8;
    // The image is filled with 0x11; the FF found later shows the read reset it before the
    // mismatch stopped the session.
    r.ws.image.fillAll(0x11);
    QCOMPARE(r.read(), End::Refused);
    QCOMPARE(r.prompt.literals, QStringList{QStringLiteral("\r\nPC is KQ-M52T\r\nRadio is ZX9")});
    // The mismatch is found from the identity block, and END follows straight after it.
    QCOMPARE(r.log(), QStringList({"PROGRAM", "ID", "R0B30", "END"}));
    QCOMPARE(r.ws.image.at(0), quint8(0xFF)); // nothing was read
}

void TestLinkEngine::bandGroup_data()
{
    QTest::addColumn<QString>("docBand");
    QTest::addColumn<int>("radioBand");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("shown"); // the text number shown or asked
    QTest::addColumn<bool>("written");
    QTest::newRow("same group, OK") << "400 - 480 MHz" << 5 << true << 9014 << true;
    QTest::newRow("same group, Cancel") << "400 - 480 MHz" << 5 << false << 9014 << false;
    QTest::newRow("other group") << "400 - 480 MHz" << 8 << true << 9030 << false;
    // A band code of 33 is refused like a different group, even though its text differs from the
    // other row.
    QTest::newRow("group above 3") << "450 - 520 MHz" << 33 << true << 9030 << false;
}

void TestLinkEngine::bandGroup()
{
    QFETCH(QString, docBand);
    QFETCH(int, radioBand);
    QFETCH(bool, answer);
    QFETCH(int, shown);
    QFETCH(bool, written);
    Rig r;
    r.ws.band.setBandText(docBand);
    r.radio().identity().bandCode = quint8(radioBand);
    // The answer to the band question decides whether the write continues.
    r.prompt.setAnswer(9014, answer);
    QCOMPARE(r.write(), written ? End::Success : End::Refused);
    QVERIFY(r.prompt.asked.contains(shown) || r.prompt.texts.contains(shown));
    // Block 0000 is written only when the write goes ahead, so a refusal stops before any block is
    // written.
    QCOMPARE(r.count("W0000"), written ? 1 : 0);
}

void TestLinkEngine::readIgnoresBand()
{
    Rig r;
    r.radio().identity().bandCode = 8;
    QCOMPARE(r.read(), End::Success);
    // A read never asks the band question, even with a band code the other write test refuses.
    QVERIFY(!r.prompt.asked.contains(9014));
}

void TestLinkEngine::versionOffer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestLinkEngine::versionOffer()
{
    QFETCH(bool, yes);
    Rig r;
    r.radio().identity().firmware = "V210";
    // The queued answer has no text number, so it answers whichever question comes next: the
    // version offer here.
    r.prompt.queueAnswer(yes);
    QVERIFY(r.engine.startRead());
    r.clock.run();
    QCOMPARE(r.results.size(), 1);
    // Yes ends the session as a version switch that carries the radio's firmware; No refuses it.
    // END is sent in both cases.
    QCOMPARE(r.results[0].end, yes ? End::VersionSwitch : End::Refused);
    QCOMPARE(r.results[0].switchFirmware, yes ? QStringLiteral("V210") : QString());
    QCOMPARE(r.prompt.questions.size(), 1);
    // The question names both versions in dotted form.
    QVERIFY(r.prompt.questions[0].contains("V2.10"));
    QVERIFY(r.prompt.questions[0].contains("V2.00"));
    QCOMPARE(r.log().last(), QStringLiteral("END"));
}

void TestLinkEngine::writeRefusedByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("text");
    QTest::newRow("bit 3") << 0x08 << 9031;
    // With bit 3 set, text 9031 is shown whether or not bit 2 is set, so bit 3 is tested first;
    // bit 2 alone gives 9032.
    QTest::newRow("bits 3 and 2") << 0x0C << 9031;
    QTest::newRow("bit 2") << 0x04 << 9032;
}

void TestLinkEngine::writeRefusedByStatus()
{
    QFETCH(int, status);
    QFETCH(int, text);
    Rig r;
    r.radio().identity().statusFlags = quint8(status);
    QCOMPARE(r.write(), End::Refused);
    QCOMPARE(r.prompt.texts, QList<int>{text});
    // Only PROGRAM, ID, END: the write is refused from the identity reply alone, before the
    // identity block is read.
    QCOMPARE(r.log(), QStringList({"PROGRAM", "ID", "END"}));
    // The status byte from the identity reply ends up at 0x0B0C in the image.
    QCOMPARE(int(r.ws.image.at(0x0B0C)), status); // the radio's identity bytes stay
    // A read of the same radio goes through.
    QCOMPARE(r.read(), End::Success);
}

void TestLinkEngine::statusFlagsMerged()
{
    Rig r;
    // 0x06 has bits 1 and 2 set, and the result gains entries 1 and 2 while entry 0 keeps its
    // earlier 1. The flags are added to the settings, not put in their place.
    r.settings.settingFlags = {1, 0, 0, 0};
    r.radio().identity().statusFlags = 0x06;
    QCOMPARE(r.read(), End::Success);
    QCOMPARE(r.settings.settingFlags, (std::array<quint8, 4>{1, 1, 1, 0}));
}

void TestLinkEngine::factoryRead()
{
    Rig r;
    r.settings.factoryTestMode = true;
    // The test data block at 0x1FF0 is read before block 0000 and ends up in ws.testData.
    r.radio().poke(0x1FF0, QByteArray("0123456789abcdef"));
    QCOMPARE(r.read(), End::Success);
    QCOMPARE(r.log().mid(0, 5), QStringList({"PROGRAM", "ID", "R0B30", "R1FF0", "R0000"}));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.ws.testData.bytes.data()), 16),
             QByteArray("0123456789abcdef"));
}

void TestLinkEngine::factoryWrite()
{
    Rig r;
    r.settings.factoryTestMode = true;
    for (int i = 0; i < 16; ++i)
        r.ws.testData.bytes[size_t(i)] = quint8(i);
    QCOMPARE(r.write(), End::Success);
    QCOMPARE(r.log().mid(0, 5), QStringList({"PROGRAM", "ID", "R0B30", "W1FF0", "W0000"}));
    QByteArray expected;
    for (int i = 0; i < 15; ++i)
        expected.append(char(i));
    // The first 15 bytes are written as given; the 16th is replaced by 0xA5, both in the radio and
    // in the document's test data.
    expected.append(char(0xA5));
    QCOMPARE(r.radio().memory().mid(0x1FF0, 16), expected);
    QCOMPARE(int(r.ws.testData.bytes[15]), 0xA5);
    // In factory mode the model bytes of the image are not the radio's.
    QCOMPARE(r.radio().memory().mid(0x0B00, 5), QByteArray("KQ517"));
}

void TestLinkEngine::factoryTestDataBudget_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("drops");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("read, 3 lost") << false << 3 << false;
    QTest::newRow("read, 4 lost") << false << 4 << true;
    QTest::newRow("write, 3 lost") << true << 3 << false;
    QTest::newRow("write, 4 lost") << true << 4 << true;
}

void TestLinkEngine::factoryTestDataBudget()
{
    QFETCH(bool, write);
    QFETCH(int, drops);
    QFETCH(bool, dialog);
    Rig r;
    r.settings.factoryTestMode = true;
    r.radio().faults().dropBlock[0x1FF0] = drops;
    QCOMPARE(write ? r.write() : r.read(), dialog ? End::NoAnswer : End::Success);
    // The test data block gets the same four tries as an ordinary block, and its failure shows the
    // same dialog.
    QCOMPARE(r.count(QString(write ? 'W' : 'R') + "1FF0"), 4);
    QCOMPARE(r.prompt.asked.contains(9008), dialog);
    // Block 0000 comes after the test data, never instead of it.
    if (!dialog)
        QCOMPARE(r.count(QString(write ? 'W' : 'R') + "0000"), 1);
}

void TestLinkEngine::factoryTestDataResendRequest()
{
    Rig r;
    r.settings.factoryTestMode = true;
    r.radio().faults().resendBlock[0x1FF0] = 2;
    QCOMPARE(r.write(), End::Success);
    // Two resend requests lead to three sends, and the 0xA5 still goes in the last byte.
    QCOMPARE(r.count("W1FF0"), 3);
    QCOMPARE(int(quint8(r.radio().memory().at(0x1FFF))), 0xA5);
}

void TestLinkEngine::radioInfo()
{
    Rig r;
    // The serial number ends at an FF byte and the "handled by" text ends at a NUL; the expected
    // strings show both terminators stop the text.
    r.radio().poke(0x0B10 + 48, QByteArray("AB12\xff", 5)); // serial number
    r.radio().poke(0x0B10 + 480, QByteArray("Tech\0", 5));  // handled by
    r.ws.image.fillAll(0x22);
    QCOMPARE(r.info(), End::Success);
    QCOMPARE(r.log(),
             QStringList({"PROGRAM", "ID"}) + transferLog('R', 0x0B00, 0x0CF0) +
                 QStringList{"END"});
    QCOMPARE(r.ws.image.bytes(0x0B00, 16), r.radio().memory().mid(0x0B00, 16));
    QCOMPARE(r.ws.image.at(0), quint8(0x22)); // not pre-filled
    // 496 bytes from 0x0B10 run up to 0x0D00, the end of the last block read, 0x0CF0.
    QCOMPARE(r.ws.radioInfoArea, r.radio().memory().mid(0x0B10, 496));
    QCOMPARE(r.ws.radioInfo.serialNo, QStringLiteral("AB12"));
    QCOMPARE(r.ws.radioInfo.handledBy, QStringLiteral("Tech"));
    QCOMPARE(r.ws.radioInfo.modelText, QStringLiteral("KQ517"));
    // Its progress window runs over the 32 blocks and closes at the end.
    QCOMPARE(r.prompt.progressOpens, 1);
    QCOMPARE(r.prompt.progressCloses, 1);
    QVERIFY(!r.prompt.progress.isEmpty());
    // Like the other sessions, the bar stays below 100 and never goes back.
    QVERIFY(r.prompt.progress.last() < 100);
    QVERIFY(r.prompt.progress.last() >= 95);
    QVERIFY(std::is_sorted(r.prompt.progress.begin(), r.prompt.progress.end()));
    QVERIFY(r.prompt.asked.isEmpty());
    QVERIFY(r.prompt.texts.isEmpty());
}

void TestLinkEngine::cancelEndsAtOnce_data()
{
    QTest::addColumn<int>("kind");
    // With endless set, the radio asks for a resend of block 0020 every time.
    QTest::addColumn<bool>("endless"); // the radio answers 0A to block 0020 for good
    QTest::newRow("write answered 0A forever") << int(SessionKind::Write) << true;
    QTest::newRow("write part-way") << int(SessionKind::Write) << false;
    QTest::newRow("read part-way") << int(SessionKind::Read) << false;
    QTest::newRow("radio information part-way") << int(SessionKind::RadioInfo) << false;
}

void TestLinkEngine::cancelEndsAtOnce()
{
    QFETCH(int, kind);
    QFETCH(bool, endless);
    Rig r;
    if (endless)
        r.radio().faults().resendBlock[0x0020] = sim::kAlways;
    // A marker that a cancelled read must leave the decoded document as it was.
    r.ws.doc.identity.modelCode = QStringLiteral("unchanged");
    const bool started = kind == int(SessionKind::Read) ? r.engine.startRead()
        : kind == int(SessionKind::Write)               ? r.engine.startWrite()
                                                        : r.engine.startRadioInfo();
    QVERIFY(started);
    // Well into the transfer (each reply is one event).
    r.clock.run(endless ? 3000 : kind == int(SessionKind::RadioInfo) ? 12 : 40);
    QVERIFY(r.engine.isActive());
    const int sent = r.transport.frames.size();
    // The cancel takes effect at once: the result, END and closing the port all happen inside this
    // call, before the clock runs again.
    r.engine.cancel();
    QCOMPARE(r.results.size(), 1);
    QCOMPARE(r.results.first().end, End::Cancelled);
    QVERIFY(!r.engine.isActive());
    QVERIFY(!r.transport.isOpen());
    // END went out, and nothing after it.
    QCOMPARE(r.transport.frames.size(), sent + 1);
    QCOMPARE(r.transport.frames.last(), buildEnd().frame);
    // Any timers or replies still pending after the cancel cause no more frames and no second
    // result.
    r.clock.run();
    QCOMPARE(r.transport.frames.size(), sent + 1);
    QCOMPARE(r.results.size(), 1);
    QCOMPARE(r.prompt.progressOpens, r.prompt.progressCloses);
    QVERIFY(r.prompt.texts.isEmpty()); // no message: the user asked for it
    QVERIFY(!r.prompt.asked.contains(9008));
    if (kind != int(SessionKind::Write)) {
        // A cancelled read leaves the document and the remembered radio alone.
        QCOMPARE(r.ws.doc.identity.modelCode, QStringLiteral("unchanged"));
        // lastRead does not become the radio's memory, so a cancelled read does not update the
        // remembered radio.
        QVERIFY(r.ws.lastRead.toByteArray() != r.radio().memory().left(RadioImage::kSize));
    }
    // A cancel with no session does nothing; the next session runs.
    r.engine.cancel();
    QCOMPARE(r.results.size(), 1);
    r.results.clear();
    // Clearing the resend fault lets the final read show that the engine can start again after a
    // cancel.
    r.radio().faults().resendBlock.clear();
    QCOMPARE(r.read(), End::Success);
}

void TestLinkEngine::cancelInsideAQuestion()
{
    // Cancel while the failure question is open (its dialog runs the event
    // loop): the session ends when the question returns, whatever the answer.
    Rig r;
    // Block 0100 never answers, so the failure dialog is bound to appear.
    r.radio().faults().dropBlock[0x0100] = sim::kAlways;
    r.prompt.setAnswer(9008, true); // "Retry" again and again
    bool cancelled = false;
    r.prompt.onAsk = [&](int number) {
        if (number == 9008 && !cancelled) {
            cancelled = true;
            r.engine.cancel();
            // While the question is open the session is still running; it ends only once the
            // question returns.
            QVERIFY(r.engine.kind() != SessionKind::Idle); // not inside the question
        }
    };
    QCOMPARE(r.read(), End::Cancelled);
    // The Retry answer is ignored after the cancel, so the question is asked only once.
    QCOMPARE(r.prompt.asked.count(9008), 1);
    QCOMPARE(r.transport.frames.last(), buildEnd().frame);
    QVERIFY(!r.transport.isOpen());
}

void TestLinkEngine::radioInfoFailureRetryStartsOver()
{
    Rig r;
    // Losing block 0C00 once is enough: radio information shows the dialog at the first timeout in
    // the transfer.
    r.radio().faults().dropBlock[0x0C00] = 1;
    r.prompt.queueAnswer(9008, true);
    QCOMPARE(r.info(), End::Success);
    // One timeout in the transfer: the dialog at once (no resend); Retry
    // reads the whole area again from 0B00.
    QStringList expected = QStringList({"PROGRAM", "ID"}) + transferLog('R', 0x0B00, 0x0C00) +
        QStringList({"PROGRAM", "ID"}) + transferLog('R', 0x0B00, 0x0CF0) + QStringList{"END"};
    QCOMPARE(r.log(), expected);
    // Radio information offers Retry and Cancel, unlike OK and Cancel after a silent handshake.
    QCOMPARE(r.prompt.askedButtons, QList<PromptButtons>{PromptButtons::RetryCancel});
    QCOMPARE(r.ws.radioInfoArea, r.radio().memory().mid(0x0B10, 496));
    QCOMPARE(r.prompt.progress.count(0), 1); // the bar went back to 0 for the retry
    QCOMPARE(r.prompt.progressCloses, 1);
}

void TestLinkEngine::radioInfoHandshakeFailure()
{
    Rig r;
    r.radio().faults().noIdentify = true;
    QCOMPARE(r.info(), End::NoAnswer);
    // No identify restarts for the radio information.
    QCOMPARE(r.log(), QStringList({"PROGRAM", "ID", "END"}));
    Rig s;
    s.radio().faults().silent = true;
    QCOMPARE(s.info(), End::NoAnswer);
    QCOMPARE(s.count("PROGRAM"), 4);
}

void TestLinkEngine::portDoesNotOpen()
{
    Rig r;
    r.transport.openFails = true;
    // Each start fails, showing message 9003 with the port's name in the details. The engine stays
    // idle and sends nothing.
    QVERIFY(!r.engine.startRead());
    QVERIFY(!r.engine.startWrite());
    QVERIFY(!r.engine.startRadioInfo());
    QCOMPARE(r.prompt.texts, QList<int>({9003, 9003, 9003}));
    QVERIFY(r.prompt.details[0].contains("/dev/fake0"));
    QVERIFY(r.prompt.asked.isEmpty());
    QVERIFY(r.results.isEmpty());
    QCOMPARE(r.engine.kind(), SessionKind::Idle);
    QVERIFY(r.transport.frames.isEmpty());
}

void TestLinkEngine::confirmationCancelled()
{
    Rig r;
    // Declining both confirmations stops each session before the port opens, so the image keeps
    // its 0x33 bytes.
    r.prompt.setAnswer(9004, false);
    r.prompt.setAnswer(9005, false);
    r.ws.image.fillAll(0x33);
    QVERIFY(!r.engine.startRead());
    QVERIFY(!r.engine.startWrite());
    QCOMPARE(r.prompt.asked, QList<int>({9004, 9005}));
    QVERIFY(r.transport.frames.isEmpty());
    QVERIFY(!r.transport.isOpen());
    QCOMPARE(r.ws.image.at(0), quint8(0x33));
    QCOMPARE(r.engine.kind(), SessionKind::Idle);
}

void TestLinkEngine::portLostMidSession_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("frame");
    QTest::newRow("read, handshake") << int(SessionKind::Read) << 0;
    QTest::newRow("read, block") << int(SessionKind::Read) << 50;
    // Frame indexes chosen to hit the handshake, a block and, for the write, a point near END.
    QTest::newRow("write, block") << int(SessionKind::Write) << 100;
    QTest::newRow("write, end") << int(SessionKind::Write) << 180;
    QTest::newRow("radio information") << int(SessionKind::RadioInfo) << 10;
}

void TestLinkEngine::portLostMidSession()
{
    QFETCH(int, kind);
    QFETCH(int, frame);
    Rig r;
    r.transport.disconnectOnFrame = frame;
    const End end = kind == int(SessionKind::Read) ? r.read()
        : kind == int(SessionKind::Write)          ? r.write()
                                                   : r.info();
    QCOMPARE(end, End::PortLost);
    // The connection was lost, which is no "cannot open the port".
    QCOMPARE(r.prompt.texts.last(), 9096);
    QVERIFY(r.prompt.details.last().contains("failed during the session"));
    QVERIFY(!r.prompt.asked.contains(9008));
    QVERIFY(!r.transport.isOpen());
    // The frame at the chosen index is the last one sent; no END goes out on a lost port.
    QCOMPARE(r.transport.frames.size(), frame + 1); // nothing sent after the loss
    QCOMPARE(r.engine.kind(), SessionKind::Idle);
    // The progress window is closed even when the session ends this way.
    QCOMPARE(r.prompt.progressOpens, r.prompt.progressCloses);
}

void TestLinkEngine::oneSessionAtATime()
{
    Rig r;
    QVERIFY(r.engine.startRead());
    // While the read runs, both other starts are refused; the read then runs to Success on its
    // own.
    QVERIFY(!r.engine.startWrite());
    QVERIFY(!r.engine.startRadioInfo());
    QCOMPARE(r.run(), End::Success);
}

void TestLinkEngine::verifiedWrite_data()
{
    QTest::addColumn<bool>("factory");
    QTest::newRow("plain") << false;
    QTest::newRow("factory test mode") << true;
}

void TestLinkEngine::verifiedWrite()
{
    QFETCH(bool, factory);
    Rig r;
    r.settings.factoryTestMode = factory;
    r.engine.setVerifyAfterWrite(true);
    QCOMPARE(r.write(), End::Success);
    // Read back in the same session, after the last block and before END.
    const QStringList test = factory ? QStringList{"W1FF0"} : QStringList();
    const QStringList testBack = factory ? QStringList{"R1FF0"} : QStringList();
    // With factory test mode, the test data is written first and also read back first, and the
    // read-back of the image follows the last write block.
    QCOMPARE(r.log(),
             QStringList({"PROGRAM", "ID", "R0B30"}) + test + transferLog('W', 0, 0x0B00) +
                 testBack + transferLog('R', 0, 0x0B00) + QStringList{"END"});
    QCOMPARE(r.prompt.texts, QList<int>{9010});
    QCOMPARE(r.transport.overlapping, 0);
    // Without the setting nothing is read back.
    r.engine.setVerifyAfterWrite(false);
    // Clearing the log lets the check below see only the second write.
    r.radio().clearLog();
    QCOMPARE(r.write(), End::Success);
    QCOMPARE(r.count(QStringLiteral("R0000")), 0);
}

void TestLinkEngine::verifyFindsTheDroppedByte_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("factory");
    QTest::newRow("first byte") << 0x0000 << false;
    QTest::newRow("inside a block") << 0x0457 << false;
    QTest::newRow("last block") << 0x0B0E << false;
    QTest::newRow("test data") << 0x1FF3 << true;
}

void TestLinkEngine::verifyFindsTheDroppedByte()
{
    QFETCH(int, address);
    QFETCH(bool, factory);
    Rig r;
    r.settings.factoryTestMode = factory;
    r.engine.setVerifyAfterWrite(true);
    // 0x11 differs from the 0x5A poked below, so a dropped test data byte is found just as an
    // image byte is.
    r.ws.testData.bytes.fill(0x11);
    // What the radio held differs from what is written there.
    r.radio().poke(address, QByteArray(1, char(0x5A)));
    // The radio does not store the byte written at this address, so it keeps the 0x5A put there
    // just before.
    r.radio().faults().dropWriteByte = address;
    QVERIFY(r.engine.startWrite());
    r.clock.run();
    QCOMPARE(r.results.size(), 1);
    const LinkEngine::Result res = r.results.first();
    QCOMPARE(res.end, End::VerifyFailed);
    QVERIFY(!res.success());
    // The result carries the first differing address, the byte read back and the byte that was
    // written.
    QCOMPARE(res.verifyAddress, address);
    QCOMPARE(int(res.readBack), 0x5A);
    QVERIFY(res.written != 0x5A);
    // A failure, never the write-done message; END is sent and the port closed.
    QVERIFY(!r.prompt.texts.contains(9010));
    QCOMPARE(r.prompt.texts.last(), 9140);
    QVERIFY2(r.prompt.details.last().contains(
                 QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper()),
             qPrintable(r.prompt.details.last()));
    QCOMPARE(r.log().last(), QStringLiteral("END"));
    QVERIFY(!r.transport.isOpen());
    // The read-back stops at the differing block.
    const int block = address & ~0xF;
    QCOMPARE(r.count(QStringLiteral("R") + hex4(block)), 1);
    // The test data block and the last image block, 0x0B00, have no following image block to rule
    // out.
    if (block != 0x1FF0 && block < 0x0B00)
        QCOMPARE(r.count(QStringLiteral("R") + hex4(block + 16)), 0);
}

void TestLinkEngine::verifyRetriesALostReadBack()
{
    Rig r;
    r.engine.setVerifyAfterWrite(true);
    // A block loses three replies in the write and three more in its
    // read-back: each phase has budgets of its own.
    r.radio().faults().dropBlock[0x0200] = 3;
    int lostReads = 0;
    // Only the first three read-backs of block 0200 lose their reply; writes pass through the
    // radio's own drop fault.
    r.transport.tamper = [&](int, const QByteArray &frame, const QByteArray &back) {
        if (frame == buildReadBlock(0x0200).frame && lostReads < 3) {
            ++lostReads;
            return frame; // the echo only
        }
        return back;
    };
    QCOMPARE(r.write(), End::Success);
    QCOMPARE(lostReads, 3);
    QCOMPARE(r.count(QStringLiteral("W0200")), 4);
    // Four tries in each phase with no failure dialog: the write's used tries do not count against
    // the read-back.
    QCOMPARE(r.count(QStringLiteral("R0200")), 4);
}

void TestLinkEngine::readBeforeWriteKeepsTheRadio()
{
    Rig r;
    r.settings.factoryTestMode = true;
    // Known test data, so the copy taken before the write can be checked.
    r.radio().poke(0x1FF0, QByteArray(16, char(0x42)));
    const QByteArray before = r.radio().memory().left(RadioImage::kSize);
    r.engine.setReadBeforeWrite(true);
    r.engine.setVerifyAfterWrite(true);
    QVERIFY(r.engine.startWrite());
    r.clock.run();
    QCOMPARE(r.results.size(), 1);
    QCOMPARE(r.results.first().end, End::Success);
    QVERIFY(r.results.first().haveContentBefore);
    // The copy taken before the write equals the radio's memory before the session; the write
    // still replaces it afterwards.
    QCOMPARE(r.engine.contentBefore().toByteArray(), before);
    QCOMPARE(r.engine.testDataBefore(), QByteArray(16, char(0x42)));
    QCOMPARE(r.log().mid(0, 5), QStringList({"PROGRAM", "ID", "R0B30", "R1FF0", "R0000"}));
    // The radio now holds what was written, not what it held.
    QCOMPARE(r.radio().memory().left(RadioImage::kSize), r.ws.image.toByteArray());
    // The read stops short: no content before.
    Rig s;
    s.engine.setReadBeforeWrite(true);
    // The port is lost at frame 20, still inside the read that comes before the write, so there is
    // no content from before to keep.
    s.transport.disconnectOnFrame = 20;
    QVERIFY(s.engine.startWrite());
    s.clock.run();
    QCOMPARE(s.results.size(), 1);
    QVERIFY(!s.results.first().success());
    QVERIFY(!s.results.first().haveContentBefore);
}

void TestLinkEngine::progressOfAVerifiedWrite()
{
    Rig r;
    r.engine.setReadBeforeWrite(true);
    r.engine.setVerifyAfterWrite(true);
    QCOMPARE(r.write(), End::Success);
    // One bar over the three phases: rising, never 100.
    const QList<int> p = r.prompt.progress;
    QVERIFY(!p.isEmpty());
    for (int i = 1; i < p.size(); ++i)
        QVERIFY2(p[i] > p[i - 1], qPrintable(QString::number(i)));
    // Read, write and verify share one bar: every value is higher than the one before, and the
    // last is 97..99.
    QVERIFY(p.last() <= 99 && p.last() >= 97);
    // The first phase ends near a third of the bar.
    QVERIFY(p.contains(33) || p.contains(34));
}

namespace {
// Each trace line becomes "direction text" with a single space between, kept in order.
struct CollectingTrace : LinkTrace {
    void traceLine(const QString &direction, const QString &text) override
    {
        lines << direction + QLatin1Char(' ') + text;
    }
    QStringList lines;
};
} // namespace

void TestLinkEngine::traceOfASession()
{
    Rig r;
    CollectingTrace trace;
    r.engine.setTrace(&trace);
    r.radio().setPassword("7391");
    // With the password already known, the session does not ask for it.
    r.engine.setProgrammingPassword(QStringLiteral("7391"));
    // One lost reply: its request appears twice in the trace, with one timeout note between.
    r.radio().faults().dropBlock[0x0300] = 1;
    QCOMPARE(r.read(), End::Success);
    const QStringList &l = trace.lines;
    QVERIFY(l.first().startsWith(QStringLiteral("note read session on /dev/fake0")));
    QCOMPARE(l.at(1), QStringLiteral("sent 50 52 4F 47 52 41 4D"));
    QCOMPARE(l.at(2), QStringLiteral("echo 50 52 4F 47 52 41 4D"));
    QCOMPARE(l.at(3), QStringLiteral("recv 56 4E 06"));
    // Each frame sent is echoed; every block is there, the lost one twice.
    QCOMPARE(l.filter(QRegularExpression(QStringLiteral("^sent "))).size(),
             l.filter(QRegularExpression(QStringLiteral("^echo "))).size());
    QCOMPARE(l.count(QStringLiteral("sent 52 03 00 10")), 2);
    QCOMPARE(l.count(QStringLiteral("note no reply within 150 ms")), 1);
    QCOMPARE(l.count(QStringLiteral("sent 52 0A F0 10")), 1);
    // "7391" is 37 33 39 31: never in the trace, the block shows stars.
    QVERIFY(!l.join(QLatin1Char('\n')).contains(QStringLiteral("37 33 39 31")));
    // The block that holds the password appears once, with its bytes replaced by stars.
    QCOMPARE(l.filter(QStringLiteral("** ** ** ** ** 06")).size(), 1);
    // The reply to END comes just before the closing note.
    QCOMPARE(l.at(l.size() - 2), QStringLiteral("recv 06"));
    QCOMPARE(l.last(), QStringLiteral("note end: success"));

    // A late reply while the failure question is open is shown as ignored.
    Rig s;
    CollectingTrace late;
    s.engine.setTrace(&late);
    s.radio().faults().dropBlock[0x0000] = sim::kAlways;
    // While the failure question for block 0000 is open, a reply is fed straight into the engine.
    // It must be logged as ignored, not taken as the block.
    s.prompt.onAsk = [&](int number) {
        if (number == 9008)
            s.engine.bytesReady(QByteArray::fromHex("57000010"));
    };
    QCOMPARE(s.read(), End::NoAnswer);
    QCOMPARE(late.lines.count(QStringLiteral("ignored 57 00 00 10")), 1);
}

// Runs the tests without a GUI application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestLinkEngine)
#include "tst_link_engine.moc"
