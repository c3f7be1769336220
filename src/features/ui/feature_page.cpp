/*
 * Base for the feature settings pages. It registers itself as a FeatureEditor listener when
 * constructed. It unregisters on close, or on destruction if it is still registered, so the
 * listener is removed once. Subclasses build their Close and Help row with buttonRow, caption it
 * with applyButtonTexts, and call finishLoad once their controls exist. Help opens with the page's
 * context from the button or from an unmodified F1.
 */
#include "features/ui/feature_page.h"

#include "app/ui/app_context.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>

namespace m52t::gui {

FeaturePage::FeaturePage(AppContext &ctx, Shell &shell, const QString &windowName, int helpContext,
                         QWidget *parent)
    : Page(ctx, shell, windowName, parent), m_helpContext(helpContext)
{
    ctx.features.addListener(this);
    m_listening = true;
}

FeaturePage::~FeaturePage()
{
    // closeEvent may already have removed the listener; the flag keeps the destructor from
    // removing it a second time.
    if (m_listening)
        context().features.removeListener(this);
}

FeatureEditor &FeaturePage::features() const
{
    return context().features;
}

QHBoxLayout *FeaturePage::buttonRow()
{
    m_closeButton = newPushButton(this, QStringLiteral("CommandClose"));
    m_helpButton = newPushButton(this, QStringLiteral("CommandHelp"));
    // Neither button becomes the default, so Enter does not press Close or Help.
    for (QPushButton *b : {m_closeButton, m_helpButton})
        b->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &FeaturePage::closePage);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { shell().showHelp(m_helpContext); });
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_closeButton);
    row->addWidget(m_helpButton);
    return row;
}

void FeaturePage::applyButtonTexts()
{
    const LanguageTexts &t = context().texts;
    // Both pointers stay null until buttonRow has run, so captions can be applied before the row
    // exists.
    if (m_closeButton)
        m_closeButton->setText(t.text(9023));
    if (m_helpButton)
        m_helpButton->setText(t.text(9025));
}

void FeaturePage::finishLoad()
{
    EnterAsTab::install(this);
    nameForAccessibility(this);
    applyLock();
}

void FeaturePage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        shell().showHelp(m_helpContext);
        return;
    }
    Page::keyPressEvent(event);
}

void FeaturePage::closeEvent(QCloseEvent *event)
{
    validateControls(); // an edit in progress is kept
    // The pending edit is stored while the page is still listening; only after that does the page
    // stop hearing record changes.
    if (m_listening) {
        context().features.removeListener(this);
        m_listening = false;
    }
    Page::closeEvent(event);
}

void FeaturePage::closePage()
{
    // Inside an MDI frame the frame is closed, so the window and the page go together; a page
    // without a frame closes itself.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace m52t::gui
