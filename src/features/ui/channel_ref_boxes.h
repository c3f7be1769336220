#pragma once
// The group and position boxes of a stored channel reference (the scan
// page's priority channels, the alert page's emergency channel), and the
// small list helpers both pages use.
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <functional>

class QComboBox;

namespace m52t {
class FeatureEditor;
}

namespace m52t::gui {

// Refills the box only when its entries differ, so a box the user is working
// in keeps its state when nothing changed.
void setItems(QComboBox *box, const QStringList &items);
// The numbers as texts ("1", "2", ...).
QStringList numberTexts(const QVector<int> &numbers);
// The number shown by the selected entry; 0 without a selection.
int shownNumber(const QComboBox *box);
// Selects the entry showing `number`, else the first; nothing in an empty box.
void selectNumber(QComboBox *box, int number);

// Shows a stored reference: the group box lists the groups holding channels
// and selects the stored group (else its first entry, else none), which is
// stored back through setGroup; the position box lists that group's channels
// and selects the stored position the same way, stored back through
// setPosition. group and position are the stored fields, read after each
// store.
void showChannelRef(const FeatureEditor &features, QComboBox *groupBox, QComboBox *positionBox,
                    const quint8 &group, const quint8 &position,
                    const std::function<void(int)> &setGroup,
                    const std::function<void(int)> &setPosition);

} // namespace m52t::gui
