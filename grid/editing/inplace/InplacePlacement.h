#pragma once

#include "platform/core/Types.h"

namespace skelda::grid {

// Where the in-place editor goes over its cell. Cell is the cell's rectangle (a merged cell's
// whole block); TopLeftVisible the rectangle of the top-left scrolled cell, which a merged
// block in a right-to-left grid is mirrored against. The editor keeps clear of the cell's right
// and bottom grid line.
plat::TRect PlaceOverCell(plat::TRect Cell, const plat::TRect& TopLeftVisible, bool RightToLeft, bool Merged);

// The text's rectangle inside an editor of that size.
plat::TRect EditorFormatRect(int WidthPx, int HeightPx);

}  // namespace skelda::grid
