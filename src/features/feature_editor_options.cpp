/*
 * Connects the optional-feature page's list and check controls, addressed by id, to OptFeatures
 * fields and the document's forbidInit flag. Lists use kListLayout's scale and offset to turn an
 * entry index into a stored value and back. Checks map ids from kOptFirstCheck onto kCheckFields,
 * and OptForbidInit is held apart. optChoices supplies the entry texts, and saveOptFeat only
 * writes values inside a list's count.
 */
#include "app/texts.h"
#include "features/feature_editor.h"
#include "radio_data/document.h"

namespace m52t {

namespace {

// How list Combo1(id) maps its entries to its field: value = index x scale
// + offset, and back (rounded) for showing.
struct OptList {
    qint16 OptFeatures::*field;
    // Number of entries; saveOptFeat refuses indexes at or beyond it.
    int count;
    int scale;
    int offset;
};

// optListIndex and saveOptFeat index this table by list id, so its order must follow the ids.
// Example: totTime entry 2 stores 2 x 15 + 0 = 30 s, and channelGroup entry 0 stores group 1.
const OptList kListLayout[FeatureEditor::kOptLists] = {
    {&OptFeatures::squelchLevel, 10, 1, 0}, // 0..9
    {&OptFeatures::voicePrompt, 3, 1, 0},   {&OptFeatures::tailElimMode, 4, 1, 0},
    {&OptFeatures::batterySave, 4, 1, 0},   {&OptFeatures::totTime, 17, 15, 0}, // Off, 15 .. 240 s
    {&OptFeatures::totPreAlert, 11, 1, 0},  {&OptFeatures::totRekey, 61, 1, 0},
    {&OptFeatures::totReset, 31, 1, 0},     {&OptFeatures::voxLevel, 4, 1, 0},
    {&OptFeatures::voxDelay, 10, 1, 0},     {&OptFeatures::channelGroup, 8, 1, 1}, // groups 1..8
    {&OptFeatures::voiceVolume, 5, 1, 1},                                          // 1..5
};

// Check1(0..5); Check1(6) is ForbidInit, outside the record.
qint16 OptFeatures::*const kCheckFields[FeatureEditor::kOptChecks - 1] = {
    &OptFeatures::voxOn,       &OptFeatures::voxTone,    &OptFeatures::channelLock,
    &OptFeatures::groupSelect, &OptFeatures::wiredClone, &OptFeatures::noSigTailElim,
};

// Example: numbers(15, 240, 15) gives 16 entries, "15" through "240".
QStringList numbers(int first, int last, int step = 1)
{
    QStringList out;
    for (int n = first; n <= last; n += step)
        out << QString::number(n);
    return out;
}

bool isList(int id)
{
    return id >= 0 && id < FeatureEditor::kOptLists;
}

bool isCheck(int id)
{
    return id >= FeatureEditor::kOptFirstCheck &&
        id < FeatureEditor::kOptFirstCheck + FeatureEditor::kOptChecks;
}

} // namespace

QStringList FeatureEditor::optChoices(int id, const LanguageTexts &t)
{
    // This one text serves as the "off" entry of several lists.
    const QString off = t.text(16040);
    switch (id) {
    case OptSquelchLevel: return numbers(0, 9);
    case OptVoicePrompt: return {off, t.text(16042), t.text(16043)};
    case OptTailElimMode: return {t.text(16300), t.text(16301), t.text(16044), t.text(16045)};
    case OptBatterySave: return {off, t.text(16046), t.text(16047), t.text(16048)};
    case OptTotTime: return QStringList{off} + numbers(15, 240, 15);
    case OptTotPreAlert: return QStringList{off} + numbers(1, 10);
    case OptTotRekey: return numbers(0, 60);
    case OptTotReset: return numbers(0, 30);
    case OptVoxLevel: return QStringList{off} + numbers(1, 3);
    case OptVoxDelay: {
        QStringList out;
        for (int i = 0; i < 10; ++i)
            out << QString::number((i + 1) * 0.5, 'f', 1);
        return out;
    }
    case OptChannelGroup: return numbers(1, 8);
    case OptVoiceVolume: return numbers(1, 5);
    default: return {};
    }
}

int FeatureEditor::optListIndex(int id) const
{
    if (!isList(id))
        return -1;
    const OptList &l = kListLayout[id];
    // Example: a stored channelGroup of 3 gives 3 - 1 = 2, the third entry. A stored value with no
    // matching entry can give an index outside the list.
    const int value = document().opt.*l.field - l.offset;
    // A time between two entries shows the nearer one (20 s shows 15 s).
    return l.scale == 1 ? value : qRound(double(value) / l.scale);
}

int FeatureEditor::optCheckValue(int id) const
{
    if (!isCheck(id))
        return 0;
    if (id == OptForbidInit)
        return document().forbidInit;
    // Check ids after kOptFirstCheck map in order onto kCheckFields.
    return document().opt.*kCheckFields[id - kOptFirstCheck];
}

void FeatureEditor::saveOptFeat(int id, int value)
{
    const auto step = editStep(FeatureRecord::OptFeatures);
    Document &doc = document();
    if (isList(id)) {
        const OptList &l = kListLayout[id];
        // An index outside the list leaves the field unchanged.
        if (value < 0 || value >= l.count)
            return;
        doc.opt.*l.field = qint16(value * l.scale + l.offset);
    } else if (isCheck(id)) {
        // Any nonzero value ticks the box, stored as 1.
        const qint16 state = value ? 1 : 0;
        if (id == OptForbidInit)
            doc.forbidInit = state;
        else
            doc.opt.*kCheckFields[id - kOptFirstCheck] = state;
    }
}

} // namespace m52t
