#pragma once
// "Program Several Radios...": the document written to every port listed
// (Text1, one port a line) at once, with a row per port in Grid1: port,
// model, result, seconds and a progress bar. Start (CommandStart) runs them;
// one failing radio never stops the others. Closing the window cancels
// what still runs.
#include <QDialog>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace m52t {
class FleetRun;
}

namespace m52t::gui {

struct AppContext;

class FrmFleet : public QDialog {
    Q_OBJECT
public:
    struct Options {
        bool verify = false;
        QString password;
        QString traceFile; // each radio's trace: the port put before the extension
        std::function<void()> validatePages; // pages hand over their edits first
    };

    FrmFleet(AppContext &ctx, Options options, QWidget *parent = nullptr);
    ~FrmFleet() override;

    void setPorts(const QStringList &ports);
    // Starts the write to every port listed; false when none is listed or a
    // run is going on.
    bool start();
    bool running() const;
    // The row of a port: its cells as shown (port, model, result, seconds).
    QStringList row(int index) const;
    int rowCount() const;

Q_SIGNALS:
    void finished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showRow(int index);

    AppContext &m_ctx;
    Options m_options;
    QPlainTextEdit *m_ports; // Text1
    QPushButton *m_start;    // CommandStart
    QTableWidget *m_grid;    // Grid1
    std::unique_ptr<FleetRun> m_run;
};

} // namespace m52t::gui
