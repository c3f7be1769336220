// The main window with real widgets: start-up, file commands and their
// questions, damaged files and radios, the protected modes, a language
// switch, and reads and writes through a simulated radio on a pseudo-terminal.
#include "app/ui/app_context.h"
#include "app/ui/frm_help.h"
#include "channels/ui/channel_grid_model.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "link/demo_radio.h"
#include "link/ui/radio_sessions.h"
#include "print/ui/frm_print_list.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"
#include "support/fail_target.h"
#include "support/modal_dialogs.h"
#include "support/scripted_prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace m52t;
using namespace m52t::gui;

namespace {

// A radio whose memory is the image of source, with the status byte a read
// accepts.
void loadRadio(sim::SimRadio &radio, Workspace &source)
{
    // The image is filled with 0xFF before encodeImage writes the workspace into it.
    source.image.fillAll(0xFF);
    encodeImage(source);
    // Only the first RadioImage::kSize bytes of the radio's memory are replaced; the rest keeps
    // what the simulated radio starts with.
    radio.memory().replace(0, RadioImage::kSize, source.image.toByteArray());
    // The status byte is written after the copy so the image cannot overwrite it.
    radio.memory()[0x0B0C] = 0;
}

// Records the objectName of every window that shows while it lives.
struct ShownWindows : QObject {
    // Installed on the whole application for as long as the object lives, so it sees windows shown
    // by any code, and the destructor removes it again.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only Show events of top-level widgets are recorded; returning false lets every event
        // reach its target unchanged.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            names << o->objectName();
        return false;
    }
    QStringList names;
};

} // namespace

// init() builds context, dialog answerer and main window for each test, and cleanup() fails the
// test if any message box or dialog came up without a scripted answer.
class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startUpShowsNewDocument();
    void newAsksAboutUnsavedWork_data();
    void newAsksAboutUnsavedWork();
    void failedSaveKeepsWork();
    void initialiseCancelledLeavesNewPlain_data();
    void initialiseCancelledLeavesNewPlain();
    void openAndSave();
    void closingWithUnsavedWork();
    void closingUntouchedAsksNothing();
    void gridKeysRunChannelCommands();
    void lockModeBehindAccessCode();
    void unbuiltEntriesDisabled();
    void printKeepsPagesOpen();
    void hiddenEntriesByKey_data();
    void hiddenEntriesByKey();
    void hexViewByKey();
    void pendingGridEditsReachTheFile();
    void garbageFileOpensWithOneMessage();
    void readTellsOfDamagedReceive();
    void languageSwitchRecaptions();
    void readThroughSimulatedRadio();
    void writeReachesSimulatedRadio();
    void cancelEndsEndlessWrite_data();
    void cancelEndsEndlessWrite();
    void radioInfoThroughSimulatedRadio();
    void radioInfoRetryAndRefresh();
    void demoRadioIsReadable();
    void demoRadioLeavesNoTemporaryFiles();
    void statusTextsFollowLanguage();
    void portDialogReplacesSimulatedRadio();
    void firstStartShowsWholeGrid();
    void helpInOwnWindow_data();
    void helpInOwnWindow();

private:
    // Looks an action up by object name; returns null if none has that name.
    QAction *action(const char *name) const
    {
        return m_window->findChild<QAction *>(QLatin1String(name));
    }
    // A new document's channel 1 has txPower 2, as newAsksAboutUnsavedWork checks, so writing 0
    // both marks the work as changed and shows afterwards whether New replaced it.
    void makeModified() { m_ctx->ws.doc.channels.at(0).txPower = 0; }
    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // Message boxes without a queued answer and dialogs without a scripted action.
    int unanswered() const { return m_ctx->prompt.unanswered() + m_dialogs->unexpected(); }

    QTemporaryDir m_dir;
    QString m_app;
    std::unique_ptr<AppContext> m_ctx;
    std::unique_ptr<FrmMain> m_window;
    std::unique_ptr<ModalDialogAnswerer> m_dialogs; // the dialogs that are no message box
    QStringList m_fileAnswers; // paths the file dialog returns, in order ("" = cancel)
};

// Organization and application names give this test its own QSettings store; the language files
// are copied once for all tests.
void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_main_window"));
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

// The setup file is removed first so keys a test writes, such as ShowHiddenPages, ShowHexView,
// HelpInBrowser or Lock, do not carry into the next test.
void TestMainWindow::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("root/language/mysetup.ini")));
    m_ctx = std::make_unique<AppContext>();
    m_ctx->load(m_app, false);
    m_ctx->prompt.setScripted(true); // message boxes take the answers each test queues
    // The answerer handles modal dialogs other than message boxes; its count of unexpected dialogs
    // feeds unanswered().
    m_dialogs = std::make_unique<ModalDialogAnswerer>();
    m_window = std::make_unique<FrmMain>(*m_ctx);
    registerPages(*m_window);
    // Each file dialog takes the next queued path; with none queued it returns an empty path,
    // which the window treats as cancel.
    m_window->documents().setFileDialog([this](bool, const QString &) {
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    });
    m_window->startUp();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// cleanup runs after every test, passed or failed, so it must leave nothing open.
void TestMainWindow::cleanup()
{
    if (m_window) {
        // Leave without questions.
        takeSnapshot(m_ctx->ws, m_ctx->settings);
        m_window->close();
    }
    // A message box or dialog nobody expected fails the test.
    const int unexpected = unanswered();
    m_window.reset();
    m_dialogs.reset();
    m_ctx.reset();
    m_fileAnswers.clear();
    QCOMPARE(unexpected, 0);
}

// At start-up the window shows a new untitled document and its caption, tree and menus.
void TestMainWindow::startUpShowsNewDocument()
{
    const LanguageTexts &t = m_ctx->texts;
    // The caption is text 12000, then the model and band in brackets, then text 12009 with the
    // untitled file name new.dat.
    QCOMPARE(m_window->windowTitle(),
             t.text(12000) + QStringLiteral("[KQ-M52T:400 - 480 MHz][") + t.text(12009) +
                 QStringLiteral(":new.dat]"));
    // The new document holds one channel, receiving at 440 MHz written as 44000000.
    QCOMPARE(m_ctx->ws.doc.channels.count(), 1);
    QCOMPARE(m_ctx->ws.doc.channels.at(0).rxFre, QStringLiteral("44000000"));
    // The tree's top item is the model; its first child carries text 12001.
    QTreeWidgetItem *root = m_window->tree()->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("KQ-M52T"));
    QCOMPARE(root->child(0)->text(0), t.text(12001));
    // The menus carry their names and texts.
    QCOMPARE(action("mnuFileNew")->text(), t.text(10001));
    QVERIFY(!action("MnuCHBatch")->text().isEmpty());
    QVERIFY(action("btnLock")->isVisible() == false); // no factory test mode
    QVERIFY(!m_window->accessibleName().isEmpty());
}

// Each row gives the answer to the save question, the path Save As returns, and whether a new
// document is built and a file written.
void TestMainWindow::newAsksAboutUnsavedWork_data()
{
    QTest::addColumn<int>("saveAnswer");     // answer to #9006
    QTest::addColumn<QString>("saveAsPath"); // what Save As returns ("" = cancel)
    QTest::addColumn<bool>("newBuilt");
    QTest::addColumn<bool>("fileWritten");
    QTest::newRow("cancel keeps the work") << int(QMessageBox::Cancel) << "" << false << false;
    QTest::newRow("no discards it") << int(QMessageBox::No) << "" << true << false;
    QTest::newRow("yes on an untitled document asks for a name")
        << int(QMessageBox::Yes) << "saved.dat" << true << true;
    QTest::newRow("yes, then cancelled name, keeps the work")
        << int(QMessageBox::Yes) << "" << false << false;
}

// New on changed work asks whether to save, may run Save As, and then asks whether to start a new
// document.
void TestMainWindow::newAsksAboutUnsavedWork()
{
    QFETCH(int, saveAnswer);
    QFETCH(QString, saveAsPath);
    QFETCH(bool, newBuilt);
    QFETCH(bool, fileWritten);
    // Rows that cancel have no target; the remove clears a file an earlier row may have written.
    const QString target = saveAsPath.isEmpty() ? QString() : m_dir.filePath(saveAsPath);
    QFile::remove(target);
    makeModified();
    // Answers are queued in the order the questions come: the save question first, then the
    // new-document question only in rows that get that far.
    m_ctx->prompt.queueAnswer(QMessageBox::StandardButton(saveAnswer));
    // Only Yes on an untitled document leads to Save As, so only then is a path queued; an empty
    // path cancels the name.
    if (saveAnswer == QMessageBox::Yes)
        m_fileAnswers << target;
    if (newBuilt)
        m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9026: start a new document?
    // The spy is set up before fileNew because newDocumentShown may come after fileNew has
    // returned.
    QSignalSpy shown(m_window.get(), &FrmMain::newDocumentShown);
    QCOMPARE(m_window->documents().fileNew(), newBuilt);
    QCOMPARE(m_ctx->prompt.shownTexts().value(0), m_ctx->texts.text(9006));
    if (newBuilt) {
        QCOMPARE(m_ctx->prompt.shownTexts().value(1), m_ctx->texts.text(9026));
        // QTRY waits for the signal to arrive after fileNew has returned.
        QTRY_COMPARE(shown.count(), 1);
        // txPower back at 2 and an untitled workspace prove the new document replaced the changed
        // one.
        QCOMPARE(m_ctx->ws.doc.channels.at(0).txPower, qint16(2));
        QVERIFY(m_ctx->ws.untitled);
    } else {
        // Without a new document the 0 written by makeModified is still there and the work still
        // counts as changed.
        QCOMPARE(m_ctx->ws.doc.channels.at(0).txPower, qint16(0));
        QVERIFY(isModified(m_ctx->ws, m_ctx->settings));
    }
    // A file exists only in the row that answers Yes and then gives a name.
    QCOMPARE(!target.isEmpty() && QFile::exists(target), fileWritten);
    QCOMPARE(unanswered(), 0);
}

// A save that fails leaves the work changed and New does not go ahead.
void TestMainWindow::failedSaveKeepsWork()
{
    makeModified();
    m_ctx->prompt.queueAnswer(QMessageBox::Yes); // save changes?
    m_ctx->prompt.queueAnswer(QMessageBox::Ok);  // #9002
    // A path inside folders that do not exist makes the save fail; the message then names the
    // folder with native separators.
    m_fileAnswers << m_dir.filePath(QStringLiteral("no/such/folder/x.dat"));
    QVERIFY(!m_window->documents().fileNew());
    // The message at index 1 follows the save question and starts with text 9002.
    QVERIFY(m_ctx->prompt.shownTexts().value(1).startsWith(m_ctx->texts.text(9002)));
    QVERIFY(m_ctx->prompt.shownTexts().value(1).contains(
        QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("no/such")))));
    QCOMPARE(m_ctx->ws.doc.channels.at(0).txPower, qint16(0));
    QVERIFY(isModified(m_ctx->ws, m_ctx->settings));

    // A full disk under Save As over an existing file: the window says so and
    // the file keeps its old bytes.
    const QString kept = file("kept.dat");
    QFile(kept).remove();
    // saveDocument outside the window takes its own prompt, so its messages do not reach the
    // window's scripted prompt.
    ScriptedPrompt quiet;
    Workspace other;
    // The file that Save As will try to overwrite is written first and its bytes kept for
    // comparison.
    QVERIFY(saveDocument(other, m_ctx->settings, kept, quiet));
    QFile oldFile(kept);
    QVERIFY(oldFile.open(QIODevice::ReadOnly));
    const QByteArray old = oldFile.readAll();
    oldFile.close();
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9002
    m_fileAnswers << kept;
    {
        // FailingWrites acts only while it lives; the braces end it before the old file is read
        // back.
        const FailingWrites full(FailTarget::FlushFails, 4096);
        QVERIFY(!m_window->documents().fileSaveAs());
    }
    // The third message starts with text 9002 and carries the system's error text for a full disk.
    QVERIFY(m_ctx->prompt.shownTexts().value(2).startsWith(m_ctx->texts.text(9002)));
    QVERIFY(
        m_ctx->prompt.shownTexts().value(2).contains(QStringLiteral("No space left on device")));
    QVERIFY(oldFile.open(QIODevice::ReadOnly));
    // The old file must hold exactly its earlier bytes after the failed overwrite.
    QCOMPARE(oldFile.readAll(), old);
    QVERIFY(isModified(m_ctx->ws, m_ctx->settings));
    QCOMPARE(unanswered(), 0);
}

// Each row stops Initialise at a different question.
void TestMainWindow::initialiseCancelledLeavesNewPlain_data()
{
    QTest::addColumn<int>("saveAnswer"); // answer to #9006 after Initialise
    QTest::addColumn<int>("newAnswer");  // answer to #9026 after Initialise (when asked)
    QTest::newRow("cancel at the save question") << int(QMessageBox::Cancel) << 0;
    QTest::newRow("cancel at the new question") << int(QMessageBox::No) << int(QMessageBox::Cancel);
}

// Initialise, stopped at either question, leaves the document as it was, and a later New still
// builds a plain document.
void TestMainWindow::initialiseCancelledLeavesNewPlain()
{
    QFETCH(int, saveAnswer);
    QFETCH(int, newAnswer);
    // A template with three channels: Initialise keeps them all, New only channel 1.
    Workspace tpl;
    for (int n : {1, 2, 3})
        addChannel(tpl.doc.channels, tpl.band, n, QStringLiteral("44%1").arg(n));
    SilentPrompt quiet;
    // The template is saved where Initialise looks for it, in the program folder's Init subfolder.
    const QString templatePath = m_app + QStringLiteral("/Init/KQ517_0.dat");
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/Init")));
    QVERIFY(saveDocument(tpl, m_ctx->settings, templatePath, quiet));
    // The destructor deletes the template even when a check returns early, so other tests never
    // find it.
    struct Remove {
        QString path;
        ~Remove() { QFile::remove(path); }
    } removeTemplate{templatePath};

    makeModified();
    m_ctx->prompt.queueAnswer(QMessageBox::StandardButton(saveAnswer));
    // The new-document question is asked only after the save question is answered No; a 0 in the
    // row means it is not asked.
    if (newAnswer)
        m_ctx->prompt.queueAnswer(QMessageBox::StandardButton(newAnswer));
    // Initialise returns false in both rows, and the first question shown is the save question.
    QVERIFY(!m_window->documents().initialise());
    QCOMPARE(m_ctx->prompt.shownTexts().value(0), m_ctx->texts.text(9006));

    // Then New, discarding the changes: a plain new document.
    m_ctx->prompt.queueAnswer(QMessageBox::No);
    m_ctx->prompt.queueAnswer(QMessageBox::Ok);
    QSignalSpy shown(m_window.get(), &FrmMain::newDocumentShown);
    QVERIFY(m_window->documents().fileNew());
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(m_ctx->ws.doc.channels.count(), 1);
    QCOMPARE(m_ctx->ws.doc.channels.at(0).channelNo, qint16(1));
    QCOMPARE(unanswered(), 0);
}

// Open takes the file dialog's path, and Save of a titled document asks a confirmation naming the
// file.
void TestMainWindow::openAndSave()
{
    // A file with two channels.
    Workspace other;
    addChannel(other.doc.channels, other.band, 1, QStringLiteral("430"));
    addChannel(other.doc.channels, other.band, 2, QStringLiteral("431"));
    SilentPrompt quiet;
    QVERIFY(saveDocument(other, m_ctx->settings, file("two.dat"), quiet));

    m_fileAnswers << file("two.dat");
    QVERIFY(m_window->documents().fileOpen()); // unmodified: no question
    QCOMPARE(m_ctx->ws.doc.channels.count(), 2);
    QVERIFY(!m_ctx->ws.untitled);
    // The caption ends with the opened file's name in place of new.dat.
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(":two.dat]")));

    // Save of a titled document asks "two.dat" + #9007.
    makeModified();
    // Ok answers the confirmation, which is the quoted file name followed by text 9007.
    m_ctx->prompt.queueAnswer(QMessageBox::Ok);
    QVERIFY(m_window->documents().fileSave());
    QCOMPARE(m_ctx->prompt.shownTexts().value(0),
             QStringLiteral("\"two.dat\"") + m_ctx->texts.text(9007));
    // A successful save makes the document count as unchanged.
    QVERIFY(!isModified(m_ctx->ws, m_ctx->settings));

    // Cancelling the file dialog opens nothing.
    QVERIFY(!m_window->documents().fileOpen());
    QCOMPARE(m_ctx->ws.doc.channels.count(), 2);
    QCOMPARE(unanswered(), 0);
}

// Closing with changed work asks first: Cancel keeps the window open, No closes without saving.
void TestMainWindow::closingWithUnsavedWork()
{
    makeModified();
    m_ctx->prompt.queueAnswer(QMessageBox::Cancel);
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    m_ctx->prompt.queueAnswer(QMessageBox::No);
    QVERIFY(m_window->close());
    QVERIFY(QFile::exists(m_ctx->settings.settingPath())); // Setting.ini written at exit
    // The window is gone, so cleanup skips the snapshot and close.
    m_window.reset();
}

// Closing a window whose grid is open but untouched asks no question.
void TestMainWindow::closingUntouchedAsksNothing()
{
    // The channel grid is open with its cursor in a cell; closing hands over
    // nothing the user did not type, so there is nothing to save.
    QVERIFY(m_window->page(QStringLiteral("frmCommChInfo")));
    QVERIFY(m_window->close());
    QCOMPARE(m_ctx->prompt.shownTexts(), QStringList());
    QCOMPARE(unanswered(), 0);
    // The window is already closed; resetting it keeps cleanup from closing it again.
    m_window.reset();
}

// Key presses in the channel grid run the move, copy and paste commands.
void TestMainWindow::gridKeysRunChannelCommands()
{
    auto *grid = qobject_cast<frmCommChInfo *>(m_window->page(QStringLiteral("frmCommChInfo")));
    QVERIFY(grid);
    // The grid starts with its cursor on row 1, which holds channel 1.
    QCOMPARE(grid->currentRow(), 1);
    // Ctrl+Down moves channel 1 to position 2 and the cursor with it.
    QTest::keyClick(grid->gridView(), Qt::Key_Down, Qt::ControlModifier);
    // QTRY waits because the command runs after the key event is handled.
    QTRY_VERIFY(m_ctx->ws.doc.channels.find(2) >= 0);
    QCOMPARE(m_ctx->ws.doc.channels.find(1), -1);
    QCOMPARE(grid->currentRow(), 2);
    // Copy on row 2, paste on row 5 (the paste question answered: overwrite).
    QTest::keyClick(grid->gridView(), Qt::Key_C, Qt::ControlModifier);
    // Paste is enabled only once something has been copied, so this wait also shows the copy ran.
    QTRY_VERIFY(m_window->findChild<QAction *>(QStringLiteral("MnuCHPaste"))->isEnabled());
    // Group 0, position 5 is where channel 5 goes, as the checks below show.
    grid->setCurrentPosition(0, 5);
    m_dialogs->handle([](QWidget *dialog) {
        if (auto *no = dialog->findChild<QAbstractButton *>(QStringLiteral("CommandNo")))
            no->click();
    });
    QTest::keyClick(grid->gridView(), Qt::Key_V, Qt::ControlModifier);
    // Channel 5 gets the copied receive frequency; the count of 2 shows the copy was added and
    // channel 2 kept.
    QTRY_VERIFY(m_ctx->ws.doc.channels.find(5) >= 0);
    QCOMPARE(m_ctx->ws.doc.channels.byNumber(5)->rxFre, QStringLiteral("44000000"));
    QCOMPARE(m_ctx->ws.doc.channels.count(), 2);
}

// The lock button asks for an access code and turns the lock on only for the code it accepts.
void TestMainWindow::lockModeBehindAccessCode()
{
    // The buttons show in factory test mode.
    m_ctx->settings.factoryTestMode = true;
    // startUp runs again so the buttons follow the factory test mode set just before.
    m_window->startUp();
    QVERIFY(action("btnLock")->isVisible());
    QVERIFY(action("MnuCHBatch")->isVisible());

    m_window->setAccessCodeAsker([] { return QStringLiteral("617"); });
    action("btnLock")->trigger();
    // The first code leaves the lock off and the setting at 0.
    QVERIFY(!action("btnLock")->isChecked());
    QCOMPARE(m_ctx->settings.lock, qint16(0));

    // Pages open before locking are counted so the close of every page can be checked.
    const int pagesBefore = m_window->mdiArea()->subWindowList().size();
    m_window->setAccessCodeAsker([] { return QStringLiteral("618"); });
    action("btnLock")->trigger();
    QVERIFY(action("btnLock")->isChecked());
    QCOMPARE(m_ctx->settings.lock, qint16(1));
    QVERIFY(!action("MnuCHBatch")->isVisible());
    // The lock is also written to the setup file as "1".
    QCOMPARE(readSetup(m_ctx->settings, QStringLiteral("Lock")), QStringLiteral("1"));
    // Locking closes every open page; the wait applies only when some were open.
    if (pagesBefore > 0)
        QTRY_COMPARE(m_window->mdiArea()->subWindowList().size(), 0);

    // Triggering again clears the lock and shows the batch entry again.
    action("btnLock")->trigger();
    QCOMPARE(m_ctx->settings.lock, qint16(0));
    QVERIFY(action("MnuCHBatch")->isVisible());
}

// Printing runs through the selection dialog and leaves the open pages open.
void TestMainWindow::printKeepsPagesOpen()
{
    m_window->openPage(QStringLiteral("FrmScan"));
    m_window->openPage(QStringLiteral("FrmOptFeatures"));
    QVERIFY(m_window->page(QStringLiteral("FrmScan")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    // The handler answers the print selection dialog: it sends output to a PDF, ticks two entries
    // and presses OK.
    m_dialogs->handle([&pdf](QDialog *dialog) {
        auto *selection = qobject_cast<FrmPrintList *>(dialog);
        QVERIFY(selection);
        // The printer dialog is replaced by a function that sets PDF output to a file and returns
        // true as if accepted.
        selection->setPrinterDialog([&pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        selection->findChild<QAbstractButton *>(QStringLiteral("Check1(4)"))->click();
        selection->findChild<QAbstractButton *>(QStringLiteral("Check1(1)"))->click();
        selection->findChild<QAbstractButton *>(QStringLiteral("CommandOK"))->click();
    });
    action("mnuFilePrint")->trigger();
    QCOMPARE(m_dialogs->handled(), 1);
    // A non-empty PDF shows the printing went through.
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The printed pages stay open; nothing asks to reopen them.
    QVERIFY(m_window->page(QStringLiteral("FrmScan")));
    QVERIFY(m_window->page(QStringLiteral("FrmOptFeatures")));
}

// Menu entries, the print button and the window nodes are all enabled.
void TestMainWindow::unbuiltEntriesDisabled()
{
    // Every window's entry is usable, printing too (menu and button).
    QVERIFY(action("mnuFilePrint")->isEnabled());
    QVERIFY(action("Print")->isEnabled());
    // (The entries hidden by default are usable once shown: hiddenEntriesByKey,
    // hexViewByKey.)
    for (const char *name : {"mnuChannelInfo", "mnuEmbeddedMsg", "MnuLocalInfo"})
        QVERIFY2(action(name)->isEnabled(), name);
    QTreeWidgetItem *root = m_window->tree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) {
        const QString key = root->child(i)->data(0, Qt::UserRole).toString();
        // Nodes N1, N6 and N7 must be enabled.
        if (key == QLatin1String("N1") || key == QLatin1String("N6") || key == QLatin1String("N7"))
            QVERIFY2(!root->child(i)->isDisabled(), qPrintable(key));
    }

    // The factory test data window, from its menu and from node N11.
    m_ctx->settings.factoryTestMode = true;
    m_ctx->settings.factory = 1;
    m_window->startUp();
    QVERIFY(action("mnuTestData")->isVisible());
    QVERIFY(action("mnuTestData")->isEnabled());
    root = m_window->tree()->topLevelItem(0);
    QTreeWidgetItem *n11 = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("N11"))
            n11 = root->child(i);
    QVERIFY(n11);
    QCOMPARE(n11->text(0), m_ctx->texts.text(12013));
    QVERIFY(!n11->isDisabled());
    // The handler types 77 into field 5 of the test data dialog and confirms, which stores 77 in
    // testData.bytes[5].
    m_dialogs->handle([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("FrmTestData"));
        auto *b = dialog->findChild<QLineEdit *>(QStringLiteral("Text1(5)"));
        b->selectAll();
        QTest::keyClicks(b, QStringLiteral("77"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("CommandOK"))->click();
    });
    action("mnuTestData")->trigger();
    QCOMPARE(int(m_ctx->ws.testData.bytes[5]), 77);
    // The second handler just rejects; clicking N11 must open the same dialog, making two dialogs
    // handled.
    m_dialogs->handle([](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("FrmTestData"));
        dialog->reject();
    });
    // The tree's itemClicked signal is emitted directly, as a mouse click on N11 would emit it.
    m_window->tree()->itemClicked(n11, 0);
    QCOMPARE(m_dialogs->handled(), 2);

    // Switched on by the factory button (after the access code), N11 is usable too.
    m_window->setAccessCodeAsker([] { return QStringLiteral("618"); });
    action("btnFactory")->trigger(); // off
    QVERIFY(!m_ctx->settings.factoryTestMode);
    action("btnFactory")->trigger(); // on
    QVERIFY(m_ctx->settings.factoryTestMode);
    root = m_window->tree()->topLevelItem(0);
    n11 = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String("N11"))
            n11 = root->child(i);
    QVERIFY(n11);
    QVERIFY(!n11->isDisabled());
}

// A null value means no key is written at all, as against a key with the value 0.
void TestMainWindow::hiddenEntriesByKey_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no key") << QString() << false;
    QTest::newRow("ShowHiddenPages=0") << QStringLiteral("0") << false;
    QTest::newRow("ShowHiddenPages=1") << QStringLiteral("1") << true;
}

// ShowHiddenPages shows or hides two menu entries and nodes N3 and N5 together.
void TestMainWindow::hiddenEntriesByKey()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    if (!value.isNull())
        QVERIFY(writeSetup(m_ctx->settings, QStringLiteral("ShowHiddenPages"), value));
    // startUp runs again so the window reads the key just written.
    m_window->startUp();
    QCOMPARE(action("MnuRadioFre")->isVisible(), shown);
    QCOMPARE(action("MnuTestFre")->isVisible(), shown);
    QCOMPARE(action("MnuRadioFre")->isEnabled(), shown);
    QCOMPARE(action("MnuTestFre")->isEnabled(), shown);
    QStringList keys;
    QTreeWidgetItem *root = m_window->tree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        keys << root->child(i)->data(0, Qt::UserRole).toString();
    // Without the key the nodes keep this order; with it N3 comes after N2 and N5 after N4.
    QStringList expected = {"N1", "N2", "N4", "N8", "N9", "N10", "N6", "N7"};
    if (shown)
        expected = QStringList{"N1", "N2", "N3", "N4", "N5", "N8", "N9", "N10", "N6", "N7"};
    QCOMPARE(keys, expected);
    if (!shown)
        return;
    // With the key set child 2 is N3, and clicking it opens the FM presets page.
    m_window->tree()->itemClicked(root->child(2), 0);
    QVERIFY(m_window->page(QStringLiteral("FrmRadio")));
    QCOMPARE(root->child(2)->text(0), m_ctx->texts.text(12003));
    action("MnuTestFre")->trigger();
    QVERIFY(m_window->page(QStringLiteral("FrmTestFre")));
}

// ShowHexView shows the hex view button, and the view shows the document as it is at that moment.
void TestMainWindow::hexViewByKey()
{
    QVERIFY(!action("BtnHex")->isVisible());
    QVERIFY(writeSetup(m_ctx->settings, QStringLiteral("ShowHexView"), 1));
    m_window->startUp();
    QVERIFY(action("BtnHex")->isVisible());
    QVERIFY(action("BtnHex")->isEnabled());
    // The message line is changed just before opening so the view can only show it if it encodes
    // the current document.
    m_ctx->ws.doc.message.lines[0] = QStringLiteral("SHOWN NOW");
    // The view shows the document as it is now: the message line lives in
    // row 168 (0A80), the 40th line at the last scroll position.
    QString messageRow;
    m_dialogs->handle([&](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("FrmHex"));
        dialog->findChild<QScrollBar *>(QStringLiteral("VScroll1"))->setValue(129);
        messageRow = dialog->findChild<QPlainTextEdit *>(QStringLiteral("TextEprom"))
                         ->toPlainText()
                         .section(QLatin1Char('\n'), 168 - 129, 168 - 129);
        dialog->reject();
    });
    action("BtnHex")->trigger();
    // The row must start with the changed message line's characters as hex bytes.
    QVERIFY2(messageRow.startsWith(QStringLiteral("0x53,0x48,0x4F,0x57,0x4E,0x20,0x4E,0x4F,0x57")),
             qPrintable(messageRow));
}

// Save As stores cells still being edited on other pages before writing the file.
void TestMainWindow::pendingGridEditsReachTheFile()
{
    // Cells still being edited on the FM presets and test frequencies pages
    // are stored before the document is saved.
    m_window->openPage(QStringLiteral("FrmRadio"));
    auto *fm = m_window->page(QStringLiteral("FrmRadio"));
    auto *fmGrid = fm->findChild<QTableView *>(QStringLiteral("MSFlexGrid1"));
    // Setting the current cell makes the page's editor Text1 appear on it, ready for typing.
    fmGrid->setCurrentIndex(fmGrid->model()->index(6, 1));
    auto *fmEditor = fmGrid->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(fmEditor);
    // The text is typed but never committed; only the save can carry it into the document.
    QTest::keyClicks(fmEditor, QStringLiteral("95"));

    m_window->openPage(QStringLiteral("FrmTestFre"));
    auto *tf = m_window->page(QStringLiteral("FrmTestFre"));
    auto *tfGrid = tf->findChild<QTableView *>(QStringLiteral("MSFlexGrid1"));
    tfGrid->setCurrentIndex(tfGrid->model()->index(2, 2));
    auto *tfEditor = tfGrid->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(tfEditor);
    QTest::keyClicks(tfEditor, QStringLiteral("433.5"));

    m_fileAnswers << file("grids.dat");
    QVERIFY(m_window->documents().fileSaveAs());
    // Typed values become eight-digit strings: 95 gives 09500000 and 433.5 gives 43350000.
    QCOMPARE(m_ctx->ws.doc.fmPresets[6].freq, QStringLiteral("09500000"));
    QCOMPARE(m_ctx->ws.doc.testPairs[2].columnTwoFre, QStringLiteral("43350000"));
    Document saved;
    QFile f(file("grids.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Parsing the written file shows the values reached the disk, with preset 6 no longer marked
    // empty.
    QVERIFY(parseDocument(f.readAll(), saved));
    QCOMPARE(saved.fmPresets[6].freq, QStringLiteral("09500000"));
    QCOMPARE(saved.fmPresets[6].empty, qint16(0));
    QCOMPARE(saved.testPairs[2].columnTwoFre, QStringLiteral("43350000"));
    QCOMPARE(unanswered(), 0);
}

// The window switches to the language in the settings when it is activated.
void TestMainWindow::languageSwitchRecaptions()
{
    const QString english = m_window->windowTitle();
    m_ctx->settings.shownLanguage = 1;
    m_ctx->settings.currentLanguage = 2;
    m_ctx->settings.languageFile = QStringLiteral("chinese.ini");
    // Activation re-captions.
    QEvent activate(QEvent::ActivationChange);
    m_window->activateWindow();
    QApplication::sendEvent(m_window.get(), &activate);
    QTRY_VERIFY(m_window->windowTitle() != english);
    // The Chinese texts are loaded separately so the caption and menu can be compared with them.
    const LanguageTexts chinese(m_app + QStringLiteral("/language/chinese.ini"));
    QVERIFY(m_window->windowTitle().startsWith(chinese.text(12000)));
    QCOMPARE(action("mnuFileNew")->text(), chinese.text(10001));
    // shownLanguage follows the language just applied.
    QCOMPARE(m_ctx->settings.shownLanguage, 2);
}

// Reading from the radio replaces the document, keeps gaps in channel numbers and makes the
// workspace untitled.
void TestMainWindow::readThroughSimulatedRadio()
{
    sim::SimRadio radio;
    Workspace source;
    addChannel(source.doc.channels, source.band, 1, QStringLiteral("450"));
    addChannel(source.doc.channels, source.band, 17, QStringLiteral("451.125"));
    loadRadio(radio, source);
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();

    // Start from a saved file, so the read must make the document untitled.
    SilentPrompt quiet;
    // Saving first makes the workspace titled, so the untitled flag after the read comes from the
    // read.
    QVERIFY(saveDocument(m_ctx->ws, m_ctx->settings, file("before.dat"), quiet));
    QVERIFY(!m_ctx->ws.untitled);

    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9004
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9009
    QSignalSpy shown(m_window->sessions(), &RadioSessions::readDocumentShown);
    action("mnuReadFromRadio")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
    // The line is stopped only after the document is shown, since the read needs the radio until
    // then.
    line.stop();
    QCOMPARE(m_ctx->prompt.shownTexts().value(0), m_ctx->texts.text(9004));
    QCOMPARE(m_ctx->prompt.shownTexts().value(1), m_ctx->texts.text(9009));
    QCOMPARE(m_ctx->ws.doc.channels.count(), 2);
    QCOMPARE(m_ctx->ws.doc.channels.at(1).channelNo, qint16(17));
    // 451.125 MHz is stored as the eight-digit string 45112500.
    QCOMPARE(m_ctx->ws.doc.channels.at(1).rxFre, QStringLiteral("45112500"));
    QVERIFY(m_ctx->ws.untitled);
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(":new.dat]")));
    QCOMPARE(unanswered(), 0);
}

// Reading the radio's info fills the radio info page and leaves the document untouched.
void TestMainWindow::radioInfoThroughSimulatedRadio()
{
    sim::SimRadio radio;
    // The 0xFF after the four characters ends the serial number, so the page shows only those
    // four.
    radio.memory().replace(0x0B10 + 48, 5, QByteArray("AB12\xff", 5)); // serial number
    radio.memory().replace(0x0B10 + 64, 10, QByteArray("2026-03-01")); // factory date
    radio.memory().replace(0x0B10 + 480, 5, QByteArray("Tech\0", 5));  // handled by
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();
    // The serialized document is kept so the read can be shown to leave it byte for byte as it
    // was.
    const QByteArray before = serializeDocument(m_ctx->ws.doc);
    QVERIFY(!isModified(m_ctx->ws, m_ctx->settings));

    QSignalSpy ended(m_window->sessions(), &RadioSessions::sessionEnded);
    ShownWindows shownWindows;
    action("MnuLocalInfo")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    line.stop();
    // sessionEnded's second argument reports success.
    QVERIFY(ended.at(0).at(1).toBool());
    // The progress window was up while the radio answered, and is gone.
    QVERIFY(shownWindows.names.contains(QStringLiteral("FrmProgress")));
    // The progress window was shown during the read and must be destroyed afterwards.
    QTRY_VERIFY(!m_window->findChild<QWidget *>(QStringLiteral("FrmProgress")));

    QWidget *page = m_window->page(QStringLiteral("FrmRadioInfo"));
    QVERIFY(page);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Text1(1)"))->text(),
             QStringLiteral("AB12"));
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Text1(2)"))->text(),
             QStringLiteral("2026-03-01"));
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Text1(11)"))->text(),
             QStringLiteral("Tech"));
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Text1(5)"))->text(),
             QStringLiteral("V2.00"));
    // The read changes nothing of the document.
    QCOMPARE(serializeDocument(m_ctx->ws.doc), before);
    QVERIFY(!isModified(m_ctx->ws, m_ctx->settings));
    QCOMPARE(unanswered(), 0);
}

// A failed info read offers Retry, which reads again, or Cancel, which keeps the last read.
void TestMainWindow::radioInfoRetryAndRefresh()
{
    sim::SimRadio radio;
    radio.memory().replace(0x0B10 + 48, 4, QByteArray("SN01"));
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();
    QSignalSpy ended(m_window->sessions(), &RadioSessions::sessionEnded);
    m_window->sessions()->startRadioInfo();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QWidget *page = m_window->page(QStringLiteral("FrmRadioInfo"));
    QVERIFY(page);
    auto *serial = page->findChild<QLineEdit *>(QStringLiteral("Text1(1)"));
    QCOMPARE(serial->text(), QStringLiteral("SN01"));

    // The radio stops answering one block: the failure dialog, then Retry
    // reads everything again; the open page shows the new read.
    radio.memory().replace(0x0B10 + 48, 4, QByteArray("SN02"));
    // The simulated radio drops block 0x0C00 so the read fails and the failure question comes up.
    radio.faults().dropBlock[0x0C00] = 1;
    m_ctx->prompt.queueAnswer(QMessageBox::Retry); // #9008
    m_window->sessions()->startRadioInfo();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 60000);
    QVERIFY(ended.at(1).at(1).toBool());
    QCOMPARE(m_ctx->prompt.shownTexts().value(0), m_ctx->texts.text(9008));
    // The same page object is reused and shows the new serial number.
    QCOMPARE(m_window->page(QStringLiteral("FrmRadioInfo")), page);
    QCOMPARE(serial->text(), QStringLiteral("SN02"));

    // Cancel in the failure dialog: the page keeps the last read.
    radio.memory().replace(0x0B10 + 48, 4, QByteArray("SN03"));
    radio.faults().dropBlock[0x0C00] = 1;
    m_ctx->prompt.queueAnswer(QMessageBox::Cancel); // #9008
    m_window->sessions()->startRadioInfo();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 3, 60000);
    line.stop();
    // A cancelled retry ends the session without success and the page keeps the previous value.
    QVERIFY(!ended.at(2).at(1).toBool());
    QCOMPARE(serial->text(), QStringLiteral("SN02"));
    QCOMPARE(unanswered(), 0);
}

// A write sends the document to the radio and stores the new channel and the model code in its
// memory.
void TestMainWindow::writeReachesSimulatedRadio()
{
    sim::SimRadio radio;
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();

    int group = 0, position = 5;
    QString rx = QStringLiteral("436.125");
    // Group 0, position 5 is channel 5, which this sets to 436.125 MHz.
    m_ctx->editor.setCellData(group, position, ColRxFre, rx);

    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9005
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9010
    QSignalSpy ended(m_window->sessions(), &RadioSessions::sessionEnded);
    action("mnuWriteToRadio")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    line.stop();
    QVERIFY(ended.at(0).at(1).toBool());
    QCOMPARE(m_ctx->prompt.shownTexts().value(0), m_ctx->texts.text(9005));
    // Channel 5 lives in slot 5: 436.125 MHz is 02 99 79 54.
    QCOMPARE(radio.memory().mid(0x40, 4), QByteArray("\x02\x99\x79\x54", 4));
    // The model code lands at 0x0B00 in the radio's memory.
    QCOMPARE(radio.memory().mid(0x0B00, 5), QByteArray("KQ517"));
    QCOMPARE(unanswered(), 0);
}

// The same Cancel is tried on a write that never ends and on a read paced at the real speed.
void TestMainWindow::cancelEndsEndlessWrite_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("write answered 0A forever") << true;
    QTest::newRow("read at 9600 baud, cancelled part-way") << false;
}

void TestMainWindow::cancelEndsEndlessWrite()
{
    // A radio that asks for block 0020 again and again: only Cancel ends the
    // write. A read at the real speed is still running when Cancel comes.
    QFETCH(bool, write);
    sim::SimRadio radio;
    // kAlways makes the radio ask for block 0020 again every time.
    radio.faults().resendBlock[0x0020] = sim::kAlways;
    sim::PtyLine line(radio);
    // Only the read is paced like a real line, so it is still running when Cancel comes.
    line.setPaced(!write);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();
    m_ctx->editor.setCellData(0, 5, ColRxFre, QStringLiteral("436.125"));
    const QByteArray before = serializeDocument(m_ctx->ws.doc);

    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9004 or #9005
    QSignalSpy ended(m_window->sessions(), &RadioSessions::sessionEnded);
    action(write ? "mnuWriteToRadio" : "mnuReadFromRadio")->trigger();
    QPointer<QDialog> progress;
    // QPointer turns null once the progress dialog is destroyed, which the check after Cancel
    // relies on.
    QTRY_VERIFY_WITH_TIMEOUT(
        (progress = m_window->findChild<QDialog *>(QStringLiteral("FrmProgress"))) &&
            progress->isVisible(),
        20000);
    // Let the radio repeat its request a while, then press Cancel.
    QTest::qWait(1500);
    QVERIFY(progress);
    auto *cancel = progress->findChild<QPushButton *>(QStringLiteral("CommandCancel"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), m_ctx->texts.text(9018));
    cancel->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    // A cancelled session ends without success.
    QVERIFY(!ended.at(0).at(1).toBool());
    QTRY_VERIFY(!progress); // the window closed
    QTest::qWait(200);      // END crosses the line
    line.stop();            // the radio's thread ends: its log can be read
    const QStringList log = radio.commandLog();
    // A write must have sent block 0020 more than twice; a read must have stopped before block
    // 0AF0.
    if (write)
        QVERIFY(log.count(QStringLiteral("W0020")) > 2);
    else
        QVERIFY(!log.contains(QStringLiteral("R0AF0")));
    // The last command the radio saw is END, so the session was closed properly after Cancel.
    QCOMPARE(log.last(), QStringLiteral("END"));
    // No failure question, no message: the user asked for it.
    QCOMPARE(m_ctx->prompt.shownTexts().size(), 1);
    QCOMPARE(serializeDocument(m_ctx->ws.doc), before);
    QCOMPARE(unanswered(), 0);
}

// The simulator program is copied next to the program so attachDemoRadio can start it.
void TestMainWindow::demoRadioIsReadable()
{
    // --demo: m52t-sim runs beside the program, paced like a real radio.
    QFile::copy(QStringLiteral(M52T_APP_DIR "/m52t-sim"), m_app + QStringLiteral("/m52t-sim"));
    attachDemoRadio(*m_window, *m_ctx);
    // The demo port is a device path, and both status panels name it.
    QVERIFY(m_ctx->demoPort.startsWith(QStringLiteral("/dev/")));
    QVERIFY(
        m_window->findChild<QLabel *>(QStringLiteral("Panel1"))->text().contains(m_ctx->demoPort));
    QVERIFY(
        m_window->findChild<QLabel *>(QStringLiteral("Panel3"))->text().contains(m_ctx->demoPort));

    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9004
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9009
    QSignalSpy shown(m_window->sessions(), &RadioSessions::readDocumentShown);
    action("mnuReadFromRadio")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
    // Six channels and the message line come from the demo radio's own data.
    QCOMPARE(m_ctx->ws.doc.channels.count(), 6);
    QCOMPARE(m_ctx->ws.doc.message.lines[0], QStringLiteral("DEMO RADIO"));
    QCOMPARE(unanswered(), 0);
}

// The demo radio must leave nothing in the temporary folder while it runs.
void TestMainWindow::demoRadioLeavesNoTemporaryFiles()
{
    // A program killed by a signal cleans up nothing: the simulated radio
    // must need no file of its own in the temporary folder.
    QFile::copy(QStringLiteral(M52T_APP_DIR "/m52t-sim"), m_app + QStringLiteral("/m52t-sim"));
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // TMPDIR is pointed at a fresh empty folder for the duration of the test.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    struct Restore {
        QByteArray value;
        // The destructor puts back the old TMPDIR, or unsets it when there was none.
        ~Restore() { value.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", value); }
    } restore{oldTmp};
    QCOMPARE(QDir::tempPath(), tmp.path());
    {
        DemoRadio radio;
        QString error;
        QVERIFY2(radio.start(m_app, &error), qPrintable(error));
        QVERIFY(radio.devicePath().startsWith(QStringLiteral("/dev/")));
        // The folder is still empty while the demo radio runs.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }
}

// The status panels follow a language switch; the model and band panel stays as it is.
void TestMainWindow::statusTextsFollowLanguage()
{
    QFile::copy(QStringLiteral(M52T_APP_DIR "/m52t-sim"), m_app + QStringLiteral("/m52t-sim"));
    attachDemoRadio(*m_window, *m_ctx);
    const QString port = m_ctx->demoPort;
    QVERIFY(!port.isEmpty());
    auto *panel1 = m_window->findChild<QLabel *>(QStringLiteral("Panel1"));
    auto *panel2 = m_window->findChild<QLabel *>(QStringLiteral("Panel2"));
    auto *panel3 = m_window->findChild<QLabel *>(QStringLiteral("Panel3"));
    // Panel 1 is text 12015 with the port filled in.
    QCOMPARE(panel1->text(), m_ctx->texts.text(12015).arg(port));

    m_ctx->settings.currentLanguage = 2;
    m_ctx->settings.languageFile = QStringLiteral("chinese.ini");
    QEvent activate(QEvent::ActivationChange);
    m_window->activateWindow();
    QApplication::sendEvent(m_window.get(), &activate);
    const LanguageTexts chinese(m_app + QStringLiteral("/language/chinese.ini"));
    QTRY_COMPARE(panel1->text(), chinese.text(12015).arg(port));
    // The accessible name follows the new text.
    QCOMPARE(panel1->accessibleName(), panel1->text());
    // Panel 3 is text 12014, a space, then the port.
    QCOMPARE(panel3->text(), chinese.text(12014) + QLatin1Char(' ') + port);
    QCOMPARE(panel2->text(), QStringLiteral("KQ-M52T[400 - 480 MHz]"));
}

// The port dialog can point the program at another line, and the next read uses it.
void TestMainWindow::portDialogReplacesSimulatedRadio()
{
    QFile::copy(QStringLiteral(M52T_APP_DIR "/m52t-sim"), m_app + QStringLiteral("/m52t-sim"));
    attachDemoRadio(*m_window, *m_ctx);
    const QString simulated = m_ctx->demoPort;
    QVERIFY(!simulated.isEmpty());

    // Another radio, on a line of its own, with one channel at 450 MHz.
    sim::SimRadio radio;
    Workspace source;
    addChannel(source.doc.channels, source.band, 1, QStringLiteral("450"));
    loadRadio(radio, source);
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();

    // The dialog shows the simulated radio chosen; the user types the other line.
    QString chosenAtOpen;
    // The handler records the port selected when the dialog opens, then types the other line's
    // path and confirms.
    m_dialogs->handle([&](QWidget *dialog) {
        if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("PortList")))
            if (!list->selectedItems().isEmpty())
                chosenAtOpen = list->selectedItems().first()->text();
        dialog->findChild<QLineEdit *>(QStringLiteral("TextPortPath"))->setText(line.devicePath());
        dialog->findChild<QAbstractButton *>(QStringLiteral("CommandOK"))->click();
    });
    action("mnuComm")->trigger();
    // When the dialog opens, the demo radio's port is the one selected.
    QVERIFY(chosenAtOpen.startsWith(simulated));
    auto *panel1 = m_window->findChild<QLabel *>(QStringLiteral("Panel1"));
    auto *panel3 = m_window->findChild<QLabel *>(QStringLiteral("Panel3"));
    QCOMPARE(panel3->text(), m_ctx->texts.text(12014) + QLatin1Char(' ') + line.devicePath());
    // After the change panel 1 no longer mentions the demo port.
    QVERIFY(!panel1->text().contains(simulated));

    // The next read goes to the chosen line.
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9004
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9009
    QSignalSpy shown(m_window->sessions(), &RadioSessions::readDocumentShown);
    action("mnuReadFromRadio")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
    line.stop();
    QCOMPARE(m_ctx->ws.doc.channels.count(), 1);
    // The document read holds the one channel at 450 MHz, written as 45000000.
    QCOMPARE(m_ctx->ws.doc.channels.at(0).rxFre, QStringLiteral("45000000"));
    QCOMPARE(unanswered(), 0);
}

// With no saved placement the window fits a 1280 × 800 screen and shows every grid column.
void TestMainWindow::firstStartShowsWholeGrid()
{
    // A first start: no placement saved, a 1280 x 800 screen.
    takeSnapshot(m_ctx->ws, m_ctx->settings);
    m_window->close();
    m_window.reset();
    // Removing the Settings group from QSettings drops the saved window placement.
    QSettings().remove(QStringLiteral("Settings"));
    const QRect screen(0, 0, 1280, 800);
    m_window = std::make_unique<FrmMain>(*m_ctx);
    // The screen area is set before startUp so the first placement uses 1280 × 800.
    m_window->setScreenArea(screen);
    registerPages(*m_window);
    m_window->startUp();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(screen.contains(m_window->geometry()));

    auto *grid = qobject_cast<frmCommChInfo *>(m_window->page(QStringLiteral("frmCommChInfo")));
    QVERIFY(grid);
    QTableView *view = grid->gridView();
    QWidget *area = m_window->mdiArea()->viewport();
    QVERIFY(!m_window->mdiArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!m_window->mdiArea()->verticalScrollBar()->isVisible());
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    // Every column, the last ones included, lies inside the view and the
    // view inside the window's client area.
    const QRect viewInArea(view->viewport()->mapTo(area, QPoint(0, 0)), view->viewport()->size());
    QVERIFY(area->rect().contains(viewInArea));
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        // Each visible column must start at 0 or later and end within the viewport width; a
        // failure names the column by its header.
        QVERIFY2(view->columnViewportPosition(c) >= 0 &&
                     view->columnViewportPosition(c) + view->columnWidth(c) <=
                         view->viewport()->width(),
                 qPrintable(view->model()->headerData(c, Qt::Horizontal).toString()));
    }
}

// Each row gives the HelpInBrowser setting, what the system browser does, and where help must
// appear.
void TestMainWindow::helpInOwnWindow_data()
{
    QTest::addColumn<QString>("inBrowser"); // HelpInBrowser of mysetup.ini ("" = absent)
    QTest::addColumn<bool>("browserOpens"); // what the system's browser does
    QTest::addColumn<bool>("browserAsked");
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("default") << "" << true << false << true;
    QTest::newRow("setting off") << "0" << true << false << true;
    QTest::newRow("setting on") << "1" << true << true << false;
    QTest::newRow("setting on, no browser") << "1" << false << true << true;
}

// The grid's Help button opens help in the browser or in the program's own window, per the setting
// and the browser's result.
void TestMainWindow::helpInOwnWindow()
{
    QFETCH(QString, inBrowser);
    QFETCH(bool, browserOpens);
    QFETCH(bool, browserAsked);
    QFETCH(bool, ownWindow);
    // The help pages as installed with the program.
    for (const char *page : {"help.css", "en/index.html", "en/3100.html", "en/FrmSetComm.html"}) {
        const QString target = m_app + QStringLiteral("/help/") + QLatin1String(page);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(QStringLiteral(M52T_APP_DIR "/help/") + QLatin1String(page), target);
    }
    if (!inBrowser.isEmpty())
        QVERIFY(writeSetup(m_ctx->settings, QStringLiteral("HelpInBrowser"), inBrowser));
    QList<QUrl> asked;
    // The URL opener records each URL and returns the row's browser result; a false result makes
    // the window show the page itself.
    m_window->setUrlOpener([&](const QUrl &url) {
        asked << url;
        return browserOpens;
    });

    // The channel grid's Help button: context 3100.
    auto *grid = m_window->page(QStringLiteral("frmCommChInfo"));
    QVERIFY(grid);
    QTest::mouseClick(grid->findChild<QAbstractButton *>(QStringLiteral("CommandHelp")),
                      Qt::LeftButton);
    // The browser is asked only when the setting is 1.
    QCOMPARE(asked.size(), browserAsked ? 1 : 0);
    if (browserAsked)
        QCOMPARE(asked.first().fileName(), QStringLiteral("3100.html"));
    auto *help = m_window->findChild<FrmHelp *>(QStringLiteral("FrmHelp"));
    QCOMPARE(help && help->isVisible(), ownWindow);
    if (ownWindow) {
        QCOMPARE(help->currentPage().fileName(), QStringLiteral("3100.html"));
        // Help Topics: the contents, in the same window.
        action("mnuHelpTopic")->trigger();
        QCOMPARE(m_window->findChildren<FrmHelp *>().size(), 1);
        QCOMPARE(help->currentPage().fileName(), QStringLiteral("index.html"));
        QVERIFY(help->isVisible());
    }
}

// A garbage data file opens with one message, a printable caption and a grid that still takes new
// channels.
void TestMainWindow::garbageFileOpensWithOneMessage()
{
    // 8597 bytes that start with "V200" and hold garbage: 128 records, the
    // model code with control characters.
    QRandomGenerator random(4711);
    // The seed is fixed, so the same garbage is written on every run.
    QByteArray b(kDataFileSize, Qt::Uninitialized);
    for (char &c : b)
        c = char(random.bounded(256));
    b.replace(0, 4, "V200");
    // Per the comment above, these two bytes give 128 + 0 × 256 = 128 records.
    b[4] = char(128);
    b[5] = 0;
    b.replace(8062, 7, QByteArray("\x01K\x1bQ\x7f\x05Z", 7));
    QFile f(file("garbage.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();

    m_ctx->prompt.queueAnswer(QMessageBox::Ok);
    m_fileAnswers << file("garbage.dat");
    QVERIFY(m_window->documents().fileOpen());
    // More than 100 of the 128 records must be left out as damaged.
    const int dropped = 128 - m_ctx->ws.doc.channels.count();
    QVERIFY(dropped > 100);
    const QStringList texts = m_ctx->prompt.shownTexts();
    // One message reports all drops, starting with text 9090 filled with the dropped count.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(m_ctx->texts.text(9090).arg(dropped)),
             qPrintable(texts.first()));
    // The caption must not show the control characters written into the model code.
    for (QChar c : m_window->windowTitle())
        QVERIFY2(c.isPrint(), qPrintable(m_window->windowTitle()));

    // The grid works: typing a frequency into a free row adds the channel.
    auto *grid = qobject_cast<frmCommChInfo *>(m_window->page(QStringLiteral("frmCommChInfo")));
    QVERIFY(grid);
    int row = 0;
    // Row r holds channel r + 1; the first free number must fall within the first 16 rows.
    while (m_ctx->ws.doc.channels.byNumber(row + 1))
        ++row;
    QVERIFY(row < 16);
    grid->gridView()->setFocus();
    // Typing 441 into column 1 of the free row adds a channel receiving at 441 MHz, stored as
    // 44100000.
    grid->gridView()->setCurrentIndex(grid->gridModel()->index(row, 1));
    grid->gridView()->edit(grid->gridModel()->index(row, 1));
    auto *edit = qobject_cast<QLineEdit *>(grid->activeEditor());
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("441"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(m_ctx->ws.doc.channels.byNumber(row + 1));
    QCOMPARE(m_ctx->ws.doc.channels.byNumber(row + 1)->rxFre, QStringLiteral("44100000"));
    QCOMPARE(m_ctx->prompt.unanswered(), 0);
}

// A read reports the channels with damaged receive frequencies and keeps them in the document.
void TestMainWindow::readTellsOfDamagedReceive()
{
    // A radio whose channels 3 and 20 hold RX FF FF FF FF in a used slot.
    sim::SimRadio radio;
    Workspace source;
    for (int n : {1, 3, 20})
        addChannel(source.doc.channels, source.band, n, QStringLiteral("450"));
    loadRadio(radio, source);
    // The RX bytes are overwritten in the radio's memory after loadRadio: slot offsets 2 × 16 and
    // 19 × 16 are channels 3 and 20.
    radio.memory().replace(2 * 16, 4, QByteArray(4, char(0xFF)));
    radio.memory().replace(19 * 16, 4, QByteArray(4, char(0xFF)));
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();

    // The answers serve the two read questions and then the message about the damaged channels, in
    // that order.
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9004
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9009
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // the damaged channels
    QSignalSpy shown(m_window->sessions(), &RadioSessions::readDocumentShown);
    m_window->findChild<QAction *>(QStringLiteral("mnuReadFromRadio"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
    line.stop();
    const QStringList texts = m_ctx->prompt.shownTexts();
    QCOMPARE(texts.size(), 3);
    // Groups of 16 give channel 3 as 1 and 3, and channel 20 as (20 - 1) / 16 + 1 = 2 and (20 - 1)
    // % 16 + 1 = 4.
    const QString positions = m_ctx->texts.text(9094).arg(1).arg(3) + QStringLiteral(", ") +
        m_ctx->texts.text(9094).arg(2).arg(4);
    QCOMPARE(texts.value(2), m_ctx->texts.text(9095).arg(positions));
    // The damaged channels stay in the document, so the count is still 3.
    QCOMPARE(m_ctx->ws.doc.channels.count(), 3); // a read keeps them
    QCOMPARE(m_ctx->prompt.unanswered(), 0);
}

QTEST_MAIN(TestMainWindow)
#include "document/workspace.h"
#include "tst_main_window.moc"
