/*
 * Edits the scan record: the scan and priority modes, the revert channel, the look-back and resume
 * times, and two priority channel references, each held as a group and a position. Setters clamp
 * values to fixed ranges, or to channels the document's records hold. They also keep related
 * fields consistent: turning scanning off clears scan key functions, and changing the priority
 * mode drops a revert choice it no longer offers. channelGroups and groupPositions list what the
 * channel records contain.
 */
#include "features/feature_editor.h"
#include "radio_data/document.h"

#include <algorithm>

namespace m52t {

namespace {

// Function 8 needs scanning; the other key functions do not.
constexpr qint16 kScanKeyFunction = 8;

// Example: inRange(60, 5, 50, 5) gives 5, and inRange(20, 5, 50, 5) gives 20.
quint8 inRange(int value, int low, int high, int fallback)
{
    return quint8(value >= low && value <= high ? value : fallback);
}

} // namespace

QVector<int> FeatureEditor::revertChoices(int priorityMode)
{
    // Entries 2 and 6 name priority channel 1, 3 and 7 priority channel 2:
    // offered only while that channel takes part.
    switch (priorityMode) {
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    // Mode 0, and any unknown mode, offer only the entries that name no priority channel.
    default: return {0, 1, 4, 5};
    }
}

QVector<int> FeatureEditor::channelGroups() const
{
    // Each group appears once, in ascending order.
    QVector<int> groups;
    for (const ChannelRecord &r : m_doc.channels.records()) {
        const int g = groupOf(r.channelNo);
        if (!groups.contains(g))
            groups << g;
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

QVector<int> FeatureEditor::groupPositions(int group) const
{
    QVector<int> positions;
    // Only groups 1 to 8 can have positions; any other group gives an empty list.
    if (group < 1 || group > 8)
        return positions;
    for (const ChannelRecord &r : m_doc.channels.records())
        if (groupOf(r.channelNo) == group)
            positions << positionOf(r.channelNo);
    std::sort(positions.begin(), positions.end());
    return positions;
}

void FeatureEditor::setScanField(ScanField field, int value)
{
    const auto step = editStep(FeatureRecord::Scan);
    ScanSettings &s = m_doc.scan;
    switch (field) {
    case ScanField::ScanMode:
        s.scanMode = inRange(value, 0, 1, 0);
        // With scanning off, any key set to the scan function is cleared, matching
        // keyFunctionRefused. The key record is then reported as changed too.
        if (s.scanMode == 0) {
            KeySettings &k = m_doc.keys;
            for (qint16 *key : {&k.pf1Long, &k.pf1Short, &k.pf2Long, &k.pf2Short})
                if (*key == kScanKeyFunction)
                    *key = 0;
            notifyRecordChanged(FeatureRecord::Keys);
        }
        break;
    case ScanField::PriorityMode:
        s.priorityMode = inRange(value, 0, 3, 0);
        // A revert channel the new mode does not offer falls back to 0.
        if (!revertChoices(s.priorityMode).contains(s.revertChannel))
            s.revertChannel = 0;
        break;
    case ScanField::RevertChannel:
        s.revertChannel = revertChoices(s.priorityMode).contains(value) ? quint8(value) : 0;
        break;
    // Out-of-range times store the low end of their range.
    case ScanField::LookBackA: s.lookBackA = inRange(value, 5, 50, 5); break;
    case ScanField::LookBackB: s.lookBackB = inRange(value, 5, 50, 5); break;
    case ScanField::RxResumeDelay: s.rxResumeDelay = inRange(value, 1, 50, 1); break;
    case ScanField::TxResumeDelay: s.txResumeDelay = inRange(value, 1, 50, 1); break;
    case ScanField::ScanEntryTone: s.scanEntryTone = inRange(value, 0, 1, 0); break;
    }
}

void FeatureEditor::setPriorityGroup(int which, int group)
{
    const auto step = editStep(FeatureRecord::Scan);
    ScanSettings &s = m_doc.scan;
    if (which == 1)
        storeRefGroup(s.priority1Group, s.priority1Channel, group);
    else if (which == 2)
        storeRefGroup(s.priority2Group, s.priority2Channel, group);
}

void FeatureEditor::setPriorityPosition(int which, int position)
{
    const auto step = editStep(FeatureRecord::Scan);
    ScanSettings &s = m_doc.scan;
    if (which == 1)
        storeRefPosition(s.priority1Group, s.priority1Channel, position);
    else if (which == 2)
        storeRefPosition(s.priority2Group, s.priority2Channel, position);
}

void FeatureEditor::storeRefGroup(quint8 &group, quint8 &position, int newGroup) const
{
    const QVector<int> positions = groupPositions(newGroup);
    // A group with no channels clears both the group and the position to 0.
    if (positions.isEmpty()) {
        group = 0;
        position = 0;
        return;
    }
    group = quint8(newGroup);
    // A position the new group lacks moves to that group's lowest position.
    if (!positions.contains(position))
        position = quint8(positions.first());
}

void FeatureEditor::storeRefPosition(quint8 group, quint8 &position, int newPosition) const
{
    // A position that is not in the stored group is stored as 0.
    position = groupPositions(group).contains(newPosition) ? quint8(newPosition) : 0;
}

} // namespace m52t
