/*
 * Picks the select mode a press would start from where the cell sits among the fixed rows and
 * columns and from which mouse actions are on. The first matching case wins, so a corner cell
 * never gets the column or row choice.
 */
#include "grid/editing/mouse/SelectModeChoice.h"

#include "grid/settings/TMouseActions.h"

namespace skelda::grid {

TSelectModeChoice ChooseSelectMode(TMouseMoveHost& Host, const std::optional<TShownCell>& Cell, int X, int Y,
                                   bool GripHover, bool ScrolledUp)
{
    // The grip's mode holds unless a header case below matches. Outside the cells it is returned
    // as is.
    TSelectModeChoice Choice{GripHover ? msResize : msNormal, false};
    if (!Cell)
        return Choice;
    const TMouseActions& Actions = Host.MouseActions();
    const int Col = Cell->Col.Index();
    const int Row = Cell->Row.Index();
    const bool FixedRow = Row < Host.FixedRows();
    const bool FixedCol = Col < Host.FixedCols();
    // A footer that takes the last row cannot be chosen for row selection, so LastRow stops one
    // row above it.
    const int LastRow = Host.RowCount() - (Host.FooterTakesLastRow() ? 2 : 1);
    if (FixedRow && FixedCol && Actions.GetAllSelect())
        Choice = {msAll, true};
    else if (FixedRow && !FixedCol && Col < Host.ColCount() - Host.FixedRightCols() && Actions.GetColSelect() &&
             !Host.IsOnSizingBorder(X, Y))
        Choice = {msColumn, true};
    else if (FixedCol && Row <= LastRow && (!FixedRow || ScrolledUp) && Actions.GetRowSelect() &&
             !Host.IsOnSizingBorder(X, Y) && !Host.IsOnNodeGlyph(Cell->Col, Cell->Row, X))
        Choice = {msRow, true};
    return Choice;
}

}  // namespace skelda::grid
