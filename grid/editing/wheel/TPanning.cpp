#include "grid/editing/wheel/TPanning.h"

#include "grid/controls/GridCursors.h"
#include "grid/settings/TMouseActions.h"

namespace skelda::grid {

bool TPanning::Start(plat::TPoint At)
{
    const TPanAxes Axes = FHost.PanAxes();
    if (FState.Active || !FHost.HasWheel() || (!Axes.Vertical && !Axes.Horizontal) ||
        FHost.RowCount() <= FHost.FixedRows())
        return false;
    FState.PrevCursor = FHost.ScreenCursor();
    FHost.SetScreenCursor(crPanOrigin);
    FState.Active = true;
    FHost.StartPanTimer();
    FState.Origin = At;
    FHost.HoldCapture(true);
    FState.PrevHintsShown = FHost.HintsShown();
    FHost.ShowHints(false);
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
    if (!FState.Active || (!Axes.Vertical && !Axes.Horizontal))
        return true;
    const TDirection D = DirectionOf(FHost.PointerPos(), FState.Origin, Axes);
    if (!IntoNormalArea())
        return false;
    // The selection check may have ended panning (a message box takes the capture).
    if (!FState.Active)
        return true;
    const bool Alive = FHost.MouseActions().GetWheelAction() == waScroll ? Scroll(D) : MoveSelection(D);
    if (!Alive)
        return false;
    // A handler of the move may have ended panning (a message box takes the capture).
    if (!FState.Active)
        return true;
    FHost.SetScreenCursor(CursorOf(D));
    FHost.DrawPanMark(Mark(), FState.Origin);
    const plat::TGridRect Sel = FHost.Selection();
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
    return Cursors[D.V + 1][D.H + 1];
}

TPanMark TPanning::Mark() const
{
    const TPanAxes Axes = FHost.PanAxes();
    if (Axes.Vertical && Axes.Horizontal)
        return TPanMark::Both;
    return Axes.Horizontal ? TPanMark::Horizontal : TPanMark::Vertical;
}

bool TPanning::IntoNormalArea()
{
    const int LastRow = FHost.RowCount() - FHost.FixedFooters() - 1;
    const int LastCol = FHost.ColCount() - FHost.FixedRightCols() - 1;
    if (FHost.CurrentRow().Index() < FHost.FixedRows() && !FHost.SetRow(TShownRow(FHost.FixedRows())))
        return false;
    if (FHost.CurrentRow().Index() > LastRow && LastRow >= FHost.FixedRows() && !FHost.SetRow(TShownRow(LastRow)))
        return false;
    if (FHost.CurrentCol().Index() < FHost.FixedCols() && !FHost.SetCol(TShownCol(FHost.FixedCols())))
        return false;
    if (FHost.CurrentCol().Index() > LastCol && LastCol >= FHost.FixedCols() && !FHost.SetCol(TShownCol(LastCol)))
        return false;
    return true;
}

bool TPanning::Scroll(TDirection D)
{
    const auto Step = [this](bool Horizontal, int Delta) {
        FHost.ErasePanMark(FState.Origin);
        return Horizontal ? FHost.MoveLeftCol(FHost.LeftCol().Index() + Delta)
                          : FHost.MoveTopRow(FHost.TopRow().Index() + Delta);
    };
    if (D.H < 0 && FHost.LeftCol().Index() > FHost.FixedCols() && !Step(true, -1))
        return false;
    if (D.H > 0 && FHost.LeftCol().Index() < FHost.ColCount() - FHost.VisibleColCount() && !Step(true, 1))
        return false;
    if (D.V < 0 && FHost.TopRow().Index() > FHost.FixedRows() && !Step(false, -1))
        return false;
    return D.V <= 0 || FHost.TopRow().Index() >= FHost.RowCount() - FHost.VisibleRowCount() || Step(false, 1);
}

bool TPanning::MoveSelection(TDirection D)
{
    int NewCol = FHost.CurrentCol().Index();
    int NewRow = FHost.CurrentRow().Index();
    if (D.H < 0 && NewCol > FHost.FixedCols())
        --NewCol;
    if (D.H > 0 && NewCol < FHost.ColCount() - FHost.FixedRightCols() - 1)
        ++NewCol;
    if (D.V < 0 && NewRow > FHost.FixedRows())
        --NewRow;
    if (D.V > 0 && NewRow < FHost.RowCount() - FHost.FixedFooters() - 1)
        ++NewRow;
    const bool ColShows = NewCol < FHost.FixedCols() || (NewCol >= FHost.LeftCol().Index() &&
                                                         NewCol < FHost.LeftCol().Index() + FHost.VisibleColCount());
    const bool RowShows = NewRow < FHost.FixedRows() || (NewRow >= FHost.TopRow().Index() &&
                                                         NewRow < FHost.TopRow().Index() + FHost.VisibleRowCount());
    // The grid scrolls to the new cell and would carry the mark along.
    if (!ColShows || !RowShows)
        FHost.ErasePanMark(FState.Origin);
    if (NewCol != FHost.CurrentCol().Index() && !FHost.SetCol(TShownCol(NewCol)))
        return false;
    if (NewRow != FHost.CurrentRow().Index() && !FHost.SetRow(TShownRow(NewRow)))
        return false;
    return true;
}

}  // namespace skelda::grid
