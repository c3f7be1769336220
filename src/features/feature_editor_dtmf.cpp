/*
 * Implements the DTMF page's operations: the choice lists, the side tone, the twenty codes and the
 * ID code. Timing fields are stored in 50 ms units and shown as millisecond entries, while the
 * other lists store their entry index. timingEntries returns an empty list for those other lists,
 * and that is how each method tells the two kinds apart. Every store opens one Dtmf edit step, and
 * a code memory that changes between empty and filled hands on to codeMemoriesEdited.
 */
#include "app/texts.h"
#include "features/dtmf_codec.h"
#include "features/feature_editor.h"
#include "radio_data/document.h"
#include "radio_data/fixed_text.h"

#include <algorithm>

namespace m52t {

namespace {

// Example: a rate entry of 150 ms is stored as 3.
constexpr int kTimingUnitMs = 50;
const QString kDtmfDigits = QStringLiteral("0123456789ABCD*#");

// The entries of a timing list in milliseconds.
QVector<int> timingEntries(FeatureEditor::DtmfList list)
{
    QVector<int> ms;
    const auto range = [&ms](int first, int last, int step) {
        for (int v = first; v <= last; v += step)
            ms << v;
    };
    switch (list) {
    // Rate gives 10 entries, first digit time 11, first digit delay 25 and star/hash time 4.
    case FeatureEditor::DtmfList::Rate: range(50, 500, 50); break;
    case FeatureEditor::DtmfList::FirstDigitTime: range(0, 1000, 100); break;
    case FeatureEditor::DtmfList::FirstDigitDelay: range(100, 2500, 100); break;
    case FeatureEditor::DtmfList::StarHashTime: ms = {0, 100, 500, 1000}; break;
    default: break;
    }
    return ms;
}

qint16 *listField(DtmfSettings &d, FeatureEditor::DtmfList list)
{
    switch (list) {
    case FeatureEditor::DtmfList::Rate: return &d.dtmfRate;
    case FeatureEditor::DtmfList::FirstDigitTime: return &d.firstDigitTime;
    case FeatureEditor::DtmfList::FirstDigitDelay: return &d.firstDigitDelay;
    case FeatureEditor::DtmfList::StarHashTime: return &d.starHashTime;
    case FeatureEditor::DtmfList::DKey: return &d.dKeySetting;
    case FeatureEditor::DtmfList::CallAlert: return &d.callAlertMode;
    case FeatureEditor::DtmfList::GroupCode: return &d.groupCode;
    case FeatureEditor::DtmfList::AutoReset: return &d.autoResetTime;
    }
    return nullptr;
}

QStringList seconds(int first, int last)
{
    QStringList out;
    for (int s = first; s <= last; ++s)
        out << QStringLiteral("%1s").arg(s);
    return out;
}

int entryCount(FeatureEditor::DtmfList list)
{
    // The count uses texts built from a default LanguageTexts; the number of entries dtmfChoices
    // builds does not depend on the texts.
    return FeatureEditor::dtmfChoices(list, LanguageTexts()).size();
}

} // namespace

QStringList FeatureEditor::dtmfChoices(DtmfList list, const LanguageTexts &t)
{
    switch (list) {
    // DKey has 17 entries (one text, then 1s..16s), GroupCode 7 and AutoReset 16, so their stored
    // indexes run 0..16, 0..6 and 0..15.
    case DtmfList::DKey: return QStringList{t.text(18040)} + seconds(1, 16);
    case DtmfList::CallAlert: return {t.text(18043), t.text(18044), t.text(18045)};
    case DtmfList::GroupCode:
        return {t.text(18043),       QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};
    case DtmfList::AutoReset: return QStringList{t.text(18043)} + seconds(1, 15);
    default: break;
    }
    QStringList out;
    for (int ms : timingEntries(list))
        out << QString::number(ms);
    return out;
}

int FeatureEditor::dtmfListIndex(DtmfList list) const
{
    const int value = *listField(document().dtmf, list);
    const QVector<int> ms = timingEntries(list);
    if (!ms.isEmpty())
        return ms.indexOf(value * kTimingUnitMs);
    return value >= 0 && value < entryCount(list) ? value : -1;
}

void FeatureEditor::setDtmfChoice(DtmfList list, int index)
{
    const auto step = editStep(FeatureRecord::Dtmf);
    qint16 *field = listField(document().dtmf, list);
    const QVector<int> ms = timingEntries(list);
    if (!ms.isEmpty()) {
        if (index >= 0 && index < ms.size())
            *field = qint16(qRound(double(ms[index]) / kTimingUnitMs));
    } else if (index >= 0 && index < entryCount(list)) {
        *field = qint16(index);
    }
}

void FeatureEditor::setDtmfSideTone(bool on)
{
    const auto step = editStep(FeatureRecord::Dtmf);
    document().dtmf.sideTone = on ? 1 : 0;
}

QString FeatureEditor::dtmfCodeText(int slot) const
{
    if (slot < 0 || slot >= kDtmfCodes)
        return QString();
    const DtmfCode &code = *document().dtmf.codes()[slot];
    // A stored length outside 0..16 shows as an empty code.
    return code.digits.left(dtmf::codeLength(code.len));
}

QString FeatureEditor::setDtmfCode(int slot, const QString &text)
{
    const auto step = editStep(FeatureRecord::Dtmf);
    if (slot < 0 || slot >= kDtmfCodes)
        return QString();
    QString clean;
    for (QChar c : readBack(text)) {
        c = c.toUpper();
        // Example: "1a*x9" keeps "1A*9"; only ASCII characters pass, and digits past the sixteenth
        // are dropped.
        if (c.unicode() < 128 && kDtmfDigits.contains(c) && clean.size() < dtmf::kMaxCodeLen)
            clean += c;
    }
    DtmfCode &code = *document().dtmf.codes()[slot];
    // Filled is judged by the clamped stored length, so an out-of-range length counts as empty.
    const bool wasFilled = dtmf::codeLength(code.len) > 0;
    code.digits = clean;
    code.len = qint16(clean.size());
    // Slots 0..3 never trigger this, and neither does a change from one filled code to another.
    if (slot >= kFirstCodeMemory && wasFilled != (code.len > 0))
        codeMemoriesEdited(); // the alarm ID code moves off an emptied memory
    return clean;
}

QString FeatureEditor::dtmfIdCodeText() const
{
    const DtmfSettings &d = document().dtmf;
    return d.idCode.left(dtmf::idCodeLength(d.idCodeLen));
}

QString FeatureEditor::setDtmfIdCode(const QString &text)
{
    const auto step = editStep(FeatureRecord::Dtmf);
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    const QString id = text.size() < dtmf::kMinIdLen || text.size() > dtmf::kMaxIdLen || !digitsOnly
        ? QStringLiteral("000")
        : text;
    DtmfSettings &d = document().dtmf;
    d.idCode = id;
    d.idCodeLen = qint16(id.size());
    return id;
}

} // namespace m52t
