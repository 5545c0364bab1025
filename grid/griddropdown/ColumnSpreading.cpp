/*
 * Shares a width among columns by weight, carrying each column's rounding error into the next
 * column.
 */
#include "grid/griddropdown/ColumnSpreading.h"

#include <cmath>
#include <numeric>

namespace skelda::grid {

std::vector<int> SpreadColumnWidths(const std::vector<int>& WeightsPx, int AvailablePx)
{
    // The sum starts at 1. For example, weights 50 and 50 over 101 px give 1 px per weight and
    // widths of 50 and 50, which keeps one pixel back.
    const int weightSum = std::accumulate(WeightsPx.begin(), WeightsPx.end(), 1);
    const double pxPerWeight = static_cast<double>(AvailablePx) / weightSum;
    std::vector<int> widths;
    widths.reserve(WeightsPx.size());
    double carried = 0;
    for (const int weight : WeightsPx) {
        const double exact = weight * pxPerWeight;
        int width = static_cast<int>(std::nearbyint(exact));
        carried += exact - width;
        // Only a carry above one pixel adds a pixel; a negative carry never takes one away.
        if (carried > 1) {
            ++width;
            carried -= 1;
        }
        widths.push_back(width);
    }
    return widths;
}

}  // namespace skelda::grid
