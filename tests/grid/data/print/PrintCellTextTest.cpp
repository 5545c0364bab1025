// A printed cell's text in each of its kinds, on a recording canvas in the metric mode: the
// cell of column 0 runs from x = 50 to 270 and from y = -100 down to -170.

#include "PrintCellsFixture.h"

#include <algorithm>
#include <string>

namespace skelda::grid::testing {
namespace {

using PrintCellTextTest = PrintCellsFixture;

// Recorded calls show strings in double quotes, so searches must match them that way.
std::string Quoted(const std::string& Text)
{
    return "\"" + Text + "\"";
}

// The text rectangle moves in by half a g (8) only on its aligned sides. Left gives 58 to 270,
// right 50 to 262, and centre both. The vertical edges stay at the cell's -100 and -170. The cell
// font is drawn at height -35.
TEST_F(PrintCellTextTest, OneLineStandsInByHalfAGOnItsAlignedSides)
{
    const struct {
        plat::TAlignment HAlign;
        TVAlignment VAlign;
        std::string Call;
    } Cases[] = {
        {plat::taLeftJustify, vtaTop, "DrawText(\"abc\",58,-100,270,-170,$0820)"},
        {plat::taRightJustify, vtaBottom, "DrawText(\"abc\",50,-100,262,-170,$082A)"},
        {plat::taCenter, vtaCenter, "DrawText(\"abc\",58,-100,262,-170,$0825)"},
    };
    Host.Texts[{0, 0}] = "abc";
    // The row spacing lies below the text.
    Host.Settings.SetRowSpacing(10);
    for (const auto& Case : Cases) {
        Canvas.ClearCalls();
        Host.HAlign = Case.HAlign;
        Host.VAlign = Case.VAlign;
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        const std::vector<std::string> Texts = Canvas.CallsOf("DrawText");
        ASSERT_EQ(1u, Texts.size());
        EXPECT_EQ(0u, Texts[0].find(Case.Call + " font=Arial,height=-35,")) << Texts[0];
    }
    // Printing the row must leave the host's PrintFlag set.
    EXPECT_TRUE(Host.PrintFlag);
}

TEST_F(PrintCellTextTest, FontsShrinkWithTheColumnsFittedToThePage)
{
    Host.Texts[{0, 0}] = "abc";
    Run.FitScale = 0.5;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_EQ(1u, CallsWith("font=Arial,height=-17,").size());
    EXPECT_EQ(1.0, Run.FontScale);
}

TEST_F(PrintCellTextTest, SeveralLinesGoOneUnderTheOtherFromTheirVerticalPlace)
{
    Host.MultiLine = true;
    Host.Texts[{0, 0}] = "one\r\ntwo";
    // Each line is a "gh" height plus an eighth of one below the previous line.
    const int Step = TextHeight() + TextHeight() / 8;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_EQ((std::vector<std::string>{"TextRect(50,-100,270,-170,58,-100," + Quoted("one") + ")",
                                        "TextRect(50,-100,270,-170,58," + std::to_string(-100 - Step) + "," +
                                            Quoted("two") + ")"}),
              [&] {
                  std::vector<std::string> Calls;
                  for (const std::string& Call : Canvas.CallsOf("TextRect"))
                      Calls.push_back(Call.substr(0, Call.find(") ") + 1));
                  return Calls;
              }());

    Canvas.ClearCalls();
    Host.VAlign = vtaBottom;
    Host.HAlign = plat::taRightJustify;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // Bottom-aligned, the two lines end at the row's pitch of 70. For example, with a Step of 30,
    // First is -100 - (70 - 60) = -110.
    const int First = -100 - (Pitch - 2 * Step);
    // Right-aligned, "one" ends half a g before the cell's right edge at 270.
    const int X = 270 - 8 - TextWidth("one");
    const std::vector<std::string> Calls = Canvas.CallsOf("TextRect");
    ASSERT_EQ(2u, Calls.size());
    EXPECT_EQ(0u, Calls[0].find("TextRect(50,-100,270,-170," + std::to_string(X) + "," + std::to_string(First) + "," +
                                Quoted("one")))
        << Calls[0];
}

TEST_F(PrintCellTextTest, LinksLoseTheirProtocolUnlessShownInFull)
{
    Host.MultiLine = true;
    Host.UrlShow = true;
    Host.Texts[{0, 0}] = "http://a.example\r\nmailto:b@example";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_EQ(1u, CallsWith(Quoted("a.example")).size());
    EXPECT_EQ(1u, CallsWith(Quoted("b@example")).size());

    Canvas.ClearCalls();
    Host.UrlFull = true;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_EQ(1u, CallsWith(Quoted("http://a.example")).size());
}

// Without MultiLine, the CR LF text goes through a single DrawText, not one TextRect per line.
TEST_F(PrintCellTextTest, LineBreaksWithoutMultilineCellsStayOneLine)
{
    Host.Texts[{0, 0}] = "one\r\ntwo";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    EXPECT_TRUE(Canvas.CallsOf("TextRect").empty());
    EXPECT_EQ(1u, Canvas.CallsOf("DrawText").size());
}

TEST_F(PrintCellTextTest, WrappedTextBreaksAtWordsWithinTheCell)
{
    Host.Wrap = true;
    Host.Settings.SetNoAutoSize(true);
    Host.Texts[{0, 0}] = "words to wrap";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // Two screen pixels and half a "g" in from the left.
    const std::vector<std::string> Texts = Canvas.CallsOf("DrawText");
    ASSERT_EQ(1u, Texts.size());
    // The left edge 64 is 50 + 2 x 3 + 8.
    EXPECT_EQ(0u, Texts[0].find("DrawText(\"words to wrap\",64,-100,270,-170,$2850)")) << Texts[0];
}

// The cell merged from column 1 reaches past the page's 800. It is drawn only to 490, where the
// band's last printed column ends. Its text starts at 270 + 8, and its top line runs from 270 to
// 490.
TEST_F(PrintCellTextTest, CellPastThePagesWidthEndsAtTheBandsEdge)
{
    Run.PageWidth = 800;
    Host.Merge(1, 0, 3, 1);
    Host.Texts[{1, 0}] = "long";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(1), TShownRow(0));
    EXPECT_EQ(1u, CallsWith("DrawText(\"long\",278,-100,490,-170,").size());
    EXPECT_EQ(1u, CallsWith("LineTo(490,-100) from=(270,-100)").size());
}

TEST_F(PrintCellTextTest, EnhancedTextSizeEndsWithAnEllipsisAtTheOffset)
{
    Host.EnhText = true;
    Host.Settings.SetNoAutoSize(true);
    Host.Texts[{0, 0}] = "abc";
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    // XYOffset (2, 1) screen pixels, on paper.
    EXPECT_EQ(1u, CallsWith("DrawText(\"abc\",56,-103,270,-170,$8820)").size());
}

// The mini-HTML is drawn between a switch to MM_TEXT and the return to MM_LOMETRIC. Its font is
// the 10 points scaled by 0.5, so 5. The printer canvas must be back in MM_LOMETRIC afterwards.
TEST_F(PrintCellTextTest, MiniHtmlIsRenderedInPixelsAtTheFittedPointSize)
{
    Host.Texts[{0, 0}] = "<B>bold</B>";
    Host.Settings.Font().SetSize(10);
    Run.FitScale = 0.5;
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    const std::vector<std::string>& Calls = Canvas.Calls();
    const auto Text = std::find(Calls.begin(), Calls.end(), "SetMapMode(MM_TEXT)");
    ASSERT_NE(Calls.end(), Text);
    const auto Back = std::find(Text, Calls.end(), "SetMapMode(MM_LOMETRIC)");
    ASSERT_NE(Calls.end(), Back);
    // The bold text must be drawn between the two map-mode switches, that is, in pixels.
    const auto Drawn =
        std::find_if(Text, Back, [](const std::string& Call) { return Call.find("bold") != std::string::npos; });
    ASSERT_NE(Back, Drawn);
    EXPECT_NE(std::string::npos, Drawn->find("font=Arial,5,")) << *Drawn;
    EXPECT_EQ(plat::MM_LOMETRIC, Canvas.GetMapMode());
}

TEST_F(PrintCellTextTest, RichTextIsLaidOutInPixelsDownTheCell)
{
    Host.Texts[{0, 0}] = "{\\rtf1\\ansi plain \\b bold\\b0}";
    // The cell's rectangle in device pixels is where the rich text must be laid out.
    const plat::TRect Device = Canvas.LPtoDP(plat::TRect{50, -100, 270, -170});
    Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
    const std::vector<std::string> Bold = CallsWith(Quoted("bold"));
    ASSERT_EQ(1u, Bold.size());
    const std::string Rect = std::to_string(Device.Left) + "," + std::to_string(Device.Top) + "," +
                             std::to_string(Device.Right) + "," + std::to_string(Device.Bottom);
    EXPECT_EQ(0u, Bold[0].find("TextRect(" + Rect + ",")) << Bold[0];
    EXPECT_NE(std::string::npos, Bold[0].find(",bold")) << Bold[0];
}

// The formula's result "42" prints in place of its text. The check box of data cell (1,0) prints
// no text, so only one DrawText is made.
TEST_F(PrintCellTextTest, FormulaPrintsItsResultAndDataCellsNoText)
{
    Host.Texts[{0, 0}] = "=A1+1";
    Host.FormulaResults[{0, 0}] = "42";
    Host.Texts[{1, 0}] = "1";
    Host.Object(1, 0).SetCheckBox(true, true, false, haLeft, vaTop);
    Cells.PrintRow(Top, TShownCol(0), TShownCol(1), TShownRow(0));
    EXPECT_EQ(1u, CallsWith("DrawText(\"42\"").size());
    EXPECT_EQ(1u, Canvas.CallsOf("DrawText").size());
}

// A 90-degree cell prints with orientation 900. DriverFix turns it to -900 only when printing to a
// printer whose angle is 90. A printer angle of 270, or a preview, keeps 900.
TEST_F(PrintCellTextTest, TurnedTextTurnsAsOnScreenUnlessTheDriverFixTurnsItBack)
{
    const struct {
        TPrintMode Mode;
        bool DriverFix;
        int PrinterAngle;
        int Orientation;
    } Cases[] = {
        {TPrintMode::DrawPrint, false, 90, 900},
        {TPrintMode::DrawPrint, true, 90, -900},
        {TPrintMode::DrawPrint, true, 270, 900},
        {TPrintMode::DrawPreview, true, 90, 900},
    };
    Host.Texts[{0, 0}] = "up";
    Host.Angles[{0, 0}] = 90;
    for (const auto& Case : Cases) {
        Canvas.ClearCalls();
        Run.Mode = Case.Mode;
        Host.DriverFix = Case.DriverFix;
        Host.OrientationAngle = Case.PrinterAngle;
        // Each case prints the same turned cell; only the mode, the fix and the printer angle
        // change.
        Cells.PrintRow(Top, TShownCol(0), TShownCol(0), TShownRow(0));
        const std::vector<std::string> Texts = CallsWith(Quoted("up"));
        ASSERT_EQ(1u, Texts.size());
        EXPECT_EQ(0u, Texts[0].find("TextRect(50,-100,270,-170,")) << Texts[0];
        EXPECT_NE(std::string::npos, Texts[0].find(",orientation=" + std::to_string(Case.Orientation))) << Texts[0];
    }
    // The canvas font's orientation must be back at 0 after the turned text.
    EXPECT_EQ(0, Canvas.Font().GetOrientation());
}

}  // namespace
}  // namespace skelda::grid::testing
