#pragma once

#include "grid/model/hidden/THiddenColumns.h"
#include "grid/model/hidden/THiddenRows.h"
#include "grid/model/hidden/TParkedSelection.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::grid {

class THiddenLinesHost;
class TIntList;

// Hidden rows and columns of the string grid, with the real and display indexes they make.
//
// Hidden columns stay in the cell store and leave only the display: ColCount falls, and the
// width of the display column is kept per real column. Hidden rows leave the grid: the host
// takes them out into parked rows (cells, records, height, marks) kept by real index, and puts
// them back at the display row their real index takes. Hiding changes no stored index.
//
// Filter passes: HideRowList hides display rows as pass 1, 2, ...; UnHideRowList takes back
// exactly the last pass's rows and leaves rows hidden otherwise. Ranges are cut to what exists;
// a hide that would leave the grid without a row does nothing, and such a pass does not count. Maps cost O(log n); hiding or
// showing k rows costs one pass over the grid's rows and O(k + hidden rows) here.
class THiddenLines {
public:
    explicit THiddenLines(THiddenLinesHost& AHost) : FHost(AHost), FSelection(AHost) {}

    // ---- Columns ----
    // A hidden line maps to the shown place it would take.
    TRealCol ToReal(TShownCol ACol) const { return FColumns.ToReal(ACol); }
    TShownCol ToShown(TRealCol ACol) const { return FColumns.ToShown(ACol); }
    bool IsHidden(TRealCol ACol) const { return FColumns.Contains(ACol); }
    int NumHiddenColumns() const { return FColumns.Count(); }
    // The width a hidden column had when it was hidden; negative when none was kept.
    int HiddenColumnWidth(TRealCol ACol) const { return FColumns.Width(ACol.Index()); }
    // The last shown column stays.
    void HideColumns(TRealCol AFromCol, TRealCol AToCol);
    void UnHideColumns(TRealCol AFromCol, TRealCol AToCol);
    void UnHideColumnsAll();

    // ---- Rows ----
    TRealRow ToReal(TShownRow ARow) const { return FRows.ToReal(ARow); }
    TShownRow ToShown(TRealRow ARow) const { return FRows.ToShown(ARow); }
    bool IsHidden(TRealRow ARow) const { return FRows.Contains(ARow); }
    int NumHiddenRows() const { return FRows.Count(); }
    int FilterLevel() const { return FFilterLevel; }
    // Each hide and show of rows answers whether the grid lives: the cells-changed notice of the
    // rows leaving or coming may free it, and the work then ends at once.
    // Rows hidden already are skipped. HideRowsEx keeps no height: the rows come back with the
    // default height.
    [[nodiscard]] bool HideRows(TRealRow AFromRow, TRealRow AToRow);
    [[nodiscard]] bool HideRowsEx(TRealRow AFromRow, TRealRow AToRow);
    // Ascending real rows in one pass, outside the filter passes; rows hidden (shown) already
    // are skipped. HideOutlineRows hides them as a contracted node's (TParkedRow::OutlineLevel),
    // which a filter's removal does not show and expanding a node does.
    [[nodiscard]] bool HideOutlineRows(std::vector<int> ASortedRealRows);
    [[nodiscard]] bool UnHideRealRowList(const std::vector<int>& ASortedRealRows);
    // The real rows AFrom .. AEnd - 1 that a contracted node hides, ascending.
    std::vector<TRealRow> OutlineRows(TRealRow AFrom, TRealRow AEnd) const;
    bool HidesOutlineRows() const { return FRows.AnyOfLevel(TParkedRow::OutlineLevel); }
    // A row hidden by a filter pass that is no longer counted, which no filter's removal would
    // show; none while every such row's pass is.
    std::optional<TRealRow> RowOfAPassGone() const;
    // Shown rows, in any order, as the next filter pass; an empty list counts as one too.
    [[nodiscard]] bool HideRowList(const TIntList& ADisplRows);
    [[nodiscard]] bool HideRowList(std::vector<int> ADisplRows);
    // Shown rows FixedRows .. RowCount - 1 that are (not) selected.
    [[nodiscard]] bool HideSelectedRows();
    [[nodiscard]] bool HideUnSelectedRows();
    // Nothing happens unless AFromRow is hidden.
    [[nodiscard]] bool UnHideRows(TRealRow AFromRow, TRealRow AToRow);
    [[nodiscard]] bool UnHideRowsAll();
    [[nodiscard]] bool UnHideRowList();
    // The cells of a hidden real row, one for each real column; nullptr for a shown one.
    plat::TStrings* GetHiddenRowStrings(TRealRow ARow) const;
    // The parked row itself; nullptr for a row that is not hidden.
    TGridItem* HiddenRowItem(TRealRow ARow) const;
    const THiddenRows& Rows() const { return FRows; }
    // Drops every hidden row without showing it (its records are freed) and every pass.
    void ClearHiddenRows();

    // ---- Structure changes of real lines ----
    void RowsInserted(TRealRow ARow, int ACount) { FRows.RowsInserted(ARow.Index(), ACount); }
    // The grid was cut short before the shown row ARow: the hidden rows past the last row kept
    // go with it.
    void RowsCut(TShownRow ARow) { FRows.RowsCut(ToReal(ARow).Index()); }
    // Ascending.
    void RowsRemoved(const std::vector<TRealRow>& ARows);
    // The grid was cut short before the shown column ACol: the hidden columns past the last
    // column kept go with it.
    void ColumnsCut(TShownCol ACol) { FColumns.ColumnsCut(ToReal(ACol).Index()); }
    void ColumnsInserted(TRealCol ACol, int ACount);
    void ColumnsRemoved(TRealCol ACol, int ACount);
    void ColumnMoved(TRealCol AFrom, TRealCol ATo);
    // The cells of two real columns changed places; the hidden columns stay where they are.
    void ColumnsExchanged(TRealCol ACol1, TRealCol ACol2) { FRows.ColumnsExchanged(ACol1.Index(), ACol2.Index()); }
    void ClearHiddenRowCells() { FRows.ClearCells(); }
    // The row picks parked with the hidden rows are dropped: they come back unpicked.
    void ForgetHiddenRowPicks() { FRows.ForgetPicks(); }
    // All rows grew by AStepPx (zoom): the hidden ones come back as high as their neighbours.
    void AddToHiddenRowHeights(int AStepPx) { FRows.AddToHeights(AStepPx); }

    // ---- The selection while no normal row is left ----
    void HideSelection() { FSelection.Park(); }
    void UnHideSelection() { FSelection.Restore(); }
    bool SelectionParked() const { return FSelection.Parked(); }
    // Around the grid's row primitives: after rows left, before rows come in.
    void RowsLeft() { FSelection.RowsLeft(); }
    void RowsComing() { FSelection.RowsComing(); }

private:
    // Whether the grid keeps a row shown once these real rows are hidden: it keeps one at least.
    bool LeavesARow(const std::vector<int>& ARealRows) const;
    // Hides nothing unless the rows leave a row shown. Whether the grid lives.
    [[nodiscard]] bool HideRealRows(std::vector<int> ARealRows, int ALevel, bool AKeepHeight);
    // The real rows of shown rows inside the grid, ascending, each once.
    std::vector<int> RealRowsOf(std::vector<int> AShownRows) const;
    // The shown rows FixedRows .. RowCount - 1 the row selection picks, or leaves.
    std::vector<int> ShownRowsPicked(bool APicked) const;
    [[nodiscard]] bool ShowWhere(const std::function<bool(int ARealRow, int ALevel)>& AShouldReturn);
    std::vector<int> ColWidths() const;
    void SetColWidths(const std::vector<int>& AWidthsPx);
    std::vector<int> ShownRealRows(TRealRow AFromRow, TRealRow AToRow) const;

    THiddenLinesHost& FHost;
    THiddenColumns FColumns;
    THiddenRows FRows;
    TParkedSelection FSelection;
    int FFilterLevel = 0;
};

}  // namespace skelda::grid
