// The grid's answers to the editor engine (TEditorEngineHost) that take more than a line.

#include "grid/model/hosts/TEditorEngineHostAdapter.h"

#include "grid/editing/keyboard/TKeyboardRows.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/GridModuleIds.h"
#include "grid/model/hosts/TKeyNavigationHostAdapter.h"
#include "grid/settings/TFocusHelper.h"
#include "platform/controls/core/Messages.h"

#include <string>

namespace skelda::grid {

void TEditorEngineHostAdapter::SetOriginalCellValue(const std::string& Value)
{
    FGrid.FSelecting->State.OriginalCellValue = Value;
}

bool TEditorEngineHostAdapter::FocusHelperEnabled() const
{
    return FState.FocusHelper->GetEnabled();
}

bool TEditorEngineHostAdapter::AppendRow()
{
    return TKeyboardRows(*FState.KeyNavigationHost).AppendRow();
}

bool TEditorEngineHostAdapter::FireEditingDone()
{
    return FGrid.FireAlive([this] {
        if (FGrid.OnEditingDone)
            FGrid.OnEditingDone(&FGrid);
    });
}

void TEditorEngineHostAdapter::PostEditDone(int ARealCol, int ARow)
{
    plat::PostMessage(&FGrid, GridModuleIds().GridEditDone, static_cast<plat::WPARAM>(ARealCol),
                      static_cast<plat::LPARAM>(ARow));
}

bool TEditorEngineHostAdapter::FireEditCellDone(int ARealCol, int ARow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnEditCellDone)
            FGrid.OnEditCellDone(&FGrid, ARealCol, ARow);
    });
}

plat::TControl* TEditorEngineHostAdapter::CellControl(int ARealCol, int ARow)
{
    if (!FGrid.HasCellProperties(ARealCol, ARow))
        return nullptr;
    const TCellProperties* Record = FGrid.FindCellProperties(ARealCol, ARow);
    return Record ? Record->GetControl() : nullptr;
}

void TEditorEngineHostAdapter::SetCellScrollBarBounds(const plat::TRect& Bounds)
{
    if (plat::TScrollBar* Bar = FState.ScrollBar)
        Bar->SetBoundsRect(Bounds);
}

bool TEditorEngineHostAdapter::SelectCell(int ACol, int ARow, bool& CanSelect)
{
    return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol, ARow); });
}

bool TEditorEngineHostAdapter::GridKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
}

bool TEditorEngineHostAdapter::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward,
                                                 bool AutoEdit, bool Force)
{
    return FGrid.FireAlive([&] { FGrid.AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force); });
}

void TEditorEngineHostAdapter::SetEditingOption(bool On)
{
    plat::TGridOptions Options = FGrid.GetOptions();
    if (On)
        Options.Include(plat::goEditing);
    else
        Options.Exclude(plat::goEditing);
    FGrid.SetOptions(Options);
}

}  // namespace skelda::grid
