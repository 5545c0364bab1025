// One zoom step on a grid of a million rows: every row and column grows by a pixel, which the
// grid does in one pass over its sizes with one notice.

#include "grid/model/TVezEzuzorEvad.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int ZoomRows = 1000000;
constexpr int ZoomCols = 10;

using ZoomClock = std::chrono::steady_clock;

void Zoom_OneStep_1MRows(benchmark::State& state)
{
    auto grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    grid->SetBounds(0, 0, 800, 600);
    grid->SetColCount(ZoomCols);
    grid->SetRowCount(ZoomRows);
    // Some rows of their own height, as sized rows of a real table have.
    for (int Row = 1; Row < ZoomRows; Row += 97)
        grid->SetRowHeights(Row, 40);

    for (auto _ : state) {
        const auto start = ZoomClock::now();
        grid->Zoom(1);
        state.SetIterationTime(std::chrono::duration<double>(ZoomClock::now() - start).count());
        grid->Zoom(-1);
    }
    state.counters["rows"] = ZoomRows;
}

}  // namespace

BENCHMARK(Zoom_OneStep_1MRows)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
