#pragma once

namespace skelda::grid {

class TCalcHost;

// Aggregates over the columns FromCol .. ToCol of one shown row. Cells that are not the base
// cell of their merged block are passed over; so is, in a total, a cell that is no number.
// The minimum and maximum start at the first base cell, which must be a number (else the
// grid's error "Cell does not contain a float value"). An empty range gives 0.
class TRowCalcs {
public:
    explicit TRowCalcs(TCalcHost& AHost) : FHost(AHost) {}

    double RowSum(int ARow, int FromCol, int ToCol);
    // RowSum divided by the number of columns of the range.
    double RowAvg(int ARow, int FromCol, int ToCol);
    double RowMin(int ARow, int FromCol, int ToCol) { return Extreme(ARow, FromCol, ToCol, false); }
    double RowMax(int ARow, int FromCol, int ToCol) { return Extreme(ARow, FromCol, ToCol, true); }

private:
    double Extreme(int ARow, int FromCol, int ToCol, bool AMax);

    TCalcHost& FHost;
};

}  // namespace skelda::grid
