#pragma once
// The channel grid's table: the sixteen positions of one group of the
// document's channel table, eleven columns whose numbers are the column codes
// of ChannelEditor::setCellData (0 the position, 1..9 the fields, 10 the
// ">>" cell that opens the edit dialog). Every answer is read from the table
// when asked, so a group switch costs one repaint; every edit goes through the
// single write path.
#include <QAbstractTableModel>
#include <QStringList>

namespace m52t {
struct ChannelRecord;
}

namespace m52t::gui {

struct AppContext;

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int {
        ColNo = 0,
        ColRx = 1,
        ColTx = 2,
        ColName = 3,         // hidden: the name has no field in the record
        ColRxTone = 4,
        ColTxTone = 5,
        ColPower = 6,
        ColScan = 7,
        ColOptSignal = 8,
        ColSpacing = 9,
        ColDetails = 10,
        ColumnCount = 11,
    };
    static constexpr int kRows = 16;

    explicit ChannelGridModel(AppContext &ctx, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Hands the value to ChannelEditor::setCellData: the editor's text for
    // columns 1 to 3 (RX formatted "#0.00000", TX only when it is a number),
    // the list index for 4 to 9. The row is re-shown when the write path
    // reports back.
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
    // The list a choice column (4..9) offers, in index order.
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
    QStringList m_tones;            // Combo1
    QStringList m_powers;           // Combo2
    QStringList m_scan;             // Combo3
    QStringList m_optSignal;        // Combo4
    QStringList m_spacing;          // Combo5
};

} // namespace m52t::gui
