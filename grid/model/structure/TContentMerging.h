#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TLineInsertion;
class TStructureHost;

// Runs of equal display texts made merged blocks, and split again. A main merge merges its
// column (row) freely; a later one with MainMerge false keeps each block inside the blocks the
// neighbouring lines already share, so that nested groupings stay nested.
class TContentMerging {
public:
    TContentMerging(TStructureHost& AHost, TLineInsertion& ALines) : FHost(AHost), FLines(ALines) {}

    // Down the normal rows of the column.
    void MergeColumnCells(TRealCol ColIndex, bool MainMerge);
    // Along the row from FixedCols + 1 to the right fixed columns; each run that ends inside
    // the walk becomes a block, also of one cell. The walk takes real columns up to the shown
    // count less the right fixed columns.
    void MergeRowCells(TShownRow RowIndex, bool MainMerge);
    void SplitColumnCells(TRealCol ColIndex);
    // Real columns up to the shown count less the right fixed columns, as MergeRowCells walks.
    void SplitRowCells(TShownRow RowIndex);
    // Every block of the shown rows, one of a single cell and one in hidden columns too.
    void SplitAllCells();
    // Each normal row's cell in ColIndex1 becomes its trimmed text, Separator and the text in
    // ColIndex2, each row's own cells where a merged block covers them; then ColIndex2 goes. The rows hidden below the fixed rows are joined too: they
    // lose ColIndex2 as well.
    void MergeCols(TRealCol ColIndex1, TRealCol ColIndex2, const std::string& Separator);

private:
    std::string OwnText(TRealCol ACol, TShownRow ARow);

    TStructureHost& FHost;
    TLineInsertion& FLines;
};

}  // namespace skelda::grid
