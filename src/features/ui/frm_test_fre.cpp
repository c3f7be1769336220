/*
 * Shows the document's test frequency pairs in an editable grid and the tuning pairs that follow
 * them in a read-only grid. Both grid models pull each cell through cellText, and only the test
 * model writes edits, through store, into the feature editor. Model rows count from zero while
 * pairs count from one, and the tuning rows continue the same testPairs array after the eleven
 * test pairs. When the feature editor reports the TestFreqs record changed, both grids re-read
 * everything. Enter in a cell moves on through enterPressed, and closing commits an open editor.
 */
#include "features/ui/frm_test_fre.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "channels/freq_rules.h"
#include "features/ui/frequency_grid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {
constexpr int kHelpContext = 4000;
// Integer division at 15 twips per pixel truncates, so 500 gives 33, 300 gives 20 and 1500 gives
// 100.
constexpr int px(int twips)
{
    return twips / 15;
}
} // namespace

FrmTestFre::FrmTestFre(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kTestFre), parent)
{
    // Model row r is pair r + 1, so row 0 reads testPairs[0]; the column is passed through
    // unchanged.
    m_testModel = new FrequencyGridModel(
        kTestPairs, 3, [this](int row, int column) { return cellText(row + 1, column); },
        [this](int row, int column, const QString &entry) { store(row + 1, column, entry); }, this);
    // Tuning row 0 is pair kTestPairs + 1 = 12, which is testPairs[11]. Its setter does nothing,
    // and together with setEditable(false) and NoEditTriggers no edit reaches the document.
    m_tuningModel = new FrequencyGridModel(
        kTuningPairs, 3,
        [this](int row, int column) { return cellText(kTestPairs + row + 1, column); },
        [](int, int, const QString &) {}, this);
    m_tuningModel->setEditable(false);

    m_testGrid = new FrequencyGridView(this);
    m_testGrid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_testGrid->setModel(m_testModel);
    // The delegate gets the editor length and reports Enter to enterPressed, which picks the next
    // cell.
    auto *delegate = new FrequencyCellDelegate(kEditorLength, m_testGrid);
    m_testGrid->setItemDelegate(delegate);
    connect(delegate, &FrequencyCellDelegate::enterPressed, this, &FrmTestFre::enterPressed);

    m_tuningGrid = new FrequencyGridView(this);
    m_tuningGrid->setObjectName(QStringLiteral("MSFlexGrid2"));
    m_tuningGrid->setModel(m_tuningModel);
    m_tuningGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_testLabel = newLabel(this, QStringLiteral("Label1"));
    m_testLabel->setBuddy(m_testGrid);
    m_tuningLabel = newLabel(this, QStringLiteral("Label2"));
    m_tuningLabel->setBuddy(m_tuningGrid);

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
    layout->addWidget(m_testLabel);
    layout->addWidget(m_testGrid);
    layout->addWidget(m_tuningLabel);
    layout->addWidget(m_tuningGrid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    retranslate();
    // Registered here and removed in the destructor; the two calls must stay paired, or the editor
    // would call a destroyed page.
    context().features.addListener(this);
    // Lock mode protects these pairs as it does every other setting.
    if (context().settings.lock) {
        m_testModel->setEditable(false);
        m_testGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

FrmTestFre::~FrmTestFre()
{
    context().features.removeListener(this);
}

// Pair counts from one and indexes testPairs at pair - 1. Column 1 selects the first frequency and
// any other column the second.
QString FrmTestFre::cellText(int pair, int column) const
{
    const TestFreqPair &p = context().ws.doc.testPairs[size_t(pair - 1)];
    // A damaged text shows as nothing, never as a message per cell.
    const QString stored = column == 1 ? p.columnOneFre : p.columnTwoFre;
    // The band's rules turn the stored text into its shown form; this is computed even when the
    // stored text then shows as empty.
    const QString shown = FreqRules(context().ws.band).freToShow(stored);
    return isNumeric(stored.trimmed()) ? shown : QString();
}

void FrmTestFre::store(int pair, int column, const QString &entry)
{
    // An empty editor empties the field; anything else is brought into the
    // band (one warning when it moves) and stored as eight digits.
    QString stored;
    // A whitespace-only entry counts as empty and clears the field.
    if (!entry.trimmed().isEmpty()) {
        const FreqRules rules(context().ws.band, &context().prompt);
        stored = rules.showToFre(rules.checkFre(entry, true));
    }
    // The one-based pair goes straight to the feature editor, matching cellText's numbering.
    context().features.setTestFrequency(pair, column, stored);
}

void FrmTestFre::enterPressed(const QString &entry)
{
    // With no current cell, Enter acts as if on row 0, column 1. Example: on row 10, column 2, the
    // next cell is (10 + 1) % 11 = 0, so row 0, column 1.
    const QModelIndex current = m_testGrid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 1;
    // An empty first column goes down; otherwise on to the right, and from
    // the last column to the first of the next row; the last row wraps.
    if (column == 1 && entry.isEmpty())
        m_testGrid->enterCell((row + 1) % kTestPairs, 1);
    else if (column == 1)
        m_testGrid->enterCell(row, 2);
    else
        m_testGrid->enterCell((row + 1) % kTestPairs, 1);
}

// Pushes a value still in an open editor through store before the page is left.
void FrmTestFre::validateControls()
{
    m_testGrid->commitOpenEditor();
}

void FrmTestFre::retranslate()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(19000));
    m_testLabel->setText(t.text(19001));
    m_tuningLabel->setText(t.text(19002));
    // Both grids share the same three headers and the same sizes: a 33-pixel row height and
    // 20-pixel header, with columns of 33, 100 and 100 pixels.
    const QStringList headers = {t.text(19003), t.text(19004), t.text(19005)};
    for (FrequencyGridModel *m : {m_testModel, m_tuningModel})
        m->setHeaders(headers);
    for (FrequencyGridView *g : {m_testGrid, m_tuningGrid})
        g->setGeometryHints(px(500), px(300), {px(500), px(1500), px(1500)});
    m_testGrid->setAccessibleName(t.text(19001));
    m_testGrid->horizontalHeader()->setAccessibleName(t.text(19001));
    m_tuningGrid->setAccessibleName(t.text(19002));
    m_tuningGrid->horizontalHeader()->setAccessibleName(t.text(19002));
    m_help->setText(t.text(9025));
    m_close->setText(t.text(9023));
    // Read back after setText so the accessible names follow the current language.
    m_help->setAccessibleName(m_help->text());
    m_close->setAccessibleName(m_close->text());
    setAccessibleName(windowTitle());
}

// Both grids read from the same testPairs array, so either change re-reads both in full.
void FrmTestFre::recordChanged(FeatureRecord record)
{
    if (record == FeatureRecord::TestFreqs) {
        m_testModel->reShowAll();
        m_tuningModel->reShowAll();
    }
}

void FrmTestFre::closeEvent(QCloseEvent *event)
{
    if (!context().editor.replacingDocument())
        validateControls();
    Page::closeEvent(event);
}

} // namespace m52t::gui
