/*
 * Opens the channel grid and the channel edit dialog on request as top-level windows, keeping one
 * window per name, so a repeated request only raises it. Pages are held through QPointer, so a
 * page deleted elsewhere reads back as null, and the destructor deletes only those still alive,
 * then the menu.
 */
#include "support/fake_shell.h"

#include "channels/ui/frm_ch_info_edit.h"
#include "channels/ui/frm_comm_ch_info.h"

using namespace m52t;
using namespace m52t::gui;

FakeShell::FakeShell(AppContext &ctx) : m_ctx(ctx), m_menu(new QMenu)
{
    m_menu->setObjectName(QStringLiteral("MnuCHEdit"));
    m_menu->addAction(QStringLiteral("cut"));
}

FakeShell::~FakeShell()
{
    for (const QPointer<QWidget> &p : qAsConst(m_pages))
        delete p.data();
    delete m_menu;
}

void FakeShell::openPage(const QString &name)
{
    // Every request is recorded, including repeats and names that open nothing.
    opened << name;
    if (QWidget *open = page(name)) {
        open->raise();
        return;
    }
    QWidget *created = nullptr;
    if (name == QLatin1String("frmCommChInfo"))
        created = new frmCommChInfo(m_ctx, *this);
    else if (name == QLatin1String("FrmCHInfoEdit"))
        created = new FrmCHInfoEdit(m_ctx, *this);
    if (created) {
        m_pages.insert(name, created);
        created->show();
    }
}

QWidget *FakeShell::page(const QString &name) const
{
    return m_pages.value(name).data();
}
