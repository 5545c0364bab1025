#include "grid/model/structure/TLineMoves.h"

#include "grid/model/structure/TColumnOrder.h"
#include "grid/model/structure/TStructureHost.h"
#include "grid/support/TControlItem.h"
#include "grid/support/TControlList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/ScopedRestore.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace skelda::grid {

namespace {

// A cell control keeps its real column in X and its real row in Y.
TRealCol ControlLine(const TControlItem& AItem, TRealCol)
{
    return TRealCol(AItem.GetX());
}
TRealRow ControlLine(const TControlItem& AItem, TRealRow)
{
    return TRealRow(AItem.GetY());
}
void PutControlAt(TControlItem& AItem, TRealCol ACol)
{
    AItem.SetX(ACol.Index());
}
void PutControlAt(TControlItem& AItem, TRealRow ARow)
{
    AItem.SetY(ARow.Index());
}

}  // namespace

void TLineMoves::MoveColumn(TShownCol FromIndex, TShownCol ToIndex)
{
    if (!FOrder.Recorded())
        FOrder.SetColumnOrder();
    // Controls keep real columns, named before the move shifts the hidden ones.
    const TRealCol RealFrom = FHost.ToReal(FromIndex);
    const TRealCol RealTo = FHost.ToReal(ToIndex);
    // The column-moved handler may free the grid.
    if (!FHost.MoveColLine(FromIndex, ToIndex))
        return;
    MoveControls(RealFrom, RealTo);
    FHost.CellControlsUpdate();
}

// The rows between the ends change places: the contracted nodes reaching among them are
// expanded first, and the rows named move as named.
void TLineMoves::MoveRow(TShownRow FromIndex, TShownRow ToIndex)
{
    if (!CanMoveRowTo(ToIndex) || !FreeRows(FromIndex, ToIndex, true))
        return;
    // The row-moved handler may free the grid.
    if (!FHost.MoveRowLine(FromIndex, ToIndex))
        return;
    MoveControls(FHost.ToReal(FromIndex), FHost.ToReal(ToIndex));
    FHost.CellControlsUpdate();
}

bool TLineMoves::CanMoveRowTo(TShownRow ToIndex) const
{
    // The floating footer shows the last row: nothing may take its place.
    return !(FHost.FloatingFooterVisible() && FHost.FooterIsLastRow() && ToIndex.Index() == FHost.RowCount() - 1);
}

bool TLineMoves::FreeRows(TShownRow& ARow1, TShownRow& ARow2, bool ABetween)
{
    // Rows outside the grid are refused where they are used; a row moved onto itself stays.
    const auto Inside = [this](TShownRow ARow) { return ARow.Index() >= 0 && ARow.Index() < FHost.RowCount(); };
    if (ARow1 == ARow2 || !Inside(ARow1) || !Inside(ARow2))
        return true;
    const TRealRow Real1 = FHost.ToReal(ARow1);
    const TRealRow Real2 = FHost.ToReal(ARow2);
    const bool Alive = ABetween ? FHost.ExpandNodesOver(std::min(Real1, Real2), std::max(Real1, Real2))
                                : FHost.ExpandNodesOver(Real1, Real1) && FHost.ExpandNodesOver(Real2, Real2);
    if (!Alive)
        return false;
    ARow1 = FHost.ToShown(Real1);
    ARow2 = FHost.ToShown(Real2);
    return true;
}

template <class TLine, typename Get, typename Set>
void TLineMoves::PutSizesBack(TLine FromIndex, TLine ToIndex, Get Size, Set SetSize)
{
    const TLine First = std::min(FromIndex, ToIndex);
    const TLine Last = std::max(FromIndex, ToIndex);
    std::vector<int> Before(static_cast<std::size_t>(Last - First + 1));
    for (TLine I = First; I <= Last; ++I)
        Before[static_cast<std::size_t>(I - First)] = Size(IndexAfterMove(I, FromIndex, ToIndex));
    for (TLine I = First; I <= Last; ++I)
        SetSize(I, Before[static_cast<std::size_t>(I - First)]);
}

void TLineMoves::ColumnMoved(TShownCol FromIndex, TShownCol ToIndex)
{
    // A column opening moves on the display only: the grid puts its cells by real index, which
    // the shown indexes cannot name while columns are hidden.
    if (FHost.ShiftingLines())
        return;
    const TRealCol RF = FHost.ToReal(FromIndex);
    const TRealCol RT = FHost.ToReal(ToIndex);
    // Column 0 moving right leaves its place to column 1.
    if (RF != RT && (RF == TRealCol(0) || RT == TRealCol(0)) &&
        !FHost.NodeColumnGivesWayTo(RF == TRealCol(0) ? TRealCol(1) : RF))
        return;
    FHost.MoveColCells(RF, RT);
    FOrder.ColumnMoved(RF, RT);
    if (!FHost.EnhRowColMove())
        PutSizesBack(FromIndex, ToIndex, [this](TShownCol C) { return FHost.ColWidth(C); },
                     [this](TShownCol C, int W) { FHost.SetColWidth(C, W); });
    FHost.ColumnMoved(RF, RT);
    FHost.SelectedColsMoved(FromIndex, ToIndex);
    if (const std::optional<TRealCol> Sorted = FHost.SortColumn())
        FHost.SetSortColumn(IndexAfterMove(*Sorted, RF, RT));
    if (FHost.SortIndexShow()) {
        TSortIndexList& Indexes = FHost.SortIndexes();
        for (int I = 0; I < Indexes.Count(); ++I) {
            const auto Entry = static_cast<std::uint32_t>(Indexes.GetValue(I));
            const TRealCol Col(static_cast<int>(Entry & ~TSortIndexList::DescendingFlag));
            const auto Moved = static_cast<std::uint32_t>(IndexAfterMove(Col, RF, RT).Index());
            Indexes.SetValue(I, static_cast<int>((Entry & TSortIndexList::DescendingFlag) | Moved));
        }
    }
    if (FHost.FloatingFooterVisible())
        FHost.RepaintFooterPanel();
    // Its handlers read the columns as the move leaves them, widths included; one may free the grid.
    if (FHost.ColumnMovedEvent(RF, RT))
        FollowOnSyncedGrid(FromIndex, ToIndex);
}

void TLineMoves::RowMoved(TShownRow FromIndex, TShownRow ToIndex)
{
    FHost.MoveRowCells(FromIndex, ToIndex);
    const bool Shifting = FHost.ShiftingLines();
    if (!Shifting && !FHost.EnhRowColMove())
        PutSizesBack(FromIndex, ToIndex, [this](TShownRow R) { return FHost.RowHeight(R); },
                     [this](TShownRow R, int H) { FHost.SetRowHeight(R, H); });
    if (!Shifting) {
        FHost.SelectedRowsMoved(FromIndex, ToIndex);
        FHost.RowMarksMoved(FromIndex, ToIndex);
    }
    // Its handlers read the rows as the move leaves them, heights included; one may free the grid.
    if (FHost.RowMovedEvent(FromIndex, ToIndex) && !Shifting)
        FollowOnSyncedGrid(FromIndex, ToIndex);
}

template <class TLine>
void TLineMoves::FollowOnSyncedGrid(TLine FromIndex, TLine ToIndex)
{
    constexpr bool Columns = std::is_same_v<TLine, TShownCol>;
    TLineMoves* Other = FHost.SyncedMoves(Columns);
    if (!Other || Other == this || FSyncedMove)
        return;
    const plat::TScopedRestore Handed(Other->FSyncedMove, true);
    if constexpr (Columns)
        Other->MoveColumn(FromIndex, ToIndex);
    else
        Other->MoveRow(FromIndex, ToIndex);
}

void TLineMoves::SwapColumns(TRealCol ACol1, TRealCol ACol2)
{
    if (ACol1 == ACol2)
        return;
    if ((ACol1 == TRealCol(0) || ACol2 == TRealCol(0)) &&
        !FHost.NodeColumnGivesWayTo(ACol1 == TRealCol(0) ? ACol2 : ACol1))
        return;
    FHost.ExchangeColLines(ACol1, ACol2);
    // A hidden column keeps the width it was hidden with where it stays hidden, its place; two
    // shown columns exchange theirs with their cells.
    if (!FHost.IsHidden(ACol1) && !FHost.IsHidden(ACol2)) {
        const TShownCol ShownCol1 = FHost.ToShown(ACol1);
        const TShownCol ShownCol2 = FHost.ToShown(ACol2);
        const int Width1 = FHost.ColWidth(ShownCol1);
        FHost.SetColWidth(ShownCol1, FHost.ColWidth(ShownCol2));
        FHost.SetColWidth(ShownCol2, Width1);
    }
    if (FHost.SortColumn() == ACol1)
        FHost.SetSortColumn(ACol2);
    else if (FHost.SortColumn() == ACol2)
        FHost.SetSortColumn(ACol1);
    ExchangeControls(ACol1, ACol2);
    FHost.CellControlsUpdate();
}

// The two rows change places: the contracted nodes reaching either are expanded first.
void TLineMoves::SwapRows(TShownRow ARow1, TShownRow ARow2)
{
    if (ARow1 == ARow2 || !FreeRows(ARow1, ARow2, false))
        return;
    FHost.ExchangeRowLines(ARow1, ARow2);
    const int Height1 = FHost.RowHeight(ARow1);
    FHost.SetRowHeight(ARow1, FHost.RowHeight(ARow2));
    FHost.SetRowHeight(ARow2, Height1);
    ExchangeControls(FHost.ToReal(ARow1), FHost.ToReal(ARow2));
    FHost.CellControlsUpdate();
}

template <class TLine>
void TLineMoves::MoveControls(TLine AFrom, TLine ATo)
{
    TControlList& Controls = FHost.CellControls();
    for (int I = 0; I < Controls.Count(); ++I) {
        TControlItem& Item = Controls.GetItem(I);
        PutControlAt(Item, IndexAfterMove(ControlLine(Item, AFrom), AFrom, ATo));
    }
}

template <class TLine>
void TLineMoves::ExchangeControls(TLine A, TLine B)
{
    TControlList& Controls = FHost.CellControls();
    for (int I = 0; I < Controls.Count(); ++I) {
        TControlItem& Item = Controls.GetItem(I);
        const TLine At = ControlLine(Item, A);
        PutControlAt(Item, At == A ? B : At == B ? A : At);
    }
}

}  // namespace skelda::grid
