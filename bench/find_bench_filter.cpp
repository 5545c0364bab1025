// Filter passes and value lists.
// One filter pass "*ab*" over 100,000 rows of ten columns, and the value list of a column of
// 100,000 distinct values prepared and dropped down from its header glyph. The grids are made
// outside the timed part; the counters give the steps on their own.

#include "bench/ElapsedTime.h"
#include "grid/controls/TDropList.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStringList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

constexpr int FilterRows = 100000;
constexpr int FilterCols = 10;

using Clock = std::chrono::steady_clock;

// Texts of 6 to 12 letters a to f: about one in four holds "ab".
void FillRandomTexts(TVezEzuzorEvad& Grid)
{
    std::mt19937 Random(20261212);
    std::uniform_int_distribution<int> Letter(0, 5);
    std::uniform_int_distribution<int> Length(6, 12);
    for (int Row = 1; Row <= FilterRows; ++Row)
        for (int Col = 1; Col <= FilterCols; ++Col) {
            std::string Text;
            for (int I = Length(Random); I > 0; --I)
                Text += static_cast<char>('a' + Letter(Random));
            Grid.SetCells(Col, Row, Text);
        }
}

void BM_FilterPassContainsAb(benchmark::State& State)
{
    TVezEzuzorEvad Grid(nullptr);
    Grid.SetColCount(FilterCols + 1);
    Grid.SetRowCount(FilterRows + 1);
    FillRandomTexts(Grid);
    skelda::grid::TFilterData& Item = Grid.Filter().Add();
    Item.SetColumn(1);
    Item.SetCondition("*ab*");

    for (auto _ : State)
        Grid.SetFilterActive(true);

    State.counters["rows_left"] = Grid.GetRowCount() - 1;
    const Clock::time_point Start = Clock::now();
    Grid.SetFilterActive(false);
    State.counters["take_back_ms"] = skelda::bench::MillisecondsSince(Start);
}

void BM_ValueListOf100000DistinctValues(benchmark::State& State)
{
    auto* Form = new plat::TForm(plat::Application);
    Form->SetBounds(0, 0, 800, 600);
    auto* Grid = new TVezEzuzorEvad(Form);
    Grid->SetBounds(0, 0, 780, 560);
    Grid->SetColCount(3);
    Grid->SetRowCount(FilterRows + 1);
    for (int Row = 1; Row <= FilterRows; ++Row)
        Grid->SetCells(1, Row, "value " + std::to_string((Row * 7919) % FilterRows));
    Grid->SetParent(Form);
    Form->Show();
    const plat::TRect Header = Grid->CellRect(1, 0);
    const plat::LPARAM Glyph = plat::MAKELPARAM(Header.Right - 10, Header.Top + 5);
    Grid->SetFilterDropDownAuto(true);

    for (auto _ : State) {
        Grid->Perform(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, Glyph);
        Grid->Perform(plat::WM_LBUTTONUP, 0, Glyph);
    }

    skelda::grid::TDropList* List = nullptr;
    for (int I = 0; I < Grid->ControlCount() && !List; ++I)
        List = dynamic_cast<skelda::grid::TDropList*>(Grid->Controls(I));
    State.counters["list_lines"] = List && List->GetVisible() ? List->Items().Count() : 0;
    const Clock::time_point Start = Clock::now();
    Grid->GetFilterItems(1);
    State.counters["prepare_ms"] = skelda::bench::MillisecondsSince(Start);
    delete Form;
}

}  // namespace

BENCHMARK(BM_FilterPassContainsAb)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueListOf100000DistinctValues)->Iterations(1)->Unit(benchmark::kMillisecond);
