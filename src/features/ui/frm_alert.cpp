/*
 * The alert settings page: labelled Combo1 boxes and a visible Combo2 for the alarm type, kept in
 * step with the document's alert record and the side record's alarm mode. Each pick stores one
 * field through FeatureEditor and then calls showRecord. showRecord reselects every box from the
 * stored values and writes back what each box shows, so a value a box cannot show is replaced by
 * the entry the user sees. m_showing blocks the pick handlers while showRecord runs. The page
 * shows the record again when the features editor reports an Alert change, when the language
 * changes, or through ReshowByCh.
 */
#include "features/ui/frm_alert.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "features/page_rules.h"
#include "features/ui/channel_ref_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

using AlertField = FeatureEditor::AlertField;

constexpr int kHelpContext = 3600;

// The values are Combo1 array indexes and offsets from text #27001 for the labels, so AlarmType's
// label is #27001 and AlarmMode's is #27011.
enum Combo {
    AlarmType, // hidden: carries the stored type
    IdCodeType,
    IdCode,
    AlarmTime,
    TxTime,
    RxTime,
    ChannelSelect,
    EmergencyGroup,
    EmergencyPosition,
    Cycle,
    AlarmMode
};

// Kept in the same order as AlarmTime, TxTime and RxTime, so combo − AlarmTime indexes it.
const AlertField kTimeFields[] = {AlertField::AlarmTime, AlertField::AlarmTxTime,
                                  AlertField::AlarmRxTime};

// The memory number of an "M<n>" entry; 0 without a selection.
int shownMemory(const QComboBox *box)
{
    if (box->currentIndex() < 0)
        return 0;
    bool ok = false;
    // mid(1) drops the leading "M", so "M12" gives 12.
    const int n = box->currentText().mid(1).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

FrmAlert::FrmAlert(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kAlert), parent)
{
    buildUi();
    applyTexts();
    // Both listeners are registered before the first showRecord; the stores it makes can already
    // call back into the page.
    ctx.editor.addListener(this);
    ctx.features.addListener(this);
    showRecord();
}

FrmAlert::~FrmAlert()
{
    context().editor.removeListener(this);
    context().features.removeListener(this);
}

void FrmAlert::buildUi()
{
    for (int i = 0; i < kCombos; ++i) {
        QComboBox *box = newComboBox(this, arrayName(QStringLiteral("Combo1"), i));
        box->setMaxVisibleItems(16);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QLabel *label = newLabel(this, arrayName(QStringLiteral("Label1"), i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        m_combos[i] = box;
        m_labels[i] = label;
        // The hidden AlarmType box gets no handler; its entry changes only through showRecord.
        if (i != AlarmType)
            connect(box, &QComboBox::activated, this, [this, i] { picked(i); });
    }
    // The user picks the type in Combo2, drawn where Combo1(0) would be.
    m_combos[AlarmType]->hide();
    m_shownType = newComboBox(this, QStringLiteral("Combo2"));
    m_shownType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The type's label points to the visible Combo2, so its shortcut focuses the box the user
    // actually picks in.
    m_labels[AlarmType]->setBuddy(m_shownType);
    connect(m_shownType, &QComboBox::activated, this, &FrmAlert::typePicked);

    m_helpButton = newPushButton(this, QStringLiteral("CommandHelp"));
    m_helpButton->setAutoDefault(false);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { shell().showHelp(kHelpContext); });
    m_closeButton = newPushButton(this, QStringLiteral("CommandClose"));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Alarm mode first: it enables the rest.
    const int order[] = {AlarmMode, AlarmType, IdCodeType,    IdCode,         AlarmTime,
                         TxTime,    RxTime,    ChannelSelect, EmergencyGroup, EmergencyPosition,
                         Cycle};
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setColumnStretch(2, 1);
    int row = 0;
    for (int i : order) {
        fields->addWidget(m_labels[i], row, 0);
        fields->addWidget(i == AlarmType ? m_shownType : m_combos[i], row, 1);
        ++row;
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Tab follows the display order, with Combo2 in the type's place and the two buttons last.
    QList<QWidget *> chain;
    for (int i : order)
        chain << (i == AlarmType ? m_shownType : m_combos[i]);
    chain << m_helpButton << m_closeButton;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    EnterAsTab::install(this);
}

void FrmAlert::applyTexts()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(27000));
    for (int i = 0; i < kCombos; ++i) {
        m_labels[i]->setText(t.text(27001 + i));
        m_combos[i]->setAccessibleName(m_labels[i]->text());
    }
    m_shownType->setAccessibleName(m_labels[AlarmType]->text());
    m_helpButton->setText(t.text(9025));
    m_closeButton->setText(t.text(9023));
    m_helpButton->setAccessibleName(m_helpButton->text());
    m_closeButton->setAccessibleName(m_closeButton->text());
    setAccessibleName(windowTitle());
    // Lists are refilled after the labels, so a language change also renews the list texts;
    // setItems leaves unchanged lists alone.
    fillLists();
}

void FrmAlert::fillLists()
{
    const LanguageTexts &t = context().texts;
    setItems(m_combos[AlarmType], alertChoices(AlertList::AlarmType, t));
    setItems(m_shownType, alertChoices(AlertList::ShownType, t));
    setItems(m_combos[IdCodeType], alertChoices(AlertList::IdCodeType, t));
    setItems(m_combos[ChannelSelect], alertChoices(AlertList::ChannelSelect, t));
    setItems(m_combos[AlarmMode], alertChoices(AlertList::AlarmMode, t));
    for (int i : {AlarmTime, TxTime, RxTime})
        setItems(m_combos[i], alertChoices(AlertList::Seconds, t));
    setItems(m_combos[Cycle], alertChoices(AlertList::Cycle, t));
}

void FrmAlert::retranslate()
{
    applyTexts();
    // New list texts may have cleared selections, so showRecord selects and stores every box
    // again.
    showRecord();
}

void FrmAlert::showRecord()
{
    // The stores below make the features editor report an Alert change, which calls back here; the
    // flag stops that recursion.
    if (m_showing)
        return;
    m_showing = true;
    FeatureEditor &f = context().features;
    const AlertSettings &a = context().ws.doc.alert;

    // A type the page does not offer shows (and stores) the first offered.
    const QVector<int> offered = FeatureEditor::offeredAlarmTypes();
    // If the offered types were {0, 2} and the stored type 1, indexOf gives -1, Combo2 falls back
    // to its first entry, and offered.value(0) = 0 becomes the hidden box's index.
    selectByIndex(m_shownType, offered.indexOf(a.alarmType));
    selectByIndex(m_combos[AlarmType], offered.value(m_shownType->currentIndex()));
    // The hidden box lists every type by its stored value, so its index is the type that gets
    // stored.
    f.setAlertField(AlertField::AlarmType, m_combos[AlarmType]->currentIndex());

    selectByIndex(m_combos[IdCodeType], a.idCodeType);
    f.setAlertField(AlertField::IdCodeType, m_combos[IdCodeType]->currentIndex());
    QStringList memories;
    // The memory list is filled only for ID code type 1; otherwise the ID code box empties and 0
    // is stored through shownMemory.
    if (a.idCodeType == 1)
        for (int m : f.filledCodeMemories())
            memories << codeMemoryText(m);
    QComboBox *code = m_combos[IdCode];
    setItems(code, memories);
    const int codeIndex = code->findText(codeMemoryText(a.alarmIdCode));
    // The same fallback as selectNumber, but the match is made on the "M<n>" text.
    code->setCurrentIndex(codeIndex >= 0 ? codeIndex : (code->count() > 0 ? 0 : -1));
    f.setAlertField(AlertField::AlarmIdCode, shownMemory(code));

    const quint8 times[] = {a.alarmTime, a.alarmTxTime, a.alarmRxTime};
    for (int i = 0; i < 3; ++i) {
        QComboBox *box = m_combos[AlarmTime + i];
        // The times are stored from 1 while the "1".."255" list starts at index 0: a stored 30
        // selects index 29, which shows "30", and index + 1 is stored back.
        selectByIndex(box, times[i] - 1);
        f.setAlertField(kTimeFields[i], box->currentIndex() + 1);
    }
    selectByIndex(m_combos[ChannelSelect], a.alarmChannelSelect);
    f.setAlertField(AlertField::AlarmChannelSelect, m_combos[ChannelSelect]->currentIndex());

    // The emergency channel goes through the shared group and position helper, with its setters
    // routed to the emergency fields.
    showChannelRef(
        f, m_combos[EmergencyGroup], m_combos[EmergencyPosition], a.emergencyGroup,
        a.emergencyChannel, [&f](int g) { f.setEmergencyGroup(g); },
        [&f](int p) { f.setEmergencyPosition(p); });

    // In the Cycle list index 0 is off and index n shows "n", so the stored value is the index
    // itself.
    selectByIndex(m_combos[Cycle], a.alarmCycle);
    f.setAlertField(AlertField::AlarmCycle, m_combos[Cycle]->currentIndex());
    // AlarmMode is read from the side record, not from the alert record.
    selectByIndex(m_combos[AlarmMode], context().ws.doc.side.alarmMode);
    f.setAlertField(AlertField::AlarmMode, m_combos[AlarmMode]->currentIndex());

    // Enabling runs after every store, so it sees the corrected values.
    applyEnabling();
    applyLock();
    m_showing = false;
}

void FrmAlert::applyEnabling()
{
    const AlertSettings &a = context().ws.doc.alert;
    const bool on = context().ws.doc.side.alarmMode == 1;
    // The loop stops before AlarmMode, so the mode box stays enabled and can switch the alarm back
    // on.
    for (int i = AlarmType; i < AlarmMode; ++i)
        m_combos[i]->setEnabled(on);
    m_shownType->setEnabled(on);
    if (!on)
        return;
    // The local alarm has a duration; the others send and listen.
    const bool local = m_shownType->currentIndex() == 0;
    m_combos[AlarmTime]->setEnabled(local);
    for (int i : {IdCodeType, IdCode, TxTime, RxTime})
        m_combos[i]->setEnabled(!local);
    // The group and position boxes are enabled only while the stored channel selection is 0.
    const bool fixedChannel = a.alarmChannelSelect == 0;
    m_combos[EmergencyGroup]->setEnabled(fixedChannel);
    m_combos[EmergencyPosition]->setEnabled(fixedChannel);
}

void FrmAlert::typePicked()
{
    if (m_showing)
        return;
    // With no selection the type is -1 and nothing is stored; showRecord still puts the boxes back
    // to the stored state.
    const int type = FeatureEditor::offeredAlarmTypes().value(m_shownType->currentIndex(), -1);
    if (type >= 0)
        context().features.setAlertField(AlertField::AlarmType, type);
    showRecord();
}

void FrmAlert::picked(int combo)
{
    if (m_showing)
        return;
    FeatureEditor &f = context().features;
    QComboBox *box = m_combos[combo];
    // The index is -1 for an empty box; the ID code and channel cases do not use it.
    const int index = box->currentIndex();
    // The ID code and channel boxes may be empty: they store 0 then.
    switch (combo) {
    case IdCode: f.setAlertField(AlertField::AlarmIdCode, shownMemory(box)); break;
    case EmergencyGroup: f.setEmergencyGroup(shownNumber(box)); break;
    case EmergencyPosition: f.setEmergencyPosition(shownNumber(box)); break;
    case IdCodeType: f.setAlertField(AlertField::IdCodeType, index); break;
    case AlarmTime:
    case TxTime:
    // index + 1 turns the list position back into stored seconds.
    case RxTime: f.setAlertField(kTimeFields[combo - AlarmTime], index + 1); break;
    case ChannelSelect: f.setAlertField(AlertField::AlarmChannelSelect, index); break;
    case Cycle: f.setAlertField(AlertField::AlarmCycle, index); break;
    case AlarmMode: f.setAlertField(AlertField::AlarmMode, index); break;
    default: break;
    }
    // Every store is followed by a full show, so dependent boxes (the ID code list, enabling)
    // follow the new value.
    showRecord();
}

void FrmAlert::recordChanged(FeatureRecord record)
{
    if (record == FeatureRecord::Alert)
        showRecord();
}

void FrmAlert::ReshowByCh()
{
    showRecord();
}

void FrmAlert::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        shell().showHelp(kHelpContext);
        return;
    }
    Page::keyPressEvent(event);
}

} // namespace m52t::gui
