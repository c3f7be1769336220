#pragma once
// Which serial port a session opens, which ports the system reports, and
// what to tell the user when a port does not open.
#include <QList>
#include <QString>

namespace m52t {

struct AppSettings;

struct SerialPortEntry {
    QString name;           // "COM3", "ttyUSB0"
    QString systemLocation; // "\\.\COM3", "/dev/ttyUSB0"
    QString description;
    QString manufacturer;
    QString serialNumber;
    int vendorId = -1; // -1 when not a USB device
    int productId = -1;
};

// The ports the system reports (pseudo-terminals are not among them).
QList<SerialPortEntry> listSerialPorts();

// True where serial ports are named COM1, COM2, ...
bool systemUsesComNames();

// The port number of a name: characters 4..6 of "COMn" read as a number,
// 1..16; 0 for any other name.
int comNumberOf(const QString &name);

// The port a session opens: a name the user gives now wins, then the device
// name stored as comPortName, then "COM<comPort>" where ports are named so.
// Empty when nothing usable is configured.
QString resolvePortName(const AppSettings &settings, const QString &userChoice = QString());

// The device file behind a port name ("ttyUSB0" -> "/dev/ttyUSB0").
QString devicePathOf(const QString &portName);

// Why a port did not open, as one line a user can act on. errorCode is a
// QSerialPort::SerialPortError.
QString openFailureDetail(const QString &portName, int errorCode, const QString &errorString);

// The advice for a device the user may not open: join the group that owns it.
QString permissionAdvice(const QString &devicePath, const QString &group);

} // namespace m52t
