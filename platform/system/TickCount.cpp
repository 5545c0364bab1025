#include "platform/system/TickCount.h"

#include "platform/system/Clock.h"
#include "platform/system/Environment.h"

#include <cmath>

namespace plat {

std::uint32_t TickCountMs()
{
    const double ms = std::round(Env().Clock->Now() * MSecsPerDay);
    // Through 64 bits: only the low 32 are kept, which is the wrap the callers allow for.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(ms));
}

}  // namespace plat
