#pragma once
// The channel grid: one group of sixteen channels at a time, edited cell by
// cell. It never changes the channel table itself: every committed cell goes
// to ChannelEditor::setCellData, and the row is re-shown when the write path
// reports back. Its current cell leads the shared channel position (group and
// row) that the edit dialog and the channel commands act on, and it follows
// that position when one of them moves it.
//
// Grid columns (ChannelGridModel::GridColumn): 1 RX, 2 TX (or the signed
// shift with UseOffset), 3 the hidden name, 4..9 the choice fields, 10 ">>"
// (opens the edit dialog). The RX cell of an empty row is the only cell of
// that row that can be entered; Enter walks 1, 2, 4..9 and then the next row,
// from row 16 back to row 1.
#include "app/ui/page.h"
#include "channels/channel_editor.h"

#include <QModelIndex>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace m52t::gui {

class ChannelGridModel;
class ChannelGridView;
class FrequencyDelegate;
class ChoiceDelegate;

class frmCommChInfo : public Page, public ChannelEditListener {
    Q_OBJECT
public:
    frmCommChInfo(AppContext &ctx, Shell &shell, QWidget *parent = nullptr);
    ~frmCommChInfo() override;

    // Re-shows one channel if it lies in the shown group (normalising its
    // busy lock first); refreshes the command enabling when it is the
    // current row.
    void reShowGrid(int channelNo);
    // Re-shows every row of the shown group from the table.
    void reShowAllGrid();
    // TX column and its header as the signed shift (true) or the absolute
    // TX frequency; called when UseOffset changes.
    void ReShowAllTxFre(bool rOffSet);
    // Shows that group (0..7) in the selector and the grid.
    void ChangeGroup(int group);
    // Hides every cell editor without handing over its value.
    void SetEditDisable();
    // Hands over a pending cell edit and hides the editors (before a channel
    // command, a write or a save).
    void SetSaveEditData();
    // Drops a pending cell edit and hides the editors.
    void InvalidEdit();
    // Re-applies every text and re-shows the current group.
    void ReShowChInfoByLanguage();

    // The current position: group 0..7, row 1..16, channel number.
    int currentGroup() const;
    int currentRow() const;
    int currentChannelNo() const;
    // Moves the current cell to that row (1..16) of the shown group, as a
    // click would (the cell's editor opens).
    void setCurrentRow(int row);
    // Moves to a position chosen elsewhere (the shared channel position
    // follows): switches group and row without taking the focus or opening
    // an editor.
    void setCurrentPosition(int group, int row);
    // The current grid column (GridRx .. GridDetails).
    int currentColumn() const;

    // The open cell editor (`Text1`, `Text2` or `Combo1`..`Combo5`), or
    // nullptr.
    QWidget *activeEditor() const;
    QTableView *gridView() const;
    ChannelGridModel *gridModel() const { return m_model; }

    // Page
    void validateControls() override { SetSaveEditData(); }
    void retranslate() override { ReShowChInfoByLanguage(); }

    // ChannelEditListener
    void channelUpdated(int channelNo) override;
    void allChannelsChanged() override;

Q_SIGNALS:
    // A channel command key in the grid: 1 cut, 2 copy, 3 paste, 4 insert,
    // 5 delete, 6 move up, 7 move down. The main window runs the command.
    void channelCommandRequested(int code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ChannelGridView;

    void buildUi();
    void applyTexts();
    void sizeColumns();
    void updateCaption();
    void setActive(bool active);

    // The cell that entering `index` really leads to: column 1 of an empty
    // row, column 2 for the TX tone of a row without TX, column 1 for the
    // fixed position column.
    QModelIndex entryTarget(const QModelIndex &index) const;
    // The current cell changed (by mouse, keys or code).
    void cellEntered(const QModelIndex &current);
    // Opens the editor of the current cell (EnterGridEdit).
    void enterGridEdit();
    void moveTo(int row, int column);
    void gridNextCol();
    void gridNextLine();
    void editorEnter(QWidget *editor);
    void editorTab(QWidget *editor, bool backward);
    void closeEditor(bool commit);
    void openDetails();
    void showChannelMenu(const QPoint &globalPos, const QModelIndex &index);
    void requestCommand(int code);
    void showHelpFor(int column);
    // Hands the grid's place to the shared channel position (a move of the
    // user's, not one made to follow the position).
    void publishPosition();
    void groupChosen(int index);

    ChannelGridModel *m_model = nullptr;
    ChannelGridView *m_view = nullptr;
    FrequencyDelegate *m_freqDelegate = nullptr;
    ChoiceDelegate *m_choiceDelegate = nullptr;
    QLabel *m_groupLabel = nullptr;      // Label1
    QComboBox *m_groupCombo = nullptr;   // Combo7
    QPushButton *m_editButton = nullptr; // CommandCHInfoEdit
    QPushButton *m_helpButton = nullptr; // CommandHelp

    bool m_loaded = false;
    bool m_quietMove = false; // a move that opens no editor and takes no focus
    bool m_following = false; // a move under way to a given position
    bool m_firstActivation = true;
    bool m_active = false;
    bool m_mdiHooked = false;
};

} // namespace m52t::gui
