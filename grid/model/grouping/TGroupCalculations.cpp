/*
 * Each named calculation goes through WithFooter, which sets the floating footer's calculation
 * when that footer shows and then calls GroupCalc. GroupCalc walks the shown rows inside one
 * update block, stepping one row at a time past non-node rows and contracted nodes. For each
 * expanded node it finds the group's end with NodeEnd, gets the result from Value over the rows
 * between header and end, and writes it with FloatText, or as a row count, into the summary row or
 * the header.
 */
#include "grid/model/grouping/TGroupCalculations.h"

#include "grid/model/grouping/GroupRows.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/system/FloatFormat.h"

#include <string>

namespace skelda::grid {

void TGroupCalculations::GroupSum(TRealCol ACol) { WithFooter(ACol, gmSum, acSUM); }
void TGroupCalculations::GroupAvg(TRealCol ACol) { WithFooter(ACol, gmAverage, acAVG); }
void TGroupCalculations::GroupMin(TRealCol ACol) { WithFooter(ACol, gmMin, acMIN); }
void TGroupCalculations::GroupMax(TRealCol ACol) { WithFooter(ACol, gmMax, acMAX); }
void TGroupCalculations::GroupCount(TRealCol ACol) { WithFooter(ACol, gmCount, acCOUNT); }

void TGroupCalculations::WithFooter(TRealCol ACol, int AMethod, TColumnCalcType AType)
{
    if (FHost.FloatingFooterVisible())
        FHost.SetFooterCalcType(ACol, AType);
    GroupCalc(ACol, AMethod);
}

void TGroupCalculations::GroupCalc(TRealCol ACol, int AMethod)
{
    // An unknown method number or a column outside the real columns writes nothing, not even an
    // empty update.
    if (AMethod < gmSum || AMethod > gmStdDev || ACol.Index() < 0 || ACol.Index() >= FHost.TotalColCount())
        return;
    const TGroupUpdate Update(FHost);
    // The step is R = End below, and NodeEnd is always past the node row, so the walk moves on and
    // ends.
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount();) {
        if (!FHost.IsNode(R) || FHost.NodeContracted(R)) {
            ++R;
            continue;
        }
        const TShownRow End = NodeEnd(FHost, R);
        // A group that has no summary row shows its value in its header.
        const TShownRow Target = End.Index() < FHost.RowCount() && FHost.IsSummary(End) ? End : R;
        // A header at 5 whose summary sits at 9 counts 9 - 5 - 1 = 3 rows (6 to 8). Other kinds
        // take the same rows, R + 1 to End - 1, so the summary row is never counted.
        const std::string Text =
            AMethod == gmCount ? std::to_string(End - R - 1) : FloatText(Value(AMethod, ACol, R + 1, End - 1));
        FHost.SetCellText(ACol, Target, Text);
        R = End;
    }
}

double TGroupCalculations::Value(int AMethod, TRealCol ACol, TShownRow FromRow, TShownRow ToRow)
{
    switch (AMethod) {
    case gmSum:
        return FHost.ColumnSum(ACol, FromRow, ToRow);
    case gmAverage:
        return FHost.ColumnAvg(ACol, FromRow, ToRow);
    case gmMin:
        return FHost.ColumnMin(ACol, FromRow, ToRow);
    case gmMax:
        return FHost.ColumnMax(ACol, FromRow, ToRow);
    case gmCustom:
        return FHost.GroupCustomCalc(ACol, FromRow, ToRow);
    case gmDistinct:
        return FHost.ColumnDistinct(ACol, FromRow, ToRow);
    // Only gmStdDev reaches this, as GroupCalc refuses other numbers and handles gmCount itself.
    default:
        return FHost.ColumnStdDev(ACol, FromRow, ToRow);
    }
}

std::string TGroupCalculations::FloatText(double AValue) const
{
    const std::string Format = FHost.CellFloatFormat();
    // An empty format, or one that throws for this value, falls back to the plain number.
    if (!Format.empty())
        try {
            return plat::Format(Format, {AValue});
        } catch (const plat::Exception&) {
        }
    return plat::FloatToStr(AValue);
}

}  // namespace skelda::grid
