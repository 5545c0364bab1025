#pragma once

#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

namespace skelda::grid {

// What nearly every part asks of its grid about lines: how many there are in each index space
// (GridLines.h), where a line of one space lies in the other, which lines are hidden, where the
// current cell and the view are, which cells a merged block joins and whether a cell may be
// edited. Every part's host extends this interface (virtually, so that a host adapter answers it
// once for all its parts' questions); the grid answers it in grid/model/hosts/TGridLinesAnswers.
//
// Counts are plain ints, named by their space: ColCount and RowCount count the shown lines,
// TotalColCount and TotalRowCount the real ones, hidden lines included.
class TGridLines {
public:
    // ---- Counts ---------------------------------------------------------------------------------
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int TotalColCount() const = 0;
    virtual int TotalRowCount() const = 0;
    virtual int NumHiddenColumns() const = 0;
    virtual int NumHiddenRows() const = 0;
    // Fixed columns at the left and right, fixed rows at the top, footer rows at the bottom.
    virtual int FixedCols() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedFooters() const = 0;

    // ---- The two index spaces -------------------------------------------------------------------
    // A hidden line maps to the shown place it would take.
    virtual TRealCol ToReal(TShownCol ACol) const = 0;
    virtual TShownCol ToShown(TRealCol ACol) const = 0;
    virtual TRealRow ToReal(TShownRow ARow) const = 0;
    virtual TShownRow ToShown(TRealRow ARow) const = 0;
    virtual bool IsHidden(TRealCol ACol) const = 0;
    virtual bool IsHidden(TRealRow ARow) const = 0;

    // ---- The current cell, the range selection and the view ------------------------------------
    virtual TShownCol CurrentCol() const = 0;
    virtual TShownRow CurrentRow() const = 0;
    // Shown columns and rows.
    virtual plat::TGridRect Selection() const = 0;
    virtual TShownCol LeftCol() const = 0;
    virtual TShownRow TopRow() const = 0;
    // Scrolled columns (rows) from LeftCol (TopRow) on that show whole.
    virtual int VisibleColCount() const = 0;
    virtual int VisibleRowCount() const = 0;

    // ---- Merged blocks --------------------------------------------------------------------------
    // A block joins stored cells: the real columns it covers, hidden ones too, and shown rows.
    // The base cell of the block holding the cell; the cell itself outside any block.
    virtual TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const = 0;
    // Any cell of a block larger than one cell.
    virtual bool IsMergedCell(TRealCol ACol, TShownRow ARow) const = 0;
    virtual bool IsMergedCell(TShownCol ACol, TShownRow ARow) const = 0;
    // The block's width - 1 (real columns) and height - 1 (rows) from its base; (0, 0) for a cell
    // in no block.
    virtual plat::TPoint CellSpan(TRealCol ACol, TShownRow ARow) const = 0;
    // The block holding a shown cell as it shows, in shown columns and rows: the cell alone
    // outside any block. Its top-left is the base the keys and the mouse step onto, also when the
    // base's own column is hidden.
    virtual plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const = 0;

    // ---- Editing --------------------------------------------------------------------------------
    // Whether the user may edit the cell: editing is on, the owner allows it (OnCanEditCell) and
    // the cell, or its block's base, is not fixed.
    virtual bool IsEditable(TShownCol ACol, TShownRow ARow) = 0;
    // Whether the cell, or its block's base, is fixed: in a fixed or footer row, a fixed column at
    // either side, or made fixed by the owner (OnIsFixedCell).
    [[nodiscard]] virtual bool IsFixed(TShownCol ACol, TShownRow ARow) = 0;

protected:
    ~TGridLines() = default;
};

}  // namespace skelda::grid
