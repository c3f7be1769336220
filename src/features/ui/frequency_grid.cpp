/*
 * Model, delegate and view for the frequency grids. The model holds no cell data. Column 0 is a
 * row number it generates, other cells come from the page's CellText callback, and an accepted
 * edit goes to StoreCell before the cell is repainted. The delegate opens a Text1 line edit on a
 * cell, writes back only text the user changed, and turns Enter into enterPressed instead of a
 * commit. The view moves the current cell off the number column, opens the editor whenever a cell
 * becomes current, and so commits the cell being left.
 */
#include "features/ui/frequency_grid.h"
#include "app/ui/widget_helpers.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace m52t::gui {

FrequencyGridModel::FrequencyGridModel(int rows, int columns, CellText text, StoreCell store,
                                       QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows), m_columns(columns), m_text(std::move(text)),
      m_store(std::move(store))
{}

void FrequencyGridModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    // Headers are indexed by column; a list shorter than the column count leaves the remaining
    // headers blank, because value() returns an empty string.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void FrequencyGridModel::reShowAll()
{
    // One signal covering the whole grid makes views ask every cell for its text again through
    // m_text.
    Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

int FrequencyGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FrequencyGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant FrequencyGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Rows are numbered from 1, so row 0 shows "1"; this method calls m_text only for data
    // columns.
    const QString text = index.column() == 0 ? QString::number(index.row() + 1)
                                             : m_text(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text;
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    // A cell is named by its column and row, as a technician reads the grid.
    case Qt::AccessibleTextRole:
        // The header text and the row number, so the cell at row index 4 under a header "RX" reads
        // "RX 5".
        return m_headers.value(index.column()) + QLatin1Char(' ') +
            QString::number(index.row() + 1);
    case Qt::AccessibleDescriptionRole: return text;
    default: return QVariant();
    }
}

bool FrequencyGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The number column, roles other than EditRole and a read-only grid are refused, so m_store
    // only sees data cells while editing is on.
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0 || !m_editable)
        return false;
    m_store(index.row(), index.column(), value.toString());
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant FrequencyGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}

Qt::ItemFlags FrequencyGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Number cells are enabled but neither selectable nor editable.
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

// ---- editor ----

FrequencyCellDelegate::FrequencyCellDelegate(int maxLength, QObject *parent)
    : QStyledItemDelegate(parent), m_maxLength(maxLength)
{}

QWidget *FrequencyCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    QLineEdit *edit = newLineEdit(parent, QStringLiteral("Text1"), QStringLiteral("0123456789."));
    edit->setMaxLength(m_maxLength);
    edit->setAlignment(Qt::AlignCenter);
    // No context menu: it would offer the clipboard the key filter refuses.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // The editor takes the cell's spoken name (header plus row), so a screen reader announces
    // which cell is open.
    edit->setAccessibleName(index.model()->data(index, Qt::AccessibleTextRole).toString());
    // createEditor is const but installEventFilter needs a non-const QObject; the filter routes
    // the editor's events through eventFilter below.
    edit->installEventFilter(const_cast<FrequencyCellDelegate *>(this));
    return edit;
}

void FrequencyCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    // A stored text longer than the editor allows is cut to its first m_maxLength characters. The
    // load is then marked unmodified so it does not count as a user change, and everything is
    // selected so typing replaces it.
    edit->setText(index.data(Qt::EditRole).toString().left(m_maxLength));
    edit->setModified(false);
    edit->selectAll();
}

void FrequencyCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    // An untouched cell is not stored again, and a store already running
    // (its message took the focus) is not repeated.
    if (m_storing || !edit->isModified())
        return;
    m_storing = true;
    // The flag is cleared before storing, so a commit that arrives while StoreCell runs finds the
    // editor unmodified.
    edit->setModified(false);
    model->setData(index, edit->text(), Qt::EditRole);
    m_storing = false;
}

bool FrequencyCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter and Return are consumed here, so the base filter never commits and closes the
        // editor on them; the page receives the text and chooses the next cell.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Q_EMIT enterPressed(edit->text());
            return true;
        }
    }
    // During a store, a focus loss (a message taking the focus) goes to the line edit without the
    // base filter's commit-and-close.
    if (edit && event->type() == QEvent::FocusOut && m_storing)
        return false;
    return QStyledItemDelegate::eventFilter(watched, event);
}

// ---- view ----

FrequencyGridView::FrequencyGridView(QWidget *parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged opens the editor as soon as a cell becomes current; enterCell relies on this.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the grid instead of moving from cell to cell.
    setTabKeyNavigation(false);
}

void FrequencyGridView::setGeometryHints(int headerHeight, int rowHeight, const QList<int> &widths)
{
    // The header is never lower than its font needs: a hint of 15 with a 20-pixel size hint gives
    // 20.
    horizontalHeader()->setFixedHeight(qMax(headerHeight, horizontalHeader()->sizeHint().height()));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(
        qMax(rowHeight, fontMetrics().height() + 6)); // the editor must fit
    for (int i = 0; i < widths.size(); ++i) {
        const QString header =
            model() ? model()->headerData(i, Qt::Horizontal).toString() : QString();
        // A column is at least as wide as its header text plus 16 pixels of margin.
        setColumnWidth(i, qMax(widths[i], fontMetrics().horizontalAdvance(header) + 16));
    }
    updateGeometry();
}

void FrequencyGridView::commitOpenEditor()
{
    if (QLineEdit *edit = activeEditor())
        commitData(edit);
}

QLineEdit *FrequencyGridView::activeEditor() const
{
    const QModelIndex current = currentIndex();
    // Only a line edit open on the current cell counts; any other case gives nullptr.
    return current.isValid() ? qobject_cast<QLineEdit *>(indexWidget(current)) : nullptr;
}

void FrequencyGridView::enterCell(int row, int column)
{
    if (!model())
        return;
    const QModelIndex target = model()->index(row, column);
    // Making the same cell current again would raise no current change, so the editor is opened
    // directly if it is closed.
    if (target == currentIndex()) {
        if (!activeEditor())
            edit(target);
        return;
    }
    // Changing the current cell commits and closes the editor of the cell being left, then the
    // CurrentChanged trigger opens one on the target.
    setCurrentIndex(target);
}

void FrequencyGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The row numbers are no cell to enter: the frequency beside them is.
    if (current.isValid() && current.column() == 0 && model()->columnCount() > 1) {
        // Queued so the move to column 1 runs after this change has finished instead of nesting a
        // second current change inside it; clicking the number in row 2 ends on row 2, column 1.
        QMetaObject::invokeMethod(
            this, [this, row = current.row()] { setCurrentIndex(model()->index(row, 1)); },
            Qt::QueuedConnection);
        QTableView::currentChanged(current, previous);
        return;
    }
    QTableView::currentChanged(current, previous);
}

QSize FrequencyGridView::sizeHint() const
{
    int width = 2 * frameWidth();
    for (int i = 0; model() && i < model()->columnCount(); ++i)
        width += columnWidth(i);
    int height = 2 * frameWidth() + horizontalHeader()->height();
    for (int i = 0; model() && i < model()->rowCount(); ++i)
        height += rowHeight(i);
    // The sum of both frames, every column and every row plus the header, with 2 spare pixels, so
    // the whole grid shows without scrolling.
    return QSize(width + 2, height + 2);
}

} // namespace m52t::gui
