// Keys on a million-row grid on a shown form: Down, Page Down and Ctrl+End through the window's
// key message, each with the 1280 x 800 repaint after it. The frame budget is 16 ms.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/services/InputState.h"
#include "platform/controls/services/UiServices.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int KeyRows = 1000000;
constexpr int KeyCols = 12;

using KeyClock = std::chrono::steady_clock;

// Each benchmark builds its own form and grid. Key is the virtual key sent as WPARAM, and Ctrl
// decides whether the control key is held down while it is handled.
void KeyToRepaint_MillionRows(benchmark::State& state, unsigned Key, bool Ctrl)
{
    using namespace skelda::grid;
    auto form = std::make_unique<plat::TForm>(nullptr);
    form->SetBounds(0, 0, 1300, 820);
    auto* grid = new TVezEzuzorEvad(form.get());
    grid->SetParent(form.get());
    grid->SetBorderStyle(plat::bsNone);
    grid->SetBounds(0, 0, 1280, 800);
    grid->SetColCount(KeyCols);
    grid->SetRowCount(KeyRows);
    grid->SetDefaultColWidth(106);
    grid->SetDefaultRowHeight(22);
    grid->LinearFill(false);
    form->Show();
    QImage image(1280, 800, QImage::Format_RGB32);
    // The lambda captures the grid and image by reference and repaints the full 1280 x 800 area
    // each time it is called.
    auto Paint = [&] {
        QPainter painter(&image);
        plat::TPaintContext context{&painter, {1280, 800}, {0, 0}, plat::Rect(0, 0, 1280, 800)};
        grid->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&context), 0);
    };

    for (auto _ : state) {
        // Ctrl+End has only one place to go: each time from the top again, untimed.
        if (Ctrl) {
            // The reset and its repaint come before start, so the timed repaint only draws the
            // view after the key.
            grid->SetRow(1);
            grid->SetTopRow(1);
            Paint();
        }
        // The key message carries only the key code, so the Ctrl state goes through the input
        // service before timing. It is cleared after each iteration so it does not carry into the
        // next benchmark.
        plat::Input().SetKeyDown(plat::VK_CONTROL, Ctrl);
        const auto start = KeyClock::now();
        // Both the key-down and the key-up are inside the timed span, together with the repaint
        // that follows.
        grid->Perform(plat::WM_KEYDOWN, Key, 0);
        grid->Perform(plat::WM_KEYUP, Key, 0);
        Paint();
        state.SetIterationTime(std::chrono::duration<double>(KeyClock::now() - start).count());
        plat::Input().SetKeyDown(plat::VK_CONTROL, false);
    }
    // This is the current row after the last iteration; for Ctrl+End it is where the last press
    // landed after starting from row 1.
    state.counters["row"] = grid->GetRow();
}

void GridKeyDown_MillionRows(benchmark::State& state)
{
    KeyToRepaint_MillionRows(state, plat::VK_DOWN, false);
}

void GridKeyPageDown_MillionRows(benchmark::State& state)
{
    KeyToRepaint_MillionRows(state, plat::VK_NEXT, false);
}

void GridKeyCtrlEnd_MillionRows(benchmark::State& state)
{
    KeyToRepaint_MillionRows(state, plat::VK_END, true);
}

}  // namespace

BENCHMARK(GridKeyDown_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(GridKeyPageDown_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(GridKeyCtrlEnd_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
