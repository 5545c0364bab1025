// A list box filled with 100,000 short lines, one Add at a time as the grid fills its filter
// list, then shown and painted: a drop-down of a column's distinct values must open at once,
// under 100 ms. The check list box adds a mark on every other line. The counters split the time
// into filling and showing.

#include "HeadlessBenchMain.h"

#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/controls/standard/TCheckListBox.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/core/TStrings.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 100000;

std::vector<std::string> ShortLines()
{
    std::vector<std::string> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        lines.push_back("value " + std::to_string(i * 7 % kLines));
    return lines;
}

// Fill runs between the list's Clear and its painting; the list is hidden until it is full.
template <typename List, typename Fill>
void FillAndShow(benchmark::State& state, Fill&& FillLines)
{
    plat::testing::UiTestEnvironment ui;
    const std::vector<std::string> lines = ShortLines();
    auto* form = new plat::TForm(plat::Application);
    form->SetBounds(0, 0, 300, 400);
    auto* list = new List(form);
    list->SetBounds(10, 10, 200, 300);
    list->SetParent(form);
    list->SetVisible(false);
    form->Show();
    // Qt loads fonts and styles on the first painting; the program has painted long before.
    list->Items().Add("warm-up");
    benchmark::DoNotOptimize(plat::RenderControl(*list));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        list->SetVisible(false);
        list->Clear();
        FillLines(*list, lines);
        const Clock::time_point filled = Clock::now();
        list->SetItemIndex(kLines / 2);
        list->SetVisible(true);
        benchmark::DoNotOptimize(plat::RenderControl(*list));
        const Clock::time_point shown = Clock::now();
        state.counters["fill_ms"] = std::chrono::duration<double, std::milli>(filled - start).count();
        state.counters["show_ms"] = std::chrono::duration<double, std::milli>(shown - filled).count();
    }
    delete form;
}

void ListBoxFillAndShow(benchmark::State& state)
{
    FillAndShow<plat::TListBox>(state, [](plat::TListBox& list, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            list.Items().Add(line);
    });
}
BENCHMARK(ListBoxFillAndShow)->Unit(benchmark::kMillisecond)->Iterations(1);

void CheckListBoxFillAndShow(benchmark::State& state)
{
    FillAndShow<plat::TCheckListBox>(state, [](plat::TCheckListBox& list, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            list.Items().Add(line);
        for (int i = 0; i < kLines; i += 2)
            list.SetChecked(i, true);
    });
}
BENCHMARK(CheckListBoxFillAndShow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
