#pragma once
// Test-frequency pairs: sixteen pairs of 8 bytes at 0xA00..0xA7F. Each half
// holds its eight digits as packed BCD ("43510000" is 43 51 00 00); column 1
// comes first.
#include <array>

namespace m52t {

class RadioImage;
struct TestFreqPair;

namespace testfreq {
constexpr int kOffset = 0xA00;
constexpr int kPairSize = 8;
constexpr int kPairCount = 16;
} // namespace testfreq

// pair is 1..16; another number does nothing. "00000000" reads as "FFFFFFFF" (no frequency).
void decodeTestPair(const RadioImage &img, int pair, TestFreqPair &out);
// An empty text goes out as FF FF FF FF; a shorter one is padded with "0".
void encodeTestPair(RadioImage &img, int pair, const TestFreqPair &in);

void decodeTestPairs(const RadioImage &img, std::array<TestFreqPair, testfreq::kPairCount> &pairs);
void encodeTestPairs(RadioImage &img, const std::array<TestFreqPair, testfreq::kPairCount> &pairs);

} // namespace m52t
