#pragma once

#include "grid/data/sort/TSortCounters.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/GridLines.h"

#include <optional>
#include <vector>

namespace skelda::grid {

class TIntList;
class TSortComparer;
class TSortHost;
class TSortFrame;
class TSortKeyCache;
struct TStoredBlock;

// The string grid's sorting: quick sorts of the normal rows by the sort column or by the sort
// index list, inside node groups, and back to the order recorded in the sort cross-reference.
// Every exchange goes through the grid's virtual SortSwapRows (the host's), whose own work is
// SwapRows here, except in a keyed pass of a grid whose SortSwapRows is its own: there the
// exchanges move the keys alone, counted, and each row moves once when the pass ends.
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
// Columns are real columns, the hidden ones compared and moved too; rows are shown rows. A sort
// column outside 0 .. TotalColCount - 1 sorts nothing, and a sort index naming one takes no
// part; rows outside the grid given to SortSwapRows, SortLine, QuickSort or QuickSortIndexed
// raise the grid's "Invalid row accessed".
class TGridSort {
public:
    // Rows First .. Last, which a pass reorders among themselves.
    struct TRowRange {
        TShownRow First;
        TShownRow Last;
    };

    explicit TGridSort(TSortHost& AHost) : FHost(AHost) {}

    const TSortCounters& Counters() const { return FCounters; }
    TSortCounters& Counters() { return FCounters; }

    // The normal rows (fixed footers left out) by SortSettings.Column and Direction; the sort
    // index list is cleared. The cross-reference is made anew, here and by every sort, when it
    // no longer fits the shown rows: RowCount differs from it, or other rows are hidden than
    // when it was made.
    void QSort();
    // By the sort index list, which stays; "No indexes specified for indexed sort" (the grid's
    // error) for an empty list.
    void QSortIndexed();
    // Only the children of the expanded nodes of the deepest node level, group by group.
    void QSortGroup();
    void QSortGroupIndexed();
    // Back to the order at the last InitSortXRef. A cross-reference that no longer fits the
    // shown rows is made anew and nothing moves: rows hidden or shown since stand where others
    // stood, while rows hidden and shown again (a filter taken off) are back at their places.
    void QUnSort();
    // A bare pass over Left .. Right: no update block, no cross-reference check.
    void QuickSort(TRealCol Col, TShownRow Left, TShownRow Right);
    void QuickSortIndexed(TShownRow Left, TShownRow Right);
    // Orders one pair by the sort direction, going on to the next column on a tie; true when the
    // rows were exchanged.
    bool SortLine(TRealCol Col, TShownRow ARow1, TShownRow ARow2);
    // The cross-reference becomes 0 .. RowCount - 1, for the rows hidden now.
    void InitSortXRef();
    // SortSettings.Column and Direction set, then the grid's QSort.
    void Sort(TRealCol Column, TSortDirection Direction);
    // With more than one row: SortSettings.Column set, then the grid's QSort.
    void SortByColumn(TRealCol Col);

    // An exchange for the sort: counted, recorded in the cross-reference, and then either the
    // sort column's stored texts and object slots (SingleColumn) or the whole rows with their
    // heights, their selection flags (DisjunctRowSelect with MoveRowOnSort), their modified and
    // disabled marks and SortRow.
    void SwapRows(TShownRow ARow1, TShownRow ARow2);

private:
    template <typename TCompare>
    friend class TPassOrder;

    bool XRefFitsShownRows() const;
    // Whether column 0's cells move with the rows: unless they stay (NormalCellsOnly with a fixed
    // column) or a SingleColumn sort moves another column alone. A node then goes with its row
    // while the rows it hides keep their places.
    bool MovesNodeColumn() const;
    // Rows AFirst .. ALast are about to change places: where the node column moves with them, the
    // contracted nodes reaching among the rows are expanded first. Whether the grid lives.
    [[nodiscard]] bool FreeRowsToOrder(TShownRow AFirst, TShownRow ALast);
    // The same for the normal rows, the cross-reference fitted to the rows shown then.
    [[nodiscard]] bool FreeNormalRows();
    // The children of the expanded nodes of the deepest node level among ARows, group by group.
    std::vector<TRowRange> GroupsAmong(TRowRange ARows);
    void FitXRefToShownRows();
    bool ReadsKeysOnce() const;
    bool InGrid(TRealCol ACol) const;
    // The column of the first sort index inside the grid; none without one.
    std::optional<TRealCol> FirstIndexInGrid() const;
    bool AnyIndexInGrid() const;
    bool HasRowsToOrder() const;
    TRowRange NormalRows(const TSortFrame& AFrame) const;
    void CheckRow(TShownRow ARow) const;
    // One pass over Left .. Right with the scratch row AScratchRow: by Col, or by the sort index
    // list without one.
    void SortRange(std::optional<TRealCol> Col, TShownRow Left, TShownRow Right, TShownRow AScratchRow);
    template <typename TCompare>
    void SortRangeWith(TCompare& Compare, std::optional<TRealCol> Col, TShownRow Left, TShownRow Right,
                       TShownRow AScratchRow);
    void CopyToScratch(TShownRow ARow, TShownRow AScratchRow);
    void SortGroups(bool Indexed);
    void BarePass(std::optional<TRealCol> Col, TShownRow Left, TShownRow Right);
    // Splits the merged blocks that exchanges among the rows of the ranges (ascending and apart)
    // would tear apart, before any of them moves.
    void SplitTornBlocks(const std::vector<TRowRange>& Ranges, bool AFirstColumnStays);
    // The cells of one column change places, with a block holding either split first.
    void ExchangeColumnCells(TRealCol ACol, TShownRow ARow1, TShownRow ARow2);

    // What SwapRows does besides the exchange, read once for a pass no owner's event can enter
    // (the keyed passes and the unsort); read at every exchange otherwise.
    struct TSwapPlan {
        TIntList* XRef = nullptr;
        bool SingleColumn = false;
        TRealCol Column;
        bool Selection = false;
        // Rows may carry modified or disabled marks, which always go with them.
        bool Marks = false;
        // Rows may differ in height: else exchanging heights changes nothing.
        bool Heights = true;
    };
    TSwapPlan SwapPlan() const;
    class TPlannedSwaps;
    // SwapRows without the count.
    void MoveRows(const TSwapPlan& Plan, TShownRow ARow1, TShownRow ARow2);
    // The rows themselves: cells, heights, selection flags and marks.
    void MoveRowContents(const TSwapPlan& Plan, TShownRow ARow1, TShownRow ARow2);
    // After a pass whose exchanges moved its keys alone: each row to its place.
    void PlaceRows(TShownRow ALeft, const std::vector<int>& AOrigins);

    TSortHost& FHost;
    TSortCounters FCounters;
    // While a pass or an unsort runs: its exchanges free no rows.
    bool FOrdering = false;
    // The rows hidden when the cross-reference was made.
    std::vector<TRealRow> FHiddenAtXRef;
    std::optional<TSwapPlan> FPlan;
};

}  // namespace skelda::grid
