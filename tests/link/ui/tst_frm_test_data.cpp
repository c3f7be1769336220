// The factory test data window: the boxes' normalisation, ".ted" files, OK
// and Cancel on a working copy, lock mode, and what a factory write leaves.
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/version_table.h"
#include "link/link_engine.h"
#include "link/ui/frm_test_data.h"
#include "support/gui_test_context.h"
#include "support/scripted_prompt.h"
#include "support/virtual_link.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
QLineEdit *box(QWidget *w, int i)
{
    return w->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i));
}
QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QLatin1String(name));
}
// Enters a box as a user does (its value selected) and types.
void typeInto(QLineEdit *b, const QString &typed)
{
    // Focus first, then select all, so the typed keys replace the whole value and are not appended
    // to it: a box holding "0" becomes "42", not "042".
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, typed);
}
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened for writing and every byte was written, so a short write
    // counts as a failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class TestFrmTestData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingNormalises_data();
    void typingNormalises();
    void loadTakesFirstSixteenBytes();
    void loadCancelledOrShortChangesNothing();
    void saveWritesSixteenBytes();
    void okTakesOverCancelKeeps();
    void factoryWriteShows165();
    void lockDisablesInput();
    void fixedTexts_data();
    void fixedTexts();
};

// Each row gives the keys typed, the text the box shows afterwards and the byte stored. "300" is
// clamped to 255, "007" loses its leading zeros, "1a2" drops the letter and leaves "12", and
// "1234" stops at three digits, "123".
void TestFrmTestData::typingNormalises_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::newRow("300") << "300"
                         << "255" << 255;
    QTest::newRow("007") << "007"
                         << "7" << 7;
    QTest::newRow("letters dropped") << "1a2"
                                     << "12" << 12;
    QTest::newRow("four digits") << "1234"
                                 << "123" << 123;
}

// Each row types into box 3 and checks the normalised text. Return then moves focus to box 4 while
// the dialog stays open with result 0, neither accepted nor rejected. The typed value is already
// in byte 3 of the form's working copy.
void TestFrmTestData::typingNormalises()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);
    GuiTestContext g;
    FrmTestData w(g.ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    typeInto(box(&w, 3), typed);
    QCOMPARE(box(&w, 3)->text(), shown);
    // Enter goes on to the next box; it never answers the dialog.
    QTest::keyClick(box(&w, 3), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box(&w, 4));
    QVERIFY(w.isVisible());
    QCOMPARE(w.result(), 0);
    QCOMPARE(int(w.working().bytes[3]), value);
    // Emptying a box shows 0.
    box(&w, 4)->selectAll();
    QTest::keyClick(box(&w, 4), Qt::Key_Backspace);
    QCOMPARE(box(&w, 4)->text(), QStringLiteral("0"));
}

// The 20-byte file holds 200 to 219. Only the first 16 bytes reach the boxes, 200 to 215, and the
// last four are ignored.
void TestFrmTestData::loadTakesFirstSixteenBytes()
{
    GuiTestContext g;
    const QString path = g.dir.filePath(QStringLiteral("long.ted"));
    QByteArray bytes;
    for (int i = 0; i < 20; ++i)
        bytes.append(char(200 + i));
    QVERIFY(writeBytes(path, bytes));
    FrmTestData w(g.ctx);
    QString filter;
    // The dialog hook gets a save flag, a start path and a filter. Here it records the filter,
    // answers an open request with the file's path and gives an empty answer to any save.
    w.setFileDialog([&](bool save, const QString &, const QString &f) {
        filter = f;
        return save ? QString() : path;
    });
    clickButton(button(&w, "Command1(0)"));
    QCOMPARE(filter, QStringLiteral("Test Data File (*.ted)"));
    for (int i = 0; i < 16; ++i)
        QCOMPARE(box(&w, i)->text(), QString::number(200 + i));
    // Nothing reaches the record before OK.
    QCOMPARE(int(g.ctx.ws.testData.bytes[0]), 0);
}

// Two Load clicks: the first dialog returns empty, which is a cancel, and the second names a
// 10-byte file, short of the 16 needed. Both times the boxes keep the record's values (byte 0 is
// 9, byte 1 is 0), and no prompt is shown.
void TestFrmTestData::loadCancelledOrShortChangesNothing()
{
    GuiTestContext g;
    g.ctx.ws.testData.bytes[0] = 9;
    const QString path = g.dir.filePath(QStringLiteral("short.ted"));
    QVERIFY(writeBytes(path, QByteArray(10, char(1))));
    FrmTestData w(g.ctx);
    QStringList answers = {QString(), path};
    // takeFirst consumes the answers in order, so an empty list afterwards proves the dialog was
    // asked exactly twice.
    w.setFileDialog([&](bool, const QString &, const QString &) { return answers.takeFirst(); });
    clickButton(button(&w, "Command1(0)"));
    clickButton(button(&w, "Command1(0)"));
    QVERIFY(answers.isEmpty());
    QCOMPARE(box(&w, 0)->text(), QStringLiteral("9"));
    QCOMPARE(box(&w, 1)->text(), QStringLiteral("0"));
    QCOMPARE(g.ctx.prompt.shown().size(), 0);
}

void TestFrmTestData::saveWritesSixteenBytes()
{
    GuiTestContext g;
    g.ctx.ws.currentFile = g.dir.filePath(QStringLiteral("radio.dat"));
    FrmTestData w(g.ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    typeInto(box(&w, 0), QStringLiteral("17"));
    typeInto(box(&w, 15), QStringLiteral("254"));
    QString start;
    const QString path = g.dir.filePath(QStringLiteral("out.ted"));
    w.setFileDialog([&](bool save, const QString &s, const QString &) {
        start = s;
        return save ? path : QString();
    });
    clickButton(button(&w, "Command1(1)"));
    // The save dialog starts at the document's path with its extension changed: "radio.dat" gives
    // "radio.ted".
    QCOMPARE(start, g.dir.filePath(QStringLiteral("radio.ted")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    QCOMPARE(saved.size(), 16);
    // Read as quint8 so that 254 is not seen as -2 through the signed char.
    QCOMPARE(int(quint8(saved[0])), 17);
    QCOMPARE(int(quint8(saved[15])), 254);
    // A save that fails says so.
    w.setFileDialog([&](bool, const QString &, const QString &) {
        return g.dir.filePath(QStringLiteral("no/such/folder/x.ted"));
    });
    // The failed save shows a message box, and the queued Ok answers it. Its text must begin with
    // text 9002.
    g.ctx.prompt.queueAnswer(QMessageBox::Ok);
    clickButton(button(&w, "Command1(1)"));
    QVERIFY(g.ctx.prompt.shownTexts().value(0).startsWith(g.ctx.texts.text(9002)));
}

// The first form lives in its own scope: it takes 42 in box 2, then Cancel leaves the record's
// byte 2 at 0. A second form does the same, and only OK copies 42 into the record.
void TestFrmTestData::okTakesOverCancelKeeps()
{
    GuiTestContext g;
    {
        FrmTestData w(g.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeInto(box(&w, 2), QStringLiteral("42"));
        clickButton(button(&w, "CommandCancel"));
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
    QCOMPARE(int(g.ctx.ws.testData.bytes[2]), 0);
    FrmTestData w(g.ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    typeInto(box(&w, 2), QStringLiteral("42"));
    clickButton(button(&w, "CommandOK"));
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(int(g.ctx.ws.testData.bytes[2]), 42);
}

// A full write through the link engine, with factoryTestMode set and prompt 9005 answered yes,
// runs over a fake transport on a virtual clock. clock.run() drives every scheduled step to the
// end. The simulated radio then holds 0xA5 at 0x1FFF, and a new form on the same workspace shows
// 165, which is 0xA5 in decimal, in its last box.
void TestFrmTestData::factoryWriteShows165()
{
    GuiTestContext g;
    VirtualClock clock;
    FakeTimer timer(clock);
    FakeTransport transport(clock);
    ScriptedPrompt prompt;
    prompt.setAnswer(9005, true);
    AppSettings settings;
    settings.factoryTestMode = true;
    LanguageTexts texts;
    VersionTable versions;
    LinkEngine engine(g.ctx.ws, settings, texts, versions, transport, timer, prompt);
    bool success = false;
    engine.setFinishedHandler([&](const LinkEngine::Result &r) { success = r.success(); });
    QVERIFY(engine.startWrite());
    clock.run();
    QVERIFY(success);
    QCOMPARE(int(quint8(transport.radio.memory().at(0x1FFF))), 0xA5);
    FrmTestData w(g.ctx);
    QCOMPARE(box(&w, 15)->text(), QStringLiteral("165"));
}

// With lock set to 1, all sixteen boxes and the Load button are disabled, while Cancel stays
// enabled so the window can still be closed.
void TestFrmTestData::lockDisablesInput()
{
    GuiTestContext g;
    g.ctx.settings.lock = 1;
    FrmTestData w(g.ctx);
    for (int i = 0; i < 16; ++i)
        QVERIFY(!box(&w, i)->isEnabled());
    QVERIFY(!button(&w, "Command1(0)")->isEnabled());
    QVERIFY(button(&w, "CommandCancel")->isEnabled());
}

// "&" marks the shortcut letter. In the Chinese captions it sits in brackets after the text.
void TestFrmTestData::fixedTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("save");
    QTest::newRow("English") << 1 << "Test Data"
                             << "&Load"
                             << "&Save";
    QTest::newRow("Chinese") << 2 << "测试数据"
                             << "加载(&L)"
                             << "保存(&S)";
}

// OK and Cancel take texts 9017 and 9018. Each box needs a non-empty accessible name and a label
// "Label1(i)" whose buddy it is, so that label's shortcut moves focus to that box.
void TestFrmTestData::fixedTexts()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, load);
    QFETCH(QString, save);
    GuiTestContext g(language);
    FrmTestData w(g.ctx);
    QCOMPARE(w.objectName(), QStringLiteral("FrmTestData"));
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(button(&w, "Command1(0)")->text(), load);
    QCOMPARE(button(&w, "Command1(1)")->text(), save);
    QCOMPARE(button(&w, "CommandOK")->text(), g.ctx.texts.text(9017));
    QCOMPARE(button(&w, "CommandCancel")->text(), g.ctx.texts.text(9018));
    for (int i = 0; i < 16; ++i) {
        QVERIFY(!box(&w, i)->accessibleName().isEmpty());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(i))->buddy(), box(&w, i));
    }
}

QTEST_MAIN(TestFrmTestData)
#include "tst_frm_test_data.moc"
