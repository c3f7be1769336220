#pragma once
// The channel grid's table: the sixteen positions of one group of the
// document's channel table in eleven grid columns: the position, nine fields
// and the ">>" cell that opens the edit dialog. A grid column is a place in
// the view, not a column code of SetCellData: fieldCode() maps one to the
// other. Every answer is read from the table when asked, so a group switch
// costs one repaint; every edit goes through the single write path.
#include <QAbstractTableModel>
#include <QStringList>

#include <array>

namespace m52t {
struct ChannelRecord;
}

namespace m52t::gui {

struct AppContext;

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The grid columns, left to right.
    enum GridColumn : int {
        GridNo = 0, // the position 1..16, fixed
        GridRx = 1,
        GridTx = 2,
        GridName = 3, // hidden: the name has no field in the record
        GridRxTone = 4,
        GridTxTone = 5,
        GridPower = 6,
        GridScan = 7,
        GridOptSignal = 8,
        GridSpacing = 9,
        GridDetails = 10, // ">>": opens the edit dialog, edits no field
        GridColumnCount = 11,
    };
    static constexpr int kRows = 16;

    // The column code of SetCellData a grid column edits, 0 for the position
    // and ">>" columns.
    static int fieldCode(int column);

    explicit ChannelGridModel(AppContext &ctx, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Hands the value to ChannelEditor::setCellData under the column's field
    // code: the editor's text for the RX, TX and name columns (RX formatted
    // "#0.00000", TX only when it is a number), the list index for the
    // choice columns. The row is re-shown when the write path reports back.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The group shown, 0..7.
    int group() const { return m_group; }
    void setGroup(int group);
    // TX column as the signed shift (UseOffset) or the absolute frequency.
    bool offsetMode() const { return m_offset; }
    void setOffsetMode(bool on);
    // Lock mode: cells stay selectable, none is editable.
    void setLocked(bool locked);
    bool locked() const { return m_locked; }

    // Re-reads the language texts (headers and lists).
    void retranslate();
    // The list a choice column (tones to spacing) offers, in index order.
    QStringList choices(int column) const;
    // The field value behind a choice cell (the list index), -1 for no channel.
    int choiceValue(int row, int column) const;
    // Channel number of a row (0-based) of the shown group.
    int channelNoAt(int row) const;
    const ChannelRecord *recordAt(int row) const;
    // The text a cell shows.
    QString cellText(int row, int column) const;

    // Tells the views that a row, or every row, shows new values.
    void refreshRow(int row);
    void refreshAll();

    // True while a value is on its way through the write path (which may
    // show a message box); editors must not commit again meanwhile.
    bool committing() const { return m_committing; }

private:
    QString headerText(int column) const;

    AppContext &m_ctx;
    int m_group = 0;
    bool m_offset = false;
    bool m_locked = false;
    bool m_committing = false;
    std::array<QStringList, GridColumnCount> m_choices; // by grid column
};

} // namespace m52t::gui
