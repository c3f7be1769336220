#pragma once
// Answering the modal dialogs of a window test that are no message box (the
// paste question, the habits, the port dialog): message boxes go through
// the program's prompt, which the test scripts instead
// (GuiPrompt::queueAnswer).
#include <QObject>
#include <QStringList>

#include <functional>

class QDialog;

// While it lives, every modal dialog that opens is handed to the next
// scripted action, from inside the dialog's own event loop, as soon as it
// shows: no polling. A dialog the action leaves open is rejected, so that a
// failed check cannot leave the test waiting. A dialog without a scripted
// action, and any message box (a program message that bypassed the
// prompt), is rejected and counted as unexpected. Progress windows are no
// question and are left alone.
class ModalDialogAnswerer : public QObject {
public:
    using Action = std::function<void(QDialog *dialog)>;

    ModalDialogAnswerer();
    ~ModalDialogAnswerer() override;

    // The next modal dialog is handled by the action.
    void handle(Action action) { m_script.append(std::move(action)); }

    int handled() const { return m_handled; }
    int unexpected() const { return int(m_unexpected.size()); }
    QStringList unexpectedDialogs() const { return m_unexpected; } // their objectNames

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(QDialog *dialog);

    QList<Action> m_script;
    int m_handled = 0;
    QStringList m_unexpected;
};
