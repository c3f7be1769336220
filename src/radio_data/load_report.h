#pragma once
// Channel records a damaged file or radio can hold and the program cannot
// use: a number outside 1..128 or used twice (the grid could never show or
// edit it), a receive frequency that is not a frequency. Opening a file drops
// them; a read keeps them. Either way the user is told once.
#include <QList>
#include <QString>

namespace m52t {

class ChannelTable;
class LanguageTexts;

struct LoadReport {
    int numberedOutside = 0; // records numbered outside 1..128
    int numberedTwice = 0;   // records whose number an earlier record has
    QList<int> badReceive;   // channel numbers whose RX is not a frequency

    int count() const { return numberedOutside + numberedTwice + int(badReceive.size()); }
    bool isEmpty() const { return count() == 0; }
};

// An RX that is neither blank (empty or "FFFFFFFF") nor one to eight
// decimal digits: letters from a damaged file, or more than eight digits
// (1000 MHz and above) from a radio's slot.
bool isDamagedReceive(const QString &rxFre);

// Opening a file: drops the records above from the table, in place.
LoadReport dropDamagedChannels(ChannelTable &table);
// After a read: the channels whose RX is not a frequency; they stay.
LoadReport damagedReadChannels(const ChannelTable &table);

// The one message that tells of the report: what a file lost (#9090 with a
// line per reason) or which channels of a read are damaged (#9095). Empty
// for an empty report.
QString loadReportText(const LoadReport &report, const LanguageTexts &texts, bool fromRadio);

} // namespace m52t
