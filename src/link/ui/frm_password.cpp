/*
 * Dialog for a password of up to four characters. In ProgrammingPassword mode it is pre-filled
 * with the cleaned current password, and OK stores the cleaned entry. In AccessCode mode it starts
 * empty, and OK stores the entry as typed. Cancel leaves both stored values unchanged.
 */
#include "link/ui/frm_password.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace m52t::gui {

FrmPassWord::FrmPassWord(AppContext &ctx, Mode mode, const QString &currentPassword,
                         QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_mode(mode), m_password(currentPassword)
{
    setObjectName(QStringLiteral("FrmPassWord"));
    setModal(true);
    const LanguageTexts &t = ctx.texts;
    setWindowTitle(t.text(23100));

    m_label = new QLabel(t.text(23101), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setEchoMode(QLineEdit::Password);
    m_text->setMaxLength(4);
    // The radio keeps the password as four single-byte characters.
    m_text->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x7e]{0,4}")), m_text));
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    m_label->setBuddy(m_text);
    if (mode == Mode::ProgrammingPassword)
        m_text->setText(cleaned(currentPassword).left(4));

    auto *row = new QHBoxLayout;
    row->addWidget(m_label);
    row->addWidget(m_text, 1);

    QDialogButtonBox *buttons = okCancelButtons(this, t, &m_ok, &m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    nameForAccessibility(this);
    setAccessibleName(windowTitle());
    m_text->selectAll();
    m_text->setFocus();
}

QString FrmPassWord::cleaned(const QString &typed)
{
    QString text = typed;
    // Everything from the first NUL on is dropped, then trailing whitespace. For example, "12",
    // NUL, "x" and "12  " both give "12".
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

void FrmPassWord::accept()
{
    if (m_mode == Mode::ProgrammingPassword)
        m_password = cleaned(m_text->text());
    else
        m_accessCode = m_text->text();
    QDialog::accept();
}

} // namespace m52t::gui
