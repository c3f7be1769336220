#pragma once
// The DTMF page: tone timing, side tone, the D key, call alert, group code,
// auto-reset, the radio's ID code, the PTT ID, stun and kill codes and the
// sixteen code memories, on three tabs. Every edit goes through
// FeatureEditor's DTMF operations at once; the ID code when it is left.
#include "features/ui/feature_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace m52t::gui {

class FrmDTMF : public FeaturePage {
    Q_OBJECT
public:
    FrmDTMF(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmDTMF() override;

    // Shows the record; the lists and code boxes store what they show.
    void showRecord();

    // Page: the ID code box is checked and stored.
    void validateControls() override;
    void retranslate() override;
    // FeatureEditListener
    void recordChanged(FeatureRecord record) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kLists = 8;

    void buildUi();
    void applyTexts();
    void listPicked(int list);
    void codeEdited(int slot);
    void commitIdCode();

    QTabWidget *m_tabs = nullptr;                                   // SSTab1
    std::array<QLabel *, kLists> m_listLabels{};                    // Label1(0..4), Label2(1, 4, 5)
    std::array<QComboBox *, kLists> m_lists{};                      // Combo1(0..4), Combo2(1, 4, 5)
    QCheckBox *m_sideTone = nullptr;                                // Check1
    std::array<QLabel *, FeatureEditor::kDtmfCodes> m_codeLabels{}; // Label3(0..3), Label4(0..15)
    std::array<QLineEdit *, FeatureEditor::kDtmfCodes> m_codes{};   // Text1(0..3), Text2(0..15)
    QLabel *m_idLabel = nullptr;                                    // Label5
    QLineEdit *m_idCode = nullptr;                                  // Text3
    bool m_closing = false;
};

} // namespace m52t::gui
