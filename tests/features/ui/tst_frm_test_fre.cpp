// The test frequencies page: entries through the band rules, the packed
// bytes they become, Enter navigation, and the read-only tuning grid.
#include "features/test_freq_codec.h"
#include "features/ui/frequency_grid.h"
#include "features/ui/frm_test_fre.h"
#include "radio_data/radio_image.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Opens the cell's editor through the grid, clears what it held with select-all and Backspace,
// then types the text as key clicks so the page gets real input; with enter set, Return commits it
// and triggers the page's Enter navigation. Returns null when no editor opened, as on a read-only
// or locked grid, so callers wrap it in QVERIFY.
QLineEdit *typeInto(FrmTestFre &page, int row, int column, const QString &typed, bool enter = true)
{
    page.testGrid()->enterCell(row, column);
    QLineEdit *editor = page.testGrid()->activeEditor();
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
    return editor;
}
// Reads the model's display text, so checks see the formatted value such as 435.10000 rather than
// the document's stored digit string.
QString cell(FrequencyGridView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}
} // namespace

// Each slot builds its own GuiTestContext, FakeShell and page, so nothing carries over between
// tests; each _data slot feeds its test one row per fill byte or language.
class TestFrmTestFre : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryStoresPacked();
    void outOfBandWarnsOnce();
    void emptyCellEncodesErased();
    void erasedAndZeroSlotsShowEmpty_data();
    void erasedAndZeroSlotsShowEmpty();
    void enterNavigation();
    void tuningGridCannotBeEdited();
    void lockLeavesGridReadOnly();
    void captionsAndNames_data();
    void captionsAndNames();
};

// Traces one entry end to end: typing 435.1 stores 43510000 in the document, the grid shows it
// with five decimals as 435.10000, and the codec packs the digits two per byte at offset 2560 as
// 43 51 00 00. The image starts filled with 0xFF, so those four bytes can only come from the
// encoder.
void TestFrmTestFre::entryStoresPacked()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(typeInto(page, 0, 1, QStringLiteral("435.1")));
    QCOMPARE(g.ctx.ws.doc.testPairs[0].columnOneFre, QStringLiteral("43510000"));
    QCOMPARE(cell(page.testGrid(), 0, 1), QStringLiteral("435.10000"));
    RadioImage img(0xFF);
    encodeTestPairs(img, g.ctx.ws.doc.testPairs);
    QCOMPARE(img.bytes(2560, 4), QByteArray("\x43\x51\x00\x00", 4));
    QVERIFY(typeInto(page, 0, 2, QStringLiteral("412.5")));
    QCOMPARE(g.ctx.ws.doc.testPairs[0].columnTwoFre, QStringLiteral("41250000"));
    // No prompt at all shows that neither in-band entry raised a warning.
    QCOMPARE(g.ctx.prompt.shown().size(), 0);
}

// 500 lies above the context's band, so typing it shows exactly the one message 9021 and the entry
// is pulled to the band's top, stored as 48000000 and shown as 480.00000. The Ok is queued before
// typing because the warning comes up while typeInto is still sending keys; unanswered() of zero
// proves it was used.
void TestFrmTestFre::outOfBandWarnsOnce()
{
    GuiTestContext g; // 400 - 480 MHz
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    g.ctx.prompt.queueAnswer(QMessageBox::Ok);
    QVERIFY(typeInto(page, 3, 1, QStringLiteral("500")));
    QCOMPARE(g.ctx.prompt.shownTexts(), QStringList{g.ctx.texts.text(9021)});
    QCOMPARE(g.ctx.ws.doc.testPairs[3].columnOneFre, QStringLiteral("48000000"));
    QCOMPARE(cell(page.testGrid(), 3, 1), QStringLiteral("480.00000"));
    QCOMPARE(g.ctx.prompt.unanswered(), 0);
}

// Clearing a filled cell without Return must still commit: the slot becomes an empty string, the
// cell shows nothing, and the encoder writes four 0xFF bytes for pair 1's first column, 8 bytes
// past pair 0's at 2560. The image starts as 0x00, so the 0xFF can only come from the encoder.
void TestFrmTestFre::emptyCellEncodesErased()
{
    GuiTestContext g;
    g.ctx.ws.doc.testPairs[1].columnOneFre = QStringLiteral("43000000");
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(cell(page.testGrid(), 1, 1), QStringLiteral("430.00000"));
    QVERIFY(typeInto(page, 1, 1, QString(), false));
    // With no Return sent, validateControls is what commits the pending empty edit.
    page.validateControls();
    QCOMPARE(g.ctx.ws.doc.testPairs[1].columnOneFre, QString());
    QCOMPARE(cell(page.testGrid(), 1, 1), QString());
    RadioImage img(0x00);
    encodeTestPairs(img, g.ctx.ws.doc.testPairs);
    QCOMPARE(img.bytes(2568, 4), QByteArray(4, char(0xFF)));
}

// One row per image fill: 0xFF and 0x00.
void TestFrmTestFre::erasedAndZeroSlotsShowEmpty_data()
{
    QTest::addColumn<int>("fill");
    QTest::newRow("FF") << 0xFF;
    QTest::newRow("00") << 0x00;
}

// Decoding an image of one repeated byte must leave all 11 rows blank in both frequency columns
// and raise no prompt; the page is never shown, so the check goes through the model only.
void TestFrmTestFre::erasedAndZeroSlotsShowEmpty()
{
    QFETCH(int, fill);
    GuiTestContext g;
    const RadioImage img{quint8(fill)};
    decodeTestPairs(img, g.ctx.ws.doc.testPairs);
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    for (int row = 0; row < 11; ++row) {
        QCOMPARE(cell(page.testGrid(), row, 1), QString());
        QCOMPARE(cell(page.testGrid(), row, 2), QString());
    }
    QCOMPARE(g.ctx.prompt.shown().size(), 0);
}

// Return follows three rules: an empty first column jumps to the next row's first column, a filled
// first column moves right to column 2, and column 2 moves to the next row's first column, with
// row 10 wrapping to row 0. The last check shows a value typed in the final cell is stored before
// the wrap.
void TestFrmTestFre::enterNavigation()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    FrequencyGridView *grid = page.testGrid();
    // Empty first column of the last row: down, back to row 1.
    QVERIFY(typeInto(page, 10, 1, QString()));
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
    // A value in column 1: on to column 2; from column 2 to the next row.
    QVERIFY(typeInto(page, 4, 1, QStringLiteral("440")));
    QCOMPARE(grid->currentIndex(), grid->model()->index(4, 2));
    // Return on the editor the move opened, with nothing typed, still follows the column-2 rule.
    QTest::keyClick(grid->activeEditor(), Qt::Key_Return);
    QCOMPARE(grid->currentIndex(), grid->model()->index(5, 1));
    // Column 2 of the last row wraps to row 1.
    QVERIFY(typeInto(page, 10, 2, QStringLiteral("450")));
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
    QCOMPARE(g.ctx.ws.doc.testPairs[10].columnTwoFre, QStringLiteral("45000000"));
}

// The tuning grid shows the five pairs after the eleven test pairs and refuses every edit route:
// keyboard entry, a double click, the model's flags and setData, with the whole pair list compared
// before and after. setTestFrequency also rejects pair 12 and text not in eight-digit form, while
// an eight-digit value for pair 1 lands in testPairs[0], so that path numbers pairs from 1.
void TestFrmTestFre::tuningGridCannotBeEdited()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    FrequencyGridView *tuning = page.tuningGrid();
    QCOMPARE(tuning->model()->rowCount(), 5);
    // Pairs 12..16 as a new document holds them (column 1 is ColumnOneFre).
    QCOMPARE(cell(tuning, 0, 1), QStringLiteral("400.10000"));
    QCOMPARE(cell(tuning, 0, 2), QStringLiteral("400.00000"));
    const Document::TestPairs before = g.ctx.ws.doc.testPairs;
    tuning->enterCell(0, 1);
    QVERIFY(!tuning->activeEditor());
    QTest::mouseDClick(tuning->viewport(), Qt::LeftButton, {},
                       tuning->visualRect(tuning->model()->index(2, 2)).center());
    QVERIFY(!tuning->activeEditor());
    QVERIFY(!(tuning->model()->flags(tuning->model()->index(2, 2)) & Qt::ItemIsEditable));
    QVERIFY(!tuning->model()->setData(tuning->model()->index(2, 2), QStringLiteral("440")));
    QVERIFY(g.ctx.ws.doc.testPairs == before);
    // The write path refuses the tuning pairs and texts of other forms.
    QVERIFY(!g.ctx.features.setTestFrequency(12, 1, QStringLiteral("44000000")));
    QVERIFY(!g.ctx.features.setTestFrequency(1, 1, QStringLiteral("440")));
    QVERIFY(g.ctx.ws.doc.testPairs == before);
    QVERIFY(g.ctx.features.setTestFrequency(1, 1, QStringLiteral("44000000")));
    QCOMPARE(g.ctx.ws.doc.testPairs[0].columnOneFre, QStringLiteral("44000000"));
}

// With settings.lock set before the page is built, the test grid opens no editor and setData
// fails, so the new document's empty first slot stays empty.
void TestFrmTestFre::lockLeavesGridReadOnly()
{
    GuiTestContext g;
    g.ctx.settings.lock = 1;
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.testGrid()->enterCell(0, 1);
    QVERIFY(!page.testGrid()->activeEditor());
    QVERIFY(!page.testGrid()->model()->setData(page.testGrid()->model()->index(0, 1),
                                               QStringLiteral("440")));
    QCOMPARE(g.ctx.ws.doc.testPairs[0].columnOneFre, QString());
}

void TestFrmTestFre::captionsAndNames_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

// Captions are compared against the same numbered lookups the page uses, so the test holds for
// either language. Both grids share headers 19003 to 19005; row headers count from 1, so row 10
// shows 11; a cell's accessible text joins its column header and the 1-based row, so column 2 of
// row index 2 gives text 19005 plus " 3". The buddies tie each label to its grid.
void TestFrmTestFre::captionsAndNames()
{
    QFETCH(int, language);
    GuiTestContext g(language);
    FakeShell shell(g.ctx);
    FrmTestFre page(g.ctx, shell);
    const LanguageTexts &t = g.ctx.texts;
    QCOMPARE(page.windowTitle(), t.text(19000));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label1"))->text(), t.text(19001));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label1"))->buddy(), page.testGrid());
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label2"))->buddy(), page.tuningGrid());
    for (FrequencyGridView *grid : {page.testGrid(), page.tuningGrid()})
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), t.text(19003 + c));
    QCOMPARE(page.testGrid()->model()->rowCount(), 11);
    QCOMPARE(page.testGrid()->model()->index(10, 0).data().toString(), QStringLiteral("11"));
    QCOMPARE(page.testGrid()->model()->index(2, 2).data(Qt::AccessibleTextRole).toString(),
             t.text(19005) + QStringLiteral(" 3"));
    QCOMPARE(page.testGrid()->accessibleName(), t.text(19001));
}

QTEST_MAIN(TestFrmTestFre)
#include "tst_frm_test_fre.moc"
