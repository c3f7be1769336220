#pragma once
// The channel edit dialog: every field of one channel at once, including
// those the grid has no column for. It is modeless and shows the shared
// channel position, which the grid leads: a move in the grid shows the new
// channel here, and a group or channel chosen here moves the position (and
// with it the grid). Every change goes through
// ChannelEditor::setCellData with the field's column code, and the dialog is
// then redrawn from the channel table.
//
// The name boxes and the ID code box have no field in the channel record:
// they take input and hand it to the write path, which keeps nothing.
#include "app/ui/page.h"
#include "channels/channel_editor.h"
#include "features/feature_editor.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace m52t::gui {

class KeyFilter;

class FrmCHInfoEdit : public Page, public ChannelEditListener, public FeatureEditListener {
    Q_OBJECT
public:
    FrmCHInfoEdit(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~FrmCHInfoEdit() override;

    // Redraws the dialog. With rIsGridChange the dialog takes the shared
    // channel position; without, its selectors set the shared position and
    // the grid follows.
    void SetGridEditData(bool rIsGridChange);
    // TX label and field as the signed shift (true) or the absolute TX;
    // called when UseOffset changes.
    void ReShowEditTxFre(bool rOffSet);
    // Rebuilds the two auto-dial lists from the DTMF code memories (after a
    // memory changed), keeping the entries shown where they still exist.
    void rebuildAutoDialLists();
    // Rebuilds the busy-lock list for the channel shown.
    void rebuildBusyLockList();

    // While false, picks in the lists and boxes write nothing (set during a
    // redraw).
    bool WandToSave() const { return m_wandToSave; }
    void setWandToSave(bool on) { m_wandToSave = on; }

    // The position shown: group 0..7, position 1..16, channel number.
    int currentGroup() const { return m_group; }
    int currentPosition() const { return m_position; }
    int shownChannelNo() const { return channelNumber(m_group, m_position); }

    // Page
    void validateControls() override;
    void retranslate() override;

    // ChannelEditListener
    void channelUpdated(int channelNo) override;
    void allChannelsChanged() override;
    void busyLockNormalized(int channelNo) override;

    // FeatureEditListener: a DTMF code memory was emptied or filled.
    void codeMemoriesChanged() override { rebuildAutoDialLists(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kCombos = 11;
    static constexpr int kChecks = 7;
    static constexpr int kNameBoxes = 5;

    void buildUi();
    void applyTexts();
    void fillLists();
    // The list of Combo2(which), in index order.
    QStringList choices(int which) const;

    void fill();
    void showEmpty();
    // Busy-lock list for the channel; returns the master-list index shown.
    int fillBusyLock(const ChannelRecord &r);
    void applyLockMode();
    void updateTxFilter();

    void write(int column, const QString &value);
    void commitRx();
    void commitTx();
    void commitName();
    void commitIdCode();
    void comboPicked(int which);
    void checkClicked(int which);
    void selectorPicked();

    QLabel *m_groupLabel = nullptr;                // Label4
    QComboBox *m_groupCombo = nullptr;             // Combo4
    QLabel *m_positionLabel = nullptr;             // Label1
    QComboBox *m_positionCombo = nullptr;          // Combo1
    std::array<QLabel *, 4> m_textLabels{};        // Label2(0..3)
    QLineEdit *m_rx = nullptr;                     // Text1
    QLineEdit *m_tx = nullptr;                     // Text2
    std::array<QLineEdit *, kNameBoxes> m_name{};  // Text3(0..4)
    QLineEdit *m_idCode = nullptr;                 // Text4
    std::array<QLabel *, kCombos> m_comboLabels{}; // Label3(0..10)
    std::array<QComboBox *, kCombos> m_combos{};   // Combo2(0..10)
    std::array<QCheckBox *, kChecks> m_checks{};   // Check1(0..6)
    QComboBox *m_busyMaster = nullptr;             // Combo3, hidden
    QPushButton *m_helpButton = nullptr;           // CommandHelp
    QPushButton *m_closeButton = nullptr;          // CommandClose
    KeyFilter *m_txFilter = nullptr;

    int m_group = 0;
    int m_position = 1;
    int m_shownNo = 0; // channel whose name/ID boxes are shown
    bool m_wandToSave = true;
    bool m_filling = false;
    bool m_writing = false;
    bool m_pushing = false;
    bool m_fixingBusyLock = false;
    bool m_closing = false; // no more writes: closed or being destroyed
    bool m_nameEdited = false;
    QString m_shownRx;
    QString m_shownTx;
    QString m_shownId;
};

} // namespace m52t::gui
