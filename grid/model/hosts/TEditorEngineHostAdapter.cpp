// The grid's answers to the editor engine (TEditorEngineHost) that take more than a line.

#include "grid/model/hosts/TEditorEngineHostAdapter.h"

#include "grid/editing/keyboard/TKeyboardRows.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/GridModuleIds.h"
#include "grid/model/hosts/KeyboardAnswers.h"
#include "grid/model/hosts/TKeyNavigationHostAdapter.h"
#include "grid/settings/TFocusHelper.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/standard/TScrollBar.h"

#include <string>

namespace skelda::grid {

void TEditorEngineHostAdapter::SetOriginalCellValue(const std::string& Value)
{
    // The original value is kept in the selection's state on the grid, not in FState.Edit.
    FGrid.FSelecting->State.OriginalCellValue = Value;
}

bool TEditorEngineHostAdapter::FocusHelperEnabled() const
{
    return FState.FocusHelper->GetEnabled();
}

bool TEditorEngineHostAdapter::AppendRow()
{
    // A TKeyboardRows is built over the key-navigation host for this one call, and its bool result
    // is passed back unchanged.
    return TKeyboardRows(*FState.KeyNavigationHost).AppendRow();
}

bool TEditorEngineHostAdapter::FireEditingDone()
{
    return FGrid.FireAlive([this] {
        // The handler is checked inside the lambda, so FireAlive runs and reports even when no
        // OnEditingDone is assigned.
        if (FGrid.OnEditingDone)
            FGrid.OnEditingDone(&FGrid);
    });
}

void TEditorEngineHostAdapter::PostEditDone(TRealCol ACol, TShownRow ARow)
{
    // Posted, not called: the edit-done step runs later from the grid's message queue, with the
    // real column in WPARAM and the shown row in LPARAM.
    plat::PostMessage(&FGrid, GridModuleIds().GridEditDone, static_cast<plat::WPARAM>(ACol.Index()),
                      static_cast<plat::LPARAM>(ARow.Index()));
}

bool TEditorEngineHostAdapter::FireEditCellDone(TRealCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnEditCellDone)
            FGrid.OnEditCellDone(&FGrid, ACol.Index(), ARow.Index());
    });
}

plat::TControl* TEditorEngineHostAdapter::CellControl(TRealCol ACol, TShownRow ARow)
{
    // A cell without properties has no control; FindCellProperties may still return nullptr, which
    // also gives nullptr.
    if (!FGrid.HasCellProperties(ACol.Index(), ARow.Index()))
        return nullptr;
    const TCellProperties* Record = FGrid.FindCellProperties(ACol.Index(), ARow.Index());
    return Record ? Record->GetControl() : nullptr;
}

void TEditorEngineHostAdapter::SetCellScrollBarBounds(const plat::TRect& Bounds)
{
    // Does nothing when the grid holds no cell scroll bar.
    if (plat::TScrollBar* Bar = FState.ScrollBar)
        Bar->SetBoundsRect(Bounds);
}

bool TEditorEngineHostAdapter::SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect)
{
    // CanSelect carries the grid's own answer, while the return value is FireAlive's.
    return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol.Index(), ARow.Index()); });
}

bool TEditorEngineHostAdapter::GridKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
}

bool TEditorEngineHostAdapter::AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again,
                                                 bool Forward, bool AutoEdit, bool Force)
{
    return FGrid.FireAlive(
        [&] { FGrid.AdvanceToNextCell(ACol.Index(), ARow.Index(), DoEdit, Again, Forward, AutoEdit, Force); });
}

// Turns the grid's goEditing option on or off.
void TEditorEngineHostAdapter::SetEditingOption(bool On) { SwitchGridOption(FGrid, plat::goEditing, On); }

}  // namespace skelda::grid
