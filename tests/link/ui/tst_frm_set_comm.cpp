// The port dialog over a port list the test controls: ports that come and go
// while it is open, the kept choice, and what OK and Cancel store.
#include "app/ini_file.h"
#include "link/ui/frm_set_comm.h"
#include "support/gui_test_context.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

namespace {
// The ports the system "reports"; a test changes the list while a dialog is open.
struct FakePorts {
    // The list the dialog's scan reads; changing it while the dialog is open stands in for
    // plugging a port in or out.
    QList<SerialPortEntry> ports;
    PortSource source(bool comNames)
    {
        // The lambda captures this, so the FakePorts must outlive the dialog; each test declares
        // it before the dialog for that reason. comNames chooses between the COM1 to COM16 buttons
        // and the device list.
        return PortSource{[this] { return ports; }, comNames};
    }
    void add(const QString &name, const QString &location, const QString &description = QString())
    {
        SerialPortEntry e;
        e.name = name;
        e.systemLocation = location;
        e.description = description;
        ports << e;
    }
    // Removes every entry with that name.
    void remove(const QString &name)
    {
        ports.erase(std::remove_if(ports.begin(), ports.end(),
                                   [&](const SerialPortEntry &p) { return p.name == name; }),
                    ports.end());
    }
};

// Reads a key from the language section of the setup file the dialog writes.
QString setupValue(const GuiTestContext &t, const char *key)
{
    return IniFile(t.mySetup()).value(QStringLiteral("language"), QLatin1String(key));
}
// Tells a key stored with an empty value apart from a key that was never written.
bool setupHas(const GuiTestContext &t, const char *key)
{
    return IniFile(t.mySetup()).contains(QStringLiteral("language"), QLatin1String(key));
}
} // namespace

class TestFrmSetComm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Systems whose ports are named COM1..COM16.
    void comCaptions();
    void comOnlyReportedPortsEnabled();
    void comAbsentConfiguredPortStaysSelected();
    void comPortAppearingWhileOpen();
    void comAllEnabledOnNt60();
    void comOkWritesNumber();
    // Systems with device names.
    void deviceCaptions();
    void deviceAppearingWhileOpenKeepsChoice();
    void deviceChosenOneStaysWhenUnplugged();
    void deviceConfiguredShown_data();
    void deviceConfiguredShown();
    void deviceTypedPathWins();
    void deviceOkWritesName();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    // A simulated radio of this run (--demo).
    void simulatedPortInUseIsChosen_data();
    void simulatedPortInUseIsChosen();
    void anotherPortReplacesSimulated_data();
    void anotherPortReplacesSimulated();
    void simulatedPortCanBeChosenAgain_data();
    void simulatedPortCanBeChosenAgain();

private:
    // The sixteen option buttons are named Option1(0) to Option1(15) and stand for COM1 to COM16.
    static QRadioButton *option(QDialog &d, int k)
    {
        return d.findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(k));
    }
    static QListWidget *list(QDialog &d)
    {
        return d.findChild<QListWidget *>(QStringLiteral("PortList"));
    }
    static QLineEdit *path(QDialog &d)
    {
        return d.findChild<QLineEdit *>(QStringLiteral("TextPortPath"));
    }
    static QPushButton *button(QDialog &d, const char *name)
    {
        return d.findChild<QPushButton *>(QLatin1String(name));
    }
    // The simulated radio's choice: its option button or list entry.
    static QString simulatedChoiceText(QDialog &d)
    {
        // With COM names the simulated radio has its own option button.
        if (auto *o = d.findChild<QRadioButton *>(QStringLiteral("OptionSimulated")))
            return o->text();
        // With device names it is a list entry whose UserRole data is its path; the loop also
        // checks list(d), which is null in COM mode.
        for (int i = 0; list(d) && i < list(d)->count(); ++i)
            if (list(d)->item(i)->data(Qt::UserRole).toString() == kSimulated)
                return list(d)->item(i)->text();
        return QString();
    }
    static bool simulatedChoiceSelected(QDialog &d)
    {
        if (auto *o = d.findChild<QRadioButton *>(QStringLiteral("OptionSimulated")))
            return o->isChecked();
        // In device mode it counts as chosen only when it is the one selected entry.
        const auto selected = list(d)->selectedItems();
        return selected.size() == 1 &&
            selected.first()->data(Qt::UserRole).toString() == kSimulated;
    }
    // The simulated-radio tests run once in each naming mode.
    static void simulatedRows()
    {
        QTest::addColumn<bool>("comNames");
        QTest::newRow("COM numbers") << true;
        QTest::newRow("device names") << false;
    }
    // The path used as the simulated radio's device in these tests.
    static inline const QString kSimulated = QStringLiteral("/dev/pts/9");
    // The system locations of the list entries, in the order shown.
    static QStringList listed(QDialog &d)
    {
        QStringList out;
        for (int i = 0; i < list(d)->count(); ++i)
            out << list(d)->item(i)->data(Qt::UserRole).toString();
        return out;
    }
    // Makes the entry with that location current; nothing changes when no entry matches.
    static void select(QDialog &d, const QString &location)
    {
        for (int i = 0; i < list(d)->count(); ++i)
            if (list(d)->item(i)->data(Qt::UserRole).toString() == location)
                list(d)->setCurrentRow(i);
    }
};

// COM mode shows exactly sixteen option buttons captioned text 22002 plus the number, no device
// list, and a rescan timer that runs every 1000 ms while the dialog is open.
void TestFrmSetComm::comCaptions()
{
    GuiTestContext t;
    FakePorts fake;
    FrmSetComm d(t.ctx, fake.source(true));
    const LanguageTexts &x = t.ctx.texts;
    QCOMPARE(d.objectName(), QStringLiteral("FrmSetComm"));
    QCOMPARE(d.windowTitle(), x.text(22000));
    QCOMPARE(d.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), x.text(22001));
    for (int k = 0; k < 16; ++k) {
        QVERIFY(option(d, k));
        QCOMPARE(option(d, k)->text(), x.text(22002) + QString::number(k + 1));
        QCOMPARE(option(d, k)->accessibleName(), option(d, k)->text());
    }
    QVERIFY(!option(d, 16));
    QVERIFY(!list(d));
    QCOMPARE(button(d, "CommandOK")->text(), x.text(9017));
    QCOMPARE(button(d, "CommandCancel")->text(), x.text(9018));
    auto *timer = d.findChild<QTimer *>(QStringLiteral("ReCommTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

void TestFrmSetComm::comOnlyReportedPortsEnabled()
{
    GuiTestContext t;
    FakePorts fake;
    fake.add(QStringLiteral("COM1"), QStringLiteral("\\\\.\\COM1"));
    fake.add(QStringLiteral("COM4"), QStringLiteral("\\\\.\\COM4"));
    fake.add(QStringLiteral("COM17"), QStringLiteral("\\\\.\\COM17"));
    FrmSetComm d(t.ctx, fake.source(true));
    // Only the reported COM1 and COM4 are enabled; COM17 is reported but has no button.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(option(d, k)->isEnabled(), k == 0 || k == 3);
    QVERIFY(option(d, 0)->isChecked()); // comPort 1
}

// A configured port that the system does not report stays checked though disabled, and OK still
// stores it in the settings and in the setup file.
void TestFrmSetComm::comAbsentConfiguredPortStaysSelected()
{
    GuiTestContext t;
    t.ctx.settings.comPort = 5;
    FakePorts fake;
    FrmSetComm d(t.ctx, fake.source(true));
    QVERIFY(option(d, 4)->isChecked());
    QVERIFY(!option(d, 4)->isEnabled());
    QVERIFY(button(d, "CommandOK")->isEnabled());
    d.show();
    QTest::mouseClick(button(d, "CommandOK"), Qt::LeftButton);
    QCOMPARE(t.ctx.settings.comPort, qint16(5));
    QCOMPARE(setupValue(t, "comPort"), QStringLiteral("5"));
}

void TestFrmSetComm::comPortAppearingWhileOpen()
{
    GuiTestContext t;
    t.ctx.settings.comPort = 2;
    FakePorts fake;
    fake.add(QStringLiteral("COM2"), QStringLiteral("\\\\.\\COM2"));
    FrmSetComm d(t.ctx, fake.source(true));
    d.show();
    QVERIFY(!option(d, 6)->isEnabled());
    fake.add(QStringLiteral("COM7"), QStringLiteral("\\\\.\\COM7"));
    // The timer's rescan enables COM7 without touching the checked option.
    QTRY_VERIFY(option(d, 6)->isEnabled());
    QVERIFY(option(d, 1)->isChecked()); // the choice is kept
    fake.remove(QStringLiteral("COM2"));
    // When the checked port disappears its button is disabled but stays checked.
    QTRY_VERIFY(!option(d, 1)->isEnabled());
    QVERIFY(option(d, 1)->isChecked());
    QTest::mouseClick(option(d, 6), Qt::LeftButton);
    QVERIFY(option(d, 6)->isChecked());
    QVERIFY(!option(d, 1)->isChecked());
    d.reject();
    // Closing the dialog stops the rescan timer.
    QVERIFY(!d.findChild<QTimer *>(QStringLiteral("ReCommTimer"))->isActive());
}

// With isNt60 set every button is enabled, whatever the system reports.
void TestFrmSetComm::comAllEnabledOnNt60()
{
    GuiTestContext t;
    t.ctx.settings.isNt60 = true;
    FakePorts fake;
    FrmSetComm d(t.ctx, fake.source(true));
    for (int k = 0; k < 16; ++k)
        QVERIFY(option(d, k)->isEnabled());
}

// Choosing a number clears a comPortName set by hand, and the setup file then holds comPortName
// with an empty value rather than leaving the key out.
void TestFrmSetComm::comOkWritesNumber()
{
    GuiTestContext t;
    t.ctx.settings.comPortName =
        QStringLiteral("COM20"); // set by hand; a chosen number replaces it
    FakePorts fake;
    fake.add(QStringLiteral("COM3"), QStringLiteral("\\\\.\\COM3"));
    FrmSetComm d(t.ctx, fake.source(true));
    d.show();
    QTest::mouseClick(option(d, 2), Qt::LeftButton);
    QCOMPARE(d.selectedComPort(), 3);
    QTest::mouseClick(button(d, "CommandOK"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(d.portStored());
    QCOMPARE(t.ctx.settings.comPort, qint16(3));
    QVERIFY(t.ctx.settings.comPortName.isEmpty());
    QCOMPARE(setupValue(t, "comPort"), QStringLiteral("3"));
    QVERIFY(setupHas(t, "comPortName"));
    QVERIFY(setupValue(t, "comPortName").isEmpty());
}

// Device mode has a list plus a typed-path field; each entry shows its location and description,
// and with nothing configured nothing is chosen, so OK is disabled.
void TestFrmSetComm::deviceCaptions()
{
    GuiTestContext t;
    FakePorts fake;
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"),
             QStringLiteral("USB Serial"));
    FrmSetComm d(t.ctx, fake.source(false));
    QVERIFY(!option(d, 0));
    QCOMPARE(d.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), t.ctx.texts.text(22001));
    QCOMPARE(list(d)->accessibleName(), t.ctx.texts.text(22001));
    auto *label = d.findChild<QLabel *>(QStringLiteral("LabelPortPath"));
    QCOMPARE(label->text(), t.ctx.texts.text(22003));
    QCOMPARE(label->buddy(), path(d));
    QCOMPARE(path(d)->accessibleName(), t.ctx.texts.text(22003));
    QCOMPARE(list(d)->count(), 1);
    QVERIFY(list(d)->item(0)->text().contains(QStringLiteral("/dev/ttyUSB0")));
    QVERIFY(list(d)->item(0)->text().contains(QStringLiteral("USB Serial")));
    // Nothing configured: nothing chosen, nothing to store.
    QVERIFY(d.selectedDevice().isEmpty());
    QVERIFY(!button(d, "CommandOK")->isEnabled());
}

void TestFrmSetComm::deviceAppearingWhileOpenKeepsChoice()
{
    GuiTestContext t;
    FakePorts fake;
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    FrmSetComm d(t.ctx, fake.source(false));
    d.show();
    select(d, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(button(d, "CommandOK")->isEnabled());

    fake.add(QStringLiteral("ttyACM0"), QStringLiteral("/dev/ttyACM0"));
    // The list is in path order, not in the order the ports were reported, and the chosen entry
    // stays the one selected entry after the rescan.
    QTRY_COMPARE(listed(d), QStringList({"/dev/ttyACM0", "/dev/ttyUSB0"}));
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(list(d)->selectedItems().size(), 1);

    // The new port is selectable.
    select(d, QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyACM0"));
}

// The chosen device stays listed after it is unplugged, while the unchosen one leaves.
void TestFrmSetComm::deviceChosenOneStaysWhenUnplugged()
{
    GuiTestContext t;
    FakePorts fake;
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    fake.add(QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1"));
    FrmSetComm d(t.ctx, fake.source(false));
    d.show();
    select(d, QStringLiteral("/dev/ttyUSB1"));
    fake.ports.clear();
    QTRY_COMPARE(listed(d), QStringList({"/dev/ttyUSB1"})); // the other one leaves
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyUSB1"));
    // Plugged in again: listed once, still chosen.
    fake.add(QStringLiteral("ttyUSB1"), QStringLiteral("/dev/ttyUSB1"));
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    // When it is reported again it appears only once and stays chosen.
    QTRY_COMPARE(listed(d), QStringList({"/dev/ttyUSB0", "/dev/ttyUSB1"}));
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyUSB1"));
}

// A configured port that matches a listed entry by location or by name selects that entry; one
// that matches none goes into the typed-path field, and either way OK is enabled.
void TestFrmSetComm::deviceConfiguredShown_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("inList");
    QTest::newRow("listed path") << "/dev/ttyUSB0" << true;
    QTest::newRow("listed name") << "ttyUSB0" << true;
    QTest::newRow("pseudo-terminal") << "/dev/pts/4" << false;
}

void TestFrmSetComm::deviceConfiguredShown()
{
    QFETCH(QString, configured);
    QFETCH(bool, inList);
    GuiTestContext t;
    t.ctx.settings.comPortName = configured;
    FakePorts fake;
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    FrmSetComm d(t.ctx, fake.source(false));
    QCOMPARE(list(d)->selectedItems().size(), inList ? 1 : 0);
    QCOMPARE(path(d)->text(), inList ? QString() : configured);
    QCOMPARE(d.selectedDevice(), inList ? QStringLiteral("/dev/ttyUSB0") : configured);
    QVERIFY(button(d, "CommandOK")->isEnabled());
}

// Typing a path clears the list selection and the blanks around it are trimmed; choosing from the
// list clears the typed path.
void TestFrmSetComm::deviceTypedPathWins()
{
    GuiTestContext t;
    FakePorts fake;
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    FrmSetComm d(t.ctx, fake.source(false));
    d.show();
    select(d, QStringLiteral("/dev/ttyUSB0"));
    QTest::keyClicks(path(d), QStringLiteral(" /dev/pts/7 "));
    QVERIFY(list(d)->selectedItems().isEmpty());
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/pts/7"));
    // Choosing from the list again clears the typed path.
    select(d, QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(path(d)->text().isEmpty());
    QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyUSB0"));
    // Blanks only are no choice.
    list(d)->clearSelection();
    QTest::keyClicks(path(d), QStringLiteral("   "));
    // A path of blanks with no list selection is no choice, so OK is disabled.
    QVERIFY(!button(d, "CommandOK")->isEnabled());
}

// Device mode stores only comPortName: the comPort number stays 2 in the settings and is not
// written to the setup file.
void TestFrmSetComm::deviceOkWritesName()
{
    GuiTestContext t;
    t.ctx.settings.comPort = 2;
    FakePorts fake;
    FrmSetComm d(t.ctx, fake.source(false));
    d.show();
    QTest::keyClicks(path(d), QStringLiteral("/dev/pts/7"));
    QTest::keyClick(path(d), Qt::Key_Return); // Enter is OK
    QVERIFY(!d.isVisible());
    QVERIFY(d.portStored());
    QCOMPARE(t.ctx.settings.comPortName, QStringLiteral("/dev/pts/7"));
    QCOMPARE(t.ctx.settings.comPort, qint16(2));
    QCOMPARE(setupValue(t, "comPortName"), QStringLiteral("/dev/pts/7"));
    QVERIFY(!setupHas(t, "comPort"));
}

void TestFrmSetComm::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("comNames");
    QTest::newRow("COM numbers") << true;
    QTest::newRow("device names") << false;
}

// Cancel changes neither setting and writes no setup file, even after a different port was chosen.
void TestFrmSetComm::cancelWritesNothing()
{
    QFETCH(bool, comNames);
    GuiTestContext t;
    t.ctx.settings.comPort = 1;
    t.ctx.settings.comPortName = comNames ? QString() : QStringLiteral("/dev/ttyUSB0");
    FakePorts fake;
    // Ports of both kinds are reported, so one fake serves both naming modes.
    fake.add(QStringLiteral("COM2"), QStringLiteral("\\\\.\\COM2"));
    fake.add(QStringLiteral("ttyACM0"), QStringLiteral("/dev/ttyACM0"));
    FrmSetComm d(t.ctx, fake.source(comNames));
    d.show();
    if (comNames)
        QTest::mouseClick(option(d, 1), Qt::LeftButton);
    else
        select(d, QStringLiteral("/dev/ttyACM0"));
    QTest::mouseClick(button(d, "CommandCancel"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(!d.portStored());
    QCOMPARE(t.ctx.settings.comPort, qint16(1));
    QCOMPARE(t.ctx.settings.comPortName, comNames ? QString() : QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(!QFileInfo::exists(t.mySetup()));
}

void TestFrmSetComm::simulatedPortInUseIsChosen_data()
{
    simulatedRows();
}

// When demoPort equals simulatedPort the simulated radio is the port in use: its choice is shown
// as the path followed by two blanks and text 22004 in parentheses, it is selected, and
// selectedComPort() gives 0.
void TestFrmSetComm::simulatedPortInUseIsChosen()
{
    QFETCH(bool, comNames);
    GuiTestContext t;
    t.ctx.settings.comPort = 2;
    t.ctx.settings.comPortName = comNames ? QString() : QStringLiteral("/dev/ttyUSB0");
    t.ctx.simulatedPort = t.ctx.demoPort = kSimulated;
    FakePorts fake;
    if (comNames)
        fake.add(QStringLiteral("COM2"), QStringLiteral("\\\\.\\COM2"));
    else
        fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    FrmSetComm d(t.ctx, fake.source(comNames));
    d.show();
    // Listed, marked as the simulated radio, and selected as the port in use.
    QCOMPARE(simulatedChoiceText(d),
             kSimulated + QStringLiteral("  (") + t.ctx.texts.text(22004) + QLatin1Char(')'));
    QVERIFY(simulatedChoiceSelected(d));
    QVERIFY(d.simulatedChosen());
    QCOMPARE(d.selectedComPort(), 0);
    if (!comNames) {
        // In device mode it is listed first and the typed-path field stays empty.
        QCOMPARE(listed(d), QStringList({kSimulated, "/dev/ttyUSB0"}));
        QVERIFY(path(d)->text().isEmpty());
    }
    QVERIFY(button(d, "CommandOK")->isEnabled());
    // The system never reports it; it stays through a scan.
    d.rescan();
    QVERIFY(!simulatedChoiceText(d).isEmpty());
    QVERIFY(simulatedChoiceSelected(d));
    // OK keeps it in use and stores nothing (the device is for this run).
    QTest::mouseClick(button(d, "CommandOK"), Qt::LeftButton);
    // OK keeps the simulated radio in use but leaves both port settings as they were and writes no
    // setup file.
    QVERIFY(d.portStored());
    QCOMPARE(t.ctx.demoPort, kSimulated);
    QCOMPARE(t.ctx.settings.comPort, qint16(2));
    QCOMPARE(t.ctx.settings.comPortName, comNames ? QString() : QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(!QFileInfo::exists(t.mySetup()));
}

void TestFrmSetComm::anotherPortReplacesSimulated_data()
{
    simulatedRows();
}

// Choosing a real port clears demoPort while simulatedPort stays set, and the chosen port is
// stored in the settings and the setup file.
void TestFrmSetComm::anotherPortReplacesSimulated()
{
    QFETCH(bool, comNames);
    GuiTestContext t;
    t.ctx.simulatedPort = t.ctx.demoPort = kSimulated;
    FakePorts fake;
    fake.add(QStringLiteral("COM3"), QStringLiteral("\\\\.\\COM3"));
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    FrmSetComm d(t.ctx, fake.source(comNames));
    d.show();
    if (comNames)
        QTest::mouseClick(option(d, 2), Qt::LeftButton);
    else
        select(d, QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(!d.simulatedChosen());
    QVERIFY(!simulatedChoiceSelected(d));
    QTest::mouseClick(button(d, "CommandOK"), Qt::LeftButton);
    QVERIFY(d.portStored());
    // The next session opens the chosen port.
    QVERIFY(t.ctx.demoPort.isEmpty());
    QCOMPARE(t.ctx.simulatedPort, kSimulated);
    if (comNames) {
        QCOMPARE(t.ctx.settings.comPort, qint16(3));
        QCOMPARE(setupValue(t, "comPort"), QStringLiteral("3"));
    } else {
        QCOMPARE(t.ctx.settings.comPortName, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(setupValue(t, "comPortName"), QStringLiteral("/dev/ttyUSB0"));
    }
}

void TestFrmSetComm::simulatedPortCanBeChosenAgain_data()
{
    simulatedRows();
}

// Here simulatedPort is set but demoPort is empty, so the configured real port is the one
// selected; choosing the simulated radio and pressing OK sets demoPort and still writes no setup
// file.
void TestFrmSetComm::simulatedPortCanBeChosenAgain()
{
    QFETCH(bool, comNames);
    GuiTestContext t;
    t.ctx.settings.comPort = 3;
    t.ctx.settings.comPortName = comNames ? QString() : QStringLiteral("/dev/ttyUSB0");
    t.ctx.simulatedPort = kSimulated; // running, but another port is in use
    FakePorts fake;
    fake.add(QStringLiteral("COM3"), QStringLiteral("\\\\.\\COM3"));
    fake.add(QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    FrmSetComm d(t.ctx, fake.source(comNames));
    d.show();
    QVERIFY(!simulatedChoiceText(d).isEmpty());
    QVERIFY(!simulatedChoiceSelected(d));
    if (comNames) {
        QVERIFY(option(d, 2)->isChecked());
        QTest::mouseClick(d.findChild<QRadioButton *>(QStringLiteral("OptionSimulated")),
                          Qt::LeftButton);
    } else {
        QCOMPARE(d.selectedDevice(), QStringLiteral("/dev/ttyUSB0"));
        select(d, kSimulated);
    }
    QVERIFY(d.simulatedChosen());
    QTest::mouseClick(button(d, "CommandOK"), Qt::LeftButton);
    QCOMPARE(t.ctx.demoPort, kSimulated);
    QVERIFY(!QFileInfo::exists(t.mySetup()));
}

QTEST_MAIN(TestFrmSetComm)
#include "tst_frm_set_comm.moc"
