// One row at a time on a million rows of ten cells, as a user's program or the keyboard changes
// them: rows appended one by one (RowCount + 1 each, then the new row's ten cells written) with
// one row of its own height, and one row hidden and shown again at the default heights. Beside
// each, the same step on a grid without the own height (or with one) and the plainest code that
// keeps the same cells and pixel arithmetic: the rows' texts in a std::vector of rows of ten
// std::string, a std::vector<int> of heights with a Fenwick tree of their extents; one push_back
// of a row, one push_back and one O(log n) tree entry per appended row, one O(log n) tree update
// per hidden or shown row.

#include "bench/ElapsedTime.h"
#include "bench/MillionCells.h"
#include "bench/StepTimes.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using skelda::bench::MillionCols;
using skelda::bench::MillionRows;
using skelda::bench::SecondsSince;
using Clock = std::chrono::steady_clock;

constexpr int AppendedRows = 100000;
constexpr int OwnHeightPx = 40;
constexpr int Toggles = 2000;

// The plainest keeping of row heights with positions in O(log n): the heights in a vector and
// a Fenwick tree over their extents, grown at the end.
class PlainHeights {
public:
    explicit PlainHeights(int ACount, int ADefaultPx) : FDefaultPx(ADefaultPx)
    {
        for (int i = 0; i < ACount; ++i)
            Append(ADefaultPx);
    }
    void Append(int AHeightPx)
    {
        FHeightsPx.push_back(AHeightPx);
        const std::size_t i = FTree.size();
        const std::size_t low = i & (i + 1);
        FTree.push_back(AHeightPx + 1 + Prefix(i) - Prefix(low));
    }
    void Set(std::size_t AIndex, int AHeightPx)
    {
        const std::int64_t delta = Extent(AHeightPx) - Extent(FHeightsPx[AIndex]);
        FHeightsPx[AIndex] = AHeightPx;
        for (std::size_t i = AIndex; i < FTree.size(); i |= i + 1)
            FTree[i] += delta;
    }
    std::int64_t Prefix(std::size_t ACount) const
    {
        std::int64_t sum = 0;
        for (std::size_t end = ACount; end > 0; end &= end - 1)
            sum += FTree[end - 1];
        return sum;
    }
    int DefaultPx() const { return FDefaultPx; }

private:
    static std::int64_t Extent(int AHeightPx) { return AHeightPx > 0 ? AHeightPx + 1 : 0; }

    int FDefaultPx;
    std::vector<int> FHeightsPx;
    std::vector<std::int64_t> FTree;
};

// Seconds summed over the iterations: the grid's step, the same step on the grid beside it, and
// the plain code's.
struct Totals {
    double Grid = 0;
    double Peer = 0;
    double Plain = 0;
};

// The means in AUnit ("Ms", "Us", AScale per second) and the grid's ratio to the plain code.
void Report(benchmark::State& AState, const Totals& ATotals, const std::string& APeer, const std::string& AUnit,
            double AScale)
{
    const double Scale = AScale / static_cast<double>(AState.iterations());
    AState.counters["grid" + AUnit] = ATotals.Grid * Scale;
    AState.counters[APeer + AUnit] = ATotals.Peer * Scale;
    AState.counters["plain" + AUnit] = ATotals.Plain * Scale;
    AState.counters["ratio"] = ATotals.Grid / ATotals.Plain;
}

// The million-row grid of cells, with one row of its own height or none.
std::unique_ptr<skelda::grid::TVezEzuzorEvad> FilledGrid(bool AOwnHeight)
{
    auto Grid = skelda::bench::MillionCellGrid();
    if (AOwnHeight)
        Grid->SetRowHeights(MillionRows / 2, OwnHeightPx);
    return Grid;
}

// The texts of the appended rows, row after row: "c3r1000042" as the grid's other cells.
std::vector<std::string> AppendedTexts()
{
    std::vector<std::string> Texts;
    Texts.reserve(static_cast<std::size_t>(AppendedRows) * MillionCols);
    for (int I = 0; I < AppendedRows; ++I)
        for (int Col = 0; Col < MillionCols; ++Col)
            Texts.push_back(skelda::bench::MillionCellText(Col, MillionRows + I));
    return Texts;
}

double AppendOneAtATime(skelda::grid::TVezEzuzorEvad& AGrid, const std::vector<std::string>& ATexts)
{
    const auto Start = Clock::now();
    for (std::size_t First = 0; First < ATexts.size(); First += MillionCols) {
        const int Row = AGrid.GetRowCount();
        AGrid.SetRowCount(Row + 1);
        for (int Col = 0; Col < MillionCols; ++Col)
            AGrid.SetCells(Col, Row, ATexts[First + static_cast<std::size_t>(Col)]);
    }
    return SecondsSince(Start);
}

// The plainest table that grows at the end: rows of ten texts and their heights.
struct PlainTable {
    std::vector<std::vector<std::string>> Rows;
    PlainHeights Heights;
};

PlainTable FilledPlainTable(int ADefaultPx)
{
    PlainTable Table{{}, PlainHeights(MillionRows + 1, ADefaultPx)};
    Table.Rows.reserve(MillionRows + 1);
    Table.Rows.emplace_back(MillionCols);
    for (int Row = 0; Row < MillionRows; ++Row) {
        std::vector<std::string>& Cells = Table.Rows.emplace_back();
        Cells.reserve(MillionCols);
        for (int Col = 0; Col < MillionCols; ++Col)
            Cells.push_back(skelda::bench::MillionCellText(Col, Row));
    }
    return Table;
}

// Each iteration makes fresh grids of a million rows of cells and the plain table untimed, and
// times the 100,000 appends with their cells on each.
void Grid_AppendRowsOneAtATime_OwnHeight(benchmark::State& State)
{
    const std::vector<std::string> Texts = AppendedTexts();
    Totals Seconds;
    std::vector<double> GridMs;
    std::vector<double> PeerMs;
    std::vector<double> PlainMs;
    for (auto _ : State) {
        const auto Own = FilledGrid(true);
        const auto Default = FilledGrid(false);
        PlainTable Plain = FilledPlainTable(Own->GetDefaultRowHeight());
        const double Step = AppendOneAtATime(*Own, Texts);
        PeerMs.push_back(AppendOneAtATime(*Default, Texts) * 1e3);
        Seconds.Peer += PeerMs.back() / 1e3;
        const auto Start = Clock::now();
        for (auto First = Texts.begin(); First != Texts.end(); First += MillionCols) {
            Plain.Rows.emplace_back(First, First + MillionCols);
            Plain.Heights.Append(Plain.Heights.DefaultPx());
        }
        benchmark::DoNotOptimize(Plain.Heights.Prefix(MillionRows));
        benchmark::DoNotOptimize(Plain.Rows.data());
        PlainMs.push_back(SecondsSince(Start) * 1e3);
        Seconds.Plain += PlainMs.back() / 1e3;
        GridMs.push_back(Step * 1e3);
        Seconds.Grid += Step;
        State.SetIterationTime(Step);
        const int Last = MillionRows + AppendedRows;
        if (Own->GetRowCount() != Last + 1 || Own->GetRowHeights(MillionRows / 2) != OwnHeightPx ||
            Own->GetCells(MillionCols - 1, Last) != Texts.back())
            State.SkipWithError("the appends lost a row, a cell or the own height");
    }
    Report(State, Seconds, "noOwnHeight", "Ms", 1e3);
    std::printf("Append 100,000 rows one at a time, ten cells each, to 1M x 10 cells with one row of its own height, "
                "fresh grids in turn: grid %s (without the own height %s); plain (rows of ten std::string in a "
                "std::vector, heights with a Fenwick tree) %s; ratio of the sums %.1f\n",
                skelda::bench::InTurn(GridMs).c_str(), skelda::bench::InTurn(PeerMs).c_str(),
                skelda::bench::InTurn(PlainMs).c_str(), Seconds.Grid / Seconds.Plain);
}

// Hides and shows the middle row of a million of ten columns Toggles times; the counters give a
// toggle (hide and show) in microseconds.
double ToggleMiddleRow(skelda::grid::TVezEzuzorEvad& AGrid)
{
    const int Row = MillionRows / 2 + 1;
    const auto Start = Clock::now();
    for (int I = 0; I < Toggles; ++I) {
        AGrid.HideRow(Row);
        AGrid.UnHideRow(Row);
    }
    return SecondsSince(Start) / Toggles;
}

void Grid_HideShowOneRow_DefaultHeights(benchmark::State& State)
{
    const auto Grid = skelda::bench::MillionCellGrid();
    const auto Own = skelda::bench::MillionCellGrid();
    Own->SetRowHeights(MillionRows / 4, OwnHeightPx);
    PlainHeights Plain(MillionRows + 1, Grid->GetDefaultRowHeight());
    Totals Seconds;
    for (auto _ : State) {
        const double Step = ToggleMiddleRow(*Grid);
        Seconds.Peer += ToggleMiddleRow(*Own);
        const auto Start = Clock::now();
        for (int I = 0; I < Toggles; ++I) {
            Plain.Set(MillionRows / 2 + 1, 0);
            Plain.Set(MillionRows / 2 + 1, Plain.DefaultPx());
        }
        benchmark::DoNotOptimize(Plain.Prefix(MillionRows));
        Seconds.Plain += SecondsSince(Start) / Toggles;
        Seconds.Grid += Step;
        State.SetIterationTime(Step);
    }
    if (Grid->GetRowCount() != MillionRows + 1 || Grid->GetCells(0, MillionRows / 2 + 1) != "c0r500000")
        State.SkipWithError("the toggles lost a row");
    Report(State, Seconds, "ownHeight", "Us", 1e6);
}

}  // namespace

BENCHMARK(Grid_AppendRowsOneAtATime_OwnHeight)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_HideShowOneRow_DefaultHeights)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
