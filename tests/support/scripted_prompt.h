#pragma once
// The prompt for tests of the core and the link: shows nothing, records every
// message and question, and answers questions as the test scripted them.
#include "link/link_io.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

class ScriptedPrompt : public m52t::LinkPrompt {
public:
    // ---- Answers (true: OK, Retry or Yes) ----
    // A question takes the first of: the next answer queued for its text
    // number, the standing answer for that number, the next answer of the
    // general queue, defaultAnswer. Composed questions have no number.
    void queueAnswer(bool yes) { m_answers.append(yes); }
    void queueAnswer(int textNumber, bool yes) { m_numbered[textNumber].append(yes); }
    void setAnswer(int textNumber, bool yes) { m_standing.insert(textNumber, yes); }
    bool defaultAnswer = false;
    QString passwordEntry; // what the password dialog returns; null: Cancel
    // Runs when a numbered question is asked, before it is answered: what a
    // user does while the dialog is open.
    std::function<void(int textNumber)> onAsk;

    // ---- UserPrompt and LinkPrompt ----
    void showText(int textNumber, m52t::MessageIcon icon) override;
    void showLiteral(const QString &text, m52t::MessageIcon icon) override;
    void showTextWithDetail(int textNumber, m52t::MessageIcon icon, const QString &detail) override;
    bool askYesNo(const QString &text, m52t::MessageIcon icon) override;
    bool askText(int textNumber, m52t::MessageIcon icon, m52t::PromptButtons buttons) override;
    bool askLiteral(const QString &text, m52t::MessageIcon icon,
                    m52t::PromptButtons buttons) override;
    bool askPassword(QString *password) override;
    void progressOpened(m52t::SessionKind) override { ++progressOpens; }
    void progressChanged(int percent) override { progress << percent; }
    void progressClosed() override { ++progressCloses; }

    // ---- What happened ----
    int count() const { return int(texts.size() + literals.size()); } // messages shown
    void clear();

    QList<int> texts;                        // numbered messages
    QStringList literals;                    // fixed-text messages
    QStringList details;                     // the detail line of each numbered message with one
    QList<m52t::MessageIcon> icons;          // of every message, in turn
    QList<int> asked;                        // numbered questions
    QList<m52t::PromptButtons> askedButtons; // their buttons
    QStringList questions;                   // composed questions
    QStringList prefilled;                   // what the password dialog showed
    QList<int> progress;                     // every percentage shown
    int progressOpens = 0;
    int progressCloses = 0;

private:
    bool answerFor(int textNumber);

    QList<bool> m_answers;
    QHash<int, QList<bool>> m_numbered;
    QHash<int, bool> m_standing;
};
