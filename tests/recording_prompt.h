#pragma once
// A UserPrompt for tests: remembers every message and answers questions as told.
#include "app/user_prompt.h"

#include <QList>
#include <QStringList>

class RecordingPrompt : public m52t::UserPrompt {
public:
    void showText(int textNumber, m52t::MessageIcon) override { texts << textNumber; }
    void showLiteral(const QString &text, m52t::MessageIcon) override { literals << text; }
    bool askYesNo(const QString &text, m52t::MessageIcon) override
    {
        questions << text;
        return answerYes;
    }
    void clear()
    {
        texts.clear();
        literals.clear();
        questions.clear();
    }

    QList<int> texts;
    QStringList literals;
    QStringList questions;
    bool answerYes = false;
};
