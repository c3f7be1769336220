/*
 * Builds named controls and attaches key filters and an accessibility pass to them. The factory
 * functions set objectName and parent. The combo helpers send a bad index or a missing text to the
 * first entry. EnterAsTab turns Enter into Tab on the input controls present when install() runs,
 * and KeyFilter keeps line edits to ASCII and an optional allowed set. nameForAccessibility() and
 * detachChildren() each walk every descendant of a window.
 */
#include "app/ui/widget_helpers.h"
#include "app/texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace m52t::gui {

QString arrayName(const QString &array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

QLabel *newLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QComboBox *newComboBox(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

QLineEdit *newLineEdit(QWidget *parent, const QString &name, const QString &allowed, bool upperCase,
                       KeyFilter **filter)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // The filter is a child of the edit and is destroyed with it, so the pointer handed back
    // through filter is valid only while the edit lives.
    auto *keys = new KeyFilter(e, allowed, upperCase);
    e->installEventFilter(keys);
    if (filter)
        *filter = keys;
    return e;
}

QCheckBox *newCheckBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

QPushButton *newPushButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QRadioButton *newRadioButton(QWidget *parent, const QString &name, const QString &text,
                             QButtonGroup *group, int id)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(name);
    group->addButton(r, id);
    return r;
}

QDialogButtonBox *okCancelButtons(QDialog *dialog, const LanguageTexts &texts, QPushButton **ok,
                                  QPushButton **cancel)
{
    auto *buttons = new QDialogButtonBox(dialog);
    // Adding each button by role with a text lets the caption come from the language texts. The
    // roles drive the accepted and rejected signals wired below.
    QPushButton *okButton = buttons->addButton(texts.text(9017), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("CommandOK"));
    okButton->setDefault(true);
    QPushButton *cancelButton = buttons->addButton(texts.text(9018), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    if (ok)
        *ok = okButton;
    if (cancel)
        *cancel = cancelButton;
    return buttons;
}

void selectByIndex(QComboBox *combo, int index)
{
    if (!combo || combo->count() == 0)
        return;
    // Example: index 5 in a two-entry list, or index -1, selects entry 0.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

QString itemTextAt(const QComboBox *combo, int index)
{
    if (!combo || combo->count() == 0)
        return QString();
    return combo->itemText(index >= 0 && index < combo->count() ? index : 0);
}

void selectByText(QComboBox *combo, const QString &text)
{
    if (!combo || combo->count() == 0)
        return;
    const int i = combo->findText(text, Qt::MatchExactly);
    // No exact match selects entry 0 rather than keeping the old selection.
    combo->setCurrentIndex(i >= 0 ? i : 0);
}

void setCheckValue(QCheckBox *box, int value)
{
    // Any value other than 1, including 0 and negatives, unchecks the box.
    if (box)
        box->setChecked(value == 1);
}

void addItemOnce(QComboBox *combo, const QString &text)
{
    if (combo && combo->findText(text, Qt::MatchExactly) < 0)
        combo->addItem(text);
}

void EnterAsTab::install(QWidget *root)
{
    // One filter object, owned by root, serves every control. Controls added after this call are
    // not covered.
    auto *filter = new EnterAsTab(root);
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) ||
            qobject_cast<QLineEdit *>(w))
            w->installEventFilter(filter);
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (auto *combo = qobject_cast<QComboBox *>(watched);
                combo && combo->view()->isVisible())
                return false; // Enter in an open list picks the entry
            // Emitting editingFinished first lets the page store the typed value before the focus
            // leaves the box.
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                Q_EMIT edit->editingFinished(); // the edit is finished before the focus moves
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // The synthetic Tab goes to the same widget, whose own Tab handling moves the focus.
            // Returning true drops the Enter.
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

KeyFilter::KeyFilter(QObject *parent, const QString &allowed, bool upperCase)
    : QObject(parent), m_allowed(allowed), m_upper(upperCase)
{}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Clipboard shortcuts are swallowed, so text can only arrive key by key through the checks
        // below.
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Paste))
            return true;
        const QString text = key->text();
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false; // control keys pass
        QChar c = text.at(0);
        // Any non-ASCII character is dropped before the allowed set is consulted.
        if (c.unicode() > 127)
            return true;
        if (m_upper)
            c = c.toUpper();
        // The check uses the upper-cased character. With upperCase on, allowed needs only
        // capitals: typing a passes when allowed holds A.
        if (!m_allowed.isEmpty() && !m_allowed.contains(c))
            return true;
        if (m_upper && c != text.at(0)) {
            // The lower-case key is re-sent as its capital without Shift. That event passes this
            // filter again unchanged and is the one the edit receives.
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier,
                            QString(c));
            QCoreApplication::sendEvent(watched, &upper);
            return true;
        }
    }
    if (event->type() == QEvent::InputMethod)
        return true; // no composed (non-ASCII) input
    return QObject::eventFilter(watched, event);
}

void nameForAccessibility(QWidget *root)
{
    // Buddy labels are applied first, so a label's text wins over a caption or tool tip for the
    // same widget. The & mnemonic markers are stripped.
    const auto labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (QWidget *buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(label->text().remove(QLatin1Char('&')));
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->accessibleName().isEmpty())
            continue;
        QString name;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            name = b->text().remove(QLatin1Char('&'));
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            name = g->title().remove(QLatin1Char('&'));
        if (name.isEmpty())
            name = w->toolTip();
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
    if (root->accessibleName().isEmpty())
        root->setAccessibleName(root->windowTitle());
}

void detachChildren(QObject *window)
{
    const auto children = window->findChildren<QObject *>();
    for (QObject *child : children) {
        // Cuts every connection from the child to the window and removes the window as the child's
        // event filter.
        child->disconnect(window);
        child->removeEventFilter(window);
    }
}

} // namespace m52t::gui
