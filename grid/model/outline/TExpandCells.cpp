/*
 * Keeps expand cells as ctExpand cell objects reached through the outline host. AddExpand stores
 * the expanded height in the object's angle field, the collapsed height in its index field and the
 * state as a bool variant. Add and remove act on the named cell, while the queries and toggles
 * look at the merged block's base cell through BaseExpand.
 */
#include "grid/model/outline/TExpandCells.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/support/TCellGraphic.h"

#include <variant>

namespace skelda::grid {

namespace {

bool StateOf(const TCellGraphic& Object)
{
    // A variant that holds no bool counts as collapsed (false).
    const bool* State = std::get_if<bool>(&Object.GetCellVar());
    return State && *State;
}

}  // namespace

TCellGraphic* TExpandCells::BaseExpand(TRealCol ACol, TShownRow ARow) const
{
    const TStoredCell Base = FHost.BaseCell(ACol, ARow);
    TCellGraphic* Object = FHost.CellObject(Base.Col, Base.Row);
    return Object && Object->GetCellType() == ctExpand ? Object : nullptr;
}

// Hidden columns keep their cells: a real column is in the grid up to the total count.
bool TExpandCells::IsCell(TRealCol ACol, TShownRow ARow) const
{
    // Negative indices and indices at or past the counts are refused; with 5 total columns, column
    // 5 is out.
    return ACol.Index() >= 0 && ARow.Index() >= 0 && ACol.Index() < FHost.TotalColCount() &&
           ARow.Index() < FHost.RowCount();
}

void TExpandCells::AddExpand(TRealCol ACol, TShownRow ARow, int AExpandedHeight)
{
    if (!IsCell(ACol, ARow))
        return;
    // The collapsed height is the row's height before the object exists.
    const int CollapsedHeight = FHost.RowHeight(ARow);
    TCellGraphic* Object = FHost.CreateCellObject(ACol, ARow);
    // If no object could be created, nothing changes.
    if (!Object)
        return;
    Object->SetCellType(ctExpand);
    Object->SetCellAngle(AExpandedHeight);
    Object->SetCellIndex(CollapsedHeight);
    Object->SetCellVar(false);
}

void TExpandCells::RemoveExpand(TRealCol ACol, TShownRow ARow)
{
    if (!IsCell(ACol, ARow))
        return;
    const TCellGraphic* Object = FHost.CellObject(ACol, ARow);
    // Only an expand object is removed; an object of another kind stays.
    if (Object && Object->GetCellType() == ctExpand)
        FHost.RemoveCellObject(ACol, ARow);
}

bool TExpandCells::HasExpand(TRealCol ACol, TShownRow ARow) const { return BaseExpand(ACol, ARow) != nullptr; }

bool TExpandCells::ToggleExpand(TRealCol ACol, TShownRow ARow)
{
    TCellGraphic* Object = BaseExpand(ACol, ARow);
    if (!Object)
        return false;
    // Flips the state and returns the new one; a collapsed cell gives true.
    Object->SetCellVar(!StateOf(*Object));
    return StateOf(*Object);
}

bool TExpandCells::GetExpandState(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Object = BaseExpand(ACol, ARow);
    return Object && StateOf(*Object);
}

}  // namespace skelda::grid
