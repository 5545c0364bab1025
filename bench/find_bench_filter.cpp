// Filter passes and value lists.
// A filter "*ab*" set on a column of a million rows of ten random texts and applied, as a user
// does with default settings (the condition compares with case, the item reads the shown text):
// the first pass on a freshly filled grid, as the user's first filter meets it, and the pass
// again on the same grid; beside the plainest fast code for the same job in the same run: one
// pass over the column's cells in a std::vector<std::string> collecting the indexes of the rows
// that hold "ab" (std::string_view::find, the case-sensitive contains the default condition
// asks). And the value list of a column of 100,000 distinct values prepared and dropped down from
// its header glyph. The passes again after the rows were sorted by another column, untimed.

#include "bench/ElapsedTime.h"
#include "bench/MillionCells.h"
#include "bench/RandomTexts.h"
#include "bench/StepTimes.h"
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
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using skelda::bench::MillionCols;
using skelda::bench::MillionRows;
using skelda::grid::TVezEzuzorEvad;

constexpr int FilterRows = 100000;
constexpr int FilteredCol = 1;

using Clock = std::chrono::steady_clock;

// Texts of 6 to 12 letters a to f in random order: about one in four holds "ab". The grid has a
// header row; the filtered column's texts are also handed back for the plain pass.
std::vector<std::string> FillRandomTexts(TVezEzuzorEvad& Grid)
{
    skelda::bench::TRandomTexts Texts(20261212, 6, 12);
    std::vector<std::string> Column;
    Column.reserve(MillionRows);
    for (int Row = 1; Row <= MillionRows; ++Row)
        for (int Col = 0; Col < MillionCols; ++Col) {
            std::string Text = Texts.Next();
            // Letters a to f only, so that "ab" is common.
            for (char& C : Text)
                C = static_cast<char>('a' + (C - 'a') % 6);
            if (Col == FilteredCol)
                Column.push_back(Text);
            Grid.SetRawCell(Col, Row, std::move(Text));
        }
    return Column;
}

// Filters the column by "*ab*" and takes the filter off again; the seconds of the pass, the rows
// it left in ARowsLeft.
double FilterPassSeconds(TVezEzuzorEvad& AGrid, int& ARowsLeft)
{
    AGrid.Filter().Clear();
    skelda::grid::TFilterData& Item = AGrid.Filter().Add();
    Item.SetColumn(FilteredCol);
    const auto Start = Clock::now();
    Item.SetCondition("*ab*");
    AGrid.SetFilterActive(true);
    const double Seconds = skelda::bench::SecondsSince(Start);
    ARowsLeft = AGrid.GetRowCount() - 1;
    AGrid.SetFilterActive(false);
    return Seconds;
}

// Each iteration fills a fresh grid and times its first filter pass (the iteration's time), the
// same pass again, and the plain pass. SortedFirst: the rows sorted by another column first,
// untimed, as a user sorts and then filters; the rows' cells then lie in memory in another order
// than the rows.
void FilterPassContainsAb(benchmark::State& State, bool SortedFirst)
{
    std::vector<double> FirstMs;
    std::vector<double> AgainMs;
    std::vector<double> PlainMs;
    for (auto _ : State) {
        auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
        Grid->SetColCount(MillionCols);
        Grid->SetRowCount(MillionRows + 1);
        std::vector<std::string> Column = FillRandomTexts(*Grid);
        if (SortedFirst) {
            Grid->SortByColumn(FilteredCol + 1);
            for (int Row = 1; Row <= MillionRows; ++Row)
                Column[static_cast<std::size_t>(Row - 1)] = Grid->GetCells(FilteredCol, Row);
        }
        int FirstLeft = 0;
        int AgainLeft = 0;
        const double First = FilterPassSeconds(*Grid, FirstLeft);
        FirstMs.push_back(First * 1e3);
        AgainMs.push_back(FilterPassSeconds(*Grid, AgainLeft) * 1e3);
        const auto Start = Clock::now();
        std::vector<int> Kept;
        for (std::size_t Row = 0; Row < Column.size(); ++Row)
            if (std::string_view(Column[Row]).find("ab") != std::string_view::npos)
                Kept.push_back(static_cast<int>(Row) + 1);
        benchmark::DoNotOptimize(Kept.data());
        PlainMs.push_back(skelda::bench::MillisecondsSince(Start));
        State.SetIterationTime(First);
        State.counters["rows_left"] = FirstLeft;
        if (static_cast<std::size_t>(FirstLeft) != Kept.size() || AgainLeft != FirstLeft)
            State.SkipWithError("the grid and the plain pass kept different rows");
    }
    const double First = skelda::bench::Median(FirstMs);
    const double Plain = skelda::bench::Median(PlainMs);
    State.counters["gridMs"] = First;
    State.counters["againMs"] = skelda::bench::Median(AgainMs);
    State.counters["plainMs"] = Plain;
    State.counters["ratio"] = First / Plain;
    std::printf("Filter \"*ab*\" on 1M x 10 random texts (%s), default settings, %zu fresh grids in turn: "
                "first pass %s, the pass again %s; plain pass (std::string_view::find over a "
                "std::vector<std::string>) %s; first pass over plain, ratio of the medians %.1f\n",
                SortedFirst ? "rows sorted by another column first" : "rows in the order filled", FirstMs.size(),
                skelda::bench::InTurn(FirstMs).c_str(), skelda::bench::InTurn(AgainMs).c_str(),
                skelda::bench::InTurn(PlainMs).c_str(), First / Plain);
}

void BM_FilterPassContainsAb(benchmark::State& State) { FilterPassContainsAb(State, false); }
void BM_FilterPassContainsAb_SortedFirst(benchmark::State& State) { FilterPassContainsAb(State, true); }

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

BENCHMARK(BM_FilterPassContainsAb)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterPassContainsAb_SortedFirst)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueListOf100000DistinctValues)->Iterations(1)->Unit(benchmark::kMillisecond);
