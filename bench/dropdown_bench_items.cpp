// What an application's changes of a column drop-down's items cost, as it refreshes or prunes a
// long list under the user's choice: the list cleared and filled afresh with 20,000 items, and
// 1,000 items deleted one by one from the middle of 100,000. The grid drop-down runs each with a
// popup never opened, opened once and closed (F4, Escape), open during the change, and narrowed
// by the user's typing (open during the change, or closed since), and times the opening that
// follows a refill; the multi-column drop-down the deletions; beside them the plain collection
// of the same items, which tells nobody. A change should cost a drop-down what it costs the
// plain collection, whatever its popup did: no search for the item that went, no pass over the
// popup's rows.

#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStringList.h"
#include "platform/testing/UiTestEnvironment.h"

#include <benchmark/benchmark.h>

#include <string>

// Named apart: the benchmark's files are compiled together.
namespace dropdown_bench_items {

using skelda::dropdowns::multicolumn::TVezMultiColumnDropDown;
using skelda::grid::TCustomVezGridDropDown;
using skelda::grid::TDropDownItem;

// What the popup did before the change.
// pbNarrowed: open, its rows narrowed by the user typing "Station 7" (lmNarrowDown);
// pbNarrowedOnce: the same, then closed by Escape.
enum TPopupBefore { pbNeverOpened, pbOpenedOnce, pbOpen, pbNarrowed, pbNarrowedOnce };

const char* PopupLabel(TPopupBefore Popup)
{
    switch (Popup) {
    case pbNeverOpened:
        return "never opened";
    case pbOpenedOnce:
        return "opened once and closed";
    case pbOpen:
        return "open during the change";
    case pbNarrowed:
        return "open and narrowed by typing during the change";
    case pbNarrowedOnce:
        return "narrowed by typing, then closed";
    }
    return "";
}

template <class TItems>
void AddItem(TItems& Items, int Number)
{
    auto& item = Items.Add();
    item.Text().Add("Station " + std::to_string(Number));
    item.Text().Add(std::to_string(Number));
}

// A column drop-down (the grid or the multi-column kind) of two columns and Count items on a
// shown form, with item Chosen chosen.
template <class TDropDown>
struct TColumnsOnForm {
    plat::TForm* Form = new plat::TForm(plat::Application);
    TDropDown* DropDown = skelda::dropdowns::CreateDropDown<TDropDown>(Form);

    TColumnsOnForm(int Count, int Chosen, TPopupBefore Popup, plat::testing::UiTestEnvironment* Ui = nullptr)
    {
        Form->SetBounds(100, 100, 400, 300);
        DropDown->SetParent(Form);
        DropDown->SetBounds(10, 10, 200, 21);
        DropDown->SetDropDownHeight(300);
        for (const char* header : {"Station", "Number"})
            DropDown->GetColumns().Add().SetHeader(header);
        DropDown->BeginUpdate();
        for (int i = 0; i < Count; ++i)
            AddItem(DropDown->GetItems(), i);
        DropDown->EndUpdate();
        Form->Show();
        DropDown->SetFocus();
        DropDown->SetItemIndex(Chosen);
        if (Popup == pbNeverOpened)
            return;
        if (Popup >= pbNarrowed) {
            if constexpr (requires { DropDown->SetLookupMethod(skelda::grid::lmNarrowDown); })
                DropDown->SetLookupMethod(skelda::grid::lmNarrowDown);
        }
        DropDown->ShowDropDown();
        if (Popup >= pbNarrowed && Ui)
            Ui->Simulator().TypeText("Station 7");
        if (Popup == pbOpenedOnce || Popup == pbNarrowedOnce)
            DropDown->HideDropDown(true);
    }
    ~TColumnsOnForm() { delete Form; }
};

constexpr int RefillCount = 20000;

// Clear, then RefillCount items added between BeginUpdate and EndUpdate, as an application that
// refreshes its list does.
template <class TItems>
void ClearAndRefill(TItems& Items)
{
    Items.Clear();
    for (int i = 0; i < RefillCount; ++i)
        AddItem(Items, i);
}

void GridDropDownClearedAndRefilledWith20000(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    const auto popup = static_cast<TPopupBefore>(state.range(0));
    TColumnsOnForm<TCustomVezGridDropDown> fixture(RefillCount, RefillCount / 2, popup, &ui);
    TCustomVezGridDropDown& dropDown = *fixture.DropDown;
    for (auto _ : state) {
        dropDown.BeginUpdate();
        ClearAndRefill(dropDown.GetItems());
        dropDown.EndUpdate();
    }
    state.SetLabel(PopupLabel(popup));
    state.counters["items"] = dropDown.GetItems().Count();
    state.counters["chosen_item"] = dropDown.GetItemIndex();
}
BENCHMARK(GridDropDownClearedAndRefilledWith20000)
    ->DenseRange(pbNeverOpened, pbNarrowedOnce)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// What the user waits for next: the popup opened (F4) and closed (Escape) on the refilled list.
void GridDropDownOpenedAfterClearAndRefillWith20000(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    const auto popup = static_cast<TPopupBefore>(state.range(0));
    TColumnsOnForm<TCustomVezGridDropDown> fixture(RefillCount, RefillCount / 2, popup, &ui);
    TCustomVezGridDropDown& dropDown = *fixture.DropDown;
    if (dropDown.GetDroppedDown())
        ui.Simulator().KeyPress(plat::VK_ESCAPE);
    for (auto _ : state) {
        state.PauseTiming();
        dropDown.BeginUpdate();
        ClearAndRefill(dropDown.GetItems());
        dropDown.EndUpdate();
        ui.Clock().Advance(1000);
        state.ResumeTiming();
        ui.Simulator().KeyPress(plat::VK_F4);
        ui.Simulator().KeyPress(plat::VK_ESCAPE);
    }
    state.SetLabel(PopupLabel(popup));
}
BENCHMARK(GridDropDownOpenedAfterClearAndRefillWith20000)
    ->Arg(pbNeverOpened)
    ->Arg(pbNarrowedOnce)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void PlainCollectionClearedAndRefilledWith20000(benchmark::State& state)
{
    plat::TCollectionOf<TDropDownItem> items;
    for (auto _ : state)
        ClearAndRefill(items);
    state.counters["items"] = items.Count();
}
BENCHMARK(PlainCollectionClearedAndRefilledWith20000)->Iterations(2)->Unit(benchmark::kMillisecond);

constexpr int PruneCount = 100000;
constexpr int Deletions = 1000;

// Deletions items deleted one by one from the middle, each telling the choice (item 75,000)
// where its item went; put back, untimed, for the next round.
template <class TItems>
void TimeDeletionsFromTheMiddle(benchmark::State& state, TItems& Items)
{
    for (auto _ : state) {
        for (int i = 0; i < Deletions; ++i)
            Items.Delete(Items.Count() / 2);
        state.PauseTiming();
        for (int i = 0; i < Deletions; ++i)
            Items.Insert(Items.Count() / 2).Text().Add("Station");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Deletions);
}

void GridDropDownItemsDeletedFromTheMiddleOf100000(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    const auto popup = static_cast<TPopupBefore>(state.range(0));
    TColumnsOnForm<TCustomVezGridDropDown> fixture(PruneCount, 75000, popup, &ui);
    TimeDeletionsFromTheMiddle(state, fixture.DropDown->GetItems());
    state.SetLabel(PopupLabel(popup));
    state.counters["chosen_item"] = fixture.DropDown->GetItemIndex();
}
BENCHMARK(GridDropDownItemsDeletedFromTheMiddleOf100000)
    ->DenseRange(pbNeverOpened, pbNarrowedOnce)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void MultiColumnItemsDeletedFromTheMiddleOf100000(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    TColumnsOnForm<TVezMultiColumnDropDown> fixture(PruneCount, 75000, pbNeverOpened);
    TimeDeletionsFromTheMiddle(state, fixture.DropDown->GetItems());
    state.counters["chosen_item"] = fixture.DropDown->GetItemIndex();
}
BENCHMARK(MultiColumnItemsDeletedFromTheMiddleOf100000)->Iterations(3)->Unit(benchmark::kMillisecond);

void PlainCollectionDeletedFromTheMiddleOf100000(benchmark::State& state)
{
    plat::TCollectionOf<TDropDownItem> items;
    for (int i = 0; i < PruneCount; ++i)
        AddItem(items, i);
    TimeDeletionsFromTheMiddle(state, items);
}
BENCHMARK(PlainCollectionDeletedFromTheMiddleOf100000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace dropdown_bench_items
