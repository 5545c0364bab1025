/*
 * Computes column aggregates by walking TRangeCells over a range. Each walk makes a fresh reader
 * and a TProgress, so the host sees a start notice, one notice per visited row and a done notice,
 * and each text is read only inside its visit. Sum, average and count share Total, and the
 * deviation collects the values first. Min/max and distinct walk by their own rules.
 */
#include "grid/model/calc/TColumnCalcs.h"

#include "grid/model/calc/TCalcHost.h"
#include "grid/model/calc/TCellNumberReader.h"
#include "grid/model/calc/TExtremeValue.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

namespace skelda::grid {

namespace {

// esExportStart before the walk and esExportDone after it.
class TProgress {
public:
    TProgress(TCalcHost& AHost, int AFromRow) : FHost(AHost) { FHost.ExportNotification(esExportStart, AFromRow); }
    // Sent from the destructor, so the done notice also follows a walk that a cell read ends by
    // throwing.
    ~TProgress() { FHost.ExportNotification(esExportDone, -1); }
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    void NextRow(int ARow) { FHost.ExportNotification(esExportNextRow, ARow); }

private:
    TCalcHost& FHost;
};

// Calls Take with the value of each cell the counting rules admit, 0 for one that holds no
// number, so that every total divides by the same rows.
template <typename F>
void ForEachCountedValue(TCalcHost& Host, TRealCol ACol, const TCalcRange& ARange, F Take)
{
    const TCellNumberReader Reader;
    TProgress Progress(Host, ARange.FromRow);
    TRangeCells Cells(Host, ACol, ARange);
    Cells.ForEach([&](int Row, bool Counted) {
        // Uncounted rows, such as group rows and covered merged cells, get no progress notice and
        // add nothing.
        if (!Counted)
            return;
        Progress.NextRow(Row);
        double Value = 0;
        // A failed read adds 0: cells "4", "x" and "8" give a sum of 12 over 3 rows and an average
        // of 4.
        Take(Reader.Read(Cells.Text(), Value) ? Value : 0.0);
    });
}

}  // namespace

TCalcRange TColumnCalcs::RangeOf(int FromRow, int ToRow) const
{
    const int Footers = FHost.FooterRows();
    // Either end -1 means the whole non-fixed range: with 1 fixed row, 10 rows and 1 footer, that
    // is rows 1..8.
    if (FromRow == -1 || ToRow == -1)
        return {FHost.FixedRows(), FHost.RowCount() - Footers - 1, false};
    FromRow = std::max(FromRow, 0);
    if (ToRow <= FHost.RowCount() - 1)
        return {FromRow, ToRow, false};
    // The footer rows are the last shown rows; hidden rows never lie below them.
    const int LastReal = Footers > 0 ? FHost.ToReal(TShownRow(FHost.RowCount() - Footers)).Index() - 1
                                     : FHost.TotalRowCount() - 1;
    // Past the shown rows the range turns real and is clipped just above the first footer's real
    // row, or to the last real row when there are no footers.
    return {FromRow, std::min(ToRow, LastReal), true};
}

TColumnCalcs::TTotal TColumnCalcs::Total(TRealCol ACol, const TCalcRange& ARange)
{
    TTotal Result;
    ForEachCountedValue(FHost, ACol, ARange, [&](double Value) {
        Result.Sum += Value;
        ++Result.Rows;
    });
    return Result;
}

double TColumnCalcs::Sum(TRealCol ACol, const TCalcRange& ARange)
{
    return Total(ACol, ARange).Sum;
}

double TColumnCalcs::Avg(TRealCol ACol, const TCalcRange& ARange)
{
    const TTotal Result = Total(ACol, ARange);
    return Result.Rows > 0 ? Result.Sum / Result.Rows : 0;
}

bool TColumnCalcs::TryExtreme(TRealCol ACol, const TCalcRange& ARange, bool AMax, double& Value)
{
    const TCellNumberReader Reader;
    TProgress Progress(FHost, ARange.FromRow);
    TRangeCells Cells(FHost, ACol, ARange);
    TExtremeValue Result(AMax);
    Cells.ForEach([&](int Row, bool Counted) {
        // After a failed first cell the rest of the rows are skipped without further notices.
        if (!Counted || Result.Failed())
            return;
        Progress.NextRow(Row);
        double CellValue = 0;
        const bool IsNumber = Reader.Read(Cells.Text(), CellValue);
        Result.Take(IsNumber, CellValue);
    });
    Value = Result.Result();
    return !Result.Failed();
}

double TColumnCalcs::Extreme(TRealCol ACol, const TCalcRange& ARange, bool AMax)
{
    double Value = 0;
    if (!TryExtreme(ACol, ARange, AMax, Value))
        FHost.RaiseGridError("Cell does not contain a float value");
    return Value;
}

double TColumnCalcs::StdDev(TRealCol ACol, const TCalcRange& ARange)
{
    std::vector<double> Values;
    ForEachCountedValue(FHost, ACol, ARange, [&](double Value) { Values.push_back(Value); });
    if (Values.empty())
        return 0;
    const double N = static_cast<double>(Values.size());
    double Mean = 0;
    for (const double Value : Values)
        Mean += Value;
    Mean /= N;
    double Squares = 0;
    for (const double Value : Values)
        Squares += (Value - Mean) * (Value - Mean);
    // Divides by N, not N-1: values 2 and 4 give a mean of 3 and sqrt(2/2) = 1.
    return std::sqrt(Squares / N);
}

double TColumnCalcs::Distinct(TRealCol ACol, const TCalcRange& ARange)
{
    std::unordered_set<std::string> Texts;
    TProgress Progress(FHost, ARange.FromRow);
    TRangeCells Cells(FHost, ACol, ARange);
    // The Counted flag is ignored, so group rows and covered merged cells add their texts too.
    Cells.ForEach([&](int Row, bool) {
        Progress.NextRow(Row);
        Texts.insert(plat::Utf8LowerCase(Cells.Text()));
    });
    return static_cast<double>(Texts.size());
}

double TColumnCalcs::ColumnCustomCalc(TRealCol ACol, int FromRow, int ToRow)
{
    const TCalcRange Range = RangeOf(FromRow, ToRow);
    double Res = 0;
    // The handler's result flag is dropped; without a handler Res stays 0.
    FHost.ColumnCalcEvent(ACol, Range.FromRow, Range.ToRow, Res);
    return Res;
}

}  // namespace skelda::grid
