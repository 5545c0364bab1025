/*
 * Builds the grip square by cutting the cell rectangle down to its bottom SelectionGripPx rows and
 * the same width at its far edge. Points are tested half-open: the left and top edges count, the
 * right and bottom do not.
 */
#include "grid/editing/mouse/SelectionGrip.h"

namespace skelda::grid {

plat::TRect SelectionGrip(const plat::TRect& BottomRightCell, bool RightToLeft)
{
    plat::TRect R = BottomRightCell;
    R.Top = R.Bottom - SelectionGripPx;
    if (RightToLeft)
        R.Right = R.Left + SelectionGripPx;
    else
        R.Left = R.Right - SelectionGripPx;
    return R;
}

bool InSelectionGrip(const plat::TRect& BottomRightCell, bool RightToLeft, plat::TPoint P)
{
    // An empty or inverted cell rectangle has no grip, so no point can hit one.
    if (BottomRightCell.Right <= BottomRightCell.Left || BottomRightCell.Bottom <= BottomRightCell.Top)
        return false;
    const plat::TRect R = SelectionGrip(BottomRightCell, RightToLeft);
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

}  // namespace skelda::grid
