#include "grid/editing/keyboard/TKeyNavigation.h"

#include "grid/editing/keyboard/THomeEndKeys.h"
#include "grid/editing/keyboard/TKeyboardRows.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/VirtualKeys.h"

#include <algorithm>

namespace skelda::grid {

namespace {

bool IsPagingKey(unsigned Key)
{
    return Key >= plat::VK_PRIOR && Key <= plat::VK_DOWN;
}

bool IsArrowKey(unsigned Key)
{
    return Key >= plat::VK_LEFT && Key <= plat::VK_DOWN;
}

plat::TGridRect Normalised(const plat::TGridRect& R)
{
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

}  // namespace

struct TKeyNavigation::TPress {
    unsigned Key;
    plat::TShiftState Shift;
    int Col;
    int Row;
    int LeftCol;
    int TopRow;
    bool KeepHoriz;
    int Result = 0;
    bool Ctrl() const { return Shift.Contains(plat::ssCtrl); }
    bool WithShift() const { return Shift.Contains(plat::ssShift); }
    bool Alt() const { return Shift.Contains(plat::ssAlt); }
};

// ---- WM_KEYDOWN ---------------------------------------------------------------------------------

int TKeyNavigation::WMKeyDown(unsigned Key, plat::TShiftState Shift)
{
    FState.MoveSelection = FHost.Selection();
    const bool Vertical = Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_UP || Key == plat::VK_DOWN;
    // Whole rows scrolled right stay scrolled while the keys move between rows.
    const bool KeepLeftCol = FHost.Options().Contains(plat::goRowSelect) &&
                             FHost.LeftCol().Index() != FHost.FixedCols() && FHost.Navigation().GetKeepHorizScroll();
    TPress P{Key,
             Shift,
             FHost.CurrentCol().Index(),
             FHost.CurrentRow().Index(),
             FHost.LeftCol().Index(),
             FHost.TopRow().Index(),
             Vertical && KeepLeftCol};

    if (FHost.Navigation().GetMoveScrollOnly() && ScrollOnlyKey(FHost, Key))
        return 1;

    TStep Step = EditingKeys(P);
    if (Step == TStep::Next)
        Step = ControlCellKeys(P);
    if (Step == TStep::Next && (Key == plat::VK_HOME || Key == plat::VK_END) && !P.Ctrl()) {
        const THomeEndKeys::TOutcome Outcome =
            THomeEndKeys(FHost).Handle(Key, Shift, {P.Row, P.LeftCol, KeepLeftCol});
        if (Outcome == THomeEndKeys::TOutcome::Library) {
            FHost.LibraryKeyDown(Key);
            return 0;
        }
        if (Outcome == THomeEndKeys::TOutcome::Done)
            FHost.FireKeyDown(Key, Shift);
        return 0;
    }
    if (Step == TStep::Next)
        Step = RowSelectScroll(P);
    if (Step == TStep::Next && Key == plat::VK_TAB && FHost.Options().Contains(plat::goTabs)) {
        if (FHost.TabNavigation(P.WithShift()))
            NotifySelectionChange();
        return 0;
    }
    if (Step == TStep::Next)
        Step = SkipFixedCells(P);
    if (Step == TStep::Next && P.Key == plat::VK_DOWN && FHost.IsLastNormalRow() &&
        FHost.Navigation().GetAppendOnArrowDown() && !TKeyboardRows(FHost).AppendRow())
        return 0;
    if (Step == TStep::Next) {
        const plat::TGridRect Sel = FHost.Selection();
        if (Sel != FState.MoveSelection && FHost.SelectionRectangle()) {
            FHost.InvalidateCellRange(Sel);
            FState.MoveSelection = Sel;
        }
        Step = Navigate(P);
    }
    if (Step == TStep::Next)
        Step = KeysAfterNavigation(P);
    if (Step == TStep::Next)
        NotifySelectionChange();
    return Step == TStep::Dead ? 0 : P.Result;
}

TKeyNavigation::TStep TKeyNavigation::EditingKeys(TPress& P)
{
    const bool EnterOrF2 = P.Key == plat::VK_RETURN || P.Key == plat::VK_F2;
    const TMouseActions& Actions = FHost.MouseActions();
    const int Col = P.Col;
    const int Row = P.Row;
    auto Editing = [this] { return FHost.Options().Contains(plat::goEditing); };
    auto AddEditing = [this] { FHost.SetOptions(plat::TGridOptions(FHost.Options()).Include(plat::goEditing)); };
    // The consumed key still reaches the owner's OnKeyDown.
    auto Consume = [&] {
        P.Result = 1;
        return FHost.FireKeyDown(P.Key, P.Shift) ? TStep::Done : TStep::Dead;
    };

    if (EnterOrF2 && Actions.GetEditOnDblClickOnly() && !Editing()) {
        // Asked as range-select-and-edit would: the cell's own answer with editing on.
        const TShownCell Base = FHost.ShownBase(TShownCol(Col), TShownRow(Row));
        bool CanEdit = !FHost.IsFixed(Base.Col, Base.Row);
        if (CanEdit && !FHost.CellEditQuery(Base.Col, Base.Row, CanEdit))
            return TStep::Dead;
        if (CanEdit)
            AddEditing();
    }
    if (EnterOrF2 && Actions.GetRangeSelectAndEdit() && !Editing()) {
        if (!FHost.IsEditable(TShownCol(Col), TShownRow(Row)))
            return Consume();
        AddEditing();
        FHost.ShowInplaceEdit();
    }
    if (P.Key == 'F' && P.Ctrl() && FHost.SearchFooterVisible())
        FHost.FocusSearchEdit();
    if (EnterOrF2 && Editing() && !FHost.IsEditable(TShownCol(Col), TShownRow(Row)))
        return Consume();
    if (EnterOrF2 && FHost.HasFormControls(Col, Row)) {
        // Form controls in the cell are reached by Tab and by clicks.
        P.Result = 1;
        return TStep::Done;
    }
    if (P.Key == plat::VK_RETURN && !FHost.IsEditable(TShownCol(Col), TShownRow(Row))) {
        if (FHost.FormKeyPreview())
            return FHost.LibraryKeyDown(P.Key) ? TStep::Done : TStep::Dead;
        return Consume();
    }
    return TStep::Next;
}

TKeyNavigation::TStep TKeyNavigation::ControlCellKeys(const TPress& P)
{
    const bool Space = P.Key == plat::VK_SPACE;
    if (!(Space || P.Key == plat::VK_RETURN) || !FHost.IsControlCell(P.Col, P.Row))
        return TStep::Next;
    const int Col = P.Col;
    const int Row = P.Row;
    bool Editable = FHost.Options().Contains(plat::goEditing) || FHost.MouseActions().GetRangeSelectAndEdit();
    if (!FHost.CellEditQuery(TShownCol(Col), TShownRow(Row), Editable))
        return TStep::Dead;
    const TControlLook& Look = FHost.ControlLook();
    bool Alive = true;
    if (Space && FHost.HasCheckBox(Col, Row) && (Editable || Look.GetCheckAlwaysActive())) {
        if (FHost.ToggleCheckBox(Col, Row) && FHost.ShowModifiedEnabled()) {
            FHost.SetRowModified(Row);
            FHost.InvalidateCell(TShownCol(0), TShownRow(Row));
        }
        Alive = FHost.CheckBoxClick(Col, Row, FHost.CheckBoxState(Col, Row));
    } else if (Space && FHost.IsRadio(FHost.ToReal(TShownCol(Col)).Index(), Row) &&
               (Editable || Look.GetRadioAlwaysActive())) {
        Alive = FHost.NextRadio(Col, Row);
    } else if (Space && FHost.HasRadioButton(Col, Row) && (Editable || Look.GetRadioAlwaysActive())) {
        // As a click does: the button is selected first, then the owner hears of it by real column.
        FHost.SelectRadioButton(Col, Row);
        Alive = FHost.RadioButtonClick(FHost.ToReal(TShownCol(Col)).Index(), Row);
    } else if (FHost.HasButton(Col, Row) && Editable) {
        Alive = FHost.ButtonClick(Col, Row);
    }
    if (!Alive)
        return TStep::Dead;
    FHost.InvalidateCell(TShownCol(Col), TShownRow(Row));
    return TStep::Next;
}

TKeyNavigation::TStep TKeyNavigation::RowSelectScroll(TPress& P)
{
    const bool Left = P.Key == plat::VK_LEFT;
    const bool Right = P.Key == plat::VK_RIGHT;
    if (Left || Right) {
        // The node glyphs of an outline open and close with the arrows.
        if (FHost.IsNode(P.Row) && FHost.IsMergedCell(TShownCol(P.Col), TShownRow(P.Row))) {
            if (Right)
                FHost.ExpandNode(FHost.ToReal(TShownRow(P.Row)).Index());
            else
                FHost.ContractNode(FHost.ToReal(TShownRow(P.Row)).Index());
        }
    }
    if (!(Left || Right) || !FHost.Options().Contains(plat::goRowSelect) || FHost.IsNode(P.Row) ||
        FHost.ColCount() - FHost.FixedCols() <= FHost.VisibleColCount())
        return TStep::Next;
    const bool ByCtrl = FHost.Navigation().GetLeftRightRowSelect();
    if (ByCtrl != P.Ctrl())
        return TStep::Next;
    const int LeftCol = FHost.LeftCol().Index();
    if (Left && LeftCol > FHost.FixedCols())
        FHost.SetLeftCol(TShownCol(LeftCol - 1));
    if (Right && LeftCol + FHost.VisibleColCount() < FHost.ColCount())
        FHost.SetLeftCol(TShownCol(LeftCol + 1));
    if (ByCtrl)
        return TStep::Next;
    return FHost.FireKeyDown(P.Key, P.Shift) ? TStep::Done : TStep::Dead;
}

TKeyNavigation::TStep TKeyNavigation::SkipFixedCells(TPress& P)
{
    if (!FHost.Navigation().GetSkipFixedCells())
        return TStep::Next;
    unsigned Key = P.Key;
    if (FHost.RightToLeft() && (Key == plat::VK_LEFT || Key == plat::VK_RIGHT))
        Key = Key == plat::VK_LEFT ? plat::VK_RIGHT : plat::VK_LEFT;
    const int Col = P.Col;
    const int Row = P.Row;
    const bool RowSelect = FHost.Options().Contains(plat::goRowSelect);
    bool Skipped = false;
    bool Alive = true;
    switch (Key) {
    case plat::VK_LEFT:
        if (Col > FHost.FixedCols() && FHost.IsFixed(TShownCol(Col - 1), TShownRow(Row))) {
            int C = Col - 1;
            while (C > FHost.FixedCols() && FHost.IsFixed(TShownCol(C), TShownRow(Row)))
                --C;
            if (!FHost.IsFixed(TShownCol(C), TShownRow(Row)))
                Alive = FHost.SetCol(TShownCol(C));
            Skipped = true;
        }
        break;
    case plat::VK_RIGHT: {
        const int Last = FHost.ColCount() - FHost.FixedRightCols() - 1;
        if (Col < Last && FHost.IsFixed(TShownCol(Col + 1), TShownRow(Row))) {
            int C = Col + 1;
            while (C < Last && FHost.IsFixed(TShownCol(C), TShownRow(Row)))
                ++C;
            if (!FHost.IsFixed(TShownCol(C), TShownRow(Row)))
                Alive = FHost.SetCol(TShownCol(C));
            Skipped = true;
        }
        break;
    }
    case plat::VK_UP:
        if (Row > FHost.FixedRows() && FHost.IsFixed(TShownCol(Col), TShownRow(Row - 1))) {
            int R = Row - 1;
            while (!RowSelect && R > FHost.FixedRows() && FHost.IsFixed(TShownCol(Col), TShownRow(R)))
                --R;
            if (RowSelect || !FHost.IsFixed(TShownCol(Col), TShownRow(R)))
                Alive = FHost.SetRow(TShownRow(R));
            Skipped = true;
        }
        break;
    case plat::VK_DOWN: {
        const int Last = FHost.RowCount() - FHost.FixedFooters() - 1;
        if (Row < Last && FHost.IsFixed(TShownCol(Col), TShownRow(Row + 1))) {
            int R = Row + 1;
            while (!RowSelect && R < Last && FHost.IsFixed(TShownCol(Col), TShownRow(R)))
                ++R;
            if (RowSelect || !FHost.IsFixed(TShownCol(Col), TShownRow(R)))
                Alive = FHost.SetRow(TShownRow(R));
            Skipped = true;
        }
        break;
    }
    default:
        break;
    }
    if (!Skipped)
        return TStep::Next;
    if (!Alive || !FHost.FireKeyDown(P.Key, P.Shift))
        return TStep::Dead;
    // The key is spent: the library's navigation sees none.
    P.Key = 0;
    return TStep::Next;
}

TKeyNavigation::TStep TKeyNavigation::Navigate(TPress& P)
{
    const unsigned Key = P.Key;
    const bool Footer = FHost.SearchFooterVisible();
    const int LastRow = FHost.RowCount() - 1;
    const bool OnLastPage = FHost.TopRow().Index() >= FHost.RowCount() - FHost.VisibleRowCount();
    const bool AtLastRow = FHost.CurrentRow().Index() == LastRow;
    const bool ModifierOrPaging = Key == plat::VK_SHIFT || Key == plat::VK_MENU || IsPagingKey(Key);
    const bool GrowsAtLastRow = Key == plat::VK_NEXT || Key == plat::VK_END || Key == plat::VK_LEFT ||
                                Key == plat::VK_RIGHT || Key == plat::VK_DOWN;
    bool Locked = false;
    if (Footer && OnLastPage) {
        const int Col = FHost.CurrentCol().Index();
        if (AtLastRow && Key == plat::VK_DOWN) {
            FHost.ScrollAboveSearchFooter();
            P.Result = 1;
            return FHost.FireKeyDown(Key, P.Shift) ? TStep::Done : TStep::Dead;
        }
        if (AtLastRow && ((Key == plat::VK_RIGHT && Col == FHost.ColCount() - 1) ||
                          (Key == plat::VK_LEFT && Col == FHost.FixedCols()))) {
            P.Result = 1;
            return FHost.FireKeyDown(Key, P.Shift) ? TStep::Done : TStep::Dead;
        }
        // The panel covers the bottom rows: no repaint until the view is set right again.
        Locked = (AtLastRow && GrowsAtLastRow) || !ModifierOrPaging;
    }
    if (Locked)
        FHost.BeginUpdate();
    TOnExit FooterUnlock([&] {
        if (Locked)
            FHost.EndUpdate();
    });
    if (P.KeepHoriz)
        FHost.BeginUpdate();
    TOnExit KeepUnlock([&] {
        if (P.KeepHoriz)
            FHost.EndUpdate();
    });

    if (Key != 0 && !FHost.LibraryKeyDown(Key)) {
        FooterUnlock.Dismiss();
        KeepUnlock.Dismiss();
        return TStep::Dead;
    }

    if (Footer) {
        if (FHost.TopRow().Index() >= FHost.RowCount() - FHost.VisibleRowCount() && !ModifierOrPaging)
            FHost.SetTopRow(TShownRow(P.TopRow));
        FooterUnlock.Dismiss();
        if (Locked)
            FHost.EndUpdate();
        if (AtLastRow && GrowsAtLastRow) {
            const int LimitPx = FHost.ClientHeight() - FHost.SearchPanelHeightPx() + 2;
            while (FHost.TopRow().Index() < LastRow &&
                   FHost.CellRect(FHost.CurrentCol(), FHost.CurrentRow()).Bottom > LimitPx)
                FHost.SetTopRow(TShownRow(FHost.TopRow().Index() + 1));
        }
    }
    if (P.KeepHoriz)
        FHost.SetLeftCol(TShownCol(P.LeftCol));
    return TStep::Next;
}

TKeyNavigation::TStep TKeyNavigation::KeysAfterNavigation(const TPress& P)
{
    const unsigned Key = P.Key;
    const TNavigation& Nav = FHost.Navigation();
    const TMouseActions& Actions = FHost.MouseActions();
    const bool Clipboard = Nav.GetAllowClipboardShortCuts();
    const bool Ctrl = P.Ctrl();
    const bool Shift = P.WithShift();
    auto Run = [this](bool Alive) { return Alive ? TStep::Next : TStep::Dead; };
    using H = TKeyNavigationHost;

    if (Clipboard && ((Ctrl && Key == 'X') || (Shift && !Ctrl && Key == plat::VK_DELETE)))
        return Run(FHost.Clipboard(H::caCut));
    if (Clipboard && ((Ctrl && Key == 'V') || (Shift && !Ctrl && Key == plat::VK_INSERT)))
        return Run(FHost.Clipboard(H::caPaste));
    if (Clipboard && Ctrl && (Key == 'C' || Key == plat::VK_INSERT))
        return Run(FHost.Clipboard(H::caCopy));
    if (Key == plat::VK_INSERT && !Ctrl && !Shift && !P.Alt() && Nav.GetAllowInsertRow())
        return Run(TKeyboardRows(FHost).InsertRow());
    if (Ctrl && Key == 'A' &&
        (FHost.Options().Contains(plat::goRowSelect) || FHost.Options().Contains(plat::goRangeSelect)))
        return Run(TKeyboardRows(FHost).SelectAll());

    const int Row = Actions.GetDisjunctRowSelect() && Actions.GetRowSelectPersistent()
                        ? FHost.ToReal(FHost.CurrentRow()).Index()
                        : FHost.CurrentRow().Index();
    if (IsPagingKey(Key)) {
        if (Actions.GetDisjunctRowSelect()) {
            if (!Shift && !Ctrl)
                FHost.ClearRowSelect();
            if (Shift)
                FHost.SelectionToRowSelect(true);
            else
                FHost.SetRowSelect(Row, true);
        }
        if (Actions.GetDisjunctColSelect()) {
            if (!Shift && !Ctrl)
                FHost.ClearColSelect();
            if (Shift)
                FHost.SelectionToColSelect(true);
            else
                FHost.SetColSelect(FHost.CurrentCol().Index(), true);
        }
    }
    if (Key == plat::VK_SPACE) {
        if (Actions.GetDisjunctRowSelect())
            FHost.SetRowSelect(Row, !FHost.RowSelected(Row));
        if (Actions.GetDisjunctColSelect())
            FHost.SetColSelect(FHost.CurrentCol().Index(), !FHost.ColSelected(FHost.CurrentCol().Index()));
    }
    if (Key == plat::VK_DELETE && !P.Alt() && Nav.GetAllowDeleteRow() &&
        FHost.RowCount() - FHost.FixedRows() - FHost.FixedFooters() > 0)
        return Run(TKeyboardRows(FHost).DeleteRow());
    if (Key == plat::VK_RETURN || Key == plat::VK_F2) {
        FHost.SaveOldCellValue(FHost.CurrentCol().Index(), FHost.CurrentRow().Index());
        if (FHost.HasControlTag(FHost.CurrentCol().Index(), FHost.CurrentRow().Index()) &&
            !FHost.FocusNextCellControl())
            return TStep::Dead;
        if (Key == plat::VK_F2 && !FHost.F2KeyHook())
            return TStep::Dead;
    }
    return TStep::Next;
}

bool TKeyNavigation::NotifySelectionChange()
{
    const plat::TGridRect Sel = FHost.Selection();
    if (Sel == FState.MoveSelection)
        return true;
    FState.MoveSelection = Sel;
    return FHost.SelectionChangedNotify(Sel);
}

// ---- KeyDown ------------------------------------------------------------------------------------

void TKeyNavigation::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    FState.LastKeyCell = {FHost.CurrentCol().Index(), FHost.CurrentRow().Index()};
    const unsigned Pressed = Key;
    if (!FHost.BaseKeyDown(Key, Shift))
        return;
    // An owner's OnKeyDown that spent the key leaves the cursor where it is.
    if (Key == 0)
        return;
    if (!WrapCursor(Pressed) || !SkipDisabledRows(Pressed))
        return;
    FHost.SyncGridTo(FHost.CurrentCol().Index(), FHost.CurrentRow().Index());
}

bool TKeyNavigation::WrapCursor(unsigned Key)
{
    const TCursorAdvance Advance = FHost.Navigation().GetCursorAdvance();
    if (Advance == caDefault)
        return true;
    const bool Snake = Advance == caSnake;
    const plat::TPoint At = FState.LastKeyCell;
    const int LastCol = FHost.ColCount() - FHost.FixedRightCols() - 1;
    const int LastRow = FHost.RowCount() - FHost.FixedFooters() - 1;
    // Fixed lines and footers only: there is nowhere to wrap to.
    if (LastCol < FHost.FixedCols() || LastRow < FHost.FixedRows())
        return true;
    switch (Key) {
    case plat::VK_LEFT:
        if (At.X != FHost.FixedCols())
            return true;
        if (!FHost.SetCol(TShownCol(LastCol)))
            return false;
        return !(Snake && FHost.CurrentRow().Index() > FHost.FixedRows()) ||
               FHost.SetRow(TShownRow(FHost.CurrentRow().Index() - 1));
    case plat::VK_UP:
        if (At.Y != FHost.FixedRows())
            return true;
        if (!FHost.SetRow(TShownRow(LastRow)))
            return false;
        return !(Snake && FHost.CurrentCol().Index() > FHost.FixedCols()) ||
               FHost.SetCol(TShownCol(FHost.CurrentCol().Index() - 1));
    case plat::VK_RIGHT:
        if (At.X != FHost.ColCount() - 1)
            return true;
        if (!FHost.SetCol(TShownCol(FHost.FixedCols())))
            return false;
        return !(Snake && FHost.CurrentRow().Index() < LastRow) ||
               FHost.SetRow(TShownRow(FHost.CurrentRow().Index() + 1));
    case plat::VK_DOWN:
        if (At.Y != FHost.RowCount() - 1)
            return true;
        if (!FHost.SetRow(TShownRow(FHost.FixedRows())))
            return false;
        return !(Snake && FHost.CurrentCol().Index() < LastCol) ||
               FHost.SetCol(TShownCol(FHost.CurrentCol().Index() + 1));
    default:
        return true;
    }
}

bool TKeyNavigation::SkipDisabledRows(unsigned Key)
{
    if (!FHost.UseEnabledRows() || !FHost.Navigation().GetSkipDisabledRows() ||
        FHost.CurrentRow().Index() != FState.LastKeyCell.Y)
        return true;
    if (Key == plat::VK_UP) {
        for (int R = FHost.CurrentRow().Index() - 1; R >= FHost.FixedRows(); --R)
            if (FHost.RowEnabled(R))
                return FHost.SetRow(TShownRow(R));
    } else if (Key == plat::VK_DOWN) {
        for (int R = FHost.CurrentRow().Index() + 1; R < FHost.RowCount(); ++R)
            if (FHost.RowEnabled(R))
                return FHost.SetRow(TShownRow(R));
    }
    return true;
}

// ---- KeyUp --------------------------------------------------------------------------------------

void TKeyNavigation::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const unsigned Released = Key;
    if ((IsPagingKey(Key) && Key != plat::VK_HOME) || Key == plat::VK_INSERT || Key == plat::VK_DELETE)
        FHost.ClearSearchText();
    const plat::TGridRect Before = Normalised(FHost.Selection());
    if (!FHost.BaseKeyUp(Key, Shift))
        return;
    const bool Tab = Released == plat::VK_TAB && FHost.Options().Contains(plat::goTabs);
    if (FHost.Navigation().GetAlwaysEdit() && (IsArrowKey(Released) || Tab) &&
        !FHost.IsControlCell(FHost.CurrentCol().Index(), FHost.CurrentRow().Index()))
        FHost.ShowInplaceEdit();
    if ((IsArrowKey(Released) || Released == plat::VK_TAB) && !NotifySelectionChange())
        return;
    if (!FHost.MouseActions().GetDisjunctCellSelect() || FHost.Options().Contains(plat::goEditing))
        return;
    if (Shift.Contains(plat::ssShift)) {
        const plat::TGridRect Sel = Normalised(FHost.Selection());
        for (int R = Before.Top; R <= Before.Bottom; ++R)
            for (int C = Before.Left; C <= Before.Right; ++C)
                FHost.SetCellListed(C, R, false);
        for (int R = Sel.Top; R <= Sel.Bottom; ++R)
            for (int C = Sel.Left; C <= Sel.Right; ++C)
                if (C != FHost.CurrentCol().Index() || R != FHost.CurrentRow().Index())
                    FHost.SetCellListed(C, R, true);
    }
    if (Released == plat::VK_SPACE)
        DisjunctCellSpace(Shift);
}

bool TKeyNavigation::DisjunctCellSpace(plat::TShiftState Shift)
{
    const TShownCell Base = FHost.ShownBase(FHost.CurrentCol(), FHost.CurrentRow());
    if (!FHost.IsFixed(Base.Col, Base.Row)) {
        bool CanSelect = true;
        if (!FHost.SelectCell(Base.Col.Index(), Base.Row.Index(), CanSelect))
            return false;
        if (!CanSelect)
            return true;
    }
    if (Shift.Contains(plat::ssCtrl)) {
        FHost.SetCellListed(Base.Col.Index(), Base.Row.Index(), !FHost.CellListed(Base.Col.Index(), Base.Row.Index()));
    } else {
        FHost.RepaintListedCells();
        FHost.ClearListedCells();
        FHost.SetCellListed(Base.Col.Index(), Base.Row.Index(), true);
    }
    const plat::TGridRect Sel = Normalised(FHost.Selection());
    if (Sel.Left != Sel.Right || Sel.Top != Sel.Bottom) {
        for (int R = Sel.Top; R <= Sel.Bottom; ++R)
            for (int C = Sel.Left; C <= Sel.Right; ++C)
                if (C != Base.Col.Index() || R != Base.Row.Index())
                    FHost.SetCellListed(C, R, true);
        FHost.RepaintListedCells();
    }
    FHost.InvalidateCell(FHost.CurrentCol(), FHost.CurrentRow());
    return true;
}

}  // namespace skelda::grid
