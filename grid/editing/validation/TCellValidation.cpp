#include "grid/editing/validation/TCellValidation.h"

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"

#include <type_traits>

namespace skelda::grid {

namespace {

plat::TRect SingleCell(int ACol, int ARow)
{
    return {ACol, ARow, ACol, ARow};
}

// The two kinds of text an edit is validated in: the plain text of a cell, and the wide text of
// a cell that keeps one packed. Each kind has its own old text, event and write.
std::string PackedText(const std::string& Text)
{
    return Text;
}

std::string PackedText(const std::u16string& Text)
{
    return PackWideText(Text);
}

bool FireValidate(TValidationHost& Host, int ARealCol, int ARow, std::string& Value, bool& Valid)
{
    return Host.CellValidate(ARealCol, ARow, Value, Valid);
}

bool FireValidate(TValidationHost& Host, int ARealCol, int ARow, std::u16string& Value, bool& Valid)
{
    return Host.CellValidateWide(ARealCol, ARow, Value, Valid);
}

void WriteValidated(TValidationHost& Host, int ARealCol, int ARow, const std::string& Value)
{
    Host.WriteCell(ARealCol, ARow, Value);
}

void WriteValidated(TValidationHost& Host, int ARealCol, int ARow, const std::u16string& Value)
{
    Host.WriteWideCell(ARealCol, ARow, Value);
}

}  // namespace

bool TCellValidation::Validate(const std::string& NewValue, bool& Valid)
{
    return Run(NewValue, Valid);
}

bool TCellValidation::ValidateWide(const std::u16string& NewValue, bool& Valid)
{
    return Run(NewValue, Valid);
}

template <typename TText>
bool TCellValidation::Run(const TText& NewValue, bool& Valid)
{
    // The cell checker and the undo component work on plain texts, and only a plain text's
    // refusal is told in a balloon and remembered for the editor link; the wide validation has
    // never done these, and its callers keep their own old wide text instead.
    constexpr bool Plain = std::is_same_v<TText, std::string>;
    Valid = true;
    if (!FHost.IsEditing() || FHost.Validating())
        return true;
    FHost.SetEditing(false);
    FHost.SetValidating(true);
    const TValidatedCell Old = FHost.OldCell();
    const int C = FHost.ToReal(TShownCol(Old.Col)).Index();
    const int R = Old.Row;
    TOnExit Finish([this, &Valid, C, R] {
        if constexpr (!Plain)
            FHost.SetOldCellTextWide(FHost.WideCellText(C, R));
        FHost.SaveOldCellValue(FHost.CurrentCol().Index(), FHost.CurrentRow().Index());
        FHost.SetValidating(false);
        if (Plain && Valid)
            FHost.HideFocusWindow();
    });
    FHost.SetNewCellText(PackedText(NewValue));
    TText OldText;
    if constexpr (Plain)
        OldText = Old.Text;
    else
        OldText = FHost.OldCellTextWide();
    if (NewValue == OldText && !FHost.AlwaysValidate())
        return true;

    const bool Changed = NewValue != OldText;
    TText V = NewValue;
    {
        const bool Advance = FHost.Navigation().GetAdvanceOnEnter();
        FHost.SetAdvanceOnEnter(false);
        TOnExit Restore([this, Advance] { FHost.SetAdvanceOnEnter(Advance); });
        if constexpr (Plain)
            if (TVezEzuzorEvadCheck* Checker = FHost.CellChecker(); Checker && Checker->GetAutoCorrect())
                V = Checker->Correct(C, R, V);
        if (!FireValidate(FHost, C, R, V, Valid)) {
            Restore.Dismiss();
            Finish.Dismiss();
            return false;
        }
        if (Valid && V != OldText)
            MarkModified(R);
        if constexpr (Plain)
            if (TVezEzuzorEvadCheck* Checker = FHost.CellChecker(); Checker && Checker->GetAutoMarkError())
                V = Checker->MarkError(C, R, V);
        if (Valid) {
            // Written before the footer and the change notice, which read the cell.
            WriteValidated(FHost, C, R, V);
            FHost.UpdateFooterCalc(C);
            if constexpr (Plain)
                FHost.RegisterUndo(C, R, Old.Text, V);
            if (Changed && !FHost.CellsChanged(SingleCell(C, R))) {
                Restore.Dismiss();
                Finish.Dismiss();
                return false;
            }
        }
    }
    FHost.SetNewCellText(PackedText(V));
    if (Valid)
        return true;

    if constexpr (Plain)
        FHost.SetLastValidation(false);
    FHost.HideLibraryEditor();
    const bool Own = V != NewValue;
    if (!Own && FHost.EditMode())
        FHost.SetValidating(false);
    WriteValidated(FHost, C, R, Own ? V : OldText);
    if (!Reopen(Old, Own)) {
        Finish.Dismiss();
        return false;
    }
    if constexpr (Plain) {
        const TEntryBalloon Balloon = FHost.InvalidEntry();
        if (!Balloon.Title.empty() || !Balloon.Text.empty())
            FHost.ShowEntryBalloon(Balloon);
    }
    return true;
}

void TCellValidation::MarkModified(int ARow)
{
    FHost.SetModified(true);
    if (FHost.FixedCols() <= 0)
        return;
    FHost.MarkRowModified(FHost.ToReal(TShownRow(ARow)).Index());
    if (FHost.ShowModifiedEnabled())
        FHost.InvalidateCell(TShownCol(0), TShownRow(ARow));
}

bool TCellValidation::Reopen(const TValidatedCell& Old, bool Own)
{
    if (!FHost.MoveCurrentCell(Old.Col, Old.Row))
        return false;
    FHost.SetValidating(false);
    FHost.SetEditing(true);
    if (!FHost.ReopenEditor())
        return false;
    if (!Own && FHost.CurrentCol().Index() != Old.Col)
        FHost.InvalidateLibraryEditor();
    FHost.SetModified(Old.Modified);
    return true;
}

}  // namespace skelda::grid
