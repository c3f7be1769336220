#pragma once
// Everything a window of the program works on: the settings, the language
// texts, the version table, the workspace (document, snapshot, image) and the
// single write path for channel edits. One instance per program run, owned by
// main() (or a test) and handed to every window by reference.
#include "app/app_settings.h"
#include "app/texts.h"
#include "app/ui/gui_prompt.h"
#include "channels/channel_editor.h"
#include "channels/channel_position.h"
#include "document/edit_history.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "features/feature_editor.h"

namespace m52t::gui {

struct AppContext {
    AppContext()
        : prompt(texts), editor(ws.doc, ws.band, settings.habits, prompt),
          features(ws.doc, ws.band, prompt), history(ws.doc, editor, features)
    {}
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // Reads the settings and tables the program needs before its first window,
    // for the given AppFolder (and, for an installed program, the folder of
    // the files it writes).
    void load(const QString &appFolder, bool systemLocaleIsPrc,
              const QString &userFolder = QString());
    // Re-reads the language file of CurrentLanguage.
    void reloadTexts();

    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    Workspace ws;
    GuiPrompt prompt;
    ChannelEditor editor;
    // The single write path for the settings pages.
    FeatureEditor features;
    // Undo and redo over every edit of both write paths.
    EditHistory history;
    // The channel position the grid, the edit dialog and the channel
    // commands share.
    ChannelPosition channelPosition;
    QString programName = QStringLiteral("m52t-cps");
    // Device path of the simulated radio started for this run (--demo); the
    // port dialog offers it beside the system's ports.
    QString simulatedPort;
    // The simulated radio's device while it is the port in use: wins over
    // the configured port while set. Choosing another port clears it.
    QString demoPort;
};

} // namespace m52t::gui
