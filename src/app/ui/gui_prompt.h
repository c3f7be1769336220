#pragma once
// Messages of the core shown as message boxes over the active window.
#include "app/user_prompt.h"

#include <QMessageBox>

class QWidget;

namespace m52t {
class LanguageTexts;
}

namespace m52t::gui {

class GuiPrompt : public UserPrompt {
public:
    explicit GuiPrompt(const LanguageTexts &texts) : m_texts(texts) {}

    void showText(int textNumber, MessageIcon icon) override;
    void showLiteral(const QString &text, MessageIcon icon) override;
    void showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail) override;
    bool askYesNo(const QString &text, MessageIcon icon) override;

    // Message boxes of the program: title text #12000, the language's button texts.
    QMessageBox::StandardButton ask(const QString &text, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton);
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    static QMessageBox::Icon iconOf(MessageIcon icon);

private:
    QWidget *parentWidget() const;

    const LanguageTexts &m_texts;
    QWidget *m_parent = nullptr;
};

} // namespace m52t::gui
