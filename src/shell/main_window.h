#pragma once
// The main window: a multiple-document frame with the tree of pages, menus,
// toolbar and status bar. It lays out, routes every command to the part of
// the program that does it (the document commands to DocumentController),
// keeps its caption current and guards the protected modes.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "shell/document_controller.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace m52t::gui {

struct AppContext;
class Page;
class RadioSessions;
class ChannelCommandRunner;
class FrmHelp;

class FrmMain : public QMainWindow, public Shell, private DocumentViews {
    Q_OBJECT
public:
    using PageFactory = std::function<Page *(AppContext &, Shell &)>;

    explicit FrmMain(AppContext &ctx, QWidget *parent = nullptr);
    ~FrmMain() override;

    // Pages are registered by name; an entry whose page is not registered is
    // shown disabled.
    void registerPage(const QString &name, PageFactory factory);
    // Runs the load sequence: captions, tree, a new document and the channel grid.
    void startUp();

    // Shell
    void openPage(const QString &name) override;
    QWidget *page(const QString &name) const override;
    void updateCommandEnabling(int channelNo) override;
    void showChannelCommands(bool show) override;
    QMenu *channelMenu() const override { return m_channelMenu; }
    void showHelp(int context) override;
    QWidget *mainWidget() override { return this; }

    void closeWindowsNamed(const QString &name);
    void closeAllDocumentWindows() override;
    void showMainTxt();
    void captions();
    void loadTree();
    void arrangeCascade();

    // New, Open, Save and the unsaved-changes question.
    DocumentController &documents() { return *m_documents; }

    // Protected modes: asks the access code, then switches.
    void toggleFactory(bool on);
    void toggleLock(bool on);

    // Opens a help page in the system's browser (when mysetup.ini asks for
    // that with HelpInBrowser=1); false when it cannot. Tests replace it.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }
    // The file chosen for "Compare with File..." (tests answer it).
    void setCompareFileChooser(std::function<QString()> chooser)
    {
        m_compareFile = std::move(chooser);
    }
    // The area the first-start size must fit in (the screen's available
    // area when not set).
    void setScreenArea(const QRect &area) { m_screenArea = area; }
    // Asks the access code (the password dialog in access-code mode); tests replace it.
    void setAccessCodeAsker(std::function<QString()> asker) { m_askAccessCode = std::move(asker); }
    // Status bar panel 1: a language text (re-captioned with the window; %1
    // takes arg), or a fixed text. While a simulated radio is the port in
    // use the panel says so instead.
    void setStatusText(int textNumber, const QString &arg = QString());
    void setStatusMessage(const QString &text);
    QMdiArea *mdiArea() const { return m_mdi; }
    QTreeWidget *tree() const { return m_tree; }
    RadioSessions *sessions() const { return m_sessions; }

    // For the channel commands: runs command code (1 cut .. 7 move down, 8 habits)
    // 20 ms later, as the menus do.
    void requestChannelCommand(int code);
    void setChannelCommandRunner(std::function<void(int code)> runner)
    {
        m_runChannelCommand = std::move(runner);
    }
    // The clipboard and the commands of the channel-edit menu.
    ChannelCommandRunner &channelCommands() { return *m_channelCommands; }

Q_SIGNALS:
    // A new document has been built and shown (after NewDocTimer).
    void newDocumentShown();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void connectCommands();
    void buildToolBar();
    void buildTreePane();
    QAction *addMenuAction(QMenu *menu, const char *name, int textNumber,
                           std::function<void()> slot,
                           const QKeySequence &shortcut = QKeySequence());
    void addToolButton(const char *key, const char *icon, std::function<void()> slot);
    void onTreeClicked(QTreeWidgetItem *item);
    void openPageByKey(const QString &key);
    void showNewDocument();
    // DocumentViews
    void validatePages() override;
    void showDocument() override;
    void refreshCaption() override;
    void recaptionIfLanguageChanged();
    void restorePlacement();
    void savePlacement();
    // At the first start: grows the window until the pages opened at start
    // fit without scroll bars, within the screen.
    void fitFirstStart();
    QString modelName() const;
    QString portText() const;
    void updateProtectedModeUi();
    QString askAccessCode();
    // Undo and redo texts name the next step; both are off in lock mode.
    void updateUndoActions();
    void undoEdit();
    void redoEdit();

    AppContext &m_ctx;
    QMdiArea *m_mdi = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_treePane = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_treeLabel = nullptr;
    QAction *m_treeHide = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_channelMenu = nullptr;
    QAction *m_undo = nullptr; // mnuEditUndo
    QAction *m_redo = nullptr; // mnuEditRedo
    QLabel *m_panel1 = nullptr;
    QLabel *m_panel2 = nullptr;
    QLabel *m_panel3 = nullptr;
    int m_statusNumber = 0;              // panel 1: text number, or 0 for...
    QString m_statusText;                // ...this fixed text (else its %1)
    QHash<QString, QAction *> m_actions; // menus and toolbar by name / key
    QHash<QString, QMenu *> m_menus;
    QHash<QString, PageFactory> m_factories;
    QList<QAction *> m_channelButtons; // toolbar buttons of the channel commands

    QTimer m_chEditTimer; // TimerCHEdit
    int m_pendingChannelCommand = 0;
    std::function<void(int)> m_runChannelCommand;
    bool m_protectedModesShown = false; // the mode buttons (factory test mode at load)
    bool m_showHiddenPages = false;     // mysetup.ini ShowHiddenPages=1: N3, N5 and their menus
    bool m_firstStart = false;          // no placement saved yet
    QRect m_screenArea;
    DocumentController *m_documents = nullptr;
    std::function<bool(const QUrl &)> m_openUrl;
    std::function<QString()> m_compareFile;
    QPointer<FrmHelp> m_help;
    std::function<QString()> m_askAccessCode;
    RadioSessions *m_sessions = nullptr;
    std::unique_ptr<ChannelCommandRunner> m_channelCommands;
};

} // namespace m52t::gui
