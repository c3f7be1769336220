// The scan and alert pages in the main window: their tree entries and menu
// items, one window per page, lock mode, and the round trip of what is
// chosen in their boxes through a saved file and into the image a write
// sends.
#include "app/ui/app_context.h"
#include "channels/channel_fields.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"
#include "support/records.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace m52t;
using namespace m52t::gui;

// Each test runs against a full main window with its pages registered, built fresh in init from a
// copied application folder and torn down in cleanup; the helpers find actions, tree entries,
// sub-windows and boxes by object name.
class TestScanAlertPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void entriesOpenOnePageEach_data();
    void entriesOpenOnePageEach();
    void roundTrip();
    void lockModeDisablesInputs();

private:
    // Finds a menu action by object name anywhere under the window; null when there is none.
    QAction *action(const char *name) const
    {
        return m_window->findChild<QAction *>(QLatin1String(name));
    }
    // Searches only the children of the tree's first top-level item, matching the key kept in
    // Qt::UserRole of column 0 rather than the shown text; null when absent.
    QTreeWidgetItem *node(const char *key) const
    {
        QTreeWidgetItem *root = m_window->tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->data(0, Qt::UserRole).toString() == QLatin1String(key))
                return root->child(i);
        return nullptr;
    }
    // Each matching sub-window adds the bool comparison as 1, so a result above 1 means a page was
    // opened twice.
    int windowsNamed(const QString &name) const
    {
        int n = 0;
        for (QMdiSubWindow *sub : m_window->mdiArea()->subWindowList())
            n += sub->widget() && sub->widget()->objectName() == name;
        return n;
    }
    // Looks only in a page the window already holds; null until that page has been opened.
    QComboBox *combo(const char *page, const QString &name) const
    {
        QWidget *p = m_window->page(QLatin1String(page));
        return p ? p->findChild<QComboBox *>(name) : nullptr;
    }
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to make the
    // change look like a user's choice. A failed QVERIFY here returns only from pick, but the test
    // is still marked failed.
    static void pick(QComboBox *box, int index)
    {
        QVERIFY(box);
        QVERIFY2(index < box->count(), qPrintable(box->objectName()));
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    // Holds the copied application folder and the saved data file for the whole test case.
    QTemporaryDir m_dir;
    QString m_app;
    std::unique_ptr<AppContext> m_ctx;
    std::unique_ptr<FrmMain> m_window;
    // Paths the scripted file dialog hands out in order; once the list is empty it returns an
    // empty string.
    QStringList m_fileAnswers;
};

// Test mode keeps QStandardPaths away from the user's real folders; both language files are copied
// from M52T_APP_DIR so that AppContext::load finds them under m_app.
void TestScanAlertPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_scan_alert_pages"));
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

// Order matters: an earlier mysetup.ini is removed before the context loads, the prompt is made
// scripted before any page can ask, pages are registered and the file dialog replaced before
// startUp, and the window is exposed before any clicks.
void TestScanAlertPages::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("root/language/mysetup.ini")));
    m_ctx = std::make_unique<AppContext>();
    m_ctx->load(m_app, false);
    m_ctx->prompt.setScripted(true);
    m_window = std::make_unique<FrmMain>(*m_ctx);
    registerPages(*m_window);
    m_window->documents().setFileDialog([this](bool, const QString &) {
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    });
    m_window->startUp();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// takeSnapshot runs while the workspace and settings still exist; unanswered is read before
// teardown but compared only after it, so a failure still leaves the next test a fresh window and
// context.
void TestScanAlertPages::cleanup()
{
    takeSnapshot(m_ctx->ws, m_ctx->settings);
    m_window->close();
    const int unanswered = m_ctx->prompt.unanswered();
    m_window.reset();
    m_ctx.reset();
    m_fileAnswers.clear();
    QCOMPARE(unanswered, 0);
}

// Each row pairs a page's object name with its menu action and tree node key.
void TestScanAlertPages::entriesOpenOnePageEach_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("nodeKey");
    QTest::newRow("scan") << "FrmScan"
                          << "MnuScan"
                          << "N9";
    QTest::newRow("alert") << "FrmAlert"
                           << "MnuAlert"
                           << "N10";
}

// The menu opens exactly one sub-window and makes it active. After the channel grid is brought to
// the front, clicking the tree entry must bring back that same window, not add a second, and its
// title must be the page's own.
void TestScanAlertPages::entriesOpenOnePageEach()
{
    QFETCH(QString, page);
    QFETCH(QString, menu);
    QFETCH(QString, nodeKey);
    QAction *item = action(menu.toLatin1().constData());
    QTreeWidgetItem *entry = node(nodeKey.toLatin1().constData());
    QVERIFY(item && entry);
    QVERIFY(item->isEnabled());
    QVERIFY(!entry->isDisabled());

    item->trigger();
    QCOMPARE(windowsNamed(page), 1);
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->widget()->objectName(), page);
    // The channel grid to the front, then the tree entry: the same page
    // comes back, no second one.
    m_window->openPage(QStringLiteral("frmCommChInfo"));
    // Emitting the signal directly keeps the test independent of where the item is drawn.
    Q_EMIT m_window->tree()->itemClicked(entry, 0);
    QCOMPARE(windowsNamed(page), 1);
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->widget()->objectName(), page);
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->windowTitle(),
             m_window->page(page)->windowTitle());
}

// The scan and alert choices are checked three ways: as the settings' field arrays, after a save,
// new document and reopen, and as the bytes encoded for a write at offsets 2112 and 2129.
void TestScanAlertPages::roundTrip()
{
    AppContext &ctx = *m_ctx;
    // Channels in groups 2 and 3 beside the new document's channel 1, and a
    // filled code memory 2 for the alarm's ID code.
    ctx.editor.setCellData(1, 4, ColRxFre, QStringLiteral("438.5")); // channel 20
    ctx.editor.setCellData(2, 3, ColRxFre, QStringLiteral("439.5")); // channel 35
    // Code memory 2 gets both digits and length, and codeMemoriesEdited is called before the alert
    // page opens, so its ID-code box can list M2.
    ctx.ws.doc.dtmf.codeMemory[1].digits = QStringLiteral("12");
    ctx.ws.doc.dtmf.codeMemory[1].len = 2;
    ctx.features.codeMemoriesEdited();

    action("MnuScan")->trigger();
    const auto scanBox = [this](int i) {
        return combo("FrmScan", QStringLiteral("Combo1(%1)").arg(i));
    };
    pick(scanBox(0), 1);
    pick(scanBox(1), 3);
    QCOMPARE(scanBox(2)->count(), 3); // groups 1, 2, 3
    pick(scanBox(2), 1);              // group 2: channel 20 at position 4
    QCOMPARE(scanBox(3)->currentText(), QStringLiteral("4"));
    pick(scanBox(4), 2); // group 3: channel 35 at position 3
    pick(scanBox(6), 7);
    pick(scanBox(7), 7);   // 1.2 s
    pick(scanBox(8), 20);  // 2.5 s
    pick(scanBox(9), 2);   // 0.3 s
    pick(scanBox(10), 49); // 5.0 s
    auto *tone =
        m_window->page(QStringLiteral("FrmScan"))->findChild<QCheckBox *>(QStringLiteral("Check1"));
    tone->click();
    const int toneOn = tone->isChecked() ? 1 : 0;

    Q_EMIT m_window->tree()->itemClicked(node("N10"), 0);
    const auto alertBox = [this](int i) {
        return combo("FrmAlert", QStringLiteral("Combo1(%1)").arg(i));
    };
    pick(alertBox(10), 1);
    pick(combo("FrmAlert", QStringLiteral("Combo2")), 0);
    pick(alertBox(3), 29);                                // 30 s
    pick(combo("FrmAlert", QStringLiteral("Combo2")), 1); // remote alarm, type 2
    pick(alertBox(1), 1);
    // With 1 chosen in box 1, box 2 shows M2, the code memory filled above.
    QCOMPARE(alertBox(2)->currentText(), QStringLiteral("M2"));
    pick(alertBox(4), 9);
    pick(alertBox(5), 19);
    pick(alertBox(6), 0);
    pick(alertBox(7), 2); // group 3: channel 35
    pick(alertBox(9), 5);

    const ScanSettings scan = ctx.ws.doc.scan;
    const AlertSettings alert = ctx.ws.doc.alert;
    // Box indices are not the stored values: box 7's index 7 is stored as 12 for 1.2 s, box 8's 20
    // as 25, box 9's 2 as 3 and box 10's 49 as 50, all in tenths of a second; group index 1 is
    // stored as group 2.
    QCOMPARE(scan.fields(),
             (std::array<quint8, 12>{1, 3, 7, 12, 25, 3, 50, quint8(toneOn), 2, 4, 3, 3}));
    QCOMPARE(alert.fields(), (std::array<quint8, 10>{2, 1, 2, 30, 10, 20, 0, 3, 3, 5}));
    QCOMPARE(int(ctx.ws.doc.side.alarmMode), 1);

    // Save, start a new document, open the file again.
    const QString path = m_dir.filePath(QStringLiteral("scan-alert.dat"));
    m_fileAnswers << path;
    QVERIFY(m_window->documents().fileSaveAs());
    // fileNew asks one question; the queued Ok answers it, and cleanup fails if it stays unused.
    ctx.prompt.queueAnswer(QMessageBox::Ok); // the new-document question
    QVERIFY(m_window->documents().fileNew());
    // Waits through the event loop until the new document's scan settings differ, which also needs
    // the chosen values to differ from a new document's.
    QTRY_VERIFY(ctx.ws.doc.scan != scan);
    m_fileAnswers << path;
    QVERIFY(m_window->documents().fileOpen());
    QCOMPARE(ctx.ws.doc.scan, scan);
    QCOMPARE(ctx.ws.doc.alert, alert);
    QCOMPARE(int(ctx.ws.doc.side.alarmMode), 1);

    // The blocks a write sends.
    encodeImageForWrite(ctx.ws);
    // The first byte packs several fields: tone on gives 0x80 + 0x40 + 0x30 + 7 = 0xF7, tone off
    // 0xB7, printed as upper-case hex to match hexAt.
    const QByteArray first = QByteArray::number(0x80 + toneOn * 0x40 + 0x30 + 7, 16).toUpper();
    // The tenths reappear in hex, 0C = 12, 19 = 25 and 32 = 50; the alert block starts 17 bytes
    // after the scan block, with 1E = 30, 0A = 10, 14 = 20 and 05 = 5.
    QCOMPARE(testing::hexAt(ctx.ws.image, 2112, 9), first + " 02 04 03 03 0C 19 03 32");
    QCOMPARE(testing::hexAt(ctx.ws.image, 2129, 8), QByteArray("16 03 03 02 1E 0A 14 05"));
}

// The asker returns a fixed code so toggling the lock opens no dialog. Locking closes the open
// page, and pages opened afterwards must have every combo and check box disabled; the non-empty
// check keeps a page with no boxes from passing.
void TestScanAlertPages::lockModeDisablesInputs()
{
    m_window->setAccessCodeAsker([] { return QStringLiteral("618"); });
    action("MnuScan")->trigger();
    QCOMPARE(windowsNamed(QStringLiteral("FrmScan")), 1);
    m_window->toggleLock(true);
    QCOMPARE(m_ctx->settings.lock, qint16(1));
    // QTRY_COMPARE waits because the sub-window may close only after events are processed.
    QTRY_COMPARE(windowsNamed(QStringLiteral("FrmScan")), 0); // the change closed the pages
    for (const char *menu : {"MnuScan", "MnuAlert"}) {
        action(menu)->trigger();
        QWidget *page = m_window->mdiArea()->activeSubWindow()->widget();
        const auto boxes = page->findChildren<QComboBox *>();
        QVERIFY(!boxes.isEmpty());
        for (QComboBox *box : boxes)
            QVERIFY2(!box->isEnabled(), qPrintable(page->objectName() + box->objectName()));
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            QVERIFY(!box->isEnabled());
    }
}

QTEST_MAIN(TestScanAlertPages)
#include "tst_scan_alert_pages.moc"
