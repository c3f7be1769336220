#pragma once
// Messages of the core shown as message boxes over the active window.
#include "app/user_prompt.h"

#include <QList>
#include <QMessageBox>
#include <QStringList>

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

    // Message boxes of the program: the language's button texts, titled
    // `title` or, when that is empty, text #12000.
    QMessageBox::StandardButton ask(const QString &text, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    const QString &title = QString());
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    static QMessageBox::Icon iconOf(MessageIcon icon);

    // Scripted answers, for tests: while scripted, no box opens. Every
    // message is recorded and answered with the next queued answer; when
    // none is left, as Escape would answer its box (Cancel, No, or its only
    // button), and counted as unanswered. Queuing an answer turns scripting on.
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        bool scripted = false; // answered from the queue
    };
    void setScripted(bool on) { m_scripted = on; }
    bool isScripted() const { return m_scripted; }
    void queueAnswer(QMessageBox::StandardButton answer);
    void setNextAnswers(const QList<QMessageBox::StandardButton> &answers);
    int queuedAnswers() const { return int(m_answers.size()); }
    const QList<Shown> &shown() const { return m_shown; }
    QStringList shownTexts() const;
    int unanswered() const; // messages that found no queued answer
    void clearShown() { m_shown.clear(); }

private:
    QWidget *parentWidget() const;
    QMessageBox::StandardButton answerScripted(Shown shown);

    const LanguageTexts &m_texts;
    QWidget *m_parent = nullptr;
    bool m_scripted = false;
    QList<QMessageBox::StandardButton> m_answers;
    QList<Shown> m_shown;
};

} // namespace m52t::gui
