#pragma once

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"

namespace skelda::grid {

// The looks that follow the pointer over the cells: the hover row, the hovered fixed cell, the
// list-view hot cell, the hovered cell button and the shared in-cell scroll bar. Each change
// repaints the cell (row) that loses the look and the one that gains it.
class THoverTracking {
public:
    THoverTracking(TMouseMoveHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    // The pointer is over a cell ((-1, -1) outside the cells) at a client point.
    void Follow(plat::TGridCoord Cell, int X, int Y);
    // The pointer left the grid: the looks go, except a fixed cell kept lit while its menu is open.
    void Leave();
    // Forgets the hovered fixed cell whatever keeps it, repainting it.
    void ForgetFixedCell();

private:
    void FollowRow(int ARow);
    void FollowScrollBar(plat::TGridCoord Cell);
    void FollowFixedCell(plat::TGridCoord Cell);
    void FollowHotCell(plat::TGridCoord Cell);
    void FollowButton(plat::TGridCoord Cell, plat::TPoint P);
    bool InFixedLines(plat::TPoint Cell) const;
    void SetFixedCell(int ACol, int ARow);

    TMouseMoveHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
