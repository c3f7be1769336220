// The backup list and the comparison window.
#include "document/backups.h"
#include "document/ui/frm_backups.h"
#include "document/ui/frm_compare.h"
#include "radio_data/document.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Controls the accessibility bus cannot name.
QStringList unnamed(QWidget *root)
{
    // Collects each visible control of the checked kinds whose accessible name is missing or
    // blank, as its object name and class name, so a failed check names every such control.
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Hidden controls and Qt's own children, whose object names start with "qt_", are not
        // checked.
        if (!w->isVisibleTo(root) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractItemView *>(w) &&
            !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QProgressBar *>(w))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            out << w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
    }
    return out;
}
} // namespace

class TestFrmBackups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accessible_data();
    void accessible();
    void listsNewestFirst();
    void emptyFolder();
    void compareShowsTheLines();
};

void TestFrmBackups::listsNewestFirst()
{
    GuiTestContext t;
    const QString folder = backupFolder(t.ctx.settings);
    // Three backups one day apart, 2026-05-01 to 2026-05-03 at 09:00, each with a different
    // squelch level.
    const QDateTime start(QDate(2026, 5, 1), QTime(9, 0));
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        Document doc;
        doc.opt.squelchLevel = qint16(i);
        paths << writeBackup(doc, folder, start.addDays(i), 200, nullptr);
    }
    FrmBackups d(t.ctx);
    QCOMPARE(d.objectName(), QStringLiteral("FrmBackups"));
    QCOMPARE(d.count(), 3);
    auto *grid = d.findChild<QTableWidget *>(QStringLiteral("Grid1"));
    QVERIFY(!grid->accessibleName().isEmpty());
    // Row 0 holds the newest backup and row 2 the oldest.
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("2026-05-03 09:00:00"));
    QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("2026-05-01 09:00:00"));
    // Open takes the selected row: the newest at first.
    QVERIFY(d.selectedPath().isEmpty());
    // With the newest first, row 1 is the middle backup, the second one written, so its path is
    // paths[1].
    grid->selectRow(1);
    d.findChild<QAbstractButton *>(QStringLiteral("CommandOpen"))->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedPath(), paths[1]);
}

void TestFrmBackups::emptyFolder()
{
    GuiTestContext t;
    FrmBackups d(t.ctx);
    QCOMPARE(d.count(), 0);
    // With no backups there is nothing to open.
    QVERIFY(!d.findChild<QAbstractButton *>(QStringLiteral("CommandOpen"))->isEnabled());
}

void TestFrmBackups::compareShowsTheLines()
{
    GuiTestContext t;
    Document a, b;
    b.opt.squelchLevel = 4;
    FrmCompare d(t.ctx, QStringLiteral("x.dat"), diffDocuments(a, b, t.ctx.texts));
    // A difference is one line: section, field, old value, an arrow and the new value.
    QCOMPARE(d.lines(),
             QStringList{QStringLiteral("Optional Features: Squelch Level: 0 \u2192 4")});
    QVERIFY(d.windowTitle().contains(QStringLiteral("x.dat")));
    FrmCompare same(t.ctx, QStringLiteral("y.dat"), {});
    // With no differences the list shows text 9144 as its only line.
    QCOMPARE(same.lines(), QStringList{t.ctx.texts.text(9144)});
    QVERIFY(!same.findChild<QListWidget *>(QStringLiteral("List1"))->accessibleName().isEmpty());
}

void TestFrmBackups::accessible_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmBackups::accessible()
{
    QFETCH(int, language);
    // Accessibility must be active for queryAccessibleInterface to return interfaces for the
    // widgets checked below.
    QAccessible::setActive(true);
    GuiTestContext t(language);
    // One backup, so the list has a row to show.
    writeBackup(Document(), t.ctx.settings, nullptr);
    FrmBackups backups(t.ctx);
    FrmCompare compare(t.ctx, QStringLiteral("x.dat"), {});
    for (QWidget *w : {static_cast<QWidget *>(&backups), static_cast<QWidget *>(&compare)}) {
        w->show();
        // Names are read only after the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList missing = unnamed(w);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }
}

QTEST_MAIN(TestFrmBackups)
#include "tst_frm_backups.moc"
