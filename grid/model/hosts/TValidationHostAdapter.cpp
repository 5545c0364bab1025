// The grid's answers to validation and the cell checker (TValidationHost) that take more than a
// line.

#include "grid/model/hosts/TValidationHostAdapter.h"

#include "foundation/text/TextKinds.h"
#include "grid/editing/engine/TEditorEngine.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/grids/TInplaceEdit.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

bool TValidationHostAdapter::TakeBackCommit()
{
    return FGrid.Engine().TakeBackCommit();
}

bool TValidationHostAdapter::FocusGridFromItsEditor()
{
    const plat::TCustomForm* Form = TVezEzuzorEvad::FindParentForm(&FGrid);
    const plat::TWinControl* Active = Form ? Form->GetActiveControl() : nullptr;
    // Hiding the focused editor leaves the form without a focused control. An editor still open
    // keeps the focus: it closes as the user goes on; another control the user went to keeps it.
    if (Active && (Active == &FGrid || Active->GetVisible() || !FGrid.ContainsControl(Active)))
        return true;
    bool Alive = true;
    const bool AlwaysEdit = FState.Navigation->GetAlwaysEdit();
    FState.Navigation->SetAlwaysEdit(false);
    const TOnExit Restore([&] {
        if (Alive)
            FState.Navigation->SetAlwaysEdit(AlwaysEdit);
    });
    Alive = FGrid.FireAlive([this] { FGrid.SetFocus(); });
    return Alive;
}

TValidatedCell TValidationHostAdapter::OldCell() const
{
    const TVezEzuzorEvad::TOldCell& Old = FState.OldCell;
    return {TShownCol(Old.Col), TShownRow(Old.Row), Old.Text, Old.Modified};
}

bool TValidationHostAdapter::CellValidate(TRealCol ACol, TShownRow ARow, std::string& Value, bool& Valid)
{
    if (!FGrid.OnCellValidate)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCellValidate(&FGrid, ACol.Index(), ARow.Index(), Value, Valid); });
}

bool TValidationHostAdapter::CellValidateWide(TRealCol ACol, TShownRow ARow, std::u16string& Value, bool& Valid)
{
    if (!FGrid.OnCellValidateWide)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCellValidateWide(&FGrid, ACol.Index(), ARow.Index(), Value, Valid); });
}

// The notice names the cell where the store keeps it.
bool TValidationHostAdapter::CellsChanged(TStoredCell ACell)
{
    const plat::TRect R{ACell.Col.Index(), ACell.Row.Index(), ACell.Col.Index(), ACell.Row.Index()};
    return FGrid.FireAlive([&] { FGrid.CellsChanged(R); });
}

std::u16string TValidationHostAdapter::WideCellText(TRealCol ACol, TShownRow ARow) const
{
    return UnpackWideText(FGrid.GetCellText(ACol.Index(), ARow.Index()));
}

void TValidationHostAdapter::WriteWideCell(TRealCol ACol, TShownRow ARow, const std::u16string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), PackWideText(Value));
}

void TValidationHostAdapter::RegisterUndo(TRealCol ACol, TShownRow ARow, const std::string& OldValue,
                                          const std::string& NewValue)
{
    FGrid.RecordTextChange(ACol, ARow, OldValue, NewValue);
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

// A special editor still open while its value is validated (one whose key validates before it
// closes) commits nothing once edit mode is off: it is only concealed.
bool TValidationHostAdapter::DropEditor()
{
    FGrid.HideEditor();
    const bool Special = FState.Edit.SpecialEditor;
    FState.Edit.EditMode = false;
    return !Special || FGrid.FireAlive([this] { FGrid.HideSpecialEditor(FGrid.GetCol(), FGrid.GetRow()); });
}

bool TValidationHostAdapter::MoveCurrentCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.MoveColRow(ACol.Index(), ARow.Index(), true, true); });
}

}  // namespace skelda::grid
