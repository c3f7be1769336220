/*
 * A modal dialog offering two languages in one combo box, preselected from the current language
 * setting. OK turns the chosen row into a 1-based language number. Only when that number differs
 * from the current one does it update the settings, reload the texts and set the changed flag. The
 * number is then written to the setup file and the dialog closes.
 */
#include "app/ui/frm_set_language.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

FrmSetLanguage::FrmSetLanguage(AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmSetLanguage"));
    setModal(true);
    const LanguageTexts &t = ctx.texts;
    setWindowTitle(t.text(23000));

    m_label = new QLabel(t.text(23001), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->addItem(t.text(23002)); // entry 0: CurrentLanguage 1
    m_combo->addItem(t.text(23003)); // entry 1: CurrentLanguage 2
    m_label->setBuddy(m_combo);
    // Rows are 0-based and language numbers 1-based, so language 2 selects row 1. Any number
    // outside 1..2 falls back to row 0.
    selectByIndex(m_combo, ctx.settings.currentLanguage - 1);

    auto *form = new QFormLayout;
    form->addRow(m_label, m_combo);

    QDialogButtonBox *buttons = okCancelButtons(this, t, &m_ok, &m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);

    setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    EnterAsTab::install(this);
    nameForAccessibility(this);
    setAccessibleName(windowTitle());
    m_combo->setFocus();
}

void FrmSetLanguage::accept()
{
    AppSettings &s = m_ctx.settings;
    // With no row selected the index is -1, giving choice 0. The test below skips that choice, but
    // the unchanged setting is still written.
    const int choice = m_combo->currentIndex() + 1;
    if (choice >= 1 && choice != s.currentLanguage) {
        s.shownLanguage = s.currentLanguage;
        s.currentLanguage = choice;
        s.languageFile =
            choice == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
        // The help file follows CurrentLanguage (AppSettings::helpFile).
        m_ctx.reloadTexts();
        m_changed = true;
    }
    // Written in every case; a read-only set-up folder only loses the choice
    // for the next run.
    writeSetup(s, QStringLiteral("CurrentLanguage"), s.currentLanguage);
    QDialog::accept();
}

} // namespace m52t::gui
