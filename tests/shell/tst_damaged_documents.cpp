// A damaged data file or a radio with damaged channels in the program's
// window: one message tells what was left out or is damaged, the caption
// shows no control characters, and the document stays editable.
#include "app/ui/app_context.h"
#include "channels/ui/channel_grid_model.h"
#include "channels/ui/frm_comm_ch_info.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/workspace.h"
#include "link/ui/radio_sessions.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace m52t;
using namespace m52t::gui;

// init() builds a fresh AppContext and main window for each test and cleanup() tears them down, so
// damage loaded in one test never reaches the next.
class TestDamagedDocuments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void garbageFileOpensWithOneMessage();
    void readTellsOfDamagedReceive();

private:
    // Paths are inside the temporary directory, which is deleted with the test object.
    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
    QString m_app;
    std::unique_ptr<AppContext> m_ctx;
    std::unique_ptr<FrmMain> m_window;
    // Paths the file dialog returns, taken from the front one per dialog; an empty list makes the
    // dialog return an empty path, which the window treats as cancel.
    QStringList m_fileAnswers;
};

// Organization and application names give this test its own QSettings store, apart from the other
// test programs.
void TestDamagedDocuments::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_damaged_documents"));
    m_app = m_dir.filePath(QStringLiteral("root/V200"));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/language")));
    for (const char *name : {"english.ini", "chinese.ini"})
        QVERIFY(QFile::copy(QStringLiteral(M52T_APP_DIR "/language/") + QLatin1String(name),
                            m_app + QStringLiteral("/language/") + QLatin1String(name)));
}

void TestDamagedDocuments::init()
{
    m_ctx = std::make_unique<AppContext>();
    m_ctx->load(m_app, false);
    m_ctx->prompt.setScripted(true); // message boxes take the answers each test queues
    m_window = std::make_unique<FrmMain>(*m_ctx);
    registerPages(*m_window);
    // The file dialog is replaced by a lambda that takes the next queued path, so opening a file
    // needs no real dialog.
    m_window->documents().setFileDialog([this](bool, const QString &) {
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    });
    m_window->startUp();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The snapshot makes close() ask nothing; the window is destroyed before the context it was built
// over.
void TestDamagedDocuments::cleanup()
{
    if (m_window) {
        takeSnapshot(m_ctx->ws, m_ctx->settings);
        m_window->close();
    }
    m_window.reset();
    m_ctx.reset();
    m_fileAnswers.clear();
}

void TestDamagedDocuments::garbageFileOpensWithOneMessage()
{
    // 8597 bytes that start with "V200" and hold garbage: 128 records, the
    // model code with control characters.
    QRandomGenerator random(4711);
    // The generator's seed is fixed, so every run writes the same garbage and the dropped count is
    // repeatable.
    QByteArray b(kDataFileSize, Qt::Uninitialized);
    for (char &c : b)
        c = char(random.bounded(256));
    b.replace(0, 4, "V200");
    // Per the comment above, these two bytes give the record count: 128 + 0 × 256 = 128.
    b[4] = char(128);
    b[5] = 0;
    b.replace(8062, 7, QByteArray("\x01K\x1bQ\x7f\x05Z", 7));
    QFile f(file("garbage.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();

    m_ctx->prompt.queueAnswer(QMessageBox::Ok);
    m_fileAnswers << file("garbage.dat");
    QVERIFY(m_window->documents().fileOpen());
    // Each record the open left out lowers the channel count, so more than 100 of the 128 must be
    // refused as damaged.
    const int dropped = 128 - m_ctx->ws.doc.channels.count();
    QVERIFY(dropped > 100);
    const QStringList texts = m_ctx->prompt.shownTexts();
    // All drops are reported together in exactly one message, which begins with text 9090 filled
    // with the dropped count.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(m_ctx->texts.text(9090).arg(dropped)),
             qPrintable(texts.first()));
    // Every character of the window title must be printable, so the control characters written
    // into the model code never reach the caption.
    for (QChar c : m_window->windowTitle())
        QVERIFY2(c.isPrint(), qPrintable(m_window->windowTitle()));

    // The grid works: typing a frequency into a free row adds the channel.
    auto *grid = qobject_cast<frmCommChInfo *>(m_window->page(QStringLiteral("frmCommChInfo")));
    QVERIFY(grid);
    // Row r holds channel r + 1; the loop stops at the first channel number not in use, which must
    // fall within the first 16 rows.
    int row = 0;
    while (m_ctx->ws.doc.channels.byNumber(row + 1))
        ++row;
    QVERIFY(row < 16);
    grid->gridView()->setFocus();
    // Column 1 takes the receive frequency: typing 441 and Return stores 441 MHz as the
    // eight-digit string 44100000.
    grid->gridView()->setCurrentIndex(grid->gridModel()->index(row, 1));
    grid->gridView()->edit(grid->gridModel()->index(row, 1));
    auto *edit = qobject_cast<QLineEdit *>(grid->activeEditor());
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("441"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(m_ctx->ws.doc.channels.byNumber(row + 1));
    QCOMPARE(m_ctx->ws.doc.channels.byNumber(row + 1)->rxFre, QStringLiteral("44100000"));
    // Only the one queued answer was expected; any other message box would show up here as
    // unanswered.
    QCOMPARE(m_ctx->prompt.unanswered(), 0);
}

// Damaged receive frequencies in a radio are reported after the read in one extra message, and the
// channels are still kept.
void TestDamagedDocuments::readTellsOfDamagedReceive()
{
    // A radio whose channels 3 and 20 hold RX FF FF FF FF in a used slot.
    sim::SimRadio radio;
    Workspace source;
    for (int n : {1, 3, 20})
        addChannel(source.doc.channels, source.band, n, QStringLiteral("450"));
    // The image is filled with 0xFF before encodeImage writes the three channels into it.
    source.image.fillAll(0xFF);
    encodeImage(source);
    // Slots are 16 bytes and slot index is channel number minus one, so offsets 2 × 16 and 19 × 16
    // hit channels 3 and 20; the four bytes set there are the RX bytes of the comment above.
    source.image.setBytes(2 * 16, QByteArray(4, char(0xFF)));
    source.image.setBytes(19 * 16, QByteArray(4, char(0xFF)));
    radio.memory().replace(0, RadioImage::kSize, source.image.toByteArray());
    // The byte at 0x0B0C is set after the image is copied in, so the copy cannot overwrite it.
    radio.memory()[0x0B0C] = 0;
    // The simulated radio is served on a pseudo-terminal, and demoPort points the program at that
    // line.
    sim::PtyLine line(radio);
    QString error;
    QVERIFY2(line.open(&error), qPrintable(error));
    line.start();
    m_ctx->demoPort = line.devicePath();

    // Answers are taken in order: the two read questions, then the message about damaged channels.
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9004
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // #9009
    m_ctx->prompt.queueAnswer(QMessageBox::Ok); // the damaged channels
    QSignalSpy shown(m_window->sessions(), &RadioSessions::readDocumentShown);
    m_window->findChild<QAction *>(QStringLiteral("mnuReadFromRadio"))->trigger();
    // The read runs through a real serial exchange, so the wait allows up to 60 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
    line.stop();
    const QStringList texts = m_ctx->prompt.shownTexts();
    QCOMPARE(texts.size(), 3);
    // The expected pairs fit groups of 16: channel 3 gives 1 and 3, channel 20 gives (20 - 1) / 16
    // + 1 = 2 and (20 - 1) % 16 + 1 = 4.
    const QString positions = m_ctx->texts.text(9094).arg(1).arg(3) + QStringLiteral(", ") +
        m_ctx->texts.text(9094).arg(2).arg(4);
    QCOMPARE(texts.value(2), m_ctx->texts.text(9095).arg(positions));
    QCOMPARE(m_ctx->ws.doc.channels.count(), 3); // a read keeps them
    QCOMPARE(m_ctx->prompt.unanswered(), 0);
}

QTEST_MAIN(TestDamagedDocuments)
#include "tst_damaged_documents.moc"
