/*
 * Shows the program's HTML help pages in a QTextBrowser inside a top-level window of its own.
 * helpPageUrl turns a context number into a file URL in the folder of settings.helpFile().
 * showPage loads that page, or shows a message when the file is missing. The buttons drive the
 * browser's history, and the browser's signals turn those buttons on and off and refresh the
 * caption.
 */
#include "app/ui/frm_help.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace m52t::gui {

QUrl helpPageUrl(const AppSettings &settings, int context)
{
    const QString folder = QFileInfo(settings.helpFile()).absolutePath() + QLatin1Char('/');
    auto pageOf = [&folder](int n) {
        return folder + QString::number(n) + QStringLiteral(".html");
    };
    if (context > 0 && QFileInfo::exists(pageOf(context)))
        return QUrl::fromLocalFile(pageOf(context));
    // Example: for context 12345, 12345.html is tried first, then 12300.html with the fragment
    // "12345". Context 0 or below goes straight to the contents.
    if (context > 0 && QFileInfo::exists(pageOf(context / 100 * 100))) {
        // Field topics are sections of their window's page.
        QUrl url = QUrl::fromLocalFile(pageOf(context / 100 * 100));
        url.setFragment(QString::number(context));
        return url;
    }
    // This file may also be missing; showPage reports that case.
    return QUrl::fromLocalFile(settings.helpFile());
}

FrmHelp::FrmHelp(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmHelp"));
    const LanguageTexts &t = ctx.texts;
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    m_back = button("CommandBack", t.text(12017));
    m_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setShortcut(QKeySequence::Back);
    // Back and forward start disabled; backwardAvailable and forwardAvailable turn them on once
    // the browser has history.
    m_back->setEnabled(false);
    m_forward = button("CommandForward", t.text(12018));
    m_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    m_home = button("CommandHome", t.text(12019));
    m_close = button("CommandClose", t.text(9023));
    m_close->setShortcut(Qt::Key_Escape);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links between help pages open inside this browser and become part of its back and forward
    // history.
    m_browser->setOpenLinks(true);
    // Links that leave the help pages open in the system's browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(t.text(9025));

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this,
            [this] { showPage(helpPageUrl(m_ctx.settings, 0)); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    // A newly loaded page brings its own document title, so the caption follows each page change.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { updateCaption(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(760, 560);

    // The caption is set before any page is shown, so it starts as the plain help text.
    updateCaption();
    nameForAccessibility(this);
}

void FrmHelp::showPage(const QUrl &url)
{
    // A URL that is not a local file, or a file that does not exist, shows text 12020 with the
    // file's native path in place of %1.
    if (!url.isLocalFile() || !QFileInfo::exists(url.toLocalFile())) {
        // Help pages not installed: say so rather than show an empty window.
        m_browser->setPlainText(
            m_ctx.texts.text(12020).arg(QDir::toNativeSeparators(url.toLocalFile())));
        // No page load takes place here, so no sourceChanged signal comes to refresh the caption;
        // it is refreshed by hand.
        updateCaption();
        return;
    }
    m_browser->setSource(url);
}

QUrl FrmHelp::currentPage() const
{
    return m_browser->source();
}

void FrmHelp::updateCaption()
{
    const QString help = m_ctx.texts.text(9025);
    const QString title = m_browser->documentTitle();
    // Example: help text "Help" and a page titled "Channels" give the caption "Help - Channels".
    setWindowTitle(title.isEmpty() ? help : help + QStringLiteral(" - ") + title);
    setAccessibleName(windowTitle());
}

} // namespace m52t::gui
