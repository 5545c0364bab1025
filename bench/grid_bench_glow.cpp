// The glow around an edited cell as the grid builds it each time it shows the focus window: the
// blurred grey mask and its merge with the glow colour. The blur convolves only the bands along
// the edges, so a wide cell should cost what a narrow one costs.

#include "foundation/drawing/FocusGlow.h"
#include "foundation/drawing/TGridAlphaMask.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int GlowCellHeightPx = 22;

void BM_FocusGlow(benchmark::State& State)
{
    const int CellWidthPx = static_cast<int>(State.range(0));
    for (auto _ : State) {
        skelda::foundation::TGridAlphaMask Glow;
        skelda::foundation::CreateFocusGlow(Glow, CellWidthPx, GlowCellHeightPx);
        benchmark::DoNotOptimize(Glow.ScanLine(0));
    }
}
BENCHMARK(BM_FocusGlow)->Arg(50)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
