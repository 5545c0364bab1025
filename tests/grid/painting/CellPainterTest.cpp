// The cell painter against a fake grid: where the always-visible editor buttons go and how much
// of the text's room they take.

#include "CellPainterFixture.h"

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using CellPainterTest = CellPainterFixture;

TEST_F(CellPainterTest, AlwaysVisibleSpinButtonsReachFromTheCellsTopEdge)
{
    ControlLook.SetSpinButtonsAlwaysVisible(true);
    Host.SpinEdit = true;
    Paint(2, 2);
    // The cell is (128, 48) .. (192, 72); its grid lines are its last column and row. The block
    // of both buttons is 15 pixels wide, 1 pixel in from the content's right edge, from the
    // cell's top edge to 2 pixels above the line, split in the middle.
    EXPECT_EQ(Heads("DrawFrameControl"), (std::vector<std::string>{"DrawFrameControl(175,48,190,58,3,$0000)",
                                                                   "DrawFrameControl(175,59,190,69,3,$0001)"}));

    Paint(2, 0);
    EXPECT_TRUE(Heads("DrawFrameControl").empty()) << "fixed cells show no editor buttons";
}

TEST_F(CellPainterTest, ADisplayColumnShowsItsRealColumnAndADisabledRowTheDisabledFont)
{
    Host.Texts[{2, 2}] = "hidden";
    Host.Texts[{3, 2}] = "shown";
    Host.HideCol(2);
    Look.SetDisabledFontColor(plat::clRed);
    Paint(2, 2);
    const auto TextCall = [&] {
        const std::vector<std::string> Texts = Canvas.CallsOf("DrawText");
        return Texts.size() == 1 ? Texts[0] : std::string();
    };
    EXPECT_NE(TextCall().find("\"shown\""), std::string::npos);
    EXPECT_EQ(TextCall().find("$0000FF"), std::string::npos);

    Host.DisabledRows.insert(2);
    Paint(2, 2);
    EXPECT_NE(TextCall().find("font=Tahoma,8,$0000FF"), std::string::npos);
}

TEST_F(CellPainterTest, EachAlwaysVisibleButtonTakesSixteenPixelsOfTheText)
{
    Host.Texts[{2, 2}] = "x";
    Paint(2, 2);
    const int FullRightPx = TextRect().Right;
    ControlLook.SetDropDownAlwaysVisible(true);
    Host.ComboBox = true;
    Paint(2, 2);
    EXPECT_EQ(TextRect().Right, FullRightPx - 16);
    ControlLook.SetSpinButtonsAlwaysVisible(true);
    Host.SpinEdit = true;
    Paint(2, 2);
    EXPECT_EQ(TextRect().Right, FullRightPx - 32);
}

TEST_F(CellPainterTest, TreeLinesReachToTheRowsIndentAndCloseWhereTheOutlineEnds)
{
    // Row 2 of level 2 inside a span, indented 24 pixels from its cell's edge; the cell is (1, 49)
    // .. (63, 71) inside its grid lines, the middle at 60 and the branch at 1 + 24 - 12 + 6 + 2 = 21.
    Host.Fixed.X = 0;
    Host.Levels = {{2, 2}, {3, 1}};
    Host.Indents[2] = 24;
    Host.SpanTypes[2] = 2;
    Paint(0, 2);
    EXPECT_EQ(Heads("LineTo"), (std::vector<std::string>{"LineTo(64,60)", "LineTo(21,76)", "LineTo(9,60)",
                                                         "LineTo(9,76)", "LineTo(-3,60)", "LineTo(-3,76)"}));

    // The next row leaves the outline: the outer stems stop at the middle and step across.
    Host.Levels[3] = 0;
    Host.SpanTypes[2] = 1;
    Host.Node.SetShowTreeFull(false);
    Paint(0, 2);
    EXPECT_EQ(Heads("LineTo"), (std::vector<std::string>{"LineTo(29,60)", "LineTo(21,60)", "LineTo(9,60)",
                                                         "LineTo(21,60)", "LineTo(-3,60)"}));

    Host.Node.SetShowTree(false);
    Paint(0, 2);
    EXPECT_TRUE(Heads("LineTo").empty());
}

TEST_F(CellPainterTest, ARowNumberInColumnZeroStandsAfterTheTreeLines)
{
    // Row 2 of level 2 carries a number in column 0: the branch ends at the indent's width,
    // 1 + 24 + 4 = 29, which the number stands after.
    Host.Fixed.X = 0;
    Host.Levels = {{2, 2}, {3, 2}};
    Host.Indents[2] = 24;
    Host.SpanTypes[2] = 2;
    Host.Texts[{0, 2}] = "12";
    Paint(0, 2);
    ASSERT_FALSE(Heads("LineTo").empty());
    EXPECT_EQ(Heads("LineTo").front(), "LineTo(29,60)");
    EXPECT_GE(TextRect().Left, 29);

    // Without the tree the number keeps its place.
    const int TreeTextLeft = TextRect().Left;
    Host.Node.SetShowTree(false);
    Paint(0, 2);
    EXPECT_EQ(TextRect().Left, TreeTextLeft - 28);
}

}  // namespace
}  // namespace skelda::grid::testing
