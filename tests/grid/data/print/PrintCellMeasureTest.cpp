// The room a cell's content takes on paper, in tenths of a millimetre of the metric mode.

#include "PrintCellsFixture.h"

#include "grid/painting/GridMiniHtml.h"
#include "platform/core/MulDiv.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace skelda::grid::testing {
namespace {

using PrintCellMeasureTest = PrintCellsFixture;

TEST_F(PrintCellMeasureTest, TextTakesItsWidestLineAndALineOfGhPerLine)
{
    const int Line = TextHeight();
    const struct {
        std::string Text;
        bool MultiLine;
        bool UrlShow;
        plat::TPoint Size;
    } Cases[] = {
        {"abc", false, false, {TextWidth("abc"), Line}},
        {"", false, false, {TextWidth("gh"), Line}},
        {"one\r\nlonger", true, false, {TextWidth("longer"), 2 * Line}},
        {"one\r\nlonger", false, false, {TextWidth("one\r\nlonger"), Line}},
        {"http://a.example", false, true, {TextWidth("a.example"), Line}},
    };
    // Every setting a case uses is assigned on each pass, so no case inherits another's text or
    // flags.
    for (const auto& Case : Cases) {
        Host.Texts[{1, 2}] = Case.Text;
        Host.MultiLine = Case.MultiLine;
        Host.UrlShow = Case.UrlShow;
        EXPECT_EQ(Case.Size, Cells.MeasurePrintCell(TRealCol(1), TShownRow(2))) << Case.Text;
    }
}

// Only the running FontScale changes between the two measures of the same text.
TEST_F(PrintCellMeasureTest, FontsScaleWithTheRunningFontScale)
{
    Host.Texts[{0, 0}] = "abcdefgh";
    const plat::TPoint Full = Cells.MeasurePrintCell(TRealCol(0), TShownRow(0));
    Run.FontScale = 0.5;
    const plat::TPoint Half = Cells.MeasurePrintCell(TRealCol(0), TShownRow(0));
    // The width must roughly halve; the tenth of the full width allows for glyphs that do not
    // scale exactly. The height only has to shrink.
    EXPECT_NEAR(Full.X / 2, Half.X, Full.X / 10);
    EXPECT_LT(Half.Y, Full.Y);
}

// A bitmap cell is measured as text alone until PrintGraphics is on. Then an object of 16 x 30
// screen pixels takes 48 x 90 at 3 units a pixel. It adds 48 to the width, and its 90 beats the
// text's height.
TEST_F(PrintCellMeasureTest, PictureStandsBesideTheTextAndSetsTheLeastHeight)
{
    Host.Texts[{0, 0}] = "abc";
    Host.Object(0, 0).SetCellType(ctBitmap);
    EXPECT_EQ((plat::TPoint{TextWidth("abc"), TextHeight()}), Cells.MeasurePrintCell(TRealCol(0), TShownRow(0)));
    Host.Settings.SetPrintGraphics(true);
    Host.ObjectPx = {16, 30};
    EXPECT_EQ((plat::TPoint{TextWidth("abc") + 48, 90}), Cells.MeasurePrintCell(TRealCol(0), TShownRow(0)));
}

// At 90 degrees the width and height of the unturned text trade places.
TEST_F(PrintCellMeasureTest, TurnedTextTakesItsTurnedBox)
{
    Host.Texts[{0, 0}] = "abc";
    Host.Angles[{0, 0}] = 90;
    EXPECT_EQ((plat::TPoint{TextHeight(), TextWidth("abc")}), Cells.MeasurePrintCell(TRealCol(0), TShownRow(0)));
}

// With wrap and NoAutoSize, the text must fit column 0's 150, so it takes at least two lines. Once
// the cell is merged across columns, it keeps its full width on one line.
TEST_F(PrintCellMeasureTest, WrappedTextKeepsToItsColumnUnlessMergedAcrossColumns)
{
    Host.Wrap = true;
    Host.Settings.SetNoAutoSize(true);
    Run.MaxWidths[0] = 150;
    Host.Texts[{0, 0}] = "aaaa bbbb cccc dddd eeee";
    const plat::TPoint Wrapped = Cells.MeasurePrintCell(TRealCol(0), TShownRow(0));
    EXPECT_LE(Wrapped.X, 150);
    EXPECT_GE(Wrapped.Y, 2 * TextHeight());

    Host.Merge(0, 0, 2, 1);
    EXPECT_EQ((plat::TPoint{TextWidth("aaaa bbbb cccc dddd eeee"), TextHeight()}), Cells.MeasurePrintCell(TRealCol(0), TShownRow(0)));
}

// The HTML is laid out on a screen canvas in pixels and converted with MulDiv(px, 254, 96), 254
// tenths of a millimetre to 96 pixels. For example, 96 px gives 254. A difference of one unit
// allows for rounding. The printer canvas must be back in MM_LOMETRIC afterwards.
TEST_F(PrintCellMeasureTest, MiniHtmlIsMeasuredInPixelsAndGivenInTenthsOfAMillimetre)
{
    Host.Settings.Font().SetSize(10);
    Host.Texts[{0, 0}] = "<B>bold text</B>";
    plat::testing::TRecordingCanvas Screen;
    Screen.Font().SetName("Arial");
    Screen.Font().SetSize(10);
    // A 65535-pixel bound each way keeps the layout from being cut by its rectangle.
    const plat::TSize Px = MeasureGridHtml(Screen, "<B>bold text</B>", {0, 0, 65535, 65535}, {});
    const plat::TPoint Size = Cells.MeasurePrintCell(TRealCol(0), TShownRow(0));
    EXPECT_LE(std::abs(plat::MulDiv(Px.cx, 254, 96) - Size.X), 1);
    EXPECT_LE(std::abs(plat::MulDiv(Px.cy, 254, 96) - Size.Y), 1);
    EXPECT_EQ(plat::MM_LOMETRIC, Canvas.GetMapMode());
}

// A width asked for up to a bound stays unshaped only while its bound cannot exceed it: a text
// one unit wider than the bound is measured exactly, kerned or not, and the height always is.
TEST_F(PrintCellMeasureTest, WidthUpToABoundIsExactWhereItCouldExceedIt)
{
    // The texts include kerned pairs, ligatures, punctuation, one letter and the empty text, which
    // is measured as "gh".
    for (const std::string Text : {"AVAVAVAVAV", "WAWA To Ty Yo", "ffi ffl fi", "r.r,r.y.", "x", ""}) {
        Host.Texts[{0, 0}] = Text;
        const plat::TPoint Exact = Cells.MeasurePrintCell(TRealCol(0), TShownRow(0));
        // A bound one unit under the exact width must force the exact measure.
        const TPrintCellSize Tight = Cells.MeasurePrintCellUpTo(TRealCol(0), TShownRow(0), Exact.X - 1);
        EXPECT_TRUE(Tight.WidthExact) << Text;
        EXPECT_EQ(Exact, Tight.Size) << Text;
        // A bound far beyond any of these widths may give an unshaped width, which must not fall
        // short of the exact one.
        const TPrintCellSize Loose = Cells.MeasurePrintCellUpTo(TRealCol(0), TShownRow(0), 100000);
        EXPECT_FALSE(Loose.WidthExact) << Text;
        EXPECT_GE(Loose.Size.X, Exact.X) << Text;
        EXPECT_EQ(Exact.Y, Loose.Size.Y) << Text;
    }
}

// Turned text needs its widest line for its height, wrapped text and mini-HTML are laid out,
// and the owner's handler is owed the exact size: none of them is bounded.
TEST_F(PrintCellMeasureTest, WidthUpToABoundIsExactWhereItMustBe)
{
    const struct {
        std::string Name;
        std::function<void()> Arrange;
    } Cases[] = {
        {"turned", [&] { Host.Angles[{0, 0}] = 30; }},
        {"wrapped",
         [&] {
             Host.Wrap = true;
             Host.Settings.SetNoAutoSize(true);
         }},
        {"mini-HTML", [&] { Host.Texts[{0, 0}] = "<B>abc</B>"; }},
        {"owner's size", [&] { Host.OnCustomSize = [](int, int, plat::TPoint&) {}; }},
    };
    // All four conditions are reset before each Arrange, so only that case's condition holds when
    // it is measured.
    for (const auto& Case : Cases) {
        Host.Angles.clear();
        Host.Wrap = false;
        Host.Settings.SetNoAutoSize(false);
        Host.OnCustomSize = nullptr;
        Host.Texts[{0, 0}] = "abc";
        Case.Arrange();
        // The same large bound that gave an unshaped width for plain text must give an exact one
        // here.
        const TPrintCellSize Size = Cells.MeasurePrintCellUpTo(TRealCol(0), TShownRow(0), 100000);
        EXPECT_TRUE(Size.WidthExact) << Case.Name;
        EXPECT_EQ(Cells.MeasurePrintCell(TRealCol(0), TShownRow(0)), Size.Size) << Case.Name;
    }
}

// The handler is called with the real column and the measured size in canvas units. Its {7, 9} is
// returned as it stands.
TEST_F(PrintCellMeasureTest, OwnerHasTheLastSayInTheCanvasUnits)
{
    Host.Texts[{2, 0}] = "abc";
    Host.OnCustomSize = [&](int ARealCol, int, plat::TPoint& Size) {
        EXPECT_EQ(2, ARealCol);
        EXPECT_EQ(TextWidth("abc"), Size.X);
        Size = {7, 9};
    };
    // The canvas's own font height must survive the measure, so the cell font is put on and taken
    // off around it.
    Canvas.Font().SetHeight(-50);
    EXPECT_EQ((plat::TPoint{7, 9}), Cells.MeasurePrintCell(TRealCol(2), TShownRow(0)));
    EXPECT_EQ(-50, Canvas.Font().GetHeight());
}

}  // namespace
}  // namespace skelda::grid::testing
