#pragma once
// Test helpers: records set and read by field name, images built from hex.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "radio_data/radio_image.h"

namespace m52t::testing {

// "name=value name=value" as a map.
QMap<QString, int> parseValues(const QString &pairs);

// An image of 0xFF with `hex` (spaces allowed) written at `offset`.
RadioImage imageWith(int offset, const QByteArray &hex);
QByteArray hexAt(const RadioImage &img, int offset, int count); // "12 EF A0"
QByteArray spacedHex(const QByteArray &hex);                    // normalises spacing

// Record fields by name, in record order.
template <typename Rec>
QMap<QString, int> valuesOf(const Rec &rec, const QStringList &names)
{
    QMap<QString, int> out;
    const auto f = rec.fields();
    for (int i = 0; i < names.size(); ++i)
        out.insert(names[i], int(f[i]));
    return out;
}

// Sets the named fields that belong to the record; returns the names it did
// not know (extra flags kept beside the record).
template <typename Rec>
QMap<QString, int> setValues(Rec &rec, const QStringList &names, const QMap<QString, int> &values)
{
    auto f = rec.fields();
    QMap<QString, int> rest;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int i = names.indexOf(it.key());
        if (i < 0)
            rest.insert(it.key(), it.value());
        else
            f[i] = typename decltype(f)::value_type(it.value());
    }
    rec.setFields(f);
    return rest;
}

// Names of the fields that differ, for a readable failure message.
QString differences(const QMap<QString, int> &actual, const QMap<QString, int> &expected);

extern const QStringList kOptNames;
extern const QStringList kScanNames;
extern const QStringList kAlertNames;
extern const QStringList kKeyNames;

} // namespace m52t::testing
