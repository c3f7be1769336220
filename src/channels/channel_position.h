#pragma once
// The channel position the channel windows share: the group the grid shows
// and the row of its current cell. The grid, the edit dialog and the channel
// commands read and set it, and follow it through `changed`, so none of them
// needs to know the others.
//
// group is 0-based (0..7) as the group selectors' indices, position 1..16;
// the channel there is group x 16 + position.
#include <QObject>

#include "radio_data/channel_record.h"

namespace m52t {

class ChannelPosition : public QObject {
    Q_OBJECT
public:
    explicit ChannelPosition(QObject *parent = nullptr) : QObject(parent) {}

    int group() const { return m_group; }
    int position() const { return m_position; }
    int channelNo() const { return channelNumber(m_group, m_position); }

    // Moves to that place and tells the watchers; a place outside 0..7 and
    // 1..16, or the place already held, changes nothing and tells nobody.
    void set(int group, int position);
    void setGroup(int group) { set(group, m_position); }
    void setPosition(int position) { set(m_group, position); }

Q_SIGNALS:
    void changed(int group, int position);

private:
    int m_group = 0;
    int m_position = 1;
};

} // namespace m52t
