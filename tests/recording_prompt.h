#pragma once
// A UserPrompt for tests: remembers every message and answers questions as told.
#include "app/user_prompt.h"

#include <QList>
#include <QStringList>

class RecordingPrompt : public m52t::UserPrompt {
public:
    void showText(int textNumber, m52t::MessageIcon) override { texts << textNumber; }
    void showLiteral(const QString &text, m52t::MessageIcon) override { literals << text; }
    void showTextWithDetail(int textNumber, m52t::MessageIcon, const QString &detail) override
    {
        texts << textNumber;
        details << detail;
    }
    bool askYesNo(const QString &text, m52t::MessageIcon) override
    {
        questions << text;
        return answerYes;
    }
    void clear()
    {
        texts.clear();
        literals.clear();
        details.clear();
        questions.clear();
    }

    QList<int> texts;
    QStringList literals;
    QStringList details;   // of texts shown with a detail
    QStringList questions;
    bool answerYes = false;
};
