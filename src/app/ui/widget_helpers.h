#pragma once
// Small helpers every page uses for its controls, lists, check boxes and
// keys.
#include <QObject>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace m52t {
class LanguageTexts;
}

namespace m52t::gui {

class KeyFilter;

// The objectName of one control of a control array: "Combo2(4)".
QString arrayName(const QString &array, int index);

// Controls named for their objectName, children of parent. A text box takes
// its keys through a KeyFilter with allowed and upperCase; *filter, when
// given, receives that filter (to change what it allows later).
QLabel *newLabel(QWidget *parent, const QString &name, const QString &text = QString());
QComboBox *newComboBox(QWidget *parent, const QString &name,
                       const QStringList &items = QStringList());
QLineEdit *newLineEdit(QWidget *parent, const QString &name, const QString &allowed = QString(),
                       bool upperCase = false, KeyFilter **filter = nullptr);
QCheckBox *newCheckBox(QWidget *parent, const QString &name, const QString &text = QString());
QPushButton *newPushButton(QWidget *parent, const QString &name, const QString &text = QString());
// A radio button in group under id.
QRadioButton *newRadioButton(QWidget *parent, const QString &name, const QString &text,
                             QButtonGroup *group, int id);

// The OK (#9017) and Cancel (#9018) buttons of a dialog, named CommandOK and
// CommandCancel, wired to accept() and reject(); OK is the default button.
QDialogButtonBox *okCancelButtons(QDialog *dialog, const LanguageTexts &texts,
                                  QPushButton **ok = nullptr, QPushButton **cancel = nullptr);

// Selects the entry; the first entry when the index is outside the list,
// nothing when the list is empty.
void selectByIndex(QComboBox *combo, int index);
// The entry's text with the same fallbacks (empty for an empty list).
QString itemTextAt(const QComboBox *combo, int index);
// Selects the first entry with that text, else the first entry.
void selectByText(QComboBox *combo, const QString &text);
// Stores the selected index only when an entry is selected.
template <typename T>
void readListIndex(const QComboBox *combo, T &field);
// Shows values above 1 as unchecked.
void setCheckValue(QCheckBox *box, int value);
// Adds the text unless the list holds it.
void addItemOnce(QComboBox *combo, const QString &text);

// For a window's destructor: taking a window down moves the focus, and a box
// that loses it reports editingFinished; this cuts every signal and event
// filter from the window's children to the window, so nothing reaches the
// half-destroyed window.
void detachChildren(QObject *window);

// Enter in a combo box, check box or text box moves the focus on as Tab does.
class EnterAsTab : public QObject {
public:
    explicit EnterAsTab(QObject *parent = nullptr) : QObject(parent) {}
    // Installs the filter on the widget and every input control inside it.
    static void install(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Free-text boxes drop Ctrl+X, Ctrl+C, Ctrl+V and characters above code 127;
// `allowed` (when not empty) lists the only printable characters that pass.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject *parent, const QString &allowed = QString(), bool upperCase = false);
    void setAllowed(const QString &allowed) { m_allowed = allowed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_allowed;
    bool m_upper;
};

// Gives every control below root without an accessible name the text of its
// label (buddy), caption or tool tip, so screen readers can name it.
void nameForAccessibility(QWidget *root);

} // namespace m52t::gui

#include <QComboBox>
template <typename T>
void m52t::gui::readListIndex(const QComboBox *combo, T &field)
{
    if (combo && combo->currentIndex() >= 0)
        field = T(combo->currentIndex());
}
