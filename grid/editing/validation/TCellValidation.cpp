#include "grid/editing/validation/TCellValidation.h"

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"

namespace skelda::grid {

namespace {

plat::TRect SingleCell(int ACol, int ARow)
{
    return {ACol, ARow, ACol, ARow};
}

}  // namespace

bool TCellValidation::Validate(const std::string& NewValue, bool& Valid)
{
    Valid = true;
    if (!FHost.IsEditing() || FHost.Validating())
        return true;
    FHost.SetEditing(false);
    FHost.SetValidating(true);
    TOnExit Finish([this, &Valid] {
        FHost.SaveOldCellValue(FHost.Col(), FHost.Row());
        FHost.SetValidating(false);
        if (Valid)
            FHost.HideFocusWindow();
    });
    const TValidatedCell Old = FHost.OldCell();
    const int C = FHost.RealCol(Old.Col);
    const int R = Old.Row;
    FHost.SetNewCellText(NewValue);
    if (NewValue == Old.Text && !FHost.AlwaysValidate())
        return true;

    const bool Changed = NewValue != Old.Text;
    std::string V = NewValue;
    {
        const bool Advance = FHost.Navigation().GetAdvanceOnEnter();
        FHost.SetAdvanceOnEnter(false);
        TOnExit Restore([this, Advance] { FHost.SetAdvanceOnEnter(Advance); });
        if (TVezEzuzorEvadCheck* Checker = FHost.CellChecker(); Checker && Checker->GetAutoCorrect())
            V = Checker->Correct(C, R, V);
        if (!FHost.CellValidate(C, R, V, Valid)) {
            Restore.Dismiss();
            Finish.Dismiss();
            return false;
        }
        if (Valid && V != Old.Text)
            MarkModified(R);
        if (TVezEzuzorEvadCheck* Checker = FHost.CellChecker(); Checker && Checker->GetAutoMarkError())
            V = Checker->MarkError(C, R, V);
        if (Valid) {
            // Written before the footer and the change notice, which read the cell.
            FHost.WriteCell(C, R, V);
            FHost.UpdateFooterCalc(C);
            FHost.RegisterUndo(C, R, Old.Text, V);
            if (Changed && !FHost.CellsChanged(SingleCell(C, R))) {
                Restore.Dismiss();
                Finish.Dismiss();
                return false;
            }
        }
    }
    FHost.SetNewCellText(V);
    if (Valid)
        return true;

    FHost.SetLastValidation(false);
    FHost.HideLibraryEditor();
    const bool Own = V != NewValue;
    if (!Own && FHost.EditMode())
        FHost.SetValidating(false);
    FHost.WriteCell(C, R, Own ? V : Old.Text);
    if (!Reopen(Old, Own)) {
        Finish.Dismiss();
        return false;
    }
    const TEntryBalloon Balloon = FHost.InvalidEntry();
    if (!Balloon.Title.empty() || !Balloon.Text.empty())
        FHost.ShowEntryBalloon(Balloon);
    return true;
}

bool TCellValidation::ValidateWide(const std::u16string& NewValue, bool& Valid)
{
    Valid = true;
    if (!FHost.IsEditing() || FHost.Validating())
        return true;
    FHost.SetEditing(false);
    FHost.SetValidating(true);
    const TValidatedCell Old = FHost.OldCell();
    const int C = FHost.RealCol(Old.Col);
    const int R = Old.Row;
    TOnExit Finish([this, C, R] {
        FHost.SetOldCellTextWide(FHost.WideCellText(C, R));
        FHost.SaveOldCellValue(FHost.Col(), FHost.Row());
        FHost.SetValidating(false);
    });
    FHost.SetNewCellText(PackWideText(NewValue));
    const std::u16string OldWide = FHost.OldCellTextWide();
    if (NewValue == OldWide && !FHost.AlwaysValidate())
        return true;

    const bool Changed = NewValue != OldWide;
    std::u16string V = NewValue;
    {
        const bool Advance = FHost.Navigation().GetAdvanceOnEnter();
        FHost.SetAdvanceOnEnter(false);
        TOnExit Restore([this, Advance] { FHost.SetAdvanceOnEnter(Advance); });
        FHost.UpdateFooterCalc(C);
        if (!FHost.CellValidateWide(C, R, V, Valid)) {
            Restore.Dismiss();
            Finish.Dismiss();
            return false;
        }
        if (Valid) {
            if (V != OldWide)
                MarkModified(R);
            FHost.WriteWideCell(C, R, V);
            if (Changed && !FHost.CellsChanged(SingleCell(C, R))) {
                Restore.Dismiss();
                Finish.Dismiss();
                return false;
            }
        }
    }
    FHost.SetNewCellText(PackWideText(V));
    if (Valid)
        return true;

    FHost.HideLibraryEditor();
    const bool Own = V != NewValue;
    if (!Own && FHost.EditMode())
        FHost.SetValidating(false);
    FHost.WriteWideCell(C, R, Own ? V : OldWide);
    if (!Reopen(Old, Own)) {
        Finish.Dismiss();
        return false;
    }
    return true;
}

void TCellValidation::MarkModified(int ARow)
{
    FHost.SetModified(true);
    if (FHost.FixedCols() <= 0)
        return;
    FHost.MarkRowModified(FHost.RealRow(ARow));
    if (FHost.ShowModifiedEnabled())
        FHost.InvalidateCell(0, ARow);
}

bool TCellValidation::Reopen(const TValidatedCell& Old, bool Own)
{
    if (!FHost.MoveCurrentCell(Old.Col, Old.Row))
        return false;
    FHost.SetValidating(false);
    FHost.SetEditing(true);
    if (!FHost.ReopenEditor())
        return false;
    if (!Own && FHost.Col() != Old.Col)
        FHost.InvalidateLibraryEditor();
    FHost.SetModified(Old.Modified);
    return true;
}

}  // namespace skelda::grid
