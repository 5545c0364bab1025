// The grid's answers to the Tab and Enter walks (TCellAdvanceHost) that take more than a line.

#include "grid/model/hosts/TCellAdvanceHostAdapter.h"

#include "platform/controls/forms/DialogKeys.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

bool TCellAdvanceHostAdapter::CellEditorForShow(TShownCol ACol, TShownRow ARow, TEditorType& Kind)
{
    Kind = FState.DefaultEditor;
    return FGrid.FireAlive([&] { FGrid.GetCellEditorForShow(ToReal(ACol).Index(), ARow.Index(), Kind); });
}

bool TCellAdvanceHostAdapter::AutoInsertCol(TShownCol ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAutoInsertCol)
            FGrid.OnAutoInsertCol(&FGrid, ACol.Index());
    });
}

bool TCellAdvanceHostAdapter::AutoAdvance(TShownCell From, TShownCell& To, bool& Allow)
{
    int NewRow = To.Row.Index();
    int NewCol = To.Col.Index();
    const bool Alive = FGrid.FireAlive([&] {
        if (FGrid.OnAutoAdvance)
            FGrid.OnAutoAdvance(&FGrid, From.Row.Index(), From.Col.Index(), NewRow, NewCol, Allow);
    });
    To = {TShownCol(NewCol), TShownRow(NewRow)};
    return Alive;
}

bool TCellAdvanceHostAdapter::RowChanging(TShownRow OldRow, TShownRow NewRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRowChanging)
            FGrid.OnRowChanging(&FGrid, OldRow.Index(), NewRow.Index(), Allow);
    });
}

bool TCellAdvanceHostAdapter::ColChanging(TShownCol OldCol, TShownCol NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnColChanging)
            FGrid.OnColChanging(&FGrid, OldCol.Index(), NewCol.Index(), Allow);
    });
}

bool TCellAdvanceHostAdapter::CellChanging(TShownCell From, TShownCell To, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCellChanging)
            FGrid.OnCellChanging(&FGrid, From.Row.Index(), From.Col.Index(), To.Row.Index(), To.Col.Index(), Allow);
    });
}

// The grid's own press and release, owner's mouse events included: the editor of a cell holding
// a control starts as under a click.
bool TCellAdvanceHostAdapter::PressAndRelease(TShownCol ACol, TShownRow ARow)
{
    const plat::TRect R = CellRect(ACol, ARow);
    return FGrid.FireAlive([&] { FGrid.MouseDown(plat::mbLeft, {}, R.Left + 2, R.Top + 2); }) &&
           FGrid.FireAlive([&] { FGrid.MouseUp(plat::mbLeft, {}, R.Left + 2, R.Top + 2); });
}

// Not posted: keys typed fast after the Tab may already wait in the event queue, and must reach
// the control the focus goes to, not the grid it leaves.
bool TCellAdvanceHostAdapter::PassTabToParent()
{
    plat::TMessage Message{plat::WM_KEYDOWN, plat::VK_TAB, 0, 0};
    return FGrid.FireAlive([&] { plat::PerformPosted(FGrid.GetParent(), Message); });
}

bool TCellAdvanceHostAdapter::AutoAddRow(TShownRow ARow)
{
    return !FGrid.OnAutoAddRow || FGrid.FireAlive([&] { FGrid.OnAutoAddRow(&FGrid, ARow.Index()); });
}

}  // namespace skelda::grid
