#pragma once

#include "grid/data/dragdrop/TDragDropHost.h"

#include <optional>

namespace skelda::grid {

// The cell a drag is over: its column and row, none for a line outside the cells.
struct TDropCell {
    std::optional<TShownCol> Col;
    std::optional<TShownRow> Row;
    // Below the last row of a grid that appends there.
    bool Append = false;

    bool InCells() const { return Col && Row; }
};

// The cell under the screen point; below the last row of an entire-rows grid that appends, the
// first normal column of the last row, marked as an append (only a last row on view has room
// below it).
TDropCell DropCellAt(TDragDropHost& Host, plat::TPoint Point, bool ColumnDrag);

// A grid of one row that keeps its header (FixedRowAlways): what is dropped on the header lands on
// row 1.
[[nodiscard]] bool OneRowHeader(const TDragDropHost& Host);
// Whether cells dropped at the cell (text or the grid's own) would land on a fixed cell, which
// takes none: a header or footer row, save the header of a one-row grid, or a fixed column where the lines
// start at the cell under the pointer (neither whole rows nor a row-select grid, whose lines start
// at a column of their own). Below the last row, the lines go after it.
[[nodiscard]] bool OnFixedCell(const TDragDropHost& Host, const TDropCell& ACell);

// A line for the owner's events: -1 for one outside the cells.
template <class TLine>
int EventIndex(const std::optional<TLine>& ALine)
{
    return ALine ? ALine->Index() : -1;
}

}  // namespace skelda::grid
