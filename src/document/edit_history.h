#pragma once
// The undo history of a document: one step per named edit (see
// radio_data/edit_recorder.h), each holding the document before and after it.
// Undo and redo put the whole document back and tell every open view through
// the editors' listeners, so a view shows the restored values whatever edit
// it was. Whether the document counts as modified follows by itself: that is
// a comparison with the saved copy. The history attaches itself as the
// recorder of both editors and detaches when destroyed.
#include <QVector>
#include <functional>

#include "radio_data/document.h"
#include "radio_data/edit_recorder.h"

namespace m52t {

class ChannelEditor;
class FeatureEditor;

class EditHistory : public EditRecorder {
public:
    static constexpr int kLimit = 500; // the oldest steps go first

    EditHistory(Document &doc, ChannelEditor &channels, FeatureEditor &features);
    ~EditHistory() override;
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // Step names (language text numbers) of the next undo and redo, 0 when
    // there is none.
    int undoText() const { return canUndo() ? m_steps.at(m_done - 1).text : 0; }
    int redoText() const { return canRedo() ? m_steps.at(m_done).text : 0; }
    int count() const { return int(m_steps.size()); }

    bool undo();
    bool redo();
    // Forgets every step (a new, opened or read document).
    void clear();

    // While paused, operations change the document without becoming steps:
    // a page that writes back the values it shows as it opens has not been
    // edited by the user. Pauses nest; what they changed is taken as the
    // state the next step starts from.
    void pause() { ++m_paused; }
    void resume();
    class Pause {
    public:
        explicit Pause(EditHistory &history) : m_history(history) { m_history.pause(); }
        ~Pause() { m_history.resume(); }
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        EditHistory &m_history;
    };

    // Called after every change of the history (a step, undo, redo, clear).
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // EditRecorder
    void beginEdit(int stepText) override;
    void endEdit() override;

private:
    struct Step {
        int text = 0;
        Document before;
        Document after;
    };
    void restore(const Document &state);
    void changed();
    void push(int text, const Document &before);
    // A change that reached the document outside every named operation
    // becomes a step of its own before anything else is recorded or undone,
    // so an undo never takes it away unseen.
    void recordStrayChange();

    Document &m_doc;
    ChannelEditor &m_channels;
    FeatureEditor &m_features;
    QVector<Step> m_steps;
    int m_done = 0; // steps applied; the rest can be redone
    int m_depth = 0;
    int m_openText = 0;
    Document m_openBefore;
    Document m_last; // the document as the history last left it
    bool m_restoring = false;
    int m_paused = 0;
    std::function<void()> m_changed;
};

// Whether two documents hold the same records, as a save would write them.
bool sameDocument(const Document &a, const Document &b);

} // namespace m52t
