#pragma once
// Frequency texts and their rules: the stored 8-digit form (10 Hz units), the
// display form "#0.00000" (MHz), the 7-digit shift with its direction, the
// band check and the step grid. All arithmetic is done on integers of 10 Hz
// parsed exactly from the decimal texts, so no value drifts by binary
// floating point.
//
// Numeric texts: what these rules accept as a number is, after dropping
// surrounding white space, an optional '+' or '-', then decimal digits with at
// most one '.', at least one digit in all ("436", "436.", ".5", "-0.6").
// Exponents, thousands separators and currency signs are not numbers here.
#include <QString>
#include <optional>

namespace m52t {

struct BandState;
struct ChannelRecord;
class UserPrompt;

// A parsed decimal number: the magnitude truncated to 10 Hz (1e-5 MHz) plus
// what was cut off, which is all that rounding and exact comparison need.
struct ExactDecimal {
    enum Tail : quint8 {
        Exact,
        BelowHalf,
        Half,
        AboveHalf
    };

    bool negative = false;
    qint64 units = 0; // magnitude in 10 Hz units, truncated (saturates near 1e17)
    Tail tail = Exact;

    // Signed units, rounded half away from zero (how "#0.00000" rounds).
    qint64 rounded() const;
    // Signed units, rounded to nearest with ties to even.
    qint64 roundedEven() const;
    // The value rounded to a whole number, ties to even (list indices and
    // check-box values arrive as number texts).
    qint64 wholeRoundedEven() const;
    // -1, 0 or 1 as the exact value is below, at or above `signedUnits`.
    int compare(qint64 signedUnits) const;
};

std::optional<ExactDecimal> parseDecimal(const QString &text);
bool isNumeric(const QString &text);

// Signed 10 Hz units as "#0.00000": 43612500 gives "436.12500".
QString formatMhz(qint64 units);

constexpr qint64 kUnitsPerMhz = 100000;
constexpr qint64 kMaxShiftUnits = 9999999;   // 99.99999 MHz, the widest 7-digit shift
constexpr qint64 kMaxStoredUnits = 99999999; // 999.99999 MHz, the widest 8-digit RxFre

// The conversions every view of a frequency uses. Holds the band in force
// (read when called, so a band change is seen at once) and where messages
// go; a null prompt shows nothing.
class FreqRules {
public:
    explicit FreqRules(const BandState &band, UserPrompt *prompt = nullptr)
        : m_band(band), m_prompt(prompt)
    {}

    const BandState &band() const { return m_band; }

    // Stored digits to display text. Empty or "FFFFFFFF" gives an empty text;
    // a damaged text shows "Not IsNumeric" and gives BandLow ("400").
    QString freToShow(const QString &stored) const;
    // Display text to the stored 8 digits, by moving the digits around the
    // '.' (436.125 -> 43612500, 436 -> 43600000, 4 -> 40000000). Digits past
    // the fifth decimal are dropped. Empty gives empty; a non-numeric or
    // negative text becomes BandLow; an integer part wider than three digits
    // (after dropping leading zeros) saturates to 99999999.
    QString showToFre(const QString &text) const;
    // Signed display text of a 7-digit shift: "+0.60000", "-5.00000",
    // "0.60000" for direction 0. A shift that is not exactly 7 digits reads
    // as zero.
    static QString shiftToShow(const QString &shift, int shiftDir);

    // Text of the TX column and of printouts: the signed shift in offset
    // mode, else the absolute TX frequency.
    QString txFreText(const QString &rxFre, const QString &shiftFre, int shiftDir,
                      bool offsetMode) const;
    QString txFreText(const ChannelRecord &r, bool offsetMode) const;
    // Text of the dialog's TX field and of the encoder's TX; empty when the
    // RX has no frequency.
    QString txFreShow(const QString &rxFre, const QString &shiftFre, int shiftDir,
                      bool offsetMode) const;
    QString txFreShow(const ChannelRecord &r, bool offsetMode) const;

    // New 7-digit shift for an entered TX (or signed shift in offset mode);
    // sets r.shiftDir. A TX equal to RX makes the channel simplex but keeps
    // the old magnitude. A magnitude beyond 99.99999 MHz (only an offset
    // entry can give one) is stored as 99.99999.
    QString shiftFromTx(const QString &rxFre, const QString &entered, bool offsetMode,
                        const QString &currentShift, ChannelRecord &r) const;

    // The number, or the band edge it lies beyond; text #9021 first when it
    // clamps and warn is set. Both edges are in the band.
    qint64 clampToBand(const ExactDecimal &value, bool warn) const;
    qint64 clampToBand(qint64 units, bool warn) const;
    // An entered frequency made valid: clamped into the band, or BandLow for
    // a non-numeric text, with at most one #9021 when warn is set.
    QString checkFre(const QString &text, bool warn) const;
    // Keeps the channel's TX (RX and shift, whichever way it was entered)
    // inside the band: a TX beyond an edge moves onto that edge, as an
    // entered absolute TX would, with #9021 first when warn is set. Returns
    // whether it moved. A channel without a numeric RX is left alone.
    bool clampTx(ChannelRecord &r, bool warn) const;

    // Moves RX and TX onto the step grid anchored at BandLow and sets
    // rxStep/txStep (0: 5 kHz, 1: 6.25 kHz, 2: 8.33 kHz). A channel without
    // a numeric RX is left alone.
    void snapChannel(ChannelRecord &r) const;

    // Units of a display text as this class produced it (0 when not numeric).
    static qint64 unitsOf(const QString &shown);
    // Units as the stored 8 digits, clamped to 0..99999999.
    static QString unitsToFre(qint64 units);

private:
    qint64 bandLowUnits() const;
    qint64 bandHighUnits() const;
    void warnOutOfBand() const;

    const BandState &m_band;
    UserPrompt *m_prompt;
};

} // namespace m52t
