#pragma once
// The frequency grids of the FM presets and test frequencies pages: a fixed
// row of headers, a fixed first column of row numbers, and frequency cells
// edited through one text box (`Text1`) that floats over the current cell.
// The page supplies what a cell shows and how an entry is stored; the grid
// keeps the key filter (digits and "."), stores the cell being left, and
// tells the page about Enter so it can choose the next cell.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class QLineEdit;

namespace m52t::gui {

class FrequencyGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Text of the data cell (row 0.., column 1..).
    using CellText = std::function<QString(int row, int column)>;
    // Stores an entry into a data cell.
    using StoreCell = std::function<void(int row, int column, const QString &entry)>;

    FrequencyGridModel(int rows, int columns, CellText text, StoreCell store,
                       QObject *parent = nullptr);

    // Header texts, column 0 first.
    void setHeaders(const QStringList &headers);
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    // Re-reads every cell.
    void reShowAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_rows;
    int m_columns;
    CellText m_text;
    StoreCell m_store;
    QStringList m_headers;
    bool m_editable = true;
};

// The cell editor: one line edit named Text1 that takes digits and "." only
// (no clipboard keys, nothing above code 127), at most maxLength characters
// (the start of a longer cell text). Enter is the page's.
class FrequencyCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FrequencyCellDelegate(int maxLength, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

Q_SIGNALS:
    // Enter in the editor; entry is its text.
    void enterPressed(const QString &entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_maxLength;
    mutable bool m_storing = false; // a store may show a message, which takes the focus
};

class FrequencyGridView : public QTableView {
    Q_OBJECT
public:
    explicit FrequencyGridView(QWidget *parent = nullptr);

    // Sizes in pixels: header row height, data row height, column widths.
    void setGeometryHints(int headerHeight, int rowHeight, const QList<int> &widths);
    // Stores the text of the open editor, if any.
    void commitOpenEditor();
    // The open cell editor (Text1), or nullptr.
    QLineEdit *activeEditor() const;
    // Makes a data cell current, which stores the cell being left and opens
    // the editor on the new one.
    void enterCell(int row, int column);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QSize sizeHint() const override;
};

} // namespace m52t::gui
