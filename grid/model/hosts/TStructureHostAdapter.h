/*
 * Declares the adapter through which the structure operations reach the grid: cell texts and
 * records, merges, line insertion, removal and moves, selection, sorting and outline expansion.
 * Short answers are written inline here and call the grid or read FState directly. The longer ones
 * live in the .cpp. Calls that can run grid handlers return FireAlive's bool, and callers must
 * check it before going on.
 */
#pragma once

// How the grid answers the structure operations (TStructureHost, grid/model/structure/).

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridLinesAnswers.h"
#include "grid/model/structure/TStructureHost.h"

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

// Shares FGrid, FState and the shown/real line conversions with the other adapters through
// TGridLinesAnswers, whose constructors it takes over.
class TStructureHostAdapter final : public TStructureHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // Unlike the stretch adapter's, these width and height setters are not wrapped in FireAlive
    // and return nothing.
    int ColWidth(TShownCol ACol) const override { return FGrid.GetColWidths(ACol.Index()); }
    void SetColWidth(TShownCol ACol, int AWidth) override { FGrid.SetColWidths(ACol.Index(), AWidth); }
    int RowHeight(TShownRow ARow) const override { return FGrid.GetRowHeights(ARow.Index()); }
    void SetRowHeight(TShownRow ARow, int AHeight) override { FGrid.SetRowHeights(ARow.Index(), AHeight); }

    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        // The reference comes from the grid's storage, so it must not be held across changes to
        // that cell.
        return FGrid.GetRawCell(ACol.Index(), ARow.Index());
    }
    void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        FGrid.SetRawCell(ACol.Index(), ARow.Index(), Value);
    }
    bool IsCoveredCell(TRealCol ACol, TShownRow ARow) const override
    {
        // A covered cell is part of a merge but not its base cell; the base cell itself answers
        // false.
        return FGrid.MergedCells().IsMergedNonBaseCell(TStoredCell{ACol, ARow});
    }
    std::string CellText(TRealCol ACol, TShownRow ARow) override { return FGrid.GetCellText(ACol.Index(), ARow.Index()); }
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
    }
    std::string HiddenCellText(TRealCol ACol, TRealRow ARow) override
    {
        // Hidden rows are addressed by real row, and GetAllCellText is used so their text can be
        // read while they are not shown.
        return FGrid.GetAllCellText(ACol.Index(), ARow.Index());
    }
    void SetHiddenCellText(TRealCol ACol, TRealRow ARow, const std::string& Value) override;
    // A row's level counts as the column-0 record it stands in for.
    bool HasRecord(TRealCol ACol, TShownRow ARow) const override
    {
        // For example, a row at level 0 with no cell properties has a record in column 0 but none
        // in column 1.
        return FGrid.HasCellProperties(ACol.Index(), ARow.Index()) ||
               (ACol == TRealCol(0) && FGrid.GetRowLevel(ARow.Index()) >= 0);
    }
    void FreeRecord(TRealCol ACol, TShownRow ARow) override;
    bool AnyRecordLeft() const override { return FGrid.HoldsAnyRecord(); }
    void MarkRecordless() override { FGrid.SetHasCellProps(false); }
    void SetCellColor(TRealCol ACol, TShownRow ARow, plat::TColor AColor) override
    {
        FGrid.SetCellColor(ACol.Index(), ARow.Index(), AColor);
    }
    void RepaintCell(TShownCol ACol, TShownRow ARow) override { FGrid.RepaintCell(ACol.Index(), ARow.Index()); }
    void RepaintGrid() override { FGrid.Invalidate(); }

    bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) override
    {
        return FGrid.MergeCells(ACol.Index(), ARow.Index(), SpanX, SpanY);
    }
    // Splitting takes only the merge's cell; the grid reports whether it did anything.
    bool SplitCells(TRealCol ACol, TShownRow ARow) override { return FGrid.SplitCells(ACol.Index(),
                                  ARow.Index()); }
    bool RowSpanIdentical(TShownRow ARow1, TShownRow ARow2) const override
    {
        return FGrid.MergedCells().RowSpanIdentical(ARow1, ARow2);
    }
    bool ColSpanIdentical(TRealCol ACol1, TRealCol ACol2) const override
    {
        return FGrid.MergedCells().ColSpanIdentical(ACol1, ACol2);
    }

    // Rows open and close through the grid's own line operations (TVezEzuzorEvadLines.cpp).
    void InsertRowLines(TShownRow ARow, int ACount, bool AMoveControls) override
    {
        FGrid.InsertRowLines(ARow, ACount, AMoveControls);
    }
    [[nodiscard]] bool RemoveRowLines(const std::vector<TShownRow>& ASortedRows, bool AFreeRecords) override
    {
        // Removing rows can run grid handlers, so the removal goes through FireAlive; the rows
        // must be ascending.
        return FGrid.FireAlive([&] { FGrid.RemoveRowLines(ASortedRows, AFreeRecords); });
    }
    void InsertColLines(TRealCol ACol, int ACount) override { FGrid.InsertColLines(ACol, ACount); }
    void RemoveColLines(TRealCol ACol, int ACount) override { FGrid.RemoveColLines(ACol, ACount); }
    [[nodiscard]] bool MoveColLine(TShownCol AFrom, TShownCol ATo) override;
    [[nodiscard]] bool MoveRowLine(TShownRow AFrom, TShownRow ATo) override;
    void ExchangeRowLines(TShownRow ARow1, TShownRow ARow2) override { FGrid.ExchangeRowLines(ARow1, ARow2); }
    void ExchangeColLines(TRealCol ACol1, TRealCol ACol2) override { FGrid.ExchangeColLines(ACol1, ACol2); }
    // Reads the state flag the grid keeps while rows are being shifted.
    bool ShiftingLines() const override { return FState.RowsShifting; }
    void MoveColCells(TRealCol AFrom, TRealCol ATo) override;
    void MoveRowCells(TShownRow AFrom, TShownRow ATo) override;
    [[nodiscard]] bool ColumnMovedEvent(TRealCol AFrom, TRealCol ATo) override;
    [[nodiscard]] bool RowMovedEvent(TShownRow AFrom, TShownRow ATo) override;
    [[nodiscard]] bool NodeColumnGivesWayTo(TRealCol ANext) override { return FGrid.NodeColumnGivesWayTo(ANext); }

    void RowsInserted(TRealRow ARow, int ACount) override;
    void RowsRemoved(const std::vector<TRealRow>& ASortedRows) override;
    void ColsInserted(TRealCol ACol, int ACount) override;
    void ColsRemoved(TRealCol ACol, int ACount) override;
    void ColumnMoved(TRealCol AFrom, TRealCol ATo) override;
    void SelectedColsMoved(TShownCol AFrom, TShownCol ATo) override;
    void SelectedRowsMoved(TShownRow AFrom, TShownRow ATo) override;
    void RowMarksMoved(TShownRow AFrom, TShownRow ATo) override;
    void UnHideColumnsAll() override { FGrid.UnHideColumnsAll(); }
    void ClearHiddenRowCells() override;

    // These three options are read from FState, not from the grid.
    bool SaveHiddenCells() const override { return FState.SaveHiddenCells; }
    bool ClearTextOnly() const override { return FState.ClearTextOnly; }
    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    bool Destroying() const override { return FGrid.IsDestroying(); }
    bool FloatingFooterVisible() const override;
    bool FooterIsLastRow() const override;
    bool Grouped() const override { return FState.GroupColumn.has_value(); }
    // With no group column the answer is -1, matching Grouped() being false.
    int GroupColumn() const override { return FState.GroupColumn ? FState.GroupColumn->Index() : -1; }

    bool DisjunctRowSelect() const override;
    bool DisjunctColSelect() const override;
    bool RowSelectPersistent() const override;
    bool RowSelected(TShownRow ARow) const override;
    bool ColSelected(TShownCol ACol) const override;
    void SelectShownRows(TShownRow ARow, int ACount) override;
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    std::optional<TRealCol> SortColumn() const override;
    void SetSortColumn(TRealCol ACol) override;
    bool SortIndexShow() const override;
    TSortIndexList& SortIndexes() override { return FGrid.SortIndexes(); }
    TControlList& CellControls() override { return FGrid.ControlList(); }
    void CellControlsUpdate() override { FGrid.CellControlsUpdate(); }
    void RepaintFooterPanel() override { FGrid.RepaintFooter(); }
    // Dereferenced without a check, so FState must hold a column order.
    TIntList& ColumnOrder() override { return *FState.ColumnOrder; }

    void RemoveAllNodes() override { FGrid.RemoveAllNodes(); }
    [[nodiscard]] bool ExpandNodesShownAt(std::vector<TShownRow>& ASortedRows) override;
    [[nodiscard]] bool ExpandNodesShownIn(TShownRow AFirst, TShownRow ALast, std::vector<TShownRow>& ARowsNow) override;
    [[nodiscard]] bool ExpandNodesOver(TRealRow AFirst, TRealRow ALast) override;
    [[nodiscard]] bool ExpandNodesAround(TRealRow ARow) override;
    // Incremental search text is emptied in FState.
    void ClearSearchText() override { FState.SearchInc.clear(); }
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    [[nodiscard]] bool CellsChanged(const plat::TRect& R) override
    {
        // Repainting changed cells can reach grid handlers, so the call is wrapped and its result
        // passed back.
        return FGrid.FireAlive([&] { FGrid.CellsChanged(R); });
    }
    // The grid's pointer is handed back as it is, for columns or rows as AColumns picks.
    TLineMoves* SyncedMoves(bool AColumns) override { return FGrid.SyncedMoves(AColumns); }

private:
    // The contracted nodes of ANodeRows (ascending real rows) expanded; ARows, shown rows named
    // before, name where those rows show afterwards. Whether the grid lives.
    [[nodiscard]] bool ExpandNodesNaming(const std::vector<TRealRow>& ANodeRows, std::vector<TShownRow>& ARows);
};

}  // namespace skelda::grid
