// Freeing a grid of a million rows of ten columns that was grouped (summaries on, so headers and
// summaries carry cell records) beside freeing the same grid filled and never grouped: closing a
// window should cost what the cells cost, whatever was done to the grid before.

#include "bench/ElapsedTime.h"
#include "bench/PairedTiming.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TGrouping.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int FreeRows = 1000000;
constexpr int FreeCols = 10;
constexpr int FreeRowsPerValue = 100;

std::unique_ptr<skelda::grid::TVezEzuzorEvad> FilledGrid()
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(FreeCols);
    Grid->SetRowCount(FreeRows + 1);
    char Value[16];
    for (int Row = 1; Row <= FreeRows; ++Row) {
        const std::string Number = std::to_string(Row);
        std::snprintf(Value, sizeof Value, "v%05d", (Row - 1) / FreeRowsPerValue);
        for (int Col = 0; Col < FreeCols; ++Col)
            Grid->SetCellText(Col, Row, Col == 2 ? Value : Number);
    }
    return Grid;
}

double FreeSeconds(std::unique_ptr<skelda::grid::TVezEzuzorEvad> AGrid)
{
    const auto Start = std::chrono::steady_clock::now();
    AGrid.reset();
    return skelda::bench::SecondsSince(Start);
}

void Grid_FreeGrouped_BesideFresh_MillionRows(benchmark::State& State)
{
    TimeBesideReference(
        State, "grouped",
        [&State] {
            auto Grid = FilledGrid();
            Grid->Grouping().SetSummary(true);
            Grid->Group(2);
            if (Grid->GetRowCount() != FreeRows + 1 + 2 * FreeRows / FreeRowsPerValue)
                State.SkipWithError("grouping made the wrong rows");
            return FreeSeconds(std::move(Grid));
        },
        [] { return FreeSeconds(FilledGrid()); });
}

}  // namespace

BENCHMARK(Grid_FreeGrouped_BesideFresh_MillionRows)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
