// One row inserted at the top of a million rows of ten columns and removed again, as a user adds
// a line above a large table and takes it back, beside QStandardItemModel doing insertRow(0) and
// removeRow(0) on the same cells. Run 0 keeps every row at the default height; run 1 first gives
// a few rows heights of their own, which the row positions below the top must then follow.

#include "bench/ElapsedTime.h"
#include "bench/MillionCells.h"
#include "bench/PairedTiming.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using skelda::bench::MillionCellText;
using skelda::bench::MillionRows;

// Ten rows spread over the table, each with a height of its own.
void GiveOwnHeights(skelda::grid::TVezEzuzorEvad& AGrid)
{
    for (int I = 0; I < 10; ++I)
        AGrid.SetRowHeights(1 + I * (MillionRows / 10), 24 + I);
}

// Each iteration's time is one insertion and one removal together.
void Grid_InsertRemoveTopRow_BesideQStandardItemModel(benchmark::State& State)
{
    const auto Grid = skelda::bench::MillionCellGrid();
    if (State.range(0) == 1)
        GiveOwnHeights(*Grid);
    const auto Model = skelda::bench::MillionCellModel();
    TimeBesideReference(
        State, "grid",
        [&Grid] {
            const auto Start = std::chrono::steady_clock::now();
            Grid->InsertRows(1, 1);
            Grid->RemoveRows(1, 1);
            return skelda::bench::SecondsSince(Start);
        },
        [&Model] {
            const auto Start = std::chrono::steady_clock::now();
            Model->insertRow(0);
            Model->removeRow(0);
            return skelda::bench::SecondsSince(Start);
        });
    if (Grid->GetRowCount() != MillionRows + 1 || Grid->GetCells(0, 1) != MillionCellText(0, 0) ||
        Model->rowCount() != MillionRows)
        State.SkipWithError("the top row did not go again");
    if (State.range(0) == 1 && Grid->GetRowHeights(1) != 24)
        State.SkipWithError("the top row's own height did not come back with it");
}

}  // namespace

BENCHMARK(Grid_InsertRemoveTopRow_BesideQStandardItemModel)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
