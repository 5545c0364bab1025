#pragma once

#include <cstdint>

namespace plat {

// Milliseconds of the environment's clock (Env().Clock) in 32 bits that wrap about every 49.7
// days: good for the difference of two readings taken less than that apart, and faked with the
// clock in tests. It follows the local wall clock, so a change of the clock or of daylight time
// between two readings shows in their difference.
std::uint32_t TickCountMs();

}  // namespace plat
