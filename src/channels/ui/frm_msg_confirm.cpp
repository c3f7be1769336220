/*
 * Asks a modal yes/no question before a channel paste or delete, with a box to stop asking, and
 * collects the answer in a QuestionReply. The constructor picks the message from the question kind
 * and lays out the icon, text, box and buttons. Both buttons call answer(), which records the
 * choice and the box state and then closes. ask() runs the dialog and returns the reply however it
 * closed. ConfirmQuestions is the ChannelQuestions implementation that sends each question to
 * ask().
 */
#include "channels/ui/frm_msg_confirm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/texts.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"

namespace m52t::gui {

FrmMsgConfirm::FrmMsgConfirm(const LanguageTexts &texts, ChannelQuestion question, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(pages::kMsgConfirm));
    setWindowTitle(texts.text(28000));
    setModal(true);

    QLabel *icon = newLabel(this, QStringLiteral("Image1"));
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size));
    icon->setAlignment(Qt::AlignTop);

    QLabel *message =
        newLabel(this, QStringLiteral("Label1"),
                 texts.text(question == ChannelQuestion::PasteInsert ? 28001 : 28002));
    message->setWordWrap(true);
    message->setMinimumWidth(320);

    m_dontAsk = newCheckBox(this, QStringLiteral("Check1"), texts.text(28003));

    QPushButton *yes = newPushButton(this, QStringLiteral("CommandYes"), texts.text(28004));
    yes->setDefault(true);
    QPushButton *no = newPushButton(this, QStringLiteral("CommandNo"), texts.text(28005));
    connect(yes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no, &QPushButton::clicked, this, [this] { answer(false); });

    auto *text = new QVBoxLayout;
    text->addWidget(message);
    text->addSpacing(6);
    text->addWidget(m_dontAsk);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    setAccessibleName(windowTitle());
    setAccessibleDescription(message->text());
    nameForAccessibility(this);
    // Yes starts with the focus, so Space as well as Enter answers yes straight away.
    yes->setFocus();
}

void FrmMsgConfirm::answer(bool yes)
{
    m_reply.answered = true;
    m_reply.yes = yes;
    m_reply.dontAskAgain = m_dontAsk->isChecked();
    // No closes through accept() as well, so the dialog result only says that a button was
    // pressed; the choice itself is in m_reply.yes.
    accept();
}

QuestionReply FrmMsgConfirm::ask(const LanguageTexts &texts, ChannelQuestion question,
                                 QWidget *parent)
{
    FrmMsgConfirm dialog(texts, question, parent);
    // The result of exec() is ignored, because the reply itself tells a Yes or No apart from a
    // close without an answer.
    dialog.exec();
    return dialog.reply();
}

QuestionReply ConfirmQuestions::ask(ChannelQuestion question)
{
    // When another modal dialog is already open, the question opens over it so it does not end up
    // behind it; otherwise it uses the stored parent, which may be null.
    QWidget *parent = QApplication::activeModalWidget();
    return FrmMsgConfirm::ask(m_texts, question, parent ? parent : m_parent);
}

} // namespace m52t::gui
