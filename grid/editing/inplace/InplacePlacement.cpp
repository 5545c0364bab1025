/*
 * Places the in-place editor over its cell and sets its text rectangle inside it.
 */
#include "grid/editing/inplace/InplacePlacement.h"

namespace skelda::grid {

plat::TRect PlaceOverCell(plat::TRect Cell, const plat::TRect& TopLeftVisible, bool RightToLeft, bool Merged)
{
    if (RightToLeft) {
        Cell.Left += 1;
        if (Merged) {
            const int widthPx = Cell.Right - Cell.Left;
            // Mirrors the block against the top-left cell: that cell at 100..150 and a block
            // ending at 250 give Left 1, with the width kept.
            Cell.Left = TopLeftVisible.Left - (Cell.Right - TopLeftVisible.Right) + 1;
            Cell.Right = Cell.Left + widthPx;
        }
    }
    return {Cell.Left, Cell.Top, Cell.Right - 1, Cell.Bottom - 1};
}

plat::TRect EditorFormatRect(int WidthPx, int HeightPx)
{
    return {3, 3, WidthPx - 2, HeightPx};
}

}  // namespace skelda::grid
