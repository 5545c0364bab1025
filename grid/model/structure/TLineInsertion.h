#pragma once

#include "grid/support/GridLines.h"

#include <vector>

namespace skelda::grid {

class TStructureHost;

// Rows and columns opened and closed one block at a time, with the notices the hidden lines
// shift their indexes by. Ranges are cut to what exists: a row block starting outside the rows
// is ignored and its count cut at the last row; a column block is cut at the last real column.
// Each removal and each row insertion ends with one cells-changed notification; column
// insertions send none. An insertion that would take the grid past its limits (GridLimits.h)
// raises EInvalidGridOperation and leaves the grid as it was.
//
// No row is left hidden without the node that shows it: a contracted node whose row is removed,
// or among whose covered rows rows open, is expanded first; the rows named are those shown when
// the operation was called.
class TLineInsertion {
public:
    explicit TLineInsertion(TStructureHost& AHost) : FHost(AHost) {}

    // Ignored for a negative count or a RowIndex outside 0 .. RowCount. Rows for the end open
    // above the floating footer's last row.
    // Controls in cells at or below the opened rows move down with them while UpdateCellControls.
    void InsertRows(TShownRow RowIndex, int RCount, bool UpdateCellControls);
    // Shown rows with their records.
    void RemoveRows(TShownRow RowIndex, int RCount);
    // The records of the removed rows stay with whoever else refers to them.
    void RemoveRowsEx(TShownRow RowIndex, int RCount);
    // The node-aware removal: the block's records are freed, then the rows go.
    void DeleteRows(TShownRow RowIndex, int RCount) { RemoveRows(RowIndex, RCount); }
    // Shown rows (ascending, distinct, inside the grid) in one pass, with their records.
    void RemoveRowsAt(const std::vector<TShownRow>& ASortedRows, bool FreeRecords);
    // Before real column ColIndex (0 .. TotalColCount), shown where that column shows.
    void InsertCols(TRealCol ColIndex, int CCount);
    // Real columns, hidden ones included: the hidden count falls by those among them.
    void RemoveCols(TRealCol ColIndex, int CCount);
    // With the floating footer showing the last row the new row opens above it.
    void AddRow();
    // After the last real column, hidden ones included.
    void AddColumn();

private:
    void Remove(TShownRow RowIndex, int RCount, bool FreeRecords);
    // The rows go in one pass; the cells-changed notice reaches down to ALastChanged.
    void Close(std::vector<TShownRow> ASortedRows, bool FreeRecords, TShownRow ALastChanged);

    TStructureHost& FHost;
};

}  // namespace skelda::grid
