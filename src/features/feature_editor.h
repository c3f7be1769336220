#pragma once
// The single write path for the radio-wide settings pages. A page hands every
// committed choice to a named operation here (setOptField, setDtmfCode,
// setScanField, ...); the operation stores it with its rules, applies the
// links between pages (code memories feed the alert page's ID list, scan mode
// 0 clears key function 8, ...) and tells the open views. The windows keep no
// data of their own, and a later undo stack can record each operation.
// Views subscribe as FeatureEditListener; the core never knows them.
#include <QVector>

#include "radio_data/edit_recorder.h"

namespace m52t {

struct BandState;
struct Document;
class UserPrompt;

// The records a feature operation may change.
enum class FeatureRecord {
    OptFeatures,
    Dtmf,
    Scan,
    Alert,
    Keys,
    Message,
    FmPresets,
    TestFreqs,
};

// What the open views hear from the feature operations. Every hook defaults
// to nothing, so a view overrides only what it shows.
class FeatureEditListener {
public:
    virtual ~FeatureEditListener() = default;
    // A record was changed by an operation other than the view's own store
    // (a link between pages): the view re-shows it.
    virtual void recordChanged(FeatureRecord /*record*/) {}
    // A DTMF code memory was emptied or filled: lists of code memories (the
    // alert page's ID codes, the edit dialog's auto-dial lists) are rebuilt.
    virtual void codeMemoriesChanged() {}
};

class FeatureEditor {
public:
    // All three are read at the time of each call; they must outlive the
    // editor.
    FeatureEditor(Document &doc, const BandState &band, UserPrompt &prompt);

    void addListener(FeatureEditListener *listener);
    void removeListener(FeatureEditListener *listener);

    // Where each operation announces itself as an edit step; null for none.
    // Not owned.
    void setRecorder(EditRecorder *recorder) { m_recorder = recorder; }
    EditRecorder *recorder() const { return m_recorder; }
    // The step name of a page's operations: "Undo Scan Setup".
    static int stepText(FeatureRecord record);

    // The whole document was replaced under the views (undo, redo): every
    // record and the code memory lists are re-shown.
    void notifyAllRecordsChanged();

    Document &document() const { return m_doc; }
    const BandState &band() const { return m_band; }
    UserPrompt &prompt() const { return m_prompt; }

    // Each page's operations are declared below, one section a page, and
    // defined in feature_editor_<page>.cpp.

    // Scan
    // Fields of the scan settings a page stores one at a time. The priority
    // channels have their own operations below.
    enum class ScanField {
        ScanMode,
        PriorityMode,
        RevertChannel,
        LookBackA,
        LookBackB,
        RxResumeDelay,
        TxResumeDelay,
        ScanEntryTone,
    };
    // Revert entries (indexes 0..7 of the full revert list) offered for a
    // priority mode; 0 is always the first.
    static QVector<int> revertChoices(int priorityMode);
    // Groups (1..8) holding at least one channel, ascending: the group lists
    // of the scan and alert pages.
    QVector<int> channelGroups() const;
    // Positions (1..16) of the channels of a 1-based group, ascending; empty
    // for group 0 or a group without channels.
    QVector<int> groupPositions(int group) const;
    // Stores one scan field. A value outside the field's range stores the
    // first value of its list (look-back 5, resume delays 1, the others 0).
    // The priority mode keeps the revert channel among its choices (else
    // revert 0), and a revert channel the mode does not offer stores 0.
    // Scan mode 0 clears key function 8 on every key and tells the keys
    // views.
    void setScanField(ScanField field, int value);
    // Priority channel `which` (1 or 2) moves to a group. A group without
    // channels stores 0 with position 0; otherwise the position stays when
    // the group has a channel there, else it becomes the group's lowest.
    void setPriorityGroup(int which, int group);
    // Position of priority channel `which` inside its group; a position
    // without a channel there stores 0.
    void setPriorityPosition(int which, int position);

    // Alert
    // Fields of the alert settings (and the AlarmMode flag of the side
    // record) a page stores one at a time. The emergency channel has its own
    // operations below.
    enum class AlertField {
        AlarmType,
        IdCodeType,
        AlarmIdCode,
        AlarmTime,
        AlarmTxTime,
        AlarmRxTime,
        AlarmChannelSelect,
        AlarmCycle,
        AlarmMode,
    };
    // Alarm types (0..3) the alert page offers, in list order.
    static QVector<int> offeredAlarmTypes();
    // Numbers (1..16, ascending) of the code memories that hold digits: what
    // the alarm's ID code may name.
    QVector<int> filledCodeMemories() const;
    // Stores one alert field. A value outside its range stores the first
    // value of its list (times 1, the others 0). The ID code always names a
    // filled code memory while the ID code type is 1 (else the first filled
    // one, 0 when none is) and is 0 while the type is 0; changing the type
    // applies that rule to the stored ID code.
    void setAlertField(AlertField field, int value);
    // The emergency channel, with the rules of the priority channels.
    void setEmergencyGroup(int group);
    void setEmergencyPosition(int position);
    // A DTMF code memory was emptied or filled (the DTMF operations call
    // this): the alarm's ID code moves off an emptied memory as above, and
    // the views rebuild their lists of code memories.
    void codeMemoriesEdited();

protected:
    // Opened first by every operation that stores: one edit step named
    // after the page.
    EditScope editStep(FeatureRecord record) const
    {
        return EditScope(m_recorder, stepText(record));
    }
    void notifyRecordChanged(FeatureRecord record);
    void notifyCodeMemoriesChanged();

private:
    Document &m_doc;
    const BandState &m_band;
    UserPrompt &m_prompt;
    QVector<FeatureEditListener *> m_listeners;
    EditRecorder *m_recorder = nullptr;

    // Moves a stored channel reference (1-based group, position) as the
    // priority and emergency channel operations describe.
    void storeRefGroup(quint8 &group, quint8 &position, int newGroup) const;
    void storeRefPosition(quint8 group, quint8 &position, int newPosition) const;
    // The ID code rule for the stored alert settings; true when it changed.
    bool normalizeAlarmIdCode();
};

} // namespace m52t
