#include "grid/editing/mouse/TMouseMovement.h"
#include "grid/editing/mouse/PointedCell.h"

#include "grid/editing/mouse/FixedEdges.h"
#include "grid/editing/mouse/SelectModeChoice.h"
#include "grid/editing/mouse/SelectionGrip.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "foundation/text/LinkTexts.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

namespace {
// How close to the bottom edge a row selection drag scrolls down.
constexpr int ScrollZonePx = 4;

bool Valid(plat::TGridCoord Cell)
{
    return Cell.X >= 0 && Cell.Y >= 0;
}

// With Navigation.KeepHorizScroll a held button keeps the left column of its press, unless a
// column is being moved: put back after the library's handling, also when that raises.
class TKeptLeftCol {
public:
    TKeptLeftCol(TMouseMoveHost& AHost, const TMouseState& AState) : FHost(AHost), FState(AState) {}
    TKeptLeftCol(const TKeptLeftCol&) = delete;
    TKeptLeftCol& operator=(const TKeptLeftCol&) = delete;
    ~TKeptLeftCol()
    {
        if (!FPending)
            return;
        try {
            Restore();
        } catch (...) {
            // The handler's own exception is already on its way.
        }
    }
    // The grid is gone: nothing to put back.
    void Dismiss() { FPending = false; }
    void Restore()
    {
        FPending = false;
        if (FHost.Navigation().GetKeepHorizScroll() && FState.MouseKeepDown && FHost.GridState() != plat::gsColMoving &&
            FState.OldKeepLeftCol >= 0 && FHost.LeftCol().Index() != FState.OldKeepLeftCol)
            FHost.RestoreLeftCol(FState.OldKeepLeftCol);
    }

private:
    TMouseMoveHost& FHost;
    const TMouseState& FState;
    bool FPending = true;
};
}  // namespace

TMouseMovement::TMouseMovement(TMouseMoveHost& AHost, TMouseState& AState)
    : FHost(AHost), FState(AState), FHover(AHost, AState), FOleDrag(AHost, AState), FEnhancedMove(AHost, AState)
{
}

std::string TMouseMovement::SizingHintText(bool AColumn, int SizePx)
{
    return std::string(AColumn ? "cw=<b>" : "rh=<b>") + std::to_string(SizePx) + "</b>";
}

void TMouseMovement::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // Dragging from a press selects a range instead of editing.
    plat::TGridOptions Options = FHost.Options();
    if (FState.MouseDownMove && FHost.MouseActions().GetRangeSelectAndEdit() && Options.Contains(plat::goEditing) &&
        !FHost.EditMode())
        FHost.SetOptions(Options.Exclude(plat::goEditing));
    const plat::TGridRect Before = FHost.Selection();
    bool CursorChosen = false;
    bool ScrolledUp = false;
    if (FHost.GridState() == plat::gsSelecting && FHost.SelectionRectangle())
        FState.SizeSelection = Before;

    const plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    FHover.Follow(Cell, X, Y);
    SelectionDrags(Cell, Y, ScrolledUp);
    FixedSizing(Cell, X, Y);
    const bool OverGrip = GripHover(X, Y);
    if (!FOleDrag.Follow(Cell, X, Y, OverGrip))
        return;

    if (!FHost.Designing()) {
        if (!LineMoves(Cell, X, Y))
            return;
        const TSelectModeChoice Choice = ChooseSelectMode(FHost, Cell, X, Y, OverGrip, ScrolledUp);
        FState.MouseSelectMode = Choice.Mode;
        if (Choice.ChoosesCursor) {
            CursorChosen = true;
            FState.InvokedChange = true;
        }
    }
    if (!Links(Cell, X, Y, CursorChosen))
        return;
    if (!CursorChosen && FHost.Cursor() != FState.OldCursor) {
        FState.InvokedChange = true;
        FHost.SetCursor(FState.OldCursor);
    }
    Hints(Cell);
    if (FHost.GridState() == plat::gsSelecting && FHost.SelectionRectangle()) {
        const plat::TGridRect Sel = FHost.Selection();
        if (Sel != FState.MoveSelection) {
            FHost.InvalidateCellRange(FState.MoveSelection);
            FHost.InvalidateCellRange(Sel);
            FState.MoveSelection = Sel;
        }
    }
    {
        TKeptLeftCol Kept(FHost, FState);
        if (!FHost.InheritedMouseMove(Shift, X, Y)) {
            Kept.Dismiss();
            return;
        }
        Kept.Restore();
    }
    if (!Sizing(X, Y))
        return;
    if (FHost.EnhRowColMove())
        FHost.Update();
    const plat::TGridRect After = FHost.Selection();
    if (After != Before)
        FHost.SelectionChanged(After);
}

// ---- Whole-row and whole-column selection drags ----------------------------------------------

void TMouseMovement::SelectionDrags(plat::TGridCoord Cell, int Y, bool& ScrolledUp)
{
    if (FState.MouseSelectStart < 0)
        return;
    const TMouseActions& Actions = FHost.MouseActions();
    if (Actions.GetRowSelect() && FState.MouseSelectMode == msRow) {
        if (Cell.Y >= FHost.FixedRows() && Cell.Y < FHost.RowCount() - FHost.FixedFooters())
            SelectRows(Cell.Y);
        if (Y > FHost.ClientHeight() - ScrollZonePx) {
            if (FHost.TopRow().Index() + FHost.VisibleRowCount() < FHost.RowCount())
                FHost.SetTopRow(TShownRow(FHost.TopRow().Index() + 1));
        } else if (FHost.FixedRows() > 0 && Y < FHost.RowHeight(TShownRow(0)) &&
                   FHost.TopRow().Index() > FHost.FixedRows()) {
            FHost.SetTopRow(TShownRow(FHost.TopRow().Index() - 1));
            ScrolledUp = true;
        }
    } else if (Actions.GetColSelect() && FState.MouseSelectMode == msColumn && Cell.X >= FHost.FixedCols()) {
        SelectCols(Cell.X);
    }
}

void TMouseMovement::SelectRows(int ARow)
{
    const int To = std::max(FHost.FixedRows(), ARow);
    const plat::TGridRect Sel{FHost.FixedCols(), std::min(FState.MouseSelectStart, To), FHost.ColCount() - 1,
                              std::max(FState.MouseSelectStart, To)};
    FHost.SetSelection(Sel);
    if (!FHost.SelectionRectangle() || Sel == FState.SizeSelection)
        return;
    const int First = std::max({std::min(Sel.Top, FState.SizeSelection.Top), FHost.TopRow().Index(), 0});
    const int Last =
        std::min(std::max(Sel.Bottom, FState.SizeSelection.Bottom), FHost.TopRow().Index() + FHost.VisibleRowCount());
    for (int R = First; R <= Last && R < FHost.RowCount(); ++R)
        FHost.InvalidateRow(TShownRow(R));
    FState.SizeSelection = Sel;
}

void TMouseMovement::SelectCols(int ACol)
{
    const int To = std::max(FHost.FixedCols(), ACol);
    const plat::TGridRect Sel{std::min(FState.MouseSelectStart, To), FHost.FixedRows(),
                              std::max(FState.MouseSelectStart, To), FHost.RowCount() - 1};
    FHost.SetSelection(Sel);
    if (!FHost.SelectionRectangle() || Sel == FState.SizeSelection)
        return;
    const int First = std::max({std::min(Sel.Left, FState.SizeSelection.Left), FHost.LeftCol().Index(), 0});
    const int Last =
        std::min(std::max(Sel.Right, FState.SizeSelection.Right), FHost.LeftCol().Index() + FHost.VisibleColCount());
    for (int C = First; C <= Last && C < FHost.ColCount(); ++C)
        FHost.InvalidateCol(TShownCol(C));
    FState.SizeSelection = Sel;
}

// ---- Fixed lines' sizing and the grip ------------------------------------------------------------

void TMouseMovement::FixedSizing(plat::TGridCoord Cell, int X, int Y)
{
    const bool Armable = Valid(Cell) && !FHost.Designing();
    FState.SizeFixed = false;
    if (Armable && FHost.FixedCols() > 0) {
        if (FixedEdgeAt(
                FHost.FixedCols(), [this](int I) { return FHost.ColWidth(TShownCol(I)); }, X) >= 0)
            FState.SizeFixed = FHost.MouseActions().GetSizeFixedCol();
    }
    if (FState.SizingFixed) {
        FHost.DrawColSizingLine(FState.SizeFixedX);
        FHost.DrawColSizingLine(X);
        FState.SizeFixedX = X;
    }
    FState.SizeFixedR = false;
    if (Armable && FHost.FixedRows() > 0) {
        if (FixedEdgeAt(
                FHost.FixedRows(), [this](int I) { return FHost.RowHeight(TShownRow(I)); }, Y) >= 0)
            FState.SizeFixedR = FHost.MouseActions().GetSizeFixedRow();
    }
    if (FState.SizingFixedR) {
        FHost.DrawRowSizingLine(FState.SizeFixedY);
        FHost.DrawRowSizingLine(Y);
        FState.SizeFixedY = Y;
    }
}

bool TMouseMovement::GripHover(int X, int Y) const
{
    if (!FHost.SelectionResizer() || !FHost.SelectionRectangle())
        return false;
    const plat::TGridRect Sel = FHost.Selection();
    return InSelectionGrip(FHost.CellRect(TShownCol(Sel.Right), TShownRow(Sel.Bottom)), FHost.RightToLeft(), {X, Y});
}

// ---- Moves of lines ------------------------------------------------------------------------------

bool TMouseMovement::LineMoves(plat::TGridCoord Cell, int X, int Y)
{
    bool Allow = true;
    switch (FHost.GridState()) {
    case plat::gsColSizing:
        FState.ColSized = true;
        break;
    case plat::gsRowSizing:
        FState.RowSized = true;
        break;
    case plat::gsColMoving:
        if (!FHost.ColumnMove(FState.MoveCell, Allow))
            return false;
        break;
    case plat::gsRowMoving:
        if (!FHost.RowMove(FState.MoveCell, Allow))
            return false;
        break;
    default:
        break;
    }
    if (!Allow) {
        FHost.SetGridState(plat::gsNormal);
        return true;
    }
    if (FEnhancedMove.Applies(X, Y))
        return FEnhancedMove.Follow(Cell, X, Y);
    return true;
}

// ---- Links -----------------------------------------------------------------------------------------

void TMouseMovement::LinkCursor()
{
    if (FHost.Cursor() == plat::crHandPoint)
        return;
    FState.InvokedChange = true;
    FHost.SetCursor(plat::crHandPoint);
}

bool TMouseMovement::Links(plat::TGridCoord Cell, int X, int Y, bool& CursorChosen)
{
    if (!Valid(Cell) || X >= FHost.ClientWidth() || Y >= FHost.ClientHeight())
        return true;
    const TLinkHit Hit = FHost.LinkAt(Cell.X, Cell.Y, X, Y);
    const plat::TPoint Here{Cell.X, Cell.Y};
    if (!Hit.Html) {
        if (FHost.URLShow() && IsURL(FHost.CellText(TShownCol(Cell.X), TShownRow(Cell.Y)))) {
            CursorChosen = true;
            LinkCursor();
        }
        if (FHost.URLUnderlineOnHover() && (FHost.HoverLink() != -1 || FHost.HoverCell() != plat::TPoint{-1, -1}))
            FHost.SetHoverLink({-1, -1}, -1);
    } else if (FHost.URLUnderlineOnHover() && (FHost.HoverCell() != Here || FHost.HoverLink() != Hit.LinkIndex)) {
        FHost.SetHoverLink(Here, Hit.LinkIndex);
    }
    if (Hit.Anchor.empty()) {
        // Also a plain cell ends the link it was entered from.
        if (FState.Anchor.empty())
            return true;
        FState.Anchor.clear();
        return FHost.AnchorExit(Cell.Y, Cell.X, std::string());
    }
    std::string Hint = Hit.Title;
    if (Hint.empty() && !FHost.AnchorHint(Cell.Y, Cell.X, Hint))
        return false;
    if (Hint != FState.LastAnchorHint) {
        FState.LastAnchorHint = Hint;
        FHost.CancelHint();
    }
    CursorChosen = true;
    LinkCursor();
    if (Hit.Anchor == FState.Anchor)
        return true;
    FState.Anchor = Hit.Anchor;
    return FHost.AnchorEnter(Cell.Y, Cell.X, Hit.Anchor);
}

// ---- Hints and sizing ---------------------------------------------------------------------------------

void TMouseMovement::Hints(plat::TGridCoord Cell)
{
    const plat::TPoint Here{Cell.X, Cell.Y};
    if (FState.LastHintPos && plat::TPoint{FState.LastHintPos->Col.Index(), FState.LastHintPos->Row.Index()} != Here) {
        FHost.CancelHint();
        FState.LastHintPos.reset();
    }
    if (FHost.BalloonEnabled() && FState.LastBalloonPos != plat::TPoint{-1, -1} && FState.LastBalloonPos != Here) {
        FHost.PopBalloon();
        FState.LastBalloonPos = {-1, -1};
    }
}

int TMouseMovement::NewColWidth(int X) const
{
    const int ACol = FState.ColClicked >= 0 ? FState.ColClicked : FHost.ColCount() - 1;
    const int HeaderRow = FHost.FixedRows() > 0 ? 0 : FHost.TopRow().Index();
    return X - FHost.CellRect(TShownCol(ACol), TShownRow(HeaderRow)).Left - FState.ClickPosDX;
}

int TMouseMovement::NewRowHeight(int Y) const
{
    const int ARow = FState.RowClicked >= 0 ? FState.RowClicked : FHost.RowCount() - 1;
    const int HeaderCol = FHost.FixedCols() > 0 ? 0 : FHost.LeftCol().Index();
    return Y - FHost.CellRect(TShownCol(HeaderCol), TShownRow(ARow)).Top - FState.ClickPosDY;
}

bool TMouseMovement::Sizing(int X, int Y)
{
    const plat::TGridState State = FHost.GridState();
    const bool Cols = State == plat::gsColSizing || FState.SizingFixed;
    const bool Rows = State == plat::gsRowSizing || FState.SizingFixedR;
    if (Cols) {
        const bool Alive = FState.SizingFixed ? FHost.ColumnSizing(0, FState.SizeFixedX)
                                              : FHost.ColumnSizing(FState.ColClicked, NewColWidth(X));
        if (!Alive)
            return false;
    }
    if (Rows) {
        const bool Alive = FState.SizingFixedR ? FHost.RowSizing(0, FState.SizeFixedY)
                                               : FHost.RowSizing(FState.RowClicked, NewRowHeight(Y));
        if (!Alive)
            return false;
    }
    if (!(Cols || Rows) || !(FHost.Designing() || FHost.HintShowSizing()))
        return true;
    std::string Text;
    if (FState.SizingFixed)
        Text = SizingHintText(true, FState.SizeFixedX);
    else if (FState.SizingFixedR)
        Text = SizingHintText(false, FState.SizeFixedY);
    else if (State == plat::gsColSizing)
        Text = SizingHintText(true, NewColWidth(X));
    else
        Text = SizingHintText(false, NewRowHeight(Y));
    FHost.ShowSizingHint(Text);
    return true;
}

// ---- Leaving and the cursor ------------------------------------------------------------------------------

void TMouseMovement::MouseLeave()
{
    FState.MouseSelectMode = msNormal;
    FState.SizeFixed = false;
    FState.SizeFixedR = false;
    FHover.Leave();
}

void TMouseMovement::CursorChanged()
{
    if (!FState.InvokedChange)
        FState.MouseSelectMode = msNormal;
    FState.InvokedChange = false;
}

void TMouseMovement::ResetFixedCellHighlight()
{
    FState.SizeFixed = false;
    FState.SizeFixedR = false;
    FState.NoMouseLeave = false;
    if (FHost.HoverFixedCells() != hfNone && (FState.HoverFixedX != -1 || FState.HoverFixedY != -1))
        FHover.ForgetFixedCell();
}

}  // namespace skelda::grid
