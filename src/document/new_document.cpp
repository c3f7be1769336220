/*
 * Builds a fresh document in a workspace: fixed defaults, channel 1 at the middle of the band,
 * dated radio information, then a snapshot. A template named after the model and band code, when
 * it exists, replaces the whole document. Otherwise only the default model takes its feature
 * records, FM presets and test pairs from its band-0 template. Every return comes after a
 * snapshot, or after the copy is set to the loaded document.
 */
#include "document/new_document.h"
#include "app/app_settings.h"
#include "app/user_prompt.h"
#include "channels/channel_editor.h"
#include "document/data_file.h"
#include "document/workspace.h"
#include "radio_data/fixed_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace m52t {

namespace {

// Each record goes back to its default. Then the fields whose start values differ here are set:
// voicePrompt 1, tailElimMode 3, ID code "000" of length 3, and every FM preset {1, empty}.
void resetRecords(Document &doc)
{
    doc.keys = KeySettings(); // long-press times 10, functions 0
    doc.alert = AlertSettings();
    doc.scan = ScanSettings();
    doc.opt = OptFeatures();
    doc.opt.voicePrompt = 1;
    doc.opt.tailElimMode = 3;
    doc.forbidInit = 0;
    doc.message = EmbeddedMessage();
    doc.dtmf = DtmfSettings();
    doc.dtmf.idCode = QStringLiteral("000");
    doc.dtmf.idCodeLen = 3;
    doc.fmPresets.fill(FmPreset{1, QString()});
}

void resetTestPairs(Document &doc)
{
    doc.testPairs = Document::tuningDefaults();
    // Only the first pair departs from the tuning defaults, with both of its frequencies set to
    // the text 43510000.
    doc.testPairs[0] = {QStringLiteral("43510000"), QStringLiteral("43510000")};
}

void resetRadioInfo(RadioInfo &info, const BandState &band, const QString &modelCode,
                    const QDate &today)
{
    info = RadioInfo();
    info.bandCode = qint16(band.bandCode());
    const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
    info.factoryDate = date;
    info.repairDate = date;
    info.stockInDate = date;
    info.salesDate = date;
    info.versionText = QStringLiteral("V2.00");
    info.modelText = modelCode;
    // The batch number opens with the two-digit month: month 3 gives 03-1-E-1.
    info.batchNo = QStringLiteral("%1-1-E-1").arg(today.month(), 2, 10, QLatin1Char('0'));
    info.customerCode = QStringLiteral("001A");
}

// The decimal text of the middle of the band: 440, 446.5, 155.
QString bandMiddle(const BandState &band)
{
    // twice is the sum bandLow + bandHigh. Integer halving, plus ".5" for an odd sum, turns 440 +
    // 453 = 893 into "446.5".
    const int twice = band.bandLow + band.bandHigh;
    return QString::number(twice / 2) + (twice % 2 ? QStringLiteral(".5") : QString());
}

} // namespace

QString templatePath(const AppSettings &settings, const QString &modelCode, int bandCode)
{
    return QDir::cleanPath(settings.templateFolder() + QLatin1Char('/') + modelCode +
                           QLatin1Char('_') + QString::number(bandCode) + QStringLiteral(".dat"));
}

void newDocument(Workspace &ws, const AppSettings &settings, bool initAll, UserPrompt &prompt,
                 const QDate &today)
{
    ws.untitled = true;
    ws.currentFile = QStringLiteral("new.dat");

    Document &doc = ws.doc;
    resetRecords(doc);
    doc.channels.clear();
    addChannel(doc.channels, ws.band, 1, bandMiddle(ws.band));
    resetTestPairs(doc);
    doc.identity.modelCode = ws.band.modelCode;
    doc.identity.bandCode = qint16(ws.band.bandCode());
    resetRadioInfo(ws.radioInfo, ws.band, doc.identity.modelCode, today);
    doc.side = SideRecord();
    // The snapshot is taken before any template, so a missing or unreadable template leaves a
    // complete, snapshotted default document.
    takeSnapshot(ws, settings);

    const QString path = templatePath(settings, ws.band.modelCode, ws.band.bandCode());
    if (QFileInfo::exists(path)) {
        // The template is read into a document that starts from the copy rather than into ws.doc,
        // so a failed read leaves the document as built.
        Document loaded = ws.copy;
        const ReadResult r = readDataFile(path, settings, loaded);
        if (r == ReadResult::WrongSize) {
            prompt.showText(9033, MessageIcon::Exclamation);
            return;
        }
        if (r != ReadResult::Ok)
            return;
        if (!initAll) {
            ChannelRecord first;
            bool found = false;
            // Without initAll only channel 1 survives. If several records carry number 1, the last
            // one is kept; if none does, the table ends empty.
            for (const ChannelRecord &c : loaded.channels.records())
                if (c.channelNo == 1) {
                    first = c;
                    found = true;
                }
            loaded.channels.clear();
            if (found)
                loaded.channels.append(first);
        }
        ws.doc = loaded;
        ws.copy = loaded;
        if (settings.factoryTestMode)
            ws.testData = loaded.fileTestData;
        ws.band.modelCode = readBack(loaded.identity.modelCode);
        ws.band.setBandCode(loaded.identity.bandCode);
        return;
    }

    // Without a matching template, only the default model goes on to look for its band-0 settings
    // template.
    if (ws.band.modelCode != QLatin1String(kModelCode))
        return;
    // Settings template of the default model: features, FM presets and test
    // pairs only; channels, identity and side record stay as built.
    Document settingsTemplate = ws.copy;
    const ReadResult r = readDataFile(templatePath(settings, QLatin1String(kModelCode), 0),
                                      settings, settingsTemplate);
    // A wrong size is reported, but it and every other failure leave the defaults and the first
    // snapshot in place.
    if (r == ReadResult::WrongSize)
        prompt.showText(9033, MessageIcon::Exclamation);
    if (r != ReadResult::Ok)
        return;
    doc.fmPresets = settingsTemplate.fmPresets;
    for (int i = 0; i < Document::kDocumentTestPairs; ++i)
        doc.testPairs[i] = settingsTemplate.testPairs[i];
    doc.opt = settingsTemplate.opt;
    doc.forbidInit = settingsTemplate.forbidInit;
    doc.dtmf = settingsTemplate.dtmf;
    doc.message = settingsTemplate.message;
    doc.keys = settingsTemplate.keys;
    doc.scan = settingsTemplate.scan;
    doc.alert = settingsTemplate.alert;
    // Snapshot again, so the new document is unmodified.
    takeSnapshot(ws, settings);
}

} // namespace m52t
