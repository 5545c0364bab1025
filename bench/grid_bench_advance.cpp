// Tab over a row of 1,000 columns that may not be edited to the one editable cell at its far
// end, and the type-ahead search of one letter over a million rows: a miss, which reads every
// row, and a hit near the end, on its own and as a typed letter up to the repaint after it.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;
using AdvanceClock = std::chrono::steady_clock;

constexpr int ReadOnlyCols = 1000;
constexpr int SearchRows = 1000000;

void GridTab_Over1000ReadOnlyColumns(benchmark::State& state)
{
    auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    Grid->SetBounds(0, 0, 1280, 800);
    Grid->SetColCount(ReadOnlyCols + 2);
    Grid->SetRowCount(3);
    plat::TGridOptions Options = Grid->GetOptions();
    Options.Include(plat::goEditing);
    Grid->SetOptions(Options);
    // The walk itself, without the click that opens the editor where it lands.
    Grid->Navigation().SetAdvanceAutoEdit(false);
    const int Editable = ReadOnlyCols + 1;
    Grid->OnCanEditCell = [Editable](plat::TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol == Editable; };
    for (auto _ : state) {
        Grid->FocusCell(1, 1);
        const auto Start = AdvanceClock::now();
        Grid->TabNavigation(false);
        state.SetIterationTime(std::chrono::duration<double>(AdvanceClock::now() - Start).count());
    }
    state.counters["landed"] = Grid->GetCol() == Editable && Grid->GetRow() == 1 ? 1 : 0;
}

std::unique_ptr<TVezEzuzorEvad> MillionSortedRows()
{
    auto Grid = std::make_unique<TVezEzuzorEvad>(nullptr);
    Grid->SetColCount(3);
    Grid->SetRowCount(SearchRows);
    Grid->SortSettings().SetShow(true);
    Grid->SortSettings().SetColumn(1);
    for (int Row = 1; Row < SearchRows; ++Row)
        Grid->SetCellText(1, Row, (Row < SearchRows - 10 ? "Station " : "Quito ") + std::to_string(Row));
    return Grid;
}

void GridSearch_OneLetterMillionRows(benchmark::State& state)
{
    const std::unique_ptr<TVezEzuzorEvad> Grid = MillionSortedRows();
    const std::string Letter = state.range(0) == 0 ? "Z" : "Q";
    int Found = -1;
    for (auto _ : state)
        benchmark::DoNotOptimize(Found = Grid->Search(Letter));
    state.counters["row"] = Found;
    state.SetLabel(state.range(0) == 0 ? "miss" : "hit near the end");
}

void GridTypeAhead_LetterToRepaintMillionRows(benchmark::State& state)
{
    const std::unique_ptr<TVezEzuzorEvad> Grid = MillionSortedRows();
    Grid->SetBounds(0, 0, 1280, 800);
    // Each letter searches on its own, so every iteration does the same work.
    Grid->Navigation().SetAutoGotoWhenSorted(true);
    Grid->Navigation().SetAutoGotoIncremental(false);
    const char32_t Letter = state.range(0) == 0 ? U'z' : U'q';
    QImage Image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        const auto Start = AdvanceClock::now();
        Grid->Perform(plat::WM_CHAR, Letter, 0);
        QPainter Painter(&Image);
        plat::TPaintContext Context{&Painter, {1280, 800}, {0, 0}, plat::Rect(0, 0, 1280, 800)};
        Grid->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&Context), 0);
        state.SetIterationTime(std::chrono::duration<double>(AdvanceClock::now() - Start).count());
    }
    state.counters["row"] = Grid->GetRow();
    state.SetLabel(state.range(0) == 0 ? "miss" : "hit near the end");
}

}  // namespace

BENCHMARK(GridTypeAhead_LetterToRepaintMillionRows)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GridTab_Over1000ReadOnlyColumns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GridSearch_OneLetterMillionRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
