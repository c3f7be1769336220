#pragma once
// What the session engine needs from the world, as small interfaces, so the
// same engine runs on a real serial port with a real timer and dialogs, on the
// command line, and in tests in virtual time with a fake radio.
#include <QByteArray>
#include <QString>

#include "app/user_prompt.h"

namespace m52t {

enum class SessionKind {
    Idle,
    Read,
    Write,
    RadioInfo
};

// Where the engine hears of arriving bytes, a failing port and its timer.
class LinkEvents {
public:
    virtual ~LinkEvents() = default;
    // Bytes that have arrived on the port, in order (any chunking).
    virtual void bytesReady(const QByteArray &bytes) = 0;
    // The port failed while open (cable pulled, device gone): a detail line.
    virtual void transportFailed(const QString &detail) = 0;
    // The reply timer ran out.
    virtual void timeout() = 0;
};

// The serial line: 9600 baud, 8N1, no flow control.
class LinkTransport {
public:
    virtual ~LinkTransport() = default;
    void setEvents(LinkEvents *events) { m_events = events; }
    // Opens (closing first if open). On failure *detail says why, in a line a
    // user can act on.
    virtual bool open(QString *detail) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Discards waiting input and unsent output, then sends the frame. False
    // when the port cannot take it (it failed meanwhile).
    virtual bool send(const QByteArray &frame) = 0;
    // The port's name for messages.
    virtual QString portName() const = 0;

protected:
    LinkEvents *m_events = nullptr;
};

// The one-shot reply timer. start() restarts it; a fired or stopped timer
// calls nothing.
class LinkTimer {
public:
    virtual ~LinkTimer() = default;
    void setEvents(LinkEvents *events) { m_events = events; }
    virtual void start(int ms) = 0;
    virtual void stop() = 0;

protected:
    LinkEvents *m_events = nullptr;
};

// Where a session's conversation is written for a technician, one line per
// frame. The engine says which bytes went which way; the sink adds the time,
// so the engine keeps no clock.
class LinkTrace {
public:
    virtual ~LinkTrace() = default;
    // direction: "sent", "echo" (the cable's copy of what was sent), "recv"
    // (the reply), "extra" (bytes beyond the reply, dropped), "partial" (an
    // incomplete reply at a timeout), "ignored" (bytes that came while the
    // session was not listening, such as during a question) or "note" (a
    // session event in words).
    virtual void traceLine(const QString &direction, const QString &text) = 0;
};

enum class PromptButtons {
    OkCancel,
    RetryCancel,
    YesNo
};

// Every question and message of a session, and its progress window.
class LinkPrompt : public UserPrompt {
public:
    // A numbered question: true for OK, Retry or Yes.
    virtual bool askText(int textNumber, MessageIcon icon, PromptButtons buttons) = 0;
    // A composed question (the version offer): true for Yes.
    virtual bool askLiteral(const QString &text, MessageIcon icon, PromptButtons buttons) = 0;
    // The password dialog, pre-filled with *password. OK stores the entry in
    // *password and returns true; Cancel leaves it.
    virtual bool askPassword(QString *password) = 0;
    // A numbered message followed by a line of detail (#9003 and why).
    virtual void showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail) = 0;

    // The progress window of a read (#9027) or a write (#9028).
    virtual void progressOpened(SessionKind kind) { Q_UNUSED(kind); }
    virtual void progressChanged(int percent) { Q_UNUSED(percent); }
    virtual void progressClosed() {}
};

} // namespace m52t
