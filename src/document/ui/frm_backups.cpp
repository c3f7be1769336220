/*
 * Dialog that lists the backups found in the backup folder in a read-only grid of time, model and
 * hash, one row per entry. The paths are kept in m_paths in row order, so once the dialog is
 * accepted the current row index maps straight to a path.
 */
#include "document/ui/frm_backups.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"
#include "document/backups.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace m52t::gui {

FrmBackups::FrmBackups(AppContext &ctx, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmBackups"));
    setWindowTitle(ctx.texts.text(9142));
    // The list is read once, here; backups made while the dialog is open do not appear.
    const QList<BackupEntry> list = listBackups(backupFolder(ctx.settings));
    m_grid = new QTableWidget(int(list.size()), 3, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setAccessibleName(ctx.texts.text(9142));
    m_grid->setHorizontalHeaderLabels(
        {ctx.texts.text(9142), ctx.texts.text(13001), QStringLiteral("SHA-1")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setAccessibleName(ctx.texts.text(9142));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < list.size(); ++i) {
        const BackupEntry &e = list[i];
        m_paths << e.path;
        // Dates use the C locale and a fixed pattern, so the text does not depend on the user's
        // locale settings.
        m_grid->setItem(i, 0,
                        new QTableWidgetItem(
                            QLocale::c().toString(e.when, QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        m_grid->setItem(i, 1, new QTableWidgetItem(e.model));
        m_grid->setItem(i, 2, new QTableWidgetItem(e.hash));
    }
    m_grid->resizeColumnsToContents();
    // Selecting the first row lets Open act at once. With an empty list, Open is disabled below.
    if (!list.isEmpty())
        m_grid->selectRow(0);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = newPushButton(this, QStringLiteral("CommandOpen"), ctx.texts.text(9151));
    QPushButton *cancel =
        newPushButton(this, QStringLiteral("CommandCancel"), ctx.texts.text(9018));
    buttons->addButton(open, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    open->setEnabled(!list.isEmpty());
    open->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click accepts, just like Open.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    resize(560, 360);
}

QString FrmBackups::selectedPath() const
{
    const int row = m_grid->currentRow();
    // Empty unless the dialog was accepted with a row current. value() also gives empty text for a
    // row outside m_paths.
    return result() == QDialog::Accepted && row >= 0 ? m_paths.value(row) : QString();
}

int FrmBackups::count() const
{
    return int(m_paths.size());
}

} // namespace m52t::gui
