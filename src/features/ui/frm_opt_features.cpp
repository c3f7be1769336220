/*
 * Builds a page of labelled drop-down lists and switches for optional features, fills them from
 * language texts and the feature record, and stores each user pick through the feature editor
 * under the control's id. The constructor runs buildUi, applyTexts, showRecord and finishLoad in
 * that order. The widgets must exist before texts fill their entries, and the entries must exist
 * before showRecord can select a stored index. The voice prompt row shows Combo2, a two-entry box;
 * a pick there is matched by text onto the hidden full list, and that list's index is what gets
 * stored.
 */
#include "features/ui/frm_opt_features.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

// Rows of the two columns of lists, by id; the voice prompt row shows Combo2.
constexpr int kLeftColumn[] = {0, 1, 11, 2, 3, 10};
// Together the two arrays hold 0..11 once each, so with six rows per column every list gets
// exactly one grid cell.
constexpr int kRightColumn[] = {4, 5, 6, 7, 8, 9};

} // namespace

FrmOptFeatures::FrmOptFeatures(AppContext &ctx, Shell &shell, QWidget *parent)
    : FeaturePage(ctx, shell, QLatin1String(pages::kOptFeatures), 3200, parent)
{
    buildUi();
    applyTexts();
    showRecord();
    finishLoad();
}

void FrmOptFeatures::buildUi()
{
    for (int i = 0; i < FeatureEditor::kOptLists; ++i) {
        m_labels[i] = newLabel(this, arrayName(QStringLiteral("Label1"), i));
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_lists[i] = newComboBox(this, arrayName(QStringLiteral("Combo1"), i));
        m_lists[i]->setMaxVisibleItems(17);
        m_lists[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_lists[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_labels[i]->setBuddy(m_lists[i]);
        // activated fires only on a user's choice, not on setCurrentIndex, so the selections made
        // in showRecord do not come back through listPicked.
        connect(m_lists[i], &QComboBox::activated, this, [this, i] { listPicked(i); });
    }
    // The voice prompt row: Combo1(1) holds the full list and the stored
    // value; Combo2, in its place, offers what the user may choose.
    m_voicePrompt = newComboBox(this, QStringLiteral("Combo2"));
    m_voicePrompt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_voicePrompt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The full list stays in m_lists and still gets its items and selection, but it is hidden;
    // place() puts m_voicePrompt in its grid cell instead.
    m_lists[FeatureEditor::OptVoicePrompt]->hide();
    m_labels[FeatureEditor::OptVoicePrompt]->setBuddy(m_voicePrompt);
    connect(m_voicePrompt, &QComboBox::activated, this, &FrmOptFeatures::voicePromptPicked);

    for (int i = 0; i < FeatureEditor::kOptChecks; ++i) {
        m_checks[i] = newCheckBox(this, arrayName(QStringLiteral("Check1"), i));
        connect(m_checks[i], &QCheckBox::clicked, this, [this, i] { checkClicked(i); });
    }

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    // Column 2 stays empty as a gap of at least 16 px between the left pair (columns 0 and 1) and
    // the right pair (columns 3 and 4).
    fields->setColumnMinimumWidth(2, 16);
    // Collects the focus order: the left column top to bottom, then the right column, then the
    // switches row by row.
    QList<QWidget *> chain;
    const auto place = [&](int id, int row, int column) {
        QComboBox *box = id == FeatureEditor::OptVoicePrompt ? m_voicePrompt : m_lists[id];
        fields->addWidget(m_labels[id], row, column);
        fields->addWidget(box, row, column + 1);
        chain << box;
    };
    for (int row = 0; row < 6; ++row)
        place(kLeftColumn[row], row, 0);
    for (int row = 0; row < 6; ++row)
        place(kRightColumn[row], row, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(4, 1);

    // The switches in two columns, VOX first.
    auto *checks = new QGridLayout;
    checks->setHorizontalSpacing(24);
    for (int i = 0; i < FeatureEditor::kOptChecks; ++i) {
        // Two switches per row. For example, switch 5 lands in row 2, column 1, and switch 0 sits
        // top-left.
        checks->addWidget(m_checks[i], i / 2, i % 2);
        chain << m_checks[i];
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(checks);
    layout->addStretch(1);
    layout->addLayout(buttonRow());
    // Each call links one widget to the next, so Tab follows the chain rather than the order in
    // which the widgets were created.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FrmOptFeatures::applyTexts()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(16000));
    for (int i = 0; i < FeatureEditor::kOptLists; ++i) {
        m_labels[i]->setText(t.text(16001 + i));
        // Clearing first keeps a language change from appending a second copy of the entries; it
        // also drops the selection, which is why retranslate calls showRecord afterwards.
        m_lists[i]->clear();
        m_lists[i]->addItems(FeatureEditor::optChoices(i, t));
        m_lists[i]->setAccessibleName(m_labels[i]->text());
    }
    m_voicePrompt->clear();
    m_voicePrompt->addItems({t.text(16040), t.text(16043)});
    m_voicePrompt->setAccessibleName(m_labels[FeatureEditor::OptVoicePrompt]->text());
    // All switches but the last take consecutive texts from 16020; the last one takes text 16036
    // on its own.
    for (int i = 0; i < FeatureEditor::kOptChecks - 1; ++i)
        m_checks[i]->setText(t.text(16020 + i));
    m_checks[FeatureEditor::kOptChecks - 1]->setText(t.text(16036));
    applyButtonTexts();
    setAccessibleName(windowTitle());
}

void FrmOptFeatures::showRecord()
{
    FeatureEditor &f = features();
    for (int i = 0; i < FeatureEditor::kOptLists; ++i) {
        selectByIndex(m_lists[i], f.optListIndex(i));
        // Storing the box's index, rather than the raw stored value, keeps the record equal to
        // what the box actually shows.
        f.saveOptFeat(i, m_lists[i]->currentIndex());
    }
    // Combo2 shows the stored prompt when it offers it, else its first entry,
    // and passes that on as a pick.
    selectByText(m_voicePrompt, m_lists[FeatureEditor::OptVoicePrompt]->currentText());
    // Called directly because a programmatic selection emits no activated signal; this is the step
    // that copies Combo2's entry onto the hidden full list and stores it.
    voicePromptPicked();
    for (int i = 0; i < FeatureEditor::kOptChecks; ++i) {
        const int id = FeatureEditor::kOptFirstCheck + i;
        setCheckValue(m_checks[i], f.optCheckValue(id));
        // What is shown is what is kept: a stray value above 1 is stored as off.
        f.saveOptFeat(id, m_checks[i]->isChecked());
    }
    // Runs after every switch has been set, so the VOX switch already holds its final state.
    updateVoxEnabling();
}

void FrmOptFeatures::listPicked(int id)
{
    features().saveOptFeat(id, m_lists[id]->currentIndex());
}

void FrmOptFeatures::voicePromptPicked()
{
    // With Combo2 empty or nothing selected, the stored value is left untouched.
    if (m_voicePrompt->currentIndex() < 0)
        return;
    QComboBox *full = m_lists[FeatureEditor::OptVoicePrompt];
    // Matching by text means the full list must contain Combo2's texts. For example, if Combo2
    // shows text 16043, the full list moves to the entry with that text, and listPicked stores
    // that entry's index.
    selectByText(full, m_voicePrompt->currentText());
    listPicked(FeatureEditor::OptVoicePrompt);
}

void FrmOptFeatures::checkClicked(int i)
{
    features().saveOptFeat(FeatureEditor::kOptFirstCheck + i, m_checks[i]->isChecked());
    // Only switch 0 (VOX) controls other widgets.
    if (i == 0)
        updateVoxEnabling();
}

void FrmOptFeatures::updateVoxEnabling()
{
    // The dependents are enabled only when VOX is checked and the settings lock is off; with VOX
    // on and the lock set, switch 1 and the level and delay lists are all disabled.
    const bool on = m_checks[0]->isChecked() && !context().settings.lock;
    m_checks[1]->setEnabled(on);
    m_lists[FeatureEditor::OptVoxLevel]->setEnabled(on);
    m_lists[FeatureEditor::OptVoxDelay]->setEnabled(on);
}

void FrmOptFeatures::retranslate()
{
    applyTexts();
    // The texts are applied first, because clearing the lists there loses their selection, and
    // showRecord then restores it.
    showRecord();
    nameForAccessibility(this);
}

void FrmOptFeatures::recordChanged(FeatureRecord record)
{
    // Changes to any other record are ignored.
    if (record == FeatureRecord::OptFeatures)
        showRecord();
}

} // namespace m52t::gui
