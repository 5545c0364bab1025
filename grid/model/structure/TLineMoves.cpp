#include "grid/model/structure/TLineMoves.h"

#include "grid/model/structure/TColumnOrder.h"
#include "grid/model/structure/TStructureHost.h"
#include "grid/support/TControlItem.h"
#include "grid/support/TControlList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/ScopedRestore.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace skelda::grid {

void TLineMoves::MoveColumn(int FromIndex, int ToIndex)
{
    if (!FOrder.Recorded())
        FOrder.SetColumnOrder();
    // Controls keep real columns, named before the move shifts the hidden ones.
    const int RealFrom = FHost.RealColIndex(FromIndex);
    const int RealTo = FHost.RealColIndex(ToIndex);
    // The column-moved handler may free the grid.
    if (!FHost.MoveColLine(FromIndex, ToIndex))
        return;
    MoveControls(RealFrom, RealTo, true);
    FHost.CellControlsUpdate();
}

void TLineMoves::MoveRow(int FromIndex, int ToIndex)
{
    if (!CanMoveRowTo(ToIndex))
        return;
    // The row-moved handler may free the grid.
    if (!FHost.MoveRowLine(FromIndex, ToIndex))
        return;
    MoveControls(FHost.RealRowIndex(FromIndex), FHost.RealRowIndex(ToIndex), false);
    FHost.CellControlsUpdate();
}

bool TLineMoves::CanMoveRowTo(int ToIndex) const
{
    // The floating footer shows the last row: nothing may take its place.
    return !(FHost.FloatingFooterVisible() && FHost.FooterIsLastRow() && ToIndex == FHost.RowCount() - 1);
}

template <typename Get, typename Set>
void TLineMoves::PutSizesBack(int FromIndex, int ToIndex, Get Size, Set SetSize)
{
    const int First = std::min(FromIndex, ToIndex);
    const int Last = std::max(FromIndex, ToIndex);
    std::vector<int> Before(static_cast<std::size_t>(Last - First + 1));
    for (int I = First; I <= Last; ++I)
        Before[static_cast<std::size_t>(I - First)] = Size(IndexAfterMove(I, FromIndex, ToIndex));
    for (int I = First; I <= Last; ++I)
        SetSize(I, Before[static_cast<std::size_t>(I - First)]);
}

void TLineMoves::ColumnMoved(int FromIndex, int ToIndex)
{
    // A column opening moves on the display only: the grid puts its cells by real index, which
    // the display indexes cannot name while columns are hidden.
    if (FHost.ShiftingLines())
        return;
    const int RF = FHost.RealColIndex(FromIndex);
    const int RT = FHost.RealColIndex(ToIndex);
    FHost.MoveColCells(FromIndex, ToIndex);
    FOrder.ColumnMoved(RF, RT);
    if (!FHost.EnhRowColMove())
        PutSizesBack(FromIndex, ToIndex, [this](int C) { return FHost.ColWidth(C); },
                     [this](int C, int W) { FHost.SetColWidth(C, W); });
    FHost.ColumnMoved(RF, RT);
    FHost.SelectedCellsMoved(true, FromIndex, ToIndex);
    FHost.SetSortColumn(IndexAfterMove(FHost.SortColumn(), RF, RT));
    if (FHost.SortIndexShow()) {
        TSortIndexList& Indexes = FHost.SortIndexes();
        for (int I = 0; I < Indexes.Count(); ++I) {
            const auto Entry = static_cast<std::uint32_t>(Indexes.GetValue(I));
            const auto Col = static_cast<int>(Entry & ~TSortIndexList::DescendingFlag);
            const auto Moved = static_cast<std::uint32_t>(IndexAfterMove(Col, RF, RT));
            Indexes.SetValue(I, static_cast<int>((Entry & TSortIndexList::DescendingFlag) | Moved));
        }
    }
    if (FHost.FloatingFooterVisible())
        FHost.RepaintFooterPanel();
    // Its handlers read the columns as the move leaves them, widths included; one may free the grid.
    if (FHost.ColumnMovedEvent(RF, RT))
        FollowOnSyncedGrid(FromIndex, ToIndex, true);
}

void TLineMoves::RowMoved(int FromIndex, int ToIndex)
{
    FHost.MoveRowCells(FromIndex, ToIndex);
    const bool Shifting = FHost.ShiftingLines();
    if (!Shifting && !FHost.EnhRowColMove())
        PutSizesBack(FromIndex, ToIndex, [this](int R) { return FHost.RowHeight(R); },
                     [this](int R, int H) { FHost.SetRowHeight(R, H); });
    if (!Shifting)
        FHost.SelectedCellsMoved(false, FromIndex, ToIndex);
    // Its handlers read the rows as the move leaves them, heights included; one may free the grid.
    if (FHost.RowMovedEvent(FromIndex, ToIndex) && !Shifting)
        FollowOnSyncedGrid(FromIndex, ToIndex, false);
}

void TLineMoves::FollowOnSyncedGrid(int FromIndex, int ToIndex, bool Columns)
{
    TLineMoves* Other = FHost.SyncedMoves(Columns);
    if (!Other || Other == this || FSyncedMove)
        return;
    const plat::TScopedRestore Handed(Other->FSyncedMove, true);
    if (Columns)
        Other->MoveColumn(FromIndex, ToIndex);
    else
        Other->MoveRow(FromIndex, ToIndex);
}

void TLineMoves::SwapColumns(int ARealCol1, int ARealCol2)
{
    if (ARealCol1 == ARealCol2)
        return;
    FHost.ExchangeColLines(ARealCol1, ARealCol2);
    // A hidden column keeps the width it was hidden with where it stays hidden, its place; two
    // shown columns exchange theirs with their cells.
    if (!FHost.IsHiddenColumn(ARealCol1) && !FHost.IsHiddenColumn(ARealCol2)) {
        const int DisplCol1 = FHost.DisplColIndex(ARealCol1);
        const int DisplCol2 = FHost.DisplColIndex(ARealCol2);
        const int Width1 = FHost.ColWidth(DisplCol1);
        FHost.SetColWidth(DisplCol1, FHost.ColWidth(DisplCol2));
        FHost.SetColWidth(DisplCol2, Width1);
    }
    if (FHost.SortColumn() == ARealCol1)
        FHost.SetSortColumn(ARealCol2);
    else if (FHost.SortColumn() == ARealCol2)
        FHost.SetSortColumn(ARealCol1);
    ExchangeControls(ARealCol1, ARealCol2, true);
    FHost.CellControlsUpdate();
}

void TLineMoves::SwapRows(int ARow1, int ARow2)
{
    if (ARow1 == ARow2)
        return;
    FHost.ExchangeRowLines(ARow1, ARow2);
    const int Height1 = FHost.RowHeight(ARow1);
    FHost.SetRowHeight(ARow1, FHost.RowHeight(ARow2));
    FHost.SetRowHeight(ARow2, Height1);
    ExchangeControls(FHost.RealRowIndex(ARow1), FHost.RealRowIndex(ARow2), false);
    FHost.CellControlsUpdate();
}

void TLineMoves::MoveControls(int ARealFrom, int ARealTo, bool Columns)
{
    TControlList& Controls = FHost.CellControls();
    for (int I = 0; I < Controls.Count(); ++I) {
        TControlItem& Item = Controls.GetItem(I);
        if (Columns)
            Item.SetX(IndexAfterMove(Item.GetX(), ARealFrom, ARealTo));
        else
            Item.SetY(IndexAfterMove(Item.GetY(), ARealFrom, ARealTo));
    }
}

void TLineMoves::ExchangeControls(int ARealA, int ARealB, bool Columns)
{
    TControlList& Controls = FHost.CellControls();
    for (int I = 0; I < Controls.Count(); ++I) {
        TControlItem& Item = Controls.GetItem(I);
        const int At = Columns ? Item.GetX() : Item.GetY();
        const int Now = At == ARealA ? ARealB : At == ARealB ? ARealA : At;
        if (Columns)
            Item.SetX(Now);
        else
            Item.SetY(Now);
    }
}

}  // namespace skelda::grid
