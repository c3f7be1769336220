#include "helper_fake_shell.h"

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

void prepareContext(AppContext &ctx, const QString &band)
{
    ctx.texts.load(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini"));
    ctx.ws.band.setBandText(band);
}

ChannelRecord &putChannel(AppContext &ctx, int channelNo, const QString &rxFre, int shiftDir,
                          const QString &shiftFre)
{
    ChannelRecord r;
    r.channelNo = qint16(channelNo);
    r.rxFre = rxFre;
    r.shiftDir = quint8(shiftDir);
    r.shiftFre = shiftFre;
    r.txPower = 2;
    ctx.ws.doc.channels.append(r);
    return ctx.ws.doc.channels.at(ctx.ws.doc.channels.count() - 1);
}
