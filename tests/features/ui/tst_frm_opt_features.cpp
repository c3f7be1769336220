// The optional features page: what it shows for stored values, what its
// controls store, the VOX enabling, the voice prompt pair of lists, Enter as
// Tab, lock mode, help and the names screen readers hear.
#include "features/opt_features_codec.h"
#include "features/ui/frm_opt_features.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Works like the keys page fixture: the page is created only in open, and the destructor's delete
// does nothing once the page is gone.
struct Fixture {
    explicit Fixture(int language = 1) : g(language) {}
    ~Fixture() { delete page.data(); }

    FrmOptFeatures *open()
    {
        page = new FrmOptFeatures(ctx, shell);
        page->show();
        return page;
    }
    QComboBox *combo1(int i) const
    {
        return page->findChild<QComboBox *>(QStringLiteral("Combo1(%1)").arg(i));
    }
    // Combo2 is the two-entry voice prompt list that is shown in place of Combo1(1).
    QComboBox *combo2() const { return page->findChild<QComboBox *>(QStringLiteral("Combo2")); }
    QCheckBox *check1(int i) const
    {
        return page->findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(i));
    }
    // A pick in a list, as the user makes it.
    static void pick(QComboBox *combo, int index)
    {
        // setCurrentIndex does not emit activated, and the page stores a choice on activated, so
        // the signal is emitted by hand.
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Returns a reference into the document, so tests can set values before open and read them
    // afterwards.
    OptFeatures &opt() { return ctx.ws.doc.opt; }

    GuiTestContext g;
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    QPointer<FrmOptFeatures> page;
};

} // namespace

class TestFrmOptFeatures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsAndLists_data();
    void captionsAndLists();
    void timeOutTimer_data();
    void timeOutTimer();
    void voxDelayFromTheImage();
    void channelGroupZero();
    void everyControlStores();
    void voxEnabling();
    void voicePrompt_data();
    void voicePrompt();
    void strayCheckValue();
    void enterMovesOn();
    void lockMode();
    void help();
    void accessibleNames_data();
    void accessibleNames();
};

void TestFrmOptFeatures::captionsAndLists_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmOptFeatures::captionsAndLists()
{
    QFETCH(int, language);
    Fixture f(language);
    f.open();
    const LanguageTexts &t = f.ctx.texts;
    QCOMPARE(f.page->objectName(), QStringLiteral("FrmOptFeatures"));
    QCOMPARE(f.page->windowTitle(), t.text(16000));
    // Twelve labelled lists. Each list's entry count must match FeatureEditor::optChoices for its
    // index in the current language.
    for (int i = 0; i < 12; ++i) {
        auto *label = f.page->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
        QVERIFY(label);
        QCOMPARE(label->text(), t.text(16001 + i));
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(f.combo1(i)->count(), FeatureEditor::optChoices(i, t).size());
        for (int e = 0; e < f.combo1(i)->count(); ++e)
            QVERIFY(!f.combo1(i)->itemText(e).isEmpty());
    }
    // The time-out list (4) starts at text 16040 and the tail-elimination list (2) at text 16300.
    QCOMPARE(f.combo1(4)->itemText(0), t.text(16040));
    QCOMPARE(f.combo1(2)->itemText(0), t.text(16300));
    // Combo2 has two entries. voicePrompt shows that entry 1 stands for stored value 2.
    QCOMPARE(f.combo2()->count(), 2);
    QCOMPARE(f.combo2()->itemText(1), t.text(16043));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.check1(i)->text(), t.text(16020 + i));
    // Checks 0 to 5 take consecutive texts from 16020. Check 6, which stores forbidInit, takes
    // text 16036.
    QCOMPARE(f.check1(6)->text(), t.text(16036));
    QCOMPARE(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(),
             t.text(9023));
    QCOMPARE(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp"))->text(), t.text(9025));
}

void TestFrmOptFeatures::timeOutTimer_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");
    // Stored values round down to a multiple of 15 (20 to 15, 247 to 240), while 248 and above
    // become Off (0). kept is the value the page writes back on open. everyControlStores shows
    // that entry 5 stores 75, so entry i stands for 15 × i.
    QTest::newRow("20") << 20 << "15" << 15;
    QTest::newRow("0") << 0 << "Off" << 0;
    QTest::newRow("240") << 240 << "240" << 240;
    QTest::newRow("247") << 247 << "240" << 240;
    QTest::newRow("248") << 248 << "Off" << 0;
    QTest::newRow("255") << 255 << "Off" << 0;
}

void TestFrmOptFeatures::timeOutTimer()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, kept);
    Fixture f;
    f.opt().totTime = qint16(stored);
    f.open();
    QCOMPARE(f.combo1(4)->currentText(), shown);
    QCOMPARE(int(f.opt().totTime), kept);
}

void TestFrmOptFeatures::voxDelayFromTheImage()
{
    Fixture f;
    RadioImage img(0xFF);
    img.set(2103, 0x92); // delay nibble 9, level 2
    // Fills both opt and forbidInit from the image.
    decodeOptFeatures(img, f.opt(), f.ctx.ws.doc.forbidInit);
    f.open();
    // The delay nibble 9 is not kept. After decoding and opening, voxDelay holds 3 and the list
    // shows "2.0", while level nibble 2 shows as "2".
    QCOMPARE(f.combo1(9)->currentText(), QStringLiteral("2.0"));
    QCOMPARE(int(f.opt().voxDelay), 3);
    QCOMPARE(f.combo1(8)->currentText(), QStringLiteral("2"));
}

void TestFrmOptFeatures::channelGroupZero()
{
    Fixture f;
    // Zero is below the range of the channel group and voice volume lists. Opening the page raises
    // both to 1.
    f.opt().channelGroup = 0;
    f.opt().voiceVolume = 0;
    f.open();
    QCOMPARE(f.combo1(10)->currentText(), QStringLiteral("1"));
    QCOMPARE(int(f.opt().channelGroup), 1);
    QCOMPARE(f.combo1(11)->currentText(), QStringLiteral("1"));
    QCOMPARE(int(f.opt().voiceVolume), 1);
}

void TestFrmOptFeatures::everyControlStores()
{
    Fixture f;
    f.opt().voxOn = 1; // VOX lists usable
    f.open();
    // Each row names the list, the entry picked, the field and the value expected. Most fields
    // store the entry index, channelGroup and voiceVolume store index + 1 (5 gives 6), and totTime
    // stores 15 per entry (5 gives 75).
    const struct {
        int id;
        int index;
        qint16 OptFeatures::*field;
        int value;
    } picks[] = {
        {0, 7, &OptFeatures::squelchLevel, 7}, {2, 2, &OptFeatures::tailElimMode, 2},
        {3, 1, &OptFeatures::batterySave, 1},  {4, 5, &OptFeatures::totTime, 75},
        {5, 4, &OptFeatures::totPreAlert, 4},  {6, 33, &OptFeatures::totRekey, 33},
        {7, 12, &OptFeatures::totReset, 12},   {8, 3, &OptFeatures::voxLevel, 3},
        {9, 6, &OptFeatures::voxDelay, 6},     {10, 5, &OptFeatures::channelGroup, 6},
        {11, 2, &OptFeatures::voiceVolume, 3},
    };
    for (const auto &p : picks) {
        Fixture::pick(f.combo1(p.id), p.index);
        QCOMPARE(int(f.opt().*p.field), p.value);
    }
    // checks[i] is the field of Check1(i). The loop starts at 1 so that VOX, already on, stays on
    // and Check1(1), which depends on it, stays enabled.
    qint16 OptFeatures::*checks[] = {&OptFeatures::voxOn,       &OptFeatures::voxTone,
                                     &OptFeatures::channelLock, &OptFeatures::groupSelect,
                                     &OptFeatures::wiredClone,  &OptFeatures::noSigTailElim};
    for (int i = 1; i < 6; ++i) {
        // Each click toggles the field: 0 to 1, then back to 0.
        clickButton(f.check1(i));
        QCOMPARE(int(f.opt().*checks[i]), 1);
        clickButton(f.check1(i));
        QCOMPARE(int(f.opt().*checks[i]), 0);
    }
    // Check1(6) writes forbidInit in the document, outside opt.
    clickButton(f.check1(6));
    QCOMPARE(int(f.ctx.ws.doc.forbidInit), 1);
}

void TestFrmOptFeatures::voxEnabling()
{
    Fixture f;
    f.opt().voxOn = 1;
    f.opt().voxTone = 1;
    f.opt().voxLevel = 2;
    f.opt().voxDelay = 5;
    f.open();
    // The VOX tone check and the VOX level and delay lists all follow the VOX check.
    QWidget *dependents[] = {f.check1(1), f.combo1(8), f.combo1(9)};
    for (QWidget *w : dependents)
        QVERIFY(w->isEnabled());
    clickButton(f.check1(0));
    QCOMPARE(int(f.opt().voxOn), 0);
    for (QWidget *w : dependents)
        QVERIFY(!w->isEnabled());
    // The values stay, and are still encoded.
    QCOMPARE(int(f.opt().voxTone), 1);
    QCOMPARE(int(f.opt().voxLevel), 2);
    QCOMPARE(int(f.opt().voxDelay), 5);
    RadioImage img(0xFF);
    // forbidInit is passed as 0.
    encodeOptFeatures(img, f.opt(), 0);
    QCOMPARE(int(img.at(2098) & 0xC0), 0x40); // VOX off, VOX tone on
    // 0x52 packs the delay 5 in the high nibble and the level 2 in the low one, the same layout as
    // 0x92 in voxDelayFromTheImage.
    QCOMPARE(int(img.at(2103)), 0x52);
    clickButton(f.check1(0));
    for (QWidget *w : dependents)
        QVERIFY(w->isEnabled());

    // Opened with VOX off, they start disabled.
    Fixture off;
    off.open();
    QVERIFY(!off.check1(1)->isEnabled());
    QVERIFY(!off.combo1(8)->isEnabled());
    QVERIFY(!off.combo1(9)->isEnabled());
}

void TestFrmOptFeatures::voicePrompt_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("shownEntry"); // in Combo2
    // Only stored values 0 and 2 survive; every other value becomes 0. Combo2 entry 0 is off and
    // entry 1 is stored value 2.
    QTest::newRow("off") << 0 << 0 << 0;
    QTest::newRow("Chinese becomes off") << 1 << 0 << 0;
    QTest::newRow("English survives") << 2 << 2 << 1;
    QTest::newRow("3 becomes off") << 3 << 0 << 0;
}

void TestFrmOptFeatures::voicePrompt()
{
    QFETCH(int, stored);
    QFETCH(int, kept);
    QFETCH(int, shownEntry);
    Fixture f;
    // The two Combo2 captions must differ for the final text comparison to tell the entries apart.
    QVERIFY(f.ctx.texts.text(16042) != f.ctx.texts.text(16043));
    f.opt().voicePrompt = qint16(stored);
    f.open();
    QCOMPARE(int(f.opt().voicePrompt), kept);
    QCOMPARE(f.combo2()->currentIndex(), shownEntry);
    // The user sees only Combo2. The full Combo1(1) stays hidden and mirrors it.
    QVERIFY(f.combo2()->isVisible());
    QVERIFY(!f.combo1(1)->isVisible());
    // The user picks in Combo2; the full list follows and stores.
    Fixture::pick(f.combo2(), 1 - shownEntry);
    QCOMPARE(int(f.opt().voicePrompt), shownEntry == 0 ? 2 : 0);
    QCOMPARE(f.combo1(1)->currentText(), f.combo2()->currentText());
}

void TestFrmOptFeatures::strayCheckValue()
{
    Fixture f;
    // Values other than 0 and 1 show as unchecked and are rewritten to 0 when the page opens.
    f.opt().channelLock = 2;
    f.ctx.ws.doc.forbidInit = 5;
    f.open();
    QVERIFY(!f.check1(2)->isChecked());
    QVERIFY(!f.check1(6)->isChecked());
    // What is shown is what is kept.
    QCOMPARE(int(f.opt().channelLock), 0);
    QCOMPARE(int(f.ctx.ws.doc.forbidInit), 0);
}

void TestFrmOptFeatures::enterMovesOn()
{
    Fixture f;
    f.opt().voxOn = 1;
    f.open();
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.page));
    f.combo1(0)->setFocus();
    QTest::keyClick(f.combo1(0), Qt::Key_Return);
    // Return from Combo1(0) goes to the visible Combo2, not to the hidden Combo1(1). The keypad
    // Enter then moves to Combo1(11), so the focus order does not follow the list numbers.
    QCOMPARE(QApplication::focusWidget(), f.combo2());
    QTest::keyClick(f.combo2(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), f.combo1(11));
    f.check1(0)->setFocus();
    QTest::keyClick(f.check1(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.check1(1));
    QCOMPARE(int(f.opt().voxOn), 1); // Enter does not toggle
}

void TestFrmOptFeatures::lockMode()
{
    Fixture f;
    f.ctx.settings.lock = 1;
    f.opt().voxOn = 1;
    f.open();
    // Under lock every list and every check is disabled, the hidden ones included.
    for (QComboBox *c : f.page->findChildren<QComboBox *>())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    for (QCheckBox *c : f.page->findChildren<QCheckBox *>())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    // Only Close and Help remain usable.
    QVERIFY(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose"))->isEnabled());
    QVERIFY(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp"))->isEnabled());
}

void TestFrmOptFeatures::help()
{
    Fixture f;
    f.open();
    clickButton(f.page->findChild<QPushButton *>(QStringLiteral("CommandHelp")));
    QTest::keyClick(f.page, Qt::Key_F1);
    QCOMPARE(f.shell.help, QList<int>({3200, 3200}));
    clickButton(f.page->findChild<QPushButton *>(QStringLiteral("CommandClose")));
    // Close deletes the page. QTRY_VERIFY keeps processing events until the QPointer clears, which
    // allows for a deferred delete.
    QTRY_VERIFY(!f.page);
}

void TestFrmOptFeatures::accessibleNames_data()
{
    captionsAndLists_data();
}

void TestFrmOptFeatures::accessibleNames()
{
    QFETCH(int, language);
    Fixture f(language);
    f.open();
    // Each label names its box.
    for (int i = 0; i < 12; ++i) {
        auto *label = f.page->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
        QVERIFY(label->buddy());
        QCOMPARE(label->buddy()->accessibleName(), label->text());
    }
    // Label 1 names Combo2, the list the user sees, yet the hidden Combo1(1) still gets its own
    // name from text 16002.
    QCOMPARE(f.page->findChild<QLabel *>(QStringLiteral("Label1(1)"))->buddy(), f.combo2());
    QCOMPARE(f.combo1(1)->accessibleName(), f.ctx.texts.text(16002));
    for (QWidget *w : f.page->findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    // The page's own accessible name is its title text.
    QCOMPARE(f.page->accessibleName(), f.ctx.texts.text(16000));
}

QTEST_MAIN(TestFrmOptFeatures)
#include "tst_frm_opt_features.moc"
