// F2 on a million-row grid on a shown form, up to the in-place editor shown over the current
// cell and filled with its text. The target is 5 ms.

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/grids/TInplaceEdit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int EditRows = 1000000;
constexpr int EditCols = 12;

using EditClock = std::chrono::steady_clock;

// Builds the same shown, focused grid with row 500,000, column 3 current, then times F2 only up to
// the editor being found visible.
void GridF2_ToFilledEditorMillionRows(benchmark::State& state)
{
    using namespace skelda::grid;
    auto form = std::make_unique<plat::TForm>(nullptr);
    form->SetBounds(0, 0, 1300, 820);
    auto* grid = new TVezEzuzorEvad(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 0, 1280, 800);
    grid->SetColCount(EditCols);
    grid->SetRowCount(EditRows);
    grid->LinearFill(false);
    grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
    form->Show();
    grid->SetFocus();
    grid->SetRow(EditRows / 2);
    grid->SetCol(3);

    bool Filled = true;
    for (auto _ : state) {
        const auto start = EditClock::now();
        grid->Perform(plat::WM_KEYDOWN, plat::VK_F2, 0);
        // InplaceEditor may return null; Shown is then false and the && on the check line below
        // stops before Editor->GetText is read.
        const plat::TInplaceEdit* Editor = grid->InplaceEditor();
        const bool Shown = Editor && Editor->GetVisible();
        state.SetIterationTime(std::chrono::duration<double>(EditClock::now() - start).count());
        // The text check runs outside the timed span and compares the editor with the current
        // cell's text.
        Filled = Filled && Shown && Editor->GetText() == grid->GetCellText(3, EditRows / 2);
        // Hiding the editor makes the next iteration's F2 open it afresh.
        grid->HideInplaceEdit();
    }
    state.counters["filled"] = Filled ? 1 : 0;
}

}  // namespace

BENCHMARK(GridF2_ToFilledEditorMillionRows)->UseManualTime()->Unit(benchmark::kMillisecond);
