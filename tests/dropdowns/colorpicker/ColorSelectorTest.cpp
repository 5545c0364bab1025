/*
 * Tests the palette control on its own. It covers the layout of the 60 default boxes in rows of
 * ten, hit testing, borders that depend on a box's place in a strip of shades, and the frames of
 * hot and selected boxes. It also covers key moves that differ with the popup open or closed,
 * selection by index or by colour, mouse hot tracking and preset frame colours. The fixture logs
 * each OnItemSelect with the index at that moment, so the log shows which changes fired.
 */
#include "dropdowns/colorpicker/TColorBoxAppearance.h"
#include "dropdowns/colorpicker/TColorBoxItems.h"
#include "dropdowns/colorpicker/TCustomColorSelector.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/dropdowns/colorpicker/ColorPanelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::ColorPanelFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ColorSelectorTest : public ColorPanelFixture {
protected:
    ColorSelectorTest()
    {
        // The palette is loaded and arranged before any test reads a box rectangle.
        palette = Place(new TCustomColorSelector(form));
        palette->LoadDefaultPalette();
        palette->ArrangeBoxes();
        palette->OnItemSelect = [this](TObject*) { log.Add("select " + std::to_string(palette->GetItemIndex())); };
    }

    // The midpoint of a box, used as the point for moves and clicks.
    TPoint Centre(int Index) const
    {
        const TRect r = palette->GetBoxRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    TCustomColorSelector* palette = nullptr;
};

TEST_F(ColorSelectorTest, TheDefaultPaletteIsOneRowOfThemeColoursAboveFiveTouchingRowsOfShades)
{
    EXPECT_EQ(palette->GetWidth(), 165);
    EXPECT_EQ(palette->GetHeight(), 84);
    ASSERT_EQ(palette->Items().Count(), 60);
    // Row 0 starts at 4, and a 4-pixel gap puts row 1 at 4 + 12 + 4 = 20. The shade rows touch at
    // 12-pixel steps: 32, 44, 56, 68. The width is 4 + 16 * 9 + 12 + 4 + 1 = 165 and the height 68
    // + 12 + 4 = 84.
    const int rowTops[] = {4, 20, 32, 44, 56, 68};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 10; ++column) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            EXPECT_EQ(palette->GetBoxRect(row * 10 + column), Bounds(4 + 16 * column, rowTops[row], 12, 12));
        }
    EXPECT_EQ(palette->Items().GetItem(3).GetColor(), 0x7D491F);
    EXPECT_EQ(palette->Items().GetItem(59).GetColor(), 0x064897);
    EXPECT_EQ(palette->Items().GetItem(0).GetColorBoxPos(), ipStandAlone);
    EXPECT_EQ(palette->Items().GetItem(10).GetColorBoxPos(), ipTop);
    EXPECT_EQ(palette->Items().GetItem(35).GetColorBoxPos(), ipMiddle);
    EXPECT_EQ(palette->Items().GetItem(50).GetColorBoxPos(), ipBottom);
}

TEST_F(ColorSelectorTest, ArrangingFollowsColumnsAndGapsOnlyAfterRowsWithAStandAloneBox)
{
    palette->SetColumns(20);
    // Box 19 sits at 4 + 16 * 19 = 308. Two rows of 20 follow, at 20 and at 32, so the width is
    // 308 + 12 + 5 = 325 and the height 32 + 12 + 4 = 48.
    EXPECT_EQ(palette->GetBoxRect(19), Bounds(308, 4, 12, 12)) << "stand-alone and top boxes share row 1";
    EXPECT_EQ(palette->GetBoxRect(20), Bounds(4, 20, 12, 12)) << "the gap below the row with stand-alone boxes";
    EXPECT_EQ(palette->GetBoxRect(40), Bounds(4, 32, 12, 12)) << "no gap below a row of shades";
    EXPECT_EQ(palette->GetWidth(), 325);
    EXPECT_EQ(palette->GetHeight(), 48);

    palette->SetColumns(7);
    // Seven columns fill eight rows with boxes 0 to 55. Boxes 56 to 59 share a ninth row, so box
    // 59 is in column 3.
    EXPECT_EQ(palette->GetBoxRect(59), Bounds(4 + 16 * 3, palette->GetBoxRect(56).Top, 12, 12))
        << "a last row that is not full";
    EXPECT_EQ(palette->GetWidth(), 4 + 16 * 6 + 12 + 4 + 1) << "the widest row counts";

    palette->Items().Clear();
    palette->ArrangeBoxes();
    // With no boxes, the palette takes a size of 100 by 50.
    EXPECT_EQ(palette->GetWidth(), 100);
    EXPECT_EQ(palette->GetHeight(), 50);
}

TEST_F(ColorSelectorTest, HitTestingLeavesOutRightAndBottomEdgesAndTheGap)
{
    // Box 0 spans 4 to 15 on both axes. Pixel 16 is the column gap before box 1 at 20, and 17
    // falls in the gap above row 1.
    EXPECT_EQ(palette->BoxAtPos(4, 4), 0);
    EXPECT_EQ(palette->BoxAtPos(15, 15), 0);
    EXPECT_EQ(palette->BoxAtPos(16, 4), -1) << "between columns";
    EXPECT_EQ(palette->BoxAtPos(4, 17), -1) << "in the gap below the first row";
    EXPECT_EQ(palette->BoxAtPos(4, 31), 10);
    EXPECT_EQ(palette->BoxAtPos(4, 32), 20) << "shades touch";
    // An index outside 0 to 59 gives a rectangle of -1s.
    EXPECT_EQ(palette->GetBoxRect(-1), (TRect{-1, -1, -1, -1}));
    EXPECT_EQ(palette->GetBoxRect(60), (TRect{-1, -1, -1, -1}));
}

TEST_F(ColorSelectorTest, BordersFollowTheBoxPositionSoThatStripsOfShadesShareThem)
{
    // Lines cover their start and leave out their end pixel; the fill covers the box's top row.
    struct Case {
        int Index;
        std::vector<std::string> Lines;
        bool TopLine;
        bool BottomLine;
    } const cases[] = {
        {0, {"LineTo(4,4)", "LineTo(16,4)", "LineTo(16,16)", "LineTo(4,16)"}, true, true},
        {10, {"LineTo(4,20)", "LineTo(16,20)", "LineTo(16,32)"}, true, false},
        {20, {"LineTo(4,44)", "LineTo(16,44)"}, false, false},
        {50, {"LineTo(4,80)", "LineTo(16,80)", "LineTo(16,81)"}, false, true},
    };
    // The border colour the default style uses, which scWindows7 also sets in the last test.
    const TColor border = 0xC5C5C5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        const TRect r = palette->GetBoxRect(c.Index);
        plat::testing::TRecordingCanvas canvas(200, 100);
        palette->DrawBox(c.Index, canvas);
        std::vector<std::string> lines;
        // Each recorded call is cut at its first space to keep "LineTo(x,y)", and the rest is
        // checked for the border pen.
        for (const std::string& call : canvas.CallsOf("LineTo")) {
            lines.push_back(call.substr(0, call.find(' ')));
            EXPECT_NE(call.find("pen=" + RecordedColor(border)), std::string::npos) << call;
        }
        EXPECT_EQ(lines, c.Lines);
        const TColor fill = palette->Items().GetItem(c.Index).GetColor();
        // Only boxes that draw a top line have border colour in their top pixel row. In the others
        // the fill reaches that row.
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Left + 5, r.Top), c.TopLine ? border : fill);
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Left + 5, r.Bottom) == border, c.BottomLine);
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Left, r.Top + 5), border) << "both sides always";
        EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r.Right, r.Top + 5), border);
    }
}

TEST_F(ColorSelectorTest, HotAndSelectedBoxesAreFramedTwiceAndTheSelectionWins)
{
    const auto drawing = [this](int Index) {
        plat::testing::TRecordingCanvas canvas(200, 100);
        palette->DrawBox(Index, canvas);
        return canvas.Calls();
    };
    ui.Simulator().MouseMove(*palette, Centre(5));
    // Hovering box 5 draws its fill, an outer frame in the hot colour and an inner frame one pixel
    // in.
    EXPECT_THAT(drawing(5), ElementsAre("Rectangle(84,4,96,16) pen=$4D50C0 brush=$4D50C0",
                                        "Rectangle(84,4,96,16) pen=$3694F2 brush=clear",
                                        "Rectangle(85,5,95,15) pen=$94E2FF brush=clear"));
    palette->SetItemIndex(5);
    // Once box 5 is also selected only the outer frame's pen changes, so the selected look
    // replaces the hot one.
    EXPECT_THAT(drawing(5), ElementsAre("Rectangle(84,4,96,16) pen=$4D50C0 brush=$4D50C0",
                                        "Rectangle(84,4,96,16) pen=$0000FF brush=clear",
                                        "Rectangle(85,5,95,15) pen=$94E2FF brush=clear"));

    palette->ColorBoxAppearance().SetOuterBorderColorSelected(clNone);
    palette->Items().GetItem(5).SetColor(clNone);
    EXPECT_THAT(drawing(5), ElementsAre("Rectangle(84,4,96,16) pen=$94E2FF brush=clear"))
        << "clNone leaves out the fill and the frame, and the inner frame keeps the full box";
}

TEST_F(ColorSelectorTest, KeysMoveTheSelectionByBoxOrByRow)
{
    struct Case {
        const char* Name;
        int Start;
        unsigned Key;
        bool EditorEnabled;
        bool DroppedDown;
        int Expected;
    } const cases[] = {
        {"Home", 25, VK_HOME, false, true, 0},
        {"Page Up", 25, VK_PRIOR, false, false, 0},
        {"End", 25, VK_END, false, true, 59},
        {"Page Down", 25, VK_NEXT, false, false, 59},
        {"Left", 25, VK_LEFT, false, true, 24},
        {"Right", 25, VK_RIGHT, false, true, 26},
        {"Left closed, editor enabled", 25, VK_LEFT, true, false, 25},
        {"Right closed, editor enabled", 25, VK_RIGHT, true, false, 25},
        {"Left open, editor enabled", 25, VK_LEFT, true, true, 24},
        {"Left on the first box", 0, VK_LEFT, false, true, 0},
        {"Right on the last box", 59, VK_RIGHT, false, true, 59},
        {"Up open", 25, VK_UP, false, true, 15},
        {"Down open", 25, VK_DOWN, false, true, 35},
        {"Up open, first row", 5, VK_UP, false, true, 5},
        {"Down open, last row", 55, VK_DOWN, false, true, 55},
        {"Up open, nothing selected", -1, VK_UP, false, true, 0},
        {"Down open, nothing selected", -1, VK_DOWN, false, true, 0},
        {"Up closed", 25, VK_UP, false, false, 24},
        {"Down closed", 25, VK_DOWN, false, false, 26},
        {"Up closed, nothing selected", -1, VK_UP, false, false, -1},
        {"Down closed, nothing selected", -1, VK_DOWN, false, false, 0},
        {"another key", 25, VK_SPACE, false, true, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        palette->SetItemIndex(c.Start);
        palette->HandleKey(c.Key, c.EditorEnabled, c.DroppedDown);
        EXPECT_EQ(palette->GetItemIndex(), c.Expected);
    }

    palette->SetItemIndex(25);
    palette->SetEnabled(false);
    palette->HandleKey(VK_HOME, false, true);
    EXPECT_EQ(palette->GetItemIndex(), 25) << "a disabled palette takes no keys";
}

TEST_F(ColorSelectorTest, SelectingFiresEachTimeAndIgnoresBoxesItCannotSelect)
{
    palette->SetItemIndex(3);
    palette->SetItemIndex(3);
    EXPECT_THAT(log.Entries(), ElementsAre("select 3", "select 3")) << "the same box again fires again";
    EXPECT_EQ(palette->GetSelectedColor(), 0x7D491F);

    log.Clear();
    // 60 equals the box count, so both calls are ignored and fire nothing.
    palette->SetItemIndex(60);
    palette->SetItemIndex(1000);
    EXPECT_EQ(palette->GetItemIndex(), 3) << "an index at or past the box count is ignored";
    palette->Items().GetItem(7).SetEnabled(false);
    palette->SetItemIndex(7);
    // Neither SetItemIndex nor a click selects the disabled box 7.
    ui.Simulator().Click(*palette, Centre(7));
    EXPECT_EQ(palette->GetItemIndex(), 3) << "a disabled box is never selected";
    EXPECT_THAT(log.Entries(), IsEmpty());

    palette->SetItemIndex(-1);
    EXPECT_EQ(palette->GetItemIndex(), -1);
    EXPECT_EQ(palette->GetSelectedColor(), 0x7D491F) << "clearing the selection keeps the colour";
    EXPECT_THAT(log.Entries(), IsEmpty()) << "and fires nothing";
}

TEST_F(ColorSelectorTest, AColourSelectsItsFirstBoxOrKeepsTheColourWithoutOne)
{
    palette->SetSelectedColor(0x7F7F7F);
    // The lower index wins when two boxes share a colour.
    EXPECT_EQ(palette->GetItemIndex(), 11) << "grey 7F7F7F is box 11 and box 50";
    EXPECT_THAT(log.Entries(), ElementsAre("select 11"));
    log.Clear();
    palette->SetSelectedColor(0x7F7F7F);
    EXPECT_THAT(log.Entries(), IsEmpty()) << "an unchanged colour does nothing";

    palette->SetSelectedColor(0x123456);
    EXPECT_EQ(palette->GetItemIndex(), -1);
    EXPECT_EQ(palette->GetSelectedColor(), 0x123456);

    palette->Items().GetItem(11).SetEnabled(false);
    palette->SetSelectedColor(0x7F7F7F);
    EXPECT_EQ(palette->GetItemIndex(), 50) << "the first box of the colour that can be selected";
    palette->Items().GetItem(50).SetEnabled(false);
    palette->SetSelectedColor(0x595959);
    // Going through 0x595959 first makes 0x7F7F7F a change again, since an unchanged colour does
    // nothing.
    palette->SetSelectedColor(0x7F7F7F);
    EXPECT_EQ(palette->GetItemIndex(), -1) << "no grey box can be selected: not the dark grey box either";
    log.Clear();
    palette->SetSelectedColor(clNone);
    EXPECT_EQ(palette->GetItemIndex(), -1);
    EXPECT_THAT(log.Entries(), IsEmpty()) << "clearing fires nothing";
}

TEST_F(ColorSelectorTest, TheMouseSelectsOnPressAndMakesTheBoxUnderItHot)
{
    ui.Simulator().MouseMove(*palette, Centre(12));
    EXPECT_EQ(palette->GetItemHot(), 12);
    ui.Simulator().MouseMove(*palette, {4, 17});
    EXPECT_EQ(palette->GetItemHot(), -1) << "the gap";
    // A press with the right button selects, so the button makes no difference.
    ui.Simulator().MouseDown(*palette, Centre(12), mbRight);
    EXPECT_EQ(palette->GetItemIndex(), 12) << "any button";
    ui.Simulator().MouseUp(*palette, Centre(12), mbRight);
    ui.Simulator().Click(*palette, Centre(12));
    EXPECT_THAT(log.Entries(), ElementsAre("select 12", "select 12")) << "clicking the selected box fires again";

    ui.Simulator().MouseMove(*palette, Centre(12));
    // Leaving the control clears the hot box.
    ui.Simulator().Leave(*palette);
    EXPECT_EQ(palette->GetItemHot(), -1);

    palette->HotNext();
    // Two HotNext calls from -1 reach 1, so the first goes to 0. Two HotPrevious calls go 1 to 0
    // and then stay at 0.
    palette->HotNext();
    EXPECT_EQ(palette->GetItemHot(), 1);
    palette->HotPrevious();
    palette->HotPrevious();
    EXPECT_EQ(palette->GetItemHot(), 0) << "the hot box stops at the first";
}

TEST_F(ColorSelectorTest, NavigationStopsAtTheEndsAndSelectPreviousNeedsASelection)
{
    // SelectPrevious with nothing selected stays at -1, while SelectNext from -1 goes to 0.
    palette->SelectPrevious();
    EXPECT_EQ(palette->GetItemIndex(), -1);
    palette->SelectNext();
    EXPECT_EQ(palette->GetItemIndex(), 0);
    palette->SelectLast();
    palette->SelectNext();
    EXPECT_EQ(palette->GetItemIndex(), 59);
    palette->SelectFirst();
    EXPECT_EQ(palette->GetItemIndex(), 0);

    palette->Items().Clear();
    // The index stays at 0 from before the Clear, because neither call finds a box to select.
    palette->SelectFirst();
    palette->SelectLast();
    EXPECT_EQ(palette->GetItemIndex(), 0) << "an empty palette selects nothing";
}

TEST_F(ColorSelectorTest, APresetColourStylePutsTheFrameColoursBack)
{
    palette->SetItemColorStyle(scCustom);
    palette->ColorBoxAppearance().SetBorderColor(0x010203);
    // Choosing scCustom again keeps the custom border. Choosing scWindows7 then writes its own
    // border colour back.
    palette->SetItemColorStyle(scCustom);
    EXPECT_EQ(palette->ColorBoxAppearance().GetBorderColor(), 0x010203);
    palette->SetItemColorStyle(scWindows7);
    EXPECT_EQ(palette->ColorBoxAppearance().GetBorderColor(), 0xC5C5C5);
}

}  // namespace
