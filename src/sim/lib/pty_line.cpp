/*
 * Connects a simulated radio to a pseudo-terminal. The program opens the slave side as its serial
 * port, and a worker thread serves the master side. run() passes every chunk read from the master
 * to the radio and queues the reply. In paced mode it writes one byte per byte time; otherwise it
 * writes at once. open() must succeed before start(); stop() wakes the thread through a pipe and
 * joins it before the descriptors are closed.
 */
#include "sim/lib/pty_line.h"
#include "sim/lib/sim_radio.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace m52t::sim {

namespace {
// Ten bit times per byte. With kBaud at 9600, this is 10000000000 / 9600 = 1041666 ns.
constexpr qint64 kByteNs = 10LL * 1000000000LL / PtyLine::kBaud;

qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Reads errno when called, so it must come straight after the failing call.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// Loops until every byte is written, because the master is non-blocking and may take only part of
// a write. A full buffer waits up to 100 ms for room and tries again. Any other error gives false.
bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}
} // namespace

PtyLine::PtyLine(SimRadio &radio) : m_radio(radio) {}

PtyLine::~PtyLine()
{
    // The thread must end before its descriptors are closed under it.
    stop();
    closeAll();
}

bool PtyLine::open(QString *error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    // Each failure closes whatever was opened so far and leaves the descriptors at -1.
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        if (error)
            *error = systemError("posix_openpt");
        closeAll();
        return false;
    }
    const char *name = ptsname(m_master);
    if (!name) {
        if (error)
            *error = systemError("ptsname");
        closeAll();
        return false;
    }
    m_devicePath = QString::fromLocal8Bit(name);
    // The slave is opened here to set raw mode and 9600 baud on it. It stays open until
    // closeAll().
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    termios t;
    if (m_slave < 0 || tcgetattr(m_slave, &t) != 0) {
        if (error)
            *error = systemError("open slave");
        closeAll();
        return false;
    }
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    // The pipe's read end is what stop() uses to wake ppoll.
    if (tcsetattr(m_slave, TCSANOW, &t) != 0 || ::pipe(m_wake) != 0) {
        if (error)
            *error = systemError("raw mode");
        closeAll();
        return false;
    }
    // Lets the read after POLLIN and writeAll never block the loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyLine::run(int extraStopFd)
{
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0); // pacing wants precise wake-ups
    std::deque<char> out;
    qint64 lineFree = 0; // when the last byte sent has left the wire
    qint64 due = 0;      // when the first queued byte will have left it
    char buf[4096];
    while (m_master >= 0) {
        timespec ts{};
        const timespec *tsp = nullptr;
        // A timeout is set only when bytes are waiting. In paced mode it lasts until the first
        // byte is due; unpaced, it is zero so they go out at once. With nothing queued the thread
        // sleeps until input or a stop.
        if (!out.empty()) {
            const qint64 wait = m_paced ? qMax<qint64>(0, due - nowNs()) : 0;
            ts.tv_sec = time_t(wait / 1000000000LL);
            ts.tv_nsec = long(wait % 1000000000LL);
            tsp = &ts;
        }
        pollfd fds[3] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}, {extraStopFd, POLLIN, 0}};
        const int n = ppoll(fds, extraStopFd >= 0 ? 3 : 2, tsp, nullptr);
        if (n < 0 && errno != EINTR)
            break;
        // A byte on the wake pipe or the extra descriptor ends the thread.
        if (n > 0 && ((fds[1].revents & POLLIN) || (extraStopFd >= 0 && (fds[2].revents & POLLIN))))
            break;
        if (n > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t got = ::read(m_master, buf, sizeof buf);
            if (got > 0) {
                const QByteArray reply = m_radio.receive(QByteArray(buf, int(got)));
                if (out.empty())
                    due = qMax(lineFree, nowNs()) + kByteNs;
                out.insert(out.end(), reply.begin(), reply.end());
            }
            if (m_radio.hungUp()) {
                // The cable is pulled: the program's port sees the hang-up.
                m_hungUp = true;
                ::close(m_master);
                m_master = -1;
                break;
            }
        }
        if (out.empty())
            continue;
        if (!m_paced) {
            const std::string chunk(out.begin(), out.end());
            out.clear();
            if (!writeAll(m_master, chunk.data(), chunk.size()))
                break;
            continue;
        }
        // Every byte whose time has come; the schedule runs on from the
        // deadlines, not from when the wake-up happened.
        const qint64 now = nowNs();
        // Each byte advances the deadline by exactly kByteNs. After a late wake-up, several
        // overdue bytes go out together, and the average rate stays exact.
        while (!out.empty() && now >= due) {
            const char c = out.front();
            out.pop_front();
            if (!writeAll(m_master, &c, 1))
                return;
            lineFree = due;
            due += kByteNs;
        }
    }
}

void PtyLine::start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

// The written byte makes ppoll return with POLLIN on the wake pipe. The result of the write is
// ignored.
void PtyLine::stop()
{
    if (m_wake[1] >= 0) {
        const char c = 'x';
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
}

void PtyLine::closeAll()
{
    // Resetting each descriptor to -1 makes later calls, and the loop's check on m_master, see
    // them as closed.
    for (int *fd : {&m_master, &m_slave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

} // namespace m52t::sim
