/*
 * Tests the clearing part, S.Clearing, which empties, trims and colours blocks of cells and
 * answers a few cell queries. Most tests use TFramedGrid, which has fixed lines on each side and a
 * hidden column, with Picture rendering each row as a string of x and dots. Picture also checks
 * that a cell's text and its record are always removed together. The cases cover which cells each
 * clearer touches and how blocks and counts are cut to the grid. They also cover when the grid is
 * marked recordless, clearing text only, and clearing by selection.
 */
#include "tests/grid/model/structure/FakeStructureGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// Six real columns with real column 3 hidden (five shown), one fixed column and one right fixed
// column; five rows: a fixed row, three normal rows and a footer. Every cell holds "x" and a record.
struct TFramedGrid : TFakeStructureGrid {
    TFramedGrid();
};

TFramedGrid::TFramedGrid()
    : TFakeStructureGrid(std::vector<std::vector<std::string>>(5, Texts(6, "x")))
{
    TFakeStructureGrid& Grid = *this;
    Grid.Hidden[3] = true;
    Grid.FixedColCount = 1;
    Grid.RightCols = 1;
    Grid.FixedRowCount = 1;
    Grid.Footers = 1;
    // Every cell gets a record, so Picture can check that clearing removes text and record
    // together.
    for (int R = 0; R < 5; ++R)
        for (int C = 0; C < 6; ++C)
            Grid.SetRecord(C, R);
}

// One string per row, one character per real column: "x" kept, "." emptied with its record.
Texts Picture(const TFakeStructureGrid& Grid)
{
    // Walks TotalColCount real columns, so hidden real column 3 appears in the picture as well.
    Texts Out;
    for (int R = 0; R < Grid.RowCount(); ++R) {
        std::string Line;
        for (int C = 0; C < Grid.TotalColCount(); ++C) {
            const bool Text = !Grid.RawText(TRealCol(C), TShownRow(R)).empty();
            // Any cell whose text and record disagree fails the test at that cell.
            EXPECT_EQ(Text, Grid.Record(C, R)) << "text and record part at " << C << ", " << R;
            Line += Text ? 'x' : '.';
        }
        Out.push_back(Line);
    }
    return Out;
}

TEST(GridClearing, EachClearerTouchesItsCells)
{
    struct Case {
        const char* Name;
        bool SaveHidden;
        std::function<void(TGridClearing&)> Run;
        Texts After;
    };
    // With SaveHidden off, column numbers are real columns. With it on they are shown columns, so
    // shown 2 and 3 map to real 2 and 4, past hidden real 3. The Normal clearers spare fixed
    // column 0, right fixed column 5, the fixed row and the footer.
    const Case Cases[] = {
        {"ClearRows", false, [](TGridClearing& G) { G.ClearRows(TShownRow(1), 2); },
         {"xxxxxx", "......", "......", "xxxxxx", "xxxxxx"}},
        {"ClearNormalRows", false, [](TGridClearing& G) { G.ClearNormalRows(TShownRow(1), 1); },
         {"xxxxxx", "x....x", "xxxxxx", "xxxxxx", "xxxxxx"}},
        {"ClearCols", false, [](TGridClearing& G) { G.ClearCols(1, 1); },
         {"x.xxxx", "x.xxxx", "x.xxxx", "x.xxxx", "x.xxxx"}},
        {"ClearNormalCols", false, [](TGridClearing& G) { G.ClearNormalCols(2, 2); },
         {"xxxxxx", "xx..xx", "xx..xx", "xx..xx", "xxxxxx"}},
        {"ClearNormalCols on display columns", true, [](TGridClearing& G) { G.ClearNormalCols(2, 2); },
         {"xxxxxx", "xx.x.x", "xx.x.x", "xx.x.x", "xxxxxx"}},
        {"ClearNormalCells", false, [](TGridClearing& G) { G.ClearNormalCells(); },
         {"xxxxxx", "x....x", "x....x", "x....x", "xxxxxx"}},
        {"Clear", false, [](TGridClearing& G) { G.Clear(); },
         {"......", "......", "......", "......", "......"}},
        {"ClearRect", false, [](TGridClearing& G) { G.ClearRect(4, 3, 5, 4); },
         {"xxxxxx", "xxxxxx", "xxxxxx", "xxxx..", "xxxx.."}},
    };
    for (const Case& C : Cases) {
        TFramedGrid Grid;
        Grid.SaveHidden = C.SaveHidden;
        C.Run(Grid.S.Clearing);
        EXPECT_EQ(Picture(Grid), C.After) << C.Name;
    }
}

// A clearer walks the cells that exist, however far its block or count reaches: a count of
// ten million once walked ten million rows of a five-row grid, and INT_MAX wrapped.
TEST(GridClearing, BlocksAndCountsAreCutToTheGrid)
{
    struct Case {
        const char* Name;
        bool SaveHidden;
        std::function<void(TGridClearing&)> Run;
        Texts After;
    };
    const Texts Untouched(5, "xxxxxx");
    // Rows from -2 with a count of 3 cover -2 .. 0, so only row 0 is cleared. On display columns
    // the hidden real column 3 keeps its text. ClearNormalCols from 5 touches only rows 1 .. 3.
    // ClearRect(-3, 3, 2, 9) is cut to real columns 0 .. 2 and rows 3 .. 4.
    const Case Cases[] = {
        {"ClearRows, ten million", false, [](TGridClearing& G) { G.ClearRows(TShownRow(3), 10000000); },
         {"xxxxxx", "xxxxxx", "xxxxxx", "......", "......"}},
        {"ClearRows, INT_MAX", false, [](TGridClearing& G) { G.ClearRows(TShownRow(1), INT_MAX); },
         {"xxxxxx", "......", "......", "......", "......"}},
        {"ClearRows from above the first row", false, [](TGridClearing& G) { G.ClearRows(TShownRow(-2), 3); },
         {"......", "xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx"}},
        {"ClearRows, INT_MAX on display columns", true, [](TGridClearing& G) { G.ClearRows(TShownRow(4), INT_MAX); },
         {"xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx", "...x.."}},
        {"ClearRows past the last row", false, [](TGridClearing& G) { G.ClearRows(TShownRow(5), INT_MAX); }, Untouched},
        {"ClearRows, a negative count", false, [](TGridClearing& G) { G.ClearRows(TShownRow(1), INT_MIN); }, Untouched},
        {"ClearNormalRows, INT_MAX", false, [](TGridClearing& G) { G.ClearNormalRows(TShownRow(4), INT_MAX); },
         {"xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx", "x....x"}},
        {"ClearCols, INT_MAX", false, [](TGridClearing& G) { G.ClearCols(4, INT_MAX); },
         {"xxxx..", "xxxx..", "xxxx..", "xxxx..", "xxxx.."}},
        {"ClearCols, INT_MAX on display columns", true, [](TGridClearing& G) { G.ClearCols(3, INT_MAX); },
         {"xxxx..", "xxxx..", "xxxx..", "xxxx..", "xxxx.."}},
        {"ClearCols, a negative count", false, [](TGridClearing& G) { G.ClearCols(2, -INT_MAX); }, Untouched},
        {"ClearNormalCols past the last column", false, [](TGridClearing& G) { G.ClearNormalCols(5, 3); },
         {"xxxxxx", "xxxxx.", "xxxxx.", "xxxxx.", "xxxxxx"}},
        {"ClearRect partly outside", false, [](TGridClearing& G) { G.ClearRect(-3, 3, 2, 9); },
         {"xxxxxx", "xxxxxx", "xxxxxx", "...xxx", "...xxx"}},
        {"ClearRect over everything", false, [](TGridClearing& G) { G.ClearRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
         Texts(5, "......")},
        {"ClearRect wholly outside", false, [](TGridClearing& G) { G.ClearRect(6, 0, 9, 4); }, Untouched},
    };
    for (const Case& C : Cases) {
        TFramedGrid Grid;
        Grid.SaveHidden = C.SaveHidden;
        EXPECT_NO_THROW(C.Run(Grid.S.Clearing)) << C.Name;
        EXPECT_EQ(Picture(Grid), C.After) << C.Name;
        // The notification names cells of the grid only.
        for (const plat::TRect& R : Grid.Changed)
            EXPECT_TRUE(R.Left >= 0 && R.Top >= 0 && R.Right <= 5 && R.Bottom <= 4) << C.Name;
    }
    // Trimming and colouring walk the same cells.
    TFramedGrid Grid;
    Grid.SetCellText(TRealCol(2), TShownRow(4), " x ");
    // The block is cut to the grid, and the padded text of cell (2, 4) comes back trimmed.
    EXPECT_NO_THROW(Grid.S.Clearing.TrimRect(-1, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(Grid.RawText(TRealCol(2), TShownRow(4)), "x");
    // Cut to the grid, the block colours all 6 x 5 = 30 cells.
    EXPECT_NO_THROW(Grid.S.Clearing.ColorRect(TRealCol(INT_MIN), TShownRow(-1), TRealCol(INT_MAX), TShownRow(10000000), plat::clRed));
    EXPECT_EQ(Grid.Colors.size(), 30u);
}

TEST(GridClearing, TheGridIsMarkedRecordlessOnlyOnceNoRecordIsLeft)
{
    // The displayed block covers real columns 0 .. 4: the record in real column 5 stays.
    TFramedGrid Grid;
    // ColCount counts shown columns, five here.
    Grid.S.Clearing.ClearRect(0, 0, Grid.ColCount() - 1, Grid.RowCount() - 1);
    EXPECT_TRUE(Grid.Record(5, 2));
    EXPECT_FALSE(Grid.MarkedRecordless);
    // Clear reaches real column 5 as well, so no record is left and the grid is marked.
    Grid.S.Clearing.Clear();
    EXPECT_TRUE(Grid.MarkedRecordless);
}

TEST(GridClearing, ClearTextOnlyKeepsRecords)
{
    TFramedGrid Grid;
    Grid.TextOnly = true;
    Grid.S.Clearing.ClearRows(TShownRow(2), 1);
    EXPECT_EQ(Grid.RawText(TRealCol(2), TShownRow(2)), "");
    EXPECT_TRUE(Grid.Record(2, 2));
    // Text-only clearing frees no record, yet the change notice still names all of row 2.
    EXPECT_EQ(Grid.Freed, 0);
    EXPECT_EQ(Grid.Changed.back(), (plat::TRect{0, 2, 5, 2}));
}

TEST(GridClearing, ClearSelectionFollowsTheSelectionKind)
{
    TFramedGrid Grid;
    Grid.RowSelect = true;
    // Disjunct row selection clears the whole of row 2.
    Grid.SelectedRows = {{2, true}};
    Grid.S.Clearing.ClearSelection();
    EXPECT_EQ(Picture(Grid)[2], "......");
    Grid.RowSelect = false;
    // A range selection clears real columns 1 .. 2 of row 1.
    Grid.Sel = {1, 1, 2, 1};
    Grid.S.Clearing.ClearSelection();
    EXPECT_EQ(Picture(Grid)[1], "x..xxx");
    // The picks name shown columns: shown column 4 shows real column 5, past the hidden one.
    Grid.ColSelect = true;
    Grid.SelectedCols = {{4, true}};
    Grid.S.Clearing.ClearSelection();
    EXPECT_EQ(Picture(Grid)[0], "xxxxx.");
}

TEST(GridClearing, TrimColourAndCellQueries)
{
    TFakeStructureGrid Grid({{" a\t", "b "}, {"|\\wide", "Abc"}});
    Grid.S.Clearing.TrimRow(TShownRow(0));
    // Leading and trailing spaces and the tab are stripped.
    EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"a", "b"}));
    Grid.S.Clearing.ColorRect(TRealCol(0), TShownRow(0), TRealCol(1), TShownRow(0), plat::clRed);
    // This block runs from row 1 up to row 0 and colours no cell, so only the two cells of row 0
    // are counted.
    Grid.S.Clearing.ColorRect(TRealCol(0), TShownRow(1), TRealCol(1), TShownRow(0), plat::clBlue);
    EXPECT_EQ(Grid.Colors.size(), 2u);
    EXPECT_TRUE(Grid.S.Clearing.IsWideCell(TRealCol(0), TShownRow(1)));
    EXPECT_FALSE(Grid.S.Clearing.IsWideCell(TRealCol(1), TShownRow(1)));
    int Col = -1;
    int Row = -1;
    // The match is case-sensitive and whole: "abc" and "Ab" do not match "Abc", which sits at
    // column 1, row 1.
    EXPECT_FALSE(Grid.S.Clearing.IsCell("abc", Col, Row));
    EXPECT_FALSE(Grid.S.Clearing.IsCell("Ab", Col, Row));
    ASSERT_TRUE(Grid.S.Clearing.IsCell("Abc", Col, Row));
    EXPECT_EQ(plat::TPoint(Col, Row), plat::TPoint(1, 1));
}

}  // namespace
}  // namespace skelda::grid::testing
