#pragma once
// "Open Backup...": the backups kept of radios, newest first (date and time,
// model, hash). Open (CommandOpen) accepts with the chosen backup's path.
#include <QDialog>

class QTableWidget;

namespace m52t::gui {

struct AppContext;

class FrmBackups : public QDialog {
    Q_OBJECT
public:
    FrmBackups(AppContext &ctx, QWidget *parent = nullptr);
    // The backup chosen (after Accepted), else empty.
    QString selectedPath() const;
    int count() const;

private:
    QTableWidget *m_grid; // Grid1
    QStringList m_paths;
};

} // namespace m52t::gui
