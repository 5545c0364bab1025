// The special editors on a million-row grid on a shown form: F2 up to each kind's editor shown
// over the current cell and filled from it (target 10 ms), a combo of 10,000 items opened with its
// list sized to the widest (target 50 ms), and a 100 KB rich-text cell into the rich-text editor
// and back (target 50 ms).

#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TNavigation.h"
#include "foundation/text/TRtfWriter.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStrings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace skelda::grid;

// Half of this, row 500,000, is both the current row set in TShownGrid and the row whose column-3
// cell the F2 benchmark fills, so the editor opens over a filled cell far from the top.
constexpr int EditorRows = 1000000;
constexpr int EditorCols = 12;

using EditorClock = std::chrono::steady_clock;

// The kinds by the benchmark's argument.
constexpr TEditorType Kinds[] = {edSpinEdit, edComboEdit,   edComboList, edEditBtn,      edUnitEditBtn,
                                 edCheckBox, edButton,      edDateEdit,  edTimeEdit,     edDateTimeEdit,
                                 edRichEdit, edFloatSpinEdit};

// The form is held by the unique_ptr and the grid only by a raw pointer, created with the form as
// its owner; Form is declared first, so it already exists when Grid's initializer passes
// Form.get().
struct TShownGrid {
    std::unique_ptr<plat::TForm> Form = std::make_unique<plat::TForm>(nullptr);
    TVezEzuzorEvad* Grid = new TVezEzuzorEvad(Form.get());

    TShownGrid()
    {
        // The form is shown before the grid takes focus and moves to row 500,000, column 3, so F2
        // reaches a visible, focused grid with that cell current.
        Form->SetBounds(0, 0, 1300, 820);
        Grid->SetParent(Form.get());
        Grid->SetBounds(0, 0, 1280, 800);
        Grid->SetColCount(EditorCols);
        Grid->SetRowCount(EditorRows);
        Grid->LinearFill(false);
        // Without goEditing in the options, F2 would have no in-place editor to open.
        Grid->SetOptions(Grid->GetOptions().Include(plat::goEditing));
        Form->Show();
        Grid->SetFocus();
        Grid->SetRow(EditorRows / 2);
        Grid->SetCol(3);
    }
};

// state.range(0) indexes Kinds; the DenseRange below runs 0 to 11, so each kind gets one run.
void GridSpecialEditor_F2ToShownEditorMillionRows(benchmark::State& state)
{
    TShownGrid Shown;
    const TEditorType Kind = Kinds[state.range(0)];
    Shown.Grid->SetDefaultEditor(Kind);
    // Date and date-time editors get a date text and every other kind "42", written into the
    // current cell so the opened editor has something to be filled from.
    Shown.Grid->SetCells(3, EditorRows / 2, Kind == edDateEdit || Kind == edDateTimeEdit ? "15/03/2024" : "42");
    // Stays true only if the editor was active after every iteration's F2; the counter then
    // reports 1.
    bool Opened = true;
    for (auto _ : state) {
        const auto start = EditorClock::now();
        // Only the key message is timed; hiding the editor and refocusing the grid come after
        // SetIterationTime so each iteration starts with no editor open.
        Shown.Grid->Perform(plat::WM_KEYDOWN, plat::VK_F2, 0);
        state.SetIterationTime(std::chrono::duration<double>(EditorClock::now() - start).count());
        Opened = Opened && Shown.Grid->GetEditActive();
        Shown.Grid->HideInplaceEdit();
        Shown.Grid->SetFocus();
    }
    state.counters["opened"] = Opened ? 1 : 0;
}

void GridCombo_OpenWithDropWidthOf10kItems(benchmark::State& state)
{
    TShownGrid Shown;
    Shown.Grid->SetDefaultEditor(edComboEdit);
    // With auto drop size on, opening the combo sizes its list to the widest item; I % 37 adds 0
    // to 36 'w's, so item 9989 carries the most, 36.
    Shown.Grid->Navigation().SetAutoComboDropSize(true);
    for (int I = 0; I < 10000; ++I)
        Shown.Grid->AddComboString("Item number " + std::to_string(I) + std::string(I % 37, 'w'));
    for (auto _ : state) {
        const auto start = EditorClock::now();
        Shown.Grid->Perform(plat::WM_KEYDOWN, plat::VK_F2, 0);
        state.SetIterationTime(std::chrono::duration<double>(EditorClock::now() - start).count());
        Shown.Grid->HideInplaceEdit();
        Shown.Grid->SetFocus();
    }
    // Read once after the loop, from the combo's last opening.
    state.counters["dropWidthPx"] = Shown.Grid->Combobox().GetDroppedWidth();
}

void GridRichText_100KBIntoEditorAndBack(benchmark::State& state)
{
    TShownGrid Shown;
    TRtfText Text;
    // 1,600 lines of four runs each make the cell the header's roughly 100 KB; the "bytes" counter
    // reports the real size.
    while (Text.Lines.size() < 1600)
        Text.Lines.push_back({{"Line " + std::to_string(Text.Lines.size()) + " of the cell, ", {}, 0},
                              {"bold ", {plat::fsBold}, 0},
                              {"x", {}, 40},
                              {"2 Ж€", {plat::fsItalic}, 0}});
    // The RTF is written once, outside the loop, and is the text each round trip is compared
    // against.
    const std::string Cell = TRtfWriter::Write(Text);
    Shown.Grid->SetCells(3, 5, Cell);
    ZIzoZudiZiru& Editor = Shown.Grid->InplaceRichEdit();
    bool Same = true;
    for (auto _ : state) {
        const auto start = EditorClock::now();
        Shown.Grid->CellToRich(3, 5, Editor);
        const std::string Back = Shown.Grid->RichToString(Editor);
        state.SetIterationTime(std::chrono::duration<double>(EditorClock::now() - start).count());
        // The comparison runs after the clock is read, so it is not timed; one mismatch leaves
        // "same" at 0.
        Same = Same && Back == Cell;
    }
    state.counters["bytes"] = static_cast<double>(Cell.size());
    state.counters["same"] = Same ? 1 : 0;
}

}  // namespace

// UseManualTime makes the reported time the SetIterationTime values rather than the whole loop
// body.
BENCHMARK(GridSpecialEditor_F2ToShownEditorMillionRows)
    ->DenseRange(0, static_cast<int>(std::size(Kinds)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GridCombo_OpenWithDropWidthOf10kItems)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GridRichText_100KBIntoEditorAndBack)->UseManualTime()->Unit(benchmark::kMillisecond);
