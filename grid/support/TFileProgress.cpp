/*
 * Turns a step count into a rounded percentage and reports it only when it changes.
 */
#include "grid/support/TFileProgress.h"

#include "grid/support/RoundedPercent.h"

#include <algorithm>
#include <cstdint>

namespace skelda::grid {

void TFileProgress::Reached(int ADone)
{
    const std::int64_t Span = std::max(1, FTotal);
    // With FTotal of 0, Span and Done are both 1, so the percentage is 100.
    const std::int64_t Done = FTotal <= 0 ? Span : std::clamp<std::int64_t>(ADone, 0, Span);
    const int Percent = RoundedPercent(Done, Span);
    if (Percent == FTold)
        return;
    FTold = Percent;
    FTell(static_cast<short>(Percent));
}

}  // namespace skelda::grid
