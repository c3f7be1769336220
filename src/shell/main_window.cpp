/*
 * FrmMain is the program's main window. It puts a tree of pages beside an MDI area in a splitter,
 * and adds menus, a tool bar and a three-panel status bar. Every action is stored in m_actions
 * under its object name and carries a textNumber property, which captions() uses to re-text the
 * whole window from LanguageTexts. Document commands go to DocumentController, which calls back
 * here through DocumentViews. Radio work goes to RadioSessions through hooks, and channel edits
 * are queued on a single-shot timer for ChannelCommandRunner. Pages are built by registered
 * factories, one window per name. startUp finishes the setup and builds the first document.
 */
#include "shell/main_window.h"
#include "app/ui/app_context.h"
#include "app/ui/frm_about.h"
#include "app/ui/frm_help.h"
#include "app/ui/frm_set_language.h"
#include "app/ui/page.h"
#include "channels/ui/channel_command_runner.h"
#include "channels/ui/frm_ch_batch.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "document/data_file.h"
#include "document/document_diff.h"
#include "document/new_document.h"
#include "document/ui/frm_backups.h"
#include "document/ui/frm_compare.h"
#include "document/ui/frm_hex.h"
#include "features/ui/frm_radio_info.h"
#include "link/ui/frm_fleet.h"
#include "link/ui/frm_password.h"
#include "link/ui/frm_set_comm.h"
#include "link/ui/frm_test_data.h"
#include "link/ui/radio_sessions.h"
#include "print/ui/frm_print_list.h"
#include "radio_data/identity.h"
#include "radio_data/ui/frm_model_info.h"
#include "shell/document_controller.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

// The access code of the protected modes.
const char kAccessCode[] = "618";
// Placement at the first start, in pixels: near the top left corner, large
// enough for the tree and one page (fitFirstStart grows it for the grid).
constexpr int kDefaultLeft = 67, kDefaultTop = 67, kDefaultWidth = 833, kDefaultHeight = 633;
// Starting width of the tree pane in the splitter. fitFirstStart adds this same constant, not the
// pane's current width, whenever the pane is shown.
constexpr int kTreePaneWidth = 200;

// One tree entry. The key is stored as the item's UserRole data and looked up again by
// openPageByKey, and the text number selects the label from LanguageTexts. A null page makes the
// entry trigger mnuTestData instead of opening a page.
struct TreeNode {
    const char *key;
    int text;
    const char *page;
    bool hidden = false; // only with the technician's key ShowHiddenPages
};
// The pages of the tree, in order (N11 only in factory test mode).
const TreeNode kTreeNodes[] = {
    {"N1", 12001, pages::kChannelGrid},
    {"N2", 12002, pages::kOptFeatures},
    {"N3", 12003, pages::kFmRadio, true},
    {"N4", 12004, pages::kDtmf},
    {"N5", 12005, pages::kTestFre, true},
    {"N8", 12010, pages::kKeys},
    {"N9", 12011, pages::kScan},
    {"N10", 12012, pages::kAlert},
    {"N11", 12013, nullptr},
    {"N6", 12006, pages::kEmbMsg},
    {"N7", 12007, pages::kRadioInfo},
};

} // namespace

// The widgets are built first because buildMenus and buildToolBar fill m_actions, which
// connectCommands and the later lambdas look up by name. restorePlacement runs last so the stored
// geometry applies to the finished window.
FrmMain::FrmMain(AppContext &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmMain"));
    // Prompts raised through the context are parented to this window until the destructor clears
    // it again.
    m_ctx.prompt.setParentWidget(this);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("Picture2"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // buildTreePane must run before the splitter, which takes m_treePane as its first widget.
    buildTreePane();
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("CommandMove"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_treePane);
    m_splitter->addWidget(m_mdi);
    // Only the MDI side takes extra width when the window grows; the tree keeps its size.
    m_splitter->setStretchFactor(1, 1);
    // 800 is only the first share for the MDI side; the stretch factor hands it any further width.
    m_splitter->setSizes({kTreePaneWidth, 800});
    setCentralWidget(m_splitter);

    // Menus come before the tool bar: buildToolBar connects to mnuViewToolbar and has its buttons
    // trigger menu actions found in m_actions.
    buildMenus();
    buildToolBar();

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    m_panel1 = new QLabel(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel2 = new QLabel(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel3 = new QLabel(this);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    // Panel1 stretches and holds the status message. Panel2 (model and band) and Panel3 (port)
    // stay at the right edge.
    statusBar()->addWidget(m_panel1, 1);
    statusBar()->addPermanentWidget(m_panel2);
    statusBar()->addPermanentWidget(m_panel3);

    // This window is passed as the controller's DocumentViews, so its commands call back into
    // validatePages, closeAllDocumentWindows, showDocument and refreshCaption below.
    m_documents = new DocumentController(m_ctx, *this, this);
    connect(m_documents, &DocumentController::newDocumentBuilt, this, &FrmMain::showNewDocument);
    // QApplication::exit only ends the event loop with code 0; it does not go through closeEvent,
    // so maybeSave is not asked here.
    connect(m_documents, &DocumentController::switchedProgram, this, [] { QApplication::exit(0); });
    m_chEditTimer.setObjectName(QStringLiteral("TimerCHEdit"));
    m_chEditTimer.setSingleShot(true);
    // The timer is single-shot and restarts on each request, and m_pendingChannelCommand holds one
    // code. Two requests within 20 ms therefore run only the later one.
    m_chEditTimer.setInterval(20);
    connect(&m_chEditTimer, &QTimer::timeout, this, [this] {
        // The code is read and cleared before it runs, so a request made while the command runs
        // sets a fresh code and restarts the timer instead of being wiped.
        const int code = m_pendingChannelCommand;
        m_pendingChannelCommand = 0;
        // Zero means nothing is pending. The runner function is also tested, since it is a member
        // that could be empty.
        if (code && m_runChannelCommand)
            m_runChannelCommand(code);
    });

    // On save, the dialog offers the generic layout (text 9115) first and the full one (text 9114)
    // second. *native becomes true only when the user picked the full filter. On open there is one
    // filter (text 9113), and *native is set false.
    m_documents->setCsvDialog([this](bool save, const QString &start, bool *native) {
        const QString csv = QStringLiteral(" (*.csv)");
        const QString generic = m_ctx.texts.text(9115) + csv;
        const QString full = m_ctx.texts.text(9114) + csv;
        QString chosen;
        const QString path = save
            ? QFileDialog::getSaveFileName(this, QString(), start,
                                           generic + QStringLiteral(";;") + full, &chosen)
            : QFileDialog::getOpenFileName(this, QString(), start, m_ctx.texts.text(9113) + csv);
        // native may be null; the flag is written only when a pointer is given.
        if (native)
            *native = save && chosen == full;
        return path;
    });
    // Every change to the edit history re-texts and re-enables Undo and Redo. The destructor
    // removes this handler before the window goes away.
    m_ctx.history.setChangedHandler([this] { updateUndoActions(); });
    // Document files use the same .dat filter, with text 9001, for both open and save.
    m_documents->setFileDialog([this](bool save, const QString &start) {
        const QString filter = m_ctx.texts.text(9001) + QStringLiteral(" (*.dat)");
        return save ? QFileDialog::getSaveFileName(this, QString(), start, filter)
                    : QFileDialog::getOpenFileName(this, QString(), start, filter);
    });
    // These callbacks are members, and the code calls through them; showHelp and askAccessCode
    // test them for emptiness first.
    m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    m_compareFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            m_ctx.texts.text(9001) + QStringLiteral(" (*.dat)"));
    };
    // The entry is returned only when the dialog is accepted. A cancel gives an empty string,
    // which fails the comparison in toggleFactory and toggleLock.
    m_askAccessCode = [this] {
        FrmPassWord dialog(m_ctx, FrmPassWord::Mode::AccessCode, QString(), this);
        return dialog.exec() == QDialog::Accepted ? dialog.accessCodeEntry() : QString();
    };

    // RadioSessions reaches the window only through these hooks, never through FrmMain directly.
    RadioSessions::Hooks hooks;
    hooks.validatePages = [this] { validatePages(); };
    hooks.closeAllPages = [this] { closeAllDocumentWindows(); };
    // A document read from the radio starts with a fresh undo history before it is shown, so Undo
    // cannot step back into the document it replaced.
    hooks.showReadDocument = [this] {
        m_ctx.history.clear();
        showDocument();
    };
    hooks.showRadioInfo = [this] {
        // An open page shows the new read at once; otherwise it opens on it.
        if (auto *info = qobject_cast<FrmRadioInfo *>(page(QLatin1String(pages::kRadioInfo))))
            info->showByData();
        // openPage only activates a page that is already open, so after the refresh above this
        // call does not make a second window.
        openPage(QLatin1String(pages::kRadioInfo));
    };
    hooks.dialogParent = [this]() -> QWidget * { return this; };
    m_sessions = new RadioSessions(m_ctx, hooks, this);
    // The runner gets this window as its second argument; its enabling() also feeds
    // updateCommandEnabling.
    m_channelCommands = std::make_unique<ChannelCommandRunner>(m_ctx, this);
    // Without a channel grid the commands act on its home position; the grid
    // supplies its own position when it is part of the program.
    m_runChannelCommand = [this](int code) { m_channelCommands->run(code, 0, 1); };
    // connectCommands needs m_sessions, m_documents, m_compareFile and the runner, so it runs
    // after all of them are set.
    connectCommands();

    restorePlacement();
}

// Connects the actions that buildMenus and buildToolBar created with a null slot. Each is found by
// name, so every name here must match one registered by addMenuAction or addToolButton.
void FrmMain::connectCommands()
{
    // Wraps the slot so that the triggered(bool) argument is dropped.
    auto on = [this](const char *name, std::function<void()> slot) {
        connect(m_actions.value(QLatin1String(name)), &QAction::triggered, this,
                [slot] { slot(); });
    };
    on("mnuReadFromRadio", [this] { m_sessions->startRead(); });
    on("mnuWriteToRadio", [this] { m_sessions->startWrite(); });
    on("MnuProPassWord", [this] { m_sessions->enterPassword(); });
    QAction *verify = m_actions.value(QStringLiteral("mnuVerifyAfterWrite"));
    // The check state is copied from the session before toggled is connected, so this first
    // setChecked does not write back into the session.
    verify->setChecked(m_sessions->verifyAfterWrite());
    connect(verify, &QAction::toggled, this,
            [this](bool on) { m_sessions->setVerifyAfterWrite(on); });
    QAction *trace = m_actions.value(QStringLiteral("mnuSerialTrace"));
    trace->setChecked(m_sessions->serialTrace());
    connect(trace, &QAction::toggled, this, [this](bool on) { m_sessions->setSerialTrace(on); });
    // A backup is opened only when the dialog is accepted. openBackup opens it untitled, so the
    // backup file itself is not overwritten by Save.
    on("mnuOpenBackup", [this] {
        FrmBackups dialog(m_ctx, this);
        if (dialog.exec() == QDialog::Accepted)
            m_documents->openBackup(dialog.selectedPath());
    });
    // The other file is loaded into a separate Workspace, leaving m_ctx.ws untouched. The
    // comparison is against documentInForce of the current workspace, after pending page edits are
    // committed.
    on("mnuCompareFile", [this] {
        const QString path = m_compareFile();
        if (path.isEmpty())
            return;
        validatePages();
        Workspace other;
        // A cancelled or failed open ends quietly here; openDocument gets the prompt and texts so
        // it can report problems itself.
        if (openDocument(other, m_ctx.settings, m_ctx.versions, path, false, m_ctx.prompt,
                         m_ctx.texts) != OpenResult::Opened)
            return;
        FrmCompare dialog(m_ctx, path,
                          diffDocuments(documentInForce(m_ctx.ws), other.doc, m_ctx.texts), this);
        dialog.exec();
    });
    // The read blocks behind a wait cursor. On failure the message is text 9008 followed by each
    // line the read reported, one per line.
    on("mnuCompareRadio", [this] {
        validatePages();
        Workspace other;
        QStringList messages;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool read = m_sessions->readForCompare(&other, &messages);
        QApplication::restoreOverrideCursor();
        if (!read) {
            m_ctx.prompt.showLiteral(m_ctx.texts.text(9008) + QLatin1Char('\n') +
                                         messages.join(QLatin1Char('\n')),
                                     MessageIcon::Exclamation);
            return;
        }
        // For a radio comparison the dialog is labelled with the port rather than a file path.
        FrmCompare dialog(m_ctx, m_sessions->currentPort(),
                          diffDocuments(documentInForce(m_ctx.ws), other.doc, m_ctx.texts), this);
        dialog.exec();
    });
    // The fleet window gets the session's current verify flag and programming password, and a
    // callback that commits page edits before programming.
    on("mnuProgramSeveral", [this] {
        FrmFleet::Options options;
        options.verify = m_sessions->verifyAfterWrite();
        options.password = m_sessions->engine().programmingPassword();
        options.validatePages = [this] { validatePages(); };
        // A trace file is set only when serial trace is on and the trace folder exists or can be
        // created. Its name is fleet- plus the local time as yyyyMMdd-HHmmss, with .txt.
        if (m_sessions->serialTrace() && QDir().mkpath(m_sessions->traceFolder()))
            options.traceFile = QDir(m_sessions->traceFolder())
                                    .filePath(QStringLiteral("fleet-%1.txt")
                                                  .arg(QDateTime::currentDateTime().toString(
                                                      QStringLiteral("yyyyMMdd-HHmmss"))));
        // The fleet window is modeless and deletes itself when closed.
        auto *window = new FrmFleet(m_ctx, options, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    });
    // This is ignored while a session is busy. Otherwise any open radio-info page is closed before
    // a new read starts; showRadioInfo later reopens it.
    on("MnuLocalInfo", [this] {
        if (m_sessions->busy())
            return;
        closeWindowsNamed(QLatin1String(pages::kRadioInfo));
        m_sessions->startRadioInfo();
    });
    on("mnuFilePrint", [this] {
        // What is being typed on an open page belongs in the printout; the
        // pages stay open.
        validatePages();
        FrmPrintList dialog(m_ctx, *this, this);
        dialog.exec();
    });
    // A model change that needs a new document goes through loadNewDoc. That closes the pages and
    // builds the document later on the controller's timer.
    on("mnuModelInfo", [this] {
        FrmModelInfo dialog(m_ctx, this);
        if (dialog.exec() == QDialog::Accepted && dialog.newDocumentNeeded())
            m_documents->loadNewDoc();
    });
    on("mnuComm", [this] {
        FrmSetComm dialog(m_ctx, this);
        dialog.exec();
        // captions afterwards shows the new port in Panel3 and the status bar.
        captions();
    });
    on("mnuLanguage", [this] {
        FrmSetLanguage dialog(m_ctx, this);
        dialog.exec();
        // The window re-captions when it is active again.
        recaptionIfLanguageChanged();
    });
    on("MnuCHBatch", [this] {
        // The batch rewrites channels: a cell edit still open is dropped first.
        if (auto *grid = qobject_cast<frmCommChInfo *>(page(QLatin1String(pages::kChannelGrid))))
            grid->InvalidEdit();
        FrmCHBatch dialog(m_ctx, this);
        dialog.exec();
    });
    // The tool bar's About button triggers this same action.
    on("mnuHelpAbout", [this] {
        frmAbout dialog(m_ctx, this);
        dialog.exec();
    });
}

// The history handler is removed first, so history changes during teardown do not call
// updateUndoActions on a window being destroyed.
FrmMain::~FrmMain()
{
    m_ctx.history.setChangedHandler(nullptr);
    // Pages still open go first, while the window they report to is whole
    // (a page tells the window when it stops being the active one).
    if (m_mdi)
        qDeleteAll(m_mdi->subWindowList());
    // The prompt stops pointing at this window once it is gone.
    m_ctx.prompt.setParentWidget(nullptr);
}

// A page factory is keyed by the page name, and openPage matches that name against the page
// widget's object name. A second registration under a name replaces the first. captions re-enables
// the menu entries for pages now present; tree items change only at the next loadTree.
void FrmMain::registerPage(const QString &name, PageFactory factory)
{
    m_factories.insert(name, std::move(factory));
    captions();
}

// ---- building ----

QAction *FrmMain::addMenuAction(QMenu *menu, const char *name, int textNumber,
                                std::function<void()> slot, const QKeySequence &shortcut)
{
    // The action is owned by the window and indexed by object name in m_actions; a repeated name
    // replaces the earlier map entry. textNumber 0 tells captions to leave the text alone, for
    // actions whose text is set elsewhere.
    auto *a = new QAction(this);
    a->setObjectName(QLatin1String(name));
    a->setProperty("textNumber", textNumber);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    // A null slot leaves the action to be connected by connectCommands or a tool-bar setup.
    if (slot)
        connect(a, &QAction::triggered, this, [slot] { slot(); });
    menu->addAction(a);
    m_actions.insert(QLatin1String(name), a);
    return a;
}

// Menus are created with empty titles; captions fills each one from its textNumber property.
void FrmMain::buildMenus()
{
    auto menu = [this](const char *name, int textNumber) {
        QMenu *m = menuBar()->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        m->setProperty("textNumber", textNumber);
        m_menus.insert(QLatin1String(name), m);
        return m;
    };

    QMenu *file = menu("mnuFile", 10000);
    addMenuAction(
        file, "mnuFileNew", 10001, [this] { m_documents->fileNew(); }, QKeySequence::New);
    addMenuAction(
        file, "mnuFileOpen", 10002, [this] { m_documents->fileOpen(); }, QKeySequence::Open);
    addMenuAction(file, "mnuFileEOpen", 0, [this] { m_documents->fileSpecialOpen(); });
    addMenuAction(
        file, "mnuFileSave", 10003, [this] { m_documents->fileSave(); }, QKeySequence::Save);
    addMenuAction(
        file, "mnuFileSaveAs", 10004, [this] { m_documents->fileSaveAs(); }, QKeySequence::SaveAs);
    addMenuAction(file, "mnuOpenBackup", 10020, nullptr);
    addMenuAction(file, "mnuCompareFile", 10021, nullptr);
    addMenuAction(file, "mnuCompareRadio", 10022, nullptr);
    file->addSeparator();
    addMenuAction(file, "mnuFileExportChannels", 10030, [this] { m_documents->exportChannels(); });
    addMenuAction(file, "mnuFileImportChannels", 10031, [this] { m_documents->importChannels(); });
    file->addSeparator();
    addMenuAction(file, "mnuFilePrint", 10005, nullptr, QKeySequence::Print);
    file->addSeparator();
    addMenuAction(
        file, "mnuFileExit", 10006, [this] { close(); }, QKeySequence::Quit);

    QMenu *model = menu("mnuModel", 10100);
    addMenuAction(model, "mnuModelInfo", 10101, nullptr);

    m_channelMenu = menu("MnuCHEdit", 10800);
    const char *chNames[] = {"MnuCHCut",    "MnuCHCopy",   "MnuCHPaste",   "MnuCHInsert",
                             "MnuCHDelete", "MnuCHMoveUp", "MnuCHMoveDown"};
    const QKeySequence chKeys[] = {QKeySequence::Cut,
                                   QKeySequence::Copy,
                                   QKeySequence::Paste,
                                   QKeySequence(Qt::Key_Insert),
                                   QKeySequence(Qt::Key_Delete),
                                   QKeySequence(Qt::CTRL | Qt::Key_Up),
                                   QKeySequence(Qt::CTRL | Qt::Key_Down)};
    // Codes 1 to 7 follow chNames in order (cut, copy, paste, insert, delete, move up, move down);
    // MnuCHHabits uses 8. Text numbers run 10801 to 10807 in the same order.
    for (int i = 0; i < 7; ++i) {
        QAction *a = addMenuAction(m_channelMenu, chNames[i], 10801 + i,
                                   [this, i] { requestChannelCommand(i + 1); });
        // The grid handles these keys itself; the menu shows them.
        a->setShortcut(chKeys[i]);
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    // The channel menu stays hidden until showChannelCommands shows it, and that method keeps it
    // hidden while lock is set.
    m_channelMenu->menuAction()->setVisible(false);

    QMenu *edit = menu("mnuEdit", 10200);
    // Their texts name the step (updateUndoActions). A text box that has
    // the focus keeps these keys for its own typing: it claims them first.
    m_undo = addMenuAction(
        edit, "mnuEditUndo", 0, [this] { undoEdit(); }, QKeySequence::Undo);
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z. Undo and Redo have text number 0 because
    // updateUndoActions writes their text.
    m_redo = addMenuAction(edit, "mnuEditRedo", 0, [this] { redoEdit(); });
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    addMenuAction(edit, "mnuChannelInfo", 10201,
                  [this] { openPage(QLatin1String(pages::kChannelGrid)); });
    addMenuAction(edit, "mnuOptFeature", 10202,
                  [this] { openPage(QLatin1String(pages::kOptFeatures)); });
    addMenuAction(edit, "MnuRadioFre", 10203, [this] {
        openPage(QLatin1String(pages::kFmRadio));
    })->setVisible(false);
    addMenuAction(edit, "MnuDTMF", 10204, [this] { openPage(QLatin1String(pages::kDtmf)); });
    addMenuAction(edit, "MnuTestFre", 10205, [this] {
        openPage(QLatin1String(pages::kTestFre));
    })->setVisible(false);
    addMenuAction(edit, "mnuEmbeddedMsg", 10206,
                  [this] { openPage(QLatin1String(pages::kEmbMsg)); });
    // MnuLocalInfo and MnuCHBatch get their slots in connectCommands. updateProtectedModeUi sets
    // whether they are enabled or shown.
    addMenuAction(edit, "MnuLocalInfo", 10207, nullptr);
    addMenuAction(edit, "MnuKey", 10208, [this] { openPage(QLatin1String(pages::kKeys)); });
    addMenuAction(edit, "MnuScan", 10209, [this] { openPage(QLatin1String(pages::kScan)); });
    addMenuAction(edit, "MnuAlert", 10210, [this] { openPage(QLatin1String(pages::kAlert)); });
    addMenuAction(edit, "MnuCHBatch", 10211, nullptr);
    addMenuAction(edit, "mnuTestData", 10212, [this] {
        FrmTestData dialog(m_ctx, this);
        dialog.exec();
    });

    QMenu *program = menu("mnuProgram", 10300);
    addMenuAction(program, "mnuReadFromRadio", 10301, nullptr, QKeySequence(Qt::CTRL | Qt::Key_R));
    addMenuAction(program, "mnuWriteToRadio", 10302, nullptr, QKeySequence(Qt::CTRL | Qt::Key_W));
    addMenuAction(program, "MnuProPassWord", 10303, nullptr);
    program->addSeparator();
    // Both check states are set from the sessions in connectCommands, and toggling writes them
    // back there.
    addMenuAction(program, "mnuVerifyAfterWrite", 10310, nullptr)->setCheckable(true);
    addMenuAction(program, "mnuSerialTrace", 10311, nullptr)->setCheckable(true);
    addMenuAction(program, "mnuProgramSeveral", 10312, nullptr);

    QMenu *set = menu("mnuSet", 10400);
    addMenuAction(set, "mnuComm", 10401, nullptr);
    addMenuAction(set, "mnuLanguage", 10402, nullptr);
    addMenuAction(set, "MnuInit", 10403, [this] { m_documents->initialise(); });
    // Channel habits runs as channel command 8, through the same timer and runner as the edit
    // commands.
    addMenuAction(set, "MnuCHHabits", 10808, [this] { requestChannelCommand(8); });

    QMenu *view = menu("mnuView", 10500);
    QAction *treeView = addMenuAction(view, "mnuTreeView", 10501, nullptr);
    treeView->setCheckable(true);
    treeView->setChecked(true);
    // The pane's own close button unchecks this action, which hides the pane through this
    // connection.
    connect(treeView, &QAction::toggled, this, [this](bool on) { m_treePane->setVisible(on); });
    QAction *toolbar = addMenuAction(view, "mnuViewToolbar", 10502, nullptr);
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    QAction *status = addMenuAction(view, "mnuViewStatusBar", 10503, nullptr);
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    QMenu *window = menu("mnuWindow", 10600);
    addMenuAction(window, "mnuWindowCascade", 10601, [this] { arrangeCascade(); });
    addMenuAction(window, "mnuCloseAll", 10602, [this] { closeAllDocumentWindows(); });
    // Both tile entries are hidden and do the same plain tile; their fixed texts are set in
    // captions.
    addMenuAction(window, "mnuWindowTileHorizontal", 0, [this] {
        m_mdi->tileSubWindows();
    })->setVisible(false);
    addMenuAction(window, "mnuWindowTileVertical", 0, [this] {
        m_mdi->tileSubWindows();
    })->setVisible(false);
    addMenuAction(window, "mnuWindowArrangeIcons", 0, nullptr)->setVisible(false);

    QMenu *help = menu("mnuHelp", 10700);
    // Context 0 opens the general help page that helpPageUrl picks for it.
    addMenuAction(
        help, "mnuHelpTopic", 10701, [this] { showHelp(0); }, QKeySequence::HelpContents);
    addMenuAction(help, "mnuHelpAbout", 10702, nullptr);
}

// The button action starts with no text. captions later gives it text 11000 plus its place in
// tipKeys. A theme icon may be null; buildToolBar then fills it from the fallbacks.
void FrmMain::addToolButton(const char *key, const char *icon, std::function<void()> slot)
{
    QAction *a = m_toolBar->addAction(QIcon::fromTheme(QLatin1String(icon)), QString());
    a->setObjectName(QLatin1String(key));
    if (slot)
        connect(a, &QAction::triggered, this, [slot] { slot(); });
    m_actions.insert(QLatin1String(key), a);
}

// Must run after buildMenus: it reads the menu actions by name, and the fallback loop expects
// every key it lists to be registered.
void FrmMain::buildToolBar()
{
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The View menu's check state drives whether the tool bar is shown.
    connect(m_actions.value(QStringLiteral("mnuViewToolbar")), &QAction::toggled, m_toolBar,
            &QToolBar::setVisible);
    // Most buttons trigger the matching menu action, so the command runs through the menu's own
    // connection.
    auto menuOf = [this](const char *name) { return m_actions.value(QLatin1String(name)); };
    addToolButton("NewFile", "document-new", [menuOf] { menuOf("mnuFileNew")->trigger(); });
    addToolButton("OpenFile", "document-open", [menuOf] { menuOf("mnuFileOpen")->trigger(); });
    addToolButton("SaveFile", "document-save", [menuOf] { menuOf("mnuFileSave")->trigger(); });
    addToolButton("Print", "document-print", [menuOf] { menuOf("mnuFilePrint")->trigger(); });
    // The button is usable exactly when its menu entry is.
    QAction *printMenu = menuOf("mnuFilePrint");
    QAction *printButton = menuOf("Print");
    // The button copies the enabled state of mnuFilePrint now, and again on every change signal
    // from that action.
    printButton->setEnabled(printMenu->isEnabled());
    connect(printMenu, &QAction::changed, printButton,
            [printMenu, printButton] { printButton->setEnabled(printMenu->isEnabled()); });
    m_toolBar->addSeparator();
    addToolButton("ReadRadio", "go-down", [menuOf] { menuOf("mnuReadFromRadio")->trigger(); });
    addToolButton("WriteRadio", "go-up", [menuOf] { menuOf("mnuWriteToRadio")->trigger(); });
    addToolButton("CommSet", "preferences-system", [menuOf] { menuOf("mnuComm")->trigger(); });
    m_toolBar->addSeparator();
    const char *keys[] = {"BtnCHCut",    "BtnCHCopy",   "BtnCHPaste",   "BtnCHInsert",
                          "BtnCHDelete", "BtnCHMoveUp", "BtnCHMoveDown"};
    const char *icons[] = {"edit-cut",    "edit-copy", "edit-paste", "list-add",
                           "list-remove", "go-up",     "go-down"};
    // The seven channel buttons send the same codes 1 to 7 as the channel menu. They are collected
    // in m_channelButtons and stay hidden until showChannelCommands.
    for (int i = 0; i < 7; ++i) {
        addToolButton(keys[i], icons[i], [this, i] { requestChannelCommand(i + 1); });
        m_channelButtons << m_actions.value(QLatin1String(keys[i]));
        m_channelButtons.last()->setVisible(false);
    }
    m_toolBar->addSeparator();
    addToolButton("About", "help-about", [menuOf] { menuOf("mnuHelpAbout")->trigger(); });
    // Factory and lock have null slots here; they are connected below to the toggle handlers,
    // which receive the checked state.
    addToolButton("btnFactory", "applications-engineering", nullptr);
    addToolButton("btnLock", "system-lock-screen", nullptr);
    addToolButton("BtnHex", "text-x-generic", [this] {
        // The view shows the document with the edit still in progress.
        validatePages();
        FrmHex dialog(m_ctx, this);
        dialog.exec();
    });
    QAction *factory = m_actions.value(QStringLiteral("btnFactory"));
    QAction *lock = m_actions.value(QStringLiteral("btnLock"));
    factory->setCheckable(true);
    lock->setCheckable(true);
    // triggered carries the new checked state. The handlers put it back from settings when the
    // access code is wrong.
    connect(factory, &QAction::triggered, this, &FrmMain::toggleFactory);
    connect(lock, &QAction::triggered, this, &FrmMain::toggleLock);
    // The hex view is a developer tool: shown only with ShowHexView=1 (startUp).
    m_actions.value(QStringLiteral("BtnHex"))->setVisible(false);

    // Plain icons where the desktop theme has none.
    const struct {
        const char *key;
        QStyle::StandardPixmap pixmap;
    } fallbacks[] = {{"NewFile", QStyle::SP_FileIcon},
                     {"OpenFile", QStyle::SP_DialogOpenButton},
                     {"SaveFile", QStyle::SP_DialogSaveButton},
                     {"Print", QStyle::SP_FileDialogDetailedView},
                     {"ReadRadio", QStyle::SP_ArrowDown},
                     {"WriteRadio", QStyle::SP_ArrowUp},
                     {"CommSet", QStyle::SP_ComputerIcon},
                     {"BtnCHCut", QStyle::SP_DialogDiscardButton},
                     {"BtnCHCopy", QStyle::SP_FileLinkIcon},
                     {"BtnCHPaste", QStyle::SP_DialogApplyButton},
                     {"BtnCHInsert", QStyle::SP_FileDialogNewFolder},
                     {"BtnCHDelete", QStyle::SP_TrashIcon},
                     {"BtnCHMoveUp", QStyle::SP_ArrowUp},
                     {"BtnCHMoveDown", QStyle::SP_ArrowDown},
                     {"About", QStyle::SP_MessageBoxInformation},
                     {"btnFactory", QStyle::SP_DriveHDIcon},
                     {"btnLock", QStyle::SP_BrowserStop},
                     {"BtnHex", QStyle::SP_FileIcon}};
    // Only actions whose theme icon is null get the standard style icon; theme icons are kept.
    for (const auto &f : fallbacks) {
        QAction *a = m_actions.value(QLatin1String(f.key));
        if (a->icon().isNull())
            a->setIcon(style()->standardIcon(f.pixmap));
    }
}

void FrmMain::buildTreePane()
{
    m_treePane = new QWidget(this);
    m_treePane->setObjectName(QStringLiteral("TreePane"));
    auto *layout = new QVBoxLayout(m_treePane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *header = new QWidget(m_treePane);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(4, 2, 2, 2);
    m_treeLabel = new QLabel(header);
    m_treeLabel->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_treeLabel->font();
    bold.setBold(true);
    m_treeLabel->setFont(bold);
    auto *treeBar = new QToolBar(header);
    treeBar->setObjectName(QStringLiteral("Toolbar1"));
    treeBar->setIconSize(QSize(12, 12));
    // Closing the tree through this button unchecks mnuTreeView, which hides the pane, so the View
    // menu stays in step.
    QAction *hide =
        treeBar->addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString());
    hide->setObjectName(QStringLiteral("删除"));
    m_treeHide = hide;
    connect(hide, &QAction::triggered, this,
            [this] { m_actions.value(QStringLiteral("mnuTreeView"))->setChecked(false); });
    headerLayout->addWidget(m_treeLabel, 1);
    headerLayout->addWidget(treeBar);
    layout->addWidget(header);

    m_tree = new QTreeWidget(m_treePane);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    // A small minimum, together with a splitter whose children do not collapse, lets the user
    // narrow the pane without it vanishing.
    m_tree->setMinimumWidth(20);
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { onTreeClicked(item); });
    // itemActivated covers keyboard activation and double-click, itemClicked covers single clicks;
    // both go to onTreeClicked. A page that is already open is only activated again by openPage.
    connect(m_tree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { onTreeClicked(item); });
    layout->addWidget(m_tree, 1);
}

// ---- captions ----

QString FrmMain::modelName() const
{
    // The model name comes from the workspace's model code and band text, so it changes only when
    // the document changes.
    return modelNameOf(m_ctx.ws.band.modelCode, m_ctx.ws.band.bandText);
}

// A demo port name wins over the configured port name. With neither, text 12008 is followed by the
// port number, e.g. comPort 3 gives text 12008 + "3".
QString FrmMain::portText() const
{
    // A device name (a simulated radio, /dev/ttyUSB0) reads "Port: name";
    // a port number "Port: COM3".
    QString device = m_ctx.demoPort;
    if (device.isEmpty())
        device = m_ctx.settings.comPortName;
    if (!device.isEmpty())
        return m_ctx.texts.text(12014) + QLatin1Char(' ') + device;
    return m_ctx.texts.text(12008) + QString::number(m_ctx.settings.comPort);
}

void FrmMain::showMainTxt()
{
    // Only the file name is shown, not its folders: a current file of /data/radio.dat shows
    // radio.dat. The title reads text 12000[model:band][text 12009:file].
    const QString file = QFileInfo(m_ctx.ws.currentFile).fileName();
    setWindowTitle(m_ctx.texts.text(12000) + QLatin1Char('[') + modelName() + QLatin1Char(':') +
                   m_ctx.ws.band.bandText + QStringLiteral("][") + m_ctx.texts.text(12009) +
                   QLatin1Char(':') + file + QLatin1Char(']'));
    m_treeLabel->setText(modelName());
    if (m_tree->topLevelItemCount() > 0)
        m_tree->topLevelItem(0)->setText(0, modelName());
    // Screen readers get the full title as the window's name.
    setAccessibleName(windowTitle());
}

// Re-texts every widget from the current LanguageTexts and refreshes status, port, model and the
// page-dependent enabling. It is called after any change of language, status, port, document or
// page factories.
void FrmMain::captions()
{
    const LanguageTexts &t = m_ctx.texts;
    // A nonzero status number selects a text, and if that text holds %1 the stored argument fills
    // it. With number 0 the stored text is shown as it is. For example, a text "Port %1" with
    // argument COM3 shows "Port COM3".
    QString status = m_statusNumber ? t.text(m_statusNumber) : m_statusText;
    if (m_statusNumber && status.contains(QLatin1String("%1")))
        status = status.arg(m_statusText);
    // A demo port replaces any status message with text 12015, filled with the demo port name.
    if (!m_ctx.demoPort.isEmpty())
        status = t.text(12015).arg(m_ctx.demoPort);
    m_panel1->setText(status);
    m_panel3->setText(portText());
    m_panel2->setText(modelName() + QLatin1Char('[') + m_ctx.ws.band.bandText + QLatin1Char(']'));
    showMainTxt();
    for (auto it = m_menus.begin(); it != m_menus.end(); ++it) {
        const QString title = t.text(it.value()->property("textNumber").toInt());
        it.value()->setTitle(title);
        it.value()->menuAction()->setText(title);
    }
    // Actions with textNumber 0 keep the text set below or in updateUndoActions.
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        const int n = it.value()->property("textNumber").toInt();
        if (n)
            it.value()->setText(t.text(n));
    }
    // This entry has text number 0, so it gets this fixed literal on every re-text instead of a
    // language text.
    m_actions.value(QStringLiteral("mnuFileEOpen"))->setText(QStringLiteral("特别打开(&E)..."));
    // Undo and Redo are re-texted after the loop, so their step-naming texts are not left stale in
    // the new language.
    updateUndoActions();
    // The pane's own close button hides it, as the View menu entry does.
    m_treeHide->setText(t.text(10501));
    m_treeHide->setToolTip(t.text(10501));
    m_actions.value(QStringLiteral("mnuWindowTileHorizontal"))
        ->setText(QStringLiteral("Tile Windows &Horizontally"));
    m_actions.value(QStringLiteral("mnuWindowTileVertical"))
        ->setText(QStringLiteral("Tile Windows &Vertically"));
    m_actions.value(QStringLiteral("mnuWindowArrangeIcons"))
        ->setText(QStringLiteral("&Arrange Icons"));
    // Tool tips in the order of the buttons.
    const char *tipKeys[] = {
        "NewFile",     "OpenFile",    "SaveFile",      "Print",      "ReadRadio",  "CommSet",
        "WriteRadio",  "About",       "BtnCHCut",      "BtnCHCopy",  "BtnCHPaste", "BtnCHInsert",
        "BtnCHDelete", "BtnCHMoveUp", "BtnCHMoveDown", "btnFactory", "btnLock",    "BtnHex"};
    // 18 keys get texts 11000 to 11017 as both text and tool tip, in tipKeys order; a key's place
    // in this list decides which text number it gets.
    for (int i = 0; i < 18; ++i) {
        QAction *a = m_actions.value(QLatin1String(tipKeys[i]));
        a->setText(t.text(11000 + i));
        a->setToolTip(t.text(11000 + i));
    }
    // Entries whose page is not part of this build stay visible but disabled.
    const struct {
        const char *action;
        const char *page;
    } pageActions[] = {{"mnuChannelInfo", pages::kChannelGrid},
                       {"mnuOptFeature", pages::kOptFeatures},
                       {"MnuDTMF", pages::kDtmf},
                       {"mnuEmbeddedMsg", pages::kEmbMsg},
                       {"MnuKey", pages::kKeys},
                       {"MnuScan", pages::kScan},
                       {"MnuAlert", pages::kAlert},
                       {"MnuRadioFre", pages::kFmRadio},
                       {"MnuTestFre", pages::kTestFre}};
    // A menu entry is enabled exactly when a factory for its page is registered.
    for (const auto &p : pageActions)
        m_actions.value(QLatin1String(p.action))
            ->setEnabled(m_factories.contains(QLatin1String(p.page)));
    m_tree->setAccessibleName(t.text(12000));
    m_mdi->setAccessibleName(t.text(12000));
    m_toolBar->setAccessibleName(t.text(12000));
    statusBar()->setAccessibleName(t.text(12000));
    m_panel1->setAccessibleName(m_panel1->text());
    m_panel2->setAccessibleName(m_panel2->text());
    m_panel3->setAccessibleName(m_panel3->text());
}

// Rebuilds the whole tree from kTreeNodes under one root keyed N0. It runs after language, factory
// mode or document changes.
void FrmMain::loadTree()
{
    m_tree->clear();
    // First: a hidden action counts as disabled, and N11 follows its menu entry.
    m_actions.value(QStringLiteral("mnuTestData"))->setVisible(m_ctx.settings.factoryTestMode);
    auto *root = new QTreeWidgetItem(m_tree, {modelName()});
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    for (const TreeNode &n : kTreeNodes) {
        // N11 is listed only in factory test mode.
        if (QLatin1String(n.key) == QLatin1String("N11") && !m_ctx.settings.factoryTestMode)
            continue;
        if (n.hidden && !m_showHiddenPages)
            continue;
        auto *item = new QTreeWidgetItem(root, {m_ctx.texts.text(n.text)});
        item->setData(0, Qt::UserRole, QLatin1String(n.key));
        // N11 opens what mnuTestData opens, and is usable when that is.
        const bool available = n.page ? m_factories.contains(QLatin1String(n.page))
                                      : m_actions.value(QStringLiteral("mnuTestData"))->isEnabled();
        // A page entry is usable when its factory is registered; N11 follows the enabled state of
        // mnuTestData.
        item->setDisabled(!available);
    }
    root->setExpanded(true);
}

// Disabled items, and a null item, do nothing.
void FrmMain::onTreeClicked(QTreeWidgetItem *item)
{
    if (item && !item->isDisabled())
        openPageByKey(item->data(0, Qt::UserRole).toString());
}

// Keys not found in kTreeNodes, such as the root's N0, do nothing.
void FrmMain::openPageByKey(const QString &key)
{
    for (const TreeNode &n : kTreeNodes)
        if (key == QLatin1String(n.key)) {
            if (n.page)
                openPage(QLatin1String(n.page));
            else if (QAction *a = m_actions.value(QStringLiteral("mnuTestData")))
                a->trigger();
            return;
        }
}

// ---- pages ----

void FrmMain::openPage(const QString &name)
{
    // One window per page name: a page that is already open is activated and focused instead of
    // being built a second time.
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name) {
            m_mdi->setActiveSubWindow(sub);
            sub->widget()->setFocus();
            return;
        }
    const PageFactory factory = m_factories.value(name);
    // A name with no registered factory, or a factory that returns null, opens nothing.
    if (!factory)
        return;
    // A page shows its record as it opens, writing back what its lists
    // hold: no step of the user's.
    const EditHistory::Pause opening(m_ctx.history);
    Page *p = factory(m_ctx, *this);
    if (!p)
        return;
    QMdiSubWindow *sub = m_mdi->addSubWindow(p);
    // The sub window deletes itself and its page when closed, so pages are always looked up by
    // name through page() and never kept as pointers.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(name + QStringLiteral("Window"));
    sub->setWindowTitle(p->windowTitle());
    // The sub window's title follows the page's title as it changes.
    connect(p, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->show();
    m_mdi->setActiveSubWindow(sub);
    // Every newly opened page re-cascades all the windows.
    arrangeCascade();
}

// Returns the first open page whose object name matches, or null.
QWidget *FrmMain::page(const QString &name) const
{
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub->widget();
    return nullptr;
}

void FrmMain::closeWindowsNamed(const QString &name)
{
    // Closes every open page with that object name.
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            sub->close();
}

void FrmMain::closeAllDocumentWindows()
{
    // The editor is told a document replacement is under way while the pages close, and told it is
    // over afterwards. Each closed page is then deleted through WA_DeleteOnClose.
    m_ctx.editor.setReplacingDocument(true);
    m_mdi->closeAllSubWindows();
    m_ctx.editor.setReplacingDocument(false);
}

void FrmMain::arrangeCascade()
{
    m_mdi->cascadeSubWindows();
}

// For each of the seven commands, the menu entry and the tool button get one shared enabled state
// from the runner, for the given channel.
void FrmMain::updateCommandEnabling(int channelNo)
{
    const CommandEnabling e = m_channelCommands->enabling(channelNo);
    const struct {
        const char *menu, *button;
        ChannelCommand command;
    } entries[] = {{"MnuCHCut", "BtnCHCut", ChannelCommand::Cut},
                   {"MnuCHCopy", "BtnCHCopy", ChannelCommand::Copy},
                   {"MnuCHPaste", "BtnCHPaste", ChannelCommand::Paste},
                   {"MnuCHInsert", "BtnCHInsert", ChannelCommand::Insert},
                   {"MnuCHDelete", "BtnCHDelete", ChannelCommand::Delete},
                   {"MnuCHMoveUp", "BtnCHMoveUp", ChannelCommand::MoveUp},
                   {"MnuCHMoveDown", "BtnCHMoveDown", ChannelCommand::MoveDown}};
    for (const auto &entry : entries) {
        const bool on = e.isEnabled(entry.command);
        m_actions.value(QLatin1String(entry.menu))->setEnabled(on);
        m_actions.value(QLatin1String(entry.button))->setEnabled(on);
    }
}

void FrmMain::showChannelCommands(bool show)
{
    // Lock hides the channel menu and buttons whatever show asks for.
    const bool visible = show && !m_ctx.settings.lock;
    m_channelMenu->menuAction()->setVisible(visible);
    for (QAction *a : m_channelButtons)
        a->setVisible(visible);
}

void FrmMain::requestChannelCommand(int code)
{
    // The grid's edit in progress is committed before the command is queued. The command itself
    // runs when m_chEditTimer fires.
    if (Page *grid = qobject_cast<Page *>(page(QLatin1String(pages::kChannelGrid))))
        grid->validateControls();
    m_pendingChannelCommand = code;
    m_chEditTimer.start();
}

void FrmMain::updateUndoActions()
{
    const EditHistory &h = m_ctx.history;
    const LanguageTexts &t = m_ctx.texts;
    const bool editable = !m_ctx.settings.lock;
    // Texts 10222 and 10223 name the step through %1, filled with the history's step text. With
    // nothing to undo or redo, 10220 and 10221 are shown.
    m_undo->setText(h.canUndo() ? t.text(10222).arg(t.text(h.undoText())) : t.text(10220));
    m_redo->setText(h.canRedo() ? t.text(10223).arg(t.text(h.redoText())) : t.text(10221));
    // Lock disables Undo, Redo and channel import, whatever the history holds.
    m_undo->setEnabled(editable && h.canUndo());
    m_redo->setEnabled(editable && h.canRedo());
    m_actions.value(QStringLiteral("mnuFileImportChannels"))->setEnabled(editable);
}

void FrmMain::undoEdit()
{
    // A value still being typed is an edit of its own: it is committed and
    // is then the step undone.
    validatePages();
    // The pending value is committed even when locked; only the undo step itself is skipped.
    if (!m_ctx.settings.lock)
        m_ctx.history.undo();
}

void FrmMain::redoEdit()
{
    validatePages();
    if (!m_ctx.settings.lock)
        m_ctx.history.redo();
}

void FrmMain::showHelp(int context)
{
    // The browser is used only when the HelpInBrowser setting reads 1 and openUrl reports success.
    // Otherwise the help window is created once, kept, and shown, raised and activated on the
    // page.
    const QUrl url = helpPageUrl(m_ctx.settings, context);
    // The system's browser only when asked for (and when there is one); the
    // program's own help window always works.
    if (readSetup(m_ctx.settings, QStringLiteral("HelpInBrowser")).trimmed() ==
            QLatin1String("1") &&
        m_openUrl && m_openUrl(url))
        return;
    if (!m_help)
        m_help = new FrmHelp(m_ctx, this);
    m_help->showPage(url);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void FrmMain::setStatusText(int textNumber, const QString &arg)
{
    // A numbered status stores its %1 argument; captions builds the shown text from both.
    m_statusNumber = textNumber;
    m_statusText = arg;
    captions();
}

void FrmMain::setStatusMessage(const QString &text)
{
    // Number 0 makes captions show the text as given.
    m_statusNumber = 0;
    m_statusText = text;
    captions();
}

// ---- new document ----

void FrmMain::startUp()
{
    // Load: without factory test mode the two mode buttons are gone and the
    // modes are off; with it, factory test mode needs the Factory key.
    if (m_ctx.settings.factoryTestMode) {
        // Factory test mode from the settings stays on only when the Factory key is set as well.
        if (!m_ctx.settings.factory)
            m_ctx.settings.factoryTestMode = false;
        m_actions.value(QStringLiteral("mnuLanguage"))->setVisible(true);
        m_protectedModesShown = true;
    } else {
        // Without factory test mode both protected modes are cleared in memory, and the language
        // entry is hidden.
        m_ctx.settings.lock = 0;
        m_ctx.settings.factory = 0;
        m_actions.value(QStringLiteral("mnuLanguage"))->setVisible(false);
        m_protectedModesShown = false;
    }
    // Technicians' switches in mysetup.ini, off by default: the FM presets
    // and test frequencies pages, and the memory hex view.
    m_showHiddenPages = readSetup(m_ctx.settings, QStringLiteral("ShowHiddenPages")).trimmed() ==
        QLatin1String("1");
    // These two entries, and the N3 and N5 tree items, follow the same ShowHiddenPages switch.
    m_actions.value(QStringLiteral("MnuRadioFre"))->setVisible(m_showHiddenPages);
    m_actions.value(QStringLiteral("MnuTestFre"))->setVisible(m_showHiddenPages);
    m_actions.value(QStringLiteral("BtnHex"))
        ->setVisible(readSetup(m_ctx.settings, QStringLiteral("ShowHexView")).trimmed() ==
                     QLatin1String("1"));
    // The buttons, texts and tree are set before the first document is built. fitFirstStart runs
    // last, so it can measure whatever pages building the document opened.
    updateProtectedModeUi();
    captions();
    loadTree();
    m_documents->buildNewDocument();
    fitFirstStart();
}

void FrmMain::showNewDocument()
{
    // showDocument re-captions, rebuilds the tree and opens the channel grid; showMainTxt then
    // sets the title for the new document.
    showDocument();
    showMainTxt();
    Q_EMIT newDocumentShown();
}

// ---- what the document commands ask of the window ----

void FrmMain::validatePages()
{
    // Each open page commits its control edit in progress; sub windows whose widget is not a Page
    // are skipped.
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (Page *p = qobject_cast<Page *>(sub->widget()))
            p->validateControls();
}

// The channel grid is opened, or activated if already open, on every document shown.
void FrmMain::showDocument()
{
    captions();
    loadTree();
    openPage(QLatin1String(pages::kChannelGrid));
    arrangeCascade();
}

void FrmMain::refreshCaption()
{
    captions();
}

// ---- protected modes ----

QString FrmMain::askAccessCode()
{
    // With no callback set, an empty string is returned and the access check fails.
    return m_askAccessCode ? m_askAccessCode() : QString();
}

void FrmMain::updateProtectedModeUi()
{
    // Both mode buttons are shown only when startUp found factory test mode, and their check
    // states follow the settings.
    QAction *factory = m_actions.value(QStringLiteral("btnFactory"));
    QAction *lock = m_actions.value(QStringLiteral("btnLock"));
    factory->setVisible(m_protectedModesShown);
    lock->setVisible(m_protectedModesShown);
    factory->setChecked(m_ctx.settings.factory);
    lock->setChecked(m_ctx.settings.lock);
    m_actions.value(QStringLiteral("MnuCHBatch"))->setVisible(!m_ctx.settings.lock);
    updateUndoActions();
    m_actions.value(QStringLiteral("mnuTestData"))->setVisible(m_ctx.settings.factoryTestMode);
    // The radio-info entry is usable only when that page's factory is registered.
    m_actions.value(QStringLiteral("MnuLocalInfo"))
        ->setEnabled(m_factories.contains(QLatin1String(pages::kRadioInfo)));
}

// The button has already changed its check state when this runs. A wrong or cancelled code puts it
// back from settings. A correct code sets factory and factoryTestMode together, saves Factory, and
// rebuilds the tree so N11 appears or goes.
void FrmMain::toggleFactory(bool on)
{
    QAction *button = m_actions.value(QStringLiteral("btnFactory"));
    if (askAccessCode() != QLatin1String(kAccessCode)) {
        button->setChecked(m_ctx.settings.factory);
        return;
    }
    m_ctx.settings.factory = on ? 1 : 0;
    m_ctx.settings.factoryTestMode = on;
    writeSetup(m_ctx.settings, QStringLiteral("Factory"), m_ctx.settings.factory);
    loadTree();
    updateProtectedModeUi();
}

void FrmMain::toggleLock(bool on)
{
    QAction *button = m_actions.value(QStringLiteral("btnLock"));
    if (askAccessCode() != QLatin1String(kAccessCode)) {
        button->setChecked(m_ctx.settings.lock);
        return;
    }
    // Pages are closed only when lock really changes, so no page opened under one mode stays open
    // under the other.
    if (bool(m_ctx.settings.lock) != on)
        closeAllDocumentWindows();
    m_ctx.settings.lock = on ? 1 : 0;
    writeSetup(m_ctx.settings, QStringLiteral("Lock"), m_ctx.settings.lock);
    updateProtectedModeUi();
}

// ---- placement, activation, closing ----

void FrmMain::restorePlacement()
{
    // First start is judged by MainWidth alone. Stored sizes below 400 by 300 are raised to that
    // minimum; positions are used as stored.
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    m_firstStart = !s.contains(QStringLiteral("MainWidth"));
    const int left = s.value(QStringLiteral("MainLeft"), kDefaultLeft).toInt();
    const int top = s.value(QStringLiteral("MainTop"), kDefaultTop).toInt();
    const int width = s.value(QStringLiteral("MainWidth"), kDefaultWidth).toInt();
    const int height = s.value(QStringLiteral("MainHeight"), kDefaultHeight).toInt();
    setGeometry(left, top, qMax(width, 400), qMax(height, 300));
}

void FrmMain::fitFirstStart()
{
    // The fit runs once, and only when no placement was stored.
    if (!m_firstStart)
        return;
    m_firstStart = false;
    // The default size leaves the channel grid's last columns behind a
    // scroll bar: the client area takes the size the open pages ask for.
    QSize pages(0, 0);
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        pages = pages.expandedTo(sub->sizeHint() + QSize(sub->x(), sub->y()));
    const int mdiFrame = 2 * m_mdi->frameWidth();
    int chromeWidth = mdiFrame;
    // The tree's constant width plus the splitter handle are counted only while the pane is
    // visible; likewise the tool bar and status bar heights below.
    if (!m_treePane->isHidden())
        chromeWidth += kTreePaneWidth + m_splitter->handleWidth();
    int chromeHeight = mdiFrame + menuBar()->sizeHint().height();
    if (!m_toolBar->isHidden())
        chromeHeight += m_toolBar->sizeHint().height();
    if (!statusBar()->isHidden())
        chromeHeight += statusBar()->sizeHint().height();
    // The window never shrinks here: the wanted size is at least the current size.
    QSize wanted = size().expandedTo(pages + QSize(chromeWidth, chromeHeight));

    // Within the screen, frame included; moved up and left as far as needed.
    QRect area = m_screenArea;
    // A preset m_screenArea wins over the window's screen.
    if (area.isEmpty() && screen())
        area = screen()->availableGeometry();
    // With no screen area known, the window takes the wanted size without limits.
    if (area.isEmpty()) {
        resize(wanted);
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    // The frame is taken off first, so the whole window, frame included, fits the area.
    wanted = wanted.boundedTo(area.size() - frame);
    QPoint topLeft = pos();
    // x is pulled left just enough for the frame to end inside the area, but never past the area's
    // left edge. For example, area 0..1919, width 1107 and frame 16 give min(67, 1920-1107-16 =
    // 797) = 67, so x stays 67.
    topLeft.setX(
        qMax(area.left(), qMin(topLeft.x(), area.right() + 1 - wanted.width() - frame.width())));
    topLeft.setY(
        qMax(area.top(), qMin(topLeft.y(), area.bottom() + 1 - wanted.height() - frame.height())));
    setGeometry(QRect(topLeft, wanted));
}

void FrmMain::savePlacement()
{
    // Geometry is not saved while minimized, so the last normal placement stays stored.
    if (isMinimized())
        return;
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    const QRect g = geometry();
    s.setValue(QStringLiteral("MainLeft"), g.left());
    s.setValue(QStringLiteral("MainTop"), g.top());
    s.setValue(QStringLiteral("MainWidth"), g.width());
    s.setValue(QStringLiteral("MainHeight"), g.height());
}

void FrmMain::recaptionIfLanguageChanged()
{
    // Nothing happens unless the chosen language differs from the one shown.
    if (m_ctx.settings.currentLanguage == m_ctx.settings.shownLanguage)
        return;
    m_ctx.settings.shownLanguage = m_ctx.settings.currentLanguage;
    m_ctx.reloadTexts();
    captions();
    loadTree();
    // Pages are closed and the grid reopened so they are built again with the new texts.
    closeAllDocumentWindows();
    if (m_help)
        m_help->deleteLater(); // the next help opens in the new language
    openPage(QLatin1String(pages::kChannelGrid));
}

void FrmMain::changeEvent(QEvent *event)
{
    // The language check runs whenever the window becomes active, for example on returning from
    // the language dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        recaptionIfLanguageChanged();
    QMainWindow::changeEvent(event);
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // Placement is saved even when the close is then cancelled.
    savePlacement();
    // Edits in progress are committed before maybeSave, so its unsaved-changes question counts
    // them.
    validatePages();
    if (!m_documents->maybeSave()) {
        event->ignore();
        return;
    }
    // Only after the user agrees are the pages and help closed, the port closed and the settings
    // shut down, in that order.
    closeAllDocumentWindows();
    if (m_help)
        m_help->close();
    m_sessions->transport().close();
    shutdownSettings(m_ctx.settings);
    event->accept();
}

} // namespace m52t::gui
