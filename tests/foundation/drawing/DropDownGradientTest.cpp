// The drop-downs' banded gradient: where each band starts, how long it is and which colour it
// shows, measured on a pixel surface.

#include "foundation/drawing/DropDownGradient.h"

#include "tests/foundation/drawing/DrawingProbes.h"

#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

namespace skelda::foundation {
namespace {

using plat::testing::CountPixels;
using testing::RunsAlong;
using testing::TColorRuns;

constexpr plat::TColor kBackground = 0x00FF00;

void Clear(plat::testing::TRecordingCanvas& Canvas)
{
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(kBackground);
    Canvas.FillRect({0, 0, 40, 40});
    Canvas.ClearCalls();
}

// Eleven pixels less the far one make ten, in four bands of 2.5: bands start at 0, 2, 5 and 8
// (halves go to even), each round(2.5) + 1 = 3 long, so a band covers its neighbour's first
// pixel; the last reaches the far edge. Blue steps by 2.5 and rounds the same way.
TEST(DropDownGradient, BandsStepByRealSizesRoundedHalfToEven)
{
    const plat::TColor from = plat::RGB(0, 0, 0), to = plat::RGB(200, 100, 10);
    const TColorRuns expected = {{plat::RGB(0, 0, 0), 2},
                                 {plat::RGB(50, 25, 2), 3},
                                 {plat::RGB(100, 50, 5), 3},
                                 {plat::RGB(150, 75, 8), 3}};
    for (const bool horizontal : {false, true}) {
        plat::testing::TRecordingCanvas canvas(40, 40);
        Clear(canvas);
        const plat::TRect rect = horizontal ? plat::TRect{5, 3, 16, 7} : plat::TRect{5, 3, 9, 14};
        DrawDropDownGradient(canvas, from, to, horizontal, rect, 4);
        const plat::TPoint step = horizontal ? plat::TPoint{1, 0} : plat::TPoint{0, 1};
        EXPECT_EQ(RunsAlong(canvas.Image(), {5, 3}, step, 11), expected) << "horizontal " << horizontal;
        EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 40, 40}, kBackground), 40 * 40 - 44)
            << "horizontal " << horizontal;
    }
}

// Whatever the rounding of the band size, every pixel of the rectangle is painted and none
// outside it: the last band ends at the far edge, no band passes it.
TEST(DropDownGradient, BandsCoverExactlyTheRectangle)
{
    for (int extentPx = 1; extentPx <= 24; ++extentPx) {
        for (int bands = 1; bands <= 30; ++bands) {
            plat::testing::TRecordingCanvas canvas(40, 40);
            Clear(canvas);
            const plat::TRect rect{2, 3, 2 + extentPx, 8};
            DrawDropDownGradient(canvas, 0x000080, 0x800000, true, rect, bands);
            EXPECT_EQ(CountPixels(canvas.Image(), rect, kBackground), 0) << extentPx << " px, " << bands << " bands";
            EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 40, 40}, kBackground), 40 * 40 - rect.Width() * rect.Height())
                << extentPx << " px, " << bands << " bands";
        }
    }
}

TEST(DropDownGradient, MissingAndSystemColours)
{
    const plat::TColor face = plat::ColorToRGB(plat::clBtnFace);
    const struct Case {
        plat::TColor From, To;
        plat::TColor Shown;  // kBackground: nothing drawn
    } cases[] = {
        {plat::clNone, 0x0000FF, 0x0000FF},
        {0xFF0000, plat::clNone, 0xFF0000},
        {plat::clNone, plat::clNone, kBackground},
        {plat::clBtnFace, plat::clBtnFace, face},
    };
    for (const Case& c : cases) {
        plat::testing::TRecordingCanvas canvas(40, 40);
        Clear(canvas);
        DrawDropDownGradient(canvas, c.From, c.To, false, {0, 0, 10, 10}, 16);
        EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 10, 10}, c.Shown), 100) << std::hex << c.From << " " << c.To;
    }
}

}  // namespace
}  // namespace skelda::foundation
