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
#include "app/ui/widget_helpers.h"
#include "channels/freq_rules.h"
#include "channels/tone_list.h"

namespace m52t::gui {

namespace {

// Selection box Check2(i) of each function.
constexpr int kSelectionBox[kBatchFunctionCount] = {0,  1,  2,  3,  6,  7,  8,  9,  10, 11,
                                                    13, 12, 21, 14, 15, 16, 17, 18, 19, 20};

// The functions set from a combo box: Label3 and Combo1 index of each.
struct ComboFunction {
    BatchFunction function;
    int label;
    int combo;
};
constexpr ComboFunction kComboFunctions[] = {
    {BatchTxPower, 6, 2},    {BatchOptSignal, 7, 3}, {BatchPttId, 8, 4},
    {BatchSpacing, 9, 5},    {BatchBusyLock, 10, 6}, {BatchRevTalkSel, 11, 7},
    {BatchSigLogic, 13, 9},  {BatchAutoDial1, 12, 8}, {BatchAutoDial2, 14, 10},
};
constexpr int kFirstCheckFunction = BatchScanSkip;   // Check1(0) .. Check1(6)

// The function each Text2 box belongs to.
constexpr BatchFunction kBoxFunction[7] = {BatchRxFre, BatchRxFre, BatchTxFre, BatchTxFre,
                                           BatchTxFre, BatchRxTone, BatchTxTone};

const QString kDigits = QStringLiteral("0123456789");
const QString kDecimal = QStringLiteral("0123456789.");

QString arrayName(const QString &array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

} // namespace

FrmCHBatch::FrmCHBatch(AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmCHBatch"));
    setWindowTitle(ctx.texts.text(29000));
    setModal(true);

    auto *root = new QVBoxLayout(this);
    auto *range = new QGridLayout;
    buildRange(range);
    root->addLayout(range);

    auto *stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("panels"));
    m_frame1 = buildEditingPanel();
    m_frame2 = buildSelectionPanel();
    stack->addWidget(m_frame1);
    stack->addWidget(m_frame2);
    root->addWidget(stack, 1);

    m_commandFun = new QPushButton(ctx.texts.text(29005), this);
    m_commandFun->setObjectName(QStringLiteral("CommandFun"));
    auto *apply = new QPushButton(ctx.texts.text(29007), this);
    apply->setObjectName(QStringLiteral("CommandApply"));
    auto *close = new QPushButton(ctx.texts.text(29008), this);
    close->setObjectName(QStringLiteral("CommandClose"));
    connect(m_commandFun, &QPushButton::clicked, this, &FrmCHBatch::switchPanel);
    connect(apply, &QPushButton::clicked, this, &FrmCHBatch::apply);
    connect(close, &QPushButton::clicked, this, &FrmCHBatch::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_commandFun);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(close);
    root->addLayout(buttons);

    // The selection boxes take their flags; hidden functions hide their editors.
    const auto &flags = ctx.settings.batchFlags;
    for (int f = 0; f < kBatchFunctionCount; ++f) {
        QCheckBox *box = m_check2[kSelectionBox[f]];
        box->setChecked(flags[f] != 0);
        showFunction(f, flags[f] != 0);
        connect(box, &QCheckBox::toggled, this, [this, f](bool on) { selectionClicked(f, on); });
    }
    setDefaults();
    updateEnabling();

    EnterAsTab::install(this);
    auto *enter = new EnterAsTab(this);
    const auto radios = findChildren<QRadioButton *>();
    for (QRadioButton *r : radios)
        r->installEventFilter(enter);
    nameForAccessibility(this);
}

FrmCHBatch::~FrmCHBatch()
{
    // Taking the window down moves the focus, and the box that loses it
    // reports editingFinished: nothing the widgets do from here on may reach
    // this half-destroyed window.
    const auto children = findChildren<QObject *>();
    for (QObject *child : children) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

QLabel *FrmCHBatch::label(const QString &name, const QString &text)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    return l;
}

QLineEdit *FrmCHBatch::edit(int index, const QString &allowed, int maxLength)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(arrayName(QStringLiteral("Text2"), index));
    e->setMaxLength(maxLength);
    e->installEventFilter(new KeyFilter(e, allowed));
    e->installEventFilter(this);   // select all on entry
    const int digits = index < 5 ? 10 : 6;   // "0000.00000" or a few digits
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16);
    m_text2[index] = e;
    connect(e, &QLineEdit::editingFinished, this, [this, index] { normaliseBox(index); });
    if (index == 1 || index == 4) {
        connect(e, &QLineEdit::textChanged, this, [e](const QString &text) {
            const QString capped = batch_input::typedStep(text);
            if (capped != text)
                e->setText(capped);
        });
    }
    return e;
}

QRadioButton *FrmCHBatch::option(const QString &array, int index, const QString &text,
                                 QButtonGroup *group)
{
    auto *r = new QRadioButton(text, this);
    r->setObjectName(arrayName(array, index));
    group->addButton(r, index);
    return r;
}

QComboBox *FrmCHBatch::combo(int index, const QStringList &items)
{
    auto *c = new QComboBox(this);
    c->setObjectName(arrayName(QStringLiteral("Combo1"), index));
    c->addItems(items);
    m_combo1[index] = c;
    return c;
}

void FrmCHBatch::buildRange(QGridLayout *grid)
{
    const LanguageTexts &t = m_ctx.texts;
    auto *rangeGroup = new QButtonGroup(this);
    m_option1[0] = new QRadioButton(t.text(29002), this);
    m_option1[1] = new QRadioButton(t.text(29003), this);
    for (int i = 0; i < 2; ++i) {
        m_option1[i]->setObjectName(arrayName(QStringLiteral("Option1"), i));
        rangeGroup->addButton(m_option1[i], i);
        connect(m_option1[i], &QRadioButton::toggled, this, &FrmCHBatch::updateEnabling);
    }
    for (int i = 0; i < 2; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(arrayName(QStringLiteral("Text1"), i));
        e->setMaxLength(3);
        e->installEventFilter(new KeyFilter(e, kDigits));
        e->installEventFilter(this);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        connect(e, &QLineEdit::textChanged, this, [e](const QString &text) {
            const QString fixed = batch_input::rangeBox(text);
            if (fixed != text)
                e->setText(fixed);
        });
        m_text1[i] = e;
    }
    m_text1[0]->setAccessibleName(t.text(29003));
    m_label2 = label(QStringLiteral("Label2"), t.text(29004));
    m_label2->setBuddy(m_text1[1]);
    m_check4 = new QCheckBox(t.text(29099), this);
    m_check4->setObjectName(QStringLiteral("Check4"));
    auto *label1 = label(QStringLiteral("Label1"), t.text(29001));
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    auto *label5 = label(QStringLiteral("Label5"), t.text(29009));
    label5->setEnabled(false);   // a hint, shown greyed

    grid->addWidget(label1, 0, 0);
    grid->addWidget(m_option1[0], 0, 1);
    grid->addWidget(m_option1[1], 0, 2);
    grid->addWidget(m_text1[0], 0, 3);
    grid->addWidget(m_label2, 0, 4);
    grid->addWidget(m_text1[1], 0, 5);
    grid->setColumnStretch(6, 1);
    grid->addWidget(m_check4, 0, 7);
    grid->addWidget(label5, 1, 2, 1, 6);
}

QFrame *FrmCHBatch::buildEditingPanel()
{
    const LanguageTexts &t = m_ctx.texts;
    const QString rising = t.text(29040);
    const QString falling = t.text(29041);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);

    for (int i = 0; i <= 14; ++i) {
        if (i == 4 || i == 5)
            continue;   // channel name and ID code: the record has no field for them
        QString text;
        if (i == 12)
            text = t.text(29022) + QStringLiteral(" 1");
        else if (i == 14)
            text = t.text(29022) + QStringLiteral(" 2");
        else
            text = t.text(29010 + i);
        m_label3[i] = label(arrayName(QStringLiteral("Label3"), i), text);
        QFont bold = m_label3[i]->font();
        bold.setBold(i <= 3);   // the four stepped functions head their blocks
        m_label3[i]->setFont(bold);
    }
    const int label4Texts[10] = {29050, 29051, 29054, 29055, 29056, 29055, 29056, 0, 0, 29056};
    for (int i = 0; i < 10; ++i)
        if (i != 7 && i != 8)   // name and ID labels: no field to set
            m_label4[i] = label(arrayName(QStringLiteral("Label4"), i), t.text(label4Texts[i]));
    // The encode start tone has no label of its own in the panel's set.
    m_encodeStart = label(QStringLiteral("LabelEncodeStart"), t.text(29055));

    // Controls are made in the order Tab visits them.
    auto *left = new QGridLayout;
    left->setColumnMinimumWidth(0, 8);
    auto place = [left](QWidget *w, int row, int col, int span = 1) { left->addWidget(w, row, col, 1, span); };

    // Receive frequency.
    m_rxDir = new QButtonGroup(this);
    place(m_label3[0], 0, 0);
    place(m_label4[0], 0, 1);
    place(edit(0, kDecimal, 10), 0, 2);
    place(m_label4[1], 0, 3);
    place(edit(1, kDecimal, 10), 0, 4);
    place(option(QStringLiteral("Option2"), 0, rising, m_rxDir), 0, 5);
    place(option(QStringLiteral("Option2"), 1, falling, m_rxDir), 0, 6);
    m_label4[0]->setBuddy(m_text2[0]);
    m_label4[1]->setBuddy(m_text2[1]);
    m_editors[BatchRxFre] = {m_label3[0], m_label4[0], m_text2[0], m_label4[1], m_text2[1],
                             m_rxDir->button(0), m_rxDir->button(1)};

    // Transmit frequency: none, shift, or its own sequence.
    m_txMode = new QButtonGroup(this);
    auto *modes = new QHBoxLayout;
    modes->addWidget(option(QStringLiteral("Option3"), 0, t.text(29052), m_txMode));
    modes->addWidget(option(QStringLiteral("Option3"), 1, t.text(29053), m_txMode));
    modes->addWidget(option(QStringLiteral("Option3"), 2, t.text(29050), m_txMode));
    modes->addStretch();
    connect(m_txMode, &QButtonGroup::idToggled, this, &FrmCHBatch::updateEnabling);
    place(m_label3[1], 1, 0);
    left->addLayout(modes, 1, 1, 1, 7);
    m_shiftSign = new QButtonGroup(this);
    place(m_label4[2], 2, 1);
    place(edit(2, kDecimal, 10), 2, 2);
    place(option(QStringLiteral("Option4"), 0, t.text(29042), m_shiftSign), 2, 5);
    place(option(QStringLiteral("Option4"), 1, t.text(29043), m_shiftSign), 2, 6);
    m_txDir = new QButtonGroup(this);
    place(m_label4[3], 3, 1);
    place(edit(3, kDecimal, 10), 3, 2);
    place(m_label4[4], 3, 3);
    place(edit(4, kDecimal, 10), 3, 4);
    place(option(QStringLiteral("Option5"), 0, rising, m_txDir), 3, 5);
    place(option(QStringLiteral("Option5"), 1, falling, m_txDir), 3, 6);
    m_label4[2]->setBuddy(m_text2[2]);
    m_label4[3]->setBuddy(m_text2[3]);
    m_label4[4]->setBuddy(m_text2[4]);
    m_editors[BatchTxFre] = {m_label3[1], m_txMode->button(0), m_txMode->button(1),
                             m_txMode->button(2), m_label4[2], m_text2[2], m_shiftSign->button(0),
                             m_shiftSign->button(1), m_label4[3], m_text2[3], m_label4[4],
                             m_text2[4], m_txDir->button(0), m_txDir->button(1)};

    // Decode and encode tones.
    const QStringList tones = toneTexts(t.text(15030));
    m_decodeDir = new QButtonGroup(this);
    place(m_label3[2], 4, 0);
    place(m_label4[5], 4, 1);
    place(combo(0, tones), 4, 2);
    place(m_label4[6], 4, 3);
    place(edit(5, kDigits, 9), 4, 4);
    place(option(QStringLiteral("Option9"), 0, rising, m_decodeDir), 4, 5);
    place(option(QStringLiteral("Option9"), 1, falling, m_decodeDir), 4, 6);
    m_check3[0] = new QCheckBox(t.text(29044), this);
    place(m_check3[0], 4, 7);
    m_encodeDir = new QButtonGroup(this);
    place(m_label3[3], 5, 0);
    place(m_encodeStart, 5, 1);
    place(combo(1, tones), 5, 2);
    place(m_label4[9], 5, 3);
    place(edit(6, kDigits, 9), 5, 4);
    place(option(QStringLiteral("Option10"), 0, rising, m_encodeDir), 5, 5);
    place(option(QStringLiteral("Option10"), 1, falling, m_encodeDir), 5, 6);
    m_check3[1] = new QCheckBox(t.text(29044), this);
    place(m_check3[1], 5, 7);
    m_check3[2] = new QCheckBox(t.text(29052), this);
    place(m_check3[2], 6, 1, 4);
    for (int i = 0; i < 3; ++i) {
        m_check3[i]->setObjectName(arrayName(QStringLiteral("Check3"), i));
        connect(m_check3[i], &QCheckBox::toggled, this, &FrmCHBatch::updateEnabling);
    }
    m_label4[5]->setBuddy(m_combo1[0]);
    m_label4[6]->setBuddy(m_text2[5]);
    m_encodeStart->setBuddy(m_combo1[1]);
    m_label4[9]->setBuddy(m_text2[6]);
    m_editors[BatchRxTone] = {m_label3[2], m_label4[5], m_combo1[0], m_label4[6], m_text2[5],
                              m_decodeDir->button(0), m_decodeDir->button(1), m_check3[0]};
    m_editors[BatchTxTone] = {m_label3[3], m_encodeStart, m_combo1[1], m_label4[9], m_text2[6],
                              m_encodeDir->button(0), m_encodeDir->button(1), m_check3[1],
                              m_check3[2]};
    left->setRowStretch(7, 1);
    left->setColumnStretch(8, 1);

    // One value for every channel.
    QStringList memories{t.text(14013)};
    const auto &codes = m_ctx.ws.doc.dtmf.codeMemory;
    for (int i = 0; i < int(codes.size()); ++i)
        if (codes[i].len > 0)
            memories << QString::number(i + 1);
    const auto texts = [&t](std::initializer_list<int> numbers) {
        QStringList out;
        for (int n : numbers)
            out << t.text(n);
        return out;
    };
    const QStringList lists[11] = {
        {}, {},
        texts({15044, 15045, 15046}),
        texts({15030, 15043}),
        texts({15030, 15037, 15038, 15039}),
        texts({15040, 15041, 15042}),
        texts({15030, 15031, 15032, 15033}),
        texts({15034, 15035}),
        memories,
        texts({15050, 15051}),
        memories,
    };
    auto *right = new QGridLayout;
    int row = 0;
    for (const ComboFunction &c : kComboFunctions) {
        QComboBox *box = combo(c.combo, lists[c.combo]);
        m_label3[c.label]->setBuddy(box);
        right->addWidget(m_label3[c.label], row, 0);
        right->addWidget(box, row, 1);
        m_editors[c.function] = {m_label3[c.label], box};
        ++row;
    }
    auto *checks = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        m_check1[i] = new QCheckBox(t.text(29024 + i), this);
        m_check1[i]->setObjectName(arrayName(QStringLiteral("Check1"), i));
        checks->addWidget(m_check1[i], i / 2, i % 2);
        m_editors[kFirstCheckFunction + i] = {m_check1[i]};
    }
    right->addLayout(checks, row, 0, 1, 2);
    right->setRowStretch(row + 1, 1);

    auto *split = new QFrame(this);
    split->setFrameShape(QFrame::VLine);
    split->setFrameShadow(QFrame::Sunken);
    auto *layout = new QHBoxLayout(frame);
    layout->addLayout(left, 3);
    layout->addWidget(split);
    layout->addLayout(right, 2);

    // Editors that share a caption ("Start", "Increase") are told apart by
    // their function's name.
    const auto nameWith = [](QWidget *w, const QString &function, const QString &what) {
        w->setAccessibleName(QStringLiteral("%1: %2").arg(function, what));
    };
    for (int f : {BatchRxFre, BatchTxFre, BatchRxTone, BatchTxTone}) {
        const QString function = m_label3[f]->text();
        for (QWidget *w : m_editors[f]) {
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                nameWith(w, function, b->text());
        }
    }
    const struct {
        QWidget *widget;
        BatchFunction function;
        QLabel *label;
    } labelled[] = {
        {m_text2[0], BatchRxFre, m_label4[0]},   {m_text2[1], BatchRxFre, m_label4[1]},
        {m_text2[2], BatchTxFre, m_label4[2]},   {m_text2[3], BatchTxFre, m_label4[3]},
        {m_text2[4], BatchTxFre, m_label4[4]},   {m_combo1[0], BatchRxTone, m_label4[5]},
        {m_text2[5], BatchRxTone, m_label4[6]},  {m_combo1[1], BatchTxTone, m_encodeStart},
        {m_text2[6], BatchTxTone, m_label4[9]},
    };
    for (const auto &l : labelled)
        nameWith(l.widget, m_label3[l.function]->text(), l.label->text());
    return frame;
}

QFrame *FrmCHBatch::buildSelectionPanel()
{
    const LanguageTexts &t = m_ctx.texts;
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout;
    for (int f = 0; f < kBatchFunctionCount; ++f) {
        const int i = kSelectionBox[f];
        QString text = i == 12   ? t.text(29022) + QStringLiteral(" 1")
                       : i == 21 ? t.text(29022) + QStringLiteral(" 2")
                                 : t.text(29010 + i);
        m_check2[i] = new QCheckBox(text, this);
        m_check2[i]->setObjectName(arrayName(QStringLiteral("Check2"), i));
        grid->addWidget(m_check2[i], f % 10, f / 10);
    }
    auto *all = new QPushButton(t.text(29045), this);
    all->setObjectName(QStringLiteral("CommandSelAll"));
    auto *none = new QPushButton(t.text(29046), this);
    none->setObjectName(QStringLiteral("CommandSelNone"));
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

void FrmCHBatch::setDefaults()
{
    const QString bandLow = formatMhz(qint64(m_ctx.ws.band.bandLow) * kUnitsPerMhz);
    m_text2[0]->setText(bandLow);
    m_text2[3]->setText(bandLow);
    for (int i : {1, 4, 5, 6})
        m_text2[i]->setText(QStringLiteral("0"));
    m_text2[2]->setText(QStringLiteral("0.00000"));
    m_check3[2]->setChecked(true);
    m_option1[0]->setChecked(true);
    for (QButtonGroup *g : {m_rxDir, m_txMode, m_shiftSign, m_txDir, m_decodeDir, m_encodeDir})
        g->button(0)->setChecked(true);
    for (QComboBox *c : m_combo1)
        selectByIndex(c, 0);
    m_text1[0]->setText(QStringLiteral("1"));
    m_text1[1]->setText(QStringLiteral("128"));
}

void FrmCHBatch::showFunction(int function, bool on)
{
    for (QWidget *w : m_editors[function])
        w->setVisible(on);
}

void FrmCHBatch::selectionClicked(int function, bool on)
{
    m_ctx.settings.batchFlags[function] = on ? 1 : 0;
    showFunction(function, on);
    if (!m_bulk)
        saveBatchFlags(m_ctx.settings.batchPath(), m_ctx.settings.batchFlags);
}

void FrmCHBatch::selectAll(bool on)
{
    m_bulk = true;
    for (int f = 0; f < kBatchFunctionCount; ++f)
        m_check2[kSelectionBox[f]]->setChecked(on);
    m_bulk = false;
    saveBatchFlags(m_ctx.settings.batchPath(), m_ctx.settings.batchFlags);
}

void FrmCHBatch::switchPanel()
{
    auto *stack = qobject_cast<QStackedWidget *>(m_frame1->parentWidget());
    const bool toSelection = stack->currentWidget() == m_frame1;
    stack->setCurrentWidget(toSelection ? m_frame2 : m_frame1);
    m_commandFun->setText(m_ctx.texts.text(toSelection ? 29006 : 29005));
    m_commandFun->setAccessibleName(m_commandFun->text());
}

void FrmCHBatch::updateEnabling()
{
    const bool range = m_option1[1]->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_text1[0]), static_cast<QWidget *>(m_text1[1]),
                       static_cast<QWidget *>(m_label2), static_cast<QWidget *>(m_check4)})
        w->setEnabled(range);

    const int mode = m_txMode->checkedId();
    for (QWidget *w : {static_cast<QWidget *>(m_label4[2]), static_cast<QWidget *>(m_text2[2]),
                       static_cast<QWidget *>(m_shiftSign->button(0)),
                       static_cast<QWidget *>(m_shiftSign->button(1))})
        w->setEnabled(mode == 1);
    for (QWidget *w : {static_cast<QWidget *>(m_label4[3]), static_cast<QWidget *>(m_text2[3]),
                       static_cast<QWidget *>(m_label4[4]), static_cast<QWidget *>(m_text2[4]),
                       static_cast<QWidget *>(m_txDir->button(0)),
                       static_cast<QWidget *>(m_txDir->button(1))})
        w->setEnabled(mode == 2);

    const bool decodeStepped = !m_check3[0]->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_label4[5]), static_cast<QWidget *>(m_combo1[0]),
                       static_cast<QWidget *>(m_label4[6]), static_cast<QWidget *>(m_text2[5]),
                       static_cast<QWidget *>(m_decodeDir->button(0)),
                       static_cast<QWidget *>(m_decodeDir->button(1))})
        w->setEnabled(decodeStepped);

    const bool same = m_check3[2]->isChecked();
    m_check3[1]->setEnabled(!same);
    const bool encodeStepped = !same && !m_check3[1]->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_encodeStart), static_cast<QWidget *>(m_combo1[1]),
                       static_cast<QWidget *>(m_label4[9]), static_cast<QWidget *>(m_text2[6]),
                       static_cast<QWidget *>(m_encodeDir->button(0)),
                       static_cast<QWidget *>(m_encodeDir->button(1))})
        w->setEnabled(encodeStepped);
}

void FrmCHBatch::normaliseBox(int index)
{
    QLineEdit *e = m_text2[index];
    const QString text = e->text();
    QString fixed;
    switch (index) {
    case 0:
    case 3:
        fixed = batch_input::startFrequency(text, FreqRules(m_ctx.ws.band));
        break;
    case 1:
    case 4:
        fixed = batch_input::step(text);
        break;
    case 2:
        fixed = batch_input::shift(text);
        break;
    default:
        fixed = batch_input::interval(text);
        break;
    }
    if (fixed != text)
        e->setText(fixed);
}

void FrmCHBatch::normaliseActiveBoxes()
{
    const auto &flags = m_ctx.settings.batchFlags;
    for (int i = 0; i < int(m_text2.size()); ++i)
        if (flags[kBoxFunction[i]])
            normaliseBox(i);
    for (QLineEdit *e : m_text1) {
        const QString fixed = batch_input::rangeBox(e->text());
        if (fixed != e->text())
            e->setText(fixed);
    }
}

BatchParams FrmCHBatch::params() const
{
    using namespace batch_input;
    BatchParams p;
    for (int f = 0; f < kBatchFunctionCount; ++f)
        p.active[f] = m_ctx.settings.batchFlags[f] != 0 ? 1 : 0;
    p.allChannels = m_option1[0]->isChecked();
    p.from = int(integerValue(m_text1[0]->text()));
    p.to = int(integerValue(m_text1[1]->text()));
    p.removeOutside = m_check4->isChecked();

    p.rxStart = frequencyUnits(m_text2[0]->text());
    p.rxStep = stepUnits(m_text2[1]->text());
    p.rxFalling = m_rxDir->checkedId() == 1;

    const int mode = m_txMode->checkedId();
    p.txMode = mode == 1 ? BatchTxMode::Shift : mode == 2 ? BatchTxMode::Sequence : BatchTxMode::None;
    p.shift = frequencyUnits(m_text2[2]->text());
    p.shiftMinus = m_shiftSign->checkedId() == 1;
    p.txStart = frequencyUnits(m_text2[3]->text());
    p.txStep = stepUnits(m_text2[4]->text());
    p.txFalling = m_txDir->checkedId() == 1;

    p.rxTone = {qMax(0, m_combo1[0]->currentIndex()), integerValue(m_text2[5]->text()),
                m_decodeDir->checkedId() == 1, m_check3[0]->isChecked()};
    p.txTone = {qMax(0, m_combo1[1]->currentIndex()), integerValue(m_text2[6]->text()),
                m_encodeDir->checkedId() == 1, m_check3[1]->isChecked()};
    p.txSameAsRx = m_check3[2]->isChecked();

    for (const ComboFunction &c : kComboFunctions) {
        const QComboBox *box = m_combo1[c.combo];
        const int index = qMax(0, box->currentIndex());
        if (c.function == BatchAutoDial1 || c.function == BatchAutoDial2)
            p.value[c.function] = index == 0 ? 0 : box->currentText().toInt();   // the memory number
        else
            p.value[c.function] = index;
    }
    for (int i = 0; i < 7; ++i)
        p.value[kFirstCheckFunction + i] = m_check1[i]->isChecked() ? 1 : 0;
    return p;
}

void FrmCHBatch::apply()
{
    normaliseActiveBoxes();
    const BatchParams p = params();
    BatchRandom random;
    if (p.active[BatchRxTone] || p.active[BatchTxTone])
        random = m_random ? m_random : clockSeededRandom();
    runBatch(m_ctx.editor, m_ctx.ws.doc, m_ctx.ws.band, p, random);
}

bool FrmCHBatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);   // after the click has placed the cursor
    return QDialog::eventFilter(watched, event);
}

} // namespace m52t::gui
