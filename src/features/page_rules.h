#pragma once
// What the settings pages show: the texts of their lists and the rules with
// which showing a record stores it again (an out-of-range value shows, and
// is kept as, the first entry). The pages fill their boxes from here, and the
// printed report reads the same texts without a window.
#include <QString>
#include <QStringList>

namespace m52t {

class FeatureEditor;
class LanguageTexts;

// Optional features page: stores the record as the page shows it. The
// voice prompt depends on the language: the box the user sees offers only
// off and #16043, and the stored prompt becomes the first entry of the full
// list with the text it shows.
void showOptRecord(FeatureEditor &features, const LanguageTexts &texts);
// DTMF page: each list at its entry (the first when none shows the value),
// the side tone, the twenty codes as their boxes show them.
void showDtmfRecord(FeatureEditor &features);
// Keys page: each key box at its function (function 0 when the box does not
// offer it or it is refused), each time at its entry (the first when out of
// range).
void showKeyRecord(FeatureEditor &features);

// Scan page
enum class ScanList {
    ScanMode,     // Combo1(0)
    PriorityMode, // Combo1(1)
    RevertAll,    // Combo2: the full revert list, by stored RevertChannel
    LookBack,     // Combo1(7), Combo1(8): "0.5".."5.0"
    ResumeDelay,  // Combo1(9), Combo1(10): "0.1".."5.0"
};
QStringList scanChoices(ScanList list, const LanguageTexts &texts);
// The stored value of the first entry of a time list (5 or 1 tenths).
int scanTimeFirst(ScanList list);
// Stores the scan record as the scan page shows it when it opens.
void showScanRecord(FeatureEditor &features);

// Alert page
enum class AlertList {
    AlarmType,     // Combo1(0): the four types, by stored AlarmType
    ShownType,     // Combo2: the types the user may pick
    IdCodeType,    // Combo1(1)
    ChannelSelect, // Combo1(6)
    AlarmMode,     // Combo1(10)
    Seconds,       // Combo1(3..5): "1".."255"
    Cycle,         // Combo1(9): off, then "1".."255"
};
QStringList alertChoices(AlertList list, const LanguageTexts &texts);
// "M<n>": a code memory in the alert page's ID code list.
QString codeMemoryText(int number);
// Stores the alert record (and AlarmMode) as the alert page shows it.
void showAlertRecord(FeatureEditor &features);

// The entry's text, the first entry's for an index outside the list, empty
// for an empty list (what a list box shows for a stored index).
QString choiceAt(const QStringList &choices, int index);

} // namespace m52t
