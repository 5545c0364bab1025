#pragma once

#include "grid/model/calc/TRangeCells.h"

#include <set>

namespace skelda::grid {

class TCalcHost;
class TColumnCalcs;

// The floating footer's calculation: with the footer shown as the grid's last row and its
// calculation enabled, each footer cell that carries a calculation type gets that aggregate of
// the data rows above it (acCOUNT their number, acCUSTOM the owner's text). The data rows are
// named as real rows when hidden rows are to be counted, so that the footer's own row is never
// part of its total.
//
// Inside an update block the requests are gathered and run once when the outermost block ends:
// adding rows one by one costs one calculation, not one per row.
class TFooterCalc {
public:
    TFooterCalc(TCalcHost& AHost, TColumnCalcs& AColumns) : FHost(AHost), FColumns(AColumns) {}

    // The grid's calculation of the footer cell of a column, or of every column, or later
    // inside a block.
    void CalcFooter(TRealCol ACol);
    void CalcFooters();
    // The calculation itself.
    void CalcFooterColumn(TRealCol ACol);
    void CalcFooterColumns();

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // Ends every open block at once.
    void ResetUpdate();

private:
    void RunPending();
    // False when no footer row is there to calculate.
    bool CanCalculate() const;
    void CalcColumn(TRealCol ACol);
    TCalcRange DataRange(TShownRow AFooterRow, int AHiddenRows) const;

    TCalcHost& FHost;
    TColumnCalcs& FColumns;
    int FUpdateCount = 0;
    bool FAllPending = false;
    std::set<TRealCol> FPending;
    // Writing a footer cell may ask for the footer again; one calculation at a time.
    bool FCalculating = false;
};

}  // namespace skelda::grid
