/*
 * Shows the document's scan settings in a set of combos and one switch, and writes every pick
 * through the feature editor. showRecord selects each box from the document and writes the shown
 * value back. It then rebuilds the revert list for the current priority mode and applies enabling
 * and the lock. Every pick stores its field and then calls showRecord, so dependent boxes follow
 * at once. m_showing makes any re-entry during showRecord a no-op, whether from a pick or from
 * recordChanged. The page registers with both context().editor and context().features and removes
 * itself from both in its destructor.
 */
#include "features/ui/frm_scan.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "features/page_rules.h"
#include "features/ui/channel_ref_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

using ScanField = FeatureEditor::ScanField;

constexpr int kHelpContext = 3500;

// These values index m_combos and match the Combo1 and Label1 numbers. The four time boxes,
// LookBackA..TxResume, are contiguous, so combo - LookBackA indexes kTimes.
enum Combo {
    ScanMode,
    PriorityMode,
    Priority1Group,
    Priority1Position,
    Priority2Group,
    Priority2Position,
    Revert,
    LookBackA,
    LookBackB,
    RxResume,
    TxResume
};

// The time boxes: their field and list; the first entry stores `first`.
struct TimeList {
    ScanField field;
    ScanList list;
    int first;
};
// For example, look-back entry 0 stores 5 and entry 3 stores 8; resume delay entry 0 stores 1.
const TimeList kTimes[] = {{ScanField::LookBackA, ScanList::LookBack, 5},
                           {ScanField::LookBackB, ScanList::LookBack, 5},
                           {ScanField::RxResumeDelay, ScanList::ResumeDelay, 1},
                           {ScanField::TxResumeDelay, ScanList::ResumeDelay, 1}};

} // namespace

FrmScan::FrmScan(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kScan), parent)
{
    buildUi();
    applyTexts();
    ctx.editor.addListener(this);
    ctx.features.addListener(this);
    showRecord();
}

FrmScan::~FrmScan()
{
    context().editor.removeListener(this);
    context().features.removeListener(this);
}

void FrmScan::buildUi()
{
    for (int i = 0; i < kCombos; ++i) {
        QComboBox *box = newComboBox(this, arrayName(QStringLiteral("Combo1"), i));
        box->setMaxVisibleItems(16);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::activated, this, [this, i] { picked(i); });
        m_combos[i] = box;
        // The position boxes get no label; their group's label names the whole row.
        if (i == Priority1Position || i == Priority2Position)
            continue;
        QLabel *label = newLabel(this, arrayName(QStringLiteral("Label1"), i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        m_labels[i] = label;
    }
    for (int i = 0; i < 2; ++i)
        m_separators[i] =
            newLabel(this, arrayName(QStringLiteral("Label2"), i), QStringLiteral("-"));
    m_entryTone = newCheckBox(this, QStringLiteral("Check1"));
    connect(m_entryTone, &QCheckBox::clicked, this, [this](bool on) {
        context().features.setScanField(ScanField::ScanEntryTone, on ? 1 : 0);
        // Stores the value, then redisplays so the record and the screen agree.
        showRecord();
    });
    m_revertAll = newComboBox(this, QStringLiteral("Combo2"));
    // Hidden holder of the full revert list; showRevert copies texts from it by index.
    m_revertAll->hide();

    m_helpButton = newPushButton(this, QStringLiteral("CommandHelp"));
    m_helpButton->setAutoDefault(false);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { shell().showHelp(kHelpContext); });
    m_closeButton = newPushButton(this, QStringLiteral("CommandClose"));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Label and box in two columns; a priority channel's group and position
    // share a row, joined by "-".
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setColumnStretch(2, 1);
    int row = 0;
    // Puts the group box, the "-" and the position box in one widget; this relies on each position
    // directly following its group in Combo.
    const auto channelRow = [this](int group, int separator) {
        auto *w = new QWidget(this);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_combos[group]);
        h->addWidget(m_separators[separator]);
        h->addWidget(m_combos[group + 1]);
        h->addStretch(1);
        return w;
    };
    // The position boxes are missing from this list because they ride in their group's row; the
    // nine rows are 0..8 and the switch goes in row 9.
    for (int i : {ScanMode, PriorityMode, Priority1Group, Priority2Group, Revert, LookBackA,
                  LookBackB, RxResume, TxResume}) {
        fields->addWidget(m_labels[i], row, 0);
        if (i == Priority1Group)
            fields->addWidget(channelRow(Priority1Group, 0), row, 1);
        else if (i == Priority2Group)
            fields->addWidget(channelRow(Priority2Group, 1), row, 1);
        else
            fields->addWidget(m_combos[i], row, 1);
        ++row;
    }
    fields->addWidget(m_entryTone, row, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);

    QList<QWidget *> chain;
    // Tab follows the Combo order, so each position comes right after its group.
    for (QComboBox *box : m_combos)
        chain << box;
    chain << m_entryTone << m_helpButton << m_closeButton;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    EnterAsTab::install(this);
}

void FrmScan::applyTexts()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(26000));
    const struct {
        int combo;
        int text;
    } captions[] = {{ScanMode, 26001},       {PriorityMode, 26002}, {Priority1Group, 26003},
                    {Priority2Group, 26004}, {Revert, 26005},       {LookBackA, 26006},
                    {LookBackB, 26007},      {RxResume, 26008},     {TxResume, 26009}};
    for (const auto &c : captions) {
        m_labels[c.combo]->setText(t.text(c.text));
        m_combos[c.combo]->setAccessibleName(t.text(c.text));
    }
    m_entryTone->setText(t.text(26010));
    m_entryTone->setAccessibleName(m_entryTone->text());
    m_helpButton->setText(t.text(9025));
    m_closeButton->setText(t.text(9023));
    m_helpButton->setAccessibleName(m_helpButton->text());
    m_closeButton->setAccessibleName(m_closeButton->text());
    // The boxes of a priority channel are its group and its channel.
    for (int group : {Priority1Group, Priority2Group}) {
        const QString channel = m_labels[group]->text();
        m_combos[group]->setAccessibleName(channel + QLatin1Char(' ') + t.text(15029));
        m_combos[group + 1]->setAccessibleName(channel + QLatin1Char(' ') + t.text(15001));
    }
    m_revertAll->setAccessibleName(t.text(26005));
    setAccessibleName(windowTitle());
    // The lists are refilled on every language change; the revert box is filled separately by
    // showRevert.
    fillLists();
}

void FrmScan::fillLists()
{
    const LanguageTexts &t = context().texts;
    setItems(m_combos[ScanMode], scanChoices(ScanList::ScanMode, t));
    setItems(m_combos[PriorityMode], scanChoices(ScanList::PriorityMode, t));
    setItems(m_revertAll, scanChoices(ScanList::RevertAll, t));
    for (int i = 0; i < 4; ++i)
        setItems(m_combos[LookBackA + i], scanChoices(kTimes[i].list, t));
}

void FrmScan::retranslate()
{
    applyTexts();
    showRecord();
}

void FrmScan::showRecord()
{
    // Stops re-entry while a redisplay is already running.
    if (m_showing)
        return;
    m_showing = true;
    FeatureEditor &f = context().features;
    const ScanSettings &s = context().ws.doc.scan;

    selectByIndex(m_combos[ScanMode], s.scanMode);
    // Stores the index actually shown, so the record matches the box.
    f.setScanField(ScanField::ScanMode, m_combos[ScanMode]->currentIndex());
    selectByIndex(m_combos[PriorityMode], s.priorityMode);
    f.setScanField(ScanField::PriorityMode, m_combos[PriorityMode]->currentIndex());

    // Passes the stored group and channel of priority 1 and the two setters that store its group
    // and position.
    showChannelRef(
        f, m_combos[Priority1Group], m_combos[Priority1Position], s.priority1Group,
        s.priority1Channel, [&f](int g) { f.setPriorityGroup(1, g); },
        [&f](int p) { f.setPriorityPosition(1, p); });
    showChannelRef(
        f, m_combos[Priority2Group], m_combos[Priority2Position], s.priority2Group,
        s.priority2Channel, [&f](int g) { f.setPriorityGroup(2, g); },
        [&f](int p) { f.setPriorityPosition(2, p); });

    showRevert();

    const quint8 times[] = {s.lookBackA, s.lookBackB, s.rxResumeDelay, s.txResumeDelay};
    for (int i = 0; i < 4; ++i) {
        QComboBox *box = m_combos[LookBackA + i];
        // The list starts at `first`. For example, a stored lookBackA of 7 selects entry 2, and
        // then 2 + 5 = 7 is stored back.
        selectByIndex(box, times[i] - kTimes[i].first);
        f.setScanField(kTimes[i].field, box->currentIndex() + kTimes[i].first);
    }
    setCheckValue(m_entryTone, s.scanEntryTone);
    f.setScanField(ScanField::ScanEntryTone, m_entryTone->isChecked() ? 1 : 0);

    // applyLock runs after applyEnabling, so its state is the one that remains.
    applyEnabling();
    applyLock();
    m_showing = false;
}

void FrmScan::showRevert()
{
    // The box offers the entries of the priority mode; each entry carries its
    // index in the full list, which is what is stored.
    const ScanSettings &s = context().ws.doc.scan;
    // Full-list indexes offered for the current priority mode.
    const QVector<int> offered = FeatureEditor::revertChoices(s.priorityMode);
    QStringList items;
    for (int i : offered)
        items << itemTextAt(m_revertAll, i);
    QComboBox *box = m_combos[Revert];
    setItems(box, items);
    for (int i = 0; i < offered.size(); ++i)
        box->setItemData(i, offered[i]);
    // For example, if {0, 2} is offered and 2 is stored, entry 1 is selected and 2 is stored back.
    // If the stored value is not offered, indexOf gives -1 and 0 is stored.
    selectByIndex(box, offered.indexOf(s.revertChannel));
    context().features.setScanField(ScanField::RevertChannel,
                                    box->currentIndex() >= 0 ? box->currentData().toInt() : 0);
}

void FrmScan::applyEnabling()
{
    const ScanSettings &s = context().ws.doc.scan;
    // Only scan mode 1 enables the other boxes and the switch; any other mode disables them all.
    const bool on = s.scanMode == 1;
    for (int i = PriorityMode; i < kCombos; ++i)
        m_combos[i]->setEnabled(on);
    m_entryTone->setEnabled(on);
    if (!on)
        return;
    // Priority mode 1 enables priority 1 only, mode 2 priority 2 only, mode 3 both, and any other
    // mode neither.
    const bool first = s.priorityMode == 1 || s.priorityMode == 3;
    const bool second = s.priorityMode == 2 || s.priorityMode == 3;
    m_combos[Priority1Group]->setEnabled(first);
    m_combos[Priority1Position]->setEnabled(first);
    m_combos[Priority2Group]->setEnabled(second);
    m_combos[Priority2Position]->setEnabled(second);
}

void FrmScan::picked(int combo)
{
    if (m_showing)
        return;
    FeatureEditor &f = context().features;
    QComboBox *box = m_combos[combo];
    const int index = box->currentIndex();
    switch (combo) {
    case ScanMode: f.setScanField(ScanField::ScanMode, index); break;
    case PriorityMode: f.setScanField(ScanField::PriorityMode, index); break;
    case Priority1Group: f.setPriorityGroup(1, shownNumber(box)); break;
    case Priority1Position: f.setPriorityPosition(1, shownNumber(box)); break;
    case Priority2Group: f.setPriorityGroup(2, shownNumber(box)); break;
    case Priority2Position: f.setPriorityPosition(2, shownNumber(box)); break;
    case Revert:
        // Stores the full-list index carried in the entry's data, not the position in the box.
        f.setScanField(ScanField::RevertChannel, index >= 0 ? box->currentData().toInt() : 0);
        break;
    default: {
        // The default branch covers the four time boxes.
        const TimeList &time = kTimes[combo - LookBackA];
        // With nothing selected, nothing is stored.
        if (index >= 0)
            f.setScanField(time.field, index + time.first);
        break;
    }
    }
    // Redisplays after every pick, so enabling and the revert entries follow the new value.
    showRecord();
}

void FrmScan::recordChanged(FeatureRecord record)
{
    if (record == FeatureRecord::Scan)
        showRecord();
}

void FrmScan::ReshowByCh()
{
    showRecord();
}

void FrmScan::keyPressEvent(QKeyEvent *event)
{
    // F1 without modifiers opens the same help as the Help button; every other key goes to Page.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        shell().showHelp(kHelpContext);
        return;
    }
    Page::keyPressEvent(event);
}

} // namespace m52t::gui
