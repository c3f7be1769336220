// m52t-cli show: a data file in readable form, or as JSON.
#include "channels/freq_rules.h"
#include "channels/tone_list.h"
#include "cli/cli_support.h"
#include "cli/show_format.h"
#include "document/data_file.h"
#include "document/workspace.h"
#include "print/report.h"
#include "radio_data/identity.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace m52t::cli {

namespace {

// Tone texts in output do not depend on the language: index 0 is "off". A
// radio's own code that is no entry of the list shows its byte.
QString tone(int index)
{
    // A raw tone prints its code as two uppercase hex digits, with " polarity" added when
    // inverted. Code 0x1b inverted gives "code 1B polarity".
    if (isRawTone(index)) {
        const ToneCode c = toneCodeOf(index);
        return QStringLiteral("code %1%2")
            .arg(QStringLiteral("%1").arg(c.code, 2, 16, QLatin1Char('0')).toUpper(),
                 c.inverted ? QStringLiteral(" polarity") : QString());
    }
    return toneText(index, QStringLiteral("off"));
}

// Builds one channel's JSON object. Frequencies are texts formatted by rules, and group and
// position are derived from the channel number. Every other field goes out as its stored number.
QJsonObject channelJson(const ChannelRecord &c, const FreqRules &rules)
{
    QJsonObject o;
    o[QStringLiteral("number")] = c.channelNo;
    o[QStringLiteral("group")] = groupOf(c.channelNo);
    o[QStringLiteral("position")] = positionOf(c.channelNo);
    o[QStringLiteral("rxMHz")] = rules.freToShow(c.rxFre);
    o[QStringLiteral("txMHz")] = rules.txFreText(c, false);
    o[QStringLiteral("shiftMHz")] = FreqRules::shiftToShow(c.shiftFre, c.shiftDir);
    o[QStringLiteral("shiftDir")] = c.shiftDir;
    o[QStringLiteral("rxTone")] = tone(c.rxTone);
    o[QStringLiteral("txTone")] = tone(c.txTone);
    // Each entry pairs a JSON key with the field's value, so one more field takes one more entry.
    // Values are carried as qint16.
    const struct {
        const char *name;
        qint16 value;
    } fields[] = {
        {"rxStep", c.rxStep},         {"txStep", c.txStep},         {"txPower", c.txPower},
        {"spacing", c.spacing},       {"optSignal", c.optSignal},   {"sigLogic", c.sigLogic},
        {"pttId", c.pttId},           {"busyLock", c.busyLock},     {"scanSkip", c.scanSkip},
        {"txInhibit", c.txInhibit},   {"revTalkSel", c.revTalkSel}, {"reverse", c.reverse},
        {"talkaround", c.talkaround}, {"encrypt", c.encrypt},       {"whisper", c.whisper},
        {"compander", c.compander},   {"autoDial1", c.autoDial1},   {"autoDial2", c.autoDial2},
    };
    for (const auto &f : fields)
        o[QLatin1String(f.name)] = f.value;
    return o;
}

// Pairs names[i] with values[i] as ints. N is deduced from both arrays, so a name table whose
// length differs from the fields() array does not compile.
template <typename T, std::size_t N>
QJsonObject fieldsJson(const char *const (&names)[N], const std::array<T, N> &values)
{
    QJsonObject o;
    for (std::size_t i = 0; i < N; ++i)
        o[QLatin1String(names[i])] = int(values[i]);
    return o;
}

// The order must follow d.opt.fields(), because fieldsJson pairs by index. The template checks
// only the count.
const char *const kOptNames[] = {
    "squelchLevel", "voicePrompt", "voiceVolume", "tailElimMode", "batterySave", "voxOn",
    "voxTone",      "channelLock", "groupSelect", "totPreAlert",  "wiredClone",  "noSigTailElim",
    "totTime",      "totRekey",    "totReset",    "voxLevel",     "voxDelay",    "channelGroup"};
// Same pairing rule for d.scan.fields().
const char *const kScanNames[] = {"scanMode",         "priorityMode",   "revertChannel",
                                  "lookBackA",        "lookBackB",      "rxResumeDelay",
                                  "txResumeDelay",    "scanEntryTone",  "priority1Group",
                                  "priority1Channel", "priority2Group", "priority2Channel"};
// Same pairing rule for d.alert.fields().
const char *const kAlertNames[] = {
    "alarmType",   "idCodeType",         "alarmIdCode",    "alarmTime",        "alarmTxTime",
    "alarmRxTime", "alarmChannelSelect", "emergencyGroup", "emergencyChannel", "alarmCycle"};
// Same pairing rule for d.keys.fields().
const char *const kKeyNames[] = {
    "longPressTime", "alarmLongPressTime", "pf1Long", "pf1Short", "pf2Long", "pf2Short"};

} // namespace

// Builds the raw-value JSON for show: stored numbers, tone texts and frequency texts. Only tones
// and frequencies are turned into text, and tone texts ignore the language, so output is the same
// in any language.
QJsonObject documentJson(const Workspace &ws)
{
    const Document &d = ws.doc;
    // rules is built from the workspace band and formats every frequency below, including FM
    // presets and test pairs.
    const FreqRules rules(ws.band);
    QJsonObject root;
    QJsonObject id;
    // The model name is looked up from both the model code and the band text.
    id[QStringLiteral("model")] = modelNameOf(ws.band.modelCode, ws.band.bandText);
    id[QStringLiteral("modelCode")] = ws.band.modelCode;
    id[QStringLiteral("band")] = ws.band.bandText;
    id[QStringLiteral("bandCode")] = ws.band.bandCode();
    id[QStringLiteral("version")] = d.version;
    root[QStringLiteral("identity")] = id;

    QJsonArray channels;
    for (const ChannelRecord &c : d.channels.records())
        channels.append(channelJson(c, rules));
    root[QStringLiteral("channels")] = channels;

    QJsonObject opt = fieldsJson(kOptNames, d.opt.fields());
    // forbidInit is not among opt.fields(), so it is added by name.
    opt[QStringLiteral("forbidInit")] = d.forbidInit;
    root[QStringLiteral("options")] = opt;

    QJsonObject dtmf;
    const DtmfSettings &t = d.dtmf;
    const struct {
        const char *name;
        qint16 value;
    } dtmfFields[] = {{"dtmfRate", t.dtmfRate},
                      {"firstDigitTime", t.firstDigitTime},
                      {"firstDigitDelay", t.firstDigitDelay},
                      {"starHashTime", t.starHashTime},
                      {"dKeySetting", t.dKeySetting},
                      {"sideTone", t.sideTone},
                      {"callAlertMode", t.callAlertMode},
                      {"groupCode", t.groupCode},
                      {"autoResetTime", t.autoResetTime},
                      {"idCodeLen", t.idCodeLen}};
    for (const auto &f : dtmfFields)
        dtmf[QLatin1String(f.name)] = f.value;
    // The ID code is cut to idCodeLen characters, and a negative length gives an empty string.
    // "12345" with idCodeLen 3 gives "123".
    dtmf[QStringLiteral("idCode")] = t.idCode.left(qMax(0, int(t.idCodeLen)));
    // Each DTMF code shows its first len digits, with len clamped to 0..16: len 20 shows at most
    // 16 and len -1 shows none.
    auto codeText = [](const DtmfCode &c) { return c.digits.left(qBound(0, int(c.len), 16)); };
    dtmf[QStringLiteral("pttIdBot")] = codeText(t.pttIdBot);
    dtmf[QStringLiteral("pttIdEot")] = codeText(t.pttIdEot);
    dtmf[QStringLiteral("stunCode")] = codeText(t.stunCode);
    dtmf[QStringLiteral("killCode")] = codeText(t.killCode);
    QJsonArray memories;
    for (const DtmfCode &c : t.codeMemory)
        memories.append(codeText(c));
    dtmf[QStringLiteral("codeMemory")] = memories;
    root[QStringLiteral("dtmf")] = dtmf;

    root[QStringLiteral("scan")] = fieldsJson(kScanNames, d.scan.fields());
    QJsonObject alert = fieldsJson(kAlertNames, d.alert.fields());
    // alarmMode is kept in d.side, not d.alert, and is added to the alert object here.
    alert[QStringLiteral("alarmMode")] = d.side.alarmMode;
    root[QStringLiteral("alert")] = alert;
    root[QStringLiteral("keys")] = fieldsJson(kKeyNames, d.keys.fields());
    QJsonArray lines;
    for (const QString &l : d.message.lines)
        lines.append(l);
    root[QStringLiteral("message")] = lines;

    QJsonArray fm;
    for (const FmPreset &p : d.fmPresets)
        fm.append(p.empty ? QString() : rules.freToShow(p.freq));
    root[QStringLiteral("fmPresets")] = fm;
    QJsonArray pairs;
    // Each test pair becomes a two-element array: column one, then column two.
    for (int i = 0; i < Document::kDocumentTestPairs; ++i) {
        QJsonArray pair;
        pair.append(rules.freToShow(d.testPairs[i].columnOneFre));
        pair.append(rules.freToShow(d.testPairs[i].columnTwoFre));
        pairs.append(pair);
    }
    root[QStringLiteral("testFrequencies")] = pairs;
    return root;
}

namespace {

// Flattens a JSON value into one text for the plain output. An empty string shows as "-", a number
// as an integer, an array as its elements flattened the same way and joined by spaces, and
// anything else as empty. ["", "145.500"] gives "- 145.500".
QString jsonScalar(const QJsonValue &v)
{
    if (v.isString())
        return v.toString().isEmpty() ? QStringLiteral("-") : v.toString();
    if (v.isDouble())
        return QString::number(v.toInt());
    if (v.isArray()) {
        QStringList parts;
        for (const QJsonValue &e : v.toArray())
            parts << jsonScalar(e);
        return parts.join(QLatin1Char(' '));
    }
    return QString();
}

// Line width handed to reportLineAsText for the plain output.
constexpr int kTextWidth = 110;

} // namespace

// Every section of the report without its head, in the words the report
// prints.
QVector<ReportPage> shownPages(const Workspace &ws, const LanguageTexts &texts, bool useOffset)
{
    // Every section is turned on, with the offset habit the caller passes.
    ReportOptions options;
    options.sections.fill(true);
    options.useOffset = useOffset;
    return buildReport(ws, texts, options);
}

// Writes the plain form: an identity line taken from the JSON, then each page's lines after its
// head lines, then the FM presets and test frequencies from the JSON.
void printText(QTextStream &out, const QJsonObject &doc, const QVector<ReportPage> &pages)
{
    const QJsonObject id = doc[QStringLiteral("identity")].toObject();
    out << "Model: " << id[QStringLiteral("model")].toString() << " ("
        << id[QStringLiteral("modelCode")].toString()
        << ")  Band: " << id[QStringLiteral("band")].toString() << " (code "
        << id[QStringLiteral("bandCode")].toInt() << ")\n";
    for (const ReportPage &page : pages) {
        out << "\n";
        // Starting at headLines skips each page's head lines; a blank line comes before every
        // page.
        for (int i = page.headLines; i < page.lines.size(); ++i)
            out << reportLineAsText(page.lines[i], kTextWidth) << "\n";
    }
    // Not printed by the report: the FM presets and test frequencies.
    out << "\nFM presets: " << jsonScalar(doc[QStringLiteral("fmPresets")]) << "\n";
    out << "Test frequencies:\n";
    int i = 1;
    // Pairs are numbered from 1, each shown as its two frequency texts joined by a space.
    for (const QJsonValue &p : doc[QStringLiteral("testFrequencies")].toArray())
        out << "  " << i++ << ": " << jsonScalar(p) << "\n";
}

// The report's texts beside the raw values: each section's lines, each line
// the texts it prints in order (a label, its value, ...).
QJsonObject shownJson(const QVector<ReportPage> &pages)
{
    // Groups the lines by section key. Reading the existing array back first makes a section
    // spread over several pages collect all its lines under one key, in page order. Lines with no
    // texts are dropped.
    QJsonObject shown;
    for (const ReportPage &page : pages) {
        const QString key = reportSectionKey(page.section);
        QJsonArray lines = shown[key].toArray();
        for (int i = page.headLines; i < page.lines.size(); ++i) {
            if (page.lines[i].texts.isEmpty())
                continue;
            QJsonArray texts;
            for (const ReportText &t : page.lines[i].texts)
                texts.append(t.text);
            lines.append(texts);
        }
        shown[key] = lines;
    }
    return shown;
}

namespace {

// Opens a data file and prints it either as text or as JSON holding the raw values plus the
// report's texts under "shown".
class ShowCommand : public Command {
public:
    QString name() const override { return QStringLiteral("show"); }
    QString summary() const override
    {
        return QStringLiteral("Print a data file in readable form");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("IN.dat"), QStringLiteral("The data file."));
        p.addOption({QStringLiteral("json"),
                     QStringLiteral("Print stable, machine-readable JSON: the raw values, and "
                                    "under \"shown\" the texts the report prints.")});
        p.addOption({QStringLiteral("language"),
                     QStringLiteral("en or zh (default: the program's language)."),
                     QStringLiteral("LANG")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        // Any count of inputs other than one is a usage error.
        if (p.positionalArguments().size() != 1) {
            *ctx.err << "m52t-cli show: usage: m52t-cli show IN.dat [--json]\n";
            return ExitUsage;
        }
        CliEnv env;
        initEnv(env, ctx);
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        // An input that does not open gives exit 1; what the load dropped is only a warning.
        if (openDocument(env.ws, env.settings, env.versions, p.positionalArguments()[0], false,
                         prompt, env.texts, QString(), nullptr, &dropped) != OpenResult::Opened)
            return ExitFailure;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        // The language is checked after the file opened, so an unreadable file is reported before
        // a bad --language. It changes only the report texts, not the raw values.
        if (p.isSet(QStringLiteral("language"))) {
            const QString lang = p.value(QStringLiteral("language")).toLower();
            if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
                *ctx.err << "m52t-cli show: --language takes en or zh\n";
                return ExitUsage;
            }
            env.texts.load(env.settings.languagePathFor(lang == QLatin1String("zh") ? 2 : 1));
        }
        // The JSON is built in both modes, because printText also reads the identity, presets and
        // test frequencies from it.
        QJsonObject doc = documentJson(env.ws);
        const QVector<ReportPage> pages =
            shownPages(env.ws, env.texts, env.settings.habits.useOffset);
        // Only JSON output adds the "shown" object; text output prints the same page lines
        // directly.
        if (p.isSet(QStringLiteral("json"))) {
            doc[QStringLiteral("shown")] = shownJson(pages);
            *ctx.out << QJsonDocument(doc).toJson(QJsonDocument::Indented);
        } else {
            printText(*ctx.out, doc, pages);
        }
        return ExitOk;
    }
};

} // namespace

std::unique_ptr<Command> makeShowCommand()
{
    return std::make_unique<ShowCommand>();
}

} // namespace m52t::cli
