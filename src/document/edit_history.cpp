#include "document/edit_history.h"

#include "channels/channel_editor.h"
#include "document/data_file.h"
#include "features/feature_editor.h"

namespace m52t {

namespace {
// A copy that owns its channel records, so that the live document keeps its
// own and pointers the views hold to them stay valid across an edit.
Document ownCopy(const Document &doc)
{
    Document copy = doc;
    copy.channels.detach();
    return copy;
}
} // namespace

bool sameDocument(const Document &a, const Document &b)
{
    return a.testPairs == b.testPairs && a.fileTestData == b.fileTestData &&
        serializeSide(a.side) == serializeSide(b.side) &&
        serializeDocument(a) == serializeDocument(b);
}

EditHistory::EditHistory(Document &doc, ChannelEditor &channels, FeatureEditor &features)
    : m_doc(doc), m_channels(channels), m_features(features)
{
    m_channels.setRecorder(this);
    m_features.setRecorder(this);
    m_last = ownCopy(m_doc);
}

EditHistory::~EditHistory()
{
    if (m_channels.recorder() == this)
        m_channels.setRecorder(nullptr);
    if (m_features.recorder() == this)
        m_features.setRecorder(nullptr);
}

void EditHistory::beginEdit(int stepText)
{
    if (m_restoring || (m_paused > 0 && m_depth == 0))
        return;
    if (m_depth++ == 0) {
        recordStrayChange();
        m_openText = stepText;
        m_openBefore = ownCopy(m_doc);
    }
}

void EditHistory::endEdit()
{
    if (m_restoring || m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    const Document before = m_openBefore;
    m_openBefore = Document();
    // An edit that changed nothing (a retyped value) is no step.
    if (!sameDocument(before, m_doc))
        push(m_openText, before);
}

void EditHistory::push(int text, const Document &before)
{
    m_steps.resize(m_done);
    m_steps.append(Step{text, before, ownCopy(m_doc)});
    if (m_steps.size() > kLimit)
        m_steps.remove(0, m_steps.size() - kLimit);
    m_done = int(m_steps.size());
    m_last = m_steps.last().after;
    changed();
}

void EditHistory::recordStrayChange()
{
    if (!sameDocument(m_last, m_doc))
        push(kEditOther, m_last);
}

void EditHistory::resume()
{
    if (m_paused == 0)
        return;
    if (--m_paused == 0 && m_depth == 0)
        m_last = ownCopy(m_doc);
}

bool EditHistory::undo()
{
    if (m_depth > 0)
        return false;
    recordStrayChange();
    if (!canUndo())
        return false;
    --m_done;
    restore(m_steps.at(m_done).before);
    changed();
    return true;
}

bool EditHistory::redo()
{
    if (m_depth > 0)
        return false;
    recordStrayChange(); // a change of its own ends what could be redone
    if (!canRedo())
        return false;
    ++m_done;
    restore(m_steps.at(m_done - 1).after);
    changed();
    return true;
}

void EditHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_last = ownCopy(m_doc);
    changed();
}

void EditHistory::restore(const Document &state)
{
    // Views re-showing the restored values may store them back; those
    // stores are part of the restore, not new steps.
    m_restoring = true;
    m_doc = ownCopy(state);
    // The scan and alert references come back as the edit found them, checked
    // against that state's channels when it was made; checking them again
    // would move a reference that holds none, so the views are only told.
    m_channels.notifyChannelRefsChanged();
    m_channels.notifyAllChannelsChanged();
    m_features.notifyAllRecordsChanged();
    m_restoring = false;
    // What the views wrote back while showing the state belongs to it.
    m_last = ownCopy(m_doc);
}

void EditHistory::changed()
{
    if (m_changed)
        m_changed();
}

} // namespace m52t
