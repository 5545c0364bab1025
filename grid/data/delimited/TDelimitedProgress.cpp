/*
 * Reports progress through the host's FileProgress, only when the rounded percentage changes.
 */
#include "grid/data/delimited/TDelimitedProgress.h"

#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/support/RoundedPercent.h"

#include <algorithm>
#include <cstdint>

namespace skelda::grid {

void TDelimitedProgress::Reached(int ADone)
{
    const std::int64_t Span = std::max(1, FTotal);
    // FTotal 0 makes Done equal Span 1, telling 100; FTotal 200 with ADone 50 tells 25.
    const std::int64_t Done = FTotal <= 0 ? Span : std::clamp<std::int64_t>(ADone, 0, Span);
    const int Percent = RoundedPercent(Done, Span);
    if (Percent == FTold)
        return;
    FTold = Percent;
    FHost.FileProgress(static_cast<short>(Percent));
}

}  // namespace skelda::grid
