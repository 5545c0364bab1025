// Calculations: column and row aggregates, auto-numbering and the floating footer's calculation
// forward to TCalculations (grid/model/calc).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/calc/TCalculations.h"

namespace skelda::grid {

void TVezEzuzorEvad::CalcFooter(int ACol) { FCalc->Footer.CalcFooter(ACol); }
double TVezEzuzorEvad::ColumnSum(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnSum(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnAvg(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnAvg(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnMin(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnMin(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnMax(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnMax(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnStdDev(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnStdDev(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnDistinct(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnDistinct(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::ColumnCustomCalc(int ACol, int FromRow, int ToRow)
{
    return FCalc->Columns.ColumnCustomCalc(ACol, FromRow, ToRow);
}
double TVezEzuzorEvad::RowSum(int ARow, int FromCol, int ToCol) { return FCalc->Rows.RowSum(ARow, FromCol, ToCol); }
double TVezEzuzorEvad::RowAvg(int ARow, int FromCol, int ToCol) { return FCalc->Rows.RowAvg(ARow, FromCol, ToCol); }
double TVezEzuzorEvad::RowMin(int ARow, int FromCol, int ToCol) { return FCalc->Rows.RowMin(ARow, FromCol, ToCol); }
double TVezEzuzorEvad::RowMax(int ARow, int FromCol, int ToCol) { return FCalc->Rows.RowMax(ARow, FromCol, ToCol); }
void TVezEzuzorEvad::AutoNumberCol(int ACol) { FCalc->Numbering.AutoNumberCol(ACol); }
void TVezEzuzorEvad::AutoNumberRow(int ARow) { FCalc->Numbering.AutoNumberRow(ARow); }
int TVezEzuzorEvad::GetAutoNumberStart() const { return FCalc->Numbering.GetStart(); }
void TVezEzuzorEvad::SetAutoNumberStart(int Value) { FCalc->Numbering.SetStart(Value); }
int TVezEzuzorEvad::GetAutoNumberOffset() const { return FCalc->Numbering.GetOffset(); }
void TVezEzuzorEvad::SetAutoNumberOffset(int Value) { FCalc->Numbering.SetOffset(Value); }
TSortDirection TVezEzuzorEvad::GetAutoNumberDirection() const { return FCalc->Numbering.GetDirection(); }
void TVezEzuzorEvad::SetAutoNumberDirection(TSortDirection Value) { FCalc->Numbering.SetDirection(Value); }
void TVezEzuzorEvad::CalcFooterColumn(int ACol) { FCalc->Footer.CalcFooterColumn(ACol); }

}  // namespace skelda::grid
