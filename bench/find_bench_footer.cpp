// The search footer: one keystroke typed into its focused text box while the highlight button is
// down, default settings otherwise, on a shown grid of 100,000 rows of ten columns where one cell
// in a hundred holds the text. The key turns "needl" into "needle": the highlights of the text
// before come off, the first match is found and every occurrence is highlighted. Between rounds
// Backspace (untimed) puts the text before back.
//
// Beside it, in the same round, the plainest fast code for the same job over the same texts held
// in a std::vector<std::string>: one pass that takes the "<hi>" tags out of the texts holding a
// "<", and one that wraps every occurrence of the new text, ASCII letters folded inline, in them.
// It prints the grid's milliseconds, the loop's (plainMs), their ratio and the target (100 ms).

#include "bench/ElapsedTime.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/controls/TVezGridButton.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/UiTestEnvironment.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace {

using skelda::grid::TVezEzuzorEvad;

constexpr int FooterRows = 100000;
constexpr int FooterCols = 10;
constexpr double TargetMs = 100;

using Clock = std::chrono::steady_clock;

std::string FooterText(int Row, int Col)
{
    const bool Match = (Row * FooterCols + Col) % 100 == 0;
    return (Match ? "row needle " : "row hay ") + std::to_string(Row);
}

bool SameFolded(std::string_view Text, std::size_t At, std::string_view Upper)
{
    for (std::size_t K = 0; K < Upper.size(); ++K) {
        const auto Byte = static_cast<unsigned char>(Text[At + K]);
        if ((static_cast<unsigned>(Byte - 'a') < 26u ? Byte - ('a' - 'A') : Byte) != static_cast<unsigned char>(Upper[K]))
            return false;
    }
    return true;
}

// The texts with every "<hi>" and "</hi>" taken out.
void PlainUntag(std::vector<std::string>& Texts)
{
    for (std::string& Text : Texts) {
        if (Text.find('<') == std::string::npos)
            continue;
        std::string Kept;
        for (std::size_t I = 0; I < Text.size();) {
            const std::string_view Rest = std::string_view(Text).substr(I);
            const std::size_t Tag = Rest.starts_with("<hi>") ? 4 : Rest.starts_with("</hi>") ? 5 : 0;
            if (Tag == 0)
                Kept += Text[I];
            I += Tag == 0 ? 1 : Tag;
        }
        Text = std::move(Kept);
    }
}

// Every occurrence of Upper, in any case, wrapped in "<hi>" and "</hi>".
void PlainTag(std::vector<std::string>& Texts, std::string_view Upper)
{
    for (std::string& Text : Texts) {
        std::string Tagged;
        std::size_t Copied = 0;
        for (std::size_t I = 0; I + Upper.size() <= Text.size(); ++I) {
            if (!SameFolded(Text, I, Upper))
                continue;
            Tagged.append(Text, Copied, I - Copied).append("<hi>").append(Text, I, Upper.size()).append("</hi>");
            Copied = I + Upper.size();
            I = Copied - 1;
        }
        if (Copied == 0)
            continue;
        Tagged.append(Text, Copied);
        Text = std::move(Tagged);
    }
}

void BM_FooterKeystrokeWithHighlights(benchmark::State& State)
{
    plat::testing::UiTestEnvironment ui;
    auto* Form = new plat::TForm(plat::Application);
    Form->SetBounds(0, 0, 800, 600);
    auto* Grid = new TVezEzuzorEvad(Form);
    Grid->SetBounds(0, 0, 780, 560);
    Grid->SetColCount(FooterCols + 1);
    Grid->SetRowCount(FooterRows + 1);
    std::vector<std::string> Plain;
    Plain.reserve(static_cast<std::size_t>(FooterRows) * FooterCols);
    for (int Row = 1; Row <= FooterRows; ++Row)
        for (int Col = 1; Col <= FooterCols; ++Col) {
            Grid->SetCells(Col, Row, FooterText(Row, Col));
            Plain.push_back(FooterText(Row, Col));
        }
    Grid->SetParent(Form);
    Form->Show();
    Grid->SearchFooter().SetVisible(true);
    skelda::grid::TSearchPanel& Panel = *Grid->SearchPanel();
    Panel.HiliteButton()->SetDown(true);
    // The user moves into the text box and types the text before, which is highlighted.
    Grid->SetFocus();
    ui.Simulator().KeyPress('F', plat::TShiftState{plat::ssCtrl});
    ui.Simulator().TypeText("needl");
    PlainTag(Plain, "NEEDL");

    double GridMs = 0;
    double PlainMs = 0;
    for (auto _ : State) {
        auto Start = Clock::now();
        ui.Simulator().TypeText("e");
        const double Taken = skelda::bench::SecondsSince(Start);
        Start = Clock::now();
        PlainUntag(Plain);
        PlainTag(Plain, "NEEDLE");
        PlainMs += skelda::bench::MillisecondsSince(Start);
        GridMs += Taken * 1e3;
        State.SetIterationTime(Taken);
        State.PauseTiming();
        ui.Simulator().KeyPress(plat::VK_BACK);
        PlainUntag(Plain);
        PlainTag(Plain, "NEEDL");
        State.ResumeTiming();
    }
    if (Panel.SearchText() != "needl" || Grid->GetCells(10, 9).find("<hi>needl</hi>") == std::string::npos)
        State.SkipWithError("the keystrokes did not reach the footer");
    const double Rounds = static_cast<double>(State.iterations());
    State.counters["keystrokeMs"] = GridMs / Rounds;
    State.counters["plainMs"] = PlainMs / Rounds;
    State.counters["ratio"] = GridMs / PlainMs;
    State.counters["targetMs"] = TargetMs;
    delete Form;
}

}  // namespace

BENCHMARK(BM_FooterKeystrokeWithHighlights)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
