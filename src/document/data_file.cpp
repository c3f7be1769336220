/*
 * Converts a Document to and from the fixed-size binary data file, and opens and saves it together
 * with its companion files. Writer and Reader append and consume little-endian 16-bit values,
 * single bytes and fixed-width texts in one strict order, so serializeDocument and parseDocument
 * must follow each other field for field. openDocument checks the 4-byte version at the start of
 * the file, reads the whole file through readDataFile into a copy, and then sets both ws.doc and
 * the ws.copy snapshot; isModified compares those two to detect unsaved edits. saveDocument writes
 * the side file (and the .ted file in factory test mode) before the data file, and puts the
 * companions back if the data file fails.
 */
#include "document/data_file.h"
#include "app/app_settings.h"
#include "app/file_io.h"
#include "app/user_prompt.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "radio_data/fixed_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace m52t {

namespace {

// One channel in writeChannel's layout takes 2+2+8+1+7 = 20 bytes, then 20 i16 fields of 2 bytes
// each: 20 + 40 = 60. The zero padding in serializeDocument must be this same size.
constexpr int kChannelRecordSize = 60;

class Writer {
public:
    // Low byte first: for example, -2 (0xFFFE) is appended as FE FF.
    void i16(qint16 v) { m_b.append(char(v & 0xFF)).append(char((quint16(v) >> 8) & 0xFF)); }
    void u8(quint8 v) { m_b.append(char(v)); }
    // The size check at the end of serializeDocument relies on each text taking exactly width
    // bytes.
    void text(const QString &t, int width) { m_b.append(fixedField(t, width)); }
    void zeros(int n) { m_b.append(QByteArray(n, '\0')); }
    const QByteArray &bytes() const { return m_b; }

private:
    QByteArray m_b;
};

class Reader {
public:
    explicit Reader(const QByteArray &b) : m_b(b) {}
    qint16 i16()
    {
        // Low byte, then high byte: the bytes FE FF give 0xFFFE, which is returned as -2. Every
        // read relies on parseDocument having checked the total size first.
        const quint16 v = quint8(m_b.at(m_pos)) | (quint16(quint8(m_b.at(m_pos + 1))) << 8);
        m_pos += 2;
        return qint16(v);
    }
    quint8 u8() { return quint8(m_b.at(m_pos++)); }
    QString text(int width)
    {
        // The position advances by the full width, which keeps every later field at its fixed
        // offset.
        const QString t = readBack(fromSingleByte(m_b.mid(m_pos, width)));
        m_pos += width;
        return t;
    }
    void skip(int n) { m_pos += n; }
    int pos() const { return m_pos; }
    bool allZero(int from, int n) const
    {
        const QByteArray part = m_b.mid(from, n);
        // Returns false when the range runs past the end, because mid then returns fewer than n
        // bytes.
        return part.size() == n && part.count('\0') == n;
    }

private:
    const QByteArray &m_b;
    int m_pos = 0;
};

void writeChannel(Writer &w, const ChannelRecord &r)
{
    // This field order is the file layout, and readChannel reads the fields in exactly this order.
    w.i16(r.channelNo);
    w.i16(r.rxBlank);
    w.text(r.rxFre, 8);
    w.u8(r.shiftDir);
    w.text(r.shiftFre, 7);
    for (qint16 v : {r.rxTone,     r.txTone,  r.rxStep,    r.txStep,     r.txInhibit,
                     r.revTalkSel, r.encrypt, r.busyLock,  r.talkaround, r.sigLogic,
                     r.whisper,    r.pttId,   r.spacing,   r.optSignal,  r.compander,
                     r.reverse,    r.txPower, r.autoDial1, r.autoDial2,  r.scanSkip})
        w.i16(v);
}

ChannelRecord readChannel(Reader &r)
{
    ChannelRecord c;
    c.channelNo = r.i16();
    c.rxBlank = r.i16();
    c.rxFre = r.text(8);
    c.shiftDir = r.u8();
    // A new channel's shift is seven NULs and is written so; reading it back
    // as such lets an opened file be saved byte for byte as it came.
    const int shiftAt = r.pos();
    c.shiftFre = r.text(7);
    // Only an all-NUL field is turned back into NULs; a field that reads back empty from any other
    // bytes stays empty.
    if (c.shiftFre.isEmpty() && r.allZero(shiftAt, 7))
        c.shiftFre = QString(7, QChar(0));
    for (qint16 *f : {&c.rxTone,     &c.txTone,  &c.rxStep,    &c.txStep,     &c.txInhibit,
                      &c.revTalkSel, &c.encrypt, &c.busyLock,  &c.talkaround, &c.sigLogic,
                      &c.whisper,    &c.pttId,   &c.spacing,   &c.optSignal,  &c.compander,
                      &c.reverse,    &c.txPower, &c.autoDial1, &c.autoDial2,  &c.scanSkip})
        *f = r.i16();
    return c;
}

// Replaces the last count characters; a path no longer than count is returned unchanged. For
// example, ("a/radio.dat", 3, "NVD") gives "a/radio.NVD".
QString replaceTail(const QString &path, int count, const QString &with)
{
    return path.size() > count ? path.left(path.size() - count) + with : path;
}

// The fixed text as every comparison sees it.
bool sameText(const QString &a, const QString &b)
{
    // Both sides go through readBack, so two texts that differ only in what readBack changes
    // compare equal.
    return readBack(a) == readBack(b);
}

bool sameChannelFields(const ChannelRecord &a, const ChannelRecord &b)
{
    // channelNo is not compared here, because isModified already pairs the records by number
    // through byNumber.
    return sameText(a.rxFre, b.rxFre) && sameText(a.shiftFre, b.shiftFre) &&
        a.shiftDir == b.shiftDir && a.rxTone == b.rxTone && a.txTone == b.txTone &&
        a.rxStep == b.rxStep && a.txStep == b.txStep && a.txInhibit == b.txInhibit &&
        a.revTalkSel == b.revTalkSel && a.encrypt == b.encrypt && a.busyLock == b.busyLock &&
        a.talkaround == b.talkaround && a.sigLogic == b.sigLogic && a.whisper == b.whisper &&
        a.pttId == b.pttId && a.spacing == b.spacing && a.optSignal == b.optSignal &&
        a.compander == b.compander && a.reverse == b.reverse && a.txPower == b.txPower &&
        a.autoDial1 == b.autoDial1 && a.autoDial2 == b.autoDial2 && a.scanSkip == b.scanSkip;
}

bool sameCode(const DtmfCode &a, const DtmfCode &b)
{
    return a.len == b.len && sameText(a.digits, b.digits);
}

bool sameDtmf(const DtmfSettings &a, const DtmfSettings &b)
{
    if (a.dtmfRate != b.dtmfRate || a.firstDigitTime != b.firstDigitTime ||
        a.firstDigitDelay != b.firstDigitDelay || a.starHashTime != b.starHashTime ||
        a.dKeySetting != b.dKeySetting || a.sideTone != b.sideTone ||
        a.callAlertMode != b.callAlertMode || a.groupCode != b.groupCode ||
        a.autoResetTime != b.autoResetTime || a.idCodeLen != b.idCodeLen)
        return false;
    // Only the first idCodeLen characters of the ID code count, and a negative length counts as 0.
    // For example, with idCodeLen 3, "123456" and "123999" compare equal.
    const int n = qMax(0, int(a.idCodeLen));
    if (readBack(a.idCode).left(n) != readBack(b.idCode).left(n))
        return false;
    const auto ca = a.codes();
    const auto cb = b.codes();
    // Exactly 20 codes are compared on each side.
    for (int i = 0; i < 20; ++i)
        if (!sameCode(*ca[i], *cb[i]))
            return false;
    return true;
}

} // namespace

// kMaxChannels channel slots are always written: slots past doc.channels.count() are zero-filled,
// and the count written first tells parseDocument how many slots to keep.
QByteArray serializeDocument(const Document &doc)
{
    Writer w;
    w.text(doc.version, 4);
    w.i16(qint16(doc.channels.count()));
    for (int i = 0; i < ChannelTable::kMaxChannels; ++i) {
        if (i < doc.channels.count())
            writeChannel(w, doc.channels.at(i));
        else
            w.zeros(kChannelRecordSize);
    }
    for (const FmPreset &p : doc.fmPresets) {
        w.i16(p.empty);
        w.text(p.freq, 8);
    }
    // Only the first kDocumentTestPairs pairs are stored, with column two written before column
    // one.
    for (int i = 0; i < Document::kDocumentTestPairs; ++i) {
        w.text(doc.testPairs[i].columnTwoFre, 8);
        w.text(doc.testPairs[i].columnOneFre, 8);
    }
    w.text(doc.identity.modelCode, 7);
    w.i16(doc.identity.bandCode);
    for (qint16 v : doc.opt.fields())
        w.i16(v);
    const DtmfSettings &d = doc.dtmf;
    for (qint16 v : {d.dtmfRate, d.firstDigitTime, d.firstDigitDelay, d.starHashTime, d.dKeySetting,
                     d.sideTone, d.callAlertMode, d.groupCode, d.autoResetTime})
        w.i16(v);
    w.text(d.idCode, 10);
    w.i16(d.idCodeLen);
    for (const DtmfCode *c : d.codes()) {
        w.i16(c->len);
        w.text(c->digits, 16);
    }
    for (const QString &line : doc.message.lines)
        w.text(line, 16);
    for (qint16 v : doc.keys.fields())
        w.i16(v);
    for (quint8 v : doc.alert.fields())
        w.u8(v);
    for (quint8 v : doc.scan.fields())
        w.u8(v);
    // ForbidInit is the last field; a file in the short layout ends just before it.
    w.i16(doc.forbidInit);
    // Q_ASSERT checks only in debug builds that the layout adds up to kDataFileSize.
    Q_ASSERT(w.bytes().size() == kDataFileSize);
    return w.bytes();
}

// On a size that is neither layout, returns false before touching doc. Otherwise it overwrites
// every field it reads and leaves the others as they were.
bool parseDocument(const QByteArray &bytes, Document &doc)
{
    if (bytes.size() != kDataFileSize && bytes.size() != kShortDataFileSize)
        return false;
    Reader r(bytes);
    doc.version = r.text(4);
    // A stored count outside 0..kMaxChannels is clamped: for example, -3 keeps no channels. Every
    // slot is still read, so later fields stay at their offsets.
    const int count = qBound(0, int(r.i16()), ChannelTable::kMaxChannels);
    doc.channels.clear();
    for (int i = 0; i < ChannelTable::kMaxChannels; ++i) {
        const ChannelRecord c = readChannel(r);
        if (i < count)
            doc.channels.append(c);
    }
    // The number of presets read comes from the size of doc.fmPresets, matching the loop in
    // serializeDocument.
    for (FmPreset &p : doc.fmPresets) {
        p.empty = r.i16();
        p.freq = r.text(8);
    }
    for (int i = 0; i < Document::kDocumentTestPairs; ++i) {
        doc.testPairs[i].columnTwoFre = r.text(8);
        doc.testPairs[i].columnOneFre = r.text(8);
    }
    doc.identity.modelCode = r.text(7);
    doc.identity.bandCode = r.i16();
    std::array<qint16, OptFeatures::kFieldCount> opt;
    for (qint16 &v : opt)
        v = r.i16();
    doc.opt.setFields(opt);
    DtmfSettings &d = doc.dtmf;
    for (qint16 *f :
         {&d.dtmfRate, &d.firstDigitTime, &d.firstDigitDelay, &d.starHashTime, &d.dKeySetting,
          &d.sideTone, &d.callAlertMode, &d.groupCode, &d.autoResetTime})
        *f = r.i16();
    d.idCode = r.text(10);
    d.idCodeLen = r.i16();
    for (DtmfCode *c : d.codes()) {
        c->len = r.i16();
        c->digits = r.text(16);
    }
    for (QString &line : doc.message.lines)
        line = r.text(16);
    // These array sizes must match the fields() lists that serializeDocument writes, or every
    // later field shifts.
    std::array<qint16, 6> keys;
    for (qint16 &v : keys)
        v = r.i16();
    doc.keys.setFields(keys);
    std::array<quint8, 10> alert;
    for (quint8 &v : alert)
        v = r.u8();
    doc.alert.setFields(alert);
    std::array<quint8, 12> scan;
    for (quint8 &v : scan)
        v = r.u8();
    doc.scan.setFields(scan);
    // The short layout has no ForbidInit: it reads as off.
    doc.forbidInit = bytes.size() == kDataFileSize ? r.i16() : qint16(0);
    return true;
}

namespace {

// "radio.dat" swaps its extension; any other name ("ab", "a.data") keeps it
// and gets the companion's, so the companion always lands beside the file.
bool hasThreeLetterExtension(const QString &dataFile)
{
    // "radio.dat" passes: it has 9 characters and a '.' at index 5. "a.data" fails because index 2
    // is 'd'. "ab" fails as too short.
    const QString name = QFileInfo(dataFile).fileName();
    return name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('.') &&
        !name.right(3).contains(QLatin1Char('.'));
}

} // namespace

QString sideFilePath(const QString &dataFile)
{
    // For example, "radio.dat" gives "radio.NVD" and "ab" gives "ab.NVD".
    return hasThreeLetterExtension(dataFile) ? replaceTail(dataFile, 3, QStringLiteral("NVD"))
                                             : dataFile + QStringLiteral(".NVD");
}

QString companionTestDataPath(const QString &dataFile)
{
    // Four characters are replaced, dot included: "radio.dat" gives "radio.ted", while "a.data"
    // gives "a.data.ted".
    return hasThreeLetterExtension(dataFile) ? replaceTail(dataFile, 4, QStringLiteral(".ted"))
                                             : dataFile + QStringLiteral(".ted");
}

SideRecord readSideFile(const QString &path)
{
    SideRecord side;
    QFile f(path);
    // A file that fails to open or has the wrong size yields a default SideRecord rather than an
    // error, and readDataFile uses that result as it is.
    if (!f.open(QIODevice::ReadOnly) || f.size() != kSideFileSize)
        return side;
    const QByteArray b = f.readAll();
    // This second check also catches a short read after the size matched.
    if (b.size() != kSideFileSize)
        return side;
    side.version = readBack(fromSingleByte(b.left(4)));
    // The layout is the version text in bytes 0..3, then the alarm mode in byte 4.
    side.alarmMode = quint8(b[4]);
    return side;
}

QByteArray serializeSide(const SideRecord &side)
{
    // Produces the same layout that readSideFile reads.
    QByteArray b = fixedField(side.version, 4);
    b.append(char(side.alarmMode));
    return b;
}

bool loadTestDataFile(const QString &path, TestDataRecord &record)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Only the first 16 bytes are read, so a longer file is accepted. A shorter one returns false
    // and leaves record untouched.
    const QByteArray b = f.read(16);
    if (b.size() != 16)
        return false;
    for (int i = 0; i < 16; ++i)
        record.bytes[i] = quint8(b[i]);
    return true;
}

bool saveTestDataFile(const QString &path, const TestDataRecord &record, QString *error)
{
    // Writes exactly the 16 bytes that loadTestDataFile reads back.
    return writeFileAtomically(
        path, QByteArray(reinterpret_cast<const char *>(record.bytes.data()), 16), error);
}

QString fileErrorDetail(const QString &path, const QString &reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

void takeSnapshot(Workspace &ws, const AppSettings &settings)
{
    // The snapshot takes the identity in force from ws.band, so a save and isModified both see the
    // model and band codes that a save would write.
    ws.doc.identity.modelCode = ws.band.modelCode;
    ws.doc.identity.bandCode = qint16(ws.band.bandCode());
    ws.copy = ws.doc;
    // Test data becomes part of the snapshot only in factory test mode, which is the only mode in
    // which isModified compares it.
    if (settings.factoryTestMode)
        ws.copy.fileTestData = ws.testData;
}

bool isModified(const Workspace &ws, const AppSettings &settings)
{
    // Returns true as soon as any compared part of ws.doc differs from the ws.copy snapshot; texts
    // are compared through readBack.
    const Document &d = ws.doc;
    const Document &c = ws.copy;
    if (d.channels.count() != c.channels.count())
        return true;
    // With equal counts, every saved record must have a live record with the same number, so a
    // renumbered channel counts as a change.
    for (const ChannelRecord &saved : c.channels.records()) {
        const ChannelRecord *live = d.channels.byNumber(saved.channelNo);
        if (!live || !sameChannelFields(*live, saved))
            return true;
    }
    // The identity in force is what a save would write.
    if (readBack(ws.band.modelCode) != readBack(c.identity.modelCode) ||
        ws.band.bandCode() != c.identity.bandCode)
        return true;
    // All four message lines are compared.
    for (int i = 0; i < 4; ++i)
        if (!sameText(d.message.lines[i], c.message.lines[i]))
            return true;
    if (d.keys != c.keys || d.scan != c.scan || d.alert != c.alert)
        return true;
    if (!sameText(d.side.version, c.side.version) || d.side.alarmMode != c.side.alarmMode)
        return true;
    if (d.opt != c.opt || d.forbidInit != c.forbidInit)
        return true;
    for (int i = 0; i < Document::kDocumentTestPairs; ++i)
        if (!sameText(d.testPairs[i].columnOneFre, c.testPairs[i].columnOneFre) ||
            !sameText(d.testPairs[i].columnTwoFre, c.testPairs[i].columnTwoFre))
            return true;
    if (!sameDtmf(d.dtmf, c.dtmf))
        return true;
    if (settings.factoryTestMode && !(ws.testData == c.fileTestData))
        return true;
    return false;
}

// Works on a copy of into and assigns it only on Ok, so every failure leaves into unchanged. A
// missing or odd-sized side file does not fail the read, because readSideFile then gives defaults;
// a missing .ted file is ignored as well.
ReadResult readDataFile(const QString &path, const AppSettings &settings, Document &into,
                        LoadReport *report)
{
    QFile f(path);
    if (!f.exists())
        return ReadResult::Missing;
    if (!f.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    const qint64 size = f.size();
    // The size is checked before anything is read, so a file of any other size never reaches
    // parseDocument.
    if (size != kDataFileSize && size != kShortDataFileSize)
        return ReadResult::WrongSize;
    const QByteArray bytes = f.readAll();
    if (bytes.size() != size)
        return ReadResult::Unreadable;
    Document doc = into;
    if (!parseDocument(bytes, doc))
        return ReadResult::WrongSize;
    // *report is set only once the file has parsed, before the side file is read.
    const LoadReport dropped = dropDamagedChannels(doc.channels);
    if (report)
        *report = dropped;
    doc.side = readSideFile(sideFilePath(path));
    if (settings.factoryTestMode)
        loadTestDataFile(companionTestDataPath(path), doc.fileTestData);
    into = doc;
    return ReadResult::Ok;
}

// Returns Opened only after setting ws.doc, ws.copy, currentFile and untitled. Every other result
// returns after showing its message and leaves ws unchanged.
OpenResult openDocument(Workspace &ws, const AppSettings &settings, const VersionTable &versions,
                        const QString &path, bool keepIdentity, UserPrompt &prompt,
                        const LanguageTexts &texts, const QString &programName,
                        bool *switchedProgram, LoadReport *report)
{
    if (switchedProgram)
        *switchedProgram = false;
    if (report)
        *report = LoadReport();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        prompt.showTextWithDetail(9002, MessageIcon::Critical,
                                  fileErrorDetail(path, f.errorString()));
        return OpenResult::FileError;
    }
    // With keepIdentity the version check is skipped, and further below the file's model and band
    // are replaced by the ones in force.
    if (!keepIdentity) {
        // Only the 4-byte version at the start is read here; after close, readDataFile reads the
        // whole file again.
        const QString version = readBack(fromSingleByte(f.read(4))).trimmed();
        if (!VersionTable::isValidVersion(version)) {
            prompt.showText(9065, MessageIcon::Exclamation);
            return OpenResult::NotADataFile;
        }
        // A valid version that is not paired with this program always ends as OtherVersion,
        // whatever the answer. A yes only tries to start the paired program, and only when
        // programName is set.
        if (!versions.isPaired(QLatin1String(kSoftwareVersion), version)) {
            const bool yes = prompt.askYesNo(
                VersionTable::offerText(texts, QLatin1String(kSoftwareVersion), version, 1),
                MessageIcon::Question);
            if (yes && !programName.isEmpty()) {
                const bool started =
                    versions.startPairedProgram(settings.rootFolder, version, programName, prompt);
                if (switchedProgram)
                    *switchedProgram = started;
            }
            return OpenResult::OtherVersion;
        }
    }
    f.close();

    // Starting from ws.copy means that any field readDataFile does not set keeps its snapshot
    // value.
    Document copy = ws.copy;
    LoadReport dropped;
    switch (readDataFile(path, settings, copy, &dropped)) {
    case ReadResult::Ok: break;
    case ReadResult::WrongSize:
        prompt.showText(9033, MessageIcon::Exclamation);
        return OpenResult::WrongSize;
    // Missing and Unreadable both land here and are shown as a read failure.
    default:
        prompt.showTextWithDetail(
            9002, MessageIcon::Critical,
            fileErrorDetail(path, QStringLiteral("the file could not be read")));
        return OpenResult::FileError;
    }
    // The next save writes this program's version, not the file's.
    copy.version = QLatin1String(kSoftwareVersion);

    // Test pairs 12..16 are not part of a file: they stay as they were.
    for (int i = Document::kDocumentTestPairs; i < int(copy.testPairs.size()); ++i)
        copy.testPairs[i] = ws.doc.testPairs[i];
    ws.copy = copy;
    ws.doc = copy;
    if (settings.factoryTestMode)
        ws.testData = copy.fileTestData;
    // Either way, ws.band and ws.doc.identity agree afterwards. With keepIdentity the band in
    // force is pushed into the document and the snapshot is retaken, so the file opens unmodified.
    // Otherwise the file's codes become the band in force.
    if (keepIdentity) {
        ws.doc.identity.modelCode = ws.band.modelCode;
        ws.doc.identity.bandCode = qint16(ws.band.bandCode());
        takeSnapshot(ws, settings);
    } else {
        ws.band.modelCode = readBack(copy.identity.modelCode);
        ws.band.setBandCode(copy.identity.bandCode);
    }
    ws.currentFile = path;
    ws.untitled = false;
    if (report)
        *report = dropped;
    return OpenResult::Opened;
}

namespace {

// A companion file as it was before a save, to put back when the data file
// itself cannot be written.
struct Previous {
    QString path;
    bool existed = false;
    QByteArray bytes;
};

Previous remember(const QString &path)
{
    // Only a regular file that opens counts as existing. Otherwise restore removes whatever the
    // save put at that path.
    Previous p{path, false, {}};
    QFile f(path);
    if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly)) {
        p.existed = true;
        p.bytes = f.readAll();
    }
    return p;
}

void restore(const Previous &p)
{
    // The result of the restoring write is not reported; the caller reports the original failure
    // instead.
    if (p.existed)
        writeFileAtomically(p.path, p.bytes);
    else
        QFile::remove(p.path);
}

QString notRegularReason(const QString &path)
{
    // Returns empty for a path that does not exist yet or is a regular file, since both can be
    // written as a data file.
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return QString();
    return info.isDir() ? QStringLiteral("it is a folder, not a file")
                        : QStringLiteral("it is a device or pipe, not a regular file");
}

} // namespace

bool saveDocument(Workspace &ws, const AppSettings &settings, const QString &path,
                  UserPrompt &prompt)
{
    // Everything is written from a snapshot taken on a copy of ws, so ws changes only after the
    // data file is written. On any failure, ws keeps its old snapshot, file and identity.
    Workspace snap = ws;
    takeSnapshot(snap, settings);
    const auto fail = [&](const QString &failedPath, const QString &why) {
        // The message names the file the user chose; a companion that failed
        // is named beside it.
        QString detail = fileErrorDetail(path, why);
        // For example, a failed side file for "a/radio.dat" gives the detail "a/radio.dat:
        // <reason> (a/radio.NVD)", with native separators.
        if (failedPath != path)
            detail = fileErrorDetail(
                path, QStringLiteral("%1 (%2)").arg(why, QDir::toNativeSeparators(failedPath)));
        prompt.showTextWithDetail(9002, MessageIcon::Critical, detail);
        return false;
    };
    // Nothing is written beside a target that cannot be a data file.
    const QString refused = notRegularReason(path);
    if (!refused.isEmpty())
        return fail(path, refused);

    // The companions go first and the data file last, whose rename commits
    // the save: a save cut short never pairs a new data file with an old
    // side file. When the data file fails, the companions are put back.
    QVector<Previous> written;
    QString why;
    const QString side = sideFilePath(path);
    written.append(remember(side));
    if (!writeFileAtomically(side, serializeSide(snap.copy.side), &why))
        return fail(side, why);
    if (settings.factoryTestMode) {
        const QString ted = companionTestDataPath(path);
        written.append(remember(ted));
        if (!saveTestDataFile(ted, snap.copy.fileTestData, &why)) {
            // Only the side file has been written at this point, and written.first() is its
            // record.
            restore(written.first());
            return fail(ted, why);
        }
    }
    if (!writeFileAtomically(path, serializeDocument(snap.copy), &why)) {
        // Puts back the side file and, in factory test mode, the .ted file, in that order.
        for (const Previous &p : written)
            restore(p);
        return fail(path, why);
    }
    // Only the identity is copied into ws.doc; the snapshot was taken from ws.doc with that
    // identity, which leaves ws.copy equal to ws.doc.
    ws.doc.identity = snap.doc.identity;
    ws.copy = snap.copy;
    ws.currentFile = path;
    ws.untitled = false;
    return true;
}

} // namespace m52t
