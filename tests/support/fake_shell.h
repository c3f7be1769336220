#pragma once
// A main window stand-in for the channel windows: it opens the grid and the
// edit dialog as top-level windows and remembers what the pages asked of it.
#include "app/ui/app_context.h"
#include "app/ui/shell.h"

#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QStringList>

class FakeShell : public m52t::gui::Shell {
public:
    explicit FakeShell(m52t::gui::AppContext &ctx);
    ~FakeShell() override;

    void openPage(const QString &name) override;
    QWidget *page(const QString &name) const override;
    void updateCommandEnabling(int channelNo) override { enabling << channelNo; }
    void showChannelCommands(bool show) override { commandsShown << show; }
    QMenu *channelMenu() const override { return m_menu; }
    void showHelp(int context) override { help << context; }
    QWidget *mainWidget() override { return nullptr; }

    QStringList opened;
    QList<int> enabling;
    QList<bool> commandsShown;
    QList<int> help;

private:
    m52t::gui::AppContext &m_ctx;
    QMenu *m_menu;
    QHash<QString, QPointer<QWidget>> m_pages;
};

// The program's context with the English texts and the band set.
void prepareContext(m52t::gui::AppContext &ctx, const QString &band = QStringLiteral("400 - 480 MHz"));
// A channel put straight into the table, as a data file would.
m52t::ChannelRecord &putChannel(m52t::gui::AppContext &ctx, int channelNo, const QString &rxFre,
                                int shiftDir = 0, const QString &shiftFre = QStringLiteral("0000000"));

