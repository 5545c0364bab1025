/*
 * Tests DrawScrollBarFace by drawing onto a recording canvas and checking the calls it logs: two
 * DrawFrameControl arrow buttons, one FillRect for the track, and a third DrawFrameControl for the
 * thumb when one is expected. FrameControlCall builds the logged text of an expected call, so each
 * case compares plain strings. A pixel check confirms nothing outside the bar's rectangle changes,
 * and the last test saves an enlarged sheet of varied bars for a person to look at.
 */
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/ScrollBarFace.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plat {
namespace {

// Builds the text the recording canvas logs for a DrawFrameControl call: the rectangle's left,
// top, right and bottom, then the type number, then the state text. For example, {0,17,17,27} with
// state "$0010" gives "DrawFrameControl(0,17,17,27,<type>,$0010)".
std::string FrameControlCall(const TRect& R, unsigned Type, const char* State)
{
    return "DrawFrameControl(" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) +
           "," + std::to_string(R.Bottom) + "," + std::to_string(Type) + "," + State + ")";
}

TEST(ScrollBarFace, ThumbLengthAndPlace)
{
    // Both bars are 17 pixels thick with a track of 100 pixels between 17-pixel buttons.
    const TRect upright{0, 0, 17, 134};
    const TRect lying{0, 0, 134, 17};
    // The thumb length is the page's share of the 100-pixel track, and its offset is the share of
    // the reachable positions. With range 0..99 and page 10, the thumb is 10 pixels long and 90
    // positions are reachable, so position 45 puts it at 17+45=62. Positions past either end
    // clamp. Page 0 with range 0..100 expects an 8-pixel thumb at 17+92*50/100=63. No thumb is
    // expected for an empty range, a page covering the whole range, or a disabled bar.
    const struct {
        bool Vertical;
        int Min, Max, Position, PageSize;
        bool Enabled;
        std::optional<TRect> Thumb;
    } cases[] = {
        {true, 0, 99, 0, 10, true, TRect{0, 17, 17, 27}},
        {true, 0, 99, 45, 10, true, TRect{0, 62, 17, 72}},
        {true, 0, 99, 90, 10, true, TRect{0, 107, 17, 117}},
        {true, 0, 99, 500, 10, true, TRect{0, 107, 17, 117}},
        {true, 0, 99, -5, 10, true, TRect{0, 17, 17, 27}},
        {true, -50, 49, -5, 10, true, TRect{0, 62, 17, 72}},
        {true, 0, 99, 25, 50, true, TRect{0, 42, 17, 92}},
        {true, 0, 99, 1, 99, true, TRect{0, 18, 17, 117}},
        {true, 0, 100, 50, 0, true, TRect{0, 63, 17, 71}},
        {false, 0, 99, 45, 10, true, TRect{62, 0, 72, 17}},
        {true, 10, 10, 10, 0, true, std::nullopt},
        {true, 0, 99, 0, 100, true, std::nullopt},
        {true, 0, 99, 45, 10, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Min) + ".." + std::to_string(c.Max) + " at " + std::to_string(c.Position) +
                     " page " + std::to_string(c.PageSize) + (c.Vertical ? "" : " lying") + (c.Enabled ? "" : " off"));
        testing::TRecordingCanvas canvas(150, 150);
        const TRect r = c.Vertical ? upright : lying;
        DrawScrollBarFace(canvas, r, c.Vertical, c.Min, c.Max, c.Position, c.PageSize, c.Enabled);
        const auto controls = canvas.CallsOf("DrawFrameControl");
        // Checked first so that the arrow calls exist even if the exact count below fails.
        ASSERT_GE(controls.size(), 2u);
        ASSERT_EQ(controls.size(), c.Thumb ? 3u : 2u);
        if (c.Thumb) {
            // The thumb is the third frame control, after both arrows.
            EXPECT_EQ(controls[2], FrameControlCall(*c.Thumb, DFC_BUTTON, "$0010"));
        }
        const auto tracks = canvas.CallsOf("FillRect");
        ASSERT_EQ(tracks.size(), 1u);
        // A position of 0 means the logged call begins with the track rectangle. Any arguments
        // after it are allowed.
        EXPECT_EQ(tracks[0].find(c.Vertical ? "FillRect(0,17,17,117)" : "FillRect(17,0,117,17)"), 0u) << tracks[0];
    }
}

TEST(ScrollBarFace, ArrowsAtBothEndsGreyedWhenDisabledAndNothingOutside)
{
    const struct {
        TRect R;
        bool Vertical, Enabled;
        std::vector<std::string> Arrows;
    } cases[] = {
        {{5, 5, 22, 105}, true, true,
         {FrameControlCall({5, 5, 22, 22}, DFC_SCROLL, "$0000"), FrameControlCall({5, 88, 22, 105}, DFC_SCROLL, "$0001")}},
        {{5, 5, 105, 22}, false, false,
         {FrameControlCall({5, 5, 22, 22}, DFC_SCROLL, "$0102"), FrameControlCall({88, 5, 105, 22}, DFC_SCROLL, "$0103")}},
        // Too short for whole buttons: each takes half, and there is no track.
        {{5, 5, 22, 25}, true, true,
         {FrameControlCall({5, 5, 22, 15}, DFC_SCROLL, "$0000"), FrameControlCall({5, 15, 22, 25}, DFC_SCROLL, "$0001")}},
    };
    for (const auto& c : cases) {
        testing::TRecordingCanvas canvas(120, 120);
        // Fills the canvas with fuchsia, keeps a copy of the image, and then clears the log so
        // this setup FillRect is not counted with the bar's calls.
        canvas.Brush().SetColor(clFuchsia);
        canvas.FillRect({0, 0, 120, 120});
        const QImage before = canvas.Image().copy();
        canvas.ClearCalls();
        DrawScrollBarFace(canvas, c.R, c.Vertical, 0, 99, 30, 10, c.Enabled);
        // A thumb is added only when the bar is enabled and tall enough to have a track. The
        // 20-pixel bar ending at 25 splits into two 10-pixel buttons with no track left between
        // them.
        EXPECT_EQ(canvas.CallsOf("DrawFrameControl").size(), c.Arrows.size() + (c.Enabled && c.R.Bottom > 25 ? 1 : 0));
        for (std::size_t i = 0; i < c.Arrows.size(); ++i)
            EXPECT_EQ(canvas.CallsOf("DrawFrameControl")[i], c.Arrows[i]);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (!c.R.Contains({x, y})) {
                    // Every pixel outside the bar must still match the fuchsia copy.
                    ASSERT_EQ(canvas.Image().pixel(x, y), before.pixel(x, y)) << x << "," << y;
                }
    }
}

TEST(ScrollBarFace, SheetForTheEye)
{
    testing::TRecordingCanvas canvas(200, 140);
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect({0, 0, 200, 140});
    DrawScrollBarFace(canvas, {5, 5, 22, 135}, true, 0, 99, 0, 10, true);
    DrawScrollBarFace(canvas, {30, 5, 47, 135}, true, 0, 99, 45, 30, true);
    DrawScrollBarFace(canvas, {55, 5, 72, 135}, true, 0, 100, 100, 0, true);
    DrawScrollBarFace(canvas, {80, 5, 97, 135}, true, 0, 99, 45, 10, false);
    DrawScrollBarFace(canvas, {105, 5, 195, 22}, false, 0, 99, 60, 25, true);
    DrawScrollBarFace(canvas, {105, 30, 195, 47}, false, 0, 10, 0, 20, true);
    // The image is scaled by 3 so that single pixels can be seen. Only the save itself is
    // asserted.
    const QImage large = canvas.Image().scaled(canvas.Image().size() * 3);
    ASSERT_TRUE(large.save(QString::fromStdString(testing::ArtifactPath("scroll-bar-faces.png"))));
}

}  // namespace
}  // namespace plat
