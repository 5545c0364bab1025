#pragma once

// The heap a step of a test holds at its highest, above what was held before it: sampled every
// millisecond by a second thread while the step runs, from the sanitizer's allocator under
// AddressSanitizer and from glibc's otherwise. A sample may miss a short peak; what it shows is
// never more than was held.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define SKELDA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKELDA_TEST_ASAN 1
#endif
#endif

#ifdef SKELDA_TEST_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace skelda::grid::testing {

inline std::size_t HeapInUse()
{
#ifdef SKELDA_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

template <typename TStep>
std::size_t PeakHeapGrowth(TStep Step)
{
    const std::size_t before = HeapInUse();
    std::atomic<bool> done{false};
    std::atomic<std::size_t> peak{before};
    std::thread sampler([&] {
        while (!done.load()) {
            peak.store(std::max(peak.load(), HeapInUse()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Step();
    peak.store(std::max(peak.load(), HeapInUse()));
    done.store(true);
    sampler.join();
    return peak.load() - before;
}

}  // namespace skelda::grid::testing
