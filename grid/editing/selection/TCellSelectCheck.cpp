#include "grid/editing/selection/TCellSelectCheck.h"

#include "grid/support/OnExit.h"

namespace skelda::grid {

bool TCellSelectCheck::SelectCell(TShownCol ACol, TShownRow ARow)
{
    if (FState.ForceSel) {
        FHost.RepaintRowIndicator(FHost.CurrentRow());
        FHost.RepaintRowIndicator(ARow);
        return true;
    }
    if (!FHost.HasParent())
        return true;
    // Checked before any cell is read: a negative index names no cell.
    if (ACol.Index() < 0 || ARow.Index() < 0)
        return false;
    const TSelectingSettings Settings = FHost.Settings();
    if (!KeepAboveFooters(ACol, ARow, Settings))
        return false;
    if (!Settings.RangeSelect && FHost.IsMergedCell(ACol, ARow)) {
        // The keys and the mouse enter a block at the cell it shows first.
        const plat::TGridRect Block = FHost.ShownBlock(ACol, ARow);
        const TShownCell Base{TShownCol(Block.Left), TShownRow(Block.Top)};
        if (Base != TShownCell{ACol, ARow}) {
            MoveToBlockBase(Base, Settings);
            return false;
        }
    }
    // The node column, real column 0, holds the outline's glyphs, not data.
    if (FHost.ToReal(ACol) == TRealCol(0) && !Settings.RowSelect && FHost.HasNodes())
        return false;
    if (Settings.UseEnabledRows && Settings.SkipDisabledRows && !FHost.RowEnabled(ARow))
        return false;

    const plat::TGridRect OldSel = FHost.Selection();
    const TShownCell Old{FHost.CurrentCol(), FHost.CurrentRow()};
    // Taken before the editing switch closes the editor: whether a special editor (an editor
    // without the in-place editor's focus) holds a value that must be validated first. An editor
    // link's commit, and an editor closed as the user left it (by the focus, the scroll bar, the
    // application), have ended the editor already and ask for its value to be checked here; the
    // close this check makes itself leaves the value to this check.
    const bool WasEditing =
        FHost.EditMode() || FHost.LibraryEditorMode() || (FHost.UnvalidatedEdit() && !FState.ClosingEditor);
    const bool EditorFocus = FHost.EditorFocused();
    if (!SwitchEditing(ACol, ARow, Settings))
        return false;

    bool Alive = true;
    const bool Accepted = Decide(ACol, ARow, WasEditing, EditorFocus, Alive);
    if (!Alive)
        return false;
    AfterMove(ACol, ARow, OldSel, Old, Accepted, Alive);
    return Alive && Accepted;
}

bool TCellSelectCheck::KeepAboveFooters(TShownCol ACol, TShownRow ARow, const TSelectingSettings& Settings)
{
    const TShownRow LastRow(FHost.RowCount() - 1);
    const int SearchRoom = Settings.SearchPanelHeight > 0 ? Settings.SearchPanelHeight + 2 : 0;
    const auto BelowFooter = [&] {
        return FHost.CellRect(ACol, ARow).Bottom > FHost.ClientHeight() - Settings.FooterHeight - SearchRoom + 2;
    };
    if (Settings.FooterVisible && Settings.FooterLastRow) {
        if (ARow == LastRow)
            return false;
        if (ARow >= FHost.TopRow() + FHost.VisibleRowCount() &&
            !FHost.SetTopRow(ARow - FHost.VisibleRowCount() + FHost.FixedRows()))
            return false;
        if (BelowFooter() && !FHost.SetTopRow(FHost.TopRow() + 1))
            return false;
    } else if (Settings.FooterVisible) {
        FHost.RepaintFooter();
        if (BelowFooter() && !FHost.SetTopRow(FHost.TopRow() + 1))
            return false;
    }
    if (Settings.SearchPanelHeight > 0) {
        const int PanelTop = FHost.ClientHeight() - Settings.SearchPanelHeight;
        while (ARow != LastRow && FHost.TopRow() != LastRow && FHost.CellRect(ACol, ARow).Bottom > PanelTop - 2) {
            const TShownRow Top = FHost.TopRow();
            if (!FHost.SetTopRow(Top + 1))
                return false;
            // A top row the grid will not take ends the scrolling rather than looping forever.
            if (FHost.TopRow() == Top)
                break;
        }
    }
    return true;
}

void TCellSelectCheck::MoveToBlockBase(TShownCell ABase, const TSelectingSettings& Settings)
{
    if (!FHost.MoveCurrentCell(ABase.Col, ABase.Row))
        return;
    FHost.RepaintCell(ABase.Col, ABase.Row);
    if (Settings.DirectEdit || (Settings.DropDownAlwaysVisible && FHost.HasComboBox(ABase.Col, ABase.Row)))
        (void)FHost.ShowInplaceEdit();
}

bool TCellSelectCheck::SwitchEditing(TShownCol ACol, TShownRow ARow, const TSelectingSettings& Settings)
{
    if (FHost.IsControlCell(ACol, ARow)) {
        // Clickable objects take their clicks without the in-place editor.
        bool CanEdit = true;
        if (!FHost.CanEditCellCheck(ACol, ARow, CanEdit))
            return false;
        if (!FState.EditDisable)
            CanEdit = !CanEdit && (Settings.Editing || Settings.RangeSelectAndEdit);
        if (!Settings.Editing && !Settings.RowSelect && CanEdit) {
            FState.EditChange = true;
            return FHost.SetEditingOption(true);
        }
        return true;
    }

    bool CanEdit = Settings.Editing || FState.EditDisable;
    if (!FHost.CanEditCellCheck(ACol, ARow, CanEdit))
        return false;
    if (Settings.DirectEdit && FHost.EditorKind(ACol, ARow) == edNone)
        CanEdit = false;
    if (Settings.EditOnDblClickOnly)
        CanEdit = false;
    if (CanEdit) {
        FState.EditDisable = false;
        if (!Settings.Editing) {
            FState.EditChange = true;
            FHost.SaveOldCellValue(ACol, ARow);
            if (Settings.RowSelect && Settings.RangeSelectAndEdit && !FHost.SetRowSelectOption(false))
                return false;
            if (!FHost.SetEditingOption(true))
                return false;
        }
    }
    // A refused value moves the current cell back while its editor is open: closing it would
    // commit the refused text over the value the validation wrote, so the validation reopens it.
    if (FHost.EditMode() && !FHost.Validating() && !CloseEditor())
        return false;
    // Read again: closing the editor runs the grid's check for the current cell.
    if (!CanEdit && FHost.Settings().Editing) {
        FState.EditDisable = true;
        FState.EditChange = true;
        return FHost.SetEditingOption(false);
    }
    return true;
}

bool TCellSelectCheck::CloseEditor()
{
    bool Alive = true;
    FState.ClosingEditor = true;
    const TOnExit Done([&] {
        if (Alive)
            FState.ClosingEditor = false;
    });
    Alive = FHost.CloseInplaceEdit();
    return Alive;
}

bool TCellSelectCheck::Decide(TShownCol ACol, TShownRow ARow, bool WasEditing, bool EditorFocus, bool& Alive)
{
    bool Valid = true;
    if (WasEditing && !EditorFocus) {
        Alive = FHost.IsPackedWide(ACol, FHost.CurrentRow()) ? FHost.ValidateCellWide(FHost.EditWideText(), Valid)
                                                      : FHost.ValidateCell(FHost.CurrentCell(), Valid);
        if (!Alive)
            return false;
    }
    bool Allow = true;
    Alive = FHost.Settings().ChangeEventsHeld || FHost.RowColChanging(ACol, ARow, Allow);
    // A refusal by the owner's changing events holds in every mode, row selection included.
    if (!Alive || !Allow || !Valid)
        return false;
    if (!WasEditing || EditorFocus) {
        if (FHost.IsFixed(ACol, ARow)) {
            const TSelectingSettings Settings = FHost.Settings();
            return Settings.RowSelect || (Settings.FixedRowAlways && FHost.RowCount() == FHost.FixedRows());
        }
    }
    bool Allowed = false;
    Alive = FHost.BaseSelectCell(ACol, ARow, Allowed);
    return Alive && Allowed;
}

void TCellSelectCheck::AfterMove(TShownCol ACol, TShownRow ARow, const plat::TGridRect& OldSel, TShownCell Old,
                                 bool Accepted, bool& Alive)
{
    const TSelectingSettings Settings = FHost.Settings();
    const TShownCell OldSelStart{TShownCol(OldSel.Left), TShownRow(OldSel.Top)};
    FHost.RepaintRowIndicator(Old.Row);
    FHost.RepaintRowIndicator(ARow);
    Alive = FHost.NotifySelListener(FHost.CurrentCol(), ARow);
    if (!Alive)
        return;
    if (Settings.ActiveCellShow) {
        FHost.RepaintActiveHeaders(Old.Col, Old.Row);
        FHost.RepaintActiveHeaders(ACol, ARow);
        if (OldSelStart.Col != Old.Col && OldSelStart.Row != Old.Row)
            FHost.RepaintActiveHeaders(OldSelStart.Col, OldSelStart.Row);
    }
    if (Settings.ActiveRowShow) {
        FHost.RepaintRow(ARow);
        FHost.RepaintRow(OldSelStart.Row);
    }
    if (Settings.SelectionRectangle)
        FHost.RepaintCells(FHost.Selection());
    // A refused move changes no row, and the value a refused edit left stays the one to compare.
    if (!Accepted)
        return;
    // Told from the row told last; before the first report, from the row the move left. A move
    // within the row told last changes no row.
    const TShownRow Told = FHost.ReportedRow().value_or(Old.Row);
    if (!Settings.Loading && ARow != Told && FHost.HasRowChangedHandler()) {
        FHost.SetReportedRow(ARow);
        Alive = FHost.RowChanged(Told, ARow);
        if (!Alive)
            return;
    }
    if (FHost.HasCustomBorders()) {
        // Borders reach into the neighbouring cells: the old selection's rows over the columns in view.
        const int Left = FHost.LeftCol().Index();
        FHost.RepaintCells({Left, OldSel.Top, Left + FHost.VisibleColCount(), OldSel.Bottom});
    }
    FState.OriginalCellValue = FHost.CellText(ACol, ARow);
}

}  // namespace skelda::grid
