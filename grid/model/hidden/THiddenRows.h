#pragma once

#include "grid/support/GridLines.h"
#include "grid/model/hidden/TParkedRows.h"
#include "grid/support/TGridItem.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace skelda::grid {

// The hidden-row store: the real indexes of the hidden rows, ascending, with their parked rows
// in parallel, so that maps are binary searches and shifting indexes is an int loop. Hiding
// changes no stored index; only structure changes of real rows shift them. The store owns the
// parked rows: cleared, it frees their records once.
//
// A filter pass parks rows by the hundred thousand and hardly any is ever asked for by itself,
// so the rows are kept by value, side by side, and handed over in that form both ways. A row
// asked for by itself moves into an item of its own, which stays its home, at the same address,
// until the row is shown or removed; the list of items runs beside the rows only once one is
// asked for. The list of indexes is the truth: an item's Idx is brought in step only when the
// item is handed out, so that a shift never touches the items themselves.
class THiddenRows {
public:
    THiddenRows();
    ~THiddenRows();

    int Count() const { return static_cast<int>(FRows.size()); }
    // The hidden real rows, ascending.
    const std::vector<int>& RealRows() const { return FRows; }
    bool Contains(TRealRow ARow) const;
    TRealRow ToReal(TShownRow ARow) const;
    // A hidden row maps to the place it would take.
    TShownRow ToShown(TRealRow ARow) const;
    // The parked row of a hidden real row as an item of its own; nullptr for a shown one.
    TGridItem* Find(int ARealRow) const;
    // Whether a parked row keeps a record in any cell, or a level standing in for one.
    bool HoldsAnyRecord() const;
    // The blocks parked with the row, in ascending real order.
    const std::vector<TParkedCells::TBlock>& Blocks(int AIndex) const;
    // Why the hidden row at AIndex (in ascending real order) is hidden (TParkedRow::Level).
    int LevelAt(std::size_t AIndex) const;
    // The hidden real rows AFrom .. AEnd - 1 hidden for the reason ALevel, ascending.
    std::vector<int> RowsOfLevel(int ALevel, int AFrom, int AEnd) const;
    // Whether a row is hidden for the reason ALevel: without a look at each row while the rows
    // share their reason and none was asked for by itself.
    bool AnyOfLevel(int ALevel) const;

    // Parks rows (ascending real indexes, none hidden yet) in one merge; the first rows parked
    // keep the list they came in.
    void Add(std::vector<int> ARealRows, TParkedRows AParked);
    // The parked rows AShouldReturn picks (by real index and row), out of the store in ascending
    // real order, with the display row each takes once shown while the others stay hidden.
    // AShouldReturn is asked about each hidden row once, in ascending real order.
    struct TReturning {
        std::vector<int> DisplRows;
        TParkedRows Parked;
    };
    TReturning TakeWhere(const std::function<bool(int ARealRow, int ALevel)>& AShouldReturn);
    void Clear();

    // Structure changes of real rows. Inserted: stored indexes at or after ARealRow shift by
    // ACount. Removed (ascending real rows): a removed hidden row is dropped with its records,
    // the others shift down by the rows removed before them.
    void RowsInserted(int ARealRow, int ACount);
    void RowsRemoved(std::span<const int> ARealRows);
    // The rows from ARealRow on are gone (the grid was cut short): their hidden rows are dropped
    // with their records.
    void RowsCut(int ARealRow);
    // Parked rows' cells, and the blocks parked with them, follow the real columns.
    void ColumnsInserted(int ARealCol, int ACount);
    void ColumnsRemoved(int ARealCol, int ACount);
    void ColumnMoved(int ARealFrom, int ARealTo);
    void ColumnsExchanged(int ARealCol1, int ARealCol2);
    // Every parked row keeps its place and comes back with empty cells, its blocks split.
    void ClearCells();
    // Every parked row comes back unpicked.
    void ForgetPicks();
    // The kept heights follow a change of all rows' heights: each one that is positive and stays
    // positive grows by AStepPx; a row kept at the default height stays at it.
    void AddToHeights(int AStepPx);

private:
    // Every parked row out of the store, in the form TakeWhere hands them over.
    TReturning TakeAll();
    TGridItem* ItemAt(std::size_t AIndex) const { return FItems.empty() ? nullptr : FItems[AIndex].get(); }
    // The cells of the row at AIndex, in its item once it has one.
    TParkedCells CellsAt(std::size_t AIndex);
    template <typename Change>
    void ChangeEach(Change AChange);

    std::vector<int> FRows;
    // Handing out an item moves its row: a question may do it.
    mutable TParkedRows FParked;
    // Empty until an item is handed out; then one for each row, nullptr for a row without one.
    mutable std::vector<std::unique_ptr<TGridItem>> FItems;
};

}  // namespace skelda::grid
