// Every window of the program names its controls for screen readers: each
// button, box, list and table answers the accessibility bus with a name.
#include "app/ui/app_context.h"
#include "app/ui/frm_about.h"
#include "app/ui/frm_help.h"
#include "app/ui/frm_set_language.h"
#include "channels/ui/frm_ch_batch.h"
#include "channels/ui/frm_habits.h"
#include "document/data_file.h"
#include "document/ui/frm_hex.h"
#include "link/ui/frm_password.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_set_comm.h"
#include "link/ui/frm_test_data.h"
#include "radio_data/ui/frm_model_info.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace m52t;
using namespace m52t::gui;

// initTestCase builds one temporary program folder with copied language files, and every check
// then loads its own AppContext over that folder.
class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windows_data();
    void windows();
    void mainWindowAndPages();

private:
    // Names of the controls below root that the accessibility bus cannot name.
    static QStringList unnamed(QWidget *root)
    {
        // Collects one description per unnamed control; an empty list means every reachable
        // control and the window itself have names.
        QStringList out;
        const auto widgets = root->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            // Controls hidden relative to root and Qt's own internal children, whose object names
            // start with "qt_", are skipped, since only what a user can reach must be named.
            if (!w->isVisibleTo(root) || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Only buttons, combo boxes, line edits and item views count as controls here; labels
            // and containers need no name of their own.
            const bool control = qobject_cast<QAbstractButton *>(w) ||
                qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
                qobject_cast<QAbstractItemView *>(w);
            if (!control || qobject_cast<QLineEdit *>(w->parentWidget()) ||
                qobject_cast<QComboBox *>(w->parentWidget()))
                continue; // the line edit inside an editable combo box is the box
            // The name is read through the accessible interface, the same one a screen reader
            // queries, and a name of only spaces counts as missing.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                out << QStringLiteral("%1 (%2 in %3)")
                           .arg(w->objectName(), QLatin1String(w->metaObject()->className()),
                                w->parentWidget() ? w->parentWidget()->objectName() : QString());
        }
        // The window is checked after its children and is listed once if it has no name.
        QAccessibleInterface *self = QAccessible::queryAccessibleInterface(root);
        if (!self || self->text(QAccessible::Name).trimmed().isEmpty())
            out << QStringLiteral("the window %1").arg(root->objectName());
        return out;
    }

    QTemporaryDir m_dir;
    QString m_app;
};

// Test mode keeps QStandardPaths away from the user's real folders, and accessibility is switched
// on before any window is built.
void TestAccessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QAccessible::setActive(true);
    // The program folder is root/V200 inside the temporary directory, with a language subfolder
    // holding copies of the installed english.ini and chinese.ini.
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

// Builds 22 rows, each of 11 windows in languages 1 and 2; the index i chooses the window in the
// switch of windows(), so the names here and the cases there must stay in the same order.
void TestAccessibility::windows_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("language");
    const char *names[] = {"model",  "language", "port", "password",  "progress", "about",
                           "habits", "batch",    "help", "test data", "hex"};
    for (int language : {1, 2})
        for (int i = 0; i < 11; ++i)
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(names[i])).arg(language)))
                << i << language;
}

// Each row builds its window after the language is switched, so names are checked against the
// texts of that language.
void TestAccessibility::windows()
{
    QFETCH(int, window);
    QFETCH(int, language);
    AppContext ctx;
    ctx.load(m_app, false);
    ctx.settings.currentLanguage = language;
    ctx.settings.languageFile =
        language == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
    // reloadTexts is needed after changing the language settings; without it the context would
    // keep the texts it loaded in load().
    ctx.reloadTexts();
    std::unique_ptr<QWidget> w;
    switch (window) {
    case 0: w = std::make_unique<FrmModelInfo>(ctx); break;
    case 1: w = std::make_unique<FrmSetLanguage>(ctx); break;
    case 2: w = std::make_unique<FrmSetComm>(ctx); break;
    case 3: w = std::make_unique<FrmPassWord>(ctx, FrmPassWord::Mode::ProgrammingPassword); break;
    case 4: w = std::make_unique<FrmProgress>(ctx, FrmProgress::Direction::Read); break;
    case 5: w = std::make_unique<frmAbout>(ctx); break;
    case 6: w = std::make_unique<FrmHabits>(ctx.settings, ctx.texts); break;
    case 7: w = std::make_unique<FrmCHBatch>(ctx); break;
    case 8: {
        auto help = std::make_unique<FrmHelp>(ctx);
        // The help window reads its page from the installed program folder, which holds the help
        // files the temporary folder lacks.
        ctx.settings.appFolder = QStringLiteral(M52T_APP_DIR);
        help->showPage(helpPageUrl(ctx.settings, 0));
        w = std::move(help);
        break;
    }
    case 9: w = std::make_unique<FrmTestData>(ctx); break;
    case 10: w = std::make_unique<FrmHex>(ctx); break;
    }
    // The window is shown and exposed before scanning so visibility relative to the window is
    // final.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QStringList missing = unnamed(w.get());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    // A progress window is told its run ended, with success, before it goes out of scope.
    if (auto *progress = qobject_cast<FrmProgress *>(w.get()))
        progress->finish(true);
}

// Opens the channel grid and four more pages so their controls are inside the main window when
// unnamed() scans it.
void TestAccessibility::mainWindowAndPages()
{
    AppContext ctx;
    ctx.load(m_app, false);
    FrmMain window(ctx);
    registerPages(window);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openPage(QStringLiteral("FrmCHInfoEdit"));
    for (const char *name : {"FrmEmbMsg", "FrmRadio", "FrmTestFre", "FrmRadioInfo"})
        window.openPage(QLatin1String(name));
    QStringList missing = unnamed(&window);
    // Every menu entry has a name.
    for (QAction *a : window.findChildren<QAction *>())
        if (a->isVisible() && !a->isSeparator() && !a->objectName().isEmpty() &&
            !a->objectName().startsWith(QLatin1String("qt_")) && a->text().isEmpty())
            missing << a->objectName();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    // takeSnapshot marks the current state as the saved one, so close() has no unsaved work to ask
    // about.
    takeSnapshot(ctx.ws, ctx.settings);
    window.close();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
