// Channel lists as CSV: an import of 128 rows (through the channel write
// path, into a document with its undo history) and an export of 128
// channels, in both layouts. Prints the fastest, median and slowest of many
// runs; the goal is well under 50 ms each.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/app_settings.h"
#include "app/user_prompt.h"
#include "channels/channel_csv.h"
#include "channels/channel_editor.h"
#include "channels/freq_rules.h"
#include "document/edit_history.h"
#include "document/workspace.h"
#include "features/feature_editor.h"

using namespace m52t;

namespace {

// 128 channels with shifts and tones of every kind.
ChannelTable fullTable()
{
    // Fills every slot from 1 to kMaxChannels, so both imports must bring in exactly that many;
    // the values vary with the channel number, so each column holds more than one value.
    ChannelTable t;
    for (int n = 1; n <= ChannelTable::kMaxChannels; ++n) {
        ChannelRecord r;
        r.channelNo = qint16(n);
        // The receive frequency steps by 12500 units per channel: channel 1 gets 41012500 and
        // channel 128 gets 42600000.
        r.rxFre = FreqRules::unitsToFre(41000000 + qint64(n) * 12500);
        r.shiftDir = quint8(n % 3);
        r.shiftFre = QStringLiteral("0500000");
        // Every fourth channel has receive tone 0; the rest take (n × 7) mod 283, so channel 3
        // gets 21 and channel 41 gets 4.
        r.rxTone = qint16(n % 4 == 0 ? 0 : (n * 7) % 283);
        r.txTone = qint16((n * 11) % 283);
        r.txPower = qint16(n % 3);
        r.spacing = qint16(n % 2 ? 0 : 2);
        r.scanSkip = qint16(n % 5 == 0);
        t.append(r);
    }
    return t;
}

// Times each call of run on its own, then sorts; the median is the element at size / 2, the upper
// of the two middle values for an even count. main keeps runs at least 1, so front() and back()
// always exist.
void report(const char *what, const std::function<void()> &run, int runs)
{
    std::vector<double> ms;
    ms.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s, %d runs: min %.3f ms, median %.3f ms, max %.3f ms\n", what, runs, ms.front(),
                ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const ChannelTable table = fullTable();
    // Both layouts are exported once, outside any timing, to serve as the import input.
    const QByteArray generic = exportChannelsCsv(table, ChannelCsvLayout::Generic);
    const QByteArray native = exportChannelsCsv(table, ChannelCsvLayout::Native);

    bool ok = true;
    // Each import builds a fresh workspace, editors and history, so every run starts from an empty
    // document and the timing includes that set-up. The history must end with one step, meaning
    // all 128 rows came in as a single change.
    auto importRun = [&](const QByteArray &csv) {
        Workspace ws;
        Habits habits;
        SilentPrompt prompt;
        ChannelEditor editor(ws.doc, ws.band, habits, prompt);
        FeatureEditor features(ws.doc, ws.band, prompt);
        EditHistory history(ws.doc, editor, features);
        const ChannelCsvImport r = importChannelsCsv(csv, editor, ws.doc, ws.band);
        if (r.imported != ChannelTable::kMaxChannels || history.count() != 1)
            ok = false;
    };
    report(
        "export 128 channels, generic layout",
        [&] { exportChannelsCsv(table, ChannelCsvLayout::Generic); }, runs);
    report(
        "export 128 channels, native layout",
        [&] { exportChannelsCsv(table, ChannelCsvLayout::Native); }, runs);
    report(
        "import 128 rows, generic layout", [&] { importRun(generic); }, runs);
    report(
        "import 128 rows, native layout", [&] { importRun(native); }, runs);
    // An import failure is reported only after every timing has printed.
    if (!ok) {
        std::fprintf(stderr, "an import did not bring in 128 channels as one step\n");
        return 1;
    }
    return 0;
}
