/*
 * Turns left-button presses, moves and releases on a grid into range selection, column or row
 * sizing, or column or row moving, asking the host for geometry and running the host's handlers.
 * Press picks the state: sizing comes first from CalcSizingState, and otherwise the choice depends
 * on where the pressed cell lies. Move and ScrollTick then update the anchor or the mark position,
 * and Release applies the result. Paint draws the sizing line or move mark from MarkRect, which
 * reads the state and positions, so each change invalidates the old rectangle before and the new
 * one after. A host call answering false means the grid may be freed, and the methods then return
 * false at once.
 */
#include "platform/grids/TGridMouseTracker.h"

#include "platform/graphics/TCanvas.h"
#include "platform/grids/TGridAxis.h"
#include "platform/grids/TGridMouseTrackerHost.h"

#include <algorithm>
#include <cstdint>

namespace plat {

const TGridAxis& TGridMouseTracker::Axis() const
{
    // Cols() reads FState, so only column sizing and column moving use the column axis; every
    // other state, gsNormal included, uses the rows.
    return Cols() ? FHost.Cols() : FHost.Rows();
}

int TGridMouseTracker::FirstScrolled() const
{
    const TGridCoord topLeft = FHost.TopLeft();
    return Cols() ? topLeft.X : topLeft.Y;
}

bool TGridMouseTracker::IsScrolledCell(TGridCoord Cell) const
{
    // A cell in a fixed row or fixed column fails, as does (-1, -1) outside the cells.
    return Cell.X >= FHost.Cols().GetFixedCount() && Cell.Y >= FHost.Rows().GetFixedCount();
}

bool TGridMouseTracker::Press(TShiftState Shift, int X, int Y)
{
    TGridState state = gsNormal;
    int index = -1;
    int posPx = 0;
    int ofsPx = 0;
    // False means the owner's say over the sizing line freed the grid, so nothing here may be
    // touched afterwards.
    if (!FHost.CalcSizingState(X, Y, state, index, posPx, ofsPx))
        return false;
    if (state != gsNormal) {
        FState = state;
        FSizingIndex = index;
        FSizingPosPx = posPx;
        FSizingOfsPx = ofsPx;
        // This runs after the fields are set, because MarkRect reads them to place the line.
        InvalidateMark();
        return true;
    }
    const TGridCoord cell = FHost.MouseCoord(X, Y);
    const TGridOptions options = FHost.Options();
    const int fixedCols = FHost.Cols().GetFixedCount();
    const int fixedRows = FHost.Rows().GetFixedCount();
    if (IsScrolledCell(cell)) {
        if (options.Contains(goEditing))
            return FHost.EditCell(cell);
        FState = gsSelecting;
        FHost.StartTimer(ScrollIntervalMs);
        // With Shift the current cell stays and only the anchor moves; a plain press moves both.
        if (!(Shift.Contains(ssShift) ? FHost.MoveAnchor(cell) : FHost.MoveCurrent(cell)))
            return false;
        // A press that SelectCell refused starts no range from the old cell.
        if (!(FHost.Anchor() == cell))
            Stop();
    } else if (options.Contains(goRowMoving) && cell.X >= 0 && cell.X < fixedCols && cell.Y >= fixedRows) {
        StartMoving(gsRowMoving, cell.Y);
    } else if (options.Contains(goColMoving) && cell.Y >= 0 && cell.Y < fixedRows && cell.X >= fixedCols) {
        StartMoving(gsColMoving, cell.X);
    }
    return true;
}

void TGridMouseTracker::StartMoving(TGridState AState, int AIndex)
{
    FState = AState;
    // The target starts at the line itself, so a release without movement finds them equal and
    // moves nothing.
    FMoveIndex = FMovePos = AIndex;
    FHost.StartTimer(ScrollIntervalMs);
    InvalidateMark();
}

bool TGridMouseTracker::Move(int X, int Y)
{
    switch (FState) {
    case gsSelecting: return SelectTo(FHost.MouseCoord(X, Y));
    case gsColSizing:
    // Adding the press's offset keeps the line at the same distance from the pointer as at the
    // press.
    case gsRowSizing: SetMarkPos((Cols() ? X : Y) + FSizingOfsPx); break;
    case gsColMoving:
    case gsRowMoving: SetMarkPos(MoveTargetAt(Cols() ? X : Y)); break;
    default: break;
    }
    return true;
}

bool TGridMouseTracker::Release(int X, int Y)
{
    // The line or mark goes before anything is applied, while the state still says which.
    if (FState != gsNormal) {
        FHost.StopTimer();
        InvalidateMark();
    }
    switch (FState) {
    case gsSelecting: return SelectTo(FHost.MouseCoord(X, Y)) && FHost.UpdateEdit() && FHost.Click();
    case gsColSizing:
    case gsRowSizing: {
        // The size is the line's position minus where the column starts in view: a line at 180
        // over a column starting at 120 gives 60. A line within one pixel of the start changes
        // nothing.
        const std::int64_t sizePx = FSizingPosPx - Axis().ViewPosition(FSizingIndex, FirstScrolled());
        if (sizePx <= 1)
            return true;
        return FState == gsColSizing ? FHost.SetColWidth(FSizingIndex, static_cast<int>(sizePx))
                                     : FHost.SetRowHeight(FSizingIndex, static_cast<int>(sizePx));
    }
    case gsColMoving:
    case gsRowMoving:
        if (FMoveIndex == FMovePos)
            return true;
        return FState == gsColMoving ? FHost.MoveColumn(FMoveIndex, FMovePos) : FHost.MoveRow(FMoveIndex, FMovePos);
    // A press that started nothing still lets the editor follow the current cell.
    default: return FHost.UpdateEdit();
    }
}

void TGridMouseTracker::Cancel()
{
    if (FState != gsNormal)
        Stop();
}

void TGridMouseTracker::Stop()
{
    FHost.StopTimer();
    InvalidateMark();
    // The state is cleared last, because InvalidateMark reads it to find the mark.
    FState = gsNormal;
}

bool TGridMouseTracker::SelectTo(TGridCoord Cell)
{
    // A pointer over fixed cells or outside them leaves the anchor where it was, and the anchor's
    // own cell runs no handler.
    if (!IsScrolledCell(Cell) || Cell == FHost.Anchor())
        return true;
    return FHost.MoveAnchor(Cell);
}

bool TGridMouseTracker::CursorState(TGridState& AState)
{
    AState = FState;
    if (AState != gsNormal)
        return true;
    const TPoint pos = FHost.CursorPos();
    int index = -1;
    int posPx = 0;
    int ofsPx = 0;
    // Only the state and the host's answer matter here; the index and pixels are discarded.
    return FHost.CalcSizingState(pos.X, pos.Y, AState, index, posPx, ofsPx);
}

// ---- Scrolling beyond the edges ---------------------------------------------------------------

void TGridMouseTracker::ScrollTick()
{
    // Sizing and gsNormal never scroll, so a stray tick stops the timer.
    if (FState != gsSelecting && FState != gsColMoving && FState != gsRowMoving) {
        FHost.StopTimer();
        return;
    }
    const TPoint pos = FHost.CursorPos();
    const TRect client = FHost.ClientRect();
    const TGridCoord maxTopLeft = FHost.MaxTopLeft();
    const TGridAxis& cols = FHost.Cols();
    const TGridAxis& rows = FHost.Rows();
    // The cap at the client edge keeps a fixed part wider than the view from passing the clamp's
    // upper bound below.
    const int fixedWidthPx = static_cast<int>(std::min<std::int64_t>(cols.FixedExtentPx(), client.Right));
    const int fixedHeightPx = static_cast<int>(std::min<std::int64_t>(rows.FixedExtentPx(), client.Bottom));
    TGridCoord topLeft = FHost.TopLeft();
    // Column moving scrolls only sideways and row moving only up and down.
    if (FState != gsColMoving) {
        if (pos.Y < fixedHeightPx && topLeft.Y > rows.GetFixedCount())
            --topLeft.Y;
        else if (pos.Y >= client.Bottom && topLeft.Y < maxTopLeft.Y)
            ++topLeft.Y;
    }
    if (FState != gsRowMoving) {
        if (pos.X < fixedWidthPx && topLeft.X > cols.GetFixedCount())
            --topLeft.X;
        else if (pos.X >= client.Right && topLeft.X < maxTopLeft.X)
            ++topLeft.X;
    }
    // False: a scroll handler freed the grid.
    if (!FHost.MoveTopLeft(topLeft))
        return;
    // The pointer is pulled back into the scrolled area, so after a scroll the line beside the
    // edge is selected or targeted. The max keeps the upper bound from falling below the lower.
    const int x = std::clamp(pos.X, fixedWidthPx, std::max(client.Right - 1, fixedWidthPx));
    const int y = std::clamp(pos.Y, fixedHeightPx, std::max(client.Bottom - 1, fixedHeightPx));
    if (FState == gsSelecting)
        SelectTo(FHost.MouseCoord(x, y));
    else
        SetMarkPos(MoveTargetAt(FState == gsColMoving ? x : y));
}

int TGridMouseTracker::MoveTargetAt(int Px) const
{
    const TRect client = FHost.ClientRect();
    const int extentPx = Cols() ? client.Width() : client.Height();
    const TGridAxis& axis = Axis();
    // A negative index means the pointer lies past the last line, which then becomes the target.
    const int index = axis.ViewIndexAt(std::clamp(Px, 0, std::max(extentPx - 1, 0)), FirstScrolled());
    const int last = axis.GetCount() - 1;
    // The target never lands among the fixed lines or past the last one.
    return std::clamp(index < 0 ? last : index, axis.GetFixedCount(), last);
}

// ---- The inverted line and mark ---------------------------------------------------------------

TRect TGridMouseTracker::MarkRect() const
{
    const TRect client = FHost.ClientRect();
    switch (FState) {
    case gsColSizing: return Rect(FSizingPosPx, 0, FSizingPosPx + 1, client.Bottom);
    case gsRowSizing: return Rect(0, FSizingPosPx, client.Right, FSizingPosPx + 1);
    case gsColMoving:
    case gsRowMoving: {
        const int first = FirstScrolled();
        const int edge = FMovePos > FMoveIndex ? FMovePos + 1 : FMovePos;
        // An edge scrolled out before the first scrolled line shows no mark.
        if (edge < first)
            return {};
        const int extentPx = Cols() ? client.Width() : client.Height();
        // The cap puts the mark at the client edge when the edge lies beyond the view.
        const int atPx = static_cast<int>(std::min<std::int64_t>(Axis().ViewPosition(edge, first), extentPx));
        const int fromPx = atPx - MoveMarkWidthPx / 2;
        return Cols() ? Rect(fromPx, 0, fromPx + MoveMarkWidthPx, client.Bottom)
                      : Rect(0, fromPx, client.Right, fromPx + MoveMarkWidthPx);
    }
    default: return {};
    }
}

void TGridMouseTracker::InvalidateMark()
{
    const TRect mark = MarkRect();
    if (!mark.IsEmpty())
        FHost.InvalidateRect(mark);
}

void TGridMouseTracker::SetMarkPos(int Value)
{
    // The reference lets one path update either the sizing line or the move target.
    int& pos = Sizing() ? FSizingPosPx : FMovePos;
    if (Sizing()) {
        const TRect client = FHost.ClientRect();
        const std::int64_t startPx = Axis().ViewPosition(FSizingIndex, FirstScrolled());
        // The line stays between the start of its column (row) and the client edge.
        Value = static_cast<int>(std::clamp<std::int64_t>(Value, startPx, Cols() ? client.Right : client.Bottom));
    }
    if (Value == pos)
        return;
    // The old rectangle is invalidated before the change and the new one after, so both repaint.
    InvalidateMark();
    pos = Value;
    InvalidateMark();
}

void TGridMouseTracker::Paint(TCanvas& ACanvas) const
{
    const TRect mark = MarkRect();
    if (mark.IsEmpty())
        return;
    ACanvas.Pen().SetMode(pmNot);
    ACanvas.Pen().SetWidth(1);
    // A tall mark is drawn as one vertical stroke per pixel column, a wide one as horizontal
    // strokes.
    if (mark.Width() <= mark.Height()) {
        for (int x = mark.Left; x < mark.Right; ++x) {
            ACanvas.MoveTo(x, mark.Top);
            ACanvas.LineTo(x, mark.Bottom);
        }
    } else {
        for (int y = mark.Top; y < mark.Bottom; ++y) {
            ACanvas.MoveTo(mark.Left, y);
            ACanvas.LineTo(mark.Right, y);
        }
    }
    // The pen mode is restored so later painting copies again.
    ACanvas.Pen().SetMode(pmCopy);
}

}  // namespace plat
