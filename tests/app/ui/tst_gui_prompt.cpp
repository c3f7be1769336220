// The program's message boxes when scripted: what a box would have shown,
// the queued answers in turn, and the Escape answer when none is queued.
#include "app/ui/gui_prompt.h"
#include "support/gui_test_context.h"

#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

// Lets the button flags serve as a QTest data column in unansweredTakesEscape_data.
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)

class TestGuiPrompt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void queuedAnswersInTurn();
    void unansweredTakesEscape_data();
    void unansweredTakesEscape();
    void ownTitle();
    void messagesOfTheCore();
    void queueingTurnsScriptingOn();
};

// Answers are used first in, first out, one per ask, whatever the default button; each ask also
// keeps a Shown record of title, icon, buttons, default, answer and whether a queued answer
// supplied it.
void TestGuiPrompt::queuedAnswersInTurn()
{
    GuiTestContext t;
    GuiPrompt &prompt = t.ctx.prompt;
    prompt.setNextAnswers({QMessageBox::Yes, QMessageBox::Cancel});
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QCOMPARE(prompt.ask(QStringLiteral("first"), MessageIcon::Warning, buttons, QMessageBox::Yes),
             QMessageBox::Yes);
    QCOMPARE(prompt.ask(QStringLiteral("second"), MessageIcon::Question, buttons, QMessageBox::No),
             QMessageBox::Cancel);
    // Both answers were used up and no ask fell back to the Escape answer.
    QCOMPARE(prompt.queuedAnswers(), 0);
    QCOMPARE(prompt.unanswered(), 0);
    QCOMPARE(prompt.shownTexts(), QStringList({"first", "second"}));
    const GuiPrompt::Shown &first = prompt.shown().at(0);
    // Without a title of its own, a box gets text 12000.
    QCOMPARE(first.title, t.ctx.texts.text(12000));
    QCOMPARE(first.icon, QMessageBox::Warning);
    QCOMPARE(first.buttons, buttons);
    QCOMPARE(first.defaultButton, QMessageBox::Yes);
    QCOMPARE(first.answer, QMessageBox::Yes);
    QVERIFY(first.scripted);
    QCOMPARE(prompt.shown().at(1).icon, QMessageBox::Question);
    QCOMPARE(prompt.shown().at(1).defaultButton, QMessageBox::No);
    prompt.clearShown();
    QVERIFY(prompt.shown().isEmpty());
}

// With nothing queued, the answer is what Escape would give: Cancel if offered, else No, else Ok,
// as the five rows show.
void TestGuiPrompt::unansweredTakesEscape_data()
{
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << QMessageBox::StandardButtons(QMessageBox::Ok) << int(QMessageBox::Ok);
    QTest::newRow("OK, Cancel") << (QMessageBox::Ok | QMessageBox::Cancel)
                                << int(QMessageBox::Cancel);
    QTest::newRow("Retry, Cancel")
        << (QMessageBox::Retry | QMessageBox::Cancel) << int(QMessageBox::Cancel);
    QTest::newRow("Yes, No") << (QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
    QTest::newRow("Yes, No, Cancel")
        << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Cancel);
}

// The unqueued ask still returns, is counted as unanswered and is recorded as not scripted;
// NoButton as default does not change the answer.
void TestGuiPrompt::unansweredTakesEscape()
{
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(int, answer);
    GuiTestContext t;
    QCOMPARE(int(t.ctx.prompt.ask(QStringLiteral("?"), MessageIcon::Question, buttons,
                                  QMessageBox::NoButton)),
             answer);
    QCOMPARE(t.ctx.prompt.unanswered(), 1);
    QVERIFY(!t.ctx.prompt.shown().first().scripted);
}

// The optional last argument replaces the default title, and Exclamation is shown with
// QMessageBox's Warning icon.
void TestGuiPrompt::ownTitle()
{
    GuiTestContext t;
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    t.ctx.prompt.ask(t.ctx.texts.text(9016), MessageIcon::Exclamation,
                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                     t.ctx.texts.text(9019));
    QCOMPARE(t.ctx.prompt.shown().first().title, t.ctx.texts.text(9019));
    QCOMPARE(t.ctx.prompt.shown().first().icon, QMessageBox::Warning);
}

// Through the UserPrompt base, showText looks its text up by number and showLiteral shows its
// string as given, both with Ok alone; askYesNo offers Yes and No with No as default and is true
// only for Yes.
void TestGuiPrompt::messagesOfTheCore()
{
    GuiTestContext t;
    GuiPrompt &prompt = t.ctx.prompt;
    UserPrompt &core = prompt;
    core.showText(9021, MessageIcon::Exclamation);
    core.showLiteral(QStringLiteral("Not IsNumeric"), MessageIcon::Critical);
    // Queued after both messages were shown, so they go unanswered and this Yes serves the first
    // question.
    prompt.queueAnswer(QMessageBox::Yes);
    QVERIFY(core.askYesNo(QStringLiteral("switch?"), MessageIcon::Question));
    QVERIFY(!core.askYesNo(QStringLiteral("again?"), MessageIcon::Question)); // unanswered: No
    QCOMPARE(prompt.shownTexts(),
             QStringList({t.ctx.texts.text(9021), "Not IsNumeric", "switch?", "again?"}));
    QCOMPARE(prompt.shown().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(prompt.shown().at(1).icon, QMessageBox::Critical);
    QCOMPARE(prompt.shown().at(2).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(prompt.shown().at(2).defaultButton, QMessageBox::No);
    QCOMPARE(prompt.unanswered(), 3); // the two messages and the last question
}

// Queueing an answer turns scripting back on after setScripted(false); the queued No is then
// consumed, so nothing counts as unanswered.
void TestGuiPrompt::queueingTurnsScriptingOn()
{
    GuiTestContext t;
    t.ctx.prompt.setScripted(false);
    QVERIFY(!t.ctx.prompt.isScripted());
    t.ctx.prompt.queueAnswer(QMessageBox::No);
    QVERIFY(t.ctx.prompt.isScripted());
    QVERIFY(!t.ctx.prompt.askYesNo(QStringLiteral("?"), MessageIcon::Question));
    QCOMPARE(t.ctx.prompt.unanswered(), 0);
}

QTEST_MAIN(TestGuiPrompt)
#include "tst_gui_prompt.moc"
