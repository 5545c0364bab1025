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

// Hidden columns keep their cells: a real column is in the grid up to the total count.
bool TExpandCells::IsCell(int ARealCol, int ADisplRow) const
{
    return ARealCol >= 0 && ADisplRow >= 0 && ARealCol < FHost.TotalColCount() && ADisplRow < FHost.RowCount();
}

void TExpandCells::AddExpand(int ARealCol, int ADisplRow, int AExpandedHeight)
{
    if (!IsCell(ARealCol, ADisplRow))
        return;
    const int CollapsedHeight = FHost.RowHeight(ADisplRow);
    TCellGraphic* Object = FHost.CreateCellObject(ARealCol, ADisplRow);
    if (!Object)
        return;
    Object->SetCellType(ctExpand);
    Object->SetCellAngle(AExpandedHeight);
    Object->SetCellIndex(CollapsedHeight);
    Object->SetCellVar(false);
}

void TExpandCells::RemoveExpand(int ARealCol, int ADisplRow)
{
    if (!IsCell(ARealCol, ADisplRow))
        return;
    const TCellGraphic* Object = FHost.CellObject(ARealCol, ADisplRow);
    if (Object && Object->GetCellType() == ctExpand)
        FHost.RemoveCellObject(ARealCol, ADisplRow);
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
