/*
 * Shows core messages as Qt message boxes, or in scripted mode records and answers them without
 * opening anything. Every public message call goes through ask(), which picks the caption. It then
 * either hands a Shown record to answerScripted() or builds a box over parentWidget() and relabels
 * its standard buttons from the language texts. Queued answers are used first in, first out, and
 * m_shown keeps every scripted message until clearShown().
 */
#include "app/ui/gui_prompt.h"
#include "app/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtAlgorithms>

#include <algorithm>

namespace m52t::gui {

QMessageBox::Icon GuiPrompt::iconOf(MessageIcon icon)
{
    // Warning and Exclamation both become a warning box; None and any value not listed give no
    // icon.
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning:
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QWidget *GuiPrompt::parentWidget() const
{
    // An open modal dialog comes first, so the box stacks above it rather than behind it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_parent ? m_parent : QApplication::activeWindow();
}

QMessageBox::StandardButton GuiPrompt::ask(const QString &text, MessageIcon icon,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QString &title)
{
    const QString caption = title.isEmpty() ? m_texts.text(12000) : title;
    // The scripted branch returns before any QMessageBox exists, so a test never blocks in exec().
    if (m_scripted)
        return answerScripted({caption, text, iconOf(icon), buttons, defaultButton});
    QMessageBox box(iconOf(icon), caption, text, buttons, parentWidget());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(defaultButton);
    // The language's own button texts where it has them.
    const struct {
        QMessageBox::StandardButton button;
        int text;
    } captions[] = {{QMessageBox::Ok, 9017},
                    {QMessageBox::Cancel, 9018},
                    {QMessageBox::Yes, 28004},
                    {QMessageBox::No, 28005}};
    for (const auto &c : captions)
        if (QAbstractButton *b = box.button(c.button)) {
            const QString buttonText = m_texts.text(c.text);
            // An empty language text leaves Qt's own caption on that button.
            if (!buttonText.isEmpty())
                b->setText(buttonText);
        }
    box.setAccessibleName(caption);
    box.setAccessibleDescription(text);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton GuiPrompt::answerScripted(Shown shown)
{
    shown.scripted = !m_answers.isEmpty();
    if (shown.scripted) {
        shown.answer = m_answers.takeFirst();
    } else {
        // What Escape picks on a real box.
        for (QMessageBox::StandardButton b :
             {QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Abort, QMessageBox::No})
            if (shown.buttons.testFlag(b)) {
                shown.answer = b;
                break;
            }
        if (shown.answer == QMessageBox::NoButton &&
            qPopulationCount(uint(shown.buttons.toInt())) == 1)
            shown.answer = QMessageBox::StandardButton(shown.buttons.toInt());
    }
    m_shown.append(shown);
    return shown.answer;
}

void GuiPrompt::queueAnswer(QMessageBox::StandardButton answer)
{
    m_scripted = true;
    m_answers.append(answer);
}

void GuiPrompt::setNextAnswers(const QList<QMessageBox::StandardButton> &answers)
{
    m_scripted = true;
    // Replaces whatever is still queued, unlike queueAnswer(), which appends.
    m_answers = answers;
}

QStringList GuiPrompt::shownTexts() const
{
    QStringList texts;
    for (const Shown &s : m_shown)
        texts << s.text;
    return texts;
}

int GuiPrompt::unanswered() const
{
    return int(std::count_if(m_shown.cbegin(), m_shown.cend(),
                             [](const Shown &s) { return !s.scripted; }));
}

void GuiPrompt::showText(int textNumber, MessageIcon icon)
{
    ask(m_texts.text(textNumber), icon, QMessageBox::Ok, QMessageBox::Ok);
}

void GuiPrompt::showLiteral(const QString &text, MessageIcon icon)
{
    ask(text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

void GuiPrompt::showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail)
{
    const QString text = m_texts.text(textNumber);
    ask(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, icon, QMessageBox::Ok,
        QMessageBox::Ok);
}

bool GuiPrompt::askYesNo(const QString &text, MessageIcon icon)
{
    // No is the default button. A scripted run with an empty queue also answers No, so this
    // returns false.
    return ask(text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace m52t::gui
