#include "channels/ui/channel_grid_model.h"

#include "app/ui/app_context.h"
#include "channels/channel_fields.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace m52t::gui {

namespace {

const QColor kNumberColour(0, 0, 255);
const QColor kHeaderColour(0, 0, 155);
const QColor kDetailsColour(255, 0, 0);
const QColor kDetailsBackground(220, 220, 220);

// The list entry at a field's value; a value outside the list shows the
// first entry, as every list of the program does.
QString choiceText(const QStringList &list, int value)
{
    if (list.isEmpty())
        return QString();
    return list.value(value >= 0 && value < list.size() ? value : 0);
}

// The column code each grid column edits.
constexpr int kFieldCodes[ChannelGridModel::GridColumnCount] = {
    0,          ColRxFre,    ColTxFre,     ColName,    ColRxTone, ColTxTone,
    ColTxPower, ColScanSkip, ColOptSignal, ColSpacing, 0};

} // namespace

int ChannelGridModel::fieldCode(int column)
{
    return column >= 0 && column < GridColumnCount ? kFieldCodes[column] : 0;
}

ChannelGridModel::ChannelGridModel(AppContext &ctx, QObject *parent)
    : QAbstractTableModel(parent), m_ctx(ctx), m_offset(ctx.settings.habits.useOffset)
{
    retranslate();
}

int ChannelGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int ChannelGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : GridColumnCount;
}

int ChannelGridModel::channelNoAt(int row) const
{
    return channelNumber(m_group, row + 1);
}

const ChannelRecord *ChannelGridModel::recordAt(int row) const
{
    if (row < 0 || row >= kRows)
        return nullptr;
    return m_ctx.ws.doc.channels.byNumber(channelNoAt(row));
}

QString ChannelGridModel::cellText(int row, int column) const
{
    if (column == GridNo)
        return QString::number(row + 1);
    if (column == GridDetails)
        return QStringLiteral(">>");
    const ChannelRecord *r = recordAt(row);
    if (!r)
        return QString();
    // Painting must never raise a message box, so a damaged RX text is shown
    // as the band's low edge without the "Not IsNumeric" box the edit path
    // gives.
    const FreqRules shown(m_ctx.ws.band);
    const QString rx = shown.freToShow(r->rxFre);
    if (rx.isEmpty())
        return QString(); // a slot without a frequency shows as an empty row
    switch (column) {
    case GridRx: return rx;
    case GridTx: return shown.txFreText(*r, m_offset);
    case GridName: return QString();
    case GridRxTone:
    case GridTxTone:
    case GridPower:
    case GridScan:
    case GridOptSignal:
    case GridSpacing: return choiceText(choices(column), fieldValue(*r, fieldCode(column)));
    default: return QString();
    }
}

int ChannelGridModel::choiceValue(int row, int column) const
{
    const ChannelRecord *r = recordAt(row);
    return r ? fieldValue(*r, fieldCode(column)) : -1;
}

QVariant ChannelGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: return cellText(index.row(), column);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        if (column == GridNo)
            return QBrush(kNumberColour);
        if (column == GridDetails)
            return QBrush(kDetailsColour);
        break;
    case Qt::BackgroundRole:
        if (column == GridNo) // the fixed column looks like the header
            return QBrush(QGuiApplication::palette().color(QPalette::Button));
        if (column == GridDetails)
            return QBrush(kDetailsBackground);
        break;
    case Qt::AccessibleDescriptionRole: return headerText(column);
    default: break;
    }
    return QVariant();
}

QString ChannelGridModel::headerText(int column) const
{
    const int number = gridHeaderText(column, m_offset);
    return number ? m_ctx.texts.text(number) : QString();
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return section + 1;
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return headerText(section);
    case Qt::ForegroundRole: return QBrush(kHeaderColour);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return QVariant();
    }
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == GridNo)
        return Qt::NoItemFlags; // the position column is fixed: never current
    if (index.column() == GridDetails || m_locked)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ChannelGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || m_committing || m_locked)
        return false;
    const int column = index.column();
    if (column < GridRx || column > GridSpacing)
        return false;
    QString cell = value.toString();
    if (column == GridRx) {
        // The RX box commits its text formatted "#0.00000"; an empty box
        // deletes the channel, anything that is not a number goes on as
        // typed and is replaced by the band edge on the way.
        if (const auto d = parseDecimal(cell))
            cell = formatMhz(d->rounded());
        else
            cell = cell.trimmed();
    } else if (column == GridTx) {
        // Only a number is a TX entry; an emptied box or a lone "+" or "."
        // is dropped and the row shows the stored TX again.
        if (!isNumeric(cell)) {
            refreshRow(index.row());
            return false;
        }
    } else if (column >= GridRxTone) {
        cell = QString::number(value.toInt());
    }
    m_committing = true;
    m_ctx.editor.setCellData(m_group, index.row() + 1, fieldCode(column), cell);
    m_committing = false;
    return true;
}

void ChannelGridModel::setGroup(int group)
{
    if (group < 0 || group > 7 || group == m_group)
        return;
    m_group = group;
    refreshAll();
}

void ChannelGridModel::setOffsetMode(bool on)
{
    m_offset = on;
    Q_EMIT headerDataChanged(Qt::Horizontal, GridTx, GridTx);
    Q_EMIT dataChanged(index(0, GridTx), index(kRows - 1, GridTx));
}

void ChannelGridModel::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    refreshAll();
}

void ChannelGridModel::retranslate()
{
    const LanguageTexts &t = m_ctx.texts;
    for (int c = 0; c < GridColumnCount; ++c)
        m_choices[c] = choiceTexts(fieldCode(c), ChoiceStyle::Grid, t);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, GridColumnCount - 1);
    refreshAll();
}

QStringList ChannelGridModel::choices(int column) const
{
    return column >= 0 && column < GridColumnCount ? m_choices[column] : QStringList();
}

void ChannelGridModel::refreshRow(int row)
{
    if (row < 0 || row >= kRows)
        return;
    // The whole row at once: a single-cell change would make the view
    // reload an open editor and lose what is being typed.
    Q_EMIT dataChanged(index(row, 0), index(row, GridColumnCount - 1));
}

void ChannelGridModel::refreshAll()
{
    Q_EMIT dataChanged(index(0, 0), index(kRows - 1, GridColumnCount - 1));
}

} // namespace m52t::gui
