// A click on a million-row grid: the press and release at the top and at row 900,000 (scrolled
// there), through OnSelectCell, to the 1280 x 800 repaint after it. The frame budget is 16 ms.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/forms/TForm.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int PressRows = 1000000;
constexpr int PressCols = 12;

using PressClock = std::chrono::steady_clock;

void GridClickToRepaint_MillionRows(benchmark::State& state, int TopRow)
{
    using namespace skelda::grid;
    // On a form, as in the program: a grid without a parent window takes every cell unasked.
    auto form = std::make_unique<plat::TForm>(nullptr);
    auto* grid = new TVezEzuzorEvad(form.get());
    grid->SetParent(form.get());
    grid->SetBorderStyle(plat::bsNone);
    grid->SetBounds(0, 0, 1280, 800);
    grid->SetColCount(PressCols);
    grid->SetRowCount(PressRows);
    grid->SetDefaultColWidth(106);
    grid->SetDefaultRowHeight(22);
    grid->LinearFill(false);
    grid->SetTopRow(TopRow);
    int Selects = 0;
    grid->OnSelectCell = [&Selects](plat::TObject*, int, int, bool& CanSelect) {
        ++Selects;
        CanSelect = true;
    };
    QImage image(1280, 800, QImage::Format_RGB32);

    int step = 0;
    for (auto _ : state) {
        // Alternate between two cells so that every click moves the current cell.
        const int Y = 22 + 23 * (1 + step % 2) + 5;
        const int X = 107 * (1 + step % 3) + 20;
        ++step;
        const auto start = PressClock::now();
        grid->Perform(plat::WM_LBUTTONDOWN, 0, plat::MAKELPARAM(X, Y));
        grid->Perform(plat::WM_LBUTTONUP, 0, plat::MAKELPARAM(X, Y));
        QPainter painter(&image);
        plat::TPaintContext context{&painter, {1280, 800}, {0, 0}, plat::Rect(0, 0, 1280, 800)};
        grid->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&context), 0);
        state.SetIterationTime(std::chrono::duration<double>(PressClock::now() - start).count());
    }
    state.counters["selects"] = Selects;
    state.counters["row"] = grid->GetRow();
}

void GridClickTop_MillionRows(benchmark::State& state)
{
    GridClickToRepaint_MillionRows(state, 1);
}

void GridClickRow900000_MillionRows(benchmark::State& state)
{
    GridClickToRepaint_MillionRows(state, 900000);
}

}  // namespace

BENCHMARK(GridClickTop_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(GridClickRow900000_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
