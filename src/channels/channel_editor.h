#pragma once
// The single write path for channel edits. The grid and the edit dialog hand
// every committed value to ChannelEditor::setCellData, which validates it,
// creates, deletes or changes the channel, keeps the scan and alert channel
// references pointing at existing channels and tells the open views what to
// re-show. Views subscribe as ChannelEditListener; the core never knows them.
#include <QString>
#include <QVector>

#include "channels/channel_fields.h"
#include "channels/freq_rules.h"
#include "radio_data/channel_record.h"
#include "radio_data/edit_recorder.h"

namespace m52t {

struct BandState;
struct Document;
struct Habits;
class UserPrompt;

// What the open views hear from the write path. Every hook defaults to
// nothing, so a view overrides only what it shows.
class ChannelEditListener {
public:
    virtual ~ChannelEditListener() = default;
    // setCellData has finished with this channel (created, changed, deleted or
    // left alone): the grid re-shows its row, the edit dialog follows the
    // current position.
    virtual void channelUpdated(int /*channelNo*/) {}
    // fixChannelRefs has run: the scan and alert pages rebuild their channel
    // lists.
    virtual void channelRefsChanged() {}
    // normalizeBusyLock has run for this channel: the edit dialog rebuilds
    // its busy-lock list.
    virtual void busyLockNormalized(int /*channelNo*/) {}
    // Many channels changed at once (clipboard commands, batch set-up, a
    // habit that changes how TX shows): views redraw everything.
    virtual void allChannelsChanged() {}
};

// The band whose new channels get TxPower 0 and Spacing 2, and keep power 0.
bool isRestrictedPowerBand(const BandState &band);

// Appends a new channel: RxFre = showToFre(rxText), no shift, tones off and
// the band's default TxPower and Spacing. Not snapped. Returns the new record,
// or nullptr when the number is outside 1..128, already present, or the table
// is full. (Clipboard, batch and new-document code call this directly.)
ChannelRecord *addChannel(ChannelTable &table, const BandState &band, int channelNo,
                          const QString &rxText);

class ChannelEditor {
public:
    // All four are read at the time of each call, so a band or habit change
    // applies to the next edit; they must outlive the editor.
    ChannelEditor(Document &doc, const BandState &band, const Habits &habits, UserPrompt &prompt);

    const FreqRules &rules() const { return m_rules; }

    void addListener(ChannelEditListener *listener);
    void removeListener(ChannelEditListener *listener);

    // Set while every document window is being closed for a new or opened
    // document: edits arriving from closing windows are dropped.
    void setReplacingDocument(bool on) { m_replacing = on; }
    bool replacingDocument() const { return m_replacing; }

    // Where the named channel operations (setCellData, the channel commands,
    // a batch Apply, an import) announce themselves as edit steps; null for
    // none. Not owned.
    void setRecorder(EditRecorder *recorder) { m_recorder = recorder; }
    EditRecorder *recorder() const { return m_recorder; }

    // The editing entry point (SetCellData). group is 0..7, position 1..16
    // (other values are ignored); col is a column code of channel_fields.h.
    // value is a frequency text for columns 1 and 2 and a list index or 0/1
    // for the others. Returns the value as validated: for columns 1 and 2 the
    // text inside the band ("436.12500"), for the others value itself.
    QString setCellData(int group, int position, int col, const QString &value);

    // One field with its dependent rules; no view is told.
    void setChannelField(ChannelRecord &r, int col, const QString &value);

    ChannelRecord *addChannel(int channelNo, const QString &rxText);

    // A whole channel brought in from elsewhere (a paste, maybe copied under
    // another band) made to fit the band in force as typing it would: an RX
    // beyond the band goes to the edge and the TX follows as after a typed
    // RX, a TX beyond the band goes to the edge, with one #9021 for both;
    // then it is snapped. The band's power rule applies as well. Returns
    // whether a frequency moved. No view is told.
    bool fitToBand(ChannelRecord &r);

    // BusyLock 2 needs the receive-side tone (TxTone when Reverse is set);
    // without it BusyLock becomes 1. Views run this when they show a channel.
    void normalizeBusyLock(int channelNo);

    // Channel number for a stored 1-based (group, position) reference: that
    // channel, else the lowest channel of the group, else the lowest channel
    // of all, else 0 for an empty table.
    int nearestChannel(int group, int position) const;
    // Moves the emergency and both priority references onto existing
    // channels, then tells the listeners.
    void fixChannelRefs();
    // Tells the views that many channels changed at once.
    void notifyAllChannelsChanged();
    // Tells the views that the references may have changed (they were put
    // back as a whole).
    void notifyChannelRefsChanged();

private:
    template <typename Fn>
    void notify(Fn fn);

    Document &m_doc;
    const BandState &m_band;
    const Habits &m_habits;
    FreqRules m_rules;
    QVector<ChannelEditListener *> m_listeners;
    bool m_replacing = false;
    EditRecorder *m_recorder = nullptr;
};

} // namespace m52t
