#include "grid/editing/selection/TCellSelectCheck.h"

namespace skelda::grid {

bool TCellSelectCheck::SelectCell(int ACol, int ARow)
{
    if (FState.ForceSel) {
        FHost.RepaintRowIndicator(FHost.Row());
        FHost.RepaintRowIndicator(ARow);
        return true;
    }
    if (!FHost.HasParent())
        return true;
    // Checked before any cell is read: a negative index names no cell.
    if (ACol < 0 || ARow < 0)
        return false;
    const TSelectingSettings Settings = FHost.Settings();
    FState.EditText = FHost.CellText(ACol, ARow);
    if (!KeepAboveFooters(ACol, ARow, Settings))
        return false;
    if (!Settings.RangeSelect && FHost.IsMergedCell(ACol, ARow) &&
        FHost.BaseCell(ACol, ARow) != plat::TPoint{ACol, ARow}) {
        MoveToBlockBase(ACol, ARow, Settings);
        return false;
    }
    // The node column holds the outline's glyphs, not data.
    if (ACol == 0 && !Settings.RowSelect && FHost.HasNodes())
        return false;
    if (Settings.UseEnabledRows && Settings.SkipDisabledRows && !FHost.RowEnabled(ARow))
        return false;

    const plat::TGridRect OldSel = FHost.Selection();
    const int OldCol = FHost.Col();
    const int OldRow = FHost.Row();
    // Taken before the editing switch closes the editor: whether a special editor (an editor
    // without the in-place editor's focus) holds a value that must be validated first. An editor
    // link's commit has cleared EditMode already and asks for its value to be checked here.
    const bool WasEditing = FHost.EditMode() || FHost.LibraryEditorMode();
    const bool EditorFocus = FHost.EditorFocused();
    if (!SwitchEditing(ACol, ARow, Settings))
        return false;

    bool Alive = true;
    const bool Accepted = Decide(ACol, ARow, WasEditing, EditorFocus, Alive);
    if (!Alive)
        return false;
    AfterMove(ACol, ARow, OldSel, OldCol, OldRow, Accepted, Alive);
    return Alive && Accepted;
}

bool TCellSelectCheck::KeepAboveFooters(int ACol, int ARow, const TSelectingSettings& Settings)
{
    const int LastRow = FHost.RowCount() - 1;
    const int SearchRoom = Settings.SearchPanelHeight > 0 ? Settings.SearchPanelHeight + 2 : 0;
    const auto BelowFooter = [&] {
        return FHost.CellRect(ACol, ARow).Bottom > FHost.ClientHeight() - Settings.FooterHeight - SearchRoom + 2;
    };
    if (Settings.FooterVisible && Settings.FooterLastRow) {
        if (ARow == LastRow)
            return false;
        if (ARow >= FHost.TopRow() + FHost.VisibleRowCount())
            FHost.SetTopRow(ARow - FHost.VisibleRowCount() + FHost.FixedRows());
        if (BelowFooter())
            FHost.SetTopRow(FHost.TopRow() + 1);
    } else if (Settings.FooterVisible) {
        FHost.RepaintFooter();
        if (BelowFooter())
            FHost.SetTopRow(FHost.TopRow() + 1);
    }
    if (Settings.SearchPanelHeight > 0) {
        const int PanelTop = FHost.ClientHeight() - Settings.SearchPanelHeight;
        while (ARow != LastRow && FHost.TopRow() != LastRow && FHost.CellRect(ACol, ARow).Bottom > PanelTop - 2) {
            const int Top = FHost.TopRow();
            FHost.SetTopRow(Top + 1);
            // A top row the grid will not take ends the scrolling rather than looping forever.
            if (FHost.TopRow() == Top)
                break;
        }
    }
    return true;
}

void TCellSelectCheck::MoveToBlockBase(int ACol, int ARow, const TSelectingSettings& Settings)
{
    const plat::TPoint Base = FHost.BaseCell(ACol, ARow);
    if (!FHost.MoveCurrentCell(Base.X, Base.Y))
        return;
    FHost.RepaintCell(Base.X, Base.Y);
    if (Settings.DirectEdit || (Settings.DropDownAlwaysVisible && FHost.HasComboBox(Base.X, Base.Y)))
        FHost.ShowInplaceEdit();
}

bool TCellSelectCheck::SwitchEditing(int ACol, int ARow, const TSelectingSettings& Settings)
{
    const int RealCol = FHost.RealCol(ACol);
    if (FHost.IsControlCell(ACol, ARow)) {
        // Clickable objects take their clicks without the in-place editor.
        bool CanEdit = true;
        FHost.CanEditCellCheck(RealCol, ARow, CanEdit);
        if (!FState.EditDisable)
            CanEdit = !CanEdit && (Settings.Editing || Settings.RangeSelectAndEdit);
        if (!Settings.Editing && !Settings.RowSelect && CanEdit) {
            FState.EditChange = true;
            FHost.SetEditingOption(true);
        }
        return true;
    }

    bool CanEdit = Settings.Editing || FState.EditDisable;
    FHost.CanEditCellCheck(RealCol, ARow, CanEdit);
    if (Settings.DirectEdit && FHost.EditorKind(ACol, ARow) == edNone)
        CanEdit = false;
    if (Settings.EditOnDblClickOnly)
        CanEdit = false;
    if (CanEdit) {
        FState.EditDisable = false;
        if (!Settings.Editing) {
            FState.EditChange = true;
            FHost.SaveOldCellValue(ACol, ARow);
            if (Settings.RowSelect && Settings.RangeSelectAndEdit)
                FHost.SetRowSelectOption(false);
            FHost.SetEditingOption(true);
        }
    }
    // A refused value moves the current cell back while its editor is open: closing it would
    // commit the refused text over the value the validation wrote, so the validation reopens it.
    if (FHost.EditMode() && !FHost.Validating()) {
        if (!FHost.CloseInplaceEdit())
            return false;
        FState.EditText = FHost.CellText(ACol, ARow);
    }
    // Read again: closing the editor runs the grid's check for the current cell.
    if (!CanEdit && FHost.Settings().Editing) {
        FState.EditDisable = true;
        FState.EditChange = true;
        FHost.SetEditingOption(false);
    }
    return true;
}

bool TCellSelectCheck::Decide(int ACol, int ARow, bool WasEditing, bool EditorFocus, bool& Alive)
{
    bool Valid = true;
    if (WasEditing && !EditorFocus) {
        Alive = FHost.IsPackedWide(ACol, FHost.Row()) ? FHost.ValidateCellWide(FHost.EditWideText(), Valid)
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

void TCellSelectCheck::AfterMove(int ACol, int ARow, const plat::TGridRect& OldSel, int OldCol, int OldRow,
                                 bool Accepted, bool& Alive)
{
    const TSelectingSettings Settings = FHost.Settings();
    FHost.RepaintRowIndicator(OldRow);
    FHost.RepaintRowIndicator(ARow);
    FHost.NotifySelListener(FHost.Col(), ARow);
    if (Settings.ActiveCellShow) {
        FHost.RepaintActiveHeaders(OldCol, OldRow);
        FHost.RepaintActiveHeaders(ACol, ARow);
        if (OldSel.Left != OldCol && OldSel.Top != OldRow)
            FHost.RepaintActiveHeaders(OldSel.Left, OldSel.Top);
    }
    if (Settings.ActiveRowShow) {
        FHost.RepaintRow(ARow);
        FHost.RepaintRow(OldSel.Top);
    }
    if (Settings.SelectionRectangle)
        FHost.RepaintCells(FHost.Selection());
    // A refused move changes no row, and the value a refused edit left stays the one to compare.
    if (!Accepted)
        return;
    if (!Settings.Loading && ARow != FHost.ReportedRow() && FHost.HasRowChangedHandler()) {
        const int Reported = FHost.ReportedRow();
        FHost.SetReportedRow(ARow);
        Alive = FHost.RowChanged(Reported >= 0 ? Reported : OldRow, ARow);
        if (!Alive)
            return;
    }
    if (FHost.HasCustomBorders()) {
        // Borders reach into the neighbouring cells: the old selection's rows over the columns in view.
        const int Left = FHost.LeftCol();
        FHost.RepaintCells({Left, OldSel.Top, Left + FHost.VisibleColCount(), OldSel.Bottom});
    }
    FState.OriginalCellValue = FHost.CellText(ACol, ARow);
}

}  // namespace skelda::grid
