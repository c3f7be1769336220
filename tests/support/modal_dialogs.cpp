/*
 * Installs itself as an application-wide event filter while it lives, so every QEvent::Show of any
 * object passes through eventFilter. A modal top-level dialog not named FrmProgress gets a queued
 * call to answer. That call runs once the dialog's exec loop is already spinning. answer then runs
 * the next scripted action, or rejects the dialog and records it as unexpected.
 */
#include "support/modal_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

ModalDialogAnswerer::ModalDialogAnswerer()
{
    qApp->installEventFilter(this);
}

ModalDialogAnswerer::~ModalDialogAnswerer()
{
    qApp->removeEventFilter(this);
}

bool ModalDialogAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && dialog->isModal() &&
            dialog->objectName() != QLatin1String("FrmProgress")) {
            // Shown, but its event loop (exec) starts only after this returns.
            QPointer<QDialog> target = dialog;
            // The call is queued and guarded by a QPointer, so a dialog closed or deleted before
            // the queue runs is not answered.
            QMetaObject::invokeMethod(
                this,
                [this, target] {
                    if (target && target->isVisible())
                        answer(target);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalDialogAnswerer::answer(QDialog *dialog)
{
    QPointer<QDialog> target = dialog;
    if (qobject_cast<QMessageBox *>(dialog) || m_script.isEmpty()) {
        m_unexpected << dialog->objectName();
        dialog->reject();
        return;
    }
    ++m_handled;
    const Action action = m_script.takeFirst();
    action(dialog);
    // The action may close or delete the dialog itself; the QPointer taken before it ran tells
    // whether the dialog still exists.
    if (target && target->isVisible())
        target->reject();
}
