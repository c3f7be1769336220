/*
 * Modal progress window for a read or a write session. The session updates it through setPercent
 * and ends it with finish. Until finish is called, reject and closeEvent refuse to close the
 * window. Cancel disables itself and emits cancelRequested, which leaves stopping to the session.
 * The first show emits loaded once.
 */
#include "link/ui/frm_progress.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

FrmProgress::FrmProgress(AppContext &ctx, Direction direction, QWidget *parent)
    : QDialog(parent), m_direction(direction)
{
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    // A title bar without a close box; the session closes the window.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    const LanguageTexts &t = ctx.texts;
    setWindowTitle(direction == Direction::Read ? t.text(9027) : t.text(9028));

    m_label1 = new QLabel(t.text(9029), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2 = new QLabel(QStringLiteral("0%"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false); // Label2 shows the number
    m_bar->setAccessibleName(windowTitle());
    m_bar->setMinimumWidth(320);

    // A radio that keeps asking for resends, or a cable that half works,
    // would otherwise hold the window open for good.
    m_cancel = newPushButton(this, QStringLiteral("CommandCancel"), t.text(9018));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Disabled at once so that repeated clicks send only one cancel request.
        m_cancel->setEnabled(false);
        Q_EMIT cancelRequested();
    });

    auto *row = new QHBoxLayout;
    row->addWidget(m_label1);
    row->addWidget(m_label2);
    row->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    setAccessibleName(windowTitle());
}

void FrmProgress::setPercent(int percent)
{
    // Values are clamped, so 130 shows "100%" and -5 shows "0%". The C locale keeps the digits
    // plain in every language.
    const int p = qBound(0, percent, 100);
    m_bar->setValue(p);
    m_label2->setText(QLocale::c().toString(p) + QLatin1Char('%'));
    // The bar's own text is hidden, so its accessible description carries the percentage.
    m_bar->setAccessibleDescription(m_label2->text());
}

int FrmProgress::percent() const
{
    return m_bar->value();
}

void FrmProgress::finish(bool success)
{
    // m_finished is set before done(), so reject and closeEvent stop refusing from here on.
    m_finished = true;
    done(success ? QDialog::Accepted : QDialog::Rejected);
}

void FrmProgress::reject()
{
    // Escape calls reject, and ignoring it before finish keeps the window open while the session
    // runs.
    if (m_finished)
        QDialog::reject();
}

void FrmProgress::closeEvent(QCloseEvent *event)
{
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void FrmProgress::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // loaded fires only on the first show, not when the window is hidden and shown again.
    if (!m_loaded) {
        m_loaded = true;
        Q_EMIT loaded();
    }
}

} // namespace m52t::gui
