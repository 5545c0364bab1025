#include "grid/model/outline/TExpandCells.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/support/TCellGraphic.h"

#include <variant>

namespace skelda::grid {

namespace {

bool StateOf(const TCellGraphic& Object)
{
    const bool* State = std::get_if<bool>(&Object.GetCellVar());
    return State && *State;
}

}  // namespace

TCellGraphic* TExpandCells::BaseExpand(int ACol, int ARow) const
{
    const plat::TPoint Base = FHost.BaseCell(ACol, ARow);
    TCellGraphic* Object = FHost.CellObject(Base.X, Base.Y);
    return Object && Object->GetCellType() == ctExpand ? Object : nullptr;
}

void TExpandCells::AddExpand(int ACol, int ARow, int AExpandedHeight)
{
    if (ACol < 0 || ARow < 0 || ACol >= FHost.ColCount() || ARow >= FHost.RowCount())
        return;
    const int CollapsedHeight = FHost.RowHeight(ARow);
    TCellGraphic* Object = FHost.CreateCellObject(ACol, ARow);
    if (!Object)
        return;
    Object->SetCellType(ctExpand);
    Object->SetCellAngle(AExpandedHeight);
    Object->SetCellIndex(CollapsedHeight);
    Object->SetCellVar(false);
}

void TExpandCells::RemoveExpand(int ACol, int ARow)
{
    if (ACol < 0 || ARow < 0 || ACol >= FHost.ColCount() || ARow >= FHost.RowCount())
        return;
    const TCellGraphic* Object = FHost.CellObject(ACol, ARow);
    if (Object && Object->GetCellType() == ctExpand)
        FHost.RemoveCellObject(ACol, ARow);
}

bool TExpandCells::HasExpand(int ACol, int ARow) const
{
    return BaseExpand(ACol, ARow) != nullptr;
}

bool TExpandCells::ToggleExpand(int ACol, int ARow)
{
    TCellGraphic* Object = BaseExpand(ACol, ARow);
    if (!Object)
        return false;
    Object->SetCellVar(!StateOf(*Object));
    return StateOf(*Object);
}

bool TExpandCells::GetExpandState(int ACol, int ARow) const
{
    const TCellGraphic* Object = BaseExpand(ACol, ARow);
    return Object && StateOf(*Object);
}

}  // namespace skelda::grid
