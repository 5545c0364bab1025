/*
 * Checks TSelectionQueries against a FakeSelectionGrid: whether a shown cell counts as selected
 * under each selection mode, and the text built from the selection. It also checks the static
 * rectangle helpers and TOwnerFormSizing. The fixture fills every cell with its column letter and
 * row number, so the expected text shows exactly which cells were read.
 */
#include "grid/editing/selection/TGridSelecting.h"
#include "tests/grid/editing/selection/FakeSelectionGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid {
namespace {

using testing::FakeSelectionGrid;

// Five columns by six rows, one fixed line each way.
class SelectionQueriesTest : public ::testing::Test {
protected:
    SelectionQueriesTest()
    {
        // Cell (2,3) holds "c3": 'a' plus the column index, then the row number.
        for (int C = 0; C < 5; ++C)
            for (int R = 0; R < 6; ++R)
                host.Texts[{C, R}] = std::string(1, static_cast<char>('a' + C)) + std::to_string(R);
    }

    FakeSelectionGrid host{5, 6};
    TSelectionQueries queries{host};
};

TEST_F(SelectionQueriesTest, IsSelectedUnderTheFourModes)
{
    // Sel is left, top, right, bottom; here it is the whole grid, fixed lines included.
    host.Sel = {0, 0, 4, 5};
    host.Listed = {{2, 3}, {0, 0}};
    // Shown row 2 is real row 3: the persistent picks are kept by real row.
    host.HideRow(1);
    // Without persistence the flags are read by shown row, so shown row 4 counts and shown row 2
    // does not; with persistence shown row 2 maps to real row 3, which is flagged.
    host.SelectedRowFlags = {4, 3};
    host.SelectedColFlags = {3};
    struct Case {
        const char* Name;
        bool Cells, Rows, Cols, Persistent;
        int Col, Row;
        bool Expected;
    };
    // Fixed lines never count, even inside the rectangle, and listed-cell mode looks only at the
    // list.
    const Case Cases[] = {
        {"fixed cell inside select-all", false, false, false, false, 0, 2, false},
        {"fixed row inside select-all", false, false, false, false, 2, 0, false},
        {"rectangle", false, false, false, false, 2, 2, true},
        {"listed cell", true, false, false, false, 2, 3, true},
        {"listed cells ignore the rectangle", true, false, false, false, 2, 2, false},
        {"listed fixed cell", true, false, false, false, 0, 0, false},
        {"flagged row", false, true, false, false, 1, 4, true},
        {"unflagged row", false, true, false, false, 1, 2, false},
        {"persistent rows by real row", false, true, false, true, 1, 2, true},
        {"flagged column", false, false, true, false, 3, 1, true},
        {"unflagged column", false, false, true, false, 2, 1, false},
    };
    for (const Case& C : Cases) {
        host.Set.DisjunctCellSelect = C.Cells;
        host.Set.DisjunctRowSelect = C.Rows;
        host.Set.DisjunctColSelect = C.Cols;
        host.Set.RowSelectPersistent = C.Persistent;
        EXPECT_EQ(queries.IsSelected(TShownCol(C.Col), TShownRow(C.Row)), C.Expected) << C.Name;
    }
}

TEST_F(SelectionQueriesTest, SelectedTextJoinsCellsByTabAndRowsByLineBreaksWithNoneAfterTheLast)
{
    host.Sel = {2, 2, 2, 2};
    EXPECT_EQ(queries.SelectedText(), "c2");

    host.Sel = {1, 2, 2, 3};
    // Columns 1 to 2 and rows 2 to 3: a tab between cells, CRLF between rows and none after the
    // last.
    EXPECT_EQ(queries.SelectedText(), "b2\tc2\r\nb3\tc3");

    // Whole rows when dragging entire rows.
    host.Set.RowSelect = true;
    host.Set.OleEntireRows = true;
    host.Sel = {1, 4, 4, 4};
    // Though the rectangle starts at column 1, the whole row comes out, fixed column 0 included.
    EXPECT_EQ(queries.SelectedText(), "a4\tb4\tc4\td4\te4");

    // Disjunct rows: the flagged ones, also when the last of them is not the rectangle's bottom.
    host.Set.RowSelect = false;
    host.Set.OleEntireRows = false;
    host.Set.DisjunctRowSelect = true;
    host.SelectedRowFlags = {1, 3};
    host.Sel = {1, 5, 2, 5};
    // The rectangle supplies only columns 1 and 2; the rows come from the flags, not from the
    // rectangle's row 5.
    EXPECT_EQ(queries.SelectedText(), "b1\tc1\r\nb3\tc3");
}

TEST_F(SelectionQueriesTest, SelectedTextGivesRichTextPlainAndQuotesMultiLineCells)
{
    host.Texts[{1, 1}] = "{\\rtf1\\ansi {\\b bold} text\\par second}";
    host.Texts[{2, 1}] = "one\r\ntwo";
    // The rich text turns plain, its paragraph mark becoming a line break, and the cell's CRLF
    // becomes a single line break.
    host.Sel = {1, 1, 2, 1};
    // A cell's line breaks inside its quotes, so that they do not end a row.
    EXPECT_EQ(queries.SelectedText(), "\"bold text\nsecond\"\t\"one\ntwo\"");

    // With the Excel format and multi-line cells, the line breaks inside a quoted cell become
    // vertical tabs instead.
    host.Set.ExcelClipboardFormat = true;
    host.Set.Multilinecells = true;
    EXPECT_EQ(queries.SelectedText(), "\"bold text\x0bsecond\"\t\"one\x0btwo\"");
}

TEST(SelectionGeometryTest, BlockPictureIsTheSameWhicheverCornerComesFirst)
{
    const plat::TRect TopLeft{10, 20, 74, 40};
    const plat::TRect BottomRight{140, 62, 204, 82};
    const TBlockPicture Normal = TSelectionQueries::BlockPicture(TopLeft, BottomRight);
    // Worked: the union {10,20,204,82}, grown by 1 at left and top and by 2 at right and bottom,
    // gives {11,21,206,84}; Size is 206-11 by 84-21, that is 195 by 63.
    EXPECT_EQ(Normal.Source, (plat::TRect{11, 21, 206, 84}));
    EXPECT_EQ(Normal.Size, (plat::TSize{195, 63}));
    EXPECT_EQ(TSelectionQueries::BlockPicture(BottomRight, TopLeft).Source, Normal.Source);
    // Top-right and bottom-left corners.
    const TBlockPicture Crossed =
        TSelectionQueries::BlockPicture({140, 20, 204, 40}, {10, 62, 74, 82});
    EXPECT_EQ(Crossed.Source, Normal.Source);

    EXPECT_EQ(TSelectionQueries::CellRangeRect(TopLeft, BottomRight), (plat::TRect{10, 20, 204, 82}));
    // A default first rectangle yields the second unchanged; otherwise the result is the union of
    // both.
    EXPECT_EQ(TSelectionQueries::CellRangeRect({}, BottomRight), BottomRight);
}

TEST(OwnerFormSizingTest, GridFollowsTheFormByItsChangeWhileBothStayPositive)
{
    TOwnerFormSizing Sizing;
    Sizing.Remember({800, 600});
    // Follow adds the form's change to the grid: 400+(900-800)=500 and 300+(650-600)=350; it then
    // remembers the new form size.
    EXPECT_EQ(Sizing.Follow({900, 650}, {400, 300}), (plat::TSize{500, 350}));
    EXPECT_EQ(Sizing.Remembered(), (plat::TSize{900, 650}));
    // Shrinking past the grid's size changes nothing and keeps the form's size to start from.
    EXPECT_EQ(Sizing.Follow({300, 650}, {500, 350}), std::nullopt);
    EXPECT_EQ(Sizing.Remembered(), (plat::TSize{900, 650}));
    // 350+(250-650) is likewise below zero.
    EXPECT_EQ(Sizing.Follow({900, 250}, {500, 350}), std::nullopt);
}

}  // namespace
}  // namespace skelda::grid
