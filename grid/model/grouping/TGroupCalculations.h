#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TGroupingHost;

// The methods GroupCalc takes, by their numbers.
enum TGroupMethod : int {
    gmSum = 1,
    gmAverage = 2,
    gmMin = 3,
    gmMax = 4,
    gmCount = 5,
    gmCustom = 6,
    gmDistinct = 7,
    gmStdDev = 8,
};

// Writes a value per expanded group of a column: into the group's summary row when it has
// one, else into its header row. Contracted groups keep what they show. Kinds: 1 sum,
// 2 average, 3 minimum, 4 maximum, 5 count of the group's rows below the header (written as an
// integer), 6 the owner's OnGroupCalc, 7 distinct texts, 8 standard deviation; the column
// calculations decide which rows count. Other kinds write nothing. Results are written with
// FloatFormat, or as the plain number where that format does not fit.
//
// The named calculations also set the footer's calculation of the column while the floating
// footer shows (sum, average, minimum, maximum and count have one there).
class TGroupCalculations {
public:
    explicit TGroupCalculations(TGroupingHost& AHost) : FHost(AHost) {}

    void GroupCalc(TRealCol ACol, int AMethod);
    void GroupSum(TRealCol ACol);
    void GroupAvg(TRealCol ACol);
    void GroupMin(TRealCol ACol);
    void GroupMax(TRealCol ACol);
    void GroupCount(TRealCol ACol);
    void GroupCustomCalc(TRealCol ACol) { GroupCalc(ACol, gmCustom); }
    void GroupDistinct(TRealCol ACol) { GroupCalc(ACol, gmDistinct); }
    void GroupStdDev(TRealCol ACol) { GroupCalc(ACol, gmStdDev); }

private:
    double Value(int AMethod, TRealCol ACol, TShownRow FromRow, TShownRow ToRow);
    std::string FloatText(double AValue) const;
    void WithFooter(TRealCol ACol, int AMethod, TColumnCalcType AType);

    TGroupingHost& FHost;
};

}  // namespace skelda::grid
