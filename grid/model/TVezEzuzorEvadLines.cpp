// The line operations under the structure part: rows and columns open, close and change places
// with their cells, records and sizes, and every list the grid keeps per row or column follows.
// The grid's own structure operations forward to TGridStructure (grid/model/structure).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "grid/model/structure/TGridStructure.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/TControlItem.h"
#include "grid/support/TControlList.h"
#include "grid/support/TGridItem.h"
#include "platform/core/ScopedRestore.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace skelda::grid {

void TVezEzuzorEvad::RemoveRowsEx(int RowIndex, int RCount) { FStructure->Lines.RemoveRowsEx(RowIndex, RCount); }
void TVezEzuzorEvad::RemoveRows(int RowIndex, int RCount) { FStructure->Lines.RemoveRows(RowIndex, RCount); }
void TVezEzuzorEvad::InsertRows(int RowIndex, int RCount, bool UpdateCellControls)
{
    FStructure->Lines.InsertRows(RowIndex, RCount, UpdateCellControls);
}
void TVezEzuzorEvad::RemoveCols(int ColIndex, int CCount) { FStructure->Lines.RemoveCols(ColIndex, CCount); }
void TVezEzuzorEvad::InsertCols(int ColIndex, int CCount) { FStructure->Lines.InsertCols(ColIndex, CCount); }
void TVezEzuzorEvad::DeleteRows(int RowIndex, int RCount) { FStructure->Lines.DeleteRows(RowIndex, RCount); }
void TVezEzuzorEvad::AddRow() { FStructure->Lines.AddRow(); }
void TVezEzuzorEvad::AddColumn() { FStructure->Lines.AddColumn(); }
void TVezEzuzorEvad::RemoveDuplicates(int ACol, bool DoCase) { FStructure->Bulk.RemoveDuplicates(ACol, DoCase); }
void TVezEzuzorEvad::RemoveSelectedRows() { FStructure->Bulk.RemoveSelectedRows(); }
void TVezEzuzorEvad::RemoveUnSelectedRows() { FStructure->Bulk.RemoveUnSelectedRows(); }
void TVezEzuzorEvad::RemoveSelectedCols() { FStructure->Bulk.RemoveSelectedCols(); }
void TVezEzuzorEvad::RemoveUnSelectedCols() { FStructure->Bulk.RemoveUnSelectedCols(); }
void TVezEzuzorEvad::ClearRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    FStructure->Clearing.ClearRect(ACol1, ARow1, ACol2, ARow2);
}
void TVezEzuzorEvad::ClearRows(int RowIndex, int RCount) { FStructure->Clearing.ClearRows(RowIndex, RCount); }
void TVezEzuzorEvad::ClearCols(int ColIndex, int CCount) { FStructure->Clearing.ClearCols(ColIndex, CCount); }
void TVezEzuzorEvad::ClearNormalRows(int RowIndex, int RCount)
{
    FStructure->Clearing.ClearNormalRows(RowIndex, RCount);
}
void TVezEzuzorEvad::ClearNormalCols(int ColIndex, int CCount)
{
    FStructure->Clearing.ClearNormalCols(ColIndex, CCount);
}
void TVezEzuzorEvad::ClearNormalCells() { FStructure->Clearing.ClearNormalCells(); }
void TVezEzuzorEvad::ClearSelection() { FStructure->Clearing.ClearSelection(); }
void TVezEzuzorEvad::Clear() { FStructure->Clearing.Clear(); }
void TVezEzuzorEvad::ClearAll() { FStructure->Clearing.ClearAll(); }
void TVezEzuzorEvad::TrimRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    FStructure->Clearing.TrimRect(ACol1, ARow1, ACol2, ARow2);
}
void TVezEzuzorEvad::TrimColumn(int ACol) { FStructure->Clearing.TrimColumn(ACol); }
void TVezEzuzorEvad::TrimRow(int ARow) { FStructure->Clearing.TrimRow(ARow); }
void TVezEzuzorEvad::TrimAll() { FStructure->Clearing.TrimAll(); }
void TVezEzuzorEvad::ColorRect(int ACol1, int ARow1, int ACol2, int ARow2, plat::TColor AColor)
{
    FStructure->Clearing.ColorRect(ACol1, ARow1, ACol2, ARow2, AColor);
}
bool TVezEzuzorEvad::IsWideCell(int ACol, int ARow) { return FStructure->Clearing.IsWideCell(ACol, ARow); }
bool TVezEzuzorEvad::IsCell(const std::string& SubStr, int& ACol, int& ARow) const
{
    return FStructure->Clearing.IsCell(SubStr, ACol, ARow);
}
void TVezEzuzorEvad::MergeColumnCells(int ColIndex, bool MainMerge)
{
    FStructure->Merging.MergeColumnCells(ColIndex, MainMerge);
}
void TVezEzuzorEvad::MergeRowCells(int RowIndex, bool MainMerge)
{
    FStructure->Merging.MergeRowCells(RowIndex, MainMerge);
}
void TVezEzuzorEvad::SplitColumnCells(int ColIndex) { FStructure->Merging.SplitColumnCells(ColIndex); }
void TVezEzuzorEvad::SplitRowCells(int RowIndex) { FStructure->Merging.SplitRowCells(RowIndex); }
void TVezEzuzorEvad::SplitAllCells() { FStructure->Merging.SplitAllCells(); }
void TVezEzuzorEvad::MergeCols(int ColIndex1, int ColIndex2, const std::string& Separator)
{
    FStructure->Merging.MergeCols(ColIndex1, ColIndex2, Separator);
}
void TVezEzuzorEvad::MoveColumn(int FromIndex, int ToIndex) { FStructure->Moves.MoveColumn(FromIndex, ToIndex); }
void TVezEzuzorEvad::MoveRow(int FromIndex, int ToIndex) { FStructure->Moves.MoveRow(FromIndex, ToIndex); }
void TVezEzuzorEvad::SwapColumns(int ACol1, int ACol2) { FStructure->Moves.SwapColumns(ACol1, ACol2); }
void TVezEzuzorEvad::SwapRows(int ARow1, int ARow2) { FStructure->Moves.SwapRows(ARow1, ARow2); }
void TVezEzuzorEvad::SetColumnOrder() { FStructure->Order.SetColumnOrder(); }
void TVezEzuzorEvad::ResetColumnOrder() { FStructure->Order.ResetColumnOrder(); }
int TVezEzuzorEvad::ColumnPosition(int ACol) const { return FStructure->Order.ColumnPosition(ACol); }
int TVezEzuzorEvad::ColumnAtPosition(int ACol) { return FStructure->Order.ColumnAtPosition(ACol); }
int TVezEzuzorEvad::ColumnByHeader(const std::string& AValue) const { return FStructure->Order.ColumnByHeader(AValue); }
void TVezEzuzorEvad::ColumnMoved(int FromIndex, int ToIndex) { FStructure->Moves.ColumnMoved(FromIndex, ToIndex); }
void TVezEzuzorEvad::RowMoved(int FromIndex, int ToIndex)
{
    // The row-moved handler may free the grid.
    if (FireAlive([&] { FStructure->Moves.RowMoved(FromIndex, ToIndex); }))
        SortOrderChanged();
}
bool TVezEzuzorEvad::EndRowDrag(int /*FromIndex*/, int ToIndex) { return FStructure->Moves.CanMoveRowTo(ToIndex); }

namespace {

// Cell controls keep real rows (columns); Where gives the new one, -1 for a line that went.
template <typename Where>
void MoveCellControls(TControlList& Controls, bool Rows, Where NewIndex)
{
    for (int I = Controls.Count() - 1; I >= 0; --I) {
        TControlItem& Item = Controls.GetItem(I);
        const int Now = NewIndex(Rows ? Item.GetY() : Item.GetX());
        if (Now < 0)
            Controls.RemoveControl(I);
        else if (Rows)
            Item.SetY(Now);
        else
            Item.SetX(Now);
    }
}

}  // namespace

void TVezEzuzorEvad::InsertRowLines(int ARow, int ACount, bool AMoveControls)
{
    SortOrderChanged();
    FHidden->RowsComing();
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    // Controls keep real rows: the new rows open at the real place of the row shown at ARow.
    const int RealRow = RealRowIndex(ARow);
    // Blocks below the rows move with them one row at a time; without blocks the rows open at once.
    if (GetMergeCount() > 0)
        InsertRowsOneByOne(ARow, ACount);
    else
        InsertRowsInOnePass(ARow, ACount);
    FSelection->RowsInserted(ARow, ACount);
    FRowMarks->RowsInserted(ARow, ACount);
    if (AMoveControls)
        MoveCellControls(*FState->ControlList, true, [=](int R) { return IndexAfterInsert(R, RealRow, ACount); });
}

// New lines come in at the end, where the store may still hold cells of an earlier, larger
// grid, and are moved into place.
void TVezEzuzorEvad::InsertRowsOneByOne(int ARow, int ACount)
{
    const int OldCount = GetRowCount();
    plat::TStringGrid::SetRowCount(OldCount + ACount);
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    FreeCellProperties(0, OldCount, INT_MAX, OldCount + ACount - 1);
    for (int R = OldCount; R < OldCount + ACount; ++R) {
        for (int C = 0; C < Cols; ++C)
            SetRawCell(C, R, "");
        if (ARow < OldCount)
            plat::TCustomGrid::MoveRow(R, ARow + R - OldCount);
    }
}

// The store may still hold cells of an earlier, larger grid past the count: those of the rows
// the count grows over go, as they would under rows coming in at the end, and the rows past
// them keep their places. Then the empty rows open with the default height, and the rows from
// ARow on move down once, with their heights, the current cell and the anchor.
void TVezEzuzorEvad::InsertRowsInOnePass(int ARow, int ACount)
{
    const int OldCount = GetRowCount();
    const int StaleEnd = std::min(OldCount + ACount, CellStore().RowExtent());
    if (StaleEnd > OldCount) {
        FreeCellProperties(0, OldCount, INT_MAX, StaleEnd - 1);
        std::vector<int> Stale(static_cast<std::size_t>(StaleEnd - OldCount));
        std::iota(Stale.begin(), Stale.end(), OldCount);
        CellStore().RemoveRows(Stale);
    }
    std::vector<int> Opened(static_cast<std::size_t>(ACount));
    std::iota(Opened.begin(), Opened.end(), ARow);
    // The view keeps its top row index, as it does when blocks make the rows come in one by one.
    PutRows(Opened, std::vector<plat::TGridRow>(Opened.size()), std::vector<int>(Opened.size(), -1),
            true);
    FOutline->Nodes.Index().Invalidate();
}

void TVezEzuzorEvad::RemoveRowLines(const std::vector<int>& ASortedRows, bool AFreeRecords)
{
    SortOrderChanged();
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    std::vector<int> RealRows(ASortedRows.size());
    std::transform(ASortedRows.begin(), ASortedRows.end(), RealRows.begin(), [this](int R) { return RealRowIndex(R); });
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    for (const int R : ASortedRows) {
        // A block cannot keep a line it does not hold.
        SplitBlocksInRow(R);
        if (AFreeRecords)
            FreeCellProperties(0, R, INT_MAX, R);
        else
            for (int C = 0; C < Cols; ++C)
                SetRawObject(C, R, nullptr);
    }
    // Blocks below the rows move with them one row at a time; without blocks the rows go at once.
    if (GetMergeCount() > 0 || ASortedRows.size() == 1)
        for (auto It = ASortedRows.rbegin(); It != ASortedRows.rend(); ++It)
            DeleteRow(*It);
    else
        RemoveRowsInOnePass(ASortedRows);
    FState->MaxRowCount = std::max(FState->MaxRowCount - static_cast<int>(ASortedRows.size()), GetRowCount());
    // The flags, selected cells and marks of closed rows go with them.
    FSelection->RowsRemoved(ASortedRows);
    FRowMarks->TakeRows(ASortedRows);
    MoveCellControls(*FState->ControlList, true, [&](int R) { return IndexAfterRemoval(R, RealRows); });
    FHidden->RowsLeft();
}

// The records are gone already. Own row heights are rare: they are carried only when a row
// from the first removed one on has one.
void TVezEzuzorEvad::RemoveRowsInOnePass(const std::vector<int>& ASortedRows)
{
    const int OldCount = GetRowCount();
    const int First = ASortedRows.front();
    std::vector<int> Heights;
    bool OwnHeights = false;
    // A removed row's own height counts too: the row that moves up into its place must not
    // keep it.
    for (int R = First; R < OldCount; ++R) {
        const int HeightPx = GetRowHeights(R);
        OwnHeights = OwnHeights || HeightPx != GetDefaultRowHeight();
        if (IndexAfterRemoval(R, ASortedRows) >= 0)
            Heights.push_back(HeightPx);
    }
    CellStore().RemoveRows(ASortedRows);
    const int NewCount = OldCount - static_cast<int>(ASortedRows.size());
    // The library keeps one row at least: it comes back empty.
    plat::TStringGrid::SetRowCount(std::max(NewCount, 1));
    if (NewCount < 1) {
        FreeCellProperties(0, 0, INT_MAX, 0);
        ClearRowData(0);
    }
    if (OwnHeights)
        for (std::size_t I = 0; I < Heights.size(); ++I)
            SetRowHeights(First + static_cast<int>(I), Heights[I]);
}

void TVezEzuzorEvad::OpenRowsInOnePass(std::span<const int> AFinalRows)
{
    if (AFinalRows.empty())
        return;
    SortOrderChanged();
    // The real place of each new row is that of the row it opens before, taken while the rows
    // are still where they were.
    std::vector<int> RealAt(AFinalRows.size());
    for (std::size_t I = 0; I < AFinalRows.size(); ++I)
        RealAt[I] = RealRowIndex(AFinalRows[I] - static_cast<int>(I));
    std::vector<std::unique_ptr<TGridItem>> Blank;
    Blank.reserve(AFinalRows.size());
    for (std::size_t I = 0; I < AFinalRows.size(); ++I)
        Blank.push_back(std::make_unique<TGridItem>());
    PutRowsBack(AFinalRows, std::move(Blank));
    // Last first: a hidden row moves down once for each new row at or above its place.
    for (auto It = RealAt.rbegin(); It != RealAt.rend(); ++It)
        FHidden->RowsInserted(*It, 1);
    if (FState->ControlList->Count() > 0)
        MoveCellControls(*FState->ControlList, true, [&](int R) {
            return R + static_cast<int>(std::upper_bound(RealAt.begin(), RealAt.end(), R) - RealAt.begin());
        });
}

// The columns open at the end of the real columns, where the store may still hold cells of an
// earlier, wider grid, and are moved into place: on the display from its end to where real
// column ARealCol shows, in the store from the end of the real columns to ARealCol.
void TVezEzuzorEvad::InsertColLines(int ARealCol, int ACount)
{
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    const int OldDisplCount = GetColCount();
    const int OldRealCount = TotalColCount();
    const int DisplCol = DisplColIndex(ARealCol);
    plat::TStringGrid::SetColCount(OldDisplCount + ACount);
    ClearStaleColumns(OldRealCount, ACount);
    // While lines shift, the library's move is the display's alone; the cells move after it, and
    // then the library's moved event is told of the real columns.
    if (ARealCol < OldRealCount)
        for (int I = 0; I < ACount; ++I) {
            plat::TCustomGrid::MoveColumn(OldDisplCount + I, DisplCol + I);
            MoveColumnCells(OldRealCount + I, ARealCol + I);
            plat::TDrawGrid::ColumnMoved(OldRealCount + I, ARealCol + I);
        }
    FSelection->ColsInserted(ARealCol, ACount);
    MoveCellControls(*FState->ControlList, false, [=](int C) { return IndexAfterInsert(C, ARealCol, ACount); });
}

// The class library's part of a column move: the cells and records. Its moved event is held back
// for the caller, to be told once the move is whole.
void TVezEzuzorEvad::MoveColumnCells(int ARealFrom, int ARealTo)
{
    const plat::TScopedRestore HeldBack(OnColumnMoved, plat::TMovedEvent{});
    TBaseGrid::ColumnMoved(ARealFrom, ARealTo);
}

// The store may keep cells past the real columns; where it keeps none, the new columns are
// blank already and a walk over every row to clear them would find nothing.
void TVezEzuzorEvad::ClearStaleColumns(int AFirstRealCol, int ACount)
{
    if (CellStore().ColExtent() <= AFirstRealCol)
        return;
    FreeCellProperties(AFirstRealCol, 0, AFirstRealCol + ACount - 1, INT_MAX);
    const int Rows = std::max(GetRowCount(), CellStore().RowExtent());
    for (int C = AFirstRealCol; C < AFirstRealCol + ACount; ++C)
        for (int R = 0; R < Rows; ++R)
            SetRawCell(C, R, "");
}

void TVezEzuzorEvad::RemoveColLines(int ARealCol, int ACount)
{
    const plat::TScopedRestore Shifting(FState->RowsShifting, true);
    std::vector<int> RemovedRealCols(static_cast<std::size_t>(ACount));
    std::iota(RemovedRealCols.begin(), RemovedRealCols.end(), ARealCol);
    // The last first: the columns before it keep the display places the hidden lines give them.
    for (auto It = RemovedRealCols.rbegin(); It != RemovedRealCols.rend(); ++It)
        RemoveColLine(*It);
    FSelection->ColsRemoved(RemovedRealCols);
    MoveCellControls(*FState->ControlList, false, [&](int C) { return IndexAfterRemoval(C, RemovedRealCols); });
}

// A hidden column leaves the store only. The library keeps its only display column: when the
// last shown column goes, that display column shows an empty one past the cells.
void TVezEzuzorEvad::RemoveColLine(int ARealCol)
{
    const bool Shown = !IsHiddenColumn(ARealCol);
    const int DisplCol = DisplColIndex(ARealCol);
    DeleteColumnCells(ARealCol);
    if (Shown)
        plat::TCustomGrid::DeleteColumn(DisplCol);
}

void TVezEzuzorEvad::ExchangeRowLines(int ARow1, int ARow2)
{
    SortOrderChanged();
    for (int C = 0; C < TotalColCount(); ++C)
        SwapCells({C, ARow1}, {C, ARow2});
    FSelection->RowsExchanged(ARow1, ARow2);
    FOutline->Nodes.Index().Invalidate();
}

// The parked rows keep a cell of every real column too, and exchange theirs as well; column 0's
// cells leave their rows, so the rows' levels first go into records, the parked rows' too.
void TVezEzuzorEvad::ExchangeColLines(int ARealCol1, int ARealCol2)
{
    if (ARealCol1 == 0 || ARealCol2 == 0)
        MoveLevelsIntoRecords();
    for (int R = 0; R < GetRowCount(); ++R)
        SwapCells({ARealCol1, R}, {ARealCol2, R});
    // The picks map the real columns to shown ones while the hidden columns are as they were.
    FSelection->ColsExchanged(ARealCol1, ARealCol2);
    FHidden->ColumnsExchanged(ARealCol1, ARealCol2);
}

bool TVezEzuzorEvad::HoldsAnyRecord()
{
    // A row's level stands in for a record.
    if (!CellStore().LevelRows().empty())
        return true;
    const int Cols = std::max(TotalColCount(), CellStore().ColExtent());
    const int Rows = std::max(GetRowCount(), CellStore().RowExtent());
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Cols; ++C)
            if (FindCellProperties(C, R))
                return true;
    return false;
}

TLineMoves* TVezEzuzorEvad::SyncedMoves(bool AColumns)
{
    const TSyncGrid& Sync = *FState->SyncGrid;
    auto* Other = dynamic_cast<TVezEzuzorEvad*>(Sync.GetGrid());
    const bool Follows = AColumns ? Sync.GetMoveColumn() : Sync.GetMoveRow();
    return Other && Other != this && Follows ? &Other->FStructure->Moves : nullptr;
}

}  // namespace skelda::grid
