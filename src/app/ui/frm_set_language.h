#pragma once
// The language dialog: English or Chinese. OK writes CurrentLanguage to
// mysetup.ini in every case; a change also sets the language settings and
// reloads the language texts, and the main window re-captions itself when it
// is activated again (ShownLanguage differs from CurrentLanguage).
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace m52t::gui {

struct AppContext;

class FrmSetLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmSetLanguage(AppContext &ctx, QWidget *parent = nullptr);

    // True after OK chose another language than the one in use.
    bool languageChanged() const { return m_changed; }

public Q_SLOTS:
    void accept() override;

private:
    AppContext &m_ctx;
    QLabel *m_label;
    QComboBox *m_combo; // Combo1
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_changed = false;
};

} // namespace m52t::gui
