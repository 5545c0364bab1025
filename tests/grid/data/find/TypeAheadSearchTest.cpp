/*
 * Checks the type-ahead search over a fake grid: which column it reads from the sort settings and
 * sort index, and which row it reports for a typed prefix. Each test fills the FakeFindGrid texts
 * and sort state first, then builds a TTypeAheadSearch over the grid and reads the result through
 * Search or SearchColumn.
 */
#include "grid/data/find/TTypeAheadSearch.h"

#include "FakeFindGrid.h"

#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace skelda::grid {
namespace {

using testing::FakeFindGrid;

// The row found, -1 for none.
int FoundRow(TTypeAheadSearch& Find, std::string_view Text)
{
    // Search gives an empty optional when nothing matches, and FoundRow turns that into -1. This
    // keeps every expectation a single integer comparison.
    const std::optional<TShownRow> Row = Find.Search(Text);
    return Row ? Row->Index() : -1;
}

// Writes the values down column ACol, one per row, starting at the first row below the fixed rows.
// With FixedR at 1, the third value "abc" lands in row 3, as the first test expects.
void SetColumn(FakeFindGrid& G, int ACol, std::initializer_list<const char*> Values)
{
    int Row = G.FixedR;
    for (const char* V : Values)
        G.Text(ACol, Row++) = V;
}

TEST(TypeAheadSearch, FindsTheFirstRowStartingWithTheUpperCasedText)
{
    FakeFindGrid G;
    G.Sort.SetShow(true);
    G.Sort.SetColumn(2);
    G.Texts[{2, 0}] = "ABC header";  // a fixed row is never a match
    SetColumn(G, 2, {"Aa", "b", "abc", "ABD", "Ä"});

    TTypeAheadSearch Find(G);
    // Upper-cased, "Aa" in row 1 and "b" in row 2 do not start with AB, but "abc" in row 3 does.
    // So the first matching row wins over "ABD" in row 4.
    EXPECT_EQ(FoundRow(Find, "AB"), 3);   // "abc": the cell's side is upper-cased
    EXPECT_EQ(FoundRow(Find, "ABD"), 4);
    EXPECT_EQ(FoundRow(Find, "ab"), -1);  // the caller upper-cases; lower case finds nothing
    EXPECT_EQ(FoundRow(Find, "ABCD"), -1);  // longer than every cell
    EXPECT_EQ(FoundRow(Find, "Ä"), 5);    // upper-casing beyond ASCII
    EXPECT_EQ(FoundRow(Find, "Z"), -1);
}

TEST(TypeAheadSearch, ReadsTheColumnTheSortSettingsName)
{
    struct Case {
        const char* Name;
        bool Show;
        bool IndexShow;
        int Column;
        int IndexColumn;  // -1: no sort index
        int Expected;     // the column read, -1 for none
    };
    // Each case sets the sort flags, an optional sort index column and the column expected to be
    // read. The same Expected value also decides which row the search for X must return.
    const Case Cases[] = {
        {"indicator off: the first normal column", false, false, 3, -1, 1},
        {"sort column", true, false, 3, -1, 3},
        {"no sort column", true, false, -1, -1, -1},
        {"first sort index", true, true, 3, 2, 2},
        {"index shown, none set: the first normal column", true, true, 3, -1, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeFindGrid G;
        G.Sort.SetShow(C.Show);
        G.Sort.SetIndexShow(C.IndexShow);
        G.Sort.SetColumn(C.Column);
        if (C.IndexColumn >= 0)
            G.Indexes.AddIndex(C.IndexColumn, false);
        // Column c holds X only in row 2 + c, so the row found shows which column was read. For
        // example, column 3 gives row 5 and column 1 gives row 3.
        for (int Col = 1; Col <= 3; ++Col)
            G.Texts[{Col, 2 + Col}] = "X";  // column c holds X in row 2 + c alone

        TTypeAheadSearch Find(G);
        const std::optional<TRealCol> Column = Find.SearchColumn();
        EXPECT_EQ(Column ? Column->Index() : -1, C.Expected);
        EXPECT_EQ(FoundRow(Find, "X"), C.Expected < 0 ? -1 : 2 + C.Expected);
    }
}

TEST(TypeAheadSearch, FindsNothingWithFewerThanTwoRows)
{
    FakeFindGrid G;
    // With one row and no fixed rows, cell (1, 0) still holds "A". The empty result therefore
    // comes from the row count, not from a text that fails to match.
    G.Rows = 1;
    G.FixedR = 0;
    G.Texts[{1, 0}] = "A";
    EXPECT_FALSE(TTypeAheadSearch(G).Search("A"));
}

}  // namespace
}  // namespace skelda::grid
