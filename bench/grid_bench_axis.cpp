// One row at a time on a million rows, as a user's program or the keyboard changes them: rows
// appended one by one (RowCount + 1 each) with one row of its own height, and one row hidden and
// shown again at the default heights. Beside each, the same step on a grid without the own
// height (or with one) and the plainest code that keeps the same pixel arithmetic: a
// std::vector<int> of heights with a Fenwick tree of their extents, one push_back and one
// O(log n) tree entry per appended row, one O(log n) tree update per hidden or shown row.

#include "bench/ElapsedTime.h"
#include "bench/MillionCells.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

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

std::unique_ptr<skelda::grid::TVezEzuzorEvad> EmptyGrid(int ARows, bool AOwnHeight)
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(skelda::bench::MillionCols);
    Grid->SetRowCount(ARows);
    if (AOwnHeight)
        Grid->SetRowHeights(ARows / 2, OwnHeightPx);
    return Grid;
}

double AppendOneAtATime(skelda::grid::TVezEzuzorEvad& AGrid)
{
    const auto Start = Clock::now();
    for (int I = 0; I < AppendedRows; ++I)
        AGrid.SetRowCount(AGrid.GetRowCount() + 1);
    return SecondsSince(Start);
}

// Each iteration makes fresh grids untimed and times the 100,000 appends on each.
void Grid_AppendRowsOneAtATime_OwnHeight(benchmark::State& State)
{
    Totals Seconds;
    for (auto _ : State) {
        const auto Own = EmptyGrid(MillionRows, true);
        const auto Default = EmptyGrid(MillionRows, false);
        PlainHeights Plain(MillionRows, Own->GetDefaultRowHeight());
        const double Step = AppendOneAtATime(*Own);
        Seconds.Peer += AppendOneAtATime(*Default);
        const auto Start = Clock::now();
        for (int I = 0; I < AppendedRows; ++I)
            Plain.Append(Plain.DefaultPx());
        benchmark::DoNotOptimize(Plain.Prefix(MillionRows));
        Seconds.Plain += SecondsSince(Start);
        Seconds.Grid += Step;
        State.SetIterationTime(Step);
        if (Own->GetRowCount() != MillionRows + AppendedRows || Own->GetRowHeights(MillionRows / 2) != OwnHeightPx)
            State.SkipWithError("the appends lost a row or the own height");
    }
    Report(State, Seconds, "noOwnHeight", "Ms", 1e3);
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
