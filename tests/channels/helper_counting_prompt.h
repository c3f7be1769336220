/*
 * Stands in for the message boxes by recording each message instead: numbered texts and literal
 * strings go to separate lists, while the icons of both kinds share one list in call order.
 */
#pragma once
// A UserPrompt that records what it would have shown.
#include <QList>
#include <QStringList>

#include "app/user_prompt.h"

class CountingPrompt : public m52t::UserPrompt {
public:
    void showText(int textNumber, m52t::MessageIcon icon) override
    {
        texts << textNumber;
        icons << icon;
    }
    void showLiteral(const QString &text, m52t::MessageIcon icon) override
    {
        literals << text;
        icons << icon;
    }
    int count() const { return int(texts.size() + literals.size()); }
    void clear()
    {
        texts.clear();
        literals.clear();
        icons.clear();
    }

    QList<int> texts;
    QStringList literals;
    QList<m52t::MessageIcon> icons;
};
