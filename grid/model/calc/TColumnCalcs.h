#pragma once

#include "grid/model/calc/TRangeCells.h"

namespace skelda::grid {

class TCalcHost;

// Aggregates over a column range, computed from the cell texts (TCellNumberReader). Which cells
// count is TRangeCells' rule; a counted cell that is no number adds nothing to a total but
// counts as a row, so the average and the deviation divide by the rows counted, and an empty
// range gives 0. The minimum and maximum start at the first counted cell, which must be a
// number (else the grid's error "Cell does not contain a float value"); later cells that are
// no number are passed over. Each walk reports its progress through ExportNotification.
//
// The (ACol, FromRow, ToRow) forms take the range as the grid's callers name it: -1 for either
// end is the whole non-fixed range, up to the footer rows; a ToRow past the shown rows names
// real rows, hidden ones included, ending before the footer rows.
class TColumnCalcs {
public:
    explicit TColumnCalcs(TCalcHost& AHost) : FHost(AHost) {}

    TCalcRange RangeOf(int FromRow, int ToRow) const;

    double ColumnSum(TRealCol ACol, int FromRow, int ToRow) { return Sum(ACol, RangeOf(FromRow, ToRow)); }
    double ColumnAvg(TRealCol ACol, int FromRow, int ToRow) { return Avg(ACol, RangeOf(FromRow, ToRow)); }
    double ColumnMin(TRealCol ACol, int FromRow, int ToRow) { return Extreme(ACol, RangeOf(FromRow, ToRow), false); }
    double ColumnMax(TRealCol ACol, int FromRow, int ToRow) { return Extreme(ACol, RangeOf(FromRow, ToRow), true); }
    double ColumnStdDev(TRealCol ACol, int FromRow, int ToRow) { return StdDev(ACol, RangeOf(FromRow, ToRow)); }
    double ColumnDistinct(TRealCol ACol, int FromRow, int ToRow) { return Distinct(ACol, RangeOf(FromRow, ToRow)); }
    // OnColumnCalc's result for the range; 0 without a handler.
    double ColumnCustomCalc(TRealCol ACol, int FromRow, int ToRow);

    double Sum(TRealCol ACol, const TCalcRange& ARange);
    double Avg(TRealCol ACol, const TCalcRange& ARange);
    // The rows the counting rules admit: a footer's count, without group headers and summaries.
    int CountedRows(TRealCol ACol, const TCalcRange& ARange) { return Total(ACol, ARange).Rows; }
    double Extreme(TRealCol ACol, const TCalcRange& ARange, bool AMax);
    // Extreme without raising: false when the first counted cell is no number.
    [[nodiscard]] bool TryExtreme(TRealCol ACol, const TCalcRange& ARange, bool AMax, double& Value);
    double StdDev(TRealCol ACol, const TCalcRange& ARange);
    // The number of different display texts in the range, compared without case; every row
    // counts here, an empty text as one value.
    double Distinct(TRealCol ACol, const TCalcRange& ARange);

private:
    struct TTotal {
        double Sum = 0;
        int Rows = 0;
    };
    TTotal Total(TRealCol ACol, const TCalcRange& ARange);

    TCalcHost& FHost;
};

}  // namespace skelda::grid
