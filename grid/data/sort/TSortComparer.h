#pragma once

#include "grid/settings/TSortSettings.h"
#include "grid/support/GridLines.h"

namespace skelda::grid {

class TSortHost;
struct TSortCounters;

// The comparisons of the sort read cell by cell, each on its own: the format asked of the
// grid, the texts read and converted anew at every comparison. Each returns -1, 0 or +1, or what
// an owner's compare event gave. Rows are shown rows, the sort's scratch rows included; a column
// outside 0 .. TotalColCount - 1 compares as equal without a count.
class TSortComparer {
public:
    TSortComparer(TSortHost& AHost, TSortCounters& ACounters) : FHost(AHost), FCounters(ACounters) {}

    // Counts one comparison. Direction only places blanks (IgnoreBlanks).
    int CompareCells(TRealCol ACol, TShownRow ARow1, TShownRow ARow2, TSortDirection Direction);
    // 0 for an ignored column, else CompareCells by SortSettings.Direction; a tie with Full goes
    // on to the next column, hidden columns included, up to the last.
    int CompareRows(TRealCol ACol, TShownRow ARow1, TShownRow ARow2);
    // By the sort index at Depth and its direction, negated for a descending index; a tie with
    // Full goes on to the next index, which applies its own direction. An index naming a column
    // outside the grid is passed over.
    int CompareRowsIndexed(int Depth, TShownRow ARow1, TShownRow ARow2);

private:
    bool Compared(TRealCol ACol) const;

    TSortHost& FHost;
    TSortCounters& FCounters;
};

}  // namespace skelda::grid
