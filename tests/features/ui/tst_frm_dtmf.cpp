// The DTMF page: the timing lists, the codes as typed and as encoded, the ID
// code check (on leaving the box, on Enter and before a write), the code
// memories feeding the channel edit dialog's auto-dial lists, lock mode, help
// and names for screen readers.
#include "channels/ui/frm_ch_info_edit.h"
#include "document/image_codec.h"
#include "features/dtmf_codec.h"
#include "features/ui/frm_dtmf.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"
#include "support/records.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Same layout as the alert fixture. page.data() is null once the page is destroyed, as in the help
// test after Close, so the delete is then a no-op.
struct Fixture {
    explicit Fixture(int language = 1) : g(language) {}
    ~Fixture() { delete page.data(); }

    FrmDTMF *open()
    {
        page = new FrmDTMF(ctx, shell);
        page->show();
        return page;
    }
    // Keyboard focus tests need an active window. A failure only warns, so the comparisons that
    // follow report what actually went wrong.
    void activate()
    {
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page))
            qWarning("DTMF page not active");
    }
    // A missing control gives a warning naming it and a null return, so a later dereference
    // failure can be traced to the name.
    template <typename T>
    T *find(const QString &name) const
    {
        T *w = page->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    // Builds names such as "Combo1(3)" or "Combo2(5)" from the array name and index.
    QComboBox *combo(const char *array, int i) const
    {
        return find<QComboBox>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    QLineEdit *text1(int i) const { return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(i)); }
    QLineEdit *text2(int i) const { return find<QLineEdit>(QStringLiteral("Text2(%1)").arg(i)); }
    QLineEdit *idBox() const { return find<QLineEdit>(QStringLiteral("Text3")); }
    // Shows the tab holding the box and types into it.
    void type(QLineEdit *box, const QString &keys)
    {
        // A box on a hidden tab cannot take focus, so the tab holding the box is made current
        // before focusing and typing.
        auto *tabs = find<QTabWidget>(QStringLiteral("SSTab1"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(box))
                tabs->setCurrentIndex(i);
        box->setFocus();
        QTest::keyClicks(box, keys);
    }
    // Emits activated after setting the index so the page's store handler runs, as it would for a
    // user pick.
    static void pick(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    DtmfSettings &dtmf() { return ctx.ws.doc.dtmf; }

    // Declaration order is initialisation order, so shell is built on a ctx that refers to an
    // already built g.
    GuiTestContext g;
    AppContext &ctx = g.ctx;
    FakeShell shell{ctx};
    QPointer<FrmDTMF> page;
};

} // namespace

class TestFrmDtmf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsAndLists_data();
    void captionsAndLists();
    void timingShownAndStored();
    void listsStore();
    void idCodeFromTheImage_data();
    void idCodeFromTheImage();
    void idCodeCheck_data();
    void idCodeCheck();
    void idCodeOnEnter();
    void idCodeBeforeWrite();
    void codeTypedAndEncoded();
    void codeKeys_data();
    void codeKeys();
    void codeLimits();
    void longSlotLengthIsEmpty();
    void emptyingAMemoryRebuildsAutoDialLists();
    void enterOnTheTabStrip();
    void lockMode();
    void help();
    void accessibleNames_data();
    void accessibleNames();
};

void TestFrmDtmf::captionsAndLists_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmDtmf::captionsAndLists()
{
    QFETCH(int, language);
    Fixture f(language);
    f.open();
    const LanguageTexts &t = f.ctx.texts;
    QCOMPARE(f.page->objectName(), QStringLiteral("FrmDTMF"));
    QCOMPARE(f.page->windowTitle(), t.text(18000));
    auto *tabs = f.find<QTabWidget>(QStringLiteral("SSTab1"));
    QCOMPARE(tabs->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tabs->tabText(i), t.text(18002 + i));
    // Item counts of Combo1(0) to Combo1(4). Each list's label reads text 18005 + i.
    const int counts[] = {10, 11, 25, 4, 17};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(f.combo("Combo1", i)->count(), counts[i]);
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label1(%1)").arg(i))->text(), t.text(18005 + i));
    }
    QCOMPARE(f.combo("Combo1", 4)->itemText(0), t.text(18040));
    QCOMPARE(f.combo("Combo2", 1)->count(), 3);
    QCOMPARE(f.combo("Combo2", 4)->itemText(6), QStringLiteral("#"));
    QCOMPARE(f.combo("Combo2", 5)->itemText(15), QStringLiteral("15s"));
    QCOMPARE(f.find<QCheckBox>(QStringLiteral("Check1"))->text(), t.text(18030));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.find<QLabel>(QStringLiteral("Label3(%1)").arg(i))->text(), t.text(18016 + i));
    // Label4(15) shows the memory number 16: labels count from index 0, so Label4(i) reads i + 1.
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label4(15)"))->text(), QStringLiteral("16"));
    QCOMPARE(f.find<QLabel>(QStringLiteral("Label5"))->text(), t.text(18022));
    // The boxes on their tabs.
    QVERIFY(tabs->widget(0)->isAncestorOf(f.combo("Combo1", 3)));
    QVERIFY(tabs->widget(0)->isAncestorOf(f.text1(1)));
    QVERIFY(tabs->widget(1)->isAncestorOf(f.idBox()));
    QVERIFY(tabs->widget(1)->isAncestorOf(f.text1(3)));
    QVERIFY(tabs->widget(2)->isAncestorOf(f.text2(15)));
}

// The image is filled with 0xFF except for the five timing bytes, then decoded into the document
// before the page opens. A value with no list entry is shown as the list's first entry and written
// back: rate 0 becomes 1, and first digit time 1 becomes 0.
void TestFrmDtmf::timingShownAndStored()
{
    Fixture f;
    RadioImage img(0xFF);
    img.set(2121, 0);  // rate 0 ms: no entry
    img.set(2122, 1);  // first digit 50 ms: no entry
    img.set(2123, 50); // 2500 ms
    img.set(2124, 10); // 500 ms
    img.set(2125, 3);
    decodeDtmf(img, f.dtmf());
    f.open();
    QCOMPARE(f.combo("Combo1", 0)->currentText(), QStringLiteral("50"));
    QCOMPARE(int(f.dtmf().dtmfRate), 1);
    QCOMPARE(f.combo("Combo1", 1)->currentText(), QStringLiteral("0"));
    QCOMPARE(int(f.dtmf().firstDigitTime), 0);
    QCOMPARE(f.combo("Combo1", 2)->currentText(), QStringLiteral("2500"));
    QCOMPARE(int(f.dtmf().firstDigitDelay), 50);
    QCOMPARE(f.combo("Combo1", 3)->currentText(), QStringLiteral("500"));
    QCOMPARE(f.combo("Combo1", 4)->currentText(), QStringLiteral("3s"));
}

// Index-to-value mappings taken from these picks: rate stores index + 1 (3 gives 4); first digit
// time stores twice the index (10 gives 20); first digit delay index 0 stores 2; star/hash index 3
// stores 20. The D key, call alert, group code and auto reset boxes store the index itself.
// Clicking the check box stores side tone 1.
void TestFrmDtmf::listsStore()
{
    Fixture f;
    f.open();
    Fixture::pick(f.combo("Combo1", 0), 3);
    QCOMPARE(int(f.dtmf().dtmfRate), 4);
    Fixture::pick(f.combo("Combo1", 1), 10);
    QCOMPARE(int(f.dtmf().firstDigitTime), 20);
    Fixture::pick(f.combo("Combo1", 2), 0);
    QCOMPARE(int(f.dtmf().firstDigitDelay), 2);
    Fixture::pick(f.combo("Combo1", 3), 3);
    QCOMPARE(int(f.dtmf().starHashTime), 20);
    Fixture::pick(f.combo("Combo1", 4), 16);
    QCOMPARE(int(f.dtmf().dKeySetting), 16);
    Fixture::pick(f.combo("Combo2", 1), 2);
    QCOMPARE(int(f.dtmf().callAlertMode), 2);
    Fixture::pick(f.combo("Combo2", 4), 5);
    QCOMPARE(int(f.dtmf().groupCode), 5);
    Fixture::pick(f.combo("Combo2", 5), 9);
    QCOMPARE(int(f.dtmf().autoResetTime), 9);
    clickButton(f.find<QCheckBox>(QStringLiteral("Check1")));
    QCOMPARE(int(f.dtmf().sideTone), 1);
}

// Five bytes at 2144 hold "1234567890" two digits to a byte, and 2152 holds the length. Lengths 3
// and 10 are shown as they are. Lengths 2 and 11 are out of range and shown as 3 digits, so the
// stored length follows what is shown.
void TestFrmDtmf::idCodeFromTheImage_data()
{
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2") << 2 << "123";
    QTest::newRow("11") << 11 << "123";
    QTest::newRow("3") << 3 << "123";
    QTest::newRow("10") << 10 << "1234567890";
}

void TestFrmDtmf::idCodeFromTheImage()
{
    QFETCH(int, lengthByte);
    QFETCH(QString, shown);
    Fixture f;
    RadioImage img = testing::imageWith(2144, "12 34 56 78 90");
    img.set(2152, quint8(lengthByte));
    decodeDtmf(img, f.dtmf());
    f.open();
    QCOMPARE(f.idBox()->text(), shown);
    QCOMPARE(int(f.dtmf().idCodeLen), shown.size());
}

// Fewer than three digits become "000". An eleventh digit is not kept. Letters are dropped as
// typed. An empty box also becomes "000".
void TestFrmDtmf::idCodeCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("12") << "12"
                        << "000";
    QTest::newRow("1234567890") << "1234567890"
                                << "1234567890";
    QTest::newRow("eleven keys") << "12345678901"
                                 << "1234567890";
    QTest::newRow("letters dropped") << "1a2b3"
                                     << "123";
    QTest::newRow("nothing") << ""
                             << "000";
}

// Typing nothing only focuses the box, and focusing selects all of it, so one Backspace clears it.
// The new keys are not stored until focus leaves the box, which is when the check runs.
void TestFrmDtmf::idCodeCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    f.dtmf().idCode = QStringLiteral("555");
    f.open();
    f.activate();
    f.type(f.idBox(), QString());
    QTRY_COMPARE(f.idBox()->selectedText(), QStringLiteral("555")); // focus selects all
    QTest::keyClick(f.idBox(), Qt::Key_Backspace);
    QTest::keyClicks(f.idBox(), typed);
    QCOMPARE(f.dtmf().idCode, QStringLiteral("555")); // stored when left
    f.text1(2)->setFocus();                           // leave the box
    QCOMPARE(f.idBox()->text(), kept);
    QCOMPARE(f.dtmf().idCode, kept);
    QCOMPARE(int(f.dtmf().idCodeLen), kept.size());
}

// Return runs the same check as leaving the box: "12" is too short and becomes "000". It also
// moves focus to the next box, Text1(2).
void TestFrmDtmf::idCodeOnEnter()
{
    Fixture f;
    f.open();
    f.activate();
    f.type(f.idBox(), QStringLiteral("12"));
    QTest::keyClick(f.idBox(), Qt::Key_Return);
    QCOMPARE(f.dtmf().idCode, QStringLiteral("000"));
    QCOMPARE(f.idBox()->text(), QStringLiteral("000"));
    QCOMPARE(QApplication::focusWidget(), f.text1(2)); // Enter moves on
}

// validateControls checks the box that still has focus without moving it, so a valid "4567" is
// stored as typed. A one-digit code becomes "000", which encodes as five zero bytes with length 3
// at 2152.
void TestFrmDtmf::idCodeBeforeWrite()
{
    Fixture f;
    f.open();
    f.activate();
    f.type(f.idBox(), QStringLiteral("4567"));
    QCOMPARE(QApplication::focusWidget(), f.idBox());
    f.page->validateControls(); // what the main window does before a write
    QCOMPARE(f.dtmf().idCode, QStringLiteral("4567"));
    QCOMPARE(int(f.dtmf().idCodeLen), 4);
    f.idBox()->selectAll();
    QTest::keyClicks(f.idBox(), QStringLiteral("9"));
    f.page->validateControls();
    QCOMPARE(f.dtmf().idCode, QStringLiteral("000"));
    encodeImage(f.ctx.ws);
    QCOMPARE(testing::hexAt(f.ctx.ws.image, 2144, 5), QByteArray("00 00 00 00 00"));
    QCOMPARE(int(f.ctx.ws.image.at(2152)), 3);
}

// Lowercase letters are entered as uppercase and stored at once. In the encoded image, each code
// slot holds eight bytes of digits packed two to a byte, followed by a length byte. An odd last
// digit leaves a low nibble of 0, and unused bytes stay FF.
void TestFrmDtmf::codeTypedAndEncoded()
{
    Fixture f;
    f.open();
    f.activate();
    f.type(f.text2(0), QStringLiteral("12*#a"));
    QCOMPARE(f.text2(0)->text(), QStringLiteral("12*#A"));
    QCOMPARE(f.dtmf().codeMemory[0].digits, QStringLiteral("12*#A"));
    QCOMPARE(int(f.dtmf().codeMemory[0].len), 5);
    f.type(f.text1(0), QStringLiteral("1"));
    f.type(f.text1(3), QStringLiteral("DD"));
    encodeImage(f.ctx.ws);
    QCOMPARE(testing::hexAt(f.ctx.ws.image, 0x900, 16),
             QByteArray("12 EF A0 FF FF FF FF FF 05 FF FF FF FF FF FF FF"));
    QCOMPARE(testing::hexAt(f.ctx.ws.image, 0x8C0, 9), QByteArray("10 FF FF FF FF FF FF FF 01"));
    QCOMPARE(testing::hexAt(f.ctx.ws.image, 0x8F0, 9), QByteArray("DD FF FF FF FF FF FF FF 02"));
}

// The row with all keys shows the box holds at most 16 characters: twenty keys go in and sixteen
// are kept, with a to d uppercased. e, + and blanks are dropped, not replaced.
void TestFrmDtmf::codeKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entered");
    QTest::newRow("b") << "b"
                       << "B";
    QTest::newRow("e") << "e"
                       << "";
    QTest::newRow("+") << "+"
                       << "";
    QTest::newRow("all") << "0123456789abcdABCD*#"
                         << "0123456789ABCDAB";
    QTest::newRow("blank and letters") << "1 x2Y"
                                       << "12";
}

void TestFrmDtmf::codeKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, entered);
    Fixture f;
    f.open();
    f.activate();
    f.type(f.text2(5), typed);
    QCOMPARE(f.text2(5)->text(), entered);
    QCOMPARE(f.dtmf().codeMemory[5].digits, entered);
    QCOMPARE(int(f.dtmf().codeMemory[5].len), entered.size());
}

// Select-all, copy, cut and paste shortcuts leave the text alone, so clipboard text never enters a
// code. é is dropped too.
void TestFrmDtmf::codeLimits()
{
    Fixture f;
    f.open();
    f.activate();
    // Keys above code 127 and the clipboard keys are dropped.
    f.type(f.text1(2), QStringLiteral("1"));
    QTest::keyClick(f.text1(2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.text1(2), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.text1(2), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.text1(2)->text(), QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(f.text1(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.text1(2)->text(), QStringLiteral("1"));
    QTest::sendKeyEvent(QTest::Click, f.text1(2), Qt::Key_Eacute, QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    QCOMPARE(f.text1(2)->text(), QStringLiteral("1"));
    // Backspace passes.
    QTest::keyClick(f.text1(2), Qt::Key_End);
    // Backspace removes the stun code's only digit, so its stored length drops to 0 at once.
    QTest::keyClick(f.text1(2), Qt::Key_Backspace);
    QCOMPARE(f.dtmf().stunCode.len, qint16(0));
    // An ID code box holds digits only.
    f.type(f.idBox(), QStringLiteral("*#A"));
    QCOMPARE(f.idBox()->text(), f.ctx.ws.doc.dtmf.idCode.left(3));
}

// The length byte 0x11 is 17, more than the sixteen digits a slot holds. The memory is shown empty
// and stored with length 0, whatever digits the slot has.
void TestFrmDtmf::longSlotLengthIsEmpty()
{
    Fixture f;
    RadioImage img = testing::imageWith(0x900, "12 34 56 78 90 12 34 56 11");
    decodeDtmf(img, f.dtmf());
    f.open();
    QCOMPARE(f.text2(0)->text(), QString());
    QCOMPARE(int(f.dtmf().codeMemory[0].len), 0);
}

// Memories 3 and 7 are filled, and channel 1 auto-dials memory 3. The channel dialog's two
// auto-dial lists show "Off" followed by the filled memory numbers. Emptying memory 3 from the
// DTMF page must reach the open dialog.
void TestFrmDtmf::emptyingAMemoryRebuildsAutoDialLists()
{
    Fixture f;
    // The record is written as {length, digits}, kept in step: length 2 for "12" and 1 for "9".
    f.dtmf().codeMemory[2] = {2, QStringLiteral("12")};
    f.dtmf().codeMemory[6] = {1, QStringLiteral("9")};
    ChannelRecord &r = putChannel(f.ctx, 1, QStringLiteral("43612500"));
    r.autoDial1 = 3;
    f.shell.openPage(QStringLiteral("FrmCHInfoEdit"));
    auto *dialog = qobject_cast<FrmCHInfoEdit *>(f.shell.page(QStringLiteral("FrmCHInfoEdit")));
    QVERIFY(dialog);
    auto *dial1 = dialog->findChild<QComboBox *>(QStringLiteral("Combo2(8)"));
    auto *dial2 = dialog->findChild<QComboBox *>(QStringLiteral("Combo2(10)"));
    const auto items = [](QComboBox *c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    QCOMPARE(items(dial1), QStringList({"Off", "3", "7"}));
    QCOMPARE(dial1->currentText(), QStringLiteral("3"));

    f.open();
    f.activate();
    f.type(f.text2(2), QString());
    QTest::keyClick(f.text2(2), Qt::Key_End);
    // The first Backspace leaves "1", so memory 3 is still filled and the lists are unchanged.
    // Only the second empties it. The lists then drop 3, and dial 1, which had chosen 3, falls
    // back to "Off".
    QTest::keyClick(f.text2(2), Qt::Key_Backspace);
    QCOMPARE(items(dial1), QStringList({"Off", "3", "7"})); // still filled
    QTest::keyClick(f.text2(2), Qt::Key_Backspace);
    QCOMPARE(items(dial1), QStringList({"Off", "7"}));
    QCOMPARE(items(dial2), QStringList({"Off", "7"}));
    QCOMPARE(dial1->currentText(), QStringLiteral("Off"));
    // Filling memory 1 adds it.
    f.type(f.text2(0), QStringLiteral("5"));
    QCOMPARE(items(dial2), QStringList({"Off", "1", "7"}));
    // A closed dialog hears nothing more.
    dialog->close();
    QTRY_VERIFY(!f.shell.page(QStringLiteral("FrmCHInfoEdit")));
    f.type(f.text2(1), QStringLiteral("5"));
}

// Return on the tab strip moves focus to the first box on the tab, Combo1(0). Return there moves
// on to Combo1(1).
void TestFrmDtmf::enterOnTheTabStrip()
{
    Fixture f;
    f.open();
    f.activate();
    QTabBar *bar = f.find<QTabWidget>(QStringLiteral("SSTab1"))->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.combo("Combo1", 0));
    QTest::keyClick(f.combo("Combo1", 0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.combo("Combo1", 1));
}

// Lock mode turns off every combo box, line edit and the side tone check box. Only the tab widget
// stays on.
void TestFrmDtmf::lockMode()
{
    Fixture f;
    f.ctx.settings.lock = 1;
    f.open();
    for (QComboBox *c : f.page->findChildren<QComboBox *>())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    for (QLineEdit *e : f.page->findChildren<QLineEdit *>())
        QVERIFY2(!e->isEnabled(), qPrintable(e->objectName()));
    QVERIFY(!f.find<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
    // The tabs still turn, to look.
    QVERIFY(f.find<QTabWidget>(QStringLiteral("SSTab1"))->isEnabled());
}

// The help button asks the shell for topic 3300. Close destroys the page, and QTRY waits until the
// QPointer reads null.
void TestFrmDtmf::help()
{
    Fixture f;
    f.open();
    clickButton(f.find<QPushButton>(QStringLiteral("CommandHelp")));
    QCOMPARE(f.shell.help, QList<int>({3300}));
    clickButton(f.find<QPushButton>(QStringLiteral("CommandClose")));
    QTRY_VERIFY(!f.page);
}

// Reuses the English and Chinese rows, so names are checked in both languages.
void TestFrmDtmf::accessibleNames_data()
{
    captionsAndLists_data();
}

void TestFrmDtmf::accessibleNames()
{
    QFETCH(int, language);
    Fixture f(language);
    f.open();
    const auto labels = f.page->findChildren<QLabel *>();
    // Every label must have a buddy, and the buddy's accessible name must contain the label's
    // caption.
    for (QLabel *l : labels) {
        QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        QVERIFY(l->buddy()->accessibleName().contains(l->text()));
    }
    for (QWidget *w : f.page->findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QAbstractButton *>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    // A code memory box is named by its tab caption, text 18004, followed by its memory number.
    // Text2(0) is memory 1.
    QCOMPARE(f.text2(0)->accessibleName(), f.ctx.texts.text(18004) + QStringLiteral(" 1"));
}

QTEST_MAIN(TestFrmDtmf)
#include "tst_frm_dtmf.moc"
