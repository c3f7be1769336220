#pragma once
// The FM radio presets page: twenty broadcast presets, 76..108 MHz in steps
// of 50 kHz, edited cell by cell in a grid. Each stored cell goes straight
// into the document through FeatureEditor::setFmPreset.
#include "app/ui/page.h"
#include "features/feature_editor.h"

class QPushButton;

namespace m52t::gui {

class FrequencyGridModel;
class FrequencyGridView;

class FrmRadio : public Page, public FeatureEditListener {
    Q_OBJECT
public:
    static constexpr int kPresets = 20;
    static constexpr int kEditorLength = 6;

    FrmRadio(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmRadio() override;

    FrequencyGridView *grid() const { return m_grid; }

    // Page
    void validateControls() override;
    void retranslate() override;

    // FeatureEditListener
    void recordChanged(FeatureRecord record) override;

protected:
    // A cell still being edited is stored, unless the document is being
    // replaced.
    void closeEvent(QCloseEvent *event) override;

private:
    QString cellText(int row) const;

    FrequencyGridModel *m_model = nullptr;
    FrequencyGridView *m_grid = nullptr; // MSFlexGrid1
    QPushButton *m_help = nullptr;       // CommandHelp
    QPushButton *m_close = nullptr;      // CommandClose
};

} // namespace m52t::gui
