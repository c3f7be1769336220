/*
 * Converts frequencies between the stored eight-digit text (three whole-MHz digits, five
 * decimals), the shown MHz text and signed integer units of 1/100000 MHz, with no floating point.
 * parseDecimal reads typed text exactly into an ExactDecimal, whose tail records how the dropped
 * digits compare with a half, so rounding and band checks stay exact. FreqRules builds on it:
 * stored and shown text are translated, a TX frequency is turned into the record's seven-digit
 * shift and direction, values are held inside the band, and channels are snapped to the step grid.
 * shiftFromTx also sets r.shiftDir, so callers pass the record it changes.
 */
#include "channels/freq_rules.h"

#include "app/user_prompt.h"
#include "radio_data/channel_record.h"
#include "radio_data/fixed_text.h"
#include "radio_data/identity.h"

namespace m52t {

namespace {

// Integer parts beyond this many MHz are held at it; every caller clamps or
// caps such values anyway.
constexpr qint64 kMaxWholeMhz = 1000000000000LL; // 1e12 MHz = 1e17 units

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

struct Snapped {
    qint64 units;
    qint16 step;
};

// One frequency onto the grid that starts at h. The remainders truncate
// toward zero like the radio's own tables, so a frequency below h snaps up.
Snapped snapUnits(qint64 m, qint64 h)
{
    // With o the distance from band low, a multiple of 500 keeps step 0, a multiple of 625 step 1,
    // and a multiple of 833 within each 2500 cell step 2; anything else drops to the 500 grid. For
    // o = 1666, c = 1666, b = 0 and v = 2, so m stays with step 2. o = 2499 gives v = 3 and moves
    // up to 2500. o = 1700 has b = 34 and becomes 1500 with step 0.
    const qint64 o = m - h;
    const qint64 r500 = o % 500;
    const qint64 r625 = o % 625;
    const qint64 c = o % 2500;
    const qint64 b = c % 833;
    const qint64 v = (c - b) / 833; // exact: c - b is a multiple of 833
    if (r500 == 0)
        return {m, 0};
    if (r625 == 0)
        return {m, 1};
    if (b == 0) // the third 8.33 kHz point (2499) belongs to the next 25 kHz point
        return {v >= 3 ? m + 1 : m, 2};
    return {m - r500, 0};
}

} // namespace

qint64 ExactDecimal::rounded() const
{
    // Rounds half away from zero: a Half or AboveHalf tail adds one unit to the magnitude, so
    // 436.125005 gives 43612501.
    const qint64 mag = units + (tail >= Half ? 1 : 0);
    return negative ? -mag : mag;
}

qint64 ExactDecimal::roundedEven() const
{
    const bool up = tail == AboveHalf || (tail == Half && (units & 1));
    const qint64 mag = units + (up ? 1 : 0);
    return negative ? -mag : mag;
}

qint64 ExactDecimal::wholeRoundedEven() const
{
    const qint64 whole = units / kUnitsPerMhz;
    const qint64 rest = units % kUnitsPerMhz;
    const qint64 half = kUnitsPerMhz / 2;
    // Rounds to whole MHz with ties to even; a rest of exactly half with any dropped digits counts
    // as above half. So 2.5 gives 2, 3.5 gives 4 and 2.500001 gives 3.
    const bool up = rest > half || (rest == half && (tail != Exact || (whole & 1)));
    const qint64 mag = whole + (up ? 1 : 0);
    return negative ? -mag : mag;
}

int ExactDecimal::compare(qint64 signedUnits) const
{
    // Any dropped digit makes the magnitude exceed units, so equal units with a tail compare
    // greater. For a negative value the magnitudes are compared and the sign flips the result.
    const auto magnitudeVs = [this](qint64 x) {
        if (units < x)
            return -1;
        if (units > x)
            return 1;
        return tail == Exact ? 0 : 1;
    };
    return negative ? -magnitudeVs(-signedUnits) : magnitudeVs(signedUnits);
}

// Accepts surrounding blanks, one sign, digits and at most one dot. Any other character, a second
// dot or no digit at all gives nullopt, so "5." parses but "." does not.
std::optional<ExactDecimal> parseDecimal(const QString &text)
{
    const QString t = text.trimmed();
    ExactDecimal d;
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        d.negative = t[i] == QLatin1Char('-');
        ++i;
    }
    qint64 whole = 0;
    qint64 fraction = 0;
    int decimals = 0;
    int firstDropped = -1;
    bool restNonZero = false;
    bool saturated = false;
    bool dot = false;
    int digits = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.')) {
            if (dot)
                return std::nullopt;
            dot = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int v = c.unicode() - '0';
        ++digits;
        if (!dot) {
            whole = whole * 10 + v;
            // Capping keeps whole * kUnitsPerMhz inside qint64; the saturated flag then makes the
            // tail AboveHalf, so the value still compares above the band.
            if (whole > kMaxWholeMhz) {
                whole = kMaxWholeMhz;
                saturated = true;
            }
        } else if (decimals < 5) {
            fraction = fraction * 10 + v;
            ++decimals;
        } else if (firstDropped < 0) {
            firstDropped = v;
        } else if (v != 0) {
            restNonZero = true;
        }
    }
    if (digits == 0)
        return std::nullopt;
    for (; decimals < 5; ++decimals)
        fraction *= 10;
    d.units = whole * kUnitsPerMhz + fraction;
    // The sixth decimal and the digits after it decide the tail: "1.000005" is Half, "1.0000051"
    // is AboveHalf and "1.0000049" is BelowHalf.
    if (saturated || firstDropped > 5 || (firstDropped == 5 && restNonZero))
        d.tail = ExactDecimal::AboveHalf;
    else if (firstDropped == 5)
        d.tail = ExactDecimal::Half;
    else if (firstDropped > 0 || restNonZero)
        d.tail = ExactDecimal::BelowHalf;
    // "-0.00000" loses its sign, while "-0.000001" stays negative because its tail is not Exact.
    if (d.units == 0 && d.tail == ExactDecimal::Exact)
        d.negative = false;
    return d;
}

bool isNumeric(const QString &text)
{
    return parseDecimal(text).has_value();
}

QString formatMhz(qint64 units)
{
    const qint64 a = units < 0 ? -units : units;
    return QStringLiteral("%1%2.%3")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(a / kUnitsPerMhz)
        .arg(a % kUnitsPerMhz, 5, 10, QLatin1Char('0'));
}

qint64 FreqRules::unitsOf(const QString &shown)
{
    const auto d = parseDecimal(shown);
    return d ? d->rounded() : 0;
}

QString FreqRules::unitsToFre(qint64 units)
{
    // Clamps into 0..kMaxStoredUnits and pads to eight digits: 9000000 becomes "09000000", which
    // reads back as 090.00000.
    return QStringLiteral("%1").arg(qBound<qint64>(0, units, kMaxStoredUnits), 8, 10,
                                    QLatin1Char('0'));
}

qint64 FreqRules::bandLowUnits() const
{
    return qint64(m_band.bandLow) * kUnitsPerMhz;
}
qint64 FreqRules::bandHighUnits() const
{
    return qint64(m_band.bandHigh) * kUnitsPerMhz;
}

void FreqRules::warnOutOfBand() const
{
    if (m_prompt)
        m_prompt->showText(9021, MessageIcon::Exclamation);
}

QString FreqRules::freToShow(const QString &stored) const
{
    const QString s = readBack(stored);
    if (s.isEmpty() || s == QLatin1String("FFFFFFFF"))
        return QString();
    // Stored "43612500" reads as "436.12500", and digits past the fifth decimal are rounded.
    // Anything unreadable shows a prompt and falls back to the band's low edge in whole MHz.
    if (isNumeric(s)) {
        // Three digits of whole MHz, the rest are decimals.
        const auto d = parseDecimal(s.left(3) + QLatin1Char('.') + s.mid(3));
        if (d)
            return formatMhz(d->rounded());
    }
    if (m_prompt)
        m_prompt->showLiteral(QStringLiteral("Not IsNumeric"), MessageIcon::None);
    return QString::number(m_band.bandLow);
}

QString FreqRules::showToFre(const QString &text) const
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    const auto d = parseDecimal(t);
    // Unreadable or negative text is replaced by the band's low edge before the text work below.
    if (!d || d->negative)
        t = QString::number(m_band.bandLow);
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    const int dot = t.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? t : t.left(dot);
    // Leading zeros beyond three digits are dropped, so "0436.1" still fits; four or more real MHz
    // digits give the all-nines text.
    while (whole.size() > 3 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() > 3)
        return QStringLiteral("99999999");
    // Text work, not arithmetic: "4" stays "4" and becomes 40000000, while
    // "4.0" becomes 00400000. Callers clamp into the band first.
    QString out =
        dot < 0 ? whole : QString(3 - whole.size(), QLatin1Char('0')) + whole + t.mid(dot + 1);
    // Extra decimals are cut, not rounded: "436.1250099" gives "43612500", and "12.5" gives
    // "01250000".
    out.truncate(8);
    return out.leftJustified(8, QLatin1Char('0'));
}

QString FreqRules::shiftToShow(const QString &shift, int shiftDir)
{
    const QString sign = shiftDir == 1 ? QStringLiteral("-")
        : shiftDir == 2                ? QStringLiteral("+")
                                       : QString();
    const QString s = readBack(shift);
    // A shift that is not exactly seven digits shows as zero with its sign; "0060000" with
    // direction 2 shows "+0.60000".
    if (s.size() != 7 || !allDigits(s))
        return sign + QStringLiteral("0.00000");
    return sign + formatMhz(s.toLongLong());
}

QString FreqRules::txFreText(const QString &rxFre, const QString &shiftFre, int shiftDir,
                             bool offsetMode) const
{
    if (offsetMode)
        return shiftToShow(shiftFre, shiftDir);
    const qint64 rx = unitsOf(freToShow(rxFre));
    // Direction 0 ignores the shift, and a negative sum shows as its magnitude. RX 146.00000 with
    // shift 0060000 and direction 1 gives "145.40000".
    const qint64 tx = shiftDir == 0 ? rx : rx + unitsOf(shiftToShow(shiftFre, shiftDir));
    return formatMhz(tx < 0 ? -tx : tx);
}

QString FreqRules::txFreText(const ChannelRecord &r, bool offsetMode) const
{
    return txFreText(r.rxFre, r.shiftFre, r.shiftDir, offsetMode);
}

QString FreqRules::txFreShow(const QString &rxFre, const QString &shiftFre, int shiftDir,
                             bool offsetMode) const
{
    const QString rx = freToShow(rxFre);
    // Unlike txFreText, a blank or unreadable RX gives an empty text, even in offset mode, and the
    // sum keeps its sign.
    if (rx.isEmpty() || !isNumeric(rx))
        return QString();
    const QString shift = shiftToShow(shiftFre, shiftDir);
    if (offsetMode)
        return shift;
    if (!shift.startsWith(QLatin1Char('+')) && !shift.startsWith(QLatin1Char('-')))
        return rx;
    return formatMhz(unitsOf(rx) + unitsOf(shift));
}

QString FreqRules::txFreShow(const ChannelRecord &r, bool offsetMode) const
{
    return txFreShow(r.rxFre, r.shiftFre, r.shiftDir, offsetMode);
}

QString FreqRules::shiftFromTx(const QString &rxFre, const QString &entered, bool offsetMode,
                               const QString &currentShift, ChannelRecord &r) const
{
    // Starts from the current magnitude, read with the record's direction before it is replaced,
    // so an unreadable entry or RX keeps the magnitude and sets direction 0.
    qint64 magnitude = unitsOf(shiftToShow(currentShift, r.shiftDir));
    if (magnitude < 0)
        magnitude = -magnitude;
    int dir = 0;
    const QString rx = freToShow(rxFre);
    const auto e = parseDecimal(entered);
    if (!rx.isEmpty() && isNumeric(rx) && e) {
        if (offsetMode) {
            const QString t = entered.trimmed();
            // Only a leading sign picks a direction; an unsigned offset keeps its magnitude with
            // direction 0.
            dir = t.startsWith(QLatin1Char('-')) ? 1 : t.startsWith(QLatin1Char('+')) ? 2 : 0;
            magnitude = e->negative ? -e->rounded() : e->rounded();
        } else {
            // For RX 146.00000 and entry 145.40000, d = -60000, giving direction 1 and shift
            // "0060000". An entry equal to RX gives direction 0 and leaves the old magnitude.
            const qint64 d = e->rounded() - unitsOf(rx);
            if (d > 0) {
                dir = 2;
                magnitude = d;
            } else if (d < 0) {
                dir = 1;
                magnitude = -d;
            }
        }
    }
    r.shiftDir = quint8(dir);
    // Two whole-MHz digits: a wider offset entry is held at 99.99999 rather
    // than losing its leading digits.
    if (magnitude > kMaxShiftUnits)
        magnitude = kMaxShiftUnits;
    return QStringLiteral("%1").arg(magnitude, 7, 10, QLatin1Char('0'));
}

qint64 FreqRules::clampToBand(const ExactDecimal &value, bool warn) const
{
    // Compares the exact value, so 436.000001 against a high edge of 436 is out of band although
    // it would round to the edge. Each call warns at most once.
    if (value.compare(bandLowUnits()) < 0) {
        if (warn)
            warnOutOfBand();
        return bandLowUnits();
    }
    if (value.compare(bandHighUnits()) > 0) {
        if (warn)
            warnOutOfBand();
        return bandHighUnits();
    }
    return value.rounded();
}

qint64 FreqRules::clampToBand(qint64 units, bool warn) const
{
    ExactDecimal d;
    d.negative = units < 0;
    d.units = units < 0 ? -units : units;
    return clampToBand(d, warn);
}

QString FreqRules::checkFre(const QString &text, bool warn) const
{
    const auto d = parseDecimal(text);
    // Text that does not parse is handled as below the band: it becomes the low edge, with the
    // warning when asked.
    if (!d) {
        if (warn)
            warnOutOfBand();
        return formatMhz(bandLowUnits());
    }
    return formatMhz(clampToBand(*d, warn));
}

bool FreqRules::clampTx(ChannelRecord &r, bool warn) const
{
    if (!isNumeric(readBack(r.rxFre)))
        return false;
    const QString tx = txFreText(r, false);
    const QString inBand = checkFre(tx, warn);
    // Comparing the formatted texts means a TX already inside the band leaves the shift untouched
    // and reports no change.
    if (inBand == tx)
        return false;
    // The shift and, through shiftFromTx, the direction are rebuilt from the clamped TX. A TX
    // clamped onto RX leaves direction 0.
    r.shiftFre = shiftFromTx(r.rxFre, inBand, false, r.shiftFre, r);
    return true;
}

void FreqRules::snapChannel(ChannelRecord &r) const
{
    if (!isNumeric(readBack(r.rxFre)))
        return;
    const qint64 h = bandLowUnits();
    // RX is snapped on a grid starting at the band's low edge and stored back before TX is worked
    // out, so TX is built on the snapped RX.
    const Snapped rx = snapUnits(unitsOf(freToShow(r.rxFre)), h);
    r.rxFre = unitsToFre(rx.units);
    r.rxStep = rx.step;
    if (r.shiftDir == 0) {
        r.txStep = r.rxStep;
        return;
    }
    qint64 tx = unitsOf(freToShow(r.rxFre)) + unitsOf(shiftToShow(r.shiftFre, r.shiftDir));
    if (tx < 0)
        tx = -tx;
    const Snapped txSnap = snapUnits(tx, h);
    r.txStep = txSnap.step;
    // TX is snapped on its own and the shift is rebuilt against the snapped RX, so both land on
    // grid points; shiftFromTx also sets the direction again.
    r.shiftFre = shiftFromTx(r.rxFre, formatMhz(txSnap.units), false, r.shiftFre, r);
}

} // namespace m52t
