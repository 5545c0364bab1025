// Filter passes: rows hidden as levels of the hidden-row store, taken back latest first.

#include "FakeFilterGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

using TTexts = std::vector<std::string>;

class FilterPassesTest : public ::testing::Test {
protected:
    TFakeFilterGrid Grid{{{"a1"}, {"b1"}, {"a2"}, {"b2"}, {"a3"}}, 1};
    TFilterPasses& Passes = Grid.Part.Passes;

    void Condition(const std::string& Text)
    {
        Grid.Items.Clear();
        Grid.Items.Add().SetCondition(Text);
    }
};

TEST_F(FilterPassesTest, EachPassNarrowsThePassBefore)
{
    Condition("a*");
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "a2", "a3"}));
    EXPECT_EQ(Grid.Level, 1);
    Condition("!*2");
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "a3"}));
    // The second pass tested only the three rows the first left.
    EXPECT_EQ(Grid.MatchCalls, 5 + 3);
    EXPECT_FALSE(Passes.RemoveLastFilter()) << "one pass is still held";
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "a2", "a3"}));
    EXPECT_FALSE(Passes.RemoveLastFilter());
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "b1", "a2", "b2", "a3"}));
    EXPECT_FALSE(Passes.RemoveLastFilter()) << "nothing left to take back";
    EXPECT_EQ(Grid.Level, 0);
}

// RemoveLastFilter answers whether more than one pass is still held afterwards.
TEST_F(FilterPassesTest, RemoveLastFilterTellsWhetherPassesRemain)
{
    Condition("*");
    for (int I = 0; I < 3; ++I)
        EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_TRUE(Passes.RemoveLastFilter());
    EXPECT_FALSE(Passes.RemoveLastFilter());
    EXPECT_EQ(Grid.Level, 1);
}

TEST_F(FilterPassesTest, AnEmptyFilterHidesNothingYetOpensALevel)
{
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.Column(0).size(), 5u);
    EXPECT_EQ(Grid.Level, 1);
    EXPECT_TRUE(Passes.SetFilterActive(false));
    EXPECT_EQ(Grid.Level, 0) << "switching off takes the pass back";
}

TEST_F(FilterPassesTest, FilterActiveAppliesOnceAndTakesBackTheLatestPass)
{
    Condition("b*");
    Grid.TopLeft.Y = 4;
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.Column(0), (TTexts{"b1", "b2"}));
    EXPECT_EQ(Grid.TopRow(), TShownRow(1));
    EXPECT_EQ(Grid.Updates, 0);
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.Level, 1) << "no second pass while it is on";
    EXPECT_TRUE(Passes.SetFilterActive(false));
    EXPECT_EQ(Grid.Column(0).size(), 5u);
    EXPECT_EQ(Grid.Level, 0);
    EXPECT_EQ(std::count(Grid.Log.begin(), Grid.Log.end(), "CalcFooter -1"), 3) << "every call recalculates";
}

// A current cell beyond the rows is moved onto the first normal cell before the pass.
TEST_F(FilterPassesTest, ACurrentCellOutsideTheGridMovesToTheFirstNormalCell)
{
    Grid.Current.Y = 9;
    Grid.Current.X = 3;
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.CurrentRow(), TShownRow(1));
    EXPECT_EQ(Grid.CurrentCol(), TShownCol(0));
    // With every normal row hidden there is no such cell: the current cell is left alone.
    EXPECT_TRUE(Passes.SetFilterActive(false));
    Condition("none");
    EXPECT_TRUE(Passes.ApplyFilter());
    ASSERT_EQ(Grid.RowCount(), 1);
    Grid.Current.Y = 9;
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.CurrentRow(), TShownRow(9));
}

// Each pass gives back the fixed rows it began with: a pass that hid every normal row may
// have left none, and the pass before it must still bring its own back.
TEST_F(FilterPassesTest, EachPassGivesBackItsOwnFixedRows)
{
    Condition("none");
    EXPECT_TRUE(Passes.ApplyFilter());
    Grid.Fixed.Y = 0;
    Condition("*");
    EXPECT_TRUE(Passes.ApplyFilter());
    Passes.RemoveLastFilter();
    EXPECT_EQ(Grid.FixedRows(), 0);
    Passes.RemoveLastFilter();
    EXPECT_EQ(Grid.FixedRows(), 1);
    Condition("none");
    EXPECT_TRUE(Passes.ApplyFilter());
    Grid.Fixed.Y = 0;
    Condition("*");
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_TRUE(Passes.RemoveAllFilters());
    EXPECT_EQ(Grid.FixedRows(), 1);
}

// A pass that would hide the last row left is refused by the grid and is no pass: the level
// stays, FilterActive stays off, and taking back the pass before gives back that pass's fixed
// rows.
TEST_F(FilterPassesTest, APassTheGridRefusesIsNoPass)
{
    Condition("none");
    EXPECT_TRUE(Passes.ApplyFilter());
    Grid.Fixed.Y = 0;
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.Level, 1);
    EXPECT_FALSE(Passes.GetFilterActive());
    Passes.RemoveLastFilter();
    EXPECT_EQ(Grid.FixedRows(), 1);
    EXPECT_EQ(Grid.Column(0).size(), 5u);
}

TEST_F(FilterPassesTest, RemoveAllFiltersTakesEveryPassBackOrEmptiesTheFilter)
{
    Condition("a*");
    EXPECT_TRUE(Passes.SetFilterActive(true));
    Condition("*1");
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_TRUE(Passes.RemoveAllFilters());
    EXPECT_EQ(Grid.Column(0).size(), 5u);
    EXPECT_EQ(Grid.Level, 0);
    EXPECT_EQ(Grid.Items.Count(), 1) << "the filter stays while passes were held";
    // With no pass held the filter no longer reads as active: switching it on filters again.
    EXPECT_FALSE(Passes.GetFilterActive());
    EXPECT_TRUE(Passes.SetFilterActive(true));
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "b1"}));
    EXPECT_TRUE(Passes.SetFilterActive(false));
    EXPECT_TRUE(Passes.RemoveAllFilters());
    EXPECT_EQ(Grid.Items.Count(), 0) << "no pass held: the filter is emptied";
}

TEST_F(FilterPassesTest, NodeRowsAndFooterRowsAreNeverTested)
{
    Condition("b*");
    Grid.Nodes[1] = true;
    Grid.Footers = 1;
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "b1", "b2", "a3"}));
    Passes.RemoveLastFilter();
    Grid.Settings.NormalCellsOnly = false;
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_EQ(Grid.Column(0), (TTexts{"b1", "b2", "a3"}));
}

TEST_F(FilterPassesTest, ProgressReportsEachTestedRowAndTheEnd)
{
    Condition("a*");
    Grid.Footers = 1;
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_EQ(Grid.Progress, (std::vector<short>{25, 50, 75, 100, 100}));
    Grid.Progress.clear();
    Grid.Fixed.Y = 5;
    EXPECT_TRUE(Passes.ApplyFilter());
    EXPECT_EQ(Grid.Progress, (std::vector<short>{0})) << "no normal row: one report";
}

// The fixed rows of the pass's start come back with its rows.
TEST_F(FilterPassesTest, FixedRowsComeBackWithThePass)
{
    Condition("a*");
    EXPECT_TRUE(Passes.ApplyFilter());
    Grid.Fixed.Y = 0;
    Passes.RemoveLastFilter();
    EXPECT_EQ(Grid.FixedRows(), 1);
}

TEST_F(FilterPassesTest, FilterRowHidesOneRowOutsideThePasses)
{
    Condition("a*");
    Passes.FilterRow(TShownRow(2));
    Passes.FilterRow(TShownRow(1));
    EXPECT_EQ(Grid.Column(0), (TTexts{"a1", "a2", "b2", "a3"}));
    EXPECT_EQ(Grid.Level, 0);
    EXPECT_EQ(Grid.Hidden.at(2), 0);
}

}  // namespace
}  // namespace skelda::grid::testing
