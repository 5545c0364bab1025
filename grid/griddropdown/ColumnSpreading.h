#pragma once

#include <vector>

namespace skelda::grid {

// The widths that share AvailablePx among columns in proportion to their weights (a column's
// Width), the rounding carried from column to column so that the widths fill the room to the
// pixel. One pixel of the room is kept back, as the weights' sum counts one more.
std::vector<int> SpreadColumnWidths(const std::vector<int>& WeightsPx, int AvailablePx);

}  // namespace skelda::grid
