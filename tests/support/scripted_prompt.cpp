/*
 * Implements the test prompt by appending each call's arguments to the public record lists and
 * answering questions from the scripted queues. Numbered questions pass their number to answerFor.
 * Composed ones (askYesNo, askLiteral) pass -1 and so skip the per-number queue and standing
 * answers. clear() empties the records but keeps every scripted answer.
 */
#include "support/scripted_prompt.h"

using namespace m52t;

void ScriptedPrompt::showText(int textNumber, MessageIcon icon)
{
    texts << textNumber;
    icons << icon;
}

void ScriptedPrompt::showLiteral(const QString &text, MessageIcon icon)
{
    literals << text;
    icons << icon;
}

void ScriptedPrompt::showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail)
{
    // Going through showText keeps texts and icons in step; only details gets an extra entry here.
    showText(textNumber, icon);
    details << detail;
}

bool ScriptedPrompt::askYesNo(const QString &text, MessageIcon)
{
    questions << text;
    return answerFor(-1);
}

bool ScriptedPrompt::askText(int textNumber, MessageIcon, PromptButtons buttons)
{
    asked << textNumber;
    askedButtons << buttons;
    // onAsk runs before answerFor, so it can still queue or set an answer for this very question.
    if (onAsk)
        onAsk(textNumber);
    return answerFor(textNumber);
}

bool ScriptedPrompt::askLiteral(const QString &text, MessageIcon, PromptButtons)
{
    questions << text;
    return answerFor(-1);
}

bool ScriptedPrompt::askPassword(QString *password)
{
    // The text the dialog would show is recorded before anything changes; a null passwordEntry
    // answers Cancel and leaves *password as it was.
    prefilled << *password;
    if (passwordEntry.isNull())
        return false;
    *password = passwordEntry;
    return true;
}

bool ScriptedPrompt::answerFor(int textNumber)
{
    if (textNumber >= 0) {
        QList<bool> &queued = m_numbered[textNumber];
        if (!queued.isEmpty())
            return queued.takeFirst();
        if (m_standing.contains(textNumber))
            return m_standing.value(textNumber);
    }
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return defaultAnswer;
}

void ScriptedPrompt::clear()
{
    texts.clear();
    literals.clear();
    details.clear();
    icons.clear();
    asked.clear();
    askedButtons.clear();
    questions.clear();
    prefilled.clear();
    progress.clear();
    progressOpens = progressCloses = 0;
}
