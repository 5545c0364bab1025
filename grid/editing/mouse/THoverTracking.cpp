#include "grid/editing/mouse/THoverTracking.h"

#include <utility>

namespace skelda::grid {

namespace {
constexpr int CellScrollBarWidthPx = 17;
}

void THoverTracking::Follow(plat::TGridCoord Cell, int X, int Y)
{
    const bool Valid = Cell.X >= 0 && Cell.Y >= 0;
    if (Valid && !FHost.Designing()) {
        FollowRow(Cell.Y);
        FollowScrollBar(Cell);
    }
    FollowFixedCell(Cell);
    FollowHotCell(Cell);
    if (Valid)
        FollowButton(Cell, {X, Y});
}

void THoverTracking::FollowRow(int ARow)
{
    const int Old = FHost.HoverRowIdx();
    if (!FHost.HoverRow() || ARow == Old)
        return;
    FHost.SetHoverRowIdx(ARow);
    FHost.InvalidateRow(TShownRow(ARow));
    if (Old >= 0 && Old < FHost.RowCount())
        FHost.InvalidateRow(TShownRow(Old));
}

void THoverTracking::FollowScrollBar(plat::TGridCoord Cell)
{
    if (!FHost.HasScrollBar(Cell.X, Cell.Y)) {
        if (FHost.CellScrollBarVisible())
            FHost.HideCellScrollBar();
        return;
    }
    FState.ScrollCol = Cell.X;
    FState.ScrollRow = Cell.Y;
    const TScrollProp Prop = FHost.ScrollProp(Cell.X, Cell.Y);
    if (Prop.PageSize >= Prop.Range) {
        // Left over another cell, the bar would scroll this one.
        if (FHost.CellScrollBarVisible())
            FHost.HideCellScrollBar();
        return;
    }
    const plat::TRect R = FHost.CellRect(TShownCol(Cell.X), TShownRow(Cell.Y));
    const int LinePx = FHost.GridLineWidth();
    const plat::TRect Bounds{R.Right - CellScrollBarWidthPx - LinePx, R.Top + LinePx, R.Right - LinePx,
                             R.Bottom - LinePx};
    if (FHost.CellScrollBarVisible() && FHost.CellScrollBarBounds() == Bounds)
        return;
    FHost.ShowCellScrollBar(Cell.X, Cell.Y, Bounds, Prop);
}

bool THoverTracking::InFixedLines(plat::TPoint Cell) const
{
    return Cell.X >= 0 && Cell.Y >= 0 && (Cell.X < FHost.FixedCols() || Cell.Y < FHost.FixedRows());
}

void THoverTracking::SetFixedCell(int ACol, int ARow)
{
    FState.HoverFixedX = ACol;
    FState.HoverFixedY = ARow;
    FHost.SetFixedCellHover(ACol, ARow);
}

void THoverTracking::FollowFixedCell(plat::TGridCoord Cell)
{
    if (FHost.HoverFixedCells() == hfNone || FState.NoMouseLeave)
        return;
    const plat::TPoint Old{FState.HoverFixedX, FState.HoverFixedY};
    if (Old.X == Cell.X && Old.Y == Cell.Y)
        return;
    SetFixedCell(Cell.X, Cell.Y);
    // The first normal line's border joins the fixed cell's look, so it repaints as well.
    for (const plat::TPoint P : {Old, plat::TPoint{Cell.X, Cell.Y}})
        if (P.X >= 0 && P.Y >= 0 && (P.Y <= FHost.FixedRows() || P.X <= FHost.FixedCols()))
            FHost.InvalidateCell(TShownCol(P.X), TShownRow(P.Y));
}

void THoverTracking::FollowHotCell(plat::TGridCoord Cell)
{
    if (!FHost.ListViewLook())
        return;
    const plat::TPoint Old = FState.HotFixedCell;
    if (Old.X == Cell.X && Old.Y == Cell.Y)
        return;
    if (InFixedLines(Old))
        FHost.InvalidateCell(TShownCol(Old.X), TShownRow(Old.Y));
    FState.HotFixedCell = {Cell.X, Cell.Y};
    if (InFixedLines(FState.HotFixedCell))
        FHost.InvalidateCell(TShownCol(Cell.X), TShownRow(Cell.Y));
}

void THoverTracking::FollowButton(plat::TGridCoord Cell, plat::TPoint P)
{
    const plat::TPoint Old = FState.HoverButton;
    const bool OverButton =
        FHost.ButtonRect(Cell.X, Cell.Y).Contains(P) || FHost.ExpandRect(Cell.X, Cell.Y).Contains(P);
    const plat::TPoint New = OverButton ? plat::TPoint{Cell.X, Cell.Y} : plat::TPoint{-1, -1};
    if (New == Old)
        return;
    if (Old.X >= 0 && Old.Y >= 0)
        FHost.InvalidateCell(TShownCol(Old.X), TShownRow(Old.Y));
    FState.HoverButton = New;
    if (OverButton)
        FHost.InvalidateCell(TShownCol(New.X), TShownRow(New.Y));
}

void THoverTracking::Leave()
{
    if (!FState.NoMouseLeave) {
        if (FHost.HoverFixedCells() != hfNone && (FState.HoverFixedX != -1 || FState.HoverFixedY != -1))
            ForgetFixedCell();
        const plat::TPoint Hot = std::exchange(FState.HotFixedCell, plat::TPoint{-1, -1});
        if (FHost.ListViewLook() && InFixedLines(Hot))
            FHost.InvalidateCell(TShownCol(Hot.X), TShownRow(Hot.Y));
    }
    const int OldRow = FHost.HoverRowIdx();
    if (FHost.HoverRow() && OldRow != -1) {
        FHost.SetHoverRowIdx(-1);
        if (OldRow >= 0 && OldRow < FHost.RowCount())
            FHost.InvalidateRow(TShownRow(OldRow));
    }
}

void THoverTracking::ForgetFixedCell()
{
    const plat::TPoint Old{FState.HoverFixedX, FState.HoverFixedY};
    SetFixedCell(-1, -1);
    if (Old.X >= 0 && Old.Y >= 0)
        FHost.InvalidateCell(TShownCol(Old.X), TShownRow(Old.Y));
}

}  // namespace skelda::grid
