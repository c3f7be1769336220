#pragma once
// The real line: a QSerialPort at 9600 baud, 8N1, no flow control, and a
// QTimer as the reply timer. Both only pass events on to the engine; the
// engine keeps the reply buffer and the rules.
#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include "link/link_io.h"

namespace m52t {

struct AppSettings;

class SerialTransport : public QObject, public LinkTransport {
    Q_OBJECT
public:
    explicit SerialTransport(QObject *parent = nullptr);
    ~SerialTransport() override;

    // A port name ("COM3", "ttyUSB0") or a device path ("/dev/pts/4") for
    // every session from now on.
    void setPortName(const QString &name) { m_fixedName = name; }
    // Without a fixed name, every open takes the port configured in the
    // settings at that moment (comPortName, else comPort), so a port chosen
    // meanwhile is used by the next session.
    void followSettings(const AppSettings *settings) { m_settings = settings; }

    bool open(QString *detail) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    bool send(const QByteArray &frame) override;
    QString portName() const override { return m_name; }

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_fixedName;
    const AppSettings *m_settings = nullptr;
    QString m_name; // the port of the last open
    bool m_failed = false;
};

class QtLinkTimer : public QObject, public LinkTimer {
    Q_OBJECT
public:
    explicit QtLinkTimer(QObject *parent = nullptr);
    void start(int ms) override;
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace m52t
