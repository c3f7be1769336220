// Reply bytes into every recogniser and the identity parser: no crash, and
// the recognisers agree with each other where they must.
#include "document/workspace.h"
#include "fuzz_targets.h"
#include "link/frames.h"

#include <QByteArray>

namespace m52t::fuzz {

int replies(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    // Byte 0: the echo length; bytes 1-2: the address asked for.
    const int echo = data[0] % 24;
    const int address = ((data[1] << 8) | data[2]) & 0x1FF0;
    const QByteArray reply(reinterpret_cast<const char *>(data + 3), int(size - 3));

    const bool ack = isAck(reply, echo);
    const bool resend = isResendRequest(reply, echo);
    FUZZ_CHECK(!(ack && resend));
    isHandshakeReply(reply, echo);
    isIdentityBlockReply(reply, echo);
    isTestDataReply(reply, echo);
    if (isDataReply(reply, echo, address, 16)) {
        const QByteArray block = replyData(reply, echo);
        FUZZ_CHECK(block.size() == 16);
        // A recognised block is one the radio could have sent.
        FUZZ_CHECK(buildDataReply(address, block) == reply.mid(echo));
        Workspace ws;
        storeBlock(address, block, ws);
    }
    if (isIdentityReply(reply, echo)) {
        parseIdentity(reply, echo);
        RadioImage image;
        applyIdentity(reply, echo, image, false);
        applyIdentity(reply, echo, image, true);
        readPassword(reply, echo);
    }
    return 0;
}

} // namespace m52t::fuzz
