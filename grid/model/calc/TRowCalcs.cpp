/*
 * Computes the sum, average, minimum and maximum across a column range of one shown row. Each base
 * cell's text is read as a number through TCellNumberReader, and cells covered by a merged block
 * are skipped through the host's IsBaseCell.
 */
#include "grid/model/calc/TRowCalcs.h"

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/calc/TCellNumberReader.h"
#include "grid/model/calc/TExtremeValue.h"

namespace skelda::grid {

double TRowCalcs::RowSum(TShownRow ARow, TRealCol FromCol, TRealCol ToCol)
{
    const TCellNumberReader Reader;
    double Sum = 0;
    for (TRealCol C = FromCol; C <= ToCol; ++C) {
        double Value = 0;
        if (FHost.IsBaseCell(C, ARow) && Reader.Read(FHost.CellText(C, ARow), Value))
            Sum += Value;
    }
    return Sum;
}

double TRowCalcs::RowAvg(TShownRow ARow, TRealCol FromCol, TRealCol ToCol)
{
    // Count includes skipped and non-numeric cells. Example: columns 2 .. 5 give 4, so a sum of 10
    // yields 2.5 even when one cell holds text. ToCol below FromCol gives 0 without summing.
    const int Count = ToCol - FromCol + 1;
    return Count > 0 ? RowSum(ARow, FromCol, ToCol) / Count : 0;
}

double TRowCalcs::Extreme(TShownRow ARow, TRealCol FromCol, TRealCol ToCol, bool AMax)
{
    const TCellNumberReader Reader;
    TExtremeValue Result(AMax);
    for (TRealCol C = FromCol; C <= ToCol; ++C) {
        if (!FHost.IsBaseCell(C, ARow))
            continue;
        double Value = 0;
        const bool IsNumber = Reader.Read(FHost.CellText(C, ARow), Value);
        // Every base cell, numeric or not, goes to Result. When Result reports failure, the host's
        // error is raised at that cell.
        Result.Take(IsNumber, Value);
        if (Result.Failed())
            FHost.RaiseGridError("Cell does not contain a float value");
    }
    return Result.Result();
}

}  // namespace skelda::grid
