// The floating footer's calculation on a million rows by ten columns, beside summing the same
// column through QStandardItemModel::data, and rows added one by one inside an update block,
// where the footer is calculated once when the block ends.

#include "bench/ElapsedTime.h"
#include "grid/cells/TCellProperties.h"
#include "grid/model/TVezEzuzorEvad.h"

#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <chrono>
#include <memory>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

constexpr int CalcRows = 1000000;
constexpr int CalcCols = 10;
constexpr int AddedRows = 100000;

using Clock = std::chrono::steady_clock;

// "row.d" with d the row's last digit: a number with decimals, as a results column holds.
std::string NumberText(int row)
{
    char buffer[16];
    char* end = std::to_chars(buffer, buffer + 12, row).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + row % 10);
    return std::string(buffer, end);
}

// A header row, the data rows and the floating footer's row, which sums column 1 and counts
// OnFooterCalc calls through a custom calculation in column 2.
std::unique_ptr<TVezEzuzorEvad> FooterGrid(int ARows, int& FooterCalcs)
{
    auto grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    grid->SetColCount(CalcCols);
    grid->SetRowCount(ARows);
    for (int row = 1; row < ARows - 1; ++row)
        grid->SetRawCell(1, row, NumberText(row));
    grid->FloatingFooter().SetVisible(true);
    grid->FloatingFooter().SetFooterStyle(skelda::grid::fsFixedLastRow);
    grid->GetCellProperties(1, ARows - 1).SetCalcType(skelda::grid::acSUM);
    grid->GetCellProperties(2, ARows - 1).SetCalcType(skelda::grid::acCUSTOM);
    grid->OnFooterCalc = [&FooterCalcs](plat::TObject*, int, int, std::string&) { ++FooterCalcs; };
    return grid;
}

double ExpectedSum(int AFirst, int ALast)
{
    double sum = 0;
    for (int row = AFirst; row <= ALast; ++row)
        sum += std::stod(NumberText(row));
    return sum;
}

void FooterSum_MillionRows(benchmark::State& state)
{
    int footerCalcs = 0;
    auto grid = FooterGrid(CalcRows, footerCalcs);
    const double expected = ExpectedSum(1, CalcRows - 2);
    for (auto _ : state) {
        const auto start = Clock::now();
        grid->CalcFooter(-1);
        state.SetIterationTime(skelda::bench::SecondsSince(start));
    }
    const double shown = std::stod(grid->GetCellText(1, CalcRows - 1));
    if (std::abs(shown - expected) > 0.01)
        state.SkipWithError("the footer shows a wrong sum");
}

void FooterSum_QStandardItemModelData(benchmark::State& state)
{
    QStandardItemModel model(CalcRows, CalcCols);
    for (int row = 1; row < CalcRows - 1; ++row)
        model.setItem(row, 1, new QStandardItem(QString::fromStdString(NumberText(row))));
    const double expected = ExpectedSum(1, CalcRows - 2);
    double sum = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        sum = 0;
        for (int row = 1; row < CalcRows - 1; ++row)
            sum += model.data(model.index(row, 1)).toString().toDouble();
        state.SetIterationTime(skelda::bench::SecondsSince(start));
    }
    if (std::abs(sum - expected) > 0.01)
        state.SkipWithError("the model's sum is wrong");
}

void AddRowsInUpdateBlock_100k(benchmark::State& state)
{
    for (auto _ : state) {
        int footerCalcs = 0;
        auto grid = FooterGrid(2, footerCalcs);
        const auto start = Clock::now();
        grid->BeginUpdate();
        for (int row = 1; row <= AddedRows; ++row) {
            grid->AddRow();
            grid->SetCellText(1, row, NumberText(row));
        }
        grid->EndUpdate();
        state.SetIterationTime(skelda::bench::SecondsSince(start));
        state.counters["footerCalcs"] = footerCalcs;
        if (footerCalcs != 1 || std::abs(std::stod(grid->GetCellText(1, AddedRows + 1)) - ExpectedSum(1, AddedRows)) > 0.01)
            state.SkipWithError("the footer was not calculated once, or wrongly");
    }
}

}  // namespace

BENCHMARK(FooterSum_MillionRows)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FooterSum_QStandardItemModelData)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AddRowsInUpdateBlock_100k)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
