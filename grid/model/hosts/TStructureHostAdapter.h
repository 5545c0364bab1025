#pragma once

// How the grid answers the structure operations (TStructureHost, grid/model/structure/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/cells/TBaseGrid.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/model/structure/TLineMoves.h"
#include "grid/model/structure/TStructureHost.h"
#include "platform/grids/TCustomGrid.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TStructureHostAdapter final : public TGridAnswers<TStructureHost> {
public:
    using TGridAnswers::TGridAnswers;

    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    // A row's level counts as the column-0 record it stands in for.
    bool HasRecord(int ACol, int ARow) const override
    {
        return FGrid.HasCellProperties(ACol, ARow) || (ACol == 0 && FGrid.GetRowLevel(ARow) >= 0);
    }
    void FreeRecord(int ACol, int ARow) override { FGrid.FreeCellProperty(ACol, ARow); }
    bool AnyRecordLeft() const override { return FGrid.HoldsAnyRecord(); }
    void MarkRecordless() override { FGrid.SetHasCellProps(false); }
    bool RowSpanIdentical(int ARow1, int ARow2) const override { return FGrid.MergedCells().RowSpanIdentical(ARow1, ARow2); }
    bool ColSpanIdentical(int ACol1, int ACol2) const override { return FGrid.MergedCells().ColSpanIdentical(ACol1, ACol2); }
    // Rows open and close through the grid's own line operations (TVezEzuzorEvadLines.cpp).
    void InsertRowLines(int ARow, int ACount, bool AMoveControls) override
    {
        FGrid.InsertRowLines(ARow, ACount, AMoveControls);
    }
    void RemoveRowLines(const std::vector<int>& ASortedRows, bool AFreeRecords) override
    {
        FGrid.RemoveRowLines(ASortedRows, AFreeRecords);
    }
    void InsertColLines(int ARealCol, int ACount) override { FGrid.InsertColLines(ARealCol, ACount); }
    void RemoveColLines(int ARealCol, int ACount) override { FGrid.RemoveColLines(ARealCol, ACount); }
    bool MoveColLine(int AFrom, int ATo) override
    {
        return FGrid.FireAlive([&] { FGrid.plat::TCustomGrid::MoveColumn(AFrom, ATo); });
    }
    bool MoveRowLine(int AFrom, int ATo) override;
    void ExchangeRowLines(int ARow1, int ARow2) override { FGrid.ExchangeRowLines(ARow1, ARow2); }
    void ExchangeColLines(int ARealCol1, int ARealCol2) override { FGrid.ExchangeColLines(ARealCol1, ARealCol2); }
    bool ShiftingLines() const override { return FState.RowsShifting; }
    void MoveColCells(int AFrom, int ATo) override;
    void MoveRowCells(int AFrom, int ATo) override;
    bool ColumnMovedEvent(int ARealFrom, int ARealTo) override
    {
        return FGrid.FireAlive([&] { FGrid.plat::TDrawGrid::ColumnMoved(ARealFrom, ARealTo); });
    }
    bool RowMovedEvent(int AFrom, int ATo) override
    {
        return FGrid.FireAlive([&] { FGrid.plat::TDrawGrid::RowMoved(AFrom, ATo); });
    }
    void RowsInserted(int ARealRow, int ACount) override;
    void RowsRemoved(const std::vector<int>& ASortedRealRows) override;
    void ColsInserted(int ARealCol, int ACount) override;
    void ColsRemoved(int ARealCol, int ACount) override;
    void ColumnMoved(int ARealFrom, int ARealTo) override;
    void SelectedCellsMoved(bool AColumns, int AFrom, int ATo) override;
    void ClearHiddenRowCells() override;
    bool ClearTextOnly() const override { return FState.ClearTextOnly; }
    bool Grouped() const override { return FState.GroupColumn >= 0; }
    void SelectRows(int ARow, int ACount) override { FGrid.SelectRows(ARow, ACount); }
    int SortColumn() const override { return FState.SortSettings->GetColumn(); }
    bool SortIndexShow() const override { return FState.SortSettings->GetIndexShow(); }
    void RemoveAllNodes() override { FGrid.RemoveAllNodes(); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
    TLineMoves* SyncedMoves(bool AColumns) override { return FGrid.SyncedMoves(AColumns); }
};

}  // namespace skelda::grid
