#include "grid/editing/mouse/SelectModeChoice.h"

#include "grid/settings/TMouseActions.h"

namespace skelda::grid {

TSelectModeChoice ChooseSelectMode(TMouseMoveHost& Host, plat::TGridCoord Cell, int X, int Y, bool GripHover,
                                   bool ScrolledUp)
{
    TSelectModeChoice Choice{GripHover ? msResize : msNormal, false};
    if (Cell.X < 0 || Cell.Y < 0)
        return Choice;
    const TMouseActions& Actions = Host.MouseActions();
    const bool FixedRow = Cell.Y < Host.FixedRows();
    const bool FixedCol = Cell.X < Host.FixedCols();
    const int LastRow = Host.RowCount() - (Host.FooterTakesLastRow() ? 2 : 1);
    if (FixedRow && FixedCol && Actions.GetAllSelect())
        Choice = {msAll, true};
    else if (FixedRow && !FixedCol && Cell.X < Host.ColCount() - Host.FixedRightCols() && Actions.GetColSelect() &&
             !Host.IsOnSizingBorder(X, Y))
        Choice = {msColumn, true};
    else if (FixedCol && Cell.Y <= LastRow && (!FixedRow || ScrolledUp) && Actions.GetRowSelect() &&
             !Host.IsOnSizingBorder(X, Y) && !Host.IsOnNodeGlyph(Cell.X, Cell.Y, X))
        Choice = {msRow, true};
    return Choice;
}

}  // namespace skelda::grid
