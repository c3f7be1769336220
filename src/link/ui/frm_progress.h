#pragma once
// The progress window of a read or write session. It never blocks: the
// session shows it with open() and keeps running on the event loop. Escape and
// the close box do nothing; Cancel (CommandCancel) asks the session to end at
// once, which then calls finish().
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace m52t::gui {

struct AppContext;

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    enum class Direction {
        Read,
        Write
    };

    FrmProgress(AppContext &ctx, Direction direction, QWidget *parent = nullptr);

    Direction direction() const { return m_direction; }
    // Shows percent (clamped to 0..100) on the bar and as "N%" in Label2.
    void setPercent(int percent);
    int percent() const;

    // The session has ended: the window closes (result Accepted for
    // success, Rejected otherwise).
    void finish(bool success = true);

    // Escape would close a dialog; not while a session runs.
    void reject() override;

Q_SIGNALS:
    // The window has been shown for the first time: the session starts its
    // conversation with the radio.
    void loaded();
    // Cancel was pressed: the session ends at once.
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Direction m_direction;
    QLabel *m_label1;
    QLabel *m_label2;
    QProgressBar *m_bar;      // ProgressBar1
    QPushButton *m_cancel;    // CommandCancel
    bool m_finished = false;
    bool m_loaded = false;
};

} // namespace m52t::gui
