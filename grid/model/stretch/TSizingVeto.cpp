#include "grid/model/stretch/TSizingVeto.h"

#include "grid/model/stretch/TSizingDrag.h"
#include "grid/model/stretch/TStretchHost.h"

namespace skelda::grid {

void TSizingVeto::Check(int X, int Y, plat::TGridState& State)
{
    const plat::TGridCoord Left = FHost.CellAt(X - BorderReachPx, Y);
    if (Left.Y >= 0 && Left.Y < FHost.FixedRows() && Left.X >= 0 && Left.X < FHost.ColCount() &&
        !FHost.AllowColumnSize(Left.X)) {
        State = plat::gsNormal;
        FDrag.FixedCellSizing = false;
    }
    const plat::TGridCoord Above = FHost.CellAt(X, Y - BorderReachPx);
    if (Above.X >= 0 && Above.X < FHost.FixedCols() && Above.Y >= 0 && Above.Y < FHost.RowCount() &&
        !FHost.AllowRowSize(Above.Y))
        State = plat::gsNormal;
}

}  // namespace skelda::grid
