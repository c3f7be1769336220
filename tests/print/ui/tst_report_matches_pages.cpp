// The report says what the pages say: a document full of values the pages
// normalise is printed first, then every settings page opens on it, and each
// printed value equals the text its control shows, in both languages.
#include "features/ui/frm_alert.h"
#include "features/ui/frm_dtmf.h"
#include "features/ui/frm_key.h"
#include "features/ui/frm_opt_features.h"
#include "features/ui/frm_scan.h"
#include "print/report.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {

// The texts after `label` on the line that holds it.
QString printed(const ReportPage &page, const QString &label, int after = 1)
{
    // Looks for a text equal to label and returns the one `after` places later. For texts
    // ["Mode","Normal"] and label "Mode", it returns "Normal". The loop bound keeps i + after
    // inside the line.
    for (const ReportLine &l : page.lines)
        for (int i = 0; i + after < l.texts.size(); ++i)
            if (l.texts[i].text == label)
                return l.texts[i + after].text;
    // A miss returns a marker naming the label, so QCOMPARE shows which line is absent.
    return QStringLiteral("<no line %1>").arg(label);
}

QString shown(QWidget &page, const QString &name)
{
    // A combo box reports its current text and a line edit its text; neither yields a marker
    // naming the control.
    if (auto *c = page.findChild<QComboBox *>(name))
        return c->currentText();
    if (auto *e = page.findChild<QLineEdit *>(name))
        return e->text();
    return QStringLiteral("<no control %1>").arg(name);
}

QString onOff(QWidget &page, const QString &name, const LanguageTexts &t)
{
    auto *b = page.findChild<QCheckBox *>(name);
    // Turns the box state into text 16041 when ticked or 16040 when not, so the comparison with
    // the printed value is text to text.
    return b ? t.text(b->isChecked() ? 16041 : 16040) : QStringLiteral("<no box %1>").arg(name);
}

void oddDocument(AppContext &ctx)
{
    // Fills channels 3, 20, 21 and 70, then sets values such as idCodeLen 11 against a
    // five-character idCode, and lookBackB 60.
    for (int n : {3, 20, 21, 70})
        putChannel(ctx, n, QStringLiteral("43612500"));
    Document &d = ctx.ws.doc;
    d.opt.voicePrompt = 1;
    d.opt.totTime = 20;
    d.opt.channelGroup = 0;
    d.opt.voxDelay = 2;
    d.opt.voxOn = 1;
    d.opt.wiredClone = 2;
    d.dtmf.dtmfRate = 0;
    d.dtmf.firstDigitTime = 1;
    d.dtmf.sideTone = 1;
    d.dtmf.groupCode = 9;
    d.dtmf.idCode = QStringLiteral("98765");
    d.dtmf.idCodeLen = 11;
    d.dtmf.codeMemory[2].digits = QStringLiteral("1A*");
    d.dtmf.codeMemory[2].len = 3;
    d.dtmf.killCode.digits = QStringLiteral("77");
    d.dtmf.killCode.len = 2;
    d.scan.scanMode = 1;
    d.scan.priorityMode = 3;
    d.scan.priority1Group = 2;
    d.scan.priority1Channel = 7;
    d.scan.priority2Group = 6;
    d.scan.priority2Channel = 1;
    d.scan.revertChannel = 6;
    d.scan.lookBackB = 60;
    d.scan.txResumeDelay = 0;
    d.keys.pf1Long = 8;
    d.keys.pf1Short = 11;
    d.keys.pf2Long = 22;
    d.keys.pf2Short = 2;
    d.keys.longPressTime = 26;
    d.alert.alarmType = 1;
    d.alert.idCodeType = 1;
    d.alert.alarmIdCode = 9;
    d.alert.alarmTxTime = 0;
    d.alert.alarmCycle = 7;
    d.alert.emergencyGroup = 5;
    d.alert.emergencyChannel = 6;
    d.side.alarmMode = 1;
}

} // namespace

class TestReportMatchesPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsPages_data();
    void settingsPages();
};

void TestReportMatchesPages::settingsPages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestReportMatchesPages::settingsPages()
{
    QFETCH(int, language);
    GuiTestContext t(language);
    FakeShell shell(t.ctx);
    oddDocument(t.ctx);
    const LanguageTexts &x = t.ctx.texts;
    ReportOptions options;
    // Every section is requested, so the section lambda below finds each page it dereferences
    // without a null end iterator.
    options.sections.fill(true);
    // Copied before printing so lookBackB can be checked afterwards to show the report did not
    // change it.
    const Document before = t.ctx.ws.doc;
    const QVector<ReportPage> pages = buildReport(t.ctx.ws, x, options);
    QVERIFY(t.ctx.ws.doc.scan.lookBackB == before.scan.lookBackB); // printing changed nothing
    const auto section = [&pages](ReportSection s) {
        return *std::find_if(pages.begin(), pages.end(),
                             [s](const ReportPage &p) { return p.section == s; });
    };

    // The pages open in the order of the tree; each stores what it shows.
    FrmOptFeatures options_(t.ctx, shell);
    const ReportPage opt = section(ReportSection::Options);
    // Twelve combos match labels 16001 to 16012, and six check boxes match labels 16020 to 16025
    // as on/off text.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(printed(opt, x.text(16001 + i)),
                 shown(options_, QStringLiteral("Combo1(%1)").arg(i)));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(printed(opt, x.text(16020 + i)),
                 onOff(options_, QStringLiteral("Check1(%1)").arg(i), x));

    FrmDTMF dtmf(t.ctx, shell);
    const ReportPage d = section(ReportSection::Dtmf);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(printed(d, x.text(18005 + i)), shown(dtmf, QStringLiteral("Combo1(%1)").arg(i)));
    QCOMPARE(printed(d, x.text(18011)), shown(dtmf, QStringLiteral("Combo2(1)")));
    QCOMPARE(printed(d, x.text(18014)), shown(dtmf, QStringLiteral("Combo2(4)")));
    QCOMPARE(printed(d, x.text(18015)), shown(dtmf, QStringLiteral("Combo2(5)")));
    QCOMPARE(printed(d, x.text(18022)), shown(dtmf, QStringLiteral("Text3")));
    QCOMPARE(printed(d, x.text(18030)), onOff(dtmf, QStringLiteral("Check1"), x));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(printed(d, x.text(18016 + i)), shown(dtmf, QStringLiteral("Text1(%1)").arg(i)));
    // codeMemory[2] is printed under label "3" and shown in Text2(2), one more than its index.
    QCOMPARE(printed(d, QStringLiteral("3")), shown(dtmf, QStringLiteral("Text2(2)")));

    FrmScan scan(t.ctx, shell);
    const ReportPage s = section(ReportSection::Scan);
    QCOMPARE(printed(s, x.text(26001)), shown(scan, QStringLiteral("Combo1(0)")));
    QCOMPARE(printed(s, x.text(26002)), shown(scan, QStringLiteral("Combo1(1)")));
    // A priority line prints the group and channel combos joined by "  -  ", so the expected text
    // is built the same way.
    QCOMPARE(printed(s, x.text(26003)),
             shown(scan, QStringLiteral("Combo1(2)")) + QStringLiteral("  -  ") +
                 shown(scan, QStringLiteral("Combo1(3)")));
    QCOMPARE(printed(s, x.text(26004)),
             shown(scan, QStringLiteral("Combo1(4)")) + QStringLiteral("  -  ") +
                 shown(scan, QStringLiteral("Combo1(5)")));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(printed(s, x.text(26005 + i)),
                 shown(scan, QStringLiteral("Combo1(%1)").arg(6 + i)));
    QCOMPARE(printed(s, x.text(26010)), onOff(scan, QStringLiteral("Check1"), x));

    FrmKey keys(t.ctx, shell);
    const ReportPage k = section(ReportSection::Keys);
    QCOMPARE(printed(k, x.text(25001)), shown(keys, QStringLiteral("Combo1(9)")));
    QCOMPARE(printed(k, x.text(25002)), shown(keys, QStringLiteral("Combo1(10)")));
    // Collects only two-text lines labelled 25005 or 25006, in print order. Their values must
    // match Combo1(0) to Combo1(3) in that order.
    QStringList printedKeys;
    for (const ReportLine &l : k.lines)
        if (l.texts.size() == 2 &&
            (l.texts[0].text == x.text(25005) || l.texts[0].text == x.text(25006)))
            printedKeys << l.texts[1].text;
    QStringList shownKeys;
    for (int i = 0; i < 4; ++i)
        shownKeys << shown(keys, QStringLiteral("Combo1(%1)").arg(i));
    QCOMPARE(printedKeys, shownKeys);

    FrmAlert alert(t.ctx, shell);
    const ReportPage a = section(ReportSection::Alert);
    // Label 27011 maps to Combo1(10), and labels 27001 to 27010 map to Combo1(0) to Combo1(9).
    QCOMPARE(printed(a, x.text(27011)), shown(alert, QStringLiteral("Combo1(10)")));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(printed(a, x.text(27001 + i)), shown(alert, QStringLiteral("Combo1(%1)").arg(i)));

    // And what the pages stored is what the report read.
    QCOMPARE(buildReport(t.ctx.ws, x, options).size(), pages.size());
    // Rebuilt after the pages opened. Page 0 and the lines before headLines are skipped, and every
    // other line must read the same as in the first report.
    const QVector<ReportPage> again = buildReport(t.ctx.ws, x, options);
    for (int p = 1; p < pages.size(); ++p) // the channel page's time may differ
        for (int l = pages[p].headLines; l < pages[p].lines.size(); ++l)
            QCOMPARE(again[p].lines[l].plainText(), pages[p].lines[l].plainText());
}

QTEST_MAIN(TestReportMatchesPages)
#include "tst_report_matches_pages.moc"
