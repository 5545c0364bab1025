// Validation of an edited value and the cell checker's runs over cells.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/editing/validation/TCellChecking.h"
#include "grid/editing/validation/TCellValidation.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

// The validation may free the grid through an owner's handler: it then touches nothing of it,
// and only Valid, a local, is read afterwards.
bool TVezEzuzorEvad::ValidateCell(const std::string& NewValue)
{
    bool Valid = true;
    TCellValidation(*FInteraction).Validate(NewValue, Valid);
    return Valid;
}

bool TVezEzuzorEvad::ValidateCellWide(const std::u16string& NewValue)
{
    bool Valid = true;
    TCellValidation(*FInteraction).ValidateWide(NewValue, Valid);
    return Valid;
}

bool TVezEzuzorEvad::CheckCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    return TCellChecking(*FInteraction).CheckCells(FromCol, FromRow, ToCol, ToRow);
}

bool TVezEzuzorEvad::CheckCell(int ACol, int ARow)
{
    return TCellChecking(*FInteraction).CheckCell(ACol, ARow);
}

bool TVezEzuzorEvad::CheckCol(bool DoFixed, int ACol)
{
    return TCellChecking(*FInteraction).CheckCol(DoFixed, ACol);
}

bool TVezEzuzorEvad::CheckRow(bool DoFixed, int ARow)
{
    return TCellChecking(*FInteraction).CheckRow(DoFixed, ARow);
}

bool TVezEzuzorEvad::CheckGrid(bool DoFixed)
{
    return TCellChecking(*FInteraction).CheckGrid(DoFixed);
}

bool TVezEzuzorEvad::GetAlwaysValidate() const
{
    return FState->Edit.AlwaysValidate;
}

void TVezEzuzorEvad::SetAlwaysValidate(bool Value)
{
    FState->Edit.AlwaysValidate = Value;
}

TVezEzuzorEvadCheck* TVezEzuzorEvad::GetCellChecker() const
{
    return FState->Edit.CellChecker;
}

void TVezEzuzorEvad::SetCellChecker(TVezEzuzorEvadCheck* Value)
{
    TVezEzuzorEvadCheck*& Checker = FState->Edit.CellChecker;
    if (Checker == Value)
        return;
    if (Checker)
        RemoveFreeNotification(Checker);
    Checker = Value;
    if (Checker)
        FreeNotification(Checker);
}

bool TVezEzuzorEvad::GetEditing() const
{
    return FState->Edit.Editing;
}

// ---- TValidationHost --------------------------------------------------------------------------

TValidatedCell TVezEzuzorEvad::TInteractionHost::OldCell() const
{
    const TOldCell& Old = FGrid.FState->OldCell;
    return {Old.Col, Old.Row, Old.Text, Old.Modified};
}

bool TVezEzuzorEvad::TInteractionHost::CellValidate(int ARealCol, int ARow, std::string& Value, bool& Valid)
{
    if (!FGrid.OnCellValidate)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCellValidate(&FGrid, ARealCol, ARow, Value, Valid); });
}

bool TVezEzuzorEvad::TInteractionHost::CellValidateWide(int ARealCol, int ARow, std::u16string& Value, bool& Valid)
{
    if (!FGrid.OnCellValidateWide)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCellValidateWide(&FGrid, ARealCol, ARow, Value, Valid); });
}

std::u16string TVezEzuzorEvad::TInteractionHost::WideCellText(int ARealCol, int ARow) const
{
    return UnpackWideText(FGrid.GetCellText(ARealCol, ARow));
}

void TVezEzuzorEvad::TInteractionHost::WriteWideCell(int ARealCol, int ARow, const std::u16string& Value)
{
    FGrid.SetCellText(ARealCol, ARow, PackWideText(Value));
}

void TVezEzuzorEvad::TInteractionHost::RegisterUndo(int ARealCol, int ARow, const std::string& OldValue,
                                                     const std::string& NewValue)
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->RegisterChange(ARealCol, ARow, OldValue, NewValue);
}

TEntryBalloon TVezEzuzorEvad::TInteractionHost::InvalidEntry() const
{
    return {FGrid.GetInvalidEntryTitle(), FGrid.GetInvalidEntryText(), static_cast<int>(FGrid.GetInvalidEntryIcon())};
}

// On the in-place editor while it is the open one, else on the special editor's control; a
// combo box takes it on its edit field and refuses it without one.
void TVezEzuzorEvad::TInteractionHost::ShowEntryBalloon(const TEntryBalloon& Balloon)
{
    plat::TWinControl* Field = !FGrid.FState->Edit.SpecialEditor && EditMode()
                                   ? static_cast<plat::TWinControl*>(FGrid.InplaceEditor())
                                   : FGrid.FState->Edit.EditCtrl;
    if (!Field)
        return;
    plat::TEditBalloonTip Tip;
    Tip.Title = Balloon.Title.c_str();
    Tip.Text = Balloon.Text.c_str();
    Tip.Icon = Balloon.Icon;
    Field->Perform(plat::EM_SHOWBALLOONTIP, 0, reinterpret_cast<plat::LPARAM>(&Tip));
}

}  // namespace skelda::grid
