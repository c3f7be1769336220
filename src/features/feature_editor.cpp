/*
 * Holds the editor's references to the document, band and prompt, keeps the listener list and
 * delivers change notices to the views. The page operations call the notify methods after storing;
 * each notice goes out in subscription order over a copy of the list.
 */
#include "features/feature_editor.h"

namespace m52t {

FeatureEditor::FeatureEditor(Document &doc, const BandState &band, UserPrompt &prompt)
    : m_doc(doc), m_band(band), m_prompt(prompt)
{}

void FeatureEditor::addListener(FeatureEditListener *listener)
{
    // Null and already subscribed listeners are ignored, so each listener hears a notice at most
    // once.
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void FeatureEditor::removeListener(FeatureEditListener *listener)
{
    m_listeners.removeAll(listener);
}

int FeatureEditor::stepText(FeatureRecord record)
{
    switch (record) {
    case FeatureRecord::OptFeatures: return kEditOptFeatures;
    case FeatureRecord::Dtmf: return kEditDtmf;
    case FeatureRecord::Scan: return kEditScan;
    case FeatureRecord::Alert: return kEditAlert;
    case FeatureRecord::Keys: return kEditKeys;
    case FeatureRecord::Message: return kEditMessage;
    case FeatureRecord::FmPresets: return kEditFmPresets;
    case FeatureRecord::TestFreqs: return kEditTestFreqs;
    }
    // Reached only for a value outside the enum; it falls back to the options step text.
    return kEditOptFeatures;
}

void FeatureEditor::notifyAllRecordsChanged()
{
    for (FeatureRecord r : {FeatureRecord::OptFeatures, FeatureRecord::Dtmf, FeatureRecord::Scan,
                            FeatureRecord::Alert, FeatureRecord::Keys, FeatureRecord::Message,
                            FeatureRecord::FmPresets, FeatureRecord::TestFreqs})
        notifyRecordChanged(r);
    // The code memory lists are rebuilt last, after every record has been re-shown.
    notifyCodeMemoriesChanged();
}

// A copy of the list: a listener may unsubscribe (close its window) while it
// is told.
void FeatureEditor::notifyRecordChanged(FeatureRecord record)
{
    const auto listeners = m_listeners;
    // The contains check skips a listener that an earlier one removed during this loop, so a
    // closed view is not called.
    for (FeatureEditListener *l : listeners)
        if (m_listeners.contains(l))
            l->recordChanged(record);
}

void FeatureEditor::notifyCodeMemoriesChanged()
{
    const auto listeners = m_listeners;
    for (FeatureEditListener *l : listeners)
        if (m_listeners.contains(l))
            l->codeMemoriesChanged();
}

} // namespace m52t
