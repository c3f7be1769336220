/*
 * Builds the modal about dialog from the language texts 24000 to 24005. The title, version,
 * description and disclaimer are word-wrapped, selectable labels beside the application's icon,
 * with a single OK button. Everything is set up in the constructor, and the texts are not updated
 * after that.
 */
#include "app/ui/frm_about.h"
#include "app/ui/app_context.h"
#include "app/ui/widget_helpers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace m52t::gui {

frmAbout::frmAbout(AppContext &ctx, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    const LanguageTexts &t = ctx.texts;
    setWindowTitle(t.text(24000));

    // Each label's accessible name is its own text, so a screen reader says what is shown.
    auto makeLabel = [this](const char *name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAccessibleName(text);
        return label;
    };
    m_title = makeLabel("lblTitle", t.text(24001));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    // The title is 1.4 times the default size; for example, 10 points become 14.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    m_title->setFont(titleFont);

    // The program's own version after the version of the radio software.
    QString version = t.text(24002);
    const QString programVersion = QCoreApplication::applicationVersion();
    // Without an application version, only the radio software's version text is shown.
    if (!programVersion.isEmpty())
        version += QLatin1Char('\n') + ctx.programName + QLatin1Char(' ') + programVersion;
    m_version = makeLabel("lblVersion", version);
    m_description = makeLabel("lblDescription", t.text(24003));
    m_disclaimer = makeLabel("lblDisclaimer", t.text(24004));

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_title);
    texts->addWidget(m_version);
    texts->addSpacing(8);
    texts->addWidget(m_description);
    texts->addWidget(line);
    texts->addWidget(m_disclaimer);
    texts->addStretch();

    auto *top = new QHBoxLayout;
    const QIcon icon = QApplication::windowIcon();
    // The picture is added only when the application has an icon; otherwise the texts take the
    // whole row.
    if (!icon.isNull()) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("picIcon"));
        picture->setPixmap(icon.pixmap(64, 64));
        picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        picture->setAccessibleName(t.text(24001));
        top->addWidget(picture);
    }
    // Stretch 1 gives the text column the width left over beside the icon.
    top->addLayout(texts, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(t.text(24005), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmAbout::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    setMinimumWidth(420);

    nameForAccessibility(this);
    // This is set after the title, so the accessible name matches the translated caption.
    setAccessibleName(windowTitle());
    // Focus starts on OK, so the dialog can be closed at once from the keyboard.
    m_ok->setFocus();
}

} // namespace m52t::gui
