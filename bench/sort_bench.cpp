// Sorting a million rows of ten columns by a numeric and by a text column, and giving the rows
// their order back, beside Qt's proxy model sorting a flat table model of the same cells and
// std::stable_sort over the same keys read once.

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
#include <vector>

namespace {

constexpr int SortRows = 1000000;
constexpr int SortCols = 10;
constexpr int NumberCol = 1;
constexpr int TextCol = 2;

// Column 1 numbers with two decimals, column 2 words of six to ten letters in both cases, the
// others short labels; the same every run.
struct TSortTable {
    std::vector<std::vector<std::string>> Cells;  // by column, then row

    TSortTable() : Cells(SortCols, std::vector<std::string>(SortRows))
    {
        std::mt19937 Random(20240611);
        std::uniform_int_distribution<int> Cents(-5000000, 50000000);
        std::uniform_int_distribution<int> Letter(0, 51);
        std::uniform_int_distribution<int> Length(6, 10);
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
            for (int Col = 0; Col < SortCols; ++Col)
                if (Col != NumberCol && Col != TextCol)
                    Cells[static_cast<std::size_t>(Col)][static_cast<std::size_t>(Row)] =
                        "c" + std::to_string(Col) + "r" + std::to_string(Row % 1000);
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

// Each iteration sorts by the column (the automatic style reads numbers as numbers) and puts the
// rows back with QUnSort, timed apart in Unsort_ms.
void GridSort(benchmark::State& State, int ACol)
{
    const auto Grid = SortGrid();
    Grid->SortSettings().SetColumn(ACol);
    double UnsortMs = 0;
    for (auto _ : State) {
        auto Start = std::chrono::steady_clock::now();
        Grid->QSort();
        State.SetIterationTime(Milliseconds(Start) / 1000.0);
        Start = std::chrono::steady_clock::now();
        Grid->QUnSort();
        UnsortMs += Milliseconds(Start);
        if (Grid->GetCells(0, 1) != Table().Cells[0][0])
            State.SkipWithError("the rows did not come back");
    }
    State.counters["Unsort_ms"] = UnsortMs / static_cast<double>(State.iterations());
    State.counters["Swaps"] = Grid->GetSwaps();
    State.counters["Compares"] = Grid->GetCompares();
}

void Grid_QSort_NumberColumn_MillionRows(benchmark::State& State) { GridSort(State, NumberCol); }
void Grid_QSort_TextColumn_MillionRows(benchmark::State& State) { GridSort(State, TextCol); }
// A thousand labels, each on a thousand rows that tie in every column to the right too: the
// worst case of the ties, read cell by cell.
void Grid_QSort_RepeatedLabels_MillionRows(benchmark::State& State) { GridSort(State, 3); }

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
    StableSort<std::string>(State, TextCol, [](const std::string& Text) { return Text; });
}

}  // namespace

BENCHMARK(Grid_QSort_NumberColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_QSort_TextColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid_QSort_RepeatedLabels_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_NumberColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QSortFilterProxyModel_TextColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSort_NumberColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSort_TextColumn_MillionRows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
