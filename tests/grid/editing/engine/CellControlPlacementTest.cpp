// Controls placed in cells follow their cells as the grid scrolls, on a fake grid.

#include "FakeEngineGrid.h"

#include "grid/editing/engine/TCellControlPlacement.h"
#include "platform/controls/core/TControl.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skelda::grid;
using namespace skelda::grid::testing;

namespace {

class CellControlPlacementTest : public ::testing::Test {
protected:
    plat::TControl* Put(int ACol, int ARow)
    {
        Owned.push_back(std::make_unique<plat::TControl>(nullptr));
        plat::TControl* Control = Owned.back().get();
        Control->SetBounds(500, 500, 10, 10);
        grid.Controls[{ACol, ARow}] = Control;
        return Control;
    }

    // 64 x 20 cells with a line after each; the fixed column and row first.
    FakeEngineGrid grid{20, 40};
    TCellControlPlacement placement{grid};
    std::vector<std::unique_ptr<plat::TControl>> Owned;
};

TEST_F(CellControlPlacementTest, ControlsSitOneBeyondTheirCellInViewHideOutOfItAndFixedOnesStay)
{
    grid.Width = 300;
    grid.Height = 200;
    plat::TControl* InView = Put(2, 3);
    plat::TControl* LaterCol = Put(9, 1);
    plat::TControl* Fixed = Put(0, 5);
    plat::TControl* HiddenRow = Put(3, 2);
    grid.FlaggedHiddenRows.insert(2);

    placement.Update(true);
    ASSERT_EQ(grid.ControlListed.Count(), 4);
    EXPECT_EQ(InView->GetBoundsRect(), plat::Bounds(129, 62, 65, 21));
    EXPECT_TRUE(InView->GetVisible());
    EXPECT_FALSE(LaterCol->GetVisible());
    EXPECT_FALSE(HiddenRow->GetVisible());
    EXPECT_EQ(Fixed->GetBoundsRect(), plat::Bounds(500, 500, 10, 10));

    // Scrolled so that column 9 is the first scrolled one and column 2 is out of view.
    grid.TopLeft = {9, 1};
    Fixed->Hide();
    placement.Update(false);
    EXPECT_FALSE(InView->GetVisible());
    EXPECT_TRUE(LaterCol->GetVisible());
    EXPECT_EQ(LaterCol->GetBoundsRect(), plat::Bounds(64, 20, 65, 21));
    EXPECT_FALSE(Fixed->GetVisible());

    // Three columns from 6 on show whole: the partly shown next one, 9, counts as in view; the
    // one after it does not.
    grid.TopLeft = {6, 1};
    placement.Update(false);
    EXPECT_TRUE(LaterCol->GetVisible());
    grid.TopLeft = {5, 1};
    placement.Update(false);
    EXPECT_FALSE(LaterCol->GetVisible());
}

TEST_F(CellControlPlacementTest, TheCellScrollBarFollowsTheCurrentCellsRightEdgeOrFlattens)
{
    grid.ScrollBarShown = true;
    grid.ScrollBar = {0, 0, 12, 40};
    grid.Current = {2, 3};
    placement.Update(false);
    EXPECT_EQ(grid.ScrollBar, (plat::TRect{182, 63, 194, 83}));

    grid.TopLeft = {10, 1};
    placement.Update(false);
    EXPECT_EQ(grid.ScrollBar.Bottom, grid.ScrollBar.Top);
}

TEST_F(CellControlPlacementTest, NothingMovesWithoutAWindow)
{
    plat::TControl* Control = Put(2, 3);
    grid.Window = false;
    placement.Update(true);
    EXPECT_EQ(grid.ControlListed.Count(), 0);
    EXPECT_EQ(Control->GetBoundsRect(), plat::Bounds(500, 500, 10, 10));
}

}  // namespace
