// The language dialog on real widgets: what OK changes and writes.
#include "app/ini_file.h"
#include "app/ui/frm_set_language.h"
#include "support/gui_test_context.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

// Each private slot runs as one test; QtTest runs ok once for every row that ok_data adds.
class TestFrmSetLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions();
    void ok_data();
    void ok();
    void cancelWritesNothing();
};

// Every caption is looked up by number in the context's text table, so the checks hold for
// whichever language the context loaded rather than for fixed strings.
void TestFrmSetLanguage::captions()
{
    GuiTestContext t;
    FrmSetLanguage d(t.ctx);
    const LanguageTexts &x = t.ctx.texts;
    QCOMPARE(d.objectName(), QStringLiteral("FrmSetLanguage"));
    QCOMPARE(d.windowTitle(), x.text(23000));
    auto *label = d.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *combo = d.findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(label->text(), x.text(23001));
    // The buddy link lets the label's shortcut move focus to the combo, and the combo's accessible
    // name repeats the label text.
    QCOMPARE(label->buddy(), combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), x.text(23002));
    QCOMPARE(combo->itemText(1), x.text(23003));
    QCOMPARE(combo->accessibleName(), x.text(23001));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CommandOK"))->text(), x.text(9017));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CommandCancel"))->text(), x.text(9018));
    QCOMPARE(d.accessibleName(), x.text(23000));
}

// start is the language number saved before the dialog opens, entry is the combo index picked, and
// written is the number expected in the setup file, which is entry plus one: entry 1 writes "2"
// and selects chinese.ini.
void TestFrmSetLanguage::ok_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written");
    QTest::newRow("same English") << 1 << 0 << false << "english.ini"
                                  << "1";
    QTest::newRow("same Chinese") << 2 << 1 << false << "chinese.ini"
                                  << "2";
    QTest::newRow("to Chinese") << 1 << 1 << true << "chinese.ini"
                                << "2";
    QTest::newRow("to English") << 2 << 0 << true << "english.ini"
                                << "1";
    // A value outside the list shows English; OK makes it a real choice.
    QTest::newRow("from 3") << 3 << 0 << true << "english.ini"
                            << "1";
}

void TestFrmSetLanguage::ok()
{
    QFETCH(int, start);
    QFETCH(int, entry);
    QFETCH(bool, changed);
    QFETCH(QString, file);
    QFETCH(QString, written);
    // Start 3 is given the same context argument as start 1.
    GuiTestContext t(start == 2 ? 2 : 1);
    // Both numbers begin equal so the test can tell which one OK moves.
    t.ctx.settings.currentLanguage = t.ctx.settings.shownLanguage = start;
    FrmSetLanguage d(t.ctx);
    auto *combo = d.findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(combo->currentIndex(), start == 2 ? 1 : 0);
    combo->setCurrentIndex(entry);
    // Shown before the click so that the visibility check afterwards proves OK closed it.
    d.show();
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("CommandOK")), Qt::LeftButton);

    QVERIFY(!d.isVisible());
    QCOMPARE(d.languageChanged(), changed);
    QCOMPARE(t.ctx.settings.currentLanguage, entry + 1);
    QCOMPARE(t.ctx.settings.shownLanguage,
             start); // the old language until the main window re-captions
    QCOMPARE(t.ctx.settings.languageFile, file);
    QCOMPARE(
        IniFile(t.mySetup()).value(QStringLiteral("language"), QStringLiteral("CurrentLanguage")),
        written);
    // Texts and help file are compared only on a change: title number 23000 must match a table
    // loaded fresh from the new language's path.
    if (changed) {
        const LanguageTexts expected(t.ctx.settings.languagePathFor(entry + 1));
        QCOMPARE(t.ctx.texts.text(23000), expected.text(23000));
        QVERIFY(t.ctx.settings.helpFile().endsWith(entry == 1
                                                       ? QStringLiteral("help/zh/index.html")
                                                       : QStringLiteral("help/en/index.html")));
    }
}

// Escape closes the dialog like Cancel, so the pick of index 1 is dropped and English stays.
void TestFrmSetLanguage::cancelWritesNothing()
{
    GuiTestContext t;
    FrmSetLanguage d(t.ctx);
    d.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(1);
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QVERIFY(!d.languageChanged());
    QCOMPARE(t.ctx.settings.currentLanguage, 1);
    QCOMPARE(t.ctx.settings.languageFile, QStringLiteral("english.ini"));
    // The setup file does not even exist, so nothing was written.
    QVERIFY(!QFileInfo::exists(t.mySetup()));
}

QTEST_MAIN(TestFrmSetLanguage)
#include "tst_frm_set_language.moc"
