/*
 * Shows FM broadcast presets in a two-column grid, one row per preset, and writes each edited cell
 * into the feature editor as preset row + 1. The model reads cells through cellText and writes
 * through setFmPreset. The page listens for FmPresets record changes to redisplay every row, and
 * it unregisters in its destructor. When the settings lock is set, editing is turned off in both
 * the model and the view.
 */
#include "features/ui/frm_radio.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "channels/freq_rules.h"
#include "features/ui/frequency_grid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {
constexpr int kHelpContext = 3900;
// Twips as pixels at 96 dpi.
constexpr int px(int twips)
{
    // Integer division truncates: px(300) is 20, px(1000) is 66 and px(1700) is 113.
    return twips / 15;
}
} // namespace

FrmRadio::FrmRadio(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kFmRadio), parent)
{
    m_model = new FrequencyGridModel(
        kPresets, 2, [this](int row, int) { return cellText(row); },
        [this](int row, int, const QString &entry) {
            // Rows count from 0 and presets from 1, so row 0 stores preset 1.
            context().features.setFmPreset(row + 1, entry);
        },
        this);
    m_grid = new FrequencyGridView(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setModel(m_model);
    auto *delegate = new FrequencyCellDelegate(kEditorLength, m_grid);
    m_grid->setItemDelegate(delegate);
    // Enter goes one row down, from the last row back to the first.
    connect(delegate, &FrequencyCellDelegate::enterPressed, this, [this](const QString &) {
        const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
        // The row wraps around: with 20 presets, Enter on row 19 goes to row 0. With no current
        // cell the row is -1, so Enter also goes to row 0.
        m_grid->enterCell((row + 1) % kPresets, 1);
    });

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
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    retranslate();
    // Registered here and removed in the destructor, so the editor never holds this page after it
    // is destroyed.
    context().features.addListener(this);
    if (context().settings.lock) {
        m_model->setEditable(false);
        // Both are needed: the model refuses writes, and with no edit triggers the view never
        // opens an editor.
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

FrmRadio::~FrmRadio()
{
    context().features.removeListener(this);
}

QString FrmRadio::cellText(int row) const
{
    const FmPreset &p = context().ws.doc.fmPresets[size_t(row)];
    // A damaged text (from a file) shows as nothing, not as a band edge.
    if (p.empty || !isNumeric(p.freq.trimmed()))
        return QString();
    // A valid entry is formatted for display by the rules of the workspace's band.
    return FreqRules(context().ws.band).freToShow(p.freq);
}

void FrmRadio::validateControls()
{
    m_grid->commitOpenEditor();
}

void FrmRadio::retranslate()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(17000));
    m_model->setHeaders({t.text(17001), t.text(17002)});
    m_grid->setGeometryHints(px(300), px(300), {px(1000), px(1700)});
    m_grid->setAccessibleName(t.text(17000));
    m_grid->horizontalHeader()->setAccessibleName(t.text(17000));
    m_help->setText(t.text(9025));
    m_close->setText(t.text(9023));
    m_help->setAccessibleName(m_help->text());
    m_close->setAccessibleName(m_close->text());
    setAccessibleName(windowTitle());
}

void FrmRadio::recordChanged(FeatureRecord record)
{
    if (record == FeatureRecord::FmPresets)
        m_model->reShowAll();
}

void FrmRadio::closeEvent(QCloseEvent *event)
{
    // The edit still open is committed before the base class handles the close.
    if (!context().editor.replacingDocument())
        validateControls();
    Page::closeEvent(event);
}

} // namespace m52t::gui
