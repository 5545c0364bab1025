// The search footer: one keystroke in its text box while the highlight button is down, on a
// shown grid of 100,000 rows of ten columns where one cell in a hundred holds the text. The
// keystroke removes the highlights of the text before, finds the first match and highlights
// every occurrence; the counters give the three steps timed on their own after it.

#include "bench/ElapsedTime.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/controls/TVezGridButton.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using skelda::grid::TVezEzuzorEvad;

constexpr int FooterRows = 100000;
constexpr int FooterCols = 10;

using Clock = std::chrono::steady_clock;

void BM_FooterKeystrokeWithHighlights(benchmark::State& State)
{
    auto* Form = new plat::TForm(plat::Application);
    Form->SetBounds(0, 0, 800, 600);
    auto* Grid = new TVezEzuzorEvad(Form);
    Grid->SetBounds(0, 0, 780, 560);
    Grid->SetColCount(FooterCols + 1);
    Grid->SetRowCount(FooterRows + 1);
    for (int Row = 1; Row <= FooterRows; ++Row)
        for (int Col = 1; Col <= FooterCols; ++Col) {
            const bool Match = (Row * FooterCols + Col) % 100 == 0;
            Grid->SetCells(Col, Row, (Match ? "row needle " : "row hay ") + std::to_string(Row));
        }
    Grid->SetParent(Form);
    Form->Show();
    Grid->SearchFooter().SetVisible(true);
    skelda::grid::TSearchPanel& Panel = *Grid->SearchPanel();
    Panel.HiliteButton()->SetDown(true);
    // The text before the keystroke, already highlighted.
    Panel.EditControl()->SetText("needl");

    for (auto _ : State)
        Panel.EditControl()->SetText("needle");

    Clock::time_point Start = Clock::now();
    Grid->UnHilightInGrid(false);
    State.counters["unhighlight_ms"] = skelda::bench::MillisecondsSince(Start);
    Start = Clock::now();
    benchmark::DoNotOptimize(Grid->Find({-1, -1}, "needle", {}));
    State.counters["find_ms"] = skelda::bench::MillisecondsSince(Start);
    Start = Clock::now();
    Grid->HilightInGrid(false, false, "needle");
    State.counters["highlight_ms"] = skelda::bench::MillisecondsSince(Start);
    delete Form;
}

}  // namespace

BENCHMARK(BM_FooterKeystrokeWithHighlights)->Iterations(1)->Unit(benchmark::kMillisecond);
