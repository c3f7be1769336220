#pragma once
// The document commands: New, Initialise, Open, Special Open, Save and Save
// As, with the unsaved-changes question and the file dialogs. The window
// tells it what to do around a command through DocumentViews; the commands
// themselves know no widget.
#include <QObject>
#include <QTimer>
#include <functional>

namespace m52t::gui {

struct AppContext;

// What the document commands ask of the window that shows the document.
class DocumentViews {
public:
    virtual ~DocumentViews() = default;
    // Every open page hands over the edit it holds.
    virtual void validatePages() = 0;
    // Closes every page of the document before it is replaced.
    virtual void closeAllDocumentWindows() = 0;
    // Shows a replaced document: caption, tree and the channel grid.
    virtual void showDocument() = 0;
    // The document's name or state changed (after a save).
    virtual void refreshCaption() = 0;
};

class DocumentController : public QObject {
    Q_OBJECT
public:
    // A file dialog: (save?, start path) -> the chosen path, empty when cancelled.
    using FileDialog = std::function<QString(bool save, const QString &start)>;

    DocumentController(AppContext &ctx, DocumentViews &views, QObject *parent = nullptr);

    void setFileDialog(FileDialog dialog) { m_fileDialog = std::move(dialog); }
    // A file dialog for channel lists: (save?, start path, native layout
    // chosen on save) -> the chosen path, empty when cancelled.
    using CsvDialog = std::function<QString(bool save, const QString &start, bool *native)>;
    void setCsvDialog(CsvDialog dialog) { m_csvDialog = std::move(dialog); }

    // False when the command was cancelled or failed.
    bool fileNew();
    bool initialise();
    bool fileOpen();
    bool fileSpecialOpen();
    // Opens a backup as an untitled document, so Save asks for a name and the
    // backup stays as it was.
    bool openBackup(const QString &path);
    bool fileSave();
    bool fileSaveAs();
    // File > Export Channels: the channels as a CSV channel list, in the
    // generic layout or the native one the dialog chose.
    bool exportChannels();
    // File > Import Channels: the channels replaced by a CSV channel list's
    // rows, as one undoable edit; the report says what was skipped.
    bool importChannels();

    // The unsaved-changes question before the document is replaced or the
    // program ends; false when the user cancels or the save does not happen.
    bool maybeSave();
    // Closes every page, then builds the new document on NewDocTimer.
    void loadNewDoc(bool initAll = false);
    // Builds the new document at once (at start-up).
    void buildNewDocument(bool initAll = false);

Q_SIGNALS:
    // A new document has been built; the window shows it.
    void newDocumentBuilt();
    // Opening asked for another program version, which has been started:
    // this one ends.
    void switchedProgram();

private:
    // New (initAll false) or Initialise: the questions, then the new document.
    bool askNewDocument(bool initAll);
    bool openWith(bool keepIdentity);
    bool saveTo(const QString &path);
    QString chooseFile(bool save, const QString &start);
    QString chooseCsv(bool save, bool *native);

    AppContext &m_ctx;
    DocumentViews &m_views;
    FileDialog m_fileDialog;
    CsvDialog m_csvDialog;
    QString m_lastCsv;
    QTimer m_newDocTimer; // NewDocTimer
    bool m_initAll = false;
};

} // namespace m52t::gui
