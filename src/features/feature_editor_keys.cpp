/*
 * Maps the four programmable key boxes and the two long-press times onto the document's
 * KeySettings. Each box reads and writes its own qint16 field through keyField. setKeyFunction
 * stores 0 for a function the box does not offer, or one that the current scan, VOX or band
 * settings refuse. Press times are held in tenths of a second and shown as indexes counted from
 * 1.0 s.
 */
#include "app/texts.h"
#include "features/feature_editor.h"
#include "radio_data/document.h"
#include "radio_data/identity.h"

namespace m52t {

namespace {

// Function f's name is text kFirstFunctionText + f.
constexpr int kFirstFunctionText = 25040;
constexpr int kMinPressTime = 10; // tenths of a second
constexpr int kPressTimes = 16;   // 1.0 .. 2.5 s
// The band whose radios cannot switch power.
const QString kFixedPowerBand = QStringLiteral("446 - 447 MHz");

// Pf2Short, and any value outside the enum, reach the return of pf2Short.
qint16 &keyField(KeySettings &k, FeatureEditor::KeyBox box)
{
    switch (box) {
    case FeatureEditor::KeyBox::Pf1Long: return k.pf1Long;
    case FeatureEditor::KeyBox::Pf1Short: return k.pf1Short;
    case FeatureEditor::KeyBox::Pf2Long: return k.pf2Long;
    case FeatureEditor::KeyBox::Pf2Short: break;
    }
    return k.pf2Short;
}

bool isLongPress(FeatureEditor::KeyBox box)
{
    return box == FeatureEditor::KeyBox::Pf1Long || box == FeatureEditor::KeyBox::Pf2Long;
}

} // namespace

QStringList FeatureEditor::keyFunctionNames(const LanguageTexts &t)
{
    QStringList out;
    for (int f = 0; f < kKeyFunctions; ++f)
        out << t.text(kFirstFunctionText + f);
    return out;
}

// Example: for Pf1Short the result is every function below kKeyFunctions except 4, 11 and 21.
QVector<int> FeatureEditor::keyBoxFunctions(KeyBox box)
{
    // 21 is on no key; 4 and 11 act on a long press only.
    const QVector<int> left = isLongPress(box) ? QVector<int>{21} : QVector<int>{4, 11, 21};
    QVector<int> out;
    for (int f = 0; f < kKeyFunctions; ++f)
        if (!left.contains(f))
            out << f;
    return out;
}

int FeatureEditor::keyFunction(KeyBox box) const
{
    return keyField(document().keys, box);
}

bool FeatureEditor::keyFunctionRefused(int function) const
{
    switch (function) {
    case kKeyScan: return document().scan.scanMode == 0;
    case kKeyVox: return document().opt.voxOn == 0;
    // Power switching is refused only when the band text matches kFixedPowerBand exactly.
    case kKeyHighLowPower: return band().bandText == kFixedPowerBand;
    default: return false;
    }
}

int FeatureEditor::setKeyFunction(KeyBox box, int function)
{
    const auto step = editStep(FeatureRecord::Keys);
    // A function that is not offered here, or refused now, is stored as 0. The stored value is
    // returned so the caller can show it.
    const int stored =
        keyBoxFunctions(box).contains(function) && !keyFunctionRefused(function) ? function : 0;
    keyField(document().keys, box) = qint16(stored);
    return stored;
}

QStringList FeatureEditor::keyPressTimeChoices()
{
    QStringList out;
    for (int i = 0; i < kPressTimes; ++i)
        out << QString::number((i + kMinPressTime) / 10.0, 'f', 1);
    return out;
}

int FeatureEditor::keyPressTimeIndex(bool alarmKey) const
{
    const KeySettings &k = document().keys;
    // A stored value outside 10..25 gives an index outside 0..15, so callers must check the range.
    return (alarmKey ? k.alarmLongPressTime : k.longPressTime) - kMinPressTime;
}

void FeatureEditor::setKeyPressTime(bool alarmKey, int index)
{
    const auto step = editStep(FeatureRecord::Keys);
    // An out-of-range index leaves the time unchanged.
    if (index < 0 || index >= kPressTimes)
        return;
    KeySettings &k = document().keys;
    (alarmKey ? k.alarmLongPressTime : k.longPressTime) = qint16(index + kMinPressTime);
}

} // namespace m52t
