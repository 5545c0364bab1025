// The grid's answers to the Tab and Enter walks (TCellAdvanceHost) that take more than a line.

#include "grid/model/hosts/TCellAdvanceHostAdapter.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

plat::TPoint TCellAdvanceHostAdapter::CellSpan(int ADisplCol, int ADisplRow) const
{
    const plat::TGridRect Block = FGrid.DisplFullCell(ADisplCol, ADisplRow);
    return {Block.Right - Block.Left, Block.Bottom - Block.Top};
}

bool TCellAdvanceHostAdapter::CellEditorForShow(int ACol, int ARow, TEditorType& Kind)
{
    Kind = FState.DefaultEditor;
    return FGrid.FireAlive([&] { FGrid.GetCellEditorForShow(FGrid.RealColIndex(ACol), ARow, Kind); });
}

bool TCellAdvanceHostAdapter::AutoInsertCol(int ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAutoInsertCol)
            FGrid.OnAutoInsertCol(&FGrid, ACol);
    });
}

bool TCellAdvanceHostAdapter::AutoAdvance(int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnAutoAdvance)
            FGrid.OnAutoAdvance(&FGrid, OldRow, OldCol, NewRow, NewCol, Allow);
    });
}

bool TCellAdvanceHostAdapter::RowChanging(int OldRow, int NewRow, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRowChanging)
            FGrid.OnRowChanging(&FGrid, OldRow, NewRow, Allow);
    });
}

bool TCellAdvanceHostAdapter::ColChanging(int OldCol, int NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnColChanging)
            FGrid.OnColChanging(&FGrid, OldCol, NewCol, Allow);
    });
}

bool TCellAdvanceHostAdapter::CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnCellChanging)
            FGrid.OnCellChanging(&FGrid, OldRow, OldCol, NewRow, NewCol, Allow);
    });
}

// The grid's own press and release, owner's mouse events included: the editor of a cell holding
// a control starts as under a click.
bool TCellAdvanceHostAdapter::PressAndRelease(int ACol, int ARow)
{
    const plat::TRect R = FGrid.CellRect(ACol, ARow);
    return FGrid.FireAlive([&] { FGrid.MouseDown(plat::mbLeft, {}, R.Left + 2, R.Top + 2); }) &&
           FGrid.FireAlive([&] { FGrid.MouseUp(plat::mbLeft, {}, R.Left + 2, R.Top + 2); });
}

void TCellAdvanceHostAdapter::PostTabToParent()
{
    plat::PostMessage(FGrid.GetParent(), plat::WM_KEYDOWN, plat::VK_TAB, 0);
}

bool TCellAdvanceHostAdapter::AutoAddRow(int ARow)
{
    return !FGrid.OnAutoAddRow || FGrid.FireAlive([&] { FGrid.OnAutoAddRow(&FGrid, ARow); });
}

}  // namespace skelda::grid
