#include "grid/editing/validation/TCellValidation.h"

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"

#include <type_traits>

namespace skelda::grid {

using namespace foundation;

namespace {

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

bool FireValidate(TValidationHost& Host, TStoredCell ACell, std::string& Value, bool& Valid)
{
    return Host.CellValidate(ACell.Col, ACell.Row, Value, Valid);
}

bool FireValidate(TValidationHost& Host, TStoredCell ACell, std::u16string& Value, bool& Valid)
{
    return Host.CellValidateWide(ACell.Col, ACell.Row, Value, Valid);
}

void WriteValidated(TValidationHost& Host, TStoredCell ACell, const std::string& Value)
{
    Host.WriteCell(ACell.Col, ACell.Row, Value);
}

void WriteValidated(TValidationHost& Host, TStoredCell ACell, const std::u16string& Value)
{
    Host.WriteWideCell(ACell.Col, ACell.Row, Value);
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
    // The edited cell where the store keeps it: a block's base, which the editor edits.
    const TStoredCell Cell = FHost.BaseCell(FHost.ToReal(Old.Col), Old.Row);
    TOnExit Finish([this, &Valid, Cell] {
        if constexpr (!Plain)
            FHost.SetOldCellTextWide(FHost.WideCellText(Cell.Col, Cell.Row));
        FHost.SaveOldCellValue(FHost.CurrentCol(), FHost.CurrentRow());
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
                V = Checker->Correct(Cell.Col.Index(), Cell.Row.Index(), V);
        if (!FireValidate(FHost, Cell, V, Valid)) {
            Restore.Dismiss();
            Finish.Dismiss();
            return false;
        }
        if (!InGrid(Cell)) {
            // The handler took the edited cell away (it emptied the grid or filled it anew with
            // fewer lines): the value has nowhere to go. The edit ends, its editor closed
            // without writing.
            Valid = false;
            if (FHost.DropEditor())
                return true;
            Restore.Dismiss();
            Finish.Dismiss();
            return false;
        }
        if (Valid && V != OldText)
            MarkModified(Cell.Row);
        if constexpr (Plain)
            if (TVezEzuzorEvadCheck* Checker = FHost.CellChecker(); Checker && Checker->GetAutoMarkError())
                V = Checker->MarkError(Cell.Col.Index(), Cell.Row.Index(), V);
        if (Valid) {
            // Written before the footer and the change notice, which read the cell.
            WriteValidated(FHost, Cell, V);
            FHost.UpdateFooterCalc(Cell.Col);
            if constexpr (Plain)
                FHost.RegisterUndo(Cell.Col, Cell.Row, Old.Text, V);
            if (Changed && !FHost.CellsChanged(Cell)) {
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
    FHost.CountRefusal();
    // Before the editor opens again, which shows what the cell holds.
    if (!FHost.TakeBackCommit()) {
        Finish.Dismiss();
        return false;
    }
    FHost.HideLibraryEditor();
    const bool Own = V != NewValue;
    // Moving back to the edited cell closes the in-place editor, which opens again on the text
    // put back. A special editor stays open instead: closing it would commit the refused value.
    if (!Own && FHost.EditMode() && !FHost.SpecialEditorOpen())
        FHost.SetValidating(false);
    WriteValidated(FHost, Cell, Own ? V : OldText);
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

bool TCellValidation::InGrid(TStoredCell ACell) const
{
    return ACell.Col.Index() < FHost.TotalColCount() && ACell.Row.Index() < FHost.RowCount();
}

void TCellValidation::MarkModified(TShownRow ARow)
{
    FHost.SetModified(true);
    if (FHost.FixedCols() <= 0)
        return;
    FHost.MarkRowModified(ARow);
    if (FHost.ShowModifiedEnabled())
        FHost.InvalidateCell(TShownCol(0), ARow);
}

bool TCellValidation::Reopen(const TValidatedCell& Old, bool Own)
{
    if (!FHost.MoveCurrentCell(Old.Col, Old.Row))
        return false;
    FHost.SetValidating(false);
    FHost.SetEditing(true);
    if (!FHost.FocusGridFromItsEditor() || !FHost.ReopenEditor())
        return false;
    // Where no editor opens again (the user's focus went elsewhere), no edit goes on.
    if (!FHost.EditMode())
        FHost.SetEditing(false);
    if (!Own && FHost.CurrentCol() != Old.Col)
        FHost.InvalidateLibraryEditor();
    FHost.SetModified(Old.Modified);
    return true;
}

}  // namespace skelda::grid
