// The program's sessions with the Program menu settings: verify after write
// and the serial trace kept in mysetup.ini, traces and backups in the
// RootFolder, against a simulated radio on a pseudo-terminal.
#include "app/ui/app_context.h"
#include "document/backups.h"
#include "link/ui/radio_sessions.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"
#include "support/gui_test_context.h"

#include <QFile>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

class TestRadioSessionsTrust : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsKept();
    void readKeepsTraceAndBackup();
    void verifiedWriteFailsOnADroppedByte();
    void compareReadLeavesTheDocument();
};

// Both options start off. Setting them writes them through ctx.settings, so a second RadioSessions
// on the same context reads both as on. Clearing the trace writes "0" at once.
void TestRadioSessionsTrust::settingsKept()
{
    GuiTestContext t;
    {
        RadioSessions s(t.ctx, {});
        QVERIFY(!s.verifyAfterWrite());
        QVERIFY(!s.serialTrace());
        s.setVerifyAfterWrite(true);
        s.setSerialTrace(true);
        QVERIFY(s.engine().readBeforeWrite()); // a verified write keeps what it overwrites
    }
    QCOMPARE(readSetup(t.ctx.settings, QStringLiteral("VerifyAfterWrite")), QStringLiteral("1"));
    RadioSessions again(t.ctx, {});
    QVERIFY(again.verifyAfterWrite());
    QVERIFY(again.serialTrace());
    again.setSerialTrace(false);
    QCOMPARE(readSetup(t.ctx.settings, QStringLiteral("SerialTrace")), QStringLiteral("0"));
}

// The simulated radio answers on a pseudo-terminal whose device path is given as demoPort. The
// queued Ok answers the message shown during the session, and QTRY polls up to 60 s for
// sessionEnded.
void TestRadioSessionsTrust::readKeepsTraceAndBackup()
{
    GuiTestContext t;
    sim::SimRadio radio;
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    t.ctx.demoPort = line.devicePath();
    RadioSessions s(t.ctx, {});
    s.setSerialTrace(true);
    bool ended = false, success = false;
    connect(&s, &RadioSessions::sessionEnded, this, [&](SessionKind, bool ok) {
        ended = true;
        success = ok;
    });
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    s.startRead();
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    line.stop();
    QVERIFY(success);
    QVERIFY(s.lastTracePath().startsWith(s.traceFolder()));
    QFile trace(s.lastTracePath());
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    // The trace records each sent frame as hex bytes after " sent    ". Three of the sent frames
    // are checked here.
    QVERIFY(text.contains(" sent    50 52 4F 47 52 41 4D"));
    QVERIFY(text.contains(" sent    52 0B 00 10"));
    QVERIFY(text.contains(" sent    45 4E 44"));
    // The read leaves exactly one backup in the backup folder, and lastBackupPath names that file.
    QCOMPARE(listBackups(backupFolder(t.ctx.settings)).size(), 1);
    QCOMPARE(s.lastBackupPath(), listBackups(backupFolder(t.ctx.settings)).first().path);
}

// The simulated radio already holds 0x5A at 0x0005 and drops the byte written there. After channel
// 1 is written, the verifying readback therefore differs at that address. The session must fail
// with text 9140 and "radio address 0005", and without text 9010.
void TestRadioSessionsTrust::verifiedWriteFailsOnADroppedByte()
{
    GuiTestContext t;
    putChannel(t.ctx, 1, QStringLiteral("43612500"));
    sim::SimRadio radio;
    radio.poke(0x0005, QByteArray(1, char(0x5A)));
    radio.faults().dropWriteByte = 0x0005;
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    t.ctx.demoPort = line.devicePath();
    RadioSessions s(t.ctx, {});
    s.setVerifyAfterWrite(true);
    bool ended = false, success = true;
    connect(&s, &RadioSessions::sessionEnded, this, [&](SessionKind, bool ok) {
        ended = true;
        success = ok;
    });
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    s.startWrite();
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    line.stop();
    QVERIFY(!success);
    const QString shown = t.ctx.prompt.shownTexts().join(QLatin1Char('\n'));
    QVERIFY2(shown.contains(t.ctx.texts.text(9140)), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("radio address 0005")));
    QVERIFY(!shown.contains(t.ctx.texts.text(9010)));
    // What the radio held before is kept.
    QCOMPARE(listBackups(backupFolder(t.ctx.settings)).size(), 1);
}

// readForCompare fills a separate Workspace from an erased radio. The open document keeps its one
// channel, and its image still equals the copy taken before the read.
void TestRadioSessionsTrust::compareReadLeavesTheDocument()
{
    GuiTestContext t;
    putChannel(t.ctx, 3, QStringLiteral("43612500"));
    sim::SimRadio radio;
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    t.ctx.demoPort = line.devicePath();
    RadioSessions s(t.ctx, {});
    const RadioImage image = t.ctx.ws.image;
    Workspace other;
    QStringList messages;
    QVERIFY2(s.readForCompare(&other, &messages), qPrintable(messages.join(QLatin1Char('\n'))));
    line.stop();
    QCOMPARE(other.doc.channels.count(), 0); // an erased radio
    QCOMPARE(t.ctx.ws.doc.channels.count(), 1);
    QVERIFY(t.ctx.ws.image == image);
}

QTEST_MAIN(TestRadioSessionsTrust)
#include "tst_radio_sessions_trust.moc"
