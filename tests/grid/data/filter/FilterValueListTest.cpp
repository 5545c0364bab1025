// A column's value list: its distinct values once, after the entry that clears the column.

#include "FakeFilterGrid.h"

#include "foundation/text/FilterConditions.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

using TTexts = std::vector<std::string>;

class FilterValueListTest : public ::testing::Test {
protected:
    FilterValueListTest() { Grid.Settings.DropDownAuto = true; }

    TTexts Names()
    {
        TTexts Out;
        for (const TFilterEntry& Entry : TFilterValueList::Entries(Grid.List))
            Out.push_back(Entry.Name);
        return Out;
    }

    TFakeFilterGrid Grid{{{"Oslo"}, {" Bergen "}, {"oslo"}, {"Oslo"}, {"a=b"}, {"new york"}}, 1};
    TFilterValueList& Values = Grid.Part.Values;
};

TEST_F(FilterValueListTest, DistinctTrimmedValuesInListOrderAfterTheClearingEntry)
{
    EXPECT_TRUE(Values.Prepare(TRealCol(0)));
    // Values that differ only in case are different values: each gives its own condition.
    EXPECT_EQ(Names(), (TTexts{"(All)", "a=b", "Bergen", "new york", "oslo", "Oslo"}));
}

// The order is the one a case-sensitive sorted string list keeps, with and without letters
// beyond ASCII.
TEST(FilterValueListOrderTest, ValuesAreOrderedAsASortedListOrdersThem)
{
    const TTexts Texts { "_x", "Zed", "zed", "ab", "Ab", "a b", "\u00e9clair", "Eclair", "eclair", "\u00c9clair", "10",
        "9", "a" };
    std::vector<std::vector<std::string>> Rows;
    plat::TStringList Oracle;
    Oracle.SetCaseSensitive(true);
    Oracle.SetSorted(true);
    Oracle.Add("(All)");
    for (const std::string& Text : Texts) {
        Rows.push_back({Text});
        Oracle.Add(Text);
    }
    TFakeFilterGrid Grid(Rows, 1);
    Grid.Settings.DropDownAuto = true;
    Grid.Part.Values.Prepare(TRealCol(0));
    TTexts Expected;
    for (int I = 0; I < Oracle.Count(); ++I)
        Expected.push_back(Oracle.GetStrings(I));
    std::erase(Expected, "(All)");
    Expected.insert(Expected.begin(), "(All)");
    TTexts Listed;
    for (int I = 0; I < Grid.List.Count(); ++I)
        Listed.push_back(Grid.List.GetStrings(I));
    EXPECT_EQ(Listed, Expected);
}

// An entry made from a cell chooses its value exactly, whatever signs the value holds; the
// clearing entry and the entries others add keep "name=condition".
TEST_F(FilterValueListTest, EntriesKeepNameAndConditionApart)
{
    Grid.OnGetColumnFilter = [](TRealCol, plat::TStrings& List) {
        List.Add("Large=>100");
        List.Add("Plain");
    };
    Values.Prepare(TRealCol(0));
    const std::vector<TFilterEntry> Entries = TFilterValueList::Entries(Grid.List);
    ASSERT_EQ(Entries.size(), 8u);
    EXPECT_EQ(Entries[0].Condition, "(All)");
    EXPECT_EQ(Entries[1].Name, "a=b");
    EXPECT_EQ(Entries[1].Condition, FilterLiteral("a=b"));
    EXPECT_EQ(Entries[3].Condition, FilterLiteral("new york"));
    EXPECT_EQ(Entries[6].Name, "Large");
    EXPECT_EQ(Entries[6].Condition, ">100");
    EXPECT_EQ(Entries[7].Name, "Plain");
    EXPECT_EQ(Entries[7].Condition, "Plain");
}

TEST_F(FilterValueListTest, HiddenRowsCountUnlessIncremental)
{
    Grid.Items.Add().SetCondition("Oslo");
    EXPECT_TRUE(Grid.Part.Passes.ApplyFilter());
    Values.Prepare(TRealCol(0));
    EXPECT_EQ(Names().size(), 6u);
    Grid.Settings.Incremental = true;
    Values.Prepare(TRealCol(0));
    EXPECT_EQ(Names(), (TTexts{"(All)", "Oslo"}));
}

TEST_F(FilterValueListTest, WhichColumnsListTheirValues)
{
    Grid.Fixed.X = 1;
    EXPECT_FALSE(Values.Prepare(TRealCol(0))) << "a fixed column lists nothing";
    EXPECT_TRUE(Grid.List.GetSorted()) << "what the owner adds is sorted in";
    Grid.Settings.DropDownAllColumns = true;
    EXPECT_TRUE(Values.Prepare(TRealCol(0)));
    EXPECT_FALSE(Values.Prepare(TRealCol(5))) << "no such column";
    Grid.Settings.DropDownAuto = false;
    Grid.OnGetColumnFilter = [](TRealCol ACol, plat::TStrings& List) {
        List.Add("Column " + std::to_string(ACol.Index()));
    };
    EXPECT_TRUE(Values.Prepare(TRealCol(0)));
    EXPECT_EQ(Names(), (TTexts{"Column 0"}));
    Grid.Settings.DropDownAuto = true;
    Grid.Settings.DropDownClear.clear();
    Grid.OnGetColumnFilter = nullptr;
    Values.Prepare(TRealCol(0));
    EXPECT_EQ(Names().front(), "a=b") << "no clearing entry";
}

// The header asks whether a column has a list without gathering it; the answer must be the one
// preparing the list gives, in every setting.
TEST(FilterValueListAvailableTest, AnswersAsPreparingTheListWould)
{
    for (int Mask = 0; Mask < 64; ++Mask) {
        TFakeFilterGrid Grid({{"Oslo", "x"}, {"Bergen", "y"}}, 2);
        Grid.Settings.DropDownAuto = (Mask & 1) != 0;
        Grid.Settings.DropDownAllColumns = (Mask & 2) != 0;
        Grid.Fixed.X = (Mask & 4) != 0 ? 1 : 0;
        if ((Mask & 8) != 0)
            Grid.Settings.DropDownClear.clear();
        Grid.Settings.Incremental = (Mask & 16) != 0;
        if ((Mask & 32) != 0) {
            Grid.Items.Add().SetCondition("nowhere");
            EXPECT_TRUE(Grid.Part.Passes.ApplyFilter());
        }
        for (const TRealCol Col : {TRealCol(0), TRealCol(1), TRealCol(2)}) {
            const bool Available = Grid.Part.Values.Available(Col);
            EXPECT_EQ(Available, Grid.Part.Values.Prepare(Col)) << "settings " << Mask << ", column " << Col.Index();
        }
    }
    // An owner that edits the list decides: the list is prepared for it.
    TFakeFilterGrid Grid({{"Oslo"}}, 1);
    Grid.Settings.DropDownAuto = true;
    Grid.OnGetColumnFilter = [](TRealCol, plat::TStrings& List) { List.Clear(); };
    EXPECT_FALSE(Grid.Part.Values.Available(TRealCol(0)));
}

}  // namespace
}  // namespace skelda::grid::testing
