#pragma once
// The feature blocks of the image as the two codec passes run them.
namespace m52t {

class RadioImage;
struct Document;

// Options, DTMF, message, keys, scan, alert, in that order.
void decodeFeatureBlocks(const RadioImage &img, Document &doc);
void encodeFeatureBlocks(RadioImage &img, const Document &doc);

} // namespace m52t
