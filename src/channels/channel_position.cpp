/*
 * Moves the shared position only to a valid, different place and emits changed just then, so
 * watchers never hear a no-op.
 */
#include "channels/channel_position.h"

namespace m52t {

void ChannelPosition::set(int group, int position)
{
    if (group < 0 || group > 7 || position < 1 || position > 16)
        return;
    if (group == m_group && position == m_position)
        return;
    m_group = group;
    m_position = position;
    Q_EMIT changed(group, position);
}

} // namespace m52t
