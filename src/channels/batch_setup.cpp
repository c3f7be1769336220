/*
 * Fills a range of channels from batch parameters and normalizes the texts typed into the batch
 * boxes. applyBatch() clamps its inputs and may delete channels outside the range. It then walks
 * the channel numbers in order, setting receive frequency, shift, tones and single-value fields by
 * the offset k from the range start. runBatch() runs this inside one edit scope, then fixes
 * channel references and notifies.
 */
#include "channels/batch_setup.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <memory>

#include "channels/channel_editor.h"
#include "channels/channel_fields.h"
#include "channels/freq_rules.h"
#include "channels/tone_list.h"
#include "radio_data/document.h"
#include "radio_data/identity.h"

namespace m52t {

namespace {

constexpr qint64 kMaxStepUnits = 100000; // 1000 kHz, the most a step box takes

// The fields set to one value, in the order they are written; busy channel
// lockout comes last because its rule looks at the tones and Reverse.
struct ValueField {
    BatchFunction function;
    ChannelColumn column;
};

const ValueField kValueFields[] = {
    {BatchTxPower, ColTxPower},       {BatchOptSignal, ColOptSignal},
    {BatchPttId, ColPttId},           {BatchSpacing, ColSpacing},
    {BatchRevTalkSel, ColRevTalkSel}, {BatchAutoDial1, ColAutoDial1},
    {BatchAutoDial2, ColAutoDial2},   {BatchSigLogic, ColSigLogic},
    {BatchScanSkip, ColScanSkip},     {BatchEncrypt, ColEncrypt},
    {BatchTxInhibit, ColTxInhibit},   {BatchTalkaround, ColTalkaround},
    {BatchReverse, ColReverse},       {BatchWhisper, ColWhisper},
    {BatchCompander, ColCompander},   {BatchBusyLock, ColBusyLock},
};

// Moves units that are on neither the 5 kHz nor the 6.25 kHz grid (counted
// from anchor) down onto the 5 kHz grid.
qint64 onBatchGrid(qint64 units, qint64 anchor)
{
    const qint64 o = units - anchor;
    // Example, anchor 0: 1250 is on the 6.25 kHz grid and stays; 12345 is on neither grid and
    // becomes 12345 - 345 = 12000.
    if (o % 500 == 0 || o % 625 == 0)
        return units;
    return units - o % 500;
}

// round(value x 10^decimals) with ties to even, for decimals 0..5.
qint64 roundScaled(const ExactDecimal &d, int decimals)
{
    qint64 divisor = 1;
    // The divisor is 10^(5 - decimals): 1000 for two decimals, 1 for five.
    for (int i = decimals; i < 5; ++i)
        divisor *= 10;
    if (divisor == 1)
        return d.roundedEven();
    const qint64 q = d.units / divisor;
    const qint64 r = d.units % divisor;
    const qint64 half = divisor / 2;
    // Example, two decimals: 0.125 has units 12500, q 12 and r 500, a tie. Since q is even and the
    // value exact, the result is 12; a non-exact tail or an odd q rounds up to 13.
    const bool up = r > half || (r == half && (d.tail != ExactDecimal::Exact || (q & 1)));
    const qint64 mag = q + (up ? 1 : 0);
    return d.negative ? -mag : mag;
}

// 10 Hz units of the signed difference, as the 7 digits of ShiftFre.
QString shiftDigits(qint64 units)
{
    // The sign is dropped because shiftDir carries the direction. The magnitude is capped at
    // kMaxShiftUnits and zero-padded, so 60000 becomes 0060000.
    const qint64 a = qMin(units < 0 ? -units : units, kMaxShiftUnits);
    return QStringLiteral("%1").arg(a, 7, 10, QLatin1Char('0'));
}

qint64 stepped(qint64 start, qint64 step, bool falling, int k)
{
    return falling ? start - step * k : start + step * k;
}

} // namespace

BatchRandom clockSeededRandom()
{
    // The generator sits in a shared_ptr so every copy of the returned function draws from one
    // sequence. The seed is the millisecond clock cut to 32 bits.
    auto gen = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return [gen]() { return gen->generateDouble(); };
}

BatchRange batchRange(const BatchParams &p)
{
    if (p.allChannels)
        return {1, ChannelTable::kMaxChannels};
    int from = qBound(1, p.from, ChannelTable::kMaxChannels);
    int to = qBound(1, p.to, ChannelTable::kMaxChannels);
    // Reversed bounds are accepted: from 40 and to 10 give 10..40.
    if (from > to)
        std::swap(from, to);
    return {from, to};
}

int batchToneIndex(const ToneWalk &walk, int k, const BatchRandom &random)
{
    if (walk.random) {
        // Without a random source the draw is 0, giving tone 0. qBound keeps a draw times
        // kToneCount inside 0..kLastTone.
        const double r = random ? random() : 0.0;
        return qBound(0, int(r * kToneCount), kLastTone);
    }
    // Modular arithmetic: start, interval and k each reduced first, so no
    // product can overflow whatever the interval.
    const qint64 start = ((qint64(walk.start) % kToneCount) + kToneCount) % kToneCount;
    const qint64 interval = ((walk.interval % kToneCount) + kToneCount) % kToneCount;
    const qint64 move = (interval * (qint64(k) % kToneCount)) % kToneCount;
    const qint64 i = walk.falling ? start - move : start + move;
    // The final double modulo maps a negative falling result back into 0..kToneCount-1, so walking
    // down past tone 0 wraps to the top.
    return int((i % kToneCount + kToneCount) % kToneCount);
}

void applyBatch(Document &doc, const BandState &band, const BatchParams &params,
                const BatchRandom &random)
{
    const FreqRules rules(band); // no prompt: batch clamps without warning
    const BatchRange range = batchRange(params);
    const auto on = [&params](BatchFunction f) { return params.active[f] != 0; };
    ChannelTable &table = doc.channels;

    if (params.removeOutside) {
        // Deleting from the back keeps the indices not yet visited valid.
        for (int i = table.count() - 1; i >= 0; --i) {
            const int n = table.at(i).channelNo;
            if (n < range.from || n > range.to)
                table.deleteAt(i);
        }
    }

    // Inputs held to sane magnitudes so that no product below can overflow.
    const qint64 rxStart = rules.clampToBand(params.rxStart, false);
    const qint64 rxStep = qBound<qint64>(0, params.rxStep, kMaxStepUnits);
    const qint64 txStart = rules.clampToBand(params.txStart, false);
    const qint64 txStep = qBound<qint64>(0, params.txStep, kMaxStepUnits);
    const qint64 shift = qBound<qint64>(0, params.shift, kMaxStoredUnits);

    for (int n = range.from; n <= range.to; ++n) {
        // k, the channel's offset from the range start, drives every stepped frequency and tone
        // walk.
        const int k = n - range.from;

        if (on(BatchRxFre)) {
            const qint64 f =
                rules.clampToBand(stepped(rxStart, rxStep, params.rxFalling, k), false);
            const QString text = formatMhz(f);
            // Only this branch creates channels. With RxFre off, numbers that have no channel are
            // skipped below.
            if (ChannelRecord *r = table.byNumber(n))
                r->rxFre = rules.showToFre(text);
            else
                addChannel(table, band, n, text);
            if (ChannelRecord *r = table.byNumber(n)) {
                // The channel keeps its shift; the TX it now gives stops at
                // the band edge.
                rules.clampTx(*r, false);
                rules.snapChannel(*r);
            }
        }
        ChannelRecord *r = table.byNumber(n);
        if (!r)
            continue;

        if (on(BatchTxFre)) {
            const QString rxShown = rules.freToShow(r->rxFre);
            if (params.txMode == BatchTxMode::None) {
                // Mode None clears the shift and its direction whatever the receive frequency is.
                r->shiftDir = 0;
                r->shiftFre = QStringLiteral("0000000");
                rules.snapChannel(*r); // TxStep follows RxStep again
            } else if (!rxShown.isEmpty() && isNumeric(rxShown)) {
                // This branch is reached only for a non-blank, numeric shown receive frequency;
                // otherwise the transmit side is left as it was.
                const qint64 rx = FreqRules::unitsOf(rxShown);
                const qint64 tx = params.txMode == BatchTxMode::Shift
                    ? rx + (params.shiftMinus ? -shift : shift)
                    : stepped(txStart, txStep, params.txFalling, k);
                // The shift is measured after the transmit frequency is clamped to the band, so a
                // shift that would leave the band shrinks to reach its edge. shiftDir 2 means
                // above receive, 1 below, 0 equal.
                const qint64 s = rules.clampToBand(tx, false) - rx;
                r->shiftDir = quint8(s > 0 ? 2 : s < 0 ? 1 : 0);
                r->shiftFre = shiftDigits(s);
                rules.snapChannel(*r);
            }
        }

        if (on(BatchRxTone))
            r->rxTone = qint16(batchToneIndex(params.rxTone, k, random));
        if (on(BatchTxTone))
            r->txTone =
                params.txSameAsRx ? r->rxTone : qint16(batchToneIndex(params.txTone, k, random));

        for (const ValueField &f : kValueFields)
            if (on(f.function))
                storeField(*r, f.column, params.value[f.function]);
        // This runs after the value loop, so it overrides the chosen power.
        if (on(BatchTxPower) && isRestrictedPowerBand(band))
            r->txPower = 0; // this band allows only the lowest power, as a cell edit does
        // Busy lockout 2 needs the receive-side tone; the rule holds whichever
        // of tone, Reverse or lockout the batch changed.
        if (on(BatchRxTone) || on(BatchTxTone) || on(BatchReverse) || on(BatchBusyLock)) {
            const qint16 receiveTone = r->reverse ? r->txTone : r->rxTone;
            // Example: with Reverse on, txTone is the receive-side tone. If that tone is 0 and
            // lockout is 2, lockout drops to 1.
            if (receiveTone == 0 && r->busyLock == 2)
                r->busyLock = 1;
        }
    }
}

void runBatch(ChannelEditor &editor, Document &doc, const BandState &band,
              const BatchParams &params, const BatchRandom &random)
{
    // Every change happens while this scope lives, including the reference fix and the
    // notification after applyBatch().
    const EditScope step(editor.recorder(), kEditBatchSetup);
    applyBatch(doc, band, params, random);
    editor.fixChannelRefs();
    editor.notifyAllChannelsChanged();
}

namespace batch_input {

QString rangeBox(const QString &text)
{
    const auto d = parseDecimal(text);
    // Unparseable text and values below 1 give 1, and values above kMaxChannels give kMaxChannels.
    // Other values drop their fraction, so 3.7 gives 3.
    if (!d)
        return QStringLiteral("1");
    if (d->compare(qint64(ChannelTable::kMaxChannels) * kUnitsPerMhz) > 0)
        return QString::number(ChannelTable::kMaxChannels);
    if (d->compare(kUnitsPerMhz) < 0)
        return QStringLiteral("1");
    return QString::number(d->units / kUnitsPerMhz);
}

QString typedStep(const QString &text)
{
    const auto d = parseDecimal(text);
    // Only values above 1000 are replaced; any other text, even unparseable text, comes back
    // unchanged.
    if (d && d->compare(1000 * kUnitsPerMhz) > 0)
        return QStringLiteral("1000");
    return text;
}

QString startFrequency(const QString &text, const FreqRules &rules)
{
    const qint64 g = FreqRules::unitsOf(rules.checkFre(text, false));
    const qint64 b = qint64(rules.band().bandLow) * kUnitsPerMhz;
    // The checked start is moved onto the batch grid counted from the band's lower edge.
    return formatMhz(onBatchGrid(g, b));
}

QString step(const QString &text)
{
    const auto d = parseDecimal(text);
    // The step is in hundredths of a kHz, and negative or bad text becomes 0. Example: 6.25 gives
    // 625, which stays on the 6.25 kHz grid and shows as 6.25; 12.5 gives 1250 and shows as 12.5.
    const qint64 c = onBatchGrid(qMax<qint64>(0, d ? roundScaled(*d, 2) : 0), 0);
    const qint64 fraction = c % 100;
    if (fraction == 0)
        return QString::number(c / 100);
    if (fraction % 10 == 0)
        return QStringLiteral("%1.%2").arg(c / 100).arg(fraction / 10);
    return QStringLiteral("%1.%2").arg(c / 100).arg(fraction, 2, 10, QLatin1Char('0'));
}

QString shift(const QString &text)
{
    const auto d = parseDecimal(text);
    // Negative or unparseable shifts become 0 before the grid is applied from 0.
    return formatMhz(onBatchGrid(qMax<qint64>(0, d ? d->roundedEven() : 0), 0));
}

QString interval(const QString &text)
{
    return isNumeric(text) ? text : QStringLiteral("0");
}

qint64 frequencyUnits(const QString &mhz)
{
    const auto d = parseDecimal(mhz);
    return d ? d->roundedEven() : 0;
}

qint64 stepUnits(const QString &khz)
{
    const auto d = parseDecimal(khz);
    return d ? roundScaled(*d, 2) : 0;
}

qint64 integerValue(const QString &text)
{
    const auto d = parseDecimal(text);
    return d ? d->wholeRoundedEven() : 0;
}

} // namespace batch_input

} // namespace m52t
