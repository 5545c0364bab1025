#pragma once

#include <cstdint>

namespace skelda::grid {

// Done of Span (Span > 0, 0 <= Done <= Span) as a whole percentage, rounded half to even, as
// the file operations tell their progress.
inline int RoundedPercent(std::int64_t Done, std::int64_t Span)
{
    std::int64_t Percent = 100 * Done / Span;
    const std::int64_t Twice = 2 * (100 * Done % Span);
    if (Twice > Span || (Twice == Span && Percent % 2 != 0))
        ++Percent;
    return static_cast<int>(Percent);
}

}  // namespace skelda::grid
