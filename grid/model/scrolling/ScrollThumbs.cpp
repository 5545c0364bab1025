/*
 * Pure helpers that turn line counts and pixel sums into thumb values on the window bars' fixed 0
 * .. ThumbPosMax scale, turn a thumb position back into a first line, and pick the step an in-cell
 * bar takes for a request code. None keeps state: callers pass in the grid's counts or pixels and
 * apply the answer themselves.
 */
#include "grid/model/scrolling/ScrollThumbs.h"

#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/core/MulDiv.h"

#include <algorithm>
#include <cmath>

namespace skelda::grid {

int LineAtThumb(int APos, int ACount, int AVisible, int AFixed)
{
    // Position 0 gives AFixed, the first scrolled line; with APos 127, ACount 100, AVisible 20 and
    // AFixed 1 it gives MulDiv(127, 79, 127) + 1 = 80, the first line of a view that ends on the
    // last row.
    return plat::MulDiv(APos, ACount - AVisible - AFixed, ThumbPosMax) + AFixed;
}

std::optional<TProportionalThumb> ProportionalThumb(std::int64_t AFixedPx, std::int64_t ATotalPx,
                                                    std::int64_t AAbovePx, int AControlPx)
{
    if (ATotalPx <= 0)
        return std::nullopt;
    // Single precision, as the bar was always computed; a control shorter than its fixed lines
    // shows nothing of the rest, which is a fraction of 0, not a negative one.
    const float fraction = std::max(0.0f, static_cast<float>(AControlPx - AFixedPx) / static_cast<float>(ATotalPx));
    if (fraction >= 0.9999f)
        return std::nullopt;
    TProportionalThumb thumb;
    // Page is chosen so the window's top position, Max - Page + 1, stays 127: a fraction of 0.5
    // gives Max = trunc(127.5 / 0.5) = 255 and Page = 129.
    thumb.Max = static_cast<int>(std::trunc((ThumbPosMax + fraction) / (1.0f - fraction)));
    thumb.Page = thumb.Max - (ThumbPosMax - 1);
    if (AControlPx < ATotalPx) {
        // With 300 pixels above, 1000 in all and a 400-pixel control, share is 0.5 and Pos is
        // trunc(0.5 * 128) = 64; a share of 1 gives 128, which the clamp holds at 127.
        const double share = static_cast<double>(AAbovePx) / static_cast<double>(ATotalPx - AControlPx);
        thumb.Pos = std::clamp(static_cast<int>(std::trunc(share * (ThumbPosMax + 1))), 0, ThumbPosMax);
    }
    return thumb;
}

int RescaleFlatThumb(int APos, int AVisibleCols, int AColCount)
{
    if (AColCount <= 0)
        return APos;
    // With 5 of 20 columns visible, c is 32; position 48 becomes nearbyint(48 * 127 / 96) =
    // nearbyint(63.5) = 64.
    const int thumbUnits = static_cast<int>(std::nearbyint(AVisibleCols * 128.0 / AColCount));
    if (thumbUnits >= 128)
        return APos;
    return static_cast<int>(std::nearbyint(APos * 127.0 / (128 - thumbUnits)));
}

std::optional<int> CellScrollTarget(unsigned ACode, int APos, int AMin, int AMax, int ATrackPos)
{
    switch (ACode) {
    case plat::SB_LINEUP: return std::max(AMin, APos - 10);
    case plat::SB_LINEDOWN: return std::min(AMax, APos + 10);
    case plat::SB_PAGEUP: return std::max(AMin, APos - 100);
    case plat::SB_PAGEDOWN: return std::min(AMax, APos + 100);
    case plat::SB_THUMBTRACK: return ATrackPos;
    default: return std::nullopt;
    }
}

}  // namespace skelda::grid
