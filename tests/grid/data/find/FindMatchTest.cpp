// The cell test of a find, the texts Replace writes and the order a find walks its range in.

#include "grid/data/find/ReplaceText.h"
#include "grid/data/find/TFindMatch.h"
#include "grid/data/find/TFindWalk.h"
#include "platform/system/LocaleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

TEST(FindMatch, ComparesAsTheFlagsSay)
{
    struct Case {
        const char* Search;
        TFindParams Params;
        const char* Cell;
        bool Expected;
    };
    const Case Cases[] = {
        {"lo W", {}, "Hello World", true},
        {"LO w", {}, "Hello World", true},
        {"LO w", {fnMatchCase}, "Hello World", false},
        {"lo W", {fnMatchCase}, "Hello World", true},
        {"hello", {fnMatchStart}, "Hello World", true},
        {"world", {fnMatchStart}, "Hello World", false},
        {"hello world", {fnMatchFull}, "Hello World", true},
        {"hello", {fnMatchFull}, "Hello World", false},
        {"hello", {fnMatchFull, fnMatchStart}, "Hello World", false},
        {"hello", {fnMatchFull, fnMatchStart}, "HELLO", true},
        {"abc", {}, "ab", false},
        // Beyond ASCII: the locale's full upper-casing on both sides.
        {"straße", {}, "STRASSE 5", true},
        {"STRASSE", {}, "die Straße", true},
        {"é", {}, "CAFÉ", true},
        {"É", {fnMatchCase}, "café", false},
        {"ä", {}, "plain ascii", false},
        // Two double quotes find the empty cells; the empty text finds nothing.
        {"\"\"", {}, "", true},
        {"\"\"", {}, "x", false},
        {"\"\"", {fnMatchRegular}, "", true},
        {"", {}, "", false},
        {"", {}, "x", false},
        // A condition of the filter language.
        {">10", {fnMatchRegular}, "12", true},
        {">10", {fnMatchRegular}, "9", false},
        {"a*|z*", {fnMatchRegular}, "Zebra", true},
        {"a*|z*", {fnMatchRegular, fnMatchCase}, "Zebra", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.Search) + " in " + C.Cell);
        EXPECT_EQ(TFindMatch(C.Search, C.Params).Matches(C.Cell), C.Expected);
    }
}

// A search text anywhere in texts of every length up to three words, in either case, next to
// the bytes just outside the letters (which must not fold), and with a byte beyond ASCII before,
// inside or after it: found exactly where a byte-by-byte comparison of the upper-cased texts
// finds it.
TEST(FindMatch, FindsTheTextAtEveryPlaceOfCellsOfEveryLength)
{
    const auto Expected = [](const std::string& Search, const std::string& Cell) {
        return plat::LocaleUpperCase(Cell).find(plat::LocaleUpperCase(Search)) != std::string::npos;
    };
    for (const std::string Search : {"q", "aZ", "zA", "@k", "k@{", "`[z"}) {
        const TFindMatch Match(Search, {});
        for (std::size_t Length = 0; Length <= 24; ++Length) {
            for (std::size_t At = 0; At <= Length; ++At) {
                // Filler that holds no piece of the search text, in either case.
                std::string Cell(Length, 'm');
                for (const std::string& Placed : {Search, std::string("Q"), std::string("Az"), std::string("Za"),
                                                  std::string("`K"), std::string("K@{"), std::string("`[Z"),
                                                  std::string("A`"), std::string("K@[")}) {
                    std::string Text = Cell;
                    Text.replace(At, std::min(Placed.size(), Length - At), Placed.substr(0, Length - At));
                    for (const std::string& Sample : {Text, Text + "é", "é" + Text, Text.substr(0, At) + "ß" + Text.substr(At)}) {
                        SCOPED_TRACE(Search + " in " + Sample);
                        EXPECT_EQ(Match.Matches(Sample), Expected(Search, Sample));
                    }
                }
            }
        }
    }
}

TEST(FindMatch, UpperCasesTheSearchTextOnceUnlessCaseMatters)
{
    EXPECT_EQ(TFindMatch("straße", {}).SearchText(), "STRASSE");
    EXPECT_EQ(TFindMatch("straße", {fnMatchCase}).SearchText(), "straße");
}

TEST(ReplaceText, CutsTheOriginalAtTheCharactersThatMatched)
{
    struct Case {
        const char* Text;
        const char* Orig;
        const char* New;
        bool MatchCase;
        const char* Expected;
        int Count;
    };
    const Case Cases[] = {
        {"abc ABC aBc", "abc", "x", false, "x x x", 3},
        {"abc ABC aBc", "abc", "x", true, "x ABC aBc", 1},
        {"aaa", "a", "aa", false, "aaaaaa", 3},  // the new text is not searched again
        {"Straße", "SS", "x", false, "Straße", 0},  // "ß" is one character, not "SS"
        {"Straße", "STRAßE", "road", false, "road", 1},
        {"Ærø ærø", "ÆRØ", "x", false, "x x", 2},
        {"abc", "", "x", false, "abc", 0},
        {"", "a", "x", false, "", 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        int Count = -1;
        EXPECT_EQ(ReplaceText(C.Text, C.Orig, C.New, C.MatchCase, Count), C.Expected);
        EXPECT_EQ(Count, C.Count);
    }
}

// The cells of a walk from Start, in order.
std::vector<plat::TPoint> Walk(const TFindWalk& W, plat::TPoint Start, bool Restart = true)
{
    std::vector<plat::TPoint> Cells;
    plat::TPoint Cell;
    if (W.Start(Start, Restart, Cell))
        do
            Cells.push_back(Cell);
        while (W.Next(Cell));
    return Cells;
}

TEST(FindWalk, VisitsTheRangeInEitherOrderAndNeverWraps)
{
    const TFindRange R{1, 2, 5, 6};  // columns 1 .. 2, rows 5 .. 6
    using P = plat::TPoint;
    struct Case {
        const char* Name;
        bool ByRows;
        bool Backward;
        P Start;
        bool Restart;
        std::vector<P> Expected;
    };
    const Case Cases[] = {
        {"by rows", true, false, {-1, -1}, true, {{1, 5}, {2, 5}, {1, 6}, {2, 6}}},
        {"by columns", false, false, {-1, -1}, true, {{1, 5}, {1, 6}, {2, 5}, {2, 6}}},
        {"by rows backwards from the last cell", true, true, {-1, -1}, true, {{2, 6}, {1, 6}, {2, 5}, {1, 5}}},
        {"by columns backwards", false, true, {-1, -1}, true, {{2, 6}, {2, 5}, {1, 6}, {1, 5}}},
        {"after a cell", true, false, {2, 5}, true, {{1, 6}, {2, 6}}},
        {"after the last cell: nothing", true, false, {2, 6}, true, {}},
        {"before the first cell backwards: nothing", true, true, {1, 5}, true, {}},
        {"start right of the range moves to the next row", true, false, {9, 5}, true, {{1, 6}, {2, 6}}},
        {"start left of the range", true, false, {0, 6}, true, {{1, 6}, {2, 6}}},
        {"start above the range", true, false, {2, 0}, true, {{1, 5}, {2, 5}, {1, 6}, {2, 6}}},
        {"start past the end restarts", true, false, {1, 9}, true, {{1, 5}, {2, 5}, {1, 6}, {2, 6}}},
        {"start past the end without restart", true, false, {1, 9}, false, {}},
        {"by columns, past the last column restarts", false, false, {7, 5}, true, {{1, 5}, {1, 6}, {2, 5}, {2, 6}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Walk(TFindWalk(R, C.ByRows, C.Backward), C.Start, C.Restart), C.Expected);
    }
    EXPECT_TRUE(Walk(TFindWalk(TFindRange{}, true, false), {-1, -1}).empty());
}

}  // namespace
}  // namespace skelda::grid
