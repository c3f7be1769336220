#pragma once
// The radio-wide records of the document: optional features, DTMF, scan,
// alert, keys, the embedded message, FM presets, test-frequency pairs and the
// radio information. Texts are held as their readers see them (readBack).
#include <QString>
#include <array>

namespace m52t {

struct OptFeatures {
    qint16 squelchLevel = 0; // 0..9
    qint16 voicePrompt = 0;  // 0..2
    qint16 voiceVolume = 0;  // 1..5
    qint16 tailElimMode = 0; // 0..3
    qint16 batterySave = 0;  // 0..3
    qint16 voxOn = 0;
    qint16 voxTone = 0;
    qint16 channelLock = 0;
    qint16 groupSelect = 0;
    qint16 totPreAlert = 0; // 0..10
    qint16 wiredClone = 0;
    qint16 noSigTailElim = 0;
    qint16 totTime = 0;      // 0, 15, ... 240
    qint16 totRekey = 0;     // 0..60
    qint16 totReset = 0;     // 0..30
    qint16 voxLevel = 0;     // 0..3
    qint16 voxDelay = 0;     // list index 0..9
    qint16 channelGroup = 0; // 1..8

    static constexpr int kFieldCount = 18;
    // The 18 fields in record order (file order).
    std::array<qint16, kFieldCount> fields() const;
    void setFields(const std::array<qint16, kFieldCount> &f);
    bool operator==(const OptFeatures &o) const { return fields() == o.fields(); }
    bool operator!=(const OptFeatures &o) const { return !(*this == o); }
};

struct DtmfCode {
    qint16 len = 0; // 0..16 digits
    QString digits; // up to 16 of 0-9 A-D * #
    bool operator==(const DtmfCode &o) const { return len == o.len && digits == o.digits; }
};

struct DtmfSettings {
    qint16 dtmfRate = 0;
    qint16 firstDigitTime = 0;
    qint16 firstDigitDelay = 0;
    qint16 starHashTime = 0;
    qint16 dKeySetting = 0;
    qint16 sideTone = 0;
    qint16 callAlertMode = 0;
    qint16 groupCode = 0;
    qint16 autoResetTime = 0;
    QString idCode;       // up to 10 digits
    qint16 idCodeLen = 3; // 3..10
    DtmfCode pttIdBot;
    DtmfCode pttIdEot;
    DtmfCode stunCode;
    DtmfCode killCode;
    std::array<DtmfCode, 16> codeMemory;

    // The 20 codes in block and file order: BOT, EOT, stun, kill, memories 1..16.
    std::array<const DtmfCode *, 20> codes() const;
    std::array<DtmfCode *, 20> codes();
};

struct ScanSettings {
    quint8 scanMode = 0;
    quint8 priorityMode = 0;
    quint8 revertChannel = 0;
    quint8 lookBackA = 0;
    quint8 lookBackB = 0;
    quint8 rxResumeDelay = 0;
    quint8 txResumeDelay = 0;
    quint8 scanEntryTone = 0;
    quint8 priority1Group = 0;
    quint8 priority1Channel = 0;
    quint8 priority2Group = 0;
    quint8 priority2Channel = 0;

    std::array<quint8, 12> fields() const; // record (file) order
    void setFields(const std::array<quint8, 12> &f);
    bool operator==(const ScanSettings &o) const { return fields() == o.fields(); }
    bool operator!=(const ScanSettings &o) const { return !(*this == o); }
};

struct AlertSettings {
    quint8 alarmType = 0;
    quint8 idCodeType = 0;
    quint8 alarmIdCode = 0;
    quint8 alarmTime = 0;
    quint8 alarmTxTime = 0;
    quint8 alarmRxTime = 0;
    quint8 alarmChannelSelect = 0;
    quint8 emergencyGroup = 0;
    quint8 emergencyChannel = 0;
    quint8 alarmCycle = 0;

    std::array<quint8, 10> fields() const; // record (file) order
    void setFields(const std::array<quint8, 10> &f);
    bool operator==(const AlertSettings &o) const { return fields() == o.fields(); }
    bool operator!=(const AlertSettings &o) const { return !(*this == o); }
};

struct KeySettings {
    qint16 longPressTime = 10;
    qint16 alarmLongPressTime = 10;
    qint16 pf1Long = 0;
    qint16 pf1Short = 0;
    qint16 pf2Long = 0;
    qint16 pf2Short = 0;

    std::array<qint16, 6> fields() const;
    void setFields(const std::array<qint16, 6> &f);
    bool operator==(const KeySettings &o) const { return fields() == o.fields(); }
    bool operator!=(const KeySettings &o) const { return !(*this == o); }
};

// Four lines of up to 16 characters (as read back: the NUL ends a line).
struct EmbeddedMessage {
    std::array<QString, 4> lines;
    bool operator==(const EmbeddedMessage &o) const { return lines == o.lines; }
};

struct FmPreset {
    qint16 empty = 1;
    QString freq; // 8 digits, 3 before the point
    bool operator==(const FmPreset &o) const { return empty == o.empty && freq == o.freq; }
};

struct TestFreqPair {
    QString columnTwoFre; // 8 digits, or empty / "FFFFFFFF"
    QString columnOneFre;
    bool operator==(const TestFreqPair &o) const
    {
        return columnTwoFre == o.columnTwoFre && columnOneFre == o.columnOneFre;
    }
};

struct RadioInfo {
    qint16 bandCode = 0;
    QString spareText;
    QString serialNo;
    QString factoryDate;
    QString repairDate;
    QString repairReason;
    QString versionText = QStringLiteral("V2.00");
    QString modelText;
    QString salesArea;
    QString batchNo;
    QString customerCode;
    QString dealerCode;
    QString stockInDate;
    QString salesDate;
    QString handledBy;
};

} // namespace m52t
