/*
 * Read-only dialog that lists the given field changes, one changeLine text per row, or text 9144
 * alone when there are none. Its only button rejects the dialog.
 */
#include "document/ui/frm_compare.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

FrmCompare::FrmCompare(AppContext &ctx, const QString &other, const QList<FieldChange> &changes,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCompare"));
    setWindowTitle(ctx.texts.text(9143) + QStringLiteral(" - ") + other);
    QLabel *label = newLabel(this, QStringLiteral("Label1"), ctx.texts.text(9143));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    // The buddy lets the label's mnemonic move focus to the list.
    label->setBuddy(m_list);
    m_list->setAccessibleName(ctx.texts.text(9143));
    for (const FieldChange &c : changes)
        m_list->addItem(changeLine(c));
    // An empty list of changes still leaves one line, so the list is never blank.
    if (changes.isEmpty())
        m_list->addItem(ctx.texts.text(9144));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = newPushButton(this, QStringLiteral("CommandClose"), ctx.texts.text(9023));
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(640, 400);
}

QStringList FrmCompare::lines() const
{
    // The texts are read back from the widget, so the placeholder line is returned too when
    // nothing differs.
    QStringList l;
    for (int i = 0; i < m_list->count(); ++i)
        l << m_list->item(i)->text();
    return l;
}

} // namespace m52t::gui
