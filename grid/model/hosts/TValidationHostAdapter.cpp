// The grid's answers to validation and the cell checker (TValidationHost) that take more than a
// line.

#include "grid/model/hosts/TValidationHostAdapter.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/grids/TInplaceEdit.h"

#include <string>

namespace skelda::grid {

TValidatedCell TValidationHostAdapter::OldCell() const
{
    const TVezEzuzorEvad::TOldCell& Old = FState.OldCell;
    return {Old.Col, Old.Row, Old.Text, Old.Modified};
}

bool TValidationHostAdapter::CellValidate(int ARealCol, int ARow, std::string& Value, bool& Valid)
{
    if (!FGrid.OnCellValidate)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCellValidate(&FGrid, ARealCol, ARow, Value, Valid); });
}

bool TValidationHostAdapter::CellValidateWide(int ARealCol, int ARow, std::u16string& Value, bool& Valid)
{
    if (!FGrid.OnCellValidateWide)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCellValidateWide(&FGrid, ARealCol, ARow, Value, Valid); });
}

std::u16string TValidationHostAdapter::WideCellText(int ARealCol, int ARow) const
{
    return UnpackWideText(FGrid.GetCellText(ARealCol, ARow));
}

void TValidationHostAdapter::WriteWideCell(int ARealCol, int ARow, const std::u16string& Value)
{
    FGrid.SetCellText(ARealCol, ARow, PackWideText(Value));
}

void TValidationHostAdapter::RegisterUndo(int ARealCol, int ARow, const std::string& OldValue,
                                          const std::string& NewValue)
{
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->RegisterChange(ARealCol, ARow, OldValue, NewValue);
}

TEntryBalloon TValidationHostAdapter::InvalidEntry() const
{
    return {FGrid.GetInvalidEntryTitle(), FGrid.GetInvalidEntryText(), static_cast<int>(FGrid.GetInvalidEntryIcon())};
}

// On the in-place editor while it is the open one, else on the special editor's control; a
// combo box takes it on its edit field and refuses it without one.
void TValidationHostAdapter::ShowEntryBalloon(const TEntryBalloon& Balloon)
{
    plat::TWinControl* Field = !FState.Edit.SpecialEditor && EditMode()
                                   ? static_cast<plat::TWinControl*>(FGrid.InplaceEditor())
                                   : FState.Edit.EditCtrl;
    if (!Field)
        return;
    plat::TEditBalloonTip Tip;
    Tip.Title = Balloon.Title.c_str();
    Tip.Text = Balloon.Text.c_str();
    Tip.Icon = Balloon.Icon;
    Field->Perform(plat::EM_SHOWBALLOONTIP, 0, reinterpret_cast<plat::LPARAM>(&Tip));
}

bool TValidationHostAdapter::MoveCurrentCell(int ACol, int ARow)
{
    const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
    FGrid.MoveColRow(ACol, ARow, true, true);
    return static_cast<bool>(Alive);
}

}  // namespace skelda::grid
