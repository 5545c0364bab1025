// Freeing a grid of a million rows of ten columns of values in random order after the user sorted
// it by a column, and after the user grouped it by a column of 1,000 values, both with default
// settings, beside freeing the same grid filled the same way and left alone (the limit: its rows'
// cells lie in memory in the order they were written). Closing a window should cost what the
// cells cost, whatever was done to the grid before. The resident size before and after filling
// the grid is given too, so that a faster free is not bought with memory.

#include "bench/ElapsedTime.h"
#include "bench/PairedTiming.h"
#include "bench/RandomTexts.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TSortSettings.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int FreeRows = 1000000;
constexpr int FreeCols = 10;
constexpr int GroupCol = 2;
constexpr int GroupValues = 1000;
constexpr int SortCol = 1;

// Column 1 numbers with two decimals, column 2 one of 1,000 labels, the others words of four to
// twelve letters: every column in random order, the same every run.
std::unique_ptr<skelda::grid::TVezEzuzorEvad> FilledGrid()
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(FreeCols);
    Grid->SetRowCount(FreeRows + 1);
    skelda::bench::TRandomTexts Random(20240611, 4, 12);
    char Value[32];
    for (int Row = 1; Row <= FreeRows; ++Row)
        for (int Col = 0; Col < FreeCols; ++Col) {
            if (Col == SortCol) {
                const int Cents = Random.Pick(50000000);
                std::snprintf(Value, sizeof Value, "%d.%02d", Cents / 100, Cents % 100);
                Grid->SetCells(Col, Row, Value);
            } else if (Col == GroupCol) {
                std::snprintf(Value, sizeof Value, "g%03d", Random.Pick(GroupValues));
                Grid->SetCells(Col, Row, Value);
            } else {
                Grid->SetCells(Col, Row, Random.Next());
            }
        }
    return Grid;
}

double FreeSeconds(std::unique_ptr<skelda::grid::TVezEzuzorEvad> AGrid)
{
    const auto Start = std::chrono::steady_clock::now();
    AGrid.reset();
    return skelda::bench::SecondsSince(Start);
}

double ResidentMegabytes()
{
    long Pages = 0;
    long Resident = 0;
    std::ifstream("/proc/self/statm") >> Pages >> Resident;
    return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident size before and after filling a grid, in the counters; memory earlier grids left
// with the allocator goes back first.
void CountResident(benchmark::State& State)
{
    malloc_trim(0);
    const double Before = ResidentMegabytes();
    auto Grid = FilledGrid();
    State.counters["residentBeforeMB"] = Before;
    State.counters["residentFilledMB"] = ResidentMegabytes();
}

void Grid_FreeSorted_BesideFresh_MillionRows(benchmark::State& State)
{
    CountResident(State);
    TimeBesideReference(
        State, "sorted",
        [&State] {
            auto Grid = FilledGrid();
            Grid->SortSettings().SetColumn(SortCol);
            Grid->QSort();
            if (std::stod(Grid->GetCells(SortCol, 1)) > std::stod(Grid->GetCells(SortCol, 2)))
                State.SkipWithError("the rows were not sorted");
            return FreeSeconds(std::move(Grid));
        },
        [] { return FreeSeconds(FilledGrid()); });
}

void Grid_FreeGrouped_BesideFresh_MillionRows(benchmark::State& State)
{
    CountResident(State);
    TimeBesideReference(
        State, "grouped",
        [&State] {
            auto Grid = FilledGrid();
            const int Rows = Grid->GetRowCount();
            Grid->Group(GroupCol);
            if (Grid->GetRowCount() <= Rows)
                State.SkipWithError("grouping made no header rows");
            return FreeSeconds(std::move(Grid));
        },
        [] { return FreeSeconds(FilledGrid()); });
}

}  // namespace

BENCHMARK(Grid_FreeSorted_BesideFresh_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_FreeGrouped_BesideFresh_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
