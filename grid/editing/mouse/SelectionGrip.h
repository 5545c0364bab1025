#pragma once

#include "platform/core/Types.h"

namespace skelda::grid {

// The selection-resize grip: the 6 x 6 pixels at the bottom of the selection's bottom-right cell,
// on its right side (on its left side right to left).
plat::TRect SelectionGripRect(const plat::TRect& BottomRightCell, bool RightToLeft);

}  // namespace skelda::grid
