/*
 * Stores one column of a test frequency pair. The text must be empty or exactly eight ASCII
 * digits; a bad pair, column or text returns false and stores nothing.
 */
#include "features/feature_editor.h"
#include "radio_data/document.h"

namespace m52t {

namespace {
bool isStoredFrequency(const QString &text)
{
    if (text.size() != 8)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

bool FeatureEditor::setTestFrequency(int pair, int column, const QString &stored)
{
    const auto step = editStep(FeatureRecord::TestFreqs);
    if (pair < 1 || pair > Document::kDocumentTestPairs || (column != 1 && column != 2))
        return false;
    // Empty text clears the column.
    if (!stored.isEmpty() && !isStoredFrequency(stored))
        return false;
    TestFreqPair &p = m_doc.testPairs[size_t(pair - 1)];
    (column == 1 ? p.columnOneFre : p.columnTwoFre) = stored;
    return true;
}

} // namespace m52t
