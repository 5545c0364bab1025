#pragma once

#include "grid/data/dragdrop/TCellDragOut.h"
#include "grid/data/dragdrop/TDragDropHost.h"

#include <string>

namespace skelda::grid {

// The cells a drag of the grid's selection stands for: the picked rows of a disjunct row
// selection, else the rows of the selection; every real column, fixed and hidden ones too, of
// whole rows (OleEntireRows on a row-select grid), else the columns of the selection as they
// show, the block first grown to every merged block it cuts, so that a block goes whole. The
// holdings are not filled in yet.
TDragCells SelectedDragCells(TDragDropHost& Host);

// The drag's text, written from the cells: a line per row, CR LF between lines and none after the
// last, a field per column that shows, tab-separated, each as the clipboard writes it. Fills in
// the cells' holdings, and gives the fields that would not read back as the grid saves their
// cells (AsHeld, by line and field), which the grid takes back as held when the text is dropped
// on it.
std::string WriteDragText(TDragDropHost& Host, TDragCells& Cells, TDraggedCells& AsHeld);

}  // namespace skelda::grid
