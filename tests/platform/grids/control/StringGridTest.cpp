/*
 * Tests how TStringGrid stores its cells: texts kept outside the column and row counts, moving,
 * deleting, taking out and putting back rows and columns with their cells, sizes and current cell,
 * and the string-list views Rows and Cols. Each test starts from GridTest's focused 5 x 5 grid.
 * PaintedCells hooks OnDrawCell for the length of one screenshot to learn which cells the paint
 * loop asks for. Column reads one column over the current row count, so its length follows
 * RowCount.
 */
#include "GridTestSupport.h"

#include "platform/core/TStringList.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/Screenshot.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

class StringGridTest : public GridTest {
protected:
    // The cells the paint loop asks for.
    std::set<std::pair<int, int>> PaintedCells()
    {
        std::set<std::pair<int, int>> cells;
        // The lambda refers to the local set, so the hook is cleared before the set goes out of
        // scope and no later paint calls into it.
        grid->OnDrawCell = [&](TObject*, int ACol, int ARow, TRect, TGridDrawState) { cells.insert({ACol, ARow}); };
        Screenshot(*grid);
        grid->OnDrawCell = nullptr;
        return cells;
    }
    // The texts of one column, rows 0 .. RowCount - 1.
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->GetRowCount(); ++r)
            texts.push_back(grid->GetCells(ACol, r));
        return texts;
    }
};

TEST_F(StringGridTest, CellsBeyondTheCountsAreKeptAndShowOnceTheGridReachesThem)
{
    // Both cells lie outside the 5 x 5 grid: the text is stored but not painted.
    grid->SetCells(7, 8, "far");
    grid->SetCells(2, 3, "near");
    EXPECT_EQ(grid->GetCells(7, 8), "far");
    EXPECT_EQ(PaintedCells().count({7, 8}), 0u);

    // Growing to 8 x 9 and scrolling to column 3 and row 5 brings cell 7,8 into view, so the paint
    // loop now asks for it.
    grid->SetColCount(8);
    grid->SetRowCount(9);
    grid->SetTopRow(5);
    grid->SetLeftCol(3);
    EXPECT_EQ(PaintedCells().count({7, 8}), 1u);

    // Shrinking and growing again loses nothing.
    grid->SetRowCount(2);
    grid->SetColCount(2);
    grid->SetRowCount(9);
    grid->SetColCount(8);
    EXPECT_EQ(grid->GetCells(7, 8), "far");
    EXPECT_EQ(grid->GetCells(2, 3), "near");

    // A negative index is refused with EInvalidGridOperation for both reading and writing.
    EXPECT_THROW(grid->SetCells(-1, 0, "x"), EInvalidGridOperation);
    EXPECT_THROW((void)grid->GetCells(0, -1), EInvalidGridOperation);
}

TEST_F(StringGridTest, MovingAColumnOrRowTakesItsCellsSizeAndTheCurrentCellAlong)
{
    // The same checks run once for a column move and once for a row move.
    for (const bool columns : {true, false}) {
        SCOPED_TRACE(columns ? "column" : "row");
        EventLog log;
        grid->OnColumnMoved = [&](TObject*, int From, int To) {
            log.Add("column " + std::to_string(From) + ">" + std::to_string(To));
        };
        grid->OnRowMoved = [&](TObject*, int From, int To) {
            log.Add("row " + std::to_string(From) + ">" + std::to_string(To));
        };
        for (int i = 0; i < 5; ++i)
            columns ? grid->SetCells(i, 2, "c" + std::to_string(i)) : grid->SetCells(2, i, "r" + std::to_string(i));
        columns ? grid->SetColWidths(1, 40) : grid->SetRowHeights(1, 40);
        grid->SetCol(columns ? 1 : 2);
        grid->SetRow(columns ? 2 : 1);

        // Moving index 1 to 3 shifts 2 and 3 down by one, giving the order 0, 2, 3, 1, 4. The size
        // 40 and the current cell travel with the moved line to index 3.
        columns ? grid->MoveColumn(1, 3) : grid->MoveRow(1, 3);

        std::vector<std::string> line;
        for (int i = 0; i < 5; ++i)
            line.push_back(columns ? grid->GetCells(i, 2) : grid->GetCells(2, i));
        const std::string p = columns ? "c" : "r";
        EXPECT_THAT(line, ElementsAre(p + "0", p + "2", p + "3", p + "1", p + "4"));
        EXPECT_EQ(columns ? grid->GetColWidths(3) : grid->GetRowHeights(3), 40);
        EXPECT_EQ(columns ? grid->GetCol() : grid->GetRow(), 3);
        EXPECT_THAT(log.Entries(), ElementsAre(std::string(columns ? "column" : "row") + " 1>3"));
        // The default sizes are set again before the next pass, which set a size of 40 on index 1.
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(24);
    }
}

TEST_F(StringGridTest, DeletingARowRemovesItsCellsForGood)
{
    for (int r = 0; r < 5; ++r)
        grid->SetCells(1, r, std::string(1, static_cast<char>('a' + r)));
    grid->SetCells(1, 6, "beyond");
    grid->SetRow(4);
    // Deleting row 2 shifts everything below it up by one, so the current row 4, holding "e",
    // becomes row 3.
    grid->DeleteRow(2);
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_THAT(Column(1), ElementsAre("a", "b", "d", "e"));
    EXPECT_EQ(grid->GetRow(), 3);
    // The deleted text does not come back when the grid grows; what lay beyond moves up.
    grid->SetRowCount(6);
    // After growing back to six rows, row 4 is empty and the text stored at row 6 now sits at row
    // 5.
    EXPECT_THAT(Column(1), ElementsAre("a", "b", "d", "e", "", "beyond"));

    // Column 2 moves into the deleted column's place; it held no text in row 0, so cell 1,0 is
    // empty.
    grid->DeleteColumn(1);
    EXPECT_EQ(grid->GetColCount(), 4);
    EXPECT_EQ(grid->GetCells(1, 0), "");

    grid->SetRowCount(1);
    grid->SetCells(0, 0, "only");
    // The only row of a one-row grid is not deleted: the count stays 1 and its text stays.
    grid->DeleteRow(0);
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetCells(0, 0), "only");
}

TEST_F(StringGridTest, RowsTakenOutAndPutBackKeepTheirCellsHeightsAndTheCurrentCell)
{
    grid->SetRowCount(8);
    for (int r = 0; r < 8; ++r) {
        grid->SetCells(1, r, std::to_string(r));
        grid->SetRowHeights(r, 10 + r);
    }
    struct Case {
        const char* name;
        int currentRow;
        std::vector<int> take;
        int rowAfterTake;  // the current row's text after the take
        const char* textAfterTake;
    };
    // With current row 5, taking rows 1 and 3 moves it up to 3. With current row 3, taking 3 and 4
    // makes the next row, 5, current at index 3. With current row 7, taking 6 and 7 makes the new
    // last row, 5, current at index 5.
    const Case cases[] = {
        {"current row stays", 5, {1, 3}, 3, "5"},
        {"current row taken goes to the next", 3, {3, 4}, 3, "5"},
        {"current last row taken goes to the new last", 7, {6, 7}, 5, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetRow(c.currentRow);
        // The heights are read before the take because PutRows needs them back along with the
        // rows.
        std::vector<int> heights;
        for (int r : c.take)
            heights.push_back(grid->GetRowHeights(r));
        std::vector<TGridRow> rows = grid->TakeRows(c.take);
        EXPECT_EQ(grid->GetRowCount(), 8 - static_cast<int>(c.take.size()));
        EXPECT_EQ(grid->GetRow(), c.rowAfterTake);
        EXPECT_EQ(grid->GetCells(1, grid->GetRow()), c.textAfterTake);
        // Putting the rows back at the same indexes must restore every text and height and keep
        // the same current row text.
        grid->PutRows(c.take, std::move(rows), heights);
        EXPECT_EQ(grid->GetCells(1, grid->GetRow()), c.textAfterTake);
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(grid->GetCells(1, r), std::to_string(r));
            EXPECT_EQ(grid->GetRowHeights(r), 10 + r);
        }
    }
    // The last row stays.
    EXPECT_THROW(grid->TakeRows(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), EInvalidGridOperation);
    EXPECT_EQ(grid->GetRowCount(), 8);
    EXPECT_EQ(grid->GetCells(1, 7), "7");
}

TEST_F(StringGridTest, RowsAndColsAreViewsOfTheCells)
{
    grid->Rows(1)->SetCommaText("a,b,\"c d\"");
    EXPECT_EQ(grid->GetCells(2, 1), "c d");
    // The row view covers all five columns, so its comma text ends with two empty fields.
    EXPECT_EQ(grid->Rows(1)->GetCommaText(), "a,b,\"c d\",,");

    TStringList list;
    list.SetCommaText("x,y");
    TObject marker;
    list.SetObjects(1, &marker);
    grid->SetCells(0, 4, "old");
    // SetCols replaces the whole column: "old" at row 4 is cleared and the object set on list item
    // 1 goes to cell 0,1.
    grid->SetCols(0, list);
    EXPECT_THAT(Column(0), ElementsAre("x", "y", "", "", ""));
    EXPECT_EQ(grid->GetObjects(0, 1), &marker);

    const auto column = grid->Cols(3);
    EXPECT_EQ(column->Count(), 5);
    // Add fills the first empty cell: "first" lands at index 0 of the five. An empty string is
    // stored as a single space at index 1.
    EXPECT_EQ(column->Add("first"), 0);
    EXPECT_EQ(column->Add(""), 1);
    EXPECT_EQ(grid->GetCells(3, 1), " ");
    // The column view refuses Insert and Delete with EInvalidGridOperation; Clear empties every
    // cell of the column.
    EXPECT_THROW(column->Insert(0, "x"), EInvalidGridOperation);
    EXPECT_THROW(column->Delete(0), EInvalidGridOperation);
    column->Clear();
    EXPECT_THAT(Column(3), ElementsAre("", "", "", "", ""));
}

}  // namespace
