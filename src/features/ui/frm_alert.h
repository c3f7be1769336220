#pragma once
// The alert page: whether the emergency alarm is available, its type, the
// ID code it sends (a DTMF code memory), its times, the channel it uses and
// its cycle. It shows the document's alert settings and the AlarmMode flag
// and hands every choice to the settings write path
// (FeatureEditor::setAlertField and the emergency channel operations); after
// each one it shows the record again. It rebuilds its ID code list when a
// code memory is emptied or filled, and its channel lists when channels
// change (ReshowByCh).
#include "app/ui/page.h"
#include "channels/channel_editor.h"
#include "features/feature_editor.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace m52t::gui {

class FrmAlert : public Page, public ChannelEditListener, public FeatureEditListener {
    Q_OBJECT
public:
    FrmAlert(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmAlert() override;

    // Rebuilds the emergency group and position lists from the channels and
    // shows the stored emergency channel in them.
    void ReshowByCh();

    // Page
    void retranslate() override;

    // ChannelEditListener
    void channelRefsChanged() override { ReshowByCh(); }
    void allChannelsChanged() override { ReshowByCh(); }
    // FeatureEditListener
    void recordChanged(FeatureRecord record) override;
    void codeMemoriesChanged() override { showRecord(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static constexpr int kCombos = 11;

    void buildUi();
    void applyTexts();
    void fillLists();
    // Shows the whole record, storing back what the boxes show.
    void showRecord();
    void applyEnabling();
    void picked(int combo);
    void typePicked();

    std::array<QLabel *, kCombos> m_labels{};    // Label1(0..10)
    std::array<QComboBox *, kCombos> m_combos{}; // Combo1(0..10); Combo1(0) hidden
    QComboBox *m_shownType = nullptr;            // Combo2: the types offered
    QPushButton *m_helpButton = nullptr;         // CommandHelp
    QPushButton *m_closeButton = nullptr;        // CommandClose
    bool m_showing = false;
};

} // namespace m52t::gui
