// Choices in a header's filter lists and the conditions they give the column.

#include "FakeFilterGrid.h"

#include "grid/data/filter/CheckListConditions.h"
#include "foundation/text/FilterConditions.h"
#include "foundation/text/TextKinds.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace skelda::grid::testing {
namespace {

using TTexts = std::vector<std::string>;

class FilterChoicesTest : public ::testing::Test {
protected:
    // Every test starts with the drop-down filter on, the check list attached and column 0's list
    // open.
    FilterChoicesTest()
    {
        Grid.Settings.DropDownAuto = true;
        Grid.CheckList = CheckList.get();
        Grid.OpenColumn = 0;
    }
    // The check list as the grid fills it: one line per entry of column ACol's value list.
    void OpenCheckList(int ACol)
    {
        Grid.OpenColumn = ACol;
        // Prepare fills Grid.List, which is sorted and ignores duplicates, so the check list lines
        // up index for index with the value list.
        Grid.Part.Values.Prepare(TRealCol(ACol));
        CheckList->Items().Clear();
        for (const TFilterEntry& Entry : TFilterValueList::Entries(Grid.List))
            CheckList->Items().Add(Entry.Name);
    }
    // Picks the log lines of one kind of call, such as the owner events, in the order they were
    // made.
    TTexts Logged(const std::string& Call) const
    {
        TTexts Out;
        for (const std::string& Line : Grid.Log)
            if (Line.starts_with(Call))
                Out.push_back(Line);
        return Out;
    }
    int IndexOf(const std::string& Name)
    {
        // Rebuilds the list for the open column before the lookup, so the index is the one the
        // choice handler will read.
        Grid.Part.Values.Prepare(TRealCol(Grid.OpenColumn));
        return Grid.List.IndexOf(Name);
    }

    plat::testing::UiTestEnvironment ui;
    std::unique_ptr<TDropCheckList> CheckList = std::make_unique<TDropCheckList>(nullptr);
    // The rows hold a repeated value, a value containing "=", one with a blank, and one equal to
    // the clearing entry's text, and column 1 holds 1 or 2.
    TFakeFilterGrid Grid{{{"Oslo", "1"}, {"a=b", "2"}, {"new york", "1"}, {"Oslo", "2"}, {"(All)", "1"}}, 2};
};

TEST_F(FilterChoicesTest, AChosenValueBecomesTheColumnsConditionAndApplies)
{
    // A choice closes the list, fixes the header row in place, puts the current row back to 1,
    // focuses the grid first and reports FilterDone last.
    Grid.Part.Choices.FilterListSelect(IndexOf("a=b"));
    EXPECT_EQ(Grid.Column(0), (TTexts{"a=b"})) << "a value with = stands for itself";
    EXPECT_EQ(Grid.OpenColumn, -1);
    EXPECT_TRUE(Grid.RowAlways);
    EXPECT_EQ(Grid.CurrentRow(), TShownRow(1));
    EXPECT_EQ(Grid.Log.back(), "FilterDone");
    EXPECT_EQ(Grid.Log.front(), "FocusGrid");
    // The next choice replaces the condition: the latest pass is taken back first.
    Grid.OpenColumn = 0;
    Grid.Part.Choices.FilterListSelect(IndexOf("new york"));
    EXPECT_EQ(Grid.Column(0), (TTexts{"new york"})) << "the blank takes part in the match";
    // Level 1 and a single item show that the earlier pass was undone before the new one was
    // applied.
    EXPECT_EQ(Grid.Level, 1);
    EXPECT_EQ(Grid.Items.Count(), 1);
    // A cell holding the clearing entry's text is a value like any other.
    Grid.OpenColumn = 0;
    // The clearing entry sits at index 0, so IndexOf finds it first, and +1 picks the cell value
    // with the same text.
    Grid.Part.Choices.FilterListSelect(IndexOf("(All)") + 1);
    EXPECT_EQ(Grid.Column(0), (TTexts{"(All)"}));
    Grid.OpenColumn = 0;
    Grid.Part.Choices.FilterListSelect(0);
    EXPECT_EQ(Grid.Items.Count(), 0) << "(All) removes the column's condition";
    EXPECT_EQ(Grid.Column(0).size(), 5u);
}

// A packed wide text is listed and chosen as the characters the row test reads.
TEST_F(FilterChoicesTest, APackedWideTextIsChosenByItsCharacters)
{
    // Real row 2 gets a packed text. IndexOf("Wide") finds it, so the list holds the unpacked
    // characters while the cell keeps its packed form.
    Grid.Cell(0, 2) = PackWideText(u"Wide");
    Grid.Part.Choices.FilterListSelect(IndexOf("Wide"));
    EXPECT_EQ(Grid.Column(0), (TTexts{PackWideText(u"Wide")}));
}

TEST_F(FilterChoicesTest, TheOwnerMayRewriteTheCondition)
{
    // The owner swaps the chosen literal for a pattern, so both Oslo rows pass even though "a=b"
    // was chosen; the log shows column 0, entry 2 and its name.
    Grid.OnFilterSelect = [](std::string& Condition) { Condition = "O*"; };
    Grid.Part.Choices.FilterListSelect(IndexOf("a=b"));
    EXPECT_EQ(Grid.Column(0), (TTexts{"Oslo", "Oslo"}));
    EXPECT_EQ(Logged("FilterSelect"), (TTexts{"FilterSelect 0,2,a=b"}));
}

TEST_F(FilterChoicesTest, WithoutAutoUpdateTheConditionIsOnlyKept)
{
    Grid.Settings.AutoUpdate = false;
    Grid.Part.Choices.FilterListSelect(IndexOf("Oslo"));
    EXPECT_EQ(Grid.Column(0).size(), 5u);
    // The condition is stored as the value's literal, while no row is hidden.
    EXPECT_EQ(Grid.Items.GetItem(0).GetCondition(), FilterLiteral("Oslo"));
}

TEST_F(FilterChoicesTest, InvalidColumnsAndIndexesDoNothing)
{
    // Cases: no column open, a column past the two there are, and indexes before and past the five
    // entries. Each one only closes the list.
    for (const auto& [Column, Index] : {std::pair{-1, 1}, std::pair{2, 1}, std::pair{0, -1}, std::pair{0, 99}}) {
        Grid.OpenColumn = Column;
        Grid.Part.Choices.FilterListSelect(Index);
        EXPECT_EQ(Grid.OpenColumn, -1);
        EXPECT_EQ(Grid.Items.Count(), 0);
        EXPECT_EQ(Grid.Level, 0);
    }
    // A check selection on a column out of range hides nothing.
    Grid.OpenColumn = 5;
    Grid.Part.Choices.FilterCheckSelect();
    EXPECT_EQ(Grid.Level, 0);
}

// Checked entries replace only their column's items; the other columns' items stay.
TEST_F(FilterChoicesTest, CheckedEntriesJoinAsOneItemOfTheirColumn)
{
    // The column 1 item requires "1" in that column, which removes the second Oslo row from the
    // result below.
    TFilterData& Other = Grid.Items.Add();
    Other.SetColumn(1);
    Other.SetCondition("1");
    OpenCheckList(0);
    CheckList->SetChecked(IndexOf("Oslo"), true);
    CheckList->SetChecked(IndexOf("new york"), true);
    Grid.Part.Choices.FilterCheckSelect();
    EXPECT_EQ(Grid.Column(0), (TTexts{"Oslo", "new york"}));
    ASSERT_EQ(Grid.Items.Count(), 2);
    // Checked literals are each put in parentheses and joined with "|" in list order, so "new
    // york" comes before "Oslo". foAND makes the join narrow the rows together with column 1's
    // item.
    EXPECT_EQ(Grid.Items.GetItem(1).GetCondition(),
              "(" + FilterLiteral("new york") + ")|(" + FilterLiteral("Oslo") + ")");
    EXPECT_EQ(Grid.Items.GetItem(1).GetOperation(), foAND);
    // Opening again ticks what the column's item names.
    EXPECT_EQ(Grid.Part.Choices.CheckedEntries(TRealCol(0)),
              (std::vector<bool>{false, false, false, true, true}));
    // A checked "(All)" clears the column; the other column's item stays.
    CheckList->SetChecked(0, true);
    // Only column 0's item goes, so the rows with 1 in column 1 come back: Oslo, new york and the
    // "(All)" row.
    Grid.Part.Choices.FilterCheckSelect();
    EXPECT_EQ(Grid.Items.Count(), 1);
    EXPECT_EQ(Grid.Column(0), (TTexts{"Oslo", "new york", "(All)"}));
    EXPECT_EQ(Grid.OpenColumn, 0) << "the check list stays open";
}

TEST_F(FilterChoicesTest, TheOwnerSeesEveryCheckedEntry)
{
    OpenCheckList(0);
    CheckList->SetChecked(IndexOf("Oslo"), true);
    CheckList->SetChecked(IndexOf("a=b"), true);
    // The owner empties one condition. Since an empty condition passes every row, the column's
    // item is dropped altogether.
    Grid.OnFilterCheck = [](std::string& Condition) {
        if (Condition == FilterLiteral("a=b"))
            Condition.clear();
    };
    Grid.Part.Choices.FilterCheckSelect();
    EXPECT_EQ(Grid.Items.Count(), 0) << "an emptied condition stands for every row";
    // The owner is asked once per checked entry, in list order, each time with that entry's index
    // and name.
    EXPECT_EQ(Logged("FilterCheck"), (TTexts{"FilterCheck 0,2,a=b", "FilterCheck 0,4,Oslo"}));
}

TEST(CheckListConditionsTest, JoinsAreReadBackIntoTheirEntries)
{
    // The entries include a literal containing ")|(" and one containing parentheses, so a
    // read-back that split on text would tick the wrong ones, plus one entry that is not a
    // literal.
    const std::vector<std::string> Entries{FilterLiteral("a"), FilterLiteral("a)|(b"), FilterLiteral("b"),
                                           FilterLiteral("c(d)"), "Large=>100"};
    struct TCase {
        std::string Condition;
        std::vector<bool> Checked;
    } const Cases[] = {
        {Entries[2], {false, false, true, false, false}},
        {"(" + Entries[2] + ")", {false, false, true, false, false}},
        {JoinCheckedConditions({Entries[0], Entries[3], Entries[4]}), {true, false, false, true, true}},
        {JoinCheckedConditions({Entries[1]}), {false, true, false, false, false}},
        {"(" + Entries[0] + ")&(" + Entries[2] + ")", {false, false, false, false, false}},
        {"", {false, false, false, false, false}},
    };
    // An "&" join and an empty condition both tick nothing; only a single entry or a "|" join of
    // entries is read back.
    for (const TCase& Case : Cases)
        EXPECT_EQ(CheckedEntries(Case.Condition, Entries), Case.Checked) << Case.Condition;
}

}  // namespace
}  // namespace skelda::grid::testing
