#pragma once

#include <chrono>

namespace skelda::bench {

// Seconds since Start, for the manual times of benchmarks that time one step of an iteration.
inline double SecondsSince(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Milliseconds since Start, for the counters of steps timed inside one benchmark run.
inline double MillisecondsSince(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

}  // namespace skelda::bench
