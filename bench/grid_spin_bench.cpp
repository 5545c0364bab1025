// A held spin button's cost per repeat: one tick of the repeat timer on a spin edit's up button
// (the click steps the value, which rewrites the text) with the repaint it asks for, rendered.

#include "HeadlessBenchMain.h"

#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVeeSpinEdit.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace skelda::grid;

void HeldRepeatTick(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    auto* form = new plat::TForm(plat::Application);
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    auto* edit = new TVeeSpinEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 120, 24);
    edit->SetMaxValue(0);
    form->Show();
    TVezTimerSpeedButton& up = edit->Button().UpButton();
    ui.Simulator().MouseDown(up, {3, 3});
    ui.Clock().Advance(static_cast<int>(TVezTimerSpeedButton::FirstRepeatMs));
    for (auto _ : state) {
        ui.Clock().Advance(static_cast<int>(TVezTimerSpeedButton::RepeatMs));
        benchmark::DoNotOptimize(plat::RenderControl(*edit));
    }
    ui.Simulator().MouseUp(up, {3, 3});
    state.counters["value"] = edit->GetValue();
    delete form;
}
BENCHMARK(HeldRepeatTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
