// Undo and redo in the program: a cell edit, a batch Apply, a paste and a
// page field undone one by one back to the saved state and redone, with the
// menu naming each step; the keys, and what a text box keeps for itself;
// channel lists exported and imported through the File menu.
#include "app/ui/app_context.h"
#include "channels/ui/channel_command_runner.h"
#include "channels/ui/channel_grid_model.h"
#include "channels/ui/frm_ch_batch.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "document/data_file.h"
#include "features/ui/frm_scan.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace m52t;
using namespace m52t::gui;

// All slots share one program tree and one window through members: initTestCase builds the tree
// once, init makes a fresh context and window before each slot, and cleanup tears them down.
class TestUndoRedo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyKindOfEditUndoneAndRedone();
    void keysAndTextBoxes();
    void newDocumentClearsHistory();
    void lockModeDisablesUndo();
    void exportAndImportChannels();

private:
    QAction *action(const char *name) const
    {
        return m_window->findChild<QAction *>(QLatin1String(name));
    }
    frmCommChInfo *grid() const
    {
        // The grid page must already be open; init verifies it is non-null after startUp, so every
        // slot can dereference it.
        return qobject_cast<frmCommChInfo *>(m_window->page(QStringLiteral("frmCommChInfo")));
    }
    // Returns the text the model shows in a cell; a row with no channel shows an empty string,
    // which the undo checks rely on.
    QString cell(int row, int column) const { return grid()->gridModel()->cellText(row, column); }
    void clickCell(int row, int column)
    {
        // visualRect gives the cell in viewport coordinates, so the click must go to the viewport,
        // and the cell must be visible for its centre to be clickable.
        QTableView *view = grid()->gridView();
        const QRect rect = view->visualRect(grid()->gridModel()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Types a new RX into row (0-based) of the grid and presses Enter.
    void typeRx(int row, const QString &text)
    {
        clickCell(row, ChannelGridModel::GridRx);
        // QVERIFY in a void helper returns only from the helper, so after a failure here the
        // calling test continues and fails on its own later checks.
        auto *edit = qobject_cast<QLineEdit *>(grid()->activeEditor());
        QVERIFY(edit);
        // Select all followed by Backspace clears the old text, so the typed value replaces it
        // instead of being added to it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Return commits the editor; each committed cell is one history step, as keysAndTextBoxes
        // counts.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // True after any step away from the last save or snapshot; cleanup takes a snapshot so closing
    // has nothing to ask.
    bool modified() const { return isModified(m_ctx->ws, m_ctx->settings); }
    QString undoText(int step) const
    {
        // Fills the step's name into the undo template's %1, so the expected label follows the
        // loaded language file.
        return m_ctx->texts.text(10222).arg(m_ctx->texts.text(step));
    }
    QString redoText(int step) const
    {
        return m_ctx->texts.text(10223).arg(m_ctx->texts.text(step));
    }

    // Holds the program tree and every file the slots write, and lives for the whole test case.
    QTemporaryDir m_dir;
    QString m_app;
    std::unique_ptr<AppContext> m_ctx;
    // Cleanup resets the window before the context it was built on, and declaring it after m_ctx
    // keeps that order on destruction as well.
    std::unique_ptr<FrmMain> m_window;
    // Paths handed out by the CSV dialog hook, one per call; when the list is empty the hook
    // returns an empty string.
    QStringList m_csvAnswers;
    // The layout choice the hook reports through its out pointer when the caller passes one.
    bool m_nativeAnswer = false;
};

void TestUndoRedo::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the application's writable paths stay
    // apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_undo_redo"));
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    // Copies the shipped language files into the tree; a missing file fails initTestCase and with
    // it the whole run.
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

void TestUndoRedo::init()
{
    // A fresh context per slot keeps the history, the document and queued answers from leaking
    // into the next test.
    m_ctx = std::make_unique<AppContext>();
    m_ctx->load(m_app, false);
    m_ctx->prompt.setScripted(true);
    m_ctx->settings.habits = Habits();
    // Pasting without a prompt keeps the paste step free of questions, which the final
    // unanswered() check depends on.
    m_ctx->settings.habits.pasteNoPrompt = true;
    m_window = std::make_unique<FrmMain>(*m_ctx);
    registerPages(*m_window);
    // Replaces the CSV file dialog with the queued answers, so export and import run without user
    // input.
    m_window->documents().setCsvDialog([this](bool, const QString &, bool *native) {
        if (native)
            *native = m_nativeAnswer;
        return m_csvAnswers.isEmpty() ? QString() : m_csvAnswers.takeFirst();
    });
    m_window->startUp();
    m_window->show();
    m_window->activateWindow();
    // Key shortcuts and editor focus need the window to be active before any keys are sent.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(grid());
}

void TestUndoRedo::cleanup()
{
    takeSnapshot(m_ctx->ws, m_ctx->settings); // nothing to ask when closing
    m_window->close();
    m_window.reset();
    m_ctx.reset();
}

void TestUndoRedo::everyKindOfEditUndoneAndRedone()
{
    QAction *undo = action("mnuEditUndo");
    QAction *redo = action("mnuEditRedo");
    // The scan page writes back what its lists show as it opens: no step.
    m_window->openPage(QStringLiteral("FrmScan"));
    auto *scan = qobject_cast<FrmScan *>(m_window->page(QStringLiteral("FrmScan")));
    QVERIFY(scan);
    // Opening the scan page added nothing to the history.
    QCOMPARE(m_ctx->history.count(), 0);
    // The saved state.
    const QString path = m_dir.filePath(QStringLiteral("saved.dat"));
    // The save sets the state that modified() and the undo-to-saved check measure against.
    m_window->documents().setFileDialog([path](bool, const QString &) { return path; });
    QVERIFY(m_window->documents().fileSaveAs());
    QVERIFY(!modified());
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), m_ctx->texts.text(10220));
    // A copy of the saved document, kept for comparison after everything is undone.
    const Document saved = m_ctx->ws.doc;
    QVERIFY(m_ctx->ws.doc.channels.byNumber(1));
    m_window->openPage(QStringLiteral("frmCommChInfo"));

    // 1. a cell of the grid
    typeRx(1, QStringLiteral("437"));
    // The typed 437 is shown with five decimals.
    QCOMPARE(cell(1, ChannelGridModel::GridRx), QStringLiteral("437.00000"));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), undoText(kEditChannel));

    // 2. a batch Apply: every channel's power to the first entry
    m_ctx->settings.batchFlags.fill(0);
    // Clears every batch flag and sets one; the checks below look only at txPower.
    m_ctx->settings.batchFlags[4] = 1;
    {
        // The dialog lives in a block so it is destroyed before the document is checked.
        FrmCHBatch batch(*m_ctx, m_window.get());
        batch.show();
        auto *power = batch.findChild<QComboBox *>(QStringLiteral("Combo1(2)"));
        power->setCurrentIndex(0);
        clickButton(batch.findChild<QAbstractButton *>(QStringLiteral("CommandApply")));
    }
    QCOMPARE(int(m_ctx->ws.doc.channels.byNumber(1)->txPower), 0);
    QCOMPARE(int(m_ctx->ws.doc.channels.byNumber(2)->txPower), 0);
    // Remembers the shown power so the redo check can compare against it.
    const QString lowPower = cell(0, ChannelGridModel::GridPower);
    QCOMPARE(undo->text(), undoText(kEditBatchSetup));

    // 3. a paste of channel 2 onto position 5
    m_window->channelCommands().run(2, 0, 2);
    m_window->channelCommands().run(3, 0, 5);
    // Row 4 is channel 5, and it now shows channel 2's RX.
    QCOMPARE(cell(4, ChannelGridModel::GridRx), QStringLiteral("437.00000"));
    QCOMPARE(undo->text(), undoText(kEditPaste));

    // 4. a field of the scan page
    auto *mode = scan->findChild<QComboBox *>(QStringLiteral("Combo1(0)"));
    const int oldMode = mode->currentIndex();
    const ScanSettings oldScan = m_ctx->ws.doc.scan;
    // Picks an index that differs from the current one, so the change is a real edit.
    const int newMode = oldMode == 0 ? 1 : 0;
    mode->setCurrentIndex(newMode);
    // setCurrentIndex does not emit activated, which fires only on user choice, so the test emits
    // it to make the page write the field back.
    Q_EMIT mode->activated(newMode);
    QVERIFY(!(m_ctx->ws.doc.scan == oldScan));
    const ScanSettings newScan = m_ctx->ws.doc.scan;
    QCOMPARE(undo->text(), undoText(kEditScan));
    // Four steps in all: cell, batch, paste and scan field.
    QCOMPARE(m_ctx->history.count(), 4);

    // Undo, one by one, with the windows following.
    undo->trigger();
    QVERIFY(m_ctx->ws.doc.scan == oldScan);
    QCOMPARE(mode->currentIndex(), oldMode);
    QCOMPARE(undo->text(), undoText(kEditPaste));
    QCOMPARE(redo->text(), redoText(kEditScan));
    undo->trigger();
    // Undoing the paste removes channel 5 entirely, so its row shows empty again.
    QVERIFY(!m_ctx->ws.doc.channels.byNumber(5));
    QCOMPARE(cell(4, ChannelGridModel::GridRx), QString());
    undo->trigger();
    QCOMPARE(int(m_ctx->ws.doc.channels.byNumber(1)->txPower),
             int(saved.channels.byNumber(1)->txPower));
    QVERIFY(cell(0, ChannelGridModel::GridPower) != lowPower);
    // Still modified, because the cell edit has not been undone yet.
    QVERIFY(modified());
    undo->trigger();
    QCOMPARE(cell(1, ChannelGridModel::GridRx), QString());
    QVERIFY(m_ctx->ws.doc.channels == saved.channels);
    QVERIFY(m_ctx->ws.doc.alert == saved.alert);
    QVERIFY(!modified()); // back at the saved state
    // At the saved state undo is disabled and its label has no step name.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), m_ctx->texts.text(10220));
    QCOMPARE(redo->text(), redoText(kEditChannel));

    // Redo, all the way.
    for (int i = 0; i < 4; ++i) {
        // Each of the four steps must be redoable in turn, and redo is disabled after the last
        // one.
        QVERIFY(redo->isEnabled());
        redo->trigger();
    }
    QVERIFY(!redo->isEnabled());
    QVERIFY(modified());
    QCOMPARE(cell(1, ChannelGridModel::GridRx), QStringLiteral("437.00000"));
    QCOMPARE(cell(4, ChannelGridModel::GridRx), QStringLiteral("437.00000"));
    QCOMPARE(cell(0, ChannelGridModel::GridPower), lowPower);
    QVERIFY(m_ctx->ws.doc.scan == newScan);
    QCOMPARE(mode->currentIndex(), newMode);
    QCOMPARE(undo->text(), undoText(kEditScan));
    // No step asked a question the test had to answer.
    QCOMPARE(m_ctx->prompt.unanswered(), 0);
}

void TestUndoRedo::keysAndTextBoxes()
{
    QCOMPARE(action("mnuEditUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
    const QList<QKeySequence> redoKeys = action("mnuEditRedo")->shortcuts();
    // Redo must answer to both Ctrl+Y and Ctrl+Shift+Z.
    QVERIFY(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    typeRx(1, QStringLiteral("437"));
    QCOMPARE(m_ctx->history.count(), 1);
    // Typing in the grid's text editor: Ctrl+Z is the editor's own.
    clickCell(2, ChannelGridModel::GridRx);
    auto *edit = qobject_cast<QLineEdit *>(grid()->activeEditor());
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("438"));
    // These keys go to the open editor and act only on its text.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    // Channel 2 came from the first edit on row 1, and the editor's own undo leaves it in place.
    QVERIFY(m_ctx->ws.doc.channels.byNumber(2)); // the document's step stays
    QCOMPARE(m_ctx->history.count(), 1);
    QVERIFY(m_ctx->history.canUndo());
    grid()->InvalidEdit();
    // So in any text box of the window: the typing is undone, not the document.
    auto *box = new QLineEdit;
    m_window->mdiArea()->addSubWindow(box)->show();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("abc"));
    // The box's undo and redo left the document history untouched.
    QVERIFY(m_ctx->history.canUndo());
    QVERIFY(!m_ctx->history.canRedo());

    // Elsewhere the keys undo and redo the document.
    grid()->activateWindow();
    grid()->gridView()->setFocus();
    QTest::keyClick(grid()->gridView(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z on the grid view undoes the cell edit, removing channel 2; Ctrl+Y brings it back.
    QVERIFY(!m_ctx->ws.doc.channels.byNumber(2));
    QTest::keyClick(grid()->gridView(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(m_ctx->ws.doc.channels.byNumber(2));
    QTest::keyClick(grid()->gridView(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(grid()->gridView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Undo followed by Ctrl+Shift+Z ends with the channel restored, proving the second redo key
    // works.
    QVERIFY(m_ctx->ws.doc.channels.byNumber(2));
}

void TestUndoRedo::newDocumentClearsHistory()
{
    typeRx(1, QStringLiteral("437"));
    QVERIFY(m_ctx->history.canUndo());
    // Answers are taken in order: the save question first, then the new-document question.
    m_ctx->prompt.queueAnswer(QMessageBox::No); // do not save
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // a new document
    QVERIFY(m_window->documents().fileNew());
    // The spy is created after fileNew returns and still catches the signal, so newDocumentShown
    // arrives later from the event loop; wait allows up to 2000 ms.
    QSignalSpy shown(m_window.get(), &FrmMain::newDocumentShown);
    QVERIFY(shown.wait(2000));
    QVERIFY(!m_ctx->history.canUndo());
    QVERIFY(!action("mnuEditUndo")->isEnabled());
}

void TestUndoRedo::lockModeDisablesUndo()
{
    typeRx(1, QStringLiteral("437"));
    QVERIFY(action("mnuEditUndo")->isEnabled());
    m_window->setAccessCodeAsker([] { return QStringLiteral("618"); });
    // Locking disables undo and channel import together.
    m_window->toggleLock(true);
    QVERIFY(!action("mnuEditUndo")->isEnabled());
    QVERIFY(!action("mnuFileImportChannels")->isEnabled());
    action("mnuEditUndo")->trigger();
    // Triggering undo while locked leaves channel 2 in place.
    QVERIFY(m_ctx->ws.doc.channels.byNumber(2));
    m_window->toggleLock(false);
    QVERIFY(action("mnuEditUndo")->isEnabled());
}

void TestUndoRedo::exportAndImportChannels()
{
    QVERIFY(!modified());
    QCOMPARE(action("mnuFileExportChannels")->text(), m_ctx->texts.text(10030));
    QCOMPARE(action("mnuFileImportChannels")->text(), m_ctx->texts.text(10031));
    const QString generic = m_dir.filePath(QStringLiteral("generic.csv"));
    // The answer is queued before the trigger because the hook is called during it.
    m_csvAnswers << generic;
    action("mnuFileExportChannels")->trigger();
    QFile f(generic);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("Location,Name,Frequency,"));
    f.close();

    // A list with one row the radio cannot take.
    const QString list = m_dir.filePath(QStringLiteral("list.csv"));
    QFile out(list);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Location 3 has a usable frequency; location 4 holds the row the radio cannot take.
    out.write("Location,Frequency\n3,436.125\n4,999\n");
    out.close();
    const Document before = m_ctx->ws.doc;
    m_csvAnswers << list;
    action("mnuFileImportChannels")->trigger();
    // Only location 3 arrives, in row 2, and row 0 is empty afterwards, so the import replaced the
    // list rather than merging into it.
    QCOMPARE(m_ctx->ws.doc.channels.count(), 1);
    QCOMPARE(cell(2, ChannelGridModel::GridRx), QStringLiteral("436.12500"));
    QCOMPARE(cell(0, ChannelGridModel::GridRx), QString());
    const QStringList shown = m_ctx->prompt.shownTexts();
    QVERIFY(!shown.isEmpty());
    QVERIFY2(shown.last().contains(QLatin1String("line 3")), qPrintable(shown.last()));
    // The whole import is a single undo step.
    QCOMPARE(action("mnuEditUndo")->text(), undoText(kEditImportChannels));
    action("mnuEditUndo")->trigger();
    QVERIFY(m_ctx->ws.doc.channels == before.channels);
    // Undoing the import returns the document to the saved state.
    QVERIFY(!modified());

    // The native layout when the dialog chose it.
    const QString native = m_dir.filePath(QStringLiteral("native.csv"));
    // The hook now reports the native layout, so the export writes the native header.
    m_nativeAnswer = true;
    m_csvAnswers << native;
    action("mnuFileExportChannels")->trigger();
    QFile n(native);
    QVERIFY(n.open(QIODevice::ReadOnly));
    QVERIFY(n.readAll().startsWith("ChannelNo,RxBlank,RxFre,"));
}

QTEST_MAIN(TestUndoRedo)
#include "tst_undo_redo.moc"
