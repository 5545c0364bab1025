/*
 * Finds the radio item under a point by walking the items in order and adding each one's extent
 * along the group's axis until the point falls inside one.
 */
#include "grid/editing/mouse/RadioItemAt.h"

#include <algorithm>

namespace skelda::grid {

int RadioItemAt(const std::vector<int>& TextWidthsPx, bool Horizontal, int ItemSizePx, int LineHeightPx, int X, int Y)
{
    const int At = Horizontal ? X : Y;
    int PrevEnd = 0;
    for (int I = 0; I < static_cast<int>(TextWidthsPx.size()); ++I) {
        const int End = PrevEnd + (Horizontal ? TextWidthsPx[I] + ItemSizePx : std::max(ItemSizePx, LineHeightPx));
        // The bounds are strict. With widths {20, 30} and ItemSizePx 13, item 0 spans (0, 33) and
        // item 1 spans (33, 76), so X = 33 gives -1.
        if (At > PrevEnd && At < End)
            return I;
        PrevEnd = End;
    }
    return -1;
}

}  // namespace skelda::grid
