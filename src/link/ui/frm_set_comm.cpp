/*
 * Builds the port dialog in one of two forms chosen by PortSource::comNames: sixteen exclusive COM
 * radio buttons, or a device list paired with a free path box. Both forms follow one cycle. A
 * build step adds the simulated-radio choice when the context has one, runs a first scan and
 * preselects the port in use. The ReCommTimer then calls rescan every second, which scans again
 * and refreshes OK through updateOk. accept() turns the current choice into settings and
 * mysetup.ini entries, or into the run's demo port, and done() stops the timer however the dialog
 * closes.
 */
#include "link/ui/frm_set_comm.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace m52t::gui {

namespace {
// Number of COM radio buttons; their group ids run 0..15 for COM1..COM16, and the simulated option
// takes id 16, just past them.
constexpr int kComChoices = 16;
// The system location that selectedDevice returns, kept apart from the display text, which may
// carry a description.
constexpr int kLocationRole = Qt::UserRole;
// Set on a selected item whose port stopped being reported, so a later scan that sees the port
// again knows to restore its colour.
constexpr int kAbsentRole = Qt::UserRole + 1;
// Marks the simulated radio's item, which scans neither rename nor remove.
constexpr int kSimulatedRole = Qt::UserRole + 2;

// The location alone when the description is blank, else the location followed by the trimmed
// description in parentheses.
QString itemText(const SerialPortEntry &port)
{
    if (port.description.trimmed().isEmpty())
        return port.systemLocation;
    return QStringLiteral("%1  (%2)").arg(port.systemLocation, port.description.trimmed());
}

QString simulatedText(const QString &device, const LanguageTexts &t)
{
    return QStringLiteral("%1  (%2)").arg(device, t.text(22004));
}
} // namespace

// The production source: listSerialPorts does the scanning, and systemUsesComNames picks between
// the two dialog forms.
PortSource PortSource::system()
{
    PortSource s;
    s.list = listSerialPorts;
    s.comNames = systemUsesComNames();
    return s;
}

FrmSetComm::FrmSetComm(AppContext &ctx, QWidget *parent)
    : FrmSetComm(ctx, PortSource::system(), parent)
{}

FrmSetComm::FrmSetComm(AppContext &ctx, PortSource source, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_source(std::move(source))
{
    setObjectName(QStringLiteral("FrmSetComm"));
    setModal(true);
    // A source without a list function gets one that reports no ports, so scans can call it
    // without checking.
    if (!m_source.list)
        m_source.list = [] { return QList<SerialPortEntry>(); };
    const LanguageTexts &t = ctx.texts;
    setWindowTitle(t.text(22000));

    m_frame = new QGroupBox(t.text(22001), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));

    QDialogButtonBox *buttons = okCancelButtons(this, t, &m_ok, &m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addWidget(buttons);

    // Each build step runs its first scan and sets the initial choice before the timer starts, so
    // the dialog opens showing the current ports.
    if (m_source.comNames)
        buildComChoices();
    else
        buildDeviceChoices();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("ReCommTimer"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &FrmSetComm::rescan);

    nameForAccessibility(this);
    setAccessibleName(windowTitle());
    updateOk();
    // From here rescan runs every 1000 ms until done() stops the timer.
    m_timer->start();
}

void FrmSetComm::buildComChoices()
{
    auto *grid = new QGridLayout(m_frame);
    m_optionGroup = new QButtonGroup(this);
    m_optionGroup->setExclusive(true);
    const QString prefix = m_ctx.texts.text(22002);
    // Four buttons per row: k / 4 gives the row and k % 4 the column, so COM7 (k = 6) sits in row
    // 1, column 2. QLocale::c() keeps the digits ASCII whatever the user's locale.
    for (int k = 0; k < kComChoices; ++k) {
        auto *option = new QRadioButton(prefix + QLocale::c().toString(k + 1), m_frame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(k));
        m_optionGroup->addButton(option, k);
        grid->addWidget(option, k / 4, k % 4);
        m_options << option;
    }
    // The simulated option spans the whole row below the sixteen, row 16 / 4 = 4.
    if (!m_ctx.simulatedPort.isEmpty()) {
        m_simulatedOption =
            new QRadioButton(simulatedText(m_ctx.simulatedPort, m_ctx.texts), m_frame);
        m_simulatedOption->setObjectName(QStringLiteral("OptionSimulated"));
        m_optionGroup->addButton(m_simulatedOption, kComChoices);
        grid->addWidget(m_simulatedOption, kComChoices / 4, 0, 1, 4);
    }
    scanComPorts();
    // The port in use is selected: the simulated radio, else the configured
    // port (even when the scan disabled it).
    const int configured = m_ctx.settings.comPort;
    // Whenever the run has a demo port, the simulated option wins over the configured port. A
    // configured comPort outside 1..16 leaves nothing checked, which keeps OK disabled.
    if (m_simulatedOption && !m_ctx.demoPort.isEmpty())
        m_simulatedOption->setChecked(true);
    else if (configured >= 1 && configured <= kComChoices)
        m_options[configured - 1]->setChecked(true);
    // Every change of the checked button re-evaluates OK; the initial check above is covered by
    // the constructor's own updateOk call.
    connect(m_optionGroup, &QButtonGroup::idToggled, this, [this] { updateOk(); });
    // Focus moves to the checked button only when it is enabled, since a configured port that the
    // scan disabled cannot take focus.
    if (QAbstractButton *checked = m_optionGroup->checkedButton(); checked && checked->isEnabled())
        checked->setFocus();
}

void FrmSetComm::buildDeviceChoices()
{
    m_devices = new QListWidget(m_frame);
    m_devices->setObjectName(QStringLiteral("PortList"));
    m_devices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_devices->setAccessibleName(m_frame->title());
    m_pathLabel = new QLabel(m_ctx.texts.text(22003), m_frame);
    m_pathLabel->setObjectName(QStringLiteral("LabelPortPath"));
    m_path = new QLineEdit(m_frame);
    m_path->setObjectName(QStringLiteral("TextPortPath"));
    m_path->setPlaceholderText(QStringLiteral("/dev/pts/3"));
    m_path->setClearButtonEnabled(true);
    m_pathLabel->setBuddy(m_path);

    auto *box = new QVBoxLayout(m_frame);
    box->addWidget(m_devices, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(m_pathLabel);
    row->addWidget(m_path, 1);
    box->addLayout(row);

    // The simulated item is added before the first scan, so scans find it already present and
    // leave it alone.
    if (!m_ctx.simulatedPort.isEmpty()) {
        auto *item = new QListWidgetItem(simulatedText(m_ctx.simulatedPort, m_ctx.texts));
        item->setData(kLocationRole, m_ctx.simulatedPort);
        item->setData(kSimulatedRole, true);
        item->setToolTip(m_ctx.simulatedPort);
        m_devices->addItem(item);
    }
    scanDevices();

    // The port in use: the simulated radio; else the configured device,
    // selected in the list when the system reports it, else shown as a path
    // of its own.
    const QString configured = m_ctx.settings.comPortName.trimmed();
    // A demo port counts as in use only when it is this run's simulated device; otherwise the
    // configured device name is looked up.
    if (!m_ctx.demoPort.isEmpty() && m_ctx.demoPort == m_ctx.simulatedPort) {
        for (int i = 0; i < m_devices->count(); ++i)
            if (m_devices->item(i)->data(kSimulatedRole).toBool())
                m_devices->setCurrentRow(i);
    } else if (!configured.isEmpty()) {
        QListWidgetItem *found = nullptr;
        for (int i = 0; i < m_devices->count() && !found; ++i) {
            QListWidgetItem *item = m_devices->item(i);
            const QString location = item->data(kLocationRole).toString();
            // A configured name matches either a full location or its last path part, so "ttyUSB0"
            // selects "/dev/ttyUSB0". With no match, the name goes into the path box instead.
            if (location == configured || location.section(QLatin1Char('/'), -1) == configured)
                found = item;
        }
        if (found)
            m_devices->setCurrentItem(found);
        else
            m_path->setText(configured);
    }

    // The list and the path are alternatives: choosing one clears the other.
    connect(m_devices, &QListWidget::itemSelectionChanged, this, [this] {
        // Only a non-empty selection clears the path. When the path handler calls clearSelection,
        // this handler therefore does not wipe the text just typed.
        if (!m_devices->selectedItems().isEmpty())
            m_path->clear();
        updateOk();
    });
    connect(m_path, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Likewise, only non-blank text clears the selection, so the path cleared above leaves the
        // new selection in place.
        if (!text.trimmed().isEmpty())
            m_devices->clearSelection();
        updateOk();
    });
    // Double-click goes through accept(), which stores the clicked device just as OK would.
    connect(m_devices, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    setTabOrder(m_devices, m_path);
    if (m_path->text().isEmpty())
        m_devices->setFocus();
    else
        m_path->setFocus();
}

void FrmSetComm::rescan()
{
    if (m_source.comNames)
        scanComPorts(); // enabling never changes the checked option
    else
        scanDevices();
    // Scans run with the list's signals blocked, so OK is refreshed here instead.
    updateOk();
}

void FrmSetComm::scanComPorts()
{
    std::array<bool, kComChoices> present{};
    // With the isNt60 setting, all sixteen buttons are enabled without asking the system.
    // Otherwise, a reported port whose comNumberOf is n enables button n - 1, and a result of 0
    // enables nothing.
    if (m_ctx.settings.isNt60) {
        present.fill(true);
    } else {
        const auto ports = m_source.list();
        for (const SerialPortEntry &p : ports)
            if (const int n = comNumberOf(p.name))
                present[n - 1] = true;
    }
    // Only the enabled state changes: a checked button that becomes disabled stays checked, so the
    // choice survives while the cable is out.
    for (int k = 0; k < kComChoices; ++k)
        m_options[k]->setEnabled(present[k]);
}

void FrmSetComm::scanDevices()
{
    const auto ports = m_source.list();
    QSet<QString> reported;
    for (const SerialPortEntry &p : ports)
        reported.insert(p.systemLocation);

    // The removals, insertions and recolouring below never reach the selection and path handlers.
    const QSignalBlocker block(m_devices);
    // A port that went away leaves the list, unless it is the chosen one:
    // that stays (greyed) so the choice is not lost while the cable is out.
    for (int i = m_devices->count() - 1; i >= 0; --i) {
        QListWidgetItem *item = m_devices->item(i);
        // The simulated radio is not a system port; it stays for the run.
        if (reported.contains(item->data(kLocationRole).toString()) ||
            item->data(kSimulatedRole).toBool())
            continue;
        // kAbsentRole records the greying so the second loop can undo it when the port returns.
        if (item->isSelected()) {
            item->setData(kAbsentRole, true);
            item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        } else {
            delete m_devices->takeItem(i);
        }
    }
    for (const SerialPortEntry &p : ports) {
        QListWidgetItem *item = nullptr;
        // A new port goes in front of the first item whose location compares greater, else at the
        // end. For example, with /dev/ttyS0 and /dev/ttyUSB1 listed, /dev/ttyUSB0 lands at row 1.
        int insertAt = m_devices->count();
        for (int i = 0; i < m_devices->count(); ++i) {
            const QString location = m_devices->item(i)->data(kLocationRole).toString();
            if (location == p.systemLocation) {
                item = m_devices->item(i);
                break;
            }
            if (insertAt == m_devices->count() && QString::compare(location, p.systemLocation) > 0)
                insertAt = i;
        }
        if (!item) {
            item = new QListWidgetItem;
            item->setData(kLocationRole, p.systemLocation);
            m_devices->insertItem(insertAt, item);
        }
        // A reported port that is the simulated device keeps its simulated caption.
        if (item->data(kSimulatedRole).toBool())
            continue;
        item->setText(itemText(p));
        item->setToolTip(p.systemLocation);
        // A port that reappears loses its absent mark and gets the normal text colour back.
        if (item->data(kAbsentRole).toBool()) {
            item->setData(kAbsentRole, false);
            item->setForeground(palette().brush(QPalette::Active, QPalette::Text));
        }
    }
}

int FrmSetComm::selectedComPort() const
{
    // In device form there is no button group, so the answer is 0.
    if (!m_optionGroup)
        return 0;
    const int id = m_optionGroup->checkedId();
    // Only ids 0..15 are COM ports, with COM n at id n - 1; the simulated option (id 16) and no
    // check at all (-1) both give 0.
    return id >= 0 && id < kComChoices ? id + 1 : 0;
}

bool FrmSetComm::simulatedChosen() const
{
    if (m_ctx.simulatedPort.isEmpty())
        return false;
    // In COM form only the simulated radio button counts. In device form, a typed path equal to
    // the simulated device counts just as its list item does.
    if (m_optionGroup)
        return m_simulatedOption && m_simulatedOption->isChecked();
    return selectedDevice() == m_ctx.simulatedPort;
}

QString FrmSetComm::selectedDevice() const
{
    if (!m_devices)
        return QString();
    // A typed path takes precedence over the list selection; the handlers in buildDeviceChoices
    // normally keep the two exclusive.
    const QString typed = m_path->text().trimmed();
    if (!typed.isEmpty())
        return typed;
    const auto selected = m_devices->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(kLocationRole).toString();
}

void FrmSetComm::updateOk()
{
    // OK needs either the simulated radio or a real choice in the current form: a COM number other
    // than 0, or a non-empty device.
    m_ok->setEnabled(simulatedChosen() ||
                     (m_source.comNames ? selectedComPort() != 0 : !selectedDevice().isEmpty()));
}

void FrmSetComm::accept()
{
    AppSettings &s = m_ctx.settings;
    if (simulatedChosen()) {
        // The simulated radio's device lives for this run: nothing to store.
        m_ctx.demoPort = m_ctx.simulatedPort;
        m_stored = true;
        QDialog::accept();
        return;
    }
    // A failed write of mysetup.ini only loses the choice for the next run.
    if (m_source.comNames) {
        const int port = selectedComPort();
        // Without a choice, accept returns and the dialog stays open.
        if (port == 0)
            return;
        // Choosing a COM number also empties comPortName, in the settings and in mysetup.ini, so a
        // stored device name does not linger.
        s.comPort = qint16(port);
        s.comPortName.clear();
        writeSetup(s, QStringLiteral("comPort"), port);
        writeSetup(s, QStringLiteral("comPortName"), QString());
    } else {
        const QString device = selectedDevice();
        if (device.isEmpty())
            return;
        // In device form, comPort is left as it was.
        s.comPortName = device;
        writeSetup(s, QStringLiteral("comPortName"), device);
    }
    // Storing any real port ends the use of the simulated radio for this run.
    m_ctx.demoPort.clear();
    m_stored = true;
    QDialog::accept();
}

void FrmSetComm::done(int result)
{
    // done() is the common end of accept and reject, so the timer stops however the dialog closes.
    m_timer->stop();
    QDialog::done(result);
}

} // namespace m52t::gui
