/*
 * Adapts a QSerialPort and a QTimer to the engine's LinkTransport and LinkTimer interfaces. Each
 * forwards its events to the LinkEvents it was given: arriving bytes, failures of an open port,
 * and timer expiry. The port name is resolved again at every open. After a failure, m_failed makes
 * send refuse until the next open clears it.
 */
#include "link/serial_transport.h"
#include "link/port_discovery.h"

namespace m52t {

SerialTransport::SerialTransport(QObject *parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialTransport::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialTransport::onError);
}

SerialTransport::~SerialTransport()
{
    close();
}

bool SerialTransport::open(QString *detail)
{
    close();
    // Only open clears m_failed, so a failed port refuses every send until it is reopened.
    m_failed = false;
    m_name = m_fixedName;
    if (m_name.isEmpty() && m_settings)
        m_name = resolvePortName(*m_settings);
    if (m_name.isEmpty()) {
        // Given an empty name, openFailureDetail returns its "no port configured" line whatever
        // error code is passed.
        if (detail)
            *detail = openFailureDetail(m_name, QSerialPort::DeviceNotFoundError, QString());
        return false;
    }
    m_port.setPortName(m_name);
    if (!m_port.open(QIODevice::ReadWrite)) {
        if (detail)
            *detail = openFailureDetail(m_name, m_port.error(), m_port.errorString());
        // The error is copied into the detail before clearError resets it for the next open.
        m_port.clearError();
        return false;
    }
    const bool configured = m_port.setBaudRate(QSerialPort::Baud9600) &&
        m_port.setDataBits(QSerialPort::Data8) && m_port.setParity(QSerialPort::NoParity) &&
        m_port.setStopBits(QSerialPort::OneStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        if (detail)
            *detail = openFailureDetail(m_name, m_port.error(), m_port.errorString());
        m_port.close();
        m_port.clearError();
        return false;
    }
    // Drops any bytes buffered before the session, so the first reply starts clean.
    m_port.clear();
    return true;
}

void SerialTransport::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool SerialTransport::send(const QByteArray &frame)
{
    if (!m_port.isOpen() || m_failed)
        return false;
    // Discards stale input so that a late reply to an earlier frame is not taken as the reply to
    // this one.
    m_port.clear();
    if (m_port.write(frame) != frame.size())
        return false;
    // Hand the bytes to the system now rather than on the next loop turn.
    m_port.flush();
    // If onError ran during write or flush and marked the port failed, the send counts as failed.
    return !m_failed;
}

void SerialTransport::onReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty() && m_events)
        m_events->bytesReady(bytes);
}

void SerialTransport::onError(QSerialPort::SerialPortError error)
{
    // Only failures of an open port matter here; open() reports its own.
    if (error == QSerialPort::NoError || !m_port.isOpen() || m_failed)
        return;
    // A timeout is not treated as a failure of the line. Errors outside the list below are ignored
    // as well.
    if (error == QSerialPort::TimeoutError)
        return;
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::WriteError || error == QSerialPort::PermissionError ||
        error == QSerialPort::DeviceNotFoundError) {
        m_failed = true;
        const QString detail = m_port.errorString();
        // Closing here stops a vanished device from reporting again and again.
        m_port.close();
        if (m_events)
            m_events->transportFailed(detail);
    }
}

QtLinkTimer::QtLinkTimer(QObject *parent) : QObject(parent)
{
    // Single-shot, so each start yields at most one timeout call.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_events)
            m_events->timeout();
    });
}

void QtLinkTimer::start(int ms)
{
    m_timer.start(ms);
}

} // namespace m52t
