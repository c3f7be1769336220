#pragma once
// The password dialog, in two modes: the programming password of the radio
// (pre-filled with the password in force; OK gives the new one) and the
// access code of the protected modes (starts empty; OK gives the entry).
// At most four characters, shown as "*".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace m52t::gui {

struct AppContext;

class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    enum class Mode {
        ProgrammingPassword,
        AccessCode
    };

    // currentPassword: the ProgrammingPassword in force (ignored for the
    // access code).
    FrmPassWord(AppContext &ctx, Mode mode, const QString &currentPassword = QString(),
                QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    // ProgrammingPassword after the dialog: the typed text (right-trimmed,
    // cut at NUL) after OK, the password given to the constructor otherwise.
    QString password() const { return m_password; }
    // The typed access code after OK; empty otherwise.
    QString accessCodeEntry() const { return m_accessCode; }

public Q_SLOTS:
    void accept() override;

private:
    static QString cleaned(const QString &typed);

    AppContext &m_ctx;
    Mode m_mode;
    QLabel *m_label;
    QLineEdit *m_text; // Text1
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QString m_password;
    QString m_accessCode;
};

} // namespace m52t::gui
