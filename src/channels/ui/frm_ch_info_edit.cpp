/*
 * Builds the channel edit dialog, draws one channel of the channel table into it and sends every
 * change the user makes through ChannelEditor::setCellData. The constructor builds the widgets,
 * sets their texts, fills the lists and then draws through SetGridEditData. That method picks the
 * position (from the shared ChannelPosition or from the dialog's own selectors) and calls fill,
 * which sets every control while m_filling is set and m_wandToSave is cleared, so changes made by
 * the code write nothing. The commit methods compare a box with the text last shown, write the new
 * value with m_writing set and then redraw. m_closing stops all writes once the dialog is closing
 * or being destroyed.
 */
#include "channels/ui/frm_ch_info_edit.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "channels/channel_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

// Character sets for the key filters. kShift adds the sign characters so the TX box can take a
// signed offset.
const QString kDigits = QStringLiteral("0123456789");
const QString kFrequency = QStringLiteral("0123456789.");
const QString kShift = QStringLiteral("0123456789.+-");
const QString kNameChars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Column codes of Combo2(0..10) and Check1(0..6).
constexpr int kComboCodes[] = {ColRxTone,    ColTxTone,   ColTxPower,  ColOptSignal,
                               ColPttId,     ColSpacing,  ColBusyLock, ColRevTalkSel,
                               ColAutoDial1, ColSigLogic, ColAutoDial2};
constexpr int kCheckCodes[] = {ColScanSkip, ColEncrypt, ColTxInhibit, ColTalkaround,
                               ColReverse,  ColWhisper, ColCompander};

// Indexes m_combos, m_comboLabels and kComboCodes in one order; for example BusyLock is 6, which
// maps to ColBusyLock.
enum Combo {
    RxTone,
    TxTone,
    Power,
    OptSignal,
    PttId,
    Spacing,
    BusyLock,
    RevTalk,
    AutoDial1,
    SigLogic,
    AutoDial2
};
// Indexes m_checks and kCheckCodes in one order; for example Reverse is 4, which maps to
// ColReverse.
enum Check {
    ScanSkip,
    Encrypt,
    TxInhibit,
    Talkaround,
    Reverse,
    Whisper,
    Compander
};

// Replaces every item of the list. Adding items to an empty QComboBox selects the first one, so
// callers choose the entry they want afterwards.
void refill(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
}

} // namespace

// buildUi must run first because the next steps set texts and items on its widgets. fillLists runs
// before the first draw so that fill has entries to select.
FrmCHInfoEdit::FrmCHInfoEdit(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kChannelEdit), parent)
{
    buildUi();
    applyTexts();
    fillLists();
    ctx.editor.addListener(this);
    ctx.features.addListener(this);
    connect(&ctx.channelPosition, &ChannelPosition::changed, this,
            [this] { SetGridEditData(true); });
    SetGridEditData(true);
}

FrmCHInfoEdit::~FrmCHInfoEdit()
{
    // The focus leaving a box while the window goes away writes nothing, and
    // nothing the widgets do while the base class takes them down may reach
    // this half-destroyed dialog.
    m_closing = true;
    context().editor.removeListener(this);
    context().features.removeListener(this);
    disconnect(&context().channelPosition, nullptr, this, nullptr);
    // Cuts every signal from a child to this dialog and removes every event filter, so a focus
    // change or editingFinished during teardown cannot call a member function.
    const auto children = findChildren<QObject *>();
    for (QObject *child : children) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

// Creates the widgets under their array-style object names, connects their signals, places them in
// a two-sided grid and sets the tab order.
void FrmCHInfoEdit::buildUi()
{
    const auto label = [this](const QString &name) {
        QLabel *l = newLabel(this, name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto combo = [this](const QString &name) {
        QComboBox *c = newComboBox(this, name);
        c->setMaxVisibleItems(16);
        // Every list as wide as its column, whatever it holds.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
        c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return c;
    };
    // The optional filter argument passes back the KeyFilter of the box, so its allowed characters
    // can change later (as m_txFilter does).
    const auto lineEdit = [this](const QString &name, const QString &allowed, bool upper,
                                 KeyFilter **filter = nullptr) {
        QLineEdit *e = newLineEdit(this, name, allowed, upper, filter);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this); // select-all on focus
        return e;
    };

    m_groupLabel = label(QStringLiteral("Label4"));
    m_groupCombo = combo(QStringLiteral("Combo4"));
    m_positionLabel = label(QStringLiteral("Label1"));
    m_positionCombo = combo(QStringLiteral("Combo1"));
    // Combo index 0..7 stands for group 1..8 and index 0..15 for position 1..16. m_group keeps the
    // index, and m_position is index + 1.
    for (int g = 1; g <= 8; ++g)
        m_groupCombo->addItem(QString::number(g));
    for (int p = 1; p <= 16; ++p)
        m_positionCombo->addItem(QString::number(p));
    m_groupLabel->setBuddy(m_groupCombo);
    m_positionLabel->setBuddy(m_positionCombo);
    // activated fires only on a pick by the user, never on setCurrentIndex, so the redraw in fill
    // does not call selectorPicked again.
    connect(m_groupCombo, &QComboBox::activated, this, &FrmCHInfoEdit::selectorPicked);
    connect(m_positionCombo, &QComboBox::activated, this, &FrmCHInfoEdit::selectorPicked);

    for (int i = 0; i < 4; ++i)
        m_textLabels[i] = label(arrayName(QStringLiteral("Label2"), i));
    m_rx = lineEdit(QStringLiteral("Text1"), kFrequency, false);
    // The TX box takes "+" and "-" as well while UseOffset is on (updateTxFilter).
    m_tx = lineEdit(QStringLiteral("Text2"), kFrequency, false, &m_txFilter);
    // Wide enough for a signed shift with six decimals, plus a margin.
    const int freqWidth = m_rx->fontMetrics().horizontalAdvance(QStringLiteral("+888.888888")) + 16;
    m_rx->setMinimumWidth(freqWidth);
    m_tx->setMinimumWidth(freqWidth);
    m_textLabels[0]->setBuddy(m_rx);
    m_textLabels[1]->setBuddy(m_tx);
    connect(m_rx, &QLineEdit::editingFinished, this, &FrmCHInfoEdit::commitRx);
    connect(m_tx, &QLineEdit::editingFinished, this, &FrmCHInfoEdit::commitTx);

    // Five one-character boxes, each taking upper-case letters and digits.
    for (int i = 0; i < kNameBoxes; ++i) {
        QLineEdit *box = lineEdit(arrayName(QStringLiteral("Text3"), i), kNameChars, true);
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
        // One character per box: each accepted one moves on.
        connect(box, &QLineEdit::textEdited, this, [this](const QString &text) {
            // Marks the name as changed by the user; commitName writes nothing unless this is set,
            // so leaving a box without typing stores no name.
            m_nameEdited = true;
            if (!text.isEmpty())
                focusNextChild();
        });
        connect(box, &QLineEdit::editingFinished, this, &FrmCHInfoEdit::commitName);
        m_name[i] = box;
    }
    m_textLabels[2]->setBuddy(m_name[0]);
    // Three digits at most; commitIdCode turns anything shorter into "000".
    m_idCode = lineEdit(QStringLiteral("Text4"), kDigits, false);
    m_idCode->setMaxLength(3);
    m_idCode->setFixedWidth(m_idCode->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                            16);
    m_textLabels[3]->setBuddy(m_idCode);
    connect(m_idCode, &QLineEdit::editingFinished, this, &FrmCHInfoEdit::commitIdCode);

    // Each list gets its label as buddy. The lambda captures the index, so comboPicked knows which
    // column code to write.
    for (int i = 0; i < kCombos; ++i) {
        m_comboLabels[i] = label(arrayName(QStringLiteral("Label3"), i));
        m_combos[i] = combo(arrayName(QStringLiteral("Combo2"), i));
        m_comboLabels[i]->setBuddy(m_combos[i]);
        connect(m_combos[i], &QComboBox::activated, this, [this, i] { comboPicked(i); });
    }
    // Hidden list that holds every busy-lock choice. fillBusyLock copies the subset the channel
    // can take into the visible list.
    m_busyMaster = combo(QStringLiteral("Combo3"));
    m_busyMaster->hide();
    for (int i = 0; i < kChecks; ++i) {
        m_checks[i] = newCheckBox(this, arrayName(QStringLiteral("Check1"), i));
        connect(m_checks[i], &QCheckBox::clicked, this, [this, i] { checkClicked(i); });
    }

    m_helpButton = newPushButton(this, QStringLiteral("CommandHelp"));
    m_helpButton->setAutoDefault(false);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { shell().showHelp(3100); });
    m_closeButton = newPushButton(this, QStringLiteral("CommandClose"));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Two columns of label and box; the frequencies and name first, then
    // the lists, then the switches.
    auto *fields = new QGridLayout;
    // Column 2 is an empty gap between the two sides. pair puts side 0 in columns 0 and 1 and side
    // 1 in columns 3 and 4, and only the box columns stretch.
    fields->setColumnMinimumWidth(2, 16);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(4, 1);
    int row = 0;
    const auto pair = [fields](int r, int side, QWidget *l, QWidget *w) {
        fields->addWidget(l, r, side * 3);
        fields->addWidget(w, r, side * 3 + 1);
    };
    const auto separator = [this, fields](int r) {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // Spans all five columns.
        fields->addWidget(line, r, 0, 1, 5);
    };
    pair(row, 0, m_groupLabel, m_groupCombo);
    pair(row++, 1, m_positionLabel, m_positionCombo);
    separator(row++);
    pair(row, 0, m_textLabels[0], m_rx);
    pair(row++, 1, m_textLabels[1], m_tx);
    auto *nameRow = new QWidget(this);
    auto *nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    for (QLineEdit *box : m_name)
        nameLayout->addWidget(box);
    nameLayout->addStretch(1);
    pair(row, 0, m_textLabels[2], nameRow);
    auto *idRow = new QWidget(this);
    auto *idLayout = new QHBoxLayout(idRow);
    idLayout->setContentsMargins(0, 0, 0, 0);
    idLayout->addWidget(m_idCode);
    idLayout->addStretch(1);
    pair(row++, 1, m_textLabels[3], idRow);
    separator(row++);
    // One row per entry: the left list and the right list. -1 leaves the right side empty, as in
    // the PttId row.
    const int order[][2] = {{RxTone, Power},     {TxTone, Spacing}, {OptSignal, BusyLock},
                            {SigLogic, RevTalk}, {PttId, -1},       {AutoDial1, AutoDial2}};
    for (const auto &pairOf : order) {
        for (int side = 0; side < 2; ++side)
            if (pairOf[side] >= 0)
                pair(row, side, m_comboLabels[pairOf[side]], m_combos[pairOf[side]]);
        ++row;
    }
    separator(row++);
    auto *checks = new QGridLayout;
    // Four switches per row; for example index 5 goes to row 1, column 1.
    for (int i = 0; i < kChecks; ++i)
        checks->addWidget(m_checks[i], i / 4, i % 4);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(checks);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Tab order as the boxes read, row by row.
    QList<QWidget *> chain{m_groupCombo, m_positionCombo, m_rx, m_tx};
    for (QLineEdit *box : m_name)
        chain << box;
    chain << m_idCode;
    for (const auto &pairOf : order)
        for (int side = 0; side < 2; ++side)
            if (pairOf[side] >= 0)
                chain << m_combos[pairOf[side]];
    for (QCheckBox *c : m_checks)
        chain << c;
    chain << m_helpButton << m_closeButton;
    // Links each widget to the next, which makes the chain one tab order.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    EnterAsTab::install(this);
}

// Takes every caption from the language table. The TX label depends on UseOffset, and the two
// auto-dial labels share one text with a " 1" or " 2" suffix.
void FrmCHInfoEdit::applyTexts()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(15000));
    m_groupLabel->setText(t.text(15029));
    m_positionLabel->setText(t.text(15001));
    m_textLabels[0]->setText(t.text(15002));
    m_textLabels[1]->setText(context().settings.habits.useOffset ? t.text(15100) : t.text(15003));
    m_textLabels[2]->setText(t.text(15004));
    m_textLabels[3]->setText(t.text(15021));
    const QString comboCaptions[kCombos] = {t.text(15005),
                                            t.text(15006),
                                            t.text(15007),
                                            t.text(15008),
                                            t.text(15009),
                                            t.text(15010),
                                            t.text(15011),
                                            t.text(15012),
                                            t.text(15013) + QStringLiteral(" 1"),
                                            t.text(15022),
                                            t.text(15013) + QStringLiteral(" 2")};
    for (int i = 0; i < kCombos; ++i)
        m_comboLabels[i]->setText(comboCaptions[i]);
    const QString checkCaptions[kChecks] = {t.text(15014), t.text(15015), t.text(15016),
                                            t.text(15017), t.text(15018), t.text(15019),
                                            t.text(15020)};
    for (int i = 0; i < kChecks; ++i)
        m_checks[i]->setText(checkCaptions[i]);
    m_helpButton->setText(t.text(9025));
    m_closeButton->setText(t.text(9023));

    // Names for screen readers: labels name their buddies; the name boxes
    // after the first and the hidden master list need their own.
    for (int i = 0; i < kNameBoxes; ++i)
        m_name[i]->setAccessibleName(t.text(15004) + QLatin1Char(' ') + QString::number(i + 1));
    m_busyMaster->setAccessibleName(t.text(15011));
    for (QCheckBox *c : m_checks)
        c->setAccessibleName(c->text());
    m_helpButton->setAccessibleName(m_helpButton->text());
    m_closeButton->setAccessibleName(m_closeButton->text());
    // m_name[0] is skipped so that its numbered name set above is not overwritten with the plain
    // name label.
    const auto labels = findChildren<QLabel *>();
    for (QLabel *l : labels)
        if (QWidget *buddy = l->buddy(); buddy && buddy != m_name[0])
            buddy->setAccessibleName(l->text());
    nameForAccessibility(this);
    setAccessibleName(windowTitle());
}

// The choices for the list's column code. The DTMF code memories of the document are passed for
// the auto-dial lists.
QStringList FrmCHInfoEdit::choices(int which) const
{
    return choiceTexts(kComboCodes[which], ChoiceStyle::Dialog, context().texts,
                       dialMemories(context().ws.doc));
}

void FrmCHInfoEdit::fillLists()
{
    // Writes are switched off while the lists are refilled, and the previous setting is restored,
    // so a call from inside fill keeps fill's setting.
    const bool wand = m_wandToSave;
    m_wandToSave = false;
    for (int i = 0; i < kCombos; ++i)
        refill(m_combos[i], choices(i));
    // The master list holds every busy-lock choice; the box shows those the
    // channel can take (fillBusyLock).
    refill(m_busyMaster, choices(BusyLock));
    // Starts with the first three choices; fillBusyLock narrows the list for each channel.
    refill(m_combos[BusyLock], choices(BusyLock).mid(0, 3));
    m_wandToSave = wand;
}

// Returns at once while a fill runs or the dialog is closing, so a redraw can never start inside
// another one.
void FrmCHInfoEdit::SetGridEditData(bool rIsGridChange)
{
    if (m_filling || m_closing)
        return;
    ChannelPosition &shared = context().channelPosition;
    // While this dialog pushes the position, the changed signal from ChannelPosition comes back
    // here; m_pushing makes that call return, so the dialog is drawn only once.
    if (rIsGridChange) {
        if (m_pushing)
            return; // the position is following this dialog
        m_group = shared.group();
        m_position = shared.position();
    } else {
        // An empty selector counts as group 0 or position 1, so m_group and m_position stay in
        // range.
        m_group = qMax(0, m_groupCombo->currentIndex());
        if (m_positionCombo->currentIndex() < 0)
            m_positionCombo->setCurrentIndex(0);
        m_position = m_positionCombo->currentIndex() + 1;
        m_pushing = true;
        shared.set(m_group, m_position);
        m_pushing = false;
    }
    fill();
}

// Sets every control from the table. m_filling and the cleared m_wandToSave keep those changes
// from being written back.
void FrmCHInfoEdit::fill()
{
    m_filling = true;
    m_wandToSave = false;
    m_groupCombo->setCurrentIndex(m_group);
    m_positionCombo->setCurrentIndex(m_position - 1);
    const int n = shownChannelNo();
    // The name and ID boxes are cleared only when the channel number changes, so text typed for a
    // channel survives a redraw of the same channel.
    if (n != m_shownNo) {
        // Name and ID code are kept nowhere: a new channel starts blank.
        for (QLineEdit *box : m_name)
            box->clear();
        m_idCode->clear();
        m_shownId.clear();
        m_nameEdited = false;
        m_shownNo = n;
    }

    ChannelTable &table = context().ws.doc.channels;
    const FreqRules shown(context().ws.band); // no message box while drawing
    const ChannelRecord *r = table.byNumber(n);
    const QString rx = r ? shown.freToShow(r->rxFre) : QString();
    int busyShown = -1;
    // An empty RX text means there is no channel at this position.
    if (rx.isEmpty()) {
        showEmpty();
    } else {
        // The record is looked up again, so the values shown are those after the busy lock was
        // normalised.
        context().editor.normalizeBusyLock(n);
        r = table.byNumber(n);
        m_rx->setEnabled(true);
        m_rx->setText(rx);
        m_shownRx = rx;
        const QString tx = shown.txFreShow(*r, context().settings.habits.useOffset);
        m_tx->setEnabled(true);
        m_tx->setText(tx);
        m_shownTx = tx;
        updateTxFilter();
        for (int i = 0; i < kCombos; ++i) {
            QComboBox *c = m_combos[i];
            c->setEnabled(true);
            if (i == BusyLock) {
                busyShown = fillBusyLock(*r);
            } else if (i == AutoDial1 || i == AutoDial2) {
                const int value = fieldValue(*r, kComboCodes[i]);
                // 0 shows entry 0; any other value selects the entry whose text is that memory
                // number, and entry 0 if there is none. For example, 7 selects "7" if that entry
                // is listed.
                const int at = value > 0 ? c->findText(QString::number(value)) : 0;
                c->setCurrentIndex(at >= 0 ? at : 0);
            } else {
                // For these fields the stored value is the list index.
                selectByIndex(c, fieldValue(*r, kComboCodes[i]));
            }
        }
        // The power list is locked in restricted bands.
        m_combos[Power]->setEnabled(!isRestrictedPowerBand(context().ws.band));
        for (int i = 0; i < kChecks; ++i) {
            m_checks[i]->setEnabled(true);
            setCheckValue(m_checks[i], fieldValue(*r, kCheckCodes[i]));
        }
        // One of the two switches applies, as RevTalkSel says.
        const bool talkaround = m_combos[RevTalk]->currentIndex() != 0;
        m_checks[Reverse]->setEnabled(!talkaround);
        m_checks[Talkaround]->setEnabled(talkaround);
        for (QLineEdit *box : m_name)
            box->setEnabled(true);
        m_idCode->setEnabled(true);
    }
    // Runs after the enabling above so that lock mode overrides it.
    applyLockMode();
    m_wandToSave = true;
    m_filling = false;

    // A busy lock the list cannot show (a 3 from a damaged file) becomes the
    // entry shown, through the write path like any other change.
    if (r && busyShown >= 0 && busyShown != r->busyLock && !m_fixingBusyLock) {
        // The write causes another fill. This flag stops that fill from writing a second time.
        m_fixingBusyLock = true;
        write(ColBusyLock, QString::number(busyShown));
        m_fixingBusyLock = false;
    }
}

// Clears and disables every field but the RX box. A list index of -1 shows the lists blank.
void FrmCHInfoEdit::showEmpty()
{
    // Only the RX box takes input: typing a frequency creates the channel.
    m_rx->setEnabled(true);
    m_rx->clear();
    m_shownRx.clear();
    m_tx->clear();
    m_tx->setEnabled(false);
    m_shownTx.clear();
    for (QLineEdit *box : m_name) {
        box->clear();
        box->setEnabled(false);
    }
    m_idCode->clear();
    m_idCode->setEnabled(false);
    m_shownId.clear();
    m_nameEdited = false;
    for (QComboBox *c : m_combos) {
        c->setCurrentIndex(-1);
        c->setEnabled(false);
    }
    for (QCheckBox *c : m_checks) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

// Example: rxTone 0, not reversed, busyLock 2. The list holds two entries, the text of master
// entry 2 is not found, entry 0 is shown and 0 is returned, so fill writes 0.
int FrmCHInfoEdit::fillBusyLock(const ChannelRecord &r)
{
    // "Carrier" and "Off" always; the tone lockout only with a receive-side
    // tone (the TX tone on a reversed channel).
    const int receiveTone = r.reverse ? r.txTone : r.rxTone;
    QComboBox *c = m_combos[BusyLock];
    QStringList items{m_busyMaster->itemText(0), m_busyMaster->itemText(1)};
    if (receiveTone != 0)
        items << m_busyMaster->itemText(2);
    refill(c, items);
    const QString want = r.busyLock >= 0 && r.busyLock < m_busyMaster->count()
        ? m_busyMaster->itemText(r.busyLock)
        : QString();
    int at = want.isEmpty() ? -1 : c->findText(want);
    if (at < 0)
        at = 0;
    c->setCurrentIndex(at);
    const int master = m_busyMaster->findText(c->itemText(at));
    return master >= 0 ? master : 0;
}

// Does nothing for an empty position or a disabled list, which covers empty channels and lock
// mode.
void FrmCHInfoEdit::rebuildBusyLockList()
{
    const ChannelRecord *r = context().ws.doc.channels.byNumber(shownChannelNo());
    if (!r || !m_combos[BusyLock]->isEnabled())
        return;
    const bool wand = m_wandToSave;
    m_wandToSave = false;
    fillBusyLock(*r);
    m_wandToSave = wand;
}

// A list that was blank stays blank; otherwise the entry with the same text is selected again
// after the refill.
void FrmCHInfoEdit::rebuildAutoDialLists()
{
    const bool wand = m_wandToSave;
    m_wandToSave = false;
    const QStringList items = choices(AutoDial1);
    for (int which : {int(AutoDial1), int(AutoDial2)}) {
        QComboBox *c = m_combos[which];
        const bool blank = c->currentIndex() < 0;
        const QString shownText = c->currentText();
        refill(c, items);
        if (blank)
            c->setCurrentIndex(-1);
        else
            selectByText(c, shownText);
    }
    m_wandToSave = wand;
}

// Only the group and position selectors stay enabled, so the user can still move between channels.
void FrmCHInfoEdit::applyLockMode()
{
    if (!context().settings.lock)
        return;
    // Lock mode: look, move between channels, change nothing.
    m_rx->setEnabled(false);
    m_tx->setEnabled(false);
    for (QLineEdit *box : m_name)
        box->setEnabled(false);
    m_idCode->setEnabled(false);
    for (QComboBox *c : m_combos)
        c->setEnabled(false);
    for (QCheckBox *c : m_checks)
        c->setEnabled(false);
    m_groupCombo->setEnabled(true);
    m_positionCombo->setEnabled(true);
}

// m_txFilter was set by newLineEdit in buildUi.
void FrmCHInfoEdit::updateTxFilter()
{
    m_txFilter->setAllowed(context().settings.habits.useOffset ? kShift : kFrequency);
}

// The redraw shows the TX field in the new format and, through fill, switches its filter.
void FrmCHInfoEdit::ReShowEditTxFre(bool rOffSet)
{
    const LanguageTexts &t = context().texts;
    m_textLabels[1]->setText(rOffSet ? t.text(15100) : t.text(15003));
    m_tx->setAccessibleName(m_textLabels[1]->text());
    SetGridEditData(false);
}

// Addresses the cell by group and position, as the grid does.
void FrmCHInfoEdit::write(int column, const QString &value)
{
    if (m_closing)
        return;
    context().editor.setCellData(m_group, m_position, column, value);
}

// Unchanged text writes nothing. A parsable number is rounded and formatted first; other text goes
// to the editor trimmed. m_writing blocks any other commit that starts while the write runs.
void FrmCHInfoEdit::commitRx()
{
    if (m_closing || m_filling || m_writing || context().settings.lock)
        return;
    const QString text = m_rx->text();
    if (text == m_shownRx)
        return;
    QString value = text.trimmed();
    if (const auto d = parseDecimal(value))
        value = formatMhz(d->rounded());
    m_writing = true;
    write(ColRxFre, value);
    m_writing = false;
    SetGridEditData(false);
}

// Only numeric text is written, and the redraw afterwards replaces any other text with the stored
// TX.
void FrmCHInfoEdit::commitTx()
{
    if (m_closing || m_filling || m_writing || context().settings.lock)
        return;
    const QString text = m_tx->text();
    if (text == m_shownTx)
        return;
    if (isNumeric(text)) { // anything else shows the stored TX again
        m_writing = true;
        write(ColTxFre, text);
        m_writing = false;
    }
    SetGridEditData(false);
}

// Empty boxes count as spaces, so the name always has five characters; for example "A", "", "B",
// "", "" gives "A B  ".
void FrmCHInfoEdit::commitName()
{
    if (m_closing || m_filling || m_writing || !m_nameEdited)
        return;
    m_nameEdited = false;
    QString name;
    for (QLineEdit *box : m_name)
        name += box->text().isEmpty() ? QStringLiteral(" ") : box->text();
    m_writing = true;
    write(ColName, name);
    m_writing = false;
    SetGridEditData(false);
}

// Fewer than three digits become "000"; for example "12" is stored as "000".
void FrmCHInfoEdit::commitIdCode()
{
    if (m_closing || m_filling || m_writing)
        return;
    QString text = m_idCode->text();
    if (text == m_shownId)
        return;
    if (text.size() < 3)
        text = QStringLiteral("000");
    m_idCode->setText(text);
    m_shownId = text;
    m_writing = true;
    write(ColIdCode, text);
    m_writing = false;
    SetGridEditData(false);
}

// A blank entry writes nothing. The index is the value, except in the auto-dial lists, where entry
// 0 means 0 and any other entry means the memory number it shows.
void FrmCHInfoEdit::comboPicked(int which)
{
    if (m_closing || !m_wandToSave || m_filling)
        return;
    QComboBox *c = m_combos[which];
    const QString text = c->currentText();
    if (c->currentIndex() < 0 || text.isEmpty() || text == QLatin1String(" "))
        return;
    int value = c->currentIndex();
    if (which == AutoDial1 || which == AutoDial2)
        value = value == 0 ? 0 : text.toInt(); // the memory number shown
    write(kComboCodes[which], QString::number(value));
}

// A switch is written as "1" or "0".
void FrmCHInfoEdit::checkClicked(int which)
{
    if (m_closing || !m_wandToSave || m_filling)
        return;
    write(kCheckCodes[which],
          m_checks[which]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Redraws only when the pick differs from the position shown.
void FrmCHInfoEdit::selectorPicked()
{
    if (m_groupCombo->currentIndex() != m_group ||
        m_positionCombo->currentIndex() + 1 != m_position)
        SetGridEditData(false);
}

// Commits every pending box edit; each commit skips text that has not changed.
void FrmCHInfoEdit::validateControls()
{
    commitRx();
    commitTx();
    commitName();
    commitIdCode();
}

// The lists are refilled in the new language, and fill then selects the channel's values again.
void FrmCHInfoEdit::retranslate()
{
    applyTexts();
    fillLists();
    fill();
}

void FrmCHInfoEdit::channelUpdated(int)
{
    SetGridEditData(true);
}

// UseOffset may have changed along with the channels, so the TX label is set again before the
// redraw.
void FrmCHInfoEdit::allChannelsChanged()
{
    const LanguageTexts &t = context().texts;
    m_textLabels[1]->setText(context().settings.habits.useOffset ? t.text(15100) : t.text(15003));
    SetGridEditData(true);
}

// Skipped during a fill, because fill normalises the busy lock and builds the list itself.
void FrmCHInfoEdit::busyLockNormalized(int channelNo)
{
    if (!m_filling && channelNo == shownChannelNo())
        rebuildBusyLockList();
}

bool FrmCHInfoEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit) {
            // Entering an empty TX box starts it from the RX text.
            if (edit == m_tx && m_tx->text().isEmpty())
                m_tx->setText(m_rx->text());
            if (!edit->text().isEmpty()) {
                edit->selectAll();
                // A click places the cursor after the focus arrives.
                if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            }
        }
    }
    return Page::eventFilter(watched, event);
}

void FrmCHInfoEdit::keyPressEvent(QKeyEvent *event)
{
    // F1 without modifiers opens the same help topic as the Help button.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        shell().showHelp(3100);
        return;
    }
    Page::keyPressEvent(event);
}

void FrmCHInfoEdit::closeEvent(QCloseEvent *event)
{
    // Pending edits are committed before m_closing is set, because write refuses everything after
    // that.
    validateControls();
    m_closing = true;
    context().editor.removeListener(this);
    context().features.removeListener(this);
    Page::closeEvent(event);
}

} // namespace m52t::gui
