// The mouse moving over a real grid: the hover row and the lit fixed cell follow the pointer and
// go when it leaves; a column dragged by its header lands in its new place with its feedback.

#include "grid/controls/THeaderDragButton.h"
#include "grid/controls/TNoActiveForm.h"
#include "grid/settings/TDragDropSettings.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/testing/InputSimulator.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/VezGridTesting.h"

#include <string>
#include <vector>


namespace skelda::grid::testing {
namespace {

class VezGridMoveTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        // Five columns of 64 px, 320 in all, fit in 330 px with no scroll bars, so every cell is
        // in view; column 0 holds no body texts.
        grid->SetBounds(0, 0, 330, 150);
        grid->SetColCount(5);
        grid->SetRowCount(6);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(22);
        grid->SetScrollBars(plat::ssNone);
        for (int C = 0; C < 5; ++C)
            grid->SetCellText(C, 0, "Col " + std::to_string(C));
        for (int R = 1; R < 6; ++R)
            for (int C = 1; C < 5; ++C)
                grid->SetCellText(C, R, std::to_string(C) + "." + std::to_string(R));
        Show();
    }
    // Halfway between the cell's edges, so a point is inside the cell whatever the border width.
    plat::TPoint Mid(int ACol, int ARow) const
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    plat::testing::InputSimulator& Mouse() { return ui.Simulator(); }
};

TEST_F(VezGridMoveTest, HoverRowAndFixedCellFollowThePointerAndLeaveWithIt)
{
    grid->SetHoverRow(true);
    grid->SetHoverRowColor(plat::clYellow);
    grid->SetHoverFixedCells(hfAll);
    // Over the body cell (2,3) only the hover row follows; over the fixed cell (0,2) that cell is
    // lit too, as hfAll takes in fixed columns.
    Mouse().MouseMove(*grid, Mid(2, 3));
    EXPECT_EQ(grid->GetHoverRowIdx(), 3);
    Mouse().MouseMove(*grid, Mid(0, 2));
    EXPECT_EQ(grid->GetHoverRowIdx(), 2);
    EXPECT_EQ(grid->GetFixedCellHover().Col, 0);
    EXPECT_EQ(grid->GetFixedCellHover().Row, 2);
    plat::testing::Screenshot(*grid, "vez-grid-hover-row-and-fixed-cell.png");

    // Leaving the grid resets both to -1.
    Mouse().Leave(*grid);
    EXPECT_EQ(grid->GetHoverRowIdx(), -1);
    EXPECT_EQ(grid->GetFixedCellHover().Col, -1);
}

TEST_F(VezGridMoveTest, ResetFixedCellHighlightDarkensTheLitCell)
{
    // With hfFixedRows the header cell (3,0) under the pointer is lit.
    grid->SetHoverFixedCells(hfFixedRows);
    Mouse().MouseMove(*grid, Mid(3, 0));
    EXPECT_EQ(grid->GetFixedCellHover().Col, 3);
    grid->ResetFixedCellHighlight();
    EXPECT_EQ(grid->GetFixedCellHover().Col, -1);
}

TEST_F(VezGridMoveTest, ALinkUnderThePointerShowsTheHandAndTellsItsEnterAndExit)
{
    grid->SetCellText(2, 2, "<a href=\"band\">14 MHz</a>");
    std::vector<std::string> Seen;
    // The callback receives the row before the column, so the text is built as column, row.
    grid->OnAnchorEnter = [&](plat::TObject*, int ARow, int ACol, const std::string& Anchor) {
        Seen.push_back("enter " + Anchor + " " + std::to_string(ACol) + "," + std::to_string(ARow));
    };
    grid->OnAnchorExit = [&](plat::TObject*, int, int, const std::string&) { Seen.push_back("exit"); };
    // Off the link the owner's own cursor comes back.
    grid->SetCursor(plat::crCross);
    const plat::TRect R = grid->CellRect(2, 2);
    // 6 px into the cell is on the link text; the next move, 2 px further, stays on it and must
    // not report a second enter.
    Mouse().MouseMove(*grid, {R.Left + 6, R.Top + 8});
    EXPECT_EQ(grid->GetCursor(), plat::crHandPoint);
    Mouse().MouseMove(*grid, {R.Left + 8, R.Top + 8});
    // Off the link the exit is reported once and the cursor set before the move comes back.
    Mouse().MouseMove(*grid, Mid(3, 3));
    EXPECT_EQ(grid->GetCursor(), plat::crCross);
    EXPECT_EQ(Seen, (std::vector<std::string>{"enter band 2,2", "exit"}));
}

TEST_F(VezGridMoveTest, HeaderDraggedWithEnhancedMoveLandsInItsNewPlace)
{
    // Columns can be moved only with goColMoving in the options.
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goColMoving});
    // Without ShowCells no picture of the column follows the pointer; the next test checks the
    // picture with it.
    grid->DragDropSettings().SetShowCells(false);
    std::vector<int> Moving;
    grid->OnColumnMoving = [&](plat::TObject*, int ACol, bool&) { Moving.push_back(ACol); };
    int Moves = 0;
    grid->OnColumnMove = [&](plat::TObject*, int, bool&) { ++Moves; };

    const plat::TPoint From = Mid(1, 0);
    const plat::TPoint To = Mid(3, 0);
    Mouse().MouseDown(*grid, From);
    // The first step of 20 px starts the drag; the pointer then passes near the target and stops
    // on its middle.
    Mouse().MouseMove(*grid, {From.X + 20, From.Y});
    Mouse().MouseMove(*grid, {To.X - 10, To.Y});
    Mouse().MouseMove(*grid, To);
    // Still inside the drag before the release: the last moving event names column 3 and the
    // screen shows the drag cursor.
    ASSERT_EQ(grid->GetGridState(), plat::gsColMoving);
    EXPECT_GT(Moves, 0);
    EXPECT_FALSE(Moving.empty());
    EXPECT_EQ(Moving.back(), 3);
    EXPECT_EQ(plat::TheScreen().GetCursor(), plat::crDrag);
    plat::testing::Screenshot(*grid, "vez-grid-column-drag-image.png");
    Mouse().MouseUp(*grid, To);

    // After the release the whole of column 1, header and body, sits at 3, and column 2 has moved
    // left into 1.
    EXPECT_EQ(grid->GetCellText(3, 0), "Col 1");
    EXPECT_EQ(grid->GetCellText(1, 0), "Col 2");
    EXPECT_EQ(grid->GetCellText(3, 2), "1.2");
    plat::testing::Screenshot(*grid, "vez-grid-column-moved.png");
}

// With ShowCells the moved column's picture follows the pointer and goes with the release.
TEST_F(VezGridMoveTest, TheMovedColumnsPictureGoesWithTheRelease)
{
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goColMoving});
    // Counts the visible no-activate forms the grid owns, which is how the dragged column's
    // picture shows.
    const auto Pictures = [this] {
        int Shown = 0;
        for (int I = 0; I < grid->ComponentCount(); ++I)
            if (auto* Form = dynamic_cast<TNoActiveForm*>(grid->Components(I)); Form && Form->GetVisible())
                ++Shown;
        return Shown;
    };
    const plat::TPoint From = Mid(1, 0);
    const plat::TPoint To = Mid(3, 0);
    Mouse().MouseDown(*grid, From);
    Mouse().MouseMove(*grid, {From.X + 20, From.Y});
    Mouse().MouseMove(*grid, To);
    // One picture follows the pointer during the drag; after the release none is left and the
    // column has moved.
    EXPECT_EQ(Pictures(), 1);
    Mouse().MouseUp(*grid, To);
    EXPECT_EQ(Pictures(), 0);
    EXPECT_EQ(grid->GetCellText(3, 0), "Col 1");
}

}  // namespace
}  // namespace skelda::grid::testing
