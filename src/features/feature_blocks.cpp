/*
 * Runs each feature block codec over one radio image, decoding into or encoding from the matching
 * Document records. Both passes call the codecs in the same order, and the alert codec also
 * carries the side record's alarmMode, which shares a byte with the alert fields.
 */
#include "features/feature_blocks.h"
#include "features/alert_codec.h"
#include "features/dtmf_codec.h"
#include "features/key_codec.h"
#include "features/message_codec.h"
#include "features/opt_features_codec.h"
#include "features/scan_codec.h"
#include "radio_data/document.h"

namespace m52t {

void decodeFeatureBlocks(const RadioImage &img, Document &doc)
{
    decodeOptFeatures(img, doc.opt, doc.forbidInit);
    decodeDtmf(img, doc.dtmf);
    decodeMessage(img, doc.message);
    decodeKeys(img, doc.keys);
    decodeScan(img, doc.scan);
    decodeAlert(img, doc.alert, doc.side.alarmMode);
}

void encodeFeatureBlocks(RadioImage &img, const Document &doc)
{
    encodeOptFeatures(img, doc.opt, doc.forbidInit);
    encodeDtmf(img, doc.dtmf);
    encodeMessage(img, doc.message);
    encodeKeys(img, doc.keys);
    encodeScan(img, doc.scan);
    encodeAlert(img, doc.alert, doc.side.alarmMode);
}

} // namespace m52t
