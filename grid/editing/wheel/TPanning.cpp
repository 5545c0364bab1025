/*
 * Runs middle-button panning over a grid through TWheelHost, keeping its progress in the shared
 * TPanState. Start saves the screen cursor and the hint setting, takes the capture and starts the
 * pan timer. Each Tick compares the pointer with the origin, pulls the current cell into the
 * normal area, then either scrolls the view or moves the current cell by one line per axis, as the
 * wheel action says. End puts back what Start saved. The origin mark is erased before anything
 * scrolls, because the grid would carry it along with the cells.
 */
#include "grid/editing/wheel/TPanning.h"

#include "grid/controls/GridCursors.h"
#include "grid/settings/TMouseActions.h"

namespace skelda::grid {

bool TPanning::Start(plat::TPoint At)
{
    const TPanAxes Axes = FHost.PanAxes();
    // Start refuses when panning already runs, when the window gets no wheel messages, when both
    // axes are off, or when every row is fixed (RowCount 1 with FixedRows 1).
    if (FState.Active || !FHost.HasWheel() || (!Axes.Vertical && !Axes.Horizontal) ||
        FHost.RowCount() <= FHost.FixedRows())
        return false;
    // The cursor is saved before it is replaced, so that End can put back the one the user had.
    FState.PrevCursor = FHost.ScreenCursor();
    FHost.SetScreenCursor(crPanOrigin);
    FState.Active = true;
    FHost.StartPanTimer();
    FState.Origin = At;
    FHost.HoldCapture(true);
    FState.PrevHintsShown = FHost.HintsShown();
    FHost.ShowHints(false);
    // The mark's shape comes from the current axes; Tick redraws it after every move.
    FHost.DrawPanMark(Mark(), FState.Origin);
    return true;
}

void TPanning::End()
{
    if (!FState.Active)
        return;
    // First, so that the capture's loss, which ends panning too, finds nothing left to do.
    FState.Active = false;
    FHost.HoldCapture(false);
    FHost.KillPanTimer();
    FHost.SetScreenCursor(FState.PrevCursor);
    FHost.ShowHints(FState.PrevHintsShown);
    FHost.ErasePanMark(FState.Origin);
}

bool TPanning::Tick(plat::TGridRect Remembered)
{
    const TPanAxes Axes = FHost.PanAxes();
    // With panning inactive or both axes off, a tick moves nothing and answers true.
    if (!FState.Active || (!Axes.Vertical && !Axes.Horizontal))
        return true;
    const TDirection D = DirectionOf(FHost.PointerPos(), FState.Origin, Axes);
    if (!IntoNormalArea())
        return false;
    // The selection check may have ended panning (a message box takes the capture).
    if (!FState.Active)
        return true;
    // waScroll moves the view and leaves the current cell alone; any other wheel action moves the
    // current cell one line per axis.
    const bool Alive = FHost.MouseActions().GetWheelAction() == waScroll ? Scroll(D) : MoveSelection(D);
    if (!Alive)
        return false;
    // A handler of the move may have ended panning (a message box takes the capture).
    if (!FState.Active)
        return true;
    FHost.SetScreenCursor(CursorOf(D));
    FHost.DrawPanMark(Mark(), FState.Origin);
    const plat::TGridRect Sel = FHost.Selection();
    // Only a selection that differs from the one before the message is reported, and the report's
    // answer becomes the tick's answer.
    if (Sel != Remembered)
        return FHost.NotifySelectionChanged(Sel);
    return true;
}

TPanning::TDirection TPanning::DirectionOf(plat::TPoint Pointer, plat::TPoint Origin, TPanAxes Axes)
{
    TDirection D;
    if (Axes.Vertical)
        D.V = Pointer.Y < Origin.Y - DeadZonePx ? -1 : Pointer.Y > Origin.Y + DeadZonePx ? 1 : 0;
    if (Axes.Horizontal)
        D.H = Pointer.X > Origin.X + DeadZonePx ? 1 : Pointer.X < Origin.X - DeadZonePx ? -1 : 0;
    return D;
}

plat::TCursor TPanning::CursorOf(TDirection D)
{
    // Rows: up, none, down; columns: left, none, right.
    static constexpr plat::TCursor Cursors[3][3] = {{crPanUpLeft, crPanUp, crPanUpRight},
                                                    {crPanLeft, crPanOrigin, crPanRight},
                                                    {crPanDownLeft, crPanDown, crPanDownRight}};
    // V and H are each -1, 0 or 1, so adding 1 indexes the 3x3 table; V -1 with H 1 picks
    // crPanUpRight.
    return Cursors[D.V + 1][D.H + 1];
}

TPanMark TPanning::Mark() const
{
    const TPanAxes Axes = FHost.PanAxes();
    if (Axes.Vertical && Axes.Horizontal)
        return TPanMark::Both;
    // Only horizontal-only panning draws the horizontal mark; every other case draws the vertical
    // one.
    return Axes.Horizontal ? TPanMark::Horizontal : TPanMark::Vertical;
}

bool TPanning::IntoNormalArea()
{
    // The normal area leaves out the fixed lines at the start and the footers and right fixed
    // columns at the end: RowCount 10, FixedRows 1 and FixedFooters 2 give rows 1 to 7.
    const TShownRow FirstRow(FHost.FixedRows());
    const TShownRow LastRow(FHost.RowCount() - FHost.FixedFooters() - 1);
    const TShownCol FirstCol(FHost.FixedCols());
    const TShownCol LastCol(FHost.ColCount() - FHost.FixedRightCols() - 1);
    if (FHost.CurrentRow() < FirstRow && !FHost.SetRow(FirstRow))
        return false;
    // The LastRow >= FirstRow test stops a grid with no normal rows from pulling the cell back
    // onto a fixed row.
    if (FHost.CurrentRow() > LastRow && LastRow >= FirstRow && !FHost.SetRow(LastRow))
        return false;
    if (FHost.CurrentCol() < FirstCol && !FHost.SetCol(FirstCol))
        return false;
    if (FHost.CurrentCol() > LastCol && LastCol >= FirstCol && !FHost.SetCol(LastCol))
        return false;
    return true;
}

bool TPanning::Scroll(TDirection D)
{
    const TShownCol LeftCol = FHost.LeftCol();
    const TShownRow TopRow = FHost.TopRow();
    // Each axis scrolls one line only while the view has room: left stops at the first normal
    // column, right at ColCount - VisibleColCount.
    if (D.H < 0 && LeftCol.Index() > FHost.FixedCols() && !ScrollTo(LeftCol - 1))
        return false;
    if (D.H > 0 && LeftCol.Index() < FHost.ColCount() - FHost.VisibleColCount() && !ScrollTo(LeftCol + 1))
        return false;
    if (D.V < 0 && TopRow.Index() > FHost.FixedRows() && !ScrollTo(TopRow - 1))
        return false;
    // Scrolling down comes last, so its test is the answer: no downward move, or a view already at
    // its last top row, counts as alive.
    return D.V <= 0 || TopRow.Index() >= FHost.RowCount() - FHost.VisibleRowCount() || ScrollTo(TopRow + 1);
}

// Each step takes the mark away first: the grid scrolls it along with the cells.
bool TPanning::ScrollTo(TShownCol ALeftCol)
{
    FHost.ErasePanMark(FState.Origin);
    return FHost.SetLeftCol(ALeftCol);
}

bool TPanning::ScrollTo(TShownRow ATopRow)
{
    FHost.ErasePanMark(FState.Origin);
    return FHost.SetTopRow(ATopRow);
}

bool TPanning::MoveSelection(TDirection D)
{
    TShownCol NewCol = FHost.CurrentCol();
    TShownRow NewRow = FHost.CurrentRow();
    // Moves stop at the last normal line: with ColCount 8 and FixedRightCols 1, moving right stops
    // at column 6.
    if (D.H < 0 && NewCol.Index() > FHost.FixedCols())
        --NewCol;
    if (D.H > 0 && NewCol.Index() < FHost.ColCount() - FHost.FixedRightCols() - 1)
        ++NewCol;
    if (D.V < 0 && NewRow.Index() > FHost.FixedRows())
        --NewRow;
    if (D.V > 0 && NewRow.Index() < FHost.RowCount() - FHost.FixedFooters() - 1)
        ++NewRow;
    // The grid scrolls to the new cell and would carry the mark along.
    if (!Shows(NewCol) || !Shows(NewRow))
        FHost.ErasePanMark(FState.Origin);
    // Only an axis whose line changed calls its setter.
    if (NewCol != FHost.CurrentCol() && !FHost.SetCol(NewCol))
        return false;
    if (NewRow != FHost.CurrentRow() && !FHost.SetRow(NewRow))
        return false;
    return true;
}

bool TPanning::Shows(TShownCol ACol) const
{
    const TShownCol LeftCol = FHost.LeftCol();
    // Fixed columns always show; a scrolled column shows from LeftCol through LeftCol +
    // VisibleColCount - 1.
    return ACol.Index() < FHost.FixedCols() || (ACol >= LeftCol && ACol < LeftCol + FHost.VisibleColCount());
}

bool TPanning::Shows(TShownRow ARow) const
{
    const TShownRow TopRow = FHost.TopRow();
    return ARow.Index() < FHost.FixedRows() || (ARow >= TopRow && ARow < TopRow + FHost.VisibleRowCount());
}

}  // namespace skelda::grid
