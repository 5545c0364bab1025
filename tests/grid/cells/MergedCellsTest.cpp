/*
 * Exercises TMergedCells on a TFakeCellGrid: merging and splitting blocks, the answers for cells
 * inside and outside blocks, how cell texts follow the base cell, and span comparisons between
 * rows and between columns. Most cases rerun ExpectConsistentBlocks after each change, so any
 * block they leave must also agree with the cell records and the block lookups.
 */
#include "FakeCellGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

using testing::At;
using testing::TFakeCellGrid;

TEST(MergedCellsTest, BlockKeepsBaseSpansAndOffsets)
{
    TFakeCellGrid Grid(8, 8);
    // Three columns by two rows from (2,3) give the block 2..4 by 3..4. Each record stores the
    // span as count minus one, hence 2 and 1, both on the base and on covered cells such as (4,4).
    ASSERT_TRUE(Grid.Merged.MergeCells(At(2, 3), 3, 2));
    Grid.ExpectConsistentBlocks();

    const TCellProperties& Base = *Grid.FindCellProperties(2, 3);
    EXPECT_TRUE(Base.GetIsBaseCell());
    EXPECT_EQ(Base.GetCellSpanX(), 2);
    EXPECT_EQ(Base.GetCellSpanY(), 1);
    const TCellProperties& Corner = *Grid.FindCellProperties(4, 4);
    EXPECT_FALSE(Corner.GetIsBaseCell());
    EXPECT_EQ(Corner.GetCellSpanX(), 2);
    EXPECT_EQ(Corner.GetCellSpanY(), 1);

    EXPECT_EQ(Grid.Merged.CellSpan(At(4, 4)), (plat::TPoint{2, 1}));
    EXPECT_EQ(Grid.Merged.CellExt(At(3, 3)), (plat::TPoint{1, 1}));
    EXPECT_EQ(Grid.Merged.MergeCount(), 1);
    for (int C = 2; C <= 4; ++C)
        for (int R = 3; R <= 4; ++R) {
            EXPECT_EQ(Grid.Merged.FullCell(At(C, R)), (plat::TGridRect{2, 3, 4, 4}));
            EXPECT_EQ(Grid.Merged.BaseCell(At(C, R)), At(2, 3));
            EXPECT_TRUE(Grid.Merged.IsMergedCell(At(C, R)));
            EXPECT_EQ(Grid.Merged.IsBaseCell(At(C, R)), C == 2 && R == 3);
            EXPECT_EQ(Grid.Merged.IsMergedNonBaseCell(At(C, R)), !(C == 2 && R == 3));
        }
    // Every cell of the block repainted once.
    EXPECT_EQ(Grid.Repainted.size(), 6u);
}

TEST(MergedCellsTest, QueriesOnUnmergedOrOutsideCellsAnswerPlainCell)
{
    TFakeCellGrid Grid(4, 4);
    // Only (1,1) gets a record, with no merge, so it must answer like the cells without a record
    // and the ones off the grid, whether negative or huge.
    Grid.GetCellProperties(1, 1);
    const struct {
        int Col, Row;
    } Cells[] = {{1, 1}, {2, 2}, {-1, 0}, {0, -5}, {4, 0}, {0, 4}, {1000000, 1000000}};
    for (const auto& Cell : Cells) {
        SCOPED_TRACE(::testing::Message() << Cell.Col << "," << Cell.Row);
        EXPECT_EQ(Grid.Merged.BaseCell(At(Cell.Col, Cell.Row)), At(Cell.Col, Cell.Row));
        TStoredCell Base;
        EXPECT_TRUE(Grid.Merged.FindBaseCell(At(Cell.Col, Cell.Row), Base));
        EXPECT_TRUE(Grid.Merged.IsBaseCell(At(Cell.Col, Cell.Row)));
        EXPECT_FALSE(Grid.Merged.IsMergedCell(At(Cell.Col, Cell.Row)));
        EXPECT_FALSE(Grid.Merged.IsXMergedCell(At(Cell.Col, Cell.Row)));
        // A plain cell reports spans of 0, not the -1 that an unmerged record holds.
        EXPECT_EQ(Grid.Merged.CellSpan(At(Cell.Col, Cell.Row)), (plat::TPoint{0, 0}));
        EXPECT_EQ(Grid.Merged.CellExt(At(Cell.Col, Cell.Row)), (plat::TPoint{0, 0}));
    }
}

TEST(MergedCellsTest, TextOfAnyBlockCellIsTheBaseTextAndSplitShowsTheOthersAgain)
{
    TFakeCellGrid Grid(5, 5);
    Grid.Store.SetText(1, 1, "base");
    Grid.Store.SetText(2, 2, "hidden");
    // Merging leaves the text stored at (2,2) in place, but reads of any block cell go through the
    // base (1,1).
    Grid.Merged.MergeCells(At(1, 1), 2, 2);

    EXPECT_EQ(Grid.GetCellText(2, 2), "base");
    // The write through (2,1) lands at the base, so the store's own slot for (2,1) stays empty.
    Grid.SetCellText(2, 1, "written");
    for (int C = 1; C <= 2; ++C)
        for (int R = 1; R <= 2; ++R)
            EXPECT_EQ(Grid.GetCellText(C, R), "written");
    EXPECT_EQ(Grid.Store.GetText(2, 1), "");

    // The split is called through a covered cell, not through the base.
    EXPECT_TRUE(Grid.Merged.SplitCells(At(2, 2)));
    Grid.ExpectConsistentBlocks();
    EXPECT_EQ(Grid.GetCellText(1, 1), "written");
    EXPECT_EQ(Grid.GetCellText(2, 2), "hidden");
    EXPECT_EQ(Grid.Merged.MergeCount(), 0);
    // The records stay, unmerged.
    ASSERT_NE(Grid.FindCellProperties(2, 2), nullptr);
    EXPECT_EQ(Grid.FindCellProperties(2, 2)->GetCellSpanX(), -1);
}

TEST(MergedCellsTest, MergeAndSplitKeepBlocksDisjointInsideTheGridAndCountOnlyRealBlocks)
{
    struct Step {
        enum { Merge, Split } Kind;
        int Col, Row, SpanX, SpanY;
        bool Done;
        int MergeCount;
        plat::TGridRect BlockAtCell;
    };
    // Each step runs on the grid as the earlier steps left it. BlockAtCell is FullCell at the
    // step's cell, which for a cell in no block, even one off the grid, is that cell alone.
    const Step Steps[] = {
        {Step::Merge, 1, 1, 2, 2, true, 1, {1, 1, 2, 2}},
        // Overlaps the first block: that one is split, the new one made.
        {Step::Merge, 2, 2, 2, 2, true, 1, {2, 2, 3, 3}},
        // Reaches beyond the grid (6 x 5): cut at the edges.
        {Step::Merge, 4, 3, 10, 10, true, 2, {4, 3, 5, 4}},
        // Refused: spans below 1, a top-left cell outside.
        {Step::Merge, 0, 0, 0, 2, false, 2, {0, 0, 0, 0}},
        {Step::Merge, 0, 0, 2, -1, false, 2, {0, 0, 0, 0}},
        {Step::Merge, 6, 0, 1, 1, false, 2, {6, 0, 6, 0}},
        {Step::Merge, -1, 0, 2, 2, false, 2, {-1, 0, -1, 0}},
        // Splitting a cell in no block changes nothing.
        {Step::Split, 0, 0, 0, 0, false, 2, {0, 0, 0, 0}},
        {Step::Split, 1, 1, 0, 0, false, 2, {1, 1, 1, 1}},
        {Step::Split, 9, 9, 0, 0, false, 2, {9, 9, 9, 9}},
        // Split through a covered cell.
        {Step::Split, 5, 4, 0, 0, true, 1, {5, 4, 5, 4}},
        // A block of one cell counts as a block and is split by a block laid over it.
        {Step::Merge, 0, 0, 1, 1, true, 2, {0, 0, 0, 0}},
        {Step::Merge, 0, 0, 2, 1, true, 2, {0, 0, 1, 0}},
        // One block covering two: both go.
        {Step::Merge, 0, 0, 6, 5, true, 1, {0, 0, 5, 4}},
        {Step::Split, 3, 3, 0, 0, true, 0, {3, 3, 3, 3}},
    };
    // The grid is 6 columns by 5 rows, so the third step's 10 by 10 block from (4,3) is cut to
    // columns 4..5 and rows 3..4.
    TFakeCellGrid Grid(6, 5);
    for (const Step& S : Steps) {
        SCOPED_TRACE(::testing::Message() << (S.Kind == Step::Merge ? "merge " : "split ") << S.Col << "," << S.Row);
        const bool Done = S.Kind == Step::Merge ? Grid.Merged.MergeCells(At(S.Col, S.Row), S.SpanX, S.SpanY)
                                                : Grid.Merged.SplitCells(At(S.Col, S.Row));
        EXPECT_EQ(Done, S.Done);
        EXPECT_EQ(Grid.Merged.MergeCount(), S.MergeCount);
        EXPECT_EQ(Grid.Merged.FullCell(At(S.Col, S.Row)), S.BlockAtCell);
        Grid.ExpectConsistentBlocks();
    }
}

TEST(MergedCellsTest, SplitNeverCreatesRecords)
{
    TFakeCellGrid Grid(3, 3);
    // The cell has no record, so both its store slot and the creation count must stay empty after
    // the split.
    Grid.Merged.SplitCells(At(1, 1));
    EXPECT_EQ(Grid.FindCellProperties(1, 1), nullptr);
    EXPECT_EQ(Grid.Created, 0);
}

TEST(MergedCellsTest, FreeingABaseRecordSplitsItsBlock)
{
    TFakeCellGrid Grid(4, 4);
    Grid.Merged.MergeCells(At(0, 0), 2, 2);
    TCellProperties* Base = Grid.FindCellProperties(0, 0);
    // The block learns of the freed record before the record is deleted. The slot is cleared as
    // well, because the fake's destructor deletes every record still in the store and would free
    // Base twice.
    Grid.Merged.RecordFreed(At(0, 0), *Base);
    Grid.Store.SetObject(0, 0, nullptr);
    delete Base;

    // Once the base record is gone, covered cells such as (1,1) answer as plain cells again.
    EXPECT_EQ(Grid.Merged.BaseCell(At(1, 1)), At(1, 1));
    EXPECT_FALSE(Grid.Merged.IsMergedCell(At(1, 1)));
    EXPECT_TRUE(Grid.Merged.Blocks().empty());
    EXPECT_EQ(Grid.Merged.MergeCount(), 0);
    Grid.ExpectConsistentBlocks();
}

TEST(MergedCellsTest, RowAndColumnSpanComparisons)
{
    TFakeCellGrid Grid(6, 6);
    Grid.Merged.MergeCells(At(0, 0), 1, 3);  // column 0, rows 0..2
    Grid.Merged.MergeCells(At(1, 1), 1, 2);  // column 1, rows 1..2
    Grid.Merged.MergeCells(At(2, 4), 2, 1);  // columns 2..3, row 4
    Grid.Merged.MergeCells(At(4, 5), 2, 1);  // columns 4..5, row 5

    // Row 1 lies in both vertical blocks, of three and two rows, so its min and max differ; row 4
    // lies only in a horizontal block.
    EXPECT_EQ(Grid.Merged.MinRowSpan(TShownRow(1)), 1);
    EXPECT_EQ(Grid.Merged.MaxRowSpan(TShownRow(1)), 2);
    EXPECT_EQ(Grid.Merged.MinRowSpan(TShownRow(4)), 6);
    EXPECT_EQ(Grid.Merged.MaxRowSpan(TShownRow(4)), 0);

    const struct {
        int Row1, Row2;
        bool Identical;
    } Rows[] = {{1, 2, true}, {0, 1, true}, {0, 2, true}, {3, 4, false}, {2, 3, false}};
    for (const auto& Case : Rows)
        EXPECT_EQ(Grid.Merged.RowSpanIdentical(TShownRow(Case.Row1), TShownRow(Case.Row2)), Case.Identical)
            << Case.Row1 << " " << Case.Row2;

    const struct {
        int Col1, Col2;
        bool Identical;
    } Cols[] = {
        {2, 3, true},   // one block in row 4, no horizontal span elsewhere
        {0, 1, false},  // no row merged horizontally
        {3, 4, false},  // only one of the two spans in rows 4 and 5
        {4, 5, true},
    };
    for (const auto& Case : Cols)
        EXPECT_EQ(Grid.Merged.ColSpanIdentical(TRealCol(Case.Col1), TRealCol(Case.Col2)), Case.Identical)
            << Case.Col1 << " " << Case.Col2;
}

}  // namespace
}  // namespace skelda::grid
