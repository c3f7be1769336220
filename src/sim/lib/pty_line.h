#pragma once
// The line between a SimRadio and the program under test: a pseudo-terminal
// whose slave side is the "serial port". Its slave is in raw mode from the
// start and is kept open, so no byte is translated and the line survives the
// program opening and closing the port between sessions.
//
// Paced, every byte leaves at the real 9600-baud byte time (10 bits),
// scheduled against absolute deadlines so delays never add up; otherwise the
// bytes go out as fast as the pseudo-terminal takes them.
#include <QString>
#include <thread>

namespace m52t::sim {

class SimRadio;

class PtyLine {
public:
    static constexpr int kBaud = 9600;

    explicit PtyLine(SimRadio &radio);
    ~PtyLine();

    PtyLine(const PtyLine &) = delete;
    PtyLine &operator=(const PtyLine &) = delete;

    bool open(QString *error);
    QString devicePath() const { return m_devicePath; }
    void setPaced(bool paced) { m_paced = paced; }

    // Serves the radio until stop(), until extraStopFd becomes readable (a
    // signalfd, say), or until the radio's hang-up fault cuts the line.
    void run(int extraStopFd = -1);
    // run() on a thread of its own; stop() joins it.
    void start();
    // Safe from any thread.
    void stop();
    bool hungUp() const { return m_hungUp; }

private:
    void closeAll();

    SimRadio &m_radio;
    QString m_devicePath;
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    bool m_paced = false;
    bool m_hungUp = false;
    std::thread m_thread;
};

} // namespace m52t::sim
