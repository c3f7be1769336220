/*
 * Flattens the feature records into fixed arrays and back, so codecs and pages can walk their
 * fields by index. Each of the four fields() and setFields() pairs uses one order, so
 * setFields(fields()) leaves a record unchanged, and changing one order without the other swaps
 * members. DtmfSettings::codes hands out pointers to its twenty codes in a fixed order instead of
 * copies.
 */
#include "radio_data/feature_records.h"

namespace m52t {

// Values are passed as stored; neither this nor setFields checks any range.
std::array<qint16, OptFeatures::kFieldCount> OptFeatures::fields() const
{
    return {squelchLevel, voicePrompt, voiceVolume, tailElimMode, batterySave, voxOn,
            voxTone,      channelLock, groupSelect, totPreAlert,  wiredClone,  noSigTailElim,
            totTime,      totRekey,    totReset,    voxLevel,     voxDelay,    channelGroup};
}

void OptFeatures::setFields(const std::array<qint16, kFieldCount> &f)
{
    squelchLevel = f[0];
    voicePrompt = f[1];
    voiceVolume = f[2];
    tailElimMode = f[3];
    batterySave = f[4];
    voxOn = f[5];
    voxTone = f[6];
    channelLock = f[7];
    groupSelect = f[8];
    totPreAlert = f[9];
    wiredClone = f[10];
    noSigTailElim = f[11];
    totTime = f[12];
    totRekey = f[13];
    totReset = f[14];
    voxLevel = f[15];
    voxDelay = f[16];
    channelGroup = f[17];
}

std::array<const DtmfCode *, 20> DtmfSettings::codes() const
{
    // Order: PTT ID start, PTT ID end, stun, kill, then memory code i at index 4 + i. The pointers
    // point into this record and must not outlive it.
    std::array<const DtmfCode *, 20> out{&pttIdBot, &pttIdEot, &stunCode, &killCode};
    for (int i = 0; i < 16; ++i)
        out[4 + i] = &codeMemory[i];
    return out;
}

std::array<DtmfCode *, 20> DtmfSettings::codes()
{
    // Same order as the const version, for editing the codes in place.
    std::array<DtmfCode *, 20> out{&pttIdBot, &pttIdEot, &stunCode, &killCode};
    for (int i = 0; i < 16; ++i)
        out[4 + i] = &codeMemory[i];
    return out;
}

std::array<quint8, 12> ScanSettings::fields() const
{
    // Index 8 to 11 hold the two priority group and channel pairs, group first.
    return {scanMode,       priorityMode,     revertChannel,  lookBackA,
            lookBackB,      rxResumeDelay,    txResumeDelay,  scanEntryTone,
            priority1Group, priority1Channel, priority2Group, priority2Channel};
}

void ScanSettings::setFields(const std::array<quint8, 12> &f)
{
    scanMode = f[0];
    priorityMode = f[1];
    revertChannel = f[2];
    lookBackA = f[3];
    lookBackB = f[4];
    rxResumeDelay = f[5];
    txResumeDelay = f[6];
    scanEntryTone = f[7];
    priority1Group = f[8];
    priority1Channel = f[9];
    priority2Group = f[10];
    priority2Channel = f[11];
}

std::array<quint8, 10> AlertSettings::fields() const
{
    // Entries keep their stored quint8 values; setFields below reads them back in this order.
    return {alarmType,   idCodeType,         alarmIdCode,    alarmTime,        alarmTxTime,
            alarmRxTime, alarmChannelSelect, emergencyGroup, emergencyChannel, alarmCycle};
}

void AlertSettings::setFields(const std::array<quint8, 10> &f)
{
    alarmType = f[0];
    idCodeType = f[1];
    alarmIdCode = f[2];
    alarmTime = f[3];
    alarmTxTime = f[4];
    alarmRxTime = f[5];
    alarmChannelSelect = f[6];
    emergencyGroup = f[7];
    emergencyChannel = f[8];
    alarmCycle = f[9];
}

std::array<qint16, 6> KeySettings::fields() const
{
    return {longPressTime, alarmLongPressTime, pf1Long, pf1Short, pf2Long, pf2Short};
}

void KeySettings::setFields(const std::array<qint16, 6> &f)
{
    longPressTime = f[0];
    alarmLongPressTime = f[1];
    pf1Long = f[2];
    pf1Short = f[3];
    pf2Long = f[4];
    pf2Short = f[5];
}

} // namespace m52t
