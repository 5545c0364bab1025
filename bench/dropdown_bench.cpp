// What a user waits for in a drop-down: the popup with both bars opened and painted, and a digit
// typed into a long money value, which regroups the whole value on every key. Each should stay
// well under one frame (16 ms). So should the multi-column popup over 100,000 items opened and a
// completion keystroke over them, and a narrowing keystroke in the grid drop-down; its opening
// over 100,000 items, which writes every cell and measures every column, should stay under 100 ms.
// What changes of the items cost the column kinds is timed in dropdown_bench_items.cpp.

#include "ElapsedTime.h"
#include "HeadlessBenchMain.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/WatchFace.h"
#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "dropdowns/detail/TVezDetailDropDown.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "dropdowns/imagepicker/TVezImagePickerDropDown.h"
#include "dropdowns/multicolumn/TVezColGrid.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "foundation/TGPGraphics.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/QtConversions.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QFontMetrics>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace skelda::dropdowns;

// A drop-down whose popup shows a panel, as a kind shows its content control.
class TPanelDropDown : public TVezCustomDropDown {
public:
    using TVezCustomDropDown::TVezCustomDropDown;
    void ShowInPopup(plat::TControl* Content) { SetControl(Content); }
};

struct TDropDownOnForm {
    plat::TForm* Form = new plat::TForm(plat::Application);
    TPanelDropDown* DropDown = CreateDropDown<TPanelDropDown>(Form);

    TDropDownOnForm()
    {
        Form->SetBounds(100, 100, 400, 300);
        DropDown->SetParent(Form);
        DropDown->SetBounds(10, 10, 200, 21);
        Form->Show();
    }
    ~TDropDownOnForm() { delete Form; }
};

void PopupWithBothBarsOpenedAndPainted(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TDropDownOnForm fixture;
    TPanelDropDown& dropDown = *fixture.DropDown;
    dropDown.GetDropDownHeader().SetCaption("<b>Bands</b> in use");
    dropDown.GetDropDownFooter().SetCaption("3 of 12");
    dropDown.GetDropDownFooter().Buttons().Add().SetCaption("OK");
    dropDown.GetDropDownFooter().Buttons().Add().SetCaption("Cancel");
    auto* content = new plat::TPanel(fixture.Form);
    content->SetBounds(0, 0, 220, 160);
    dropDown.ShowInPopup(content);
    dropDown.SetDropDownWidth(220);
    dropDown.SetDropDownHeight(220);
    int opened = 0;
    for (auto _ : state) {
        dropDown.ShowDropDown();
        opened += dropDown.GetDroppedDown() ? 1 : 0;
        benchmark::DoNotOptimize(plat::RenderControl(*dropDown.GetDropDownForm()));
        dropDown.HideDropDown(true);
    }
    // Every iteration opened the popup, else the figure measured a refusal.
    state.counters["opened_share"] = static_cast<double>(opened) / static_cast<double>(state.iterations());
}
BENCHMARK(PopupWithBothBarsOpenedAndPainted)->Unit(benchmark::kMicrosecond);

void DigitTypedIntoFortyDigitMoney(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TDropDownOnForm fixture;
    TVezCustomDropDown& dropDown = *fixture.DropDown;
    dropDown.SetEditType(etMoney);
    dropDown.SetFocus();
    const std::string digits(40, '7');
    std::size_t length = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dropDown.SetText(digits);
        dropDown.SetSelStart(static_cast<int>(dropDown.GetEditText().size()));
        state.ResumeTiming();
        ui.Simulator().TypeText("5");
        length = dropDown.GetText().size();
    }
    state.counters["value_chars"] = static_cast<double>(length);
}
BENCHMARK(DigitTypedIntoFortyDigitMoney)->Unit(benchmark::kMicrosecond);

// The widest of Texts, each shaped by QFontMetrics in Font, in milliseconds: the plainest code
// that measures the texts exactly, which is what every text would cost without the width cache.
double PlainShapingMs(const plat::TFont& Font, const std::vector<QString>& Texts)
{
    const QFontMetrics shaper(plat::ToQFont(Font));
    const auto start = std::chrono::steady_clock::now();
    int widestPx = 0;
    for (const QString& text : Texts)
        widestPx = std::max(widestPx, shaper.horizontalAdvance(text));
    benchmark::DoNotOptimize(widestPx);
    return skelda::bench::MillisecondsSince(start);
}

// Captions of one list: plain ASCII, or with accented Latin, Cyrillic and Greek letters in turn,
// each one word so that no part of a caption was measured for another (captions are measured
// word by word).
std::string AsciiCaption(int Index)
{
    return "Picture " + std::to_string(Index);
}

std::string DiacriticCaption(int Index)
{
    static const std::array<const char*, 3> words = {"Größe", "Снимок", "Εικόνα"};
    return words[static_cast<std::size_t>(Index % 3)] + std::to_string(Index);
}

// The item selector measuring 100,000 captions it has not measured before (a list filled anew),
// as the first opening of a long list does; the filling is not timed. Beside it, plainShapingMs:
// the same captions each shaped by QFontMetrics in the selector's font, which is what every
// caption would cost without the width cache.
void ItemSelectorFirstMeasuringOf100000Captions(benchmark::State& state, std::string (*CaptionOf)(int))
{
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    form->SetBounds(100, 100, 400, 300);
    form->Show();
    constexpr int itemCount = 100000;
    std::vector<QString> captions;
    for (int i = 0; i < itemCount; ++i)
        captions.push_back(QString::fromStdString(CaptionOf(i)));
    double plainShapingMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* selector = new TVezCustomItemSelector(form);
        selector->SetParent(form);
        selector->SetBounds(0, 0, 300, 200);
        TSelectorItems& items = selector->GetItems();
        const auto onChange = std::exchange(items.OnChange, nullptr);
        for (int i = 0; i < itemCount; ++i)
            items.Add().SetCaption(CaptionOf(i));
        items.OnChange = onChange;
        state.ResumeTiming();
        selector->UpdateSelectorPanel();
        benchmark::DoNotOptimize(selector->GetSelectorPanelSize());
        state.PauseTiming();
        plainShapingMs += PlainShapingMs(selector->GetItemAppearance().Font(), captions);
        delete selector;
        state.ResumeTiming();
    }
    state.counters["plainShapingMs"] = plainShapingMs / static_cast<double>(state.iterations());
    delete form;
}
BENCHMARK_CAPTURE(ItemSelectorFirstMeasuringOf100000Captions, ascii, AsciiCaption)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ItemSelectorFirstMeasuringOf100000Captions, diacritics, DiacriticCaption)->Unit(benchmark::kMillisecond);

// The image picker reopened over 100,000 items with one far down the list selected: the
// selector refilled and laid out, the popup placed and painted, the selected item scrolled into
// view. The first opening, which measures every caption, is not timed.
void ImagePickerWith100000ItemsReopened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    form->SetBounds(100, 100, 400, 300);
    auto* picker = CreateDropDown<TVezImagePickerDropDown>(form);
    picker->SetParent(form);
    picker->SetBounds(10, 10, 200, 21);
    form->Show();
    constexpr int itemCount = 100000;
    for (int i = 0; i < itemCount; ++i)
        picker->GetItems().Add().SetCaption("Picture " + std::to_string(i));
    picker->SetColumns(4);
    picker->SetDropDownHeight(300);
    picker->SetItemIndex(75000);
    picker->ShowDropDown();
    picker->HideDropDown(true);
    int opened = 0;
    int inView = 0;
    for (auto _ : state) {
        picker->ShowDropDown();
        opened += picker->GetDroppedDown() ? 1 : 0;
        benchmark::DoNotOptimize(plat::RenderControl(*picker->GetDropDownForm()));
        const TVezCustomItemSelector& selector = *picker->GetItemSelector();
        const plat::TRect item = selector.ItemSelectorPanel()->GetItemRect(picker->GetItemIndex());
        const int top = item.Top + selector.ItemSelectorPanel()->GetTop();
        inView += top >= 0 && top + item.Height() <= selector.GetClientHeight() ? 1 : 0;
        picker->HideDropDown(true);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["opened_share"] = opened / iterations;
    state.counters["selected_in_view_share"] = inView / iterations;
    delete form;
}
BENCHMARK(ImagePickerWith100000ItemsReopened)->Unit(benchmark::kMillisecond);

// The list-style colour picker reopened over 100,000 colours with one far down the list
// selected: the selector refilled in place and laid out, the popup placed and painted. The first
// opening, which measures every caption, is not timed.
void ColorPickerWith100000ColorsReopened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    form->SetBounds(100, 100, 400, 300);
    auto* picker = CreateDropDown<TVezColorPickerDropDown>(form);
    picker->SetParent(form);
    picker->SetBounds(10, 10, 200, 21);
    form->Show();
    constexpr int colorCount = 100000;
    for (int i = 0; i < colorCount; ++i) {
        TColorItem& item = picker->Colors().Add();
        item.SetCaption("Colour " + std::to_string(i));
        item.SetColor(static_cast<plat::TColor>(i * 167));
    }
    picker->SetItemIndex(75000);
    picker->ShowDropDown();
    picker->HideDropDown(true);
    int opened = 0;
    for (auto _ : state) {
        picker->ShowDropDown();
        opened += picker->GetDroppedDown() ? 1 : 0;
        benchmark::DoNotOptimize(plat::RenderControl(*picker->GetDropDownForm()));
        picker->HideDropDown(true);
    }
    state.counters["opened_share"] = opened / static_cast<double>(state.iterations());
    delete form;
}
BENCHMARK(ColorPickerWith100000ColorsReopened)->Unit(benchmark::kMillisecond);

// A detail drop-down over 100,000 plain captions on a shown form, focused.
struct TDetailOnForm {
    static constexpr int ItemCount = 100000;
    plat::TForm* Form = new plat::TForm(plat::Application);
    TVezDetailDropDown* DropDown = CreateDropDown<TVezDetailDropDown>(Form);

    TDetailOnForm()
    {
        Form->SetBounds(100, 100, 400, 300);
        DropDown->SetParent(Form);
        DropDown->SetBounds(10, 10, 200, 21);
        DropDown->SetDropDownHeight(300);
        for (int i = 0; i < ItemCount; ++i)
            DropDown->GetItems().Add().SetCaption("Station " + std::to_string(i));
        Form->Show();
        DropDown->SetFocus();
    }
    ~TDetailOnForm() { delete Form; }

    bool SelectedInView() const
    {
        const TVezCustomItemSelector& selector = *DropDown->GetItemSelector();
        const plat::TRect item = selector.ItemSelectorPanel()->GetItemRect(DropDown->GetItemIndex());
        const int top = item.Top + selector.ItemSelectorPanel()->GetTop();
        return top >= 0 && top + item.Height() <= selector.GetClientHeight();
    }
};

// The detail drop-down reopened over 100,000 items with one far down the list selected: the
// list checked against the items and laid out, the popup placed and painted, the selected item
// scrolled into view. The first opening, which fills the list, is not timed.
void DetailWith100000ItemsReopened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TDetailOnForm fixture;
    TVezDetailDropDown& dropDown = *fixture.DropDown;
    dropDown.SetItemIndex(75000);
    dropDown.ShowDropDown();
    dropDown.HideDropDown(true);
    int opened = 0;
    int inView = 0;
    for (auto _ : state) {
        dropDown.ShowDropDown();
        opened += dropDown.GetDroppedDown() ? 1 : 0;
        benchmark::DoNotOptimize(plat::RenderControl(*dropDown.GetDropDownForm()));
        inView += fixture.SelectedInView() ? 1 : 0;
        dropDown.HideDropDown(true);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["opened_share"] = opened / iterations;
    state.counters["selected_in_view_share"] = inView / iterations;
}
BENCHMARK(DetailWith100000ItemsReopened)->Unit(benchmark::kMillisecond);

// The first opening over 100,000 plain captions: the list filled and laid out, the popup placed
// and painted. Items take their height from ItemHeight, so no caption is measured for the
// layout; painting measures only the captions that show.
void DetailWith100000ItemsFirstOpened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    int opened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<TDetailOnForm>();
        fixture->DropDown->SetItemIndex(75000);
        state.ResumeTiming();
        fixture->DropDown->ShowDropDown();
        opened += fixture->DropDown->GetDroppedDown() ? 1 : 0;
        benchmark::DoNotOptimize(plat::RenderControl(*fixture->DropDown->GetDropDownForm()));
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
    state.counters["opened_share"] = static_cast<double>(opened) / static_cast<double>(state.iterations());
}
BENCHMARK(DetailWith100000ItemsFirstOpened)->Unit(benchmark::kMillisecond);

// Each iteration types a "z" into the emptied edit of DropDown; the emptying is not timed.
// Returns the text the last "z" left.
std::string TimeTypedZ(benchmark::State& state, plat::testing::UiTestEnvironment& ui, TVezCustomDropDown& DropDown)
{
    std::string completed;
    for (auto _ : state) {
        state.PauseTiming();
        DropDown.SetText("");
        state.ResumeTiming();
        ui.Simulator().TypeText("z");
        completed = DropDown.GetText();
    }
    return completed;
}

// A letter typed into the empty edit that only the last of 100,000 captions begins: every
// caption is compared once. The first keystroke, which upper-cases every caption, is not timed.
void DetailCompletionOver100000Captions(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TDetailOnForm fixture;
    TVezDetailDropDown& dropDown = *fixture.DropDown;
    dropDown.GetItems().Add().SetCaption("Zulu");
    ui.Simulator().TypeText("z");
    state.counters["completed"] = TimeTypedZ(state, ui, dropDown) == "zulu" ? 1 : 0;
}
BENCHMARK(DetailCompletionOver100000Captions)->Unit(benchmark::kMillisecond);

// The first completion keystroke over 100,000 captions that only the last one completes: every
// caption is upper-cased by the locale's rules once.
void DetailFirstCompletionOver100000Captions(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    std::string completed;
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<TDetailOnForm>();
        fixture->DropDown->GetItems().Add().SetCaption("Zulu");
        state.ResumeTiming();
        ui.Simulator().TypeText("z");
        completed = fixture->DropDown->GetText();
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
    state.counters["completed"] = completed == "zulu" ? 1 : 0;
}
BENCHMARK(DetailFirstCompletionOver100000Captions)->Unit(benchmark::kMillisecond);

// A column drop-down (TDropDown: the multi-column or the grid kind) over 100,000 items of a
// station and its number, on a shown form, focused. The last item alone begins with a "Z".
template <class TDropDown>
struct TColumnsOnForm {
    static constexpr int ItemCount = 100000;
    plat::TForm* Form = new plat::TForm(plat::Application);
    TDropDown* DropDown = CreateDropDown<TDropDown>(Form);

    explicit TColumnsOnForm(bool AutoSizeColumns)
    {
        Form->SetBounds(100, 100, 400, 300);
        DropDown->SetParent(Form);
        DropDown->SetBounds(10, 10, 200, 21);
        DropDown->SetDropDownHeight(300);
        for (const char* header : {"Station", "Number"}) {
            auto& column = DropDown->GetColumns().Add();
            column.SetHeader(header);
            column.SetWidth(100);
            column.SetAutoSize(AutoSizeColumns);
        }
        DropDown->BeginUpdate();
        for (int i = 0; i < ItemCount; ++i)
            AddItem("Station " + std::to_string(i), std::to_string(i));
        AddItem("Zulu", std::to_string(ItemCount));
        DropDown->EndUpdate();
        Form->Show();
        DropDown->SetFocus();
    }
    ~TColumnsOnForm() { delete Form; }

    void AddItem(const std::string& Lookup, const std::string& Number)
    {
        auto& item = DropDown->GetItems().Add();
        item.Text().Add(Lookup);
        item.Text().Add(Number);
    }
};

constexpr int ChosenItem = 75000;

// Each iteration opens the popup afresh with item ChosenItem chosen and paints it; the closing is
// not timed. CurrentRow gives the popup grid's current row, which must show the chosen item.
template <class TDropDown, class TCurrentRow>
void TimeOpenings(benchmark::State& state, TDropDown& DropDown, TCurrentRow CurrentRow)
{
    DropDown.SetItemIndex(ChosenItem);
    int opened = 0;
    int chosenRow = 0;
    for (auto _ : state) {
        DropDown.ShowDropDown();
        opened += DropDown.GetDroppedDown() ? 1 : 0;
        benchmark::DoNotOptimize(plat::RenderControl(*DropDown.GetDropDownForm()));
        chosenRow += CurrentRow() == ChosenItem + 1 ? 1 : 0;
        state.PauseTiming();
        DropDown.HideDropDown(true);
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["opened_share"] = opened / iterations;
    state.counters["chosen_row_share"] = chosenRow / iterations;
}

// The multi-column popup opened over 100,000 items with one far down the list chosen: columns
// and items taken afresh, the popup placed and painted, the chosen row scrolled into view. The
// columns keep their set widths, so no item is measured.
void MultiColumnWith100000ItemsOpened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TColumnsOnForm<multicolumn::TVezMultiColumnDropDown> fixture(false);
    multicolumn::TVezMultiColumnDropDown& dropDown = *fixture.DropDown;
    TimeOpenings(state, dropDown, [&dropDown] { return dropDown.GetVezColGrid()->GetRow(); });
}
BENCHMARK(MultiColumnWith100000ItemsOpened)->Unit(benchmark::kMillisecond);

// A letter typed into the empty edit that only the last of 100,000 lookup lines begins: every
// line is compared once.
void MultiColumnCompletionOver100000Lines(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TColumnsOnForm<multicolumn::TVezMultiColumnDropDown> fixture(false);
    multicolumn::TVezMultiColumnDropDown& dropDown = *fixture.DropDown;
    state.counters["completed"] = TimeTypedZ(state, ui, dropDown) == "Zulu" ? 1 : 0;
}
BENCHMARK(MultiColumnCompletionOver100000Lines)->Unit(benchmark::kMillisecond);

using TGridDropDownOnForm = TColumnsOnForm<skelda::grid::TCustomVezGridDropDown>;

// The grid drop-down reopened over 100,000 items with one far down the list chosen: every item
// written into the grid's cells, both columns sized to their widest cell, the popup placed and
// painted, the chosen row scrolled into view.
void GridDropDownWith100000ItemsOpened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TGridDropDownOnForm fixture(true);
    skelda::grid::TCustomVezGridDropDown& dropDown = *fixture.DropDown;
    dropDown.SetUseItems(true);
    dropDown.SetItemIndex(ChosenItem);
    // The first opening also makes the grid's rows and cells; the timed ones write them again.
    dropDown.ShowDropDown();
    dropDown.HideDropDown(true);
    TimeOpenings(state, dropDown, [&dropDown] { return dropDown.GetGrid()->GetRow(); });
    state.counters["station_width_px"] = dropDown.GetGrid()->GetColWidths(0);
    // Beside it, both columns' texts each shaped in their column's font.
    double plainShapingMs = 0;
    for (int column = 0; column < dropDown.GetColumns().Count(); ++column) {
        std::vector<QString> texts;
        for (int i = 0; i < dropDown.GetItems().Count(); ++i)
            texts.push_back(QString::fromStdString(dropDown.GetItems().GetItem(i).Text().GetStrings(column)));
        plainShapingMs += PlainShapingMs(dropDown.GetColumns().GetItem(column).Font(), texts);
    }
    state.counters["plainShapingMs"] = plainShapingMs;
}
BENCHMARK(GridDropDownWith100000ItemsOpened)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same opening after every item's number changed, as when OnBeforeDropDown fills the list
// afresh: every number cell is written again. The change itself is not timed.
void GridDropDownWith100000ChangedItemsOpened(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TGridDropDownOnForm fixture(true);
    skelda::grid::TCustomVezGridDropDown& dropDown = *fixture.DropDown;
    dropDown.SetItemIndex(ChosenItem);
    int opening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++opening;
        for (int i = 0; i < dropDown.GetItems().Count(); ++i)
            dropDown.GetItems().GetItem(i).Text().SetStrings(1, std::to_string(i) + "/" + std::to_string(opening));
        state.ResumeTiming();
        dropDown.ShowDropDown();
        benchmark::DoNotOptimize(plat::RenderControl(*dropDown.GetDropDownForm()));
        state.PauseTiming();
        dropDown.HideDropDown(true);
        state.ResumeTiming();
    }
    state.counters["number_width_px"] = dropDown.GetGrid()->GetColWidths(1);
}
BENCHMARK(GridDropDownWith100000ChangedItemsOpened)->Iterations(5)->Unit(benchmark::kMillisecond);

// A "7" typed into the open popup over 100,000 rows: one filter pass keeps the rows whose
// station contains it. Backspace, untimed, brings every row back for the next keystroke.
void GridDropDownNarrowingKeystrokeOver100000Rows(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TGridDropDownOnForm fixture(true);
    skelda::grid::TCustomVezGridDropDown& dropDown = *fixture.DropDown;
    dropDown.SetUseItems(true);
    dropDown.SetLookupMethod(skelda::grid::lmNarrowDown);
    dropDown.ShowDropDown();
    skelda::grid::TVezColGrid& grid = *dropDown.GetGrid();
    int rowsBefore = 0;
    int rowsAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ui.Simulator().KeyPress(plat::VK_BACK);
        rowsBefore = grid.GetRowCount();
        state.ResumeTiming();
        ui.Simulator().TypeText("7");
        rowsAfter = grid.GetRowCount();
    }
    state.counters["rows_before"] = rowsBefore;
    state.counters["rows_after"] = rowsAfter;
    state.counters["open"] = dropDown.GetDroppedDown() ? 1 : 0;
}
BENCHMARK(GridDropDownNarrowingKeystrokeOver100000Rows)->Unit(benchmark::kMillisecond);

// The clock in each preset on a new 180 x 180 control at 10:08 with the second hand running.
// A frame of moving hands (the face cache copied, then the hands drawn on the copy, as every
// time change and every tick of a running clock does) should stay well under 2 ms; a full face
// (background, marks, numbers and AM/PM box) under one frame.
struct TWatchFrames {
    plat::TForm* Form = new plat::TForm(plat::Application);
    TVezWatch* Watch = new TVezWatch(Form);
    plat::TBitmap Cache;
    plat::TBitmap Frame;
    TWatchFaceInput Face;

    explicit TWatchFrames(TWatchStyle Style)
    {
        Form->SetBounds(100, 100, 400, 300);
        Watch->SetParent(Form);
        Form->Show();
        // A new clock is wsClassic by name only; a detour makes it load that preset too.
        Watch->SetStyle(Style == wsClassic ? wsTower : wsClassic);
        Watch->SetStyle(Style);
        Face.Appearance = &Watch->Appearance();
        Face.ClientRect = Watch->GetClientRect();
        Face.Center = Watch->GetCenter();
        Face.Radius = Watch->GetRadius();
        Face.AMPMRect = Watch->GetAMPMRect();
        Face.ShowNumbers = Watch->GetShowNumbers();
        Face.ShowAMPM = Watch->GetShowAMPM();
        Face.Auto = true;
        Face.Hour = 10;
        Face.Minute = 8;
        Cache.SetSize(Face.ClientRect.Width(), Face.ClientRect.Height());
        Frame.SetSize(Face.ClientRect.Width(), Face.ClientRect.Height());
        PaintFace();
    }
    ~TWatchFrames() { delete Form; }

    void PaintFace()
    {
        plat::TCanvas& canvas = Cache.Canvas();
        canvas.Brush().SetColor(plat::clBtnFace);
        canvas.FillRect(Face.ClientRect);
        skelda::foundation::TGPGraphics graphics(canvas.Handle());
        graphics.SetSmoothingMode(skelda::foundation::SmoothingModeAntiAlias);
        DrawWatchBackground(&graphics, &canvas, Face);
        DrawWatchMarks(&graphics, &canvas, Face);
        DrawWatchAMPM(&graphics, &canvas, Face);
    }
    void PaintHands(int Second)
    {
        Face.Second = Second;
        Frame.Canvas().Draw(0, 0, &Cache);
        skelda::foundation::TGPGraphics graphics(Frame.Canvas().Handle());
        graphics.SetSmoothingMode(skelda::foundation::SmoothingModeAntiAlias);
        DrawWatchPointers(&graphics, Face);
    }
};

constexpr std::array kWatchPresets{"wsClassic",  "wsTower", "wsFluorescent", "wsEmerald",
                                   "wsBlueStar", "wsFuchsia", "wsBlack",     "wsBlackWhite",
                                   "wsGray",     "wsSuperNova", "wsSports",  "wsSmooth"};

void ClockFrameOfMovingHands(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TWatchFrames clock(static_cast<TWatchStyle>(state.range(0)));
    int second = 0;
    for (auto _ : state)
        clock.PaintHands(second++ % 60);
    state.SetLabel(kWatchPresets[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(ClockFrameOfMovingHands)->DenseRange(wsClassic, wsSmooth)->Unit(benchmark::kMicrosecond);

void ClockFullFacePaint(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TWatchFrames clock(static_cast<TWatchStyle>(state.range(0)));
    for (auto _ : state)
        clock.PaintFace();
    state.SetLabel(kWatchPresets[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(ClockFullFacePaint)->DenseRange(wsClassic, wsSmooth)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
