/*
 * Builds the default test pairs: slots 0..10 stay empty, and slots 11..15 (pairs 12..16) get five
 * fixed tuning pairs, each given as ColumnTwoFre, then ColumnOneFre.
 */
#include "radio_data/document.h"

namespace m52t {

Document::TestPairs Document::tuningDefaults()
{
    TestPairs pairs;
    // Pairs 12..16: (ColumnTwoFre, ColumnOneFre).
    const char *tuning[5][2] = {{"40000000", "40010000"},
                                {"42050000", "42060000"},
                                {"44000000", "44010000"},
                                {"47050000", "46060000"},
                                {"48000000", "47990000"}};
    for (int i = 0; i < 5; ++i)
        pairs[kDocumentTestPairs + i] = {QLatin1String(tuning[i][0]), QLatin1String(tuning[i][1])};
    return pairs;
}

} // namespace m52t
