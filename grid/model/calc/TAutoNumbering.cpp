/*
 * Writes running integers into a column's data rows or a row's shown non-fixed columns. Each
 * public method picks the first and last line, and Number walks them, handing each line and its
 * number to the host.
 */
#include "grid/model/calc/TAutoNumbering.h"

#include "grid/model/calc/TCalcHost.h"

#include <algorithm>

namespace skelda::grid {

template <typename F>
void TAutoNumbering::Number(int First, int Last, F AWrite) const
{
    for (int I = First + std::max(FStart, 0); I <= Last; ++I)
        AWrite(FDirection == sdAscending ? I : Last + First - I, I - First + 1 + FOffset);
}

void TAutoNumbering::AutoNumberCol(TRealCol ACol)
{
    if (FHost.RowCount() <= 0)
        return;
    Number(FHost.FixedRows(), FHost.RowCount() - FHost.FooterRows() - 1,
           [&](int Row, int Value) { FHost.SetCellInt(ACol, TShownRow(Row), Value); });
}

void TAutoNumbering::AutoNumberRow(TShownRow ARow)
{
    Number(FHost.FixedCols(), FHost.ColCount() - FHost.FixedRightCols() - 1,
           [&](int Col, int Value) { FHost.SetCellInt(FHost.ToReal(TShownCol(Col)), ARow, Value); });
}

}  // namespace skelda::grid
