/*
 * These helpers serve tests that compare records and image bytes. Each name list gives the field
 * names of one record kind, in the order its fields() returns them. valuesOf and setValues pair
 * names and fields by that position. parseValues turns a test's text into a name-to-value map, and
 * differences reports where an actual map departs from an expected one.
 */
#include "support/records.h"

namespace m52t::testing {

// Position i names fields()[i]; inserting or reordering a name moves every later name onto another
// field.
const QStringList kOptNames = {
    "squelchLevel", "voicePrompt", "voiceVolume", "tailElimMode", "batterySave", "voxOn",
    "voxTone",      "channelLock", "groupSelect", "totPreAlert",  "wiredClone",  "noSigTailElim",
    "totTime",      "totRekey",    "totReset",    "voxLevel",     "voxDelay",    "channelGroup"};
const QStringList kScanNames = {"scanMode",         "priorityMode",   "revertChannel",
                                "lookBackA",        "lookBackB",      "rxResumeDelay",
                                "txResumeDelay",    "scanEntryTone",  "priority1Group",
                                "priority1Channel", "priority2Group", "priority2Channel"};
const QStringList kAlertNames = {
    "alarmType",   "idCodeType",         "alarmIdCode",    "alarmTime",        "alarmTxTime",
    "alarmRxTime", "alarmChannelSelect", "emergencyGroup", "emergencyChannel", "alarmCycle"};
const QStringList kKeyNames = {
    "longPressTime", "alarmLongPressTime", "pf1Long", "pf1Short", "pf2Long", "pf2Short"};

QMap<QString, int> parseValues(const QString &pairs)
{
    QMap<QString, int> out;
    // Items without exactly one '=' are dropped, and toInt yields 0 for a non-number: "a=1 b c=x=2
    // d=y" gives {a:1, d:0}. A repeated name keeps its last value.
    for (const QString &item : pairs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(QLatin1Char('='));
        if (kv.size() == 2)
            out.insert(kv[0], kv[1].toInt());
    }
    return out;
}

RadioImage imageWith(int offset, const QByteArray &hex)
{
    RadioImage img;
    // Bytes the hex does not cover stay 0xFF.
    img.fillAll(0xFF);
    img.setBytes(offset, QByteArray::fromHex(hex));
    return img;
}

QByteArray hexAt(const RadioImage &img, int offset, int count)
{
    return img.bytes(offset, count).toHex(' ').toUpper();
}

QByteArray spacedHex(const QByteArray &hex)
{
    return QByteArray::fromHex(hex).toHex(' ').toUpper();
}

QString differences(const QMap<QString, int> &actual, const QMap<QString, int> &expected)
{
    QStringList out;
    // Only the keys of expected are checked, and extra keys in actual are ignored. For example,
    // actual {a:1} against expected {a:2, b:3} gives "a: 1 (expected 2); b: missing (expected 3)".
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (!actual.contains(it.key()) || actual.value(it.key()) != it.value())
            out << QStringLiteral("%1: %2 (expected %3)")
                       .arg(it.key())
                       .arg(actual.contains(it.key()) ? QString::number(actual.value(it.key()))
                                                      : QStringLiteral("missing"))
                       .arg(it.value());
    return out.join(QStringLiteral("; "));
}

} // namespace m52t::testing
