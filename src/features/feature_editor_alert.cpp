/*
 * Implements the alert page's operations. Each one opens an Alert edit step, brings its value into
 * range, stores it in the alert settings (or in the side record's alarm mode) and keeps the alarm
 * ID code pointing at a filled DTMF code memory. The DTMF operations call codeMemoriesEdited when
 * a memory is emptied or filled; it re-applies that rule and tells the views.
 */
#include "features/feature_editor.h"
#include "radio_data/document.h"

namespace m52t {

namespace {

quint8 inRange(int value, int low, int high, int fallback)
{
    // Example: inRange(300, 1, 255, 1) gives 1. The test runs on the int before the narrowing to
    // quint8, which would turn 300 into 44.
    return quint8(value >= low && value <= high ? value : fallback);
}

} // namespace

QVector<int> FeatureEditor::offeredAlarmTypes()
{
    // Type 1 (silent) is kept in the record but not offered.
    return {0, 2, 3};
}

QVector<int> FeatureEditor::filledCodeMemories() const
{
    QVector<int> filled;
    const auto &memories = m_doc.dtmf.codeMemory;
    for (int i = 0; i < int(memories.size()); ++i)
        if (memories[i].len > 0)
            filled << i + 1;
    return filled;
}

bool FeatureEditor::normalizeAlarmIdCode()
{
    AlertSettings &a = m_doc.alert;
    quint8 code = 0;
    if (a.idCodeType == 1) {
        const QVector<int> filled = filledCodeMemories();
        if (filled.contains(a.alarmIdCode))
            code = a.alarmIdCode;
        else if (!filled.isEmpty())
            code = quint8(filled.first());
    }
    const bool changed = code != a.alarmIdCode;
    a.alarmIdCode = code;
    return changed;
}

void FeatureEditor::setAlertField(AlertField field, int value)
{
    const auto step = editStep(FeatureRecord::Alert);
    AlertSettings &a = m_doc.alert;
    switch (field) {
    // Type 1 is accepted here even though offeredAlarmTypes leaves it out.
    case AlertField::AlarmType: a.alarmType = inRange(value, 0, 3, 0); break;
    case AlertField::IdCodeType:
        a.idCodeType = inRange(value, 0, 1, 0);
        normalizeAlarmIdCode();
        break;
    case AlertField::AlarmIdCode:
        a.alarmIdCode = inRange(value, 0, 16, 0);
        normalizeAlarmIdCode();
        break;
    case AlertField::AlarmTime: a.alarmTime = inRange(value, 1, 255, 1); break;
    case AlertField::AlarmTxTime: a.alarmTxTime = inRange(value, 1, 255, 1); break;
    case AlertField::AlarmRxTime: a.alarmRxTime = inRange(value, 1, 255, 1); break;
    case AlertField::AlarmChannelSelect: a.alarmChannelSelect = inRange(value, 0, 1, 0); break;
    case AlertField::AlarmCycle: a.alarmCycle = inRange(value, 0, 255, 0); break;
    case AlertField::AlarmMode: m_doc.side.alarmMode = inRange(value, 0, 1, 0); break;
    }
}

void FeatureEditor::setEmergencyGroup(int group)
{
    const auto step = editStep(FeatureRecord::Alert);
    storeRefGroup(m_doc.alert.emergencyGroup, m_doc.alert.emergencyChannel, group);
}

void FeatureEditor::setEmergencyPosition(int position)
{
    const auto step = editStep(FeatureRecord::Alert);
    storeRefPosition(m_doc.alert.emergencyGroup, m_doc.alert.emergencyChannel, position);
}

void FeatureEditor::codeMemoriesEdited()
{
    const auto step = editStep(FeatureRecord::Alert);
    // The alert views are told only when the ID code moved; the lists of code memories are always
    // rebuilt.
    if (normalizeAlarmIdCode())
        notifyRecordChanged(FeatureRecord::Alert);
    notifyCodeMemoriesChanged();
}

} // namespace m52t
