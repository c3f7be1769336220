#pragma once
// The about window: program title, version, description and disclaimer.
#include <QDialog>

class QLabel;
class QPushButton;

namespace m52t::gui {

struct AppContext;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(AppContext &ctx, QWidget *parent = nullptr);

private:
    QLabel *m_title;       // lblTitle
    QLabel *m_version;     // lblVersion
    QLabel *m_description; // lblDescription
    QLabel *m_disclaimer;  // lblDisclaimer
    QPushButton *m_ok;     // cmdOK
};

} // namespace m52t::gui
