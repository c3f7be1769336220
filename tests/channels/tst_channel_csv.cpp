// Channel lists as CSV: the generic layout other programs read and the native
// layout with every field, exported and imported through the write path.
#include "app/app_settings.h"
#include "app/texts.h"
#include "channels/channel_csv.h"
#include "channels/channel_editor.h"
#include "channels/freq_rules.h"
#include "radio_data/document.h"
#include "radio_data/identity.h"
#include "support/scripted_prompt.h"

#include <QtTest>

using namespace m52t;

namespace {

// The exact generic header that export writes and header() compares byte for byte; importCases
// builds its files from it.
const QByteArray kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                           "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                           "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// A generic row with the columns that matter here.
QByteArray row(int location, const char *freq, const char *duplex = "", const char *offset = "0",
               const char *tone = "", const char *rTone = "88.5", const char *cTone = "88.5",
               const char *dtcs = "023", const char *polarity = "NN", const char *rxDtcs = "023",
               const char *cross = "Tone->Tone", const char *mode = "FM", const char *skip = "",
               const char *power = "High")
{
    // Name is left empty and TStep fixed at 5.00; after Power come five empty fields, Comment and
    // the four call and code columns, giving the 21 columns of kHeader.
    return QByteArray::number(location) + ",," + freq + ',' + duplex + ',' + offset + ',' + tone +
        ',' + rTone + ',' + cTone + ',' + dtcs + ',' + polarity + ',' + rxDtcs + ',' + cross + ',' +
        mode + ",5.00," + skip + ',' + power + ",,,,,";
}

// Builds a record with power 2 and the given RX, direction and shift texts, stored as given.
ChannelRecord channel(int n, const char *rx, int shiftDir = 0, const char *shift = "0000000")
{
    ChannelRecord r;
    r.channelNo = qint16(n);
    r.rxFre = QLatin1String(rx);
    r.shiftDir = quint8(shiftDir);
    r.shiftFre = QLatin1String(shift);
    r.txPower = 2;
    return r;
}

// What the generic layout carries of a channel.
QString generic(const ChannelRecord &r)
{
    // The generic layout does not carry an offset for a simplex or TX-inhibited channel, so dir
    // shows 0 and shift shows a dash there. Comparing these strings lets a test ignore fields the
    // layout drops.
    return QStringLiteral("%1 rx=%2 dir=%3 shift=%4 tones=%5/%6 spacing=%7 skip=%8 power=%9 "
                          "inhibit=%10")
        .arg(r.channelNo)
        .arg(r.rxFre)
        .arg(r.txInhibit ? 0 : r.shiftDir)
        .arg(r.txInhibit || r.shiftDir == 0 ? QStringLiteral("-") : r.shiftFre)
        .arg(r.rxTone)
        .arg(r.txTone)
        .arg(r.spacing)
        .arg(r.scanSkip)
        .arg(r.txPower)
        .arg(r.txInhibit);
}

} // namespace

class TestChannelCsv : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void header();
    void importCases_data();
    void importCases();
    void genericRoundTripKeepsWhatTheLayoutCarries();
    void nativeRoundTripIsExact();
    void nativeRowOutOfRangeIsSkipped();
    void offGridFrequencyIsReportedAsMoved();
    void importReplacesOnlyChannelsAndKeepsReferences();
    void refusedImportLeavesDocumentAlone();
    void reportNamesLines();
};

void TestChannelCsv::header()
{
    // The generic header must match exactly, while the native header is checked only at its start
    // and end.
    QCOMPARE(channelCsvHeader(ChannelCsvLayout::Generic).toUtf8(), kHeader);
    QVERIFY(
        channelCsvHeader(ChannelCsvLayout::Native)
            .startsWith(QLatin1String("ChannelNo,RxBlank,RxFre,ShiftDir,ShiftFre,RxTone,TxTone")));
    QVERIFY(channelCsvHeader(ChannelCsvLayout::Native)
                .endsWith(QLatin1String("AutoDial1,AutoDial2,ScanSkip")));
}

void TestChannelCsv::importCases_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("channels"); // generic() of each channel, by number
    QTest::addColumn<QList<int>>("skippedLines");

    const QByteArray h = kHeader + "\n";
    QTest::newRow("out of band") << h + row(1, "436.125000") + "\n" + row(2, "500.000000") + "\n"
                                 << QStringList{"1 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 "
                                                "skip=0 power=2 inhibit=0"}
                                 << QList<int>{3};
    // TX at 478 + 5 = 483 MHz is outside the band, so the only row is skipped and the import
    // fails.
    QTest::newRow("TX out of band") << h + row(1, "478.000000", "+", "5.000000") + "\n"
                                    << QStringList{} << QList<int>{2};
    QTest::newRow("unknown tone")
        << h + row(1, "436.125000", "", "0", "Tone", "69.4") + "\n" +
            row(2, "436.150000", "", "0", "DTCS", "88.5", "88.5", "024") + "\n" +
            row(3, "436.175000", "", "0", "Tone", "100.0") + "\n"
        << QStringList{"3 rx=43617500 dir=0 shift=- tones=0/13 spacing=0 skip=0 power=2 "
                       "inhibit=0"}
        << QList<int>{2, 3};
    // Polarity RN gives RX and TX different codes from the same 023.
    QTest::newRow("DTCS polarity RN")
        << h + row(4, "436.125000", "", "0", "DTCS", "88.5", "88.5", "023", "RN") + "\n"
        << QStringList{"4 rx=43612500 dir=0 shift=- tones=52/168 spacing=0 skip=0 power=2 "
                       "inhibit=0"}
        << QList<int>{};
    // Minus duplex with a 5 MHz offset gives dir 1 and shift 0500000; TSQL sets the same tone both
    // ways, and NFM, S and Low set spacing 2, skip 1 and power 0.
    QTest::newRow("TSQL, skip, narrow, low")
        << h +
            row(5, "436.125000", "-", "5.000000", "TSQL", "67.0", "88.5", "023", "NN", "023",
                "Tone->Tone", "NFM", "S", "Low") +
            "\n"
        << QStringList{"5 rx=43612500 dir=1 shift=0500000 tones=9/9 spacing=2 skip=1 power=0 "
                       "inhibit=0"}
        << QList<int>{};
    // In DTCS->Tone the RX takes the cToneFreq tone and the TX takes DTCS 754 with its polarity,
    // so the two codes differ.
    QTest::newRow("cross DTCS->Tone")
        << h +
            row(6, "436.125000", "", "0", "Cross", "88.5", "100.0", "754", "RN", "023",
                "DTCS->Tone") +
            "\n"
        << QStringList{"6 rx=43612500 dir=0 shift=- tones=13/281 spacing=0 skip=0 power=2 "
                       "inhibit=0"}
        << QList<int>{};
    // Split stores the TX as a plus shift from the RX: 446.000 - 436.125 = 9.875 MHz, written as
    // 0987500.
    QTest::newRow("split duplex")
        << h + row(7, "436.125000", "split", "446.000000") + "\n"
        << QStringList{"7 rx=43612500 dir=2 shift=0987500 tones=0/0 spacing=0 skip=0 power=2 "
                       "inhibit=0"}
        << QList<int>{};
    // Duplex off sets txInhibit, and generic() then shows no direction or shift.
    QTest::newRow("duplex off")
        << h + row(8, "436.125000", "off") + "\n"
        << QStringList{"8 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 "
                       "inhibit=1"}
        << QList<int>{};
    // Only Location and Frequency are present; every other field takes its default.
    QTest::newRow("missing columns")
        << QByteArray("Location,Frequency\n9,436.125\n")
        << QStringList{"9 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 "
                       "inhibit=0"}
        << QList<int>{};
    // Columns are found by header name, so unknown columns are ignored and order does not matter.
    QTest::newRow("extra columns in any order")
        << QByteArray("Colour,Tone,Frequency,Favourite,rToneFreq,Location\nred,Tone,436.125,yes,"
                      "100.0,10\n")
        << QStringList{"10 rx=43612500 dir=0 shift=- tones=0/13 spacing=0 skip=0 power=2 "
                       "inhibit=0"}
        << QList<int>{};
    QTest::newRow("CRLF")
        << QByteArray("Location,Frequency\r\n1,436.125\r\n2,999\r\n3,436.15\r\n")
        << QStringList{"1 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0",
                       "3 rx=43615000 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0"}
        << QList<int>{3};
    QTest::newRow("LF and a blank line")
        << QByteArray("Location,Frequency\n1,436.125\n\n2,999\n3,436.15\n")
        << QStringList{"1 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0",
                       "3 rx=43615000 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0"}
        << QList<int>{4};
    // A leading UTF-8 byte order mark is dropped before the header is matched.
    QTest::newRow("UTF-8 BOM")
        << QByteArray("\xEF\xBB\xBFLocation,Frequency\n1,436.125\n")
        << QStringList{"1 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0"}
        << QList<int>{};
    QTest::newRow("quoted name with a comma and a line break")
        << QByteArray(
               "Location,Name,Frequency\n1,\"Depot, \"\"north\"\"\nyard\",436.125\n2,x,999\n")
        << QStringList{"1 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0"}
        << QList<int>{4};
    // AM is a mode the radio lacks, so the only row is skipped and the import fails.
    QTest::newRow("mode the radio lacks") << h +
            row(1, "436.125000", "", "0", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone",
                "AM") +
            "\n" << QStringList{} << QList<int>{2};
    // A second row for location 1 is skipped and the first one is kept.
    QTest::newRow("location twice")
        << QByteArray("Location,Frequency\n1,436.125\n1,436.15\n")
        << QStringList{"1 rx=43612500 dir=0 shift=- tones=0/0 spacing=0 skip=0 power=2 inhibit=0"}
        << QList<int>{3};

    // Rows 1 to 128 import; rows 129 to 200 have numbers above 128 and are skipped, each on line n
    // + 1 because of the header.
    QByteArray many = "Location,Frequency\n";
    QStringList first128;
    QList<int> beyond;
    for (int n = 1; n <= 200; ++n) {
        many += QByteArray::number(n) + ",440.000\n";
        if (n <= 128)
            first128 << QStringLiteral("%1 rx=44000000 dir=0 shift=- tones=0/0 spacing=0 skip=0 "
                                       "power=2 inhibit=0")
                            .arg(n);
        else
            beyond << n + 1;
    }
    QTest::newRow("200 rows") << many << first128 << beyond;
}

void TestChannelCsv::importCases()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, channels);
    QFETCH(QList<int>, skippedLines);

    BandState band;
    ChannelTable existing, out;
    const ChannelCsvImport r = readChannelsCsv(csv, band, existing, out);
    QList<int> lines;
    for (const CsvRowNote &n : r.skipped)
        lines << n.line;
    QCOMPARE(lines, skippedLines);
    // A case expecting no channels must fail as a whole and leave out empty.
    if (channels.isEmpty()) {
        QVERIFY(!r.ok());
        QCOMPARE(out.count(), 0);
        return;
    }
    QVERIFY(r.ok());
    QCOMPARE(r.layout, ChannelCsvLayout::Generic);
    QCOMPARE(r.imported, channels.size());
    QStringList got;
    // Channels are collected by number from 1 to 128, so the comparison ignores the order of out.
    for (int n = 1; n <= 128; ++n)
        if (const ChannelRecord *c = out.byNumber(n))
            got << generic(*c);
    QCOMPARE(got, channels);
}

void TestChannelCsv::genericRoundTripKeepsWhatTheLayoutCarries()
{
    ChannelTable table;
    ChannelRecord a = channel(1, "43612500");
    a.rxTone = 9;
    a.txTone = 9;
    ChannelRecord b = channel(2, "43800000", 2, "0500000");
    b.txTone = 13;
    b.scanSkip = 1;
    b.spacing = 2;
    ChannelRecord c = channel(17, "44000000", 1, "0060000");
    c.rxTone = 52;
    c.txTone = 168; // 023 inverted
    c.txPower = 0;
    ChannelRecord d = channel(33, "45000000");
    d.rxTone = 281;
    d.txTone = 13;
    ChannelRecord e = channel(128, "40000000");
    e.txInhibit = 1;
    ChannelRecord f = channel(50, "47000000");
    f.rxTone = 60;
    // the table's order is not the number order
    for (const ChannelRecord &r : {e, c, a, d, b, f})
        table.append(r);

    // Records were appended out of number order; the header line ends in CRLF, and channel 2, with
    // only a TX tone and a plus shift, is written as Tone with rToneFreq 100.0.
    const QByteArray csv = exportChannelsCsv(table, ChannelCsvLayout::Generic);
    QVERIFY(csv.startsWith(kHeader + "\r\n"));
    QVERIFY2(csv.contains("\r\n2,,438.000000,+,5.000000,Tone,100.0,"), csv.constData());

    BandState band;
    ChannelTable back;
    // The round trip compares generic() views, so fields the generic layout does not carry may
    // differ.
    const ChannelCsvImport r = readChannelsCsv(csv, band, ChannelTable(), back);
    QVERIFY(r.ok());
    QVERIFY(r.skipped.isEmpty());
    QVERIFY(r.moved.isEmpty());
    QCOMPARE(back.count(), table.count());
    for (const ChannelRecord &orig : table.records())
        QCOMPARE(generic(*back.byNumber(orig.channelNo)), generic(orig));
}

void TestChannelCsv::nativeRoundTripIsExact()
{
    ChannelTable table;
    ChannelRecord a = channel(5, "43612500", 2, "0500000");
    a.rxTone = 200;
    a.txTone = 0x1000 + 0x133; // a radio's own code
    a.rxStep = 1;
    a.txStep = 2;
    a.busyLock = 2;
    a.spacing = 1;
    a.txPower = 1;
    a.pttId = 3;
    a.autoDial1 = 16;
    a.autoDial2 = 4;
    a.sigLogic = 1;
    a.revTalkSel = 1;
    a.whisper = 1;
    a.compander = 1;
    // channel() takes a C string, which ends at the first NUL and so stores an empty shift; the
    // next line sets the seven NULs directly.
    ChannelRecord b = channel(1, "40000000", 0, QString(7, QChar(0)).toLatin1().constData());
    b.shiftFre = QString(7, QChar(0));
    table.append(a);
    table.append(b);

    const QByteArray csv = exportChannelsCsv(table, ChannelCsvLayout::Native);
    BandState band;
    ChannelTable back;
    // back must match the table in every field, in order and in stored text, NUL shift included.
    const ChannelCsvImport r = readChannelsCsv(csv, band, table, back);
    QVERIFY2(r.ok(), csv.constData());
    QCOMPARE(r.layout, ChannelCsvLayout::Native);
    QVERIFY(r.skipped.isEmpty());
    QVERIFY(back == table); // same fields, same order, same stored texts
}

void TestChannelCsv::nativeRowOutOfRangeIsSkipped()
{
    ChannelTable table;
    table.append(channel(1, "43612500"));
    table.append(channel(2, "43612500"));
    QByteArray csv = exportChannelsCsv(table, ChannelCsvLayout::Native);
    // channel 2 gets a power the slot cannot hold
    const int at = csv.lastIndexOf("\r\n2,");
    QVERIFY(at > 0);
    QByteArray tail = csv.mid(at);
    QList<QByteArray> fields = tail.mid(2, tail.size() - 4).split(',');
    fields[21] = "7"; // TxPower
    csv = csv.left(at) + "\r\n" + fields.join(',') + "\r\n";
    BandState band;
    ChannelTable back;
    const ChannelCsvImport r = readChannelsCsv(csv, band, ChannelTable(), back);
    QCOMPARE(r.imported, 1);
    QCOMPARE(r.skipped.size(), 1);
    QCOMPARE(r.skipped.first().line, 3);
}

void TestChannelCsv::offGridFrequencyIsReportedAsMoved()
{
    BandState band;
    ChannelTable back;
    const ChannelCsvImport r =
        readChannelsCsv("Location,Frequency\n1,436.127\n", band, ChannelTable(), back);
    QCOMPARE(r.imported, 1);
    QCOMPARE(back.byNumber(1)->rxFre, QStringLiteral("43612500"));
    QCOMPARE(r.moved.size(), 1);
    QCOMPARE(r.moved.first().line, 2);
}

void TestChannelCsv::importReplacesOnlyChannelsAndKeepsReferences()
{
    Document doc;
    BandState band;
    Habits habits;
    ScriptedPrompt prompt;
    ChannelEditor editor(doc, band, habits, prompt);
    for (int n : {1, 2, 5})
        doc.channels.append(channel(n, "43000000"));
    doc.scan.priority1Group = 1;
    doc.scan.priority1Channel = 5;
    doc.alert.emergencyGroup = 1;
    doc.alert.emergencyChannel = 2;
    doc.message.lines[0] = QStringLiteral("HELLO");

    // Import replaces the whole table, so 1 and 2 go and 3 and 5 come in. Priority 1 keeps 5,
    // which still exists; emergency named 2, now gone, so it falls back to 3, the lowest filled
    // position of group 1.
    const ChannelCsvImport r =
        importChannelsCsv("Location,Frequency\n3,436.125\n5,436.15\n", editor, doc, band);
    QVERIFY(r.ok());
    QCOMPARE(doc.channels.count(), 2);
    QVERIFY(doc.channels.byNumber(1) == nullptr);
    QCOMPARE(doc.channels.byNumber(5)->rxFre, QStringLiteral("43615000"));
    QCOMPARE(int(doc.scan.priority1Channel), 5);  // still there
    QCOMPARE(int(doc.alert.emergencyChannel), 3); // channel 2 is gone
    QCOMPARE(int(doc.scan.priority2Group), 0);    // none stays none
    QCOMPARE(doc.message.lines[0], QStringLiteral("HELLO"));
    QVERIFY(prompt.texts.isEmpty());
}

void TestChannelCsv::refusedImportLeavesDocumentAlone()
{
    Document doc;
    BandState band;
    Habits habits;
    ScriptedPrompt prompt;
    ChannelEditor editor(doc, band, habits, prompt);
    doc.channels.append(channel(1, "43000000"));
    const Document before = doc;
    // A header with no known column, an empty file, and a file where neither row is accepted (500
    // MHz, location 0) must each fail and leave the channels as they were.
    for (const QByteArray &csv : {QByteArray("a,b\n1,2\n"), QByteArray(),
                                  QByteArray("Location,Frequency\n1,500\n0,436.125\n")}) {
        const ChannelCsvImport r = importChannelsCsv(csv, editor, doc, band);
        QVERIFY(!r.ok());
        QVERIFY(doc.channels == before.channels);
    }
}

void TestChannelCsv::reportNamesLines()
{
    BandState band;
    ChannelTable back;
    const ChannelCsvImport r =
        readChannelsCsv("Location,Frequency\n1,436.125\n2,500\n", band, ChannelTable(), back);
    // Loads the English texts from the source tree, so the report is checked in the wording it is
    // shown in.
    LanguageTexts texts(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini"));
    const QString report = channelCsvReport(r, texts);
    QVERIFY2(report.contains(QLatin1String("1 channels imported")), qPrintable(report));
    QVERIFY2(report.contains(QLatin1String("line 3: frequency outside the band: 500")),
             qPrintable(report));
}

QTEST_GUILESS_MAIN(TestChannelCsv)
#include "tst_channel_csv.moc"
