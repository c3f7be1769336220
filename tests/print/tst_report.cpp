// The report builder: pages of each section, their order and numbering, the
// channel list and detail layout, and the settings texts as the pages show
// them, without changing the document.
#include "app/texts.h"
#include "channels/channel_fields.h"
#include "document/workspace.h"
#include "features/feature_editor.h"
#include "features/page_rules.h"
#include "print/report.h"
#include "support/scripted_prompt.h"

#include <QtTest>

#include <algorithm>

using namespace m52t;

namespace {

LanguageTexts loadTexts(const char *file)
{
    // M52T_APP_DIR is a macro joined to the language folder, so the file is read from that tree.
    return LanguageTexts(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(file));
}

// Each number gets a channel with RX 436.12500, shift 0500000 and direction 2. The detail test
// shows this as TX 441.12500, a shift of +5.00000 MHz.
void putChannels(Workspace &ws, QVector<int> numbers)
{
    for (int n : numbers) {
        ChannelRecord r;
        r.channelNo = qint16(n);
        r.rxFre = QStringLiteral("43612500");
        r.shiftFre = QStringLiteral("0500000");
        r.shiftDir = 2;
        ws.doc.channels.append(r);
    }
}

// The printed time is fixed so that the pages never depend on the clock.
ReportOptions only(ReportSection section, bool details = false)
{
    ReportOptions o;
    o.sections[size_t(section)] = true;
    o.channelDetails = details;
    o.printedAt = QDateTime(QDate(2026, 3, 4), QTime(10, 5));
    return o;
}

// The texts of the line whose first text is `first`.
const ReportLine *lineStarting(const ReportPage &page, const QString &first)
{
    // Returns the first match in page order, or null. Lines with no texts are skipped.
    for (const ReportLine &l : page.lines)
        if (!l.texts.isEmpty() && l.texts.first().text == first)
            return &l;
    return nullptr;
}

QString textAt(const ReportLine &line, double x)
{
    for (const ReportText &t : line.texts)
        if (qFuzzyCompare(t.x + 1, x + 1))
            return t.text;
    return QStringLiteral("<none>");
}

int channelRows(const ReportPage &page)
{
    // Rows of the list: the texts at 7% (group) after the two header lines.
    int rows = 0;
    // A list row has exactly ten texts with the first at 0.07, which headers and titles do not
    // both match.
    for (const ReportLine &l : page.lines)
        if (l.texts.size() == 10 && qFuzzyCompare(l.texts.first().x, 0.07))
            ++rows;
    return rows;
}

// A detail block is counted by its title: a line with one text that starts with text 15029 and a
// space.
int detailTitles(const ReportPage &page, const LanguageTexts &t)
{
    int titles = 0;
    for (const ReportLine &l : page.lines)
        if (l.texts.size() == 1 &&
            l.texts.first().text.startsWith(t.text(15029) + QLatin1Char(' ')))
            ++titles;
    return titles;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void channelPages_data();
    void channelPages();
    void channelsAscending();
    void detailTitle();
    void offsetMode();
    void emptyTable();
    void numbersRunOnAcrossSections();
    void headOnEveryPage();
    void optionsAsThePageShowsIt();
    void dtmfAsThePageShowsIt();
    void keysAsThePageShowsIt();
    void scanAsThePageShowsIt();
    void alertAsThePageShowsIt();
    void documentUnchanged();
    void radioInfoRepairReasonLines();
    void sectionKeys();
};

// A list page holds 56 rows, so 57 channels give 56 and 1. Details fit 5 channels a page, so 57
// give eleven pages of 5 and one of 2, and 128 give 25 pages of 5 and one of 3.
void TestReport::channelPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("details");
    QTest::addColumn<QVector<int>>("perPage");
    QTest::newRow("57 list") << 57 << false << QVector<int>{56, 1};
    QTest::newRow("56 list") << 56 << false << QVector<int>{56};
    QTest::newRow("57 details") << 57 << true << QVector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2};
    QTest::newRow("128 details") << 128 << true << QVector<int>(25, 5) + QVector<int>{3};
}

void TestReport::channelPages()
{
    QFETCH(int, count);
    QFETCH(bool, details);
    QFETCH(QVector<int>, perPage);
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    QVector<int> numbers;
    for (int n = 1; n <= count; ++n)
        numbers << n;
    putChannels(ws, numbers);
    const auto pages = buildReport(ws, t, only(ReportSection::Channels, details));
    QCOMPARE(pages.size(), perPage.size());
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(details ? detailTitles(pages[p], t) : channelRows(pages[p]), perPage[p]);
        // Footers are the 1-based page number between dashes.
        QCOMPARE(pages[p].foot, QStringLiteral("- %1 -").arg(p + 1));
    }
}

// Channels added as 40, 3, 17, 1 print in ascending order. The list shows group/number: 1 is
// "1/1", 3 is "1/3", 17 is "2/1" and 40 is "3/8", which fits 16 channels to a group (40 = 2×16 +
// 8). The detail titles end with the plain channel number.
void TestReport::channelsAscending()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    putChannels(ws, {40, 3, 17, 1});
    const auto pages = buildReport(ws, t, only(ReportSection::Channels));
    QStringList order;
    for (const ReportLine &l : pages.first().lines)
        if (l.texts.size() == 10 && qFuzzyCompare(l.texts.first().x, 0.07))
            order << l.texts[0].text + QLatin1Char('/') + l.texts[1].text;
    QCOMPARE(order, (QStringList{"1/1", "1/3", "2/1", "3/8"}));
    const auto details = buildReport(ws, t, only(ReportSection::Channels, true));
    QStringList titles;
    for (const ReportLine &l : details.first().lines)
        if (l.texts.size() == 1 &&
            l.texts.first().text.startsWith(t.text(15029) + QLatin1Char(' ')))
            titles << l.texts.first().text.section(QLatin1Char(' '), -1);
    QCOMPARE(titles, (QStringList{"1", "3", "17", "40"}));
}

// Channel 20 falls in group 2, so its title is text 15029, " 2   ", text 15001, then " 20",
// starting at 0.05. The following line pairs RX and TX labels with values in MHz.
void TestReport::detailTitle()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    putChannels(ws, {20});
    const auto pages = buildReport(ws, t, only(ReportSection::Channels, true));
    const QString title =
        t.text(15029) + QStringLiteral(" 2   ") + t.text(15001) + QStringLiteral(" 20");
    const ReportLine *l = lineStarting(pages.first(), title);
    QVERIFY(l);
    QCOMPARE(l->texts.first().x, 0.05);
    // The line after the title: RX and TX with " MHz", labels at 10% and 55%.
    const int at = int(l - pages.first().lines.constData());
    const ReportLine &freq = pages.first().lines.at(at + 1);
    QCOMPARE(textAt(freq, 0.10), t.text(15002));
    QCOMPARE(textAt(freq, 0.30), QStringLiteral("436.12500 MHz"));
    QCOMPARE(textAt(freq, 0.55), t.text(15003));
    QCOMPARE(textAt(freq, 0.75), QStringLiteral("441.12500 MHz"));
}

// With useOffset, the list header at 0.28 becomes text 14100, and the row shows the signed shift
// "+5.00000" in place of the TX frequency. Details show label 15100 and "+5.00000 MHz".
void TestReport::offsetMode()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    putChannels(ws, {1});
    ReportOptions o = only(ReportSection::Channels);
    o.useOffset = true;
    auto pages = buildReport(ws, t, o);
    const ReportLine *header = lineStarting(pages.first(), t.text(14001));
    QVERIFY(header);
    QCOMPARE(textAt(*header, 0.28), t.text(14100));
    const ReportLine *row = lineStarting(pages.first(), QStringLiteral("1"));
    QVERIFY(row);
    QCOMPARE(textAt(*row, 0.30), QStringLiteral("+5.00000"));

    o.channelDetails = true;
    pages = buildReport(ws, t, o);
    const ReportLine *freq = lineStarting(pages.first(), t.text(15002));
    QVERIFY(freq);
    QCOMPARE(textAt(*freq, 0.55), t.text(15100));
    QCOMPARE(textAt(*freq, 0.75), QStringLiteral("+5.00000 MHz"));

    // Without offset mode the header is the TX frequency's.
    pages = buildReport(ws, t, only(ReportSection::Channels));
    QCOMPARE(textAt(*lineStarting(pages.first(), t.text(14001)), 0.28), t.text(14003));
}

void TestReport::emptyTable()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    for (bool details : {false, true}) {
        const auto pages = buildReport(ws, t, only(ReportSection::Channels, details));
        QCOMPARE(pages.size(), 1);
        QVERIFY(lineStarting(pages.first(), t.text(29221)));
        const ReportLine *title = lineStarting(pages.first(), t.text(29250));
        QVERIFY(title);
        QCOMPARE(title->texts.first().x, 0.05);
        QCOMPARE(pages.first().foot, QStringLiteral("- 1 -"));
        QCOMPARE(channelRows(pages.first()), 0);
    }
}

// 57 channels fill two list pages, so Scan is page 3 and Message page 4. Numbering runs on across
// sections instead of restarting.
void TestReport::numbersRunOnAcrossSections()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    QVector<int> numbers;
    for (int n = 1; n <= 57; ++n)
        numbers << n;
    putChannels(ws, numbers);
    ReportOptions o = only(ReportSection::Channels);
    o.sections[size_t(ReportSection::Scan)] = true;
    o.sections[size_t(ReportSection::Message)] = true;
    const auto pages = buildReport(ws, t, o);
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages[2].section, ReportSection::Scan);
    QCOMPARE(pages[2].foot, QStringLiteral("- 3 -"));
    QVERIFY(lineStarting(pages[2], t.text(26000)));
    QCOMPARE(pages[3].section, ReportSection::Message);
    QCOMPARE(pages[3].foot, QStringLiteral("- 4 -"));
}

// All sections are on, with Chinese texts. Every page must repeat the head: the centred bold
// 25-point title 29221, the bold model line with the code at 0.25, then the band text and the file
// path.
void TestReport::headOnEveryPage()
{
    const LanguageTexts t = loadTexts("chinese.ini");
    Workspace ws;
    ws.currentFile = QStringLiteral("/srv/radios/shop 1.dat");
    ws.band.modelCode = QStringLiteral("KQ517");
    putChannels(ws, {1, 2, 3, 4, 5, 6});
    ReportOptions o = only(ReportSection::Channels, true);
    for (int i = 0; i < kReportSections; ++i)
        o.sections[size_t(i)] = true;
    const auto pages = buildReport(ws, t, o);
    QVERIFY(pages.size() >= 6);
    for (const ReportPage &page : pages) {
        const ReportLine &title = page.lines.first();
        QCOMPARE(title.texts.first().text, t.text(29221));
        QCOMPARE(title.texts.first().anchor, ReportText::Centre);
        QCOMPARE(title.pointSize, 25);
        QVERIFY(title.bold);
        const ReportLine *model = lineStarting(page, t.text(29222));
        QVERIFY(model);
        QVERIFY(model->bold);
        QCOMPARE(textAt(*model, 0.25), QStringLiteral("KQ517"));
        QCOMPARE(textAt(*lineStarting(page, t.text(29223)), 0.25), ws.band.bandText);
        QCOMPARE(textAt(*lineStarting(page, t.text(29220)), 0.25), ws.currentFile);
        // The body is in regular type.
        QVERIFY(!page.lines.last().bold || page.lines.last().texts.isEmpty());
    }
}

void TestReport::optionsAsThePageShowsIt()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    OptFeatures &o = ws.doc.opt;
    o.voicePrompt = 1; // not offered by the box the user sees: shows Off
    o.totTime = 20;    // shows the nearest entry, "15"
    o.channelGroup = 0;
    o.voxOn = 1;
    o.noSigTailElim = 1;
    o.wiredClone = 3; // above 1 shows unticked
    const auto pages = buildReport(ws, t, only(ReportSection::Options));
    const ReportPage &p = pages.first();
    QVERIFY(lineStarting(p, t.text(16000)));
    // Right-aligned labels: the label ends 2% before its value.
    const ReportLine *first = nullptr;
    for (const ReportLine &l : p.lines)
        if (l.texts.size() == 4 && l.texts[0].text == t.text(16001))
            first = &l;
    QVERIFY(first);
    QCOMPARE(first->texts[0].anchor, ReportText::End);
    QCOMPARE(first->texts[0].x, 0.33);
    QCOMPARE(first->texts[1].x, 0.35);
    QCOMPARE(first->texts[2].text, t.text(16002));
    QCOMPARE(first->texts[2].x, 0.73);
    QCOMPARE(first->texts[3].text, t.text(16040));
    QCOMPARE(first->texts[3].x, 0.75);
    const auto valueOf = [&](int label) {
        for (const ReportLine &l : p.lines)
            for (int i = 0; i + 1 < l.texts.size(); i += 2)
                if (l.texts[i].text == t.text(label))
                    return l.texts[i + 1].text;
        return QStringLiteral("<none>");
    };
    QCOMPARE(valueOf(16005), QStringLiteral("15"));
    QCOMPARE(valueOf(16011), QStringLiteral("1"));
    QCOMPARE(valueOf(16020), t.text(16041));
    QCOMPARE(valueOf(16024), t.text(16040));
    QCOMPARE(valueOf(16025), t.text(16041));
    QCOMPARE(valueOf(16036), QStringLiteral("<none>")); // forbid initialisation is not printed
    // The last non-empty line starts with label 16025 and ends in the right-hand value column at
    // 0.75.
    const ReportLine &last = *std::find_if(p.lines.rbegin(), p.lines.rend(),
                                           [](const ReportLine &l) { return !l.texts.isEmpty(); });
    QCOMPARE(last.texts.first().text, t.text(16025));
    QCOMPARE(last.texts.last().x, 0.75);
}

// Fields are set to values the page's boxes don't offer, to check what the report substitutes.
// Code memories print with 1-based numbers, so codeMemory[15] appears as "16" at 0.55 on the line
// that starts "15", and its digits sit at 0.75.
void TestReport::dtmfAsThePageShowsIt()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    DtmfSettings &d = ws.doc.dtmf;
    d.dtmfRate = 0; // no entry shows 0 ms: the first, "50"
    d.sideTone = 1;
    d.idCode = QStringLiteral("1234567890");
    d.idCodeLen = 2; // outside 3..10: three digits
    d.codeMemory[15].digits = QStringLiteral("12*#A");
    d.codeMemory[15].len = 5;
    d.pttIdEot.digits = QStringLiteral("99");
    d.pttIdEot.len = 17; // too long a length: empty
    const auto pages = buildReport(ws, t, only(ReportSection::Dtmf));
    const ReportPage &p = pages.first();
    const ReportLine *rate = lineStarting(p, t.text(18005));
    QVERIFY(rate);
    QCOMPARE(textAt(*rate, 0.35), QStringLiteral("50"));
    QCOMPARE(textAt(*rate, 0.55), t.text(18006));
    QCOMPARE(textAt(*lineStarting(p, t.text(18009)), 0.55), t.text(18030));
    QCOMPARE(textAt(*lineStarting(p, t.text(18009)), 0.75), t.text(16041));
    QCOMPARE(textAt(*lineStarting(p, t.text(18015)), 0.75), QStringLiteral("123"));
    QCOMPARE(textAt(*lineStarting(p, t.text(18016)), 0.75), QString());
    const ReportLine *last = lineStarting(p, QStringLiteral("15"));
    QVERIFY(last);
    QCOMPARE(textAt(*last, 0.55), QStringLiteral("16"));
    QCOMPARE(textAt(*last, 0.75), QStringLiteral("12*#A"));
    // Two empty lines between the ID code and the PTT ID codes.
    const int at = int(lineStarting(p, t.text(18015)) - p.lines.constData());
    QVERIFY(p.lines[at + 1].texts.isEmpty() && p.lines[at + 2].texts.isEmpty());
    QCOMPARE(p.lines[at + 3].texts.first().text, t.text(18016));
}

void TestReport::keysAsThePageShowsIt()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    KeySettings &k = ws.doc.keys;
    // Times print in tenths of a second: 25 shows "2.5".
    k.longPressTime = 9; // out of range: "1.0"
    k.alarmLongPressTime = 25;
    k.pf1Short = 4; // a long-press-only function: function 0
    k.pf2Long = 22; // VOX while VOX is off: refused
    k.pf2Short = 3;
    ws.doc.opt.voxOn = 0;
    const auto pages = buildReport(ws, t, only(ReportSection::Keys));
    const ReportPage &p = pages.first();
    QCOMPARE(textAt(*lineStarting(p, t.text(25001)), 0.35), QStringLiteral("1.0"));
    QCOMPARE(textAt(*lineStarting(p, t.text(25002)), 0.35), QStringLiteral("2.5"));
    // The four key lines labelled 25005 or 25006 each end in a function text. Three show 25040,
    // the first function, and one shows 25043.
    QStringList keys;
    for (const ReportLine &l : p.lines)
        if (!l.texts.isEmpty() &&
            (l.texts.first().text == t.text(25005) || l.texts.first().text == t.text(25006)))
            keys << l.texts.last().text;
    QCOMPARE(keys, (QStringList{t.text(25040), t.text(25040), t.text(25040), t.text(25043)}));
    const ReportLine *pf2 = lineStarting(p, t.text(25004));
    QVERIFY(pf2);
    // The 25004 line is a lone subheading at 0.10, with no value.
    QCOMPARE(pf2->texts.size(), 1);
    QCOMPARE(pf2->texts.first().x, 0.10);
}

void TestReport::scanAsThePageShowsIt()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    // Channels 20 and 21 are positions 4 and 5 of group 2. Channel 5 is group 1, position 5, which
    // the priority line shows as "1  -  5".
    putChannels(ws, {5, 20, 21});
    ScanSettings &s = ws.doc.scan;
    s.scanMode = 1;
    s.priorityMode = 2;
    s.revertChannel = 2; // priority channel 1: not offered with mode 2
    s.priority2Group = 2;
    s.priority2Channel = 9; // no channel there: the group's first
    s.lookBackA = 0;        // out of range: the first entry
    s.rxResumeDelay = 12;
    s.scanEntryTone = 3; // above 1 shows unticked
    const auto pages = buildReport(ws, t, only(ReportSection::Scan));
    const ReportPage &p = pages.first();
    QCOMPARE(textAt(*lineStarting(p, t.text(26001)), 0.35), t.text(26031));
    QCOMPARE(textAt(*lineStarting(p, t.text(26002)), 0.35), t.text(26002) + QLatin1Char('2'));
    QCOMPARE(textAt(*lineStarting(p, t.text(26004)), 0.45), QStringLiteral("2  -  4"));
    QCOMPARE(textAt(*lineStarting(p, t.text(26003)), 0.45), QStringLiteral("1  -  5"));
    QCOMPARE(textAt(*lineStarting(p, t.text(26005)), 0.35), t.text(26032));
    QCOMPARE(textAt(*lineStarting(p, t.text(26006)), 0.35), QStringLiteral("0.5"));
    QCOMPARE(textAt(*lineStarting(p, t.text(26008)), 0.35), QStringLiteral("1.2"));
    QCOMPARE(textAt(*lineStarting(p, t.text(26010)), 0.35), t.text(16040));

    // The same rules the page runs when it shows the record.
    Document shown = ws.doc;
    ScriptedPrompt prompt;
    FeatureEditor f(shown, ws.band, prompt);
    showScanRecord(f);
    QCOMPARE(int(shown.scan.revertChannel), 0);
    QCOMPARE(int(shown.scan.lookBackA), 5);
    QCOMPARE(int(shown.scan.priority2Channel), 4);
}

// Values the alert page does not offer print as the page would show them. The emergency channel
// and the code memory slots use the channel and DTMF data set up here.
void TestReport::alertAsThePageShowsIt()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    putChannels(ws, {33});
    AlertSettings &a = ws.doc.alert;
    a.alarmType = 1; // kept in the record, not offered: shows the first type
    a.idCodeType = 1;
    a.alarmIdCode = 5;
    ws.doc.dtmf.codeMemory[1].len = 2;
    ws.doc.dtmf.codeMemory[1].digits = QStringLiteral("12");
    ws.doc.dtmf.codeMemory[6].len = 1;
    ws.doc.dtmf.codeMemory[6].digits = QStringLiteral("7");
    a.alarmTime = 0;
    a.alarmCycle = 0;
    a.emergencyGroup = 1;
    a.emergencyChannel = 2;
    ws.doc.side.alarmMode = 1;
    const auto pages = buildReport(ws, t, only(ReportSection::Alert));
    const ReportPage &p = pages.first();
    QCOMPARE(textAt(*lineStarting(p, t.text(27011)), 0.35), t.text(26031));
    QCOMPARE(textAt(*lineStarting(p, t.text(27001)), 0.35), t.text(27030));
    QCOMPARE(textAt(*lineStarting(p, t.text(27003)), 0.35), QStringLiteral("M2"));
    QCOMPARE(textAt(*lineStarting(p, t.text(27004)), 0.35), QStringLiteral("1"));
    QCOMPARE(textAt(*lineStarting(p, t.text(27008)), 0.35), QStringLiteral("3"));
    QCOMPARE(textAt(*lineStarting(p, t.text(27009)), 0.35), QStringLiteral("1"));
    QCOMPARE(textAt(*lineStarting(p, t.text(27010)), 0.35), t.text(27036));
}

// buildReport only reads the document. Out-of-range values the pages would replace, lookBackA 0
// and alarmTime 0, stay as they were, and the channels compare equal.
void TestReport::documentUnchanged()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    putChannels(ws, {1});
    ws.doc.scan.lookBackA = 0;
    ws.doc.alert.alarmTime = 0;
    const Document before = ws.doc;
    ReportOptions o;
    o.sections.fill(true);
    buildReport(ws, t, o);
    QCOMPARE(int(ws.doc.scan.lookBackA), 0);
    QCOMPARE(int(ws.doc.alert.alarmTime), 0);
    QVERIFY(ws.doc.channels == before.channels);
}

// The CRLF in the repair reason splits it over two lines, with the second value again at 0.35. The
// version line shows "V2.00" without being set here.
void TestReport::radioInfoRepairReasonLines()
{
    const LanguageTexts t = loadTexts("english.ini");
    Workspace ws;
    ws.radioInfo.repairReason = QStringLiteral("dropped\r\nnew antenna");
    ws.radioInfo.serialNo = QStringLiteral("AB12");
    const auto pages = buildReport(ws, t, only(ReportSection::Info));
    const ReportPage &p = pages.first();
    const ReportLine *reason = lineStarting(p, t.text(21011) + QLatin1Char(' ') + t.text(21012));
    QVERIFY(reason);
    QCOMPARE(textAt(*reason, 0.35), QStringLiteral("dropped"));
    const int at = int(reason - p.lines.constData());
    QCOMPARE(textAt(p.lines.at(at + 1), 0.35), QStringLiteral("new antenna"));
    QCOMPARE(textAt(*lineStarting(p, t.text(21007)), 0.35), QStringLiteral("AB12"));
    QCOMPARE(textAt(*lineStarting(p, t.text(21010)), 0.35), QStringLiteral("V2.00"));
}

// Each section's key maps back to the same section, and its caption text is 29250 plus its index.
// The unknown key "fm" is refused.
void TestReport::sectionKeys()
{
    for (int i = 0; i < kReportSections; ++i) {
        ReportSection s = ReportSection::Info;
        QVERIFY(reportSectionOfKey(reportSectionKey(ReportSection(i)), &s));
        QCOMPARE(int(s), i);
        QCOMPARE(reportSectionCaption(ReportSection(i)), 29250 + i);
    }
    ReportSection s;
    QVERIFY(!reportSectionOfKey(QStringLiteral("fm"), &s));
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
