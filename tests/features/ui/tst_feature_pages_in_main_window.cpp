// The optional features, DTMF and keys pages in the main window: opened from
// the tree and the menu once each, closed by their Close button, every change
// made through their widgets saved, reopened and encoded, lock mode, the ID
// code checked before a save, and help in both languages.
#include "app/ui/app_context.h"
#include "app/ui/frm_help.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"
#include "support/modal_dialogs.h"
#include "support/records.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace m52t;
using namespace m52t::gui;

// Drives the real main window to test the optional features, DTMF and keys pages end to end, using
// a temporary copy of the application's language and help files. initTestCase builds that copy
// once. Each test then calls start, which creates an AppContext, scripted prompts, a modal-dialog
// answerer and the window. cleanup closes the window and fails if any prompt or dialog was left
// unanswered. Helpers find pages, their named child controls and their subwindows, and pick
// imitates a user's combo choice. File dialogs are answered from m_fileAnswers in order, and URL
// opening is replaced by a stub that opens nothing.
class TestFeaturePagesInMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openedOnce_data();
    void openedOnce();
    void closeButtonClosesTheFrame();
    void roundTrip();
    void idCodeCheckedBeforeSave();
    void lockMode();
    void helpInBothLanguages_data();
    void helpInBothLanguages();
    void screenReaderNames_data();
    void screenReaderNames();

private:
    void start(int language = 1);
    QAction *action(const QString &name) const { return m_window->findChild<QAction *>(name); }
    QWidget *page(const char *name) const { return m_window->page(QLatin1String(name)); }
    // Counts the MDI subwindows whose widget has the given object name, adding the bool as 1 or 0
    // and skipping subwindows with no widget. It is used to prove a page exists exactly once or
    // not at all.
    int framesNamed(const QString &name) const
    {
        int n = 0;
        for (QMdiSubWindow *sub : m_window->mdiArea()->subWindowList())
            n += sub->widget() && sub->widget()->objectName() == name;
        return n;
    }
    template <typename T>
    T *control(const char *pageName, const QString &name) const
    {
        QWidget *p = page(pageName);
        T *w = p ? p->findChild<T *>(name) : nullptr;
        if (!w)
            qWarning("no %s in %s", qPrintable(name), pageName);
        return w;
    }
    static void pick(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // Holds the copied application tree and every saved file, and the directory is removed when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_app;
    std::unique_ptr<AppContext> m_ctx;
    std::unique_ptr<FrmMain> m_window;
    std::unique_ptr<ModalDialogAnswerer> m_dialogs;
    // Paths handed to file dialogs, taken from the front; when the list is empty the dialog gets
    // an empty string.
    QStringList m_fileAnswers;
};

void TestFeaturePagesInMainWindow::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so these runs do not touch the user's own
    // settings.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_feature_pages_in_main_window"));
    // The application root lives inside the temporary directory, and its language and help folders
    // plus help.css are copied from M52T_APP_DIR.
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    for (const QString &sub :
         {QStringLiteral("language"), QStringLiteral("help/en"), QStringLiteral("help/zh")}) {
        QVERIFY(QDir().mkpath(m_app + QLatin1Char('/') + sub));
        const QString from = QStringLiteral(M52T_APP_DIR "/") + sub;
        for (const QString &f : QDir(from).entryList(QDir::Files))
            QVERIFY(QFile::copy(from + QLatin1Char('/') + f,
                                m_app + QLatin1Char('/') + sub + QLatin1Char('/') + f));
    }
    QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/help/help.css"),
                        m_app + QStringLiteral("/help/help.css")));
}

void TestFeaturePagesInMainWindow::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("root/language/mysetup.ini")));
}

void TestFeaturePagesInMainWindow::start(int language)
{
    m_ctx = std::make_unique<AppContext>();
    m_ctx->load(m_app, false);
    // The language is set after load, and reloadTexts then reads the matching file: chinese.ini
    // for 2, english.ini otherwise.
    m_ctx->settings.currentLanguage = m_ctx->settings.shownLanguage = language;
    m_ctx->settings.languageFile =
        language == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
    m_ctx->reloadTexts();
    // Scripted prompts are counted when no answer is given, and cleanup requires that count to be
    // zero.
    m_ctx->prompt.setScripted(true);
    m_dialogs = std::make_unique<ModalDialogAnswerer>();
    m_window = std::make_unique<FrmMain>(*m_ctx);
    registerPages(*m_window);
    // Both arguments are ignored, and each dialog simply receives the next queued path.
    m_window->documents().setFileDialog([this](bool, const QString &) {
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    });
    m_window->setUrlOpener([](const QUrl &) { return false; });
    m_window->startUp();
    m_window->show();
    // Waiting until the window is exposed and active is needed because the focus steps below
    // depend on it: keyClicks, setFocus and Tab moving focus.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestFeaturePagesInMainWindow::cleanup()
{
    int unexpected = 0;
    if (m_window) {
        // The snapshot is taken and the counts read only after closing, so prompts raised while
        // closing are counted too.
        takeSnapshot(m_ctx->ws, m_ctx->settings);
        m_window->close();
        unexpected = m_ctx->prompt.unanswered() + m_dialogs->unexpected();
    }
    // The window is reset before the context because it was built over *m_ctx. The comparison
    // comes last so everything is freed even when it fails.
    m_window.reset();
    m_dialogs.reset();
    m_ctx.reset();
    m_fileAnswers.clear();
    QCOMPARE(unexpected, 0);
}

void TestFeaturePagesInMainWindow::openedOnce_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("page");
    // Text id whose string must equal the opened page's window title.
    QTest::addColumn<int>("text");
    QTest::newRow("optional features") << "N2"
                                       << "mnuOptFeature"
                                       << "FrmOptFeatures" << 16000;
    QTest::newRow("DTMF") << "N4"
                          << "MnuDTMF"
                          << "FrmDTMF" << 18000;
    QTest::newRow("keys") << "N8"
                          << "MnuKey"
                          << "FrmKey" << 25000;
}

void TestFeaturePagesInMainWindow::openedOnce()
{
    QFETCH(QString, node);
    QFETCH(QString, menu);
    QFETCH(QString, page);
    QFETCH(int, text);
    start();
    QVERIFY(action(menu)->isEnabled());
    QTreeWidgetItem *root = m_window->tree()->topLevelItem(0);
    QTreeWidgetItem *item = nullptr;
    // Finds the child of the first top-level tree item whose UserRole data equals the node id.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == node)
            item = root->child(i);
    QVERIFY(item);
    QVERIFY(!item->isDisabled());

    Q_EMIT m_window->tree()->itemClicked(item, 0);
    QCOMPARE(framesNamed(page), 1);
    QWidget *opened = m_window->page(page);
    QCOMPARE(opened->windowTitle(), m_ctx->texts.text(text));
    // The grid comes to the front; asking again brings the page back, still one.
    m_window->openPage(QStringLiteral("frmCommChInfo"));
    action(menu)->trigger();
    QCOMPARE(framesNamed(page), 1);
    QCOMPARE(m_window->page(page), opened);
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->widget(), opened);
    Q_EMIT m_window->tree()->itemClicked(item, 0);
    QCOMPARE(framesNamed(page), 1);
}

void TestFeaturePagesInMainWindow::closeButtonClosesTheFrame()
{
    start();
    for (const char *name : {"FrmOptFeatures", "FrmDTMF", "FrmKey"}) {
        m_window->openPage(QLatin1String(name));
        QVERIFY(page(name));
        QTest::mouseClick(control<QPushButton>(name, QStringLiteral("CommandClose")),
                          Qt::LeftButton);
        // Closing may be deferred, so QTRY_COMPARE polls until the frame is gone and the area is
        // back to one subwindow.
        QTRY_COMPARE(framesNamed(QLatin1String(name)), 0);
        QTRY_COMPARE(m_window->mdiArea()->findChildren<QMdiSubWindow *>().size(), 1);
    }
}

void TestFeaturePagesInMainWindow::roundTrip()
{
    start();
    // Through the widgets of each page.
    m_window->openPage(QStringLiteral("FrmOptFeatures"));
    const char *opt = "FrmOptFeatures";
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(0)")), 6);  // squelch 6
    pick(control<QComboBox>(opt, QStringLiteral("Combo2")), 1);     // voice prompt English
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(11)")), 2); // volume 3
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(2)")), 3);  // tail elimination 3
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(3)")), 2);  // battery 1:2
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(4)")), 8);  // TOT 120 s
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(5)")), 7);  // pre-alert 7
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(6)")), 44); // re-key 44
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(7)")), 21); // reset 21
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(10)")), 4); // group 5
    QTest::mouseClick(control<QCheckBox>(opt, QStringLiteral("Check1(0)")), Qt::LeftButton, {},
                      QPoint(6, 6));                               // VOX on
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(8)")), 2); // VOX level 2
    pick(control<QComboBox>(opt, QStringLiteral("Combo1(9)")), 3); // VOX delay 2.0
    // Boxes 1, 4 and 6 are toggled from their starting state as well.
    for (int i : {1, 4, 6})
        QTest::mouseClick(control<QCheckBox>(opt, QStringLiteral("Check1(%1)").arg(i)),
                          Qt::LeftButton, {}, QPoint(6, 6));

    m_window->openPage(QStringLiteral("FrmDTMF"));
    const char *dtmf = "FrmDTMF";
    pick(control<QComboBox>(dtmf, QStringLiteral("Combo1(0)")), 1); // 100 ms
    pick(control<QComboBox>(dtmf, QStringLiteral("Combo1(2)")), 9); // 1000 ms
    pick(control<QComboBox>(dtmf, QStringLiteral("Combo2(4)")), 5); // "*"
    QTest::mouseClick(control<QCheckBox>(dtmf, QStringLiteral("Check1")), Qt::LeftButton, {},
                      QPoint(6, 6));
    auto *tabs = control<QTabWidget>(dtmf, QStringLiteral("SSTab1"));
    // The tab holding the field is shown first, because Qt gives no focus to a hidden widget.
    tabs->setCurrentIndex(2);
    QLineEdit *memory = control<QLineEdit>(dtmf, QStringLiteral("Text2(0)"));
    memory->setFocus();
    // Lower-case "a" is typed here and read back as "A" in the reopened code memory.
    QTest::keyClicks(memory, QStringLiteral("12*#a"));
    tabs->setCurrentIndex(1);
    QLineEdit *id = control<QLineEdit>(dtmf, QStringLiteral("Text3"));
    id->setFocus();
    // Selecting all makes the typed digits replace the existing ID. Tab then moves focus out, so
    // the box's edit is taken before the page changes.
    id->selectAll();
    QTest::keyClicks(id, QStringLiteral("24680"));
    QTest::keyClick(id, Qt::Key_Tab);

    m_window->openPage(QStringLiteral("FrmKey"));
    const char *keys = "FrmKey";
    QComboBox *pf1Long = control<QComboBox>(keys, QStringLiteral("Combo1(0)"));
    // These combos are picked by their text rather than by index. pf1Long ends up as 22, as
    // checked below.
    pick(pf1Long, pf1Long->findText(m_ctx->texts.text(25040 + 22))); // VOX, now allowed
    QComboBox *pf2Short = control<QComboBox>(keys, QStringLiteral("Combo1(3)"));
    pick(pf2Short, pf2Short->findText(m_ctx->texts.text(25040 + 5)));
    pick(control<QComboBox>(keys, QStringLiteral("Combo1(9)")), 5);   // 1.5 s
    pick(control<QComboBox>(keys, QStringLiteral("Combo1(10)")), 15); // 2.5 s

    const Document &doc = m_ctx->ws.doc;
    // Stored values differ from combo indexes: index 1 gives voicePrompt 2, and index 8 gives
    // totTime 120.
    QCOMPARE(int(doc.opt.voicePrompt), 2);
    QCOMPARE(int(doc.opt.totTime), 120);
    QCOMPARE(int(doc.keys.pf1Long), 22);
    QCOMPARE(doc.dtmf.idCode, QStringLiteral("24680"));

    // Save, reopen elsewhere, compare.
    m_fileAnswers << file("pages.dat");
    QVERIFY(m_window->documents().fileSaveAs());
    Workspace reopened;
    // The file is read into a fresh Workspace, so every comparison rests only on what was saved.
    QVERIFY(openDocument(reopened, m_ctx->settings, m_ctx->versions, file("pages.dat"), false,
                         m_ctx->prompt, m_ctx->texts) == OpenResult::Opened);
    QVERIFY(reopened.doc.opt == doc.opt);
    QCOMPARE(reopened.doc.forbidInit, qint16(1));
    QVERIFY(reopened.doc.keys == doc.keys);
    QCOMPARE(reopened.doc.dtmf.dtmfRate, qint16(2));
    QCOMPARE(reopened.doc.dtmf.firstDigitDelay, qint16(20));
    QCOMPARE(reopened.doc.dtmf.groupCode, qint16(5));
    QCOMPARE(reopened.doc.dtmf.sideTone, qint16(1));
    QCOMPARE(reopened.doc.dtmf.idCode, QStringLiteral("24680"));
    QCOMPARE(reopened.doc.dtmf.idCodeLen, qint16(5));
    QVERIFY(reopened.doc.dtmf.codeMemory[0] == (DtmfCode{5, QStringLiteral("12*#A")}));

    // The bytes the next write sends.
    encodeImage(reopened);
    const RadioImage &img = reopened.image;
    // Offsets are in hex, and hexAt returns the bytes as spaced capital hex.
    QCOMPARE(testing::hexAt(img, 0x830, 9), QByteArray("60 9E C7 D0 78 2C 15 32 05"));
    QCOMPARE(testing::hexAt(img, 0x83A, 6), QByteArray("0F 19 16 00 00 05"));
    QCOMPARE(testing::hexAt(img, 0x849, 1), QByteArray("02"));
    QCOMPARE(testing::hexAt(img, 0x84B, 1), QByteArray("14"));
    QCOMPARE(testing::hexAt(img, 0x84E, 2), QByteArray("80 05"));
    QCOMPARE(testing::hexAt(img, 0x860, 5), QByteArray("24 68 00 00 00"));
    QCOMPARE(testing::hexAt(img, 0x868, 1), QByteArray("05"));
    QCOMPARE(testing::hexAt(img, 0x900, 16),
             QByteArray("12 EF A0 FF FF FF FF FF 05 FF FF FF FF FF FF FF"));
}

void TestFeaturePagesInMainWindow::idCodeCheckedBeforeSave()
{
    start();
    m_window->openPage(QStringLiteral("FrmDTMF"));
    auto *tabs = control<QTabWidget>("FrmDTMF", QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    QLineEdit *id = control<QLineEdit>("FrmDTMF", QStringLiteral("Text3"));
    // The window is activated again so that setFocus really moves focus into the ID box.
    m_window->activateWindow();
    id->setFocus();
    id->selectAll();
    QTest::keyClicks(id, QStringLiteral("12"));
    // The box still has the focus when the save starts.
    m_fileAnswers << file("id.dat");
    QVERIFY(m_window->documents().fileSaveAs());
    // Only two digits are typed, and saving replaces them with "000" both in the box and in the
    // file, with idCodeLen 3.
    QCOMPARE(id->text(), QStringLiteral("000"));
    Workspace reopened;
    QVERIFY(openDocument(reopened, m_ctx->settings, m_ctx->versions, file("id.dat"), false,
                         m_ctx->prompt, m_ctx->texts) == OpenResult::Opened);
    QCOMPARE(reopened.doc.dtmf.idCode, QStringLiteral("000"));
    QCOMPARE(reopened.doc.dtmf.idCodeLen, qint16(3));
}

void TestFeaturePagesInMainWindow::lockMode()
{
    start();
    // Lock is set after start but before the pages open. Every combo, check box and line edit must
    // then be disabled, while Help stays enabled.
    m_ctx->settings.lock = 1;
    for (const char *name : {"FrmOptFeatures", "FrmDTMF", "FrmKey"}) {
        m_window->openPage(QLatin1String(name));
        QWidget *p = page(name);
        QVERIFY(p);
        int inputs = 0;
        for (QWidget *w : p->findChildren<QWidget *>())
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) ||
                qobject_cast<QLineEdit *>(w)) {
                QVERIFY2(!w->isEnabled(), qPrintable(QLatin1String(name) + w->objectName()));
                ++inputs;
            }
        // Requiring more than five inputs makes sure the disabled check really found the page's
        // controls.
        QVERIFY(inputs > 5);
        QVERIFY(control<QPushButton>(name, QStringLiteral("CommandHelp"))->isEnabled());
    }
}

void TestFeaturePagesInMainWindow::helpInBothLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("English") << 1 << "en";
    QTest::newRow("Chinese") << 2 << "zh";
}

void TestFeaturePagesInMainWindow::helpInBothLanguages()
{
    QFETCH(int, language);
    QFETCH(QString, folder);
    start(language);
    // Each entry gives the page, the help file it must open and the text id of its caption.
    const struct {
        const char *page;
        const char *html;
        int title;
    } pages[] = {{"FrmOptFeatures", "3200.html", 16000},
                 {"FrmDTMF", "3300.html", 18000},
                 {"FrmKey", "3400.html", 25000}};
    for (const auto &p : pages) {
        m_window->openPage(QLatin1String(p.page));
        QTest::mouseClick(control<QPushButton>(p.page, QStringLiteral("CommandHelp")),
                          Qt::LeftButton);
        auto *help = m_window->findChild<FrmHelp *>(QStringLiteral("FrmHelp"));
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->currentPage().fileName(), QLatin1String(p.html));
        // The help path must contain /en/ or /zh/ according to the chosen language.
        QVERIFY(help->currentPage().path().contains(QLatin1Char('/') + folder + QLatin1Char('/')));
        // The page speaks of the window under the window's own caption.
        QFile html(help->currentPage().toLocalFile());
        QVERIFY(html.open(QIODevice::ReadOnly));
        // The help file is read as UTF-8 and must contain the page's caption in the current
        // language.
        QVERIFY(QString::fromUtf8(html.readAll()).contains(m_ctx->texts.text(p.title)));
    }
}

void TestFeaturePagesInMainWindow::screenReaderNames_data()
{
    // Reuses the two language rows, and this test fetches only the language column.
    helpInBothLanguages_data();
}

void TestFeaturePagesInMainWindow::screenReaderNames()
{
    QFETCH(int, language);
    // Accessibility is switched on before the window is built.
    QAccessible::setActive(true);
    start(language);
    for (const char *name : {"FrmOptFeatures", "FrmDTMF", "FrmKey"}) {
        m_window->openPage(QLatin1String(name));
        QWidget *p = page(name);
        QStringList unnamed;
        auto *tabs = p->findChild<QTabWidget *>();
        // A page without tabs runs the loop once. On a tabbed page each tab is shown in turn,
        // because controls on hidden tabs fail isVisibleTo and would be skipped.
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs)
                tabs->setCurrentIndex(tab);
            for (QWidget *w : p->findChildren<QWidget *>()) {
                const bool control = qobject_cast<QAbstractButton *>(w) ||
                    qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w);
                // Children of a combo box are skipped, since the combo itself is checked.
                if (!control || !w->isVisibleTo(p) || qobject_cast<QComboBox *>(w->parentWidget()))
                    continue;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
                // A name that is blank after trimming counts as unnamed.
                if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << w->objectName();
            }
        }
        QAccessibleInterface *self = QAccessible::queryAccessibleInterface(p);
        // The page itself must also have an accessible name.
        if (!self || self->text(QAccessible::Name).isEmpty())
            unnamed << QLatin1String(name);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }
}

QTEST_MAIN(TestFeaturePagesInMainWindow)
#include "tst_feature_pages_in_main_window.moc"
