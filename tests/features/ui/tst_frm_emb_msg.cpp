// The embedded message page: what typing stores, what reaches the image and
// the data file, which keys never get in, and lock mode.
#include "document/data_file.h"
#include "features/message_codec.h"
#include "features/ui/frm_emb_msg.h"
#include "radio_data/radio_image.h"
#include "support/fake_shell.h"
#include "support/gui_test_context.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Types characters as key presses carrying their text, also those no key of
// a US keyboard makes.
void typeText(QWidget *w, const QString &text)
{
    // Each character goes as a press and a release whose key code is Key_unknown, so the box can
    // tell what was typed only from the event's text.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Finds message box i by object name: i = 2 looks up "Text1(2)". Returns null when no child has
// that name.
QLineEdit *box(QWidget *page, int i)
{
    return page->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i));
}
} // namespace

class TestFrmEmbMsg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingStores_data();
    void typingStores();
    void helloInLineTwo();
    void fullLineHasNoNul();
    void nonAsciiNeverGetsIn();
    void showsDecodedLines();
    void enterMovesOn();
    void lockDisablesBoxes();
    void captionsAndHelp_data();
    void captionsAndHelp();
};

// Every row types into box 3. The 17-character row shows that input stops at sixteen characters.
// The last two rows show that a line shorter than sixteen keeps its trailing blanks, while a full
// sixteen-character field ("ABCDEFGHIJKLMN" plus two blanks) loses them.
void TestFrmEmbMsg::typingStores_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short") << QStringLiteral("HI THERE") << QStringLiteral("HI THERE");
    QTest::newRow("trailing blanks kept") << QStringLiteral("AB  ") << QStringLiteral("AB  ");
    QTest::newRow("17 typed") << QStringLiteral("ABCDEFGHIJKLMNOPQ")
                              << QStringLiteral("ABCDEFGHIJKLMNOP");
    QTest::newRow("full line loses trailing blanks")
        << QStringLiteral("ABCDEFGHIJKLMN  ") << QStringLiteral("ABCDEFGHIJKLMN");
}

void TestFrmEmbMsg::typingStores()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    page.show();
    QTest::keyClicks(box(&page, 3), typed);
    // The document line is compared right after the keystrokes, so it must follow the box as each
    // key is typed, with no separate commit.
    QCOMPARE(g.ctx.ws.doc.message.lines[3], stored);
}

void TestFrmEmbMsg::helloInLineTwo()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    page.show();
    QTest::keyClicks(box(&page, 1), QStringLiteral("HELLO"));
    QCOMPARE(g.ctx.ws.doc.message.lines[1], QStringLiteral("HELLO"));
    // The data file holds the line as "HELLO", a NUL and ten blanks.
    const QByteArray file = serializeDocument(g.ctx.ws.doc);
    // The literal is given an explicit length of 16 so that its embedded NUL belongs to the
    // pattern. Built from the bare pointer, the QByteArray would end at that NUL.
    QVERIFY(file.contains(QByteArray("HELLO\0          ", 16)));
    RadioImage img;
    encodeMessage(img, g.ctx.ws.doc.message);
    QCOMPARE(img.bytes(2704, 5), QByteArray("HELLO"));
    QCOMPARE(img.bytes(2709, 11), QByteArray(11, '\0'));
}

void TestFrmEmbMsg::fullLineHasNoNul()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    page.show();
    const QString line = QStringLiteral("0123456789ABCDEF");
    QTest::keyClicks(box(&page, 0), line);
    // Sixteen characters fill the line exactly, so nothing is dropped.
    QCOMPARE(g.ctx.ws.doc.message.lines[0], line);
    // The file's field is the sixteen characters, no NUL among them.
    const QByteArray file = serializeDocument(g.ctx.ws.doc);
    // indexOf returns the first match or -1. Requiring at > 0 rules out a miss and also a match at
    // the very start of the file.
    const int at = int(file.indexOf(line.toLatin1()));
    QVERIFY(at > 0);
    QCOMPARE(file.mid(at, 16), line.toLatin1());
    QCOMPARE(file.mid(at + 16, 1), QByteArray(1, '\0')); // line 2, empty, starts with its NUL
    RadioImage img;
    encodeMessage(img, g.ctx.ws.doc.message);
    QCOMPARE(img.bytes(2688, 16), line.toLatin1());
    // A second page built on the same context fills box 0 from the document, so the full line
    // round-trips without being cut.
    FrmEmbMsg again(g.ctx, shell);
    QCOMPARE(box(&again, 0)->text(), line);
}

void TestFrmEmbMsg::nonAsciiNeverGetsIn()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    page.show();
    QLineEdit *b = box(&page, 2);
    b->setFocus();
    // Only A and B are ASCII. Both é and 中 must be refused.
    typeText(b, QStringLiteral("Aé中B"));
    // An input-method commit arrives as a QInputMethodEvent rather than as key presses, so this
    // covers a second path by which text can enter the box.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("中文"));
    QApplication::sendEvent(b, &composed);
    // The refused characters never reach the box's own text, not just the document.
    QCOMPARE(b->text(), QStringLiteral("AB"));
    QCOMPARE(g.ctx.ws.doc.message.lines[2], QStringLiteral("AB"));
    // Clipboard keys are dropped: nothing is pasted.
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g.ctx.ws.doc.message.lines[2], QStringLiteral("AB"));
    // A text set past the keys (a drop) is stored without what cannot be held.
    b->setText(QStringLiteral("XÿY"));
    QCOMPARE(g.ctx.ws.doc.message.lines[2], QStringLiteral("XY"));
    QCOMPARE(b->text(), QStringLiteral("XY"));
}

void TestFrmEmbMsg::showsDecodedLines()
{
    GuiTestContext g;
    RadioImage img(0xFF);
    img.setBytes(2704, QByteArray("AB"));
    // Decoding happens before the page is built. The boxes show the document as it is at
    // construction, without the page being shown.
    decodeMessage(img, g.ctx.ws.doc.message);
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    QCOMPARE(box(&page, 0)->text(), QString());
    QCOMPARE(box(&page, 1)->text(), QStringLiteral("AB"));
}

void TestFrmEmbMsg::enterMovesOn()
{
    GuiTestContext g;
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    page.show();
    // Focus can only move inside an active window. qWaitForWindowActive fails the check if the
    // window never becomes active.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    box(&page, 0)->setFocus();
    // Return in box 0 must move focus to box 1 rather than being consumed by the line edit.
    QTest::keyClick(box(&page, 0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box(&page, 1));
}

void TestFrmEmbMsg::lockDisablesBoxes()
{
    GuiTestContext g;
    // Lock is set before the page is built, because the boxes are disabled as the page is
    // constructed.
    g.ctx.settings.lock = 1;
    g.ctx.ws.doc.message.lines[0] = QStringLiteral("KEPT");
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!box(&page, i)->isEnabled());
    // A locked box still shows the stored text.
    QCOMPARE(box(&page, 0)->text(), QStringLiteral("KEPT"));
    // Close stays enabled so that a locked page can still be dismissed.
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("CommandClose"))->isEnabled());
}

void TestFrmEmbMsg::captionsAndHelp_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << 1 << QStringLiteral("Embedded Message");
    QTest::newRow("Chinese") << 2 << QStringLiteral("嵌入信息");
}

void TestFrmEmbMsg::captionsAndHelp()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    // The language number picks the texts loaded into g.ctx.texts: 1 for the English row, 2 for
    // the Chinese row.
    GuiTestContext g(language);
    FakeShell shell(g.ctx);
    FrmEmbMsg page(g.ctx, shell);
    QCOMPARE(page.windowTitle(), title);
    for (int i = 0; i < 4; ++i) {
        auto *label = page.findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i));
        // Each label's buddy is the box on its row, so the label's mnemonic moves focus to that
        // box.
        QCOMPARE(label->buddy(), box(&page, i));
        // The accessible names come from consecutive text ids, one per box: box i uses 20001 + i.
        QCOMPARE(box(&page, i)->accessibleName(), g.ctx.texts.text(20001 + i));
    }
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("CommandClose"))->text(),
             g.ctx.texts.text(9023));
    clickButton(page.findChild<QPushButton *>(QStringLiteral("CommandHelp")));
    // The shell records each help request in order, so the page must have asked for exactly one
    // topic, 3700.
    QCOMPARE(shell.help, QList<int>{3700});
}

QTEST_MAIN(TestFrmEmbMsg)
#include "tst_frm_emb_msg.moc"
