#pragma once

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"

namespace skelda::grid {

// A press on a selected cell of a drag source becomes a drag out once the pointer has moved more
// than 3 pixels: a header drags its column, any other cell the selection. A refused drag turns
// the press into a range selection.
class TOleDragStart {
public:
    TOleDragStart(TMouseMoveHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    // Answers false when the grid is gone.
    bool Follow(plat::TGridCoord Cell, int X, int Y, bool GripHover);

private:
    bool Drag(plat::TGridCoord Cell, int RealCol, int X, int Y);
    bool DragColumn(plat::TGridCoord Cell, int RealCol, plat::TPoint ScreenPt);
    bool DragCells(plat::TGridCoord Cell);
    plat::TGridRect ImageCells(plat::TGridCoord Cell, bool Column) const;

    TMouseMoveHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
