/*
 * Converts between the optional-feature bytes at 2096..2104 and OptFeatures plus the separate
 * forbidInit flag. Each kLayout entry names a byte with a high-to-low bit range, a single bit or a
 * whole byte. decodeFields and encodeFields walk that table in both directions, and ForbidInit is
 * read and written on its own.
 */
#include "features/opt_features_codec.h"
#include "radio_data/block_fields.h"
#include "radio_data/feature_records.h"

namespace m52t {

namespace {
using F = FieldOf<OptFeatures, qint16>;

// Offsets are decimal (2096 = 0x830).
const std::array<F, 18> kLayout = {{
    {{2096, 7, 4}, &OptFeatures::squelchLevel}, // bits 3-0 unused
    {{2097, 7, 6}, &OptFeatures::voicePrompt},
    {{2097, 5, 3}, &OptFeatures::voiceVolume},
    {bitAt(2097, 2), &OptFeatures::wiredClone},
    {{2097, 1, 0}, &OptFeatures::batterySave},
    {bitAt(2098, 7), &OptFeatures::voxOn},
    {bitAt(2098, 6), &OptFeatures::voxTone},
    {bitAt(2098, 5), &OptFeatures::channelLock},
    {bitAt(2098, 4), &OptFeatures::groupSelect},
    {{2098, 3, 0}, &OptFeatures::totPreAlert},
    {{2099, 7, 6}, &OptFeatures::tailElimMode},
    {bitAt(2099, 5), &OptFeatures::noSigTailElim},
    // 2099 bit 4 is ForbidInit, bits 3-0 unused
    {byteAt(2100), &OptFeatures::totTime},
    {byteAt(2101), &OptFeatures::totRekey},
    {byteAt(2102), &OptFeatures::totReset},
    {{2103, 7, 4}, &OptFeatures::voxDelay},
    {{2103, 3, 0}, &OptFeatures::voxLevel},
    {byteAt(2104), &OptFeatures::channelGroup},
}};
constexpr BitField kForbidInit = bitAt(2099, 4);
constexpr qint16 kMaxVoxDelay = 3;
} // namespace

void decodeOptFeatures(const RadioImage &img, OptFeatures &opt, qint16 &forbidInit)
{
    decodeFields(img, kLayout, opt);
    // VoxDelay occupies four bits, bits 7-4 of 2103, so a read can give up to 15.
    if (opt.voxDelay > kMaxVoxDelay)
        opt.voxDelay = kMaxVoxDelay;
    forbidInit = qint16(readField(img, kForbidInit));
}

void encodeOptFeatures(RadioImage &img, const OptFeatures &opt, qint16 forbidInit)
{
    encodeFields(img, kLayout, opt);
    // ForbidInit is written after the table; bit 4 of 2099 has no entry in kLayout.
    writeField(img, kForbidInit, forbidInit);
}

} // namespace m52t
