/*
 * Checks the colour-cube panel through its public members: a honeycomb of six-sided cells numbered
 * from 1 to CellCount, with their places and colours, hit testing, selection by colour or by
 * index, the RGB hint, clicks and the drawing of one cell. The fixture places one panel on the
 * shared form, clears its hot cell and sends OnSelect and OnShouldHide into the event log as
 * "select" and "hide", so a test can read the order in which the panel raised them. Mouse input
 * goes through the UI simulator, so the hot and selected cells change as they would under a real
 * pointer.
 */
#include "dropdowns/colorpicker/TVezColorCubePanel.h"
#include "platform/controls/forms/HintManager.h"
#include "platform/controls/forms/THintWindow.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/dropdowns/colorpicker/ColorPanelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::ColorPanelFixture;
using ::testing::ElementsAre;

namespace {

class CubePanelTest : public ColorPanelFixture {
protected:
    CubePanelTest()
    {
        cube = Place(new TVezColorCubePanel(form));
        // Tests start with no hot cell; the drawing test relies on cell 1 drawing only its hexagon
        // before any move.
        cube->ResetHot();
        cube->OnSelect = log.Notify("select");
        cube->OnShouldHide = log.Notify("hide");
    }

    // Cell centre in panel coordinates, used as the point for simulated moves and clicks.
    TPoint Centre(int Index) const { return cube->Cell(Index).Centre; }

    TVezColorCubePanel* cube = nullptr;
};

TEST_F(CubePanelTest, CellsLieInThirteenRowsAroundWhite)
{
    // Rows are 10 pixels apart and cells 12 apart: cell 1 sits at (55, 20) and cell 7, six steps
    // on, at 55 + 6 * 12 = 127. Row 2 is shifted half a step, so cell 8 starts at 49. The middle
    // row at y = 80 holds 13 cells from x = 19 to 163, with white, cell 64, in the middle.
    struct Case {
        int Index;
        TPoint Centre;
        TColor Color;
    } const cases[] = {
        {1, {55, 20}, 0x663300},   {7, {127, 20}, 0x660000},   {8, {49, 30}, 0x666600},
        {58, {19, 80}, 0x003300},  {64, {91, 80}, 0xFFFFFF},   {70, {163, 80}, 0x660066},
        {71, {25, 90}, 0x006633},  {82, {157, 90}, 0x800080},  {121, {55, 140}, 0x003366},
        {127, {127, 140}, 0x2100A5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(cube->Cell(c.Index).Centre, c.Centre);
        EXPECT_EQ(cube->Cell(c.Index).Color, c.Color);
    }
    std::set<TColor> colours;
    for (int i = 1; i <= TVezColorCubePanel::CellCount; ++i)
        colours.insert(cube->Cell(i).Color);
    EXPECT_EQ(colours.size(), 127U) << "no colour twice, so a colour names one cell";
    // Indexes 0 and 128 lie outside the numbering and report clNone.
    EXPECT_EQ(cube->Cell(0).Color, clNone);
    EXPECT_EQ(cube->Cell(128).Color, clNone);
    EXPECT_EQ(cube->GetWidth(), 182);
    EXPECT_EQ(cube->GetHeight(), 160);
}

TEST_F(CubePanelTest, APointHitsTheFirstCellWithinSixPixels)
{
    // Distances are taken from cell centres, and cells are tried in number order. At x = 61 the
    // point is 6 from both cell 1 and cell 2, so cell 1 wins. (55, 27) is 7 below cell 1 and about
    // 6.7 from cell 8 at (49, 30), so it hits nothing.
    struct Case {
        TPoint Point;
        int Cell;
        const char* Why;
    } const cases[] = {
        {{55, 20}, 1, "centre"},
        {{55, 26}, 1, "six pixels below the centre"},
        {{61, 20}, 1, "on the boundary of cells 1 and 2: the lower number"},
        {{62, 20}, 2, "past the boundary"},
        {{55, 27}, -1, "in the gap between rows 1 and 2"},
        {{91, 80}, 64, "white"},
        {{0, 0}, -1, "outside the honeycomb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(cube->CellAtPos(c.Point.X, c.Point.Y), c.Cell);
    }
}

TEST_F(CubePanelTest, SelectingByColourFindsTheCellOrNone)
{
    // SetSelectedColor looks for a cell with exactly that colour. SetSelection takes the index
    // when it names a cell and otherwise falls back to the colour.
    cube->SetSelectedColor(0xFFFFFF);
    EXPECT_EQ(cube->GetSelectedIndex(), 64);
    cube->SetSelectedColor(0x7D491F);
    EXPECT_EQ(cube->GetSelectedIndex(), -1);
    EXPECT_EQ(cube->GetSelectedColor(), 0x7D491F) << "the colour stays without a cell";
    cube->SetSelection(0x123456, 5);
    EXPECT_EQ(cube->GetSelectedIndex(), 5) << "a given cell wins over the colour";
    cube->SetSelection(0xFFFFFF, 200);
    EXPECT_EQ(cube->GetSelectedIndex(), 64) << "an index that is no cell falls back to the colour";
}

TEST_F(CubePanelTest, HoveringShowsTheCellsRgbAsHintAndKeepsTheHotCellOverGaps)
{
    // The hint gives the cell colour's three bytes as decimals. TColor keeps red in the low byte,
    // so 0x660000 gives blue 0x66 = 102.
    ui.Simulator().MouseMove(*cube, Centre(64));
    EXPECT_EQ(cube->GetHotIndex(), 64);
    EXPECT_EQ(cube->GetHint(), "Red: 255,  Green: 255,  Blue: 255");
    ui.Simulator().MouseMove(*cube, Centre(7));
    EXPECT_EQ(cube->GetHint(), "Red: 0,  Green: 0,  Blue: 102") << "0x660000 is a dark blue";

    // Over a gap the hot index stays, but the hint text is emptied until the pointer is back on a
    // cell.
    ui.Simulator().MouseMove(*cube, {55, 27});
    EXPECT_EQ(cube->GetHotIndex(), 7) << "a gap keeps the hot cell";
    EXPECT_EQ(cube->GetHint(), "");
    ui.Simulator().MouseMove(*cube, Centre(7));
    EXPECT_EQ(cube->GetHint(), "Red: 0,  Green: 0,  Blue: 102") << "back on the hot cell, its hint is back";

    // Turning the RGB hint off also clears ShowHint and leaves the hint text as it was.
    cube->SetShowRGBHint(false);
    EXPECT_FALSE(cube->GetShowHint());
    ui.Simulator().MouseMove(*cube, Centre(64));
    EXPECT_EQ(cube->GetHotIndex(), 64);
    EXPECT_EQ(cube->GetHint(), "Red: 0,  Green: 0,  Blue: 102") << "without the RGB hint the hint stays as it was";

    ui.Simulator().Leave(*cube);
    EXPECT_EQ(cube->GetHotIndex(), 64) << "leaving changes nothing";
    // Only ResetHot clears the hot cell, back to -1.
    cube->ResetHot();
    EXPECT_EQ(cube->GetHotIndex(), -1);
}

TEST_F(CubePanelTest, TheShowingHintMakesWayForTheNextCellsColour)
{
    // The pointer enters the cell, makes a last small step inside it and rests.
    const auto hintAfterRest = [this](TPoint P) -> std::string {
        ui.Simulator().MouseMove(*cube, P);
        ui.Simulator().MouseMove(*cube, {P.X + 1, P.Y});
        // Waiting the application's hint pause after the last move lets the hint manager show its
        // window. The lambda returns "(none)" when no window is visible.
        ui.Clock().Advance(Application->GetHintPause());
        const THintWindow* window = HintManager::ShowingHintWindow();
        return window && window->GetVisible() ? window->GetText() : "(none)";
    };
    EXPECT_EQ(hintAfterRest(Centre(64)), "Red: 255,  Green: 255,  Blue: 255");
    // Moving straight onto another cell, with no pause, must take down the showing window.
    ui.Simulator().MouseMove(*cube, Centre(13));
    EXPECT_EQ(HintManager::ShowingHintWindow(), nullptr) << "the white cell's hint went at once";
    EXPECT_EQ(hintAfterRest(Centre(13)), "Red: 0,  Green: 0,  Blue: 255");
}

TEST_F(CubePanelTest, APressPicksTheCellWithAnyButtonAndTheReleaseAsksToHide)
{
    // The press selects the cell and fires select; the release fires hide. Cell 13 is 0xFF0000,
    // pure blue in TColor order.
    ui.Simulator().Click(*cube, Centre(13));
    EXPECT_EQ(cube->GetSelectedIndex(), 13);
    EXPECT_EQ(cube->GetSelectedColor(), 0xFF0000);
    EXPECT_THAT(log.Entries(), ElementsAre("select", "hide"));

    log.Clear();
    ui.Simulator().Click(*cube, Centre(64), mbRight);
    EXPECT_EQ(cube->GetSelectedIndex(), 64);
    EXPECT_THAT(log.Entries(), ElementsAre("select", "hide"));

    log.Clear();
    // A press in a gap fires no select, but its release still asks to hide.
    ui.Simulator().Click(*cube, {55, 27});
    EXPECT_EQ(cube->GetSelectedIndex(), 64) << "a press in a gap picks nothing";
    EXPECT_THAT(log.Entries(), ElementsAre("hide"));
}

TEST_F(CubePanelTest, TheHotAndSelectedCellsCarryTheirMarksOverTheirHexagon)
{
    // Each call records on a fresh canvas, so the list holds only that one cell's drawing.
    const auto drawing = [this](int Index) {
        plat::testing::TRecordingCanvas canvas(200, 170);
        cube->DrawCell(Index, canvas);
        return canvas.Calls();
    };
    // Cell 1's hexagon reaches 6 pixels either side of (55, 20). The outer mark pulls its left and
    // right sides in by one pixel, and the inner mark shrinks it further.
    const std::string cell1 = "Polygon((49,17),(55,14),(61,17),(61,23),(55,26),(49,23))";
    const std::string outer1 = "Polygon((50,17),(55,14),(60,17),(60,23),(55,26),(50,23))";
    const std::string inner1 = "Polygon((51,18),(55,16),(59,18),(59,22),(55,24),(51,22))";
    EXPECT_THAT(drawing(1), ElementsAre(cell1 + " pen=$663300 brush=$663300"));

    // Hovering adds the hot mark: an unfilled $0000FF outer outline with a white inner one.
    ui.Simulator().MouseMove(*cube, Centre(1));
    EXPECT_THAT(drawing(1), ElementsAre(cell1 + " pen=$663300 brush=$663300", outer1 + " pen=$0000FF brush=clear",
                                        inner1 + " pen=$FFFFFF brush=clear"));
    ui.Simulator().MouseDown(*cube, Centre(1));
    EXPECT_THAT(drawing(1), ElementsAre(cell1 + " pen=$663300 brush=$663300", outer1 + " pen=$0000FF brush=clear",
                                        inner1 + " pen=$FFFFFF brush=clear", outer1 + " pen=$000000 brush=clear",
                                        inner1 + " pen=$FFFFFF brush=clear"))
        << "the selected mark goes over the hot one";
    ui.Simulator().MouseUp(*cube, Centre(1));

    // Clicking white moves both the hot and the selected cell there. Cell 1 goes back to its
    // hexagon alone, and cell 64 draws its hexagon plus two pairs of outlines.
    ui.Simulator().Click(*cube, Centre(64));
    EXPECT_EQ(drawing(1).size(), 1U) << "both marks moved to white";
    EXPECT_EQ(drawing(64).size(), 5U);
    EXPECT_THAT(drawing(0), ::testing::IsEmpty());
    EXPECT_THAT(drawing(128), ::testing::IsEmpty());
}

}  // namespace
