// Grouping a million rows of ten columns by a sorted column of 10,000 values, summaries on, and
// giving the rows back, beside Qt's proxy model sorting the same column. Then grouping as a user
// does: a table in random order grouped by a column of 1,000 values with default settings (the
// automatic sort on) and a sum per group, with numbers and with words in the column the sort's
// tie-break reads, each beside a hash pass doing the same job; and the memory grouping takes.

#include "bench/RandomTexts.h"
#include "bench/StepTimes.h"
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

using skelda::bench::InTurn;
using skelda::bench::Median;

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
// The column the sort reads where rows tie in the grouped one.
constexpr int NextCol = 3;
constexpr int SummedCol = 4;

// What the column right of the grouped one holds: numbers, or words as a table of names has.
enum class TNextColumn { Numbers, Words };

// A table as users keep it, by column then row (column 0 empty): the grouped column holds 1,000
// values ("w0421"), the next column numbers or words of six to ten letters, every other column
// numbers, all in random order, so that grouping needs its sort and the sort's tie-break reads
// the columns after the grouped one.
using TPlainColumns = std::vector<std::vector<std::string>>;

TPlainColumns ScatteredTable(unsigned ASeed, TNextColumn ANext)
{
    std::mt19937 Random(ASeed);
    std::uniform_int_distribution<int> Value(0, SumValues - 1);
    std::uniform_int_distribution<int> Number(0, 999999);
    skelda::bench::TRandomTexts Words(ASeed, 6, 10);
    TPlainColumns Columns(GroupCols);
    for (int Col = 1; Col < GroupCols; ++Col)
        Columns[static_cast<std::size_t>(Col)].reserve(GroupRows);
    char Buffer[16];
    for (int Row = 0; Row < GroupRows; ++Row)
        for (int Col = 1; Col < GroupCols; ++Col) {
            std::vector<std::string>& Column = Columns[static_cast<std::size_t>(Col)];
            if (Col == GroupedCol) {
                std::snprintf(Buffer, sizeof Buffer, "w%04d", Value(Random));
                Column.emplace_back(Buffer);
            } else if (Col == NextCol && ANext == TNextColumn::Words) {
                Column.push_back(Words.Next());
            } else {
                Column.push_back(std::to_string(Number(Random)));
            }
        }
    return Columns;
}

// The table's rows below a header row, summaries on, every cell written as a user's program
// writes it.
std::unique_ptr<skelda::grid::TVezEzuzorEvad> GridOf(const TPlainColumns& ATable)
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(GroupCols);
    Grid->SetRowCount(GroupRows + 1);
    for (int Row = 0; Row < GroupRows; ++Row)
        for (int Col = 1; Col < GroupCols; ++Col)
            Grid->SetCellText(Col, Row + 1, ATable[static_cast<std::size_t>(Col)][static_cast<std::size_t>(Row)]);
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
// high-water mark starts again from the present size, so the peak is the step's own. Giving the
// heap back costs the next step its pages afresh, so no timed step comes after it.
class TPeakMemory {
public:
    TPeakMemory()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        FStartKb = StatusKb("VmRSS:");
    }
    double AddedMB() const { return static_cast<double>(StatusKb("VmHWM:") - FStartKb) / 1024.0; }
    // What the step still holds once done, the heap given back again first: for grouping, what
    // the grouped grid keeps beside its rows.
    double HeldMB() const
    {
        malloc_trim(0);
        return static_cast<double>(StatusKb("VmRSS:") - FStartKb) / 1024.0;
    }

private:
    long FStartKb = 0;
};

// Where rows tie in the next column too: the numbers of the columns after it, parsed as the
// comparison reaches them.
bool BeforeAfterNext(const TPlainColumns& ATable, int ARow1, int ARow2)
{
    for (std::size_t Col = NextCol + 1; Col < GroupCols; ++Col) {
        const double A = std::strtod(ATable[Col][static_cast<std::size_t>(ARow1)].c_str(), nullptr);
        const double B = std::strtod(ATable[Col][static_cast<std::size_t>(ARow2)].c_str(), nullptr);
        if (A != B)
            return A < B;
    }
    return false;
}

// The output rows by table row, -1 standing for a header row and -2 for a summary row.
struct TLimitRun {
    double Ms = 0;
    std::vector<int> Output;
};

// The plain limit of the job: one pass over the grouped column's texts gathering the rows of each
// value in a hash table and summing the summed column's numbers per value; then the values in
// order, each value's rows ordered as the grid's sort orders ties (by the next column's keys read
// once, numbers parsed and words by their bytes, then by the numbers after it), and the output
// rows in that order (a header, the group's rows, a summary) written into one std::vector.
TLimitRun HashGroupSums(const TPlainColumns& ATable, TNextColumn ANext)
{
    const auto Start = std::chrono::steady_clock::now();
    const std::vector<std::string>& Values = ATable[GroupedCol];
    const std::vector<std::string>& Summed = ATable[SummedCol];
    const std::vector<std::string>& Next = ATable[NextCol];
    struct TGroup {
        std::vector<int> Rows;
        double Sum = 0;
    };
    std::unordered_map<std::string_view, TGroup> Groups;
    Groups.reserve(SumValues);
    for (std::size_t I = 0; I < Values.size(); ++I) {
        TGroup& Group = Groups[Values[I]];
        Group.Rows.push_back(static_cast<int>(I));
        Group.Sum += std::strtod(Summed[I].c_str(), nullptr);
    }
    const auto OrderTies = [&](const auto& Keys) {
        for (auto& Entry : Groups)
            std::sort(Entry.second.Rows.begin(), Entry.second.Rows.end(), [&](int A, int B) {
                const auto Order = Keys[static_cast<std::size_t>(A)] <=> Keys[static_cast<std::size_t>(B)];
                return Order != 0 ? Order < 0 : BeforeAfterNext(ATable, A, B);
            });
    };
    if (ANext == TNextColumn::Words) {
        OrderTies(std::vector<std::string_view>(Next.begin(), Next.end()));
    } else {
        std::vector<double> Keys;
        Keys.reserve(Next.size());
        for (const std::string& Text : Next)
            Keys.push_back(std::strtod(Text.c_str(), nullptr));
        OrderTies(Keys);
    }
    std::vector<std::pair<std::string_view, const TGroup*>> Ordered;
    for (const auto& [Value, Group] : Groups)
        Ordered.emplace_back(Value, &Group);
    std::sort(Ordered.begin(), Ordered.end());
    TLimitRun Run;
    Run.Output.reserve(Values.size() + 2 * Ordered.size());
    double Total = 0;
    for (const auto& [Value, Group] : Ordered) {
        Run.Output.push_back(-1);
        Run.Output.insert(Run.Output.end(), Group->Rows.begin(), Group->Rows.end());
        Run.Output.push_back(-2);
        Total += Group->Sum;
    }
    benchmark::DoNotOptimize(Run.Output.data());
    benchmark::DoNotOptimize(Total);
    Run.Ms = Milliseconds(Start);
    return Run;
}

// Whether the grouped grid holds the limit's rows in the limit's order: its data rows' next column
// (one place left with the group column gone) as the table's rows the limit put there.
bool SameRows(skelda::grid::TVezEzuzorEvad& AGrid, const TPlainColumns& ATable, const std::vector<int>& AOutput)
{
    if (AGrid.GetRowCount() != static_cast<int>(AOutput.size()) + 1)
        return false;
    const std::vector<std::string>& Next = ATable[NextCol];
    for (std::size_t I = 0; I < AOutput.size(); ++I)
        if (AOutput[I] >= 0 &&
            AGrid.GetCells(NextCol - 1, static_cast<int>(I) + 1) != Next[static_cast<std::size_t>(AOutput[I])])
            return false;
    return true;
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

const char* NextColumnName(TNextColumn ANext) { return ANext == TNextColumn::Words ? "words" : "numbers"; }

// Each iteration groups a freshly filled grid in random order by the column of 1,000 values with
// default settings (the automatic sort on, summaries on) and writes a sum per group, as a user
// does; then, right after, contracts and expands every group and ungroups. The iteration time is
// grouping with its sums; Hash_ms is the limit doing the same job over the same table, run before
// the grid is filled, and ratio the grid's grouping over it.
void GroupWithSums(benchmark::State& State, TNextColumn ANext)
{
    std::vector<double> GroupMs;
    std::vector<double> SumsMs;
    std::vector<double> HashMs;
    std::vector<double> UnGroupMs;
    std::vector<double> UnGroupLimitMs;
    std::vector<double> ContractMs;
    std::vector<double> ExpandMs;
    unsigned Seed = 1;
    for (auto _ : State) {
        const TPlainColumns Table = ScatteredTable(Seed++, ANext);
        const TLimitRun Limit = HashGroupSums(Table, ANext);
        HashMs.push_back(Limit.Ms);
        UnGroupLimitMs.push_back(PlainUnGroup(Table[GroupedCol]));
        const auto Grid = GridOf(Table);
        auto Start = std::chrono::steady_clock::now();
        Grid->Group(GroupedCol);
        const auto SumsStart = std::chrono::steady_clock::now();
        // The summed column moved one place left with the group column gone.
        Grid->GroupSum(SummedCol - 1);
        SumsMs.push_back(Milliseconds(SumsStart));
        GroupMs.push_back(Milliseconds(Start));
        if (!SameRows(*Grid, Table, Limit.Output))
            State.SkipWithError("the grid and the limit grouped the rows differently");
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
    State.counters["ContractAll_ms"] = Median(ContractMs);
    State.counters["ExpandAll_ms"] = Median(ExpandMs);
    State.counters["UnGroup_ms"] = Median(UnGroupMs);
    const double UnGroupLimit = Median(UnGroupLimitMs);
    State.counters["UnGroupLimit_ms"] = UnGroupLimit;
    std::printf("Group with sums, 1M x 10, 1,000 values, %s after the grouped column, default settings, %zu fresh "
                "grids in turn: grid %s (sums %s); limit (hash pass, ties ordered as the sort orders them) %s; "
                "ratio of the medians %.1f\n",
                NextColumnName(ANext), GroupMs.size(), InTurn(GroupMs).c_str(), InTurn(SumsMs).c_str(),
                InTurn(HashMs).c_str(), Group / Hash);
    std::printf("  then ContractAll %s, ExpandAll %s, UnGroup %s; UnGroup's limit (rows as pointers to ten "
                "std::string: values written back, added rows dropped, one pass) %s; ratio of the medians %.1f\n",
                InTurn(ContractMs).c_str(), InTurn(ExpandMs).c_str(), InTurn(UnGroupMs).c_str(),
                InTurn(UnGroupLimitMs).c_str(), Median(UnGroupMs) / UnGroupLimit);
}

void Grid_GroupWithSums_NumbersAfter(benchmark::State& State) { GroupWithSums(State, TNextColumn::Numbers); }
void Grid_GroupWithSums_WordsAfter(benchmark::State& State) { GroupWithSums(State, TNextColumn::Words); }

// The memory of the same grouping, untimed: the resident memory grouping with its sums adds at its
// peak (GroupPeak_MB), and what the grouped grid still holds beyond the ungrouped one
// (GroupHeld_MB).
void GroupMemory(benchmark::State& State, TNextColumn ANext)
{
    double PeakMB = 0;
    double HeldMB = 0;
    for (auto _ : State) {
        const auto Grid = GridOf(ScatteredTable(1, ANext));
        const TPeakMemory Peak;
        Grid->Group(GroupedCol);
        Grid->GroupSum(SummedCol - 1);
        PeakMB = Peak.AddedMB();
        HeldMB = Peak.HeldMB();
    }
    State.counters["GroupPeak_MB"] = PeakMB;
    State.counters["GroupHeld_MB"] = HeldMB;
    std::printf("Group with sums, 1M x 10, 1,000 values, %s after the grouped column: +%.0f MB at the peak, "
                "+%.0f MB held\n",
                NextColumnName(ANext), PeakMB, HeldMB);
}

void Grid_GroupMemory_NumbersAfter(benchmark::State& State) { GroupMemory(State, TNextColumn::Numbers); }
void Grid_GroupMemory_WordsAfter(benchmark::State& State) { GroupMemory(State, TNextColumn::Words); }

}  // namespace

BENCHMARK(Grid_GroupWithSums_NumbersAfter)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_GroupWithSums_WordsAfter)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_GroupMemory_NumbersAfter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_GroupMemory_WordsAfter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_GroupAndUnGroup_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_SortColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
