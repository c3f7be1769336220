#include "channels/channel_editor.h"

#include "app/app_settings.h"
#include "channels/tone_list.h"
#include "radio_data/document.h"
#include "radio_data/fixed_text.h"
#include "radio_data/identity.h"

namespace m52t {

namespace {

// The lowest channel number in the table that passes the filter, 0 for none.
template <typename Pred>
int lowestChannel(const ChannelTable &table, Pred pred)
{
    int best = 0;
    for (const ChannelRecord &r : table.records())
        if (pred(r.channelNo) && (best == 0 || r.channelNo < best))
            best = r.channelNo;
    return best;
}

} // namespace

bool isRestrictedPowerBand(const BandState &band)
{
    return band.bandText == QLatin1String("446 - 447 MHz");
}

ChannelRecord *addChannel(ChannelTable &table, const BandState &band, int channelNo,
                          const QString &rxText)
{
    if (channelNo < 1 || channelNo > ChannelTable::kMaxChannels ||
        table.count() >= ChannelTable::kMaxChannels || table.find(channelNo) >= 0)
        return nullptr;
    ChannelRecord r;
    r.channelNo = qint16(channelNo);
    r.rxBlank = 0;
    r.rxFre = FreqRules(band).showToFre(rxText);
    r.shiftFre = QString(7, QChar(0)); // reads as zero
    r.shiftDir = 0;
    if (isRestrictedPowerBand(band)) {
        r.spacing = 2;
        r.txPower = 0;
    } else {
        r.txPower = 2;
        r.spacing = 0;
    }
    table.append(r);
    return &table.at(table.count() - 1);
}

ChannelEditor::ChannelEditor(Document &doc, const BandState &band, const Habits &habits,
                             UserPrompt &prompt)
    : m_doc(doc), m_band(band), m_habits(habits), m_rules(band, &prompt)
{}

void ChannelEditor::addListener(ChannelEditListener *listener)
{
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void ChannelEditor::removeListener(ChannelEditListener *listener)
{
    m_listeners.removeAll(listener);
}

template <typename Fn>
void ChannelEditor::notify(Fn fn)
{
    // A view may close (and unsubscribe) while it is being told.
    const QVector<ChannelEditListener *> listeners = m_listeners;
    for (ChannelEditListener *l : listeners)
        if (m_listeners.contains(l))
            fn(l);
}

ChannelRecord *ChannelEditor::addChannel(int channelNo, const QString &rxText)
{
    return m52t::addChannel(m_doc.channels, m_band, channelNo, rxText);
}

bool ChannelEditor::fitToBand(ChannelRecord &r)
{
    if (isRestrictedPowerBand(m_band))
        r.txPower = 0;
    if (!isNumeric(readBack(r.rxFre)))
        return false; // no frequency (or a damaged one): nothing to hold in the band
    const QString rx = m_rules.freToShow(r.rxFre);
    const bool rxOut = m_rules.checkFre(rx, false) != rx;
    if (rxOut) {
        const bool offset = m_habits.useOffset;
        const QString oldTx = m_rules.txFreText(r, offset);
        r.rxFre = m_rules.showToFre(m_rules.checkFre(rx, true));
        r.shiftFre = m_rules.shiftFromTx(r.rxFre, oldTx, offset, r.shiftFre, r);
    }
    const bool txOut = m_rules.clampTx(r, !rxOut);
    if (!rxOut && !txOut)
        return false; // as it came: not even snapped
    m_rules.snapChannel(r);
    return true;
}

QString ChannelEditor::setCellData(int group, int position, int col, const QString &typed)
{
    QString value = typed;
    if (m_replacing)
        return value;
    if (group < 0 || group > 7 || position < 1 || position > 16)
        return value;
    const EditScope step(m_recorder, kEditChannel);
    const bool offset = m_habits.useOffset;
    // A shift typed in offset mode is no frequency: the TX it gives is
    // checked once it is applied. An empty TX is not turned into BandLow: it
    // goes on as "no TX entered" (simplex).
    if (!value.isEmpty() && (col == ColRxFre || (col == ColTxFre && !offset)))
        value = m_rules.checkFre(value, true);

    const int n = channelNumber(group, position);
    ChannelTable &table = m_doc.channels;
    const int slot = table.find(n);
    if (slot < 0) {
        if (col == ColRxFre && !value.isEmpty()) {
            // value is already inside the band, so no second warning.
            if (ChannelRecord *r = addChannel(n, value))
                m_rules.snapChannel(*r);
            fixChannelRefs();
        }
    } else {
        ChannelRecord &r = table.at(slot);
        if (col == ColRxFre && value.isEmpty()) {
            if (table.count() > 1) // the last channel stays
                table.deleteAt(slot);
        } else if (col == ColRxFre && value == m_rules.freToShow(r.rxFre)) {
            // retyped: nothing changes, not even the snap
        } else if (col == ColTxFre && value == m_rules.txFreShow(r, offset)) {
            // likewise for the TX
        } else {
            setChannelField(r, col, value);
        }
        if (col == ColRxFre)
            fixChannelRefs();
    }
    notify([n](ChannelEditListener *l) { l->channelUpdated(n); });
    return value;
}

void ChannelEditor::setChannelField(ChannelRecord &r, int col, const QString &value)
{
    const bool offset = m_habits.useOffset;
    if (col == ColRxFre) {
        const QString oldTx = m_rules.txFreText(r, offset);
        r.rxFre = m_rules.showToFre(value);
        // Absolute mode keeps the TX where it was, offset mode keeps the shift.
        r.shiftFre = m_rules.shiftFromTx(r.rxFre, oldTx, offset, r.shiftFre, r);
        m_rules.clampTx(r, true);
        m_rules.snapChannel(r);
        return;
    }
    if (col == ColTxFre) {
        r.shiftFre = m_rules.shiftFromTx(r.rxFre, value, offset, r.shiftFre, r);
        // A shift typed in offset mode can reach past the band; the TX it
        // gives goes to the edge as a typed TX frequency would.
        m_rules.clampTx(r, true);
        m_rules.snapChannel(r);
        return;
    }

    const ChannelField *field = channelField(col);
    if (!field || !field->member)
        return; // name, ID code and unknown codes have no field
    const auto number = parseDecimal(value);
    if (!number)
        return;
    const qint64 raw = number->wholeRoundedEven();
    const int v = raw < 0 || raw > field->max ? 0 : int(raw);

    switch (col) {
    case ColRxTone: {
        const qint16 old = r.rxTone;
        storeField(r, col, v);
        if (v == 0 && r.busyLock == 2)
            r.busyLock = 1;
        if (old == 0 && r.txTone == 0)
            r.txTone = r.rxTone;
        break;
    }
    case ColTxTone: {
        const qint16 old = r.txTone;
        storeField(r, col, v);
        if (old == 0 && r.rxTone == 0)
            r.rxTone = r.txTone;
        break;
    }
    case ColTxPower: storeField(r, col, isRestrictedPowerBand(m_band) ? 0 : v); break;
    case ColOptSignal:
        storeField(r, col, v);
        if (r.rxTone == 0 && r.busyLock > 1)
            r.busyLock = 1;
        break;
    default: storeField(r, col, v); break;
    }
}

void ChannelEditor::normalizeBusyLock(int channelNo)
{
    ChannelRecord *r = m_doc.channels.byNumber(channelNo);
    if (!r)
        return;
    const qint16 receiveTone = r->reverse ? r->txTone : r->rxTone;
    if (receiveTone == 0 && r->busyLock == 2)
        r->busyLock = 1;
    notify([channelNo](ChannelEditListener *l) { l->busyLockNormalized(channelNo); });
}

int ChannelEditor::nearestChannel(int group, int position) const
{
    const ChannelTable &table = m_doc.channels;
    const int wanted = (group - 1) * 16 + position;
    if (group >= 1 && group <= 8 && position >= 1 && position <= 16 && table.find(wanted) >= 0)
        return wanted;
    const int inGroup = lowestChannel(table, [group](int n) { return groupOf(n) == group; });
    if (inGroup)
        return inGroup;
    return lowestChannel(table, [](int) { return true; });
}

void ChannelEditor::fixChannelRefs()
{
    const auto fix = [this](quint8 &group, quint8 &position) {
        const int r = nearestChannel(group, position);
        group = r == 0 ? 0 : quint8(groupOf(r));
        position = r == 0 ? 0 : quint8(positionOf(r));
    };
    fix(m_doc.alert.emergencyGroup, m_doc.alert.emergencyChannel);
    fix(m_doc.scan.priority1Group, m_doc.scan.priority1Channel);
    fix(m_doc.scan.priority2Group, m_doc.scan.priority2Channel);
    notify([](ChannelEditListener *l) { l->channelRefsChanged(); });
}

void ChannelEditor::notifyChannelRefsChanged()
{
    notify([](ChannelEditListener *l) { l->channelRefsChanged(); });
}

void ChannelEditor::notifyAllChannelsChanged()
{
    notify([](ChannelEditListener *l) { l->allChannelsChanged(); });
}

} // namespace m52t
