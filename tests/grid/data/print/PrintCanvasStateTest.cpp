#include "grid/data/print/PrintCanvasState.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

// On a printer's canvas a font height in tenths of a millimetre must come back exactly, however
// far the device's resolution lies from the screen's.
TEST(PrintCanvasStateTest, FontHeightsComeBackExactlyAtAPrintersResolution)
{
    for (const int dpi : {96, 300, 600, 1200}) {
        plat::testing::TRecordingCanvas canvas(200, 200, dpi);
        canvas.SetMapMode(plat::MM_LOMETRIC);
        canvas.Font().SetHeight(-35);
        {
            TPrintToolsGuard guard(canvas);
            canvas.Font().SetHeight(-70);
        }
        EXPECT_EQ(-35, canvas.Font().GetHeight()) << dpi << " dpi, tools guard";
        {
            TPixelDrawing pixels(canvas, plat::TRect{0, 0, 100, -100});
        }
        EXPECT_EQ(-35, canvas.Font().GetHeight()) << dpi << " dpi, pixel drawing";
        EXPECT_EQ(plat::MM_LOMETRIC, canvas.GetMapMode());
    }
}

}  // namespace
}  // namespace skelda::grid
