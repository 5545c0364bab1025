#pragma once

#include <functional>

namespace skelda::grid {

// The fixed line whose trailing edge lies within 3 pixels of Pos, walking the fixed lines with a
// running edge e(i) = size(0) + ... + size(i) + i (one pixel of grid line after each line); the
// last such line wins. -1 when none is that close.
int FixedEdgeAt(int FixedCount, const std::function<int(int)>& SizePx, int Pos);

}  // namespace skelda::grid
