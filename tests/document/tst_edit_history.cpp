// The undo history: one step per outermost named edit, the whole document
// put back and every view told, a limit of 500 steps.
#include "app/app_settings.h"
#include "channels/batch_setup.h"
#include "channels/channel_commands.h"
#include "channels/channel_editor.h"
#include "channels/channel_fields.h"
#include "document/edit_history.h"
#include "document/workspace.h"
#include "features/feature_editor.h"
#include "support/scripted_prompt.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

namespace {

// Stands in for the windows: counts whole-channel refreshes and collects each record it is told
// changed, so tests can see what an undo notifies.
struct Views : ChannelEditListener, FeatureEditListener {
    void allChannelsChanged() override { ++channels; }
    void recordChanged(FeatureRecord r) override { records << r; }
    int channels = 0;
    QList<FeatureRecord> records;
};

// Every test starts with channel 1 at 436.125 and an empty history; the no-prompt habits let paste
// and delete run without scripted answers.
struct Fixture {
    Fixture()
    {
        settings.appFolder = dir.path();
        settings.habits.pasteNoPrompt = true;
        settings.habits.deleteNoPrompt = true;
        editor.addListener(&views);
        features.addListener(&views);
        // Stored as "43612500"; this edit is what rx(1) checks against after all undos.
        editor.setCellData(0, 1, ColRxFre, QStringLiteral("436.125"));
        // Clearing here keeps the setup edit out of the history, so undoing everything still
        // leaves channel 1.
        history.clear();
    }
    // Empty when no channel has that number, which is how a removed channel shows.
    QString rx(int n) const
    {
        const ChannelRecord *r = ws.doc.channels.byNumber(n);
        return r ? r->rxFre : QString();
    }

    QTemporaryDir dir;
    AppSettings settings;
    Workspace ws;
    ScriptedPrompt prompt;
    // Members are built in declaration order, so ws, settings and prompt exist before the editors
    // that take references to them, and the editors before history and commands.
    ChannelEditor editor{ws.doc, ws.band, settings.habits, prompt};
    FeatureEditor features{ws.doc, ws.band, prompt};
    // Constructing the history makes it the recorder of both editors (checked in
    // detachesWhenDestroyed).
    EditHistory history{ws.doc, editor, features};
    ChannelClipboard clipboard;
    ChannelCommands commands{ws.doc, editor, settings, clipboard};
    Views views;
};

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepsAreNamedAndUndoneInOrder();
    void outermostOperationIsOneStep();
    void editThatChangesNothingIsNoStep();
    void newEditDropsRedo();
    void undoTellsEveryView();
    void storesDuringRestoreAreNoSteps();
    void limitKeepsNewest();
    void detachesWhenDestroyed();
    void recordsStayInPlace();
    void strayChangeIsNotLostByUndo();
    void pauseTakesItsChangesAsTheStart();
};

void TestEditHistory::stepsAreNamedAndUndoneInOrder()
{
    Fixture f;
    QVERIFY(!f.history.canUndo());
    QCOMPARE(f.history.undoText(), 0);
    const int lookBack = f.ws.doc.scan.lookBackA;
    f.editor.setCellData(0, 2, ColRxFre, QStringLiteral("437"));
    f.commands.run(ChannelCommand::Copy, 0, 2); // no step
    f.commands.run(ChannelCommand::Paste, 0, 3);
    f.features.setScanField(FeatureEditor::ScanField::LookBackA, 20);
    // Four calls but three steps: copy changes nothing in the document.
    QCOMPARE(f.history.count(), 3);
    QCOMPARE(f.history.undoText(), int(kEditScan));

    QVERIFY(f.history.undo());
    QCOMPARE(int(f.ws.doc.scan.lookBackA), lookBack);
    QCOMPARE(f.history.undoText(), int(kEditPaste));
    QCOMPARE(f.history.redoText(), int(kEditScan));
    QVERIFY(f.history.undo());
    // The paste made channel 3, so undoing it removes the channel.
    QCOMPARE(f.rx(3), QString());
    QVERIFY(f.history.undo());
    QCOMPARE(f.rx(2), QString());
    QVERIFY(!f.history.undo());
    QCOMPARE(f.rx(1), QStringLiteral("43612500"));

    QVERIFY(f.history.redo());
    QVERIFY(f.history.redo());
    QVERIFY(f.history.redo());
    QVERIFY(!f.history.redo());
    // Redo brings back the pasted copy of channel 2's "437", stored as 43700000.
    QCOMPARE(f.rx(3), QStringLiteral("43700000"));
    QCOMPARE(int(f.ws.doc.scan.lookBackA), 20);
}

void TestEditHistory::outermostOperationIsOneStep()
{
    Fixture f;
    BatchParams p;
    p.active[BatchRxFre] = 1;
    p.allChannels = false;
    p.from = 1;
    p.to = 16;
    p.rxStart = 40000000;
    p.rxStep = 1250;
    // Sixteen channels are written from 40000000 in steps of 1250, many single edits inside one
    // batch, yet the history gains one step.
    runBatch(f.editor, f.ws.doc, f.ws.band, p, [] { return 0.0; });
    QCOMPARE(f.ws.doc.channels.count(), 16);
    QCOMPARE(f.history.count(), 1);
    QCOMPARE(f.history.undoText(), int(kEditBatchSetup));
    f.history.undo();
    // One undo takes back the whole batch, leaving only the setup channel.
    QCOMPARE(f.ws.doc.channels.count(), 1);
    QCOMPARE(f.rx(1), QStringLiteral("43612500"));
}

void TestEditHistory::editThatChangesNothingIsNoStep()
{
    Fixture f;
    // "436.12500" is the same stored value as the setup's "436.125", so the document does not
    // change.
    f.editor.setCellData(0, 1, ColRxFre, QStringLiteral("436.12500")); // retyped
    f.editor.setCellData(0, 5, ColTxPower, QStringLiteral("0"));       // no channel there
    f.commands.run(ChannelCommand::Delete, 0, 9);                      // empty position
    QCOMPARE(f.history.count(), 0);
}

void TestEditHistory::newEditDropsRedo()
{
    Fixture f;
    f.editor.setCellData(0, 2, ColRxFre, QStringLiteral("437"));
    f.editor.setCellData(0, 3, ColRxFre, QStringLiteral("438"));
    // Undoes the edit of channel 3; the new edit then replaces that redo, giving channel 2's step
    // plus the new one.
    f.history.undo();
    QVERIFY(f.history.canRedo());
    f.editor.setCellData(0, 4, ColRxFre, QStringLiteral("439"));
    QVERIFY(!f.history.canRedo());
    QCOMPARE(f.history.count(), 2);
}

void TestEditHistory::undoTellsEveryView()
{
    Fixture f;
    f.features.setAlertField(FeatureEditor::AlertField::AlarmTime, 3);
    f.views.channels = 0;
    f.views.records.clear();
    int changes = 0;
    // The handler must fire once per undo, not once per view told.
    f.history.setChangedHandler([&] { ++changes; });
    f.history.undo();
    QCOMPARE(changes, 1);
    // Only the alert record was edited, yet undo puts the whole document back and tells every
    // view, channels and each record.
    QVERIFY(f.views.channels > 0);
    QVERIFY(f.views.records.contains(FeatureRecord::Alert));
    QVERIFY(f.views.records.contains(FeatureRecord::Scan));
    QVERIFY(f.views.records.contains(FeatureRecord::Dtmf));
}

void TestEditHistory::storesDuringRestoreAreNoSteps()
{
    // A view that stores what it re-shows (as a page's list does when its
    // index is set) must not turn the undo into a new step.
    struct Echo : ChannelEditListener {
        // Writes during the undo's own notification; the history must not record it as a step or
        // drop the redo.
        void allChannelsChanged() override
        {
            editor->setCellData(0, 1, ColTxPower, QStringLiteral("1"));
        }
        ChannelEditor *editor = nullptr;
    } echo;
    Fixture f;
    f.editor.setCellData(0, 2, ColRxFre, QStringLiteral("437"));
    echo.editor = &f.editor;
    f.editor.addListener(&echo);
    f.history.undo();
    f.editor.removeListener(&echo);
    // Still only the original step, and the undone edit is still redoable.
    QCOMPARE(f.history.count(), 1);
    QVERIFY(f.history.canRedo());
}

void TestEditHistory::limitKeepsNewest()
{
    Fixture f;
    // The setup channel's power is not 0 (recordsStayInPlace counts two steps for 0 then 1), and i
    // % 3 never repeats the previous value, so each write is a step.
    for (int i = 0; i < EditHistory::kLimit + 20; ++i)
        f.editor.setCellData(0, 1, ColTxPower, QString::number(i % 3));
    QCOMPARE(f.history.count(), EditHistory::kLimit);
    int undone = 0;
    while (f.history.undo())
        ++undone;
    // Only kLimit undos succeed: the oldest 20 steps were dropped when the limit was passed.
    QCOMPARE(undone, EditHistory::kLimit);
    // the oldest 20 steps are gone: power is where step 20 left it
    QCOMPARE(int(f.ws.doc.channels.byNumber(1)->txPower), 19 % 3);
}

void TestEditHistory::detachesWhenDestroyed()
{
    Workspace ws;
    AppSettings settings;
    ScriptedPrompt prompt;
    ChannelEditor editor(ws.doc, ws.band, settings.habits, prompt);
    FeatureEditor features(ws.doc, ws.band, prompt);
    {
        // The inner scope ends the history's life before the checks below; its destructor must
        // clear itself as recorder on both editors.
        EditHistory history(ws.doc, editor, features);
        QCOMPARE(editor.recorder(), &history);
        QCOMPARE(features.recorder(), &history);
    }
    QCOMPARE(editor.recorder(), nullptr);
    QCOMPARE(features.recorder(), nullptr);
    editor.setCellData(0, 1, ColRxFre, QStringLiteral("436.125")); // no recorder, no crash
}

void TestEditHistory::recordsStayInPlace()
{
    // A view may hold a channel across edits: recording the edit must not
    // move the live records.
    Fixture f;
    // A view's pointer kept across edits must stay valid and see the new values.
    const ChannelRecord *r = f.ws.doc.channels.byNumber(1);
    f.editor.setCellData(0, 1, ColTxPower, QStringLiteral("0"));
    QCOMPARE(f.ws.doc.channels.byNumber(1), r);
    QCOMPARE(int(r->txPower), 0);
    f.editor.setCellData(0, 1, ColTxPower, QStringLiteral("1"));
    QCOMPARE(f.ws.doc.channels.byNumber(1), r);
    QCOMPARE(int(r->txPower), 1);
    QCOMPARE(f.history.count(), 2);
}

void TestEditHistory::strayChangeIsNotLostByUndo()
{
    // A change that bypassed every named operation: the first undo takes it
    // back (as a step of its own), the edit before it stays until the next.
    Fixture f;
    f.editor.setCellData(0, 2, ColRxFre, QStringLiteral("437"));
    // A direct write that no editor records.
    f.ws.doc.message.lines[0] = QStringLiteral("HELLO");
    // The first undo takes back only the stray write, then redo shows it was kept as a step of its
    // own.
    QVERIFY(f.history.undo());
    QCOMPARE(f.ws.doc.message.lines[0], QString());
    QCOMPARE(f.rx(2), QStringLiteral("43700000"));
    QCOMPARE(f.history.redoText(), int(kEditOther));
    QVERIFY(f.history.redo());
    QCOMPARE(f.ws.doc.message.lines[0], QStringLiteral("HELLO"));
    // Before a new step too.
    f.ws.doc.message.lines[1] = QStringLiteral("WORLD");
    f.editor.setCellData(0, 3, ColRxFre, QStringLiteral("438"));
    QCOMPARE(f.history.undoText(), int(kEditChannel));
    f.history.undo();
    QCOMPARE(f.history.undoText(), int(kEditOther));
    f.history.undo();
    QCOMPARE(f.ws.doc.message.lines[1], QString());
}

void TestEditHistory::pauseTakesItsChangesAsTheStart()
{
    Fixture f;
    {
        // Changes made while paused become the starting state, so they are no step, and undo stops
        // at them, keeping lookBackA at 30.
        const EditHistory::Pause opening(f.history);
        f.features.setScanField(FeatureEditor::ScanField::LookBackA, 30);
    }
    QCOMPARE(f.history.count(), 0);
    f.editor.setCellData(0, 2, ColRxFre, QStringLiteral("437"));
    QCOMPARE(f.history.count(), 1);
    f.history.undo();
    QCOMPARE(int(f.ws.doc.scan.lookBackA), 30);
    QVERIFY(!f.history.canUndo());
}

QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edit_history.moc"
