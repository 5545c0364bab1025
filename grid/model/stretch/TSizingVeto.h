#pragma once

#include "platform/grids/GridTypes.h"

namespace skelda::grid {

class TStretchHost;
struct TSizingDrag;

// The owner's say over sizing by the mouse: after the library grid's hit test, OnColumnSize may
// refuse the column whose right border the mouse is near in the fixed rows, and OnRowSize the
// row whose bottom border it is near in the fixed columns.
class TSizingVeto {
public:
    TSizingVeto(TStretchHost& AHost, TSizingDrag& ADrag)
        : FHost(AHost), FDrag(ADrag)
    {
    }

    // The border lies up to a few pixels right of (below) the point, so the cell that owns it
    // is looked up that far to the left (above).
    static constexpr int BorderReachPx = 6;

    // Whether the grid lives after the owner's say.
    [[nodiscard]] bool Check(int X, int Y, plat::TGridState& State);

private:
    TStretchHost& FHost;
    TSizingDrag& FDrag;
};

}  // namespace skelda::grid
