/*
 * Turns a shown row into a percentage of the walk and tells the host only when it changes. For
 * rows 10 to 30, row 15 gives 5 of 20, which is 25%.
 */
#include "grid/data/textformat/TProgressNotice.h"

#include "grid/data/textformat/TTextFormatHost.h"
#include "grid/support/RoundedPercent.h"

#include <algorithm>
#include <cstdint>

namespace skelda::grid {

void TProgressNotice::Reached(TShownRow ARow)
{
    // Span is at least 1, so a one-row walk never divides by zero.
    const std::int64_t Span = std::max<std::int64_t>(1, static_cast<std::int64_t>(FLast.Index()) - FFirst.Index());
    const std::int64_t Done =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(ARow.Index()) - FFirst.Index(), 0, Span);
    const int Percent = RoundedPercent(Done, Span);
    if (Percent == FTold)
        return;
    FTold = Percent;
    FHost.FileProgress(static_cast<short>(Percent));
}

}  // namespace skelda::grid
