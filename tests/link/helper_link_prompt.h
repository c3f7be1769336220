/*
 * Implements m52t::LinkPrompt without a user. A test sets the public answer fields before a
 * session and reads the public logs afterwards. Each shown text, detail, question, offer, password
 * prefill and progress event is appended to its list or counter in order of arrival. Question 9008
 * takes its answers from tryAgain in turn, 9014 returns acceptBandGroup, and every other question
 * returns confirm.
 */
#pragma once
// A LinkPrompt for tests: answers every question as scripted and remembers
// everything it was shown or asked.
#include "link/link_io.h"

#include <QList>
#include <QStringList>

class ScriptedLinkPrompt : public m52t::LinkPrompt {
public:
    void showText(int number, m52t::MessageIcon) override { texts << number; }
    void showLiteral(const QString &text, m52t::MessageIcon) override { literals << text; }
    bool askText(int number, m52t::MessageIcon, m52t::PromptButtons buttons) override
    {
        asked << number;
        askedButtons << buttons;
        // Each 9008 consumes one scripted answer, and once tryAgain is empty every further 9008
        // answers false.
        if (number == 9008)
            return tryAgain.isEmpty() ? false : tryAgain.takeFirst();
        if (number == 9014)
            return acceptBandGroup;
        return confirm;
    }
    bool askLiteral(const QString &text, m52t::MessageIcon, m52t::PromptButtons) override
    {
        offers << text;
        return acceptOffer;
    }
    bool askPassword(QString *password) override
    {
        // The password offered in advance is logged before answering. A null passwordEntry cancels
        // and leaves *password unchanged, while an empty but non-null one is entered as an empty
        // password.
        prefilled << *password;
        if (passwordEntry.isNull())
            return false;
        *password = passwordEntry;
        return true;
    }
    void showTextWithDetail(int number, m52t::MessageIcon, const QString &detail) override
    {
        texts << number;
        details << detail;
    }
    void progressOpened(m52t::SessionKind) override { ++progressOpens; }
    void progressChanged(int percent) override { progress << percent; }
    void progressClosed() override { ++progressCloses; }

    // Answers.
    bool confirm = true;
    QList<bool> tryAgain;            // answers to #9008 in turn; Cancel when empty
    bool acceptBandGroup = false;
    bool acceptOffer = false;
    QString passwordEntry;           // null: Cancel

    // What happened.
    QList<int> texts;
    QStringList literals;
    QStringList details;
    QList<int> asked;
    QList<m52t::PromptButtons> askedButtons;
    QStringList offers;
    QStringList prefilled;
    QList<int> progress;
    int progressOpens = 0;
    int progressCloses = 0;
};
