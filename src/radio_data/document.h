#pragma once
// The document: every record the pages edit, as plain data. The workspace
// around it (snapshot, band, image) lives one layer up, in document/.
#include <array>

#include "radio_data/channel_record.h"
#include "radio_data/feature_records.h"
#include "radio_data/identity.h"
#include "radio_data/radio_image.h"

namespace m52t {

struct IdentityRecord {
    QString modelCode; // up to 7 characters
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
    static constexpr int kDocumentTestPairs = 11; // pairs 12..16 are not saved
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
    TestDataRecord fileTestData; // the companion ".ted" data of the file
};

} // namespace m52t
