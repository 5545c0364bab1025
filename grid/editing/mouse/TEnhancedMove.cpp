/*
 * Drives the feedback of an enhanced column or row move on each pointer step. Applies decides
 * whether the step counts. Follow then places the dragged image and records the line under the
 * pointer in MoveColInd or MoveRowInd. It places or hides the arrows, asks the owner whether the
 * drop is allowed, scrolls at the edges and sets the cursor. Each owner call may free the grid, so
 * Follow stops at the first false answer. Whether a column or a row moves is read from the grid
 * state on every call.
 */
#include "grid/editing/mouse/TEnhancedMove.h"

namespace skelda::grid {

namespace {
// Where the arrows stand off the marked edge.
constexpr int ColArrowOfsPx = 5;
// ColArrowAbovePx lifts the down arrow above the header cell, and RowArrowLeftPx puts the left
// arrow to the left of the row's first cell.
constexpr int ColArrowAbovePx = 8;
constexpr int RowArrowLeftPx = 10;
constexpr int RowArrowOfsPx = 5;
}  // namespace

bool TEnhancedMove::Applies(int X, int Y) const
{
    const plat::TGridState State = FHost.GridState();
    // The feedback needs a pointer that has left the press point, more than one row, the option
    // on, and no fixed-line sizing under way. A press without movement gets none.
    return (State == plat::gsColMoving || State == plat::gsRowMoving) && FHost.RowCount() > 1 &&
           (X != FState.ClickPosX || Y != FState.ClickPosY) && FHost.EnhRowColMove() && !FState.SizingFixed &&
           !FState.SizingFixedR;
}

bool TEnhancedMove::Follow(const std::optional<TShownCell>& Cell, int X, int Y)
{
    bool Allow = true;
    if (!FHost.StartBlockFocus())
        return false;
    PlaceImage(Cell, X, Y);
    // The arrows mark where the line would land now, not where the pointer was before.
    if (FHost.GridState() == plat::gsColMoving) {
        // Outside the cells no line is marked, so the arrows hide and the owner hears an empty
        // target.
        FState.MoveColInd = Cell ? std::optional(Cell->Col) : std::nullopt;
        FState.MoveRowInd.reset();
        MarkColumn();
        // The owner may clear Allow to refuse the drop; this only picks the cursor set at the end.
        if (!FHost.ColumnMoving(FState.MoveColInd, Allow))
            return false;
    } else {
        FState.MoveColInd.reset();
        FState.MoveRowInd = Cell ? std::optional(Cell->Row) : std::nullopt;
        MarkRow();
        if (!FHost.RowMoving(FState.MoveRowInd, Allow))
            return false;
    }
    if (!AutoScroll(X, Y))
        return false;
    if (!FHost.MoveButtonVisible())
        FHost.ShowMoveButton();
    FHost.SetScreenCursor(Allow ? plat::crDrag : plat::crNoDrop);
    return true;
}

void TEnhancedMove::PlaceImage(const std::optional<TShownCell>& Cell, int X, int Y)
{
    const std::optional<TShownCol> MovedCol = FState.MoveCol;
    const std::optional<TShownRow> MovedRow = FState.MoveRow;
    // Off the cells the image takes the first line's size across.
    const TShownCol UnderCol = Cell ? Cell->Col : TShownCol(0);
    const TShownRow UnderRow = Cell ? Cell->Row : TShownRow(0);
    // The image is rebuilt only for a normal moved line. A column image takes the moved column's
    // width, the height of the row under the pointer and the text of row 0. A row image takes the
    // width of the column under the pointer.
    if (FHost.GridState() == plat::gsColMoving && MovedCol && MovedCol->Index() >= FHost.FixedCols())
        FHost.PrepareMoveImage(*MovedCol, FHost.ColWidth(*MovedCol), FHost.RowHeight(UnderRow),
                               FHost.CellText(*MovedCol, TShownRow(0)));
    else if (FHost.GridState() == plat::gsRowMoving && MovedRow && MovedRow->Index() >= FHost.FixedRows())
        FHost.PrepareMoveImage(*MovedRow, FHost.ColWidth(UnderCol), FHost.RowHeight(*MovedRow),
                               FHost.CellText(TShownCol(0), *MovedRow));
    // The image keeps the MoveOfsX and MoveOfsY offset from the pointer and is converted to screen
    // coordinates for placing.
    FHost.PlaceMoveImage(FHost.ClientToScreen({X - FState.MoveOfsX, Y - FState.MoveOfsY}));
}

bool TEnhancedMove::VisibleNormalCol(TShownCol ACol) const
{
    const TShownCol LeftCol = FHost.LeftCol();
    // A column counts when it is not fixed and lies among the VisibleColCount columns from LeftCol
    // on. For example, LeftCol 3 with 4 visible covers columns 3 to 6.
    return ACol.Index() >= FHost.FixedCols() && ACol >= LeftCol && ACol < LeftCol + FHost.VisibleColCount();
}

bool TEnhancedMove::VisibleNormalRow(TShownRow ARow) const
{
    const TShownRow TopRow = FHost.TopRow();
    if (ARow.Index() < FHost.FixedRows() || ARow < TopRow || ARow >= TopRow + FHost.VisibleRowCount())
        return false;
    // The last row is excluded when the footer takes it.
    return !(ARow.Index() == FHost.RowCount() - 1 && FHost.FooterTakesLastRow());
}

void TEnhancedMove::MarkColumn()
{
    const std::optional<TShownCol> Ind = FState.MoveColInd;
    // With no target, or a target scrolled out of view, both arrows hide.
    if (!Ind || !VisibleNormalCol(*Ind)) {
        FHost.HideArrow(arrUp);
        FHost.HideArrow(arrDown);
        return;
    }
    const plat::TRect R = FHost.CellRect(*Ind, TShownRow(0));
    // Landing before the moved column marks the target's left edge, set back by ColArrowOfsPx;
    // landing at or after it marks the right edge. So moving column 5 onto column 2 marks column
    // 2's left side.
    const bool BeforeMoved = FState.MoveCol && *Ind < *FState.MoveCol;
    const int EdgeX = BeforeMoved ? R.Left - ColArrowOfsPx : R.Right;
    // The up arrow sits below the header cell and the down arrow above it, both on the same edge
    // x.
    FHost.PlaceArrow(arrUp, FHost.ClientToScreen({EdgeX, R.Bottom}));
    FHost.PlaceArrow(arrDown, FHost.ClientToScreen({EdgeX, R.Top - ColArrowAbovePx}));
}

void TEnhancedMove::MarkRow()
{
    const std::optional<TShownRow> Ind = FState.MoveRowInd;
    if (!Ind || !VisibleNormalRow(*Ind)) {
        FHost.HideArrow(arrLeft);
        FHost.HideArrow(arrRight);
        return;
    }
    const plat::TRect First = FHost.CellRect(TShownCol(0), *Ind);
    // The right arrow goes past the last visible column in this row. If that rectangle is empty,
    // it falls back to the first cell's right edge.
    const plat::TRect Last = FHost.CellRect(FHost.LeftCol() + (FHost.VisibleColCount() - 1), *Ind);
    const bool BeforeMoved = FState.MoveRow && *Ind < *FState.MoveRow;
    // Before the moved row the arrows mark the target's top, raised by RowArrowOfsPx; otherwise
    // they mark its bottom.
    const int EdgeY = BeforeMoved ? First.Top - RowArrowOfsPx : First.Top + First.Height();
    FHost.PlaceArrow(arrLeft, FHost.ClientToScreen({First.Left - RowArrowLeftPx, EdgeY}));
    FHost.PlaceArrow(arrRight, FHost.ClientToScreen({Last.IsEmpty() ? First.Right : Last.Right, EdgeY}));
}

bool TEnhancedMove::AutoScroll(int X, int Y)
{
    const int LinePx = FHost.GridLineWidth();
    bool Alive = true;
    if (FHost.GridState() == plat::gsColMoving) {
        // When all normal columns fit, there is nothing to scroll.
        if (FHost.ColCount() - FHost.FixedCols() <= FHost.VisibleColCount())
            return true;
        int FixedPx = 0;
        // FixedPx is the width of the fixed band, grid lines included. For example, two fixed
        // columns of 64 px with 1 px lines give 130.
        for (TShownCol C(0); C.Index() < FHost.FixedCols(); ++C)
            FixedPx += FHost.ColWidth(C) + LinePx;
        const TShownCol LeftCol = FHost.LeftCol();
        // Scrolls one column per step. It scrolls back while the pointer is over the fixed band
        // and LeftCol is past the first normal column. It scrolls forward while the pointer is
        // right of the client area and columns remain beyond the visible ones.
        if (X < FixedPx && LeftCol.Index() > FHost.FixedCols())
            Alive = FHost.SetLeftCol(LeftCol - 1);
        else if (X > FHost.ClientWidth() && LeftCol.Index() + FHost.VisibleColCount() < FHost.ColCount())
            Alive = FHost.SetLeftCol(LeftCol + 1);
        else
            return true;
    } else {
        int FixedPx = 0;
        for (TShownRow R(0); R.Index() < FHost.FixedRows(); ++R)
            FixedPx += FHost.RowHeight(R) + LinePx;
        const TShownRow TopRow = FHost.TopRow();
        // Same as for columns: one row per step, back over the fixed rows, forward below the
        // client area.
        if (Y < FixedPx && TopRow.Index() > FHost.FixedRows())
            Alive = FHost.SetTopRow(TopRow - 1);
        else if (Y > FHost.ClientHeight() && TopRow.Index() + FHost.VisibleRowCount() < FHost.RowCount())
            Alive = FHost.SetTopRow(TopRow + 1);
        else
            return true;
    }
    // Repaints only if the grid survived the scroll.
    if (Alive)
        FHost.InvalidateGrid();
    return Alive;
}

}  // namespace skelda::grid
