#pragma once
// Answers the program's modal dialogs from a test, in the order they come:
// every message box that opens is recorded and answered with the next
// scripted button (or a custom action for other dialogs).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class DialogAnswerer : public QObject {
public:
    using Action = std::function<void(QWidget *dialog)>;

    DialogAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_timer.start();
    }

    // The next message box is answered with this button.
    void answer(QMessageBox::StandardButton button)
    {
        m_script.append([button](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w))
                if (QAbstractButton *b = box->button(button))
                    b->click();
        });
    }
    // The next modal dialog of any kind is handled by the action.
    void handle(Action action) { m_script.append(std::move(action)); }

    QStringList texts;          // texts of the message boxes seen
    int unexpected = 0;         // dialogs without a scripted answer (closed)

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        // The progress window of a session is no question.
        if (modal->objectName() == QLatin1String("FrmProgress"))
            return;
        m_last = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            texts << box->text();
        if (m_script.isEmpty()) {
            ++unexpected;
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
            return;
        }
        Action a = m_script.takeFirst();
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, this, [a, target] {
            if (target)
                a(target);
        });
    }

    QTimer m_timer;
    QList<Action> m_script;
    QPointer<QWidget> m_last;
};
