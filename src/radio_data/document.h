#pragma once
// The document (every record the pages edit) and the workspace around it: the
// saved copy, the model and band in force, the radio image, the radio
// information and the factory test data. No globals: whoever runs a document
// owns its workspace, so a test or a command line can hold several.
#include <array>

#include "channels/channel_record.h"
#include "features/feature_records.h"
#include "radio_data/identity.h"
#include "radio_data/radio_image.h"

namespace m52t {

struct IdentityRecord {
    QString modelCode;         // up to 7 characters
    qint16 bandCode = 0;
    bool operator==(const IdentityRecord &o) const
    {
        return modelCode == o.modelCode && bandCode == o.bandCode;
    }
};

struct SideRecord {
    QString version = QStringLiteral("V200");
    quint8 alarmMode = 1;
};

struct TestDataRecord {
    std::array<quint8, 16> bytes{};
    bool operator==(const TestDataRecord &o) const { return bytes == o.bytes; }
};

struct Document {
    static constexpr int kDocumentTestPairs = 11;   // pairs 12..16 are not saved
    using TestPairs = std::array<TestFreqPair, 16>;

    // Pairs 12..16 (the five-point tuning) as a new document holds them; the
    // others empty. A workspace that only opens a file still sends the same
    // tuning as the window would.
    static TestPairs tuningDefaults();

    QString version = QStringLiteral("V200");
    ChannelTable channels;
    std::array<FmPreset, 20> fmPresets;
    TestPairs testPairs = tuningDefaults();
    IdentityRecord identity;
    OptFeatures opt;
    qint16 forbidInit = 0;
    DtmfSettings dtmf;
    EmbeddedMessage message;
    KeySettings keys;
    AlertSettings alert;
    ScanSettings scan;
    SideRecord side;
    TestDataRecord fileTestData;   // the companion ".ted" data of the file
};

struct Workspace {
    Document doc;
    Document copy;                 // DocumentCopy: the snapshot
    BandState band;                // ModelCode, BandText, BandLow, BandHigh
    RadioImage image;
    // The radio's memory as last read (erased when nothing was read): the
    // bytes no record owns go back to the radio as they came.
    RadioImage lastRead{0xFF};
    RadioInfo radioInfo;
    QByteArray radioInfoArea = QByteArray(496, char(0xFF));
    TestDataRecord testData;       // TestDataRecord of the link
    std::array<bool, 4> statusFlags{};   // bits 3..0 of the radio's StatusFlags
    QString currentFile = QStringLiteral("new.dat");
    bool untitled = true;
};

} // namespace m52t
