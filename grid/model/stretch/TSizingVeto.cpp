/*
 * Lets the owner refuse a border drag: the cell left of the point names a column in the fixed
 * rows, and the cell above names a row in the fixed columns.
 */
#include "grid/model/stretch/TSizingVeto.h"

#include "grid/model/stretch/TSizingDrag.h"
#include "grid/model/stretch/TStretchHost.h"

namespace skelda::grid {

bool TSizingVeto::Check(int X, int Y, plat::TGridState& State)
{
    // Allow starts true once and is not reset, so the row check starts from the column's answer.
    bool Allow = true;
    const std::optional<TShownCell> Left = FHost.CellAt(X - BorderReachPx, Y);
    if (Left && Left->Row.Index() < FHost.FixedRows() && Left->Col.Index() < FHost.ColCount()) {
        if (!FHost.AllowColumnSize(Left->Col, Allow))
            return false;
        if (!Allow) {
            State = plat::gsNormal;
            FDrag.FixedCellSizing = false;
        }
    }
    const std::optional<TShownCell> Above = FHost.CellAt(X, Y - BorderReachPx);
    if (Above && Above->Col.Index() < FHost.FixedCols() && Above->Row.Index() < FHost.RowCount()) {
        if (!FHost.AllowRowSize(Above->Row, Allow))
            return false;
        if (!Allow)
            State = plat::gsNormal;
    }
    return true;
}

}  // namespace skelda::grid
