/*
 * Turns a workspace into report pages for printing, PDF or plain text. A Builder copies the
 * document, runs each settings page's show rules on that copy through a FeatureEditor with a
 * silent prompt, and then walks the chosen sections in section order. Each section adds pages
 * through newPage, which numbers the page in the whole report, sets its foot and writes the common
 * head. Each line is a list of texts placed at fractions of the page width with an anchor. The
 * free functions map sections to keys and captions and flatten lines into plain or column-aligned
 * text.
 */
#include "print/report.h"

#include "app/texts.h"
#include "app/user_prompt.h"
#include "channels/channel_fields.h"
#include "channels/freq_rules.h"
#include "document/workspace.h"
#include "features/feature_editor.h"
#include "features/page_rules.h"
#include "radio_data/fixed_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace m52t {

namespace {

using Anchor = ReportText::Anchor;

// Indexed by the ReportSection value, both when turning a section into its key and when turning a
// found index back into a section, so this order must match the enum's.
constexpr const char *kSectionKeys[kReportSections] = {"channels", "options", "dtmf",    "keys",
                                                       "scan",     "alert",   "message", "info"};

// Positions of the left-aligned label/value pairs.
constexpr double kLeftLabel = 0.10;
constexpr double kLeftValue = 0.35;
constexpr double kRightLabel = 0.55;
constexpr double kRightValue = 0.75;
// A right-aligned label ends this far before its value.
constexpr double kLabelGap = 0.02;

// Only the value 1 gives text 16041; 0, 2 or any other value gives 16040.
QString onOff(const LanguageTexts &t, int value)
{
    return t.text(value == 1 ? 16041 : 16040);
}

// Builds the lines of one page.
class PageWriter {
public:
    // Holds a reference into one page's line vector. newPage hands it out right after appending
    // that page, so it stays valid only until the next page is added to the report's page vector,
    // which may reallocate.
    explicit PageWriter(QVector<ReportLine> &lines) : m_lines(lines) {}

    void line(QVector<ReportText> texts, int points = report::kBodyPoints, bool bold = false)
    {
        ReportLine l;
        l.texts = std::move(texts);
        l.pointSize = points;
        l.bold = bold;
        m_lines << l;
    }
    // A blank line is a line with no texts. The painter still advances by the line spacing of its
    // size, so blank lines at head size leave a taller gap than body ones.
    void empty(int n = 1, int points = report::kBodyPoints, bool bold = false)
    {
        for (int i = 0; i < n; ++i)
            line({}, points, bold);
    }
    // One start-anchored text at x, followed by emptyAfter blank body lines.
    void at(double x, const QString &text, int emptyAfter = 0)
    {
        line({{x, text}});
        empty(emptyAfter);
    }
    // Left-aligned pairs: label at 10% and value at 35%, optionally a second
    // pair at 55% and 75%.
    void pairs(const QString &label, const QString &value, const QString &label2 = QString(),
               const QString &value2 = QString(), bool second = false)
    {
        // Whether the second pair is added depends only on the second flag. Empty texts are still
        // added here, and the painter skips them.
        QVector<ReportText> texts{{kLeftLabel, label}, {kLeftValue, value}};
        if (second)
            texts << ReportText{kRightLabel, label2} << ReportText{kRightValue, value2};
        line(texts);
    }
    // A value at x% with its label ending 2% before it.
    static QVector<ReportText> rightAligned(double x, const QString &label, const QString &value)
    {
        // For x = 0.35, the label ends at 0.33 and the value starts at 0.35.
        return {{x - kLabelGap, label, Anchor::End}, {x, value}};
    }

private:
    QVector<ReportLine> &m_lines;
};

class Builder {
public:
    // Fields are built in declaration order. m_shown and m_silent are declared before m_features,
    // which takes both, so reordering those fields would hand the editor unbuilt objects.
    Builder(const Workspace &ws, const LanguageTexts &t, const ReportOptions &o)
        : m_ws(ws), m_t(t), m_options(o), m_shown(ws.doc), m_features(m_shown, ws.band, m_silent),
          m_rules(ws.band)
    {
        // What the pages show: each page's rules for showing a record, run on
        // a copy so that printing changes nothing.
        // The pages show each record in this order when they open one after
        // the other; scan mode 0 clears key function 8 before the keys show.
        showOptRecord(m_features, t);
        showDtmfRecord(m_features);
        showScanRecord(m_features);
        showKeyRecord(m_features);
        showAlertRecord(m_features);
    }

    QVector<ReportPage> build()
    {
        // Sections come out in enum order, whatever order the options list them in. A section that
        // is turned off adds no page, so page numbers stay consecutive.
        for (int i = 0; i < kReportSections; ++i) {
            if (!m_options.sections[size_t(i)])
                continue;
            const auto section = ReportSection(i);
            switch (section) {
            // Channels can span several pages. Every other section gets one page, with its caption
            // text number and body method.
            case ReportSection::Channels: channels(); break;
            case ReportSection::Scan: settings(section, 26000, &Builder::scanBody); break;
            case ReportSection::Alert: settings(section, 27000, &Builder::alertBody); break;
            case ReportSection::Message: settings(section, 20000, &Builder::messageBody); break;
            case ReportSection::Info: settings(section, 21000, &Builder::infoBody); break;
            case ReportSection::Options: settings(section, 16000, &Builder::optionsBody); break;
            case ReportSection::Dtmf: settings(section, 18000, &Builder::dtmfBody); break;
            case ReportSection::Keys: settings(section, 25000, &Builder::keysBody); break;
            }
        }
        return m_pages;
    }

private:
    PageWriter newPage(ReportSection section)
    {
        ReportPage page;
        page.section = section;
        // The number counts pages across the whole report, not within a section: the third page
        // overall gets the foot "- 3 -".
        page.number = m_pages.size() + 1;
        page.foot = QStringLiteral("- %1 -").arg(page.number);
        m_pages << page;
        PageWriter w(m_pages.last().lines);
        head(w);
        // headLines is how many lines the head took at the top of this page, which is the same
        // count on every page.
        m_pages.last().headLines = m_pages.last().lines.size();
        return w;
    }

    void head(PageWriter &w)
    {
        w.line({{0, m_t.text(29221), Anchor::Centre}}, report::kHeadPoints, true);
        w.empty(1, report::kHeadPoints, true);
        // The time comes from options.printedAt, formatted in the system locale's short format, so
        // every page of one report carries the same stamp.
        const QLocale system = QLocale::system();
        const QString when = system.toString(m_options.printedAt.date(), QLocale::ShortFormat) +
            QStringLiteral("    ") +
            system.toString(m_options.printedAt.time(), QLocale::ShortFormat);
        w.line({{0.75, when}}, report::kBodyPoints, true);
        w.empty(1, report::kBodyPoints, true);
        // Rows for model code, band text and current file, with labels at 8% and values at 25%,
        // all in bold.
        const QString head[3][2] = {{m_t.text(29222), m_ws.band.modelCode},
                                    {m_t.text(29223), m_ws.band.bandText},
                                    {m_t.text(29220), m_ws.currentFile}};
        for (const auto &h : head)
            w.line({{0.08, h[0]}, {0.25, h[1]}}, report::kBodyPoints, true);
        w.empty(1, report::kBodyPoints, true);
    }

    using Body = void (Builder::*)(PageWriter &);
    // The caption sits at 5% with two blank lines after it. A body taller than the page is not
    // split here; the painter instead shrinks the type of the whole report until its tallest page
    // fits.
    void settings(ReportSection section, int caption, Body body)
    {
        PageWriter w = newPage(section);
        w.at(0.05, m_t.text(caption), 2);
        (this->*body)(w);
    }

    // Channels
    void channels()
    {
        QVector<int> numbers;
        for (const ChannelRecord &r : m_ws.doc.channels.records())
            numbers << r.channelNo;
        // Sorted so that pages list channels by ascending number, whatever order the records are
        // stored in.
        std::sort(numbers.begin(), numbers.end());
        // With no channels, the report still gets one page carrying only the caption.
        if (numbers.isEmpty()) {
            PageWriter w = newPage(ReportSection::Channels);
            w.at(0.05, m_t.text(29250), 1);
            return;
        }
        const int rows = m_options.channelDetails ? report::kDetailRows : report::kListRows;
        // For example, 70 channels at 30 rows a page give first = 0, 30 and 60, and mid() returns
        // 30, 30 and 10 numbers.
        for (int first = 0; first < numbers.size(); first += rows) {
            PageWriter w = newPage(ReportSection::Channels);
            w.at(0.05, m_t.text(29250), 2);
            const QVector<int> page = numbers.mid(first, rows);
            if (m_options.channelDetails)
                detailPage(w, page);
            else
                listPage(w, page);
        }
    }

    void listPage(PageWriter &w, const QVector<int> &numbers)
    {
        const bool offset = m_options.useOffset;
        // The header text depends on the offset mode, so the transmit column is headed to match
        // the values txFreText prints.
        const auto header = [&](int column) { return m_t.text(gridHeaderText(column, offset)); };
        // The ten grid headers alternate over two lines: columns 1, 4, 6 and 8 on the first, and
        // 0, 2, 5, 7 and 9 on the second.
        w.line({{0.05, m_t.text(14050)},
                {0.15, header(1)},
                {0.41, header(4)},
                {0.61, header(6)},
                {0.79, header(8)}});
        w.line({{0.10, header(0)},
                {0.28, header(2)},
                {0.51, header(5)},
                {0.71, header(7)},
                {0.87, header(9)}});
        w.empty();
        const auto grid = [&](int column, const ChannelRecord &r) {
            return choiceAt(choiceTexts(column, ChoiceStyle::Grid, m_t), fieldValue(r, column));
        };
        for (int n : numbers) {
            const ChannelRecord *r = m_ws.doc.channels.byNumber(n);
            // The numbers come from the records themselves. A number that byNumber cannot find is
            // simply left out, without a row.
            if (!r)
                continue;
            // The group and position are both derived from the channel number. Transmit is shown
            // as an offset or as a frequency, depending on useOffset.
            w.line({{0.07, QString::number(groupOf(n))},
                    {0.12, QString::number(positionOf(n))},
                    {0.17, m_rules.freToShow(r->rxFre)},
                    {0.30, m_rules.txFreText(*r, offset)},
                    {0.43, grid(ColRxTone, *r)},
                    {0.53, grid(ColTxTone, *r)},
                    {0.63, grid(ColTxPower, *r)},
                    {0.73, grid(ColScanSkip, *r)},
                    {0.81, grid(ColOptSignal, *r)},
                    {0.89, grid(ColSpacing, *r)}});
        }
    }

    void detailPage(PageWriter &w, const QVector<int> &numbers)
    {
        const bool offset = m_options.useOffset;
        const QString mhz = QStringLiteral(" MHz");
        const auto dialog = [&](int column, const ChannelRecord &r) {
            return choiceAt(choiceTexts(column, ChoiceStyle::Dialog, m_t), fieldValue(r, column));
        };
        const auto dial = [&](int memory) {
            // Memory 0 prints text 14013 instead of a number.
            return memory == 0 ? m_t.text(14013) : QString::number(memory);
        };
        const auto pair = [&](int label, const QString &value, const QString &label2 = QString(),
                              const QString &value2 = QString()) {
            // Detail pages put values at 30%, not at kLeftValue.
            QVector<ReportText> texts{{0.10, m_t.text(label)}, {0.30, value}};
            // Leaving out label2 leaves it null, which gives a one-pair line. An empty but
            // non-null label would still add both right-hand texts.
            if (!label2.isNull())
                texts << ReportText{0.55, label2} << ReportText{0.75, value2};
            w.line(texts);
        };
        for (int n : numbers) {
            const ChannelRecord *r = m_ws.doc.channels.byNumber(n);
            if (!r)
                continue;
            // The block heading shows the full channel number n, while the list pages show the
            // group and the position.
            w.at(0.05,
                 m_t.text(15029) + QLatin1Char(' ') + QString::number(groupOf(n)) +
                     QStringLiteral("   ") + m_t.text(15001) + QLatin1Char(' ') +
                     QString::number(n));
            // The transmit label is 15100 in offset mode and 15003 otherwise. " MHz" follows both
            // values.
            pair(15002, m_rules.freToShow(r->rxFre) + mhz, m_t.text(offset ? 15100 : 15003),
                 m_rules.txFreShow(*r, offset) + mhz);
            pair(15005, dialog(ColRxTone, *r), m_t.text(15006), dialog(ColTxTone, *r));
            pair(15007, dialog(ColTxPower, *r), m_t.text(15008), dialog(ColOptSignal, *r));
            pair(15009, dialog(ColPttId, *r), m_t.text(15010), dialog(ColSpacing, *r));
            pair(15011, dialog(ColBusyLock, *r), m_t.text(15012), dialog(ColRevTalkSel, *r));
            w.line({{0.10, m_t.text(15013) + QStringLiteral(" 1")},
                    {0.30, dial(r->autoDial1)},
                    {0.55, m_t.text(15013) + QStringLiteral(" 2")},
                    {0.75, dial(r->autoDial2)}});
            pair(15022, dialog(ColSigLogic, *r));
            pair(15014, onOff(m_t, r->scanSkip), m_t.text(15015), onOff(m_t, r->encrypt));
            pair(15016, onOff(m_t, r->txInhibit), m_t.text(15019), onOff(m_t, r->whisper));
            pair(15017, onOff(m_t, r->talkaround), m_t.text(15018), onOff(m_t, r->reverse));
            pair(15020, onOff(m_t, r->compander));
        }
    }

    // Settings pages
    void optionsBody(PageWriter &w)
    {
        const auto list = [&](int id) {
            // The index comes from the editor on the shown copy, so it reflects the show rules run
            // in the constructor, not the raw document.
            return choiceAt(FeatureEditor::optChoices(id, m_t), m_features.optListIndex(id));
        };
        const auto check = [&](int i) {
            return onOff(m_t, m_features.optCheckValue(FeatureEditor::kOptFirstCheck + i));
        };
        // Label i of list i is text #(16001 + i); the check boxes #16020 on.
        const auto value = [&](double x, int id) {
            return PageWriter::rightAligned(x, m_t.text(16001 + id), list(id));
        };
        const auto checkValue = [&](double x, int i) {
            return PageWriter::rightAligned(x, m_t.text(16020 + i), check(i));
        };
        // Two list ids per line, values at 35% and 75%: {11, 2} puts list 11 on the left, labelled
        // 16012, and list 2 on the right.
        const int pairs[5][2] = {{0, 1}, {11, 2}, {3, 4}, {5, 6}, {7, 10}};
        for (const auto &pair : pairs)
            w.line(value(0.35, pair[0]) + value(0.75, pair[1]));
        w.line(checkValue(0.35, 0));
        w.line(value(0.35, FeatureEditor::OptVoxLevel));
        w.line(value(0.35, FeatureEditor::OptVoxDelay));
        for (int i = 1; i <= 4; ++i)
            w.line(checkValue(0.35, i));
        // Check box 5 alone sits in the right column, with its label ending at 73%.
        w.line(checkValue(0.75, 5));
    }

    void dtmfBody(PageWriter &w)
    {
        using List = FeatureEditor::DtmfList;
        const auto list = [&](List l) {
            return choiceAt(FeatureEditor::dtmfChoices(l, m_t), m_features.dtmfListIndex(l));
        };
        const auto text = [&](int n) { return m_t.text(n); };
        w.pairs(text(18005), list(List::Rate), text(18006), list(List::FirstDigitTime), true);
        w.pairs(text(18007), list(List::FirstDigitDelay), text(18008), list(List::StarHashTime),
                true);
        // Side tone is read straight from the shown document, not through the editor.
        w.pairs(text(18009), list(List::DKey), text(18030), onOff(m_t, m_shown.dtmf.sideTone),
                true);
        w.pairs(text(18011), list(List::CallAlert), text(18014), list(List::GroupCode), true);
        w.pairs(text(18015), list(List::AutoReset), text(18022), m_features.dtmfIdCodeText(), true);
        w.empty(2);
        w.pairs(text(18016), m_features.dtmfCodeText(0), text(18017), m_features.dtmfCodeText(1),
                true);
        w.pairs(text(18018), m_features.dtmfCodeText(2), text(18019), m_features.dtmfCodeText(3),
                true);
        // Sixteen code memories, two per line and labelled 1 to 16. For k = 7, the memories are
        // kFirstCodeMemory + 14 and + 15, labelled 15 and 16.
        for (int k = 0; k < 8; ++k) {
            const int first = FeatureEditor::kFirstCodeMemory + 2 * k;
            w.pairs(QString::number(2 * k + 1), m_features.dtmfCodeText(first),
                    QString::number(2 * k + 2), m_features.dtmfCodeText(first + 1), true);
        }
    }

    void keysBody(PageWriter &w)
    {
        using Box = FeatureEditor::KeyBox;
        const QStringList names = FeatureEditor::keyFunctionNames(m_t);
        const QStringList times = FeatureEditor::keyPressTimeChoices();
        const auto key = [&](Box box) { return choiceAt(names, m_features.keyFunction(box)); };
        w.pairs(m_t.text(25001), choiceAt(times, m_features.keyPressTimeIndex(false)));
        w.pairs(m_t.text(25002), choiceAt(times, m_features.keyPressTimeIndex(true)));
        w.empty();
        w.at(kLeftLabel, m_t.text(25003));
        w.pairs(m_t.text(25005), key(Box::Pf1Long));
        w.pairs(m_t.text(25006), key(Box::Pf1Short));
        w.empty();
        w.at(kLeftLabel, m_t.text(25004));
        w.pairs(m_t.text(25005), key(Box::Pf2Long));
        w.pairs(m_t.text(25006), key(Box::Pf2Short));
    }

    void scanBody(PageWriter &w)
    {
        const ScanSettings &s = m_shown.scan;
        // A group of 0 or less prints blank, and the position is printed only when the group is
        // positive. Group 2 and position 5 give "2  -  5", while group 0 gives "  -  ".
        const auto ref = [](int group, int position) {
            const auto shown = [](int v) { return v > 0 ? QString::number(v) : QString(); };
            return shown(group) + QStringLiteral("  -  ") + shown(group > 0 ? position : 0);
        };
        w.pairs(m_t.text(26001), choiceAt(scanChoices(ScanList::ScanMode, m_t), s.scanMode));
        w.pairs(m_t.text(26002),
                choiceAt(scanChoices(ScanList::PriorityMode, m_t), s.priorityMode));
        w.line({{kLeftLabel, m_t.text(26003)}, {0.45, ref(s.priority1Group, s.priority1Channel)}});
        w.line({{kLeftLabel, m_t.text(26004)}, {0.45, ref(s.priority2Group, s.priority2Channel)}});
        w.pairs(m_t.text(26005), choiceAt(scanChoices(ScanList::RevertAll, m_t), s.revertChannel));
        const QStringList lookBack = scanChoices(ScanList::LookBack, m_t);
        const QStringList resume = scanChoices(ScanList::ResumeDelay, m_t);
        // The look-back and resume values are stored shifted from their list index: entry = value
        // - first. If first were 1, a stored 3 would show entry 2.
        const int lookFirst = scanTimeFirst(ScanList::LookBack);
        const int resumeFirst = scanTimeFirst(ScanList::ResumeDelay);
        w.pairs(m_t.text(26006), choiceAt(lookBack, s.lookBackA - lookFirst));
        w.pairs(m_t.text(26007), choiceAt(lookBack, s.lookBackB - lookFirst));
        w.pairs(m_t.text(26008), choiceAt(resume, s.rxResumeDelay - resumeFirst));
        w.pairs(m_t.text(26009), choiceAt(resume, s.txResumeDelay - resumeFirst));
        w.pairs(m_t.text(26010), onOff(m_t, s.scanEntryTone));
    }

    void alertBody(PageWriter &w)
    {
        const AlertSettings &a = m_shown.alert;
        const auto number = [](int v) { return v > 0 ? QString::number(v) : QString(); };
        const QStringList seconds = alertChoices(AlertList::Seconds, m_t);
        w.pairs(m_t.text(27011),
                choiceAt(alertChoices(AlertList::AlarmMode, m_t), m_shown.side.alarmMode));
        w.pairs(m_t.text(27001), choiceAt(alertChoices(AlertList::AlarmType, m_t), a.alarmType));
        w.pairs(m_t.text(27002), choiceAt(alertChoices(AlertList::IdCodeType, m_t), a.idCodeType));
        w.pairs(m_t.text(27003), a.alarmIdCode > 0 ? codeMemoryText(a.alarmIdCode) : QString());
        // The seconds lists are indexed by value - 1, so a stored 5 shows entry 4.
        w.pairs(m_t.text(27004), choiceAt(seconds, a.alarmTime - 1));
        w.pairs(m_t.text(27005), choiceAt(seconds, a.alarmTxTime - 1));
        w.pairs(m_t.text(27006), choiceAt(seconds, a.alarmRxTime - 1));
        w.pairs(m_t.text(27007),
                choiceAt(alertChoices(AlertList::ChannelSelect, m_t), a.alarmChannelSelect));
        w.pairs(m_t.text(27008), number(a.emergencyGroup));
        // The emergency channel prints only when a group is set, and is blank otherwise, just like
        // a zero group.
        w.pairs(m_t.text(27009), number(a.emergencyGroup > 0 ? a.emergencyChannel : 0));
        w.pairs(m_t.text(27010), choiceAt(alertChoices(AlertList::Cycle, m_t), a.alarmCycle));
    }

    void messageBody(PageWriter &w)
    {
        // Each message line becomes one report line at 20%, passed through readBack.
        for (const QString &line : m_shown.message.lines)
            w.at(0.20, readBack(line));
    }

    void infoBody(PageWriter &w)
    {
        const RadioInfo &info = m_ws.radioInfo;
        // The band text is computed once and used both for its own line and to name the model.
        const QString band = bandTextOf(info.bandCode);
        const auto pair = [&](int label, const QString &value) {
            w.pairs(m_t.text(label), readBack(value));
        };
        pair(21002, info.salesArea);
        pair(21003, info.batchNo);
        pair(21004, info.customerCode);
        w.pairs(m_t.text(21005), modelNameOf(readBack(info.modelText), band));
        w.pairs(m_t.text(21006), band);
        pair(21007, info.serialNo);
        pair(21008, info.factoryDate);
        pair(21009, info.repairDate);
        pair(21010, info.versionText);
        // The repair reason keeps its line breaks; the lines after the first
        // stay in the value column.
        const QStringList reason =
            readBack(info.repairReason).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        w.pairs(m_t.text(21011) + QLatin1Char(' ') + m_t.text(21012), reason.value(0));
        for (int i = 1; i < reason.size(); ++i)
            w.at(kLeftValue, reason.at(i));
        pair(21013, info.dealerCode);
        pair(21014, info.stockInDate);
        pair(21015, info.salesDate);
        pair(21016, info.handledBy);
    }

    const Workspace &m_ws;
    const LanguageTexts &m_t;
    const ReportOptions &m_options;
    Document m_shown; // the document as the pages show it
    SilentPrompt m_silent;
    FeatureEditor m_features;
    FreqRules m_rules;
    QVector<ReportPage> m_pages;
};

} // namespace

// The section must be a valid enum value, because it indexes the key table directly.
QString reportSectionKey(ReportSection section)
{
    return QLatin1String(kSectionKeys[int(section)]);
}

// The match is exact and case-sensitive. An unknown key returns false and leaves *section
// unchanged.
bool reportSectionOfKey(const QString &key, ReportSection *section)
{
    for (int i = 0; i < kReportSections; ++i) {
        if (key == QLatin1String(kSectionKeys[i])) {
            *section = ReportSection(i);
            return true;
        }
    }
    return false;
}

int reportSectionCaption(ReportSection section)
{
    // For example, Options, section 1, gives caption text 29251. Channels gives 29250, the caption
    // its pages print.
    return 29250 + int(section);
}

QString ReportLine::plainText() const
{
    // Positions and anchors are ignored. Every text, empty ones included, is joined with single
    // spaces, so an empty text leaves a double space.
    QStringList parts;
    for (const ReportText &t : texts)
        parts << t.text;
    return parts.join(QLatin1Char(' '));
}

QString reportLineAsText(const ReportLine &line, int width)
{
    QString out;
    for (const ReportText &t : line.texts) {
        if (t.text.isEmpty())
            continue;
        // At width 80, a text at 0.35 maps to column 28. Centre ignores x entirely, and End moves
        // the column left by the text's length.
        int column = int(t.x * width + 0.5);
        if (t.anchor == ReportText::End)
            column -= int(t.text.size());
        else if (t.anchor == ReportText::Centre)
            column = (width - int(t.text.size())) / 2;
        // Each text starts at least one space past the text before it. If out is already 30
        // characters long, a text aimed at column 28 starts at column 31. The first text may start
        // at its own column, and a negative column is clamped to 0.
        const int after = out.isEmpty() ? 0 : int(out.size()) + 1;
        out += QString(qMax(column, after) - int(out.size()), QLatin1Char(' ')) + t.text;
    }
    return out;
}

QVector<ReportPage> buildReport(const Workspace &ws, const LanguageTexts &texts,
                                const ReportOptions &options)
{
    // The constructor runs the show rules on its copy before build() lays out the pages.
    return Builder(ws, texts, options).build();
}

QStringList reportPlainText(const QVector<ReportPage> &pages)
{
    QStringList out;
    // Each page gives its lines, with blank lines as empty strings, followed by its foot.
    for (const ReportPage &page : pages) {
        for (const ReportLine &line : page.lines)
            out << line.plainText();
        out << page.foot;
    }
    return out;
}

} // namespace m52t
