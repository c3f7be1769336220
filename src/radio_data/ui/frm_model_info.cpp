/*
 * Builds the model dialog. It fills the model combo from the model table and the disabled band
 * combo from the dialog band list, then preselects the pair in force in the BandState. Choosing
 * another model moves the band combo to that model's band, but only after construction has set
 * m_loaded. accept compares the shown pair with the pair in force. After confirmation it writes
 * the model code, band text and band code into the BandState, the document identity and the radio
 * info, then sets the flag for a new document.
 */
#include "radio_data/ui/frm_model_info.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"
#include "radio_data/identity.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

FrmModelInfo::FrmModelInfo(AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmModelInfo"));
    setModal(true);

    m_modelLabel = new QLabel(this);
    m_modelLabel->setObjectName(QStringLiteral("Label1(0)"));
    m_bandLabel = new QLabel(this);
    m_bandLabel->setObjectName(QStringLiteral("Label1(1)"));
    m_model = new QComboBox(this);
    m_model->setObjectName(QStringLiteral("Combo1"));
    m_band = new QComboBox(this);
    m_band->setObjectName(QStringLiteral("Combo2"));
    m_modelLabel->setBuddy(m_model);
    m_bandLabel->setBuddy(m_band);

    auto *form = new QFormLayout;
    form->addRow(m_modelLabel, m_model);
    form->addRow(m_bandLabel, m_band);

    // Fills m_ok and m_cancel, which retranslate() uses, so it must run first.
    QDialogButtonBox *buttons = okCancelButtons(this, ctx.texts, &m_ok, &m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);

    setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    retranslate();

    m_model->addItems(modelNames());
    // The band list of the model code of the shown name; every listed model
    // has the same code, so the list is always the full one.
    m_band->addItems(bandTextsForModelDialog());
    m_band->setEnabled(false); // the band follows the model

    const BandState &band = m_ctx.ws.band;
    // Selecting the model here fires currentIndexChanged, but m_loaded is still false, so the band
    // chosen below is not overwritten.
    selectByText(m_model, modelNameOf(band.modelCode, band.bandText));
    m_band->setCurrentIndex(0);
    // A band text outside the list (an unknown band code) leaves the first entry.
    const int bandIndex = m_band->findText(band.bandText, Qt::MatchExactly);
    if (bandIndex >= 0)
        m_band->setCurrentIndex(bandIndex);

    connect(m_model, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (m_loaded)
            showModelBand(index);
    });

    // With the lock setting on, the model cannot be changed, so accept finds no change.
    if (m_ctx.settings.lock)
        m_model->setEnabled(false);
    EnterAsTab::install(this);
    nameForAccessibility(this);
    m_band->setAccessibleName(m_bandLabel->text());
    m_model->setFocus();
    m_loaded = true;
}

void FrmModelInfo::retranslate()
{
    const LanguageTexts &t = m_ctx.texts;
    setWindowTitle(t.text(13000));
    m_modelLabel->setText(t.text(13001));
    m_bandLabel->setText(t.text(13002));
    m_ok->setText(t.text(9017));
    m_cancel->setText(t.text(9018));
    setAccessibleName(windowTitle());
}

QString FrmModelInfo::shownModel() const
{
    return m_model->currentText();
}
QString FrmModelInfo::shownBand() const
{
    return m_band->currentText();
}

void FrmModelInfo::showModelBand(int modelIndex)
{
    if (modelIndex < 0)
        return;
    // A name outside the model table gives an empty band text.
    selectByText(m_band, bandOfModel(m_model->itemText(modelIndex)));
}

bool FrmModelInfo::confirmChange()
{
    const LanguageTexts &t = m_ctx.texts;
    return m_ctx.prompt.ask(t.text(9016), MessageIcon::Warning,
                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                            t.text(9019)) == QMessageBox::Ok;
}

void FrmModelInfo::accept()
{
    BandState &band = m_ctx.ws.band;
    const QString model = shownModel();
    const QString bandText = shownBand();
    // Compares the shown name with the name derived from the code and band in force, so codes with
    // the same name count as unchanged.
    const bool changed =
        model != modelNameOf(band.modelCode, band.bandText) || bandText != band.bandText;
    if (changed && confirmChange()) {
        band.modelCode = modelCodeOfName(model);
        band.setBandText(bandText);
        m_ctx.ws.doc.identity.modelCode = band.modelCode;
        // The code comes from the shown text, which is always a table row, so any kept unlisted
        // code is replaced.
        m_ctx.ws.doc.identity.bandCode = qint16(bandCodeOf(band.bandText));
        m_ctx.ws.radioInfo.bandCode = m_ctx.ws.doc.identity.bandCode;
        m_newDocument = true;
    }
    // The dialog closes whatever the answer.
    QDialog::accept();
}

} // namespace m52t::gui
