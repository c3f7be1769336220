#pragma once
// The port dialog: which serial port the programming cable is on.
//
// Where the system names its ports COM1, COM2, ... the dialog offers the
// sixteen choices COM1..COM16 (option buttons `Option1(0)`..`Option1(15)`),
// each enabled while the system reports that port. Elsewhere it lists the
// device names the system reports (/dev/ttyUSB0, ...) and takes a device path
// the system does not list (a pseudo-terminal) in a text box. Either way the
// list is scanned again every second while the dialog is open (`ReCommTimer`),
// so an adapter plugged in meanwhile becomes selectable; the choice is kept.
//
// OK stores the choice at once: a COM number in comPort (and an empty
// comPortName), a device name in comPortName; both in the settings and in
// mysetup.ini. Cancel changes nothing.
//
// A simulated radio of this run (--demo) is offered as one more choice,
// marked as such, and is selected while it is the port in use. Choosing it
// stores nothing (its device lives for this run only); choosing any other
// port stops using it.
#include <QDialog>

#include "link/port_discovery.h"
#include <QList>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace m52t::gui {

struct AppContext;

// Where the dialog learns which ports exist; tests give their own.
struct PortSource {
    std::function<QList<SerialPortEntry>()> list;
    bool comNames = false; // ports are named COM1, COM2, ...

    // The system's ports (QSerialPortInfo), COM names on Windows.
    static PortSource system();
};

class FrmSetComm : public QDialog {
    Q_OBJECT
public:
    explicit FrmSetComm(AppContext &ctx, QWidget *parent = nullptr);
    FrmSetComm(AppContext &ctx, PortSource source, QWidget *parent = nullptr);

    bool usesComNumbers() const { return m_source.comNames; }
    // The choice the dialog shows: a COM number (0 when none is selected)...
    int selectedComPort() const;
    // ...or a device path (empty when none is chosen).
    QString selectedDevice() const;
    // True when the simulated radio of this run is the choice.
    bool simulatedChosen() const;
    // True after OK stored a choice (the main window shows the port in its
    // status bar).
    bool portStored() const { return m_stored; }

public Q_SLOTS:
    void accept() override;
    // One port scan, keeping the choice (the ReCommTimer tick).
    void rescan();

protected:
    void done(int result) override;

private:
    void buildComChoices();
    void buildDeviceChoices();
    void scanComPorts();
    void scanDevices();
    void updateOk();

    AppContext &m_ctx;
    PortSource m_source;
    QGroupBox *m_frame;                        // Frame1
    QList<QRadioButton *> m_options;           // Option1(0..15)
    QRadioButton *m_simulatedOption = nullptr; // OptionSimulated
    QButtonGroup *m_optionGroup = nullptr;
    QListWidget *m_devices = nullptr; // PortList
    QLabel *m_pathLabel = nullptr;
    QLineEdit *m_path = nullptr; // TextPortPath
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QTimer *m_timer; // ReCommTimer
    bool m_stored = false;
};

} // namespace m52t::gui
