#include "grid/editing/mouse/SelectionGrip.h"

namespace skelda::grid {

namespace {
constexpr int GripSizePx = 6;
}

plat::TRect SelectionGripRect(const plat::TRect& BottomRightCell, bool RightToLeft)
{
    const plat::TRect& R = BottomRightCell;
    if (RightToLeft)
        return {R.Left, R.Bottom - GripSizePx, R.Left + GripSizePx, R.Bottom};
    return {R.Right - GripSizePx, R.Bottom - GripSizePx, R.Right, R.Bottom};
}

}  // namespace skelda::grid
