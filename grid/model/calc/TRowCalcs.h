#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TCalcHost;

// Aggregates over the columns FromCol .. ToCol of one shown row. Cells that are not the base
// cell of their merged block are passed over; so is, in a total, a cell that is no number.
// The minimum and maximum start at the first base cell, which must be a number (else the
// grid's error "Cell does not contain a float value"). An empty range gives 0.
class TRowCalcs {
public:
    explicit TRowCalcs(TCalcHost& AHost) : FHost(AHost) {}

    double RowSum(TShownRow ARow, TRealCol FromCol, TRealCol ToCol);
    // RowSum divided by the number of columns of the range.
    double RowAvg(TShownRow ARow, TRealCol FromCol, TRealCol ToCol);
    double RowMin(TShownRow ARow, TRealCol FromCol, TRealCol ToCol) { return Extreme(ARow, FromCol, ToCol, false); }
    double RowMax(TShownRow ARow, TRealCol FromCol, TRealCol ToCol) { return Extreme(ARow, FromCol, ToCol, true); }

private:
    double Extreme(TShownRow ARow, TRealCol FromCol, TRealCol ToCol, bool AMax);

    TCalcHost& FHost;
};

}  // namespace skelda::grid
