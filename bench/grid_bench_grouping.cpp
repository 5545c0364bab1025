// Grouping a million rows of ten columns by a sorted column of 10,000 values, summaries on, and
// giving the rows back, beside Qt's proxy model sorting the same column.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TGrouping.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int GroupRows = 1000000;
constexpr int GroupCols = 10;
constexpr int RowsPerValue = 100;

// "v00042" for the rows of the 43rd value: sorted as text as the rows go.
std::string GroupValue(int ARow)
{
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "v%05d", ARow / RowsPerValue);
    return Buffer;
}

std::unique_ptr<skelda::grid::TVezEzuzorEvad> GroupingGrid()
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(GroupCols);
    Grid->SetRowCount(GroupRows + 1);
    for (int Row = 1; Row <= GroupRows; ++Row) {
        const std::string Number = std::to_string(Row);
        for (int Col = 1; Col < GroupCols; ++Col)
            Grid->SetCellText(Col, Row, Col == 2 ? GroupValue(Row - 1) : Number);
    }
    Grid->Grouping().SetSummary(true);
    return Grid;
}

double Milliseconds(std::chrono::steady_clock::time_point AStart)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - AStart).count();
}

// Each iteration groups, contracts and expands every group, and ungroups; the counters give each
// step's mean milliseconds, the iteration time is grouping and ungrouping.
void Grid_GroupAndUnGroup_MillionRows(benchmark::State& State)
{
    const auto Grid = GroupingGrid();
    double GroupMs = 0;
    double UnGroupMs = 0;
    double ContractMs = 0;
    double ExpandMs = 0;
    for (auto _ : State) {
        auto Start = std::chrono::steady_clock::now();
        Grid->Group(2);
        const double Group = Milliseconds(Start);
        if (Grid->GetRowCount() != GroupRows + 1 + 2 * GroupRows / RowsPerValue)
            State.SkipWithError("grouping made the wrong rows");
        Start = std::chrono::steady_clock::now();
        Grid->ContractAll();
        ContractMs += Milliseconds(Start);
        if (Grid->GetRowCount() != 1 + 2 * GroupRows / RowsPerValue)
            State.SkipWithError("contracting left the wrong rows: a header and a summary per group");
        Start = std::chrono::steady_clock::now();
        Grid->ExpandAll();
        ExpandMs += Milliseconds(Start);
        Start = std::chrono::steady_clock::now();
        Grid->UnGroup();
        const double UnGroup = Milliseconds(Start);
        if (Grid->GetRowCount() != GroupRows + 1)
            State.SkipWithError("ungrouping left the wrong rows");
        GroupMs += Group;
        UnGroupMs += UnGroup;
        State.SetIterationTime((Group + UnGroup) / 1000.0);
    }
    State.counters["Group_ms"] = GroupMs / static_cast<double>(State.iterations());
    State.counters["UnGroup_ms"] = UnGroupMs / static_cast<double>(State.iterations());
    State.counters["ContractAll_ms"] = ContractMs / static_cast<double>(State.iterations());
    State.counters["ExpandAll_ms"] = ExpandMs / static_cast<double>(State.iterations());
}

// The grouped column alone: ten million items would not fit a shared machine, and the proxy's
// sort reads only the sorted column.
void QSortFilterProxyModel_SortColumn_MillionRows(benchmark::State& State)
{
    QStandardItemModel Model(GroupRows, 1);
    for (int Row = 0; Row < GroupRows; ++Row)
        Model.setItem(Row, 0, new QStandardItem(QString::fromStdString(GroupValue(Row))));
    for (auto _ : State) {
        QSortFilterProxyModel Proxy;
        Proxy.setSourceModel(&Model);
        const auto Start = std::chrono::steady_clock::now();
        Proxy.sort(0);
        benchmark::DoNotOptimize(Proxy.rowCount());
        State.SetIterationTime(Milliseconds(Start) / 1000.0);
    }
}

}  // namespace

BENCHMARK(Grid_GroupAndUnGroup_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_SortColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
