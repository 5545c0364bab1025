/*
 * Parks a grid's selection on the cell just past its last column and row while no rows beyond the
 * fixed ones remain, and brings it back when rows return.
 */
#include "grid/model/hidden/TParkedSelection.h"

#include "grid/model/hidden/THiddenLinesHost.h"

namespace skelda::grid {

void TParkedSelection::Park()
{
    FKept = FHost.Selection();
    const int Cols = FHost.ColCount();
    const int Rows = FHost.RowCount();
    FHost.SetSelection({Cols, Rows, Cols, Rows});
    FParked = true;
}

void TParkedSelection::Restore()
{
    FParked = false;
    // The kept selection comes back only if its top-left cell still lies inside the grid.
    // Otherwise the first cell past the fixed lines is taken, or index 0 where every line is fixed
    // and the matching Always flag is set.
    if (FKept && FKept->Top < FHost.RowCount() && FKept->Left < FHost.ColCount()) {
        FHost.SetSelection(*FKept);
        return;
    }
    const int Left = FHost.FixedColAlways() && FHost.FixedCols() == FHost.ColCount() ? 0 : FHost.FixedCols();
    const int Top = FHost.FixedRowAlways() && FHost.FixedRows() == FHost.RowCount() ? 0 : FHost.FixedRows();
    FHost.SetSelection({Left, Top, Left, Top});
}

void TParkedSelection::RowsLeft()
{
    // The flag alone may be stale: a current cell moved back in since parking is parked again.
    if (FHost.RowCount() <= FHost.FixedRows() && FHost.CurrentRow().Index() < FHost.RowCount())
        Park();
}

void TParkedSelection::RowsComing()
{
    if (FParked || FHost.CurrentCol().Index() >= FHost.ColCount() || FHost.CurrentRow().Index() >= FHost.RowCount())
        Restore();
}

}  // namespace skelda::grid
