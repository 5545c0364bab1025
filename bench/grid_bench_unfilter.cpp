// A filter on a million rows of ten columns that keeps a tenth of them, switched off again: the
// grid takes back its filter pass (FilterActive off) beside what Qt offers for getting every row
// back, a new QSortFilterProxyModel over a QStandardItemModel of the same cells asked for its
// row count.

#include "bench/ElapsedTime.h"
#include "bench/MillionCells.h"
#include "bench/PairedTiming.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using skelda::bench::MillionRows;

// Each iteration applies the pass untimed (its mean is FilterMs) and times taking it back.
void Grid_UndoFilter_BesideNewProxy(benchmark::State& State)
{
    const auto Grid = skelda::bench::MillionCellGrid();
    skelda::grid::TFilterData& Item = Grid->Filter().Add();
    Item.SetColumn(0);
    // The rows whose number ends in 0.
    Item.SetCondition("*0");
    const auto Model = skelda::bench::MillionCellModel();
    double FilterSeconds = 0;
    TimeBesideReference(
        State, "undo",
        [&] {
            auto Start = std::chrono::steady_clock::now();
            Grid->SetFilterActive(true);
            FilterSeconds += skelda::bench::SecondsSince(Start);
            if (Grid->GetRowCount() != MillionRows / 10 + 1)
                State.SkipWithError("the filter did not keep a tenth of the rows");
            Start = std::chrono::steady_clock::now();
            Grid->SetFilterActive(false);
            return skelda::bench::SecondsSince(Start);
        },
        [&] {
            const auto Start = std::chrono::steady_clock::now();
            auto Proxy = std::make_unique<QSortFilterProxyModel>();
            Proxy->setSourceModel(Model.get());
            benchmark::DoNotOptimize(Proxy->rowCount());
            const double Seconds = skelda::bench::SecondsSince(Start);
            if (Proxy->rowCount() != MillionRows)
                State.SkipWithError("the proxy did not show every row");
            return Seconds;
        });
    State.counters["FilterMs"] = FilterSeconds / static_cast<double>(State.iterations()) * 1e3;
    if (Grid->GetRowCount() != MillionRows + 1)
        State.SkipWithError("taking the filter back did not show every row");
}

}  // namespace

BENCHMARK(Grid_UndoFilter_BesideNewProxy)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
