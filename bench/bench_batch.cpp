// Batch channel set-up over all 128 channels with every function active: the
// worst case the batch window can ask for. Prints the fastest, median and
// slowest of many runs; the goal is well under 100 ms per Apply.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app_settings.h"
#include "app/user_prompt.h"
#include "channels/batch_setup.h"
#include "channels/channel_editor.h"
#include "radio_data/document.h"

using namespace m52t;

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    BatchParams p;
    p.active.fill(1);
    p.allChannels = true;
    p.removeOutside = true;
    p.rxStart = 40000000;
    p.rxStep = 1250;
    p.txMode = BatchTxMode::Sequence;
    p.txStart = 47000000;
    p.txStep = 625;
    p.txFalling = true;
    p.rxTone = {1, 7, false, false};
    p.txTone = {0, 0, false, true};
    p.txSameAsRx = false;
    p.value.fill(1);
    p.value[BatchBusyLock] = 2;
    const BatchRandom random = clockSeededRandom();

    std::vector<double> ms;
    ms.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        Document doc; // starts empty: the first function creates every channel
        BandState band;
        Habits habits;
        SilentPrompt prompt;
        ChannelEditor editor(doc, band, habits, prompt);
        QElapsedTimer t;
        t.start();
        runBatch(editor, doc, band, p, random);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (doc.channels.count() != ChannelTable::kMaxChannels) {
            std::fprintf(stderr, "expected 128 channels, got %d\n", doc.channels.count());
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("batch apply, 128 channels, all 20 functions, %d runs: "
                "min %.3f ms, median %.3f ms, max %.3f ms\n",
                runs, ms.front(), ms[ms.size() / 2], ms.back());
    return 0;
}
