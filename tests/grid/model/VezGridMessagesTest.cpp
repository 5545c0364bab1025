/*
 * Drives a shown grid with window messages and queued work: nested update locks and their single
 * repaint, timer ticks that blink tagged cells, expire the incremental search text and move the
 * current cell under a hovering pointer, and a WM_SIZE that rescales a column to its share of the
 * grid. The fixture gives the grid no border, 6 columns of 50 px and 8 rows of 20 px, then shows
 * it and runs the queued work. PaintPasses measures how far the grid's paint ID moves across one
 * ProcessMessages. Tick sends WM_TIMER with the grid's own timer ID, so each tick runs the grid's
 * timer handling at once, inside the test.
 */
#include "VezGridTesting.h"

#include "grid/settings/TColumnSize.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

class VezGridMessagesTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBorderStyle(plat::bsNone);
        grid->SetBounds(0, 0, 400, 200);
        grid->SetColCount(6);
        grid->SetRowCount(8);
        grid->SetDefaultColWidth(50);
        grid->SetDefaultRowHeight(20);
        Show();
        // Showing the grid queues paint work; running it here keeps those passes out of every
        // test's count.
        Settle();
    }

    // Paint passes that happen once the queued work has run.
    int PaintPasses()
    {
        const int Before = grid->GetPaintID();
        Settle();
        return grid->GetPaintID() - Before;
    }
    void Settle() { plat::Application->ProcessMessages(); }
    void Tick() { grid->Perform(plat::WM_TIMER, TVezEzuzorEvad::GridTimerID); }
};

TEST_F(VezGridMessagesTest, NestedUpdateBlocksPaintNothingAndRepaintOnceAtTheOutermostEnd)
{
    grid->BeginUpdate();
    grid->BeginUpdate();
    for (int R = 1; R < 8; ++R)
        grid->SetCellColor(2, R, plat::clRed);
    grid->Invalidate();
    // The inner end leaves the grid locked and queues no paint.
    grid->EndUpdate();
    EXPECT_TRUE(grid->GetLockUpdate());
    EXPECT_EQ(PaintPasses(), 0);
    // The outermost end brings the count to 0 and repaints once for all the colour changes.
    grid->EndUpdate();
    EXPECT_EQ(grid->GetUpdateCount(), 0);
    EXPECT_EQ(PaintPasses(), 1);

    // An unbalanced end stays at 0 and repaints.
    grid->EndUpdate();
    EXPECT_EQ(grid->GetUpdateCount(), 0);
    EXPECT_EQ(PaintPasses(), 1);

    // A lock released while the grid is hidden still ends.
    grid->SetLockUpdate(true);
    grid->SetVisible(false);
    grid->SetLockUpdate(false);
    EXPECT_EQ(grid->GetUpdateCount(), 0);
}

TEST_F(VezGridMessagesTest, TimerTicksBlinkTaggedCellsAndExpireTheSearchText)
{
    // Blink tags are found in any case, in a fixed row too; the bold cell is not repainted, so the
    // first tick repaints just the two tagged cells.
    grid->SetCellText(2, 3, "<blink>on</blink>");
    grid->SetCellText(3, 0, "<BLINK>head</BLINK>");
    grid->SetCellText(4, 4, "<b>bold</b>");
    grid->SetEnableBlink(true);
    grid->CellRepaints = 0;
    Tick();
    EXPECT_TRUE(grid->GetGridBlink());
    EXPECT_EQ(grid->CellRepaints, 2);
    // Each tick flips the blink state and counts itself.
    Tick();
    EXPECT_FALSE(grid->GetGridBlink());
    EXPECT_EQ(grid->GetTimerTicks(), 2);

    grid->Navigation().SetAutoGotoIncremental(true);
    grid->SetSearchInc("ab");
    // The search text survives three ticks and is cleared on the fourth.
    for (int I = 0; I < 3; ++I)
        Tick();
    EXPECT_EQ(grid->GetSearchInc(), "ab");
    Tick();
    EXPECT_EQ(grid->GetSearchInc(), "");
}

// Past a hidden column a tick repaints the blinking cells where they show, also a fixed row's cell
// in the last column in view.
TEST_F(VezGridMessagesTest, TimerTicksBlinkTaggedCellsWhereTheyShowPastAHiddenColumn)
{
    // With column 1 hidden, real column 5 shows at 4 and real column 2 at 1, and the repainted
    // cells are given in shown positions: (5,0) becomes (4,0), (5,3) becomes (4,3) and (2,4)
    // becomes (1,4).
    grid->SetCellText(5, 0, "<blink>head</blink>");
    grid->SetCellText(5, 3, "<blink>on</blink>");
    grid->SetCellText(2, 4, "<blink>near</blink>");
    grid->HideColumn(1);
    grid->SetEnableBlink(true);
    grid->RepaintedCells.clear();
    Tick();
    EXPECT_EQ(grid->RepaintedCells, (std::set<std::pair<int, int>>{{4, 0}, {4, 3}, {1, 4}}));
}

TEST_F(VezGridMessagesTest, HoveringMovesTheCurrentCellOnlyOverNormalCells)
{
    grid->SetHovering(true);
    // Hovering is checked on the timer, so the cursor is set 5 px inside the cell's corner and
    // then one tick is sent.
    const auto HoverOver = [&](int ACol, int ARow) {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        ui.Input().SetCursorPos(grid->ClientToScreen({R.Left + 5, R.Top + 5}));
        Tick();
    };
    grid->SetCol(1);
    grid->SetRow(1);
    // Over column 0 the current cell stays at (1,1); over the normal cell (3,4) it moves there.
    HoverOver(0, 4);
    EXPECT_EQ((plat::TPoint{grid->GetCol(), grid->GetRow()}), (plat::TPoint{1, 1}));
    HoverOver(3, 4);
    EXPECT_EQ((plat::TPoint{grid->GetCol(), grid->GetRow()}), (plat::TPoint{3, 4}));
}

TEST_F(VezGridMessagesTest, ColumnsKeepTheirShareOfTheGridWidth)
{
    struct Case {
        plat::TBorderStyle Border;
        int NewWidth, Expected;
    };
    // Column 2 is 30 of 400 px: at 600 px it becomes 30 × 600 / 400 = 45, at 200 px 15; with a
    // single border the same 45 is expected.
    for (const Case& C : {Case{plat::bsNone, 600, 45}, Case{plat::bsSingle, 600, 45}, Case{plat::bsNone, 200, 15}}) {
        SCOPED_TRACE(C.NewWidth);
        grid->SetBorderStyle(C.Border);
        grid->SetColWidths(2, 30);
        // Each case starts again from 400 px and records the sizes the new width is scaled from,
        // so earlier cases don't change the base.
        grid->SetBounds(0, 0, 400, 200);
        grid->InitOrigColSizes();
        grid->ColumnSize().SetSynchWithGrid(true);
        // The new width goes in the low word of the size message, the height 200 in the high word.
        grid->Perform(plat::WM_SIZE, 0, plat::MAKELPARAM(C.NewWidth, 200));
        EXPECT_EQ(grid->GetColWidths(2), C.Expected);
        grid->ColumnSize().SetSynchWithGrid(false);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
