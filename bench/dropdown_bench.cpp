// What a user waits for in a drop-down: the popup with both bars opened and painted, and a digit
// typed into a long money value, which regroups the whole value on every key. Each should stay
// well under one frame (16 ms).

#include "HeadlessBenchMain.h"

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/testing/UiTestEnvironment.h"

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
