/*
 * A modal dialog that applies one batch of changes to the channels of the document, either to all
 * of them or to a typed range. A stacked widget holds two panels. The editing panel has the
 * editors of each batch function. The selection panel has one check box per function, which
 * decides whether that function's editors are shown and whether the function takes part. The
 * selection flags live in ctx.settings.batchFlags and are saved to the batch path when a box
 * changes. Apply tidies the text boxes of the active functions, gathers every control into a
 * BatchParams through params(), and hands it with a random source to runBatch.
 */
#include "channels/ui/frm_ch_batch.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_settings.h"
#include "app/texts.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"
#include "channels/channel_fields.h"
#include "channels/freq_rules.h"

namespace m52t::gui {

namespace {

// Selection box Check2(i) of each function.
constexpr int kSelectionBox[kBatchFunctionCount] = {0,  1,  2,  3,  6,  7,  8,  9,  10, 11,
                                                    13, 12, 21, 14, 15, 16, 17, 18, 19, 20};

// Text2(i) by what it holds.
enum Box {
    RxStart,
    RxStep,
    Shift,
    TxStart,
    TxStep,
    // The order of these values matters: box() sizes every box before DecodeInterval for a full
    // frequency and the two intervals narrower, and kBoxFunction is indexed by them.
    DecodeInterval,
    EncodeInterval
};
// The function each Text2 box belongs to.
constexpr BatchFunction kBoxFunction[7] = {BatchRxFre, BatchRxFre,  BatchTxFre, BatchTxFre,
                                           BatchTxFre, BatchRxTone, BatchTxTone};

// Combo1(0) and Combo1(1): the start tones.
enum ToneList {
    // These take slots 0 and 1 of m_lists; the list functions below use slots 2 to 10, so the two
    // sets of indexes must not overlap.
    DecodeStart,
    EncodeStart
};

// The functions set from a list: Label3 and Combo1 index of each, and the
// channel field whose choices the list offers.
struct ListFunction {
    BatchFunction function;
    // Index into m_functionLabels, which is the Label3 control array index.
    int label;
    // Index into m_lists, which is the Combo1 control array index.
    int list;
    // The field whose choice texts fill the list; params() stores the list index as the value,
    // except for the two auto-dial functions.
    ChannelColumn column;
};
// The table order is the top-to-bottom row order of the right half of the editing panel, and the
// order params() reads the lists in.
constexpr ListFunction kListFunctions[] = {
    {BatchTxPower, 6, 2, ColTxPower},       {BatchOptSignal, 7, 3, ColOptSignal},
    {BatchPttId, 8, 4, ColPttId},           {BatchSpacing, 9, 5, ColSpacing},
    {BatchBusyLock, 10, 6, ColBusyLock},    {BatchRevTalkSel, 11, 7, ColRevTalkSel},
    {BatchSigLogic, 13, 9, ColSigLogic},    {BatchAutoDial1, 12, 8, ColAutoDial1},
    {BatchAutoDial2, 14, 10, ColAutoDial2},
};
// The seven check-box functions are taken as consecutive from here: m_fieldChecks[i] sets function
// kFirstCheckFunction + i and is captioned with text 29024 + i.
constexpr int kFirstCheckFunction = BatchScanSkip; // Check1(0) .. Check1(6)

// The caption of selection box Check2(i): the two calls are one text
// numbered " 1" and " 2".
QString functionCaption(const LanguageTexts &t, int i)
{
    // Check2(12) and Check2(21) share text 29022 and differ only in the appended number; every
    // other box i takes text 29010 + i.
    if (i == 12)
        return t.text(29022) + QStringLiteral(" 1");
    if (i == 21)
        return t.text(29022) + QStringLiteral(" 2");
    // For example, Check2(13) takes text 29023.
    return t.text(29010 + i);
}

// Allowed-character sets handed to newLineEdit: digits only for the range and interval boxes,
// digits and a point for the frequency boxes.
const QString kDigits = QStringLiteral("0123456789");
const QString kDecimal = QStringLiteral("0123456789.");

} // namespace

// The build order is fixed. The range row comes first, then both panels. Then the saved flags are
// applied, which needs m_editors and m_offered filled. Then the defaults are set, and finally the
// enabling is set.
FrmCHBatch::FrmCHBatch(AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QLatin1String(pages::kChannelBatch));
    setWindowTitle(ctx.texts.text(29000));
    setModal(true);

    auto *root = new QVBoxLayout(this);
    auto *range = new QGridLayout;
    buildRange(range);
    root->addLayout(range);

    auto *stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("panels"));
    // Both panels are created with the dialog as parent; addWidget reparents them into the stack,
    // and switchPanel finds the stack through that parent. The editing panel is added first, so it
    // is the one shown on opening.
    m_editingPanel = buildEditingPanel();
    m_selectionPanel = buildSelectionPanel();
    stack->addWidget(m_editingPanel);
    stack->addWidget(m_selectionPanel);
    root->addWidget(stack, 1);

    m_panelButton = newPushButton(this, QStringLiteral("CommandFun"), ctx.texts.text(29005));
    QPushButton *apply = newPushButton(this, QStringLiteral("CommandApply"), ctx.texts.text(29007));
    QPushButton *close = newPushButton(this, QStringLiteral("CommandClose"), ctx.texts.text(29008));
    connect(m_panelButton, &QPushButton::clicked, this, &FrmCHBatch::switchPanel);
    connect(apply, &QPushButton::clicked, this, &FrmCHBatch::apply);
    // Apply leaves the dialog open, so several batches can be run before closing; only Close ends
    // it.
    connect(close, &QPushButton::clicked, this, &FrmCHBatch::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_panelButton);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(close);
    root->addLayout(buttons);

    // The selection boxes take their flags; hidden functions hide their editors.
    const auto &flags = ctx.settings.batchFlags;
    // Each box takes its saved flag before its toggled signal is connected, so this setChecked
    // neither writes the flag back nor saves it, which is why showFunction is called here
    // directly.
    for (int f = 0; f < kBatchFunctionCount; ++f) {
        QCheckBox *offered = m_offered[kSelectionBox[f]];
        offered->setChecked(flags[f] != 0);
        showFunction(f, flags[f] != 0);
        connect(offered, &QCheckBox::toggled, this,
                [this, f](bool on) { selectionClicked(f, on); });
    }
    setDefaults();
    // Called once explicitly so the enabled states hold even where setDefaults changed no check
    // state.
    updateEnabling();

    EnterAsTab::install(this);
    auto *enter = new EnterAsTab(this);
    // Besides the dialog-wide install, each radio button gets its own EnterAsTab filter.
    const auto radios = findChildren<QRadioButton *>();
    for (QRadioButton *r : radios)
        r->installEventFilter(enter);
    nameForAccessibility(this);
}

FrmCHBatch::~FrmCHBatch()
{
    detachChildren(this);
}

// Creates the Text2 box of a Box index and stores it in m_boxes. The dialog's eventFilter selects
// its text on focus, and editingFinished normalises it through normaliseBox.
QLineEdit *FrmCHBatch::box(int index, const QString &allowed, int maxLength)
{
    QLineEdit *e = newLineEdit(this, arrayName(QStringLiteral("Text2"), index), allowed);
    e->setMaxLength(maxLength);
    e->installEventFilter(this);                        // select all on entry
    // Width from the font: ten zeros, the length of "0000.00000", for the frequency boxes, six for
    // the intervals, plus 16 pixels of padding.
    const int digits = index < DecodeInterval ? 10 : 6; // "0000.00000" or a few digits
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16);
    m_boxes[index] = e;
    connect(e, &QLineEdit::editingFinished, this, [this, index] { normaliseBox(index); });
    // The two step boxes are also capped while typing, not only when editing finishes.
    if (index == RxStep || index == TxStep) {
        connect(e, &QLineEdit::textChanged, this, [e](const QString &text) {
            const QString capped = batch_input::typedStep(text);
            // Comparing first keeps an unchanged text from being written back and raising
            // textChanged again.
            if (capped != text)
                e->setText(capped);
        });
    }
    // Returned so place() can take the shift box inline; the other callers reach their boxes
    // through m_boxes.
    return e;
}

// Builds the range row: all or some channels, the from and to boxes, the remove-outside box, and a
// greyed hint under them.
void FrmCHBatch::buildRange(QGridLayout *grid)
{
    const LanguageTexts &t = m_ctx.texts;
    auto *rangeGroup = new QButtonGroup(this);
    m_allChannels =
        newRadioButton(this, arrayName(QStringLiteral("Option1"), 0), t.text(29002), rangeGroup, 0);
    m_someChannels =
        newRadioButton(this, arrayName(QStringLiteral("Option1"), 1), t.text(29003), rangeGroup, 1);
    for (QRadioButton *r : {m_allChannels, m_someChannels})
        connect(r, &QRadioButton::toggled, this, &FrmCHBatch::updateEnabling);
    // Text1(0) is the first channel and Text1(1) the last, three digits each, each kept in shape
    // by rangeBox on every change.
    for (int i = 0; i < 2; ++i) {
        QLineEdit *e = newLineEdit(this, arrayName(QStringLiteral("Text1"), i), kDigits);
        e->setMaxLength(3);
        e->installEventFilter(this);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        connect(e, &QLineEdit::textChanged, this, [e](const QString &text) {
            const QString fixed = batch_input::rangeBox(text);
            if (fixed != text)
                e->setText(fixed);
        });
        m_range[i] = e;
    }
    // The first range box has no label of its own, so it is named after the "some channels"
    // option; the second has Label2 as its buddy.
    m_range[0]->setAccessibleName(t.text(29003));
    m_rangeToLabel = newLabel(this, QStringLiteral("Label2"), t.text(29004));
    m_rangeToLabel->setBuddy(m_range[1]);
    m_removeOutside = newCheckBox(this, QStringLiteral("Check4"), t.text(29099));
    QLabel *heading = newLabel(this, QStringLiteral("Label1"), t.text(29001));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QLabel *hint = newLabel(this, QStringLiteral("Label5"), t.text(29009));
    hint->setEnabled(false); // a hint, shown greyed

    grid->addWidget(heading, 0, 0);
    grid->addWidget(m_allChannels, 0, 1);
    grid->addWidget(m_someChannels, 0, 2);
    grid->addWidget(m_range[0], 0, 3);
    grid->addWidget(m_rangeToLabel, 0, 4);
    grid->addWidget(m_range[1], 0, 5);
    // The stretch in column 6 pushes the remove-outside box to the right edge.
    grid->setColumnStretch(6, 1);
    grid->addWidget(m_removeOutside, 0, 7);
    grid->addWidget(hint, 1, 2, 1, 6);
}

// Builds the editing panel. On the left are the four stepped functions in a grid. On the right are
// the list functions and the seven check boxes. m_editors collects, for each function, the widgets
// that showFunction hides together.
QFrame *FrmCHBatch::buildEditingPanel()
{
    const LanguageTexts &t = m_ctx.texts;
    const QString rising = t.text(29040);
    const QString falling = t.text(29041);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);

    // Label3(i) lands in m_functionLabels[i]; the list and check functions find their label
    // through kListFunctions.
    for (int i = 0; i <= 14; ++i) {
        if (i == 4 || i == 5)
            continue; // channel name and ID code: the record has no field for them
        // Label3(14) is the second call, whose selection box is Check2(21).
        m_functionLabels[i] = newLabel(this, arrayName(QStringLiteral("Label3"), i),
                                       functionCaption(t, i == 14 ? 21 : i));
        QFont bold = m_functionLabels[i]->font();
        bold.setBold(i <= 3); // the four stepped functions head their blocks
        m_functionLabels[i]->setFont(bold);
    }
    // Captions of Label4(0..9); entries 7 and 8 are 0 and are never looked up, because those two
    // labels are skipped below.
    const int boxLabelTexts[10] = {29050, 29051, 29054, 29055, 29056, 29055, 29056, 0, 0, 29056};
    for (int i = 0; i < 10; ++i)
        if (i != 7 && i != 8) // name and ID labels: no field to set
            m_boxLabels[i] =
                newLabel(this, arrayName(QStringLiteral("Label4"), i), t.text(boxLabelTexts[i]));
    // The encode start tone has no label of its own in the panel's set.
    m_encodeStartLabel = newLabel(this, QStringLiteral("LabelEncodeStart"), t.text(29055));

    // Controls are made in the order Tab visits them.
    auto *left = new QGridLayout;
    left->setColumnMinimumWidth(0, 8);
    // Puts one widget in a left-grid cell spanning span columns of one row.
    auto place = [left](QWidget *w, int row, int col, int span = 1) {
        left->addWidget(w, row, col, 1, span);
    };
    // Creates the radio button array(id) as member id of group and places it.
    auto option = [this, &place](const char *array, QButtonGroup *group, int id,
                                 const QString &text, int row, int col) {
        place(newRadioButton(this, arrayName(QLatin1String(array), id), text, group, id), row, col);
    };
    // A stepped sequence in one row: start, step and its direction, made
    // after the start and step controls.
    auto steppedRow = [&](int row, QLabel *startLabel, QWidget *start, QLabel *stepLabel,
                          QWidget *step, const char *directionArray, QButtonGroup *direction) {
        // Columns 1 to 6 of a row: start label and control, step label and box, then the rising
        // and falling options.
        place(startLabel, row, 1);
        place(start, row, 2);
        place(stepLabel, row, 3);
        place(step, row, 4);
        option(directionArray, direction, 0, rising, row, 5);
        option(directionArray, direction, 1, falling, row, 6);
        // Buddies let the label's mnemonic move focus to its control.
        startLabel->setBuddy(start);
        stepLabel->setBuddy(step);
    };

    // Receive frequency.
    m_rxDir = new QButtonGroup(this);
    // The receive-frequency caption is found by the function value, as are the other three stepped
    // functions.
    place(m_functionLabels[BatchRxFre], 0, 0);
    // The boxes are made before steppedRow places them, so the start and step come before the
    // direction options in Tab order.
    box(RxStart, kDecimal, 10);
    box(RxStep, kDecimal, 10);
    steppedRow(0, m_boxLabels[0], m_boxes[RxStart], m_boxLabels[1], m_boxes[RxStep], "Option2",
               m_rxDir);
    // Every widget of the receive row, so hiding the function hides the whole row.
    m_editors[BatchRxFre] = {m_functionLabels[BatchRxFre],
                             m_boxLabels[0],
                             m_boxes[RxStart],
                             m_boxLabels[1],
                             m_boxes[RxStep],
                             m_rxDir->button(0),
                             m_rxDir->button(1)};

    // Transmit frequency: none, shift, or its own sequence.
    m_txMode = new QButtonGroup(this);
    auto *modes = new QHBoxLayout;
    const int modeTexts[3] = {29052, 29053, 29050};
    for (int i = 0; i < 3; ++i)
        modes->addWidget(newRadioButton(this, arrayName(QStringLiteral("Option3"), i),
                                        t.text(modeTexts[i]), m_txMode, i));
    modes->addStretch();
    // idToggled fires for the button turned off as well as the one turned on, so updateEnabling
    // may run twice per change.
    connect(m_txMode, &QButtonGroup::idToggled, this, &FrmCHBatch::updateEnabling);
    place(m_functionLabels[BatchTxFre], 1, 0);
    // The three mode options share one sub-layout spanning columns 1 to 7 of row 1.
    left->addLayout(modes, 1, 1, 1, 7);
    m_shiftSign = new QButtonGroup(this);
    place(m_boxLabels[2], 2, 1);
    place(box(Shift, kDecimal, 10), 2, 2);
    // params() reads id 1 of this group as a negative shift.
    option("Option4", m_shiftSign, 0, t.text(29042), 2, 5);
    option("Option4", m_shiftSign, 1, t.text(29043), 2, 6);
    m_boxLabels[2]->setBuddy(m_boxes[Shift]);
    m_txDir = new QButtonGroup(this);
    box(TxStart, kDecimal, 10);
    box(TxStep, kDecimal, 10);
    steppedRow(3, m_boxLabels[3], m_boxes[TxStart], m_boxLabels[4], m_boxes[TxStep], "Option5",
               m_txDir);
    // Holds the mode options, the shift row and the sequence row, so all three rows hide with the
    // transmit function.
    m_editors[BatchTxFre] = {m_functionLabels[BatchTxFre],
                             m_txMode->button(0),
                             m_txMode->button(1),
                             m_txMode->button(2),
                             m_boxLabels[2],
                             m_boxes[Shift],
                             m_shiftSign->button(0),
                             m_shiftSign->button(1),
                             m_boxLabels[3],
                             m_boxes[TxStart],
                             m_boxLabels[4],
                             m_boxes[TxStep],
                             m_txDir->button(0),
                             m_txDir->button(1)};

    // Decode and encode tones.
    const QStringList tones = choiceTexts(ColRxTone, ChoiceStyle::Dialog, t);
    // Stores the new tone list in the slot given and returns it. Both start lists show the
    // receive-tone choices of ColRxTone.
    const auto toneStart = [this, &tones](int list) {
        m_lists[list] = newComboBox(this, arrayName(QStringLiteral("Combo1"), list), tones);
        return m_lists[list];
    };
    m_decodeDir = new QButtonGroup(this);
    place(m_functionLabels[BatchRxTone], 4, 0);
    toneStart(DecodeStart);
    // Intervals are digits only, at most nine.
    box(DecodeInterval, kDigits, 9);
    steppedRow(4, m_boxLabels[5], m_lists[DecodeStart], m_boxLabels[6], m_boxes[DecodeInterval],
               "Option9", m_decodeDir);
    m_decodeRandom = newCheckBox(this, arrayName(QStringLiteral("Check3"), 0), t.text(29044));
    place(m_decodeRandom, 4, 7);
    m_encodeDir = new QButtonGroup(this);
    place(m_functionLabels[BatchTxTone], 5, 0);
    toneStart(EncodeStart);
    box(EncodeInterval, kDigits, 9);
    steppedRow(5, m_encodeStartLabel, m_lists[EncodeStart], m_boxLabels[9], m_boxes[EncodeInterval],
               "Option10", m_encodeDir);
    m_encodeRandom = newCheckBox(this, arrayName(QStringLiteral("Check3"), 1), t.text(29044));
    place(m_encodeRandom, 5, 7);
    m_encodeSameAsDecode = newCheckBox(this, arrayName(QStringLiteral("Check3"), 2), t.text(29052));
    place(m_encodeSameAsDecode, 6, 1, 4);
    for (QCheckBox *c : {m_decodeRandom, m_encodeRandom, m_encodeSameAsDecode})
        connect(c, &QCheckBox::toggled, this, &FrmCHBatch::updateEnabling);
    // The random box belongs to the decode function and hides with it.
    m_editors[BatchRxTone] = {m_functionLabels[BatchRxTone], m_boxLabels[5],
                              m_lists[DecodeStart],          m_boxLabels[6],
                              m_boxes[DecodeInterval],       m_decodeDir->button(0),
                              m_decodeDir->button(1),        m_decodeRandom};
    // Also holds the same-as-decode box, which hides with the encode function and not with the
    // decode one.
    m_editors[BatchTxTone] = {m_functionLabels[BatchTxTone], m_encodeStartLabel,
                              m_lists[EncodeStart],          m_boxLabels[9],
                              m_boxes[EncodeInterval],       m_encodeDir->button(0),
                              m_encodeDir->button(1),        m_encodeRandom,
                              m_encodeSameAsDecode};
    left->setRowStretch(7, 1);
    left->setColumnStretch(8, 1);

    // One value for every channel.
    const QVector<int> memories = dialMemories(m_ctx.ws.doc);
    auto *right = new QGridLayout;
    int row = 0;
    // The memory numbers from dialMemories go to every list's choiceTexts. For the auto-dial
    // lists, params() later reads the chosen entry's text as a number, so an entry showing "7" at
    // index 3 yields 7 and not 3.
    for (const ListFunction &l : kListFunctions) {
        QComboBox *list = newComboBox(this, arrayName(QStringLiteral("Combo1"), l.list),
                                      choiceTexts(l.column, ChoiceStyle::Dialog, t, memories));
        m_lists[l.list] = list;
        m_functionLabels[l.label]->setBuddy(list);
        right->addWidget(m_functionLabels[l.label], row, 0);
        right->addWidget(list, row, 1);
        m_editors[l.function] = {m_functionLabels[l.label], list};
        ++row;
    }
    auto *checks = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        m_fieldChecks[i] =
            newCheckBox(this, arrayName(QStringLiteral("Check1"), i), t.text(29024 + i));
        // Two boxes per row: Check1(5) goes to row 2, column 1, and Check1(6) sits alone on row 3.
        checks->addWidget(m_fieldChecks[i], i / 2, i % 2);
        // A check function's only editor is its own box, which is its caption as well.
        m_editors[kFirstCheckFunction + i] = {m_fieldChecks[i]};
    }
    right->addLayout(checks, row, 0, 1, 2);
    right->setRowStretch(row + 1, 1);

    auto *split = new QFrame(this);
    split->setFrameShape(QFrame::VLine);
    split->setFrameShadow(QFrame::Sunken);
    auto *layout = new QHBoxLayout(frame);
    // The left and right halves share the width 3 to 2, with a sunken line between them.
    layout->addLayout(left, 3);
    layout->addWidget(split);
    layout->addLayout(right, 2);

    // Editors that share a caption ("Start", "Increase") are told apart by
    // their function's name.
    const auto nameWith = [](QWidget *w, const QString &function, const QString &what) {
        w->setAccessibleName(QStringLiteral("%1: %2").arg(function, what));
    };
    // Every button among the stepped functions' editors (direction and mode options, random and
    // same-as-decode boxes) is named "function: button text", since captions such as the rising
    // option repeat on several rows.
    for (int f : {BatchRxFre, BatchTxFre, BatchRxTone, BatchTxTone}) {
        const QString function = m_functionLabels[f]->text();
        for (QWidget *w : m_editors[f]) {
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                nameWith(w, function, b->text());
        }
    }
    // Boxes and lists have no text of their own, so each takes its function's caption and its
    // label's text.
    const struct {
        QWidget *widget;
        BatchFunction function;
        QLabel *label;
    } labelled[] = {
        {m_boxes[RxStart], BatchRxFre, m_boxLabels[0]},
        {m_boxes[RxStep], BatchRxFre, m_boxLabels[1]},
        {m_boxes[Shift], BatchTxFre, m_boxLabels[2]},
        {m_boxes[TxStart], BatchTxFre, m_boxLabels[3]},
        {m_boxes[TxStep], BatchTxFre, m_boxLabels[4]},
        {m_lists[DecodeStart], BatchRxTone, m_boxLabels[5]},
        {m_boxes[DecodeInterval], BatchRxTone, m_boxLabels[6]},
        {m_lists[EncodeStart], BatchTxTone, m_encodeStartLabel},
        {m_boxes[EncodeInterval], BatchTxTone, m_boxLabels[9]},
    };
    for (const auto &l : labelled)
        nameWith(l.widget, m_functionLabels[l.function]->text(), l.label->text());
    return frame;
}

// Builds the selection panel. It shows one Check2 box per function, in two columns of ten in
// function order, plus buttons that check or clear them all.
QFrame *FrmCHBatch::buildSelectionPanel()
{
    const LanguageTexts &t = m_ctx.texts;
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout;
    for (int f = 0; f < kBatchFunctionCount; ++f) {
        const int i = kSelectionBox[f];
        m_offered[i] =
            newCheckBox(this, arrayName(QStringLiteral("Check2"), i), functionCaption(t, i));
        // Function f goes to row f % 10 of column f / 10; m_offered is indexed by box number, not
        // by function, so f = 12 fills row 2 of column 1 with Check2(21).
        grid->addWidget(m_offered[i], f % 10, f / 10);
    }
    QPushButton *all = newPushButton(this, QStringLiteral("CommandSelAll"), t.text(29045));
    QPushButton *none = newPushButton(this, QStringLiteral("CommandSelNone"), t.text(29046));
    connect(all, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { selectAll(false); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    return frame;
}

// Starting values of a fresh dialog: nothing here comes from settings, only the flags do.
void FrmCHBatch::setDefaults()
{
    // The band's lower edge, a whole number of MHz, in frequency units, starts both frequency
    // sequences.
    const QString bandLow = formatMhz(qint64(m_ctx.ws.band.bandLow) * kUnitsPerMhz);
    m_boxes[RxStart]->setText(bandLow);
    m_boxes[TxStart]->setText(bandLow);
    for (int i : {RxStep, TxStep, DecodeInterval, EncodeInterval})
        m_boxes[i]->setText(QStringLiteral("0"));
    m_boxes[Shift]->setText(QStringLiteral("0.00000"));
    m_encodeSameAsDecode->setChecked(true);
    m_allChannels->setChecked(true);
    // Button 0 of each group: rising directions, transmit mode none, and the positive shift sign.
    for (QButtonGroup *g : {m_rxDir, m_txMode, m_shiftSign, m_txDir, m_decodeDir, m_encodeDir})
        g->button(0)->setChecked(true);
    for (QComboBox *c : m_lists)
        selectByIndex(c, 0);
    m_range[0]->setText(QStringLiteral("1"));
    m_range[1]->setText(QStringLiteral("128"));
}

// Shows or hides every widget listed for the function in m_editors.
void FrmCHBatch::showFunction(int function, bool on)
{
    for (QWidget *w : m_editors[function])
        w->setVisible(on);
}

// Runs on each toggle of a Check2 box: stores the flag, shows or hides the editors, and saves the
// flags unless selectAll is running.
void FrmCHBatch::selectionClicked(int function, bool on)
{
    m_ctx.settings.batchFlags[function] = on ? 1 : 0;
    showFunction(function, on);
    if (!m_bulk)
        saveBatchFlags(m_ctx.settings.batchPath(), m_ctx.settings.batchFlags);
}

// m_bulk holds back the per-box saves so the flags are written once after the loop. Boxes already
// in the wanted state emit no toggled, but their flags already match.
void FrmCHBatch::selectAll(bool on)
{
    m_bulk = true;
    for (int f = 0; f < kBatchFunctionCount; ++f)
        m_offered[kSelectionBox[f]]->setChecked(on);
    m_bulk = false;
    saveBatchFlags(m_ctx.settings.batchPath(), m_ctx.settings.batchFlags);
}

void FrmCHBatch::switchPanel()
{
    // The stack is the editing panel's parent since the constructor added it; switching goes
    // between the two panels each time.
    auto *stack = qobject_cast<QStackedWidget *>(m_editingPanel->parentWidget());
    const bool toSelection = stack->currentWidget() == m_editingPanel;
    stack->setCurrentWidget(toSelection ? m_selectionPanel : m_editingPanel);
    // Text 29006 while the selection panel shows, 29005 while the editing panel shows; the
    // accessible name follows the new text.
    m_panelButton->setText(m_ctx.texts.text(toSelection ? 29006 : 29005));
    m_panelButton->setAccessibleName(m_panelButton->text());
}

// Enables only the editors that the current choices use. Checked states are kept while disabled,
// and params() reads them all the same.
void FrmCHBatch::updateEnabling()
{
    const auto enable = [](std::initializer_list<QWidget *> widgets, bool on) {
        for (QWidget *w : widgets)
            w->setEnabled(on);
    };
    enable({m_range[0], m_range[1], m_rangeToLabel, m_removeOutside}, m_someChannels->isChecked());

    // Mode 1 enables only the shift row and mode 2 only the sequence row. Mode 0, or -1 when no
    // option is checked, disables both.
    const int mode = m_txMode->checkedId();
    enable({m_boxLabels[2], m_boxes[Shift], m_shiftSign->button(0), m_shiftSign->button(1)},
           mode == 1);
    enable({m_boxLabels[3], m_boxes[TxStart], m_boxLabels[4], m_boxes[TxStep], m_txDir->button(0),
            m_txDir->button(1)},
           mode == 2);

    enable({m_boxLabels[5], m_lists[DecodeStart], m_boxLabels[6], m_boxes[DecodeInterval],
            m_decodeDir->button(0), m_decodeDir->button(1)},
           !m_decodeRandom->isChecked());

    // Same-as-decode disables the encode random box and every encode editor. Otherwise the encode
    // editors follow the encode random box, as the decode ones follow theirs.
    const bool same = m_encodeSameAsDecode->isChecked();
    m_encodeRandom->setEnabled(!same);
    enable({m_encodeStartLabel, m_lists[EncodeStart], m_boxLabels[9], m_boxes[EncodeInterval],
            m_encodeDir->button(0), m_encodeDir->button(1)},
           !same && !m_encodeRandom->isChecked());
}

// Rewrites one Text2 box into its tidy form, picked by what the box holds; the start frequencies
// are checked against the rules of the current band.
void FrmCHBatch::normaliseBox(int index)
{
    QLineEdit *e = m_boxes[index];
    const QString text = e->text();
    QString fixed;
    switch (index) {
    case RxStart:
    case TxStart: fixed = batch_input::startFrequency(text, FreqRules(m_ctx.ws.band)); break;
    case RxStep:
    case TxStep: fixed = batch_input::step(text); break;
    case Shift: fixed = batch_input::shift(text); break;
    // The decode and encode interval boxes.
    default: fixed = batch_input::interval(text); break;
    }
    if (fixed != text)
        e->setText(fixed);
}

// Run before reading the boxes, because editingFinished has not fired for a box that still has
// focus when Apply is clicked.
void FrmCHBatch::normaliseActiveBoxes()
{
    const auto &flags = m_ctx.settings.batchFlags;
    // Only boxes whose function is active, found through kBoxFunction: for example, the shift box
    // at index 2 belongs to BatchTxFre and is tidied whatever transmit mode is chosen.
    for (int i = 0; i < int(m_boxes.size()); ++i)
        if (flags[kBoxFunction[i]])
            normaliseBox(i);
    // The range boxes are tidied always, even when all channels is chosen.
    for (QLineEdit *e : m_range) {
        const QString fixed = batch_input::rangeBox(e->text());
        if (fixed != e->text())
            e->setText(fixed);
    }
}

// Copies every control into a BatchParams, including those of inactive functions and of disabled
// rows; the active flags tell the batch which to use.
BatchParams FrmCHBatch::params() const
{
    using namespace batch_input;
    BatchParams p;
    for (int f = 0; f < kBatchFunctionCount; ++f)
        p.active[f] = m_ctx.settings.batchFlags[f] != 0 ? 1 : 0;
    p.allChannels = m_allChannels->isChecked();
    p.from = int(integerValue(m_range[0]->text()));
    p.to = int(integerValue(m_range[1]->text()));
    p.removeOutside = m_removeOutside->isChecked();

    p.rxStart = frequencyUnits(m_boxes[RxStart]->text());
    p.rxStep = stepUnits(m_boxes[RxStep]->text());
    p.rxFalling = m_rxDir->checkedId() == 1;

    // Id 1 maps to Shift and id 2 to Sequence; anything else, including -1 with no option checked,
    // maps to None.
    const int mode = m_txMode->checkedId();
    p.txMode = mode == 1 ? BatchTxMode::Shift
        : mode == 2      ? BatchTxMode::Sequence
                         : BatchTxMode::None;
    p.shift = frequencyUnits(m_boxes[Shift]->text());
    p.shiftMinus = m_shiftSign->checkedId() == 1;
    p.txStart = frequencyUnits(m_boxes[TxStart]->text());
    p.txStep = stepUnits(m_boxes[TxStep]->text());
    p.txFalling = m_txDir->checkedId() == 1;

    // currentIndex is -1 for an empty list, so it is held at 0.
    p.rxTone = {qMax(0, m_lists[DecodeStart]->currentIndex()),
                integerValue(m_boxes[DecodeInterval]->text()), m_decodeDir->checkedId() == 1,
                m_decodeRandom->isChecked()};
    p.txTone = {qMax(0, m_lists[EncodeStart]->currentIndex()),
                integerValue(m_boxes[EncodeInterval]->text()), m_encodeDir->checkedId() == 1,
                m_encodeRandom->isChecked()};
    p.txSameAsRx = m_encodeSameAsDecode->isChecked();

    for (const ListFunction &l : kListFunctions) {
        const QComboBox *list = m_lists[l.list];
        const int index = qMax(0, list->currentIndex());
        // Index 0 of an auto-dial list gives value 0; any other entry gives the number its text
        // shows.
        if (l.function == BatchAutoDial1 || l.function == BatchAutoDial2)
            p.value[l.function] = index == 0 ? 0 : list->currentText().toInt(); // the memory number
        else
            p.value[l.function] = index;
    }
    for (int i = 0; i < 7; ++i)
        p.value[kFirstCheckFunction + i] = m_fieldChecks[i]->isChecked() ? 1 : 0;
    return p;
}

// Tidies the boxes first so params() reads the same text the boxes now show, then runs one batch
// over the document.
void FrmCHBatch::apply()
{
    normaliseActiveBoxes();
    const BatchParams p = params();
    BatchRandom random;
    // A random source is set up only when a tone function takes part; m_random is used when set, a
    // clock-seeded one otherwise, and in all other cases it stays default-constructed.
    if (p.active[BatchRxTone] || p.active[BatchTxTone])
        random = m_random ? m_random : clockSeededRandom();
    runBatch(m_ctx.editor, m_ctx.ws.doc, m_ctx.ws.band, p, random);
}

// Selects the whole text of any watched line edit when it gains focus, then passes the event on
// unchanged.
bool FrmCHBatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e,
                               &QLineEdit::selectAll); // after the click has placed the cursor
    return QDialog::eventFilter(watched, event);
}

} // namespace m52t::gui
