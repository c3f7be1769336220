/*
 * Reads and writes the scan settings through one table of twelve field descriptions, each tying a
 * single bit, a bit range or a whole byte of the image to a ScanSettings member. decodeScan and
 * encodeScan pass that same table to the shared field routines, so both directions use one layout;
 * a change to a field's position is made once, in the table.
 */
#include "features/scan_codec.h"
#include "radio_data/block_fields.h"
#include "radio_data/feature_records.h"

namespace m52t {

namespace {
using F = FieldOf<ScanSettings, quint8>;

// Offsets are decimal (2112 = 0x840).
const std::array<F, 12> kLayout = {{
    {bitAt(2112, 7), &ScanSettings::scanMode},
    {bitAt(2112, 6), &ScanSettings::scanEntryTone},
    {{2112, 5, 4}, &ScanSettings::priorityMode},
    {{2112, 2, 0}, &ScanSettings::revertChannel}, // bit 3 unused
    {byteAt(2113), &ScanSettings::priority1Group},
    {byteAt(2114), &ScanSettings::priority1Channel},
    {byteAt(2115), &ScanSettings::priority2Group},
    {byteAt(2116), &ScanSettings::priority2Channel},
    {byteAt(2117), &ScanSettings::lookBackA},
    {byteAt(2118), &ScanSettings::lookBackB},
    {byteAt(2119), &ScanSettings::rxResumeDelay},
    {byteAt(2120), &ScanSettings::txResumeDelay},
}};
} // namespace

void decodeScan(const RadioImage &img, ScanSettings &scan)
{
    decodeFields(img, kLayout, scan);
}

void encodeScan(RadioImage &img, const ScanSettings &scan)
{
    encodeFields(img, kLayout, scan);
}

} // namespace m52t
