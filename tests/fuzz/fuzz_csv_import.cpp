// CSV bytes -> channel import through the write path: no crash, never more
// than 128 channels, and what was imported goes out and back through the
// native layout without a byte changed.
#include "app/app_settings.h"
#include "channels/channel_csv.h"
#include "channels/channel_editor.h"
#include "document/data_file.h"
#include "document/workspace.h"
#include "fuzz_targets.h"
#include "support/scripted_prompt.h"

#include <QByteArray>

namespace m52t::fuzz {

int csvImport(const uint8_t *data, size_t size)
{
    const QByteArray csv(reinterpret_cast<const char *>(data), int(size));
    Workspace ws;
    ScriptedPrompt prompt;
    Habits habits;
    ChannelEditor editor(ws.doc, ws.band, habits, prompt);
    const ChannelCsvImport result = importChannelsCsv(csv, editor, ws.doc, ws.band);
    FUZZ_CHECK(ws.doc.channels.count() <= 128);
    FUZZ_CHECK(result.ok() || ws.doc.channels.count() == 0);
    if (ws.doc.channels.count() == 0)
        return 0;

    const QByteArray native = exportChannelsCsv(ws.doc.channels, ChannelCsvLayout::Native);
    ChannelTable back;
    const ChannelCsvImport again = readChannelsCsv(native, ws.band, ws.doc.channels, back);
    FUZZ_CHECK(again.ok() && again.skipped.isEmpty());
    Document copy = ws.doc;
    copy.channels = back;
    FUZZ_CHECK(serializeDocument(copy) == serializeDocument(ws.doc));
    return 0;
}

} // namespace m52t::fuzz
