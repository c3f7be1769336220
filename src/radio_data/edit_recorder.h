#pragma once
// Named edits of the document. Every operation that changes the document on
// the user's behalf (a cell edit, a channel command, a batch Apply, a page's
// field store, an import) opens an EditScope with its step name for as long
// as it runs; the recorder (the undo history) sees one step per outermost
// scope, however many smaller operations run inside it. Without a recorder
// the scope does nothing.
namespace m52t {

// Step names: the language texts that complete "Undo %1" and "Redo %1".
enum EditStepText : int {
    kEditChannel = 9170,
    kEditCut = 9171,
    kEditPaste = 9172,
    kEditInsert = 9173,
    kEditDelete = 9174,
    kEditMoveUp = 9175,
    kEditMoveDown = 9176,
    kEditBatchSetup = 9177,
    kEditImportChannels = 9178,
    kEditOptFeatures = 9179,
    kEditDtmf = 9180,
    kEditScan = 9181,
    kEditAlert = 9182,
    kEditKeys = 9183,
    kEditMessage = 9184,
    kEditFmPresets = 9185,
    kEditTestFreqs = 9186,
    // A change made outside every named operation, found by the history.
    kEditOther = 9187,
};

class EditRecorder {
public:
    virtual ~EditRecorder() = default;
    // Called before and after each named operation; nested calls come in
    // pairs inside the outermost one.
    virtual void beginEdit(int stepText) = 0;
    virtual void endEdit() = 0;
};

class EditScope {
public:
    EditScope(EditRecorder *recorder, int stepText) : m_recorder(recorder)
    {
        if (m_recorder)
            m_recorder->beginEdit(stepText);
    }
    ~EditScope()
    {
        if (m_recorder)
            m_recorder->endEdit();
    }
    EditScope(const EditScope &) = delete;
    EditScope &operator=(const EditScope &) = delete;

private:
    EditRecorder *m_recorder;
};

} // namespace m52t
