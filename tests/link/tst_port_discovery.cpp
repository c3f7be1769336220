// Which port a session opens and what a user is told when it does not open;
// the simulator's options.
#include "app/app_settings.h"
#include "link/port_discovery.h"
#include "sim/lib/sim_options.h"
#include "sim/lib/sim_radio.h"

#include <QSerialPort>
#include <QtTest>

using namespace m52t;

class TestPortDiscovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void comNumber_data();
    void comNumber();
    void portChoice_data();
    void portChoice();
    void permissionAdviceNamesTheGroup();
    void openFailureDetails();
    void listingDoesNotFail();
    void simArguments();
    void simBadArguments_data();
    void simBadArguments();
};

// comNumberOf gives 1 to 16 for COMn names in either case and 0 for everything else: numbers above
// 16, COM0, letters or nothing after COM, and device names.
void TestPortDiscovery::comNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("COM1") << "COM1" << 1;
    QTest::newRow("COM3") << "COM3" << 3;
    QTest::newRow("COM12") << "COM12" << 12;
    QTest::newRow("COM16") << "COM16" << 16;
    QTest::newRow("COM17 never") << "COM17" << 0;
    QTest::newRow("COM0") << "COM0" << 0;
    QTest::newRow("not numeric") << "COMX" << 0;
    QTest::newRow("no number") << "COM" << 0;
    QTest::newRow("lower case") << "com7" << 7;
    QTest::newRow("device") << "ttyUSB0" << 0;
}

void TestPortDiscovery::comNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(comNumberOf(name), number);
}

// Precedence is the name passed by the user, then a comPortName that is not blank, then the
// comPort number; the number gives a name only on systems with COM names and only from 1 to 16,
// otherwise the result is empty.
void TestPortDiscovery::portChoice_data()
{
    QTest::addColumn<int>("comPort");
    QTest::addColumn<QString>("comPortName");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    // The expected result for a bare number depends on the host, so these rows pass both on
    // COM-named and on device-named systems.
    const QString com3 = systemUsesComNames() ? QStringLiteral("COM3") : QString();
    QTest::newRow("configured number") << 3 << ""
                                       << "" << com3;
    QTest::newRow("device name wins") << 3 << "/dev/ttyUSB0"
                                      << ""
                                      << "/dev/ttyUSB0";
    QTest::newRow("user wins") << 3 << "/dev/ttyUSB0"
                               << "/dev/pts/7"
                               << "/dev/pts/7";
    QTest::newRow("blank name ignored") << 3 << "  "
                                        << "" << com3;
    QTest::newRow("number out of range") << 17 << ""
                                         << ""
                                         << "";
}

void TestPortDiscovery::portChoice()
{
    QFETCH(int, comPort);
    QFETCH(QString, comPortName);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    // A fresh AppSettings with only the two port fields set, so no other setting can steer the
    // choice.
    AppSettings s;
    s.comPort = qint16(comPort);
    s.comPortName = comPortName;
    QCOMPARE(resolvePortName(s, user), expected);
}

// For a group such as dialout or uucp the advice names the device, quotes the group and gives the
// usermod command and the need to log in again; for root it gives no usermod command.
void TestPortDiscovery::permissionAdviceNamesTheGroup()
{
    const QString advice =
        permissionAdvice(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("dialout"));
    QVERIFY(advice.contains(QStringLiteral("/dev/ttyUSB0")));
    QVERIFY(advice.contains(QStringLiteral("\"dialout\"")));
    QVERIFY(advice.contains(QStringLiteral("usermod -aG dialout")));
    QVERIFY(advice.contains(QStringLiteral("log in again")));
    const QString uucp = permissionAdvice(QStringLiteral("/dev/ttyACM0"), QStringLiteral("uucp"));
    QVERIFY(uucp.contains(QStringLiteral("\"uucp\"")));
    QVERIFY(!permissionAdvice(QStringLiteral("/dev/x"), QStringLiteral("root"))
                 .contains(QStringLiteral("usermod")));
}

// With no port name the detail points at the comPortName setting; with one it names the port and
// passes on the system's own error text.
void TestPortDiscovery::openFailureDetails()
{
    QVERIFY(openFailureDetail(QString(), QSerialPort::DeviceNotFoundError, QString())
                .contains(QStringLiteral("comPortName")));
    QVERIFY(openFailureDetail(QStringLiteral("/dev/ttyUSB9"), QSerialPort::DeviceNotFoundError,
                              QString())
                .contains(QStringLiteral("/dev/ttyUSB9")));
    const QString busy = openFailureDetail(QStringLiteral("/dev/ttyUSB9"), QSerialPort::OpenError,
                                           QStringLiteral("Device or resource busy"));
    QVERIFY(busy.contains(QStringLiteral("Device or resource busy")));
}

// The ports present depend on the machine, so only the rule that each listed entry has a name is
// checked; an empty list also passes.
void TestPortDiscovery::listingDoesNotFail()
{
    const auto ports = listSerialPorts();
    for (const SerialPortEntry &p : ports)
        QVERIFY(!p.name.isEmpty());
}

// One call sets identity, memory and faults, and the flags take values in hex ("0x08") as well as
// decimal ("12", which is 0x0C).
void TestPortDiscovery::simArguments()
{
    sim::SimRadio radio;
    sim::SimOptions options;
    QString error;
    QVERIFY2(sim::applySimArguments({"--model",        "AB",
                                     "--band",         "0x08",
                                     "--status",       "12",
                                     "--firmware",     "V210",
                                     "--password",     "1a",
                                     "--poke",         "0x1FF0:0102",
                                     "--drop-block",   "0x0010:2",
                                     "--garble-block", "0x0020",
                                     "--resend-block", "0x0030:all",
                                     "--paced",        "--trailing-byte",
                                     "--no-end-reply", "--hangup-block",
                                     "0x0100"},
                                    radio, options, &error),
             qPrintable(error));
    QVERIFY(options.paced);
    QCOMPARE(radio.identity().modelCode, QByteArray("AB"));
    QCOMPARE(int(radio.identity().bandCode), 8);
    // 0B00 holds the model padded with 00 to seven bytes, 0B07 the band, 0B08 to 0B0B the firmware
    // and 0B0C the status.
    QCOMPARE(radio.memory().mid(0x0B00, 13), QByteArray("AB\0\0\0\0\0\x08V210\x0c", 13));
    // The password lands at 0B3C, data bytes 12 to 15 of block 0B30, padded with 00.
    QCOMPARE(radio.memory().mid(0x0B3C, 4), QByteArray("1a\0\0", 4));
    // The poke writes just its two bytes, so the third byte keeps the FF it had before.
    QCOMPARE(radio.memory().mid(0x1FF0, 3), QByteArray("\x01\x02\xff"));
    // A block:count value is kept per block address; garble with no count gives 1, and "all" gives
    // sim::kAlways.
    QCOMPARE(radio.faults().dropBlock.value(0x0010), 2);
    QCOMPARE(radio.faults().garbleBlock.value(0x0020), 1);
    QCOMPARE(radio.faults().resendBlock.value(0x0030), sim::kAlways);
    QCOMPARE(radio.faults().hangupBlock, 0x0100);
    QVERIFY(radio.faults().trailingByte && radio.faults().noEndReply);
}

// Each set of arguments must be refused with an error message: an unknown flag, a flag without its
// value, a band above 255, a block address that is not a multiple of 16, a count that is not a
// number, a poke that runs past the top of memory, a password longer than four characters and an
// image file that cannot be read.
void TestPortDiscovery::simBadArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown") << QStringList{"--bogus"};
    QTest::newRow("missing value") << QStringList{"--band"};
    QTest::newRow("band too big") << QStringList{"--band", "256"};
    QTest::newRow("unaligned block") << QStringList{"--drop-block", "0x0011"};
    QTest::newRow("bad count") << QStringList{"--drop-block", "0x0010:x"};
    QTest::newRow("poke outside") << QStringList{"--poke", "0x1FFF:0102"};
    QTest::newRow("long password") << QStringList{"--password", "12345"};
    QTest::newRow("missing image") << QStringList{"--image", "/nonexistent/m52t.bin"};
}

void TestPortDiscovery::simBadArguments()
{
    QFETCH(QStringList, args);
    sim::SimRadio radio;
    sim::SimOptions options;
    QString error;
    // A refusal must always come with text for the user.
    QVERIFY(!sim::applySimArguments(args, radio, options, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestPortDiscovery)
#include "tst_port_discovery.moc"
