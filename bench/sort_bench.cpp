// Sorting a million rows of ten columns by a numeric and by a text column, by a column of a
// thousand values, and giving the rows their order back, beside Qt's proxy model sorting a flat
// table model of the same cells and std::stable_sort over the same keys read once. Each grid case
// sorts with the default settings (Full on: ties go on to the next columns) and times in the same
// iteration the plainest fast code for the same order, printing a line of grid, limit and ratio.

#include "bench/StepTimes.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TSortSettings.h"
#include "HeadlessBenchMain.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int SortRows = 1000000;
constexpr int SortCols = 10;
constexpr int NumberCol = 1;
constexpr int TextCol = 2;
// A thousand labels in random order, the numbers of column 1 next to them.
constexpr int ThousandValuesCol = 0;
// A thousand labels in random order that columns 4 to 9 repeat: rows alike in the sort column
// are alike in every column to the right.
constexpr int RepeatedLabelsCol = 3;

// Column 1 numbers with two decimals, column 2 words of six to ten letters in both cases, the
// others labels of a thousand values each in random order, column 0's on their own and columns 3
// to 9 alike; the same every run.
struct TSortTable {
    std::vector<std::vector<std::string>> Cells;  // by column, then row

    TSortTable() : Cells(SortCols, std::vector<std::string>(SortRows))
    {
        std::mt19937 Random(20240611);
        std::uniform_int_distribution<int> Cents(-5000000, 50000000);
        std::uniform_int_distribution<int> Letter(0, 51);
        std::uniform_int_distribution<int> Length(6, 10);
        std::uniform_int_distribution<int> Label(0, 999);
        char Buffer[32];
        for (int Row = 0; Row < SortRows; ++Row) {
            const int Value = Cents(Random);
            std::snprintf(Buffer, sizeof Buffer, "%d.%02d", Value / 100, std::abs(Value % 100));
            Cells[NumberCol][static_cast<std::size_t>(Row)] = Buffer;
            std::string Word;
            for (int I = Length(Random); I > 0; --I) {
                const int L = Letter(Random);
                Word += static_cast<char>(L < 26 ? 'a' + L : 'A' + L - 26);
            }
            Cells[TextCol][static_cast<std::size_t>(Row)] = Word;
            Cells[ThousandValuesCol][static_cast<std::size_t>(Row)] = "c0r" + std::to_string(Label(Random));
            const std::string Repeated = std::to_string(Label(Random));
            for (int Col = RepeatedLabelsCol; Col < SortCols; ++Col)
                Cells[static_cast<std::size_t>(Col)][static_cast<std::size_t>(Row)] =
                    "c" + std::to_string(Col) + "r" + Repeated;
        }
    }
};

const TSortTable& Table()
{
    static const TSortTable Instance;
    return Instance;
}

// A header row over the table's rows.
std::unique_ptr<skelda::grid::TVezEzuzorEvad> SortGrid()
{
    auto Grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(SortCols);
    Grid->SetRowCount(SortRows + 1);
    for (int Col = 0; Col < SortCols; ++Col) {
        const std::vector<std::string>& Column = Table().Cells[static_cast<std::size_t>(Col)];
        for (int Row = 0; Row < SortRows; ++Row)
            Grid->SetCells(Col, Row + 1, Column[static_cast<std::size_t>(Row)]);
    }
    return Grid;
}

double Milliseconds(std::chrono::steady_clock::time_point AStart)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - AStart).count();
}

// The rank of each row's label among the column's distinct labels: one pass through a hash table
// of them, then the few distinct labels sorted. The plainest fast key of a column of few labels,
// whose comparisons then compare integers.
std::vector<int> LabelRanks(const std::vector<std::string>& AColumn)
{
    std::unordered_map<std::string_view, int> Ids;
    std::vector<int> Ranks;
    Ranks.reserve(AColumn.size());
    for (const std::string& Label : AColumn)
        Ranks.push_back(Ids.try_emplace(Label, static_cast<int>(Ids.size())).first->second);
    std::vector<std::pair<std::string_view, int>> Distinct(Ids.begin(), Ids.end());
    std::sort(Distinct.begin(), Distinct.end());
    std::vector<int> RankOfId(Distinct.size());
    for (std::size_t Rank = 0; Rank < Distinct.size(); ++Rank)
        RankOfId[static_cast<std::size_t>(Distinct[Rank].second)] = static_cast<int>(Rank);
    for (int& Rank : Ranks)
        Rank = RankOfId[static_cast<std::size_t>(Rank)];
    return Ranks;
}

// The plainest fast code for a sort by the column with Full: the keys of the column and of the
// columns to its right that ties reach read once (numbers parsed with strtod, words compared
// where they lie, labels by their ranks: no text is copied), then std::stable_sort of the row
// numbers by them. Answers the seconds it took.
double PlainSortSeconds(int ACol)
{
    const auto Start = std::chrono::steady_clock::now();
    const auto& Cells = Table().Cells;
    const auto Text = [&Cells](int Col, int Row) -> const std::string& {
        return Cells[static_cast<std::size_t>(Col)][static_cast<std::size_t>(Row)];
    };
    std::vector<int> Order(SortRows);
    std::iota(Order.begin(), Order.end(), 0);
    if (ACol == NumberCol) {
        std::vector<double> Keys(SortRows);
        for (int Row = 0; Row < SortRows; ++Row)
            Keys[static_cast<std::size_t>(Row)] = std::strtod(Text(ACol, Row).c_str(), nullptr);
        std::stable_sort(Order.begin(), Order.end(), [&Keys](int A, int B) {
            return Keys[static_cast<std::size_t>(A)] < Keys[static_cast<std::size_t>(B)];
        });
    } else if (ACol == TextCol) {
        // The words hardly ever tie.
        const std::vector<std::string>& Keys = Cells[TextCol];
        std::stable_sort(Order.begin(), Order.end(), [&Keys](int A, int B) {
            return Keys[static_cast<std::size_t>(A)] < Keys[static_cast<std::size_t>(B)];
        });
    } else if (ACol == ThousandValuesCol) {
        // The labels tie a thousand rows each; the numbers beside them break the ties.
        const std::vector<int> Ranks = LabelRanks(Cells[static_cast<std::size_t>(ACol)]);
        std::vector<std::pair<int, double>> Keys;
        Keys.reserve(SortRows);
        for (int Row = 0; Row < SortRows; ++Row)
            Keys.emplace_back(Ranks[static_cast<std::size_t>(Row)], std::strtod(Text(NumberCol, Row).c_str(), nullptr));
        std::stable_sort(Order.begin(), Order.end(), [&Keys](int A, int B) {
            return Keys[static_cast<std::size_t>(A)] < Keys[static_cast<std::size_t>(B)];
        });
    } else {
        // Every column to the right ties as well: all of them are ranked and compared, column by
        // column.
        std::vector<std::vector<int>> Ranks;
        for (int Col = ACol; Col < SortCols; ++Col)
            Ranks.push_back(LabelRanks(Cells[static_cast<std::size_t>(Col)]));
        std::stable_sort(Order.begin(), Order.end(), [&Ranks](int A, int B) {
            for (const std::vector<int>& Column : Ranks)
                if (Column[static_cast<std::size_t>(A)] != Column[static_cast<std::size_t>(B)])
                    return Column[static_cast<std::size_t>(A)] < Column[static_cast<std::size_t>(B)];
            return false;
        });
    }
    benchmark::DoNotOptimize(Order.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Each iteration sorts by the column with the default settings (the automatic style reads
// numbers as numbers, Full on) beside the plain code, and puts the rows back with QUnSort, timed
// apart in Unsort_ms. AWhat names the column in the printed line.
void GridSort(benchmark::State& State, int ACol, const char* AWhat)
{
    const auto Grid = SortGrid();
    Grid->SortSettings().SetColumn(ACol);
    std::vector<double> GridMs;
    std::vector<double> PlainMs;
    std::vector<double> UnsortMs;
    for (auto _ : State) {
        auto Start = std::chrono::steady_clock::now();
        Grid->QSort();
        GridMs.push_back(Milliseconds(Start));
        Start = std::chrono::steady_clock::now();
        Grid->QUnSort();
        UnsortMs.push_back(Milliseconds(Start));
        if (Grid->GetCells(0, 1) != Table().Cells[0][0])
            State.SkipWithError("the rows did not come back");
        PlainMs.push_back(PlainSortSeconds(ACol) * 1000.0);
        State.SetIterationTime(GridMs.back() / 1000.0);
    }
    const double GridMedian = skelda::bench::Median(GridMs);
    const double PlainMedian = skelda::bench::Median(PlainMs);
    State.counters["gridMs"] = GridMedian;
    State.counters["plainMs"] = PlainMedian;
    State.counters["ratio"] = GridMedian / PlainMedian;
    State.counters["Unsort_ms"] = skelda::bench::Median(UnsortMs);
    State.counters["Swaps"] = Grid->GetSwaps();
    State.counters["Compares"] = Grid->GetCompares();
    std::printf("QSort by %s, 1M x 10, default settings, one grid sorted and put back %zu times: grid %s; limit "
                "(keys read once: numbers parsed, words in place, labels ranked; std::stable_sort) %s; ratio of the "
                "medians %.1f; QUnSort %s\n",
                AWhat, GridMs.size(), skelda::bench::InTurn(GridMs).c_str(), skelda::bench::InTurn(PlainMs).c_str(),
                GridMedian / PlainMedian, skelda::bench::InTurn(UnsortMs).c_str());
}

void Grid_QSort_NumberColumn_MillionRows(benchmark::State& State) { GridSort(State, NumberCol, "a number column"); }
void Grid_QSort_TextColumn_MillionRows(benchmark::State& State) { GridSort(State, TextCol, "a word column"); }
// A thousand labels in random order: a thousand rows tie in each, broken by the numbers next to
// them, as a grouping's sort meets them.
void Grid_QSort_ThousandValues_MillionRows(benchmark::State& State)
{
    GridSort(State, ThousandValuesCol, "1,000 labels, numbers next");
}
// A thousand labels, each on a thousand rows that tie in every column to the right too: the
// worst case of the ties.
void Grid_QSort_RepeatedLabels_MillionRows(benchmark::State& State)
{
    GridSort(State, RepeatedLabelsCol, "1,000 labels repeated in every column after");
}

// The same cells as a flat model: the numbers as numbers, the rest as strings.
class TFlatTableModel final : public QAbstractTableModel {
public:
    TFlatTableModel()
    {
        for (const std::vector<std::string>& Column : Table().Cells) {
            FColumns.emplace_back();
            FColumns.back().reserve(Column.size());
            for (const std::string& Text : Column)
                FColumns.back().push_back(QString::fromStdString(Text));
        }
        for (const QString& Text : FColumns[NumberCol])
            FNumbers.push_back(Text.toDouble());
    }
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : SortRows; }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : SortCols; }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role != Qt::DisplayRole)
            return {};
        const auto Row = static_cast<std::size_t>(Index.row());
        if (Index.column() == NumberCol)
            return FNumbers[Row];
        return FColumns[static_cast<std::size_t>(Index.column())][Row];
    }

private:
    std::vector<std::vector<QString>> FColumns;
    std::vector<double> FNumbers;
};

void ProxySort(benchmark::State& State, int ACol)
{
    const TFlatTableModel Model;
    for (auto _ : State) {
        QSortFilterProxyModel Proxy;
        Proxy.setSourceModel(const_cast<TFlatTableModel*>(&Model));
        const auto Start = std::chrono::steady_clock::now();
        Proxy.sort(ACol);
        benchmark::DoNotOptimize(Proxy.rowCount());
        State.SetIterationTime(Milliseconds(Start) / 1000.0);
    }
}

void QSortFilterProxyModel_NumberColumn_MillionRows(benchmark::State& State) { ProxySort(State, NumberCol); }
void QSortFilterProxyModel_TextColumn_MillionRows(benchmark::State& State) { ProxySort(State, TextCol); }

// The keys read from the texts once, then the row order by them.
template <typename Key, typename Read>
void StableSort(benchmark::State& State, int ACol, Read ReadKey)
{
    const std::vector<std::string>& Column = Table().Cells[static_cast<std::size_t>(ACol)];
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        std::vector<Key> Keys;
        Keys.reserve(Column.size());
        for (const std::string& Text : Column)
            Keys.push_back(ReadKey(Text));
        std::vector<int> Order(Column.size());
        std::iota(Order.begin(), Order.end(), 0);
        std::stable_sort(Order.begin(), Order.end(), [&Keys](int A, int B) {
            return Keys[static_cast<std::size_t>(A)] < Keys[static_cast<std::size_t>(B)];
        });
        benchmark::DoNotOptimize(Order.data());
        State.SetIterationTime(Milliseconds(Start) / 1000.0);
    }
}

void StableSort_NumberColumn_MillionRows(benchmark::State& State)
{
    StableSort<double>(State, NumberCol, [](const std::string& Text) { return std::strtod(Text.c_str(), nullptr); });
}
void StableSort_TextColumn_MillionRows(benchmark::State& State)
{
    StableSort<std::string_view>(State, TextCol, [](const std::string& Text) { return std::string_view(Text); });
}

}  // namespace

BENCHMARK(Grid_QSort_NumberColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_QSort_TextColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_QSort_ThousandValues_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_QSort_RepeatedLabels_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_NumberColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_TextColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSort_NumberColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSort_TextColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
