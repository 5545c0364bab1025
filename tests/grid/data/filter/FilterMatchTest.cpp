// Whether a row passes the filter: the items' texts, conditions and joins.

#include "FakeFilterGrid.h"

#include "foundation/text/TextKinds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace skelda::grid::testing {
namespace {

// By default an item reads the shown text, has no prefix or suffix, and matches with case.
struct TItemValues {
    int Column;
    std::string Condition;
    TFilterOperation Operation;
    TFilterCells Data = fcVirtual;
    std::string Prefix = {};
    std::string Suffix = {};
    bool CaseSensitive = true;
};

struct TMatchCase {
    const char* Name;
    std::vector<TItemValues> Items;
    // Which of the rows "Oslo|3", "Bergen|12", "Tromso|7" pass.
    std::vector<bool> Passes;
};

class FilterMatchTest : public ::testing::Test {
protected:
    TFakeFilterGrid Grid{{{"Oslo", "3"}, {"Bergen", "12"}, {"Tromso", "7"}}, 2};

    // Items are added in the given order, which matters because their operations fold left one
    // after another.
    void SetItems(const std::vector<TItemValues>& Wanted)
    {
        Grid.Items.Clear();
        for (const TItemValues& Values : Wanted) {
            TFilterData& Item = Grid.Items.Add();
            Item.SetColumn(Values.Column);
            Item.SetCondition(Values.Condition);
            Item.SetOperation(Values.Operation);
            Item.SetData(Values.Data);
            Item.SetPrefix(Values.Prefix);
            Item.SetSuffix(Values.Suffix);
            Item.SetCaseSensitive(Values.CaseSensitive);
        }
    }
    // Starts at row 1 to skip the header, and asks MatchFilter directly, so no row is hidden
    // between the cases.
    std::vector<bool> Passing()
    {
        std::vector<bool> Out;
        for (int R = 1; R < Grid.RowCount(); ++R)
            Out.push_back(Grid.Part.Passes.MatchFilter(TShownRow(R)));
        return Out;
    }
};

TEST_F(FilterMatchTest, ItemsJoinByTheirOperationsFromTrue)
{
    // The walk starts from true. For "xor", "*o*" matches Oslo and Tromso, and ">5" matches 12 and
    // 7 as numbers, so Oslo (T^F) and Bergen (F^T) pass while Tromso (T^T) fails. "column out of
    // range" passes the empty condition but then fails "x" against an empty text.
    const TMatchCase Cases[] = {
        {"no items", {}, {true, true, true}},
        {"empty condition", {{0, "", foNONE}}, {true, true, true}},
        {"one value", {{0, "Oslo", foNONE}}, {true, false, false}},
        {"case counts by default", {{0, "oslo", foNONE}}, {false, false, false}},
        {"case ignored", {{0, "oslo", foNONE, fcVirtual, "", "", false}}, {true, false, false}},
        {"two values or-ed", {{0, "Oslo", foNONE}, {0, "Tromso", foOR}}, {true, false, true}},
        {"and of two columns", {{0, "*o*", foNONE}, {1, ">5", foAND}}, {false, false, true}},
        {"xor", {{0, "*o*", foNONE}, {1, ">5", foXOR}}, {true, true, false}},
        // foSHORT ends the walk at its failure: the foOR after it cannot bring the row back.
        {"short stops at a failure", {{0, "Oslo", foSHORT}, {0, "*", foOR}}, {true, false, false}},
        {"first or accepts all", {{0, "Oslo", foOR}}, {true, true, true}},
        {"first or narrowed later", {{0, "Oslo", foOR}, {1, "<10", foAND}}, {true, false, true}},
        {"prefix taken off", {{0, "slo", foNONE, fcVirtual, "O"}}, {true, false, false}},
        {"suffix taken off", {{0, "Trom", foNONE, fcVirtual, "", "so"}}, {false, false, true}},
        {"prefix only at the start", {{0, "Oslo", foNONE, fcVirtual, "slo"}}, {true, false, false}},
        {"row holds the text, any case", {{-1, "rg", foNONE, fcRow}}, {false, true, false}},
        {"row texts joined by breaks", {{-1, "O\n3", foNONE, fcRow}}, {true, false, false}},
        {"column out of range reads empty", {{7, "", foNONE}, {9, "x", foAND}}, {false, false, false}},
    };
    for (const TMatchCase& Case : Cases) {
        SetItems(Case.Items);
        EXPECT_EQ(Passing(), Case.Passes) << Case.Name;
    }
}

// Each kind of text comes from its own source; the text is trimmed and a packed wide text is
// read as its characters.
TEST_F(FilterMatchTest, ItemsReadTheTextTheirDataNames)
{
    // Each source gives real row 1 a different text, so an item matches only when it reads the
    // source its data names. The padding tests trimming.
    Grid.VirtualTexts[{0, 1}] = "shown";
    Grid.PlainTexts[{0, 1}] = "plain";
    Grid.CalculatedTexts[{0, 1}] = "  calculated ";
    Grid.Cell(0, 2) = PackWideText(u"Wide");
    const std::pair<TFilterCells, std::string> Cases[] = {
        {fcVirtual, "shown"}, {fcNormal, "Oslo"}, {fcStripHTML, "plain"}, {fcCalculated, "calculated"}};
    for (const auto& [Data, Text] : Cases) {
        SetItems({{0, Text, foNONE, Data}});
        EXPECT_TRUE(Grid.Part.Passes.MatchFilter(TShownRow(1))) << Text;
    }
    SetItems({{0, "Wide", foNONE, fcNormal}});
    // Shown row 2 holds the packed text, and the plain "Wide" condition matches it.
    EXPECT_TRUE(Grid.Part.Passes.MatchFilter(TShownRow(2)));
}

TEST_F(FilterMatchTest, ARaisingItemFailsAndTheOthersStillCount)
{
    // The throw hits only row 2 (Bergen). That item fails there, so with a lone "*" Bergen is out,
    // and with an OR on "Bergen" it passes through the other item.
    Grid.OnCalculatedText = [](TRealCol, TShownRow ARow) {
        if (ARow == TShownRow(2))
            throw std::runtime_error("no value");
    };
    SetItems({{0, "*", foNONE, fcCalculated}});
    EXPECT_EQ(Passing(), (std::vector<bool>{true, false, true}));
    SetItems({{0, "*", foNONE, fcCalculated}, {0, "Bergen", foOR}});
    EXPECT_EQ(Passing(), (std::vector<bool>{true, true, true}));
}

TEST_F(FilterMatchTest, TheOwnerHasTheLastWord)
{
    SetItems({{0, "Oslo", foNONE}});
    // The owner overrides in both directions: Oslo matched but is refused, Bergen failed but is
    // accepted, and Tromso is left as matched, which is false.
    Grid.OnCustomFilter = [](TShownRow ARow, bool& Accept) {
        if (ARow == TShownRow(2))
            Accept = true;
        else if (ARow == TShownRow(1))
            Accept = false;
    };
    EXPECT_EQ(Passing(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace skelda::grid::testing
