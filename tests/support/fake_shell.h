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
