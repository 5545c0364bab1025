/*
 * Checks how TSaveRange::Of chooses the columns and rows to save from a fake grid. Fixed lines
 * join the range when the general fixed-cells flag or that axis's own flag is set. Hidden columns
 * are left out of the shown count.
 */
#include "grid/data/textformat/TSaveRange.h"

#include "tests/grid/data/textformat/FakeTextFormatGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

using testing::FakeTextFormatGrid;

// A grid of 8 columns (2 fixed left, 1 fixed right) and 10 rows (1 fixed, 2 footers).
TEST(SaveRange, FixedLinesComeInByTheGeneralOrTheAxisFlag)
{
    struct Case {
        const char* Name;
        bool Cells;
        bool Cols;
        bool Rows;
        int Expected[6];  // StartCol, EndCol, ColCount, StartRow, EndRow, RowCount
    };
    // Without fixed columns the range runs from shown column 2 to 8 - 2 = 6, five columns. Without
    // fixed rows it runs from row 1 to 10 - 1 - 2 = 7, seven rows, so footers are dropped along
    // with the fixed row.
    const Case Cases[] = {
        {"all fixed cells", true, false, false, {0, 7, 8, 0, 9, 10}},
        {"no fixed cells", false, false, false, {2, 6, 5, 1, 7, 7}},
        {"fixed columns only", false, true, false, {0, 7, 8, 1, 7, 7}},
        {"fixed rows only", false, false, true, {2, 6, 5, 0, 9, 10}},
        {"both axis flags", false, true, true, {0, 7, 8, 0, 9, 10}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeTextFormatGrid Grid;
        Grid.TotalCols = 8;
        Grid.Rows = 10;
        Grid.FixedC = 2;
        Grid.FixedRight = 1;
        Grid.FixedR = 1;
        Grid.Footers = 2;
        Grid.FixedCells = C.Cells;
        Grid.FixedColsFlag = C.Cols;
        Grid.FixedRowsFlag = C.Rows;
        const TSaveRange R = TSaveRange::Of(Grid);
        EXPECT_EQ(R.StartCol, TShownCol(C.Expected[0]));
        EXPECT_EQ(R.EndCol, TShownCol(C.Expected[1]));
        EXPECT_EQ(R.ColCount, C.Expected[2]);
        EXPECT_EQ(R.StartRow, TShownRow(C.Expected[3]));
        EXPECT_EQ(R.EndRow, TShownRow(C.Expected[4]));
        EXPECT_EQ(R.RowCount, C.Expected[5]);
    }
}

TEST(SaveRange, CountsOnlyVisibleColumns)
{
    FakeTextFormatGrid Grid;
    Grid.TotalCols = 6;
    // Six columns less the two hidden ones leave four shown ones, numbered 0 to 3, so the range
    // ends at shown column 3.
    Grid.HiddenCols = {1, 4};
    const TSaveRange R = TSaveRange::Of(Grid);
    EXPECT_EQ(R.EndCol, TShownCol(3));
    EXPECT_EQ(R.ColCount, 4);
}

}  // namespace
}  // namespace skelda::grid
