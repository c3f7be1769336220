#pragma once
// Cell editors of the channel grid. The frequency columns edit in a text box
// `Text1` that takes only what a frequency (or, with UseOffset, a signed
// shift) can hold; the hidden name column in `Text2`; the choice columns in
// the combo boxes `Combo1` (tones) to `Combo5` (spacing) with the model's
// lists. A combo commits as soon as the user picks an entry; a text box on
// Enter or when the focus leaves it. Enter asks the grid to move on. The
// channel command keys stay inside an open editor: cut, copy and paste are
// dropped, Insert and Delete act on the text; the commands run from the grid
// itself.
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QKeyEvent;

namespace m52t::gui {

class ChannelGridModel;

// The channel command a key stands for on the grid (1 cut, 2 copy, 3 paste,
// 4 insert, 5 delete, 6 move up, 7 move down), 0 for none.
int channelCommandForKey(const QKeyEvent *key);

class GridEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridEditorDelegate(ChannelGridModel &model, QObject *parent = nullptr);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // Drops the editor's name first, so a search by name finds only the
    // live editor while the old one waits for deletion.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

Q_SIGNALS:
    // Enter in an editor: the grid commits it and moves on.
    void enterPressed(QWidget *editor);
    // Tab or Shift+Tab in an editor: the grid commits it and moves to the
    // next or previous cell.
    void tabPressed(QWidget *editor, bool backward);
    // F1 in an editor: the help topic of its column.
    void helpRequested(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    static QModelIndex indexOf(const QWidget *editor);
    static void remember(QWidget *editor, const QModelIndex &index);

    ChannelGridModel &m_model;
};

// Columns 1 and 2 (`Text1`) and the hidden name column 3 (`Text2`).
class FrequencyDelegate : public GridEditorDelegate {
    Q_OBJECT
public:
    using GridEditorDelegate::GridEditorDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

// Columns 4 to 9: `Combo1` tones, `Combo2` power, `Combo3` scan,
// `Combo4` optional signalling, `Combo5` spacing.
class ChoiceDelegate : public GridEditorDelegate {
    Q_OBJECT
public:
    using GridEditorDelegate::GridEditorDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Writes only a choice that differs from the stored value.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace m52t::gui
