#include "link/demo_radio.h"
#include "app/app_settings.h"
#include "app/user_prompt.h"
#include "channels/channel_editor.h"
#include "document/image_codec.h"
#include "document/new_document.h"
#include "document/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace m52t {

DemoRadio::DemoRadio(QObject *parent) : QObject(parent) {}

DemoRadio::~DemoRadio()
{
    stop();
}

QByteArray DemoRadio::sampleMemory()
{
    Workspace ws;
    AppSettings none; // no template folder: the plain defaults
    SilentPrompt quiet;
    newDocument(ws, none, false, quiet);
    Habits habits;
    ChannelEditor editor(ws.doc, ws.band, habits, quiet);
    const struct {
        int group, position;
        const char *rx, *tx;
        int tone;
    } channels[] = {
        {0, 1, "440.00000", nullptr, 0},       {0, 2, "441.12500", nullptr, 9},
        {0, 3, "442.50000", "447.50000", 19},  {0, 4, "446.00625", nullptr, 60},
        {0, 5, "455.02500", "450.02500", 200}, {1, 1, "462.56250", nullptr, 0},
    };
    for (const auto &c : channels) {
        editor.setCellData(c.group, c.position, ColRxFre, QLatin1String(c.rx));
        if (c.tx)
            editor.setCellData(c.group, c.position, ColTxFre, QLatin1String(c.tx));
        if (c.tone)
            editor.setCellData(c.group, c.position, ColRxTone, QString::number(c.tone));
    }
    ws.doc.message.lines[0] = QStringLiteral("DEMO RADIO");
    ws.doc.message.lines[1] = QStringLiteral("m52t-sim");
    ws.image.fillAll(0xFF);
    encodeImage(ws);
    QByteArray memory(8192, char(0xFF));
    memory.replace(0, ws.image.toByteArray().size(), ws.image.toByteArray());
    memory[0x0B0C] = 0; // status: writable, nothing to remember
    // Radio information (0B10 onward): sales area, batch, customer, serial, dates.
    auto put = [&memory](int address, const char *text) {
        const QByteArray t(text);
        memory.replace(address, t.size(), t);
    };
    put(0x0B10, "EU");
    put(0x0B20, "12-1-E-1");
    put(0x0B40, "DEMO000001");
    put(0x0B50, "2026-01-15");
    put(0x0CC0, "DEMO DEALER");
    return memory;
}

bool DemoRadio::start(const QString &appFolder, QString *error)
{
    // Beside the program's files in the build tree; installed, it sits beside
    // the program in bin/.
    QString program = QDir(appFolder).filePath(QStringLiteral("m52t-sim"));
    if (!QFileInfo(program).isExecutable())
        program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("m52t-sim"));
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // The simulated radio goes with the program, however the program ends.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    // The memory goes through standard input: a file for it would outlive a
    // program killed by a signal.
    m_process.start(program,
                    {QStringLiteral("--image"), QStringLiteral("-"), QStringLiteral("--paced")});
    if (!m_process.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return false;
    }
    const QByteArray memory = sampleMemory();
    if (m_process.write(memory) != memory.size()) {
        if (error)
            *error = QStringLiteral("cannot hand %1 its memory: %2")
                         .arg(program, m_process.errorString());
        stop();
        return false;
    }
    m_process.closeWriteChannel();
    // The first line is the device path.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {}
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    if (m_device.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 did not report its device").arg(program);
        stop();
        return false;
    }
    return true;
}

void DemoRadio::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

} // namespace m52t
