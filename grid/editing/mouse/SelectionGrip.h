#pragma once

#include "platform/core/Types.h"

namespace skelda::grid {

// The selection-resize grip: a 6 x 6 pixel square in the bottom-right corner of the selection's
// bottom-right cell (bottom-left on a right-to-left grid, where the selection grows leftwards).
// BottomRightCell is that cell's rectangle.
constexpr int SelectionGripPx = 6;

plat::TRect SelectionGrip(const plat::TRect& BottomRightCell, bool RightToLeft);

// Whether a point lies inside the grip.
[[nodiscard]] bool InSelectionGrip(const plat::TRect& BottomRightCell, bool RightToLeft, plat::TPoint P);

}  // namespace skelda::grid
