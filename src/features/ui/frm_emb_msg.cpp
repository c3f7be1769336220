/*
 * Builds the embedded message page: four labelled line boxes plus Help and Close buttons. Each
 * textChanged goes straight to FeatureEditor::setMessageLine. showLines fills the boxes from the
 * document's message with m_showing set, so those fills are not written back. The page adds itself
 * as a feature listener after the first fill, removes itself in the destructor, and reshows the
 * lines when the Message record changes.
 */
#include "features/ui/frm_emb_msg.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "features/message_codec.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {
constexpr int kHelpContext = 3700;
} // namespace

FrmEmbMsg::FrmEmbMsg(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kEmbMsg), parent)
{
    auto *grid = new QGridLayout;
    for (int i = 0; i < kLines; ++i) {
        m_labels[i] = newLabel(this, arrayName(QStringLiteral("Label1"), i));
        // The key filter drops the clipboard keys and everything above code
        // 127; the box never holds more than a line.
        m_lines[i] = newLineEdit(this, arrayName(QStringLiteral("Text1"), i));
        m_lines[i]->setMaxLength(message::kLineWidth);
        m_lines[i]->setContextMenuPolicy(Qt::NoContextMenu);
        // As wide as a full line, not as the window.
        m_lines[i]->setFixedWidth(m_lines[i]->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                                  (message::kLineWidth + 1));
        m_labels[i]->setBuddy(m_lines[i]);
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(m_lines[i], i, 1);
        connect(m_lines[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
            // textChanged fires on setText as well, so fills made by showLines or by the
            // correction below are not stored again.
            if (m_showing)
                return;
            const QString stored = context().features.setMessageLine(i, text);
            // Text that came in past the key filter (an input method, a
            // drop) shows as it was stored.
            if (stored != text && !text.startsWith(stored)) {
                // The guard keeps the setText below from storing the corrected line a second time.
                m_showing = true;
                const int cursor = m_lines[i]->cursorPosition();
                m_lines[i]->setText(stored);
                m_lines[i]->setCursorPosition(qMin(cursor, int(stored.size())));
                m_showing = false;
            }
        });
    }
    m_help = newPushButton(this, QStringLiteral("CommandHelp"));
    m_help->setAutoDefault(false);
    connect(m_help, &QPushButton::clicked, this, [this] { this->shell().showHelp(kHelpContext); });
    m_close = newPushButton(this, QStringLiteral("CommandClose"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_help);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    EnterAsTab::install(this);
    // Texts come first, then the lines. The listener is added only after the first fill, and
    // applyLock runs last.
    retranslate();
    showLines();
    context().features.addListener(this);
    applyLock();
}

FrmEmbMsg::~FrmEmbMsg()
{
    // Removing the listener keeps the editor from calling back into a destroyed page.
    context().features.removeListener(this);
}

void FrmEmbMsg::showLines()
{
    m_showing = true;
    for (int i = 0; i < kLines; ++i)
        m_lines[i]->setText(context().ws.doc.message.lines[size_t(i)]);
    m_showing = false;
}

void FrmEmbMsg::retranslate()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(20000));
    for (int i = 0; i < kLines; ++i) {
        m_labels[i]->setText(t.text(20001 + i));
        m_lines[i]->setAccessibleName(t.text(20001 + i));
    }
    m_help->setText(t.text(9025));
    m_close->setText(t.text(9023));
    m_help->setAccessibleName(m_help->text());
    m_close->setAccessibleName(m_close->text());
    setAccessibleName(windowTitle());
}

void FrmEmbMsg::recordChanged(FeatureRecord record)
{
    if (record == FeatureRecord::Message)
        showLines();
}

} // namespace m52t::gui
