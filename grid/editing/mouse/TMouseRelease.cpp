#include "grid/editing/mouse/TMouseRelease.h"
#include "grid/editing/mouse/PointedCell.h"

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

namespace {

bool IsCell(plat::TGridCoord Cell) { return Cell.X >= 0 && Cell.Y >= 0; }

}  // namespace

bool TMouseRelease::IsNormalCol(int ACol) const
{
    return ACol >= FHost.FixedCols() && ACol <= FHost.ColCount() - FHost.FixedRightCols() - 1;
}

bool TMouseRelease::IsNormalRow(int ARow) const
{
    return ARow >= FHost.FixedRows() && ARow <= FHost.RowCount() - FHost.FixedFooters() - 1;
}

// ---- The left button's release ----------------------------------------------------------------

void TMouseRelease::LButtonUp(int X, int Y, const TInherited& Inherited)
{
    FState.MouseDown = false;
    FState.MouseKeepDown = false;
    FState.MouseSelectMode = msNormal;
    if (FState.CtrlDown) {
        FState.CtrlDown = false;
        FHost.InvalidateCell(TShownCol(FState.CtrlXY.X), TShownRow(FState.CtrlXY.Y));
    }
    FState.MouseDownMove = false;
    if (FHost.ListViewLook()) {
        FHost.InvalidateRow(TShownRow(0));
        if (FHost.FixedCols() > 0)
            FHost.InvalidateCol(TShownCol(0));
    }
    FState.MouseSelectStart = -1;
    if (!FHost.Designing())
        FHost.HideMoveArrows();
    // The release that ends a drag on a header edge is no click on the header: it never sorts.
    const bool FixedSized = FState.SizingFixed || FState.SizingFixedR;
    if (!EndFixedSizing(X, Y))
        return;
    if (FState.FixedCellPushed) {
        FHost.DrawFixedCellRaised(FState.PushedFixedCell);
        FState.FixedCellPushed = false;
    }
    const plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    if (FState.PushedCellButton.X != -1 && !ReleaseCellButton(X, Y, Cell))
        return;
    FHost.HideSizingHint();
    if (OnCellGlyph(X, Y, Cell))
        return;

    const bool HeaderSizing = Cell.Y < FHost.FixedRows() && Cell.X >= 0 &&
                              FHost.Options().Contains(plat::goColSizing) && FHost.GridState() == plat::gsColSizing;
    const bool ClickFixed = FHost.HasOnClick() && FState.DoOnClick && !HeaderSizing && IsCell(Cell) &&
                            (Cell.X < FHost.FixedCols() || Cell.Y < FHost.FixedRows());
    FState.DoOnClick = false;
    if (ClickFixed && !FHost.FireOnClick())
        return;
    if (FHost.GridState() == plat::gsSelecting || FHost.Dragging()) {
        FHost.SetGridState(plat::gsNormal);
        if (!FHost.Click())
            return;
    }
    if (FState.SelectionClick) {
        FState.SelectionClick = false;
        if (!OleSourceClick(Cell))
            return;
    }
    EndDisjunctLines(Cell);
    bool Alive = true;
    const bool Moved = EndEnhancedMove(Cell, Alive);
    if (!Alive || !Inherited())
        return;
    if (IsCell(Cell) && (Cell.X < FHost.FixedCols() || Cell.Y < FHost.FixedRows()) &&
        !FHost.FixedCellClick(Cell.X, Cell.Y))
        return;
    if (FHost.GridState() == plat::gsSelecting)
        FHost.SetGridState(plat::gsNormal);
    if (!EndSelectionResize())
        return;
    if (!IsCell(Cell))
        return;
    if (!CellObjectRelease(Cell))
        return;
    THeaderSortClick(FHost, FState).Run(X, Y, Cell, Moved || FixedSized);
}

bool TMouseRelease::EndFixedSizing(int X, int Y)
{
    // A fixed line's edge as the hit test counts it, grid lines and all: its cell's rectangle in
    // a line that is always in view.
    const int InViewRow = FHost.FixedRows() > 0 ? 0 : FHost.TopRow().Index();
    const int InViewCol = FHost.FixedCols() > 0 ? 0 : FHost.LeftCol().Index();
    if (FState.SizingFixed) {
        FState.SizeFixed = false;
        FState.SizingFixed = false;
        const int C = FState.SizingFixedCol;
        const int Left = FHost.CellRect(TShownCol(C), TShownRow(InViewRow)).Left;
        // At or left of the column's own edge the drag gives no width: the column keeps its own.
        if (X > Left + 1) {
            const int Width = X - Left;
            FHost.SetColWidth(C, Width);
            if (!FHost.EndColumnSizing(C))
                return false;
            int Updated = Width;
            if (!FHost.UpdateSizedColumn(C, Updated))
                return false;
            if (Updated != Width)
                FHost.SetColWidth(C, Updated);
        }
    }
    if (FState.SizingFixedR) {
        FState.SizeFixedR = false;
        FState.SizingFixedR = false;
        const int R = FState.SizingFixedRow;
        const int Top = FHost.CellRect(TShownCol(InViewCol), TShownRow(R)).Top;
        if (Y > Top + 1) {
            FHost.SetRowHeight(R, Y - Top);
            if (!FHost.EndRowSizing(R))
                return false;
        }
    }
    return true;
}

bool TMouseRelease::ReleaseCellButton(int X, int Y, plat::TGridCoord Cell)
{
    const plat::TPoint P = FState.PushedCellButton;
    FState.PushedCellButton = {-1, -1};
    // Let go before the events: one of them may free the grid.
    FHost.ReleaseMouseCapture();
    const bool NoDisabledLook = FHost.ControlLook().GetNoDisabledButtonLook();
    bool Enabled = true;
    if (!IsCell(Cell) || NoDisabledLook)
        Enabled = FHost.Options().Contains(plat::goEditing);
    else if (!FHost.CellEditQuery(TShownCol(P.X), TShownRow(P.Y), Enabled))
        return false;
    const bool PushedFixed = P.X < FHost.FixedCols() || P.Y < FHost.FixedRows();
    if (!Enabled && !NoDisabledLook && !PushedFixed)
        return true;
    if (!FHost.IsNode(P.Y))
        FHost.PushButton(P.X, P.Y, false);
    if (!IsCell(Cell))
        return true;
    const TShownCell B = FHost.ShownBase(TShownCol(Cell.X), TShownRow(Cell.Y));
    const bool FixedAsButton = (FHost.FixedAsButtons() && P.X < FHost.FixedCols()) || P.Y < FHost.FixedRows();
    // Only the pushed cell's own button or glyph clicks: another cell's under the release does not.
    const bool OnPushed = B.Col.Index() == P.X && B.Row.Index() == P.Y;
    if ((OnPushed && FHost.HasButton(B.Col.Index(), B.Row.Index()) &&
         FHost.ButtonRect(B.Col.Index(), B.Row.Index()).Contains({X, Y})) ||
        FixedAsButton) {
        if (!FHost.ButtonClick(P.X, P.Y))
            return false;
    }
    if (FHost.HasExpand(B.Col.Index(), B.Row.Index()) &&
        ((OnPushed && FHost.ExpandRect(B.Col.Index(), B.Row.Index()).Contains({X, Y})) || FixedAsButton))
        return FHost.ToggleExpandClick(P.X, P.Y);
    return true;
}

bool TMouseRelease::OnCellGlyph(int X, int Y, plat::TGridCoord Cell)
{
    if (!IsCell(Cell))
        return false;
    const TShownCell B = FHost.ShownBase(TShownCol(Cell.X), TShownRow(Cell.Y));
    return (FHost.HasButton(B.Col.Index(), B.Row.Index()) &&
            FHost.ButtonRect(B.Col.Index(), B.Row.Index()).Contains({X, Y})) ||
           (FHost.HasExpand(B.Col.Index(), B.Row.Index()) &&
            FHost.ExpandRect(B.Col.Index(), B.Row.Index()).Contains({X, Y}));
}

bool TMouseRelease::OleSourceClick(plat::TGridCoord Cell)
{
    if (!IsCell(Cell) || FHost.IsFixed(TShownCol(Cell.X), TShownRow(Cell.Y)))
        return true;
    const TMouseActions& Actions = FHost.MouseActions();
    if (Actions.GetDisjunctRowSelect() && FHost.OleDropSource()) {
        const bool Ctrl = FHost.KeyDown(plat::VK_CONTROL) || Actions.GetDisjunctRowSelectNoCtrl();
        if (!Ctrl) {
            FHost.ClearRowSelect();
        } else {
            const int Real = FHost.ToReal(TShownRow(Cell.Y)).Index();
            FHost.SetRowSelect(Real, !FHost.RowSelect(Real));
            FHost.FireMouseUp(plat::mbLeft, plat::TShiftState{plat::ssCtrl}, Cell.X, Cell.Y);
            return false;
        }
    }
    const bool Indicator = FHost.HasRowIndicator() && FHost.FixedCols() > 0;
    if (Indicator)
        FHost.InvalidateCell(TShownCol(0), FHost.CurrentRow());
    if (FHost.Options().Contains(plat::goRowSelect))
        FHost.SetSelection({FHost.FixedCols(), Cell.Y, FHost.ColCount() - 1, Cell.Y});
    else
        FHost.SetSelection({Cell.X, Cell.Y, Cell.X, Cell.Y});
    if (Indicator)
        FHost.InvalidateCell(TShownCol(0), FHost.CurrentRow());
    return true;
}

void TMouseRelease::EndDisjunctLines(plat::TGridCoord Cell)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const bool NodeGlyphColumn = Cell.X == 0 && Cell.Y >= 0 && FHost.IsNode(Cell.Y);
    if (Actions.GetDisjunctRowSelect() && Cell.X >= 0 && !NodeGlyphColumn) {
        if (!(Cell.X == 0 && Actions.GetHotmailRowSelect()))
            FHost.SelectionToRowSelect();
        if (IsNormalRow(Cell.Y)) {
            if (FState.DeselectState)
                FHost.SetRowSelect(Actions.GetRowSelectPersistent() ? FHost.ToReal(TShownRow(Cell.Y)).Index() : Cell.Y,
                                   false);
            if (Actions.GetHotmailRowSelect())
                FHost.InvalidateCell(TShownCol(0), TShownRow(0));
        }
        FState.DeselectState = false;
    }
    if (Cell.Y >= 0 && Cell.X > 0 && FHost.AutoSelectGroup() && FHost.IsNode(Cell.Y) && !FHost.GetNodeState(Cell.Y)) {
        const int Span = FHost.NodeSpan(Cell.Y);
        if (Actions.GetDisjunctRowSelect()) {
            for (int R = Cell.Y + 1; R <= Cell.Y + Span - 1; ++R)
                FHost.SetRowSelect(FHost.ToReal(TShownRow(R)).Index(), true);
        } else {
            FHost.SetSelection({FHost.FixedCols(), Cell.Y, FHost.ColCount() - 1, Cell.Y + Span - 1});
        }
    }
    if (Actions.GetDisjunctColSelect()) {
        FHost.SelectionToColSelect();
        if (IsNormalCol(Cell.X) && FState.DeselectState)
            FHost.SetColSelect(Cell.X, false);
        FState.DeselectState = false;
    }
}

bool TMouseRelease::EndEnhancedMove(plat::TGridCoord Cell, bool& Alive)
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
    if (Cursor == plat::crNoDrop) {
        if (FState.MoveCell >= 0) {
            if (ColumnMove)
                FHost.InvalidateRow(TShownRow(0));
            else
                FHost.InvalidateCol(TShownCol(0));
        }
    } else if (FState.MoveCell >= 0) {
        if (ColumnMove && IsNormalCol(Cell.X) && Cell.X != FState.MoveCell)
            FHost.MoveColumn(FState.MoveCell, Cell.X);
        else if (!ColumnMove && IsNormalRow(Cell.Y) && Cell.Y != FState.MoveCell)
            FHost.MoveRow(FState.MoveCell, Cell.Y);
    }
    FHost.KillMoveTimer();
    FHost.SetGridState(plat::gsNormal);
    return true;
}

bool TMouseRelease::EndSelectionResize()
{
    if (!FState.MouseResize)
        return true;
    FState.MouseResize = false;
    const plat::TGridRect Orig = FState.DropSelection;
    if (!FHost.SelectionResize(Orig, FHost.Selection()))
        return false;
    FHost.PasteGripBlock();
    return FHost.SelectionResized(Orig, FHost.Selection());
}

bool TMouseRelease::CellObjectRelease(plat::TGridCoord Cell)
{
    const int EventCol =
        IsNormalCol(Cell.X) || FHost.SortSettings().GetFixedCols() ? FHost.ToReal(TShownCol(Cell.X)).Index() : Cell.X;
    if (FHost.HasCheckBox(Cell.X, Cell.Y)) {
        bool State = false;
        FHost.GetCheckBoxState(Cell.X, Cell.Y, State);
        return FHost.CheckBoxMouseUp(EventCol, Cell.Y, State);
    }
    if (FHost.HasRadioGroup(Cell.X, Cell.Y))
        return FHost.RadioMouseUp(EventCol, Cell.Y, FHost.GetRadioIdx(Cell.X, Cell.Y));
    return true;
}

// ---- MouseUp ----------------------------------------------------------------------------------

void TMouseRelease::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    if (FHost.Designing()) {
        if (FHost.LibraryMouseUp(Button, Shift, X, Y))
            FHost.DesignHelperClick(X, Y);
        return;
    }
    const bool Notify =
        Button == plat::mbLeft || (Button == plat::mbRight && FHost.MouseActions().GetSelectOnRightClick());
    const plat::TGridRect Before = FHost.Selection();
    const plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    ShowFilterList(Cell, X, Y);
    FState.DropDownDown = false;
    if ((FHost.GridState() == plat::gsColSizing && X > FHost.ClientWidth()) ||
        (FHost.GridState() == plat::gsRowSizing && Y > FHost.ClientHeight())) {
        FHost.SetGridState(plat::gsNormal);
        return;
    }
    if (FHost.MouseActions().GetDisjunctCellSelect() && Button == plat::mbLeft && IsCell(Cell) &&
        !DisjunctCellRelease(Cell))
        return;
    if (Notify && !FHost.SelectionChangedNotify(Before))
        return;
    if (FHost.GridState() == plat::gsColMoving && Button == plat::mbRight)
        return;
    if (!FHost.LibraryMouseUp(Button, Shift, X, Y))
        return;
    if (FHost.ControlLook().GetFixedGradientDownTo() != plat::clNone && FState.HoverFixedX >= 0 &&
        FState.HoverFixedY == FHost.FixedRows() - 1)
        FHost.InvalidateCell(TShownCol(FState.HoverFixedX), TShownRow(FState.HoverFixedY));
    const plat::TGridRect After = FHost.Selection();
    if (!(After == Before))
        FHost.SelectionChangedNotify(After);
}

bool TMouseRelease::ShowFilterList(plat::TGridCoord Cell, int X, int Y)
{
    if (IsCell(Cell) && Cell.Y == FHost.FilterRow()) {
        const int RealCol = FHost.ToReal(TShownCol(Cell.X)).Index();
        const plat::TRect R = FHost.CellRect(TShownCol(Cell.X), TShownRow(Cell.Y));
        if (RealCol != FState.FilterCol && OnFilterGlyph(R, X, Y) && FHost.GetFilterItems(Cell.X)) {
            FState.FilterCol = RealCol;
            FHost.ShowFilterList(RealCol, R);
            return true;
        }
    }
    if (FHost.FilterListVisible())
        FHost.HideFilterList();
    FState.FilterCol = -1;
    return false;
}

bool TMouseRelease::DisjunctCellRelease(plat::TGridCoord Cell)
{
    TCellSelection& Cells = FHost.SelectedCells();
    const auto RepaintListed = [&] {
        for (int I = 0; I < Cells.Count(); ++I) {
            const plat::TGridCoord Listed = Cells.Item(I);
            FHost.InvalidateCell(TShownCol(Listed.X), TShownRow(Listed.Y));
        }
    };
    const TShownCell Base = FHost.ShownBase(TShownCol(Cell.X), TShownRow(Cell.Y));
    const bool Ctrl = FHost.KeyDown(plat::VK_CONTROL);
    if (!FHost.IsFixed(Base.Col, Base.Row)) {
        bool CanSelect = true;
        if (!FHost.SelectCell(Base.Col.Index(), Base.Row.Index(), CanSelect) || !CanSelect)
            return false;
        if (FHost.KeyDown(plat::VK_SHIFT)) {
            Cells.Add(Cell.X, Cell.Y);
        } else if (Ctrl) {
            if (!Cells.Remove(Base.Col.Index(), Base.Row.Index()))
                Cells.Add(Base.Col.Index(), Base.Row.Index());
        } else {
            RepaintListed();
            Cells.Clear();
            Cells.Add(Base.Col.Index(), Base.Row.Index());
        }
    } else if (!Ctrl) {
        Cells.Clear();
        if (!FHost.IsFixed(TShownCol(Cell.X), TShownRow(Cell.Y)))
            FHost.InvalidateGrid();
    }
    const plat::TGridRect Sel = FHost.Selection();
    if (Sel.Left != Sel.Right || Sel.Top != Sel.Bottom) {
        for (int R = Sel.Top; R <= Sel.Bottom; ++R)
            for (int C = Sel.Left; C <= Sel.Right; ++C)
                if (!(C == Base.Col.Index() && R == Base.Row.Index()))
                    Cells.Add(C, R);
        RepaintListed();
    }
    FHost.InvalidateCell(TShownCol(Cell.X), TShownRow(Cell.Y));
    return true;
}

// ---- The right button -------------------------------------------------------------------------

void TMouseRelease::RButtonDown(int X, int Y, const TInherited& Inherited)
{
    if (!Inherited())
        return;
    const plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    if (!SelectOnRightClick(Cell, X, Y))
        return;
    if (!FHost.RightClickCell(Cell.Y, Cell.X))
        return;
    if (FHost.URLShow() && FHost.URLEdit() && IsCell(Cell) && FHost.IsURLCell(Cell.X, Cell.Y)) {
        FHost.MoveColRow(Cell.X, Cell.Y);
        FHost.ShowEditor();
    }
}

bool TMouseRelease::SelectOnRightClick(plat::TGridCoord Cell, int X, int Y)
{
    const TMouseActions& Actions = FHost.MouseActions();
    if (!Actions.GetSelectOnRightClick() || !IsCell(Cell) || FHost.IsFixed(TShownCol(Cell.X), TShownRow(Cell.Y)))
        return true;
    const bool Selected = FHost.IsSelected(Cell.X, Cell.Y);
    if (Actions.GetDisjunctCellSelect() && Selected)
        return true;
    if (!FHost.MouseDown(plat::mbLeft, {}, X, Y) || !FHost.MouseUp(plat::mbLeft, {}, X, Y))
        return false;
    if (Selected) {
        bool CanSelect = true;
        if (!FHost.SelectCell(Cell.X, Cell.Y, CanSelect))
            return false;
    } else {
        const TShownCell Base = FHost.ShownBase(TShownCol(Cell.X), TShownRow(Cell.Y));
        FHost.MoveColRow(Base.Col.Index(), Base.Row.Index());
    }
    if (Actions.GetDisjunctRowSelect()) {
        const int Real = FHost.ToReal(TShownRow(Cell.Y)).Index();
        if (FHost.KeyDown(plat::VK_CONTROL) || Actions.GetDisjunctRowSelectNoCtrl()) {
            FHost.SetRowSelect(Real, !FHost.RowSelect(Real));
        } else if (!(FHost.RowSelectCount() > 1 && FHost.HasPopupMenu() && FHost.RowSelect(Real))) {
            // A popup menu acts on the rows already selected: a click on one of them keeps them.
            FHost.ClearRowSelect();
            FHost.SetRowSelect(Real, true);
        }
    }
    return true;
}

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
    plat::TGridCoord Cell = PointedCell(FHost, X, Y);
    const bool Force = Actions.GetRangeSelectAndEdit() && IsCell(Cell) && !FHost.IsControlCell(Cell.X, Cell.Y);
    if (Force)
        FHost.SetForceSel(true);
    TOnExit ClearForce([this, Force] {
        if (Force)
            FHost.SetForceSel(false);
    });
    if (!DoubleClick(X, Y, Cell, Inherited))
        ClearForce.Dismiss();
}

bool TMouseRelease::DoubleClick(int X, int Y, plat::TGridCoord Cell, const TInherited& Inherited)
{
    const TMouseActions& Actions = FHost.MouseActions();
    if (Cell.X == -1) {
        if (FHost.FixedRowAlways())
            return Inherited();
        Cell = {FHost.ColCount() - 1, 0};
    }
    if (Cell.Y >= 0 && Cell.Y < FHost.FixedRows() && FHost.Options().Contains(plat::goColSizing) &&
        Actions.GetAutoSizeColOnDblClick()) {
        const plat::TRect R = FHost.CellRect(TShownCol(Cell.X), TShownRow(Cell.Y));
        int Sized = -1;
        if (std::abs(X - R.Left) < 4) {
            FState.DblClk = true;
            if (IsNormalCol(Cell.X - 1))
                Sized = Cell.X - 1;
        } else if (std::abs(X - R.Right) < 4 && IsNormalCol(Cell.X)) {
            FState.DblClk = true;
            Sized = Cell.X;
        }
        if (Sized >= 0) {
            bool Allow = true;
            if (!FHost.AskColumnSize(Sized, Allow))
                return false;
            if (Allow) {
                FHost.AutoSizeCol(Sized);
                if (!FHost.EndColumnSizing(Sized))
                    return false;
            }
            return Inherited();
        }
    }
    if (OnCellGlyph(X, Y, Cell))
        return true;
    if (IsCell(Cell) && FHost.IsControlCell(Cell.X, Cell.Y))
        return Inherited();
    if (!Inherited())
        return false;
    const plat::TGridCoord Under = PointedCell(FHost, X, Y);
    if (!FHost.DblClickCell(Under.Y, Under.X))
        return false;
    if (IsCell(Cell) && Actions.GetEditOnDblClickOnly()) {
        bool CanEdit = true;
        if (!FHost.CellEditQuery(TShownCol(Cell.X), TShownRow(Cell.Y), CanEdit))
            return false;
        if (CanEdit && !FHost.IsFixed(TShownCol(Cell.X), TShownRow(Cell.Y))) {
            FHost.SetOptions(FHost.Options() + plat::TGridOptions{plat::goEditing});
            FHost.SetOldCell(Cell.X, Cell.Y);
            FHost.ShowInplaceEdit();
        }
    } else if (IsCell(Cell) && Actions.GetRangeSelectAndEdit() &&
               FHost.IsEditable(TShownCol(Cell.X), TShownRow(Cell.Y))) {
        FHost.SetOptions(FHost.Options() + plat::TGridOptions{plat::goEditing});
        const TShownCell Base = FHost.ShownBase(TShownCol(Cell.X), TShownRow(Cell.Y));
        const plat::TRect R = FHost.CellRect(Base.Col, Base.Row);
        if (!FHost.MouseDown(plat::mbLeft, {}, R.Left + 4, R.Top + 4))
            return false;
    }
    if (IsCell(Cell) && ((Cell.Y < FHost.FixedRows() && Actions.GetFixedRowsEdit() == fceDblClick) ||
                        (Cell.X < FHost.FixedCols() && Actions.GetFixedColsEdit() == fceDblClick)))
        return EditFixedCell(Cell.X, Cell.Y);
    return true;
}

// ---- Fixed-cell editors -----------------------------------------------------------------------

bool TMouseRelease::EditFixedCell(int ACol, int ARow)
{
    if (!FHost.StopFixedCellEditors())
        return true;
    bool CanEdit = true;
    if (!FHost.CanEditCell(ARow, ACol, CanEdit))
        return false;
    if (!CanEdit)
        return true;
    FState.FixedColEdit = ACol;
    FState.FixedRowEdit = ARow;
    const TMouseActions& Actions = FHost.MouseActions();
    TGridFixedCellEditor Editor = ACol == 0 ? Actions.GetFixedColsEditor() : Actions.GetFixedRowsEditor();
    std::vector<std::string> Values;
    for (int I = 0; I < Actions.FixedComboValues().Count(); ++I)
        Values.push_back(Actions.FixedComboValues().GetStrings(I));
    if (!FHost.FixedEdit(ACol, ARow, Editor, Values))
        return false;
    const plat::TRect Cell = FHost.CellRect(TShownCol(ACol), TShownRow(ARow));
    const plat::TRect R{Cell.Left + 1, Cell.Top + 1, Cell.Right - 1, Cell.Bottom - 1};
    // The combo sits one pixel further out: its frame then lines up with the cell's.
    const plat::TRect Bounds =
        Editor == fceEdit ? R : plat::TRect{R.Left - 1, R.Top - 1, R.Right, R.Bottom - 1};
    FHost.OpenFixedCellEditor(Editor, Bounds, FHost.ToReal(TShownCol(ACol)).Index(), ARow, Values);
    return true;
}

}  // namespace skelda::grid
