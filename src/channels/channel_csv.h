#pragma once
// Channels as CSV text, in two layouts:
// - the generic channel layout that spreadsheets and other radio programming
//   tools read (Location, Name, Frequency, Duplex, Offset, Tone, ...), which
//   carries what those tools know about a channel: frequencies, tones,
//   spacing as FM/NFM, scan skip, power and transmit inhibit ("off");
// - the native layout, one column per ChannelRecord field under the field's
//   name, for lossless round trips.
// An import recognises the layout from the header, builds the new channel
// table through the channel write path (so every value gets the checks of a
// typed one) and replaces the document's channels only when it is complete.
// Rows that the radio cannot hold as written are skipped and reported by
// line number; nothing is silently moved.
#include <QByteArray>
#include <QString>
#include <QVector>

#include "radio_data/channel_record.h"

namespace m52t {

struct BandState;
struct Document;
class ChannelEditor;
class LanguageTexts;

enum class ChannelCsvLayout {
    Generic,
    Native,
};

// The header line of each layout, as written.
QString channelCsvHeader(ChannelCsvLayout layout);

// The channels as CSV (UTF-8, CRLF line ends): the generic layout in channel
// number order, the native layout in table order.
QByteArray exportChannelsCsv(const ChannelTable &table, ChannelCsvLayout layout);

// One row the import did not take as written: its line in the file (the
// header is line 1), a language text with %1 and the value it names.
struct CsvRowNote {
    int line = 0;
    int textNumber = 0;
    QString value;
};

struct ChannelCsvImport {
    // 0 when the file was read; else the language text saying why nothing
    // was imported (not a channel list, no row importable).
    int refusedText = 0;
    ChannelCsvLayout layout = ChannelCsvLayout::Generic;
    int imported = 0;
    QVector<CsvRowNote> skipped;
    // Rows taken whose frequency the write path moved onto the step grid.
    QVector<CsvRowNote> moved;

    bool ok() const { return refusedText == 0; }
};

// Builds a channel table from CSV text under the band in force. `existing`
// is the table being replaced: a native row that matches one of its
// channels keeps that channel's stored texts as they are, so a round trip
// gives the same bytes. Does not touch any document.
ChannelCsvImport readChannelsCsv(const QByteArray &csv, const BandState &band,
                                 const ChannelTable &existing, ChannelTable &out);

// Replaces the channels of the editor's document with the CSV's rows, as one
// edit: the scan and alert references are re-validated once and the views
// re-show everything. A refused file leaves the document untouched.
ChannelCsvImport importChannelsCsv(const QByteArray &csv, ChannelEditor &editor, Document &doc,
                                   const BandState &band);

// The report of an import: how many channels came in, then one line per
// skipped or moved row ("line 7: ...").
QString channelCsvReport(const ChannelCsvImport &result, const LanguageTexts &texts);

} // namespace m52t
