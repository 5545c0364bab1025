// Middle-button panning on a fake grid: the direction and cursor a pointer offset gives, what a
// start switches off and an end puts back, and the ticks that scroll or move the current cell.

#include "FakeWheelGrid.h"

#include "grid/controls/GridCursors.h"
#include "grid/editing/wheel/TPanning.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid::testing {
namespace {

class PanningTest : public ::testing::Test {
protected:
    // Gives sixty rows a height of 20 and thirty columns a width of 64, the sizes the pan's scroll
    // and move steps work on.
    PanningTest() { grid.Heights.assign(60, 20); grid.Widths.assign(30, 64); }

    // Puts the pointer at Origin plus Offset and runs one tick on the current selection. Whether
    // the grid survived is ignored here.
    void TickAt(plat::TPoint Offset)
    {
        grid.Pointer = {Origin.X + Offset.X, Origin.Y + Offset.Y};
        (void)pan.Tick(grid.Sel);
    }

    FakeWheelGrid grid{30, 60};
    TPanState state;
    TPanning pan{grid, state};
    // Every test presses at this point, so any offset passed to TickAt is measured from the pan's
    // origin.
    const plat::TPoint Origin{200, 150};
};

TEST(PanDirectionTest, EachOffsetShowsItsCursor)
{
    const TPanAxes Both{true, true};
    const struct {
        plat::TPoint Offset;
        plat::TCursor Cursor;
    } Cases[] = {
        {{0, 0}, crPanOrigin},      {{5, -5}, crPanOrigin},     {{0, 6}, crPanDown},      {{-6, 0}, crPanLeft},
        {{6, 0}, crPanRight},       {{0, -6}, crPanUp},         {{6, -6}, crPanUpRight},  {{-6, -6}, crPanUpLeft},
        {{6, 6}, crPanDownRight},   {{-6, 6}, crPanDownLeft},
    };
    // Offsets of 5 on both axes still show the origin cursor, while 6 on one axis leaves it, so
    // the dead zone ends between those distances.
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Offset.X) + "," + std::to_string(C.Offset.Y));
        EXPECT_EQ(TPanning::CursorOf(TPanning::DirectionOf({100 + C.Offset.X, 100 + C.Offset.Y}, {100, 100}, Both)),
                  C.Cursor);
    }
    // With only the first axis flag set, panning is vertical: a 50-pixel sideways offset leaves H
    // at 0. With only the second flag set, V is dropped in the same way.
    const TPanning::TDirection Vertical = TPanning::DirectionOf({150, 100}, {100, 100}, {true, false});
    EXPECT_EQ(Vertical.H, 0);
    const TPanning::TDirection Horizontal = TPanning::DirectionOf({100, 150}, {100, 100}, {false, true});
    EXPECT_EQ(Horizontal.V, 0);
}

TEST_F(PanningTest, AStartSwitchesOffWhatTheEndPutsBack)
{
    // An arbitrary cursor value, so End must put back exactly what Start found rather than
    // crDefault.
    grid.Cursor = 42;
    ASSERT_TRUE(pan.Start(Origin));
    EXPECT_TRUE(state.Active);
    EXPECT_EQ(grid.Cursor, crPanOrigin);
    EXPECT_TRUE(grid.Captured);
    EXPECT_TRUE(grid.TimerRuns);
    EXPECT_FALSE(grid.Hints);
    EXPECT_TRUE(grid.Logged("DrawPanMark 2"));
    EXPECT_FALSE(pan.Start(Origin)) << "a second press does not start again";

    pan.End();
    EXPECT_FALSE(state.Active);
    EXPECT_EQ(grid.Cursor, 42);
    EXPECT_FALSE(grid.Captured);
    EXPECT_FALSE(grid.TimerRuns);
    EXPECT_TRUE(grid.Hints);
    EXPECT_EQ(grid.Log.back(), "ErasePanMark");
    grid.Log.clear();
    // A second End on a pan that is no longer active logs nothing: no mark is erased and nothing
    // is restored.
    pan.End();
    EXPECT_TRUE(grid.Log.empty());
}

TEST_F(PanningTest, NothingStartsWithoutNormalRowsAWheelOrAnAxis)
{
    // A grid without normal rows leaves panning nothing to move, so Start refuses it.
    FakeWheelGrid fixedOnly{5, 2, 1, 2};
    TPanState fixedState;
    EXPECT_FALSE(TPanning(fixedOnly, fixedState).Start(Origin));
    grid.Axes = {false, false};
    EXPECT_FALSE(pan.Start(Origin));
    grid.Axes = {true, false};
    grid.WheelPresent = false;
    EXPECT_FALSE(pan.Start(Origin));
    // A refused Start changes neither the cursor nor the capture.
    EXPECT_EQ(grid.Cursor, plat::crDefault);
    EXPECT_FALSE(grid.Captured);
}

TEST_F(PanningTest, TicksMoveTheCurrentCellOutsideTheDeadZone)
{
    grid.Axes = {true, true};
    ASSERT_TRUE(pan.Start(Origin));
    // Offset (3,5) lies inside the dead zone, so there is no step and the origin cursor stays.
    TickAt({3, 5});
    EXPECT_EQ(grid.Current, (plat::TGridCoord{1, 1}));
    EXPECT_EQ(grid.Cursor, crPanOrigin);
    TickAt({40, 40});
    EXPECT_EQ(grid.Current, (plat::TGridCoord{2, 2}));
    EXPECT_EQ(grid.Cursor, crPanDownRight);
    EXPECT_TRUE(grid.Logged("SelectionChanged 2,2"));
    // Going back from (2,2), the first tick reaches (1,1) and the second stays there.
    TickAt({-40, -40});
    TickAt({-40, -40});
    EXPECT_EQ(grid.Current, (plat::TGridCoord{1, 1})) << "never into the fixed lines";
}

TEST_F(PanningTest, VerticalPanningScrollsOnlyUpAndDown)
{
    grid.Actions.SetWheelAction(waScroll);
    ASSERT_TRUE(pan.Start(Origin));
    // With the default axes only vertical offsets count: 300 sideways with 3 down lies inside the
    // dead zone, so nothing scrolls.
    TickAt({300, 3});
    EXPECT_EQ(grid.LeftCol().Index(), 1);
    EXPECT_EQ(grid.TopRow().Index(), 1);
    EXPECT_EQ(grid.Cursor, crPanOrigin);
    // Each of these ticks scrolls one row down, whichever side the pointer is on, taking the top
    // row from 1 to 3, while the current cell stays at (1,1).
    TickAt({300, 30});
    TickAt({-300, 30});
    EXPECT_EQ(grid.LeftCol().Index(), 1);
    EXPECT_EQ(grid.TopRow().Index(), 3);
    EXPECT_EQ(grid.Cursor, crPanDown);
    EXPECT_EQ(grid.Current, (plat::TGridCoord{1, 1}));
}

TEST_F(PanningTest, AGridFreedByTheMoveIsLeftAlone)
{
    ASSERT_TRUE(pan.Start(Origin));
    // Every event now frees the grid, so the tick's first move ends it.
    grid.OnEvent = [] { return false; };
    grid.Pointer = {Origin.X, Origin.Y + 50};
    EXPECT_FALSE(pan.Tick(grid.Sel));
    EXPECT_EQ(grid.Cursor, crPanOrigin) << "the cursor of the tick is not shown on a freed grid";
}

}  // namespace
}  // namespace skelda::grid::testing
