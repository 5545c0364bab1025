#pragma once

#include "platform/controls/core/TControl.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/grids/GridTypes.h"

#include <optional>

namespace skelda::grid {

// What the grid's drop target and its drags out share.
struct TGridDragState {
    // A column handed over from a list box (OleColumnDragStart), numbered as before any column
    // moved; -1 for none. The drop of a column on the grid completes it.
    int OleDragCol = -1;
    int OleDragIndex = 0;
    plat::TControlRef<plat::TListBox> OleDragList;

    // A drag out of this grid is running: drops on the grid itself are its own.
    bool OwnCellDrag = false;
    bool OwnColumnDrag = false;
    // Where the running drag out was dropped on this grid, so that a move leaves those cells.
    std::optional<plat::TGridRect> DroppedOnSelf;
};

}  // namespace skelda::grid
