#pragma once
// The radio information page: what a radio reported about itself in the last
// radio-information read (model and band, serial number, dates, version,
// batch, dealer data). Display only: every control is disabled and nothing
// on it reaches the document.
#include "app/ui/page.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace m52t::gui {

class FrmRadioInfo : public Page {
    Q_OBJECT
public:
    // The single-line boxes: Text1(0)..Text1(11) without Text1(4), which
    // holds the repair reason on several lines.
    static constexpr int kTextBoxes = 12;
    static constexpr int kRepairReasonBox = 4;

    FrmRadioInfo(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);

    // Fills the controls from the workspace's radio information.
    void showByData();

    // Page
    void retranslate() override;

private:
    QComboBox *m_model = nullptr;                 // Combo1(0)
    QComboBox *m_band = nullptr;                  // Combo1(1)
    std::array<QLineEdit *, kTextBoxes> m_text{}; // Text1(i); index 4 unused
    QPlainTextEdit *m_repairReason = nullptr;     // Text1(4)
    QGroupBox *m_dealer = nullptr;                // Frame1
    QList<QLabel *> m_labels;                     // Label1(0)..Label1(15), in text order
    QPushButton *m_help = nullptr;                // CommandHelp
    QPushButton *m_close = nullptr;               // CommandClose
};

} // namespace m52t::gui
