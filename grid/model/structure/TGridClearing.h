#pragma once

#include "grid/support/GridLines.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

class TStructureHost;

// Emptying blocks of cells, trimming and colouring them, and two cell queries. A clearer frees
// the records of the cells it empties unless ClearTextOnly is set; each block clear ends with
// one cells-changed notification. Blocks and counts reaching past the grid are cut to the cells
// that exist: a clearer walks no more cells than the grid holds.
//
// The block operations the owner calls take their columns as plain ints, as the grid's block
// operations document them: real columns, or shown columns mapped to real ones while
// SaveHiddenCells is set. The selection is cleared where it shows, whatever that setting.
class TGridClearing {
public:
    explicit TGridClearing(TStructureHost& AHost) : FHost(AHost) {}

    // Columns by SaveHiddenCells, shown rows.
    void ClearRect(int ACol1, int ARow1, int ACol2, int ARow2);
    // Whole rows over every column, hidden ones included unless SaveHiddenCells.
    void ClearRows(TShownRow RowIndex, int RCount);
    // Whole columns (by SaveHiddenCells) over every row.
    void ClearCols(int ColIndex, int CCount);
    // Rows without the fixed and right fixed columns.
    void ClearNormalRows(TShownRow RowIndex, int RCount);
    // Columns (by SaveHiddenCells) without the fixed rows and the footers.
    void ClearNormalCols(int ColIndex, int CCount);
    // Every normal cell; the nodes go first when there is no fixed column to hold them.
    void ClearNormalCells();
    // The selected rows, else the range selection, else the selected columns: the cells shown
    // there.
    void ClearSelection();
    // Every cell, after the nodes; the incremental search text goes too.
    void Clear();
    // Clear, and the cells parked with hidden rows.
    void ClearAll();

    // Leading and trailing blanks and control characters go. Columns by SaveHiddenCells.
    void TrimRect(int ACol1, int ARow1, int ACol2, int ARow2);
    void TrimColumn(int ACol);
    void TrimRow(TShownRow ARow);
    void TrimAll();
    // Real columns, hidden ones included: a colour is a record, kept only for a cell that exists.
    void ColorRect(TRealCol ACol1, TShownRow ARow1, TRealCol ACol2, TShownRow ARow2, plat::TColor AColor);
    // The display text is packed wide text.
    [[nodiscard]] bool IsWideCell(TRealCol ACol, TShownRow ARow);
    // The first cell, row by row, whose stored text is SubStr exactly; the columns looked at are
    // real columns 0 .. ColCount - 1.
    bool IsCell(const std::string& SubStr, int& ACol, int& ARow) const;

private:
    // A column of a block: the real column its cells are stored in, and the shown column it was
    // named by, which repaints where the store's index is not the shown one.
    struct TBlockCol {
        TRealCol Real;
        std::optional<TShownCol> Shown;
    };
    // The columns of a block the owner names, cut to the grid, by SaveHiddenCells.
    std::vector<TBlockCol> BlockColumns(int ACol1, int ACol2) const;
    std::vector<TBlockCol> ShownColumns(int ACol1, int ACol2) const;
    int AllColsLast() const;
    bool CoversGrid(int ACol1, int ARow1, int ACol2, int ARow2) const;
    void ClearBlock(const std::vector<TBlockCol>& ACols, int ARow1, int ARow2, bool AWholeGrid);
    void ClearShownRect(const plat::TGridRect& ARect);

    TStructureHost& FHost;
};

}  // namespace skelda::grid
