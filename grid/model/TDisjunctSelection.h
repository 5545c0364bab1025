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
// Row picks are kept in one of two lists: at shown rows, or at real rows where
// RowSelectPersistent asks for picks that stay with their rows while rows are hidden and shown.
// The setting says which list is in force; each list follows its own rows through every line
// operation. Column picks are kept at shown columns, cells at their shown column and row. The
// public operations name a row pick as the owner does: by its shown row, or by its real row under
// RowSelectPersistent.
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

    // The owner's row operations take a row as the picks name it (APickRow): its shown row, or its
    // real row under RowSelectPersistent; without DisjunctRowSelect SelectRows takes shown rows.
    bool GetRowSelect(int APickRow) const;
    // The owner is asked first (OnRowDisjunctSelect) and told after (OnRowDisjunctSelected);
    // whether the grid lives after them. The operations picking many rows stop at a freed grid.
    bool SetRowSelect(int APickRow, bool Select);
    bool GetColSelect(int ADisplCol) const;
    void SetColSelect(int ADisplCol, bool Select);
    void SelectRows(int FromPickRow, int Count);
    // Picks the rows shown at ARow .. ARow + Count - 1, wherever their picks are kept.
    void SelectShownRows(TShownRow ARow, int Count);
    void UnSelectRows(int FromPickRow, int Count);
    void SelectCols(int FromDisplCol, int Count);
    void UnSelectCols(int FromDisplCol, int Count);
    void SelectRange(int FromDisplCol, int ToDisplCol, int FromDisplRow, int ToDisplRow);
    // Both lists of row picks empty, and no hidden row keeps a pick to show again with.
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
    // hidden rows are still as before the change: picks at real rows move as the hidden rows
    // then do. Columns come as the column operations take them, real, told while the hidden
    // columns are still as before the change.
    void RowsInserted(TShownRow ARow, int ACount);
    void RowsRemoved(std::span<const TShownRow> ASortedRows);
    void ColsInserted(TRealCol ACol, int ACount);
    void ColsRemoved(std::span<const TRealCol> ASortedCols);
    // A line moved, or two changed places: the flags and the selected cells go with their lines.
    // A shown column that changes places with a hidden one takes its flag and cells out of sight.
    void ColMoved(TShownCol AFrom, TShownCol ATo);
    void RowMoved(TShownRow AFrom, TShownRow ATo);
    void ColsExchanged(TRealCol ACol1, TRealCol ACol2);
    void RowsExchanged(TShownRow ARow1, TShownRow ARow2);
    // Runs a hide or show of columns: the flags and cells of a column hidden go, the others keep
    // their columns at the places these are shown at after it.
    void FollowShownColumns(const std::function<void()>& AHideOrShow);
    // The picked rows in the order they were picked, as the owner names them.
    std::vector<int> SelectedRows() const;

    // The picks of many shown rows out (ascending rows) and back in (at ascending final rows),
    // the other picked rows keeping their order of picking; picks kept at real rows stay as they
    // are. A row out shows no cell: its selected cells go, those of the other rows move with
    // their rows. The flags are empty when no row is picked.
    std::vector<int> TakeRowFlags(std::span<const TShownRow> ASortedRows);
    void PutRowFlags(std::span<const TShownRow> AFinalRows, const std::vector<int>& AFlags);
    // The contents of two shown rows changed places: their picks change places too, the picked
    // one keeping its place in the order of picking, without asking or telling the owner.
    void ExchangeRowFlags(TShownRow ARow1, TShownRow ARow2);
    // A shown row as the parts step through them, picked as the owner picks it (GetRowSelect,
    // SetRowSelect): by the row the picks name it by, its real row under RowSelectPersistent. A
    // pick asks and tells the owner; without DisjunctRowSelect a row is picked while the range
    // selection holds it.
    bool ShownRowPicked(TShownRow ARow) const;
    bool PickShownRow(TShownRow ARow, bool Select);
    // The shown row's own flag, whatever DisjunctRowSelect says.
    bool ShownRowFlagged(TShownRow ARow) const;
    bool ShownColFlagged(TShownCol ACol) const
    {
        return FCols.IsSelected(ACol);
    }

    const TLineSelection<TShownRow>& ShownRows() const
    {
        return FShownRows;
    }
    const TLineSelection<TRealRow>& RealRows() const
    {
        return FRealRows;
    }
    const TLineSelection<TShownCol>& Cols() const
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
    // The row a shown row's pick is named by: its real row with RowSelectPersistent.
    int FlagRowOf(TShownRow ARow) const;
    // The pick of a row as the owner names it (FlagRowOf).
    bool NamedRowFlagged(int ARow) const;
    // Whether the range selection holds the shown row.
    bool RangeHolds(TShownRow ARow) const;
    // Picks or unpicks the row the owner names, repainting it where it shows.
    void SetNamedRowFlag(int ARow, bool Select);
    void SetShownRowFlag(TShownRow ARow, bool Select);
    template <class TRow>
    void SetRowFlag(TLineSelection<TRow>& ARows, TRow ARow, bool Select);
    void RepaintPickedRow(TShownRow ARow);
    void RepaintPickedRow(TRealRow ARow);
    // The span of the block holding a shown cell; none outside a block.
    std::optional<plat::TPoint> ShownSpan(TShownCol ACol, TShownRow ARow) const;
    // Every pick and cell goes to the line the maps give its line; a line that went drops it.
    void FollowRows(const TCellSelection::TLineWhere<TShownRow>& AShownWhere,
                    const TCellSelection::TLineWhere<TRealRow>& ARealWhere);
    void FollowCols(const TCellSelection::TLineWhere<TShownCol>& AWhere);
    bool FlagsAtRealRows() const;
    // One past the last row a pick of a row in the grid is named by.
    int FlagRowEnd() const;

    TDisjunctSelectionHost& FHost;
    const TMouseActions& FMouseActions;
    TLineSelection<TShownRow> FShownRows;
    TLineSelection<TRealRow> FRealRows;
    TLineSelection<TShownCol> FCols;
    TCellSelection FCells;
};

}  // namespace skelda::grid
