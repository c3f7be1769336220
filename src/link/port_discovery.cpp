/*
 * Picks the serial port a session opens and turns a failed open into one line the user can act on.
 * resolvePortName chooses the name, and devicePathOf maps it to a device file. On systems without
 * COM names, openFailureDetail reads the group that owns that file and passes it to
 * permissionAdvice.
 */
#include "link/port_discovery.h"
#include "app/app_settings.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace m52t {

QList<SerialPortEntry> listSerialPorts()
{
    QList<SerialPortEntry> out;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &p : ports) {
        SerialPortEntry e;
        e.name = p.portName();
        e.systemLocation = p.systemLocation();
        e.description = p.description();
        e.manufacturer = p.manufacturer();
        e.serialNumber = p.serialNumber();
        // The USB ids keep their -1 defaults unless the system reports them.
        if (p.hasVendorIdentifier())
            e.vendorId = p.vendorIdentifier();
        if (p.hasProductIdentifier())
            e.productId = p.productIdentifier();
        out << e;
    }
    return out;
}

bool systemUsesComNames()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

int comNumberOf(const QString &name)
{
    if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    // This reads up to three characters after "COM", trimmed, in base 10. For example, "COM3"
    // gives 3, "COM 12" gives 12, "COM17" fails the range check and gives 0, and "COMX" fails
    // toInt and gives 0.
    const int n = name.mid(3, 3).trimmed().toInt(&ok, 10);
    return ok && n >= 1 && n <= 16 ? n : 0;
}

QString resolvePortName(const AppSettings &settings, const QString &userChoice)
{
    // Each source is trimmed, so a value of only spaces counts as unset and the next source is
    // tried.
    if (!userChoice.trimmed().isEmpty())
        return userChoice.trimmed();
    if (!settings.comPortName.trimmed().isEmpty())
        return settings.comPortName.trimmed();
    // comPort counts only on COM-named systems and only within 1..16.
    if (systemUsesComNames() && settings.comPort >= 1 && settings.comPort <= 16)
        return QStringLiteral("COM%1").arg(settings.comPort);
    return QString();
}

QString devicePathOf(const QString &portName)
{
    if (portName.contains(QLatin1Char('/')) || portName.contains(QLatin1Char('\\')))
        return portName;
    return QSerialPortInfo(portName).systemLocation();
}

QString permissionAdvice(const QString &devicePath, const QString &group)
{
    QString text = QStringLiteral("Permission denied for %1.").arg(devicePath);
    // With no owner group, or root as owner, there is no group to join, so the advice points to
    // the administrator.
    if (group.isEmpty() || group == QLatin1String("root"))
        return text + QStringLiteral(" Ask the administrator for access to the device.");
    return text +
        QStringLiteral(" Add your user to the group \"%1\" that owns the device "
                       "(for example: sudo usermod -aG %1 $USER), then log in again.")
            .arg(group);
}

QString openFailureDetail(const QString &portName, int errorCode, const QString &errorString)
{
    if (portName.isEmpty())
        return QStringLiteral(
            "No serial port is configured: give one (for example --port /dev/ttyUSB0) "
            "or set comPortName in mysetup.ini.");
    const QString path = devicePathOf(portName);
    switch (errorCode) {
    case QSerialPort::PermissionError:
        // Group advice needs an existing device file to read its owner. On Windows, or when the
        // path is gone, the error is worded as a busy port.
        if (!systemUsesComNames() && QFileInfo::exists(path))
            return permissionAdvice(path, QFileInfo(path).group());
        return QStringLiteral("The port %1 is in use by another program or may not be opened (%2).")
            .arg(portName, errorString);
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("There is no serial port %1: is the cable plugged in?").arg(portName);
    default: return QStringLiteral("The port %1 did not open: %2.").arg(portName, errorString);
    }
}

} // namespace m52t
