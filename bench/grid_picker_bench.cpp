// The date-time picker's calendar: dropped down at a date and drawn, then closed, as a user opens
// it (target: well under a frame, 16 ms).

#include "HeadlessBenchMain.h"

#include "grid/editing/controls/TVezDateTimePicker.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace skelda::grid;

void CalendarDropAndDraw(benchmark::State& state)
{
    plat::testing::UiTestEnvironment ui;
    auto* form = new plat::TForm(plat::Application);
    form->SetBounds(0, 0, 400, 300);
    auto* picker = new TVezDateTimePicker(form);
    picker->SetParent(form);
    picker->SetBounds(10, 10, 220, 24);
    picker->SetCalendarStyle(plat::MCS_WEEKNUMBERS);
    form->Show();
    int day = 0;
    for (auto _ : state) {
        picker->SetDate(plat::EncodeDate(2024, 1 + day % 12, 1 + day % 28));
        ++day;
        picker->DropDown();
        QWidget* calendar = QApplication::activePopupWidget();
        benchmark::DoNotOptimize(calendar->grab());
        picker->CloseUp();
    }
    delete form;
}
BENCHMARK(CalendarDropAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return skelda::bench::RunHeadlessBenchmarks(argc, argv);
}
