#pragma once
// The channel field table: for every column code of SetCellData, the field
// of ChannelRecord it edits, the kind of control that edits it and the texts
// of its choice list. The write path, the grid, the edit dialog and the batch
// window all read it, so a field is described in one place.
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

#include "radio_data/channel_record.h"

namespace m52t {

class LanguageTexts;
struct Document;

// Column codes of SetCellData. Stored habits and the help pages know these
// numbers; they never change.
enum ChannelColumn : int {
    ColRxFre = 1,
    ColTxFre = 2, // absolute TX, or the signed shift when UseOffset is on
    ColName = 3,  // no field in the record: accepted, no effect
    ColRxTone = 4,
    ColTxTone = 5,
    ColTxPower = 6,
    ColScanSkip = 7,
    ColOptSignal = 8,
    ColSpacing = 9,
    ColPttId = 10,
    ColBusyLock = 11,
    ColRevTalkSel = 12,
    ColAutoDial1 = 13,
    ColEncrypt = 14,
    ColTxInhibit = 15,
    ColTalkaround = 16,
    ColReverse = 17,
    ColWhisper = 18,
    ColCompander = 19,
    ColIdCode = 20, // no field in the record: accepted, no effect
    ColSigLogic = 21,
    ColAutoDial2 = 22,
};
constexpr int kFirstColumnCode = ColRxFre;
constexpr int kLastColumnCode = ColAutoDial2;

// How the edit dialog edits a field.
enum class FieldKind {
    Frequency, // a text box holding MHz (RX, TX or shift)
    Text,      // a text box whose input the record does not keep
    List,      // a combo box: the value is a list index or a memory number
    Check,     // a check box: 0 or 1
};

// Where the entries of a choice list come from.
enum class ChoiceSource {
    None,         // the field has no list
    Texts,        // the language texts of `numbers`, in index order
    Tones,        // the tone list, entry 0 showing text numbers[0]
    DialMemories, // text numbers[0], then the numbers of the DTMF code
                  // memories that hold digits
};

struct ChoiceTexts {
    ChoiceSource source = ChoiceSource::None;
    std::array<int, 4> numbers{}; // language text numbers; 0 ends the list
};

// Which of a field's two lists: the edit dialog and the batch window offer
// the long texts, the grid the short ones of its narrow cells.
enum class ChoiceStyle {
    Dialog,
    Grid
};

struct ChannelField {
    ChannelColumn column;
    qint16 ChannelRecord::*member; // nullptr: frequencies, name and ID code
    FieldKind kind;
    int max; // largest value stored; beyond it 0 is stored
    ChoiceTexts dialogChoices;
    ChoiceTexts gridChoices; // None for the fields the grid does not show
};

// The field of a column code, nullptr for a code outside 1..22.
const ChannelField *channelField(int column);
// Every field, in column code order.
const std::array<ChannelField, kLastColumnCode> &channelFields();

// The value of a small field of the record, 0 for a code without one.
int fieldValue(const ChannelRecord &r, int column);
// Stores a value in the small field, 0 when it lies outside 0..max, so a bad
// index can never spill into the neighbouring bits of the channel slot.
// Returns false for a code without a field. No dependent rule runs here.
bool storeField(ChannelRecord &r, int column, int value);

// The entries of a field's choice list in index order. dialMemories are the
// DTMF code memory numbers (1..16) that hold digits, used by the auto-dial
// lists. Empty for a field without a list of that style.
QStringList choiceTexts(int column, ChoiceStyle style, const LanguageTexts &texts,
                        const QVector<int> &dialMemories = {});
// The language text of the channel grid's header over column 0..10 (the
// position, RX, TX, name, the six choice fields, ">>"); the TX column is the
// signed shift in offset mode. 0 for another column.
int gridHeaderText(int gridColumn, bool offsetMode);

// The numbers (1..16, ascending) of the document's DTMF code memories that
// hold at least one digit: what an auto-dial list offers after its "off".
QVector<int> dialMemories(const Document &doc);

} // namespace m52t
