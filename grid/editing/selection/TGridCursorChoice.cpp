/*
 * Picks the cursor from drag, sizing and selector state: a selection drag outside line sizing, the
 * cell selector, or else the library.
 */
#include "grid/editing/selection/TGridCursorChoice.h"

#include "grid/controls/GridCursors.h"

namespace skelda::grid {

TCursorChoice TGridCursorChoice::Choose(const TCursorInputs& In)
{
    TCursorChoice Choice;
    if (In.Drag != sdNone && !In.LineSizing) {
        switch (In.Drag) {
        case sdColumns:
            Choice.Cursor = crGridColumnSelect;
            break;
        case sdRows:
            Choice.Cursor = crGridRowSelect;
            break;
        case sdAll:
        case sdResize:
            Choice.Cursor = crGridAllSelect;
            break;
        default:
            // Over a link the movement has set the hand already.
            break;
        }
    } else if (In.CellSelectorMode) {
        Choice.Cursor = crGridCellSelector;
    } else {
        Choice.Library = true;
    }
    // A split cursor is checked apart from the branches above, so it can come with any of them.
    if (In.FixedColSizing)
        Choice.Split = plat::crHSplit;
    else if (In.FixedRowSizing)
        Choice.Split = plat::crVSplit;
    return Choice;
}

}  // namespace skelda::grid
