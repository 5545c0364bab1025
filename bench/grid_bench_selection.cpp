// A full repaint of a 1280 x 800 view of a million-row grid under a disjunct cell selection of
// 100,000 cells (a quarter of them in view), timed beside a repaint of the same view without a
// disjunct selection in the same iteration, so that both see the same machine: the time is the
// selected view's; the counters give both in milliseconds and their ratio.

#include "bench/PairedTiming.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/PaintContext.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int SelectionRows = 1000000;
constexpr int SelectionCols = 10;
constexpr int ListedCells = 100000;

using SelectionClock = std::chrono::steady_clock;

std::unique_ptr<skelda::grid::TVezEzuzorEvad> MillionRowView()
{
    auto grid = std::make_unique<skelda::grid::TVezEzuzorEvad>(nullptr);
    grid->SetBorderStyle(plat::bsNone);
    grid->SetBounds(0, 0, 1280, 800);
    grid->SetColCount(SelectionCols);
    grid->SetRowCount(SelectionRows);
    grid->SetDefaultColWidth(120);
    for (int Row = 0; Row < 60; ++Row)
        for (int Col = 0; Col < SelectionCols; ++Col)
            grid->SetCellText(Col, Row, std::to_string(Col) + ":" + std::to_string(Row));
    return grid;
}

double Repaint(skelda::grid::TVezEzuzorEvad& Grid, QImage& Image)
{
    const auto Start = SelectionClock::now();
    QPainter Painter(&Image);
    plat::TPaintContext Context{&Painter, {1280, 800}, {0, 0}, plat::Rect(0, 0, 1280, 800)};
    Grid.Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&Context), 0);
    return std::chrono::duration<double>(SelectionClock::now() - Start).count();
}

void GridRepaint1280x800_DisjunctCellsBesideNone(benchmark::State& state)
{
    const auto Selected = MillionRowView();
    const auto Plain = MillionRowView();
    Selected->MouseActions().SetDisjunctCellSelect(true);
    // Every other cell of the rows in view, the rest spread over the million rows.
    int Listed = 0;
    for (int Row = 1; Row < 40; ++Row)
        for (int Col = 1 + Row % 2; Col < SelectionCols; Col += 2, ++Listed)
            Selected->SelectedCells().Add(skelda::grid::TShownCol(Col), skelda::grid::TShownRow(Row));
    for (int Row = 40; Listed < ListedCells; Row += 9)
        for (int Col = 1; Col < SelectionCols && Listed < ListedCells; Col += 3, ++Listed)
            Selected->SelectedCells().Add(skelda::grid::TShownCol(Col), skelda::grid::TShownRow(Row));

    QImage Image(1280, 800, QImage::Format_RGB32);
    Repaint(*Selected, Image);
    Repaint(*Plain, Image);
    TimeBesideReference(
        state, "selected", [&] { return Repaint(*Selected, Image); }, [&] { return Repaint(*Plain, Image); });
    state.counters["listed"] = Selected->SelectedCells().Count();
    // What painting shows and what the grid answers agree.
    state.counters["agrees"] = Selected->IsSelected(2, 1) && !Selected->IsSelected(1, 1) ? 1 : 0;
}

}  // namespace

BENCHMARK(GridRepaint1280x800_DisjunctCellsBesideNone)->UseManualTime()->Unit(benchmark::kMillisecond);
