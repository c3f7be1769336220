#pragma once
// The keys page: the functions of the side keys PF1 and PF2 for a long and a
// short press, and the long-press times of the side keys and the alarm key.
// FeatureEditor::setKeyFunction decides which choices other settings refuse;
// a refused choice shows the first entry again.
#include "features/ui/feature_page.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;

namespace m52t::gui {

class FrmKey : public FeaturePage {
    Q_OBJECT
public:
    FrmKey(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);

    // Shows the record; every box stores what it shows, so a function the
    // box does not offer, or one refused now, becomes function 0.
    void showRecord();

    // Page
    void retranslate() override;
    // FeatureEditListener: another page changed the keys (scan turned off).
    void recordChanged(FeatureRecord record) override;

private:
    static constexpr int kKeyBoxes = 4;

    void buildUi();
    void applyTexts();
    void keyPicked(int box);
    void timePicked(bool alarmKey);

    std::array<QGroupBox *, 2> m_frames{};         // Frame1(0) PF1, Frame1(1) PF2
    std::array<QLabel *, kKeyBoxes> m_keyLabels{}; // Label1(0..3)
    std::array<QComboBox *, kKeyBoxes> m_keys{};   // Combo1(0..3)
    std::array<QLabel *, 2> m_timeLabels{};        // Label1(9), Label1(10)
    std::array<QComboBox *, 2> m_times{};          // Combo1(9), Combo1(10)
    QComboBox *m_functions = nullptr;              // Combo2, never shown
};

} // namespace m52t::gui
