/*
 * Keyboard navigation is run for WM_KEYDOWN, KeyDown and KeyUp. WMKeyDown takes a snapshot of the
 * press in a TPress and passes it through a chain of stages. Each stage answers Next to go on,
 * Done to stop with the key handled, or Dead when an owner's event freed the grid. The order
 * matters, because an earlier stage may spend the key (set it to 0) or set the message result.
 * KeyDown wraps the cursor and skips disabled rows after the base handling has moved it. KeyUp
 * opens the editor for AlwaysEdit, reports selection changes and keeps the listed cells of
 * disjunct cell selection. FState.MoveSelection holds the selection last reported, so each change
 * is announced only once.
 */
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
    // This relies on the virtual-key codes being consecutive from Page Up through Page Down, End,
    // Home and the four arrows to Down.
    return Key >= plat::VK_PRIOR && Key <= plat::VK_DOWN;
}

bool IsArrowKey(unsigned Key)
{
    // These are the four arrow keys, Left, Up, Right and Down, in that order.
    return Key >= plat::VK_LEFT && Key <= plat::VK_DOWN;
}

plat::TGridRect Normalised(const plat::TGridRect& R)
{
    // A selection made upward or leftward has Left > Right or Top > Bottom. The loops that walk a
    // rectangle need the smaller bound first.
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

}  // namespace

struct TKeyNavigation::TPress {
    unsigned Key;
    plat::TShiftState Shift;
    TShownCol Col;
    TShownRow Row;
    TShownCol LeftCol;
    TShownRow TopRow;
    bool KeepHoriz;
    // Result becomes the message result; the stages set it to 1 when they spend the key.
    int Result = 0;
    bool Ctrl() const { return Shift.Contains(plat::ssCtrl); }
    bool WithShift() const { return Shift.Contains(plat::ssShift); }
    bool Alt() const { return Shift.Contains(plat::ssAlt); }
};

// ---- WM_KEYDOWN ---------------------------------------------------------------------------------

int TKeyNavigation::WMKeyDown(unsigned Key, plat::TShiftState Shift)
{
    // The baseline is taken before anything moves, so the final NotifySelectionChange compares
    // against the selection the key found.
    FState.MoveSelection = FHost.Selection();
    const bool Vertical = Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_UP || Key == plat::VK_DOWN;
    // Whole rows scrolled right stay scrolled while the keys move between rows.
    const bool KeepLeftCol = FHost.Options().Contains(plat::goRowSelect) &&
                             FHost.LeftCol().Index() != FHost.FixedCols() && FHost.Navigation().GetKeepHorizScroll();
    // KeepHoriz applies only to the vertical keys. Home and End receive KeepLeftCol on its own
    // through THomeEndKeys.
    TPress P{Key,
             Shift,
             FHost.CurrentCol(),
             FHost.CurrentRow(),
             FHost.LeftCol(),
             FHost.TopRow(),
             Vertical && KeepLeftCol};

    // In scroll-only mode a handled key returns 1 without running any stage or firing the owner's
    // OnKeyDown.
    if (FHost.Navigation().GetMoveScrollOnly() && ScrollOnlyKey(FHost, Key))
        return 1;

    TStep Step = EditingKeys(P);
    if (Step == TStep::Next)
        Step = ControlCellKeys(P);
    // Home and End without Ctrl leave the chain here and answer 0. The owner's OnKeyDown fires
    // only when THomeEndKeys handled the key itself.
    if (Step == TStep::Next && (Key == plat::VK_HOME || Key == plat::VK_END) && !P.Ctrl()) {
        const THomeEndKeys::TOutcome Outcome =
            THomeEndKeys(FHost).Handle(Key, Shift, {P.Row, P.LeftCol, KeepLeftCol});
        if (Outcome == THomeEndKeys::TOutcome::Library) {
            (void)FHost.LibraryKeyDown(Key);
            return 0;
        }
        if (Outcome == THomeEndKeys::TOutcome::Done)
            (void)FHost.FireKeyDown(Key, Shift);
        return 0;
    }
    if (Step == TStep::Next)
        Step = RowSelectScroll(P);
    // Tab with goTabs leaves the chain. The selection is reported only when TabNavigation answers
    // true.
    if (Step == TStep::Next && Key == plat::VK_TAB && FHost.Options().Contains(plat::goTabs)) {
        if (FHost.TabNavigation(P.WithShift()))
            (void)NotifySelectionChange();
        return 0;
    }
    if (Step == TStep::Next)
        Step = SkipFixedCells(P);
    // Down on the last normal row with AppendOnArrowDown appends a row. WMKeyDown ends when
    // AppendRow answers false.
    if (Step == TStep::Next && P.Key == plat::VK_DOWN && FHost.IsLastNormalRow() &&
        FHost.Navigation().GetAppendOnArrowDown() && !TKeyboardRows(FHost).AppendRow())
        return 0;
    if (Step == TStep::Next) {
        const plat::TGridRect Sel = FHost.Selection();
        // A selection that the stages so far have changed is repainted and taken as the new
        // baseline, so the final notification does not report it again.
        if (Sel != FState.MoveSelection && FHost.SelectionRectangle()) {
            FHost.InvalidateCellRange(Sel);
            FState.MoveSelection = Sel;
        }
        Step = Navigate(P);
    }
    if (Step == TStep::Next)
        Step = KeysAfterNavigation(P);
    if (Step == TStep::Next)
        (void)NotifySelectionChange();
    // A Dead chain answers 0. Otherwise P.Result is returned, which stays 0 unless a stage spent
    // the key.
    return Step == TStep::Dead ? 0 : P.Result;
}

TKeyNavigation::TStep TKeyNavigation::EditingKeys(TPress& P)
{
    const bool EnterOrF2 = P.Key == plat::VK_RETURN || P.Key == plat::VK_F2;
    const TMouseActions& Actions = FHost.MouseActions();
    const TShownCol Col = P.Col;
    const TShownRow Row = P.Row;
    auto Editing = [this] { return FHost.Options().Contains(plat::goEditing); };
    auto AddEditing = [this] { return FHost.SetOptions(plat::TGridOptions(FHost.Options()).Include(plat::goEditing)); };
    // The consumed key still reaches the owner's OnKeyDown.
    auto Consume = [&] {
        P.Result = 1;
        return FHost.FireKeyDown(P.Key, P.Shift) ? TStep::Done : TStep::Dead;
    };

    // Under EditOnDblClickOnly, Enter or F2 asks about the base cell of the current cell's block.
    // A fixed base cell is never editable; otherwise the owner's query decides, and a yes switches
    // goEditing on so the checks below see it.
    if (EnterOrF2 && Actions.GetEditOnDblClickOnly() && !Editing()) {
        // Asked as range-select-and-edit would: the cell's own answer with editing on.
        const TShownCell Base = FHost.ShownBase(Col, Row);
        bool CanEdit = !FHost.IsFixed(Base.Col, Base.Row);
        if (CanEdit && !FHost.CellEditQuery(Base.Col, Base.Row, CanEdit))
            return TStep::Dead;
        if (CanEdit && !AddEditing())
            return TStep::Dead;
    }
    // Under RangeSelectAndEdit, Enter or F2 spends the key on a cell that cannot be edited. On an
    // editable cell it switches goEditing on and opens the editor at once, and the chain goes on.
    if (EnterOrF2 && Actions.GetRangeSelectAndEdit() && !Editing()) {
        if (!FHost.IsEditable(Col, Row))
            return Consume();
        if (!AddEditing() || !FHost.ShowInplaceEdit())
            return TStep::Dead;
    }
    // Ctrl+F moves the focus to the search footer's edit when the footer shows, and the chain
    // continues.
    if (P.Key == 'F' && P.Ctrl() && FHost.SearchFooterVisible() && !FHost.FocusSearchEdit())
        return TStep::Dead;
    if (EnterOrF2 && Editing() && !FHost.IsEditable(Col, Row))
        return Consume();
    if (EnterOrF2 && FHost.HasFormControls(Col, Row)) {
        // Form controls in the cell are reached by Tab and by clicks.
        P.Result = 1;
        return TStep::Done;
    }
    // Enter on a cell that cannot be edited goes to the library when FormKeyPreview is on, and the
    // chain stops; otherwise the key is consumed.
    if (P.Key == plat::VK_RETURN && !FHost.IsEditable(Col, Row)) {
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
    const TShownCol Col = P.Col;
    const TShownRow Row = P.Row;
    // Editable starts from goEditing or RangeSelectAndEdit, and the owner's query may change it.
    // CheckAlwaysActive and RadioAlwaysActive let Space work even when the cell is not editable,
    // but a button needs Editable. Only the first matching branch runs, and the chain then goes on
    // with the key unspent.
    bool Editable = FHost.Options().Contains(plat::goEditing) || FHost.MouseActions().GetRangeSelectAndEdit();
    if (!FHost.CellEditQuery(Col, Row, Editable))
        return TStep::Dead;
    const TControlLook& Look = FHost.ControlLook();
    bool Alive = true;
    if (Space && FHost.HasCheckBox(Col, Row) && (Editable || Look.GetCheckAlwaysActive())) {
        bool Toggled = false;
        if (!FHost.ToggleCheckBox(Col, Row, Toggled))
            return TStep::Dead;
        // With ShowModified, a real toggle marks the row as modified and repaints its column 0.
        if (Toggled && FHost.ShowModifiedEnabled()) {
            FHost.SetRowModified(Row);
            FHost.InvalidateCell(TShownCol(0), Row);
        }
        Alive = FHost.CheckBoxClick(Col, Row, FHost.CheckBoxState(Col, Row));
    } else if (Space && FHost.IsRadio(FHost.ToReal(Col), Row) &&
               (Editable || Look.GetRadioAlwaysActive())) {
        Alive = FHost.NextRadio(Col, Row);
    } else if (Space && FHost.HasRadioButton(Col, Row) && (Editable || Look.GetRadioAlwaysActive())) {
        // As a click does: the button is selected first, then the owner hears of it by real column.
        FHost.SelectRadioButton(Col, Row);
        Alive = FHost.RadioButtonClick(FHost.ToReal(Col), Row);
    } else if (FHost.HasButton(Col, Row) && Editable) {
        Alive = FHost.ButtonClick(Col, Row);
    }
    if (!Alive)
        return TStep::Dead;
    FHost.InvalidateCell(Col, Row);
    return TStep::Next;
}

TKeyNavigation::TStep TKeyNavigation::RowSelectScroll(TPress& P)
{
    const bool Left = P.Key == plat::VK_LEFT;
    const bool Right = P.Key == plat::VK_RIGHT;
    if (Left || Right) {
        // The node glyphs of an outline open and close with the arrows.
        if (FHost.IsNode(P.Row) && FHost.IsMergedCell(P.Col, P.Row) &&
            !(Right ? FHost.ExpandNode(FHost.ToReal(P.Row)) : FHost.ContractNode(FHost.ToReal(P.Row))))
            return TStep::Dead;
    }
    // In row-select mode Left and Right scroll the view by one column, but only when the normal
    // columns do not all fit and the row is not a node.
    if (!(Left || Right) || !FHost.Options().Contains(plat::goRowSelect) || FHost.IsNode(P.Row) ||
        FHost.ColCount() - FHost.FixedCols() <= FHost.VisibleColCount())
        return TStep::Next;
    const bool ByCtrl = FHost.Navigation().GetLeftRightRowSelect();
    // LeftRightRowSelect decides whether Ctrl is needed: the scroll runs only when the Ctrl state
    // matches the setting. When the setting is on, the chain continues afterwards. When it is off,
    // the owner's OnKeyDown fires and the chain stops.
    if (ByCtrl != P.Ctrl())
        return TStep::Next;
    const TShownCol LeftCol = FHost.LeftCol();
    if (Left && LeftCol.Index() > FHost.FixedCols() && !FHost.SetLeftCol(LeftCol - 1))
        return TStep::Dead;
    // For example, with ColCount 12 and 6 visible columns, LeftCol 5 gives 11 < 12 and scrolls to
    // 6. At LeftCol 6 the sum is 12 and the view stays.
    if (Right && (LeftCol + FHost.VisibleColCount()).Index() < FHost.ColCount() && !FHost.SetLeftCol(LeftCol + 1))
        return TStep::Dead;
    if (ByCtrl)
        return TStep::Next;
    return FHost.FireKeyDown(P.Key, P.Shift) ? TStep::Done : TStep::Dead;
}

TKeyNavigation::TStep TKeyNavigation::SkipFixedCells(TPress& P)
{
    if (!FHost.Navigation().GetSkipFixedCells())
        return TStep::Next;
    unsigned Key = P.Key;
    // In right-to-left layout the shown Left and Right are swapped, so the skip follows the
    // direction on screen.
    if (FHost.RightToLeft() && (Key == plat::VK_LEFT || Key == plat::VK_RIGHT))
        Key = Key == plat::VK_LEFT ? plat::VK_RIGHT : plat::VK_LEFT;
    const TShownCol Col = P.Col;
    const TShownRow Row = P.Row;
    const TShownCol FirstCol(FHost.FixedCols());
    const TShownRow FirstRow(FHost.FixedRows());
    const bool RowSelect = FHost.Options().Contains(plat::goRowSelect);
    bool Skipped = false;
    bool Alive = true;
    switch (Key) {
    case plat::VK_LEFT:
        // An arrow whose neighbour is fixed jumps over the run of fixed cells to the next normal
        // cell. For example, at column 3 with columns 4 and 5 fixed, C goes 4, 5, 6, and SetCol(6)
        // runs. A run reaching the edge leaves the cursor where it is, but the key is still spent.
        if (Col > FirstCol && FHost.IsFixed(Col - 1, Row)) {
            TShownCol C = Col - 1;
            while (C > FirstCol && FHost.IsFixed(C, Row))
                --C;
            if (!FHost.IsFixed(C, Row))
                Alive = FHost.SetCol(C);
            Skipped = true;
        }
        break;
    case plat::VK_RIGHT: {
        const TShownCol Last(FHost.ColCount() - FHost.FixedRightCols() - 1);
        if (Col < Last && FHost.IsFixed(Col + 1, Row)) {
            TShownCol C = Col + 1;
            while (C < Last && FHost.IsFixed(C, Row))
                ++C;
            if (!FHost.IsFixed(C, Row))
                Alive = FHost.SetCol(C);
            Skipped = true;
        }
        break;
    }
    case plat::VK_UP:
        if (Row > FirstRow && FHost.IsFixed(Col, Row - 1)) {
            TShownRow R = Row - 1;
            // With goRowSelect the loop does not run: Up and Down go to the adjacent row even when
            // it is fixed.
            while (!RowSelect && R > FirstRow && FHost.IsFixed(Col, R))
                --R;
            if (RowSelect || !FHost.IsFixed(Col, R))
                Alive = FHost.SetRow(R);
            Skipped = true;
        }
        break;
    case plat::VK_DOWN: {
        const TShownRow Last(FHost.RowCount() - FHost.FixedFooters() - 1);
        if (Row < Last && FHost.IsFixed(Col, Row + 1)) {
            TShownRow R = Row + 1;
            while (!RowSelect && R < Last && FHost.IsFixed(Col, R))
                ++R;
            if (RowSelect || !FHost.IsFixed(Col, R))
                Alive = FHost.SetRow(R);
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
    const TShownRow LastRow(FHost.RowCount() - 1);
    const bool OnLastPage = FHost.TopRow().Index() >= FHost.RowCount() - FHost.VisibleRowCount();
    const bool AtLastRow = FHost.CurrentRow() == LastRow;
    const bool ModifierOrPaging = Key == plat::VK_SHIFT || Key == plat::VK_MENU || IsPagingKey(Key);
    const bool GrowsAtLastRow = Key == plat::VK_NEXT || Key == plat::VK_END || Key == plat::VK_LEFT ||
                                Key == plat::VK_RIGHT || Key == plat::VK_DOWN;
    bool Locked = false;
    // With the search footer shown and the view on its last page, the footer panel covers the
    // bottom rows. Down on the last row scrolls above the panel, and Left or Right at a row end is
    // spent.
    if (Footer && OnLastPage) {
        const int Col = FHost.CurrentCol().Index();
        if (AtLastRow && Key == plat::VK_DOWN) {
            P.Result = 1;
            return FHost.ScrollAboveSearchFooter() && FHost.FireKeyDown(Key, P.Shift) ? TStep::Done : TStep::Dead;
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

    // A grid freed by an owner's handler on the way keeps no lock to end.
    const auto Dead = [&] {
        FooterUnlock.Dismiss();
        KeepUnlock.Dismiss();
        return TStep::Dead;
    };
    if (Key != 0 && !FHost.LibraryKeyDown(Key))
        return Dead();

    if (Footer) {
        // After the library has moved, a non-paging key puts back the top row from the press if
        // the view has reached the last page.
        if (FHost.TopRow().Index() >= FHost.RowCount() - FHost.VisibleRowCount() && !ModifierOrPaging &&
            !FHost.SetTopRow(P.TopRow))
            return Dead();
        // The footer lock ends here, before the scroll loop, and is dismissed so it is not ended
        // twice.
        FooterUnlock.Dismiss();
        if (Locked)
            FHost.EndUpdate();
        if (AtLastRow && GrowsAtLastRow) {
            // For example, ClientHeight 400 with a 30-pixel panel gives a limit of 372. The view
            // scrolls one row at a time until the current cell's bottom is within that limit, or
            // the top reaches the last row.
            const int LimitPx = FHost.ClientHeight() - FHost.SearchPanelHeightPx() + 2;
            while (FHost.TopRow() < LastRow && FHost.CellRect(FHost.CurrentCol(), FHost.CurrentRow()).Bottom > LimitPx)
                if (!FHost.SetTopRow(FHost.TopRow() + 1))
                    return Dead();
        }
    }
    if (P.KeepHoriz && !FHost.SetLeftCol(P.LeftCol))
        return Dead();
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

    // Cut is Ctrl+X or Shift+Del, paste is Ctrl+V or Shift+Ins, and copy is Ctrl+C or Ctrl+Ins.
    // Each ends the stages with Next, so the selection is still reported.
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

    const TShownRow Row = FHost.CurrentRow();
    // For paging keys under disjunct row or column selection, a plain key replaces the picks with
    // the current line. Shift turns the range selection into picks, and Ctrl adds the current line
    // without clearing.
    if (IsPagingKey(Key)) {
        if (Actions.GetDisjunctRowSelect()) {
            if (!Shift && !Ctrl)
                FHost.ClearRowSelect();
            if (Shift)
                FHost.SelectionToRowSelect(true);
            else if (!FHost.SetRowSelect(Row, true))
                return TStep::Dead;
        }
        if (Actions.GetDisjunctColSelect()) {
            if (!Shift && !Ctrl)
                FHost.ClearColSelect();
            if (Shift)
                FHost.SelectionToColSelect(true);
            else
                FHost.SetColSelect(FHost.CurrentCol(), true);
        }
    }
    // Space toggles the pick of the current row and of the current column.
    if (Key == plat::VK_SPACE) {
        if (Actions.GetDisjunctRowSelect() && !FHost.SetRowSelect(Row, !FHost.RowSelected(Row)))
            return TStep::Dead;
        if (Actions.GetDisjunctColSelect())
            FHost.SetColSelect(FHost.CurrentCol(), !FHost.ColSelected(FHost.CurrentCol()));
    }
    // Delete needs at least one normal row. For example, RowCount 5 with 1 fixed row and 1 footer
    // leaves 3.
    if (Key == plat::VK_DELETE && !P.Alt() && Nav.GetAllowDeleteRow() &&
        FHost.RowCount() - FHost.FixedRows() - FHost.FixedFooters() > 0)
        return Run(TKeyboardRows(FHost).DeleteRow());
    if (Key == plat::VK_RETURN || Key == plat::VK_F2) {
        // The cell's value is saved before any control gets the focus and before the F2 hook runs.
        FHost.SaveOldCellValue(FHost.CurrentCol(), FHost.CurrentRow());
        if (FHost.HasControlTag(FHost.CurrentCol(), FHost.CurrentRow()) &&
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
    // The baseline is updated before the owner hears of the change, so a notification from inside
    // its handler compares against the new selection.
    FState.MoveSelection = Sel;
    return FHost.SelectionChangedNotify(Sel);
}

// ---- KeyDown ------------------------------------------------------------------------------------

void TKeyNavigation::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // The cell before the base handling moves the cursor is recorded; WrapCursor and
    // SkipDisabledRows measure from it.
    FState.LastKeyCell = TShownCell{FHost.CurrentCol(), FHost.CurrentRow()};
    const unsigned Pressed = Key;
    if (!FHost.BaseKeyDown(Key, Shift))
        return;
    // An owner's OnKeyDown that spent the key leaves the cursor where it is.
    if (Key == 0)
        return;
    if (!WrapCursor(Pressed) || !SkipDisabledRows(Pressed))
        return;
    (void)FHost.SyncGridTo(FHost.CurrentCol(), FHost.CurrentRow());
}

bool TKeyNavigation::WrapCursor(unsigned Key)
{
    const TCursorAdvance Advance = FHost.Navigation().GetCursorAdvance();
    // With caDefault nothing wraps.
    if (Advance == caDefault)
        return true;
    const bool Snake = Advance == caSnake;
    const TShownCell At = *FState.LastKeyCell;
    const TShownCol FirstCol(FHost.FixedCols());
    const TShownRow FirstRow(FHost.FixedRows());
    // Measured at each step: the owner may shrink the grid as the wrap's first step moves.
    const auto LastCol = [this] { return TShownCol(FHost.ColCount() - FHost.FixedRightCols() - 1); };
    const auto LastRow = [this] { return TShownRow(FHost.RowCount() - FHost.FixedFooters() - 1); };
    // Fixed lines and footers only: there is nowhere to wrap to.
    if (LastCol() < FirstCol || LastRow() < FirstRow)
        return true;
    switch (Key) {
    case plat::VK_LEFT:
        if (At.Col != FirstCol)
            return true;
        if (!FHost.SetCol(LastCol()))
            return false;
        return !(Snake && FHost.CurrentRow() > FirstRow) || FHost.SetRow(FHost.CurrentRow() - 1);
    case plat::VK_UP:
        if (At.Row != FirstRow)
            return true;
        if (!FHost.SetRow(LastRow()))
            return false;
        return !(Snake && FHost.CurrentCol() > FirstCol) || FHost.SetCol(FHost.CurrentCol() - 1);
    case plat::VK_RIGHT:
        if (At.Col.Index() != FHost.ColCount() - 1)
            return true;
        if (!FHost.SetCol(FirstCol))
            return false;
        return !(Snake && FHost.CurrentRow() < LastRow()) || FHost.SetRow(FHost.CurrentRow() + 1);
    case plat::VK_DOWN:
        if (At.Row.Index() != FHost.RowCount() - 1)
            return true;
        if (!FHost.SetRow(FirstRow))
            return false;
        return !(Snake && FHost.CurrentCol() < LastCol()) || FHost.SetCol(FHost.CurrentCol() + 1);
    default:
        return true;
    }
}

bool TKeyNavigation::SkipDisabledRows(unsigned Key)
{
    // This acts only when the row is still the one before the press, meaning the arrow did not
    // move it. It then goes to the nearest enabled row in the key's direction; when there is none,
    // the cursor stays.
    if (!FHost.UseEnabledRows() || !FHost.Navigation().GetSkipDisabledRows() ||
        FHost.CurrentRow() != FState.LastKeyCell->Row)
        return true;
    if (Key == plat::VK_UP) {
        for (TShownRow R = FHost.CurrentRow() - 1; R.Index() >= FHost.FixedRows(); --R)
            if (FHost.RowEnabled(R))
                return FHost.SetRow(R);
    } else if (Key == plat::VK_DOWN) {
        for (TShownRow R = FHost.CurrentRow() + 1; R.Index() < FHost.RowCount(); ++R)
            if (FHost.RowEnabled(R))
                return FHost.SetRow(R);
    }
    return true;
}

// ---- KeyUp --------------------------------------------------------------------------------------

void TKeyNavigation::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const unsigned Released = Key;
    // Paging keys other than Home, and Insert and Delete, clear the type-ahead text. Before is
    // taken ahead of the base handling.
    if ((IsPagingKey(Key) && Key != plat::VK_HOME) || Key == plat::VK_INSERT || Key == plat::VK_DELETE)
        FHost.ClearSearchText();
    const plat::TGridRect Before = Normalised(FHost.Selection());
    if (!FHost.BaseKeyUp(Key, Shift))
        return;
    const bool Tab = Released == plat::VK_TAB && FHost.Options().Contains(plat::goTabs);
    // With AlwaysEdit, the editor opens after an arrow or an enabled Tab, except on a control
    // cell.
    if (FHost.Navigation().GetAlwaysEdit() && (IsArrowKey(Released) || Tab) &&
        !FHost.IsControlCell(FHost.CurrentCol(), FHost.CurrentRow()) && !FHost.ShowInplaceEdit())
        return;
    if ((IsArrowKey(Released) || Released == plat::VK_TAB) && !NotifySelectionChange())
        return;
    // Disjunct cell selection is kept only when goEditing is off.
    if (!FHost.MouseActions().GetDisjunctCellSelect() || FHost.Options().Contains(plat::goEditing))
        return;
    // With Shift, the cells of the old range are unlisted and then the new range is listed. The
    // current cell is excluded from the new range.
    if (Shift.Contains(plat::ssShift)) {
        const plat::TGridRect Sel = Normalised(FHost.Selection());
        ListCells(Before, false, std::nullopt);
        ListCells(Sel, true, TShownCell{FHost.CurrentCol(), FHost.CurrentRow()});
    }
    if (Released == plat::VK_SPACE)
        (void)DisjunctCellSpace(Shift);
}

void TKeyNavigation::ListCells(const plat::TGridRect& AShownCells, bool Listed, std::optional<TShownCell> Except)
{
    // An Except of nullopt matches no cell, so every cell of the rectangle is set.
    for (TShownRow R(AShownCells.Top); R.Index() <= AShownCells.Bottom; ++R)
        for (TShownCol C(AShownCells.Left); C.Index() <= AShownCells.Right; ++C)
            if (TShownCell{C, R} != Except)
                FHost.SetCellListed(C, R, Listed);
}

bool TKeyNavigation::DisjunctCellSpace(plat::TShiftState Shift)
{
    const TShownCell Base = FHost.ShownBase(FHost.CurrentCol(), FHost.CurrentRow());
    // The owner's select check is asked about the base cell of the current block unless that cell
    // is fixed. A refusal ends the step with true, because the grid still lives.
    if (!FHost.IsFixed(Base.Col, Base.Row)) {
        bool CanSelect = true;
        if (!FHost.SelectCell(Base.Col, Base.Row, CanSelect))
            return false;
        if (!CanSelect)
            return true;
    }
    if (Shift.Contains(plat::ssCtrl)) {
        FHost.SetCellListed(Base.Col, Base.Row, !FHost.CellListed(Base.Col, Base.Row));
    } else {
        // A plain Space repaints the old listed cells while they are still listed, then lists only
        // the base cell. Ctrl toggles the base cell's listing instead.
        FHost.RepaintListedCells();
        FHost.ClearListedCells();
        FHost.SetCellListed(Base.Col, Base.Row, true);
    }
    const plat::TGridRect Sel = Normalised(FHost.Selection());
    // A range of more than one cell also lists all its cells except the base, which the steps
    // above have already set.
    if (Sel.Left != Sel.Right || Sel.Top != Sel.Bottom) {
        ListCells(Sel, true, Base);
        FHost.RepaintListedCells();
    }
    FHost.InvalidateCell(FHost.CurrentCol(), FHost.CurrentRow());
    return true;
}

}  // namespace skelda::grid
