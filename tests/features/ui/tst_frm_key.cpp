// The keys page: what each key box offers, the choices the scan mode, VOX and
// the band refuse, the long-press times, the re-show when another page
// changes the keys, lock mode, help and names for screen readers.
#include "features/ui/frm_key.h"
#include "features/ui/frm_opt_features.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// The default band, 400 - 480 MHz, accepts function 15. fixedPowerBand shows that the 446 - 447
// MHz band refuses it.
struct Fixture {
    explicit Fixture(int language = 1, const QString &band = QStringLiteral("400 - 480 MHz"))
        : g(language, band)
    {}
    // Pages are created with new and may already be gone by now. QPointer::data() is then null,
    // and deleting null does nothing.
    ~Fixture()
    {
        delete page.data();
        delete options.data();
    }

    // The page is built only here so that tests can set document fields first.
    // longPressOnlyFunction shows that construction reads and corrects those fields.
    FrmKey *open()
    {
        page = new FrmKey(ctx, shell);
        page->show();
        return page;
    }
    // Combo1(0) to Combo1(3) are the four key boxes. Combo1(9) and Combo1(10) are the two
    // long-press time lists.
    QComboBox *combo1(int i) const
    {
        return page->findChild<QComboBox *>(QStringLiteral("Combo1(%1)").arg(i));
    }
    // Picks the entry named like function f, as the user does; false when
    // the box does not offer it.
    bool choose(int box, int function)
    {
        QComboBox *c = combo1(box);
        // An entry is found by caption rather than by index, because each box offers a different
        // subset. Function f's caption is text 25040 + f, so function 12 is text 25052.
        const int at = c->findText(ctx.texts.text(25040 + function));
        if (at < 0)
            return false;
        c->setCurrentIndex(at);
        // setCurrentIndex does not emit activated, which Qt emits only for user interaction. The
        // page stores a choice on activated, so the signal is emitted by hand.
        Q_EMIT c->activated(at);
        return true;
    }
    QString shown(int box) const { return combo1(box)->currentText(); }
    QString name(int function) const { return ctx.texts.text(25040 + function); }
    // The order is PF1 long, PF1 short, PF2 long, PF2 short. Returning a reference lets a test
    // write a field before open and read it afterwards.
    qint16 &field(int box)
    {
        KeySettings &k = ctx.ws.doc.keys;
        qint16 *fields[] = {&k.pf1Long, &k.pf1Short, &k.pf2Long, &k.pf2Short};
        return *fields[box];
    }

    // g must stay declared before ctx and shell. Members are initialised in declaration order, and
    // both are built from g.ctx.
    GuiTestContext g;
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    QPointer<FrmKey> page;
    QPointer<FrmOptFeatures> options;
};

} // namespace

class TestFrmKey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsAndLists_data();
    void captionsAndLists();
    void everyBoxStores();
    void longPressOnlyFunction();
    void unknownFunction();
    void voxRefusedUntilVoxIsOn();
    void fixedPowerBand();
    void scanRefusedWhileScanIsOff();
    void reshowsWhenTheKeysChangeElsewhere();
    void pressTimes_data();
    void pressTimes();
    void enterMovesOn();
    void lockMode();
    void help();
    void accessibleNames_data();
    void accessibleNames();
};

void TestFrmKey::captionsAndLists_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmKey::captionsAndLists()
{
    QFETCH(int, language);
    Fixture f(language);
    f.open();
    const LanguageTexts &t = f.ctx.texts;
    QCOMPARE(f.page->objectName(), QStringLiteral("FrmKey"));
    QCOMPARE(f.page->windowTitle(), t.text(25000));
    QCOMPARE(f.page->findChild<QGroupBox *>(QStringLiteral("Frame1(0)"))->title(), t.text(25003));
    QCOMPARE(f.page->findChild<QGroupBox *>(QStringLiteral("Frame1(1)"))->title(), t.text(25004));
    for (int box = 0; box < 4; ++box) {
        auto *label = f.page->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(box));
        QCOMPARE(label->text(), t.text(box % 2 ? 25006 : 25005));
        // Even-numbered boxes (long press) offer 22 functions and odd-numbered ones (short press)
        // offer 20. The two extra functions, 4 and 11, appear only on long-press boxes, as the
        // next two checks show.
        QCOMPARE(f.combo1(box)->count(), box % 2 ? 20 : 22);
        QCOMPARE(f.combo1(box)->itemText(0), t.text(25040));
        QCOMPARE(f.combo1(box)->findText(t.text(25061)), -1); // 21 is on no key
        QCOMPARE(f.combo1(box)->findText(t.text(25044)) >= 0, box % 2 == 0);
        QCOMPARE(f.combo1(box)->findText(t.text(25051)) >= 0, box % 2 == 0);
    }
    // Combo2 carries 23 captions, ending with text 25062, but it is never shown.
    auto *all = f.page->findChild<QComboBox *>(QStringLiteral("Combo2"));
    QCOMPARE(all->count(), 23);
    QVERIFY(!all->isVisible());
    QCOMPARE(all->itemText(22), t.text(25062));
    QCOMPARE(f.page->findChild<QLabel *>(QStringLiteral("Label1(9)"))->text(), t.text(25001));
    QCOMPARE(f.page->findChild<QLabel *>(QStringLiteral("Label1(10)"))->text(), t.text(25002));
    // The time lists have 16 entries, from 1.0 to 2.5 in steps of 0.1, stored as tenths. Entry i
    // stores 10 + i, so entry 4 stores 14 and entry 15 is shown as "2.5".
    QCOMPARE(f.combo1(9)->count(), 16);
    QCOMPARE(f.combo1(10)->itemText(15), QStringLiteral("2.5"));
}

void TestFrmKey::everyBoxStores()
{
    Fixture f;
    f.open();
    // Each box gets a different function. The long-press-only functions 11 and 4 go on the long
    // boxes 0 and 2.
    const int chosen[] = {11, 1, 4, 16};
    for (int box = 0; box < 4; ++box) {
        QVERIFY(f.choose(box, chosen[box]));
        QCOMPARE(int(f.field(box)), chosen[box]);
    }
    // The stored value is the function number, not the position in the box.
    QVERIFY(f.choose(1, 12));
    QCOMPARE(int(f.field(1)), 12);
    // Function 12 sits at index 10 in a short box. Counting from function 0, the missing 4 and 11
    // shift it down two places, which shows the stored value is not the index.
    QCOMPARE(f.combo1(1)->currentIndex(), 10);
}

void TestFrmKey::longPressOnlyFunction()
{
    Fixture f;
    // Function 4 is long-press only. Opening the page resets short box 1 to 0, while long box 0
    // keeps its 4.
    f.field(1) = 4;
    f.field(0) = 4;
    f.open();
    QCOMPARE(f.shown(1), f.name(0));
    QCOMPARE(int(f.field(1)), 0);
    QCOMPARE(f.shown(0), f.name(4));
    QCOMPARE(int(f.field(0)), 4);
}

void TestFrmKey::unknownFunction()
{
    Fixture f;
    // Function 21 is offered on no box and 99 is beyond every list. Opening the page shows both as
    // function 0 and clears the fields to 0.
    f.field(2) = 21;
    f.field(3) = 99;
    f.open();
    QCOMPARE(f.shown(2), f.name(0));
    QCOMPARE(f.shown(3), f.name(0));
    QCOMPARE(int(f.field(2)), 0);
    QCOMPARE(int(f.field(3)), 0);
}

void TestFrmKey::voxRefusedUntilVoxIsOn()
{
    Fixture f;
    // This earlier value shows that a refused pick clears the field to 0 rather than keeping the
    // previous 5.
    f.field(0) = 5;
    f.open();
    for (int box = 0; box < 4; ++box) {
        QVERIFY(f.choose(box, 22));
        QCOMPARE(f.shown(box), f.name(0));
        QCOMPARE(int(f.field(box)), 0);
    }
    // VOX on in the optional features page: the keys page, still open,
    // now takes it.
    f.options = new FrmOptFeatures(f.ctx, f.shell);
    f.options->show();
    // Check1(0) turns VOX on. The keys page, opened before this, accepts function 22 afterwards
    // without being reopened.
    clickButton(f.options->findChild<QCheckBox *>(QStringLiteral("Check1(0)")));
    QCOMPARE(int(f.ctx.ws.doc.opt.voxOn), 1);
    for (int box = 0; box < 4; ++box) {
        QVERIFY(f.choose(box, 22));
        QCOMPARE(f.shown(box), f.name(22));
        QCOMPARE(int(f.field(box)), 22);
    }
}

void TestFrmKey::fixedPowerBand()
{
    Fixture f(1, QStringLiteral("446 - 447 MHz"));
    // On this band function 15 is refused twice: when the page opens and when it is picked.
    f.field(0) = 15;
    f.open();
    QCOMPARE(int(f.field(0)), 0);
    for (int box = 0; box < 4; ++box) {
        QVERIFY(f.choose(box, 15));
        QCOMPARE(f.shown(box), f.name(0));
        QCOMPARE(int(f.field(box)), 0);
    }
    // A second fixture on the default band accepts 15 in box 3, so the refusal depends on the band
    // alone.
    Fixture other;
    other.open();
    QVERIFY(other.choose(3, 15));
    QCOMPARE(int(other.field(3)), 15);
}

void TestFrmKey::scanRefusedWhileScanIsOff()
{
    Fixture f;
    // The scan mode is changed in the document with no notification. The pick at 424 then
    // succeeds, so each pick reads the current scan mode.
    f.ctx.ws.doc.scan.scanMode = 0;
    f.open();
    QVERIFY(f.choose(0, 8));
    QCOMPARE(int(f.field(0)), 0);
    f.ctx.ws.doc.scan.scanMode = 1;
    QVERIFY(f.choose(0, 8));
    QCOMPARE(int(f.field(0)), 8);
    QCOMPARE(f.shown(0), f.name(8));
}

void TestFrmKey::reshowsWhenTheKeysChangeElsewhere()
{
    Fixture f;
    f.ctx.ws.doc.scan.scanMode = 1;
    f.field(0) = 8;
    f.field(3) = 8;
    f.open();
    QCOMPARE(f.shown(3), f.name(8));
    // As the scan page's operation does when scanning is turned off.
    f.ctx.ws.doc.scan.scanMode = 0;
    f.field(0) = 0;
    f.field(3) = 0;
    // A Keys notification makes the open page re-read every key field into its boxes.
    f.page->recordChanged(FeatureRecord::Keys);
    QCOMPARE(f.shown(0), f.name(0));
    QCOMPARE(f.shown(3), f.name(0));
    // Other records leave the page alone.
    f.field(1) = 1;
    // A Scan notification does not refresh the page. Box 1 keeps showing function 0 although its
    // field now holds 1.
    f.page->recordChanged(FeatureRecord::Scan);
    QCOMPARE(f.shown(1), f.name(0));
}

void TestFrmKey::pressTimes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");
    // Stored times outside 10 to 25 (here 9 and 26) are shown as "1.0" and rewritten to 10 when
    // the page opens. Values in range are kept.
    QTest::newRow("9") << 9 << "1.0" << 10;
    QTest::newRow("26") << 26 << "1.0" << 10;
    QTest::newRow("10") << 10 << "1.0" << 10;
    QTest::newRow("17") << 17 << "1.7" << 17;
    QTest::newRow("25") << 25 << "2.5" << 25;
}

void TestFrmKey::pressTimes()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, kept);
    Fixture f;
    f.ctx.ws.doc.keys.longPressTime = qint16(stored);
    f.ctx.ws.doc.keys.alarmLongPressTime = qint16(stored);
    f.open();
    QCOMPARE(f.combo1(9)->currentText(), shown);
    QCOMPARE(f.combo1(10)->currentText(), shown);
    QCOMPARE(int(f.ctx.ws.doc.keys.longPressTime), kept);
    QCOMPARE(int(f.ctx.ws.doc.keys.alarmLongPressTime), kept);
    // Entry 4 of the alarm list stores 14. The other time must stay unchanged.
    f.combo1(10)->setCurrentIndex(4);
    Q_EMIT f.combo1(10)->activated(4);
    QCOMPARE(int(f.ctx.ws.doc.keys.alarmLongPressTime), 14);
    QCOMPARE(int(f.ctx.ws.doc.keys.longPressTime), kept);
}

void TestFrmKey::enterMovesOn()
{
    Fixture f;
    f.open();
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.page));
    f.combo1(0)->setFocus();
    // Return walks through the four key boxes and then the two time lists (9 and 10), passing over
    // the hidden Combo2.
    for (int next : {1, 2, 3, 9, 10}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.combo1(next));
    }
}

void TestFrmKey::lockMode()
{
    Fixture f;
    f.ctx.settings.lock = 1;
    f.open();
    // This covers every combo box on the page, the hidden Combo2 included.
    for (QComboBox *c : f.page->findChildren<QComboBox *>())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    f.page->recordChanged(FeatureRecord::Keys); // a re-show keeps them locked
    for (int box : {0, 1, 2, 3, 9, 10})
        QVERIFY(!f.combo1(box)->isEnabled());
}

void TestFrmKey::help()
{
    Fixture f;
    f.open();
    clickButton(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp")));
    QTest::keyClick(f.page, Qt::Key_F1);
    // The Help button and F1 each request topic 3400 once, so the shell records it twice.
    QCOMPARE(f.shell.help, QList<int>({3400, 3400}));
}

void TestFrmKey::accessibleNames_data()
{
    // The same two language rows as captionsAndLists.
    captionsAndLists_data();
}

void TestFrmKey::accessibleNames()
{
    QFETCH(int, language);
    Fixture f(language);
    f.open();
    // Every label must have a buddy whose accessible name contains the label's text.
    for (QLabel *l : f.page->findChildren<QLabel *>()) {
        QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        QVERIFY(l->buddy()->accessibleName().contains(l->text()));
    }
    // Long press of PF1 and of PF2 are told apart.
    QVERIFY(f.combo1(0)->accessibleName() != f.combo1(2)->accessibleName());
    // This also catches buttons and lists with no label, such as Close and Help, which must still
    // carry a name.
    for (QWidget *w : f.page->findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
}

QTEST_MAIN(TestFrmKey)
#include "tst_frm_key.moc"
