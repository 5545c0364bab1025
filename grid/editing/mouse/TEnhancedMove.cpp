#include "grid/editing/mouse/TEnhancedMove.h"

namespace skelda::grid {

namespace {
// Where the arrows stand off the marked edge.
constexpr int ColArrowOfsPx = 5;
constexpr int ColArrowAbovePx = 8;
constexpr int RowArrowLeftPx = 10;
constexpr int RowArrowOfsPx = 5;
}  // namespace

bool TEnhancedMove::Applies(int X, int Y) const
{
    const plat::TGridState State = FHost.GridState();
    return (State == plat::gsColMoving || State == plat::gsRowMoving) && FHost.RowCount() > 1 &&
           (X != FState.ClickPosX || Y != FState.ClickPosY) && FHost.EnhRowColMove() && !FState.SizingFixed &&
           !FState.SizingFixedR;
}

bool TEnhancedMove::Follow(plat::TGridCoord Cell, int X, int Y)
{
    bool Allow = true;
    if (!FHost.StartBlockFocus())
        return false;
    PlaceImage(Cell, X, Y);
    const bool Columns = FHost.GridState() == plat::gsColMoving;
    if (Columns) {
        // The arrows mark where the column would land now, not where the pointer was before.
        FState.MoveColInd = Cell.X;
        FState.MoveRowInd = 0;
        MarkColumn();
        if (!FHost.ColumnMoving(Cell.X, Allow))
            return false;
    } else {
        FState.MoveColInd = 0;
        FState.MoveRowInd = Cell.Y;
        MarkRow();
        if (!FHost.RowMoving(Cell.Y, Allow))
            return false;
    }
    AutoScroll(X, Y);
    if (!FHost.MoveButtonVisible())
        FHost.ShowMoveButton();
    FHost.SetScreenCursor(Allow ? plat::crDrag : plat::crNoDrop);
    return true;
}

void TEnhancedMove::PlaceImage(plat::TGridCoord Cell, int X, int Y)
{
    const int Moved = FState.MoveCell;
    if (FHost.GridState() == plat::gsColMoving && Moved >= FHost.FixedCols())
        FHost.PrepareMoveImage(true, Moved, FHost.ColWidth(TShownCol(Moved)),
                               FHost.RowHeight(TShownRow(Cell.Y >= 0 ? Cell.Y : 0)),
                               FHost.CellText(TShownCol(Moved), TShownRow(0)));
    else if (FHost.GridState() == plat::gsRowMoving && Moved >= FHost.FixedRows())
        FHost.PrepareMoveImage(false, Moved, FHost.ColWidth(TShownCol(Cell.X >= 0 ? Cell.X : 0)),
                               FHost.RowHeight(TShownRow(Moved)), FHost.CellText(TShownCol(0), TShownRow(Moved)));
    FHost.PlaceMoveImage(FHost.ClientToScreen({X - FState.MoveOfsX, Y - FState.MoveOfsY}));
}

bool TEnhancedMove::VisibleNormalCol(int ACol) const
{
    return ACol >= FHost.FixedCols() && ACol >= FHost.LeftCol().Index() &&
           ACol < FHost.LeftCol().Index() + FHost.VisibleColCount();
}

bool TEnhancedMove::VisibleNormalRow(int ARow) const
{
    if (ARow < FHost.FixedRows() || ARow < FHost.TopRow().Index() ||
        ARow >= FHost.TopRow().Index() + FHost.VisibleRowCount())
        return false;
    return !(ARow == FHost.RowCount() - 1 && FHost.FooterTakesLastRow());
}

void TEnhancedMove::MarkColumn()
{
    const int Ind = FState.MoveColInd;
    if (!VisibleNormalCol(Ind)) {
        FHost.HideArrow(arrUp);
        FHost.HideArrow(arrDown);
        return;
    }
    const plat::TRect R = FHost.CellRect(TShownCol(Ind), TShownRow(0));
    const int EdgeX = Ind < FState.MoveCell ? R.Left - ColArrowOfsPx : R.Right;
    FHost.PlaceArrow(arrUp, FHost.ClientToScreen({EdgeX, R.Bottom}));
    FHost.PlaceArrow(arrDown, FHost.ClientToScreen({EdgeX, R.Top - ColArrowAbovePx}));
}

void TEnhancedMove::MarkRow()
{
    const int Ind = FState.MoveRowInd;
    if (!VisibleNormalRow(Ind)) {
        FHost.HideArrow(arrLeft);
        FHost.HideArrow(arrRight);
        return;
    }
    const plat::TRect First = FHost.CellRect(TShownCol(0), TShownRow(Ind));
    const plat::TRect Last =
        FHost.CellRect(TShownCol(FHost.LeftCol().Index() + FHost.VisibleColCount() - 1), TShownRow(Ind));
    const int EdgeY = Ind < FState.MoveCell ? First.Top - RowArrowOfsPx : First.Top + First.Height();
    FHost.PlaceArrow(arrLeft, FHost.ClientToScreen({First.Left - RowArrowLeftPx, EdgeY}));
    FHost.PlaceArrow(arrRight, FHost.ClientToScreen({Last.IsEmpty() ? First.Right : Last.Right, EdgeY}));
}

void TEnhancedMove::AutoScroll(int X, int Y)
{
    const int LinePx = FHost.GridLineWidth();
    if (FHost.GridState() == plat::gsColMoving) {
        if (FHost.ColCount() - FHost.FixedCols() <= FHost.VisibleColCount())
            return;
        int FixedPx = 0;
        for (int I = 0; I < FHost.FixedCols(); ++I)
            FixedPx += FHost.ColWidth(TShownCol(I)) + LinePx;
        if (X < FixedPx && FHost.LeftCol().Index() > FHost.FixedCols())
            FHost.SetLeftCol(TShownCol(FHost.LeftCol().Index() - 1));
        else if (X > FHost.ClientWidth() && FHost.LeftCol().Index() + FHost.VisibleColCount() < FHost.ColCount())
            FHost.SetLeftCol(TShownCol(FHost.LeftCol().Index() + 1));
        else
            return;
    } else {
        int FixedPx = 0;
        for (int I = 0; I < FHost.FixedRows(); ++I)
            FixedPx += FHost.RowHeight(TShownRow(I)) + LinePx;
        if (Y < FixedPx && FHost.TopRow().Index() > FHost.FixedRows())
            FHost.SetTopRow(TShownRow(FHost.TopRow().Index() - 1));
        else if (Y > FHost.ClientHeight() && FHost.TopRow().Index() + FHost.VisibleRowCount() < FHost.RowCount())
            FHost.SetTopRow(TShownRow(FHost.TopRow().Index() + 1));
        else
            return;
    }
    FHost.InvalidateGrid();
}

}  // namespace skelda::grid
