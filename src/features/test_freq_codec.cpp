/*
 * Converts the sixteen test-frequency pairs between the image and TestFreqPair records, one
 * eight-digit half at a time through the nibble routines. Pair n starts at kOffset + 8·(n−1), and
 * column two lies 4 bytes after column one, so pair 3 covers 0xA10..0xA17. Pair numbers outside
 * 1..16 are ignored in both directions. The array versions map pairs 1..16 onto slots 0..15.
 */
#include "features/test_freq_codec.h"
#include "radio_data/block_fields.h"
#include "radio_data/feature_records.h"
#include "radio_data/fixed_text.h"

namespace m52t {

namespace {
constexpr int kDigits = 8;
// The text held for a half that carries no frequency, and also what an empty entry is written as.
const QString kNoFrequency = QStringLiteral("FFFFFFFF");

bool validPair(int pair)
{
    return pair >= 1 && pair <= testfreq::kPairCount;
}
int pairOffset(int pair)
{
    return testfreq::kOffset + testfreq::kPairSize * (pair - 1);
}

QString decodeHalf(const RadioImage &img, int offset)
{
    const QString text = readNibbles(img, offset, kDigits);
    // An all-zero half is shown as no frequency rather than as a zero frequency.
    return text == QLatin1String("00000000") ? kNoFrequency : text;
}

void encodeHalf(RadioImage &img, int offset, const QString &freq)
{
    // The entry is read back first. A blank result writes the no-frequency text. Otherwise at most
    // eight digits are kept and a short entry is filled on the right: "4351" becomes "43510000",
    // and "435100009" becomes "43510000".
    const QString text = readBack(freq);
    writeNibbles(img, offset,
                 text.isEmpty() ? kNoFrequency
                                : text.left(kDigits).leftJustified(kDigits, QLatin1Char('0')));
}
} // namespace

void decodeTestPair(const RadioImage &img, int pair, TestFreqPair &out)
{
    if (!validPair(pair))
        return;
    out.columnOneFre = decodeHalf(img, pairOffset(pair));
    out.columnTwoFre = decodeHalf(img, pairOffset(pair) + 4);
}

void encodeTestPair(RadioImage &img, int pair, const TestFreqPair &in)
{
    // Another pair number would land in a neighbouring block.
    if (!validPair(pair))
        return;
    encodeHalf(img, pairOffset(pair), in.columnOneFre);
    encodeHalf(img, pairOffset(pair) + 4, in.columnTwoFre);
}

void decodeTestPairs(const RadioImage &img, std::array<TestFreqPair, testfreq::kPairCount> &pairs)
{
    for (int n = 1; n <= testfreq::kPairCount; ++n)
        decodeTestPair(img, n, pairs[n - 1]);
}

void encodeTestPairs(RadioImage &img, const std::array<TestFreqPair, testfreq::kPairCount> &pairs)
{
    for (int n = 1; n <= testfreq::kPairCount; ++n)
        encodeTestPair(img, n, pairs[n - 1]);
}

} // namespace m52t
