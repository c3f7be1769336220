#pragma once
// The scan page: scan mode, the two priority channels, the revert channel,
// look-back and resume times and the scan-start tone. It shows the document's
// scan settings and hands every choice to the settings write path
// (FeatureEditor::setScanField and the priority channel operations); after
// each one it shows the record again, so what it shows is always what is
// stored. When channels change, the write path has moved the priority
// channels onto existing channels and the page rebuilds its lists
// (ReshowByCh).
#include "app/ui/page.h"
#include "channels/channel_editor.h"
#include "features/feature_editor.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace m52t::gui {

class FrmScan : public Page, public ChannelEditListener, public FeatureEditListener {
    Q_OBJECT
public:
    FrmScan(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmScan() override;

    // Rebuilds the group and position lists from the channels and shows the
    // stored priority channels in them.
    void ReshowByCh();

    // Page
    void retranslate() override;

    // ChannelEditListener
    void channelRefsChanged() override { ReshowByCh(); }
    void allChannelsChanged() override { ReshowByCh(); }
    // FeatureEditListener
    void recordChanged(FeatureRecord record) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static constexpr int kCombos = 11;

    void buildUi();
    void applyTexts();
    // The revert entries (full list) and the fixed lists, in the language.
    void fillLists();
    // Shows the whole record, storing back what the boxes show.
    void showRecord();
    void showRevert();
    void applyEnabling();
    void picked(int combo);

    std::array<QLabel *, kCombos> m_labels{};    // Label1(i), none for 3 and 5
    std::array<QComboBox *, kCombos> m_combos{}; // Combo1(0..10)
    std::array<QLabel *, 2> m_separators{};      // Label2(0..1): "-"
    QCheckBox *m_entryTone = nullptr;            // Check1
    QComboBox *m_revertAll = nullptr;            // Combo2, hidden: the full revert list
    QPushButton *m_helpButton = nullptr;         // CommandHelp
    QPushButton *m_closeButton = nullptr;        // CommandClose
    bool m_showing = false;
};

} // namespace m52t::gui
