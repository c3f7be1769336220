// Channel grid with all 128 channels: how long a group switch, a full
// re-show and a row move (editor closed and opened) take, each including a
// synchronous repaint of the grid.
//   bench_grid [rounds]
#include "app/ui/app_context.h"
#include "app/ui/shell.h"
#include "channels/ui/frm_comm_ch_info.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

using namespace m52t;
using namespace m52t::gui;

namespace {

// A shell with no pages, menus or main window, so the grid can be built on its own; every call
// does nothing.
class BenchShell : public Shell {
public:
    void openPage(const QString &) override {}
    QWidget *page(const QString &) const override { return nullptr; }
    void updateCommandEnabling(int) override {}
    void showChannelCommands(bool) override {}
    QMenu *channelMenu() const override { return nullptr; }
    void showHelp(int) override {}
    QWidget *mainWidget() override { return nullptr; }
};

// Reports the mean time per step, using one timer over all rounds divided by rounds, so a single
// slow step does not show on its own.
template <typename Fn>
void measure(const char *what, int rounds, Fn step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        step(i);
    const double us = double(timer.nsecsElapsed()) / 1000.0 / rounds;
    QTextStream(stdout) << QStringLiteral("%1: %2 us per step (%3 steps)\n")
                               .arg(QLatin1String(what), -24)
                               .arg(us, 0, 'f', 1)
                               .arg(rounds);
}

} // namespace

int main(int argc, char **argv)
{
    // Runs offscreen unless a platform is already set, so the bench needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 500;

    AppContext ctx;
    for (int n = 1; n <= ChannelTable::kMaxChannels; ++n) {
        // Frequency text built from n: channel 5 gives 405.025 and channel 4 gives 404.000, with
        // the fraction padded to three digits.
        ChannelRecord *r = ctx.editor.addChannel(
            n, QStringLiteral("%1.%2").arg(400 + n % 80).arg(n % 4 * 25, 3, 10, QLatin1Char('0')));
        r->rxTone = qint16(n % 283);
        r->txTone = qint16((n * 7) % 283);
        r->shiftDir = quint8(n % 3);
        r->shiftFre = QStringLiteral("0500000");
    }
    BenchShell shell;
    frmCommChInfo grid(ctx, shell);
    grid.resize(grid.sizeHint());
    grid.show();
    // Lets the first show and layout finish before any timing starts.
    QApplication::processEvents();
    QWidget *viewport = grid.gridView()->viewport();

    measure("group switch", rounds, [&](int i) {
        // Cycles through groups 0 to 7.
        grid.ChangeGroup(i % 8);
        viewport->repaint();
    });
    measure("full re-show", rounds, [&](int) {
        grid.reShowAllGrid();
        viewport->repaint();
    });
    measure("row move with editor", rounds, [&](int i) {
        // Moves over rows 1 to 16 in turn.
        grid.setCurrentRow(i % 16 + 1);
        viewport->repaint();
    });
    measure("TX column re-show", rounds, [&](int i) {
        // The offset habit and the argument change together, so every step re-shows the TX column
        // in the other mode.
        ctx.settings.habits.useOffset = i % 2;
        grid.ReShowAllTxFre(i % 2);
        viewport->repaint();
    });
    return 0;
}
