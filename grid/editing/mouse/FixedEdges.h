#pragma once

#include <span>

namespace skelda::grid {

// The fixed line whose far edge lies within 2 pixels of a point, for sizing fixed columns (rows)
// by the mouse. A line's edge is the sum of the sizes of lines 0 .. i plus one pixel of grid
// line per line; when edges lie close together the last one wins. -1 when none is near.
int FixedColumnNear(std::span<const int> WidthsPx, int FixedCount, int X);
int FixedRowNear(std::span<const int> HeightsPx, int FixedCount, int Y);

}  // namespace skelda::grid
