/*
 * Builds the DTMF page: eight choice lists, a side-tone check box, the named code boxes, the
 * sixteen code memories and the ID code box, spread over three tabs. Each list pick, check click
 * and code keystroke calls the matching FeatureEditor setter at once. The ID code is stored only
 * when its box loses focus, finishes editing or the page is validated. showRecord loads the
 * document into the boxes and then writes back what each list, check and code box shows, so the
 * document and the page agree. The constructor has to run buildUi before applyTexts fills the
 * lists and showRecord selects in them.
 */
#include "features/ui/frm_dtmf.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

using List = FeatureEditor::DtmfList;

// The lists in DtmfList order, by the names of their boxes and labels.
const struct {
    const char *box;
    const char *label;
    // index is the array index that arrayName appends to both base names, so {"Combo2", "Label2",
    // 4, ...} names Combo2(4) and Label2(4); text is the language text number of the label.
    int index;
    int text;
} kListControls[] = {
    {"Combo1", "Label1", 0, 18005}, {"Combo1", "Label1", 1, 18006}, {"Combo1", "Label1", 2, 18007},
    {"Combo1", "Label1", 3, 18008}, {"Combo1", "Label1", 4, 18009}, {"Combo2", "Label2", 1, 18011},
    {"Combo2", "Label2", 4, 18014}, {"Combo2", "Label2", 5, 18015},
};

// The characters each code box or the ID box accepts, handed to newLineEdit: codes take the
// sixteen DTMF keys, the ID takes digits only.
const QString kCodeKeys = QStringLiteral("0123456789ABCD*#");
const QString kIdKeys = QStringLiteral("0123456789");
constexpr int kMaxCodeLength = 16;
constexpr int kMaxIdLength = 10;

// Right-aligned so every label sits flush against its box in the grid's first column.
QLabel *rightLabel(QWidget *parent, const QString &name)
{
    QLabel *l = newLabel(parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// Order matters: applyTexts fills the lists that buildUi creates, showRecord selects in the filled
// lists, and finishLoad runs last.
FrmDTMF::FrmDTMF(AppContext &ctx, Shell &shell, QWidget *parent)
    : FeaturePage(ctx, shell, QLatin1String(pages::kDtmf), 3300, parent)
{
    buildUi();
    applyTexts();
    showRecord();
    finishLoad();
}

FrmDTMF::~FrmDTMF()
{
    // Nothing the boxes do while they are taken down reaches the document.
    m_closing = true;
    detachChildren(this);
}

void FrmDTMF::buildUi()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The tab pages start without a parent; addTab reparents each one to the tab widget.
    auto *basic = new QWidget;
    auto *call = new QWidget;
    auto *memories = new QWidget;
    m_tabs->addTab(basic, QString());
    m_tabs->addTab(call, QString());
    m_tabs->addTab(memories, QString());

    // Each list takes its names from kListControls in DtmfList order; for example i = 5 gives
    // Combo2(1) and Label2(1).
    for (int i = 0; i < kLists; ++i) {
        const auto &c = kListControls[i];
        m_listLabels[i] = rightLabel(this, arrayName(QLatin1String(c.label), c.index));
        m_lists[i] = newComboBox(this, arrayName(QLatin1String(c.box), c.index));
        m_lists[i]->setMaxVisibleItems(17);
        m_lists[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_lists[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_listLabels[i]->setBuddy(m_lists[i]);
        // activated fires only on a user choice, so selections made by showRecord do not call
        // listPicked.
        connect(m_lists[i], &QComboBox::activated, this, [this, i] { listPicked(i); });
    }
    m_sideTone = newCheckBox(this, QStringLiteral("Check1"));
    // clicked fires only on a user toggle, not on setCheckValue in showRecord.
    connect(m_sideTone, &QCheckBox::clicked, this,
            [this](bool on) { features().setDtmfSideTone(on); });

    // Slots before kFirstCodeMemory are named Label3/Text1 with the slot as index. Later slots are
    // named Label4/Text2 and counted from the first memory, so slot kFirstCodeMemory + 2 becomes
    // Text2(2).
    for (int slot = 0; slot < FeatureEditor::kDtmfCodes; ++slot) {
        const bool memory = slot >= FeatureEditor::kFirstCodeMemory;
        const int index = memory ? slot - FeatureEditor::kFirstCodeMemory : slot;
        m_codeLabels[slot] = rightLabel(
            this, arrayName(memory ? QStringLiteral("Label4") : QStringLiteral("Label3"), index));
        m_codes[slot] = newLineEdit(
            this, arrayName(memory ? QStringLiteral("Text2") : QStringLiteral("Text1"), index),
            kCodeKeys, true);
        m_codes[slot]->setMaxLength(kMaxCodeLength);
        m_codes[slot]->setContextMenuPolicy(Qt::NoContextMenu);
        m_codes[slot]->setDragEnabled(false);
        m_codes[slot]->setAcceptDrops(false);
        m_codeLabels[slot]->setBuddy(m_codes[slot]);
        // textEdited fires only on user edits, so the setText calls in showRecord and codeEdited
        // do not run codeEdited again.
        connect(m_codes[slot], &QLineEdit::textEdited, this, [this, slot] { codeEdited(slot); });
    }
    // Wide enough for sixteen '8' characters plus 16 pixels. Every code box and the ID box share
    // this width, so they line up across the tabs.
    const int codeWidth =
        m_codes[0]->fontMetrics().horizontalAdvance(QString(kMaxCodeLength, QLatin1Char('8'))) + 16;
    for (QLineEdit *e : m_codes)
        e->setMinimumWidth(codeWidth);

    m_idLabel = rightLabel(this, QStringLiteral("Label5"));
    m_idCode = newLineEdit(this, QStringLiteral("Text3"), kIdKeys);
    m_idCode->setMaxLength(kMaxIdLength);
    m_idCode->setContextMenuPolicy(Qt::NoContextMenu);
    m_idCode->setAcceptDrops(false);
    m_idCode->setMinimumWidth(codeWidth);
    m_idLabel->setBuddy(m_idCode);
    // The filter selects the whole ID on focus-in and commits it on focus-out.
    m_idCode->installEventFilter(this);
    connect(m_idCode, &QLineEdit::editingFinished, this, &FrmDTMF::commitIdCode);

    // Basic: timing, D key, side tone, PTT ID begin and end.
    auto *basicGrid = new QGridLayout(basic);
    int row = 0;
    // Basic tab: the lists up to DKey, then the side-tone check under them with no label, then
    // code slots 0 and 1. The stretch row after the last row keeps all of them at the top.
    for (int i = 0; i <= int(List::DKey); ++i, ++row) {
        basicGrid->addWidget(m_listLabels[i], row, 0);
        basicGrid->addWidget(m_lists[i], row, 1);
    }
    basicGrid->addWidget(m_sideTone, row++, 1);
    for (int slot = 0; slot < 2; ++slot, ++row) {
        basicGrid->addWidget(m_codeLabels[slot], row, 0);
        basicGrid->addWidget(m_codes[slot], row, 1);
    }
    basicGrid->setRowStretch(row, 1);
    basicGrid->setColumnStretch(1, 1);

    // Call / remote control: call alert, group code, auto reset, ID, stun, kill.
    auto *callGrid = new QGridLayout(call);
    row = 0;
    // Call tab: the lists from CallAlert to AutoReset, the ID code, then the named code slots from
    // 2 up to the first memory.
    for (int i = int(List::CallAlert); i <= int(List::AutoReset); ++i, ++row) {
        callGrid->addWidget(m_listLabels[i], row, 0);
        callGrid->addWidget(m_lists[i], row, 1);
    }
    callGrid->addWidget(m_idLabel, row, 0);
    callGrid->addWidget(m_idCode, row++, 1);
    for (int slot = 2; slot < FeatureEditor::kFirstCodeMemory; ++slot, ++row) {
        callGrid->addWidget(m_codeLabels[slot], row, 0);
        callGrid->addWidget(m_codes[slot], row, 1);
    }
    callGrid->setRowStretch(row, 1);
    callGrid->setColumnStretch(1, 1);

    // Code memories 1..8 and 9..16 side by side.
    auto *memoryGrid = new QGridLayout(memories);
    memoryGrid->setColumnMinimumWidth(2, 16);
    // Memories 0 to 7 fill columns 0 and 1, and memories 8 to 15 fill columns 3 and 4, with column
    // 2 as a 16-pixel gap. For example m = 10 lands in row 2, column 3.
    for (int m = 0; m < 16; ++m) {
        const int slot = FeatureEditor::kFirstCodeMemory + m;
        const int column = m < 8 ? 0 : 3;
        memoryGrid->addWidget(m_codeLabels[slot], m % 8, column);
        memoryGrid->addWidget(m_codes[slot], m % 8, column + 1);
    }
    memoryGrid->setRowStretch(8, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttonRow());

    // The tab order follows the tabs' reading order: the tab strip, then the basic tab, the call
    // tab and the memories.
    QList<QWidget *> chain{m_tabs->tabBar()};
    for (int i = 0; i <= int(List::DKey); ++i)
        chain << m_lists[i];
    chain << m_sideTone << m_codes[0] << m_codes[1];
    for (int i = int(List::CallAlert); i <= int(List::AutoReset); ++i)
        chain << m_lists[i];
    chain << m_idCode << m_codes[2] << m_codes[3];
    for (int slot = FeatureEditor::kFirstCodeMemory; slot < FeatureEditor::kDtmfCodes; ++slot)
        chain << m_codes[slot];
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // Enter on the tab strip moves on as well.
    m_tabs->tabBar()->installEventFilter(new EnterAsTab(m_tabs->tabBar()));
}

void FrmDTMF::applyTexts()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(18000));
    for (int tab = 0; tab < 3; ++tab)
        m_tabs->setTabText(tab, t.text(18002 + tab));
    for (int i = 0; i < kLists; ++i) {
        m_listLabels[i]->setText(t.text(kListControls[i].text));
        // Clearing a list drops its selection, which is why retranslate follows applyTexts with
        // showRecord.
        m_lists[i]->clear();
        m_lists[i]->addItems(FeatureEditor::dtmfChoices(List(i), t));
        m_lists[i]->setAccessibleName(m_listLabels[i]->text());
    }
    m_sideTone->setText(t.text(18030));
    for (int slot = 0; slot < FeatureEditor::kDtmfCodes; ++slot) {
        // Named codes take texts 18016 onward by slot. Memories show only their number from 1, so
        // the slot at kFirstCodeMemory shows "1".
        if (slot < FeatureEditor::kFirstCodeMemory) {
            m_codeLabels[slot]->setText(t.text(18016 + slot));
            m_codes[slot]->setAccessibleName(m_codeLabels[slot]->text());
        } else {
            const QString number = QString::number(slot - FeatureEditor::kFirstCodeMemory + 1);
            m_codeLabels[slot]->setText(number);
            // "1".."16" alone would tell a screen reader little.
            m_codes[slot]->setAccessibleName(t.text(18004) + QLatin1Char(' ') + number);
        }
    }
    m_idLabel->setText(t.text(18022));
    m_idCode->setAccessibleName(m_idLabel->text());
    m_tabs->setAccessibleName(t.text(18000));
    applyButtonTexts();
    setAccessibleName(windowTitle());
}

void FrmDTMF::showRecord()
{
    FeatureEditor &f = features();
    for (int i = 0; i < kLists; ++i) {
        // The stored index is selected, then the box's current index is stored back, so the
        // document holds whatever the list ends up showing.
        selectByIndex(m_lists[i], f.dtmfListIndex(List(i)));
        f.setDtmfChoice(List(i), m_lists[i]->currentIndex());
    }
    // The side tone is read straight from the document, not through FeatureEditor, and is then
    // stored back like the lists.
    setCheckValue(m_sideTone, context().ws.doc.dtmf.sideTone);
    f.setDtmfSideTone(m_sideTone->isChecked());
    for (int slot = 0; slot < FeatureEditor::kDtmfCodes; ++slot) {
        m_codes[slot]->setText(f.dtmfCodeText(slot));
        f.setDtmfCode(slot, m_codes[slot]->text());
    }
    // The ID code is only shown here; it reaches the document through commitIdCode.
    m_idCode->setText(f.dtmfIdCodeText());
}

void FrmDTMF::listPicked(int list)
{
    // The current index is the position in dtmfChoices for this list, which is what setDtmfChoice
    // receives.
    features().setDtmfChoice(List(list), m_lists[list]->currentIndex());
}

void FrmDTMF::codeEdited(int slot)
{
    QLineEdit *box = m_codes[slot];
    // setDtmfCode returns the text it actually stored, which may differ from what was typed.
    const QString stored = features().setDtmfCode(slot, box->text());
    if (stored != box->text()) {
        // Only what can be stored stays in the box (an input method or a
        // drop can bring other characters).
        const int cursor = box->cursorPosition();
        box->setText(stored);
        // The cursor stays where it was, capped at the new length; for example a cursor at 5 in a
        // box now holding 3 characters moves to 3.
        box->setCursorPosition(qMin(cursor, int(stored.size())));
    }
}

void FrmDTMF::commitIdCode()
{
    // Skipped while the page is being destroyed, so focus-out from the dying box stores nothing.
    if (m_closing)
        return;
    const QString stored = features().setDtmfIdCode(m_idCode->text());
    if (stored != m_idCode->text())
        m_idCode->setText(stored);
}

void FrmDTMF::validateControls()
{
    // Stores any pending ID code by the same path used when the box is left.
    commitIdCode();
}

bool FrmDTMF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_idCode && !m_closing) {
        // The selection is deferred to the next event-loop turn. The line edit's own focus
        // handling, such as a mouse click placing the cursor, would otherwise undo it at once.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_idCode, &QLineEdit::selectAll);
        else if (event->type() == QEvent::FocusOut)
            commitIdCode();
    }
    // The event always passes on to the base filter; this filter never consumes it.
    return FeaturePage::eventFilter(watched, event);
}

void FrmDTMF::retranslate()
{
    // applyTexts refills the lists and leaves them without a selection; showRecord restores the
    // selections.
    applyTexts();
    showRecord();
    nameForAccessibility(this);
}

void FrmDTMF::recordChanged(FeatureRecord record)
{
    // Only a change to the DTMF record reloads the page.
    if (record == FeatureRecord::Dtmf)
        showRecord();
}

} // namespace m52t::gui
