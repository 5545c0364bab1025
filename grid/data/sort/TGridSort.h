#pragma once

#include "grid/data/sort/TSortCounters.h"
#include "grid/settings/TSortSettings.h"

#include <optional>
#include <vector>

namespace skelda::grid {

class TIntList;
class TSortComparer;
class TSortHost;
class TSortKeyCache;

// The string grid's sorting: quick sorts of the normal rows by the sort column or by the sort
// index list, inside node groups, and back to the order recorded in the sort cross-reference.
// Every exchange goes through the grid's virtual SortSwapRows (the host's), whose own work is
// SwapRows here.
//
// The comparisons are TSortComparer's. While no comparison event is set, no display hook
// changes what a cell shows (or SortOnVirtualCells is off) and whole rows move, a pass reads each
// cell once into keys instead (TSortKeyCache), with the same order, Compares and Swaps. The loops
// need O(n log n) comparisons on average and O(n) memory for their stack; a row exchange costs
// O(1) whatever the column count.
//
// Merged blocks: a block within one row whose cells all move goes along with its row. A block the
// exchanges would tear apart is split before the rows move: one reaching over more than one row
// that changes place, one holding a cell of column 0 while column 0 keeps its place, and with
// SingleColumn one holding a cell of the sort column. Blocks of rows no sort pass reorders (the
// fixed rows and footers) stay as they are.
//
// A sort column outside 0 .. TotalColCount - 1 sorts nothing, and a sort index naming one takes
// no part; rows outside the grid given to SortSwapRows, SortLine, QuickSort or QuickSortIndexed
// raise the grid's "Invalid row accessed".
class TGridSort {
public:
    // Rows First .. Last, which a pass reorders among themselves.
    struct TRowRange {
        int First;
        int Last;
    };

    explicit TGridSort(TSortHost& AHost) : FHost(AHost) {}

    const TSortCounters& Counters() const { return FCounters; }
    TSortCounters& Counters() { return FCounters; }

    // The normal rows (fixed footers left out) by SortSettings.Column and Direction; the sort
    // index list is cleared. The cross-reference is made anew when RowCount differs from it.
    void QSort();
    // By the sort index list, which stays; "No indexes specified for indexed sort" (the grid's
    // error) for an empty list.
    void QSortIndexed();
    // Only the children of the expanded nodes of the deepest node level, group by group.
    void QSortGroup();
    void QSortGroupIndexed();
    // Back to the order at the last InitSortXRef. A cross-reference that does not count RowCount
    // rows is made anew and nothing moves.
    void QUnSort();
    // A bare pass over Left .. Right: no update block, no cross-reference check.
    void QuickSort(int Col, int Left, int Right);
    void QuickSortIndexed(int Left, int Right);
    // Orders one pair by the sort direction, going on to the next column on a tie; true when the
    // rows were exchanged.
    bool SortLine(int Col, int ARow1, int ARow2);
    // The cross-reference becomes 0 .. RowCount - 1.
    void InitSortXRef();
    // SortSettings.Column and Direction set, then the grid's QSort.
    void Sort(int Column, TSortDirection Direction);
    // With more than one row: SortSettings.Column set, then the grid's QSort.
    void SortByColumn(int Col);

    // An exchange for the sort: counted, recorded in the cross-reference, and then either the
    // sort column's stored texts and object slots (SingleColumn) or the whole rows with their
    // heights, their selection flags (DisjunctRowSelect with MoveRowOnSort), their modified marks
    // (ShowModified) and SortRow.
    void SwapRows(int ARow1, int ARow2);

private:
    template <typename TCompare>
    friend class TPassOrder;

    bool ReadsKeysOnce() const;
    bool InGrid(int ACol) const;
    // The column of the first sort index inside the grid; -1 for none.
    int FirstIndexInGrid() const;
    bool AnyIndexInGrid() const;
    bool HasRowsToOrder() const;
    void CheckRow(int ARow) const;
    // One pass over Left .. Right with the scratch row AScratchRow: by Col, or by the sort index
    // list when Col is negative.
    void SortRange(int Col, int Left, int Right, int AScratchRow);
    template <typename TCompare>
    void SortRangeWith(TCompare& Compare, int Col, int Left, int Right, int AScratchRow);
    void CopyToScratch(int ARow, int AScratchRow);
    void SortGroups(bool Indexed);
    void BarePass(int Col, int Left, int Right);
    // Splits the merged blocks that exchanges among the rows of the ranges (ascending and apart)
    // would tear apart, before any of them moves.
    void SplitTornBlocks(const std::vector<TRowRange>& Ranges, bool AFirstColumnStays);
    // The cells of one column change places, with a block holding either split first.
    void ExchangeColumnCells(int ACol, int ARow1, int ARow2);

    // What SwapRows does besides the exchange, read once for a pass no owner's event can enter
    // (the keyed passes and the unsort); read at every exchange otherwise.
    struct TSwapPlan {
        TIntList* XRef = nullptr;
        bool SingleColumn = false;
        int Column = -1;
        bool Selection = false;
        bool Modified = false;
        // Rows may differ in height: else exchanging heights changes nothing.
        bool Heights = true;
    };
    TSwapPlan SwapPlan() const;
    class TPlannedSwaps;

    TSortHost& FHost;
    TSortCounters FCounters;
    std::optional<TSwapPlan> FPlan;
};

}  // namespace skelda::grid
