#pragma once

#include "grid/support/GridLines.h"
#include "grid/support/TCellSelection.h"
#include "grid/support/TLineSelection.h"
#include "platform/grids/GridTypes.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace skelda::grid {

class TDisjunctSelectionHost;
class TMouseActions;

// The grid's selections besides its range: rows, columns and cells picked one by one, as the
// mouse actions switch them on (DisjunctRowSelect, DisjunctColSelect, DisjunctCellSelect).
// Without the switch the row and column operations work on the range selection instead.
//
// The lists keep lines as they are shown, as the mouse, the keys, painting and the owner name
// them: row flags at displayed rows (at real rows where RowSelectPersistent has the callers
// convert), column flags at displayed columns, cells at their displayed column and row. The
// line operations tell shown rows; flags kept at real rows follow the real rows these are.
//
// Row and column flags are kept for any index the grid may reach; an invalid row or column
// raises ZOdeVuzeViriz.
class TDisjunctSelection {
public:
    TDisjunctSelection(TDisjunctSelectionHost& AHost, const TMouseActions& AMouseActions)
        : FHost(AHost)
        , FMouseActions(AMouseActions)
    {
    }

    bool GetRowSelect(int ARow) const;
    // The owner is asked first (OnRowDisjunctSelect) and told after (OnRowDisjunctSelected).
    void SetRowSelect(int ARow, bool Select);
    bool GetColSelect(int ACol) const;
    void SetColSelect(int ACol, bool Select);
    void SelectRows(int RowIndex, int Count);
    // Picks the rows shown at ARow .. ARow + Count - 1, wherever their picks are kept.
    void SelectShownRows(TShownRow ARow, int Count);
    void UnSelectRows(int RowIndex, int Count);
    void SelectCols(int ColIndex, int Count);
    void UnSelectCols(int ColIndex, int Count);
    void SelectRange(int FromCol, int ToCol, int FromRow, int ToRow);
    void ClearRowSelect();
    void ClearColSelect();
    void SelectionToRowSelect(bool All);
    void SelectionToColSelect(bool All);
    int RowSelectCount() const;
    int ColSelectCount() const;
    int SelectedRowCount() const;
    int SelectedColCount() const;
    int SelectedCellsCount();
    void ClearSelectedCells();
    // Lines opened or closed: the flags and the selected cells stay with their lines and closed
    // lines drop theirs, without asking or telling the owner. Rows come shown, told while the
    // hidden rows are still as before the change: flags at real rows move as the hidden rows
    // then do. Columns come as the column operations take them, real, told while the hidden
    // columns are still as before the change.
    void RowsInserted(int ADisplRow, int ACount);
    void RowsRemoved(std::span<const int> ASortedDisplRows);
    void ColsInserted(int ARealCol, int ACount);
    void ColsRemoved(std::span<const int> ASortedRealCols);
    // A line moved, or two changed places: the flags and the selected cells go with their lines.
    // A shown column that changes places with a hidden one takes its flag and cells out of sight.
    void ColMoved(TShownCol AFrom, TShownCol ATo);
    void RowMoved(TShownRow AFrom, TShownRow ATo);
    void ColsExchanged(int ARealCol1, int ARealCol2);
    void RowsExchanged(int ADisplRow1, int ADisplRow2);
    // Runs a hide or show of columns: the flags and cells of a column hidden go, the others keep
    // their columns at the places these are shown at after it.
    void FollowShownColumns(const std::function<void()>& AHideOrShow);
    // The selected rows in the order they were selected.
    const std::vector<int>& SelectedRows() const
    {
        return FRows.Order();
    }

    // The row flags of many rows out (ascending rows) and back in (at ascending final rows),
    // the other selected rows keeping their order of selection; flags kept at real rows stay
    // as they are. A row out shows no cell: its selected cells go, those of the other rows move
    // with their rows.
    std::vector<int> TakeRowFlags(std::span<const int> ASortedRows);
    void PutRowFlags(std::span<const int> AFinalRows, const std::vector<int>& AFlags);
    // Two rows' flags change places, the selected one keeping its place in the order of
    // selection, without asking or telling the owner.
    void ExchangeRowFlags(int ARow1, int ARow2);
    // The row the flag of a shown row is kept at: its real row with RowSelectPersistent.
    int FlagRowOf(TShownRow ARow) const;
    bool ShownRowFlagged(TShownRow ARow) const
    {
        return FRows.IsSelected(FlagRowOf(ARow));
    }
    bool ShownColFlagged(TShownCol ACol) const
    {
        return FCols.IsSelected(ACol.Index());
    }

    const TLineSelection& Rows() const
    {
        return FRows;
    }
    const TLineSelection& Cols() const
    {
        return FCols;
    }
    TCellSelection& Cells()
    {
        return FCells;
    }
    const TCellSelection& Cells() const
    {
        return FCells;
    }

private:
    void SetRowSelectFlag(int ARow, bool Select);
    void RepaintFlagRow(int AFlagRow);
    // The span of the block holding a shown cell; none outside a block.
    std::optional<plat::TPoint> ShownSpan(int ADisplCol, int ADisplRow) const;
    // Every flag and cell goes to the line Where gives its line, -1 for a line that went.
    void FollowRows(const std::function<int(int)>& FlagWhere, const std::function<int(int)>& CellWhere);
    void FollowCols(const std::function<int(int)>& Where);
    bool FlagsAtRealRows() const;
    // One past the last row a flag of a row in the grid is kept at.
    int FlagRowEnd() const;
    std::function<int(int)> FlagsFollowShownRows(const std::function<int(int)>& DisplWhere) const;

    TDisjunctSelectionHost& FHost;
    const TMouseActions& FMouseActions;
    TLineSelection FRows;
    TLineSelection FCols;
    TCellSelection FCells;
};

}  // namespace skelda::grid
