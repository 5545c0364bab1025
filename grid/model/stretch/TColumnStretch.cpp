/*
 * Widens one column to take up the client width the other columns leave. Apply, StretchRightColumn
 * and ApplyNamed reach Stretch only while the grid is not loading or destroying and the
 * application is not ending. Stretch blocks re-entry through FStretching while SetColWidth lets
 * the owner react. It sets FPending and realigns the footer panel only after a stretch that left
 * the grid alive.
 */
#include "grid/model/stretch/TColumnStretch.h"

#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/support/OnExit.h"
#include "platform/grids/EInvalidGridOperation.h"

namespace skelda::grid {

bool TColumnStretch::Answers() const
{
    return !FHost.Loading() && !FHost.Destroying() && !FHost.ApplicationTerminating();
}

void TColumnStretch::Apply(TShownCol ACol)
{
    // This is checked before the range, so an index outside the grid throws only while the grid
    // answers.
    if (!Answers())
        return;
    if (ACol.Index() < 0 || ACol.Index() >= FHost.ColCount())
        throw plat::EInvalidGridOperation("Stretch column index out of range");
    Stretch(ACol);
}

void TColumnStretch::StretchRightColumn()
{
    // Without columns this names column -1, which Stretch turns away on its zero count.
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
    bool Alive = true;
    {
        // Put back also when a handler raises; a grid freed on the way has nothing to put back.
        TOnExit Stretching([this] { FStretching = false; });
        FStretching = true;
        FPending = false;
        Alive = Widen(ACol, Count);
        // The grid is gone, so the guard must not write FStretching back into it.
        if (!Alive)
            Stretching.Dismiss();
    }
    if (!Alive)
        return;
    FPending = true;
    FHost.AlignFooterPanel();
}

bool TColumnStretch::Widen(TShownCol ACol, int Count)
{
    if (Count == 1)
        return FHost.SetColWidth(ACol, FHost.ClientWidth());
    int OthersPx = 0;
    for (TShownCol C(0); C.Index() < Count; ++C)
        if (C != ACol)
            OthersPx += FHost.ColWidth(C);
    if (OthersPx < FHost.ClientWidth())
        return FHost.SetColWidth(ACol, FHost.ClientWidth() - OthersPx - 1);
    if (FHost.LeftCol().Index() == FHost.FixedCols())
        return FHost.SetColWidth(ACol, FHost.DefaultColWidth());
    return true;
}

}  // namespace skelda::grid
