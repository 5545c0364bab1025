// Grouping a million rows of ten columns by a sorted column of 10,000 values, summaries on, and
// giving the rows back, beside Qt's proxy model sorting the same column. Then grouping by a
// scattered column of 1,000 values with a sum per group, the sort timed apart, beside one hash
// pass that sums the same column per value.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TGrouping.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

constexpr int SumValues = 1000;
constexpr int GroupedCol = 2;
constexpr int SummedCol = 3;

// "w0421": the values come round in a scattered order, so that grouping needs its sort.
std::string ScatteredValue(int ARow)
{
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "w%04d", static_cast<int>((ARow * 7919LL) % SumValues));
    return Buffer;
}

std::unique_ptr<skelda::grid::TVezEzuzorEvad> ScatteredGrid()
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(GroupCols);
    Grid->SetRowCount(GroupRows + 1);
    for (int Row = 1; Row <= GroupRows; ++Row) {
        const std::string Number = std::to_string(Row % 997);
        for (int Col = 1; Col < GroupCols; ++Col)
            Grid->SetCellText(Col, Row, Col == GroupedCol ? ScatteredValue(Row - 1) : Number);
    }
    Grid->Grouping().SetSummary(true);
    return Grid;
}

std::size_t GroupingHeapBytes()
{
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

// The process's resident kilobytes now ("VmRSS") or at most since the last reset ("VmHWM").
long StatusKb(std::string_view AField)
{
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.starts_with(AField))
            return std::strtol(Line.c_str() + AField.size() + 1, nullptr, 10);
    return 0;
}

// Peak resident memory a step adds: freed heap goes back to the system first and the kernel's
// high-water mark starts again from the present size, so the peak is the step's own.
class TPeakMemory {
public:
    TPeakMemory()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        FStartKb = StatusKb("VmRSS:");
    }
    double AddedMB() const { return static_cast<double>(StatusKb("VmHWM:") - FStartKb) / 1024.0; }

private:
    long FStartKb = 0;
};

// The plain limit of the job: one pass over the column's texts summing the other column's
// numbers per value in a hash table.
double HashGroupSums(const std::vector<std::string>& AValues, const std::vector<std::string>& ANumbers)
{
    const auto Start = std::chrono::steady_clock::now();
    std::unordered_map<std::string_view, std::pair<int, double>> Sums;
    Sums.reserve(SumValues);
    for (std::size_t I = 0; I < AValues.size(); ++I) {
        auto& [Count, Sum] = Sums[AValues[I]];
        ++Count;
        Sum += std::strtod(ANumbers[I].c_str(), nullptr);
    }
    benchmark::DoNotOptimize(Sums.size());
    return Milliseconds(Start);
}

// Each iteration groups by the sorted column with a sum per group and ungroups; the sort runs
// once before, timed apart (Sort_ms), since grouping itself does not sort here. The iteration
// time is grouping with its sums; Hash_ms is the hash pass over the same rows and ratio the
// grid's grouping over it. Table_MB is the filled grid's heap, the peaks are what each step adds.
void Grid_GroupWithSums_ThousandValues(benchmark::State& State)
{
    const auto Grid = ScatteredGrid();
    std::vector<std::string> Values;
    std::vector<std::string> Numbers;
    Values.reserve(GroupRows);
    Numbers.reserve(GroupRows);
    for (int Row = 1; Row <= GroupRows; ++Row) {
        Values.push_back(Grid->GetCells(GroupedCol, Row));
        Numbers.push_back(Grid->GetCells(SummedCol, Row));
    }
    State.counters["Table_MB"] = static_cast<double>(GroupingHeapBytes()) / (1024.0 * 1024.0);
    auto Start = std::chrono::steady_clock::now();
    Grid->SortSettings().SetColumn(GroupedCol);
    Grid->QSort();
    State.counters["Sort_ms"] = Milliseconds(Start);
    Grid->SortSettings().SetAutoSortForGrouping(false);
    double GroupMs = 0;
    double UnGroupMs = 0;
    double HashMs = 0;
    double GroupPeakMB = 0;
    double UnGroupPeakMB = 0;
    for (auto _ : State) {
        const TPeakMemory GroupPeak;
        Start = std::chrono::steady_clock::now();
        Grid->Group(GroupedCol);
        // The summed column moved one place left with the group column gone.
        Grid->GroupSum(SummedCol - 1);
        const double Group = Milliseconds(Start);
        GroupPeakMB = std::max(GroupPeakMB, GroupPeak.AddedMB());
        if (Grid->GetRowCount() != GroupRows + 1 + 2 * SumValues)
            State.SkipWithError("grouping made the wrong rows");
        const TPeakMemory UnGroupPeak;
        Start = std::chrono::steady_clock::now();
        Grid->UnGroup();
        UnGroupMs += Milliseconds(Start);
        UnGroupPeakMB = std::max(UnGroupPeakMB, UnGroupPeak.AddedMB());
        if (Grid->GetRowCount() != GroupRows + 1)
            State.SkipWithError("ungrouping left the wrong rows");
        HashMs += HashGroupSums(Values, Numbers);
        GroupMs += Group;
        State.SetIterationTime(Group / 1000.0);
    }
    const double N = static_cast<double>(State.iterations());
    State.counters["Group_ms"] = GroupMs / N;
    State.counters["UnGroup_ms"] = UnGroupMs / N;
    State.counters["Hash_ms"] = HashMs / N;
    State.counters["ratio"] = GroupMs / HashMs;
    State.counters["GroupPeak_MB"] = GroupPeakMB;
    State.counters["UnGroupPeak_MB"] = UnGroupPeakMB;
}

}  // namespace

BENCHMARK(Grid_GroupWithSums_ThousandValues)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_GroupAndUnGroup_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_SortColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
