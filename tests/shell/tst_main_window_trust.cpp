// The main window's entries for trusted radio work: the Program menu
// settings, Compare with File and Open Backup.
#include "app/ui/app_context.h"
#include "document/backups.h"
#include "document/data_file.h"
#include "document/ui/frm_backups.h"
#include "document/ui/frm_compare.h"
#include "shell/main_window.h"
#include "support/gui_test_context.h"
#include "support/modal_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QTableWidget>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

// Each test slot builds its own GuiTestContext and FrmMain, so no document, setting or queued
// answer carries over from one slot to the next.
class TestMainWindowTrust : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuEntries();
    void settingsKeptInMySetup();
    void compareWithFile();
    void openBackupIsUntitled();
};

namespace {
// Finds an action by its object name among the window's children and returns null when none has
// that name; menuEntries checks for null with QVERIFY2, while the other tests dereference the
// result directly.
QAction *action(FrmMain &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}
} // namespace

void TestMainWindowTrust::menuEntries()
{
    GuiTestContext t;
    FrmMain w(t.ctx);
    w.startUp();
    // Each pair is an action's object name and the id of the text its label must match; the
    // expected label is read through ctx.texts, so the check holds whatever the loaded language
    // file says.
    const QList<QPair<const char *, int>> entries = {
        {"mnuOpenBackup", 10020},       {"mnuCompareFile", 10021}, {"mnuCompareRadio", 10022},
        {"mnuVerifyAfterWrite", 10310}, {"mnuSerialTrace", 10311}, {"mnuProgramSeveral", 10312}};
    for (const auto &e : entries) {
        QAction *a = action(w, e.first);
        QVERIFY2(a, e.first);
        QCOMPARE(a->text(), t.ctx.texts.text(e.second));
    }
    // Only these two entries must be checkable, because they are the on/off settings that
    // settingsKeptInMySetup toggles and reads back.
    QVERIFY(action(w, "mnuVerifyAfterWrite")->isCheckable());
    QVERIFY(action(w, "mnuSerialTrace")->isCheckable());
}

void TestMainWindowTrust::settingsKeptInMySetup()
{
    GuiTestContext t;
    {
        // The window lives in its own block so it is destroyed before the setup is read below; the
        // checks then hold whether the trigger or the destructor writes the values.
        FrmMain w(t.ctx);
        // A fresh context starts with verify-after-write off, so one trigger turns it on and the
        // stored value becomes "1".
        QVERIFY(!action(w, "mnuVerifyAfterWrite")->isChecked());
        action(w, "mnuVerifyAfterWrite")->trigger();
        action(w, "mnuSerialTrace")->trigger();
    }
    QCOMPARE(readSetup(t.ctx.settings, QStringLiteral("VerifyAfterWrite")), QStringLiteral("1"));
    QCOMPARE(readSetup(t.ctx.settings, QStringLiteral("SerialTrace")), QStringLiteral("1"));
    // A second window on the same context must read both settings back when it is built and show
    // them checked.
    FrmMain again(t.ctx);
    QVERIFY(action(again, "mnuVerifyAfterWrite")->isChecked());
    QVERIFY(action(again, "mnuSerialTrace")->isChecked());
}

void TestMainWindowTrust::compareWithFile()
{
    GuiTestContext t;
    FrmMain w(t.ctx);
    // The copy differs from the open document only in its squelch level, raised by one, so the
    // comparison must report exactly one line.
    Workspace other = t.ctx.ws;
    other.doc.opt.squelchLevel = qint16(t.ctx.ws.doc.opt.squelchLevel + 1);
    const QString path = t.dir.filePath(QStringLiteral("other.dat"));
    QVERIFY(saveDocument(other, t.ctx.settings, path, t.ctx.prompt));
    // The chooser replaces the file dialog, so the trigger compares against path with no user
    // input; path is captured by reference and stays alive for the whole test.
    w.setCompareFileChooser([&] { return path; });
    ModalDialogAnswerer dialogs;
    QStringList lines;
    // The handler runs while the modal FrmCompare is open and copies its lines out before the
    // dialog goes away; handled() counts the dialogs it saw.
    dialogs.handle([&](QDialog *d) {
        auto *compare = qobject_cast<FrmCompare *>(d);
        QVERIFY(compare);
        lines = compare->lines();
    });
    action(w, "mnuCompareFile")->trigger();
    QCOMPARE(dialogs.handled(), 1);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Optional Features: Squelch Level: ")),
             qPrintable(lines.first()));
    // The band chosen in the window counts, not the one of the last save.
    t.ctx.ws.band.setBandText(QStringLiteral("136 - 174 MHz"));
    // The saved file keeps the context's default band, 400 - 480 MHz, so with 136 - 174 MHz chosen
    // in the window, the line reads window band, arrow, file band.
    dialogs.handle([&](QDialog *d) { lines = qobject_cast<FrmCompare *>(d)->lines(); });
    action(w, "mnuCompareFile")->trigger();
    QVERIFY2(lines.contains(QStringLiteral("Band: 136 - 174 MHz \u2192 400 - 480 MHz")),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestMainWindowTrust::openBackupIsUntitled()
{
    GuiTestContext t;
    FrmMain w(t.ctx);
    Document doc = t.ctx.ws.doc;
    doc.opt.squelchLevel = 7;
    // The backup holds squelch 7, a value that differs from the open document; an empty returned
    // path fails the test.
    const QString path = writeBackup(doc, t.ctx.settings, nullptr);
    QVERIFY(!path.isEmpty());
    ModalDialogAnswerer dialogs;
    // Presses Open in the backup list; with a single backup written in this fresh context, the
    // squelch check below shows that this backup was the one loaded.
    dialogs.handle([](QDialog *d) {
        QVERIFY(qobject_cast<FrmBackups *>(d));
        d->findChild<QAbstractButton *>(QStringLiteral("CommandOpen"))->click();
    });
    // The document may ask to be saved first: not now.
    t.ctx.prompt.queueAnswer(QMessageBox::No);
    action(w, "mnuOpenBackup")->trigger();
    QCOMPARE(dialogs.handled(), 1);
    // Squelch 7 shows that the backup's content replaced the workspace document.
    QCOMPARE(int(t.ctx.ws.doc.opt.squelchLevel), 7);
    QVERIFY(t.ctx.ws.untitled); // Save asks for a name: the backup stays as it was
    // The current file is new.dat rather than the backup's path, so a later save cannot overwrite
    // the backup.
    QCOMPARE(t.ctx.ws.currentFile, QStringLiteral("new.dat"));
}

QTEST_MAIN(TestMainWindowTrust)
#include "tst_main_window_trust.moc"
