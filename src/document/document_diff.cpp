/*
 * Turns two documents into a list of field changes, each with a stable key, a label made from the
 * window texts, and the before and after values as the windows show them. diffDocuments is the
 * core: it walks the identity, the channels, and each radio-wide page in a fixed order. Each field
 * goes through one Differ, which keeps only the values whose shown text differs. changeLine and
 * changesJson format that list. fieldsAtAddress reuses the diff to find the fields that read one
 * image byte.
 */
#include "document/document_diff.h"
#include "app/texts.h"
#include "channels/channel_fields.h"
#include "channels/freq_rules.h"
#include "channels/tone_list.h"
#include "document/image_codec.h"
#include "document/workspace.h"
#include "radio_data/identity.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace m52t {

namespace {

// The label of a control of a page: "Page: Label".
QString pageLabel(const LanguageTexts &t, int page, const QString &label)
{
    // The page number is itself a text id, so the prefix follows the window language.
    return t.text(page) + QStringLiteral(": ") + label;
}

// Appends to the caller's list through references, so it must not outlive that list or the texts.
class Differ {
public:
    Differ(const LanguageTexts &t, QList<FieldChange> &out) : m_t(t), m_out(out) {}

    void add(const QString &key, const QString &label, const QString &a, const QString &b)
    {
        // Values are compared as shown text, so two different stored values that display the same
        // produce no change.
        if (a != b)
            m_out.append({key, label, a, b});
    }
    void addNumber(const QString &key, const QString &label, int a, int b)
    {
        // Numbers are compared and reported as their decimal text.
        add(key, label, QString::number(a), QString::number(b));
    }
    // A field of a radio-wide page, labelled by its control's text.
    void page(const char *key, int page, int label, int a, int b)
    {
        // Both the page and the label are looked up as texts; the key is taken as Latin-1.
        addNumber(QLatin1String(key), pageLabel(m_t, page, m_t.text(label)), a, b);
    }
    const LanguageTexts &t() const { return m_t; }

private:
    const LanguageTexts &m_t;
    QList<FieldChange> &m_out;
};

QString mhz(const QString &stored)
{
    // An empty value and the all-F pattern both show as blank, so a channel holding either one
    // compares equal to a missing channel.
    if (stored.isEmpty() || stored == QLatin1String("FFFFFFFF"))
        return QString();
    bool ok = false;
    const qint64 units = stored.toLongLong(&ok);
    // Text that does not parse as a whole number is shown as stored, so a damaged value still
    // appears in the diff.
    return ok ? formatMhz(units) : stored;
}

// Edit-dialog labels of the channel fields by column code.
int channelLabel(int column)
{
    // Columns not listed give 0. The two auto-dial columns share one label and get " 1" or " 2"
    // appended by diffChannels.
    switch (column) {
    case ColRxTone: return 15005;
    case ColTxTone: return 15006;
    case ColTxPower: return 15007;
    case ColScanSkip: return 15014;
    case ColOptSignal: return 15008;
    case ColSpacing: return 15010;
    case ColPttId: return 15009;
    case ColBusyLock: return 15011;
    case ColRevTalkSel: return 15012;
    case ColAutoDial1: return 15013;
    case ColAutoDial2: return 15013;
    case ColEncrypt: return 15015;
    case ColTxInhibit: return 15016;
    case ColTalkaround: return 15017;
    case ColReverse: return 15018;
    case ColWhisper: return 15019;
    case ColCompander: return 15020;
    case ColSigLogic: return 15022;
    default: return 0;
    }
}

const char *channelKey(int column)
{
    // A null key makes diffChannels skip the column, so only the columns named here are compared.
    switch (column) {
    case ColRxTone: return "rxTone";
    case ColTxTone: return "txTone";
    case ColTxPower: return "txPower";
    case ColScanSkip: return "scanSkip";
    case ColOptSignal: return "optSignal";
    case ColSpacing: return "spacing";
    case ColPttId: return "pttId";
    case ColBusyLock: return "busyLock";
    case ColRevTalkSel: return "revTalkSel";
    case ColAutoDial1: return "autoDial1";
    case ColAutoDial2: return "autoDial2";
    case ColEncrypt: return "encrypt";
    case ColTxInhibit: return "txInhibit";
    case ColTalkaround: return "talkaround";
    case ColReverse: return "reverse";
    case ColWhisper: return "whisper";
    case ColCompander: return "compander";
    case ColSigLogic: return "sigLogic";
    default: return nullptr;
    }
}

QString fieldText(const ChannelField &f, int value, const QStringList &choices,
                  const LanguageTexts &t)
{
    // A check field shows one of two texts, chosen by whether the value is non-zero.
    if (f.kind == FieldKind::Check)
        return t.text(value ? 16041 : 16040);
    if (f.column == ColAutoDial1 || f.column == ColAutoDial2)
        return value == 0 ? choices.value(0) : QString::number(value);
    if (value >= 0 && value < choices.size())
        return choices.at(value);
    // A value outside the choice list falls back to its number instead of a blank.
    return QString::number(value);
}

void diffChannels(Differ &d, const Document &a, const Document &b)
{
    const LanguageTexts &t = d.t();
    const QStringList tonesOff = toneTexts(t.text(15030));
    // Every channel number is visited. When a channel exists on one side only, the other side
    // compares as empty strings, so each non-blank field of the added or removed channel becomes a
    // change.
    for (int no = 1; no <= ChannelTable::kMaxChannels; ++no) {
        const ChannelRecord *ra = a.channels.byNumber(no);
        const ChannelRecord *rb = b.channels.byNumber(no);
        // A number free in both documents yields nothing.
        if (!ra && !rb)
            continue;
        const QString name = t.text(15001) + QLatin1Char(' ') + QString::number(no);
        // Keys follow the form "channel.37.rxFrequency".
        const QString key = QStringLiteral("channel.%1.").arg(no);
        auto rx = [](const ChannelRecord *r) { return r ? mhz(r->rxFre) : QString(); };
        // The offset as stored, so a new receive frequency is one change.
        auto shift = [](const ChannelRecord *r) {
            return r ? FreqRules::shiftToShow(r->shiftFre, r->shiftDir) : QString();
        };
        d.add(key + QStringLiteral("rxFrequency"), name + QLatin1Char(' ') + t.text(15002), rx(ra),
              rx(rb));
        d.add(key + QStringLiteral("txOffset"), name + QLatin1Char(' ') + t.text(15100), shift(ra),
              shift(rb));
        // Field order follows channelFields(), so the output order is stable between runs.
        for (const ChannelField &f : channelFields()) {
            const char *fieldKey = channelKey(f.column);
            if (!fieldKey)
                continue;
            QString label = name + QLatin1Char(' ') + t.text(channelLabel(f.column));
            if (f.column == ColAutoDial1 || f.column == ColAutoDial2)
                label += f.column == ColAutoDial1 ? QStringLiteral(" 1") : QStringLiteral(" 2");
            // Tone values index the tone list built from text 15030 and fall back to the number.
            // Other choices are built from each record's own document, so dial-memory choice text
            // matches the side being shown.
            auto shown = [&](const ChannelRecord *r, const Document &doc) {
                if (!r)
                    return QString();
                const int v = fieldValue(*r, f.column);
                if (f.column == ColRxTone || f.column == ColTxTone)
                    return tonesOff.value(v, QString::number(v));
                return fieldText(
                    f, v, choiceTexts(f.column, ChoiceStyle::Dialog, t, dialMemories(doc)), t);
            };
            d.add(key + QLatin1String(fieldKey), label, shown(ra, a), shown(rb, b));
        }
    }
}

QString groupChannel(int group, int channel)
{
    // Shown as "group-channel", e.g. group 2 channel 5 gives "2-5".
    return QStringLiteral("%1-%2").arg(group).arg(channel);
}

QString code(const DtmfCode &c)
{
    // The stored length is clamped to 0..16 before cutting the digits. A length of 20 shows at
    // most 16 digits; a negative length shows none.
    return c.digits.left(qBound(0, int(c.len), 16));
}

} // namespace

Document documentInForce(const Workspace &ws)
{
    Document d = ws.doc;
    // Only the model and band are overwritten; every other member is the live document's.
    d.identity.modelCode = ws.band.modelCode;
    d.identity.bandCode = qint16(ws.band.bandCode());
    return d;
}

QList<FieldChange> diffDocuments(const Document &a, const Document &b, const LanguageTexts &t)
{
    QList<FieldChange> out;
    Differ d(t, out);

    // The model is compared by its display name, derived from the model code and the band text.
    d.add(QStringLiteral("model"), t.text(13001),
          modelNameOf(a.identity.modelCode, bandTextOf(a.identity.bandCode)),
          modelNameOf(b.identity.modelCode, bandTextOf(b.identity.bandCode)));
    d.add(QStringLiteral("band"), t.text(13002), bandTextOf(a.identity.bandCode),
          bandTextOf(b.identity.bandCode));

    diffChannels(d, a, b);

    const int opt = 16000;
    // optLabels and optKeys run parallel to the order of opt.fields(), so index i ties one label,
    // one key and one value together.
    static const int optLabels[OptFeatures::kFieldCount] = {
        16001, 16002, 16012, 16003, 16004, 16020, 16021, 16022, 16023,
        16006, 16024, 16025, 16005, 16007, 16008, 16009, 16010, 16011};
    static const char *optKeys[OptFeatures::kFieldCount] = {
        "squelchLevel", "voicePrompt",   "voiceVolume", "tailElimMode", "batterySave",
        "voxOn",        "voxTone",       "channelLock", "groupSelect",  "totPreAlert",
        "wiredClone",   "noSigTailElim", "totTime",     "totRekey",     "totReset",
        "voxLevel",     "voxDelay",      "channelGroup"};
    const auto fa = a.opt.fields(), fb = b.opt.fields();
    for (int i = 0; i < OptFeatures::kFieldCount; ++i)
        d.page((QByteArray("options.") + optKeys[i]).constData(), opt, optLabels[i], fa[i], fb[i]);
    // ForbidInit is kept outside opt but is listed on the same page.
    d.page("options.forbidInit", opt, 16036, a.forbidInit, b.forbidInit);

    const int dtmf = 18000;
    d.page("dtmf.rate", dtmf, 18005, a.dtmf.dtmfRate, b.dtmf.dtmfRate);
    d.page("dtmf.firstDigitTime", dtmf, 18006, a.dtmf.firstDigitTime, b.dtmf.firstDigitTime);
    d.page("dtmf.firstDigitDelay", dtmf, 18007, a.dtmf.firstDigitDelay, b.dtmf.firstDigitDelay);
    d.page("dtmf.starHashTime", dtmf, 18008, a.dtmf.starHashTime, b.dtmf.starHashTime);
    d.page("dtmf.dKey", dtmf, 18009, a.dtmf.dKeySetting, b.dtmf.dKeySetting);
    d.page("dtmf.sideTone", dtmf, 18030, a.dtmf.sideTone, b.dtmf.sideTone);
    d.page("dtmf.callAlert", dtmf, 18011, a.dtmf.callAlertMode, b.dtmf.callAlertMode);
    d.page("dtmf.groupCode", dtmf, 18014, a.dtmf.groupCode, b.dtmf.groupCode);
    d.page("dtmf.autoResetTime", dtmf, 18015, a.dtmf.autoResetTime, b.dtmf.autoResetTime);
    // Only the first idCodeLen characters count, so stale characters beyond the length never show
    // as a change.
    d.add(QStringLiteral("dtmf.idCode"), pageLabel(t, dtmf, t.text(18022)),
          a.dtmf.idCode.left(a.dtmf.idCodeLen), b.dtmf.idCode.left(b.dtmf.idCodeLen));
    const auto ca = a.dtmf.codes(), cb = b.dtmf.codes();
    static const int codeLabels[4] = {18016, 18017, 18018, 18019};
    static const char *codeKeys[4] = {"pttIdBot", "pttIdEot", "stunCode", "killCode"};
    // The first four entries are the named codes. Indices 4..19 become code memories 1..16, e.g. i
    // = 4 gives "dtmf.codeMemory.1".
    for (int i = 0; i < 20; ++i) {
        const QString label = i < 4 ? t.text(codeLabels[i])
                                    : t.text(18004) + QLatin1Char(' ') + QString::number(i - 3);
        const QString key = i < 4 ? QStringLiteral("dtmf.") + QLatin1String(codeKeys[i])
                                  : QStringLiteral("dtmf.codeMemory.%1").arg(i - 3);
        d.add(key, pageLabel(t, dtmf, label), code(*ca[size_t(i)]), code(*cb[size_t(i)]));
    }

    const int scan = 26000;
    const ScanSettings &sa = a.scan, &sb = b.scan;
    d.page("scan.mode", scan, 26001, sa.scanMode, sb.scanMode);
    d.page("scan.priorityMode", scan, 26002, sa.priorityMode, sb.priorityMode);
    d.page("scan.revertChannel", scan, 26005, sa.revertChannel, sb.revertChannel);
    d.page("scan.lookBackA", scan, 26006, sa.lookBackA, sb.lookBackA);
    d.page("scan.lookBackB", scan, 26007, sa.lookBackB, sb.lookBackB);
    d.page("scan.rxResumeDelay", scan, 26008, sa.rxResumeDelay, sb.rxResumeDelay);
    d.page("scan.txResumeDelay", scan, 26009, sa.txResumeDelay, sb.txResumeDelay);
    d.page("scan.startTone", scan, 26010, sa.scanEntryTone, sb.scanEntryTone);
    // Group and channel are joined into one text, so a change to either part is reported as a
    // single change.
    d.add(QStringLiteral("scan.priority1"), pageLabel(t, scan, t.text(26003)),
          groupChannel(sa.priority1Group, sa.priority1Channel),
          groupChannel(sb.priority1Group, sb.priority1Channel));
    d.add(QStringLiteral("scan.priority2"), pageLabel(t, scan, t.text(26004)),
          groupChannel(sa.priority2Group, sa.priority2Channel),
          groupChannel(sb.priority2Group, sb.priority2Channel));

    const int alert = 27000;
    const AlertSettings &aa = a.alert, &ab = b.alert;
    d.page("alert.type", alert, 27001, aa.alarmType, ab.alarmType);
    d.page("alert.idCodeType", alert, 27002, aa.idCodeType, ab.idCodeType);
    d.page("alert.idCode", alert, 27003, aa.alarmIdCode, ab.alarmIdCode);
    d.page("alert.time", alert, 27004, aa.alarmTime, ab.alarmTime);
    d.page("alert.txTime", alert, 27005, aa.alarmTxTime, ab.alarmTxTime);
    d.page("alert.rxTime", alert, 27006, aa.alarmRxTime, ab.alarmRxTime);
    d.page("alert.channelSelect", alert, 27007, aa.alarmChannelSelect, ab.alarmChannelSelect);
    d.add(QStringLiteral("alert.emergencyChannel"), pageLabel(t, alert, t.text(27009)),
          groupChannel(aa.emergencyGroup, aa.emergencyChannel),
          groupChannel(ab.emergencyGroup, ab.emergencyChannel));
    d.page("alert.cycle", alert, 27010, aa.alarmCycle, ab.alarmCycle);
    // The alarm mode is read from the side record, not from alert.
    d.page("alert.mode", alert, 27011, a.side.alarmMode, b.side.alarmMode);

    const int keys = 25000;
    const KeySettings &ka = a.keys, &kb = b.keys;
    d.page("keys.longPressTime", keys, 25001, ka.longPressTime, kb.longPressTime);
    d.page("keys.alarmLongPressTime", keys, 25002, ka.alarmLongPressTime, kb.alarmLongPressTime);
    // The label joins the key text and the press text, e.g. the PF1 text followed by the
    // long-press text.
    auto key = [&](const char *k, int pf, int press, int va, int vb) {
        d.addNumber(QLatin1String(k),
                    pageLabel(t, keys, t.text(pf) + QLatin1Char(' ') + t.text(press)), va, vb);
    };
    key("keys.pf1Long", 25003, 25005, ka.pf1Long, kb.pf1Long);
    key("keys.pf1Short", 25003, 25006, ka.pf1Short, kb.pf1Short);
    key("keys.pf2Long", 25004, 25005, ka.pf2Long, kb.pf2Long);
    key("keys.pf2Short", 25004, 25006, ka.pf2Short, kb.pf2Short);

    // Message lines are labelled just by their number, 1..4.
    for (int i = 0; i < 4; ++i)
        d.add(QStringLiteral("message.%1").arg(i + 1), pageLabel(t, 20000, QString::number(i + 1)),
              a.message.lines[size_t(i)], b.message.lines[size_t(i)]);

    for (int i = 0; i < 20; ++i) {
        // An empty preset is blank whatever freq holds; otherwise a numeric freq is formatted as
        // MHz and any other text is shown raw.
        auto fm = [](const FmPreset &p) {
            bool ok = false;
            const qint64 v = p.freq.toLongLong(&ok);
            return p.empty ? QString() : ok ? formatMhz(v) : p.freq;
        };
        d.add(QStringLiteral("fm.%1").arg(i + 1),
              pageLabel(t, 17000, t.text(17001) + QLatin1Char(' ') + QString::number(i + 1)),
              fm(a.fmPresets[size_t(i)]), fm(b.fmPresets[size_t(i)]));
    }

    // Each test pair gives two changes, one per column, keyed "testFrequency.N.one" and
    // "testFrequency.N.two".
    for (int i = 0; i < Document::kDocumentTestPairs; ++i) {
        const TestFreqPair &pa = a.testPairs[size_t(i)], &pb = b.testPairs[size_t(i)];
        const QString n =
            t.text(19003) + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ');
        d.add(QStringLiteral("testFrequency.%1.one").arg(i + 1),
              pageLabel(t, 19000, n + t.text(19004)), mhz(pa.columnOneFre), mhz(pb.columnOneFre));
        d.add(QStringLiteral("testFrequency.%1.two").arg(i + 1),
              pageLabel(t, 19000, n + t.text(19005)), mhz(pa.columnTwoFre), mhz(pb.columnTwoFre));
    }
    return out;
}

QString changeLine(const FieldChange &c)
{
    // Uses a Unicode arrow as the separator between before and after.
    return c.label + QStringLiteral(": ") + c.before + QStringLiteral(" \u2192 ") + c.after;
}

QByteArray changesJson(const QList<FieldChange> &changes)
{
    QJsonArray list;
    for (const FieldChange &c : changes)
        list.append(QJsonObject{{QStringLiteral("key"), c.key},
                                {QStringLiteral("label"), c.label},
                                {QStringLiteral("before"), c.before},
                                {QStringLiteral("after"), c.after}});
    // The array keeps the order of the list, which for diffDocuments is the fixed walk order
    // above.
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

QStringList fieldsAtAddress(const RadioImage &image, int address, quint8 other,
                            const LanguageTexts &texts)
{
    // Both workspaces decode the same image, except that b holds other at address. If other equals
    // the byte already there, the decodes match and the list is empty.
    Workspace a, b;
    std::array<quint8, 4> flags{};
    a.image = image;
    b.image = image;
    b.image.set(address, other);
    decodeImage(a, flags);
    // The flags are cleared so the second decode does not start from what the first one left.
    flags = {};
    decodeImage(b, flags);
    QStringList labels;
    // The label of every field whose shown value changed is returned, so one byte can name several
    // fields.
    for (const FieldChange &c : diffDocuments(a.doc, b.doc, texts))
        labels << c.label;
    return labels;
}

} // namespace m52t
