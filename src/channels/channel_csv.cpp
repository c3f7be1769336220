/*
 * Exports the channel table as CSV, either in a generic column set (Location, Frequency, Duplex,
 * Tone and the rest) or in a native one that holds every record field under its own name, and
 * imports either layout back. Import parses the text, picks the layout from the header names and
 * builds a new table in an Importer's private Document. Generic rows are entered through a private
 * ChannelEditor, so the normal entry rules fit them to band and grid; native rows are
 * range-checked field by field and appended as they are. Each refused row becomes a note with its
 * line and reason, and a generic row whose stored frequencies differ from the file is noted as
 * moved. importChannelsCsv swaps the result into the document as one edit step and moves only the
 * references that lost their channel; channelCsvReport turns the notes into text.
 */
#include "channels/channel_csv.h"

#include "app/app_settings.h"
#include "app/texts.h"
#include "app/user_prompt.h"
#include "channels/channel_editor.h"
#include "channels/channel_fields.h"
#include "channels/freq_rules.h"
#include "channels/tone_list.h"
#include "radio_data/document.h"
#include "radio_data/fixed_text.h"
#include "radio_data/identity.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace m52t {

namespace {

// Report texts.
constexpr int kTextImported = 9100;
constexpr int kTextSkipped = 9101;
constexpr int kTextLine = 9102;
constexpr int kTextOutOfBand = 9103;
constexpr int kTextUnknownTone = 9104;
constexpr int kTextNumberRange = 9091;
constexpr int kTextNumberTwice = 9092;
constexpr int kTextNotNumber = 9105;
constexpr int kTextUnknownMode = 9106;
constexpr int kTextNotChannelList = 9107;
constexpr int kTextNothingImported = 9108;
constexpr int kTextFieldRange = 9109;
constexpr int kTextMoved = 9110;
constexpr int kTextMovedTo = 9111;
constexpr int kTextUnknownDuplex = 9112;

// The generic header. genericRow returns its 21 values in this same order, so the two must change
// together.
const char *const kGenericColumns[] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// The native columns: every field of ChannelRecord under its own name.
enum class NativeKind {
    Number, // a 16-bit field with a range
    RxFre,
    ShiftFre,
    ShiftDir,
    Tone,
};
struct NativeColumn {
    const char *name;
    NativeKind kind;
    qint16 ChannelRecord::*member; // for Number and Tone
    int max;                       // for Number
};
// This order fixes the native header and the field order of nativeRow; import finds columns by
// name, so a file with reordered columns still reads.
const NativeColumn kNativeColumns[] = {
    {"ChannelNo", NativeKind::Number, &ChannelRecord::channelNo, 128},
    {"RxBlank", NativeKind::Number, &ChannelRecord::rxBlank, 1},
    {"RxFre", NativeKind::RxFre, nullptr, 0},
    {"ShiftDir", NativeKind::ShiftDir, nullptr, 2},
    {"ShiftFre", NativeKind::ShiftFre, nullptr, 0},
    {"RxTone", NativeKind::Tone, &ChannelRecord::rxTone, 0},
    {"TxTone", NativeKind::Tone, &ChannelRecord::txTone, 0},
    {"RxStep", NativeKind::Number, &ChannelRecord::rxStep, 2},
    {"TxStep", NativeKind::Number, &ChannelRecord::txStep, 2},
    {"TxInhibit", NativeKind::Number, &ChannelRecord::txInhibit, -ColTxInhibit},
    {"RevTalkSel", NativeKind::Number, &ChannelRecord::revTalkSel, -ColRevTalkSel},
    {"Encrypt", NativeKind::Number, &ChannelRecord::encrypt, -ColEncrypt},
    {"BusyLock", NativeKind::Number, &ChannelRecord::busyLock, -ColBusyLock},
    {"Talkaround", NativeKind::Number, &ChannelRecord::talkaround, -ColTalkaround},
    {"SigLogic", NativeKind::Number, &ChannelRecord::sigLogic, -ColSigLogic},
    {"Whisper", NativeKind::Number, &ChannelRecord::whisper, -ColWhisper},
    {"PttId", NativeKind::Number, &ChannelRecord::pttId, -ColPttId},
    {"Spacing", NativeKind::Number, &ChannelRecord::spacing, -ColSpacing},
    {"OptSignal", NativeKind::Number, &ChannelRecord::optSignal, -ColOptSignal},
    {"Compander", NativeKind::Number, &ChannelRecord::compander, -ColCompander},
    {"Reverse", NativeKind::Number, &ChannelRecord::reverse, -ColReverse},
    {"TxPower", NativeKind::Number, &ChannelRecord::txPower, -ColTxPower},
    {"AutoDial1", NativeKind::Number, &ChannelRecord::autoDial1, -ColAutoDial1},
    {"AutoDial2", NativeKind::Number, &ChannelRecord::autoDial2, -ColAutoDial2},
    {"ScanSkip", NativeKind::Number, &ChannelRecord::scanSkip, -ColScanSkip},
};

// A negative max names the column code whose field table holds the range,
// so the ranges are written once.
int nativeMax(const NativeColumn &c)
{
    // Example: TxInhibit stores -ColTxInhibit, so its maximum comes from
    // channelField(ColTxInhibit); a code with no field gives 0, which accepts only the value 0.
    if (c.max >= 0)
        return c.max;
    const ChannelField *f = channelField(-c.max);
    return f ? f->max : 0;
}

// ---- CSV text ----

QString csvField(const QString &value)
{
    // A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
    // doubled, so a"b becomes "a""b".
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendRow(QString &out, const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << csvField(f);
    out += quoted.join(QLatin1Char(','));
    // Rows end in CRLF, as RFC 4180 writes them.
    out += QLatin1String("\r\n");
}

struct CsvRow {
    int line = 0; // line of the file the row starts on
    QStringList fields;
};

// Rows of RFC 4180 text: quoted fields may hold commas, doubled quotes and
// line breaks; CRLF, LF and a leading byte order mark are all accepted.
QVector<CsvRow> parseCsv(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    // Drops a byte order mark so it does not become part of the first header name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QVector<CsvRow> rows;
    CsvRow row;
    QString field;
    bool quoted = false;
    // fieldStarted keeps a quote in the middle of an unquoted field literal; only a quote at the
    // start of a field opens quoting.
    bool fieldStarted = false;
    int line = 1;
    row.line = 1;
    auto endField = [&] {
        row.fields << field;
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        // An empty or whitespace-only line gives one blank field and is dropped, but the line
        // counter has still advanced, so later rows keep their true line numbers.
        const bool blank = row.fields.size() == 1 && row.fields.first().trimmed().isEmpty();
        if (!blank)
            rows << row;
        row = CsvRow();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote; a single quote ends quoting,
                // and any text after it still joins the same field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A line break inside a quoted field stays in the value and advances the count, so
                // the next row's line number stays right.
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\r')) {
            // part of a CRLF, or a lone CR ending a line
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            endRow();
            // The next row starts on the following line.
            row.line = ++line;
        } else if (c == QLatin1Char('\n')) {
            endRow();
            row.line = ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Flushes a last row that has no line break after it.
    if (!field.isEmpty() || !row.fields.isEmpty())
        endRow();
    return rows;
}

// ---- numbers ----

// MHz with six decimals from 10 Hz units.
QString mhz6(qint64 units)
{
    // Example: 43612500 units give 436 and 12500, printed as 436.125000; -60000 gives -0.600000.
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    units = qAbs(units);
    return sign + QString::number(units / kUnitsPerMhz) + QLatin1Char('.') +
        QStringLiteral("%1").arg(units % kUnitsPerMhz, 5, 10, QLatin1Char('0')) + QLatin1Char('0');
}

qint64 storedUnits(const QString &stored)
{
    bool ok = false;
    // Text that does not read back as a number counts as 0 units.
    const qint64 v = readBack(stored).toLongLong(&ok);
    return ok ? v : 0;
}

qint64 shiftUnits(const QString &shiftFre)
{
    const QString s = readBack(shiftFre);
    // Only a seven-character shift text is read; any other length, empty included, counts as no
    // shift.
    if (s.size() != 7)
        return 0;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? v : 0;
}

// ---- tones ----

enum class ToneKind {
    None,
    Ctcss,
    Dcs,
};

ToneKind toneKind(int index)
{
    // Indices below kFirstCtcss or above kLastTone carry no tone.
    if (index >= kFirstCtcss && index < kFirstDcsNormal)
        return ToneKind::Ctcss;
    if (index >= kFirstDcsNormal && index <= kLastTone)
        return ToneKind::Dcs;
    return ToneKind::None;
}

bool dcsInverted(int index)
{
    return index >= kFirstDcsInverted;
}

// "88.5" for a CTCSS index.
QString ctcssText(int index)
{
    return toneText(index, QString());
}

// "023" for a DCS index of either polarity.
QString dcsCode(int index)
{
    // Only the three-digit code is kept, so the normal and the inverted entry of one code give the
    // same text.
    return toneText(index, QString()).left(3);
}

// The CTCSS index of a tone in Hz ("88.5", "88.50", "88"), -1 when the
// radio has no such tone.
int ctcssIndex(const QString &text)
{
    const auto d = parseDecimal(text);
    if (!d || d->negative)
        return -1;
    // tenths of a Hz: units are 1e-5, so one tenth is 10000 units
    if (d->tail != ExactDecimal::Exact || d->units % 10000 != 0)
        return -1;
    // Example: "88.5" is 8850000 units, 885 tenths; "88.55" was already refused because 8855000 is
    // not a multiple of 10000. Each CTCSS entry's own text is parsed the same way and compared.
    const qint64 tenths = d->units / 10000;
    for (int i = kFirstCtcss; i < kFirstDcsNormal; ++i) {
        const auto t = parseDecimal(ctcssText(i));
        if (t && t->units / 10000 == tenths)
            return i;
    }
    return -1;
}

// The DCS index of a code ("023", "23") and a polarity letter ("N" normal,
// "R" or "I" inverted), -1 when the radio has no such code.
int dcsIndex(const QString &code, QChar polarity)
{
    bool ok = false;
    const int n = code.trimmed().toInt(&ok, 10);
    // The code is read as a decimal number, so "23" and "023" both give 23; anything not numeric
    // or above 777 is refused.
    if (!ok || n < 0 || n > 777)
        return -1;
    const QString wanted = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    const QChar p = polarity.toUpper();
    if (p != QLatin1Char('N') && p != QLatin1Char('R') && p != QLatin1Char('I'))
        return -1;
    for (int i = kFirstDcsNormal; i < kFirstDcsInverted; ++i)
        if (dcsCode(i) == wanted)
            return p == QLatin1Char('N') ? i : i + (kFirstDcsInverted - kFirstDcsNormal);
    return -1;
}

// ---- the generic layout ----

QString kindName(ToneKind k)
{
    switch (k) {
    case ToneKind::Ctcss: return QStringLiteral("Tone");
    case ToneKind::Dcs: return QStringLiteral("DTCS");
    default: return QString();
    }
}

QStringList genericRow(const ChannelRecord &r)
{
    const qint64 rx = storedUnits(r.rxFre);
    const qint64 shift = shiftUnits(r.shiftFre);
    // Offset stays 0.000000 for simplex and for transmit-inhibited channels; shiftDir 2 writes +,
    // 1 writes -, and any other value leaves the duplex empty.
    QString duplex, offset = mhz6(0);
    if (r.txInhibit) {
        duplex = QStringLiteral("off");
    } else if (r.shiftDir == 1 || r.shiftDir == 2) {
        duplex = r.shiftDir == 2 ? QStringLiteral("+") : QStringLiteral("-");
        offset = mhz6(shift);
    }

    const int tx = r.txTone, rxTone = r.rxTone;
    const ToneKind txKind = toneKind(tx), rxKind = toneKind(rxTone);
    QString tone, crossMode = QStringLiteral("Tone->Tone");
    // Tone columns that the channel does not use get fixed defaults, so none is left blank.
    QString rToneFreq = QStringLiteral("88.5"), cToneFreq = QStringLiteral("88.5");
    QString dtcs = QStringLiteral("023"), rxDtcs = QStringLiteral("023");
    QString polarity = QStringLiteral("NN");
    if (txKind == ToneKind::Ctcss)
        rToneFreq = ctcssText(tx);
    if (rxKind == ToneKind::Ctcss)
        cToneFreq = ctcssText(rxTone);
    if (txKind == ToneKind::Dcs)
        dtcs = dcsCode(tx);
    if (rxKind == ToneKind::Dcs)
        rxDtcs = dcsCode(rxTone);
    polarity =
        QString(txKind == ToneKind::Dcs && dcsInverted(tx) ? QLatin1Char('R') : QLatin1Char('N')) +
        QString(rxKind == ToneKind::Dcs && dcsInverted(rxTone) ? QLatin1Char('R')
                                                               : QLatin1Char('N'));
    // Example: transmit 88.5 with no receive tone gives Tone; the same CTCSS index both ways gives
    // TSQL; two DCS entries with equal codes give DTCS, their polarities going to the polarity
    // column; any other mix is Cross, such as Tone->DTCS, or ->Tone when only the receive side has
    // a tone.
    if (txKind == ToneKind::None && rxKind == ToneKind::None) {
        tone.clear();
    } else if (txKind == ToneKind::Ctcss && rxKind == ToneKind::None) {
        tone = QStringLiteral("Tone");
    } else if (txKind == ToneKind::Ctcss && rxKind == ToneKind::Ctcss && tx == rxTone) {
        tone = QStringLiteral("TSQL");
    } else if (txKind == ToneKind::Dcs && rxKind == ToneKind::Dcs && dtcs == rxDtcs) {
        tone = QStringLiteral("DTCS");
    } else {
        tone = QStringLiteral("Cross");
        crossMode = kindName(txKind) + QStringLiteral("->") + kindName(rxKind);
    }

    static const char *const steps[] = {"5.00", "6.25", "8.33"};
    static const char *const powers[] = {"Low", "Mid", "High"};
    // The step and the power are bounded to 0..2 before indexing, so an out-of-range stored value
    // prints as the nearest entry; spacing 2 is NFM and anything else FM.
    return {QString::number(r.channelNo),
            QString(),
            mhz6(rx),
            duplex,
            offset,
            tone,
            rToneFreq,
            cToneFreq,
            dtcs,
            polarity,
            rxDtcs,
            crossMode,
            r.spacing == 2 ? QStringLiteral("NFM") : QStringLiteral("FM"),
            QLatin1String(steps[qBound(0, int(r.rxStep), 2)]),
            r.scanSkip ? QStringLiteral("S") : QString(),
            QLatin1String(powers[qBound(0, int(r.txPower), 2)]),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

QStringList nativeRow(const ChannelRecord &r)
{
    QStringList out;
    // Frequencies are written as their read-back text and every other field as its number, in
    // kNativeColumns order.
    for (const NativeColumn &c : kNativeColumns) {
        switch (c.kind) {
        case NativeKind::RxFre: out << readBack(r.rxFre); break;
        case NativeKind::ShiftFre: out << readBack(r.shiftFre); break;
        case NativeKind::ShiftDir: out << QString::number(r.shiftDir); break;
        default: out << QString::number(r.*(c.member)); break;
        }
    }
    return out;
}

// A prompt that only notes the out-of-band warning of the write path: on an
// import it means the row would be changed, so the row is skipped instead.
class ImportPrompt : public UserPrompt {
public:
    // Every other message is ignored, so an import never shows a dialog.
    void showText(int textNumber, MessageIcon) override
    {
        if (textNumber == 9021)
            clamped = true;
    }
    void showLiteral(const QString &, MessageIcon) override {}
    bool clamped = false;
};

class Importer {
public:
    // m_doc, m_habits and m_prompt are declared before m_editor, so they exist when the editor
    // takes references to them; the editor works on the private document, not on the user's.
    Importer(const BandState &band, const ChannelTable &existing, ChannelTable &out)
        : m_band(band), m_existing(existing), m_out(out), m_editor(m_doc, band, m_habits, m_prompt)
    {}

    ChannelCsvImport run(const QByteArray &csv)
    {
        const QVector<CsvRow> rows = parseCsv(csv);
        if (rows.isEmpty())
            return refused(kTextNotChannelList);
        for (int i = 0; i < rows.first().fields.size(); ++i)
            m_columns.insert(rows.first().fields.at(i).trimmed().toLower(), i);
        // A header that carries both sets of names is read as the generic layout.
        if (has("location") && has("frequency"))
            m_result.layout = ChannelCsvLayout::Generic;
        else if (has("channelno") && has("rxfre"))
            m_result.layout = ChannelCsvLayout::Native;
        else
            return refused(kTextNotChannelList);

        for (int i = 1; i < rows.size(); ++i) {
            m_row = &rows.at(i);
            if (m_result.layout == ChannelCsvLayout::Generic)
                genericRow();
            else
                nativeRow();
        }
        // Refusing also clears out, so the caller never gets a partial table; on success out
        // receives the whole new table.
        if (m_doc.channels.count() == 0)
            return refused(kTextNothingImported);
        m_out = m_doc.channels;
        m_result.imported = m_out.count();
        return m_result;
    }

private:
    bool has(const char *name) const
    {
        return m_columns.contains(QString::fromLatin1(name).toLower());
    }
    QString field(const char *name) const
    {
        const int i = m_columns.value(QString::fromLatin1(name).toLower(), -1);
        // A missing column, or a row shorter than the header, gives an empty string.
        return i >= 0 ? m_row->fields.value(i).trimmed() : QString();
    }
    ChannelCsvImport refused(int text)
    {
        m_result.refusedText = text;
        m_out.clear();
        return m_result;
    }
    void skip(int text, const QString &value)
    {
        m_result.skipped << CsvRowNote{m_row->line, text, value};
    }

    // The channel number of the row, or 0 after reporting why not.
    int channelNo(const QString &text)
    {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok || n < 1 || n > ChannelTable::kMaxChannels) {
            skip(kTextNumberRange, text);
            return 0;
        }
        // Duplicates are checked against the channels imported so far, so the first row with a
        // number wins and later rows with it are reported.
        if (m_doc.channels.find(n) >= 0) {
            skip(kTextNumberTwice, text);
            return 0;
        }
        return n;
    }

    void genericRow()
    {
        const int n = channelNo(field("location"));
        if (!n)
            return;
        const QString freq = field("frequency");
        const auto rx = parseDecimal(freq);
        if (!rx || rx->negative) {
            skip(kTextNotNumber, freq);
            return;
        }

        // Transmit side.
        const QString duplex = field("duplex").toLower();
        const QString offsetText = field("offset");
        std::optional<qint64> tx;
        bool inhibit = false;
        // Split takes the offset as the absolute transmit frequency; + and - add it to or subtract
        // it from the receive frequency, an empty offset counting as 0. Example: 145.600 with -
        // and 0.6 gives 14560000 - 60000 = 14500000 units, 145.000000 MHz.
        if (duplex == QLatin1String("+") || duplex == QLatin1String("-") ||
            duplex == QLatin1String("split")) {
            const auto off = parseDecimal(offsetText.isEmpty() ? QStringLiteral("0") : offsetText);
            if (!off || off->negative) {
                skip(kTextNotNumber, offsetText);
                return;
            }
            if (duplex == QLatin1String("split"))
                tx = off->rounded();
            else if (duplex == QLatin1String("+"))
                tx = rx->rounded() + off->rounded();
            else
                tx = rx->rounded() - off->rounded();
        } else if (duplex == QLatin1String("off")) {
            inhibit = true;
        } else if (!duplex.isEmpty()) {
            skip(kTextUnknownDuplex, field("duplex"));
            return;
        }

        // Tones: a value the radio lacks skips the row.
        int rxTone = 0, txTone = 0;
        if (!genericTones(&rxTone, &txTone))
            return;

        const QString mode = field("mode");
        int spacing = -1;
        if (mode.compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0)
            spacing = 0;
        else if (mode.compare(QLatin1String("NFM"), Qt::CaseInsensitive) == 0)
            spacing = 2;
        else if (!mode.isEmpty()) {
            skip(kTextUnknownMode, mode);
            return;
        }
        const QString power = field("power").toLower();
        // An empty or unknown power leaves the editor's value, while an unknown mode has already
        // skipped the row.
        int txPower = -1;
        if (power == QLatin1String("high"))
            txPower = 2;
        else if (power == QLatin1String("mid") || power == QLatin1String("middle"))
            txPower = 1;
        else if (power == QLatin1String("low"))
            txPower = 0;

        // Example: channel 35 is group 2, position 3.
        const int group = (n - 1) / 16, position = (n - 1) % 16 + 1;
        const QString rxShown = formatMhz(rx->rounded());
        // The flag is cleared for each row, so only a clamp during this row's entries drops it.
        m_prompt.clamped = false;
        // Going through setCellData applies the same entry rules as typing in the table, including
        // the grid fitting and the copying into partner fields.
        m_editor.setCellData(group, position, ColRxFre, rxShown);
        if (tx)
            m_editor.setCellData(group, position, ColTxFre, formatMhz(*tx));
        if (inhibit)
            m_editor.setCellData(group, position, ColTxInhibit, QStringLiteral("1"));
        // Receive, transmit, receive again: each tone field copies itself into
        // an unset partner, so this order leaves exactly the two wanted.
        m_editor.setCellData(group, position, ColRxTone, QString::number(rxTone));
        m_editor.setCellData(group, position, ColTxTone, QString::number(txTone));
        m_editor.setCellData(group, position, ColRxTone, QString::number(rxTone));
        if (spacing >= 0)
            m_editor.setCellData(group, position, ColSpacing, QString::number(spacing));
        if (txPower >= 0)
            m_editor.setCellData(group, position, ColTxPower, QString::number(txPower));
        // Skip is always written: S in either case ticks scan skip, and anything else clears it.
        m_editor.setCellData(group, position, ColScanSkip,
                             field("skip").compare(QLatin1String("S"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("1")
                                 : QStringLiteral("0"));
        // A frequency the editor had to pull into the band drops the whole row; the note shows the
        // file's receive value and any transmit value.
        if (m_prompt.clamped) {
            m_doc.channels.deleteNo(n);
            skip(kTextOutOfBand, freq + (tx ? QStringLiteral(" / ") + mhz6(*tx) : QString()));
            return;
        }
        const ChannelRecord *r = m_doc.channels.byNumber(n);
        // If nothing was stored under n, the row is dropped without a note.
        if (!r)
            return;
        const FreqRules rules(m_band);
        const qint64 gotRx = storedUnits(r->rxFre);
        const qint64 gotTx = FreqRules::unitsOf(rules.txFreShow(*r, false));
        // The editor may move a value onto its grid; the row stays but is listed as moved, with
        // the values actually stored.
        if (gotRx != rx->rounded() || (tx && gotTx != *tx))
            m_result.moved << CsvRowNote{
                m_row->line, kTextMovedTo,
                mhz6(gotRx) + (tx ? QStringLiteral(" / ") + mhz6(gotTx) : QString())};
    }

    bool genericTones(int *rxTone, int *txTone)
    {
        const QString mode = field("tone");
        const QString polarity = field("dtcspolarity").toUpper();
        // DtcsPolarity holds the transmit letter, then the receive letter; a missing letter counts
        // as N.
        const QChar txPol = polarity.size() > 0 ? polarity.at(0) : QLatin1Char('N');
        const QChar rxPol = polarity.size() > 1 ? polarity.at(1) : QLatin1Char('N');
        auto ctcss = [this](const char *column, int *into) {
            *into = ctcssIndex(field(column));
            if (*into < 0)
                skip(kTextUnknownTone, field(column));
            return *into >= 0;
        };
        auto dcs = [this](const char *column, QChar pol, int *into) {
            *into = dcsIndex(field(column), pol);
            if (*into < 0)
                skip(kTextUnknownTone, field(column) + QLatin1Char(' ') + pol);
            return *into >= 0;
        };
        // No tone mode leaves both tones at 0.
        if (mode.isEmpty())
            return true;
        if (mode.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0)
            return ctcss("rtonefreq", txTone);
        if (mode.compare(QLatin1String("TSQL"), Qt::CaseInsensitive) == 0) {
            if (!ctcss("ctonefreq", rxTone))
                return false;
            *txTone = *rxTone;
            return true;
        }
        if (mode.compare(QLatin1String("DTCS"), Qt::CaseInsensitive) == 0)
            return dcs("dtcscode", txPol, txTone) && dcs("dtcscode", rxPol, rxTone);
        if (mode.compare(QLatin1String("Cross"), Qt::CaseInsensitive) == 0) {
            const QString cross = field("crossmode");
            const int arrow = cross.indexOf(QLatin1String("->"));
            if (arrow < 0) {
                skip(kTextUnknownTone, cross);
                return false;
            }
            const QString txSide = cross.left(arrow).trimmed().toLower();
            const QString rxSide = cross.mid(arrow + 2).trimmed().toLower();
            bool ok = true;
            // An empty side leaves that tone at 0; an unknown word fails the row.
            if (txSide == QLatin1String("tone"))
                ok = ctcss("rtonefreq", txTone);
            else if (txSide == QLatin1String("dtcs"))
                ok = dcs("dtcscode", txPol, txTone);
            else if (!txSide.isEmpty())
                ok = false;
            if (!ok) {
                // The ctcss and dcs helpers already note their own failure; the cross-mode text is
                // added only when this row has no note yet.
                if (m_result.skipped.isEmpty() || m_result.skipped.last().line != m_row->line)
                    skip(kTextUnknownTone, cross);
                return false;
            }
            if (rxSide == QLatin1String("tone"))
                ok = ctcss("ctonefreq", rxTone);
            else if (rxSide == QLatin1String("dtcs"))
                ok = dcs("rxdtcscode", rxPol, rxTone);
            else if (!rxSide.isEmpty())
                ok = false;
            if (!ok && (m_result.skipped.isEmpty() || m_result.skipped.last().line != m_row->line))
                skip(kTextUnknownTone, cross);
            return ok;
        }
        // Any other tone mode skips the row.
        skip(kTextUnknownTone, mode);
        return false;
    }

    void nativeRow()
    {
        const int n = channelNo(field("channelno"));
        if (!n)
            return;
        ChannelRecord r;
        const ChannelRecord *old = m_existing.byNumber(n);
        // The columns are checked in table order and the first bad value skips the whole row; a
        // column missing from the header reads as empty.
        for (const NativeColumn &c : kNativeColumns) {
            const QString name = QString::fromLatin1(c.name).toLower();
            const QString value = m_columns.contains(name) ? field(c.name) : QString();
            bool ok = false;
            switch (c.kind) {
            case NativeKind::RxFre:
                if (value.size() != 8 || !isDigits(value)) {
                    skip(kTextNotNumber, value);
                    return;
                }
                // When the existing table's record for this number reads back as the same text,
                // its stored value is kept instead of the file's text.
                r.rxFre = old && readBack(old->rxFre) == value ? old->rxFre : value;
                break;
            case NativeKind::ShiftFre:
                if (!value.isEmpty() && !isDigits(value)) {
                    skip(kTextNotNumber, value);
                    return;
                }
                r.shiftFre = old && readBack(old->shiftFre) == value ? old->shiftFre : value;
                break;
            case NativeKind::ShiftDir: {
                // Empty counts as 0 here, as for tones and numbers; only a non-empty non-integer
                // or an out-of-range value is refused.
                const int v = value.isEmpty() ? 0 : value.toInt(&ok);
                if ((!value.isEmpty() && !ok) || v < 0 || v > 2) {
                    skip(kTextFieldRange, QLatin1String(c.name) + QLatin1Char('=') + value);
                    return;
                }
                r.shiftDir = quint8(v);
                break;
            }
            case NativeKind::Tone: {
                const int v = value.isEmpty() ? 0 : value.toInt(&ok);
                // A tone is accepted as a list index 0..kLastTone or as a value isRawTone accepts.
                if ((!value.isEmpty() && !ok) || !((v >= 0 && v <= kLastTone) || isRawTone(v))) {
                    skip(kTextUnknownTone, value);
                    return;
                }
                r.*(c.member) = qint16(v);
                break;
            }
            case NativeKind::Number: {
                const int v = value.isEmpty() ? 0 : value.toInt(&ok);
                if ((!value.isEmpty() && !ok) || v < 0 || v > nativeMax(c)) {
                    skip(kTextFieldRange, QLatin1String(c.name) + QLatin1Char('=') + value);
                    return;
                }
                r.*(c.member) = qint16(v);
                break;
            }
            }
        }
        // The ChannelNo column only passed the range check above; n, already checked for
        // duplicates, is what gets stored.
        r.channelNo = qint16(n);
        // The band holds every frequency of a channel the radio can use.
        const FreqRules rules(m_band);
        const qint64 rx = storedUnits(r.rxFre);
        const qint64 tx = FreqRules::unitsOf(rules.txFreShow(r, false));
        // Native rows bypass the editor, so only the band is checked: a receive or transmit
        // frequency that clampToBand would change skips the row rather than being moved.
        if (rules.clampToBand(rx, false) != rx || rules.clampToBand(tx, false) != tx) {
            skip(kTextOutOfBand, mhz6(rx) + QStringLiteral(" / ") + mhz6(tx));
            return;
        }
        m_doc.channels.append(r);
    }

    static bool isDigits(const QString &s)
    {
        // QChar::isDigit also accepts the digits of other scripts; the code point limit keeps only
        // 0..9.
        return std::all_of(s.begin(), s.end(),
                           [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    }

    const BandState &m_band;
    const ChannelTable &m_existing;
    ChannelTable &m_out;
    Document m_doc;
    Habits m_habits; // absolute TX entry whatever the user's habit
    ImportPrompt m_prompt;
    ChannelEditor m_editor;
    QHash<QString, int> m_columns;
    const CsvRow *m_row = nullptr;
    ChannelCsvImport m_result;
};

} // namespace

QString channelCsvHeader(ChannelCsvLayout layout)
{
    QStringList names;
    if (layout == ChannelCsvLayout::Generic)
        for (const char *c : kGenericColumns)
            names << QLatin1String(c);
    else
        for (const NativeColumn &c : kNativeColumns)
            names << QLatin1String(c.name);
    return names.join(QLatin1Char(','));
}

QByteArray exportChannelsCsv(const ChannelTable &table, ChannelCsvLayout layout)
{
    QString out = channelCsvHeader(layout) + QLatin1String("\r\n");
    if (layout == ChannelCsvLayout::Generic) {
        QVector<const ChannelRecord *> sorted;
        // Only channels with a receive frequency are written, in channel number order; Location
        // comes from channelNo.
        for (const ChannelRecord &r : table.records())
            if (!readBack(r.rxFre).isEmpty() && readBack(r.rxFre) != QLatin1String("FFFFFFFF"))
                sorted << &r;
        std::sort(sorted.begin(), sorted.end(), [](const ChannelRecord *a, const ChannelRecord *b) {
            return a->channelNo < b->channelNo;
        });
        for (const ChannelRecord *r : sorted)
            appendRow(out, genericRow(*r));
    } else {
        // The native layout writes every record in table order, with no filter.
        for (const ChannelRecord &r : table.records())
            appendRow(out, nativeRow(r));
    }
    // The bytes are UTF-8 without a byte order mark.
    return out.toUtf8();
}

ChannelCsvImport readChannelsCsv(const QByteArray &csv, const BandState &band,
                                 const ChannelTable &existing, ChannelTable &out)
{
    Importer importer(band, existing, out);
    return importer.run(csv);
}

ChannelCsvImport importChannelsCsv(const QByteArray &csv, ChannelEditor &editor, Document &doc,
                                   const BandState &band)
{
    ChannelTable table;
    const ChannelCsvImport result = readChannelsCsv(csv, band, doc.channels, table);
    // A refused import, or one that arrives while the editor is replacing the document, leaves the
    // document untouched.
    if (!result.ok() || editor.replacingDocument())
        return result;
    // The whole replacement, reference moves included, is one edit step.
    const EditScope step(editor.recorder(), kEditImportChannels);
    doc.channels = table;
    // A reference to a channel the list no longer has moves as after any
    // channel edit; references that still hold (or hold none) stay as they
    // are, so importing a file's own list changes nothing else.
    const auto lost = [&doc](int group, int position) {
        // Group 0 means no reference; otherwise groups count from 1, so group 2 position 3 names
        // channel 19.
        return group != 0 && doc.channels.find((group - 1) * 16 + position) < 0;
    };
    if (lost(doc.alert.emergencyGroup, doc.alert.emergencyChannel) ||
        lost(doc.scan.priority1Group, doc.scan.priority1Channel) ||
        lost(doc.scan.priority2Group, doc.scan.priority2Channel)) {
        // fixChannelRefs may move any reference, so the old values are saved and each one that
        // still named an existing channel is put back.
        const AlertSettings alert = doc.alert;
        const ScanSettings scan = doc.scan;
        editor.fixChannelRefs();
        // only the lost ones move
        if (!lost(alert.emergencyGroup, alert.emergencyChannel))
            doc.alert = alert;
        if (!lost(scan.priority1Group, scan.priority1Channel)) {
            doc.scan.priority1Group = scan.priority1Group;
            doc.scan.priority1Channel = scan.priority1Channel;
        }
        if (!lost(scan.priority2Group, scan.priority2Channel)) {
            doc.scan.priority2Group = scan.priority2Group;
            doc.scan.priority2Channel = scan.priority2Channel;
        }
    }
    editor.notifyAllChannelsChanged();
    return result;
}

QString channelCsvReport(const ChannelCsvImport &result, const LanguageTexts &texts)
{
    // A refused import reports only its reason.
    if (!result.ok())
        return texts.text(result.refusedText);
    QStringList lines;
    lines << texts.text(kTextImported).arg(result.imported);
    auto list = [&](int heading, const QVector<CsvRowNote> &notes) {
        if (notes.isEmpty())
            return;
        lines << texts.text(heading).arg(notes.size());
        for (const CsvRowNote &n : notes)
            lines << texts.text(kTextLine).arg(n.line).arg(texts.text(n.textNumber).arg(n.value));
    };
    list(kTextSkipped, result.skipped);
    list(kTextMoved, result.moved);
    return lines.join(QLatin1Char('\n'));
}

} // namespace m52t
