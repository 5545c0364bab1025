/*
 * Tests the bulk removal part of the structure fake, S.Bulk, which drops whole rows or columns
 * either as duplicates in a column or by selection. Each test builds a grid from cell texts and
 * sets fixed lines, footers and selection fields on the fake. It then runs one removal and reads
 * back the texts that remain. The fake also counts passes over the lines, change notifications and
 * updates, which show that removal happens in one sweep.
 */
#include "tests/grid/model/structure/FakeStructureGrid.h"

#include <gtest/gtest.h>

#include <climits>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// Each text becomes a row of two cells, the text and "#" plus the text, so the second column shows
// whether rows moved whole.
std::vector<std::vector<std::string>> WithRows(const Texts& Cells)
{
    std::vector<std::vector<std::string>> Rows;
    for (const std::string& Text : Cells)
        Rows.push_back({Text, "#" + Text});
    return Rows;
}

TEST(BulkRemoval, RemoveDuplicatesComparesWithCaseOnlyWhenAskedTo)
{
    struct Case {
        bool DoCase;
        Texts Left;
    };
    // Case-insensitive, "X" and the later "x" duplicate row "x" and go. With case, only the later
    // "x" goes.
    for (const Case& C : {Case{false, {"hdr", "x", "y", "sum"}}, Case{true, {"hdr", "x", "X", "y", "sum"}}}) {
        TFakeStructureGrid Grid(WithRows({"hdr", "x", "X", "y", "x", "sum"}));
        Grid.FixedRowCount = 1;
        Grid.Footers = 1;
        // Giving the footer a duplicate text shows that footers are never removed.
        Grid.Rows.back().Texts[0] = "x";
        Grid.S.Bulk.RemoveDuplicates(TShownCol(0), C.DoCase);
        Texts Expected = C.Left;
        Expected.back() = "x";
        EXPECT_EQ(Grid.Column(0), Expected) << "DoCase " << C.DoCase;
        // One pass over the rows and one notification, however many rows went.
        EXPECT_EQ(Grid.LinePasses, 1);
        EXPECT_EQ(Grid.Changed.size(), 1u);
        EXPECT_EQ(Grid.Updates, 0);
    }
}

TEST(BulkRemoval, SelectedAndUnselectedRows)
{
    struct Case {
        const char* Name;
        bool Disjunct;
        bool Persistent;
        bool RemoveSelected;
        Texts Left;
        std::size_t SelectedAfter;
    };
    // Rows h, a, b, c, d; a and c selected (disjunct), or the range b .. c.
    const Case Cases[] = {
        {"disjunct selected", true, false, true, {"h", "b", "d"}, 0},
        {"range selected", false, false, true, {"h", "a", "d"}, 1},
        {"disjunct unselected", true, false, false, {"h", "a", "c"}, 0},
        {"persistent unselected", true, true, false, {"h", "a", "c"}, 2},
    };
    for (const Case& C : Cases) {
        TFakeStructureGrid Grid(WithRows({"h", "a", "b", "c", "d"}));
        Grid.FixedRowCount = 1;
        Grid.RowSelect = C.Disjunct;
        Grid.Persistent = C.Persistent;
        Grid.SelectedRows = {{1, true}, {3, true}};
        Grid.Sel = {0, 3, 1, 2};
        if (C.RemoveSelected)
            Grid.S.Bulk.RemoveSelectedRows();
        else
            Grid.S.Bulk.RemoveUnSelectedRows();
        EXPECT_EQ(Grid.Column(0), C.Left) << C.Name;
        // The partner cell of the last row shows its second column moved with it.
        EXPECT_EQ(Grid.Column(1).back(), "#" + C.Left.back()) << C.Name;
        EXPECT_EQ(Grid.SelectedRows.size(), C.SelectedAfter) << C.Name;
        EXPECT_EQ(Grid.LinePasses, 1) << C.Name;
    }
}

TEST(BulkRemoval, SelectedAndUnselectedColumns)
{
    struct Case {
        const char* Name;
        bool Disjunct;
        bool RemoveSelected;
        Texts Left;
    };
    // Columns f, a, b, c, d; b and d selected (disjunct), or the range c .. a.
    const Case Cases[] = {
        {"disjunct selected", true, true, {"f", "a", "c"}},
        {"range selected", false, true, {"f", "d"}},
        {"disjunct unselected", true, false, {"f", "b", "d"}},
        {"range unselected", false, false, {"f", "a", "b", "c"}},
    };
    for (const Case& C : Cases) {
        TFakeStructureGrid Grid({{"f", "a", "b", "c", "d"}});
        Grid.FixedColCount = 1;
        Grid.ColSelect = C.Disjunct;
        Grid.SelectedCols = {{2, true}, {4, true}};
        Grid.Sel = {3, 0, 1, 0};
        if (C.RemoveSelected)
            Grid.S.Bulk.RemoveSelectedCols();
        else
            Grid.S.Bulk.RemoveUnSelectedCols();
        EXPECT_EQ(Grid.Rows[0].Texts, C.Left) << C.Name;
    }
}

TEST(BulkRemoval, ARangeSelectionReachingIntMaxEndsAtTheLastLine)
{
    TFakeStructureGrid Grid(WithRows({"h", "a", "b", "c"}));
    // The range from row 2 to INT_MAX removes rows b and c and stops at the last row.
    Grid.Sel = {0, 2, 0, INT_MAX};
    Grid.S.Bulk.RemoveSelectedRows();
    EXPECT_EQ(Grid.Column(0), (Texts{"h", "a"}));
    // Column 1 through INT_MAX removes every column but the first.
    Grid.Sel = {1, 0, INT_MAX, 0};
    Grid.S.Bulk.RemoveSelectedCols();
    EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"h"}));
}

}  // namespace
}  // namespace skelda::grid::testing
