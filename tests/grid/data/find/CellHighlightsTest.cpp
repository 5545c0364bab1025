// Highlighting and marking in cells: the ranges of the operations and texts given back exactly.

#include "grid/data/find/TCellHighlights.h"

#include "FakeFindGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace skelda::grid::testing {
namespace {

constexpr TRealCol Col3{3};
constexpr TShownRow Row2{2};

using Cells = std::set<std::pair<int, int>>;

// Six real columns, real column 2 hidden (five shown), six rows; one fixed line at each side.
void Frame(FakeFindGrid& G, const std::string& Text)
{
    G.Cols = 6;
    G.FixedRightC = 1;
    G.FixedFooterR = 1;
    for (int R = 0; R < 6; ++R)
        for (int C = 0; C < 6; ++C)
            G.Text(C, R) = Text;
    G.HideRealCol(2);
}

Cells Block(int FirstCol, int LastCol, int FirstRow, int LastRow)
{
    Cells Result;
    for (int R = FirstRow; R <= LastRow; ++R)
        for (int C = FirstCol; C <= LastCol; ++C)
            Result.insert({C, R});
    return Result;
}

Cells Changed(FakeFindGrid& G, const std::string& Before)
{
    Cells Result;
    for (const auto& [Cell, Text] : G.Texts)
        if (Text != Before)
            Result.insert(Cell);
    return Result;
}

TEST(CellHighlights, EachOperationCoversItsRange)
{
    // ColCount 5 with one hidden column: real columns 0 .. 5, the fixed right one is 5; rows
    // 0 .. 5 with the footer row 5. Columns are real indexes.
    using Op = std::function<void(TCellHighlights&)>;
    struct Case {
        const char* Name;
        Op Run;
        Cells Expected;
    };
    const Case Tagging[] = {
        {"cell", [](TCellHighlights& H) { H.TagCell(mtHilight, false, Col3, Row2, "a"); }, Block(3, 3, 2, 2)},
        {"column", [](TCellHighlights& H) { H.TagCol(mtHilight, false, false, Col3, "a"); }, Block(3, 3, 1, 4)},
        {"column, fixed", [](TCellHighlights& H) { H.TagCol(mtMark, true, false, Col3, "a"); }, Block(3, 3, 0, 5)},
        {"row", [](TCellHighlights& H) { H.TagRow(mtHilight, false, false, Row2, "a"); }, Block(1, 3, 2, 2)},
        {"row, fixed", [](TCellHighlights& H) { H.TagRow(mtMark, true, false, Row2, "a"); }, Block(0, 4, 2, 2)},
        {"grid", [](TCellHighlights& H) { H.TagGrid(mtHilight, false, false, "a"); }, Block(1, 4, 1, 4)},
        {"grid, fixed", [](TCellHighlights& H) { H.TagGrid(mtHilight, true, false, "a"); }, Block(0, 4, 0, 5)},
        {"mark grid", [](TCellHighlights& H) { H.TagGrid(mtMark, false, false, "a"); }, Block(1, 3, 1, 4)},
        {"mark grid, fixed", [](TCellHighlights& H) { H.TagGrid(mtMark, true, false, "a"); }, Block(0, 4, 0, 5)},
    };
    for (const Case& C : Tagging) {
        SCOPED_TRACE(C.Name);
        FakeFindGrid G;
        Frame(G, "ab");
        TCellHighlights H(G);
        C.Run(H);
        EXPECT_EQ(Changed(G, "ab"), C.Expected);
        EXPECT_EQ(G.Updates, 0);
    }
    const Case Untagging[] = {
        {"cell", [](TCellHighlights& H) { H.UntagCell(mtHilight, Col3, Row2); }, Block(3, 3, 2, 2)},
        {"column", [](TCellHighlights& H) { H.UntagCol(mtHilight, false, Col3); }, Block(3, 3, 1, 4)},
        {"column, fixed", [](TCellHighlights& H) { H.UntagCol(mtHilight, true, Col3); }, Block(3, 3, 0, 5)},
        {"row", [](TCellHighlights& H) { H.UntagRow(mtHilight, false, Row2); }, Block(1, 4, 2, 2)},
        {"row, fixed", [](TCellHighlights& H) { H.UntagRow(mtHilight, true, Row2); }, Block(0, 5, 2, 2)},
        {"grid", [](TCellHighlights& H) { H.UntagGrid(mtHilight, false); }, Block(1, 4, 1, 4)},
        {"grid, fixed", [](TCellHighlights& H) { H.UntagGrid(mtHilight, true); }, Block(0, 5, 0, 5)},
    };
    for (const Case& C : Untagging) {
        SCOPED_TRACE(std::string("untag ") + C.Name);
        FakeFindGrid G;
        Frame(G, "<hi>a</hi>b");
        TCellHighlights H(G);
        C.Run(H);
        EXPECT_EQ(Changed(G, "<hi>a</hi>b"), C.Expected);
    }
}

TEST(CellHighlights, UntaggingGivesBackExactlyTheTextBefore)
{
    FakeFindGrid G;
    // The last two hold bytes that are no UTF-8, as a file of another program may bring: a
    // search without case reads them as characters, which must not write them back changed.
    const std::string Texts[] = {"a&lt;b", "<b>a</b> &amp; A", "a \xd5\xf4 \xc1\xfe\x7f", "a.b",
                                 "n\xd5\xf4ne\xc1\xfe"};
    for (int C = 0; C < 5; ++C)
        G.Text(C, 1) = Texts[C];
    TCellHighlights H(G);
    H.TagRow(mtHilight, true, false, TShownRow(1), "a");
    EXPECT_EQ(G.Text(0, 1), "<hi>a</hi>&lt;b");
    EXPECT_EQ(G.Text(4, 1), Texts[4]);
    // Writers take the text before.
    std::string Before;
    ASSERT_TRUE(H.TextBeforeTags(TRealCol(0), TShownRow(1), Before));
    EXPECT_EQ(Before, "a&lt;b");
    EXPECT_FALSE(H.TextBeforeTags(TRealCol(4), TShownRow(1), Before));

    H.UntagRow(mtHilight, true, TShownRow(1));
    for (int C = 0; C < 5; ++C)
        EXPECT_EQ(G.Text(C, 1), Texts[C]);
    EXPECT_FALSE(H.TextBeforeTags(TRealCol(0), TShownRow(1), Before));
}

TEST(CellHighlights, HighlightsAndMarksComeOffInAnyOrder)
{
    FakeFindGrid G;
    G.Text(1, 1) = "a&lt;b";
    TCellHighlights H(G);
    H.TagCell(mtHilight, false, TRealCol(1), TShownRow(1), "a");
    H.TagCell(mtMark, false, TRealCol(1), TShownRow(1), "b");
    const std::string Both = G.Text(1, 1);

    // Un-highlighting leaves the cell as if only the mark had been laid.
    H.UntagCell(mtHilight, TRealCol(1), TShownRow(1));
    EXPECT_EQ(G.Text(1, 1), TCellHighlights::TagText(mtMark, false, "a&lt;b", "b"));
    H.UntagCell(mtMark, TRealCol(1), TShownRow(1));
    EXPECT_EQ(G.Text(1, 1), "a&lt;b");
    EXPECT_NE(Both, "a&lt;b");
}

TEST(CellHighlights, ATextChangedSinceLosesOnlyItsTags)
{
    FakeFindGrid G;
    G.Text(1, 1) = "abc";
    G.Text(2, 1) = "x &lt; y";
    TCellHighlights H(G);
    H.TagCell(mtHilight, false, TRealCol(1), TShownRow(1), "b");
    G.Text(1, 1) = "<HI>z</hi> &lt;";  // the owner wrote over the highlight
    std::string Before;
    EXPECT_FALSE(H.TextBeforeTags(TRealCol(1), TShownRow(1), Before));
    H.UntagRow(mtHilight, true, TShownRow(1));
    EXPECT_EQ(G.Text(1, 1), "z <");
    // A cell without the tag is not rewritten: its entities stay.
    EXPECT_EQ(G.Text(2, 1), "x &lt; y");
}

TEST(CellHighlights, CellsPassedWithoutTheTaggerAreThoseItLeavesAlone)
{
    // Matches across markup, through entities, by case or beyond ASCII must still be tagged.
    struct Case {
        const char* Text;
        const char* Search;
        bool DoCase;
    };
    const Case Cases[] = {{"ab<b>c</b>", "abc", false}, {"a &amp; b", "&", false}, {"x&lt;y", "<", false},
                          {"HAY needle", "NEEDLE", false}, {"hay Needle", "needle", true},
                          {"Straße", "SS", false},       {"ÄBC", "äb", false},     {"plain hay", "needle", false},
                          {"a > b", ">", true},          {"a-b", "", false}};
    for (const Case& C : Cases) {
        FakeFindGrid G;
        G.Text(1, 1) = C.Text;
        TCellHighlights H(G);
        H.TagCell(mtHilight, C.DoCase, TRealCol(1), TShownRow(1), C.Search);
        EXPECT_EQ(G.Text(1, 1), TCellHighlights::TagText(mtHilight, C.DoCase, C.Text, C.Search))
            << C.Text << " / " << C.Search;
        H.UntagCell(mtHilight, TRealCol(1), TShownRow(1));
        EXPECT_EQ(G.Text(1, 1), C.Text);
    }
}

TEST(CellHighlights, LeavesRichTextAndCoveredCellsAlone)
{
    FakeFindGrid G;
    G.Text(1, 1) = "{\\rtf1 a}";
    G.Text(2, 1) = "a";
    G.Text(3, 1) = "a";
    G.Merged[{3, 1}] = {2, 1};
    G.Merged[{2, 1}] = {2, 1};
    TCellHighlights H(G);
    H.TagRow(mtHilight, false, false, TShownRow(1), "a");
    EXPECT_EQ(G.Text(1, 1), "{\\rtf1 a}");
    EXPECT_EQ(G.Text(2, 1), "<hi>a</hi>");
    EXPECT_EQ(G.Text(3, 1), "a");
    EXPECT_EQ(G.Writes, 1);
}

TEST(CellHighlights, TagsTheShownTextWhenTheOwnerRewritesIt)
{
    FakeFindGrid G;
    G.Text(1, 1) = "stored";
    G.DisplText = [](TRealCol, TShownRow, std::string& Value) { Value = "shown " + Value; };
    TCellHighlights H(G);
    H.TagCell(mtHilight, false, TRealCol(1), TShownRow(1), "shown");
    EXPECT_EQ(G.Text(1, 1), "<hi>shown</hi> stored");
    H.UntagCell(mtHilight, TRealCol(1), TShownRow(1));
    EXPECT_EQ(G.Text(1, 1), "stored");
}

TEST(CellHighlights, TextFunctionsWrapAndUnwrap)
{
    EXPECT_EQ(TCellHighlights::TagText(mtHilight, false, "Abc abc", "abc"), "<hi>Abc</hi> <hi>abc</hi>");
    EXPECT_EQ(TCellHighlights::TagText(mtMark, true, "Abc abc", "abc"), "Abc <e>abc</e>");
    EXPECT_EQ(TCellHighlights::UntagText(mtMark, "Abc <E>abc</e>"), "Abc abc");
}

}  // namespace
TEST(CellHighlights, AMarkFoundOnlyInTheHighlightsEscapesComesOffWithIt)
{
    // The highlight writes "&gt;" for ">", and a mark without case finds its "g" there; once the
    // highlight comes off, the mark has nothing left to tag, and the cell, stray byte and all,
    // must be its own again however the two come off.
    const std::string Own = "c0r0> \x97\x17\x17" "c1r0";
    for (const bool HighlightFirst : {true, false}) {
        SCOPED_TRACE(HighlightFirst ? "highlight first" : "mark first");
        FakeFindGrid G;
        G.Text(1, 1) = Own;
        TCellHighlights H(G);
        H.TagGrid(mtHilight, true, true, "c");
        H.TagGrid(mtMark, true, false, "G");
        H.UntagGrid(HighlightFirst ? mtHilight : mtMark, true);
        H.UntagGrid(HighlightFirst ? mtMark : mtHilight, true);
        EXPECT_EQ(G.Text(1, 1), Own);
    }
}

}  // namespace skelda::grid::testing
