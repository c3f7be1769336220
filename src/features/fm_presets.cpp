/*
 * Applies the FM preset frequency rules with exact decimal arithmetic. parseDecimal splits the
 * text into a sign, whole digits and fraction digits, and compareTo checks that against the band
 * limits. hundredths rounds it to units of 0.01 MHz, stepHundredths snaps that to a multiple of 5
 * (0.05 MHz), and formatHundredths writes the result. getSaveRadioFreData reparses a formatted
 * text into the eight stored digits.
 */
#include "features/fm_presets.h"

namespace m52t::fm {

namespace {
// A decimal number as its digits: [blanks][+|-]digits[.digits][blanks], at
// least one digit. Only "." separates the decimals.
struct Decimal {
    bool negative = false;
    QString whole;    // no leading zeros; empty for 0
    QString fraction; // as written
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

std::optional<Decimal> parseDecimal(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    Decimal d;
    // At most one sign is accepted.
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        d.negative = t.at(i++) == QLatin1Char('-');
    int digits = 0;
    while (i < t.size() && isDigit(t.at(i))) {
        d.whole.append(t.at(i++));
        ++digits;
    }
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && isDigit(t.at(i))) {
            d.fraction.append(t.at(i++));
            ++digits;
        }
    }
    // Rejects text with no digits, such as "." or "-", and text with anything left over, such as a
    // second point or a comma.
    if (digits == 0 || i != t.size())
        return std::nullopt;
    while (d.whole.startsWith(QLatin1Char('0')))
        d.whole.remove(0, 1);
    if (d.whole.isEmpty() && d.fraction.count(QLatin1Char('0')) == d.fraction.size())
        d.negative = false; // -0 is 0
    return d;
}

bool isZero(const Decimal &d)
{
    return d.whole.isEmpty() && d.fraction.count(QLatin1Char('0')) == d.fraction.size();
}

// -1, 0, 1 as d is below, at or above a whole number n >= 0.
int compareTo(const Decimal &d, int n)
{
    if (d.negative && !isZero(d))
        return -1;
    // Zero compares as an empty string, matching the whole part's form with no leading zeros.
    const QString nd = n == 0 ? QString() : QString::number(n);
    // With no leading zeros, more digits mean a larger number. At equal length, string order is
    // numeric order.
    if (d.whole.size() != nd.size())
        return d.whole.size() < nd.size() ? -1 : 1;
    if (d.whole != nd)
        return d.whole < nd ? -1 : 1;
    // With equal whole parts, any nonzero fraction digit makes d larger.
    return d.fraction.count(QLatin1Char('0')) == d.fraction.size() ? 0 : 1;
}

constexpr int kMaxWholeDigits = 15; // f x 100 still fits in qint64

// f x 100 rounded to the nearest integer, halves to even.
std::optional<qint64> hundredths(const Decimal &d)
{
    if (d.whole.size() > kMaxWholeDigits)
        return std::nullopt;
    // Example: "87.555" gives frac "555" and c = 87 x 100 + 55 = 8755. The rest "5" is an exact
    // half and 8755 is odd, so c becomes 8756.
    const QString frac = d.fraction.leftJustified(2, QLatin1Char('0'));
    qint64 c = (d.whole.isEmpty() ? 0 : d.whole.toLongLong()) * 100 + frac.left(2).toLongLong();
    const QString rest = frac.mid(2);
    if (!rest.isEmpty() && rest.at(0) >= QLatin1Char('5')) {
        const bool exactHalf = rest.at(0) == QLatin1Char('5') &&
            rest.mid(1).count(QLatin1Char('0')) == rest.size() - 1;
        if (!exactHalf || c % 2 != 0)
            ++c;
    }
    return d.negative ? -c : c;
}

qint64 stepHundredths(qint64 c)
{
    // Example: 8758 gives d = 3, so 8755 + 5 = 8760; 8757 gives d = 2 and becomes 8755.
    qint64 d = c % 5;
    if (d < 0)
        d += 5; // keep d in 0..4 below zero too
    c -= d;
    if (d > 2)
        c += 5;
    return c;
}

// Hundredths of a MHz in 76..108 as "000.00000".
QString formatHundredths(qint64 c)
{
    // Example: 8755 gives "087.55000".
    return QString::number(c / 100).rightJustified(3, QLatin1Char('0')) + QLatin1Char('.') +
        QString::number(c % 100).rightJustified(2, QLatin1Char('0')) + QLatin1String("000");
}
} // namespace

std::optional<qint64> stepRadio(const QString &mhz)
{
    const std::optional<Decimal> d = parseDecimal(mhz);
    if (!d)
        return std::nullopt;
    const std::optional<qint64> c = hundredths(*d);
    if (!c)
        return std::nullopt;
    return stepHundredths(*c);
}

QString checkRadioFre(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const std::optional<Decimal> d = parseDecimal(text);
    // Text that does not parse counts as the low limit.
    if (!d || compareTo(*d, kLowMhz) < 0)
        return formatHundredths(qint64(kLowMhz) * 100);
    if (compareTo(*d, kHighMhz) > 0)
        return formatHundredths(qint64(kHighMhz) * 100);
    // Within the limits the whole part has at most three digits, so hundredths always has a value
    // here.
    return formatHundredths(stepHundredths(*hundredths(*d)));
}

QString getSaveRadioFreData(const QString &formatted)
{
    if (formatted.isEmpty())
        return QString();
    constexpr int kWholeDigits = 3;
    constexpr int kFractionDigits = 5;
    std::optional<Decimal> d = parseDecimal(formatted);
    // A negative value, or one with more than three whole digits, is replaced by 76.
    if (!d || (d->negative && !isZero(*d)) || d->whole.size() > kWholeDigits)
        d = parseDecimal(QString::number(kLowMhz));
    // Example: "087.55000" parses to whole "87" and fraction "55000", giving "087" + "55000".
    return d->whole.rightJustified(kWholeDigits, QLatin1Char('0')) +
        d->fraction.left(kFractionDigits).leftJustified(kFractionDigits, QLatin1Char('0'));
}

} // namespace m52t::fm
