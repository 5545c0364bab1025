#pragma once

namespace skelda::grid {

class TTextFormatHost;

// The columns and rows a whole-grid export covers, computed from the grid's visible counts
// (hidden columns and rows are not counted) at every call and never stored. An axis covers its
// fixed lines, on both sides, when SaveFixedCells or that axis's own flag (SaveFixedCols,
// SaveFixedRows) is set; otherwise it leaves out the leading fixed lines (FixedCols, FixedRows)
// and the trailing ones (FixedRightCols, FixedFooters). Indexes are display indexes.
struct TSaveRange {
    int StartCol = 0;
    int EndCol = 0;
    int ColCount = 0;
    int StartRow = 0;
    int EndRow = 0;
    int RowCount = 0;

    static TSaveRange Of(const TTextFormatHost& AHost);
};

}  // namespace skelda::grid
