/*
 * Handles each pointer move over the grid as a fixed chain of steps against the host and the
 * shared TMouseState: hover tracking, whole-row and whole-column selection drags with edge
 * scrolling, feedback of fixed-line sizing, the selection grip, drags out, line moves, the select
 * mode, links and hints, then the library's own move handling and the sizing events. Any step that
 * fires an owner event answers whether the grid still lives, and MouseMove returns at once on
 * false, so no later step touches a freed grid. The press handling fills the state fields read
 * here (MouseSelectFromRow, ClickedCell, ClickPosDX, SizingFixed, MoveCol), and MouseLeave,
 * CursorChanged and ResetFixedCellHighlight reset parts of it.
 */
#include "grid/editing/mouse/TMouseMovement.h"

#include "grid/editing/mouse/FixedEdges.h"
#include "grid/editing/mouse/SelectModeChoice.h"
#include "grid/editing/mouse/SelectionGrip.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "foundation/text/LinkTexts.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {
// How close to the bottom edge a row selection drag scrolls down.
constexpr int ScrollZonePx = 4;

// With Navigation.KeepHorizScroll a held button keeps the left column of its press, unless a
// column is being moved: put back after the library's handling, also when that raises.
class TKeptLeftCol {
public:
    // Holds only references. The guard lives in a block inside MouseMove, so the host and the
    // state both outlive it.
    TKeptLeftCol(TMouseMoveHost& AHost, const TMouseState& AState) : FHost(AHost), FState(AState) {}
    TKeptLeftCol(const TKeptLeftCol&) = delete;
    TKeptLeftCol& operator=(const TKeptLeftCol&) = delete;
    // Runs Restore only when neither Restore nor Dismiss ran, which happens only when the
    // library's handling left by an exception. Swallowing Restore's own exception keeps a second
    // exception from escaping during unwinding.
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
        // Cleared first, so the destructor never repeats the restore, even when this call raises.
        FPending = false;
        const std::optional<TShownCol> Kept = FState.OldKeepLeftCol;
        // The column goes back only when all of these hold: KeepHorizScroll is on, the button is
        // still held from the press, no column is being moved, the press recorded a left column,
        // and the library scrolled away from it.
        if (FHost.Navigation().GetKeepHorizScroll() && FState.MouseKeepDown && FHost.GridState() != plat::gsColMoving &&
            Kept && FHost.LeftCol() != *Kept)
            FHost.RestoreLeftCol(*Kept);
    }

private:
    TMouseMoveHost& FHost;
    const TMouseState& FState;
    bool FPending = true;
};
}  // namespace

// The hover, drag and enhanced-move helpers get the same host and state references, so what one
// records in the state the others and this class read.
TMouseMovement::TMouseMovement(TMouseMoveHost& AHost, TMouseState& AState)
    : FHost(AHost), FState(AState), FHover(AHost, AState), FOleDrag(AHost, AState), FEnhancedMove(AHost, AState)
{
}

std::string TMouseMovement::SizingHintText(bool AColumn, int SizePx)
{
    // For example, SizingHintText(true, 120) gives "cw=<b>120</b>", mini-HTML with the number in
    // bold, and SizingHintText(false, 24) gives "rh=<b>24</b>".
    return std::string(AColumn ? "cw=<b>" : "rh=<b>") + std::to_string(SizePx) + "</b>";
}

void TMouseMovement::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // Dragging from a press selects a range instead of editing.
    plat::TGridOptions Options = FHost.Options();
    // This applies only while a press is being dragged, with RangeSelectAndEdit on, goEditing set
    // and no editor open. A false answer from SetOptions means the grid is gone.
    if (FState.MouseDownMove && FHost.MouseActions().GetRangeSelectAndEdit() && Options.Contains(plat::goEditing) &&
        !FHost.EditMode() && !FHost.SetOptions(Options.Exclude(plat::goEditing)))
        return;
    // Kept for the end of the move, where SelectionChanged fires only when the selection differs
    // from it.
    const plat::TGridRect Before = FHost.Selection();
    bool CursorChosen = false;
    bool ScrolledUp = false;
    // Each selecting move starts SizeSelection from the current selection, so SelectRows and
    // SelectCols invalidate only the lines between it and the new range.
    if (FHost.GridState() == plat::gsSelecting && FHost.SelectionRectangle())
        FState.SizeSelection = Before;

    // Empty when the point lies over no cell; every step below checks for that.
    const std::optional<TShownCell> Cell = FHost.MouseToCell(X, Y);
    FHover.Follow(Cell, X, Y);
    // False only when scrolling towards the pointer freed the grid.
    if (!SelectionDrags(Cell, Y, ScrolledUp))
        return;
    FixedSizing(Cell, X, Y);
    // Worked out once and passed both to the drag-out step and to ChooseSelectMode, so the two
    // steps agree about the grip.
    const bool OverGrip = GripHover(X, Y);
    if (!FOleDrag.Follow(Cell, X, Y, OverGrip))
        return;

    // At design time, line moves and the select-mode choice are skipped; links and hints still
    // run.
    if (!FHost.Designing()) {
        if (!LineMoves(Cell, X, Y))
            return;
        const TSelectModeChoice Choice = ChooseSelectMode(FHost, Cell, X, Y, OverGrip, ScrolledUp);
        FState.MouseSelectMode = Choice.Mode;
        if (Choice.ChoosesCursor) {
            // InvokedChange tells CursorChanged, which runs after the cursor change, that the grid
            // made the change itself, so the chosen mode stays.
            CursorChosen = true;
            FState.InvokedChange = true;
        }
    }
    // Links may also choose the hand cursor through CursorChosen; a false answer means an anchor
    // event freed the grid.
    if (!Links(Cell, X, Y, CursorChosen))
        return;
    // When no step chose a cursor, the cursor from before goes back. InvokedChange is set first,
    // so the resulting CursorChanged keeps the select mode.
    if (!CursorChosen && FHost.Cursor() != FState.OldCursor) {
        FState.InvokedChange = true;
        FHost.SetCursor(FState.OldCursor);
    }
    Hints(Cell);
    // Under the rectangle look, both the old and the new selected cells are repainted, so the
    // outline leaves its old place.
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
            // The grid is gone: the guard must not touch it.
            Kept.Dismiss();
            return;
        }
        // On the normal path the column goes back here, and the destructor then does nothing.
        Kept.Restore();
    }
    // Fires the sizing events; false means the grid is gone.
    if (!Sizing(X, Y))
        return;
    if (FHost.EnhRowColMove())
        FHost.Update();
    const plat::TGridRect After = FHost.Selection();
    if (After != Before)
        (void)FHost.SelectionChanged(After);
}

// ---- Whole-row and whole-column selection drags ----------------------------------------------

bool TMouseMovement::SelectionDrags(const std::optional<TShownCell>& Cell, int Y, bool& ScrolledUp)
{
    const TMouseActions& Actions = FHost.MouseActions();
    // The press handling sets these anchors when it starts a whole-row or whole-column selection.
    const std::optional<TShownRow> FromRow = FState.MouseSelectFromRow;
    const std::optional<TShownCol> FromCol = FState.MouseSelectFromCol;
    if (FromRow && Actions.GetRowSelect() && FState.MouseSelectMode == msRow) {
        // Only normal rows between the header and the footers extend the range; over a header or a
        // footer the pointer only scrolls.
        if (Cell && Cell->Row.Index() >= FHost.FixedRows() &&
            Cell->Row.Index() < FHost.RowCount() - FHost.FixedFooters())
            SelectRows(*FromRow, Cell->Row);
        // Within 4 pixels of the bottom edge the grid scrolls down one row, but only while rows
        // lie below the visible ones. For example, with TopRow 10, 20 visible rows and 30 rows, 30
        // < 30 fails and nothing scrolls.
        if (Y > FHost.ClientHeight() - ScrollZonePx) {
            if (FHost.TopRow().Index() + FHost.VisibleRowCount() < FHost.RowCount())
                return FHost.SetTopRow(FHost.TopRow() + 1);
        } else if (FHost.FixedRows() > 0 && Y < FHost.RowHeight(TShownRow(0)) &&
                   FHost.TopRow().Index() > FHost.FixedRows()) {
            // Over the first fixed row the grid scrolls up one row, but only while TopRow exceeds
            // FixedRows. For example, with one fixed row TopRow 5 becomes 4. ScrolledUp then
            // reaches ChooseSelectMode.
            ScrolledUp = true;
            return FHost.SetTopRow(FHost.TopRow() - 1);
        }
    } else if (FromCol && Actions.GetColSelect() && FState.MouseSelectMode == msColumn && Cell &&
               Cell->Col.Index() >= FHost.FixedCols()) {
        // Column drags do not scroll; they only follow the pointer over normal columns.
        SelectCols(*FromCol, Cell->Col);
    }
    return true;
}

void TMouseMovement::SelectRows(TShownRow AFrom, TShownRow ARow)
{
    const int From = AFrom.Index();
    const int To = std::max(FHost.FixedRows(), ARow.Index());
    // The rows run between the anchor and the pointer in either order, across every normal column.
    // For example, anchor 8 and pointer 5 give Top 5 and Bottom 8.
    const plat::TGridRect Sel{FHost.FixedCols(), std::min(From, To), FHost.ColCount() - 1, std::max(From, To)};
    FHost.SetSelection(Sel);
    // Without the rectangle look the library paints the selection, and an unchanged range needs
    // nothing.
    if (!FHost.SelectionRectangle() || Sel == FState.SizeSelection)
        return;
    // Repaints the union of the old and new row ranges, clipped to the visible rows. For example,
    // old 5..8, new 5..12 and TopRow 3 with 20 visible rows repaint rows 5 to 12; the loop also
    // stops at RowCount.
    const int First = std::max({std::min(Sel.Top, FState.SizeSelection.Top), FHost.TopRow().Index(), 0});
    const int Last =
        std::min(std::max(Sel.Bottom, FState.SizeSelection.Bottom), FHost.TopRow().Index() + FHost.VisibleRowCount());
    for (int R = First; R <= Last && R < FHost.RowCount(); ++R)
        FHost.InvalidateRow(TShownRow(R));
    // The next move compares against this range.
    FState.SizeSelection = Sel;
}

void TMouseMovement::SelectCols(TShownCol AFrom, TShownCol ACol)
{
    const int From = AFrom.Index();
    const int To = std::max(FHost.FixedCols(), ACol.Index());
    // Spans every normal row, from the first fixed-row boundary to the last row, and the columns
    // between the anchor and the pointer.
    const plat::TGridRect Sel{std::min(From, To), FHost.FixedRows(), std::max(From, To), FHost.RowCount() - 1};
    FHost.SetSelection(Sel);
    if (!FHost.SelectionRectangle() || Sel == FState.SizeSelection)
        return;
    // The same union and clipping as for rows, over the visible columns from LeftCol.
    const int First = std::max({std::min(Sel.Left, FState.SizeSelection.Left), FHost.LeftCol().Index(), 0});
    const int Last =
        std::min(std::max(Sel.Right, FState.SizeSelection.Right), FHost.LeftCol().Index() + FHost.VisibleColCount());
    for (int C = First; C <= Last && C < FHost.ColCount(); ++C)
        FHost.InvalidateCol(TShownCol(C));
    FState.SizeSelection = Sel;
}

// ---- Fixed lines' sizing and the grip ------------------------------------------------------------

void TMouseMovement::FixedSizing(const std::optional<TShownCell>& Cell, int X, int Y)
{
    // SizeFixed and SizeFixedR are worked out again on every move. Each is armed only while the
    // pointer lies on a fixed line's edge (FixedEdgeAt answers a line index from 0 up) and the
    // matching MouseActions switch allows it. The press reads them to start sizing.
    const bool Armable = Cell && !FHost.Designing();
    FState.SizeFixed = false;
    if (Armable && FHost.FixedCols() > 0) {
        if (FixedEdgeAt(
                FHost.FixedCols(), [this](int I) { return FHost.ColWidth(TShownCol(I)); }, X) >= 0)
            FState.SizeFixed = FHost.MouseActions().GetSizeFixedCol();
    }
    // During a fixed column's sizing, the line is drawn at its last place and then at the pointer.
    // The pointer's place is kept for the next move and for the event in Sizing.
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
    // The same for a fixed row's sizing, along Y.
    if (FState.SizingFixedR) {
        FHost.DrawRowSizingLine(FState.SizeFixedY);
        FHost.DrawRowSizingLine(Y);
        FState.SizeFixedY = Y;
    }
}

bool TMouseMovement::GripHover(int X, int Y) const
{
    // The grip exists only with both the selection resizer and the rectangle look.
    if (!FHost.SelectionResizer() || !FHost.SelectionRectangle())
        return false;
    const plat::TGridRect Sel = FHost.Selection();
    // The grip sits at the selection's bottom-right cell, which InSelectionGrip mirrors for
    // right-to-left grids.
    return InSelectionGrip(FHost.CellRect(TShownCol(Sel.Right), TShownRow(Sel.Bottom)), FHost.RightToLeft(), {X, Y});
}

// ---- Moves of lines ------------------------------------------------------------------------------

bool TMouseMovement::LineMoves(const std::optional<TShownCell>& Cell, int X, int Y)
{
    bool Allow = true;
    switch (FHost.GridState()) {
    // The sizing states only note that a column or a row was sized during this press.
    case plat::gsColSizing:
        FState.ColSized = true;
        break;
    case plat::gsRowSizing:
        FState.RowSized = true;
        break;
    case plat::gsColMoving:
        // The move event hears the column the press took in the header; false means the grid is
        // gone.
        if (!FHost.ColumnMove(FState.MoveCol, Allow))
            return false;
        break;
    case plat::gsRowMoving:
        if (!FHost.RowMove(FState.MoveRow, Allow))
            return false;
        break;
    default:
        break;
    }
    // When the owner refuses the move, the grid drops back to the normal state, and the chain goes
    // on because the grid lives.
    if (!Allow) {
        FHost.SetGridState(plat::gsNormal);
        return true;
    }
    // Where the enhanced move applies, it takes over the feedback and answers whether the grid
    // lives.
    if (FEnhancedMove.Applies(X, Y))
        return FEnhancedMove.Follow(Cell, X, Y);
    return true;
}

// ---- Links -----------------------------------------------------------------------------------------

void TMouseMovement::LinkCursor()
{
    // Leaves InvokedChange alone when the hand is already shown, because then no cursor change
    // follows.
    if (FHost.Cursor() == plat::crHandPoint)
        return;
    FState.InvokedChange = true;
    FHost.SetCursor(plat::crHandPoint);
}

bool TMouseMovement::Links(const std::optional<TShownCell>& Cell, int X, int Y, bool& CursorChosen)
{
    // Points beyond the client area, reached while the pointer is captured, are not link-tested.
    if (!Cell || X >= FHost.ClientWidth() || Y >= FHost.ClientHeight())
        return true;
    const TLinkHit Hit = FHost.LinkAt(Cell->Col, Cell->Row, X, Y);
    // Plain text gets the hand cursor only when the whole text is a URL and URLShow is on, and any
    // underline left from an HTML link goes.
    if (!Hit.Html) {
        if (FHost.URLShow() && IsURL(FHost.CellText(Cell->Col, Cell->Row))) {
            CursorChosen = true;
            LinkCursor();
        }
        if (FHost.URLUnderlineOnHover() && (FHost.HoverLink() != -1 || FHost.HoverCell()))
            FHost.SetHoverLink(std::nullopt, -1);
    } else if (FHost.URLUnderlineOnHover() && (FHost.HoverCell() != Cell || FHost.HoverLink() != Hit.LinkIndex)) {
        // Underlines the link under the pointer only when the cell or the link index differs from
        // the one shown.
        FHost.SetHoverLink(Cell, Hit.LinkIndex);
    }
    if (Hit.Anchor.empty()) {
        // Also a plain cell ends the link it was entered from.
        if (FState.Anchor.empty())
            return true;
        // Cleared before the event, so a handler that moves the pointer again sees no anchor.
        FState.Anchor.clear();
        return FHost.AnchorExit(Cell->Row, Cell->Col, std::string());
    }
    // The link's own title is the hint; only without one is OnAnchorHint asked.
    std::string Hint = Hit.Title;
    if (Hint.empty() && !FHost.AnchorHint(Cell->Row, Cell->Col, Hint))
        return false;
    // A changed hint cancels the one showing, so the new text can appear.
    if (Hint != FState.LastAnchorHint) {
        FState.LastAnchorHint = Hint;
        FHost.CancelHint();
    }
    CursorChosen = true;
    LinkCursor();
    // The enter event fires once per anchor, not on every move over it.
    if (Hit.Anchor == FState.Anchor)
        return true;
    FState.Anchor = Hit.Anchor;
    return FHost.AnchorEnter(Cell->Row, Cell->Col, Hit.Anchor);
}

// ---- Hints and sizing ---------------------------------------------------------------------------------

void TMouseMovement::Hints(const std::optional<TShownCell>& Cell)
{
    // The hint is tied to the cell it was shown for; moving to another cell or off the cells
    // cancels it.
    if (FState.LastHintPos && FState.LastHintPos != Cell) {
        FHost.CancelHint();
        FState.LastHintPos.reset();
    }
    // The balloon's cell is the grid's public point, (-1, -1) for none.
    const plat::TPoint Here = Cell ? plat::TPoint{Cell->Col.Index(), Cell->Row.Index()} : plat::TPoint{-1, -1};
    // The same for the balloon, compared in the grid's column and row numbers.
    if (FHost.BalloonEnabled() && FState.LastBalloonPos != plat::TPoint{-1, -1} && FState.LastBalloonPos != Here) {
        FHost.PopBalloon();
        FState.LastBalloonPos = {-1, -1};
    }
}

// The column (row) whose edge the press took: the one up and left of the press point, else the
// last.
std::optional<TShownCol> TMouseMovement::ClickedCol() const
{
    // Only the press sets ClickedCell, so without a press both answers are empty.
    return FState.ClickedCell ? std::optional(FState.ClickedCell->Col) : std::nullopt;
}

std::optional<TShownRow> TMouseMovement::ClickedRow() const
{
    return FState.ClickedCell ? std::optional(FState.ClickedCell->Row) : std::nullopt;
}

int TMouseMovement::NewColWidth(int X) const
{
    // Without a clicked cell, the last column is taken.
    const TShownCol ACol = ClickedCol().value_or(TShownCol(FHost.ColCount() - 1));
    // A column's left edge is the same in every row, so the first fixed row or, without fixed
    // rows, the top row gives it.
    const TShownRow HeaderRow = FHost.FixedRows() > 0 ? TShownRow(0) : FHost.TopRow();
    // ClickPosDX holds how far right of the clicked column's right edge the press fell, so the
    // width tracks the edge and not the pointer. For example, Left 100 and Right 180 with the
    // press at 182 give a DX of 2, and the pointer at 212 gives 212 - 100 - 2 = 110.
    return X - FHost.CellRect(ACol, HeaderRow).Left - FState.ClickPosDX;
}

int TMouseMovement::NewRowHeight(int Y) const
{
    // Mirrors NewColWidth along Y with ClickPosDY, taking the last row without a clicked row.
    const TShownRow ARow = ClickedRow().value_or(TShownRow(FHost.RowCount() - 1));
    const TShownCol HeaderCol = FHost.FixedCols() > 0 ? TShownCol(0) : FHost.LeftCol();
    return Y - FHost.CellRect(HeaderCol, ARow).Top - FState.ClickPosDY;
}

bool TMouseMovement::Sizing(int X, int Y)
{
    const plat::TGridState State = FHost.GridState();
    // Both the library's own sizing and a fixed line's sizing fire the same event.
    const bool Cols = State == plat::gsColSizing || FState.SizingFixed;
    const bool Rows = State == plat::gsRowSizing || FState.SizingFixedR;
    if (Cols) {
        // A fixed column's sizing names column 0 and the sizing line's place.
        const bool Alive = FState.SizingFixed ? FHost.ColumnSizing(TShownCol(0), FState.SizeFixedX)
                                              : FHost.ColumnSizing(ClickedCol(), NewColWidth(X));
        if (!Alive)
            return false;
    }
    if (Rows) {
        const bool Alive = FState.SizingFixedR ? FHost.RowSizing(TShownRow(0), FState.SizeFixedY)
                                               : FHost.RowSizing(ClickedRow(), NewRowHeight(Y));
        if (!Alive)
            return false;
    }
    // The hint shows only at design time or with HintShowSizing.
    if (!(Cols || Rows) || !(FHost.Designing() || FHost.HintShowSizing()))
        return true;
    std::string Text;
    // A fixed line's sizing shows the line's place, checked before the library's sizing states.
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
    // Leaving the grid drops the select mode and any armed fixed-line sizing, so the next entry
    // starts clean.
    FState.MouseSelectMode = msNormal;
    FState.SizeFixed = false;
    FState.SizeFixedR = false;
    FHover.Leave();
}

void TMouseMovement::CursorChanged()
{
    // Without InvokedChange, the cursor was changed from outside, so the select mode the cursor
    // showed no longer holds.
    if (!FState.InvokedChange)
        FState.MouseSelectMode = msNormal;
    FState.InvokedChange = false;
}

void TMouseMovement::ResetFixedCellHighlight()
{
    // The fixed-sizing arms and the header highlight go, and NoMouseLeave, set while a drop-down
    // button is pressed, is cleared.
    FState.SizeFixed = false;
    FState.SizeFixedR = false;
    FState.NoMouseLeave = false;
    if (FHost.HoverFixedCells() != hfNone && FState.HoverFixedCell)
        FHover.ForgetFixedCell();
}

}  // namespace skelda::grid
