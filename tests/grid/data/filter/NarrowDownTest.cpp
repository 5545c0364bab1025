// Type-ahead narrowing: one pass per typed character, one taken back per removed one.

#include "FakeFilterGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

using TTexts = std::vector<std::string>;

class NarrowDownTest : public ::testing::Test {
protected:
    TFakeFilterGrid Grid{{{"Abc", "x1"}, {"abd", "x2"}, {"bcd", "AB"}, {"xyz", "q"}}, 2};
    TNarrowDown& Narrowing = Grid.Part.Narrowing;
};

TEST_F(NarrowDownTest, TypingAddsPassesAndBackspaceTakesThemBack)
{
    Narrowing.NarrowDown("a", TRealCol(0));
    EXPECT_TRUE(Grid.RowAlways);
    EXPECT_EQ(Grid.Column(0), (TTexts{"Abc", "abd"}));
    Narrowing.NarrowDown("ab", TRealCol(0));
    Narrowing.NarrowDown("abc", TRealCol(0));
    EXPECT_EQ(Grid.Column(0), (TTexts{"Abc"}));
    EXPECT_EQ(Grid.Level, 3);
    Narrowing.NarrowDown("ab", TRealCol(0));
    EXPECT_EQ(Grid.Level, 2);
    EXPECT_EQ(Grid.Column(0), (TTexts{"Abc", "abd"}));
    // Any other edit starts over with one pass.
    Narrowing.NarrowDown("x", TRealCol(0));
    EXPECT_EQ(Grid.Level, 1);
    EXPECT_EQ(Grid.Column(0), (TTexts{"xyz"}));
    Narrowing.NarrowDown("", TRealCol(0));
    EXPECT_EQ(Grid.Level, 0);
    EXPECT_EQ(Grid.Column(0).size(), 4u);
}

// Passes the grid took back by another way (RemoveAllFilters, as a drop-down's edit taking the
// focus does) leave nothing of the last narrowing: the next text narrows from every row, also
// when it is the last one less a character.
TEST_F(NarrowDownTest, ANarrowingTakenBackElsewhereStartsOver)
{
    for (const char* Next : {"a", "abc", "ab"}) {
        SCOPED_TRACE(Next);
        Narrowing.NarrowDown("a", TRealCol(0));
        Narrowing.NarrowDown("ab", TRealCol(0));
        ASSERT_TRUE(Grid.Part.Passes.RemoveAllFilters());
        ASSERT_EQ(Grid.Column(0).size(), 4u);
        Narrowing.NarrowDown(Next, TRealCol(0));
        const TTexts expected = std::string(Next) == "abc" ? TTexts{"Abc"} : TTexts{"Abc", "abd"};
        EXPECT_EQ(Grid.Column(0), expected);
        Narrowing.NarrowDown("", TRealCol(0));
    }
}

TEST_F(NarrowDownTest, ColumnMinusOneKeepsRowsWithTheTextInAnyCell)
{
    Narrowing.NarrowDown("a", std::nullopt);
    Narrowing.NarrowDown("ab", std::nullopt);
    EXPECT_EQ(Grid.Column(0), (TTexts{"Abc", "abd", "bcd"}));
    ASSERT_EQ(Grid.Items.Count(), 1);
    EXPECT_EQ(Grid.Items.GetItem(0).GetData(), fcRow);
    EXPECT_EQ(Grid.Items.GetItem(0).GetColumn(), -1);
}

// What is typed is looked for as it stands: the condition language's signs are plain characters,
// in the extending step and in a new start alike.
TEST_F(NarrowDownTest, TypedSignsMatchThemselves)
{
    const char* const Values[] = {"new york", "a&b", "a|b", "x;y", "2^3", "(c)", "50%*", "a?", "!no", "<5", ">5",
                                  "=x", "\"q\"", "  lead"};
    for (const char* Value : Values) {
        TFakeFilterGrid Signs{{{std::string("[") + Value + "]"}, {"other"}, {"newyork"}}, 1};
        const std::string Typed(Value);
        Signs.Part.Narrowing.NarrowDown(Typed.substr(0, Typed.size() - 1), TRealCol(0));
        Signs.Part.Narrowing.NarrowDown(Typed, TRealCol(0));
        EXPECT_EQ(Signs.Column(0), (TTexts{std::string("[") + Value + "]"})) << Value << " extended";
        Signs.Part.Narrowing.NarrowDown("", TRealCol(0));
        Signs.Part.Narrowing.NarrowDown(Typed, TRealCol(0));
        EXPECT_EQ(Signs.Column(0), (TTexts{std::string("[") + Value + "]"})) << Value << " started over";
    }
}

// A character of several bytes is one character: typing it extends, removing it takes back.
TEST_F(NarrowDownTest, ACharacterIsACodePointNotAByte)
{
    TFakeFilterGrid Words{{{"café"}, {"cafe"}, {"cab"}}, 1};
    Words.Part.Narrowing.NarrowDown("ca", TRealCol(0));
    Words.Part.Narrowing.NarrowDown("caf", TRealCol(0));
    Words.Part.Narrowing.NarrowDown("café", TRealCol(0));
    EXPECT_EQ(Words.Level, 3);
    EXPECT_EQ(Words.Column(0), (TTexts{"café"}));
    Words.Part.Narrowing.NarrowDown("caf", TRealCol(0));
    EXPECT_EQ(Words.Level, 2);
}

}  // namespace
}  // namespace skelda::grid::testing
