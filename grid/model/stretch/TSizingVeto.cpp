#include "grid/model/stretch/TSizingVeto.h"

#include "grid/model/stretch/TSizingDrag.h"
#include "grid/model/stretch/TStretchHost.h"

namespace skelda::grid {

void TSizingVeto::Check(int X, int Y, plat::TGridState& State)
{
    const std::optional<TShownCell> Left = FHost.CellAt(X - BorderReachPx, Y);
    if (Left && Left->Row.Index() < FHost.FixedRows() && Left->Col.Index() < FHost.ColCount() &&
        !FHost.AllowColumnSize(Left->Col)) {
        State = plat::gsNormal;
        FDrag.FixedCellSizing = false;
    }
    const std::optional<TShownCell> Above = FHost.CellAt(X, Y - BorderReachPx);
    if (Above && Above->Col.Index() < FHost.FixedCols() && Above->Row.Index() < FHost.RowCount() &&
        !FHost.AllowRowSize(Above->Row))
        State = plat::gsNormal;
}

}  // namespace skelda::grid
