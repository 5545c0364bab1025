// The keys on a fake grid: 6 columns and 10 rows of 64 x 20 px with one fixed column and row, the
// library's navigation a plain clamped step that runs the KeyDown override as the grid's does.

#include "grid/editing/keyboard/TKeyNavigation.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/keyboard/FakeKeyNavigationGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class KeyNavigationTest : public ::testing::Test {
protected:
    KeyNavigationTest()
    {
        // Routes the fake grid's KeyDown back into the navigation's own KeyDown, so a key the fake
        // library step passes on reaches the same override a real grid would run. The lambda
        // captures this, which holds because Grid is a member of the fixture it points into.
        Grid.KeyDownOverride = [this](unsigned& Key, plat::TShiftState Shift) { Keys.KeyDown(Key, Shift); };
    }

    plat::testing::UiTestEnvironment Env;
    // Six columns by ten rows with one fixed column and one fixed row, so the normal cells run
    // from 1,1 to 5,9, which the Home/End cases below land on.
    FakeKeyNavigationGrid Grid{6, 10};
    TKeyboardState State;
    // Built after Grid and State because members are initialised in declaration order, and
    // TKeyNavigation takes both by reference.
    TKeyNavigation Keys{Grid, State};

    // Copies the shift state into the fake library before the call, so a key passed on is handled
    // with the same modifiers. Returns whatever WMKeyDown returns; the cases below expect 1 for
    // keys that are only consumed, such as scroll-only moves.
    int Press(unsigned Key, plat::TShiftState Shift = {})
    {
        Grid.LibraryShift = Shift;
        return Keys.WMKeyDown(Key, Shift);
    }
    // Also collapses the selection onto the cell, so that selection expectations always start from
    // a single-cell rect.
    void At(int C, int R)
    {
        Grid.Current = {C, R};
        Grid.Sel = {C, R, C, R};
    }
    plat::TGridCoord Cur() const { return Grid.Current; }
};

// ---- Scroll-only ------------------------------------------------------------------------------

TEST_F(KeyNavigationTest, ScrollOnlyKeysMoveTheViewWithinItsPagesAndNeverTheCell)
{
    // In scroll-only mode the vertical keys move TopLeft.Y and leave the current cell where it is.
    Grid.Nav.SetMoveScrollOnly(true);
    // Normal rows are 1..9, so a view of four rows can start no lower than 6 (rows 6, 7, 8, 9).
    // Every case below is clamped to the range 1..6.
    Grid.Height = 105;  // four scrolled rows show: the last page starts at row 6
    struct Case {
        unsigned Key;
        int FromTop;
        int ToTop;
    };
    // Worked cases: PageDown from top 1 moves one page of four rows to 5. PageDown from 5 would
    // reach 9 but clamps to 6. PageUp from 6 goes to 2, and from 4 clamps to 1. Down at 6 and Up
    // at 1 stay put.
    const Case Cases[] = {
        {plat::VK_DOWN, 1, 2},  {plat::VK_DOWN, 6, 6},  {plat::VK_UP, 3, 2},   {plat::VK_UP, 1, 1},
        {plat::VK_NEXT, 1, 5},  {plat::VK_NEXT, 5, 6},  {plat::VK_PRIOR, 6, 2}, {plat::VK_PRIOR, 4, 1},
        {plat::VK_END, 1, 6},   {plat::VK_HOME, 6, 1},
    };
    for (const Case& C : Cases) {
        Grid.TopLeft.Y = C.FromTop;
        // The cell is reset each round, so a case that moved the cell would fail the check on its
        // own row and not leak into the next one.
        At(2, 3);
        EXPECT_EQ(Press(C.Key), 1) << C.Key;
        EXPECT_EQ(Grid.TopRow().Index(), C.ToTop) << C.Key << " from " << C.FromTop;
        EXPECT_EQ(Cur(), (plat::TGridCoord{2, 3})) << C.Key;
    }
    // The log names keys by code. This checks that the Down key (40) was never handed to the
    // library while scroll-only mode was on.
    EXPECT_THAT(Grid.Log, Not(Contains("Library 40")));
    // Left and Right still move the cell.
    Press(plat::VK_RIGHT);
    // Horizontal keys are outside scroll-only mode, so Right steps the cell from column 2 to
    // column 3.
    EXPECT_EQ(Cur(), (plat::TGridCoord{3, 3}));
}

// ---- Home and End ------------------------------------------------------------------------------

TEST_F(KeyNavigationTest, HomeAndEndByHomeEndKeyWithAndWithoutShift)
{
    struct Case {
        THomeEndAction Action;
        unsigned Key;
        bool Shift;
        plat::TGridCoord Cell;
        plat::TGridRect Selection;
    };
    // Each case starts at 3,4. heFirstLastRow keeps column 3 and changes only the row. With Shift
    // it selects whole rows: Home spans columns 1..5 over rows 1..4, and End spans rows 4..9.
    // heFirstLastColumn with Shift leaves the cell at 3,4 and stretches the selection to column 1
    // or column 5.
    const Case Cases[] = {
        {heFirstLastCell, plat::VK_HOME, false, {1, 1}, {1, 1, 1, 1}},
        {heFirstLastCell, plat::VK_END, false, {5, 9}, {5, 9, 5, 9}},
        {heFirstLastRow, plat::VK_HOME, false, {3, 1}, {3, 1, 3, 1}},
        {heFirstLastRow, plat::VK_END, false, {3, 9}, {3, 9, 3, 9}},
        {heFirstLastRow, plat::VK_HOME, true, {3, 1}, {1, 1, 5, 4}},
        {heFirstLastRow, plat::VK_END, true, {3, 9}, {1, 4, 5, 9}},
        {heFirstLastColumn, plat::VK_HOME, false, {1, 4}, {1, 4, 1, 4}},
        {heFirstLastColumn, plat::VK_END, false, {5, 4}, {5, 4, 5, 4}},
        {heFirstLastColumn, plat::VK_HOME, true, {3, 4}, {1, 4, 3, 4}},
        {heFirstLastColumn, plat::VK_END, true, {3, 4}, {3, 4, 5, 4}},
    };
    for (const Case& C : Cases) {
        Grid.Nav.SetHomeEndKey(C.Action);
        At(3, 4);
        Grid.Log.clear();
        // Every one of these keys returns 0 and is handled through OnKeyDown, never through the
        // library.
        EXPECT_EQ(Press(C.Key, C.Shift ? plat::TShiftState{plat::ssShift} : plat::TShiftState{}), 0);
        const std::string What = std::to_string(C.Action) + " key " + std::to_string(C.Key) + (C.Shift ? " shift" : "");
        EXPECT_EQ(Cur(), C.Cell) << What;
        EXPECT_EQ(Grid.Sel, C.Selection) << What;
        EXPECT_THAT(Grid.Log, Contains("OnKeyDown " + std::to_string(C.Key))) << What;
        // Checks that the navigation did the move itself instead of forwarding the key.
        EXPECT_THAT(Grid.Log, Not(Contains("Library " + std::to_string(C.Key)))) << What;
    }
}

TEST_F(KeyNavigationTest, HomeEndLeftToTheLibraryForRowSelectColumnsAndAHeaderOnlyGrid)
{
    Grid.Nav.SetHomeEndKey(heFirstLastColumn);
    // With goRowSelect, column-wise Home has no cell to move to inside a row, so the key (36) goes
    // to the library.
    Grid.Opts.Include(plat::goRowSelect);
    Press(plat::VK_HOME);
    EXPECT_THAT(Grid.Log, Contains("Library 36"));

    // The test name describes this as a grid with a header only. Its End key has no normal row to
    // jump to and is forwarded as well.
    FakeKeyNavigationGrid HeaderOnly(4, 1, 1, 0);
    HeaderOnly.RowAlways = true;
    HeaderOnly.Nav.SetHomeEndKey(heFirstLastRow);
    TKeyNavigation(HeaderOnly, State).WMKeyDown(plat::VK_END, {});
    // The library is expected to see End (35), followed by a bare "Library" entry, and nothing
    // else.
    EXPECT_THAT(HeaderOnly.Log, ElementsAre("Library 35", "Library"));
}

TEST_F(KeyNavigationTest, HomeAndEndToARowKeepWholeRowsScrolledRight)
{
    // A grid that brings the first column back into view whenever the row changes.
    struct ScrollingGrid : FakeKeyNavigationGrid {
        using FakeKeyNavigationGrid::FakeKeyNavigationGrid;
        // Clobbers the horizontal scroll on every row change. The test can then prove that the
        // navigation puts LeftCol back afterwards.
        bool SetRow(TShownRow ARow) override
        {
            TopLeft.X = -1;
            return FakeKeyNavigationGrid::SetRow(ARow);
        }
    };
    for (const unsigned Key : {plat::VK_HOME, plat::VK_END}) {
        ScrollingGrid G(6, 10);
        G.Width = 200;
        G.Opts.Include(plat::goRowSelect);
        // With KeepHorizScroll, whole-row navigation must keep the view scrolled to column 3 even
        // though SetRow has reset it.
        G.Nav.SetKeepHorizScroll(true);
        G.Nav.SetHomeEndKey(heFirstLastRow);
        G.TopLeft.X = 3;
        G.Current = {3, 4};
        TKeyNavigation(G, State).WMKeyDown(Key, {});
        EXPECT_EQ(G.CurrentRow().Index(), Key == plat::VK_HOME ? 1 : 9) << Key;
        EXPECT_EQ(G.LeftCol().Index(), 3) << Key;
        // Every update lock taken around the row change must have been released again.
        EXPECT_EQ(G.Locks, 0) << Key;
    }
}

// ---- Wrapping ------------------------------------------------------------------------------------

TEST_F(KeyNavigationTest, LoopAndSnakeWrapAtTheEdges)
{
    struct Case {
        TCursorAdvance Advance;
        unsigned Key;
        plat::TGridCoord From;
        plat::TGridCoord To;
    };
    // Loop wraps within the same row or column. Snake moves on to the next or previous line: Right
    // at 5,4 goes to 1,5, and Down at 3,9 goes to the top of column 4. At the last row or column
    // there is nowhere further, so Snake behaves like Loop (5,9 to 1,9, and 1,1 to 5,1). caDefault
    // stops at the edge, and away from an edge Loop is a plain step.
    const Case Cases[] = {
        {caLoop, plat::VK_RIGHT, {5, 4}, {1, 4}},
        {caSnake, plat::VK_RIGHT, {5, 4}, {1, 5}},
        {caSnake, plat::VK_RIGHT, {5, 9}, {1, 9}},  // not past the last normal row
        {caLoop, plat::VK_LEFT, {1, 4}, {5, 4}},
        {caSnake, plat::VK_LEFT, {1, 4}, {5, 3}},
        {caSnake, plat::VK_LEFT, {1, 1}, {5, 1}},
        {caLoop, plat::VK_DOWN, {3, 9}, {3, 1}},
        {caSnake, plat::VK_DOWN, {3, 9}, {4, 1}},
        {caSnake, plat::VK_UP, {3, 1}, {2, 9}},
        {caDefault, plat::VK_RIGHT, {5, 4}, {5, 4}},
        {caLoop, plat::VK_RIGHT, {3, 4}, {4, 4}},
    };
    for (const Case& C : Cases) {
        Grid.Nav.SetCursorAdvance(C.Advance);
        At(C.From.X, C.From.Y);
        Press(C.Key);
        // The message names mode, key and start cell, because a failing row in the table would
        // otherwise be anonymous.
        EXPECT_EQ(Cur(), C.To) << C.Advance << " key " << C.Key << " from " << C.From.X << "," << C.From.Y;
    }
}

TEST_F(KeyNavigationTest, LoopWrapsToTheFirstNormalColumnOfAGridWithFooters)
{
    // One footer row and one right-fixed column shrink the normal area to columns 1..4 and rows
    // 1..8.
    Grid.Footers = 1;
    Grid.RightCols = 1;
    Grid.Nav.SetCursorAdvance(caSnake);
    At(1, 1);
    // Column 1 has no normal column before it, so Snake Up from 1,1 wraps to the last normal row,
    // 8, skipping the footer row 9.
    Press(plat::VK_UP);
    EXPECT_EQ(Cur(), (plat::TGridCoord{1, 8}));
    At(1, 3);
    Press(plat::VK_LEFT);
    // Snake Left from 1,3 moves to the last normal column, 4, of the row above, which is 2.
    EXPECT_EQ(Cur(), (plat::TGridCoord{4, 2}));

    // Below the header only the footer: Up in the header row has no normal row to wrap to, and
    // End has no last row to go to.
    Grid.Heights.resize(2);
    // With only the header and the footer rows left, Up has no normal row to wrap to and End has
    // no last row, so the cell must stay in row 1.
    Grid.Nav.SetHomeEndKey(heFirstLastRow);
    for (const unsigned Key : {plat::VK_UP, plat::VK_END}) {
        At(2, 1);
        Press(Key);
        EXPECT_EQ(Cur().Y, 1) << Key;
    }

    // Right fixed columns taking every column: Shift+End has no normal column to select to.
    Grid.Heights.resize(10);
    // No left fixed column, and six right-fixed columns, so every column is fixed. Shift+End must
    // leave the one-cell selection at 2,4 unchanged.
    Grid.Fixed.X = 0;
    Grid.RightCols = 6;
    Grid.Nav.SetHomeEndKey(heFirstLastColumn);
    At(2, 4);
    Press(plat::VK_END, {plat::ssShift});
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{2, 4, 2, 4}));
}

// ---- Skipping fixed cells and disabled rows -------------------------------------------------------

TEST_F(KeyNavigationTest, ArrowsStepOverFixedCellsAndDisabledRows)
{
    // Fixed cells inside the body are skipped. Right from 1,4 passes 2,4 and 3,4 and lands on 4,4.
    // Down from 3,3 passes 3,4..3,6 and lands on 3,7.
    Grid.FixedCells = {{2, 4}, {3, 4}, {3, 5}, {3, 6}};
    At(1, 4);
    Press(plat::VK_RIGHT);
    EXPECT_EQ(Cur(), (plat::TGridCoord{4, 4}));
    Press(plat::VK_LEFT);
    EXPECT_EQ(Cur(), (plat::TGridCoord{1, 4}));
    // Left (37) was handled by the navigation and is not passed on to the library.
    EXPECT_THAT(Grid.Log, Not(Contains("Library 37")));  // the key is spent
    At(3, 3);
    Press(plat::VK_DOWN);
    EXPECT_EQ(Cur(), (plat::TGridCoord{3, 7}));
    // Only fixed cells up to the edge: the cell stays.
    Grid.FixedCells = {{4, 2}, {5, 2}};
    At(3, 2);
    Press(plat::VK_RIGHT);
    EXPECT_EQ(Cur(), (plat::TGridCoord{3, 2}));

    Grid.FixedCells.clear();
    Grid.EnabledRows = true;
    // Disabled rows are skipped the same way: Down from row 4 goes to 7, and Up goes back from 7
    // to 4.
    Grid.DisabledRows = {5, 6};
    At(2, 4);
    Press(plat::VK_DOWN);
    EXPECT_EQ(Cur(), (plat::TGridCoord{2, 7}));
    Press(plat::VK_UP);
    EXPECT_EQ(Cur(), (plat::TGridCoord{2, 4}));
}

// ---- Nodes and the row selection's horizontal scroll ---------------------------------------------

TEST_F(KeyNavigationTest, RightExpandsAndLeftContractsAMergedNodeCell)
{
    Grid.NodeRows = {3};
    // The cell at 1,3 is a merged block on the node row 3.
    Grid.Blocks[{1, 3}] = {4, 0};
    At(1, 3);
    Press(plat::VK_RIGHT);
    Press(plat::VK_LEFT);
    At(1, 4);
    Press(plat::VK_RIGHT);
    EXPECT_THAT(Grid.Log, Contains("Expand 3"));
    EXPECT_THAT(Grid.Log, Contains("Contract 3"));
    // Row 4 is not a node row, so Right there steps the cell and expands nothing.
    EXPECT_THAT(Grid.Log, Not(Contains("Expand 4")));
}

TEST_F(KeyNavigationTest, RowSelectScrollsColumnsByCtrlArrowOrPlainArrow)
{
    Grid.Widths = std::vector<int>(12, 64);
    // Twelve columns of 64 px, of which four scrolled columns fit in the view.
    Grid.Width = 300;  // four scrolled columns show
    Grid.Opts.Include(plat::goRowSelect);
    At(1, 2);
    // With row select, Ctrl+Right scrolls the view one column instead of moving the cell: LeftCol
    // goes from 1 to 2.
    Press(plat::VK_RIGHT, {plat::ssCtrl});
    EXPECT_EQ(Grid.LeftCol().Index(), 2);
    Press(plat::VK_LEFT, {plat::ssCtrl});
    Press(plat::VK_LEFT, {plat::ssCtrl});
    // The second Ctrl+Left would take LeftCol below the first normal column, so it clamps at 1.
    EXPECT_EQ(Grid.LeftCol().Index(), 1);

    // Turning off LeftRightRowSelect makes plain arrows scroll the columns as well.
    Grid.Nav.SetLeftRightRowSelect(false);
    Grid.Log.clear();
    EXPECT_EQ(Press(plat::VK_RIGHT), 0);
    EXPECT_EQ(Grid.LeftCol().Index(), 2);
    // The scroll is logged before OnKeyDown, so the owner hears of the key only after the view has
    // already moved.
    EXPECT_THAT(Grid.Log, ElementsAre("LeftCol 2", "OnKeyDown 39", "OnKeyDown"));
    // Columns 9..11 are the last ones and already show, so Right must not scroll any further.
    Grid.TopLeft.X = 9;  // the last columns show: no further
    Press(plat::VK_RIGHT);
    EXPECT_EQ(Grid.LeftCol().Index(), 9);
}

// ---- Rows from the keyboard ----------------------------------------------------------------------

TEST_F(KeyNavigationTest, InsertBeforeAndAfterTheCurrentRow)
{
    Grid.Nav.SetAllowInsertRow(true);
    // The filter is set to check that the insert runs with it off and restores it afterwards.
    Grid.Filtered = true;
    At(2, 3);
    Press(plat::VK_INSERT);
    // Inserting before row 3 puts the new row at index 3, shifts the old r3 down to 4, and keeps
    // the cursor on row 3.
    EXPECT_EQ(Grid.RowIds[3], "new");
    EXPECT_EQ(Grid.RowIds[4], "r3");
    EXPECT_EQ(Cur().Y, 3);
    EXPECT_THAT(Grid.Log, Contains("OnAutoInsertRow 3"));  // without the filter while it runs
    EXPECT_TRUE(Grid.Filtered);
    EXPECT_TRUE(Grid.Modified);

    Grid.Nav.SetInsertPosition(pInsertAfter);
    // After the first insert the grid has 11 rows (0..10), so row 10 is the last one. Inserting
    // after it gives 12 rows, with the new row at 11 and the cursor on it.
    At(2, 10);  // the last row
    Press(plat::VK_INSERT);
    EXPECT_EQ(Grid.RowCount(), 12);
    EXPECT_EQ(Grid.RowIds[11], "new");
    EXPECT_EQ(Cur().Y, 11);
}

TEST_F(KeyNavigationTest, InsertAfterOnAHeaderOnlyGridMakesRowOne)
{
    FakeKeyNavigationGrid HeaderOnly(4, 1, 1, 1);
    HeaderOnly.RowAlways = true;
    HeaderOnly.Current = {1, 0};
    HeaderOnly.Nav.SetAllowInsertRow(true);
    HeaderOnly.Nav.SetInsertPosition(pInsertAfter);
    // Inserting after row 0 of a header-only grid appends the first normal row at index 1 and
    // moves the cursor there.
    TKeyNavigation(HeaderOnly, State).WMKeyDown(plat::VK_INSERT, {});
    EXPECT_THAT(HeaderOnly.RowIds, ElementsAre("r0", "new"));
    EXPECT_EQ(HeaderOnly.CurrentRow().Index(), 1);
}

TEST_F(KeyNavigationTest, InsertRefusedOrDeleteRefusedLeavesRowsFilterAndModifiedAlone)
{
    Grid.Nav.SetAllowInsertRow(true);
    Grid.Nav.SetAllowDeleteRow(true);
    // Navigation allows both edits, but the grid refuses them. Rows, filter and Modified must come
    // out exactly as they went in.
    Grid.AllowInsert = false;
    Grid.AllowDelete = false;
    Grid.Filtered = true;
    At(2, 3);
    Press(plat::VK_INSERT);
    Press(plat::VK_DELETE);
    EXPECT_EQ(Grid.RowCount(), 10);
    EXPECT_EQ(Grid.RowIds[3], "r3");
    EXPECT_TRUE(Grid.Filtered);
    EXPECT_FALSE(Grid.Modified);
    // Refusal comes from the owner: OnCanDeleteRow is still asked about row 3 before anything is
    // taken out.
    EXPECT_THAT(Grid.Log, Contains("OnCanDeleteRow 3"));

    Grid.AllowDelete = true;
    // Once delete is allowed, r4 moves up to index 3. Before that, the old value of the current
    // cell 2,3 is saved.
    Press(plat::VK_DELETE);
    EXPECT_EQ(Grid.RowIds[3], "r4");
    EXPECT_TRUE(Grid.Filtered);
    EXPECT_TRUE(Grid.Modified);
    EXPECT_THAT(Grid.Log, Contains("SaveOldCellValue 2,3"));
}

TEST_F(KeyNavigationTest, DownOnTheLastRowAppendsUnlessRefused)
{
    Grid.Nav.SetAppendOnArrowDown(true);
    // Down on the last normal row, 9, appends only when the grid allows adding. Here it refuses,
    // so the count stays at 10.
    Grid.AllowAdd = false;
    At(2, 9);
    Press(plat::VK_DOWN);
    EXPECT_EQ(Grid.RowCount(), 10);

    Grid.AllowAdd = true;
    Press(plat::VK_DOWN);
    EXPECT_EQ(Grid.RowCount(), 11);
    // The appended row has an empty id, the cursor follows it to row 10, and OnAutoAddRow names
    // the new index.
    EXPECT_EQ(Grid.RowIds[10], "");
    EXPECT_EQ(Cur().Y, 10);
    EXPECT_THAT(Grid.Log, Contains("OnAutoAddRow 10"));
}

TEST_F(KeyNavigationTest, AppendUnderAFloatingFooterKeepsTheFooterRowLast)
{
    Grid.Nav.SetAppendOnArrowDown(true);
    // A floating footer occupies row 9, so row 8 counts as the last normal row for Down.
    Grid.FloatingFooter = true;
    At(2, 8);  // the last normal row above the footer's
    Grid.RowIds[9] = "footer";
    Keys.WMKeyDown(plat::VK_DOWN, {});
    EXPECT_EQ(Grid.RowCount(), 11);
    EXPECT_EQ(Grid.RowIds[9], "");
    // The new row is inserted at 9, in front of the footer, which moves to index 10. The footers
    // are then recalculated.
    EXPECT_EQ(Grid.RowIds[10], "footer");
    EXPECT_THAT(Grid.Log, Contains("OnAutoAddRow 9"));
    EXPECT_THAT(Grid.Log, Contains("CalcFooters"));
}

TEST_F(KeyNavigationTest, CtrlASelectsTheNormalCellsAndClicksTheirLastCell)
{
    Grid.Footers = 1;
    Grid.RightCols = 1;
    // With one footer row and one right-fixed column, the normal cells run from 1,1 to 4,8.
    Grid.Actions.SetDisjunctRowSelect(true);
    At(2, 3);
    Press('A', {plat::ssCtrl});
    // Ctrl+A selects exactly the normal cells and makes the bottom-right one current.
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{1, 1, 4, 8}));
    EXPECT_EQ(Cur(), (plat::TGridCoord{4, 8}));
    EXPECT_THAT(Grid.Log, Contains("KeyDownHook 1,1-4,8"));
    // The click lands 2 px inside cell 4,8. Columns are 65 px apart and rows 21 px apart, so x =
    // 65*4+2 = 262 and y = 21*8+2 = 170.
    EXPECT_THAT(Grid.Log, Contains("MouseUp " + std::to_string(65 * 4 + 2) + ", " + std::to_string(21 * 8 + 2)));
    // DisjunctRowSelect lists each selected row on its own: rows 1..8, eight entries.
    EXPECT_EQ(Grid.RowsSelected.size(), 8u);

    // Below the header only the footer: nothing to select, the current cell stays.
    Grid.Heights.resize(2);
    Grid.Log.clear();
    At(1, 0);
    Press('A', {plat::ssCtrl});
    EXPECT_EQ(Cur(), (plat::TGridCoord{1, 0}));
    EXPECT_THAT(Grid.Log, Not(Contains("KeyDownHook 1,1-4,0")));
}

// ---- Clipboard -------------------------------------------------------------------------------------

TEST_F(KeyNavigationTest, ClipboardKeysReachTheClipboardOnlyWhenAllowed)
{
    // Clipboard shortcuts are off by default, so Ctrl+C (67) goes to the library and no Copy is
    // logged.
    Press('C', {plat::ssCtrl});
    EXPECT_THAT(Grid.Log, Contains("Library 67"));
    EXPECT_THAT(Grid.Log, Not(Contains("Copy")));

    Grid.Nav.SetAllowClipboardShortCuts(true);
    struct Case {
        unsigned Key;
        plat::TShiftState Shift;
        const char* Action;
    };
    // Ctrl+X and Shift+Delete cut. Ctrl+C and Ctrl+Insert copy. Ctrl+V and Shift+Insert paste.
    const Case Cases[] = {
        {'X', {plat::ssCtrl}, "Cut"},           {'C', {plat::ssCtrl}, "Copy"},
        {'V', {plat::ssCtrl}, "Paste"},         {plat::VK_INSERT, {plat::ssCtrl}, "Copy"},
        {plat::VK_INSERT, {plat::ssShift}, "Paste"}, {plat::VK_DELETE, {plat::ssShift}, "Cut"},
    };
    for (const Case& C : Cases) {
        Grid.Log.clear();
        Press(C.Key, C.Shift);
        EXPECT_THAT(Grid.Log, Contains(C.Action)) << C.Key;
    }
}

// ---- Enter, F2 and Space on cells with controls ---------------------------------------------------------

TEST_F(KeyNavigationTest, EnterF2AndSpaceReachTheCellsControlsOnlyWhereTheCellMayBeEdited)
{
    using Setup = std::function<void(FakeKeyNavigationGrid&)>;
    const Setup Editing = [](FakeKeyNavigationGrid& G) { G.Opts.Include(plat::goEditing); };
    // Builds a setup that makes 2,3 a control cell of the kind chosen by the member pointer
    // (CheckBoxes, Radios, RadioButtons or Buttons). goEditing is turned on only when Edit is
    // true.
    const auto Control = [](std::set<FakeKeyNavigationGrid::Cell> FakeKeyNavigationGrid::*Kind, bool Edit) {
        return Setup([Kind, Edit](FakeKeyNavigationGrid& G) {
            if (Edit)
                G.Opts.Include(plat::goEditing);
            G.Controls = {{2, 3}};
            (G.*Kind) = {{2, 3}};
        });
    };
    struct Case {
        const char* Name;
        unsigned Key;
        std::vector<Setup> Setups;
        // Result is the expected return value of WMKeyDown, and EditingAfter is whether goEditing
        // is set once the key is done.
        int Result;
        bool EditingAfter;
        std::vector<std::string> InOrder;  // entries the log holds in this order
        std::vector<std::string> Absent;
    };
    using G = FakeKeyNavigationGrid;
    const Setup ReadOnly = [](G& Grid) { Grid.ReadOnly = {{2, 3}}; };
    // Each case runs on a fresh grid at 2,3. Controls act only where the cell may be edited; the
    // exceptions are a check box marked always active, and a button without editing, whose key is
    // just consumed.
    const Case Cases[] = {
        {"Space toggles an editable check box", plat::VK_SPACE, {Control(&G::CheckBoxes, true)}, 0, true,
         {"OnCanEditCell 2, 3", "CheckBoxClick 2,3 on"}, {}},
        {"Space leaves a read-only check box", plat::VK_SPACE, {Control(&G::CheckBoxes, true), ReadOnly}, 0, true,
         {}, {"CheckBoxClick"}},
        {"Space toggles an always active check box without editing", plat::VK_SPACE,
         {Control(&G::CheckBoxes, false), [](G& Grid) { Grid.Look.SetCheckAlwaysActive(true); }}, 0, false,
         {"CheckBoxClick 2,3 on"}, {}},
        {"Space steps a radio group", plat::VK_SPACE, {Control(&G::Radios, true)}, 0, true, {"NextRadio 2, 3"}, {}},
        {"Space selects a radio button before the owner hears of it", plat::VK_SPACE,
         {Control(&G::RadioButtons, true)}, 0, true, {"SelectRadioButton 2,3", "RadioButtonClick 2, 3"}, {}},
        {"Space leaves a radio button without editing", plat::VK_SPACE, {Control(&G::RadioButtons, false)}, 0, false,
         {}, {"SelectRadioButton 2,3", "RadioButtonClick"}},
        {"Enter presses the button of an editable cell", plat::VK_RETURN, {Control(&G::Buttons, true)}, 0, true,
         {"ButtonClick 2, 3", "Library 13"}, {}},
        {"Enter on a button without editing is only consumed", plat::VK_RETURN, {Control(&G::Buttons, false)}, 1,
         false, {"OnKeyDown 13"}, {"ButtonClick", "Library 13"}},
        {"EditOnDblClickOnly: Enter switches editing on for a cell that may be edited", plat::VK_RETURN,
         {[](G& Grid) { Grid.Actions.SetEditOnDblClickOnly(true); }}, 0, true, {"OnCanEditCell 2, 3", "Library 13"},
         {}},
        {"EditOnDblClickOnly: F2 on a read-only cell leaves editing off", plat::VK_F2,
         {[](G& Grid) { Grid.Actions.SetEditOnDblClickOnly(true); }, ReadOnly}, 0, false, {"OnCanEditCell 2, 3"},
         {}},
        {"RangeSelectAndEdit: Enter opens the editor", plat::VK_RETURN,
         {[](G& Grid) { Grid.Actions.SetRangeSelectAndEdit(true); }}, 0, true, {"ShowInplaceEdit", "Library 13"}, {}},
        {"RangeSelectAndEdit: F2 on a read-only cell is consumed", plat::VK_F2,
         {[](G& Grid) { Grid.Actions.SetRangeSelectAndEdit(true); }, ReadOnly}, 1, false, {"OnKeyDown 113"},
         {"ShowInplaceEdit", "Library 113"}},
        {"F2 on a cell with form controls is left to them", plat::VK_F2,
         {Editing, [](G& Grid) { Grid.FormControls = {{2, 3}}; }}, 1, true, {}, {"OnKeyDown 113", "Library 113"}},
        {"Enter on a read-only cell goes to the form that previews keys", plat::VK_RETURN,
         {[](G& Grid) { Grid.KeyPreview = true; }}, 0, false, {"Library 13"}, {"OnKeyDown 13"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh grid and state per case keep one case's setups and log out of the next. This
        // grid has no KeyDownOverride.
        FakeKeyNavigationGrid G(6, 10);
        TKeyboardState S;
        for (const Setup& Step : C.Setups)
            Step(G);
        G.Current = {2, 3};
        G.Sel = {2, 3, 2, 3};
        EXPECT_EQ(TKeyNavigation(G, S).WMKeyDown(C.Key, {}), C.Result);
        EXPECT_EQ(G.Opts.Contains(plat::goEditing), C.EditingAfter);
        // Each InOrder entry is searched for from the previous match onward, so the entries must
        // appear in the given order. Other entries may sit between them.
        auto From = G.Log.begin();
        for (const std::string& Entry : C.InOrder) {
            From = std::find(From, G.Log.end(), Entry);
            // ASSERT returns from the whole test function, so a missing entry stops the remaining
            // cases as well.
            ASSERT_NE(From, G.Log.end()) << Entry;
        }
        for (const std::string& Entry : C.Absent)
            EXPECT_THAT(G.Log, Not(Contains(Entry)));
    }
}

// ---- Events that end the grid or raise -------------------------------------------------------------

TEST_F(KeyNavigationTest, AHandlerThatRaisesStillGetsTheFilterAndTheUpdateLockBack)
{
    Grid.Nav.SetAllowInsertRow(true);
    Grid.Filtered = true;
    // The fake throws inside the named event. The insert's temporarily removed filter must still
    // be restored.
    Grid.RaiseIn = "OnAutoInsertRow";
    EXPECT_THROW(Press(plat::VK_INSERT), std::runtime_error);
    EXPECT_TRUE(Grid.Filtered);

    Grid.Nav.SetAllowDeleteRow(true);
    Grid.RaiseIn = "OnCanDeleteRow";
    EXPECT_THROW(Press(plat::VK_DELETE), std::runtime_error);
    EXPECT_TRUE(Grid.Filtered);

    // Rows selected whole and scrolled right: the view is locked while the library moves.
    Grid.Nav.SetKeepHorizScroll(true);
    Grid.Opts.Include(plat::goRowSelect);
    Grid.TopLeft.X = 2;
    Grid.RaiseIn = "OnKeyDown";
    EXPECT_THROW(Press(plat::VK_DOWN), std::runtime_error);
    EXPECT_EQ(Grid.Locks, 0);

    // The search footer covers the last row: the view is locked while the library moves.
    for (const unsigned Key : {unsigned(plat::VK_RIGHT), unsigned('A')}) {
        FakeKeyNavigationGrid G(6, 10);
        G.SearchFooter = true;
        G.Current = {2, 9};
        G.RaiseIn = "Library";
        EXPECT_THROW(TKeyNavigation(G, State).WMKeyDown(Key, {}), std::runtime_error) << Key;
        EXPECT_EQ(G.Locks, 0) << Key;
    }
}

TEST_F(KeyNavigationTest, AGridFreedByAnEventIsNotTouchedAgain)
{
    Grid.Opts.Include(plat::goEditing);
    Grid.ReadOnly = {{2, 3}};
    Grid.Nav.SetAllowDeleteRow(true);
    Grid.Filtered = true;
    // DieIn names the event in which the fake grid frees itself. Dead is reset every round so that
    // each case starts on a living grid.
    struct Case {
        unsigned Key;
        const char* DieIn;
    };
    // After the event the log ends: nothing further was asked or changed.
    const Case Cases[] = {
        {plat::VK_RETURN, "OnKeyDown"}, {plat::VK_DELETE, "OnCanDeleteRow"}, {plat::VK_DOWN, "Library"},
        {plat::VK_RIGHT, "OnKeyDown"},
    };
    for (const Case& C : Cases) {
        At(2, 3);
        Grid.Log.clear();
        Grid.DieIn = C.DieIn;
        Grid.Dead = false;
        Press(C.Key);
        ASSERT_FALSE(Grid.Log.empty());
        // The freeing event must be the final log entry: after it, nothing was read from or
        // written to the grid.
        EXPECT_EQ(Grid.Log.back(), C.DieIn) << C.Key;
    }
}

// The keys scroll, switch options, open the editor, move the focus, fold rows and pick rows on
// their way, and the owner hears of each: a grid freed there is not touched again.
TEST_F(KeyNavigationTest, AGridFreedAsTheKeyScrollsOrSwitchesIsNotTouchedAgain)
{
    struct Case {
        const char* Name;
        std::function<void(FakeKeyNavigationGrid&)> Prepare;
        unsigned Key;
        plat::TShiftState Shift;
        const char* DieIn;
    };
    // Twelve 64-px columns in a 300-px view give the grid room to scroll sideways.
    const auto Wide = [](FakeKeyNavigationGrid& G) {
        G.Widths = std::vector<int>(12, 64);
        G.Width = 300;  // four scrolled columns show
    };
    // Each case reaches a different freeing point inside a single key. These are a horizontal
    // scroll, a scroll above the search footer, focus moving to the search edit, a node expanding,
    // an option switch, the editor opening, a check box toggle, a row delete notice, and a row
    // pick.
    const Case Cases[] = {
        {"rows selected whole, scrolled sideways",
         [&](FakeKeyNavigationGrid& G) {
             Wide(G);
             G.Opts.Include(plat::goRowSelect);
             G.Nav.SetLeftRightRowSelect(false);
         },
         plat::VK_RIGHT, {}, "LeftCol 2"},
        {"Home to the first column, scrolled back",
         [&](FakeKeyNavigationGrid& G) {
             Wide(G);
             G.Nav.SetHomeEndKey(heFirstLastColumn);
             G.TopLeft.X = 3;
         },
         plat::VK_HOME, {}, "LeftCol 1"},
        {"Down on the last row above the search footer",
         [](FakeKeyNavigationGrid& G) {
             G.SearchFooter = true;
             G.Current = {2, 9};
             G.TopLeft.Y = 5;
         },
         plat::VK_DOWN, {}, "ScrollAboveSearchFooter"},
        {"Ctrl+F to the search footer", [](FakeKeyNavigationGrid& G) { G.SearchFooter = true; }, 'F',
         {plat::ssCtrl}, "FocusSearchEdit"},
        {"Right on a node",
         [](FakeKeyNavigationGrid& G) {
             G.NodeRows = {3};
             G.Blocks[{2, 3}] = {2, 1};
         },
         plat::VK_RIGHT, {}, "Expand 3"},
        {"Enter switching editing on",
         [](FakeKeyNavigationGrid& G) {
             G.Actions.SetRangeSelectAndEdit(true);
             G.OptionsTell = true;
         },
         plat::VK_RETURN, {}, "Options"},
        {"Enter opening the editor", [](FakeKeyNavigationGrid& G) { G.Actions.SetRangeSelectAndEdit(true); },
         plat::VK_RETURN, {}, "ShowInplaceEdit"},
        {"Space toggling a check box",
         [](FakeKeyNavigationGrid& G) {
             G.Opts.Include(plat::goEditing);
             G.Controls = {{2, 3}};
             G.CheckBoxes = {{2, 3}};
         },
         plat::VK_SPACE, {}, "ToggleCheckBox"},
        {"Delete telling the owner of the row taken out",
         [](FakeKeyNavigationGrid& G) {
             G.Nav.SetAllowDeleteRow(true);
             G.Filtered = true;
         },
         plat::VK_DELETE, {}, "OnAutoDeleteRow"},
        {"Down picking rows one by one",
         [](FakeKeyNavigationGrid& G) {
             G.Actions.SetDisjunctRowSelect(true);
             G.RowPicksTell = true;
         },
         plat::VK_DOWN, {}, "RowSelect 4"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeKeyNavigationGrid G{6, 10};
        TKeyboardState S;
        TKeyNavigation K{G, S};
        // K is declared before the lambda that captures it by reference, and both live for exactly
        // this round of the loop.
        G.KeyDownOverride = [&K](unsigned& Key, plat::TShiftState Shift) { K.KeyDown(Key, Shift); };
        G.Current = {2, 3};
        G.Sel = {2, 3, 2, 3};
        C.Prepare(G);
        G.DieIn = C.DieIn;
        G.LibraryShift = C.Shift;
        K.WMKeyDown(C.Key, C.Shift);
        ASSERT_FALSE(G.Log.empty());
        // The whole log is printed on failure, so it shows which call followed the freeing event.
        EXPECT_EQ(G.Log.back(), C.DieIn) << ::testing::PrintToString(G.Log);
        // A lock left at a non-zero count would mean a lock taken and never ended, or ended on a
        // freed grid.
        EXPECT_EQ(G.Locks, 0) << "no lock taken or ended on a freed grid";
    }
    // Released with AlwaysEdit, the key opens the editor; the notice of the new selection waits
    // for a grid that lives.
    FakeKeyNavigationGrid G{6, 10};
    TKeyboardState S;
    TKeyNavigation K{G, S};
    G.Nav.SetAlwaysEdit(true);
    G.DieIn = "ShowInplaceEdit";
    unsigned Key = plat::VK_RIGHT;
    K.KeyUp(Key, {});
    // The editor opening frees the grid, so the SelectionChanged notices that otherwise follow it
    // must not appear.
    EXPECT_EQ(G.Log.back(), "ShowInplaceEdit");
}

// ---- Key release ------------------------------------------------------------------------------------

TEST_F(KeyNavigationTest, ReleaseClearsTheSearchTextOpensTheEditorAndReportsTheNewSelection)
{
    Grid.Nav.SetAlwaysEdit(true);
    // The selection saved at key-down was 2,3. The cell is now 3,3, so the release has a changed
    // selection to report.
    State.MoveSelection = {2, 3, 2, 3};
    At(3, 3);
    unsigned Key = plat::VK_RIGHT;
    Keys.KeyUp(Key, {});
    // The search text is cleared first, then OnKeyUp runs. With AlwaysEdit the editor opens before
    // the selection notice, which names the new rect 3,3-3,3.
    EXPECT_THAT(Grid.Log, ElementsAre("ClearSearchText", "OnKeyUp", "ShowInplaceEdit", "SelectionChanged 3,3-3,3",
                                      "SelectionChanged"));
    Grid.Log.clear();
    // KeyUp takes the key by reference, so it is set again before each call.
    Key = plat::VK_HOME;
    Keys.KeyUp(Key, {});
    // This second release logs only OnKeyUp: no search clear, no editor and no selection notice.
    EXPECT_THAT(Grid.Log, ElementsAre("OnKeyUp"));
}

TEST_F(KeyNavigationTest, SpaceListsTheDisjunctCellAndCtrlSpaceToggles)
{
    Grid.Actions.SetDisjunctCellSelect(true);
    At(2, 3);
    unsigned Key = plat::VK_SPACE;
    // With DisjunctCellSelect, releasing Space lists the current cell 2,3.
    Keys.KeyUp(Key, {});
    EXPECT_THAT(Grid.Listed, ElementsAre(std::pair{2, 3}));
    At(4, 5);
    Key = plat::VK_SPACE;
    Keys.KeyUp(Key, {plat::ssCtrl});
    EXPECT_THAT(Grid.Listed, ElementsAre(std::pair{2, 3}, std::pair{4, 5}));
    Key = plat::VK_SPACE;
    // A second Ctrl+Space on the same cell 4,5 takes it off the list again, so Ctrl+Space toggles.
    Keys.KeyUp(Key, {plat::ssCtrl});
    EXPECT_THAT(Grid.Listed, ElementsAre(std::pair{2, 3}));

    // Once selection is refused, Space at 1,1 lists nothing and the list stays at 2,3.
    Grid.AllowSelect = false;
    At(1, 1);
    Key = plat::VK_SPACE;
    Keys.KeyUp(Key, {});
    EXPECT_THAT(Grid.Listed, ElementsAre(std::pair{2, 3}));
}

}  // namespace
}  // namespace skelda::grid::testing
