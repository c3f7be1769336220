// The FM radio presets page: what an entry stores, the grid's editor keys and
// Enter navigation, and lock mode.
#include "features/ui/frequency_grid.h"
#include "features/ui/frm_radio.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Opens the editor of a preset row, replaces its text by typing, presses Enter.
QLineEdit *typeInto(FrmRadio &page, int row, const QString &typed, bool enter = true)
{
    // Column 1 holds the frequency. Column 0 holds the row number, as captionsAndNames shows.
    page.grid()->enterCell(row, 1);
    QLineEdit *editor = page.grid()->activeEditor();
    // No editor opens under lock, so the helper returns null there.
    if (!editor)
        return nullptr;
    // Selecting all and then pressing Backspace removes the old text, so the typed text replaces
    // it rather than being appended.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    // With enter false the edit stays pending in the open editor.
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
    return editor;
}
QString cell(FrmRadio &page, int row)
{
    // The model's display text for the frequency cell, which is what the grid shows.
    return page.grid()->model()->index(row, 1).data().toString();
}
} // namespace

class TestFrmRadio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryStores_data();
    void entryStores();
    void editorKeys();
    void enterWrapsToFirstRow();
    void reenteringKeepsValue();
    void validateStoresPendingEdit();
    void lockLeavesGridReadOnly();
    void captionsAndNames_data();
    void captionsAndNames();
};

void TestFrmRadio::entryStores_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Values round to the nearest 0.05 (87.52 to 87.50, 87.53 to 87.55) and are clamped to 76 to
    // 108. They are stored as eight digits of value × 100000, so 100.1 gives "10010000". Text that
    // is not a number becomes 76.
    QTest::newRow("87.52 rounds down") << "87.52"
                                       << "08750000"
                                       << "87.50000";
    QTest::newRow("87.53 rounds up") << "87.53"
                                     << "08755000"
                                     << "87.55000";
    QTest::newRow("75 below the band") << "75"
                                       << "07600000"
                                       << "76.00000";
    QTest::newRow("120 above the band") << "120"
                                        << "10800000"
                                        << "108.00000";
    QTest::newRow("8.7.5 not a number") << "8.7.5"
                                        << "07600000"
                                        << "76.00000";
    QTest::newRow("100.1") << "100.1"
                           << "10010000"
                           << "100.10000";
}

void TestFrmRadio::entryStores()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(typeInto(page, 4, typed));
    const FmPreset &p = g.ctx.ws.doc.fmPresets[4];
    QCOMPARE(p.freq, stored);
    QCOMPARE(p.empty, qint16(0));
    QCOMPARE(cell(page, 4), shown);
    // Enter stores the value and moves the current cell down one row, from 4 to 5.
    QCOMPARE(page.grid()->currentIndex().row(), 5);

    // Emptying the cell marks the preset as not in use.
    QVERIFY(typeInto(page, 4, QString()));
    QCOMPARE(g.ctx.ws.doc.fmPresets[4].empty, qint16(1));
    QCOMPARE(g.ctx.ws.doc.fmPresets[4].freq, QString());
    QCOMPARE(cell(page, 4), QString());
    // An emptied cell is accepted without any prompt.
    QCOMPARE(g.ctx.prompt.shown().size(), 0);
}

void TestFrmRadio::editorKeys()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The editor is left open so that more keys can be sent before Enter.
    QLineEdit *editor = typeInto(page, 0, QStringLiteral("9a5-"), false);
    QVERIFY(editor);
    // Sent as raw event text, as typeText does on the message page, since no key code makes é.
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(editor, &accent);
    QTest::keyClicks(editor, QStringLiteral(".1234"));
    QCOMPARE(editor->objectName(), QStringLiteral("Text1"));
    // Digits and "." only, at most six characters.
    QCOMPARE(editor->text(), QStringLiteral("95.123"));
    QTest::keyClick(editor, Qt::Key_Return);
    // 95.123 rounds to 95.10, which is stored as "09510000".
    QCOMPARE(g.ctx.ws.doc.fmPresets[0].freq, QStringLiteral("09510000"));
}

void TestFrmRadio::enterWrapsToFirstRow()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Row 19 is the last row. Enter wraps to row 0 and opens its editor there.
    QVERIFY(typeInto(page, 19, QStringLiteral("90")));
    QCOMPARE(g.ctx.ws.doc.fmPresets[19].freq, QStringLiteral("09000000"));
    QCOMPARE(page.grid()->currentIndex(), page.grid()->model()->index(0, 1));
    QVERIFY(page.grid()->activeEditor());
}

void TestFrmRadio::reenteringKeepsValue()
{
    GuiTestContext g;
    // Each preset is {empty flag, stored digits}. Row 3 is marked unused, and row 4 holds digits
    // the grid cannot read.
    g.ctx.ws.doc.fmPresets[2] = {0, QStringLiteral("08755000")};
    g.ctx.ws.doc.fmPresets[3] = {1, QStringLiteral("09000000")};
    g.ctx.ws.doc.fmPresets[4] = {0, QStringLiteral("9X.1")};
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(cell(page, 2), QStringLiteral("87.55000"));
    // Not in use, or damaged: an empty cell.
    QCOMPARE(cell(page, 3), QString());
    QCOMPARE(cell(page, 4), QString());
    page.grid()->enterCell(2, 1);
    QLineEdit *editor = page.grid()->activeEditor();
    QVERIFY(editor);
    // The editor shows the value with three decimals, "87.550", which is six characters and fits
    // its limit.
    QCOMPARE(editor->text(), QStringLiteral("87.550"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    // The last 0 is replaced by 0. Storing the edited text yields the same digits, so re-entering
    // a value does not change it.
    QTest::keyClicks(editor, QStringLiteral("0"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(g.ctx.ws.doc.fmPresets[2].freq, QStringLiteral("08755000"));
}

void TestFrmRadio::validateStoresPendingEdit()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(typeInto(page, 7, QStringLiteral("88.8"), false));
    // Before a commit the document is untouched, and preset 7 is still marked empty.
    QCOMPARE(g.ctx.ws.doc.fmPresets[7].empty, qint16(1));
    // validateControls commits the cell that is still being edited.
    page.validateControls();
    QCOMPARE(g.ctx.ws.doc.fmPresets[7].freq, QStringLiteral("08880000"));
    // Clicking another cell stores the one being left.
    QVERIFY(typeInto(page, 8, QStringLiteral("99"), false));
    // Clicking row 1 commits the pending edit in row 8.
    QTest::mouseClick(page.grid()->viewport(), Qt::LeftButton, {},
                      page.grid()->visualRect(page.grid()->model()->index(1, 1)).center());
    QCOMPARE(g.ctx.ws.doc.fmPresets[8].freq, QStringLiteral("09900000"));

    // Closing a page stores the cell being edited (a page deletes itself).
    QPointer<FrmRadio> closing = new FrmRadio(g.ctx, shell);
    closing->show();
    QVERIFY(QTest::qWaitForWindowExposed(closing));
    QVERIFY(typeInto(*closing, 9, QStringLiteral("101"), false));
    closing->close();
    QCOMPARE(g.ctx.ws.doc.fmPresets[9].freq, QStringLiteral("10100000"));
    QTRY_VERIFY(!closing);
}

void TestFrmRadio::lockLeavesGridReadOnly()
{
    GuiTestContext g;
    g.ctx.settings.lock = 1;
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.grid()->enterCell(0, 1);
    // No editor opens under lock.
    QVERIFY(!page.grid()->activeEditor());
    // Writes through the model are refused under lock, so setData returns false.
    QVERIFY(!page.grid()->model()->setData(page.grid()->model()->index(0, 1), "90"));
    QCOMPARE(g.ctx.ws.doc.fmPresets[0].empty, qint16(1));
}

void TestFrmRadio::captionsAndNames_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmRadio::captionsAndNames()
{
    QFETCH(int, language);
    GuiTestContext g(language);
    FakeShell shell(g.ctx);
    FrmRadio page(g.ctx, shell);
    const LanguageTexts &t = g.ctx.texts;
    QCOMPARE(page.objectName(), QStringLiteral("FrmRadio"));
    QCOMPARE(page.windowTitle(), t.text(17000));
    QAbstractItemModel *m = page.grid()->model();
    QCOMPARE(m->rowCount(), 20);
    QCOMPARE(m->columnCount(), 2);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), t.text(17001));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), t.text(17002));
    // Column 0 numbers the rows from 1, so row 19 shows "20".
    QCOMPARE(m->index(19, 0).data().toString(), QStringLiteral("20"));
    // The accessible text of a frequency cell is the column caption, a blank and the row number.
    QCOMPARE(m->index(19, 1).data(Qt::AccessibleTextRole).toString(),
             t.text(17002) + QStringLiteral(" 20"));
    QCOMPARE(page.grid()->accessibleName(), t.text(17000));
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(), t.text(9023));
}

QTEST_MAIN(TestFrmRadio)
#include "tst_frm_radio.moc"
