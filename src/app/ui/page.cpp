/*
 * A base page that takes its window name as objectName, deletes itself when closed and, under the
 * Lock setting, disables its input controls.
 */
#include "app/ui/page.h"
#include "app/ui/app_context.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace m52t::gui {

Page::Page(AppContext &ctx, Shell &shell, const QString &windowName, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_shell(shell)
{
    setObjectName(windowName);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Page::applyLock()
{
    // Nothing is re-enabled when Lock is off.
    if (!m_ctx.settings.lock)
        return;
    // Only children that exist at this moment are disabled; controls created later stay enabled.
    const auto children = findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) ||
            qobject_cast<QComboBox *>(w) || qobject_cast<QRadioButton *>(w) ||
            qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
            qobject_cast<QAbstractSpinBox *>(w))
            w->setEnabled(false);
    }
}

} // namespace m52t::gui
