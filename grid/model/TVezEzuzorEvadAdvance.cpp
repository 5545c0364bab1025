// Tab and Enter: the walks to the next cell that can be entered, and how the grid answers them.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/keyboard/TCellAdvance.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

void TVezEzuzorEvad::TabNavigation(bool Backward)
{
    TCellAdvance(*FInteraction, *FKeyboard).TabNavigation(Backward);
}

void TVezEzuzorEvad::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                                       bool Force)
{
    TCellAdvance(*FInteraction, *FKeyboard).AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force);
}

// ---- TCellAdvanceHost ------------------------------------------------------------------------------

bool TVezEzuzorEvad::TInteractionHost::CellEditorForShow(int ACol, int ARow, TEditorType& Kind)
{
    Kind = FGrid.FState->DefaultEditor;
    return FGrid.FireAlive([&] { FGrid.GetCellEditorForShow(FGrid.RealColIndex(ACol), ARow, Kind); });
}

bool TVezEzuzorEvad::TInteractionHost::KeyDownEvent(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnKeyDown)
            FGrid.OnKeyDown(&FGrid, Key, Shift);
    });
}

bool TVezEzuzorEvad::TInteractionHost::AutoInsertCol(int ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAutoInsertCol)
            FGrid.OnAutoInsertCol(&FGrid, ACol);
    });
}

bool TVezEzuzorEvad::TInteractionHost::AutoAdvance(int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAutoAdvance)
            FGrid.OnAutoAdvance(&FGrid, OldRow, OldCol, NewRow, NewCol, Allow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::RowChanging(int OldRow, int NewRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRowChanging)
            FGrid.OnRowChanging(&FGrid, OldRow, NewRow, Allow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::ColChanging(int OldCol, int NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnColChanging)
            FGrid.OnColChanging(&FGrid, OldCol, NewCol, Allow);
    });
}

bool TVezEzuzorEvad::TInteractionHost::CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCellChanging)
            FGrid.OnCellChanging(&FGrid, OldRow, OldCol, NewRow, NewCol, Allow);
    });
}

// The grid's own press and release, owner's mouse events included: the editor of a cell holding
// a control starts as under a click.
bool TVezEzuzorEvad::TInteractionHost::PressAndRelease(int ACol, int ARow)
{
    const plat::TRect R = FGrid.CellRect(ACol, ARow);
    return FGrid.FireAlive([&] { FGrid.MouseDown(plat::mbLeft, {}, R.Left + 2, R.Top + 2); }) &&
           FGrid.FireAlive([&] { FGrid.MouseUp(plat::mbLeft, {}, R.Left + 2, R.Top + 2); });
}

void TVezEzuzorEvad::TInteractionHost::PostTabToParent()
{
    plat::PostMessage(FGrid.GetParent(), plat::WM_KEYDOWN, plat::VK_TAB, 0);
}

}  // namespace skelda::grid
