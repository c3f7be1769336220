#pragma once
// The workspace around the document: the saved copy, the model and band in
// force, the radio image, the radio information and the factory test data. No
// globals: whoever runs a document owns its workspace, so a test or a command
// line can hold several.
#include <array>

#include <QByteArray>
#include <QString>

#include "radio_data/document.h"
#include "radio_data/identity.h"
#include "radio_data/radio_image.h"

namespace m52t {

struct Workspace {
    Document doc;
    Document copy;  // DocumentCopy: the snapshot
    BandState band; // ModelCode, BandText, BandLow, BandHigh
    RadioImage image;
    // The radio's memory as last read (erased when nothing was read): the
    // bytes no record owns go back to the radio as they came.
    RadioImage lastRead{0xFF};
    RadioInfo radioInfo;
    QByteArray radioInfoArea = QByteArray(496, char(0xFF));
    TestDataRecord testData;           // TestDataRecord of the link
    std::array<bool, 4> statusFlags{}; // bits 3..0 of the radio's StatusFlags
    QString currentFile = QStringLiteral("new.dat");
    bool untitled = true;
};

} // namespace m52t
