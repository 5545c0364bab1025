// Grouping a million rows of ten columns by a sorted column of 10,000 values, summaries on, and
// giving the rows back, beside Qt's proxy model sorting the same column. Then grouping as a user
// does: a table in random order grouped by a column of 1,000 values with default settings (the
// automatic sort on) and a sum per group, beside a hash pass doing the same job.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TGrouping.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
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

double Median(std::vector<double> AValues)
{
    std::sort(AValues.begin(), AValues.end());
    return AValues.empty() ? 0 : AValues[AValues.size() / 2];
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

// A table as users keep it: the grouped column holds 1,000 values ("w0421") and every other
// column numbers, all in random order, so that grouping needs its sort and the sort's tie-break
// reads the columns after the grouped one.
std::unique_ptr<skelda::grid::TVezEzuzorEvad> ScatteredGrid(unsigned ASeed)
{
    std::mt19937 Random(ASeed);
    std::uniform_int_distribution<int> Value(0, SumValues - 1);
    std::uniform_int_distribution<int> Number(0, 999999);
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(GroupCols);
    Grid->SetRowCount(GroupRows + 1);
    char Buffer[16];
    for (int Row = 1; Row <= GroupRows; ++Row)
        for (int Col = 1; Col < GroupCols; ++Col) {
            if (Col == GroupedCol)
                std::snprintf(Buffer, sizeof Buffer, "w%04d", Value(Random));
            else
                std::snprintf(Buffer, sizeof Buffer, "%d", Number(Random));
            Grid->SetCellText(Col, Row, Buffer);
        }
    Grid->Grouping().SetSummary(true);
    return Grid;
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
    // What the step still holds once done: for grouping, what the grouped grid keeps beside its rows.
    double HeldMB() const { return static_cast<double>(StatusKb("VmRSS:") - FStartKb) / 1024.0; }

private:
    long FStartKb = 0;
};

// The plain limit of the job: one pass over the column's texts gathering the row indexes of each
// value in a hash table and summing the other column's numbers per value, then the output rows
// in value order (a header, the group's rows, a summary) written into one std::vector.
double HashGroupSums(const std::vector<std::string>& AValues, const std::vector<std::string>& ANumbers)
{
    const auto Start = std::chrono::steady_clock::now();
    struct TGroup {
        std::vector<int> Rows;
        double Sum = 0;
    };
    std::unordered_map<std::string_view, TGroup> Groups;
    Groups.reserve(SumValues);
    for (std::size_t I = 0; I < AValues.size(); ++I) {
        TGroup& Group = Groups[AValues[I]];
        Group.Rows.push_back(static_cast<int>(I));
        Group.Sum += std::strtod(ANumbers[I].c_str(), nullptr);
    }
    std::vector<std::pair<std::string_view, const TGroup*>> Ordered;
    for (const auto& [Value, Group] : Groups)
        Ordered.emplace_back(Value, &Group);
    std::sort(Ordered.begin(), Ordered.end());
    // -1 stands for a header row, -2 for a summary row.
    std::vector<int> Output;
    Output.reserve(AValues.size() + 2 * Ordered.size());
    double Total = 0;
    for (const auto& [Value, Group] : Ordered) {
        Output.push_back(-1);
        Output.insert(Output.end(), Group->Rows.begin(), Group->Rows.end());
        Output.push_back(-2);
        Total += Group->Sum;
    }
    benchmark::DoNotOptimize(Output.data());
    benchmark::DoNotOptimize(Total);
    return Milliseconds(Start);
}

// The plain limit of ungrouping: the rows as grouping leaves them, each ten std::string filled in
// the table's random order and then put in value order behind a std::vector of pointers (their
// cells as scattered in memory as the grid's), a header row before and a summary row after each
// group, marked in a vector beside them. The job, in one pass: every data row's group cell takes
// its header's value and moves up over the headers and summaries, which are dropped.
double PlainUnGroup(const std::vector<std::string>& AValues)
{
    using TRow = std::array<std::string, GroupCols>;
    std::vector<std::unique_ptr<TRow>> Filled;
    Filled.reserve(AValues.size());
    for (std::size_t I = 0; I < AValues.size(); ++I) {
        auto Row = std::make_unique<TRow>();
        for (std::size_t Col = 1; Col < GroupCols; ++Col)
            if (Col != GroupedCol)
                (*Row)[Col] = std::to_string(I * GroupCols + Col);
        Filled.push_back(std::move(Row));
    }
    std::vector<std::size_t> Order(AValues.size());
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I] = I;
    std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) { return AValues[A] < AValues[B]; });
    std::vector<std::unique_ptr<TRow>> Rows;
    std::vector<char> Added;
    Rows.reserve(AValues.size() + 2 * SumValues);
    Added.reserve(Rows.capacity());
    const auto Add = [&](std::string AText) {
        Rows.push_back(std::make_unique<TRow>());
        (*Rows.back())[1] = std::move(AText);
        Added.push_back(1);
    };
    for (std::size_t I = 0; I < Order.size(); ++I) {
        const std::string& Value = AValues[Order[I]];
        if (I == 0 || Value != AValues[Order[I - 1]]) {
            if (I > 0)
                Add({});
            Add(Value);
        }
        Rows.push_back(std::move(Filled[Order[I]]));
        Added.push_back(0);
    }
    Add({});
    const auto Start = std::chrono::steady_clock::now();
    std::string Value;
    std::size_t Kept = 0;
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        if (Added[I]) {
            if (!(*Rows[I])[1].empty())
                Value = (*Rows[I])[1];
            continue;
        }
        (*Rows[I])[GroupedCol] = Value;
        Rows[Kept++] = std::move(Rows[I]);
    }
    Rows.resize(Kept);
    const double Ms = Milliseconds(Start);
    benchmark::DoNotOptimize(Rows.data());
    return Ms;
}

// Each iteration groups a freshly filled grid in random order by the column of 1,000 values with
// default settings (the automatic sort on, summaries on) and writes a sum per group, as a user
// does; then, right after, contracts and expands every group and ungroups. The iteration time is
// grouping with its sums; Hash_ms is the hash pass over the same rows and ratio the grid's
// grouping over it. GroupPeak_MB is the resident memory grouping adds at its peak, GroupHeld_MB what
// the grouped grid still holds beyond the ungrouped one.
void Grid_GroupWithSums_ThousandValues(benchmark::State& State)
{
    std::vector<double> GroupMs;
    std::vector<double> SumsMs;
    std::vector<double> HashMs;
    std::vector<double> UnGroupMs;
    std::vector<double> UnGroupLimitMs;
    std::vector<double> ContractMs;
    std::vector<double> ExpandMs;
    std::vector<double> PeakMB;
    std::vector<double> HeldMB;
    unsigned Seed = 1;
    for (auto _ : State) {
        auto Grid = ScatteredGrid(Seed++);
        std::vector<std::string> Values;
        std::vector<std::string> Numbers;
        Values.reserve(GroupRows);
        Numbers.reserve(GroupRows);
        for (int Row = 1; Row <= GroupRows; ++Row) {
            Values.push_back(Grid->GetCells(GroupedCol, Row));
            Numbers.push_back(Grid->GetCells(SummedCol, Row));
        }
        HashMs.push_back(HashGroupSums(Values, Numbers));
        UnGroupLimitMs.push_back(PlainUnGroup(Values));
        Values = {};
        Numbers = {};
        const TPeakMemory Peak;
        auto Start = std::chrono::steady_clock::now();
        Grid->Group(GroupedCol);
        const auto SumsStart = std::chrono::steady_clock::now();
        // The summed column moved one place left with the group column gone.
        Grid->GroupSum(SummedCol - 1);
        SumsMs.push_back(Milliseconds(SumsStart));
        GroupMs.push_back(Milliseconds(Start));
        PeakMB.push_back(Peak.AddedMB());
        malloc_trim(0);
        HeldMB.push_back(Peak.HeldMB());
        if (Grid->GetRowCount() != GroupRows + 1 + 2 * SumValues)
            State.SkipWithError("grouping made the wrong rows");
        Start = std::chrono::steady_clock::now();
        Grid->ContractAll();
        ContractMs.push_back(Milliseconds(Start));
        if (Grid->GetRowCount() != 1 + 2 * SumValues)
            State.SkipWithError("contracting left the wrong rows: a header and a summary per group");
        Start = std::chrono::steady_clock::now();
        Grid->ExpandAll();
        ExpandMs.push_back(Milliseconds(Start));
        Start = std::chrono::steady_clock::now();
        Grid->UnGroup();
        UnGroupMs.push_back(Milliseconds(Start));
        if (Grid->GetRowCount() != GroupRows + 1)
            State.SkipWithError("ungrouping left the wrong rows");
        State.SetIterationTime(GroupMs.back() / 1000.0);
    }
    const double Group = Median(GroupMs);
    const double Hash = Median(HashMs);
    State.counters["Group_ms"] = Group;
    State.counters["Hash_ms"] = Hash;
    // The sums' share of Group_ms.
    State.counters["Sums_ms"] = Median(SumsMs);
    State.counters["ratio"] = Group / Hash;
    State.counters["GroupPeak_MB"] = Median(PeakMB);
    State.counters["GroupHeld_MB"] = Median(HeldMB);
    State.counters["ContractAll_ms"] = Median(ContractMs);
    State.counters["ExpandAll_ms"] = Median(ExpandMs);
    State.counters["UnGroup_ms"] = Median(UnGroupMs);
    std::printf("Group with sums, 1M x 10, 1,000 values, default settings: grid %.0f ms +%.0f MB at the peak, "
                "+%.0f MB held, limit (hash pass) %.0f ms, ratio %.1f; ContractAll %.0f ms, ExpandAll %.0f ms, "
                "UnGroup %.0f ms (medians of %zu)\n",
                Group, Median(PeakMB), Median(HeldMB), Hash, Group / Hash, Median(ContractMs), Median(ExpandMs),
                Median(UnGroupMs), GroupMs.size());
    const double UnGroupLimit = Median(UnGroupLimitMs);
    State.counters["UnGroupLimit_ms"] = UnGroupLimit;
    std::printf("UnGroup of the same grid: grid %.0f ms, limit (rows as pointers to ten std::string: values "
                "written back, added rows dropped, one pass) %.0f ms, ratio %.1f\n",
                Median(UnGroupMs), UnGroupLimit, Median(UnGroupMs) / UnGroupLimit);
}

}  // namespace

BENCHMARK(Grid_GroupWithSums_ThousandValues)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_GroupAndUnGroup_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_SortColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
