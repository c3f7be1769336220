#pragma once
// The single write path for the radio-wide settings pages. A page hands every
// committed choice to a named operation here (setOptField, setDtmfCode,
// setScanField, ...); the operation stores it with its rules, applies the
// links between pages (code memories feed the alert page's ID list, scan mode
// 0 clears key function 8, ...) and tells the open views. The windows keep no
// data of their own, and a later undo stack can record each operation.
// Views subscribe as FeatureEditListener; the core never knows them.
#include <QVector>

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

    Document &document() const { return m_doc; }
    const BandState &band() const { return m_band; }
    UserPrompt &prompt() const { return m_prompt; }

    // Each page's operations are declared below, one section a page, and
    // defined in feature_editor_<page>.cpp.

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

protected:
    void notifyRecordChanged(FeatureRecord record);
    void notifyCodeMemoriesChanged();

private:
    Document &m_doc;
    const BandState &m_band;
    UserPrompt &m_prompt;
    QVector<FeatureEditListener *> m_listeners;
};

} // namespace m52t
