// Calculations: column and row aggregates, auto-numbering and the floating footer's calculation
// forward to TCalculations (grid/model/calc).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/calc/TCalculations.h"

namespace skelda::grid {

// -1 names every column.
void TVezEzuzorEvad::CalcFooter(int ARealCol)
{
    // Any negative column, not only -1, recomputes every footer; a column of 0 or more recomputes
    // just that one.
    if (ARealCol < 0)
        FCalc->Footer.CalcFooters();
    else
        FCalc->Footer.CalcFooter(TRealCol(ARealCol));
}
double TVezEzuzorEvad::ColumnSum(int ARealCol, int FromRow, int ToRow)
{
    // The column is wrapped as a real column while the row bounds pass through as plain integers;
    // the other column aggregates below do the same.
    return FCalc->Columns.ColumnSum(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnAvg(int ARealCol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnAvg(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnMin(int ARealCol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnMin(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnMax(int ARealCol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnMax(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnStdDev(int ARealCol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnStdDev(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnDistinct(int ARealCol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnDistinct(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnCustomCalc(int ARealCol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnCustomCalc(TRealCol(ARealCol), FromRow, ToRow);
}
double TVezEzuzorEvad::RowSum(int ADisplRow, int FromRealCol, int ToRealCol)
{
    // Row aggregates take their row in shown space and their column bounds in real space.
    return FCalc->Rows.RowSum(TShownRow(ADisplRow), TRealCol(FromRealCol), TRealCol(ToRealCol));
}
double TVezEzuzorEvad::RowAvg(int ADisplRow, int FromRealCol, int ToRealCol)
{
    return FCalc->Rows.RowAvg(TShownRow(ADisplRow), TRealCol(FromRealCol), TRealCol(ToRealCol));
}
double TVezEzuzorEvad::RowMin(int ADisplRow, int FromRealCol, int ToRealCol)
{
    return FCalc->Rows.RowMin(TShownRow(ADisplRow), TRealCol(FromRealCol), TRealCol(ToRealCol));
}
double TVezEzuzorEvad::RowMax(int ADisplRow, int FromRealCol, int ToRealCol)
{
    return FCalc->Rows.RowMax(TShownRow(ADisplRow), TRealCol(FromRealCol), TRealCol(ToRealCol));
}
// Auto-numbering and its start, offset and direction are read and written only through the
// numbering part.
void TVezEzuzorEvad::AutoNumberCol(int ARealCol) { FCalc->Numbering.AutoNumberCol(TRealCol(ARealCol)); }
// The row here is a shown row, unlike the real column of AutoNumberCol.
void TVezEzuzorEvad::AutoNumberRow(int ADisplRow) { FCalc->Numbering.AutoNumberRow(TShownRow(ADisplRow)); }
int TVezEzuzorEvad::GetAutoNumberStart() const { return FCalc->Numbering.GetStart(); }
void TVezEzuzorEvad::SetAutoNumberStart(int Value) { FCalc->Numbering.SetStart(Value); }
int TVezEzuzorEvad::GetAutoNumberOffset() const { return FCalc->Numbering.GetOffset(); }
void TVezEzuzorEvad::SetAutoNumberOffset(int Value) { FCalc->Numbering.SetOffset(Value); }
TSortDirection TVezEzuzorEvad::GetAutoNumberDirection() const { return FCalc->Numbering.GetDirection(); }
void TVezEzuzorEvad::SetAutoNumberDirection(TSortDirection Value) { FCalc->Numbering.SetDirection(Value); }
// -1 names every column.
void TVezEzuzorEvad::CalcFooterColumn(int ARealCol)
{
    // Any negative column recalculates all footer columns, as in CalcFooter.
    if (ARealCol < 0)
        FCalc->Footer.CalcFooterColumns();
    else
        FCalc->Footer.CalcFooterColumn(TRealCol(ARealCol));
}

}  // namespace skelda::grid
