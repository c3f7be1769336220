#pragma once
// The optional features page: squelch, voice prompt, tail elimination,
// battery saving, the time-out timer, VOX, channel lock and group, cloning and
// the forbid-initialisation flag. Each control stores through
// FeatureEditor::saveOptFeat with its id (Combo1(id), Check1(id - 20)).
#include "features/ui/feature_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace m52t::gui {

class FrmOptFeatures : public FeaturePage {
    Q_OBJECT
public:
    FrmOptFeatures(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);

    // Shows the record; every control stores what it shows.
    void showRecord();

    // Page
    void retranslate() override;
    // FeatureEditListener
    void recordChanged(FeatureRecord record) override;

private:
    void buildUi();
    void applyTexts();
    void listPicked(int id);
    void voicePromptPicked();
    void checkClicked(int i);
    // VOX tone, level and delay follow VOX on.
    void updateVoxEnabling();

    std::array<QLabel *, FeatureEditor::kOptLists> m_labels{};     // Label1(0..11)
    std::array<QComboBox *, FeatureEditor::kOptLists> m_lists{};   // Combo1(0..11)
    QComboBox *m_voicePrompt = nullptr;                            // Combo2, over Combo1(1)
    std::array<QCheckBox *, FeatureEditor::kOptChecks> m_checks{}; // Check1(0..6)
};

} // namespace m52t::gui
