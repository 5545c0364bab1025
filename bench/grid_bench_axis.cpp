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
    double GridSeconds = 0;
    double DefaultSeconds = 0;
    double PlainSeconds = 0;
    for (auto _ : State) {
        const auto Own = EmptyGrid(MillionRows, true);
        const auto Default = EmptyGrid(MillionRows, false);
        PlainHeights Plain(MillionRows, Own->GetDefaultRowHeight());
        const double Step = AppendOneAtATime(*Own);
        DefaultSeconds += AppendOneAtATime(*Default);
        const auto Start = Clock::now();
        for (int I = 0; I < AppendedRows; ++I)
            Plain.Append(Plain.DefaultPx());
        benchmark::DoNotOptimize(Plain.Prefix(MillionRows));
        PlainSeconds += SecondsSince(Start);
        GridSeconds += Step;
        State.SetIterationTime(Step);
        if (Own->GetRowCount() != MillionRows + AppendedRows || Own->GetRowHeights(MillionRows / 2) != OwnHeightPx)
            State.SkipWithError("the appends lost a row or the own height");
    }
    const double N = static_cast<double>(State.iterations());
    State.counters["gridMs"] = GridSeconds / N * 1e3;
    State.counters["noOwnHeightMs"] = DefaultSeconds / N * 1e3;
    State.counters["plainMs"] = PlainSeconds / N * 1e3;
    State.counters["ratio"] = GridSeconds / PlainSeconds;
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
    double GridSeconds = 0;
    double OwnSeconds = 0;
    double PlainSeconds = 0;
    for (auto _ : State) {
        const double Step = ToggleMiddleRow(*Grid);
        OwnSeconds += ToggleMiddleRow(*Own);
        const auto Start = Clock::now();
        for (int I = 0; I < Toggles; ++I) {
            Plain.Set(MillionRows / 2 + 1, 0);
            Plain.Set(MillionRows / 2 + 1, Plain.DefaultPx());
        }
        benchmark::DoNotOptimize(Plain.Prefix(MillionRows));
        PlainSeconds += SecondsSince(Start) / Toggles;
        GridSeconds += Step;
        State.SetIterationTime(Step);
    }
    if (Grid->GetRowCount() != MillionRows + 1 || Grid->GetCells(0, MillionRows / 2 + 1) != "c0r500000")
        State.SkipWithError("the toggles lost a row");
    const double N = static_cast<double>(State.iterations());
    State.counters["gridUs"] = GridSeconds / N * 1e6;
    State.counters["ownHeightUs"] = OwnSeconds / N * 1e6;
    State.counters["plainUs"] = PlainSeconds / N * 1e6;
    State.counters["ratio"] = GridSeconds / PlainSeconds;
}

}  // namespace

BENCHMARK(Grid_AppendRowsOneAtATime_OwnHeight)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_HideShowOneRow_DefaultHeights)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
