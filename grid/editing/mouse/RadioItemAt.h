#pragma once

#include <vector>

namespace skelda::grid {

// The item of a radio-group cell under a point relative to the cell's top-left corner: in a
// horizontal group each item is its glyph (ItemSizePx) plus its text wide, in a vertical group
// each is max(ItemSizePx, LineHeightPx) high. An item holds the points strictly after the end of
// the one before it and before its own end. -1 when no item lies there.
int RadioItemAt(const std::vector<int>& TextWidthsPx, bool Horizontal, int ItemSizePx, int LineHeightPx, int X,
                int Y);

}  // namespace skelda::grid
