// The radio information page: what it shows of a radio-information read and
// that it takes no input.
#include "document/data_file.h"
#include "document/image_codec.h"
#include "features/ui/frm_radio_info.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Looks a text box up by its indexed object name Text1(i). Text1(4) is a QPlainTextEdit rather
// than a QLineEdit, so the tests fetch it on its own.
QLineEdit *box(QWidget *page, int i)
{
    return page->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i));
}

// The workspace after a radio-information read of these bytes.
void readInfo(Workspace &ws, const QByteArray &tail, const QByteArray &area)
{
    // leftJustified pads the tail with 0xFF up to 16 bytes and does not cut a longer one. The
    // empty tail in erasedAreaShowsEmptyTexts therefore becomes sixteen 0xFF bytes at 0x0B00.
    ws.image.setBytes(0x0B00, tail.leftJustified(16, char(0xFF)));
    ws.radioInfoArea = area;
    // Decoding comes after both writes so that it sees the image bytes and the area together. Its
    // result is what the page shows and what ws.radioInfo holds.
    decodeRadioInfo(ws);
}
} // namespace

// Each slot builds its own GuiTestContext, shell and page, so no state passes from one test to the
// next.
class TestFrmRadioInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsWhatTheRadioSaid();
    void erasedAreaShowsEmptyTexts();
    void sevenCharacterModelCode();
    void takesNoInput();
    void refreshShowsNewRead();
    void captionsAndHelp_data();
    void captionsAndHelp();
};

// Text is put at fixed offsets of an otherwise erased area, and each piece is expected in its own
// box.
void TestFrmRadioInfo::showsWhatTheRadioSaid()
{
    GuiTestContext g;
    QByteArray area(496, char(0xFF));
    area.replace(0, 4, "CN01");
    area.replace(16, 8, "B2026-07");
    area.replace(32, 4, "C042");
    // The 0xFF after "AB12" is expected to end the text, so box 1 reads "AB12" and not five
    // characters.
    area.replace(48, 5, QByteArray("AB12\xff", 5));
    area.replace(96, 9, QByteArray("LCD fault"));
    area.replace(432, 7, QByteArray("DLR-007"));
    // A NUL ends a text as well: "Tech\0" is shown as "Tech".
    area.replace(480, 5, QByteArray("Tech\0", 5));
    readInfo(g.ctx.ws, QByteArray("KQ517\0\0\x00", 8), area);
    FakeShell shell(g.ctx);
    FrmRadioInfo page(g.ctx, shell);
    QCOMPARE(box(&page, 0)->text(), QStringLiteral("CN01"));
    QCOMPARE(box(&page, 1)->text(), QStringLiteral("AB12"));
    QCOMPARE(page.findChild<QPlainTextEdit *>(QStringLiteral("Text1(4)"))->toPlainText(),
             QStringLiteral("LCD fault"));
    // Nothing written in this test is meant for box 5. The erased-area test expects the same
    // "V2.00", so this box does not follow the area text.
    QCOMPARE(box(&page, 5)->text(), QStringLiteral("V2.00"));
    QCOMPARE(box(&page, 6)->text(), QStringLiteral("B2026-07"));
    QCOMPARE(box(&page, 7)->text(), QStringLiteral("C042"));
    QCOMPARE(box(&page, 8)->text(), QStringLiteral("DLR-007"));
    QCOMPARE(box(&page, 11)->text(), QStringLiteral("Tech"));
    auto *band = page.findChild<QComboBox *>(QStringLiteral("Combo1(1)"));
    // The band list holds 18 entries. With this tail the first entry is the one selected.
    QCOMPARE(band->count(), 18);
    QCOMPARE(band->itemText(0), QStringLiteral("400 - 480 MHz"));
    QCOMPARE(band->itemText(17), QStringLiteral("300 - 350 MHz"));
    QCOMPARE(band->currentText(), QStringLiteral("400 - 480 MHz"));
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("Combo1(0)"))->currentText(),
             QStringLiteral("KQ-M52T"));
}

// With every byte 0xFF, each text box is expected to be empty. Box 5 is the exception, and box 4
// is the plain text edit checked on its own.
void TestFrmRadioInfo::erasedAreaShowsEmptyTexts()
{
    GuiTestContext g;
    readInfo(g.ctx.ws, QByteArray(), QByteArray(496, char(0xFF)));
    FakeShell shell(g.ctx);
    FrmRadioInfo page(g.ctx, shell);
    for (int i : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11})
        QVERIFY2(box(&page, i)->text().isEmpty(), qPrintable(QString::number(i)));
    QVERIFY(page.findChild<QPlainTextEdit *>(QStringLiteral("Text1(4)"))->toPlainText().isEmpty());
    QCOMPARE(box(&page, 5)->text(), QStringLiteral("V2.00"));
}

void TestFrmRadioInfo::sevenCharacterModelCode()
{
    GuiTestContext g;
    // Seven letters and a NUL; modelText keeps all seven.
    readInfo(g.ctx.ws, QByteArray("ABCDEFG\x00", 8), QByteArray(496, char(0xFF)));
    QCOMPARE(g.ctx.ws.radioInfo.modelText, QStringLiteral("ABCDEFG"));
    FakeShell shell(g.ctx);
    FrmRadioInfo page(g.ctx, shell);
    // A model this program does not know is still shown as the radio said.
    QVERIFY(page.findChild<QComboBox *>(QStringLiteral("Combo1(0)"))
                ->currentText()
                .contains(QStringLiteral("ABCDEFG")));
}

void TestFrmRadioInfo::takesNoInput()
{
    GuiTestContext g;
    QByteArray area(496, char(0xFF));
    area.replace(48, 4, "SN77");
    readInfo(g.ctx.ws, QByteArray("KQ517\0\0\0", 8), area);
    // The document is serialized before the page exists, so the final comparison covers both
    // opening and typing.
    const QByteArray document = serializeDocument(g.ctx.ws.doc);
    FakeShell shell(g.ctx);
    FrmRadioInfo page(g.ctx, shell);
    page.show();
    // The boxes are read-only (their text can be selected and copied), the
    // lists disabled.
    for (QLineEdit *e : page.findChildren<QLineEdit *>())
        QVERIFY2(e->isReadOnly() || !e->isEnabled(), qPrintable(e->objectName()));
    QVERIFY(page.findChild<QPlainTextEdit *>(QStringLiteral("Text1(4)"))->isReadOnly());
    for (QComboBox *c : page.findChildren<QComboBox *>())
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QTest::keyClicks(box(&page, 1), QStringLiteral("XYZ"));
    QTest::keyClicks(page.findChild<QPlainTextEdit *>(QStringLiteral("Text1(4)")),
                     QStringLiteral("typed"));
    // Still empty, because the area held only 0xFF where box 4's text would be.
    QVERIFY(page.findChild<QPlainTextEdit *>(QStringLiteral("Text1(4)"))->toPlainText().isEmpty());
    // A Down key on a disabled list must not move it off index 0.
    QTest::keyClick(page.findChild<QComboBox *>(QStringLiteral("Combo1(1)")), Qt::Key_Down);
    QCOMPARE(box(&page, 1)->text(), QStringLiteral("SN77"));
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("Combo1(1)"))->currentIndex(), 0);
    // Neither the decoded workspace nor the saved document changes.
    QCOMPARE(g.ctx.ws.radioInfo.serialNo, QStringLiteral("SN77"));
    QCOMPARE(serializeDocument(g.ctx.ws.doc), document);
    // Close stays usable while every other control takes no input.
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("CommandClose"))->isEnabled());
}

// The page is built before the read, so it first shows the empty workspace. It shows the new
// values only through showByData.
void TestFrmRadioInfo::refreshShowsNewRead()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmRadioInfo page(g.ctx, shell);
    QByteArray area(496, char(0xFF));
    area.replace(448, 10, "2026-01-02");
    // This tail differs from the first test's only in its last byte, and the band shown is
    // expected to differ with it.
    readInfo(g.ctx.ws, QByteArray("KQ517\0\0\x08", 8), area);
    page.showByData();
    QCOMPARE(box(&page, 9)->text(), QStringLiteral("2026-01-02"));
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("Combo1(1)"))->currentText(),
             QStringLiteral("136 - 174 MHz"));
}

void TestFrmRadioInfo::captionsAndHelp_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmRadioInfo::captionsAndHelp()
{
    QFETCH(int, language);
    // The language number passed to the context selects the text table that t reads below.
    GuiTestContext g(language);
    FakeShell shell(g.ctx);
    FrmRadioInfo page(g.ctx, shell);
    const LanguageTexts &t = g.ctx.texts;
    QCOMPARE(page.windowTitle(), t.text(21000));
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), t.text(21001));
    // Every label names its control.
    const struct {
        int text;
        const char *control;
    } named[] = {{21002, "Text1(0)"},  {21003, "Text1(6)"},  {21004, "Text1(7)"},
                 {21005, "Combo1(0)"}, {21006, "Combo1(1)"}, {21007, "Text1(1)"},
                 {21008, "Text1(2)"},  {21009, "Text1(3)"},  {21010, "Text1(5)"},
                 {21013, "Text1(8)"},  {21014, "Text1(9)"},  {21015, "Text1(10)"},
                 {21016, "Text1(11)"}};
    // Each pair needs an existing control whose accessible name is the label text, plus some label
    // that both buddies it and shows that text.
    for (const auto &n : named) {
        QWidget *control = page.findChild<QWidget *>(QLatin1String(n.control));
        QVERIFY(control);
        QCOMPARE(control->accessibleName(), t.text(n.text));
        bool buddied = false;
        for (QLabel *l : page.findChildren<QLabel *>())
            buddied |= l->buddy() == control && l->text() == t.text(n.text);
        QVERIFY2(buddied, n.control);
    }
    // The plain text box has no single label. Its accessible name joins two texts with a space.
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("Text1(4)"))->accessibleName(),
             t.text(21011) + QLatin1Char(' ') + t.text(21012));
    clickButton(page.findChild<QPushButton *>(QStringLiteral("CommandHelp")));
    // One click records exactly one help request, with topic 3800.
    QCOMPARE(shell.help, QList<int>{3800});
}

QTEST_MAIN(TestFrmRadioInfo)
#include "tst_frm_radio_info.moc"
