#pragma once

#include "platform/core/Types.h"

#include <vector>

namespace skelda::grid {

// Where the header's filter list drops down and what it shows.

// Whether a point lies on the filter glyph of a header cell: right of R.Right - 16, above
// R.Top + 19 and left of R.Right - 3.
[[nodiscard]] bool OnFilterGlyph(const plat::TRect& CellR, int X, int Y);

// The list's size when it sizes itself: each entry one item high and the widest caption plus 8
// wide, with the list's edges.
plat::TPoint FilterListAutoSize(const std::vector<int>& CaptionWidthsPx, int ItemHeightPx, int EdgeXPx, int EdgeYPx);

// The list's bounds: below the glyph (R.Top + 16) from R.Right - 16, or over the column with
// ColumnWidth (its left edge and width); a list reaching past the grid's width is right-aligned
// with the column's right edge, never left of 0.
plat::TRect PlaceFilterList(const plat::TRect& CellR, plat::TPoint SizePx, bool ColumnWidth, int GridWidthPx);

}  // namespace skelda::grid
