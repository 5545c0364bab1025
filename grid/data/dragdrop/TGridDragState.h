#pragma once

#include "platform/controls/core/TControl.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/grids/GridTypes.h"

#include <map>
#include <string>
#include <utility>

namespace skelda::grid {

// Cells of a drag out of the grid by the line and field of the drag's text that stands for them.
using TDraggedCells = std::map<std::pair<int, int>, std::string>;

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
    // The running drag's text, and the cells its fields would not give back as they are held: a
    // drop of that text on this grid takes those cells instead.
    std::string OwnText;
    TDraggedCells OwnCells;
};

}  // namespace skelda::grid
