#pragma once
// The embedded message page: four lines of up to 16 characters that the
// radio shows. Every change of a box goes straight into the document through
// FeatureEditor::setMessageLine.
#include "app/ui/page.h"
#include "features/feature_editor.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace m52t::gui {

class FrmEmbMsg : public Page, public FeatureEditListener {
    Q_OBJECT
public:
    static constexpr int kLines = 4;

    FrmEmbMsg(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmEmbMsg() override;

    // Shows every line of the document's message.
    void showLines();

    // Page
    void retranslate() override;

    // FeatureEditListener
    void recordChanged(FeatureRecord record) override;

private:
    std::array<QLineEdit *, kLines> m_lines{}; // Text1(0)..Text1(3)
    std::array<QLabel *, kLines> m_labels{};   // Label1(0)..Label1(3)
    QPushButton *m_help = nullptr;             // CommandHelp
    QPushButton *m_close = nullptr;            // CommandClose
    bool m_showing = false;
};

} // namespace m52t::gui
