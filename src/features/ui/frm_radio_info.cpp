/*
 * Shows what the workspace holds about a radio's identity: model and band in two disabled combos,
 * eleven read-only single-line boxes, and a multi-line box for the repair reason. Labels are
 * created in the order of their texts and paired with controls through kLabelControls. The first
 * eleven labels go into the main grid and the last four into the dealer group box. showByData
 * fills the controls from the workspace's radio information. retranslate sets the texts and names
 * each control after its label's buddy link.
 */
#include "features/ui/frm_radio_info.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "radio_data/fixed_text.h"
#include "radio_data/identity.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {
constexpr int kHelpContext = 3800;

// Label texts #21002..#21016 in order, with the control each one names.
enum Control {
    // Values below 100 are Text1 indexes into m_text; 100 and above mark controls that are not
    // line edits. Repair (4) is the exception, since controlOf sends it to the multi-line box.
    SalesArea = 0, // Text1(0)
    Batch = 6,
    Customer = 7,
    Model = 100, // Combo1(0)
    Band = 101,  // Combo1(1)
    Serial = 1,
    FactoryDate = 2,
    RepairDate = 3,
    Version = 5,
    Repair = 4,
    RepairSecond = 104, // the second line of the repair reason label
    Dealer = 8,
    StockIn = 9,
    Sales = 10,
    HandledBy = 11,
};
// Position i is label i and text 21002 + i. For example, label 3 reads text 21005 and names the
// model combo.
const Control kLabelControls[] = {SalesArea,    Batch,       Customer,   Model,   Band,
                                  Serial,       FactoryDate, RepairDate, Version, Repair,
                                  RepairSecond, Dealer,      StockIn,    Sales,   HandledBy};
} // namespace

FrmRadioInfo::FrmRadioInfo(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kRadioInfo), parent)
{
    m_model = newComboBox(this, arrayName(QStringLiteral("Combo1"), 0), modelNames());
    m_band = newComboBox(this, arrayName(QStringLiteral("Combo1"), 1), bandTextsForModelDialog());
    for (int i = 0; i < kTextBoxes; ++i) {
        if (i == kRepairReasonBox)
            continue;
        // Read-only rather than disabled: the values stay legible and can be
        // selected and copied (a serial number into a repair form).
        m_text[i] = new QLineEdit(this);
        m_text[i]->setObjectName(arrayName(QStringLiteral("Text1"), i));
        m_text[i]->setReadOnly(true);
        // Wide enough for 18 digit characters in the box's font.
        m_text[i]->setMinimumWidth(m_text[i]->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                   18);
    }
    m_repairReason = new QPlainTextEdit(this);
    m_repairReason->setObjectName(arrayName(QStringLiteral("Text1"), kRepairReasonBox));
    m_repairReason->setReadOnly(true);
    // Four text lines plus 10 px for the frame.
    m_repairReason->setFixedHeight(m_repairReason->fontMetrics().lineSpacing() * 4 + 10);
    // The version box reads as a caption, in the window's colour.
    QPalette versionColours = m_text[Version]->palette();
    // Base is the field background; giving it the Window colour blends the box into the page.
    versionColours.setColor(QPalette::Base, versionColours.color(QPalette::Window));
    m_text[Version]->setPalette(versionColours);

    m_dealer = new QGroupBox(this);
    m_dealer->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < 15; ++i)
        m_labels << newLabel(i >= 11 ? static_cast<QWidget *>(m_dealer) : this,
                             arrayName(QStringLiteral("Label1"), i));
    auto controlOf = [this](Control c) -> QWidget * {
        switch (c) {
        case Model: return m_model;
        case Band: return m_band;
        case Repair:
        case RepairSecond: return m_repairReason;
        // Any other value is used as an m_text index, which only holds for values 0..11 other than
        // 4.
        default: return m_text[size_t(c)];
        }
    };
    for (int i = 0; i < 15; ++i)
        if (kLabelControls[i] != RepairSecond)
            m_labels[i]->setBuddy(controlOf(kLabelControls[i]));
    // Labels sit right-aligned against the column of boxes.
    for (QLabel *l : qAsConst(m_labels))
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(3); // 50 twips
    int row = 0;
    // Labels 0..10 fill the main grid. Label 10 is skipped here because it is placed together with
    // label 9, so the grid has ten rows.
    for (int i = 0; i < 11; ++i) {
        if (kLabelControls[i] == RepairSecond)
            continue;
        if (kLabelControls[i] == Repair) {
            auto *twoLines = new QVBoxLayout;
            twoLines->addWidget(m_labels[i]);
            // m_labels[i + 1] is the second repair line, which directly follows Repair in
            // kLabelControls.
            twoLines->addWidget(m_labels[i + 1]);
            twoLines->addStretch(1);
            grid->addLayout(twoLines, row, 0);
        } else {
            grid->addWidget(m_labels[i], row, 0);
        }
        grid->addWidget(controlOf(kLabelControls[i]), row, 1);
        ++row;
    }
    auto *dealerGrid = new QGridLayout(m_dealer);
    // Row i - 11, so label 11 is the first row of the group.
    for (int i = 11; i < 15; ++i) {
        dealerGrid->addWidget(m_labels[i], i - 11, 0);
        dealerGrid->addWidget(controlOf(kLabelControls[i]), i - 11, 1);
    }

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
    layout->addLayout(grid);
    layout->addWidget(m_dealer);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Display only: nothing here can be typed or chosen.
    m_model->setEnabled(false);
    m_band->setEnabled(false);

    retranslate();
    showByData();
}

void FrmRadioInfo::showByData()
{
    const RadioInfo &info = context().ws.radioInfo;
    const QString bandText = bandTextOf(info.bandCode);
    selectByText(m_band, bandText);
    // An unknown band code shows an empty box, not whatever selection selectByText left.
    if (bandText.isEmpty())
        m_band->setCurrentIndex(-1);
    const QString modelName = modelNameOf(readBack(info.modelText), bandText);
    const int modelIndex = m_model->findText(modelName);
    if (modelIndex >= 0) {
        m_model->setCurrentIndex(modelIndex);
    } else {
        // A model this program does not list still shows what the radio said.
        m_model->setEditable(true);
        m_model->setCurrentIndex(-1);
        m_model->setEditText(modelName);
    }
    // The order follows the Text1 indexes of the Control enum: 0 sales area, 4 repair reason, 5
    // version, 11 handled by.
    const QString texts[kTextBoxes] = {info.salesArea,   info.serialNo,     info.factoryDate,
                                       info.repairDate,  info.repairReason, info.versionText,
                                       info.batchNo,     info.customerCode, info.dealerCode,
                                       info.stockInDate, info.salesDate,    info.handledBy};
    for (int i = 0; i < kTextBoxes; ++i) {
        if (i == kRepairReasonBox)
            m_repairReason->setPlainText(readBack(texts[i]));
        else
            m_text[i]->setText(readBack(texts[i]));
    }
}

void FrmRadioInfo::retranslate()
{
    const LanguageTexts &t = context().texts;
    setWindowTitle(t.text(21000));
    m_dealer->setTitle(t.text(21001));
    for (int i = 0; i < 15; ++i)
        m_labels[i]->setText(t.text(21002 + i));
    m_help->setText(t.text(9025));
    m_close->setText(t.text(9023));
    // The repair reason is named by both lines of its label.
    m_repairReason->setAccessibleName(t.text(21011) + QLatin1Char(' ') + t.text(21012));
    for (int i = 0; i < 15; ++i)
        if (QWidget *buddy = m_labels[i]->buddy(); buddy && buddy != m_repairReason)
            buddy->setAccessibleName(m_labels[i]->text());
    m_dealer->setAccessibleName(m_dealer->title());
    m_help->setAccessibleName(m_help->text());
    m_close->setAccessibleName(m_close->text());
    setAccessibleName(windowTitle());
}

} // namespace m52t::gui
