// The program's own help window over the installed help pages: captions from
// the language files, the page of a context number, links, back and forward,
// and a missing help folder.
#include "app/ui/frm_help.h"
#include "support/gui_test_context.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Finds a push button of the window by object name, or returns null if there is none.
QPushButton *button(QWidget &w, const char *name)
{
    return w.findChild<QPushButton *>(QLatin1String(name));
}

// Clicks the first link of the shown page that leads to href.
bool clickLink(QTextBrowser *browser, const QString &href)
{
    // Walks every fragment of every block and clicks the first one whose anchor target equals
    // href; if none matches it returns false, so the caller's QVERIFY fails.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            // The cursor goes to the middle of the fragment so the click lands inside the link
            // text, and ensureCursorVisible scrolls that point on screen; cursorRect gives
            // viewport coordinates, which is where the click is sent.
            cursor.setPosition(f.position() + f.length() / 2);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QPoint at = browser->cursorRect(cursor).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
    return false;
}
} // namespace

class TestFrmHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions_data();
    void captions();
    void contextOpensItsPage_data();
    void contextOpensItsPage();
    void linksBackAndForward();
    void missingHelpSaysSo();
};

void TestFrmHelp::captions_data()
{
    QTest::addColumn<int>("language");
    // The folder is the help subfolder where each language's pages are expected.
    QTest::addColumn<QString>("folder");
    QTest::newRow("English") << 1 << "en";
    QTest::newRow("Chinese") << 2 << "zh";
}

void TestFrmHelp::captions()
{
    QFETCH(int, language);
    QFETCH(QString, folder);
    GuiTestContext t(language);
    // Points the program folder at the build's application tree, which holds the help pages.
    t.ctx.settings.appFolder = QStringLiteral(M52T_APP_DIR);
    const LanguageTexts &x = t.ctx.texts;
    FrmHelp help(t.ctx);
    help.showPage(helpPageUrl(t.ctx.settings, 3100));
    QCOMPARE(help.objectName(), QStringLiteral("FrmHelp"));
    QCOMPARE(help.currentPage().fileName(), QStringLiteral("3100.html"));
    QVERIFY(help.currentPage().path().endsWith(QStringLiteral("/help/%1/3100.html").arg(folder)));
    // The title joins text 9025 and the page's own document title with a dash; the next line makes
    // sure that document title is not empty.
    QCOMPARE(help.windowTitle(),
             x.text(9025) + QStringLiteral(" - ") + help.browser()->documentTitle());
    QVERIFY(!help.browser()->documentTitle().isEmpty());
    QCOMPARE(button(help, "CommandBack")->text(), x.text(12017));
    QCOMPARE(button(help, "CommandForward")->text(), x.text(12018));
    QCOMPARE(button(help, "CommandHome")->text(), x.text(12019));
    QCOMPARE(button(help, "CommandClose")->text(), x.text(9023));
    // Each button's accessible name must equal its caption.
    for (const char *name : {"CommandBack", "CommandForward", "CommandHome", "CommandClose"}) {
        QVERIFY(!button(help, name)->text().isEmpty());
        QCOMPARE(button(help, name)->accessibleName(), button(help, name)->text());
    }
    QCOMPARE(help.browser()->objectName(), QStringLiteral("HelpBrowser"));
    QCOMPARE(help.browser()->accessibleName(), x.text(9025));
    QCOMPARE(help.accessibleName(), help.windowTitle());
}

void TestFrmHelp::contextOpensItsPage_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    // A context number picks a page and maybe a section: 3110 opens 3100.html at fragment 3110,
    // while 0 and an unknown number both fall back to the contents page.
    QTest::newRow("contents") << 0 << "index.html"
                              << "";
    QTest::newRow("window page") << 3100 << "3100.html"
                                 << "";
    QTest::newRow("field of a window") << 3110 << "3100.html"
                                       << "3110";
    QTest::newRow("unknown number") << 4321 << "index.html"
                                    << "";
}

void TestFrmHelp::contextOpensItsPage()
{
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, section);
    GuiTestContext t;
    t.ctx.settings.appFolder = QStringLiteral(M52T_APP_DIR);
    FrmHelp help(t.ctx);
    // The window is kept small and shown, so a page is taller than the view and scrolling to a
    // section shows up in the scroll bar.
    help.resize(500, 300);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    help.showPage(helpPageUrl(t.ctx.settings, context));
    QCOMPARE(help.currentPage().fileName(), page);
    QCOMPARE(help.currentPage().fragment(), section);
    // A section is scrolled into view: the page does not start at its top.
    QCOMPARE(help.browser()->verticalScrollBar()->value() > 0, !section.isEmpty());
}

void TestFrmHelp::linksBackAndForward()
{
    GuiTestContext t;
    t.ctx.settings.appFolder = QStringLiteral(M52T_APP_DIR);
    FrmHelp help(t.ctx);
    help.resize(700, 900);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // The first page has no history, so both Back and Forward must be disabled.
    help.showPage(helpPageUrl(t.ctx.settings, 0));
    const QString contentsTitle = help.windowTitle();
    QVERIFY(!button(help, "CommandBack")->isEnabled());
    QVERIFY(!button(help, "CommandForward")->isEnabled());

    // Following a link enables Back; going Back then enables Forward, and Forward returns to the
    // linked page.
    QVERIFY(clickLink(help.browser(), QStringLiteral("FrmSetComm.html")));
    QCOMPARE(help.currentPage().fileName(), QStringLiteral("FrmSetComm.html"));
    QVERIFY(help.windowTitle() != contentsTitle);
    QVERIFY(button(help, "CommandBack")->isEnabled());

    QTest::mouseClick(button(help, "CommandBack"), Qt::LeftButton);
    QCOMPARE(help.currentPage().fileName(), QStringLiteral("index.html"));
    QCOMPARE(help.windowTitle(), contentsTitle);
    QVERIFY(button(help, "CommandForward")->isEnabled());
    QTest::mouseClick(button(help, "CommandForward"), Qt::LeftButton);
    QCOMPARE(help.currentPage().fileName(), QStringLiteral("FrmSetComm.html"));

    // The other language's page, and the contents button.
    QVERIFY(clickLink(help.browser(), QStringLiteral("../zh/FrmSetComm.html")));
    QVERIFY(help.currentPage().path().endsWith(QStringLiteral("/help/zh/FrmSetComm.html")));
    // Home goes back to the English contents page, even after a link into the Chinese help.
    QTest::mouseClick(button(help, "CommandHome"), Qt::LeftButton);
    QVERIFY(help.currentPage().path().endsWith(QStringLiteral("/help/en/index.html")));

    QTest::mouseClick(button(help, "CommandClose"), Qt::LeftButton);
    QVERIFY(!help.isVisible());
}

void TestFrmHelp::missingHelpSaysSo()
{
    GuiTestContext t; // its program tree has no help folder
    FrmHelp help(t.ctx);
    // With no help folder, the URL for 3100 already falls back to index.html.
    const QUrl url = helpPageUrl(t.ctx.settings, 3100);
    QCOMPARE(url.fileName(), QStringLiteral("index.html"));
    help.showPage(url);
    // The browser shows text 12020 with the missing page's native path in place of %1, and the
    // title is text 9025 alone, without a page title.
    const QString expected =
        t.ctx.texts.text(12020).arg(QDir::toNativeSeparators(url.toLocalFile()));
    QVERIFY(!t.ctx.texts.text(12020).isEmpty());
    QCOMPARE(help.browser()->toPlainText(), expected);
    QCOMPARE(help.windowTitle(), t.ctx.texts.text(9025));
}

QTEST_MAIN(TestFrmHelp)
#include "tst_frm_help.moc"
