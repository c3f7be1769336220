/*
 * Builds the keys page: two group boxes, for PF1 and PF2, each with a long-press and a short-press
 * function list, plus press-time lists for the side keys and the alarm key. Each function list
 * keeps the function number as item data and offers only what keyBoxFunctions gives for that box.
 * A pick goes through setKeyFunction, which may store another function; the box then moves to that
 * one. showRecord selects every stored value and runs the pick handlers again, so the document
 * holds what the boxes show.
 */
#include "features/ui/frm_key.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

using Box = FeatureEditor::KeyBox;

// The Combo1 and Label1 array indices of the two time lists.
constexpr int kTimeBoxes[] = {9, 10}; // Combo1(9) side keys, Combo1(10) alarm key

QComboBox *listBox(QWidget *parent, const QString &name)
{
    QComboBox *c = newComboBox(parent, name);
    c->setMaxVisibleItems(23);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return c;
}

QLabel *rightLabel(QWidget *parent, const QString &name)
{
    QLabel *l = newLabel(parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

FrmKey::FrmKey(AppContext &ctx, Shell &shell, QWidget *parent)
    : FeaturePage(ctx, shell, QLatin1String(pages::kKeys), 3400, parent)
{
    buildUi();
    applyTexts();
    showRecord();
    finishLoad();
}

void FrmKey::buildUi()
{
    m_functions = newComboBox(this, QStringLiteral("Combo2"));
    m_functions->hide();

    QList<QWidget *> chain;
    auto *frames = new QHBoxLayout;
    for (int pf = 0; pf < 2; ++pf) {
        m_frames[pf] = new QGroupBox(this);
        m_frames[pf]->setObjectName(arrayName(QStringLiteral("Frame1"), pf));
        auto *grid = new QGridLayout(m_frames[pf]);
        for (int press = 0; press < 2; ++press) {
            // Box numbers run PF1 long 0, PF1 short 1, PF2 long 2, PF2 short 3; for example pf 1,
            // press 0 gives box 2, named Combo1(2).
            const int box = pf * 2 + press; // long, short
            m_keyLabels[box] = rightLabel(m_frames[pf], arrayName(QStringLiteral("Label1"), box));
            m_keys[box] = listBox(m_frames[pf], arrayName(QStringLiteral("Combo1"), box));
            m_keyLabels[box]->setBuddy(m_keys[box]);
            grid->addWidget(m_keyLabels[box], press, 0);
            grid->addWidget(m_keys[box], press, 1);
            // activated fires only on user choices; showRecord calls keyPicked itself.
            connect(m_keys[box], &QComboBox::activated, this, [this, box] { keyPicked(box); });
            chain << m_keys[box];
        }
        grid->setColumnStretch(1, 1);
        frames->addWidget(m_frames[pf], 1);
    }

    auto *times = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        m_timeLabels[i] = rightLabel(this, arrayName(QStringLiteral("Label1"), kTimeBoxes[i]));
        m_times[i] = listBox(this, arrayName(QStringLiteral("Combo1"), kTimeBoxes[i]));
        m_timeLabels[i]->setBuddy(m_times[i]);
        times->addWidget(m_timeLabels[i], i, 0);
        times->addWidget(m_times[i], i, 1);
        // Index 1 is the alarm key; index 0 is the side keys.
        const bool alarmKey = i == 1;
        connect(m_times[i], &QComboBox::activated, this,
                [this, alarmKey] { timePicked(alarmKey); });
        chain << m_times[i];
    }
    // The empty column 2 takes the extra width, so the time lists do not stretch across the page.
    times->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addSpacing(8);
    layout->addLayout(times);
    layout->addStretch(1);
    layout->addLayout(buttonRow());
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FrmKey::applyTexts()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(25000));
    // The names are indexed by function number; names.value(f) gives an empty string for a number
    // past the end.
    const QStringList names = FeatureEditor::keyFunctionNames(t);
    m_functions->clear();
    m_functions->addItems(names);
    m_functions->setAccessibleName(t.text(25000));
    for (int pf = 0; pf < 2; ++pf)
        m_frames[pf]->setTitle(t.text(25003 + pf));
    for (int box = 0; box < kKeyBoxes; ++box) {
        // Even boxes are long presses and odd boxes short presses, matching the numbering in
        // buildUi.
        const bool longPress = box % 2 == 0;
        m_keyLabels[box]->setText(t.text(longPress ? 25005 : 25006));
        // The same label sits in both frames: the name says which key.
        m_keys[box]->setAccessibleName(m_frames[box / 2]->title() + QLatin1Char(' ') +
                                       m_keyLabels[box]->text());
        m_keys[box]->clear();
        for (int f : FeatureEditor::keyBoxFunctions(Box(box)))
            m_keys[box]->addItem(names.value(f), f);
    }
    for (int i = 0; i < 2; ++i) {
        m_timeLabels[i]->setText(t.text(25001 + i));
        m_times[i]->setAccessibleName(m_timeLabels[i]->text());
        m_times[i]->clear();
        m_times[i]->addItems(FeatureEditor::keyPressTimeChoices());
    }
    applyButtonTexts();
    setAccessibleName(windowTitle());
}

void FrmKey::showRecord()
{
    for (int box = 0; box < kKeyBoxes; ++box) {
        // findData gives -1 when this box does not offer the stored function.
        const int at = m_keys[box]->findData(features().keyFunction(Box(box)));
        selectByIndex(m_keys[box], at);
        keyPicked(box);
    }
    for (int i = 0; i < 2; ++i) {
        selectByIndex(m_times[i], features().keyPressTimeIndex(i == 1));
        timePicked(i == 1);
    }
}

void FrmKey::keyPicked(int box)
{
    QComboBox *c = m_keys[box];
    // A box with no selection stores nothing.
    if (c->currentIndex() < 0)
        return;
    const int chosen = c->currentData().toInt();
    const int stored = features().setKeyFunction(Box(box), chosen);
    // When setKeyFunction stores another function, the box moves to that function's row.
    if (stored != chosen)
        selectByIndex(c, c->findData(stored));
}

void FrmKey::timePicked(bool alarmKey)
{
    // The index is the position in keyPressTimeChoices, the same for both time lists.
    features().setKeyPressTime(alarmKey, m_times[alarmKey ? 1 : 0]->currentIndex());
}

void FrmKey::retranslate()
{
    applyTexts();
    // applyTexts clears and refills every list, so showRecord must select the stored values again.
    showRecord();
    nameForAccessibility(this);
}

void FrmKey::recordChanged(FeatureRecord record)
{
    if (record == FeatureRecord::Keys)
        showRecord();
}

} // namespace m52t::gui
