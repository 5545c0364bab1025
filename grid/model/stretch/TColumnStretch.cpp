#include "grid/model/stretch/TColumnStretch.h"

#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "platform/core/ScopedRestore.h"
#include "platform/grids/EInvalidGridOperation.h"

namespace skelda::grid {

bool TColumnStretch::Answers() const
{
    return !FHost.Loading() && !FHost.Destroying() && !FHost.ApplicationTerminating();
}

void TColumnStretch::Apply(TShownCol ACol)
{
    if (!Answers())
        return;
    if (ACol.Index() < 0 || ACol.Index() >= FHost.ColCount())
        throw plat::EInvalidGridOperation("Stretch column index out of range");
    Stretch(ACol);
}

void TColumnStretch::StretchRightColumn()
{
    if (Answers())
        Stretch(TShownCol(FHost.ColCount() - 1));
}

void TColumnStretch::ApplyNamed(int ACol)
{
    if (ACol == -1)
        StretchRightColumn();
    else
        Apply(TShownCol(ACol));
}

void TColumnStretch::Stretch(TShownCol ACol)
{
    const int Count = FHost.ColCount();
    if (Count == 0 || !FHost.ColumnSize().GetStretch() || FStretching)
        return;
    {
        const plat::TScopedRestore Stretching(FStretching, true);
        FPending = false;
        if (Count == 1) {
            FHost.SetColWidth(ACol, FHost.ClientWidth());
        } else {
            int OthersPx = 0;
            for (TShownCol C(0); C.Index() < Count; ++C)
                if (C != ACol)
                    OthersPx += FHost.ColWidth(C);
            if (OthersPx < FHost.ClientWidth())
                FHost.SetColWidth(ACol, FHost.ClientWidth() - OthersPx - 1);
            else if (FHost.LeftCol().Index() == FHost.FixedCols())
                FHost.SetColWidth(ACol, FHost.DefaultColWidth());
        }
    }
    FPending = true;
    FHost.AlignFooterPanel();
}

}  // namespace skelda::grid
