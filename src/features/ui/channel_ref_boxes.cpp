/*
 * Keeps a group box and a position box in step with a stored channel reference. Numbers become
 * list texts, a missing number falls back to the first entry, and whatever a box ends up showing
 * is written back through the caller's setter. After showChannelRef, the stored reference
 * therefore matches the boxes.
 */
#include "features/ui/channel_ref_boxes.h"
#include "features/feature_editor.h"

#include <QComboBox>

namespace m52t::gui {

void setItems(QComboBox *box, const QStringList &items)
{
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    if (current == items)
        return;
    box->clear();
    box->addItems(items);
}

QStringList numberTexts(const QVector<int> &numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QString::number(n);
    return out;
}

int shownNumber(const QComboBox *box)
{
    // Without a selection the text is not parsed, so an empty box reports 0.
    if (box->currentIndex() < 0)
        return 0;
    bool ok = false;
    const int n = box->currentText().toInt(&ok);
    return ok ? n : 0;
}

void selectNumber(QComboBox *box, int number)
{
    const int i = box->findText(QString::number(number));
    // A number the list lacks selects index 0; an empty box gets -1, which clears the selection.
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

void showChannelRef(const FeatureEditor &features, QComboBox *groupBox, QComboBox *positionBox,
                    const quint8 &group, const quint8 &position,
                    const std::function<void(int)> &setGroup,
                    const std::function<void(int)> &setPosition)
{
    setItems(groupBox, numberTexts(features.channelGroups()));
    selectNumber(groupBox, group);
    setGroup(shownNumber(groupBox));
    // group is read again here, after setGroup, which is why it is taken by reference: a stored
    // group the box did not offer has by now become the shown one, and its positions are listed.
    setItems(positionBox, numberTexts(features.groupPositions(group)));
    selectNumber(positionBox, position);
    setPosition(shownNumber(positionBox));
}

} // namespace m52t::gui
