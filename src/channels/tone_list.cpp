/*
 * Maps each tone index to its text and to the code byte and polarity bit a channel slot stores,
 * and back again. toneText finds the block an index falls in and reads the CTCSS or DCS table,
 * adding 'N' or 'I' for the DCS blocks. toneCodeOf and toneIndexOf undo each other over the list
 * and over raw indices, so a slot that is read and written again keeps its byte and bit.
 */
#include "channels/tone_list.h"

namespace m52t {

namespace {

constexpr const char *kCtcss[] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

constexpr const char *kDcs[] = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054",
    "055", "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132",
    "134", "135", "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212",
    "217", "223", "225", "226", "243", "244", "245", "246", "251", "252", "254", "255", "261",
    "263", "265", "266", "271", "274", "305", "306", "311", "315", "325", "331", "332", "343",
    "345", "346", "351", "356", "364", "365", "371", "411", "412", "413", "423", "425", "431",
    "432", "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "534", "546", "565", "606", "612", "624", "627", "631", "632", "645",
    "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754", "765",
};

constexpr int kCtcssCount = int(sizeof kCtcss / sizeof kCtcss[0]);
constexpr int kDcsCount = int(sizeof kDcs / sizeof kDcs[0]);
// These checks tie the table lengths to the block bounds in the header, so adding or removing an
// entry without moving those bounds stops the build.
static_assert(kCtcssCount == kFirstDcsNormal - kFirstCtcss, "CTCSS block size");
static_assert(kDcsCount == kFirstDcsInverted - kFirstDcsNormal, "DCS block size");
static_assert(kFirstDcsInverted + kDcsCount == kToneCount, "tone list size");

} // namespace

QString toneText(int index, const QString &offText)
{
    if (index == kToneOff)
        return offText;
    if (index >= kFirstCtcss && index < kFirstDcsNormal)
        return QLatin1String(kCtcss[index - kFirstCtcss]);
    if (index >= kFirstDcsNormal && index < kFirstDcsInverted)
        return QLatin1String(kDcs[index - kFirstDcsNormal]) + QLatin1Char('N');
    if (index >= kFirstDcsInverted && index < kToneCount)
        return QLatin1String(kDcs[index - kFirstDcsInverted]) + QLatin1Char('I');
    // Raw indices and any index outside 0..282 end up here and get no text.
    return QString();
}

QStringList toneTexts(const QString &offText)
{
    QStringList out;
    out.reserve(kToneCount);
    for (int i = 0; i < kToneCount; ++i)
        out << toneText(i, offText);
    return out;
}

ToneCode toneCodeOf(int index)
{
    if (index >= kFirstDcsInverted && index < kToneCount)
        return {quint8(index % 166 + 50), true}; // the byte of the normal form
    if (index > kToneOff && index < kFirstDcsInverted)
        return {quint8(index), false};
    // kRawToneFirst has a zero low byte, so index & 0xFF is the code and bit 0x100 above it is the
    // polarity: 0x1105 gives code 5, inverted.
    if (isRawTone(index))
        return {quint8(index & 0xFF), ((index - kRawToneFirst) & 0x100) != 0};
    // Off and indices outside the list both come back as code 0, not inverted.
    return {};
}

int toneIndexOf(quint8 code, bool inverted)
{
    if (!inverted && code < kFirstDcsInverted)
        return code;
    // Bytes 51..166 with the bit set move up by 116 into the inverted block. An inverted byte
    // below 51, or any byte from 167 up, is kept raw: byte 5 inverted gives 0x1105.
    if (inverted && code >= kFirstDcsNormal && code < kFirstDcsInverted)
        return code + kDcsCount;
    return kRawToneFirst + (inverted ? 0x100 : 0) + code;
}

} // namespace m52t
