// PLACEHOLDER, to be replaced by the radio-information codec of the features
// work: a minimal decode so the link's radio-information session can be run
// and tested end to end before that lands.
#include "features/radio_info_codec.h"
#include "radio_data/fixed_text.h"

namespace m52t {

namespace {
QString field(const QByteArray &area, int offset, int length)
{
    return readBack(fromSingleByte(takeUntil(area.mid(offset, length), length, true, true)));
}
} // namespace

void decodeRadioInfo(Workspace &ws)
{
    RadioInfo &r = ws.radioInfo;
    const QByteArray &a = ws.radioInfoArea;
    r.bandCode = ws.image.at(0x0B07);
    r.modelText = field(ws.image.bytes(0x0B00, 7), 0, 7);
    r.salesArea = field(a, 0, 4);
    r.batchNo = field(a, 16, 8);
    r.customerCode = field(a, 32, 4);
    r.serialNo = field(a, 48, 16);
    r.factoryDate = field(a, 64, 16);
    r.repairDate = field(a, 80, 16);
    r.repairReason = field(a, 96, 96);
    r.dealerCode = field(a, 432, 16);
    r.stockInDate = field(a, 448, 16);
    r.salesDate = field(a, 464, 16);
    r.handledBy = field(a, 480, 16);
}

} // namespace m52t
