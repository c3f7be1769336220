/*
 * Brings each feature page's stored record into a form its controls can show, and supplies the
 * entry texts for the scan and alert pages. Each show function reads a stored value, falls back to
 * the first offered entry when that value is not offered, and writes the result back through the
 * FeatureEditor setters. The document then holds exactly what the page displays. Channel
 * references are shown group first, then position, through showChannelRef.
 */
#include "features/page_rules.h"

#include "app/texts.h"
#include "features/feature_editor.h"
#include "radio_data/document.h"

namespace m52t {

namespace {

QStringList tenths(int first, int count)
{
    QStringList out;
    for (int v = first; v < first + count; ++v)
        out << QString::number(v / 10.0, 'f', 1);
    return out;
}

QStringList numbers(int first, int last)
{
    QStringList out;
    for (int v = first; v <= last; ++v)
        out << QString::number(v);
    return out;
}

// A channel reference as its two boxes show it: the stored group when it has
// channels, else the first group that has; the stored position when the
// group has a channel there, else the group's first.
template <typename SetGroup, typename SetPosition>
void showChannelRef(const FeatureEditor &f, const quint8 &group, const quint8 &position,
                    SetGroup setGroup, SetPosition setPosition)
{
    const QVector<int> groups = f.channelGroups();
    // With no channels at all, groups is empty and 0 is set.
    setGroup(groups.contains(group) ? int(group) : groups.value(0, 0));
    // group and position are references into the document, so after setGroup they read what that
    // setter stored. The positions therefore come from the group now held.
    const QVector<int> positions = f.groupPositions(group);
    setPosition(positions.contains(position) ? int(position) : positions.value(0, 0));
}

} // namespace

QString choiceAt(const QStringList &choices, int index)
{
    if (choices.isEmpty())
        return QString();
    // An index out of range shows the first choice; an empty list gives empty text.
    return index >= 0 && index < choices.size() ? choices.at(index) : choices.first();
}

void showOptRecord(FeatureEditor &f, const LanguageTexts &t)
{
    for (int id = 0; id < FeatureEditor::kOptLists; ++id) {
        const int index = f.optListIndex(id);
        const int count = int(FeatureEditor::optChoices(id, t).size());
        // A stored value with no matching entry is rewritten as entry 0.
        f.saveOptFeat(id, index >= 0 && index < count ? index : 0);
    }
    // VoicePrompt offers only two of its three entries. Any other shown entry becomes the first
    // offered one, and the stored index is the picked entry's place in the full list: 0 or 2.
    const QStringList full = FeatureEditor::optChoices(FeatureEditor::OptVoicePrompt, t);
    const QString shown = choiceAt(full, f.optListIndex(FeatureEditor::OptVoicePrompt));
    const QStringList offered{t.text(16040), t.text(16043)};
    const QString picked = offered.contains(shown) ? shown : offered.first();
    const int index = int(full.indexOf(picked));
    if (index >= 0)
        f.saveOptFeat(FeatureEditor::OptVoicePrompt, index);
    for (int i = 0; i < FeatureEditor::kOptChecks; ++i) {
        const int id = FeatureEditor::kOptFirstCheck + i;
        // This covers OptForbidInit too; any value other than 1 is stored unticked.
        f.saveOptFeat(id, f.optCheckValue(id) == 1 ? 1 : 0);
    }
}

void showDtmfRecord(FeatureEditor &f)
{
    using List = FeatureEditor::DtmfList;
    for (List list : {List::Rate, List::FirstDigitTime, List::FirstDigitDelay, List::StarHashTime,
                      List::DKey, List::CallAlert, List::GroupCode, List::AutoReset}) {
        // Only the number of entries matters here, not their language.
        const int count = int(FeatureEditor::dtmfChoices(list, LanguageTexts()).size());
        const int index = f.dtmfListIndex(list);
        // An out-of-range index is reset to the first entry.
        f.setDtmfChoice(list, index >= 0 && index < count ? index : 0);
    }
    // Side tone counts as on only when it is stored as exactly 1.
    f.setDtmfSideTone(f.document().dtmf.sideTone == 1);
    for (int slot = 0; slot < FeatureEditor::kDtmfCodes; ++slot)
        f.setDtmfCode(slot, f.dtmfCodeText(slot));
}

void showKeyRecord(FeatureEditor &f)
{
    using Box = FeatureEditor::KeyBox;
    for (Box box : {Box::Pf1Long, Box::Pf1Short, Box::Pf2Long, Box::Pf2Short}) {
        const QVector<int> offered = FeatureEditor::keyBoxFunctions(box);
        const int function = f.keyFunction(box);
        // offered.first() is function 0 for every box, because no box excludes it. setKeyFunction
        // may still store 0 for a refused function.
        f.setKeyFunction(box, offered.contains(function) ? function : offered.first());
    }
    const int times = int(FeatureEditor::keyPressTimeChoices().size());
    for (bool alarmKey : {false, true}) {
        const int index = f.keyPressTimeIndex(alarmKey);
        // Times outside 1.0..2.5 s are reset to 1.0 s.
        f.setKeyPressTime(alarmKey, index >= 0 && index < times ? index : 0);
    }
}

QStringList scanChoices(ScanList list, const LanguageTexts &t)
{
    const QString off = t.text(26030);
    const QString priority = t.text(26002);
    const QString plus = QStringLiteral(" + ");
    switch (list) {
    case ScanList::ScanMode: return {off, t.text(26031)};
    case ScanList::PriorityMode:
        // Example: entry 3 combines both priority names joined by " + ".
        return {off, priority + QLatin1Char('1'), priority + QLatin1Char('2'),
                priority + QStringLiteral("1 + ") + priority + QLatin1Char('2')};
    case ScanList::RevertAll:
        // Index i of this list is the stored RevertChannel i.
        return {t.text(26032),
                t.text(26032) + plus + t.text(26033),
                priority + QLatin1Char('1'),
                priority + QLatin1Char('2'),
                t.text(26034),
                t.text(26035),
                priority + QStringLiteral("1 + ") + t.text(26033),
                priority + QStringLiteral("2 + ") + t.text(26033)};
    // One stored unit per 0.1 s: look-back shows 0.5 to 5.0 s and resume delay shows 0.1 to 5.0 s,
    // matching setScanField's ranges.
    case ScanList::LookBack: return tenths(5, 46);
    case ScanList::ResumeDelay: return tenths(1, 50);
    }
    return {};
}

// An entry index is the stored value minus this number, so a look-back of 5 is entry 0.
int scanTimeFirst(ScanList list)
{
    return list == ScanList::LookBack ? 5 : 1;
}

void showScanRecord(FeatureEditor &f)
{
    using F = FeatureEditor::ScanField;
    const ScanSettings &s = f.document().scan;
    // The operations store the first entry's value for one out of range.
    f.setScanField(F::ScanMode, s.scanMode);
    // Priority mode is set before the revert channel because setting it may already reset that
    // channel.
    f.setScanField(F::PriorityMode, s.priorityMode);
    showChannelRef(
        f, s.priority1Group, s.priority1Channel, [&f](int g) { f.setPriorityGroup(1, g); },
        [&f](int p) { f.setPriorityPosition(1, p); });
    showChannelRef(
        f, s.priority2Group, s.priority2Channel, [&f](int g) { f.setPriorityGroup(2, g); },
        [&f](int p) { f.setPriorityPosition(2, p); });
    // s refers into the document, so s.revertChannel here is the value left after the priority
    // mode was set.
    const QVector<int> offered = FeatureEditor::revertChoices(s.priorityMode);
    f.setScanField(F::RevertChannel,
                   offered.contains(s.revertChannel) ? int(s.revertChannel) : offered.first());
    f.setScanField(F::LookBackA, s.lookBackA);
    f.setScanField(F::LookBackB, s.lookBackB);
    f.setScanField(F::RxResumeDelay, s.rxResumeDelay);
    f.setScanField(F::TxResumeDelay, s.txResumeDelay);
    // A check box shows a value above 1 unticked.
    f.setScanField(F::ScanEntryTone, s.scanEntryTone == 1 ? 1 : 0);
}

QStringList alertChoices(AlertList list, const LanguageTexts &t)
{
    switch (list) {
    case AlertList::AlarmType: return {t.text(27030), t.text(27031), t.text(27032), t.text(27033)};
    case AlertList::ShownType: {
        const QStringList types = alertChoices(AlertList::AlarmType, t);
        QStringList shown;
        // The texts of the offered types, in offered order; a type number with no text gives an
        // empty string.
        for (int type : FeatureEditor::offeredAlarmTypes())
            shown << types.value(type);
        return shown;
    }
    case AlertList::IdCodeType: return {t.text(27037), t.text(27038)};
    case AlertList::ChannelSelect: return {t.text(27034), t.text(27035)};
    case AlertList::AlarmMode: return {t.text(26030), t.text(26031)};
    case AlertList::Seconds: return numbers(1, 255);
    case AlertList::Cycle: return QStringList{t.text(27036)} + numbers(1, 255);
    }
    return {};
}

QString codeMemoryText(int number)
{
    // Example: 3 gives "M3".
    return QLatin1Char('M') + QString::number(number);
}

void showAlertRecord(FeatureEditor &f)
{
    using F = FeatureEditor::AlertField;
    const Document &doc = f.document();
    const AlertSettings &a = doc.alert;
    // A type the page does not offer shows (and stores) the first offered.
    const QVector<int> offered = FeatureEditor::offeredAlarmTypes();
    f.setAlertField(F::AlarmType,
                    offered.contains(a.alarmType) ? int(a.alarmType) : offered.first());
    // The ID code type is set first. The code is picked from filled memories only when the stored
    // type is 1; otherwise it falls back to 0.
    f.setAlertField(F::IdCodeType, a.idCodeType);
    const QVector<int> memories = a.idCodeType == 1 ? f.filledCodeMemories() : QVector<int>();
    f.setAlertField(F::AlarmIdCode,
                    memories.contains(a.alarmIdCode) ? int(a.alarmIdCode) : memories.value(0, 0));
    f.setAlertField(F::AlarmTime, a.alarmTime);
    f.setAlertField(F::AlarmTxTime, a.alarmTxTime);
    f.setAlertField(F::AlarmRxTime, a.alarmRxTime);
    f.setAlertField(F::AlarmChannelSelect, a.alarmChannelSelect);
    showChannelRef(
        f, a.emergencyGroup, a.emergencyChannel, [&f](int g) { f.setEmergencyGroup(g); },
        [&f](int p) { f.setEmergencyPosition(p); });
    f.setAlertField(F::AlarmCycle, a.alarmCycle);
    // AlarmMode lives in the side record but is set through the same alert setter.
    f.setAlertField(F::AlarmMode, doc.side.alarmMode);
}

} // namespace m52t
