/*
 * Finds the cell a drag hovers over and decides whether dropped cells may land there. DropCellAt
 * turns a screen point into a TDropCell, adding an append position below the last row; OnFixedCell
 * and OneRowHeader then judge that cell against fixed rows, footers and fixed columns.
 */
#include "grid/data/dragdrop/DropCells.h"

#include "grid/settings/TDragDropSettings.h"

namespace skelda::grid {

TDropCell DropCellAt(TDragDropHost& Host, plat::TPoint Point, bool ColumnDrag)
{
    const plat::TPoint Client = Host.ScreenToClient(Point);
    const plat::TGridCoord Under = Host.CellAtClient(Client);
    TDropCell Cell;
    // A negative coordinate means the point lies outside the cells, leaving that line empty.
    if (Under.X >= 0)
        Cell.Col = TShownCol(Under.X);
    if (Under.Y >= 0)
        Cell.Row = TShownRow(Under.Y);
    const TDragDropSettings& Settings = Host.DragDropSettings();
    // Appending applies only to cell drags with no row under the point, on a grid set for both
    // entire rows and appending.
    if (!Cell.Row && !ColumnDrag && Settings.GetOleEntireRows() && Settings.GetOleAppendRows()) {
        const TShownRow LastRow(Host.RowCount() - 1);
        const plat::TRect Last = Host.CellRect(Host.LeftCol(), LastRow);
        // An empty rect means the last row is not on view, so there is no room below it to drop.
        if (!Last.IsEmpty() && Client.Y >= Last.Bottom)
            Cell = {TShownCol(Host.FixedCols()), LastRow, true};
    }
    return Cell;
}

bool OneRowHeader(const TDragDropHost& Host)
{
    return Host.RowCount() == 1 && Host.FixedRowAlways();
}

bool OnFixedCell(const TDragDropHost& Host, const TDropCell& ACell)
{
    // Lines outside the cells and the append position are never fixed.
    if (!ACell.InCells() || ACell.Append)
        return false;
    // A header row is fixed unless the grid is a one-row grid keeping its header, whose drop lands
    // on row 1.
    if (ACell.Row->Index() < Host.FixedRows() && !OneRowHeader(Host))
        return true;
    // Footer rows hold what the rows above sum up; no cells land there, as on the header.
    if (ACell.Row->Index() >= Host.RowCount() - Host.FixedFooters())
        return true;
    // Whole-row and row-select drops start their lines at a column of their own, so the pointer's
    // column cannot make them fixed.
    if (Host.DragDropSettings().GetOleEntireRows() || Host.RowSelectGrid())
        return false;
    const int Col = ACell.Col->Index();
    // With 1 fixed column, 10 columns and 1 fixed right column, columns 0 and 9 are fixed.
    return Col < Host.FixedCols() || Col >= Host.ColCount() - Host.FixedRightCols();
}

}  // namespace skelda::grid
