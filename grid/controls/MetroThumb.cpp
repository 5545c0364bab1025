/*
 * Maps one grid axis to the metro bar's thumb and back. MetroThumb places the thumb from the
 * lines; MetroDragTarget turns a drag distance into a first line.
 */
#include "grid/controls/MetroThumb.h"

#include <algorithm>
#include <cmath>

namespace skelda::grid {

std::optional<TMetroThumbSpan> MetroThumb(const TMetroAxis& AAxis)
{
    const int scrolled = AAxis.Count - AAxis.Fixed;
    if (scrolled <= 0)
        return std::nullopt;
    TMetroThumbSpan span;
    // Example: a track starting at 10 and 200 px long, with First 30, Fixed 0, Count 100 and
    // Visible 20, gives a start of 10 + 60 = 70 and a size of 40.
    span.StartPx = AAxis.TrackStartPx +
                   static_cast<int>(std::lround(static_cast<double>(AAxis.TrackPx) * (AAxis.First - AAxis.Fixed) / scrolled));
    span.SizePx = std::max(
        MetroThumbMinPx, static_cast<int>(std::lround(static_cast<double>(AAxis.TrackPx) * AAxis.Visible / AAxis.Count)));
    if (span.StartPx + span.SizePx > AAxis.ControlPx)
        span.StartPx = AAxis.ControlPx - span.SizePx;
    return span;
}

std::optional<int> MetroDragTarget(const TMetroAxis& AAxis, int APressFirst, int ADistancePx)
{
    const int lengthPx = AAxis.ControlPx - AAxis.FirstLinePx;
    if (lengthPx <= 0 || AAxis.Count - AAxis.Fixed <= 0)
        return std::nullopt;
    const int moved = static_cast<int>(std::lround(static_cast<double>(ADistancePx) / lengthPx * AAxis.Count));
    // The upper bound is applied first, so when Count - Visible is below Fixed the result is
    // Fixed.
    return std::max(std::min(APressFirst + moved, AAxis.Count - AAxis.Visible), AAxis.Fixed);
}

}  // namespace skelda::grid
