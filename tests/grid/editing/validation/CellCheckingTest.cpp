/*
 * Checks TCellChecking, which runs the grid's cell checker over one cell, a range, a column, a row
 * or the whole grid of a FakeValidationGrid. LoggingChecker upper-cases in Correct and wraps text
 * holding "bad" in MarkError, logging each call, so the log shows the order: StartCheck, each cell
 * row by row, then StopCheck. A check answers false when the checker changed any cell's text,
 * though every cell is still written. With GotoCell set, the check moves to each cell in turn and
 * restores the current cell afterwards.
 */
#include "grid/editing/validation/TCellChecking.h"

#include "tests/grid/editing/validation/FakeValidationGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace skelda::grid::testing {
namespace {

// Five columns, six rows, one fixed column and row; the checker upper-cases and marks "bad".
class CellCheckingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The grid reaches the checker through this pointer; the last test nulls it.
        grid.Checker = &checker;
        checker.SetUseCorrect(true);
    }

    FakeValidationGrid grid;
    LoggingChecker checker;
};

TEST_F(CellCheckingTest, RangeWithAFailingCellStillCorrectsEveryCell)
{
    grid.Texts[{1, 1}] = "A";
    grid.Texts[{2, 1}] = "b";
    grid.Texts[{1, 2}] = "C";
    grid.Texts[{2, 2}] = "d";
    // "b" and "d" upper-case to new texts, so the range fails, yet both are written back
    // corrected.
    EXPECT_FALSE(TCellChecking(grid).CheckCells(TShownCol(1), TShownRow(1), TShownCol(2), TShownRow(2)));
    EXPECT_EQ(grid.CellText(TShownCol(2), TShownRow(1)), "B");
    EXPECT_EQ(grid.CellText(TShownCol(2), TShownRow(2)), "D");
    // Row by row, between StartCheck and StopCheck.
    EXPECT_EQ(checker.Log, (std::vector<std::string>{"StartCheck", "Correct 1,1 A", "Correct 2,1 b", "Correct 1,2 C",
                                                     "Correct 2,2 d", "StopCheck"}));

    grid.Texts[{2, 1}] = "B";
    grid.Texts[{2, 2}] = "D";
    // Every cell is already upper case, so Correct changes nothing and the range passes.
    EXPECT_TRUE(TCellChecking(grid).CheckCells(TShownCol(1), TShownRow(1), TShownCol(2), TShownRow(2)));
}

TEST_F(CellCheckingTest, ColumnsRowsAndGridSkipFixedAndFooterLinesUnlessAsked)
{
    grid.Footers = 1;
    // With one footer row and one right column, the cases without fixed lines span columns 1 to 3
    // and rows 1 to 4 of the 5 by 6 grid; with fixed lines they add columns 0 and 4 and rows 0 and
    // 5.
    grid.RightCols = 1;
    struct Case {
        const char* Name;
        std::function<bool(TCellChecking&)> Run;
        std::vector<std::string> Checked;
    };
    const std::vector<Case> Cases = {
        {"column", [](TCellChecking& c) { return c.CheckCol(false, TShownCol(2)); },
         {"Correct 2,1 ", "Correct 2,2 ", "Correct 2,3 ", "Correct 2,4 "}},
        {"column with fixed", [](TCellChecking& c) { return c.CheckCol(true, TShownCol(2)); },
         {"Correct 2,0 ", "Correct 2,1 ", "Correct 2,2 ", "Correct 2,3 ", "Correct 2,4 ", "Correct 2,5 "}},
        {"row", [](TCellChecking& c) { return c.CheckRow(false, TShownRow(3)); },
         {"Correct 1,3 ", "Correct 2,3 ", "Correct 3,3 "}},
        {"row with fixed", [](TCellChecking& c) { return c.CheckRow(true, TShownRow(3)); },
         {"Correct 0,3 ", "Correct 1,3 ", "Correct 2,3 ", "Correct 3,3 ", "Correct 4,3 "}},
        {"grid", [](TCellChecking& c) { return c.CheckGrid(false); },
         {"Correct 1,1 ", "Correct 2,1 ", "Correct 3,1 ", "Correct 1,2 ", "Correct 2,2 ", "Correct 3,2 ",
          "Correct 1,3 ", "Correct 2,3 ", "Correct 3,3 ", "Correct 1,4 ", "Correct 2,4 ", "Correct 3,4 "}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        checker.Log.clear();
        TCellChecking Checking(grid);
        EXPECT_TRUE(c.Run(Checking));
        // Drops the first and last entries, StartCheck and StopCheck, leaving only the cells
        // checked.
        std::vector<std::string> Checked(checker.Log.begin() + 1, checker.Log.end() - 1);
        EXPECT_EQ(Checked, c.Checked);
    }
}

TEST_F(CellCheckingTest, MarkedTextReplacesTheCorrectedOne)
{
    checker.SetUseMarkError(true);
    grid.Texts[{1, 1}] = "bad";
    grid.Texts[{2, 1}] = "good";
    EXPECT_FALSE(TCellChecking(grid).CheckCell(TShownCol(1), TShownRow(1)));
    EXPECT_EQ(grid.CellText(TShownCol(1), TShownRow(1)), "<e>bad</e>");
    // Both start from the cell's text: the marked text is all that is written.
    EXPECT_TRUE(TCellChecking(grid).CheckCell(TShownCol(2), TShownRow(1)));
    // Correct alone would give "GOOD", but MarkError returns "good" untouched and only its result
    // is written, so the cell passes.
    EXPECT_EQ(grid.CellText(TShownCol(2), TShownRow(1)), "good");
}

TEST_F(CellCheckingTest, GotoCellVisitsEachCellAndComesBack)
{
    checker.SetGotoCell(true);
    grid.Current = {3, 4};
    std::vector<plat::TGridCoord> Visited;
    // Records where the current cell is each time Correct runs.
    checker.OnCorrect = [&] { Visited.push_back(grid.Current); };
    (void)TCellChecking(grid).CheckCells(TShownCol(1), TShownRow(1), TShownCol(2), TShownRow(1));
    EXPECT_EQ(Visited, (std::vector<plat::TGridCoord>{{1, 1}, {2, 1}}));
    EXPECT_EQ(grid.Current, (plat::TGridCoord{3, 4}));
}

TEST_F(CellCheckingTest, AMoveThatFreesTheGridStopsTheCheckAndARaisingCheckerIsStillStopped)
{
    checker.SetGotoCell(true);
    grid.Current = {3, 4};
    grid.Texts[{1, 1}] = "a";
    grid.Texts[{2, 1}] = "b";
    // Reaching 2,1 frees the grid, so the range stops before correcting it, and not even StopCheck
    // follows.
    grid.OnFocusCell = [this] { grid.Freed = grid.Current == plat::TGridCoord{2, 1}; };
    EXPECT_FALSE(TCellChecking(grid).CheckCells(TShownCol(1), TShownRow(1), TShownCol(2), TShownRow(1)));
    EXPECT_EQ(grid.TouchedAfterFree, 0);
    EXPECT_EQ(checker.Log, (std::vector<std::string>{"StartCheck", "Correct 1,1 a"}));
    grid.Freed = false;
    // Checking 2,1 alone frees the grid at the first move, so nothing more is logged.
    EXPECT_FALSE(TCellChecking(grid).CheckCell(TShownCol(2), TShownRow(1)));
    EXPECT_EQ(grid.TouchedAfterFree, 0);
    EXPECT_EQ(checker.Log.back(), "Correct 1,1 a");

    grid.Freed = false;
    grid.OnFocusCell = nullptr;
    grid.Current = {3, 4};
    checker.Log.clear();
    checker.OnCorrect = [] { throw std::runtime_error("checker"); };
    EXPECT_THROW((void)TCellChecking(grid).CheckCells(TShownCol(1), TShownRow(1), TShownCol(2), TShownRow(1)), std::runtime_error);
    // A raising checker still gets StopCheck, and the current cell goes back to 3,4 before the
    // exception leaves.
    EXPECT_EQ(checker.Log.back(), "StopCheck");
    EXPECT_EQ(grid.Current, (plat::TGridCoord{3, 4}));
}

TEST_F(CellCheckingTest, WithoutACheckerEveryCellPassesUntouched)
{
    grid.Checker = nullptr;
    grid.Texts[{1, 1}] = "x";
    TCellChecking Checking(grid);
    EXPECT_TRUE(Checking.CheckCell(TShownCol(1), TShownRow(1)));
    EXPECT_TRUE(Checking.CheckGrid(true));
    // Without a checker both checks pass and no cell write is logged.
    EXPECT_EQ(grid.LogIndex("Write"), -1);
}

}  // namespace
}  // namespace skelda::grid::testing
