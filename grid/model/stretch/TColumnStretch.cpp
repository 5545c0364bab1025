#include "grid/model/stretch/TColumnStretch.h"

#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "platform/core/ScopedRestore.h"
#include "platform/grids/EInvalidGridOperation.h"

namespace skelda::grid {

void TColumnStretch::Apply(int ACol)
{
    if (FHost.Loading() || FHost.Destroying() || FHost.ApplicationTerminating())
        return;
    const int Count = FHost.ColCount();
    const int Col = ACol == -1 ? Count - 1 : ACol;
    if (ACol < -1 || Col >= Count)
        throw plat::EInvalidGridOperation("Stretch column index out of range");
    if (Count == 0 || !FHost.ColumnSize().GetStretch() || FStretching)
        return;
    {
        const plat::TScopedRestore Stretching(FStretching, true);
        FPending = false;
        if (Count == 1) {
            FHost.SetColWidth(Col, FHost.ClientWidth());
        } else {
            int OthersPx = 0;
            for (int C = 0; C < Count; ++C)
                if (C != Col)
                    OthersPx += FHost.ColWidth(C);
            if (OthersPx < FHost.ClientWidth())
                FHost.SetColWidth(Col, FHost.ClientWidth() - OthersPx - 1);
            else if (FHost.LeftCol() == FHost.FixedCols())
                FHost.SetColWidth(Col, FHost.DefaultColWidth());
        }
    }
    FPending = true;
    FHost.AlignFooterPanel();
}

}  // namespace skelda::grid
