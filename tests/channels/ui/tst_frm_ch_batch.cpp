// The batch channel window: its controls, the selection of functions kept in
// BatchFun.ini, the enabling and input rules, and Apply on the document.
#include "app/app_settings.h"
#include "channels/channel_editor.h"
#include "channels/freq_rules.h"
#include "channels/ui/frm_ch_batch.h"
#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// The batch window over a context, shown as the main window would show it.
struct Batch {
    // All 20 function flags start at 1, so every function is offered unless a test narrows them
    // with only().
    Batch() { g.ctx.settings.batchFlags.fill(1); }
    // The random source is fixed at 0.5, so random tones come out the same on every run. QVERIFY
    // returns from open() only, and the calling test then fails at its first use of the window.
    void open()
    {
        dialog = std::make_unique<FrmCHBatch>(g.ctx);
        dialog->setRandomSource([] { return 0.5; });
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Looks the control up by object name among all descendants of the window, and logs the name
    // when it is missing, so a renamed control is easy to spot.
    template <typename T = QWidget>
    T *w(const QString &name) const
    {
        T *found = dialog->findChild<T *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    void click(const QString &name) { clickButton(w<QAbstractButton>(name)); }
    // Types into a box as a user does: entering selects it all, Enter moves on.
    void type(const QString &name, const QString &text)
    {
        QLineEdit *e = w<QLineEdit>(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void enter(const QString &name) { QTest::keyClick(w<QLineEdit>(name), Qt::Key_Return); }
    QString text(const QString &name) const { return w<QLineEdit>(name)->text(); }
    // Offers only the given functions (on the selection panel, then back).
    void only(std::initializer_list<int> checks)
    {
        click(QStringLiteral("CommandFun"));
        click(QStringLiteral("CommandSelNone"));
        for (int i : checks)
            click(QStringLiteral("Check2(%1)").arg(i));
        click(QStringLiteral("CommandFun"));
    }
    // Returns an empty string when there is no such channel; otherwise shows the stored RX through
    // the rules of the current band, for example 43612500 as 436.12500.
    QString rx(int n) const
    {
        const ChannelRecord *r = g.ctx.ws.doc.channels.byNumber(n);
        return r ? FreqRules(g.ctx.ws.band).freToShow(r->rxFre) : QString();
    }

    GuiTestContext g;
    std::unique_ptr<FrmCHBatch> dialog;
};

// Builds indexed object names, for example names("Check2", {0, 12}) gives "Check2(0)" and
// "Check2(12)".
QStringList names(const QString &array, std::initializer_list<int> indices)
{
    QStringList out;
    for (int i : indices)
        out << QStringLiteral("%1(%2)").arg(array).arg(i);
    return out;
}

} // namespace

// Each slot builds its own Batch with a fresh context, apart from the selection test, which reads
// back the file the first window wrote.
class TestFrmCHBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAndCaptions();
    void defaults();
    void panelsSwitch();
    void selectionHidesAndIsRemembered_data();
    void selectionHidesAndIsRemembered();
    void selectAllAndNone();
    void enablingRules();
    void rangeBoxRules();
    void boxRulesOnLeaving_data();
    void boxRulesOnLeaving();
    void keysFiltered();
    void closingRunsNoBoxRules();
    void tabOrder();
    void applyCreatesChannels();
    void applyKeepsTxInBand_data();
    void applyKeepsTxInBand();
    void applyTonesAndValues();
    void applyRemovesOutsideRange();
    void applyLeavesHiddenFunctions();
    void autoDialLists();
};

// Every listed button, label and input must exist and carry a text or an accessible name. The
// index lists skip gaps such as Check2(4) and Check2(5), so only existing controls are named.
void TestFrmCHBatch::controlsAndCaptions()
{
    Batch b;
    b.open();
    QCOMPARE(b.dialog->windowTitle(), QStringLiteral("Batch Channel Setup"));
    QStringList buttons = names(QStringLiteral("Check2"), {0,  1,  2,  3,  6,  7,  8,  9,  10, 11,
                                                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    buttons << names(QStringLiteral("Check1"), {0, 1, 2, 3, 4, 5, 6})
            << names(QStringLiteral("Check3"), {0, 1, 2})
            << names(QStringLiteral("Option1"), {0, 1}) << names(QStringLiteral("Option2"), {0, 1})
            << names(QStringLiteral("Option3"), {0, 1, 2})
            << names(QStringLiteral("Option4"), {0, 1}) << names(QStringLiteral("Option5"), {0, 1})
            << names(QStringLiteral("Option9"), {0, 1}) << names(QStringLiteral("Option10"), {0, 1})
            << QStringList{"Check4",     "CommandApply",  "CommandClose",
                           "CommandFun", "CommandSelAll", "CommandSelNone"};
    for (const QString &name : buttons) {
        auto *button = b.w<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!button->text().isEmpty(), qPrintable(name));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(name));
    }
    QStringList labels =
        names(QStringLiteral("Label3"), {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    labels << names(QStringLiteral("Label4"), {0, 1, 2, 3, 4, 5, 6, 9})
           << QStringList{"Label1", "Label2", "Label5"};
    for (const QString &name : labels) {
        QVERIFY2(b.w<QLabel>(name), qPrintable(name));
        QVERIFY2(!b.w<QLabel>(name)->text().isEmpty(), qPrintable(name));
    }
    QStringList inputs = names(QStringLiteral("Text1"), {0, 1});
    inputs << names(QStringLiteral("Text2"), {0, 1, 2, 3, 4, 5, 6})
           << names(QStringLiteral("Combo1"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const QString &name : inputs) {
        QVERIFY2(b.w(name), qPrintable(name));
        QVERIFY2(!b.w(name)->accessibleName().isEmpty(), qPrintable(name));
    }
    QVERIFY(b.w<QFrame>(QStringLiteral("Frame1")));
    QVERIFY(b.w<QFrame>(QStringLiteral("Frame2")));
    // Captions with a suffix and the shared rising/falling texts.
    QCOMPARE(b.w<QAbstractButton>(QStringLiteral("Check2(12)"))->text(),
             QStringLiteral("Auto Dial 1"));
    QCOMPARE(b.w<QAbstractButton>(QStringLiteral("Check2(21)"))->text(),
             QStringLiteral("Auto Dial 2"));
    QCOMPARE(b.w<QLabel>(QStringLiteral("Label3(14)"))->text(), QStringLiteral("Auto Dial 2"));
    QCOMPARE(b.w<QAbstractButton>(QStringLiteral("Option9(1)"))->text(),
             QStringLiteral("Decrease"));
    QCOMPARE(b.w<QAbstractButton>(QStringLiteral("Check1(6)"))->text(),
             QStringLiteral("Compander"));
    // Editors that share a caption are told apart for screen readers.
    QVERIFY(b.w(QStringLiteral("Option2(0)"))->accessibleName() !=
            b.w(QStringLiteral("Option5(0)"))->accessibleName());
    QVERIFY(b.w(QStringLiteral("Combo1(0)"))->accessibleName() !=
            b.w(QStringLiteral("Combo1(1)"))->accessibleName());
    // Lists.
    QCOMPARE(b.w<QComboBox>(QStringLiteral("Combo1(0)"))->count(), 283);
    QCOMPARE(b.w<QComboBox>(QStringLiteral("Combo1(1)"))->itemText(0), QStringLiteral("Off"));
    QCOMPARE(b.w<QComboBox>(QStringLiteral("Combo1(1)"))->itemText(167), QStringLiteral("017I"));
    // Item counts of Combo1(0) to Combo1(10), in index order.
    const int counts[] = {283, 283, 3, 2, 4, 3, 4, 2, 1, 2, 1};
    for (int i = 0; i < 11; ++i)
        QCOMPARE(b.w<QComboBox>(QStringLiteral("Combo1(%1)").arg(i))->count(), counts[i]);
    QCOMPARE(b.w<QComboBox>(QStringLiteral("Combo1(6)"))->itemText(3),
             QStringLiteral("Opt. Signal"));
}

// With the band set to 136 - 174 MHz, both start boxes show the lower edge. The channel range
// shows 1 to 128, and it stays disabled together with Check4 while Option1(0) is chosen.
void TestFrmCHBatch::defaults()
{
    Batch b;
    b.g.ctx.ws.band.setBandText(QStringLiteral("136 - 174 MHz"));
    b.open();
    QCOMPARE(b.text(QStringLiteral("Text2(0)")), QStringLiteral("136.00000"));
    QCOMPARE(b.text(QStringLiteral("Text2(3)")), QStringLiteral("136.00000"));
    for (int i : {1, 4, 5, 6})
        QCOMPARE(b.text(QStringLiteral("Text2(%1)").arg(i)), QStringLiteral("0"));
    QCOMPARE(b.text(QStringLiteral("Text2(2)")), QStringLiteral("0.00000"));
    QCOMPARE(b.text(QStringLiteral("Text1(0)")), QStringLiteral("1"));
    QCOMPARE(b.text(QStringLiteral("Text1(1)")), QStringLiteral("128"));
    for (const char *name : {"Text1(0)", "Text1(1)", "Check4"})
        QVERIFY2(!b.w(name)->isEnabled(), qPrintable(name));
    // Check3(2) starts ticked; enablingRules relies on this when it checks that encode follows
    // decode.
    QVERIFY(b.w<QAbstractButton>(QStringLiteral("Check3(2)"))->isChecked());
    for (const QString &name : names(QStringLiteral("Option1"), {0}) +
             names(QStringLiteral("Option2"), {0}) + names(QStringLiteral("Option3"), {0}) +
             names(QStringLiteral("Option4"), {0}) + names(QStringLiteral("Option5"), {0}) +
             names(QStringLiteral("Option9"), {0}) + names(QStringLiteral("Option10"), {0}))
        QVERIFY2(b.w<QAbstractButton>(name)->isChecked(), qPrintable(name));
    for (int i = 0; i < 11; ++i)
        QCOMPARE(b.w<QComboBox>(QStringLiteral("Combo1(%1)").arg(i))->currentIndex(), 0);
    // Option3(0): no transmit change, so every transmit editor is off.
    for (int i : {2, 3, 4})
        QVERIFY(!b.w(QStringLiteral("Text2(%1)").arg(i))->isEnabled());
}

// Frame1 is the editing panel and Frame2 the selection panel. CommandFun swaps between them, and
// its caption alternates between texts 29005 and 29006.
void TestFrmCHBatch::panelsSwitch()
{
    Batch b;
    b.open();
    auto *fun = b.w<QPushButton>(QStringLiteral("CommandFun"));
    QVERIFY(!b.w(QStringLiteral("Frame1"))->isHidden());
    QVERIFY(b.w(QStringLiteral("Frame2"))->isHidden());
    QCOMPARE(fun->text(), b.g.ctx.texts.text(29005));
    b.click(QStringLiteral("CommandFun"));
    QVERIFY(b.w(QStringLiteral("Frame1"))->isHidden());
    QVERIFY(!b.w(QStringLiteral("Frame2"))->isHidden());
    QCOMPARE(fun->text(), b.g.ctx.texts.text(29006));
    b.click(QStringLiteral("CommandFun"));
    QVERIFY(!b.w(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(fun->text(), b.g.ctx.texts.text(29005));
}

void TestFrmCHBatch::selectionHidesAndIsRemembered_data()
{
    // Check2 indices and flag indices differ; for example power is Check2(6) but flag 4, and
    // compander is Check2(20) but flag 19. The flag index is the position in the 20 saved values.
    QTest::addColumn<int>("check2");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("editors");
    QTest::newRow("receive") << 0 << 0
                             << QStringList{"Label3(0)", "Text2(0)", "Text2(1)", "Option2(1)"};
    QTest::newRow("transmit") << 1 << 1
                              << QStringList{"Option3(2)", "Text2(2)", "Option4(0)", "Text2(4)"};
    QTest::newRow("decode") << 2 << 2 << QStringList{"Combo1(0)", "Text2(5)", "Check3(0)"};
    QTest::newRow("encode") << 3 << 3 << QStringList{"Combo1(1)", "Check3(1)", "Check3(2)"};
    QTest::newRow("power") << 6 << 4 << QStringList{"Label3(6)", "Combo1(2)"};
    QTest::newRow("busy lockout") << 10 << 8 << QStringList{"Combo1(6)"};
    QTest::newRow("signalling logic") << 13 << 10 << QStringList{"Label3(13)", "Combo1(9)"};
    QTest::newRow("call 1") << 12 << 11 << QStringList{"Combo1(8)"};
    QTest::newRow("call 2") << 21 << 12 << QStringList{"Label3(14)", "Combo1(10)"};
    QTest::newRow("scan skip") << 14 << 13 << QStringList{"Check1(0)"};
    QTest::newRow("compander") << 20 << 19 << QStringList{"Check1(6)"};
}

// Unticking one function hides its editors, clears its flag in the settings and writes all 20
// flags to the file at once, with only that slot at 0.
void TestFrmCHBatch::selectionHidesAndIsRemembered()
{
    QFETCH(int, check2);
    QFETCH(int, flag);
    QFETCH(QStringList, editors);
    Batch b;
    b.open();
    b.click(QStringLiteral("CommandFun"));
    b.click(QStringLiteral("Check2(%1)").arg(check2));
    for (const QString &name : editors)
        QVERIFY2(b.w(name)->isHidden(), qPrintable(name));
    QCOMPARE(int(b.g.ctx.settings.batchFlags[flag]), 0);
    std::array<quint8, 20> expected;
    expected.fill(1);
    expected[flag] = 0;
    QCOMPARE(loadBatchFlags(b.g.ctx.settings.batchPath()), expected);

    // The next start reads the file: the box stays clear and the editors hidden.
    Batch next;
    next.g.ctx.settings.batchFlags = loadBatchFlags(b.g.ctx.settings.batchPath());
    next.open();
    QVERIFY(!next.w<QAbstractButton>(QStringLiteral("Check2(%1)").arg(check2))->isChecked());
    for (const QString &name : editors)
        QVERIFY2(next.w(name)->isHidden(), qPrintable(name));

    // Ticking the box again in the first window shows the editors once more and writes 1 back to
    // the same slot.
    b.click(QStringLiteral("Check2(%1)").arg(check2));
    for (const QString &name : editors)
        QVERIFY2(!b.w(name)->isHidden(), qPrintable(name));
    QCOMPARE(int(loadBatchFlags(b.g.ctx.settings.batchPath())[flag]), 1);
}

// SelNone writes 20 zeros both to the settings and to the file, and hides editors across the
// panel, from Text2(0) to Combo1(10). SelAll writes 20 ones.
void TestFrmCHBatch::selectAllAndNone()
{
    Batch b;
    b.open();
    b.click(QStringLiteral("CommandFun"));
    b.click(QStringLiteral("CommandSelNone"));
    std::array<quint8, 20> none{};
    QCOMPARE(b.g.ctx.settings.batchFlags, none);
    QCOMPARE(loadBatchFlags(b.g.ctx.settings.batchPath()), none);
    b.click(QStringLiteral("CommandFun"));
    for (const char *name : {"Text2(0)", "Combo1(1)", "Combo1(10)", "Check1(3)"})
        QVERIFY2(b.w(name)->isHidden(), qPrintable(name));
    b.click(QStringLiteral("CommandFun"));
    b.click(QStringLiteral("CommandSelAll"));
    std::array<quint8, 20> all;
    all.fill(1);
    QCOMPARE(loadBatchFlags(b.g.ctx.settings.batchPath()), all);
    b.click(QStringLiteral("CommandFun"));
    QVERIFY(!b.w(QStringLiteral("Text2(0)"))->isHidden());
}

// Option1(1) enables the channel range and Check4. Option3(1) enables the shift editors, and
// Option3(2) enables the TX sequence editors instead. Ticking Check3(0) disables the decode
// editors, including Option9(1).
void TestFrmCHBatch::enablingRules()
{
    Batch b;
    b.open();
    const auto enabled = [&b](const char *name) {
        return b.w(QString::fromLatin1(name))->isEnabled();
    };
    b.click(QStringLiteral("Option1(1)"));
    QVERIFY(enabled("Text1(0)") && enabled("Text1(1)") && enabled("Check4"));
    b.click(QStringLiteral("Option1(0)"));
    QVERIFY(!enabled("Text1(0)") && !enabled("Check4"));

    b.click(QStringLiteral("Option3(1)"));
    QVERIFY(enabled("Text2(2)") && enabled("Option4(1)"));
    QVERIFY(!enabled("Text2(3)") && !enabled("Text2(4)") && !enabled("Option5(0)"));
    b.click(QStringLiteral("Option3(2)"));
    QVERIFY(!enabled("Text2(2)") && !enabled("Option4(1)"));
    QVERIFY(enabled("Text2(3)") && enabled("Text2(4)") && enabled("Option5(0)"));
    b.click(QStringLiteral("Option3(0)"));
    QVERIFY(!enabled("Text2(2)") && !enabled("Text2(3)"));

    b.click(QStringLiteral("Check3(0)"));
    QVERIFY(!enabled("Combo1(0)") && !enabled("Text2(5)") && !enabled("Option9(1)"));
    b.click(QStringLiteral("Check3(0)"));
    QVERIFY(enabled("Combo1(0)") && enabled("Text2(5)"));

    // Encode follows decode at first: its own editors are off.
    QVERIFY(!enabled("Check3(1)") && !enabled("Combo1(1)") && !enabled("Text2(6)"));
    // Unticking Check3(2) stops encode from following decode and enables its editors. Ticking
    // Check3(1) then turns off Combo1(1) and Text2(6) again.
    b.click(QStringLiteral("Check3(2)"));
    QVERIFY(enabled("Check3(1)") && enabled("Combo1(1)") && enabled("Option10(1)"));
    b.click(QStringLiteral("Check3(1)"));
    QVERIFY(!enabled("Combo1(1)") && !enabled("Text2(6)"));
    b.click(QStringLiteral("Check3(2)"));
    QVERIFY(!enabled("Check3(1)") && !enabled("Combo1(1)"));
    b.click(QStringLiteral("Check3(2)"));
    QVERIFY(enabled("Check3(1)") && !enabled("Combo1(1)")); // random is still ticked
}

// These range rules apply while typing, with no Enter: 200 becomes the maximum 128, and 0 becomes
// 1. Two Backspaces on "32" leave an empty box, which shows 1.
void TestFrmCHBatch::rangeBoxRules()
{
    Batch b;
    b.open();
    b.click(QStringLiteral("Option1(1)"));
    b.type(QStringLiteral("Text1(0)"), QStringLiteral("200"));
    QCOMPARE(b.text(QStringLiteral("Text1(0)")), QStringLiteral("128"));
    b.type(QStringLiteral("Text1(0)"), QStringLiteral("0"));
    QCOMPARE(b.text(QStringLiteral("Text1(0)")), QStringLiteral("1"));
    b.type(QStringLiteral("Text1(1)"), QStringLiteral("3x2")); // letters are dropped
    QCOMPARE(b.text(QStringLiteral("Text1(1)")), QStringLiteral("32"));
    QTest::keyClick(b.w(QStringLiteral("Text1(1)")), Qt::Key_Backspace);
    QTest::keyClick(b.w(QStringLiteral("Text1(1)")), Qt::Key_Backspace);
    QCOMPARE(b.text(QStringLiteral("Text1(1)")), QStringLiteral("1"));
    QCOMPARE(b.w<QLineEdit>(QStringLiteral("Text1(1)"))->maxLength(), 3);
}

void TestFrmCHBatch::boxRulesOnLeaving_data()
{
    // Each row types into one box and presses Enter. 436.127 is snapped to 436.12500, and 500 is
    // clamped to the 480 MHz edge. An empty start shows the 400 MHz band low, and an empty
    // interval shows 0. A step of 7 becomes 5 and 12.50 becomes 12.5. A step of 1500 is capped at
    // 1000 while typing, and a shift of 0.6003 becomes 0.60000.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start snapped") << "Text2(0)"
                                   << "436.127"
                                   << "436.12500";
    QTest::newRow("start clamped") << "Text2(3)"
                                   << "500"
                                   << "480.00000";
    QTest::newRow("start empty") << "Text2(0)"
                                 << ""
                                 << "400.00000";
    QTest::newRow("step onto the grid") << "Text2(1)"
                                        << "7"
                                        << "5";
    QTest::newRow("step 12.5") << "Text2(4)"
                               << "12.50"
                               << "12.5";
    QTest::newRow("step capped while typing") << "Text2(1)"
                                              << "1500"
                                              << "1000";
    QTest::newRow("shift") << "Text2(2)"
                           << "5"
                           << "5.00000";
    QTest::newRow("shift onto the grid") << "Text2(2)"
                                         << "0.6003"
                                         << "0.60000";
    QTest::newRow("interval empty") << "Text2(5)"
                                    << ""
                                    << "0";
    QTest::newRow("interval") << "Text2(6)"
                              << "12"
                              << "12";
}

void TestFrmCHBatch::boxRulesOnLeaving()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Batch b;
    b.open();
    // Unticking Check3(2) enables the encode boxes, so Text2(6) can take input.
    b.click(QStringLiteral("Check3(2)")); // the encode boxes enabled
    // The TX sequence boxes Text2(3) and Text2(4) are enabled only by Option3(2); the other boxes
    // need Option3(1) for the shift box.
    const bool sequence = box == QLatin1String("Text2(3)") || box == QLatin1String("Text2(4)");
    b.click(sequence ? QStringLiteral("Option3(2)") : QStringLiteral("Option3(1)"));
    b.type(box, typed);
    // type() with an empty string leaves the old text selected, so Delete is what actually empties
    // the box.
    if (typed.isEmpty())
        QTest::keyClick(b.w(box), Qt::Key_Delete);
    b.enter(box);
    QCOMPARE(b.text(box), shown);
    QVERIFY(!b.w(box)->hasFocus()); // Enter moved on
}

// Start boxes keep only digits and one decimal point, so "4a3-6.1,2" becomes 436.12. The interval
// box takes digits only, so 1.5 becomes 15.
void TestFrmCHBatch::keysFiltered()
{
    Batch b;
    b.open();
    b.type(QStringLiteral("Text2(0)"), QStringLiteral("4a3-6.1,2"));
    QCOMPARE(b.text(QStringLiteral("Text2(0)")), QStringLiteral("436.12"));
    b.type(QStringLiteral("Text2(5)"), QStringLiteral("1.5"));
    QCOMPARE(b.text(QStringLiteral("Text2(5)")), QStringLiteral("15"));
}

void TestFrmCHBatch::closingRunsNoBoxRules()
{
    // Taking the window down moves the focus out of the box being typed in;
    // its rule must not run on the half-destroyed window.
    Batch b;
    b.open();
    b.type(QStringLiteral("Text2(0)"), QStringLiteral("436.127")); // not left: not normalised yet
    QLineEdit *box = b.w<QLineEdit>(QStringLiteral("Text2(0)"));
    QVERIFY(box->hasFocus());
    // The spy would count the rewrite to 436.12500 if the box's leaving rule ran during teardown.
    QSignalSpy changed(box, &QLineEdit::textChanged);
    b.dialog.reset();
    QCOMPARE(changed.count(), 0);
}

void TestFrmCHBatch::tabOrder()
{
    Batch b;
    b.open();
    // Puts focus on the named control, presses Tab, and returns the name of the newly focused
    // widget, or an empty string when nothing has focus.
    const auto next = [&b](const char *from) {
        QWidget *w = b.w(QString::fromLatin1(from));
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QCOMPARE(next("Text2(0)"), QStringLiteral("Text2(1)"));
    QCOMPARE(next("Combo1(0)"), QStringLiteral("Text2(5)"));
    QCOMPARE(next("Combo1(2)"), QStringLiteral("Combo1(3)"));
    b.click(QStringLiteral("Option1(1)"));
    QCOMPARE(next("Text1(0)"), QStringLiteral("Text1(1)"));
}

// Only the receive function is offered. The range is typed as 16 to 1 and still yields channels 1
// to 16, with RX rising by 1250 units from 400 MHz. Channel 16 gets 40000000 + 1250 × 15 =
// 40018750, shown as 400.18750.
void TestFrmCHBatch::applyCreatesChannels()
{
    Batch b;
    b.open();
    b.only({0});
    b.click(QStringLiteral("Option1(1)"));
    b.type(QStringLiteral("Text1(0)"), QStringLiteral("16"));
    b.type(QStringLiteral("Text1(1)"), QStringLiteral("1"));
    b.type(QStringLiteral("Text2(0)"), QStringLiteral("400"));
    // Apply itself turns the unnormalised 12.5 into the step it uses, since no leaving rule has
    // run.
    b.type(QStringLiteral("Text2(1)"), QStringLiteral("12.5")); // not left: Apply normalises it
    b.click(QStringLiteral("CommandApply"));
    QVERIFY(b.dialog->isVisible()); // stays open
    QCOMPARE(b.g.ctx.ws.doc.channels.count(), 16);
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(b.rx(n), formatMhz(40000000 + 1250 * (n - 1)));
    QCOMPARE(b.rx(16), QStringLiteral("400.18750"));
    // The emergency group and channel end up at 1 after the apply.
    QCOMPARE(b.g.views.all, 1);
    QCOMPARE(b.g.views.refs, 1);
    QCOMPARE(int(b.g.ctx.ws.doc.alert.emergencyGroup), 1);
    QCOMPARE(int(b.g.ctx.ws.doc.alert.emergencyChannel), 1);

    // Falling from 400.025 runs into the band edge.
    b.type(QStringLiteral("Text2(0)"), QStringLiteral("400.025"));
    // Option2(1) makes the step fall: 400.025, 400.0125, 400.000. From channel 3 on, each value
    // would go below 400 MHz and stays at the edge.
    b.click(QStringLiteral("Option2(1)"));
    b.click(QStringLiteral("CommandApply"));
    QCOMPARE(b.rx(1), QStringLiteral("400.02500"));
    QCOMPARE(b.rx(2), QStringLiteral("400.01250"));
    QCOMPARE(b.rx(3), QStringLiteral("400.00000"));
    QCOMPARE(b.rx(16), QStringLiteral("400.00000"));
}

void TestFrmCHBatch::applyKeepsTxInBand_data()
{
    // Channel 1 keeps a 5 MHz shift (dir 2 up, dir 1 down). 430 + 5 = 435 is kept, 479 + 5 = 484
    // stops at 480, and 401 - 5 = 396 stops at 400.
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("tx");
    QTest::newRow("shift kept") << 2 << "430"
                                << "435.00000";
    QTest::newRow("plus past the upper edge") << 2 << "479"
                                              << "480.00000";
    QTest::newRow("minus past the lower edge") << 1 << "401"
                                               << "400.00000";
}

void TestFrmCHBatch::applyKeepsTxInBand()
{
    // Only the receive frequency is set: each channel keeps its shift, and
    // the TX that gives stays inside the band, without a message.
    QFETCH(int, dir);
    QFETCH(QString, start);
    QFETCH(QString, tx);
    Batch b;
    ChannelRecord *r =
        addChannel(b.g.ctx.ws.doc.channels, b.g.ctx.ws.band, 1, QStringLiteral("436"));
    r->shiftDir = quint8(dir);
    r->shiftFre = QStringLiteral("0500000");
    b.open();
    b.only({0});
    b.click(QStringLiteral("Option1(1)"));
    b.type(QStringLiteral("Text1(1)"), QStringLiteral("1"));
    b.type(QStringLiteral("Text2(0)"), start);
    b.click(QStringLiteral("CommandApply"));
    // The stored RX must equal what checkFre makes of the typed start in this band.
    QCOMPARE(b.rx(1), FreqRules(b.g.ctx.ws.band).checkFre(start, false));
    QCOMPARE(FreqRules(b.g.ctx.ws.band).txFreText(*b.g.ctx.ws.doc.channels.byNumber(1), false), tx);
}

void TestFrmCHBatch::applyTonesAndValues()
{
    Batch b;
    b.open();
    // Offers receive, transmit, decode, encode, power and scan skip. Channels 1 to 40 get tones
    // rising by 10 from index 1, a 5 MHz shift with direction 1 from Option4(1), power 1 and scan
    // skip 1.
    b.only({0, 1, 2, 3, 6, 14});
    b.click(QStringLiteral("Option1(1)"));
    b.type(QStringLiteral("Text1(1)"), QStringLiteral("40"));
    b.type(QStringLiteral("Text2(0)"), QStringLiteral("430"));
    b.click(QStringLiteral("Option3(1)"));
    b.type(QStringLiteral("Text2(2)"), QStringLiteral("5"));
    b.click(QStringLiteral("Option4(1)"));
    b.w<QComboBox>(QStringLiteral("Combo1(0)"))->setCurrentIndex(1); // 67.0
    b.type(QStringLiteral("Text2(5)"), QStringLiteral("10"));
    b.w<QComboBox>(QStringLiteral("Combo1(2)"))->setCurrentIndex(1);
    b.click(QStringLiteral("Check1(0)"));
    b.click(QStringLiteral("CommandApply"));
    const ChannelTable &t = b.g.ctx.ws.doc.channels;
    QCOMPARE(t.count(), 40);
    for (int n = 1; n <= 40; ++n) {
        const ChannelRecord &r = *t.byNumber(n);
        // Tone indices wrap modulo the 283 entries: channel 30 gets 1 + 10 × 29 = 291, and 291 mod
        // 283 = 8.
        QCOMPARE(int(r.rxTone), (1 + 10 * (n - 1)) % 283);
        QCOMPARE(r.txTone, r.rxTone); // encode same as decode
        QCOMPARE(int(r.shiftDir), 1);
        QCOMPARE(r.shiftFre, QStringLiteral("0500000"));
        QCOMPARE(int(r.txPower), 1);
        QCOMPARE(int(r.scanSkip), 1);
    }
    QCOMPARE(int(t.byNumber(30)->rxTone), 8); // wrapped past the end of the list

    // Random encode tones come from the window's generator (0.5 here).
    b.click(QStringLiteral("Check3(2)"));
    b.click(QStringLiteral("Check3(1)"));
    b.click(QStringLiteral("CommandApply"));
    QCOMPARE(int(t.byNumber(1)->txTone), 141);
    QCOMPARE(int(t.byNumber(40)->txTone), 141);
}

void TestFrmCHBatch::applyRemovesOutsideRange()
{
    Batch b;
    // Channels 1, 17, 20 and 40 exist, with priority 1 on group 3 channel 8, which is channel 32 +
    // 8 = 40. Applying power to 17..32 with Check4 ticked deletes channels 1 and 40, keeps 17 and
    // 20 at power 0, and moves priority 1 to group 2 channel 1, that is channel 17.
    for (int n : {1, 17, 20, 40})
        addChannel(b.g.ctx.ws.doc.channels, b.g.ctx.ws.band, n, QStringLiteral("436"));
    b.g.ctx.ws.doc.scan.priority1Group = 3;
    b.g.ctx.ws.doc.scan.priority1Channel = 8;
    b.open();
    b.only({6});
    b.click(QStringLiteral("Option1(1)"));
    b.type(QStringLiteral("Text1(0)"), QStringLiteral("17"));
    b.type(QStringLiteral("Text1(1)"), QStringLiteral("32"));
    b.click(QStringLiteral("Check4"));
    b.click(QStringLiteral("CommandApply"));
    const ChannelTable &t = b.g.ctx.ws.doc.channels;
    QCOMPARE(t.count(), 2);
    QVERIFY(t.byNumber(17) && t.byNumber(20));
    QCOMPARE(int(t.byNumber(17)->txPower), 0);
    QCOMPARE(int(b.g.ctx.ws.doc.scan.priority1Group), 2);
    QCOMPARE(int(b.g.ctx.ws.doc.scan.priority1Channel), 1);
}

void TestFrmCHBatch::applyLeavesHiddenFunctions()
{
    Batch b;
    addChannel(b.g.ctx.ws.doc.channels, b.g.ctx.ws.band, 3, QStringLiteral("436"));
    b.open();
    // No range is chosen and receive is not offered, so Apply only sets power 0 on the existing
    // channel 3.
    b.only({6}); // power only: nothing is created, the RX stays
    b.click(QStringLiteral("CommandApply"));
    QCOMPARE(b.g.ctx.ws.doc.channels.count(), 1);
    QCOMPARE(b.rx(3), QStringLiteral("436.00000"));
    QCOMPARE(int(b.g.ctx.ws.doc.channels.byNumber(3)->txPower), 0);
}

void TestFrmCHBatch::autoDialLists()
{
    Batch b;
    // Only memories with a nonzero length are listed. Items after the first, text 14013, show
    // 1-based numbers: index 2 shows as 3 and index 9 as 10, while index 11 has length 0 and is
    // left out.
    auto &memories = b.g.ctx.ws.doc.dtmf.codeMemory;
    memories[2] = {3, QStringLiteral("123")};
    memories[9] = {5, QStringLiteral("A*#12")};
    memories[11] = {0, QString()};
    addChannel(b.g.ctx.ws.doc.channels, b.g.ctx.ws.band, 1, QStringLiteral("436"));
    b.open();
    for (const char *name : {"Combo1(8)", "Combo1(10)"}) {
        auto *c = b.w<QComboBox>(name);
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->itemText(0), b.g.ctx.texts.text(14013));
        QCOMPARE(c->itemText(1), QStringLiteral("3"));
        QCOMPARE(c->itemText(2), QStringLiteral("10"));
    }
    b.only({12, 21});
    // Item 2 stores 10 in autoDial1. autoDial2, left on its first item, stores 0.
    b.w<QComboBox>(QStringLiteral("Combo1(8)"))->setCurrentIndex(2);
    b.click(QStringLiteral("CommandApply"));
    QCOMPARE(int(b.g.ctx.ws.doc.channels.byNumber(1)->autoDial1), 10);
    QCOMPARE(int(b.g.ctx.ws.doc.channels.byNumber(1)->autoDial2), 0);
}

QTEST_MAIN(TestFrmCHBatch)
#include "tst_frm_ch_batch.moc"
