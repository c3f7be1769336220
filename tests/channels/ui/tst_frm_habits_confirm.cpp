// The habits dialog, the paste/delete question and the command runner that
// the main window uses for its channel edit menu.
#include "app/app_settings.h"
#include "channels/ui/channel_command_runner.h"
#include "channels/ui/frm_habits.h"
#include "channels/ui/frm_msg_confirm.h"
#include "support/gui_test_context.h"
#include "support/modal_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Returns the first descendant of type T whose objectName matches, or null when there is none; the
// callers in confirmCaptions dereference the result directly.
template <typename T>
T *child(QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}

// Finds any QAbstractButton by name, so check boxes and push buttons both work. When the button is
// missing, QVERIFY2 records the failure with the name as message and returns from this helper
// only, so clickButton is never reached.
void click(QWidget *w, const QString &name)
{
    auto *b = w->findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable(name));
    clickButton(b);
}

// Appends one record per number, in the given order, setting only channelNo and rxFre. rxFre is
// "4360" followed by the number padded to four digits, e.g. 5 gives "43600005".
void putChannels(Document &doc, std::initializer_list<int> numbers)
{
    for (int n : numbers) {
        ChannelRecord r;
        r.channelNo = qint16(n);
        r.rxFre = QStringLiteral("4360%1").arg(n, 4, 10, QLatin1Char('0'));
        doc.channels.append(r);
    }
}

} // namespace

// Each slot builds its own GuiTestContext. A ModalDialogAnswerer handler then drives whatever
// modal dialog the code under test opens.
class TestHabitsConfirm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void habitsShowsAndStores_data();
    void habitsShowsAndStores();
    void habitsCancel();
    void confirmCaptions_data();
    void confirmCaptions();
    void confirmAnswers_data();
    void confirmAnswers();
    void confirmClosedByFrame();
    void runnerAsksAndRemembers();
    void runnerHabitsAndEnabling();
};

// Five rows, one per check box Check1(0) to Check1(4); only index 4 expects a redraw.
void TestHabitsConfirm::habitsShowsAndStores_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("redraw"); // the views redraw only for UseOffset
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Check1(%1)").arg(i))) << i << (i == 4);
}

// Starts from deleteShift alone set, toggles one box and presses OK, then expects exactly that one
// flag flipped, both in memory and in the file edit() wrote.
void TestHabitsConfirm::habitsShowsAndStores()
{
    QFETCH(int, box);
    QFETCH(bool, redraw);
    GuiTestContext g;
    ModalDialogAnswerer dialogs;
    // Set before edit() so the dialog must show box 3 ticked and the rest clear, as the handler
    // checks.
    g.ctx.settings.habits.deleteShift = true;
    dialogs.handle([box](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("FrmHabits"));
        QCOMPARE(w->windowTitle(), QStringLiteral("User Habits"));
        for (int i = 0; i < 5; ++i) {
            auto *c = child<QCheckBox>(w, QStringLiteral("Check1(%1)").arg(i));
            QVERIFY(c);
            QVERIFY(!c->text().isEmpty());
            QVERIFY(!c->accessibleName().isEmpty());
            QCOMPARE(c->isChecked(), i == 3);
        }
        QCOMPARE(child<QPushButton>(w, QStringLiteral("CommandOK"))->text(), QStringLiteral("Yes"));
        QCOMPARE(child<QPushButton>(w, QStringLiteral("CommandCancel"))->text(),
                 QStringLiteral("No"));
        click(w, QStringLiteral("Check1(%1)").arg(box));
        click(w, QStringLiteral("CommandOK"));
    });
    // edit() returns true on OK; the handler above has already answered the dialog by the time it
    // returns.
    QVERIFY(FrmHabits::edit(g.ctx, nullptr));

    Habits expected;
    expected.deleteShift = true;
    // The array order must follow the check box indices: Check1(0) is pasteNoPrompt through
    // Check1(4) useOffset. For box 2, deleteNoPrompt becomes true alongside deleteShift.
    bool *flags[5] = {&expected.pasteNoPrompt, &expected.pasteInsert, &expected.deleteNoPrompt,
                      &expected.deleteShift, &expected.useOffset};
    *flags[box] = !*flags[box];
    // Reading the file back shows OK both updated the live settings and wrote habitPath.
    const Habits saved = loadHabits(g.ctx.settings.habitPath());
    for (const Habits &h : {g.ctx.settings.habits, saved}) {
        QCOMPARE(h.pasteNoPrompt, expected.pasteNoPrompt);
        QCOMPARE(h.pasteInsert, expected.pasteInsert);
        QCOMPARE(h.deleteNoPrompt, expected.deleteNoPrompt);
        QCOMPARE(h.deleteShift, expected.deleteShift);
        QCOMPARE(h.useOffset, expected.useOffset);
    }
    // g.views.all counts redraw requests; only toggling useOffset triggers one.
    QCOMPARE(g.views.all, redraw ? 1 : 0);
}

// Ticks useOffset and then cancels: edit() returns false, the setting stays off, no habit file is
// created in the fresh context, and no redraw happens.
void TestHabitsConfirm::habitsCancel()
{
    GuiTestContext g;
    ModalDialogAnswerer dialogs;
    dialogs.handle([](QWidget *w) {
        click(w, QStringLiteral("Check1(4)"));
        click(w, QStringLiteral("CommandCancel"));
    });
    QVERIFY(!FrmHabits::edit(g.ctx, nullptr));
    QVERIFY(!g.ctx.settings.habits.useOffset);
    QVERIFY(!QFile::exists(g.ctx.settings.habitPath()));
    QCOMPARE(g.views.all, 0);
}

// The question is passed as an int and cast back in the test. The message column is the text id
// the label must show, looked up in ctx.texts.
void TestHabitsConfirm::confirmCaptions_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("message");
    QTest::newRow("paste") << int(ChannelQuestion::PasteInsert) << 28001;
    QTest::newRow("delete") << int(ChannelQuestion::DeleteShift) << 28002;
}

// Builds the dialog directly without showing it, so no answerer is needed. The title and button
// texts are the same for both questions; only Label1 differs.
void TestHabitsConfirm::confirmCaptions()
{
    QFETCH(int, question);
    QFETCH(int, message);
    GuiTestContext g;
    FrmMsgConfirm dialog(g.ctx.texts, ChannelQuestion(question));
    QCOMPARE(dialog.windowTitle(), g.ctx.texts.text(28000));
    QCOMPARE(child<QLabel>(&dialog, QStringLiteral("Label1"))->text(), g.ctx.texts.text(message));
    QCOMPARE(child<QCheckBox>(&dialog, QStringLiteral("Check1"))->text(), g.ctx.texts.text(28003));
    QCOMPARE(child<QPushButton>(&dialog, QStringLiteral("CommandYes"))->text(),
             g.ctx.texts.text(28004));
    QCOMPARE(child<QPushButton>(&dialog, QStringLiteral("CommandNo"))->text(),
             g.ctx.texts.text(28005));
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("Check1"))->isChecked());
    QCOMPARE(dialog.accessibleName(), dialog.windowTitle());
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("Check1"))->accessibleName().isEmpty());
}

// Every combination of the two buttons with the "don't ask" box ticked or clear.
void TestHabitsConfirm::confirmAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tick");
    QTest::newRow("yes") << "CommandYes" << false;
    QTest::newRow("yes, don't ask") << "CommandYes" << true;
    QTest::newRow("no") << "CommandNo" << false;
    QTest::newRow("no, don't ask") << "CommandNo" << true;
}

// Either button counts as answered. yes is set only for CommandYes, and dontAskAgain mirrors the
// box even when No is pressed.
void TestHabitsConfirm::confirmAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, tick);
    GuiTestContext g;
    ModalDialogAnswerer dialogs;
    dialogs.handle([button, tick](QWidget *w) {
        if (tick)
            click(w, QStringLiteral("Check1"));
        click(w, button);
    });
    const QuestionReply r = FrmMsgConfirm::ask(g.ctx.texts, ChannelQuestion::DeleteShift, nullptr);
    QVERIFY(r.answered);
    QCOMPARE(r.yes, button == QLatin1String("CommandYes"));
    QCOMPARE(r.dontAskAgain, tick);
}

// A handler is installed before each ask. It ticks the box, then leaves without a button, by
// close() or by Escape; either way answered stays false.
void TestHabitsConfirm::confirmClosedByFrame()
{
    GuiTestContext g;
    ModalDialogAnswerer dialogs;
    for (bool escape : {false, true}) {
        dialogs.handle([escape](QWidget *w) {
            click(w, QStringLiteral("Check1"));
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->close();
        });
        const QuestionReply r =
            FrmMsgConfirm::ask(g.ctx.texts, ChannelQuestion::PasteInsert, nullptr);
        QVERIFY(!r.answered);
    }
}

// Channels 1 to 3. The handler ticks "don't ask" and presses Yes, so both deleteShift and
// deleteNoPrompt must end up set and saved.
void TestHabitsConfirm::runnerAsksAndRemembers()
{
    GuiTestContext g;
    ModalDialogAnswerer dialogs;
    putChannels(g.ctx.ws.doc, {1, 2, 3});
    ChannelCommandRunner runner(g.ctx);
    int shown = 0;
    dialogs.handle([&shown](QWidget *w) {
        ++shown;
        QCOMPARE(w->objectName(), QStringLiteral("FrmMsgConfirm"));
        click(w, QStringLiteral("Check1"));
        click(w, QStringLiteral("CommandYes"));
    });
    // Deleting channel 1 with shift leaves two records, numbered 1 and 2, so the old 2 and 3 moved
    // down.
    QCOMPARE(runner.run(int(ChannelCommand::Delete), 0, 1), 1);
    QCOMPARE(shown, 1);
    // Yes closed the gap; the answer is kept and saved.
    QCOMPARE(g.ctx.ws.doc.channels.count(), 2);
    QVERIFY(g.ctx.ws.doc.channels.byNumber(1));
    QVERIFY(g.ctx.ws.doc.channels.byNumber(2));
    QVERIFY(g.ctx.settings.habits.deleteShift);
    QVERIFY(g.ctx.settings.habits.deleteNoPrompt);
    const Habits saved = loadHabits(g.ctx.settings.habitPath());
    QVERIFY(saved.deleteShift && saved.deleteNoPrompt);
    // The paste habits are untouched by a delete answer.
    QVERIFY(!saved.pasteNoPrompt);
    QCOMPARE(g.views.all, 1);

    // No more questions for delete.
    runner.run(int(ChannelCommand::Delete), 0, 1);
    QCOMPARE(g.ctx.ws.doc.channels.count(), 1);
    // The second delete runs with no dialog: the count drops to 1 and no modal widget is left
    // open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// enabling(n).copy is true only for an existing channel number. Paste is false until something has
// been copied; after copying 5 it is true at the empty number 6.
void TestHabitsConfirm::runnerHabitsAndEnabling()
{
    GuiTestContext g;
    ModalDialogAnswerer dialogs;
    putChannels(g.ctx.ws.doc, {5});
    ChannelCommandRunner runner(g.ctx);
    QVERIFY(runner.enabling(5).copy);
    QVERIFY(!runner.enabling(6).copy);
    QVERIFY(!runner.enabling(5).paste);
    QCOMPARE(runner.run(int(ChannelCommand::Copy), 0, 5), 5);
    QVERIFY(runner.enabling(6).paste);
    QCOMPARE(runner.run(int(ChannelCommand::MoveUp), 0, 1), 16);
    // An unknown command id such as 99 raises nothing and returns its third argument unchanged.
    QCOMPARE(runner.run(99, 0, 3), 3);

    dialogs.handle([](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("FrmHabits"));
        click(w, QStringLiteral("Check1(0)"));
        click(w, QStringLiteral("CommandOK"));
    });
    // The Habits command opens FrmHabits; ticking Check1(0) sets pasteNoPrompt, matching the index
    // order used in habitsShowsAndStores.
    QCOMPARE(runner.run(int(ChannelCommand::Habits), 0, 7), 7);
    QVERIFY(g.ctx.settings.habits.pasteNoPrompt);
}

QTEST_MAIN(TestHabitsConfirm)
#include "tst_frm_habits_confirm.moc"
