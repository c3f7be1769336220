// Renders the channel grid and the channel edit dialog, in English and in
// Chinese, to PNG files for a look at the layout.
//   screenshot_grid <language folder> <output folder>
#include "app/ui/app_context.h"
#include "app/ui/shell.h"
#include "channels/ui/frm_ch_info_edit.h"
#include "channels/ui/frm_comm_ch_info.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QTextStream>

using namespace m52t;
using namespace m52t::gui;

namespace {

// A minimal Shell for this tool: the name "frmCommChInfo" opens that grid, and any other name
// opens FrmCHInfoEdit. Pages are kept by name and made once. The remaining Shell calls do nothing
// or return null.
class ShotShell : public Shell {
public:
    explicit ShotShell(AppContext &ctx) : m_ctx(ctx) {}
    ~ShotShell() override
    {
        // A QPointer to a page already deleted elsewhere reads null, and deleting null does
        // nothing, so only live pages are deleted here.
        for (const QPointer<QWidget> &p : qAsConst(m_pages))
            delete p.data();
    }
    void openPage(const QString &name) override
    {
        // Opening a name that is already open only returns, keeping the existing window.
        if (page(name))
            return;
        QWidget *w = name == QLatin1String("frmCommChInfo")
            ? static_cast<QWidget *>(new frmCommChInfo(m_ctx, *this))
            : new FrmCHInfoEdit(m_ctx, *this);
        m_pages.insert(name, w);
        w->show();
    }
    QWidget *page(const QString &name) const override { return m_pages.value(name).data(); }
    void updateCommandEnabling(int) override {}
    void showChannelCommands(bool) override {}
    QMenu *channelMenu() const override { return nullptr; }
    void showHelp(int) override {}
    QWidget *mainWidget() override { return nullptr; }

private:
    AppContext &m_ctx;
    QHash<QString, QPointer<QWidget>> m_pages;
};

void addChannels(AppContext &ctx)
{
    // Eight sample channels; numbers 6 and 9 to 11 are absent.
    const struct {
        int n;
        const char *rx;
        int dir;
        const char *shift;
        int rxTone;
        int txTone;
        int power;
        int skip;
    } rows[] = {
        {1, "43612500", 0, "0000000", 0, 0, 2, 0},   {2, "43900000", 1, "0500000", 13, 13, 2, 0},
        {3, "44000000", 2, "0060000", 62, 62, 1, 1}, {4, "44162500", 0, "0000000", 200, 0, 0, 0},
        {5, "46200000", 2, "0500000", 50, 50, 2, 0}, {7, "47000000", 0, "0000000", 0, 282, 2, 1},
        {8, "40012500", 0, "0000000", 0, 0, 2, 0},   {12, "45000000", 1, "1000000", 22, 22, 1, 0},
    };
    for (const auto &row : rows) {
        ChannelRecord r;
        r.channelNo = qint16(row.n);
        r.rxFre = QLatin1String(row.rx);
        r.shiftDir = quint8(row.dir);
        r.shiftFre = QLatin1String(row.shift);
        r.rxTone = qint16(row.rxTone);
        r.txTone = qint16(row.txTone);
        r.txPower = qint16(row.power);
        r.scanSkip = qint16(row.skip);
        // Busy lock is 2 when a receive tone is set, else 1; only channel 2 gets autoDial1 = 2.
        r.busyLock = row.rxTone ? 2 : 1;
        r.autoDial1 = row.n == 2 ? 2 : 0;
        ctx.ws.doc.channels.append(r);
    }
    ctx.ws.doc.dtmf.codeMemory[1] = {3, QStringLiteral("123")};
    ctx.ws.doc.dtmf.codeMemory[4] = {4, QStringLiteral("4567")};
}

bool save(QWidget *w, const QString &path)
{
    // Pending layout and paint events are processed before grab(), so the picture reflects the
    // latest change.
    QApplication::processEvents();
    const bool ok = w->grab().save(path);
    // Prints one line per file; false when the pixmap cannot be written, for example to a folder
    // that cannot be written to.
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << '\n';
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Both folders are required. A usage error returns 2; a failed picture returns 1.
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: screenshot_grid <language folder> <output folder>\n";
        return 2;
    }
    const QDir languages(args.at(1));
    QDir out(args.at(2));
    // mkpath(".") creates the output folder itself when it is missing.
    out.mkpath(QStringLiteral("."));
    bool ok = true;
    for (const auto &[file, tag] :
         {std::pair{"english.ini", "en"}, std::pair{"chinese.ini", "zh"}}) {
        // Each language gets a fresh context and shell, destroyed at the end of the pass, so
        // nothing from the English pass reaches the Chinese one.
        AppContext ctx;
        ctx.texts.load(languages.filePath(QLatin1String(file)));
        addChannels(ctx);
        ShotShell shell(ctx);
        shell.openPage(QStringLiteral("frmCommChInfo"));
        auto *grid = qobject_cast<frmCommChInfo *>(shell.page(QStringLiteral("frmCommChInfo")));
        grid->resize(grid->sizeHint());
        grid->activateWindow();
        QApplication::processEvents();
        const QString suffix = QStringLiteral("_%1.png").arg(QLatin1String(tag));
        ok &= save(grid, out.filePath(QStringLiteral("grid") + suffix));

        // A tone list open for editing on row 3.
        grid->gridView()->setFocus();
        grid->gridView()->setCurrentIndex(grid->gridView()->model()->index(2, 4));
        ok &= save(grid, out.filePath(QStringLiteral("grid_editing") + suffix));

        // The habit is set before ReShowAllTxFre(true) and reset before ReShowAllTxFre(false), so
        // the later pictures are taken with it off.
        ctx.settings.habits.useOffset = true;
        grid->ReShowAllTxFre(true);
        ok &= save(grid, out.filePath(QStringLiteral("grid_offset") + suffix));
        ctx.settings.habits.useOffset = false;
        grid->ReShowAllTxFre(false);

        // The position is set before the edit dialog opens. setCurrentRow(6) then changes the
        // grid's row while the dialog stays open, for the second dialog picture.
        grid->setCurrentPosition(0, 2);
        shell.openPage(QStringLiteral("FrmCHInfoEdit"));
        auto *dialog = qobject_cast<FrmCHInfoEdit *>(shell.page(QStringLiteral("FrmCHInfoEdit")));
        dialog->resize(dialog->sizeHint());
        ok &= save(dialog, out.filePath(QStringLiteral("dialog") + suffix));
        grid->setCurrentRow(6);
        ok &= save(dialog, out.filePath(QStringLiteral("dialog_empty") + suffix));
    }
    return ok ? 0 : 1;
}
