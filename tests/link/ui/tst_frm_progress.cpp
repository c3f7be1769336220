// The progress window: captions, the percent shown, and that only the
// session closes it.
#include "link/ui/frm_progress.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;
using Direction = FrmProgress::Direction;

class TestFrmProgress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions_data();
    void captions();
    void percentUpTo99();
    void percentClamped();
    void notClosableByUser();
    void openDoesNotBlockAndSessionCloses();
};

// The direction picks the window title text: 9027 for reading, 9028 for writing.
void TestFrmProgress::captions_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("title");
    QTest::newRow("read") << int(Direction::Read) << 9027;
    QTest::newRow("write") << int(Direction::Write) << 9028;
}

void TestFrmProgress::captions()
{
    QFETCH(int, direction);
    QFETCH(int, title);
    GuiTestContext t;
    FrmProgress d(t.ctx, Direction(direction));
    QCOMPARE(d.objectName(), QStringLiteral("FrmProgress"));
    QCOMPARE(d.windowTitle(), t.ctx.texts.text(title));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1"))->text(), t.ctx.texts.text(9029));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("0%"));
    auto *bar = d.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!bar->accessibleName().isEmpty());
    // One button: Cancel, which asks the session to end; the window stays
    // until the session has ended.
    const auto buttons = d.findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->objectName(), QStringLiteral("CommandCancel"));
    QCOMPARE(buttons.first()->text(), t.ctx.texts.text(9018));
    // The window has no close box, so the session, not the user, decides when it goes.
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    d.open();
    // The spy is attached after open() and before the click, so it counts only the click.
    QSignalSpy cancel(&d, &FrmProgress::cancelRequested);
    buttons.first()->click();
    QCOMPARE(cancel.count(), 1);
    QVERIFY(d.isVisible());
    // The button disables itself after the first click, so cancelRequested is sent at most once.
    QVERIFY(!buttons.first()->isEnabled()); // once is enough
    // finish(false) is what closes the window after a cancel.
    d.finish(false);
    QVERIFY(!d.isVisible());
}

// Every value from 0 to 99 reads back unchanged and is shown both in the label and in the bar.
void TestFrmProgress::percentUpTo99()
{
    GuiTestContext t;
    FrmProgress d(t.ctx, Direction::Read);
    d.open();
    for (int p = 0; p <= 99; ++p) {
        d.setPercent(p);
        QCOMPARE(d.percent(), p);
    }
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("99%"));
    QCOMPARE(d.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->value(), 99);
    // Going back to 0 is allowed.
    d.setPercent(0); // a retry starts over
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("0%"));
    d.finish();
}

// Values are clamped to 0 to 100: 150 shows 100% and -3 reads back as 0.
void TestFrmProgress::percentClamped()
{
    GuiTestContext t;
    FrmProgress d(t.ctx, Direction::Write);
    d.setPercent(150);
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("100%"));
    d.setPercent(-3);
    QCOMPARE(d.percent(), 0);
}

// Escape, the close box and reject() all leave the window open; only finish(false) hides it, with
// the result Rejected.
void TestFrmProgress::notClosableByUser()
{
    GuiTestContext t;
    FrmProgress d(t.ctx, Direction::Read);
    d.open();
    QVERIFY(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // close() returns false because the close is refused.
    QVERIFY(!d.close()); // the close box
    QVERIFY(d.isVisible());
    d.reject();
    QVERIFY(d.isVisible());
    d.finish(false);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

// open() returns at once, so percent and finish arrive from the event loop, here through
// zero-delay timers that the QTRY macros let run.
void TestFrmProgress::openDoesNotBlockAndSessionCloses()
{
    GuiTestContext t;
    FrmProgress d(t.ctx, Direction::Write);
    QSignalSpy loaded(&d, &FrmProgress::loaded);
    d.open(); // returns at once: the session goes on in the event loop
    QVERIFY(d.isVisible());
    QVERIFY(d.isModal());
    // loaded is sent once when the window opens and not again when it closes.
    QCOMPARE(loaded.count(), 1);
    QTimer::singleShot(0, &d, [&d] { d.setPercent(42); });
    QTRY_COMPARE(d.percent(), 42);
    QTimer::singleShot(0, &d, [&d] { d.finish(); });
    QTRY_VERIFY(!d.isVisible());
    // finish() with no argument gives the result Accepted.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(loaded.count(), 1);
}

QTEST_MAIN(TestFrmProgress)
#include "tst_frm_progress.moc"
