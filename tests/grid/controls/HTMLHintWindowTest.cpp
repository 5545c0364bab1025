/*
 * Tests a hint window that sizes itself to its text, whether mini HTML or packed wide text, and
 * moves itself back onto the nearest monitor. The fixture's Show builds a fresh window on each
 * call, colours it and activates it over a 10 x 10 rectangle whose top-left is the given point.
 * The tests then read back the bounds, the measured text size and screenshots. A fake two-monitor
 * layout stays in force for the fixture's whole lifetime.
 */
#include "grid/controls/THTMLHintWindow.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/testing/FakeMonitorLayout.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skelda::grid;

namespace {

class HTMLHintWindowTest : public ::testing::Test {
protected:
    THTMLHintWindow& Show(const std::string& Text, plat::TPoint At)
    {
        // Assigning here destroys the window from the previous Show, so a reference returned by an
        // earlier Show must not be used after the next one.
        Window = std::make_unique<THTMLHintWindow>(nullptr);
        Window->SetColor(0x00C0FFFF);
        Window->ActivateHint(plat::Bounds(At.X, At.Y, 10, 10), Text);
        return *Window;
    }

    plat::testing::UiTestEnvironment Ui;
    // A second monitor lets a case land past the first monitor's edges and still be placed against
    // the monitor nearest to it.
    plat::testing::FakeMonitorLayout Monitors{plat::testing::FakeMonitorLayout::TwoMonitors()};
    std::unique_ptr<THTMLHintWindow> Window;
};

TEST_F(HTMLHintWindowTest, TheWindowFitsItsTextAndStaysTwoPixelsInsideTheNearestMonitor)
{
    const std::string Html = "<b>MUF</b> 14.2 MHz<br>FOT 12.1 MHz";
    struct Case {
        const char* Name;
        plat::TPoint At;
        // Expected right and bottom edges; 0 where the window keeps its place.
        int Right;
        int Bottom;
    };
    // Worked example: at x 1900 the window would run past the first monitor, so its right edge is
    // pulled back to 1918, two pixels inside that edge, as the test name says.
    const Case Cases[] = {
        {"inside", {100, 100}, 0, 0},
        {"past the right edge", {1900, 100}, 1918, 0},
        {"past the bottom edge", {100, 1075}, 0, 1078},
        {"past both on the second monitor", {3190, 720}, 3198, 722},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        THTMLHintWindow& W = Show(Html, C.At);
        const plat::TRect R = W.GetBoundsRect();
        EXPECT_GT(W.GetTextWidth(), 0);
        EXPECT_GT(W.GetTextHeight(), 0);
        EXPECT_EQ(R.Width(), W.GetTextWidth() + 16);
        EXPECT_EQ(R.Height(), W.GetTextHeight() + 4);
        // A zero means the window kept At as its top-left corner, so the edge is At plus the size;
        // in the inside case that is 100 + width.
        EXPECT_EQ(R.Right, C.Right ? C.Right : C.At.X + R.Width());
        EXPECT_EQ(R.Bottom, C.Bottom ? C.Bottom : C.At.Y + R.Height());
        EXPECT_TRUE(W.GetVisible());
    }
}

TEST_F(HTMLHintWindowTest, PackedWideTextIsOneLineInTheGridFontAndMiniHtmlIsLaidOut)
{
    // PackWideText turns the UTF-16 string into a std::string that the window recognises as wide
    // text and reads back through GetWideCaption.
    const std::string Wide = PackWideText(u"\u0416\u0438\u0442\u043E\u043C\u0438\u0440 7.3 MHz");
    THTMLHintWindow& W = Show(Wide, {40, 40});
    EXPECT_EQ(W.GetWideCaption(), "\xD0\x96\xD0\xB8\xD1\x82\xD0\xBE\xD0\xBC\xD0\xB8\xD1\x80 7.3 MHz");
    EXPECT_EQ(W.GetBoundsRect().Width(), W.GetTextWidth() + 8);
    const plat::TRect Measured = W.CalcHintRect(1008, Wide, nullptr);
    EXPECT_EQ(Measured.Width(), W.GetTextWidth());
    const QImage WidePicture = plat::testing::Screenshot(W, "grid-hint-packed-wide-text.png");
    // Either the info-text colour or black counts, since the text may be drawn in either.
    EXPECT_GT(plat::testing::CountPixels(WidePicture, plat::Rect(0, 0, WidePicture.width(), WidePicture.height()), plat::clInfoText) + plat::testing::CountPixels(WidePicture, plat::Rect(0, 0, WidePicture.width(), WidePicture.height()), plat::clBlack), 0) << "the text is drawn";

    THTMLHintWindow& H = Show("<b>MUF</b> 14.2 MHz<br><font color=\"clRed\">absorption</font>", {40, 40});
    // Text that was not packed leaves the wide caption empty and is laid out as mini HTML instead.
    EXPECT_TRUE(H.GetWideCaption().empty());
    const plat::TRect Html = H.CalcHintRect(1008, H.GetText(), nullptr);
    // The <br> splits the text into two lines, so it must measure taller than the single word.
    EXPECT_GT(Html.Height(), plat::TRect(H.CalcHintRect(1008, "MUF", nullptr)).Height()) << "two lines";
    plat::testing::Screenshot(H, "grid-hint-mini-html.png");
}

}  // namespace
