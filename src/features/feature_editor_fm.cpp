/*
 * Writes one FM preset from editor text through the fm rules, inside an edit step for the FM
 * presets record.
 */
#include "features/feature_editor.h"
#include "features/fm_presets.h"
#include "radio_data/document.h"

namespace m52t {

QString FeatureEditor::setFmPreset(int preset, const QString &editorText)
{
    const auto step = editStep(FeatureRecord::FmPresets);
    // Presets are numbered from 1; any other number stores nothing and returns empty.
    if (preset < 1 || preset > int(m_doc.fmPresets.size()))
        return QString();
    FmPreset &p = m_doc.fmPresets[size_t(preset - 1)];
    const QString formatted = fm::checkRadioFre(editorText);
    // Empty text marks the slot empty.
    p.empty = formatted.isEmpty() ? 1 : 0;
    p.freq = fm::getSaveRadioFreData(formatted);
    return p.freq;
}

} // namespace m52t
