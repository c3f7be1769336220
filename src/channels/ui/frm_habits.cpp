/*
 * Shows five habit flags from the settings as check boxes in a modal dialog and, on OK, copies
 * them back and saves them. The constructor fills the boxes in a fixed order: paste without
 * prompt, paste insert, delete without prompt, delete shift, use offset. accept() reads them back
 * by the same indices, so both lists must change together. edit() runs the dialog and, if the
 * offset flag differs afterwards, asks the editor to refresh every channel.
 */
#include "channels/ui/frm_habits.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_settings.h"
#include "app/texts.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"

namespace m52t::gui {

FrmHabits::FrmHabits(AppSettings &settings, const LanguageTexts &texts, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QLatin1String(pages::kHabits));
    setWindowTitle(texts.text(28006));
    setModal(true);

    const Habits &h = settings.habits;
    // The caption and value arrays run parallel to m_boxes: index i holds the caption and the
    // current value of the same habit.
    const QString captions[5] = {texts.text(28007), texts.text(28008), texts.text(28009),
                                 texts.text(28010), texts.text(28011)};
    const bool values[5] = {h.pasteNoPrompt, h.pasteInsert, h.deleteNoPrompt, h.deleteShift,
                            h.useOffset};
    auto *root = new QVBoxLayout(this);
    for (int i = 0; i < 5; ++i) {
        m_boxes[i] = newCheckBox(this, arrayName(QStringLiteral("Check1"), i), captions[i]);
        m_boxes[i]->setChecked(values[i]);
        root->addWidget(m_boxes[i]);
        // With i equal to 1 and 3, the gaps fall after the second and fourth boxes, which gives
        // groups of two, two and one.
        if (i == 1 || i == 3)
            root->addSpacing(8); // paste, delete, display
    }

    QPushButton *ok = newPushButton(this, QStringLiteral("CommandOK"), texts.text(28004));
    ok->setDefault(true);
    QPushButton *cancel = newPushButton(this, QStringLiteral("CommandCancel"), texts.text(28005));
    connect(ok, &QPushButton::clicked, this, &FrmHabits::accept);
    connect(cancel, &QPushButton::clicked, this, &FrmHabits::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    root->addSpacing(8);
    root->addLayout(buttons);
    // A fixed size constraint sets the dialog to its layout's size hint and stops the user from
    // resizing it.
    root->setSizeConstraint(QLayout::SetFixedSize);

    EnterAsTab::install(this);
    nameForAccessibility(this);
}

void FrmHabits::accept()
{
    Habits &h = m_settings.habits;
    // The settings in memory change before the file write, so they stay changed for this run even
    // when saving fails.
    h.pasteNoPrompt = m_boxes[0]->isChecked();
    h.pasteInsert = m_boxes[1]->isChecked();
    h.deleteNoPrompt = m_boxes[2]->isChecked();
    h.deleteShift = m_boxes[3]->isChecked();
    h.useOffset = m_boxes[4]->isChecked();
    saveHabits(m_settings.habitPath(), h); // a failed write is not reported
    // The base accept() runs last, so exec() returns Accepted only after the flags are stored.
    QDialog::accept();
}

bool FrmHabits::edit(AppContext &ctx, QWidget *parent)
{
    // The old value is taken before the dialog runs, because accept() overwrites settings.habits
    // in place.
    const bool offsetBefore = ctx.settings.habits.useOffset;
    FrmHabits dialog(ctx.settings, ctx.texts, parent);
    // Cancel, Escape or closing the frame goes through reject(), which leaves the settings as they
    // were, so no refresh is needed.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (ctx.settings.habits.useOffset != offsetBefore)
        ctx.editor.notifyAllChannelsChanged();
    return true;
}

} // namespace m52t::gui
