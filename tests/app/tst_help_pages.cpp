// The help pages: both languages hold the same pages, every page is plain
// well-nested HTML5 with the shared style, every link leads somewhere, and
// the pages the windows open by context number exist in the program tree.
#include "app/app_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace m52t;

namespace {
// The help tree in the source directory, built from a path given at compile time.
const QString kHelpDir = QStringLiteral(M52T_SOURCE_DIR "/resources/help");
// Subdirectory names under the help directory; every check runs for each of them.
const char *const kLanguages[] = {"en", "zh"};

// Returns an empty string when the file cannot be opened, so the doctype check fails for an
// unreadable page.
QString readPage(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Only the names of .html files, sorted by name, so two languages compare equal only when both
// hold exactly the same file names.
QStringList pagesOf(const QString &language)
{
    return QDir(kHelpDir + QLatin1Char('/') + language)
        .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Collects the value of every quoted id attribute in the page.
QSet<QString> idsOf(const QString &html)
{
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    QSet<QString> ids;
    for (auto m = id.globalMatch(html); m.hasNext();)
        ids.insert(m.next().captured(1));
    return ids;
}
} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameLanguagesPages();
    void contextPagesExist_data();
    void contextPagesExist();
    void wellFormed_data();
    void wellFormed();
    void linksResolve_data();
    void linksResolve();
    void installedWithTheProgram();

private:
    static void pageRows();
};

void TestHelpPages::sameLanguagesPages()
{
    const QStringList en = pagesOf(QStringLiteral("en"));
    QVERIFY(en.size() >= 17);
    QCOMPARE(pagesOf(QStringLiteral("zh")), en);
    QVERIFY(QFileInfo::exists(kHelpDir + QStringLiteral("/help.css")));
}

// Row names are file base names: numbers for context help and window names for the rest.
void TestHelpPages::contextPagesExist_data()
{
    QTest::addColumn<QString>("page");
    // Help buttons open these context numbers; the other windows by name.
    for (const char *page :
         {"index", "3100", "3200", "3300", "3400", "3500", "3600", "3700", "3800", "3900", "4000",
          "frmMain", "FrmCHInfoEdit", "FrmHabits", "FrmCHBatch", "FrmSetComm", "FrmModelInfo",
          "FrmSetLanguage", "FrmProgress"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

// The page must exist as .html in every language folder; a failure names the language and the
// page.
void TestHelpPages::contextPagesExist()
{
    QFETCH(QString, page);
    for (const char *language : kLanguages)
        QVERIFY2(QFileInfo::exists(
                     QStringLiteral("%1/%2/%3.html").arg(kHelpDir, QLatin1String(language), page)),
                 qPrintable(QLatin1String(language) + QLatin1Char('/') + page));
}

// Shared by both data functions: one row per page per language, named like "en/index.html",
// carrying the full path.
void TestHelpPages::pageRows()
{
    QTest::addColumn<QString>("path");
    for (const char *language : kLanguages)
        for (const QString &page : pagesOf(QLatin1String(language)))
            QTest::newRow(qPrintable(QLatin1String(language) + QLatin1Char('/') + page))
                << QStringLiteral("%1/%2/%3").arg(kHelpDir, QLatin1String(language), page);
}

void TestHelpPages::wellFormed_data()
{
    pageRows();
}

void TestHelpPages::wellFormed()
{
    QFETCH(QString, path);
    const QString html = readPage(path);
    // The page must begin with the doctype and a bare LF, so a byte order mark or a CR LF at the
    // start fails.
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n")));
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("<html lang=\"(en|zh-CN)\">"))));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // The relative path only resolves because the pages sit one folder below help.css.
    QVERIFY(html.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"../help.css\">")));
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("<h1>[^<]+</h1>"))));

    // Every element is closed in order (void elements excepted), and no
    // bare "<" or "&" slips into the text.
    static const QSet<QString> voidElements = {QStringLiteral("meta"), QStringLiteral("link"),
                                               QStringLiteral("br"), QStringLiteral("img"),
                                               QStringLiteral("hr")};
    // Group 1 is the slash of a closing tag and group 2 the name. The doctype alternative leaves
    // group 2 empty, so the loop skips it. Attributes may not contain '<' or '>'.
    static const QRegularExpression tag(
        QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)\\b[^<>]*>|<!DOCTYPE html>"));
    QStringList open;
    QString text = html;
    // A stack of open names: each closing tag must match the top. For "<p><b></p>", the stack at
    // </p> ends in b, so the check fails and reports the position.
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        const QString name = match.captured(2).toLower();
        if (name.isEmpty() || voidElements.contains(name))
            continue;
        if (match.captured(1).isEmpty()) {
            open << name;
        } else {
            QVERIFY2(
                !open.isEmpty() && open.last() == name,
                qPrintable(QStringLiteral("</%1> at %2").arg(name).arg(match.capturedStart())));
            open.removeLast();
        }
    }
    // Names still open are unclosed elements and are listed in the message.
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char(' '))));
    // With every tag and the doctype removed, any '<' that is left fails the next check, including
    // the start of an HTML comment.
    text.remove(tag);
    QVERIFY(!text.contains(QLatin1Char('<')));
    // '&' may only begin one of the five named entities; a numeric reference such as "&#160;" is
    // rejected.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("&(?!(amp|lt|gt|quot|nbsp);)"))));

    const QList<QString> ids = idsOf(html).values();
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
}

void TestHelpPages::linksResolve_data()
{
    pageRows();
}

void TestHelpPages::linksResolve()
{
    QFETCH(QString, path);
    const QString html = readPage(path);
    static const QRegularExpression href(QStringLiteral("\\bhref=\"([^\"]*)\""));
    int links = 0;
    for (auto m = href.globalMatch(html); m.hasNext();) {
        const QString target = m.next().captured(1);
        // Any address with a scheme separator is refused, so every link must point into the help
        // tree.
        QVERIFY2(!target.contains(QLatin1String("://")), qPrintable(target)); // help works offline
        // The part before the first '#' is the file; everything after it is the fragment.
        const QString file = target.section(QLatin1Char('#'), 0, 0);
        const QString fragment = target.section(QLatin1Char('#'), 1);
        // An empty file part such as "#top" means this page. Otherwise the path is taken relative
        // to the page's folder, so "../help.css" from en/index.html reaches help/help.css.
        const QString resolved = file.isEmpty() ? path : QFileInfo(path).dir().filePath(file);
        QVERIFY2(QFileInfo::exists(resolved), qPrintable(target));
        if (!fragment.isEmpty())
            QVERIFY2(idsOf(readPage(resolved)).contains(fragment), qPrintable(target));
        ++links;
    }
    QVERIFY(links >= 3); // contents, other language, style
}

// Checks the copy placed beside the built program: helpFile() must exist for language 1 and 2,
// along with the stylesheet and one Chinese context page.
void TestHelpPages::installedWithTheProgram()
{
    AppSettings s;
    s.appFolder = QStringLiteral(M52T_APP_DIR);
    for (int language : {1, 2}) {
        s.currentLanguage = language;
        QVERIFY2(QFileInfo::exists(s.helpFile()), qPrintable(s.helpFile()));
    }
    QVERIFY(QFileInfo::exists(QStringLiteral(M52T_APP_DIR "/help/help.css")));
    QVERIFY(QFileInfo::exists(QStringLiteral(M52T_APP_DIR "/help/zh/3200.html")));
}

QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_help_pages.moc"
