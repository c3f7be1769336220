#include "channels/ui/channel_grid_model.h"

#include "app/ui/app_context.h"
#include "channels/tone_list.h"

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

qint16 fieldOf(const ChannelRecord &r, int column)
{
    switch (column) {
    case ChannelGridModel::ColRxTone: return r.rxTone;
    case ChannelGridModel::ColTxTone: return r.txTone;
    case ChannelGridModel::ColPower: return r.txPower;
    case ChannelGridModel::ColScan: return r.scanSkip;
    case ChannelGridModel::ColOptSignal: return r.optSignal;
    case ChannelGridModel::ColSpacing: return r.spacing;
    default: return 0;
    }
}

} // namespace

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
    return parent.isValid() ? 0 : ColumnCount;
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
    if (column == ColNo)
        return QString::number(row + 1);
    if (column == ColDetails)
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
        return QString();   // a slot without a frequency shows as an empty row
    switch (column) {
    case ColRx: return rx;
    case ColTx: return shown.txFreText(*r, m_offset);
    case ColName: return QString();
    case ColRxTone:
    case ColTxTone:
    case ColPower:
    case ColScan:
    case ColOptSignal:
    case ColSpacing: return choiceText(choices(column), fieldOf(*r, column));
    default: return QString();
    }
}

int ChannelGridModel::choiceValue(int row, int column) const
{
    const ChannelRecord *r = recordAt(row);
    return r ? fieldOf(*r, column) : -1;
}

QVariant ChannelGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        if (column == ColNo)
            return QBrush(kNumberColour);
        if (column == ColDetails)
            return QBrush(kDetailsColour);
        break;
    case Qt::BackgroundRole:
        if (column == ColNo)   // the fixed column looks like the header
            return QBrush(QGuiApplication::palette().color(QPalette::Button));
        if (column == ColDetails)
            return QBrush(kDetailsBackground);
        break;
    case Qt::AccessibleDescriptionRole:
        return headerText(column);
    default:
        break;
    }
    return QVariant();
}

QString ChannelGridModel::headerText(int column) const
{
    const LanguageTexts &t = m_ctx.texts;
    switch (column) {
    case ColNo: return t.text(14001);
    case ColRx: return t.text(14002);
    case ColTx: return m_offset ? t.text(14100) : t.text(14003);
    case ColName: return t.text(14004);
    case ColRxTone: return t.text(14005);
    case ColTxTone: return t.text(14006);
    case ColPower: return t.text(14007);
    case ColScan: return t.text(14008);
    case ColOptSignal: return t.text(14009);
    case ColSpacing: return t.text(14010);
    case ColDetails: return t.text(14011);
    default: return QString();
    }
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
    case Qt::AccessibleTextRole:
        return headerText(section);
    case Qt::ForegroundRole:
        return QBrush(kHeaderColour);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == ColNo)
        return Qt::NoItemFlags;   // the position column is fixed: never current
    if (index.column() == ColDetails || m_locked)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ChannelGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || m_committing || m_locked)
        return false;
    const int column = index.column();
    if (column < ColRx || column > ColSpacing)
        return false;
    QString cell = value.toString();
    if (column == ColRx) {
        // The RX box commits its text formatted "#0.00000"; an empty box
        // deletes the channel, anything that is not a number goes on as
        // typed and is replaced by the band edge on the way.
        if (const auto d = parseDecimal(cell))
            cell = formatMhz(d->rounded());
        else
            cell = cell.trimmed();
    } else if (column == ColTx) {
        // Only a number is a TX entry; an emptied box or a lone "+" or "."
        // is dropped and the row shows the stored TX again.
        if (!isNumeric(cell)) {
            refreshRow(index.row());
            return false;
        }
    } else if (column >= ColRxTone) {
        cell = QString::number(value.toInt());
    }
    int group = m_group;
    int position = index.row() + 1;
    m_committing = true;
    m_ctx.editor.setCellData(group, position, column, cell);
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
    Q_EMIT headerDataChanged(Qt::Horizontal, ColTx, ColTx);
    Q_EMIT dataChanged(index(0, ColTx), index(kRows - 1, ColTx));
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
    m_tones = toneTexts(t.text(14013));
    m_powers = QStringList{t.text(14014), t.text(14015), t.text(14016)};
    m_scan = QStringList{t.text(14017), t.text(14018)};
    m_optSignal = QStringList{t.text(14013), t.text(14019)};
    m_spacing = QStringList{t.text(14020), t.text(14021), t.text(14022)};
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    refreshAll();
}

QStringList ChannelGridModel::choices(int column) const
{
    switch (column) {
    case ColRxTone:
    case ColTxTone: return m_tones;
    case ColPower: return m_powers;
    case ColScan: return m_scan;
    case ColOptSignal: return m_optSignal;
    case ColSpacing: return m_spacing;
    default: return QStringList();
    }
}

void ChannelGridModel::refreshRow(int row)
{
    if (row < 0 || row >= kRows)
        return;
    // The whole row at once: a single-cell change would make the view
    // reload an open editor and lose what is being typed.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void ChannelGridModel::refreshAll()
{
    Q_EMIT dataChanged(index(0, 0), index(kRows - 1, ColumnCount - 1));
}

} // namespace m52t::gui
