/*
 * Finishes mouse actions on a grid: the left and right releases, the right press and the double
 * click, all working through FHost for the grid's queries and events and through FState for the
 * press state shared with the press handling. LButtonUp first clears the press flags, then settles
 * in order any fixed-line sizing, the pushed cell button, OnClick, the selection click, disjunct
 * lines, an enhanced move, the inherited release, the selection resize, checkbox or radio release
 * and finally the header sort. Each step that fires events answers bool, and a false answer ends
 * the handling at once without touching FHost again. MouseUp wraps the library's MouseUp between
 * the filter list, disjunct cell picking and selection-changed notifications.
 */
#include "grid/editing/mouse/TMouseRelease.h"

#include "grid/editing/mouse/CellBlock.h"
#include "grid/editing/mouse/FilterListLayout.h"
#include "grid/editing/mouse/HeaderSortClick.h"
#include "grid/support/OnExit.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TCellSelection.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"

#include <algorithm>
#include <cstdlib>

namespace skelda::grid {

// Only columns between the fixed left and fixed right ones count: with ColCount 10, FixedCols 1
// and FixedRightCols 1 the normal columns are 1 to 8.
bool TMouseRelease::IsNormalCol(TShownCol ACol) const
{
    return ACol.Index() >= FHost.FixedCols() && ACol.Index() <= FHost.ColCount() - FHost.FixedRightCols() - 1;
}

// Rows between the header rows and the footers: with RowCount 20, FixedRows 1 and FixedFooters 2
// the normal rows are 1 to 17.
bool TMouseRelease::IsNormalRow(TShownRow ARow) const
{
    return ARow.Index() >= FHost.FixedRows() && ARow.Index() <= FHost.RowCount() - FHost.FixedFooters() - 1;
}

// The outline keeps its nodes in the first real column, wherever that shows.
bool TMouseRelease::IsNodeColumn(TShownCol ACol) const { return FHost.ToReal(ACol) == TRealCol(0); }

// Only the left fixed columns and the top fixed rows count here; right fixed columns and footers
// do not.
bool TMouseRelease::InFixedLines(TShownCell Cell) const
{
    return Cell.Col.Index() < FHost.FixedCols() || Cell.Row.Index() < FHost.FixedRows();
}

// ---- The left button's release ----------------------------------------------------------------

void TMouseRelease::LButtonUp(int X, int Y, const TInherited& Inherited)
{
    // The press flags are cleared before anything that may stop the handling, so no later return
    // leaves them set.
    FState.MouseDown = false;
    FState.MouseKeepDown = false;
    FState.MouseSelectMode = msNormal;
    // The cell marked while Ctrl was held is repainted once the mark is dropped.
    if (FState.CtrlDown) {
        FState.CtrlDown = false;
        FHost.InvalidateCell(TShownCol(FState.CtrlXY.X), TShownRow(FState.CtrlXY.Y));
    }
    FState.MouseDownMove = false;
    // With the list-view look the header row, and the first column when fixed, are repainted on
    // every release.
    if (FHost.ListViewLook()) {
        FHost.InvalidateRow(TShownRow(0));
        if (FHost.FixedCols() > 0)
            FHost.InvalidateCol(TShownCol(0));
    }
    FState.MouseSelectFromRow.reset();
    FState.MouseSelectFromCol.reset();
    if (!FHost.Designing())
        FHost.HideMoveArrows();
    // The release that ends a drag on a header edge is no click on the header: it never sorts.
    const bool FixedSized = FState.SizingFixed || FState.SizingFixedR;
    // False means an event reported the grid gone.
    if (!EndFixedSizing(X, Y))
        return;
    // A fixed cell drawn pushed by the press is drawn raised again.
    if (FState.FixedCellPushed) {
        FHost.DrawFixedCellRaised(FState.PushedFixedCell);
        FState.FixedCellPushed = false;
    }
    const TCellUnder Cell = FHost.MouseToCell(X, Y);
    // std::exchange clears the pushed button before it is handled, so an early return still leaves
    // no button recorded.
    if (const std::optional<TShownCell> Pushed = std::exchange(FState.PushedCellButton, std::nullopt);
        Pushed && !ReleaseCellButton(X, Y, *Pushed, Cell))
        return;
    FHost.HideSizingHint();
    // A release on a cell's button or expand glyph ends here: no OnClick, selection or sort
    // follows.
    if (OnCellGlyph(X, Y, Cell))
        return;

    // A release in the header while the grid is sizing a column ends that sizing and must not also
    // count as a click.
    const bool HeaderSizing = Cell && Cell->Row.Index() < FHost.FixedRows() &&
                              FHost.Options().Contains(plat::goColSizing) && FHost.GridState() == plat::gsColSizing;
    // OnClick fires for the left or top fixed lines only when the press set DoOnClick; the flag is
    // reset either way.
    const bool ClickFixed = FHost.HasOnClick() && FState.DoOnClick && !HeaderSizing && Cell && InFixedLines(*Cell);
    FState.DoOnClick = false;
    if (ClickFixed && !FHost.FireOnClick())
        return;
    if (FHost.GridState() == plat::gsSelecting || FHost.Dragging()) {
        FHost.SetGridState(plat::gsNormal);
        if (!FHost.Click())
            return;
    }
    // A click the press left marked in SelectionClick is settled now against the released cell.
    if (FState.SelectionClick) {
        FState.SelectionClick = false;
        if (!OleSourceClick(Cell))
            return;
    }
    if (!EndDisjunctLines(Cell))
        return;
    bool Alive = true;
    // Moved tells whether an enhanced row or column move ended; Alive carries whether the grid
    // lived through it.
    const bool Moved = EndEnhancedMove(Cell, Alive);
    if (!Alive || !Inherited())
        return;
    // Left and top fixed cells get their own click event after the inherited release.
    if (Cell && InFixedLines(*Cell) && !FHost.FixedCellClick(Cell->Col, Cell->Row))
        return;
    if (FHost.GridState() == plat::gsSelecting)
        FHost.SetGridState(plat::gsNormal);
    if (!EndSelectionResize())
        return;
    // Outside the cells there is nothing left to do.
    if (!Cell)
        return;
    if (!CellObjectRelease(*Cell))
        return;
    (void)THeaderSortClick(FHost, FState).Run(X, Y, *Cell, Moved || FixedSized);
}

// Each flag pair is cleared whether or not a line was recorded; columns are settled before rows.
bool TMouseRelease::EndFixedSizing(int X, int Y)
{
    if (FState.SizingFixed) {
        FState.SizeFixed = false;
        FState.SizingFixed = false;
        if (const std::optional<TShownCol> Col = FState.SizingFixedCol; Col && !EndFixedColSizing(*Col, X))
            return false;
    }
    if (FState.SizingFixedR) {
        FState.SizeFixedR = false;
        FState.SizingFixedR = false;
        if (const std::optional<TShownRow> Row = FState.SizingFixedRow; Row && !EndFixedRowSizing(*Row, Y))
            return false;
    }
    return true;
}

// A fixed line's edge as the hit test counts it, grid lines and all: its cell's rectangle in a
// line that is always in view. At or before the line's own edge the drag gives no size: the line
// keeps its own.
bool TMouseRelease::EndFixedColSizing(TShownCol ACol, int X)
{
    // X=101 with Left 100 keeps the width; X=160 gives a width of 60.
    const TShownRow InViewRow = FHost.FixedRows() > 0 ? TShownRow(0) : FHost.TopRow();
    const int Left = FHost.CellRect(ACol, InViewRow).Left;
    if (X <= Left + 1)
        return true;
    const int Width = X - Left;
    FHost.SetColWidth(ACol, Width);
    if (!FHost.EndColumnSizing(ACol))
        return false;
    // The owner may change the width in UpdateSizedColumn; it is applied again only when it
    // differs, e.g. 60 becoming 80.
    int Updated = Width;
    if (!FHost.UpdateSizedColumn(ACol, Updated))
        return false;
    if (Updated != Width)
        FHost.SetColWidth(ACol, Updated);
    return true;
}

// Mirrors the column case without the update step: Top 40 and Y=65 give a height of 25.
bool TMouseRelease::EndFixedRowSizing(TShownRow ARow, int Y)
{
    const TShownCol InViewCol = FHost.FixedCols() > 0 ? TShownCol(0) : FHost.LeftCol();
    const int Top = FHost.CellRect(InViewCol, ARow).Top;
    if (Y <= Top + 1)
        return true;
    FHost.SetRowHeight(ARow, Y - Top);
    return FHost.EndRowSizing(ARow);
}

// Answers false only when an event stops the handling; every other path answers true.
bool TMouseRelease::ReleaseCellButton(int X, int Y, TShownCell Pushed, const TCellUnder& Cell)
{
    const TRealCol PushedCol = FHost.ToReal(Pushed.Col);
    // Let go before the events: one of them may free the grid.
    FHost.ReleaseMouseCapture();
    const bool NoDisabledLook = FHost.ControlLook().GetNoDisabledButtonLook();
    // With no cell under the release, or when buttons never look disabled, editing decides;
    // otherwise the pushed cell's own edit query does.
    bool Enabled = true;
    if (!Cell || NoDisabledLook)
        Enabled = FHost.Options().Contains(plat::goEditing);
    else if (!FHost.CellEditQuery(Pushed.Col, Pushed.Row, Enabled))
        return false;
    // A disabled button in a normal cell ends here, neither raised nor clicked.
    if (!Enabled && !NoDisabledLook && !InFixedLines(Pushed))
        return true;
    if (!FHost.IsNode(Pushed.Row))
        FHost.PushButton(Pushed.Col, Pushed.Row, false);
    // A release outside the cells raises the button but clicks nothing.
    if (!Cell)
        return true;
    const TShownCell B = FHost.ShownBase(Cell->Col, Cell->Row);
    const TRealCol BaseCol = FHost.ToReal(B.Col);
    // A fixed row, or a fixed column while FixedAsButtons is set, clicks on release wherever the
    // pointer ended in the cells.
    const bool FixedAsButton =
        (FHost.FixedAsButtons() && Pushed.Col.Index() < FHost.FixedCols()) || Pushed.Row.Index() < FHost.FixedRows();
    // Only the pushed cell's own button or glyph clicks: another cell's under the release does not.
    const bool OnPushed = B == Pushed;
    if ((OnPushed && FHost.HasButton(BaseCol, B.Row) && FHost.ButtonRect(B.Col, B.Row).Contains({X, Y})) ||
        FixedAsButton) {
        if (!FHost.ButtonClick(PushedCol, Pushed.Row))
            return false;
    }
    // The expand glyph's toggle is the last step, so its answer is this function's.
    if (FHost.HasExpand(BaseCol, B.Row) &&
        ((OnPushed && FHost.ExpandRect(BaseCol, B.Row).Contains({X, Y})) || FixedAsButton))
        return FHost.ToggleExpandClick(PushedCol, Pushed.Row);
    return true;
}

// False outside the cells; otherwise whether the point lies in the base cell's button or expand
// rectangle.
bool TMouseRelease::OnCellGlyph(int X, int Y, const TCellUnder& Cell)
{
    if (!Cell)
        return false;
    const TShownCell B = FHost.ShownBase(Cell->Col, Cell->Row);
    const TRealCol BaseCol = FHost.ToReal(B.Col);
    return (FHost.HasButton(BaseCol, B.Row) && FHost.ButtonRect(B.Col, B.Row).Contains({X, Y})) ||
           (FHost.HasExpand(BaseCol, B.Row) && FHost.ExpandRect(BaseCol, B.Row).Contains({X, Y}));
}

// Answers false to end the release also after a Ctrl pick of a row, even though the grid still
// lives.
bool TMouseRelease::OleSourceClick(const TCellUnder& Cell)
{
    if (!Cell || FHost.IsFixed(Cell->Col, Cell->Row))
        return true;
    const TMouseActions& Actions = FHost.MouseActions();
    // With disjunct rows and a drag source, a plain click clears the row picks and goes on; a Ctrl
    // click toggles the row, fires the mouse-up with ssCtrl when the toggle reports success, and
    // stops.
    if (Actions.GetDisjunctRowSelect() && FHost.OleDropSource()) {
        const bool Ctrl = FHost.KeyDown(plat::VK_CONTROL) || Actions.GetDisjunctRowSelectNoCtrl();
        if (!Ctrl) {
            FHost.ClearRowSelect();
        } else {
            if (FHost.SetRowSelect(Cell->Row, !FHost.RowSelect(Cell->Row)))
                (void)FHost.FireMouseUp(plat::mbLeft, plat::TShiftState{plat::ssCtrl}, Cell->Col.Index(),
                                  Cell->Row.Index());
            return false;
        }
    }
    // The indicator of the current row is repainted before and after the new selection, so both
    // the old and the new current row redraw.
    const bool Indicator = FHost.HasRowIndicator() && FHost.FixedCols() > 0;
    if (Indicator)
        FHost.InvalidateCell(TShownCol(0), FHost.CurrentRow());
    const int Row = Cell->Row.Index();
    // With FixedCols 1 and ColCount 6, a release on row 4 selects {1, 4, 5, 4}.
    if (FHost.Options().Contains(plat::goRowSelect))
        FHost.SetSelection({FHost.FixedCols(), Row, FHost.ColCount() - 1, Row});
    else
        FHost.SetSelection(CellBlock(Cell->Col, Cell->Row));
    if (Indicator)
        FHost.InvalidateCell(TShownCol(0), FHost.CurrentRow());
    return true;
}

bool TMouseRelease::EndDisjunctLines(const TCellUnder& Cell)
{
    const TMouseActions& Actions = FHost.MouseActions();
    // A click in the node column on a node row leaves the row picks alone.
    const bool NodeGlyphColumn = Cell && IsNodeColumn(Cell->Col) && FHost.IsNode(Cell->Row);
    if (Actions.GetDisjunctRowSelect() && Cell && !NodeGlyphColumn) {
        // With the mail-style row select, a click in column 0 keeps the block selection
        // unconverted.
        if (!(Cell->Col == TShownCol(0) && Actions.GetHotmailRowSelect()))
            FHost.SelectionToRowSelect();
        if (IsNormalRow(Cell->Row)) {
            // DeselectState set by the press deselects the released row now; it is reset on every
            // path through this block.
            if (FState.DeselectState && !FHost.SetRowSelect(Cell->Row, false))
                return false;
            if (Actions.GetHotmailRowSelect())
                FHost.InvalidateCell(TShownCol(0), TShownRow(0));
        }
        FState.DeselectState = false;
    }
    // Only clicks beside a node, outside the node column, on a node whose GetNodeState is false,
    // select its rows.
    if (Cell && !IsNodeColumn(Cell->Col) && FHost.AutoSelectGroup() && FHost.IsNode(Cell->Row) &&
        !FHost.GetNodeState(Cell->Row) && !SelectNodeSpan(Cell->Row))
        return false;
    if (Actions.GetDisjunctColSelect()) {
        FHost.SelectionToColSelect();
        if (Cell && IsNormalCol(Cell->Col) && FState.DeselectState)
            FHost.SetColSelect(Cell->Col, false);
        FState.DeselectState = false;
    }
    return true;
}

// A click beside an expanded node selects the rows it holds.
bool TMouseRelease::SelectNodeSpan(TShownRow ANodeRow)
{
    // The span includes the node row: node row 5 with span 4 gives Last 8. Without disjunct rows
    // it selects rows 5 to 8 as one block; with them rows 6 to 8 are picked one by one.
    const TShownRow Last = ANodeRow + (FHost.NodeSpan(ANodeRow) - 1);
    if (!FHost.MouseActions().GetDisjunctRowSelect()) {
        FHost.SetSelection({FHost.FixedCols(), ANodeRow.Index(), FHost.ColCount() - 1, Last.Index()});
        return true;
    }
    for (TShownRow R = ANodeRow + 1; R <= Last; ++R)
        if (!FHost.SetRowSelect(R, true))
            return false;
    return true;
}

// Answers false when no enhanced move is under way (cursor, state and setting all must match);
// true when one ended, with Alive false if the grid went away.
bool TMouseRelease::EndEnhancedMove(const TCellUnder& Cell, bool& Alive)
{
    const plat::TCursor Cursor = FHost.ScreenCursor();
    const plat::TGridState State = FHost.GridState();
    if ((Cursor != plat::crDrag && Cursor != plat::crNoDrop) ||
        (State != plat::gsRowMoving && State != plat::gsColMoving) || !FHost.EnhRowColMove())
        return false;
    FHost.EndMoveButton();
    if (!FHost.EndBlockFocus()) {
        Alive = false;
        return true;
    }
    FHost.SetScreenCursor(plat::crDefault);
    const bool ColumnMove = State == plat::gsColMoving;
    // A release showing no-drop moves nothing and only repaints the header row or column of the
    // moved line.
    if (Cursor == plat::crNoDrop) {
        if (ColumnMove && FState.MoveCol)
            FHost.InvalidateRow(TShownRow(0));
        else if (!ColumnMove && FState.MoveRow)
            FHost.InvalidateCol(TShownCol(0));
    } else if (!DropMovedLine(Cell, ColumnMove)) {
        Alive = false;
        return true;
    }
    // The move timer stops and the state returns to normal only while the grid lives.
    FHost.KillMoveTimer();
    FHost.SetGridState(plat::gsNormal);
    return true;
}

// The moved line lands on the normal line under the release.
bool TMouseRelease::DropMovedLine(const TCellUnder& Cell, bool ColumnMove)
{
    // Outside the cells, on a fixed line or on the moved line itself nothing moves and the answer
    // is true.
    if (!Cell)
        return true;
    if (ColumnMove && FState.MoveCol && IsNormalCol(Cell->Col) && Cell->Col != *FState.MoveCol)
        return FHost.MoveColumn(*FState.MoveCol, Cell->Col);
    if (!ColumnMove && FState.MoveRow && IsNormalRow(Cell->Row) && Cell->Row != *FState.MoveRow)
        return FHost.MoveRow(*FState.MoveRow, Cell->Row);
    return true;
}

bool TMouseRelease::EndSelectionResize()
{
    if (!FState.MouseResize)
        return true;
    FState.MouseResize = false;
    // The events see the selection held at the drop and the one the drag produced, in the order
    // resize, paste of the grip block, resized.
    const plat::TGridRect Orig = FState.DropSelection;
    if (!FHost.SelectionResize(Orig, FHost.Selection()))
        return false;
    if (!FHost.PasteGripBlock())
        return false;
    return FHost.SelectionResized(Orig, FHost.Selection());
}

bool TMouseRelease::CellObjectRelease(TShownCell Cell)
{
    const TRealCol Col = FHost.ToReal(Cell.Col);
    // Events get the real column index for normal columns or when sorting covers fixed columns,
    // else the shown one.
    const int EventCol = IsNormalCol(Cell.Col) || FHost.SortSettings().GetFixedCols() ? Col.Index() : Cell.Col.Index();
    // A checkbox wins over a radio group; its state is read from the real row.
    if (FHost.HasCheckBox(Col, Cell.Row)) {
        bool State = false;
        FHost.GetCheckBoxState(Col, FHost.ToReal(Cell.Row), State);
        return FHost.CheckBoxMouseUp(EventCol, Cell.Row, State);
    }
    if (FHost.HasRadioGroup(Col, Cell.Row))
        return FHost.RadioMouseUp(EventCol, Cell.Row, FHost.GetRadioIdx(Col, Cell.Row));
    return true;
}

// ---- MouseUp ----------------------------------------------------------------------------------

void TMouseRelease::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // At design time only the library's MouseUp runs, followed by the design helper's click while
    // the grid lives.
    if (FHost.Designing()) {
        if (FHost.LibraryMouseUp(Button, Shift, X, Y))
            FHost.DesignHelperClick(X, Y);
        return;
    }
    // Only the left button, or the right one when it selects, notifies a selection change.
    const bool Notify =
        Button == plat::mbLeft || (Button == plat::mbRight && FHost.MouseActions().GetSelectOnRightClick());
    const plat::TGridRect Before = FHost.Selection();
    const TCellUnder Cell = FHost.MouseToCell(X, Y);
    ShowFilterList(Cell, X, Y);
    FState.DropDownDown = false;
    // A sizing drag released beyond the client area ends without the library's MouseUp.
    if ((FHost.GridState() == plat::gsColSizing && X > FHost.ClientWidth()) ||
        (FHost.GridState() == plat::gsRowSizing && Y > FHost.ClientHeight())) {
        FHost.SetGridState(plat::gsNormal);
        return;
    }
    if (FHost.MouseActions().GetDisjunctCellSelect() && Button == plat::mbLeft && Cell && !DisjunctCellRelease(*Cell))
        return;
    if (Notify && !FHost.SelectionChangedNotify(Before))
        return;
    // A right release during a column move never reaches the library.
    if (FHost.GridState() == plat::gsColMoving && Button == plat::mbRight)
        return;
    if (!FHost.LibraryMouseUp(Button, Shift, X, Y))
        return;
    // With a fixed gradient, the hovered cell in the last header row is repainted.
    const std::optional<TShownCell> Hover = FState.HoverFixedCell;
    if (FHost.ControlLook().GetFixedGradientDownTo() != plat::clNone && Hover &&
        Hover->Row.Index() == FHost.FixedRows() - 1)
        FHost.InvalidateCell(Hover->Col, Hover->Row);
    const plat::TGridRect After = FHost.Selection();
    // The second notice fires only for a changed selection; as the last step its answer is not
    // needed.
    if (!(After == Before))
        (void)FHost.SelectionChangedNotify(After);
}

// A release on the filter glyph opens that column's list when items exist; on the column already
// open it falls through and closes it: FilterCol 3 and a release on column 3's glyph hide the list
// and set FilterCol to -1.
bool TMouseRelease::ShowFilterList(const TCellUnder& Cell, int X, int Y)
{
    if (Cell && Cell->Row == FHost.FilterRow()) {
        const TRealCol RealCol = FHost.ToReal(Cell->Col);
        const plat::TRect R = FHost.CellRect(Cell->Col, Cell->Row);
        if (RealCol.Index() != FState.FilterCol && OnFilterGlyph(R, X, Y) && FHost.GetFilterItems(RealCol)) {
            FState.FilterCol = RealCol.Index();
            FHost.ShowFilterList(RealCol, R);
            return true;
        }
    }
    if (FHost.FilterListVisible())
        FHost.HideFilterList();
    FState.FilterCol = -1;
    return false;
}

// Shift adds the cell under the pointer, Ctrl toggles the base cell, a plain click replaces the
// list with the base cell after repainting the cells listed before.
bool TMouseRelease::DisjunctCellRelease(TShownCell Cell)
{
    TCellSelection& Cells = FHost.SelectedCells();
    const auto RepaintListed = [&] {
        for (int I = 0; I < Cells.Count(); ++I) {
            const TShownCell Listed = Cells.Item(I);
            FHost.InvalidateCell(Listed.Col, Listed.Row);
        }
    };
    const TShownCell Base = FHost.ShownBase(Cell.Col, Cell.Row);
    const bool Ctrl = FHost.KeyDown(plat::VK_CONTROL);
    if (!FHost.IsFixed(Base.Col, Base.Row)) {
        bool CanSelect = true;
        // OnSelectCell may stop the handling or refuse the cell; either ends the release.
        if (!FHost.SelectCell(Base.Col, Base.Row, CanSelect) || !CanSelect)
            return false;
        if (FHost.KeyDown(plat::VK_SHIFT)) {
            Cells.Add(Cell.Col, Cell.Row);
        } else if (Ctrl) {
            if (!Cells.Remove(Base.Col, Base.Row))
                Cells.Add(Base.Col, Base.Row);
        } else {
            RepaintListed();
            Cells.Clear();
            Cells.Add(Base.Col, Base.Row);
        }
    } else if (!Ctrl) {
        Cells.Clear();
        if (!FHost.IsFixed(Cell.Col, Cell.Row))
            FHost.InvalidateGrid();
    }
    const plat::TGridRect Sel = FHost.Selection();
    // A block of more than one cell is copied into the list without its base: block {1, 1, 2, 2}
    // with base (1, 1) adds (2, 1), (1, 2) and (2, 2).
    if (Sel.Left != Sel.Right || Sel.Top != Sel.Bottom) {
        for (TShownRow R(Sel.Top); R.Index() <= Sel.Bottom; ++R)
            for (TShownCol C(Sel.Left); C.Index() <= Sel.Right; ++C)
                if (!(TShownCell{C, R} == Base))
                    Cells.Add(C, R);
        RepaintListed();
    }
    FHost.InvalidateCell(Cell.Col, Cell.Row);
    return true;
}

// ---- The right button -------------------------------------------------------------------------

void TMouseRelease::RButtonDown(int X, int Y, const TInherited& Inherited)
{
    // The inherited press runs first; false ends the press.
    if (!Inherited())
        return;
    const TCellUnder Cell = FHost.MouseToCell(X, Y);
    if (!SelectOnRightClick(Cell, X, Y))
        return;
    if (!FHost.RightClickCell(Cell))
        return;
    // A URL cell with URL editing gets the current cell and then its editor.
    if (FHost.URLShow() && FHost.URLEdit() && Cell && FHost.IsURLCell(Cell->Col, Cell->Row) &&
        FHost.MoveColRow(Cell->Col, Cell->Row))
        (void)FHost.ShowEditor();
}

// Selecting on a right click replays a left press and release at the point, then sets the current
// cell.
bool TMouseRelease::SelectOnRightClick(const TCellUnder& Cell, int X, int Y)
{
    const TMouseActions& Actions = FHost.MouseActions();
    if (!Actions.GetSelectOnRightClick() || !Cell || FHost.IsFixed(Cell->Col, Cell->Row))
        return true;
    const bool Selected = FHost.IsSelected(Cell->Col, Cell->Row);
    // With disjunct cells a right click on a selected cell keeps the picks untouched.
    if (Actions.GetDisjunctCellSelect() && Selected)
        return true;
    if (!FHost.MouseDown(plat::mbLeft, {}, X, Y) || !FHost.MouseUp(plat::mbLeft, {}, X, Y))
        return false;
    // A selected cell keeps its block through SelectCell; any other cell moves the current cell to
    // its base.
    if (Selected) {
        bool CanSelect = true;
        if (!FHost.SelectCell(Cell->Col, Cell->Row, CanSelect))
            return false;
    } else {
        const TShownCell Base = FHost.ShownBase(Cell->Col, Cell->Row);
        if (!FHost.MoveColRow(Base.Col, Base.Row))
            return false;
    }
    return !Actions.GetDisjunctRowSelect() || RightClickRowSelect(Cell->Row);
}

bool TMouseRelease::RightClickRowSelect(TShownRow ARow)
{
    // Ctrl, or the no-Ctrl setting, toggles the row.
    if (FHost.KeyDown(plat::VK_CONTROL) || FHost.MouseActions().GetDisjunctRowSelectNoCtrl())
        return FHost.SetRowSelect(ARow, !FHost.RowSelect(ARow));
    // A popup menu acts on the rows already selected: a click on one of them keeps them.
    if (FHost.RowSelectCount() > 1 && FHost.HasPopupMenu() && FHost.RowSelect(ARow))
        return true;
    // Otherwise the right-clicked row becomes the only one picked.
    FHost.ClearRowSelect();
    return FHost.SetRowSelect(ARow, true);
}

// True during an enhanced move drag, by the same test EndEnhancedMove starts with.
bool TMouseRelease::SwallowRButtonUp() const
{
    const plat::TCursor Cursor = FHost.ScreenCursor();
    const plat::TGridState State = FHost.GridState();
    return (Cursor == plat::crDrag || Cursor == plat::crNoDrop) &&
           (State == plat::gsRowMoving || State == plat::gsColMoving) && FHost.EnhRowColMove();
}

// ---- The double click -------------------------------------------------------------------------

void TMouseRelease::LButtonDblClk(int X, int Y, const TInherited& Inherited)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const TCellUnder Cell = FHost.MouseToCell(X, Y);
    // RangeSelectAndEdit forces selection for the double click on any cell that is no control
    // cell.
    const bool Force =
        Actions.GetRangeSelectAndEdit() && Cell && !FHost.IsControlCell(FHost.ToReal(Cell->Col), Cell->Row);
    if (Force)
        FHost.SetForceSel(true);
    TOnExit ClearForce([this, Force] {
        if (Force)
            FHost.SetForceSel(false);
    });
    // After a false answer Dismiss cancels the clearing, so FHost is not called again.
    if (!DoubleClick(X, Y, Cell, Inherited))
        ClearForce.Dismiss();
}

bool TMouseRelease::DoubleClick(int X, int Y, TCellUnder Cell, const TInherited& Inherited)
{
    const TMouseActions& Actions = FHost.MouseActions();
    // With FixedRowAlways a double click off the cells gets only the inherited handling.
    if (!Cell) {
        if (FHost.FixedRowAlways())
            return Inherited();
        // Off the cells the double click counts as one on the last header cell.
        Cell = TShownCell{TShownCol(FHost.ColCount() - 1), TShownRow(0)};
    }
    bool Alive = true;
    // When an edge was fitted, the handling ends with whether the grid lives.
    if (AutoSizeOnDblClick(X, *Cell, Inherited, Alive))
        return Alive;
    if (OnCellGlyph(X, Y, Cell))
        return true;
    if (FHost.IsControlCell(FHost.ToReal(Cell->Col), Cell->Row))
        return Inherited();
    if (!Inherited())
        return false;
    // The cell event gets the cell freshly hit, not the header cell chosen for clicks off the
    // cells.
    if (!FHost.DblClickCell(FHost.MouseToCell(X, Y)))
        return false;
    if (!EditOnDblClick(*Cell))
        return false;
    // A fixed line set to edit on double click opens its editor last.
    if ((Cell->Row.Index() < FHost.FixedRows() && Actions.GetFixedRowsEdit() == fceDblClick) ||
        (Cell->Col.Index() < FHost.FixedCols() && Actions.GetFixedColsEdit() == fceDblClick))
        return EditFixedCell(Cell->Col, Cell->Row);
    return true;
}

// A double click on a header's edge fits the column before or after the edge to its content;
// whether it did. Alive turns false when the grid is gone.
bool TMouseRelease::AutoSizeOnDblClick(int X, TShownCell Cell, const TInherited& Inherited, bool& Alive)
{
    // Only header rows with column sizing and auto-size on double click take part.
    if (Cell.Row.Index() >= FHost.FixedRows() || !FHost.Options().Contains(plat::goColSizing) ||
        !FHost.MouseActions().GetAutoSizeColOnDblClick())
        return false;
    const plat::TRect R = FHost.CellRect(Cell.Col, Cell.Row);
    std::optional<TShownCol> Edge;
    // Within 4 pixels of the left edge the previous column fits: Left 200 and X=202 pick Col - 1.
    // DblClk is set even when that column is fixed and nothing fits.
    if (std::abs(X - R.Left) < 4) {
        FState.DblClk = true;
        if (IsNormalCol(Cell.Col - 1))
            Edge = Cell.Col - 1;
    } else if (std::abs(X - R.Right) < 4 && IsNormalCol(Cell.Col)) {
        FState.DblClk = true;
        Edge = Cell.Col;
    }
    if (!Edge)
        return false;
    bool Allow = true;
    // A refused size still answers true; the inherited handling runs only while the grid lives.
    Alive = FHost.AskColumnSize(*Edge, Allow);
    if (Alive && Allow)
        Alive = FHost.AutoSizeCol(*Edge) && FHost.EndColumnSizing(*Edge);
    if (Alive)
        Alive = Inherited();
    return true;
}

// Editing opened by the double click: EditOnDblClickOnly, or RangeSelectAndEdit pressing the
// block's base again.
bool TMouseRelease::EditOnDblClick(TShownCell Cell)
{
    const TMouseActions& Actions = FHost.MouseActions();
    if (Actions.GetEditOnDblClickOnly()) {
        bool CanEdit = true;
        if (!FHost.CellEditQuery(Cell.Col, Cell.Row, CanEdit))
            return false;
        // Fixed cells never get the inplace editor; editing is switched on and the old cell
        // recorded before it shows.
        if (CanEdit && !FHost.IsFixed(Cell.Col, Cell.Row)) {
            if (!FHost.SetOptions(FHost.Options() + plat::TGridOptions{plat::goEditing}))
                return false;
            FHost.SetOldCell(Cell.Col, Cell.Row);
            return FHost.ShowInplaceEdit();
        }
    } else if (Actions.GetRangeSelectAndEdit() && FHost.IsEditable(Cell.Col, Cell.Row)) {
        if (!FHost.SetOptions(FHost.Options() + plat::TGridOptions{plat::goEditing}))
            return false;
        const TShownCell Base = FHost.ShownBase(Cell.Col, Cell.Row);
        const plat::TRect R = FHost.CellRect(Base.Col, Base.Row);
        // The replayed press lands 4 pixels inside the base cell's top-left corner.
        if (!FHost.MouseDown(plat::mbLeft, {}, R.Left + 4, R.Top + 4))
            return false;
    }
    return true;
}

// ---- Fixed-cell editors -----------------------------------------------------------------------

bool TMouseRelease::EditFixedCell(TShownCol ACol, TShownRow ARow)
{
    // When StopFixedCellEditors answers false no editor opens and the handling still goes on.
    if (!FHost.StopFixedCellEditors())
        return true;
    bool CanEdit = true;
    if (!FHost.CanEditCell(ARow, ACol, CanEdit))
        return false;
    if (!CanEdit)
        return true;
    // The edited cell is recorded before FixedEdit lets the owner adjust the editor and its
    // values.
    FState.FixedCellEdit = TShownCell{ACol, ARow};
    const TMouseActions& Actions = FHost.MouseActions();
    // Column 0 takes the fixed-column editor; every other cell the fixed-row one, whatever its
    // row.
    TGridFixedCellEditor Editor = ACol == TShownCol(0) ? Actions.GetFixedColsEditor() : Actions.GetFixedRowsEditor();
    std::vector<std::string> Values;
    for (int I = 0; I < Actions.FixedComboValues().Count(); ++I)
        Values.push_back(Actions.FixedComboValues().GetStrings(I));
    if (!FHost.FixedEdit(ACol, ARow, Editor, Values))
        return false;
    const plat::TRect Cell = FHost.CellRect(ACol, ARow);
    // Cell {10, 20, 110, 40} gives R {11, 21, 109, 39} for the edit and {10, 20, 109, 38} for the
    // combo.
    const plat::TRect R{Cell.Left + 1, Cell.Top + 1, Cell.Right - 1, Cell.Bottom - 1};
    // The combo sits one pixel further out: its frame then lines up with the cell's.
    const plat::TRect Bounds =
        Editor == fceEdit ? R : plat::TRect{R.Left - 1, R.Top - 1, R.Right, R.Bottom - 1};
    // The editor is told the real column and the shown row.
    FHost.OpenFixedCellEditor(Editor, Bounds, {FHost.ToReal(ACol), ARow}, Values);
    return true;
}

}  // namespace skelda::grid
