/*
 * Draws progress bars, pies, range indicators and the XP-style bar onto recording canvases. Each
 * is checked by pixel runs along a line, pixel counts, and the calls the canvas logged.
 * TGroundCanvas paints the whole surface silver and clears the log. Any pixel a routine changes
 * outside its rectangle then shows in ChangedOutside, and CallsOf sees only that routine's calls.
 * Several tests also check what a routine leaves on the canvas, such as the brush colour or font
 * orientation. The last test lays every kind out on a sheet saved for a person to look at.
 */
#include "foundation/drawing/ProgressDrawing.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/SaveImageOnFailure.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/foundation/drawing/DrawingProbes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace skelda::foundation {
namespace {

using plat::testing::PixelAt;
using testing::ChangedOutside;
using testing::RunsAlong;
using testing::TColorRuns;

// Silver differs from every fill, frame, text and back colour the tests expect, so runs can tell
// ground from drawing.
constexpr plat::TColor kGround = plat::clSilver;

// A canvas painted in one colour, so that whatever a routine draws outside its rectangle shows.
struct TGroundCanvas : plat::testing::TRecordingCanvas {
    TGroundCanvas(int WidthPx = 140, int HeightPx = 60) : TRecordingCanvas(WidthPx, HeightPx)
    {
        Brush().SetColor(kGround);
        FillRect({0, 0, WidthPx, HeightPx});
        // Drops the FillRect above, so the log starts empty for the routine under test.
        ClearCalls();
    }
};

TEST(ProgressBar, TextAndFilledPartFollowValueRangeAndFormat)
{
    constexpr plat::TColor fill = plat::clNavy;
    constexpr plat::TColor rest = plat::clYellow;
    constexpr plat::TColor frame = plat::clRed;
    constexpr plat::TColor cell = plat::clWhite;
    // With margins of 2 the bar is 100 pixels wide and both frames stay inside R.
    const plat::TRect r{10, 10, 114, 34};
    const plat::TRect bar{12, 12, 112, 32};
    // Value 150 of 0..100 fills all 100 pixels while the text shows 150%, and a minimum equal to
    // the maximum fills none. 30 of 0..60 fills 50, "%d" writes 2.5 as 2, and "%s" or two numbers
    // fall back to the percent. NaN counts as 0.
    const struct {
        double Value;
        int Minimum, Maximum;
        const char* Format;
        const char* Text;
        int FilledPx;
    } cases[] = {
        {150, 0, 100, "%d", "150", 100},
        {41, 0, 100, "", "41%", 41},
        {150, 0, 100, "", "150%", 100},
        {-20, 0, 100, "", "-20%", 0},
        {60, 50, 50, "%d", "60", 0},
        {30, 0, 60, "%.1f", "30.0", 50},
        {2.5, 0, 10, "%d of 10", "2 of 10", 25},
        {30, 0, 60, "%s", "30%", 50},
        {30, 0, 60, "%d %d", "30%", 50},
        {std::numeric_limits<double>::quiet_NaN(), 0, 100, "", "0%", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format + std::string(" ") + c.Text);
        TGroundCanvas canvas;
        // Saves the image under the case text if any expectation fails.
        plat::testing::SaveImageOnFailure keep{canvas.Image(), c.Text};
        const QImage before = canvas.Image().copy();
        // Set before drawing: the outer corner pixel of R and the brush afterwards must both still
        // be this colour.
        canvas.Brush().SetColor(cell);
        DrawProgressBar(canvas, r, fill, plat::clWhite, rest, plat::clBlack, c.Value, 2, 2, c.Minimum, c.Maximum,
                        c.Format, frame, false);

        TColorRuns expected;
        if (c.FilledPx > 0)
            expected.push_back({fill, c.FilledPx});
        // Zero-length runs are left out, since RunsAlong never produces them.
        if (c.FilledPx < bar.Width())
            expected.push_back({rest, bar.Width() - c.FilledPx});
        EXPECT_EQ(RunsAlong(canvas.Image(), {bar.Left, bar.Top}, {1, 0}, bar.Width()), expected);
        const auto texts = canvas.CallsOf("TextRect");
        // Two TextRect calls, one over each part of the bar, and both must carry the same text.
        ASSERT_EQ(texts.size(), 2u);
        for (const std::string& call : texts)
            EXPECT_NE(call.find('"' + std::string(c.Text) + '"'), std::string::npos) << call;
        // The frame colour one pixel in from R's corner and the cell colour on the corner itself:
        // an outer ring in the brush colour with the frame inside it.
        EXPECT_EQ(PixelAt(canvas.Image(), r.Left + 1, r.Top + 1), frame);
        EXPECT_EQ(PixelAt(canvas.Image(), r.Left, r.Top), cell);
        EXPECT_EQ(canvas.Brush().GetColor(), cell);
        EXPECT_EQ(ChangedOutside(before, canvas.Image(), r), 0);
    }
}

TEST(ProgressBar, TextTakesTheFillColoursOverTheBarAndTheRestColoursBeyond)
{
    plat::testing::TRecordingCanvas canvas(140, 60);
    DrawProgressBar(canvas, {10, 10, 114, 34}, plat::clNavy, plat::clLime, plat::clYellow, plat::clRed, 41, 2, 2, 0,
                    100, "", plat::clNone, false);
    const auto texts = canvas.CallsOf("TextRect");
    ASSERT_EQ(texts.size(), 2u);
    // The text is split where the fill ends. 41 pixels from 12 reach 53, so the first call covers
    // 12..53 in lime, the fill's text colour, and the second 53..112 in red, the rest's.
    EXPECT_EQ(texts[0].find("TextRect(12,12,53,32,"), 0u) << texts[0];
    EXPECT_NE(texts[0].find(plat::RecordedColor(plat::clLime)), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1].find("TextRect(53,12,112,32,"), 0u) << texts[1];
    EXPECT_NE(texts[1].find(plat::RecordedColor(plat::clRed)), std::string::npos) << texts[1];
    // Without a frame colour only the outer ring in the cell's colour is drawn.
    EXPECT_EQ(canvas.CallsOf("FrameRect").size(), 1u);
}

// 41 pixels across at (10, 10), so the centre is a whole pixel at (30, 30).
constexpr plat::TRect kPie{10, 10, 51, 51};
constexpr int kPieCentre = 30;
constexpr plat::TColor kPieFill = plat::clBlue;

// Draws one pie on a fresh 60 × 60 silver canvas and fails the calling test if anything outside
// kPie changed. It returns a copy, since the canvas is gone on return.
QImage PieAt(int Percent)
{
    TGroundCanvas canvas(60, 60);
    const QImage before = canvas.Image().copy();
    DrawProgressPie(canvas, kPie, kPieFill, false, Percent);
    EXPECT_EQ(ChangedOutside(before, canvas.Image(), kPie), 0) << Percent;
    return canvas.Image().copy();
}

int FilledIn(const QImage& Image, const plat::TRect& Area)
{
    return plat::testing::CountPixels(Image, Area, kPieFill);
}

TEST(ProgressPie, AQuarterFillsExactlyTheUpperRightQuarter)
{
    const QImage pie = PieAt(25);
    plat::testing::SaveImageOnFailure keep{pie};
    // Nothing is filled left of column 30 or below row 30.
    EXPECT_EQ(FilledIn(pie, {kPie.Left, kPie.Top, kPieCentre, kPie.Bottom}), 0);
    EXPECT_EQ(FilledIn(pie, {kPie.Left, kPieCentre + 1, kPie.Right, kPie.Bottom}), 0);
    // Every pixel of the quarter well inside the ring is filled.
    const int c = kPieCentre;
    for (int y = c - 17; y < c; ++y) {
        for (int x = c + 1; x <= c + 17; ++x) {
            // Only points closer than 17 to the centre, short of the 20-pixel edge, so the edge's
            // outline and rounding are not judged.
            if ((x - c) * (x - c) + (y - c) * (y - c) < 17 * 17) {
                ASSERT_EQ(PixelAt(pie, x, y), kPieFill) << x << "," << y;
            }
        }
    }
    // The pixel at the top of the circle above the centre is expected in 0x808080, not the fill.
    EXPECT_EQ(PixelAt(pie, c, kPie.Top), plat::TColor(0x808080));
}

TEST(ProgressPie, SectorsGrowClockwiseFromTheTop)
{
    const int c = kPieCentre;
    // 9 pixels diagonally from the centre in each quarter, about 12.7 away, well inside the radius
    // of 20.
    const int far = 9;
    const struct {
        int Percent;
        bool UpperRight, LowerRight, LowerLeft, UpperLeft;
    } cases[] = {
        {-5, false, false, false, false}, {0, false, false, false, false}, {50, true, true, false, false},
        {75, true, true, true, false},    {100, true, true, true, true},    {150, true, true, true, true},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.Percent);
        const QImage pie = PieAt(p.Percent);
        EXPECT_EQ(PixelAt(pie, c + far, c - far) == kPieFill, p.UpperRight);
        EXPECT_EQ(PixelAt(pie, c + far, c + far) == kPieFill, p.LowerRight);
        EXPECT_EQ(PixelAt(pie, c - far, c + far) == kPieFill, p.LowerLeft);
        EXPECT_EQ(PixelAt(pie, c - far, c - far) == kPieFill, p.UpperLeft);
    }
}

TEST(ProgressPie, ATinySectorStillShows)
{
    const QImage pie = PieAt(1);
    // 1% must still fill some pixel of the upper-right quarter and none left of the centre.
    EXPECT_GT(FilledIn(pie, {kPieCentre, kPie.Top, kPie.Right, kPieCentre}), 0);
    EXPECT_EQ(FilledIn(pie, {kPie.Left, kPie.Top, kPieCentre, kPie.Bottom}), 0);
}

TEST(RangeIndicator, BarRunsFromTheMiddleByValueOverRange)
{
    constexpr plat::TColor pos = plat::clGreen;
    constexpr plat::TColor neg = plat::clRed;
    // Shrunk by 2: 96 pixels from 12, the middle at 60, so a range is 48 pixels.
    const plat::TRect r{10, 10, 110, 30};
    const struct {
        int Value, Range;
        // From and To bound the bar's x range, never outside 12..108.
        int From, To;
        plat::TColor Color;
    } cases[] = {
        {50, 100, 60, 84, pos},  {-50, 100, 36, 60, neg}, {300, 100, 60, 108, pos}, {-300, 100, 12, 60, neg},
        {0, 100, 60, 60, pos},   {1, 3, 60, 76, pos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Value) + "/" + std::to_string(c.Range));
        TGroundCanvas canvas;
        const QImage before = canvas.Image().copy();
        DrawRangeIndicator(canvas, r, c.Value, c.Range, pos, neg, false);
        TColorRuns expected;
        // Builds the expected ground, bar and ground runs, dropping empty ones and joining
        // neighbours of one colour; value 0 gives a single ground run of 96.
        for (const auto& [color, lengthPx] : TColorRuns{{kGround, c.From - 12}, {c.Color, c.To - c.From}, {kGround, 108 - c.To}})
            if (lengthPx > 0) {
                if (!expected.empty() && expected.back().first == color)
                    expected.back().second += lengthPx;
                else
                    expected.push_back({color, lengthPx});
            }
        EXPECT_EQ(RunsAlong(canvas.Image(), {12, 20}, {1, 0}, 96), expected);
        // Only the rectangle shrunk by 2 may change.
        EXPECT_EQ(ChangedOutside(before, canvas.Image(), plat::InflatedRect(r, -2, -2)), 0);
    }
}

TEST(RangeIndicator, NumberIsTheHeldValueAndNoRangeDrawsNothing)
{
    plat::testing::TRecordingCanvas canvas;
    DrawRangeIndicator(canvas, {10, 10, 110, 30}, -250, 100, plat::clGreen, plat::clRed, true);
    const auto texts = canvas.CallsOf("DrawText");
    ASSERT_EQ(texts.size(), 1u);
    // -250 is held at -100, the range's limit, and that held value is the number written.
    EXPECT_NE(texts[0].find("\"-100\""), std::string::npos) << texts[0];

    for (const int range : {0, -4}) {
        canvas.ClearCalls();
        DrawRangeIndicator(canvas, {10, 10, 110, 30}, 5, range, plat::clGreen, plat::clRed, true);
        // A range of 0 or below makes no canvas call at all.
        EXPECT_TRUE(canvas.Calls().empty()) << range;
    }
}

// Distinct flat colours per level, so each segment can be told by its pixels.
TProgressXPAppearance FlatLevels()
{
    // Each level has equal From and To colours, so gradients show one flat colour; levels change
    // at 70% and 90%.
    TProgressXPAppearance look;
    look.Level0Color = look.Level0ColorTo = plat::clLime;
    look.Level1Color = look.Level1ColorTo = plat::clYellow;
    look.Level2Color = look.Level2ColorTo = plat::clFuchsia;
    look.Level3Color = look.Level3ColorTo = plat::clRed;
    look.Level1Perc = 70;
    look.Level2Perc = 90;
    look.CompletionSmooth = true;
    look.BackColor = plat::clWhite;
    look.ShowBorder = true;
    look.BorderColor = plat::clBlack;
    return look;
}

TEST(ProgressXP, SegmentsByLevel)
{
    constexpr plat::TColor L0 = plat::clLime, L1 = plat::clYellow, L2 = plat::clFuchsia, L3 = plat::clRed;
    constexpr plat::TColor back = plat::clWhite;
    // 100 pixels inside the frame either way.
    const plat::TRect across{10, 10, 112, 22};
    const plat::TRect upright{10, 10, 22, 112};
    // Stacked draws one segment per level band, expected as 70 of level 0, 20 of level 1 and then
    // level 3. Unstacked fills in the one colour of the level reached: 75 gives level 1 and 95
    // level 2. Blocks match ProgressXPBlocks shifted one pixel, so 12% shows back 1, 7 filled, a
    // gap of 2 and 2 filled.
    const struct {
        bool Stacked, Smooth, Vertical;
        int Percent;
        TColorRuns Runs;
    } cases[] = {
        {true, true, false, 95, {{L0, 70}, {L1, 20}, {L3, 5}, {back, 5}}},
        {true, true, false, 100, {{L0, 70}, {L1, 20}, {L3, 10}}},
        {true, true, false, 80, {{L0, 70}, {L1, 10}, {back, 20}}},
        {true, true, false, 150, {{L0, 70}, {L1, 20}, {L3, 10}}},
        {true, true, true, 95, {{L0, 70}, {L1, 20}, {L3, 5}, {back, 5}}},
        {false, true, false, 50, {{L0, 50}, {back, 50}}},
        {false, true, false, 75, {{L1, 75}, {back, 25}}},
        {false, true, false, 95, {{L2, 95}, {back, 5}}},
        {false, true, false, 100, {{L3, 100}}},
        {false, true, false, -10, {{back, 100}}},
        {false, false, false, 12, {{back, 1}, {L0, 7}, {back, 2}, {L0, 2}, {back, 88}}},
        {false, false, true, 5, {{back, 1}, {L0, 4}, {back, 95}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Percent) + (c.Stacked ? " stacked" : "") + (c.Smooth ? "" : " blocks") +
                     (c.Vertical ? " vertical" : ""));
        TProgressXPAppearance look = FlatLevels();
        look.Stacked = c.Stacked;
        look.CompletionSmooth = c.Smooth;
        look.Vertical = c.Vertical;
        const plat::TRect r = c.Vertical ? upright : across;
        TGroundCanvas canvas(130, 130);
        plat::testing::SaveImageOnFailure keep{canvas.Image()};
        const QImage before = canvas.Image().copy();
        DrawProgressXP(canvas, r, c.Percent, look);
        // Along the middle of the bar from the first pixel inside the frame; upwards when upright.
        const TColorRuns runs = c.Vertical ? RunsAlong(canvas.Image(), {16, r.Bottom - 2}, {0, -1}, 100)
                                           : RunsAlong(canvas.Image(), {r.Left + 1, 16}, {1, 0}, 100);
        EXPECT_EQ(runs, c.Runs);
        // The border's corner pixel is black.
        EXPECT_EQ(PixelAt(canvas.Image(), r.Left, r.Top), plat::clBlack);
        EXPECT_EQ(ChangedOutside(before, canvas.Image(), r), 0);
    }
}

TEST(ProgressXP, BlockLayout)
{
    // Blocks are 7 long, start at offset 2 and repeat every 9, so a 2-pixel gap separates them.
    // The first block stretches to 8 at 9 filled, a one-pixel piece after it is dropped (10 and 11
    // give one block), and 12 gives a second block of 2.
    const struct {
        int FilledPx;
        std::vector<TProgressBlock> Blocks;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2, {{2, 1}}},
        {9, {{2, 8}}},
        {10, {{2, 7}}},
        {11, {{2, 7}}},
        {12, {{2, 7}, {11, 2}}},
        {18, {{2, 7}, {11, 7}}},
        {26, {{2, 7}, {11, 7}, {20, 7}}},
        {100, {{2, 7}, {11, 7}, {20, 7}, {29, 7}, {38, 7}, {47, 7}, {56, 7}, {65, 7}, {74, 7}, {83, 7}, {92, 7}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressXPBlocks(c.FilledPx), c.Blocks) << c.FilledPx;
        for (const TProgressBlock& block : c.Blocks)
            EXPECT_LE(block.OffsetPx + block.LengthPx - 1, c.FilledPx) << c.FilledPx;
    }
}

TEST(ProgressXP, GradientHalvesMirrorAcrossTheBar)
{
    TProgressXPAppearance look = FlatLevels();
    look.Level0Color = plat::RGB(0, 100, 0);
    look.Level0ColorTo = plat::RGB(200, 255, 200);
    look.ShowGradient = true;
    look.Steps = 11;
    plat::testing::TRecordingCanvas canvas(130, 40);
    // 10 pixels inside the frame across the bar: two halves of 5.
    DrawProgressXP(canvas, {10, 10, 112, 22}, 50, look);
    const plat::TColor column[] = {look.Level0ColorTo, look.Level0Color, look.Level0Color, look.Level0ColorTo};
    // Rows 11 and 20 are the outer rows inside the frame and 15 and 16 the middle. Each half runs
    // from ColorTo at the edge to Color at the middle, mirrored across the bar.
    const int rows[] = {11, 15, 16, 20};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PixelAt(canvas.Image(), 30, rows[i]), column[i]) << rows[i];
}

TEST(ProgressXP, PercentageIsWrittenInTheAppearancesFontAndClipped)
{
    TProgressXPAppearance look = FlatLevels();
    look.ShowPercentage = true;
    look.CompleteFontColor = plat::clNavy;
    look.FontStyle = plat::TFontStyles{plat::fsBold};
    for (const bool vertical : {false, true}) {
        look.Vertical = vertical;
        plat::testing::TRecordingCanvas canvas(130, 130);
        // 300% is written as 100%, and the TextRect covers the whole rectangle in the
        // complete-font colour and bold, whether the bar is upright or not.
        DrawProgressXP(canvas, {10, 10, 40, 40}, 300, look);
        const auto texts = canvas.CallsOf("TextRect");
        ASSERT_EQ(texts.size(), 1u) << vertical;
        EXPECT_EQ(texts[0].find("TextRect(10,10,40,40,"), 0u) << texts[0];
        EXPECT_NE(texts[0].find("\"100%\""), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find(plat::RecordedColor(plat::clNavy) + ",bold"), std::string::npos) << texts[0];
        // The turned copy is given back.
        EXPECT_EQ(canvas.Font().GetOrientation(), 0);
    }
    plat::testing::TRecordingCanvas canvas;
    // At 0% no text is written.
    DrawProgressXP(canvas, {10, 10, 40, 40}, 0, look);
    EXPECT_TRUE(canvas.CallsOf("TextRect").empty());
}

TEST(ProgressKinds, SheetForTheEye)
{
    // Columns: 0, 41, 100 and past the range; rows: bar, pie, range indicator, smooth gradient
    // bar, block bar, stacked bar.
    const int values[] = {0, 41, 100, 150};
    constexpr int kCellW = 120, kCellH = 34;
    plat::testing::TRecordingCanvas canvas(4 * kCellW, 6 * kCellH);
    TProgressXPAppearance look;
    look.Level0Color = plat::clLime;
    look.Level0ColorTo = 0xE1FFE1;
    look.Level1Color = plat::clYellow;
    look.Level1ColorTo = 0xCAFFFF;
    look.Level2Color = 0x53A9FF;
    look.Level2ColorTo = 0xA8D3FF;
    look.Level3Color = plat::clRed;
    look.Level3ColorTo = 0xCACAFF;
    look.Level1Perc = 70;
    look.Level2Perc = 90;
    look.ShowBorder = true;
    look.ShowPercentage = true;
    look.CompleteFontColor = plat::clBlue;
    look.ShowGradient = true;
    look.Steps = 11;
    look.BackColor = plat::clWhite;
    for (int col = 0; col < 4; ++col) {
        const int v = values[col];
        // Each cell is inset 4 pixels within its 120 × 34 slot.
        auto cell = [&](int Row) { return plat::Bounds(col * kCellW + 4, Row * kCellH + 4, kCellW - 8, kCellH - 8); };
        // The bar draws its outer ring in the brush colour, so the brush is set white before each
        // bar and pie.
        canvas.Brush().SetColor(plat::clWhite);
        DrawProgressBar(canvas, cell(0), plat::clNavy, plat::clWhite, plat::clSilver, plat::clBlack, v, 2, 2, 0, 100,
                        "", plat::clBlack, false);
        canvas.Brush().SetColor(plat::clWhite);
        DrawProgressPie(canvas, plat::Bounds(col * kCellW + 50, kCellH + 5, 24, 24), plat::clGreen, false, v);
        // Value v - 50 against a range of 50 gives -50, -9, 50 and 100 across the columns:
        // negative, slightly negative, half and full.
        DrawRangeIndicator(canvas, cell(2), v - 50, 50, plat::clGreen, plat::clRed, true);
        look.CompletionSmooth = true;
        DrawProgressXP(canvas, cell(3), v, look);
        look.CompletionSmooth = false;
        DrawProgressXP(canvas, cell(4), v, look);
        look.Stacked = true;
        DrawProgressXP(canvas, cell(5), v, look);
        // Reset so the next column's smooth and block rows are not stacked.
        look.Stacked = false;
    }
    // Saved twice as large.
    ASSERT_TRUE(testing::SaveArtifact(canvas.Image(), "progress-kinds.png", 2));
}

}  // namespace
}  // namespace skelda::foundation
