/*
 * Keeps one constant table that ties each SetCellData column code to its record member, its
 * editing control, the largest value it may store and its dialog and grid choice lists.
 * channelField turns a code into an entry by subtracting kFirstColumnCode. fieldValue and
 * storeField then go through the entry's pointer-to-member, and choiceTexts builds a list from
 * language text numbers, the tone list or the memories that dialMemories finds. A compile-time
 * check keeps the entries in code order so that subtraction lands on the right one.
 */
#include "channels/channel_fields.h"

#include "app/texts.h"
#include "channels/tone_list.h"
#include "radio_data/document.h"

namespace m52t {

namespace {

using R = ChannelRecord;
using K = FieldKind;
using S = ChoiceSource;

constexpr ChoiceTexts kNoList{};
// Builds a list of language texts. Unused trailing numbers stay 0 and choiceTexts skips them, so
// texts(15040, 15041) gives two entries.
constexpr ChoiceTexts texts(int a, int b, int c = 0, int d = 0)
{
    return {S::Texts, {a, b, c, d}};
}

constexpr int kMaxDialMemory = 16;

// The array holds kLastColumnCode entries because codes start at 1, so entry i describes code i +
// 1. max bounds what storeField keeps: TxPower 3 against max 2 is stored as 0.
constexpr std::array<ChannelField, kLastColumnCode> kFields = {{
    {ColRxFre, nullptr, K::Frequency, 0, kNoList, kNoList},
    {ColTxFre, nullptr, K::Frequency, 0, kNoList, kNoList},
    {ColName, nullptr, K::Text, 0, kNoList, kNoList},
    {ColRxTone, &R::rxTone, K::List, kLastTone, {S::Tones, {15030}}, {S::Tones, {14013}}},
    {ColTxTone, &R::txTone, K::List, kLastTone, {S::Tones, {15030}}, {S::Tones, {14013}}},
    {ColTxPower, &R::txPower, K::List, 2, texts(15044, 15045, 15046), texts(14014, 14015, 14016)},
    {ColScanSkip, &R::scanSkip, K::Check, 1, kNoList, texts(14017, 14018)},
    {ColOptSignal, &R::optSignal, K::List, 1, texts(15030, 15043), texts(14013, 14019)},
    {ColSpacing, &R::spacing, K::List, 2, texts(15040, 15041, 15042), texts(14020, 14021, 14022)},
    {ColPttId, &R::pttId, K::List, 3, texts(15030, 15037, 15038, 15039), kNoList},
    // Four entries, the last of which a channel cannot keep: the edit
    // dialog shows a stored 3 as the first entry and stores that.
    {ColBusyLock, &R::busyLock, K::List, 2, texts(15030, 15031, 15032, 15033), kNoList},
    {ColRevTalkSel, &R::revTalkSel, K::List, 1, texts(15034, 15035), kNoList},
    {ColAutoDial1, &R::autoDial1, K::List, kMaxDialMemory, {S::DialMemories, {14013}}, kNoList},
    {ColEncrypt, &R::encrypt, K::Check, 1, kNoList, kNoList},
    {ColTxInhibit, &R::txInhibit, K::Check, 1, kNoList, kNoList},
    {ColTalkaround, &R::talkaround, K::Check, 1, kNoList, kNoList},
    {ColReverse, &R::reverse, K::Check, 1, kNoList, kNoList},
    {ColWhisper, &R::whisper, K::Check, 1, kNoList, kNoList},
    {ColCompander, &R::compander, K::Check, 1, kNoList, kNoList},
    {ColIdCode, nullptr, K::Text, 0, kNoList, kNoList},
    {ColSigLogic, &R::sigLogic, K::List, 1, texts(15050, 15051), kNoList},
    {ColAutoDial2, &R::autoDial2, K::List, kMaxDialMemory, {S::DialMemories, {14013}}, kNoList},
}};

// The table is indexed by column code.
constexpr bool inCodeOrder()
{
    for (int i = 0; i < int(kFields.size()); ++i)
        if (kFields[i].column != i + kFirstColumnCode)
            return false;
    return true;
}
static_assert(inCodeOrder(), "channel fields out of column code order");

} // namespace

const std::array<ChannelField, kLastColumnCode> &channelFields()
{
    return kFields;
}

const ChannelField *channelField(int column)
{
    // Codes outside 1..22 give nullptr, which every function below turns into 0, false or an empty
    // list.
    if (column < kFirstColumnCode || column > kLastColumnCode)
        return nullptr;
    return &kFields[column - kFirstColumnCode];
}

int fieldValue(const ChannelRecord &r, int column)
{
    const ChannelField *f = channelField(column);
    // Frequencies, name and ID code have no member and read as 0.
    return f && f->member ? r.*(f->member) : 0;
}

bool storeField(ChannelRecord &r, int column, int value)
{
    const ChannelField *f = channelField(column);
    if (!f || !f->member)
        return false;
    // The range test runs on the int before the narrowing cast to qint16, so a large value cannot
    // wrap into range.
    r.*(f->member) = qint16(value < 0 || value > f->max ? 0 : value);
    return true;
}

QStringList choiceTexts(int column, ChoiceStyle style, const LanguageTexts &t,
                        const QVector<int> &dialMemories)
{
    const ChannelField *f = channelField(column);
    if (!f)
        return QStringList();
    const ChoiceTexts &choices = style == ChoiceStyle::Dialog ? f->dialogChoices : f->gridChoices;
    QStringList out;
    switch (choices.source) {
    case ChoiceSource::None: break;
    case ChoiceSource::Texts:
        // Zero numbers are skipped, so a three-text field yields three entries.
        for (int n : choices.numbers)
            if (n != 0)
                out << t.text(n);
        break;
    case ChoiceSource::Tones: out = toneTexts(t.text(choices.numbers[0])); break;
    case ChoiceSource::DialMemories:
        // The first text comes before the memory numbers, so memories start at list index 1: with
        // memories 2 and 5 holding digits, the list is that text, 2, 5.
        out << t.text(choices.numbers[0]);
        for (int m : dialMemories)
            out << QString::number(m);
        break;
    }
    return out;
}

QVector<int> dialMemories(const Document &doc)
{
    QVector<int> out;
    const auto &memories = doc.dtmf.codeMemory;
    // Memories are numbered from 1: index i is memory i + 1, taken only when its len is above 0.
    for (int i = 0; i < int(memories.size()); ++i)
        if (memories[i].len > 0)
            out << i + 1;
    return out;
}

int gridHeaderText(int gridColumn, bool offsetMode)
{
    if (gridColumn == 2 && offsetMode)
        return 14100;
    // Columns 0..10 map to consecutive texts, so column 3 gives 14004.
    return gridColumn >= 0 && gridColumn <= 10 ? 14001 + gridColumn : 0;
}

} // namespace m52t
