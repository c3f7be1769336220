#pragma once
// The single write path for the radio-wide settings pages. A page hands every
// committed choice to a named operation here (setOptField, setDtmfCode,
// setScanField, ...); the operation stores it with its rules, applies the
// links between pages (code memories feed the alert page's ID list, scan mode
// 0 clears key function 8, ...) and tells the open views. The windows keep no
// data of their own, and a later undo stack can record each operation.
// Views subscribe as FeatureEditListener; the core never knows them.
#include <QString>
#include <QStringList>
#include <QVector>

#include "radio_data/edit_recorder.h"

namespace m52t {

struct BandState;
struct Document;
class LanguageTexts;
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
    // Embedded message
    // Stores box `line` (0..3) as the radio can hold it: cut before a NUL,
    // characters above code 127 dropped, at most 16 characters; a line of 16
    // loses its trailing blanks (it has no NUL to keep them). Returns the
    // line as stored.
    QString setMessageLine(int line, const QString &text);

    // FM presets
    // Stores the editor text of preset 1..20: CheckRadioFre, then the
    // stored eight digits; an empty result marks the preset as not in use.
    // Returns what was stored (empty when not in use).
    QString setFmPreset(int preset, const QString &editorText);

    // Test frequencies
    // Stores a frequency in its eight digits (as ShowToFre gives it, after
    // CheckFre has brought it into the band), or empty for none, into pair
    // 1..11, column 1 (ColumnOneFre) or 2 (ColumnTwoFre). Anything else is
    // refused, as are the tuning pairs 12..16. Returns whether it stored.
    bool setTestFrequency(int pair, int column, const QString &stored);
    // Optional features
    // The page's controls by the id SaveOptFeat knows them by: 0..11 the
    // lists Combo1(id), 20..26 the check boxes Check1(id - 20), the last one
    // ForbidInit.
    static constexpr int kOptLists = 12;
    static constexpr int kOptFirstCheck = 20;
    static constexpr int kOptChecks = 7;
    enum OptId {
        OptSquelchLevel = 0,
        OptVoicePrompt = 1,
        OptTailElimMode = 2,
        OptBatterySave = 3,
        OptTotTime = 4,
        OptTotPreAlert = 5,
        OptTotRekey = 6,
        OptTotReset = 7,
        OptVoxLevel = 8,
        OptVoxDelay = 9,
        OptChannelGroup = 10,
        OptVoiceVolume = 11,
        OptVoxOn = 20,
        OptVoxTone = 21,
        OptChannelLock = 22,
        OptGroupSelect = 23,
        OptWiredClone = 24,
        OptNoSigTailElim = 25,
        OptForbidInit = 26,
    };
    // The entries of list Combo1(id), in index order; empty for another id.
    static QStringList optChoices(int id, const LanguageTexts &texts);
    // The entry of list Combo1(id) that shows the stored value; may lie
    // outside the list (the page then shows the first entry).
    int optListIndex(int id) const;
    // The stored value of check box id (20..26).
    int optCheckValue(int id) const;
    // SaveOptFeat: stores a list's entry index (id 0..11) as its field's
    // value, or a check box's state 0/1 (id 20..26). An index outside the
    // list (no selection) leaves the field unchanged.
    void saveOptFeat(int id, int value);

    // DTMF
    // The lists of the DTMF page: the four timing lists (entries in
    // milliseconds), the D key, call alert / auto-reply, group code and
    // auto-reset timer.
    enum class DtmfList {
        Rate,
        FirstDigitTime,
        FirstDigitDelay,
        StarHashTime,
        DKey,
        CallAlert,
        GroupCode,
        AutoReset,
    };
    // The twenty codes by slot: 0 PTT ID begin, 1 PTT ID end, 2 stun, 3 kill,
    // 4..19 code memories 1..16.
    static constexpr int kDtmfCodes = 20;
    static constexpr int kFirstCodeMemory = 4;
    static QStringList dtmfChoices(DtmfList list, const LanguageTexts &texts);
    // The entry that shows the stored value, or -1 when no entry does (the
    // page then shows the first entry).
    int dtmfListIndex(DtmfList list) const;
    // Stores the entry: a timing list its milliseconds / 50, rounded; the
    // others the index. An index outside the list is ignored.
    void setDtmfChoice(DtmfList list, int index);
    void setDtmfSideTone(bool on);
    // The code as the page shows it: its first Len digits.
    QString dtmfCodeText(int slot) const;
    // Stores a code as typed. "a".."d" become capitals, anything that is no
    // DTMF digit is dropped, trailing blanks and all after a NUL go, at most
    // 16 digits stay. A code memory that becomes empty or filled tells the
    // lists of code memories. Returns the code stored.
    QString setDtmfCode(int slot, const QString &text);
    // The ID code as the page shows it: its first IdCodeLen digits.
    QString dtmfIdCodeText() const;
    // The ID code check: a text shorter than 3 or longer than 10 characters,
    // or one that is not all digits, becomes "000". Returns the code stored.
    QString setDtmfIdCode(const QString &text);

    // Keys
    // The four key boxes: Combo1(0..3).
    enum class KeyBox {
        Pf1Long,
        Pf1Short,
        Pf2Long,
        Pf2Short
    };
    static constexpr int kKeyFunctions = 23;
    static constexpr int kKeyScan = 8;
    static constexpr int kKeyHighLowPower = 15;
    static constexpr int kKeyVox = 22;
    // The 23 function names in function order.
    static QStringList keyFunctionNames(const LanguageTexts &texts);
    // The functions a box offers, in function order: long presses all but
    // 21, short presses all but 4, 11 and 21.
    static QVector<int> keyBoxFunctions(KeyBox box);
    int keyFunction(KeyBox box) const;
    // A function the document does not allow now: Scan while scan mode is
    // 0, VOX while VOX is off, High/Low Power in the band 446 - 447 MHz.
    bool keyFunctionRefused(int function) const;
    // Stores the function, or function 0 when the box does not offer it or
    // it is refused. Returns the function stored.
    int setKeyFunction(KeyBox box, int function);
    // "1.0".."2.5": the entries of both long-press time lists.
    static QStringList keyPressTimeChoices();
    // The entry that shows the stored time; may lie outside the list.
    int keyPressTimeIndex(bool alarmKey) const;
    // Stores entry index + 10; an index outside the list is ignored.
    void setKeyPressTime(bool alarmKey, int index);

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
