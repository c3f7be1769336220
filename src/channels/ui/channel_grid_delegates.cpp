#include "channels/ui/channel_grid_delegates.h"

#include "app/ui/widget_helpers.h"
#include "channels/ui/channel_grid_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace m52t::gui {

namespace {

const char *const kIndexProperty = "m52tGridIndex";

Qt::KeyboardModifiers plainModifiers(const QKeyEvent *key)
{
    return key->modifiers() & ~Qt::KeypadModifier;
}

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// What a frequency box lets through: digits and the point, and the sign of
// a shift in the TX column while UseOffset is on.
QString allowedFor(int column, bool offset)
{
    if (column == ChannelGridModel::GridName)
        return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (column == ChannelGridModel::GridTx && offset)
        return QStringLiteral("0123456789.+-");
    return QStringLiteral("0123456789.");
}

} // namespace

int channelCommandForKey(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Cut))
        return 1;
    if (key->matches(QKeySequence::Copy))
        return 2;
    if (key->matches(QKeySequence::Paste))
        return 3;
    const Qt::KeyboardModifiers mods = plainModifiers(key);
    if (mods == Qt::NoModifier && key->key() == Qt::Key_Insert)
        return 4;
    if (mods == Qt::NoModifier && key->key() == Qt::Key_Delete)
        return 5;
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_Up)
        return 6;
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_Down)
        return 7;
    return 0;
}

GridEditorDelegate::GridEditorDelegate(ChannelGridModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{}

void GridEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    editor->setGeometry(option.rect); // the editor covers the whole cell
}

void GridEditorDelegate::destroyEditor(QWidget *editor, const QModelIndex &) const
{
    editor->setObjectName(QString());
    editor->deleteLater();
}

QModelIndex GridEditorDelegate::indexOf(const QWidget *editor)
{
    return editor->property(kIndexProperty).value<QPersistentModelIndex>();
}

void GridEditorDelegate::remember(QWidget *editor, const QModelIndex &index)
{
    editor->setProperty(kIndexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
}

bool GridEditorDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(watched);
    if (!editor)
        return QStyledItemDelegate::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The editor's keys win over shortcuts of the main window.
        auto *key = static_cast<QKeyEvent *>(event);
        if (channelCommandForKey(key) || key->key() == Qt::Key_F1) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isEnter(key)) {
            if (auto *combo = qobject_cast<QComboBox *>(editor);
                combo && combo->view()->isVisible())
                return false; // Enter in an open list picks the entry
            Q_EMIT enterPressed(editor);
            return true;
        }
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            Q_EMIT tabPressed(
                editor, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (channelCommandForKey(key)) {
            // Typing in a cell runs no channel command: cut, copy and paste
            // are dropped, the other keys do what the editor does with them
            // (Delete deletes text) and, handled or not, go no further: the
            // grid would take them for commands.
            const bool clipboard = key->matches(QKeySequence::Cut) ||
                key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste);
            if (!clipboard)
                static_cast<QObject *>(editor)->event(event);
            event->accept();
            return true;
        }
        if (key->key() == Qt::Key_F1 && plainModifiers(key) == Qt::NoModifier) {
            Q_EMIT helpRequested(indexOf(editor).column());
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Leaving the box hands its value over, as a click elsewhere does.
        // Not while the write path is busy (its message box takes the
        // focus) nor when the editor's own list opens.
        if (m_model.committing())
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason)
            return false;
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == editor)
                return false;
        QPointer<QWidget> guard(editor);
        Q_EMIT commitData(editor);
        if (guard)
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        return false;
    }
    default: break;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget *FrequencyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &index) const
{
    auto *edit = new QLineEdit(parent);
    const int column = index.column();
    edit->setObjectName(column == ChannelGridModel::GridName ? QStringLiteral("Text2")
                                                             : QStringLiteral("Text1"));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    // No standard menu: the right button shows the channel menu of the grid.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->installEventFilter(new KeyFilter(edit, allowedFor(column, m_model.offsetMode()),
                                           column == ChannelGridModel::GridName));
    edit->setAccessibleName(m_model.headerData(column, Qt::Horizontal).toString());
    remember(edit, index);
    return edit;
}

void FrequencyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    QString text = index.data(Qt::EditRole).toString();
    // A new channel's TX starts as its RX.
    if (text.isEmpty() && index.column() == ChannelGridModel::GridTx && !m_model.offsetMode())
        text = m_model.cellText(index.row(), ChannelGridModel::GridRx);
    if (index.column() == ChannelGridModel::GridName)
        text = text.left(text.indexOf(QChar(0))); // -1 keeps it whole
    edit->setText(text);
    if (!text.isEmpty())
        edit->selectAll();
}

void FrequencyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    // Only what the user typed is handed over: closing an untouched editor
    // (before a write, a command or closing the program) changes nothing.
    if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && edit->isModified())
        model->setData(index, edit->text(), Qt::EditRole);
}

QWidget *ChoiceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    auto *combo = new QComboBox(parent);
    const int column = index.column();
    // Combo1 serves both tone columns; Combo2..Combo5 the columns after.
    const int number = column <= ChannelGridModel::GridTxTone ? 1 : column - 4;
    combo->setObjectName(QStringLiteral("Combo%1").arg(number));
    combo->addItems(m_model.choices(column));
    combo->setMaxVisibleItems(16);
    combo->setContextMenuPolicy(Qt::NoContextMenu);
    combo->setAccessibleName(m_model.headerData(column, Qt::Horizontal).toString());
    remember(combo, index);
    // A pick by the user is written at once; the box then shows what the
    // channel took (a restricted band keeps its power, for one).
    auto *self = const_cast<ChoiceDelegate *>(this);
    QObject::connect(combo, &QComboBox::activated, self, [self, combo] {
        QPointer<QComboBox> guard(combo);
        Q_EMIT self->commitData(combo);
        if (guard)
            self->setEditorData(combo, indexOf(combo));
    });
    return combo;
}

void ChoiceDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor); combo && index.isValid())
        selectByIndex(combo, m_model.choiceValue(index.row(), index.column()));
}

void ChoiceDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || combo->currentIndex() < 0)
        return;
    if (combo->currentIndex() != m_model.choiceValue(index.row(), index.column()))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
}

} // namespace m52t::gui
