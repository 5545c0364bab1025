#pragma once

#include <chrono>

namespace skelda::bench {

// Milliseconds since Start, for the counters of steps timed inside one benchmark run.
inline double MillisecondsSince(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

}  // namespace skelda::bench
