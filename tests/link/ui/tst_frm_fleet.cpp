// The "Program Several Radios" window against simulated radios on
// pseudo-terminals: a row per port, each radio on its own.
#include "link/ui/frm_fleet.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Controls the accessibility bus cannot name.
QStringList unnamed(QWidget *root)
{
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Hidden widgets and Qt's own qt_ helper widgets are not checked.
        if (!w->isVisibleTo(root) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Only buttons, item views, plain text edits and progress bars are checked; labels and
        // other widgets are skipped.
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractItemView *>(w) &&
            !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QProgressBar *>(w))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // Each failure is recorded as object name and class name, so the failure message says
        // which control lacks a name.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            out << w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
    }
    return out;
}
} // namespace

class TestFrmFleet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accessible_data();
    void accessible();
    void controls();
    void writesEveryRadioOnItsOwn();
};

// Captions come from the language texts by number, so the test follows whatever language the
// context loads.
void TestFrmFleet::controls()
{
    GuiTestContext t;
    FrmFleet w(t.ctx, {});
    QCOMPARE(w.objectName(), QStringLiteral("FrmFleet"));
    QCOMPARE(w.windowTitle(), t.ctx.texts.text(9145));
    auto *ports = w.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(ports);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label1"))->buddy(), ports);
    QCOMPARE(w.findChild<QAbstractButton *>(QStringLiteral("CommandStart"))->text(),
             t.ctx.texts.text(9147));
    QVERIFY(!w.findChild<QTableWidget *>(QStringLiteral("Grid1"))->accessibleName().isEmpty());
    // Nothing listed: nothing starts.
    QVERIFY(!w.start());
}

// Three simulated radios on pseudo-terminals, the middle one silent; the port list also holds a
// blank entry and the first port again, and the run must give one row for each distinct port.
void TestFrmFleet::writesEveryRadioOnItsOwn()
{
    GuiTestContext t;
    putChannel(t.ctx, 1, QStringLiteral("43612500"));
    sim::SimRadio good, bad, good2;
    bad.faults().silent = true;
    // Each PtyLine must be opened and started before the window opens its device path.
    sim::PtyLine l1(good), l2(bad), l3(good2);
    QString error;
    for (sim::PtyLine *l : {&l1, &l2, &l3}) {
        QVERIFY2(l->open(&error), qPrintable(error));
        l->start();
    }
    bool validated = false;
    FrmFleet::Options options;
    // The validatePages hook is called from start(), before any radio is written.
    options.validatePages = [&] { validated = true; };
    FrmFleet w(t.ctx, options);
    // A port listed twice is one radio.
    w.setPorts({l1.devicePath(), l2.devicePath(), QString(), l3.devicePath(), l1.devicePath()});
    bool finished = false;
    connect(&w, &FrmFleet::finished, this, [&] { finished = true; });
    QVERIFY(w.start());
    QVERIFY(validated);
    // A second start() while the first run is going is refused.
    QVERIFY(!w.start()); // one run at a time
    // Three radios in a row can take a while, so the wait is long; the lines are stopped only
    // after the run has finished.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    for (sim::PtyLine *l : {&l1, &l2, &l3})
        l->stop();
    // Blank entries are dropped and the repeated port is merged, leaving three rows in the order
    // first listed.
    QCOMPARE(w.rowCount(), 3);
    QCOMPARE(w.row(0).at(0), l1.devicePath());
    // Column 2 holds the result text: the two answering radios get text 9154 and the silent one
    // gets 9155.
    QCOMPARE(w.row(0).at(2), t.ctx.texts.text(9154));
    QCOMPARE(w.row(1).at(2), t.ctx.texts.text(9155));
    QCOMPARE(w.row(2).at(2), t.ctx.texts.text(9154));
    // Column 1 shows the model read from the radio.
    QCOMPARE(w.row(0).at(1), QStringLiteral("KQ-M52T"));
    // Each row has its own progress bar, named after the row index.
    auto *bar = w.findChild<QProgressBar *>(QStringLiteral("ProgressBar1(0)"));
    QVERIFY(bar);
    QCOMPARE(bar->value(), 100);
    QVERIFY(!bar->accessibleName().isEmpty());
    // Both good radios hold the same document.
    QCOMPARE(good.memory().left(RadioImage::kSize), good2.memory().left(RadioImage::kSize));
    QVERIFY(good.memory().left(16) != QByteArray(16, char(0xFF)));
}

void TestFrmFleet::accessible_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

// Accessibility is switched on before the window is built; the ports do not exist, so both rows
// fail quickly with text 9155 and still leave progress bars to check.
void TestFrmFleet::accessible()
{
    QFETCH(int, language);
    QAccessible::setActive(true);
    GuiTestContext t(language);
    FrmFleet w(t.ctx, {});
    w.setPorts({QStringLiteral("/dev/m52t-none-1"), QStringLiteral("/dev/m52t-none-2")});
    bool finished = false;
    connect(&w, &FrmFleet::finished, this, [&] { finished = true; });
    QVERIFY(w.start()); // rows with progress bars; the ports do not open
    QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);
    QCOMPARE(w.row(0).at(2), t.ctx.texts.text(9155));
    // The window is shown and exposed so the accessible interfaces of its controls can be queried.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QStringList missing = unnamed(&w);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

QTEST_MAIN(TestFrmFleet)
#include "tst_frm_fleet.moc"
