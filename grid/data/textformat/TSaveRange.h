#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TTextFormatHost;

// The columns and rows a whole-grid export covers, computed from the grid's visible counts
// (hidden columns and rows are not counted) at every call and never stored. An axis covers its
// fixed lines, on both sides, when SaveFixedCells or that axis's own flag (SaveFixedCols,
// SaveFixedRows) is set; otherwise it leaves out the leading fixed lines (FixedCols, FixedRows)
// and the trailing ones (FixedRightCols, FixedFooters). The lines are shown lines.
struct TSaveRange {
    TShownCol StartCol;
    TShownCol EndCol;
    int ColCount = 0;
    TShownRow StartRow;
    TShownRow EndRow;
    int RowCount = 0;

    static TSaveRange Of(const TTextFormatHost& AHost);
};

}  // namespace skelda::grid
