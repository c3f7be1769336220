/*
 * Compares channel records member by member and looks channels up by number in the table's
 * insertion-ordered vector. find searches linearly and stops at the first slot with the number, so
 * with a duplicate number the later records are never reached by byNumber or deleteNo.
 */
#include "radio_data/channel_record.h"

namespace m52t {

bool ChannelRecord::operator==(const ChannelRecord &o) const
{
    // Strings compare exactly, so an empty rxFre and "FFFFFFFF" count as different.
    return channelNo == o.channelNo && rxBlank == o.rxBlank && rxFre == o.rxFre &&
        shiftDir == o.shiftDir && shiftFre == o.shiftFre && rxTone == o.rxTone &&
        txTone == o.txTone && rxStep == o.rxStep && txStep == o.txStep &&
        txInhibit == o.txInhibit && revTalkSel == o.revTalkSel && encrypt == o.encrypt &&
        busyLock == o.busyLock && talkaround == o.talkaround && sigLogic == o.sigLogic &&
        whisper == o.whisper && pttId == o.pttId && spacing == o.spacing &&
        optSignal == o.optSignal && compander == o.compander && reverse == o.reverse &&
        txPower == o.txPower && autoDial1 == o.autoDial1 && autoDial2 == o.autoDial2 &&
        scanSkip == o.scanSkip;
}

int ChannelTable::find(int channelNo) const
{
    for (int i = 0; i < m_records.size(); ++i)
        if (m_records[i].channelNo == channelNo)
            return i;
    return -1;
}

const ChannelRecord *ChannelTable::byNumber(int channelNo) const
{
    const int i = find(channelNo);
    return i < 0 ? nullptr : &m_records[i];
}

ChannelRecord *ChannelTable::byNumber(int channelNo)
{
    const int i = find(channelNo);
    return i < 0 ? nullptr : &m_records[i];
}

void ChannelTable::deleteAt(int slot)
{
    // Out-of-range slots, among them the -1 from find, are ignored, so deleting an absent number
    // does nothing.
    if (slot >= 0 && slot < m_records.size())
        m_records.removeAt(slot);
}

void ChannelTable::deleteNo(int channelNo)
{
    deleteAt(find(channelNo));
}

} // namespace m52t
