/*
 * Dialog that writes to several radios at once. start() reads the listed ports and builds a
 * FleetRun for a write with the dialog's options. FleetRun's radioChanged signal refreshes one
 * grid row per port through showRow. While a run is going, Start is disabled and the port list is
 * read-only. The run's finished signal re-enables both and re-emits finished. Closing the window
 * cancels a run still going.
 */
#include "link/ui/frm_fleet.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"
#include "link/fleet.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {
// ColProgress holds a progress bar widget rather than a text item, so the loops over text cells
// stop before it.
enum Column {
    ColPort,
    ColModel,
    ColResult,
    ColSeconds,
    ColProgress,
    ColumnCount
};
} // namespace

FrmFleet::FrmFleet(AppContext &ctx, Options options, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_options(std::move(options))
{
    setObjectName(QStringLiteral("FrmFleet"));
    setWindowTitle(ctx.texts.text(9145));
    QLabel *label = newLabel(this, QStringLiteral("Label1"), ctx.texts.text(9146));
    m_ports = new QPlainTextEdit(this);
    m_ports->setObjectName(QStringLiteral("Text1"));
    m_ports->setAccessibleName(ctx.texts.text(9146));
    m_ports->setTabChangesFocus(true);
    label->setBuddy(m_ports);
    m_start = newPushButton(this, QStringLiteral("CommandStart"), ctx.texts.text(9147));
    m_grid = new QTableWidget(0, ColumnCount, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setAccessibleName(ctx.texts.text(9145));
    m_grid->setHorizontalHeaderLabels({ctx.texts.text(9148), ctx.texts.text(13001),
                                       ctx.texts.text(9149), ctx.texts.text(9150),
                                       ctx.texts.text(9029)});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setAccessibleName(ctx.texts.text(9145));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = newPushButton(this, QStringLiteral("CommandClose"), ctx.texts.text(9023));
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    // Closing goes through QDialog::close, so closeEvent gets the chance to cancel a running run.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_ports, 1);
    layout->addWidget(m_grid, 2);
    layout->addWidget(buttons);
    resize(640, 480);
}

FrmFleet::~FrmFleet() = default;

void FrmFleet::setPorts(const QStringList &ports)
{
    m_ports->setPlainText(ports.join(QLatin1Char('\n')));
}

bool FrmFleet::running() const
{
    return m_run && !m_run->isDone();
}

bool FrmFleet::start()
{
    if (running())
        return false;
    QStringList ports;
    // Blank and repeated lines are dropped and the first order is kept. For example, "COM3", "",
    // "COM3", "COM4" gives COM3, COM4.
    for (const QString &line : m_ports->toPlainText().split(QLatin1Char('\n'))) {
        const QString port = line.trimmed();
        if (!port.isEmpty() && !ports.contains(port)) // one session a port
            ports << port;
    }
    if (ports.isEmpty())
        return false;
    if (m_options.validatePages)
        m_options.validatePages();
    FleetOptions options;
    options.kind = SessionKind::Write;
    options.verify = m_options.verify;
    options.password = m_options.password;
    options.traceFile = m_options.traceFile;
    options.factory = m_ctx.settings.factoryTestMode;
    // Replacing m_run destroys the previous run and its connections, so it can no longer update
    // rows of the new grid.
    m_run = std::make_unique<FleetRun>(m_ctx.settings, m_ctx.texts, m_ctx.versions, m_ctx.ws, ports,
                                       options);
    m_grid->setRowCount(int(ports.size()));
    for (int i = 0; i < ports.size(); ++i) {
        // Every text cell gets an item before showRow runs, because showRow calls item() without a
        // null check.
        for (int c = 0; c < ColProgress; ++c)
            m_grid->setItem(i, c, new QTableWidgetItem());
        auto *bar = new QProgressBar(m_grid);
        bar->setObjectName(QStringLiteral("ProgressBar1(%1)").arg(i));
        bar->setAccessibleName(m_ctx.texts.text(9029) + QLatin1Char(' ') + ports[i]);
        bar->setRange(0, 100);
        m_grid->setCellWidget(i, ColProgress, bar);
        showRow(i);
    }
    // Connected after all rows exist and before start, so no signal can arrive for a row without
    // items.
    connect(m_run.get(), &FleetRun::radioChanged, this, &FrmFleet::showRow);
    connect(m_run.get(), &FleetRun::finished, this, [this] {
        m_start->setEnabled(true);
        m_ports->setReadOnly(false);
        Q_EMIT finished();
    });
    m_start->setEnabled(false);
    m_ports->setReadOnly(true);
    m_run->start();
    return true;
}

void FrmFleet::showRow(int index)
{
    if (!m_run || index < 0 || index >= m_run->count())
        return;
    const FleetRadio &r = m_run->radio(index);
    m_grid->item(index, ColPort)->setText(r.port);
    m_grid->item(index, ColModel)->setText(r.model);
    // Until done, one text is chosen for a radio that has reported progress and another for one
    // still at 0%. Once done, the text depends on success.
    const QString result = !r.done ? m_ctx.texts.text(r.percent > 0 ? 9157 : 9156)
        : r.success                ? m_ctx.texts.text(9154)
                                   : m_ctx.texts.text(9155);
    m_grid->item(index, ColResult)->setText(result);
    m_grid->item(index, ColResult)->setToolTip(r.messages.join(QLatin1Char('\n')));
    m_grid->item(index, ColSeconds)
        ->setText(r.done ? QLocale::c().toString(r.seconds, 'f', 2) : QString());
    if (auto *bar = qobject_cast<QProgressBar *>(m_grid->cellWidget(index, ColProgress)))
        bar->setValue(r.done && r.success ? 100 : r.percent);
}

QStringList FrmFleet::row(int index) const
{
    QStringList cells;
    for (int c = 0; c < ColProgress; ++c)
        cells << (m_grid->item(index, c) ? m_grid->item(index, c)->text() : QString());
    return cells;
}

int FrmFleet::rowCount() const
{
    return m_grid->rowCount();
}

void FrmFleet::closeEvent(QCloseEvent *event)
{
    if (running())
        m_run->cancel();
    // The close is accepted whether or not a run was cancelled.
    event->accept();
}

} // namespace m52t::gui
