#include "grid/editing/selection/TGridFocusHandling.h"

namespace skelda::grid {

bool TGridFocusHandling::FocusArrived(bool FromEditor)
{
    const TShownCol Col = FHost.CurrentCol();
    const TShownRow Row = FHost.CurrentRow();
    if (FHost.HasCheckBox(Col, Row))
        return false;
    if (FHost.RichEditShowing() && !FHost.CloseInplaceEdit())
        return true;
    const TSelectingSettings Settings = FHost.Settings();
    const plat::TGridState State = FHost.GridState();
    const bool Moving = State == plat::gsColMoving || State == plat::gsRowMoving;
    bool Alive = true;
    if (FHost.EditorExists()) {
        if (!FromEditor && !Moving && Settings.AlwaysEdit && FHost.EditorKind(Col, Row) == edNormal &&
            EditableInView(Col, Row, Alive)) {
            (void)FHost.ShowInplaceEdit();
            return true;
        }
    } else if (Settings.AlwaysEdit && EditableInView(Col, Row, Alive) && !Settings.DirectEdit &&
               !(Settings.DropDownAlwaysVisible && FHost.HasComboBox(Col, Row))) {
        // A press with DirectEdit, and an always-visible combo, open the editor themselves.
        Alive = FHost.ShowInplaceEdit();
    }
    // A grid the owner freed on the way counts as handled: nothing more touches it.
    if (!Alive)
        return true;
    if (FHost.IsMergedCell(Col, Row))
        FHost.RepaintCell(Col, Row);
    return false;
}

void TGridFocusHandling::FocusLeft()
{
    if (FHost.IsMergedCell(FHost.CurrentCol(), FHost.CurrentRow()))
        FHost.RepaintCell(FHost.CurrentCol(), FHost.CurrentRow());
    FHost.ReleaseCellControl();
}

void TGridFocusHandling::Enter()
{
    if (FState.BlockFocus)
        return;
    // The cell that later validations compare against is the one current at entry, whatever the
    // owner's OnEnter raises; a grid freed by it is left alone.
    bool Alive = true;
    try {
        Alive = FHost.BaseEnter();
        if (Alive) {
            const TSelectingSettings Settings = FHost.Settings();
            if (Settings.Editing || Settings.RangeSelectAndEdit)
                Alive = FHost.SelectCurrentCell();
        }
    } catch (...) {
        FHost.SaveOldCellValue(FHost.CurrentCol(), FHost.CurrentRow());
        throw;
    }
    if (Alive)
        FHost.SaveOldCellValue(FHost.CurrentCol(), FHost.CurrentRow());
}

void TGridFocusHandling::Exit()
{
    if (!FState.BlockKill)
        (void)FHost.BaseExit();
}

bool TGridFocusHandling::EditableInView(TShownCol ACol, TShownRow ARow, bool& Alive)
{
    bool CanEdit = true;
    Alive = FHost.CanEditCellCheck(ACol, ARow, CanEdit);
    if (!Alive)
        return false;
    const TShownCol Left = FHost.LeftCol();
    const TShownRow Top = FHost.TopRow();
    return CanEdit && ACol >= Left && ACol < Left + FHost.VisibleColCount() && ARow >= Top &&
           ARow < Top + FHost.VisibleRowCount();
}

}  // namespace skelda::grid
