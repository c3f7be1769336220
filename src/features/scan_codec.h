#pragma once
// Scan block: nine bytes at 0x840..0x848.
namespace m52t {

class RadioImage;
struct ScanSettings;

void decodeScan(const RadioImage &img, ScanSettings &scan);
// Bit 3 of the first byte has no field and is written as 0.
void encodeScan(RadioImage &img, const ScanSettings &scan);

} // namespace m52t
