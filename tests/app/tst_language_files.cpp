// The shipped language files: every text the program names is present in both
// languages, both files hold the same keys, and each key sits in the section
// that the lookup reads it from.
#include "app/texts.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

using namespace m52t;

namespace {

// Ends in a slash, so filePath can append a file name directly.
const char *const kLanguageDir = M52T_SOURCE_DIR "/resources/language/";
// Each per-file check runs once for every name listed here.
const char *const kFiles[] = {"english.ini", "chinese.ini"};

// Text numbers the windows, messages and printouts use, as inclusive ranges.
struct Range {
    // Both bounds are included: {9025, 9033} covers nine numbers.
    int first;
    int last;
};
// Every number in every range must have non-empty text in each language file.
const Range kNamedTexts[] = {
    // messages, standard buttons, progress and version texts
    {9001, 9010},
    {9012, 9012},
    {9014, 9014},
    {9016, 9019},
    {9021, 9021},
    {9023, 9023},
    {9025, 9033},
    {9060, 9065},
    // menus
    {10000, 10006},
    {10100, 10101},
    {10200, 10212},
    {10300, 10303},
    {10400, 10403},
    {10500, 10503},
    {10600, 10602},
    {10700, 10702},
    {10800, 10808},
    // tool tips
    {11000, 11017},
    // main window: title, tree, status bar
    {12000, 12002},
    {12004, 12004},
    {12006, 12013},
    // model dialog
    {13000, 13002},
    // channel grid
    {14001, 14023},
    {14050, 14050},
    {14100, 14100},
    // channel edit dialog
    {15000, 15022},
    {15029, 15035},
    {15037, 15046},
    {15050, 15051},
    {15100, 15100},
    // optional features
    {16000, 16012},
    {16020, 16025},
    {16036, 16036},
    {16040, 16048},
    {16300, 16301},
    // FM radio presets
    {17000, 17002},
    // DTMF
    {18000, 18000},
    {18002, 18009},
    {18011, 18011},
    {18014, 18019},
    {18022, 18022},
    {18030, 18030},
    {18040, 18040},
    {18043, 18045},
    // test frequencies, embedded message, radio information, port, language, password, about
    {19000, 19005},
    {20000, 20000},
    {21000, 21016},
    {22000, 22003},
    {23000, 23003},
    {23100, 23101},
    {24000, 24005},
    // keys, with the 23 key function names
    {25000, 25006},
    {25040, 25062},
    // scan, alarm
    {26000, 26010},
    {26030, 26035},
    {27000, 27011},
    {27030, 27038},
    // paste/delete question and user habits
    {28000, 28011},
    // batch channel setup
    {29000, 29030},
    {29040, 29046},
    {29050, 29060},
    {29099, 29099},
    // printing
    {29200, 29200},
    {29210, 29212},
    {29220, 29223},
    {29230, 29230},
    {29250, 29257},
    {29270, 29270},
};

// One key line as parsed; section is the header in effect at that point (empty before any header),
// and line is 1-based.
struct Entry {
    QString section;
    QString key;
    QString value;
    // Counts every physical line, including blank and comment lines, so it matches an editor's
    // line number.
    int line;
};

struct ParsedFile {
    QString error; // empty when the file could be read and decoded
    QByteArray raw;
    QList<Entry> entries; // in file order
};

// Reads the file the way a private-profile reader sees it, keeping the order.
ParsedFile parse(const QString &path)
{
    ParsedFile out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot open ") + path;
        return out;
    }
    out.raw = f.readAll();
    // With hasError the decoder reports invalid bytes instead of quietly replacing them; raw is
    // kept for the byte-level checks in fileFormat.
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(out.raw);
    if (decode.hasError()) {
        out.error = QStringLiteral("not valid UTF-8: ") + path;
        return out;
    }
    QString section;
    // Splits on CR LF only, so a bare LF stays inside one line. For example, "a=1\nb=2" becomes
    // key "a" with value "1\nb=2". fileFormat reports such bytes separately.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // Blank lines and lines starting with ';' are skipped.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // The section name is the text between '[' and the first ']'.
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            continue;
        }
        // A line with no '=' becomes a key equal to the whole line with an empty value, which
        // keysInTheirSections then rejects.
        const int eq = line.indexOf(QLatin1Char('='));
        out.entries.append({section, eq < 0 ? line : line.left(eq).trimmed(),
                            eq < 0 ? QString() : line.mid(eq + 1).trimmed(), i + 1});
    }
    return out;
}

QString filePath(const char *name)
{
    return QString::fromUtf8(kLanguageDir) + QLatin1String(name);
}

} // namespace

// Each file-wide check runs once per shipped file. The tests read the files both with their own
// parser and through LanguageTexts, the lookup the program uses.
class TestLanguageFiles : public QObject {
    Q_OBJECT
    static void addFileRows();
private Q_SLOTS:
    void fileFormat_data() { addFileRows(); }
    void fileFormat();
    void namedTextsPresent_data() { addFileRows(); }
    void namedTextsPresent();
    void keysInTheirSections_data() { addFileRows(); }
    void keysInTheirSections();
    void sameKeysInBothFiles();
    void sampleTexts();
    void distinctListTexts_data();
    void distinctListTexts();
};

// One row per language file, named by its file name.
void TestLanguageFiles::addFileRows()
{
    QTest::addColumn<QString>("path");
    for (const char *name : kFiles)
        QTest::newRow(name) << filePath(name);
}

// The file must be valid UTF-8, have no byte order mark, start with a ';' comment line, and end
// with CR LF.
void TestLanguageFiles::fileFormat()
{
    QFETCH(QString, path);
    const ParsedFile file = parse(path);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QVERIFY2(!file.raw.startsWith("\xEF\xBB\xBF"), "file starts with a byte order mark");
    QVERIFY2(file.raw.startsWith(';'), "file does not start with a comment line");
    QVERIFY(file.raw.endsWith("\r\n"));
    // Every line break is CR LF.
    for (qsizetype i = 0; i < file.raw.size(); ++i) {
        // Each LF must follow a CR, and each CR must precede an LF; a failure gives the byte
        // offset of the first stray one.
        if (file.raw.at(i) == '\n')
            QVERIFY2(i > 0 && file.raw.at(i - 1) == '\r',
                     qPrintable(QStringLiteral("bare LF at byte %1").arg(i)));
        if (file.raw.at(i) == '\r')
            QVERIFY2(i + 1 < file.raw.size() && file.raw.at(i + 1) == '\n',
                     qPrintable(QStringLiteral("bare CR at byte %1").arg(i)));
    }
}

// Goes through LanguageTexts, so a number that is missing and one with empty text fail alike; all
// of them are gathered and listed in one message.
void TestLanguageFiles::namedTextsPresent()
{
    QFETCH(QString, path);
    QVERIFY(QFile::exists(path));
    const LanguageTexts texts(path);
    QStringList missing;
    for (const Range &r : kNamedTexts)
        for (int n = r.first; n <= r.last; ++n)
            if (texts.text(n).isEmpty())
                missing << QString::number(n);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("empty or missing: ") + missing.join(QLatin1Char(' '))));
}

// Each key must be a text number in canonical decimal form, with text, in the section that
// sectionOf assigns to it, not repeated, and larger than the key before it.
void TestLanguageFiles::keysInTheirSections()
{
    QFETCH(QString, path);
    const ParsedFile file = parse(path);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QVERIFY(!file.entries.isEmpty());
    QSet<QString> seen;
    int previous = -1;
    for (const Entry &e : file.entries) {
        const QString where = QStringLiteral("line %1: [%2] %3").arg(e.line).arg(e.section, e.key);
        bool ok = false;
        const int number = e.key.toInt(&ok);
        // The round-trip through QString::number rejects forms that toInt accepts, such as "007"
        // or "+5", because they do not print back the same way.
        QVERIFY2(ok && number >= 0 && QString::number(number) == e.key,
                 qPrintable(where + QStringLiteral(" is not a text number")));
        QVERIFY2(!e.value.isEmpty(), qPrintable(where + QStringLiteral(" has no text")));
        // The section must be the one LanguageTexts::sectionOf gives for the number, since the
        // lookup reads it only from there.
        QCOMPARE(e.section, LanguageTexts::sectionOf(number));
        const QString id = e.section + QLatin1Char('\n') + e.key;
        // The ascending check below would also catch a repeat, but this one reports it as
        // appearing twice.
        QVERIFY2(!seen.contains(id), qPrintable(where + QStringLiteral(" appears twice")));
        seen.insert(id);
        // Sections follow the number ranges and keys ascend, so the files read in order.
        QVERIFY2(number > previous, qPrintable(where + QStringLiteral(" is out of order")));
        previous = number;
    }
}

// Compares the sets of "[section] key" labels and lists, in sorted order, what each file has that
// the other lacks.
void TestLanguageFiles::sameKeysInBothFiles()
{
    QSet<QString> keys[2];
    for (int i = 0; i < 2; ++i) {
        const ParsedFile file = parse(filePath(kFiles[i]));
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        for (const Entry &e : file.entries)
            keys[i].insert(QStringLiteral("[%1] %2").arg(e.section, e.key));
    }
    // Copies before subtracting, because subtract changes the set it is called on and both
    // differences need the full sets.
    QStringList onlyEnglish = QSet<QString>(keys[0]).subtract(keys[1]).values();
    QStringList onlyChinese = QSet<QString>(keys[1]).subtract(keys[0]).values();
    onlyEnglish.sort();
    onlyChinese.sort();
    QVERIFY2(onlyEnglish.isEmpty(),
             qPrintable(QStringLiteral("only in english.ini: ") +
                        onlyEnglish.join(QStringLiteral(", "))));
    QVERIFY2(onlyChinese.isEmpty(),
             qPrintable(QStringLiteral("only in chinese.ini: ") +
                        onlyChinese.join(QStringLiteral(", "))));
}

// Texts whose exact wording other code relies on.
void TestLanguageFiles::sampleTexts()
{
    const LanguageTexts english(filePath("english.ini"));
    const LanguageTexts chinese(filePath("chinese.ini"));
    QCOMPARE(english.text(22002), QStringLiteral("COM")); // followed by the port number
    QCOMPARE(chinese.text(22002), QStringLiteral("COM"));
    QCOMPARE(english.text(23002), QStringLiteral("English"));
    QCOMPARE(chinese.text(23003), QStringLiteral("简体中文"));
    // Only the prefix is fixed; the rest of the title may differ between languages.
    QVERIFY(english.text(12000).startsWith(QStringLiteral("KQ_M52T")));
    QVERIFY(chinese.text(12000).startsWith(QStringLiteral("KQ_M52T")));
}

// Pages select list entries by their text, so the entries of one list must differ.
void TestLanguageFiles::distinctListTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("numbers");
    QList<int> keyFunctions;
    // The 23 key function names, 25040 to 25062, the same block as the {25040, 25062} range above.
    for (int f = 0; f <= 22; ++f)
        keyFunctions << 25040 + f;
    const QList<QPair<const char *, QList<int>>> lists = {
        {"voice prompt", {16040, 16042, 16043}},
        {"alarm type", {27030, 27031, 27032, 27033}},
        {"busy lock", {15030, 15031, 15032, 15033}},
        {"revert channel", {26032, 26034, 26035}},
        {"key functions", keyFunctions},
    };
    // One row per file and list, named like "english.ini alarm type".
    for (const char *name : kFiles)
        for (const auto &list : lists)
            QTest::addRow("%s %s", name, list.first) << filePath(name) << list.second;
}

// The first repeated text fails and names the number. Two empty entries also count as a repeat.
void TestLanguageFiles::distinctListTexts()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, numbers);
    const LanguageTexts texts(path);
    QSet<QString> seen;
    for (int n : numbers) {
        const QString t = texts.text(n);
        QVERIFY2(!seen.contains(t),
                 qPrintable(QStringLiteral("text %1 repeats \"%2\"").arg(n).arg(t)));
        seen.insert(t);
    }
}

QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "tst_language_files.moc"
