#pragma once
// Virtual time for the session engine: a clock with an event queue, a reply
// timer on it, and a transport wired to a simulated radio whose replies come
// back after a few virtual milliseconds. Faults of the line (a delayed reply,
// a pulled cable, a substituted reply) are set here; faults of the radio on
// the SimRadio. A whole session runs in microseconds, without an event loop.
#include "link/link_io.h"
#include "sim/lib/sim_radio.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <map>

class VirtualClock {
public:
    qint64 now() const { return m_now; }
    // Returns an id for cancel().
    int at(qint64 when, std::function<void()> fn);
    void cancel(int id);
    // Runs events in time order until none is left or the limit is reached;
    // returns the number run.
    int run(int limit = 100000);

private:
    struct Event {
        int id;
        std::function<void()> fn;
    };
    std::multimap<qint64, Event> m_events;
    qint64 m_now = 0;
    int m_nextId = 1;
};

class FakeTimer : public m52t::LinkTimer {
public:
    explicit FakeTimer(VirtualClock &clock) : m_clock(clock) {}
    void start(int ms) override;
    void stop() override;
    QList<int> intervals; // every start()

private:
    VirtualClock &m_clock;
    int m_pending = 0;
};

class FakeTransport : public m52t::LinkTransport {
public:
    explicit FakeTransport(VirtualClock &clock) : m_clock(clock) {}

    bool open(QString *detail) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool send(const QByteArray &frame) override;
    QString portName() const override { return QStringLiteral("/dev/fake0"); }

    m52t::sim::SimRadio radio;
    int replyDelayMs = 5;
    bool bytewise = false; // deliver one byte per virtual millisecond
    bool openFails = false;
    int disconnectOnFrame = -1;  // 0-based index of the frame that pulls the cable
    QMap<int, int> extraDelayMs; // frame index -> added delay
    // Replaces what goes back for a frame (index, frame, echo + reply).
    std::function<QByteArray(int, const QByteArray &, const QByteArray &)> tamper;

    QList<QByteArray> frames; // everything sent, in order
    int opens = 0;
    int overlapping = 0; // sends while a reply was still awaited

    int count(const QByteArray &frame) const { return int(frames.count(frame)); }

private:
    VirtualClock &m_clock;
    bool m_open = false;
    bool m_lost = false;
    qint64 m_lastSend = -1;
    bool m_answered = true;
};
