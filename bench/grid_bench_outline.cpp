// The string grid's outline on a million rows of ten columns: 10,000 nodes of 100 rows each,
// contracted all at once and expanded all at once, each one pass through the hidden-row store.

#include "grid/model/TVezEzuzorEvad.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int OutlineRows = 1000000;
constexpr int OutlineCols = 10;
constexpr int OutlineSpan = 100;

std::unique_ptr<skelda::grid::TVezEzuzorEvad> OutlineGrid()
{
    auto grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    grid->SetColCount(OutlineCols);
    // The row count is one more than the data rows, so rows 1 through OutlineRows can be filled
    // and grouped.
    grid->SetRowCount(OutlineRows + 1);
    for (int row = 1; row <= OutlineRows; ++row)
        grid->SetCellText(1, row, std::to_string(row));
    // Nodes start at rows 1, 101, 201 and so on, giving 10,000 nodes of 100 rows that cover the
    // data rows without overlap.
    for (int row = 1; row <= OutlineRows; row += OutlineSpan)
        grid->AddNode(row, OutlineSpan);
    return grid;
}

// The auto parameter makes this a template. It runs work once and returns the elapsed milliseconds
// on the steady clock.
double MillisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Outline_ContractAllAndExpandAll_MillionRows(benchmark::State& state)
{
    const std::unique_ptr<skelda::grid::TVezEzuzorEvad> grid = OutlineGrid();
    double contractMs = 0;
    double expandMs = 0;
    for (auto _ : state) {
        const double contract = MillisecondsOf([&] { grid->ContractAll(); });
        // The expected count assumes each contracted node leaves one visible row: 1,000,000 / 100
        // = 10,000 rows plus row 0 gives 10,001.
        if (grid->GetRowCount() != OutlineRows / OutlineSpan + 1)
            state.SkipWithError("ContractAll left the wrong rows");
        const double expand = MillisecondsOf([&] { grid->ExpandAll(); });
        if (grid->GetRowCount() != OutlineRows + 1)
            state.SkipWithError("ExpandAll left the wrong rows");
        contractMs += contract;
        expandMs += expand;
        // Manual time is in seconds, so the summed milliseconds are divided by 1000.
        state.SetIterationTime((contract + expand) / 1000.0);
    }
    // Both counters are averages over the iterations, in milliseconds.
    state.counters["ContractAll_ms"] = contractMs / static_cast<double>(state.iterations());
    state.counters["ExpandAll_ms"] = expandMs / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(Outline_ContractAllAndExpandAll_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
