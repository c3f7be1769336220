#pragma once
// Rules of the FM broadcast presets: frequencies 76..108 MHz in steps of
// 50 kHz, stored as eight digits, three before the point ("08755000" is
// 87.55 MHz). Decimal texts use "." whatever the locale and are handled
// exactly, never through binary floating point.
#include <QString>
#include <optional>

namespace m52t::fm {

constexpr int kLowMhz = 76;
constexpr int kHighMhz = 108;

// Rounds a frequency in MHz to a multiple of 0.05 MHz: c = f x 100 rounded
// to the nearest integer (halves to even), d = c mod 5, c - d, plus 5 when
// d > 2. The result is in units of 0.01 MHz; nothing for a text that is not
// a number or is too large to count in those units.
std::optional<qint64> stepRadio(const QString &mhz);

// Editor text to a formatted frequency "000.00000": empty gives empty, below
// 76 gives 76, above 108 gives 108, not a number counts as 76, anything else
// is rounded by stepRadio.
QString checkRadioFre(const QString &text);

// Formatted frequency to the stored eight digits ("087.55000" gives
// "08755000"): empty gives empty; a text that is not a number from 0 to
// 999.99999 counts as 76.
QString getSaveRadioFreData(const QString &formatted);

} // namespace m52t::fm
