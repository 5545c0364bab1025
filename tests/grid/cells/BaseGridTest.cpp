/*
 * Tests for TBaseGrid, a grid that can join cells into blocks and keep a property record for each
 * cell. The fixture builds a shown 8 x 8 grid in which each cell holds its own "col,row" name as
 * text, so any shifted or misread cell shows up in its text. The tests cover the grid's starting
 * settings, merging and splitting, block consistency through merges, frees, moves and deletions,
 * arrow keys, display-text events, stored objects, cell rectangles, out-of-range calls, and what
 * lives and dies with the grid. The table-driven tests run their steps in order on one grid, so
 * each step starts from the state the step before it left.
 */
#include "grid/cells/TBaseGrid.h"
#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/TextKinds.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/TBrush.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/cells/BlockConsistency.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

// Builds both the starting text of a cell and the label used in failure messages; Name(2, 3) gives
// "2,3".
std::string Name(int ACol, int ARow)
{
    return std::to_string(ACol) + "," + std::to_string(ARow);
}

// The grid with the steps that grids built on it reach, open to the tests.
class TTestBaseGrid : public TBaseGrid {
public:
    using TBaseGrid::TBaseGrid;
    using TBaseGrid::DeleteColumn;
    using TBaseGrid::DeleteRow;
    using TBaseGrid::KeyDown;
};

// ui is declared before form, so the UI test environment is built before the form that the field
// initializer creates for each test. The grid is given the form as its owner, and the tests that
// delete the form rely on the grid going with it.
class BaseGridTest : public ::testing::Test {
protected:
    // A shown 8 x 8 grid of 64 x 24 pixel cells without frame or scroll bars, every cell
    // holding its own name as text.
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        // The grid is created after the form is sized and is parented to it only after its counts
        // are set, so Show lays out the finished 8 x 8 grid.
        grid = new TTestBaseGrid(form);
        grid->SetBorderStyle(plat::bsNone);
        grid->SetScrollBars(plat::ssNone);
        grid->SetBounds(0, 0, 400, 200);
        grid->SetColCount(8);
        grid->SetRowCount(8);
        grid->SetParent(form);
        form->Show();
        for (int C = 0; C < 8; ++C)
            for (int R = 0; R < 8; ++R)
                grid->SetRawCell(C, R, Name(C, R));
    }

    void ExpectConsistentBlocks() const { testing::ExpectConsistentBlocks(*grid); }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TTestBaseGrid* grid = nullptr;
};

// The grid keeps its own line width and default-drawing values. The qualified TCustomGrid calls
// read the library grid underneath, which must stay at width 0 with drawing off.
TEST_F(BaseGridTest, StartsWithTheGridsOwnLineAndLookSettings)
{
    EXPECT_EQ(grid->GetGridLineWidth(), 1);
    EXPECT_FALSE(grid->GetDefaultDrawing());
    // Calling the base getter by its qualified name skips the grid's own getter of the same name.
    EXPECT_EQ(grid->plat::TCustomGrid::GetGridLineWidth(), 0);
    EXPECT_FALSE(grid->plat::TCustomGrid::GetDefaultDrawing());
    EXPECT_EQ(grid->GetGridLineColor(), 0xC0C0C0);
    EXPECT_EQ(grid->GetGridFixedLineColor(), 0x808080);
    EXPECT_EQ(grid->GetActiveRowColor(), static_cast<plat::TColor>(0xFF000018));
    EXPECT_EQ(grid->GetActiveRowColorTo(), plat::clNone);
    EXPECT_EQ(grid->GetHoverRowIdx(), -1);
    EXPECT_EQ(grid->GetSelectionStyle(), ssDefault);
    EXPECT_TRUE(grid->GetWordWrap());
    EXPECT_TRUE(grid->GetShowSel());
    EXPECT_EQ(grid->GetMergeCount(), 0);

    // Setting the own settings keeps the library's lines and drawing off.
    grid->SetGridLineWidth(3);
    // Only the grid's own width is read back, because the library's width and drawing must stay 0
    // and false whatever the grid's own values are.
    grid->SetDefaultDrawing(true);
    EXPECT_EQ(grid->GetGridLineWidth(), 3);
    EXPECT_EQ(grid->plat::TCustomGrid::GetGridLineWidth(), 0);
    EXPECT_FALSE(grid->plat::TCustomGrid::GetDefaultDrawing());
}

TEST_F(BaseGridTest, EveryCellOfABlockReadsAndWritesItsBaseAndSplitShowsTheOthersAgain)
{
    // The arguments are column, row, width and height, so this block covers columns 2 to 4 of rows
    // 3 and 4.
    ASSERT_TRUE(grid->MergeCells(2, 3, 3, 2));
    EXPECT_EQ(grid->GetMergeCount(), 1);
    ExpectConsistentBlocks();
    for (int C = 2; C <= 4; ++C)
        for (int R = 3; R <= 4; ++R) {
            EXPECT_EQ(grid->GetCellText(C, R), "2,3") << Name(C, R);
            EXPECT_EQ(grid->BaseCell(C, R), (plat::TPoint{2, 3})) << Name(C, R);
            // The span counts the cells beyond the base: width 3 gives 2 and height 2 gives 1.
            EXPECT_EQ(grid->CellSpan(C, R), (plat::TPoint{2, 1})) << Name(C, R);
            EXPECT_TRUE(grid->IsMergedCell(C, R)) << Name(C, R);
            EXPECT_EQ(grid->IsBaseCell(C, R), C == 2 && R == 3) << Name(C, R);
        }
    EXPECT_EQ(grid->GetCellText(5, 3), "5,3");
    EXPECT_FALSE(grid->IsMergedCell(5, 3));

    // Writing through a covered cell stores the text on the base, 2,3. The covered cell's own raw
    // text stays as it was.
    grid->SetCellText(4, 4, "block");
    EXPECT_EQ(grid->GetRawCell(2, 3), "block");
    EXPECT_EQ(grid->GetRawCell(4, 4), "4,4");
    EXPECT_EQ(grid->GetCellText(3, 3), "block");

    // Splitting through any cell of the block, here a covered one, removes the whole block.
    // Covered cells show their own raw text again, and the base keeps the text written through the
    // block.
    ASSERT_TRUE(grid->SplitCells(3, 4));
    EXPECT_EQ(grid->GetMergeCount(), 0);
    ExpectConsistentBlocks();
    EXPECT_EQ(grid->GetCellText(2, 3), "block");
    EXPECT_EQ(grid->GetCellText(4, 4), "4,4");
    EXPECT_EQ(grid->GetCellText(3, 3), "3,3");
    // With no block left, a second split returns false and changes nothing.
    EXPECT_FALSE(grid->SplitCells(3, 4));
    EXPECT_EQ(grid->GetMergeCount(), 0);
}

TEST_F(BaseGridTest, BlocksStayConsistentThroughEveryKindOfChange)
{
    struct Step {
        const char* What;
        std::function<void(TBaseGrid&)> Change;
        int MergeCount;
    };
    // Trace: 1,1 3x3 and 5,0 2x2 give two blocks. 3,1 3x1 overlaps both, which are split while the
    // new block is made, leaving one. 6,6 5x5 is cut to columns and rows 6 to 7. Freeing either
    // the base record or a covered record ends that block. FreeCellProperties(3,5,7,7) ends the
    // 2,4 block from its middle. Splitting at 4,1 removes the 3,1 block, leaving none.
    const Step Steps[] = {
        {"merge 1,1 3x3", [](TBaseGrid& G) { G.MergeCells(1, 1, 3, 3); }, 1},
        {"merge 5,0 2x2", [](TBaseGrid& G) { G.MergeCells(5, 0, 2, 2); }, 2},
        {"overlapping merge splits both", [](TBaseGrid& G) { G.MergeCells(3, 1, 3, 1); }, 1},
        {"merge cut at the grid's edge", [](TBaseGrid& G) { G.MergeCells(6, 6, 5, 5); }, 2},
        {"free the base record", [](TBaseGrid& G) { G.FreeCellProperty(6, 6); }, 1},
        {"merge 0,5 2x2", [](TBaseGrid& G) { G.MergeCells(0, 5, 2, 2); }, 2},
        {"free a covered record", [](TBaseGrid& G) { G.FreeCellProperty(1, 6); }, 1},
        {"merge 0,5 2x2 again", [](TBaseGrid& G) { G.MergeCells(0, 5, 2, 2); }, 2},
        {"replace a covered record",
         [](TBaseGrid& G) { G.SetCellProperties(1, 5, std::make_unique<TCellProperties>(&G, 1, 5)); }, 1},
        {"merge 2,4 3x3", [](TBaseGrid& G) { G.MergeCells(2, 4, 3, 3); }, 2},
        {"free a block from its middle", [](TBaseGrid& G) { G.FreeCellProperties(3, 5, 7, 7); }, 1},
        {"split by a covered cell", [](TBaseGrid& G) { G.SplitCells(4, 1); }, 0},
        {"merge 0,0 2x3 and 4,4 3x2", [](TBaseGrid& G) { G.MergeCells(0, 0, 2, 3); G.MergeCells(4, 4, 3, 2); }, 2},
        {"free every record", [](TBaseGrid& G) { G.FreeAllCellProperties(); }, 0},
    };
    // SCOPED_TRACE labels each failure with its step, and the merge count and consistency are
    // checked after every step, not only at the end.
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Change(*grid);
        EXPECT_EQ(grid->GetMergeCount(), S.MergeCount);
        ExpectConsistentBlocks();
    }
}

// A block, a picture and two cell objects give the grid records. Shrinking the counts then leaves
// 6,2, 0,7 and 7,7 outside the grid.
TEST_F(BaseGridTest, FreeingEveryRecordReachesPastTheCountsKeepsTextsAndLeavesTheGridUsable)
{
    grid->MergeCells(1, 1, 3, 3);
    grid->SetGraphicObject(7, 7, new TCellGraphic);
    grid->SetCellObject(6, 2, 42);
    grid->SetCellObject(0, 7, 7);
    // Records in rows and columns the counts shrank over are still the grid's to free.
    grid->SetColCount(5);
    grid->SetRowCount(5);
    ASSERT_TRUE(grid->GetHasCellProps());

    // The free must also reach records outside the shrunk counts. Growing back to 8 x 8 then shows
    // that no cell anywhere keeps a record and that every raw text is unchanged.
    grid->FreeAllCellProperties();
    EXPECT_FALSE(grid->GetHasCellProps());
    EXPECT_EQ(grid->GetMergeCount(), 0);
    grid->SetColCount(8);
    grid->SetRowCount(8);
    for (int C = 0; C < 8; ++C)
        for (int R = 0; R < 8; ++R) {
            EXPECT_FALSE(grid->HasCellProperties(C, R)) << Name(C, R);
            EXPECT_EQ(grid->GetRawCell(C, R), Name(C, R)) << Name(C, R);
        }
    ExpectConsistentBlocks();

    // Nothing is left to free a second time, and a record made afterwards counts again.
    grid->FreeAllCellProperties();
    grid->SetGraphicObject(2, 2, new TCellGraphic);
    EXPECT_TRUE(grid->GetHasCellProps());
    EXPECT_TRUE(grid->HasCellProperties(2, 2));
}

TEST_F(BaseGridTest, BlocksFollowMovedAndDeletedLinesOrSplitWhenTornApart)
{
    struct Step {
        const char* What;
        std::function<void(TTestBaseGrid&)> Change;
        int MergeCount;
        plat::TPoint Probe;
        plat::TGridRect ProbeBlock;
    };
    // Trace: MoveRow(0,3) lifts rows 1 to 3 by one, so the 1,1 block becomes rows 0 to 1.
    // MoveRow(7,5) moves row 5 out of the 4,4 block, splitting it. MoveColumn(7,3) pushes the new
    // 3,5 block right to columns 4 to 6. Deleting row 5 splits it. Deleting row 2 lifts the 0,4
    // block to rows 3 to 5. Deleting column 1 splits both blocks left. Deleting column 0 moves the
    // 3,3 block to columns 2 to 3.
    const Step Steps[] = {
        {"two blocks", [](TTestBaseGrid& G) { G.MergeCells(1, 1, 2, 2); G.MergeCells(4, 4, 2, 2); }, 2, {2, 2}, {1, 1, 2, 2}},
        {"rows shift under a whole block", [](TTestBaseGrid& G) { G.MoveRow(0, 3); }, 2, {2, 1}, {1, 0, 2, 1}},
        {"a move through a block splits it", [](TTestBaseGrid& G) { G.MoveRow(7, 5); }, 1, {5, 5}, {5, 5, 5, 5}},
        {"columns shift under a whole block",
         [](TTestBaseGrid& G) { G.MergeCells(3, 5, 3, 2); G.MoveColumn(7, 3); }, 2, {6, 6}, {4, 5, 6, 6}},
        {"deleting a row of a block splits it", [](TTestBaseGrid& G) { G.DeleteRow(5); }, 1, {5, 5}, {5, 5, 5, 5}},
        {"blocks below a deleted row move up",
         [](TTestBaseGrid& G) { G.MergeCells(0, 4, 2, 3); G.DeleteRow(2); }, 2, {1, 5}, {0, 3, 1, 5}},
        {"deleting a column splits the blocks holding it", [](TTestBaseGrid& G) { G.DeleteColumn(1); }, 0, {0, 3}, {0, 3, 0, 3}},
        {"blocks right of a deleted column move left",
         [](TTestBaseGrid& G) { G.MergeCells(3, 3, 2, 2); G.DeleteColumn(0); }, 1, {3, 4}, {2, 3, 3, 4}},
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Change(*grid);
        EXPECT_EQ(grid->GetMergeCount(), S.MergeCount);
        // FullCell gives the rectangle of the whole block holding the probe as left, top, right,
        // bottom, or the probe alone for a plain cell.
        EXPECT_EQ(grid->MergedCells().FullCell({TRealCol(S.Probe.X), TShownRow(S.Probe.Y)}), S.ProbeBlock);
        ExpectConsistentBlocks();
    }
    // The base keeps its text through the shift; every cell of the block reads it.
    EXPECT_EQ(grid->GetCellText(3, 4), grid->GetRawCell(2, 3));
}

// A picture that notes its own end, to see which records a change frees.
class TNotedGraphic : public TCellGraphic {
public:
    // Only a reference to the caller's vector is kept, so that vector must outlive every picture
    // made with it. The test ensures this by deleting the form inside the loop.
    explicit TNotedGraphic(std::vector<plat::TPoint>& AFreed, plat::TPoint ACell) : FFreed(AFreed), FCell(ACell) {}
    // Adds its cell to the shared list when destroyed, which shows which records a change freed
    // and in what order.
    ~TNotedGraphic() override { FFreed.push_back(FCell); }

private:
    std::vector<plat::TPoint>& FFreed;
    plat::TPoint FCell;
};

TEST_F(BaseGridTest, DeletingAColumnFreesItsRecordsAndShiftsTheOthersLeft)
{
    struct Case {
        const char* What;
        int Deleted;
        // A block over columns 4 and 5 of rows 0 and 1, away from the deleted column.
        bool Block;
        // The row count shrinks to 5 before the deletion: rows 5 to 7 lie beyond it.
        bool Shrunk;
    };
    const Case Cases[] = {
        {"a middle column", 2, false, false},
        {"a middle column beside a block", 2, true, false},
        {"a middle column with records past the row count", 2, false, true},
        {"column 0", 0, false, false},
        {"column 0 beside a block", 0, true, true},
        {"the last column", 7, false, false},
    };
    // Records in every column, on rows apart and past the shrunk count; each holds a picture and
    // its cell's number.
    const std::vector<plat::TPoint> Recorded{{0, 3}, {1, 0}, {2, 0}, {2, 4}, {2, 7}, {3, 2}, {3, 6}, {6, 5}, {7, 1}, {7, 6}};
    // Each case rebuilds the fixture: deleting the form takes the old grid with it, then SetUp
    // builds a fresh one. Each record holds 10 * col + row + 1, for example 37 at 3,6. The +1
    // keeps every stored value away from 0, the value a cell without a record reads as.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        delete form;
        form = new plat::TForm(plat::Application);
        SetUp();
        std::vector<plat::TPoint> Freed;
        for (const plat::TPoint& P : Recorded) {
            grid->SetGraphicObject(P.X, P.Y, new TNotedGraphic(Freed, P));
            grid->SetCellObject(P.X, P.Y, 10 * P.X + P.Y + 1);
        }
        if (C.Block)
            grid->MergeCells(4, 0, 2, 2);
        if (C.Shrunk)
            grid->SetRowCount(5);

        // With Shrunk set, record 2,7 lies past the row count but must still be freed when column
        // 2 goes.
        grid->DeleteColumn(C.Deleted);
        // The row count is restored so rows 5 to 7 can be read back.
        grid->SetRowCount(8);

        std::vector<plat::TPoint> Gone;
        for (const plat::TPoint& P : Recorded)
            if (P.X == C.Deleted)
                Gone.push_back(P);
        // Gone follows the order of Recorded, so the deleted column's records must be freed in
        // ascending row order and no other record may be freed.
        EXPECT_EQ(Freed, Gone);
        EXPECT_EQ(grid->GetMergeCount(), C.Block ? 1 : 0);
        for (const plat::TPoint& P : Recorded) {
            if (P.X == C.Deleted)
                continue;
            // Records right of the deleted column move one column left. Deleting column 2 puts
            // 3,2's value, 33, at column 2.
            const int Col = P.X > C.Deleted ? P.X - 1 : P.X;
            EXPECT_EQ(grid->GetCellObject(Col, P.Y), 10 * P.X + P.Y + 1) << Name(P.X, P.Y);
        }
        // After the deletion, column Col holds what column Col + 1 held from the deleted column
        // onward. Deleting column 2 makes column 2 read "3,r".
        for (int Col = 0; Col < grid->GetColCount(); ++Col)
            for (int Row = 0; Row < 8; ++Row)
                EXPECT_EQ(grid->GetRawCell(Col, Row), Name(Col < C.Deleted ? Col : Col + 1, Row));
        ExpectConsistentBlocks();
        // The records left go with the grid, each once.
        delete form;
        form = nullptr;
        EXPECT_EQ(Freed.size(), Recorded.size());
    }
}

TEST_F(BaseGridTest, ArrowKeysLeaveABlockAsOneCellAndLandOnBases)
{
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    // The block covers columns 2 to 4 of rows 2 and 3, inside the single fixed column and row.
    grid->MergeCells(2, 2, 3, 2);
    struct Case {
        plat::TPoint From;
        unsigned Key;
        plat::TPoint To;
    };
    // Right from 2,2 jumps past the block to 5,2, and down lands on row 4. Up from covered 3,3
    // leaves the block to 3,1, and left from 4,3 leaves it to 1,3. Moving left from 5,3 or down
    // from 3,1 into the block lands on its base, 2,2.
    const Case Cases[] = {
        {{2, 2}, plat::VK_RIGHT, {5, 2}},
        {{2, 2}, plat::VK_DOWN, {2, 4}},
        {{3, 3}, plat::VK_UP, {3, 1}},
        {{4, 3}, plat::VK_LEFT, {1, 3}},
        {{5, 3}, plat::VK_LEFT, {2, 2}},
        {{3, 1}, plat::VK_DOWN, {2, 2}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::Message() << Name(C.From.X, C.From.Y) << " key " << C.Key);
        grid->SetCol(C.From.X);
        grid->SetRow(C.From.Y);
        // KeyDown is given a local copy of the key, so the case table is left untouched.
        unsigned Key = C.Key;
        grid->KeyDown(Key, {});
        EXPECT_EQ((plat::TPoint{grid->GetCol(), grid->GetRow()}), C.To);
    }
}

TEST_F(BaseGridTest, PageDownStopsAboveAHiddenLastRow)
{
    grid->SetRowCount(20);
    grid->SetHideLastRow(true);
    // The top row is chosen so the view ends on row 19, the hidden last row, with the cursor on
    // the top row before Page Down.
    grid->SetTopRow(grid->GetRowCount() - 1 + grid->GetFixedRows() - grid->GetVisibleRowCount());
    grid->SetRow(grid->GetTopRow());
    unsigned Key = plat::VK_NEXT;
    grid->KeyDown(Key, {});
    // Page Down must stop on row 18, the row just above the hidden last row 19.
    EXPECT_EQ(grid->GetRow(), 18);
}

TEST_F(BaseGridTest, DisplayTextEventRewritesOnlyNormalRowsWithTheBaseCoordinates)
{
    std::vector<std::string> Asked;
    grid->OnGetDisplText = [&](plat::TObject*, int ACol, int ARow, std::string& Value) {
        Asked.push_back(Name(ACol, ARow));
        Value = "<" + Value + ">";
    };
    // Only rows 0 to 3 pass through the event. The block covers columns 1 to 2 of rows 2 to 3.
    grid->SetNormalRowCount(4);
    grid->MergeCells(1, 2, 2, 2);

    EXPECT_EQ(grid->GetCellText(2, 3), "<1,2>");
    EXPECT_EQ(grid->GetCellText(0, 0), "<0,0>");
    // Reading covered cell 2,3 asks the event about the base, 1,2, so the event sees base
    // coordinates and never the covered ones.
    EXPECT_EQ(Asked, (std::vector<std::string>{"1,2", "0,0"}));
    Asked.clear();
    EXPECT_EQ(grid->GetCellText(0, 4), "0,4");
    EXPECT_EQ(grid->GetCellText(0, 7), "0,7");
    EXPECT_TRUE(Asked.empty());
}

TEST_F(BaseGridTest, WideDisplayTextComesBackPackedAfterTheNarrowEvent)
{
    grid->SetNormalRowCount(4);
    grid->OnGetDisplText = [](plat::TObject*, int ACol, int, std::string& Value) {
        if (ACol == 0)
            Value += "!";
    };
    std::vector<std::u16string> Seen;
    // The wide event receives the text after the narrow event has changed it, such as "0,0!". Its
    // result comes back packed as narrow text.
    grid->OnGetDisplWideText = [&](plat::TObject*, int ACol, int, std::u16string& Value) {
        Seen.push_back(Value);
        if (ACol == 1)
            Value.assign(1, u'\u03a9');
    };
    grid->SetRawCell(2, 0, PackWideText(u"\u20ac"));

    EXPECT_EQ(grid->GetCellText(0, 0), PackWideText(u"0,0!"));
    EXPECT_EQ(grid->GetCellText(1, 0), PackWideText(u"\u03a9"));
    EXPECT_EQ(UnpackWideText(grid->GetCellText(2, 0)), u"\u20ac");
    EXPECT_EQ(Seen.front(), u"0,0!");
    // Rows from NormalRowCount on pass no event at all.
    EXPECT_EQ(grid->GetCellText(0, 5), "0,5");
    // Three rows below 4 were read and each read raised the wide event once. The row-5 read added
    // none.
    EXPECT_EQ(Seen.size(), 3u);
}

TEST_F(BaseGridTest, StoringAnObjectKeepsTheStoredTextEvenWhenTheDisplayHidesIt)
{
    grid->SetNormalRowCount(8);
    // Column 1 shows empty, which tests that storing an object does not rewrite the stored text
    // from the displayed text.
    grid->OnGetDisplText = [](plat::TObject*, int ACol, int, std::string& Value) {
        if (ACol == 1)
            Value.clear();
    };
    grid->SetRawCell(3, 0, "");
    struct Case {
        int Col;
        int Row;
        std::string StoredAfter;
    };
    const Case Cases[] = {
        {1, 1, "1,1"},  // shown empty, stored value kept
        {3, 0, ""},     // empty stays empty
        {2, 2, "2,2"},  // text unchanged
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(Name(C.Col, C.Row));
        grid->SetCellObject(C.Col, C.Row, 7);
        EXPECT_EQ(grid->GetRawCell(C.Col, C.Row), C.StoredAfter);
        EXPECT_EQ(grid->GetCellObject(C.Col, C.Row), 7);

        auto* Owned = new TCellGraphic;
        grid->SetGraphicObject(C.Col, C.Row, Owned);
        EXPECT_EQ(grid->GetRawCell(C.Col, C.Row), C.StoredAfter);
        EXPECT_EQ(grid->GetGraphicObject(C.Col, C.Row), Owned);
    }
    // A cell with no record reads as object 0 and no picture.
    EXPECT_EQ(grid->GetCellObject(5, 5), 0);
    EXPECT_EQ(grid->GetGraphicObject(5, 5), nullptr);
}

TEST_F(BaseGridTest, NewRecordTakesThePresentLookAndReadingTextMakesNone)
{
    // Reading and writing text alone must not create a record.
    grid->GetCellText(1, 1);
    grid->SetCellText(1, 1, "x");
    EXPECT_FALSE(grid->GetHasCellProps());
    EXPECT_FALSE(grid->HasCellProperties(1, 1));

    // The look is changed before the record exists, and the new record copies the brush colour,
    // font colour and word wrap at that moment.
    grid->SetColor(plat::clYellow);
    grid->Font().SetColor(plat::clRed);
    grid->SetWordWrap(false);
    const TCellProperties& Record = grid->GetCellProperties(1, 1);
    EXPECT_TRUE(grid->GetHasCellProps());
    EXPECT_TRUE(grid->HasCellProperties(1, 1));
    EXPECT_EQ(Record.GetBrushColor(), plat::clYellow);
    EXPECT_EQ(Record.GetFontColor(), plat::clRed);
    EXPECT_FALSE(Record.GetWordWrap());
    // A second request returns the same record instead of making another.
    EXPECT_EQ(&grid->GetCellProperties(1, 1), &Record);
}

TEST_F(BaseGridTest, MergedCellRectangleCoversTheBlockAlsoOutOfViewAndOverHiddenColumns)
{
    const plat::TRect Plain = grid->CellRect(1, 1);
    // With 64 x 24 cells, cell 1,1 spans x 64 to 128 and y 24 to 48. A 1 x 1 merge makes no block
    // and leaves that rectangle.
    EXPECT_EQ(Plain, (plat::TRect{64, 24, 128, 48}));
    grid->MergeCells(1, 1, 1, 1);
    EXPECT_FALSE(grid->IsMergedCell(1, 1));
    EXPECT_EQ(grid->CellRect(1, 1), Plain);

    grid->MergeCells(2, 2, 3, 2);
    for (int C = 2; C <= 4; ++C)
        EXPECT_EQ(grid->CellRect(C, 3), (plat::TRect{128, 48, 320, 96})) << C;

    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetLeftCol(3);
    grid->SetTopRow(3);
    ASSERT_EQ(grid->GetLeftCol(), 3);
    ASSERT_EQ(grid->GetTopRow(), 3);
    EXPECT_EQ(grid->CalcCellRect(2, 2), (plat::TRect{0, 0, 64, 24}));
    // With the fixed column and row taking x 0 to 64 and y 0 to 24, and column and row 3 shown
    // first, the block starts one cell before them: x 64 - 64 = 0 and y 24 - 24 = 0. It spans 192
    // x 48 even though its base is out of view. CalcCellRect gives the base alone at 64 x 24.
    EXPECT_EQ(grid->CellRect(4, 3), (plat::TRect{0, 0, 192, 48}));
    grid->SetLeftCol(4);
    // With column 4 shown first, the block starts two columns earlier: 64 - 128 = -64 to -64 + 192
    // = 128.
    EXPECT_EQ(grid->CellRect(3, 2), (plat::TRect{-64, 0, 128, 48}));

    grid->SetLeftCol(1);
    grid->SetTopRow(1);
    // With every column of the block hidden, its rectangle must still be at least one pixel wide.
    grid->SetColWidths(2, 0);
    grid->SetColWidths(3, 0);
    grid->SetColWidths(4, 0);
    const plat::TRect Hidden = grid->CellRect(3, 2);
    EXPECT_GE(Hidden.Width(), 1);
}

TEST_F(BaseGridTest, OutOfRangeChangesRaiseTheGridErrorAndQueriesAnswerAPlainCell)
{
    struct Cell {
        int Col;
        int Row;
    };
    // Each entry is one step past an edge of the 8 x 8 grid.
    const Cell Outside[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 8}};
    for (const Cell& C : Outside) {
        SCOPED_TRACE(Name(C.Col, C.Row));
        EXPECT_THROW(grid->GetCellProperties(C.Col, C.Row), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->SetCellProperties(C.Col, C.Row, nullptr), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->FreeCellProperty(C.Col, C.Row), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->MergeCells(C.Col, C.Row, 2, 2), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->SplitCells(C.Col, C.Row), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->SetCellObject(C.Col, C.Row, 1), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->SetGraphicObject(C.Col, C.Row, nullptr), plat::EInvalidGridOperation);
        EXPECT_THROW(grid->CalcCellRect(C.Col, C.Row), plat::EInvalidGridOperation);

        // Queries outside the grid answer as for a plain cell: no record, no block, a base of
        // itself, span 0, object 0 and an empty rectangle.
        EXPECT_FALSE(grid->HasCellProperties(C.Col, C.Row));
        EXPECT_FALSE(grid->IsMergedCell(C.Col, C.Row));
        EXPECT_TRUE(grid->IsBaseCell(C.Col, C.Row));
        EXPECT_EQ(grid->CellSpan(C.Col, C.Row), (plat::TPoint{0, 0}));
        EXPECT_EQ(grid->GetCellObject(C.Col, C.Row), 0);
        EXPECT_TRUE(grid->CellRect(C.Col, C.Row).IsEmpty());
    }
    EXPECT_THROW(grid->GetCellText(-1, 0), plat::EInvalidGridOperation);
    EXPECT_THROW(grid->SetCellText(0, -1, "x"), plat::EInvalidGridOperation);
    // None of the failed calls may have left a record behind.
    EXPECT_FALSE(grid->GetHasCellProps());
}

TEST(BaseGridLifetimeTest, RecordsAndTheirCellGraphicsGoWithTheGridOtherObjectsStay)
{
    plat::testing::UiTestEnvironment Ui;
    plat::TBrush Foreign;
    Foreign.SetColor(plat::clRed);
    // With no owner, the test deletes the grid itself.
    auto* Grid = new TBaseGrid(nullptr);
    Grid->SetColCount(4);
    Grid->SetRowCount(10);
    Grid->MergeCells(0, 0, 2, 2);
    Grid->SetGraphicObject(1, 1, new TCellGraphic);
    Grid->SetGraphicObject(3, 8, new TCellGraphic);
    // A record left beyond the counts when they shrink is still the grid's.
    Grid->SetRowCount(5);
    Grid->SetColCount(2);
    // After the shrink, 1,4 is still inside the two columns and five rows, while 3,8's picture now
    // lies outside them. The brush given as a graphic object is not a TCellGraphic.
    Grid->GetCellProperties(1, 4).SetGraphicObject(&Foreign);
    delete Grid;
    // Reading the brush after the grid is gone shows that the grid left the foreign object alone.
    EXPECT_EQ(Foreign.GetColor(), plat::clRed);
}

TEST(BaseGridLifetimeTest, UndoLinkFollowsTheLatestComponentAndDropsWithWhicheverSideGoesFirst)
{
    plat::testing::UiTestEnvironment Ui;
    {
        auto* Grid = new TBaseGrid(nullptr);
        auto* Undo = new TVezGridUndoRedo(nullptr);
        Grid->SetUndoRedo(Undo);
        // Setting the link on the grid also points the undo component back at the grid.
        EXPECT_EQ(Undo->GetGrid(), Grid);
        delete Undo;
        // Deleting the undo side first clears the grid's link, so the grid can then be deleted
        // alone.
        EXPECT_EQ(Grid->GetUndoRedo(), nullptr);
        delete Grid;
    }
    {
        auto* Grid = new TBaseGrid(nullptr);
        auto* Old = new TVezGridUndoRedo(nullptr);
        auto* Undo = new TVezGridUndoRedo(nullptr);
        Grid->SetUndoRedo(Old);
        Grid->SetUndoRedo(Undo);
        // Setting a second component detaches the first. Deleting the grid then clears the link of
        // the component still attached, so each can be deleted afterwards in any order.
        EXPECT_EQ(Old->GetGrid(), nullptr);
        EXPECT_EQ(Undo->GetGrid(), Grid);
        delete Grid;
        EXPECT_EQ(Undo->GetGrid(), nullptr);
        delete Undo;
        delete Old;
    }
}

}  // namespace
}  // namespace skelda::grid
