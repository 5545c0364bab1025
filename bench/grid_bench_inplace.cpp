// The in-place editor on a million-row grid on a shown form: a typed character to the 1280 x 800
// repaint, and Enter through validation, the write-back (with the floating footer summing the
// column) and the next cell's editor to the repaint. The frame budget is 16 ms.

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int InplaceRows = 1000000;
constexpr int InplaceCols = 12;
constexpr int EditRow = 500;

using InplaceClock = std::chrono::steady_clock;

// One form, grid and image serve a whole benchmark. Only Form is held by a unique_ptr; Grid is a
// raw pointer created with the form as its owner argument and is never deleted here directly.
struct TEditedGrid {
    std::unique_ptr<plat::TForm> Form = std::make_unique<plat::TForm>(nullptr);
    skelda::grid::TVezEzuzorEvad* Grid = nullptr;
    // Every Paint draws into this same 1280 x 800 image, so no image is allocated inside the timed
    // loop.
    QImage Image{1280, 800, QImage::Format_RGB32};

    TEditedGrid()
    {
        using namespace skelda::grid;
        Form->SetBounds(0, 0, 1300, 820);
        Grid = new TVezEzuzorEvad(Form.get());
        Grid->SetParent(Form.get());
        Grid->SetBorderStyle(plat::bsNone);
        Grid->SetBounds(0, 0, 1280, 800);
        Grid->SetColCount(InplaceCols);
        Grid->SetRowCount(InplaceRows);
        Grid->SetDefaultColWidth(106);
        Grid->SetDefaultRowHeight(22);
        for (int row = 1; row < InplaceRows - 1; ++row)
            Grid->SetRawCell(1, row, std::to_string(row % 1000));
        Grid->FloatingFooter().SetVisible(true);
        Grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
        Grid->GetCellProperties(1, InplaceRows - 1).SetCalcType(acSUM);
        // goEditing is added to the grid's current options with Include, so the other options stay
        // as they were.
        Grid->SetOptions(Grid->GetOptions().Include(plat::goEditing));
        // Enter moves the current cell downward, and AlwaysEdit is set, so the second benchmark
        // can expect an editor on the next cell; if none is visible, it sends F2 itself.
        Grid->Navigation().SetAdvanceOnEnter(true);
        Grid->Navigation().SetAdvanceDirection(adTopBottom);
        Grid->Navigation().SetAlwaysEdit(true);
        Form->Show();
        Grid->SetFocus();
        Grid->FocusCell(1, EditRow);
        Grid->SetTopRow(EditRow - 10);
        // F2 goes to the grid once the cell is focused and scrolled into view, so the editor opens
        // on row 500. Both benchmarks check NormalEdit afterwards, because the editor may not
        // open.
        Grid->Perform(plat::WM_KEYDOWN, plat::VK_F2, 0);
    }
    void Paint()
    {
        QPainter painter(&Image);
        // The clip covers the whole 1280 x 800 area, so every Paint is a full repaint. The context
        // is passed as a pointer in WPARAM and only lives for the duration of the Perform call.
        plat::TPaintContext context{&painter, {1280, 800}, {0, 0}, plat::Rect(0, 0, 1280, 800)};
        Grid->Perform(plat::WM_PAINT, reinterpret_cast<plat::WPARAM>(&context), 0);
    }
    // A key as the window system gives it to the focused editor.
    void Key(unsigned VirtualKey, char32_t Typed)
    {
        // The first message needs an open editor. After each message NormalEdit is asked again
        // because the key can close or replace the editor, and later messages are skipped when it
        // returns null.
        plat::TWinControl* editor = Grid->NormalEdit();
        editor->Perform(plat::WM_KEYDOWN, VirtualKey, 0);
        if (Typed && (editor = Grid->NormalEdit()))
            editor->Perform(plat::WM_CHAR, Typed, 0);
        if ((editor = Grid->NormalEdit()))
            editor->Perform(plat::WM_KEYUP, VirtualKey, 0);
    }
};

void InplaceTypedCharToRepaint_MillionRows(benchmark::State& state)
{
    TEditedGrid edited;
    // Without a visible editor there is nothing to type into, so the benchmark ends before any
    // timing.
    if (!edited.Grid->NormalEdit() || !edited.Grid->NormalEdit()->GetVisible()) {
        state.SkipWithError("the editor did not open");
        return;
    }
    for (auto _ : state) {
        // Untimed, before start: once more than 40 characters have been typed, the text is
        // cleared, so the 41st '7' is followed by an empty editor.
        if (edited.Grid->NormalEdit()->GetText().size() > 40)
            edited.Grid->NormalEdit()->SetText({});
        const auto start = InplaceClock::now();
        edited.Key('7', U'7');
        edited.Paint();
        state.SetIterationTime(std::chrono::duration<double>(InplaceClock::now() - start).count());
    }
}

void InplaceEnterToNextEditor_MillionRows(benchmark::State& state)
{
    TEditedGrid edited;
    int rowsMoved = 0;
    for (auto _ : state) {
        // The row before Enter is kept so the move each Enter makes can be summed in rowsMoved.
        const int row = edited.Grid->GetRow();
        const auto start = InplaceClock::now();
        edited.Key(plat::VK_RETURN, U'\r');
        edited.Paint();
        state.SetIterationTime(std::chrono::duration<double>(InplaceClock::now() - start).count());
        rowsMoved += edited.Grid->GetRow() - row;
        // If Enter left no visible editor, F2 reopens it after the iteration time has been
        // recorded, so the reopening stays out of the timed span.
        if (!edited.Grid->NormalEdit() || !edited.Grid->NormalEdit()->GetVisible())
            edited.Grid->Perform(plat::WM_KEYDOWN, plat::VK_F2, 0);
    }
    state.counters["rows_moved"] = rowsMoved;
    // The editing counter is 1 when an editor is still visible after the last iteration, otherwise
    // 0.
    state.counters["editing"] = edited.Grid->NormalEdit() && edited.Grid->NormalEdit()->GetVisible();
}

}  // namespace

// With UseManualTime only the spans passed to SetIterationTime are reported; setup and the untimed
// steps are not counted.
BENCHMARK(InplaceTypedCharToRepaint_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(InplaceEnterToNextEditor_MillionRows)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
