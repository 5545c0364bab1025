// A printed row's geometry, backgrounds and borders, the lines that close a page, merged blocks
// and the owner's drawing, on a recording canvas in the metric mode (y upward).

#include "PrintCellsFixture.h"

#include "platform/graphics/TCanvasBackend.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace skelda::grid::testing {
namespace {

using PrintRowTest = PrintCellsFixture;

// The areas the background's bands fill, with the top above the bottom.
std::vector<plat::TRect> Fills(const plat::testing::TRecordingCanvas& Canvas)
{
    std::vector<plat::TRect> Result;
    for (const std::string& Call : Canvas.CallsOf("Rectangle")) {
        plat::TRect R;
        std::sscanf(Call.c_str(), "Rectangle(%d,%d,%d,%d)", &R.Left, &R.Top, &R.Right, &R.Bottom);
        // In the metric mode a higher point has the larger y, so a rectangle recorded as
        // (50,-170,270,-102) is swapped to (50,-102,270,-170), the form the tests compare against.
        if (R.Top < R.Bottom)
            std::swap(R.Top, R.Bottom);
        Result.push_back(R);
    }
    return Result;
}

TEST_F(PrintRowTest, DrawsNothingWhileCountingOrOutsideThePageRangeAndStillReturnsThePitch)
{
    // The counting modes are checked on page 0 and the drawing modes on page 1; in every case
    // nothing may be drawn, yet the row still reports its pitch.
    const struct {
        TPrintMode Mode;
        int PageIndex;
    } Cases[] = {{TPrintMode::CountPrint, 0}, {TPrintMode::CountPreview, 0}, {TPrintMode::DrawPrint, 1},
                 {TPrintMode::DrawPreview, 1}};
    Host.Texts[{0, 0}] = "text";
    Host.Settings.SetBorders(pbAround);
    // A fit scale of one half is set so that the check below can show it does not reach the font
    // scale, which stays at 1.0, when nothing is drawn.
    Run.FitScale = 0.5;
    for (const auto& Case : Cases) {
        Run.Mode = Case.Mode;
        Run.PageIndex = Case.PageIndex;
        EXPECT_EQ(Pitch, Cells.PrintRow(Top, TShownCol(0), TShownCol(1), TShownRow(0)));
        Cells.PrintClosingLines(TShownCol(0), TShownCol(1), Top - Pitch);
        // The streamed message is only built when the expectation fails, so front() is read only
        // when at least one call was recorded.
        EXPECT_TRUE(Canvas.Calls().empty()) << static_cast<int>(Case.Mode) << ": " << Canvas.Calls().front();
        EXPECT_EQ(1.0, Run.FontScale);
    }
}

TEST_F(PrintRowTest, SingleBordersFrameEveryCellInTheBorderColourWithTheLineWidthOnPaper)
{
    Host.Settings.SetBorderColor(plat::clRed);
    Host.Settings.SetRowSpacing(10);
    // The row spacing is added to the pitch that PrintRow returns, so the bottom lines below sit
    // 80 under the top instead of 70.
    EXPECT_EQ(Pitch + 10, Cells.PrintRow(Top, TShownCol(0), TShownCol(1), TShownRow(0)));

    // One screen pixel is 3 tenths of a millimetre; the right lines stand inside their cells by
    // that width, the first column's left line on its edge.
    const std::string Pen = " pen=" + plat::RecordedColor(plat::clRed) + " width=3";
    // Each cell gives its left, right, top and bottom lines in that order. The second cell's left
    // line falls on the first cell's right line at 267 (270 minus the width of 3), and its right
    // line is at 487.
    const std::vector<std::string> Expected = {
        "(50,-100)-(50,-180)" + Pen,    "(267,-100)-(267,-180)" + Pen, "(50,-100)-(270,-100)" + Pen,
        "(50,-180)-(270,-180)" + Pen,   "(267,-100)-(267,-180)" + Pen, "(487,-100)-(487,-180)" + Pen,
        "(270,-100)-(490,-100)" + Pen,  "(270,-180)-(490,-180)" + Pen};
    EXPECT_EQ(Expected, Segments(true));
}

TEST_F(PrintRowTest, EachBorderPatternGivesItsCellLines)
{
    const struct {
        TPrintBorders Borders;
        int Vertical;
        int Horizontal;
    } Cases[] = {{pbNoborder, 0, 0},       {pbSingle, 2, 2},         {pbDouble, 2, 2},
                 {pbVertical, 2, 0},       {pbHorizontal, 0, 2},     {pbAround, 0, 0},
                 {pbAroundVertical, 2, 0}, {pbAroundHorizontal, 0, 2}, {pbCustom, 0, 0}};
    // Only one cell is printed, so a pattern that draws cell lines gives exactly two lines of each
    // kind. The Around patterns leave their outer frame to PrintClosingLines, as the closing-lines
    // test shows.
    for (const auto& Case : Cases) {
        Canvas.ClearCalls();
        Host.Settings.SetBorders(Case.Borders);
        Cells.PrintRow(Top, TShownCol(3), TShownCol(3), TShownRow(0));
        EXPECT_EQ(Case.Vertical, VerticalLines()) << Case.Borders;
        // Every segment that is not vertical is counted as horizontal.
        EXPECT_EQ(Case.Horizontal, static_cast<int>(Segments().size()) - VerticalLines()) << Case.Borders;
    }
    // The grid's last column keeps its right line on its edge.
    Host.Settings.SetBorders(pbVertical);
    Canvas.ClearCalls();
    Cells.PrintRow(Top, TShownCol(3), TShownCol(3), TShownRow(0));
    // The segments start with the left line, so index 1 is the right line.
    EXPECT_EQ("(930,-100)-(930,-170)", Segments()[1]);
}

TEST_F(PrintRowTest, CustomBordersComeFromTheEventWithItsPenScaledExceptInThePreview)
{
    Host.Settings.SetBorders(pbCustom);
    // Real columns 0 and 1 hidden: shown column 0 is real column 2.
    Host.HiddenCols.resize(6);
    Host.HideCol(0);
    Host.HideCol(1);
    std::vector<int> RealCols;
    // The handler records each real column it is asked about, then asks for a blue pen of width 2
    // and all four sides.
    Host.OnBorder = [&](int ARealCol, int, plat::TPen& APen, TCellBorders& Borders) {
        RealCols.push_back(ARealCol);
        APen.SetWidth(2);
        APen.SetColor(plat::clBlue);
        Borders = {cbTop, cbLeft, cbRight, cbBottom};
    };
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_EQ(std::vector<int>{2}, RealCols);
    const std::vector<std::string> Printed = Segments(true);
    ASSERT_EQ(4u, Printed.size());
    // On paper the width 2 is scaled to 6, and the right line stands 6 inside the column's edge at
    // 270, giving 264.
    EXPECT_EQ("(264,-100)-(264,-170) pen=" + plat::RecordedColor(plat::clBlue) + " width=6", Printed[1]);

    Run.Mode = TPrintMode::DrawPreview;
    Canvas.ClearCalls();
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // In the preview the width stays at 2, so the right line is drawn at 268.
    EXPECT_EQ("(268,-100)-(268,-170) pen=" + plat::RecordedColor(plat::clBlue) + " width=2", Segments(true)[1]);
}

TEST_F(PrintRowTest, ClosingLinesFollowThePattern)
{
    Run.HeaderBlock = 40;
    Host.Settings.SetTitleSpacing(10);
    // There is one fixed column. When columns repeat, it is printed on each page, which moves the
    // table's left edge from shown column 1 at 270 to column 0 at 50.
    Host.Fixed.X = 1;
    // The table runs from below the header block (-50) to half a pad below its last row.
    const struct {
        TPrintBorders Borders;
        bool RepeatCols;
        std::vector<std::string> Lines;
        std::size_t Frames;
    } Cases[] = {
        {pbAround, false, {}, 1},
        {pbAroundVertical, false, {}, 1},
        {pbAroundHorizontal, false, {"(270,-238)-(710,-238)"}, 1},
        {pbHorizontal, false, {"(270,-238)-(710,-238)"}, 0},
        {pbSingle, true, {}, 0},
        {pbVertical, false, {}, 0},
        {pbDouble, true, {"(50,-238)-(710,-238)", "(50,-50)-(50,-238)"}, 0},
        {pbAroundVertical, true, {"(50,-50)-(50,-238)"}, 1},
    };
    for (const auto& Case : Cases) {
        Canvas.ClearCalls();
        Host.Settings.SetBorders(Case.Borders);
        Run.RepeatCols = Case.RepeatCols;
        // Closes shown columns 1 to 2 with the last row ending at -240.
        Cells.PrintClosingLines(TShownCol(1), TShownCol(2), -240);
        EXPECT_EQ(Case.Lines, Segments()) << Case.Borders;
        const std::vector<std::string> Frames = Canvas.CallsOf("Polyline");
        ASSERT_EQ(Case.Frames, Frames.size()) << Case.Borders;
        if (Case.Frames) {
            const std::string Left = Case.RepeatCols ? "50" : "270";
            // find returning 0 means the recorded call starts with this exact frame, closed back
            // at its first corner.
            EXPECT_EQ(0u, Frames[0].find("Polyline((" + Left + ",-50),(710,-50),(710,-238),(" + Left + ",-238),(" +
                                         Left + ",-50))"))
                << Frames[0];
        }
    }
}

TEST_F(PrintRowTest, BlockMergedAcrossRowsTakesTheRowsPitchesAndItsOtherCellsKeepOnlyTheirSides)
{
    Host.Merge(0, 0, 1, 3);
    // Row 1 is lowered to a pitch of 50, so the block's height is not three equal rows.
    Layout.Heights[1] = 40;
    Host.Colors[{0, 0}] = plat::clYellow;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // 70 + 50 + 70 down from the row's top.
    EXPECT_EQ((std::vector<std::string>{"(50,-100)-(50,-290)", "(267,-100)-(267,-290)", "(50,-100)-(270,-100)",
                                        "(50,-290)-(270,-290)"}),
              Segments());
    // The background is drawn once, with the block's first row, and reaches the block's bottom.
    ASSERT_EQ(1u, Fills(Canvas).size());
    EXPECT_EQ(-290, Fills(Canvas)[0].Bottom);

    Canvas.ClearCalls();
    // The next row lies inside the block. It gives only the block's side lines, from its own top
    // at -170 down to the block's bottom, with no top or bottom line and no second fill.
    Cells.PrintRow(Top - Pitch, TShownCol(0), TShownCol(0), TShownRow(1));
    EXPECT_EQ((std::vector<std::string>{"(50,-170)-(50,-290)", "(267,-170)-(267,-290)"}), Segments());
    EXPECT_TRUE(Fills(Canvas).empty());
}

TEST_F(PrintRowTest, BlockReachingIntoTheFooterStopsOneRowBelowItsTopWithoutABottomLine)
{
    Host.Merge(0, 0, 1, 3);
    Host.Settings.SetFooterSize(50);
    Host.Colors[{0, 0}] = plat::clYellow;
    // Three pitches of 70 from -800 would reach -1010.
    Cells.PrintRow(-800, TShownCol(0), TShownCol(0), TShownRow(0));
    // The block would end at -1010, below the footer's edge at -950.
    EXPECT_EQ((std::vector<std::string>{"(50,-800)-(50,-870)", "(267,-800)-(267,-870)", "(50,-800)-(270,-800)"}),
              Segments());
    // No fill may pass the stopped block's bottom at -870.
    for (const plat::TRect& Fill : Fills(Canvas))
        EXPECT_GE(std::min(Fill.Top, Fill.Bottom), -870);
}

TEST_F(PrintRowTest, BlockMergedAcrossColumnsIsOneCellWide)
{
    Host.Merge(0, 0, 2, 1);
    Host.Texts[{0, 0}] = "wide";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(1), TShownRow(0));
    // The block's own lines span both columns, from 50 to 487 and 490. The covered column 1 still
    // adds top and bottom lines over its own span from 270 to 490, but no side lines.
    EXPECT_EQ((std::vector<std::string>{"(50,-100)-(50,-170)", "(487,-100)-(487,-170)", "(50,-100)-(490,-100)",
                                        "(50,-170)-(490,-170)", "(270,-100)-(490,-100)", "(270,-170)-(490,-170)"}),
              Segments());
    const std::vector<std::string> Texts = Canvas.CallsOf("DrawText");
    ASSERT_EQ(1u, Texts.size());
    // The text is drawn once, in a box that starts 8 inside the block's left edge and runs to the
    // second column's right edge at 490.
    EXPECT_EQ(0u, Texts[0].find("DrawText(\"wide\",58,-100,490,-170,")) << Texts[0];
}

TEST_F(PrintRowTest, BackgroundIsTheCellsGradientInsideTheLinesItHasNot)
{
    Host.Settings.SetBorders(pbVertical);
    Host.Colors[{0, 0}] = plat::clYellow;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // No top line: the fill starts twice the pen's width lower.
    ASSERT_EQ(1u, Fills(Canvas).size());
    // The top starts at -102 and the bottom stays at the row's bottom at -170.
    EXPECT_EQ((plat::TRect{50, -102, 270, -170}), Fills(Canvas)[0]);
    EXPECT_NE(std::string::npos, Canvas.CallsOf("Rectangle")[0].find("brush=" + plat::RecordedColor(plat::clYellow)));

    Canvas.ClearCalls();
    // With a second colour set, the background becomes a gradient drawn as several bands instead
    // of a single rectangle.
    Host.ColorTo = plat::clBlue;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_GT(Fills(Canvas).size(), 1u);
}

TEST_F(PrintRowTest, OwnersDrawingGetsTheRowInPixelsWithTheCellsFontInPointsAndTheCanvasComesBack)
{
    Host.Settings.Font().SetSize(12);
    // Real columns 1 and 2 hidden: shown column 1 is real column 3.
    Host.HiddenCols.resize(6);
    Host.HideCol(1);
    Host.HideCol(2);
    // This is computed before printing, while the canvas is in the metric mode, so the logical
    // cell converts to the device rectangle the handler should receive.
    const plat::TRect Expected = Canvas.LPtoDP(plat::TRect{270, Top, 490, Top - Pitch});
    int Calls = 0;
    Host.OnCustomDraw = [&](plat::TCanvas& ACanvas, int ARealCol, int ARow, const plat::TRect& Rect) {
        ++Calls;
        EXPECT_EQ(plat::MM_TEXT, ACanvas.GetMapMode());
        EXPECT_EQ(12, ACanvas.Font().GetSize());
        EXPECT_EQ(3, ARealCol);
        // Row 4 is passed through as it stands, because no rows are hidden.
        EXPECT_EQ(4, ARow);
        EXPECT_EQ(Expected, Rect);
    };
    // Distinct pen, brush and font settings let the checks after printing prove that they were put
    // back once the handler returned.
    Canvas.Pen().SetWidth(7);
    Canvas.Pen().SetColor(plat::clGreen);
    Canvas.Brush().SetColor(plat::clAqua);
    Canvas.Font().SetName("Courier New");
    Canvas.Font().SetHeight(-50);
    Cells.PrintRow(Top, TShownCol(1), TShownCol(1), TShownRow(4));
    EXPECT_EQ(1, Calls);
    // The metric mode is restored after the handler ran in MM_TEXT.
    EXPECT_EQ(plat::MM_LOMETRIC, Canvas.GetMapMode());
    EXPECT_EQ(7, Canvas.Pen().GetWidth());
    EXPECT_EQ(plat::clGreen, Canvas.Pen().GetColor());
    EXPECT_EQ(plat::clAqua, Canvas.Brush().GetColor());
    EXPECT_EQ("Courier New", Canvas.Font().GetName());
    EXPECT_EQ(-50, Canvas.Font().GetHeight());
}

TEST_F(PrintRowTest, ColumnsThatDoNotPrintAreLeftOut)
{
    Layout.SkippedCols = {1};
    Host.Texts[{1, 0}] = "skipped";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(2), TShownRow(0));
    EXPECT_TRUE(CallsWith("skipped").empty());
    // Only columns 0 and 2 print, at four segments each.
    EXPECT_EQ(8u, Segments().size());
}

// A last column wider than the room left of the right margin ends at the margin, where the
// layout ends its band: its background, text and lines leave no ink beyond it.
TEST_F(PrintRowTest, ColumnWiderThanTheRoomEndsAtTheRightMargin)
{
    const struct {
        int RightSize;
        int Width;
    } Cases[] = {{0, 2000}, {100, 2000}, {100, 250}};
    Host.Texts[{3, 0}] = "a remark far longer than the page is wide, and then some more";
    Host.Colors[{3, 0}] = plat::clYellow;
    for (const auto& Case : Cases) {
        // The right edge of the room left on the page.
        const int Margin = Run.PageWidth - Case.RightSize;
        Host.Settings.SetRightSize(Case.RightSize);
        Run.MaxWidths[3] = Case.Width;
        // This mirrors the layout, whose band for column 3 ends at the margin when the column is
        // wider than the room left.
        Run.Indents[4] = std::min(Run.Indents[3] + Case.Width + Run.ColSpacing, Margin);
        // The row is printed on a small image-backed canvas so that its ink can be measured in
        // pixels.
        plat::testing::TRecordingCanvas Page{420, 420};
        Page.SetMapMode(plat::MM_LOMETRIC);
        Run.Canvas = &Page;
        Cells.PrintRow(Top, TShownCol(0), TShownCol(3), TShownRow(0));

        const QImage& Image = Page.Image();
        // The bottom-right pixel is taken as the blank paper colour.
        const QRgb Blank = Image.pixel(Image.width() - 1, Image.height() - 1);
        int Rightmost = -1;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                if (Image.pixel(X, Y) != Blank)
                    Rightmost = std::max(Rightmost, X);
        // The margin in the image's pixels at 96 dots to the inch.
        const int MarginPx = static_cast<int>(std::ceil(Margin * 96 / 254.0));
        // Column 3 must leave some ink right of where it starts, so the case does not pass with
        // nothing drawn.
        EXPECT_GT(Rightmost, Run.Indents[3] * 96 / 254) << Case.RightSize << " " << Case.Width;
        EXPECT_LE(Rightmost, MarginPx) << Case.RightSize << " " << Case.Width;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
