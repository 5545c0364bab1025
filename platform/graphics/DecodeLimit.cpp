/*
 * Checks picture sizes against the shared decode cap: 8192 by 4096 pixels at 4 bytes each fits it
 * exactly, and 8193 by 4096 does not.
 */
#include "platform/graphics/DecodeLimit.h"

namespace plat {

bool WithinDecodeLimit(QSize Decoded)
{
    return Decoded.width() > 0 && Decoded.height() > 0 &&
           static_cast<std::int64_t>(Decoded.width()) * Decoded.height() * 4 <= MaxDecodedImageBytes;
}

bool ClaimsPastDecodeLimit(QSize Claimed)
{
    return Claimed.isValid() && !Claimed.isEmpty() && !WithinDecodeLimit(Claimed);
}

}  // namespace plat
