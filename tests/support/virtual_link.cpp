/*
 * Runs session tests without an event loop. FakeTimer and FakeTransport schedule callbacks on a
 * shared VirtualClock, and run() pops them in time order, setting now() to each event's time
 * first. A sent frame goes to the SimRadio at once, and its echo plus reply is scheduled for later
 * delivery through bytesReady. Replies, timeouts and disconnects therefore interleave by their
 * virtual times.
 */
#include "support/virtual_link.h"

int VirtualClock::at(qint64 when, std::function<void()> fn)
{
    const int id = m_nextId++;
    // A time in the past is moved to now, so the clock never goes backwards; the multimap keeps
    // events with equal times in insertion order.
    m_events.emplace(qMax(when, m_now), Event{id, std::move(fn)});
    return id;
}

void VirtualClock::cancel(int id)
{
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if (it->second.id == id) {
            m_events.erase(it);
            return;
        }
    }
}

int VirtualClock::run(int limit)
{
    int n = 0;
    while (!m_events.empty() && n < limit) {
        auto it = m_events.begin();
        m_now = it->first;
        // The callback is moved out and its entry erased before it runs, so it can schedule or
        // cancel events freely.
        auto fn = std::move(it->second.fn);
        m_events.erase(it);
        fn();
        ++n;
    }
    return n;
}

void FakeTimer::start(int ms)
{
    stop();
    intervals << ms;
    m_pending = m_clock.at(m_clock.now() + ms, [this] {
        // Cleared before timeout(), so a stop() from inside it does not cancel an id that has
        // already fired.
        m_pending = 0;
        if (m_events)
            m_events->timeout();
    });
}

void FakeTimer::stop()
{
    if (m_pending)
        m_clock.cancel(m_pending);
    m_pending = 0;
}

bool FakeTransport::open(QString *detail)
{
    ++opens;
    if (openFails || m_lost) {
        if (detail)
            *detail =
                QStringLiteral("There is no serial port /dev/fake0: is the cable plugged in?");
        return false;
    }
    m_open = true;
    return true;
}

bool FakeTransport::send(const QByteArray &frame)
{
    if (!m_open || m_lost)
        return false;
    const int index = int(frames.size());
    frames << frame;
    // One command outstanding: a new one only after the last was answered
    // or its reply time (150 ms) ran out.
    if (!m_answered && m_lastSend >= 0 && m_clock.now() - m_lastSend < 150)
        ++overlapping;
    m_lastSend = m_clock.now();
    m_answered = false;

    if (index == disconnectOnFrame) {
        m_lost = true;
        m_clock.at(m_clock.now() + 1, [this] {
            m_open = false;
            if (m_events)
                m_events->transportFailed(QStringLiteral("Input/output error"));
        });
        return true;
    }
    QByteArray out = radio.receive(frame);
    if (tamper)
        out = tamper(index, frame, out);
    // Only a reply longer than the echo marks the command answered on delivery.
    const bool answers = out.size() > frame.size(); // more than the echo
    const qint64 when = m_clock.now() + replyDelayMs + extraDelayMs.value(index, 0);
    auto deliver = [this, answers](const QByteArray &bytes) {
        if (m_open && !m_lost && m_events) {
            m_answered = m_answered || answers;
            m_events->bytesReady(bytes);
        }
    };
    if (bytewise) {
        // Byte i arrives at when + i: a 3-byte reply due at 105 comes at 105, 106 and 107.
        for (int i = 0; i < out.size(); ++i)
            m_clock.at(when + i, [deliver, b = out.mid(i, 1)] { deliver(b); });
    } else {
        m_clock.at(when, [deliver, out] { deliver(out); });
    }
    return true;
}
