#pragma once
// Batch channel set-up: chosen fields of a whole range of channels at once.
// Receive frequencies rise or fall by a fixed step (creating missing
// channels), transmit frequencies follow a common shift or their own
// sequence, tones walk through the tone list (or are drawn at random), and
// every other chosen field takes one value. The window normalises its boxes
// with the batch_input functions and hands the values over in BatchParams.
#include <QString>
#include <array>
#include <functional>

namespace m52t {

struct BandState;
struct Document;
class ChannelEditor;
class FreqRules;

// The batch functions in the order of their flag bytes in BatchFun.ini.
enum BatchFunction : int {
    BatchRxFre = 0,
    BatchTxFre = 1,
    BatchRxTone = 2,
    BatchTxTone = 3,
    BatchTxPower = 4,
    BatchOptSignal = 5,
    BatchPttId = 6,
    BatchSpacing = 7,
    BatchBusyLock = 8,
    BatchRevTalkSel = 9,
    BatchSigLogic = 10,
    BatchAutoDial1 = 11,
    BatchAutoDial2 = 12,
    BatchScanSkip = 13,
    BatchEncrypt = 14,
    BatchTxInhibit = 15,
    BatchTalkaround = 16,
    BatchReverse = 17,
    BatchWhisper = 18,
    BatchCompander = 19,
};
constexpr int kBatchFunctionCount = 20;

enum class BatchTxMode {
    None,
    Shift,
    Sequence
};

// How a tone field walks: from a list position by an interval per channel
// (wrapping round the whole list, "off" included), or at random.
struct ToneWalk {
    int start = 0; // ToneList index 0..282
    qint64 interval = 0;
    bool falling = false;
    bool random = false;
};

// Frequencies, steps and the shift are in 10 Hz units (43612500 is
// 436.12500 MHz, 1250 is a 12.5 kHz step).
struct BatchParams {
    std::array<quint8, kBatchFunctionCount> active{}; // 1: the function is applied

    bool allChannels = true;
    int from = 1; // used when !allChannels; swapped when from > to
    int to = 128;
    bool removeOutside = false; // remove every channel outside the range first

    qint64 rxStart = 0;
    qint64 rxStep = 0;
    bool rxFalling = false;

    BatchTxMode txMode = BatchTxMode::None;
    qint64 shift = 0;
    bool shiftMinus = false;
    qint64 txStart = 0;
    qint64 txStep = 0;
    bool txFalling = false;

    ToneWalk rxTone;
    ToneWalk txTone;
    bool txSameAsRx = true; // the encode tone copies the channel's decode tone

    // Value of each function from BatchTxPower on: a list position, a DTMF
    // memory number (0 for none) or a tick (0/1). Out-of-range values count
    // as 0, the first list entry.
    std::array<int, kBatchFunctionCount> value{};
};

// A number in [0, 1). The program seeds one from the clock; tests use a
// fixed sequence.
using BatchRandom = std::function<double()>;
BatchRandom clockSeededRandom();

// The range the parameters name, ordered and inside 1..128.
struct BatchRange {
    int from = 1;
    int to = 128;
};
BatchRange batchRange(const BatchParams &p);

// The tone index for the k-th channel of the range: start ± interval x k
// brought into 0..282 (no overflow for any interval), or a random entry.
int batchToneIndex(const ToneWalk &walk, int k, const BatchRandom &random);

// Applies the parameters to the document's channels, in the order channel by
// channel: receive frequency (creating the channel), then nothing more for
// an absent channel, transmit frequency, decode and encode tone, the other
// fields, busy channel lockout last.
void applyBatch(Document &doc, const BandState &band, const BatchParams &params,
                const BatchRandom &random);

// applyBatch, then the scan and alert references moved onto existing
// channels and every view told to re-show.
void runBatch(ChannelEditor &editor, Document &doc, const BandState &band,
              const BatchParams &params, const BatchRandom &random);

// The normalisations of the window's boxes, as text in and text out.
namespace batch_input {

// A range box after a change: not numeric "1", above 128 "128", below 1 "1",
// else the integer part.
QString rangeBox(const QString &text);
// A step box while typing: above 1000 it becomes "1000".
QString typedStep(const QString &text);
// A start frequency on leaving its box: inside the band (no warning), then on
// the 5 or 6.25 kHz grid anchored at BandLow (else moved down onto the 5 kHz
// grid); "#0.00000".
QString startFrequency(const QString &text, const FreqRules &rules);
// A step in kHz: a multiple of 5 or 6.25 kHz (else moved down onto the 5 kHz
// grid); plain decimal ("12.5"). Not numeric counts as 0.
QString step(const QString &text);
// A shift in MHz: the same grid rule anchored at 0; "#0.00000".
QString shift(const QString &text);
// An interval: not numeric becomes "0".
QString interval(const QString &text);

// Values of normalised texts: MHz and kHz texts as 10 Hz units, intervals and
// range boxes as integers (0 for anything not numeric).
qint64 frequencyUnits(const QString &mhz);
qint64 stepUnits(const QString &khz);
qint64 integerValue(const QString &text);

} // namespace batch_input

} // namespace m52t
