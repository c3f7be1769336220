#pragma once
// The test frequencies page: eleven test frequency pairs edited cell by cell
// in the first grid, and the five five-point tuning pairs, which the second
// grid only shows. Each stored cell goes straight into the document through
// FeatureEditor::setTestFrequency.
#include "app/ui/page.h"
#include "features/feature_editor.h"

class QLabel;
class QPushButton;

namespace m52t::gui {

class FrequencyGridModel;
class FrequencyGridView;

class FrmTestFre : public Page, public FeatureEditListener {
    Q_OBJECT
public:
    static constexpr int kTestPairs = 11;
    static constexpr int kTuningPairs = 5;
    static constexpr int kEditorLength = 9;

    FrmTestFre(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmTestFre() override;

    FrequencyGridView *testGrid() const { return m_testGrid; }
    FrequencyGridView *tuningGrid() const { return m_tuningGrid; }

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
    QString cellText(int pair, int column) const;
    void store(int pair, int column, const QString &entry);
    void enterPressed(const QString &entry);

    FrequencyGridModel *m_testModel = nullptr;
    FrequencyGridModel *m_tuningModel = nullptr;
    FrequencyGridView *m_testGrid = nullptr;   // MSFlexGrid1
    FrequencyGridView *m_tuningGrid = nullptr; // MSFlexGrid2
    QLabel *m_testLabel = nullptr;             // Label1
    QLabel *m_tuningLabel = nullptr;           // Label2
    QPushButton *m_help = nullptr;             // CommandHelp
    QPushButton *m_close = nullptr;            // CommandClose
};

} // namespace m52t::gui
