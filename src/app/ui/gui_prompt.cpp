#include "app/ui/gui_prompt.h"
#include "app/texts.h"

#include <QAbstractButton>
#include <QApplication>

namespace m52t::gui {

QMessageBox::Icon GuiPrompt::iconOf(MessageIcon icon)
{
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
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_parent ? m_parent : QApplication::activeWindow();
}

QMessageBox::StandardButton GuiPrompt::ask(const QString &text, MessageIcon icon,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(iconOf(icon), m_texts.text(12000), text, buttons, parentWidget());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(defaultButton);
    // The language's own button texts where it has them.
    const struct { QMessageBox::StandardButton button; int text; } captions[] = {
        {QMessageBox::Ok, 9017}, {QMessageBox::Cancel, 9018}, {QMessageBox::Yes, 28004},
        {QMessageBox::No, 28005}};
    for (const auto &c : captions)
        if (QAbstractButton *b = box.button(c.button)) {
            const QString caption = m_texts.text(c.text);
            if (!caption.isEmpty())
                b->setText(caption);
        }
    box.setAccessibleName(m_texts.text(12000));
    box.setAccessibleDescription(text);
    return QMessageBox::StandardButton(box.exec());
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
    ask(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool GuiPrompt::askYesNo(const QString &text, MessageIcon icon)
{
    return ask(text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace m52t::gui
