// The memory hex view: the rows it shows, its scrolling, that it shows the
// document as it is now, and the dump.
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/image_hex.h"
#include "document/ui/frm_hex.h"
#include "support/gui_test_context.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// Returns the rows of the named text box, one string per line of its plain text.
QStringList lines(FrmHex &w, const char *box)
{
    return w.findChild<QPlainTextEdit *>(QLatin1String(box))
        ->toPlainText()
        .split(QLatin1Char('\n'));
}
} // namespace

class TestFrmHex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstRows();
    void lastScrollPosition();
    void showsTheOpenedDocument();
    void dumpEqualsImage();
    void dumpCancelledOrFailing();
    void fixedTexts();
};

void TestFrmHex::firstRows()
{
    GuiTestContext g;
    FrmHex w(g.ctx);
    const QStringList addresses = lines(w, "TextAddr");
    // 48 rows of 16 bytes are in view, 0000 to 02F0, that is 48 × 16 = 768 bytes.
    QCOMPARE(addresses.size(), 48);
    QCOMPARE(addresses.first(), QStringLiteral("0000"));
    QCOMPARE(addresses.at(1), QStringLiteral("0010"));
    QCOMPARE(addresses.last(), QStringLiteral("02F0"));
    const QStringList bytes = lines(w, "TextEprom");
    QCOMPARE(bytes.size(), 48);
    QCOMPARE(bytes.first(), hexRowBytes(w.image(), 0));
    // Fifteen commas mean sixteen bytes per row, each written in 0x form.
    QCOMPARE(bytes.first().count(QLatin1Char(',')), 15);
    QVERIFY(bytes.first().startsWith(QStringLiteral("0x")));
    auto *scroll = w.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    // The image has 2832 bytes, 177 rows of 16; with 48 rows in view the top row can go from 0 to
    // 177 − 48 = 129.
    QCOMPARE(scroll->maximum(), 129);
    QCOMPARE(scroll->pageStep(), 48);
}

void TestFrmHex::lastScrollPosition()
{
    GuiTestContext g;
    FrmHex w(g.ctx);
    // Scrolled to 129, the first row starts at 129 × 16 = 0x810 and the last one shown, row 176,
    // at 0xB00, the last row of the image.
    w.findChild<QScrollBar *>(QStringLiteral("VScroll1"))->setValue(129);
    const QStringList addresses = lines(w, "TextAddr");
    QCOMPARE(addresses.size(), 48);
    QCOMPARE(addresses.first(), QStringLiteral("0810"));
    QCOMPARE(addresses.last(), QStringLiteral("0B00"));
    const QStringList bytes = lines(w, "TextEprom");
    QCOMPARE(bytes.last(), hexRowBytes(w.image(), 176));
    QVERIFY(bytes.last().startsWith(QStringLiteral("0x4B,0x51,0x35,0x31,0x37"))); // KQ517
}

void TestFrmHex::showsTheOpenedDocument()
{
    GuiTestContext g;
    // A document with a message, saved; then the image holds a radio's read.
    g.ctx.ws.doc.message.lines[0] = QStringLiteral("FROM FILE");
    const QString path = g.dir.filePath(QStringLiteral("doc.dat"));
    QVERIFY(saveDocument(g.ctx.ws, g.ctx.settings, path, g.ctx.prompt));
    g.ctx.ws.doc.message.lines[0] = QStringLiteral("OTHER");
    // Filling the image with 0x5A makes any byte the view took from the workspace image show up as
    // 0x5A.
    g.ctx.ws.image.fillAll(0x5A);
    QCOMPARE(openDocument(g.ctx.ws, g.ctx.settings, g.ctx.versions, path, false, g.ctx.prompt,
                          g.ctx.texts),
             OpenResult::Opened);
    const RadioImage before = g.ctx.ws.image;
    FrmHex w(g.ctx);
    // Offset 0xA80 (2688) is the first message line; the view encodes it from the opened document
    // into its own image.
    QCOMPARE(w.image().bytes(0xA80, 10), QByteArray("FROM FILE\0", 10));
    QVERIFY(!lines(w, "TextEprom").first().contains(QStringLiteral("0x5A")));
    // The view leaves the workspace's image alone.
    QCOMPARE(g.ctx.ws.image.toByteArray(), before.toByteArray());
}

void TestFrmHex::dumpEqualsImage()
{
    GuiTestContext g;
    g.ctx.ws.doc.message.lines[3] = QStringLiteral("DUMP");
    FrmHex w(g.ctx);
    const QString path = g.dir.filePath(QStringLiteral("image.ROM"));
    QString start;
    // Stands in for the file dialog: the lambda records the suggested start path and returns the
    // path to write.
    w.setSaveDialog([&](const QString &s) {
        start = s;
        return path;
    });
    clickButton(w.findChild<QPushButton *>(QStringLiteral("Command1")));
    QVERIFY(start.endsWith(FrmHex::defaultDumpName()));
    QVERIFY(FrmHex::defaultDumpName().startsWith(QStringLiteral("KQ_M52T")));
    QVERIFY(FrmHex::defaultDumpName().endsWith(QStringLiteral(".ROM")));
    QVERIFY(!FrmHex::defaultDumpName().contains(QLatin1Char('/')));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray dumped = f.readAll();
    // The dump is the whole image, 2832 bytes.
    QCOMPARE(dumped.size(), 2832);
    QCOMPARE(dumped, w.image().toByteArray());
    // The same bytes a write would send.
    Workspace copy = g.ctx.ws;
    // The encode runs on a copy, so the context's workspace stays as it was.
    encodeImageForWrite(copy);
    QCOMPARE(dumped, copy.image.toByteArray());
}

void TestFrmHex::dumpCancelledOrFailing()
{
    GuiTestContext g;
    FrmHex w(g.ctx);
    const QString path = g.dir.filePath(QStringLiteral("keep.ROM"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // An empty path cancels the dump; the existing file keeps its 3 bytes.
    w.setSaveDialog([](const QString &) { return QString(); });
    clickButton(w.findChild<QPushButton *>(QStringLiteral("Command1")));
    QCOMPARE(QFileInfo(path).size(), 3);
    w.setSaveDialog(
        [&](const QString &) { return g.dir.filePath(QStringLiteral("no/such/dir/x.ROM")); });
    // The folder does not exist, so the write fails and an error box opening with text 9002 is
    // shown; the queued Ok answers it.
    g.ctx.prompt.queueAnswer(QMessageBox::Ok);
    clickButton(w.findChild<QPushButton *>(QStringLiteral("Command1")));
    QVERIFY(g.ctx.prompt.shownTexts().value(0).startsWith(g.ctx.texts.text(9002)));
}

void TestFrmHex::fixedTexts()
{
    GuiTestContext g(2);
    FrmHex w(g.ctx);
    QCOMPARE(w.objectName(), QStringLiteral("FrmHex"));
    // In language 2 the title stays the same while the button text is translated.
    QCOMPARE(w.windowTitle(), QStringLiteral("Eprom Hex"));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("输出到2进制文件"));
}

QTEST_MAIN(TestFrmHex)
#include "tst_frm_hex.moc"
