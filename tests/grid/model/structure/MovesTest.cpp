/*
 * Tests how the structure's moves, swaps, removals and merges rearrange a grid and everything that
 * follows its lines: the sort column and sort index, the recorded column order, hidden flags,
 * widths and heights, peer grids, the outline's column-zero notices and merged blocks. Each test
 * builds a TFakeStructureGrid from rows of texts and calls one of the parts under its S member
 * (Moves, Order, Lines, Merging). It then reads the grid's public fields back. Moves take shown
 * positions while swaps, removals and merges take real columns, so each expected value is worked
 * out from the display order before the call.
 */
#include "tests/grid/model/structure/FakeStructureGrid.h"

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// Both rows get the same texts, so after a column move either row can be read as the new column
// order.
std::vector<std::vector<std::string>> Headers(const Texts& Row0)
{
    return {Row0, Row0};
}

TEST(LineMoves, IndexesBetweenTheEndsShiftTowardsTheLineThatLeft)
{
    struct Case {
        int From;
        int To;
        std::vector<int> After;  // of indexes 0 .. 4
    };
    // Moving 1 to 3 puts index 1 at 3 and steps 2 and 3 down one, giving 0 3 1 2 4. Moving 3 to 1
    // steps 1 and 2 up one instead, giving 0 2 3 1 4. Indexes 0 and 4 lie outside the range and
    // stay put in both cases.
    for (const Case& C : {Case{1, 3, {0, 3, 1, 2, 4}}, Case{3, 1, {0, 2, 3, 1, 4}}}) {
        std::vector<int> After;
        for (int I = 0; I < 5; ++I)
            After.push_back(IndexAfterMove(I, C.From, C.To));
        EXPECT_EQ(After, C.After) << C.From << " -> " << C.To;
    }
}

TEST(LineMoves, SortColumnsAndTheCurrentColumnFollowAMove)
{
    // The sort column in turn is before the moved range (0), the moved column (1), inside the
    // range (2, 3) and after it (4), so each branch of the remap is hit.
    for (int Sorted = 0; Sorted < 5; ++Sorted) {
        TFakeStructureGrid Grid(Headers({"a", "b", "c", "d", "e"}));
        Grid.SortCol = Sorted;
        Grid.IndexShow = true;
        // The entry is built with false, yet the flag check below expects DescendingFlag to be set
        // afterwards; only the column part of the value is compared against the remap.
        Grid.SortIndex.AddIndex(Sorted, false);
        Grid.S.Moves.MoveColumn(TShownCol(1), TShownCol(3));
        const int Expected = IndexAfterMove(Sorted, 1, 3);
        EXPECT_EQ(Grid.SortCol, Expected) << Sorted;
        EXPECT_EQ(Grid.SortIndex.GetSortColumn(0), Expected) << Sorted;
        EXPECT_EQ(static_cast<unsigned>(Grid.SortIndex.GetValue(0)) & TSortIndexList::DescendingFlag,
                  TSortIndexList::DescendingFlag);
        // Real column Expected must now hold the text that was sorted, which shows that the cells
        // moved along with the sort index.
        EXPECT_EQ(Grid.RawText(TRealCol(Expected), TShownRow(0)), Texts({"a", "b", "c", "d", "e"})[static_cast<std::size_t>(Sorted)]);
    }
}

TEST(LineMoves, AColumnMoveRepaintsAShownFloatingFooter)
{
    // The footer is repainted once per column move, and only while it is visible.
    for (const bool Shown : {false, true}) {
        TFakeStructureGrid Grid(Headers({"a", "b", "c"}));
        Grid.FooterVisible = Shown;
        Grid.S.Moves.MoveColumn(TShownCol(0), TShownCol(2));
        EXPECT_EQ(Grid.FooterRepaints, Shown ? 1 : 0);
    }
}

TEST(LineMoves, ColumnOrderIsRecordedPermutedAndRestored)
{
    TFakeStructureGrid Grid(Headers({"a", "b", "c", "d", "e"}));
    // Shown 1 to 3 turns a b c d e into a c d b e, so the order entry at position 3 names real
    // column 1, and ColumnPosition and ColumnAtPosition read that entry both ways.
    Grid.S.Moves.MoveColumn(TShownCol(1), TShownCol(3));
    EXPECT_EQ(Grid.Order.GetValue(3), 1);
    EXPECT_EQ(Grid.S.Order.ColumnPosition(1), 3);
    EXPECT_EQ(Grid.S.Order.ColumnAtPosition(3), 1);
    // From a c d b e, moving shown 4 to the front brings e first: e a c d b.
    Grid.S.Moves.MoveColumn(TShownCol(4), TShownCol(0));
    EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"e", "a", "c", "d", "b"}));
    // The reset clears hidden flags as well as the order, so the one hidden column set here counts
    // 0 afterwards.
    Grid.Hidden[2] = true;
    Grid.S.Order.ResetColumnOrder();
    EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Grid.NumHiddenColumns(), 0);
    EXPECT_EQ(Grid.S.Order.ColumnByHeader("d"), 3);
    // Header lookup matches case exactly: "D" finds nothing and gives -1.
    EXPECT_EQ(Grid.S.Order.ColumnByHeader("D"), -1);
    // The group column counts as taken out.
    Grid.GroupCol = 1;
    // With group column 1 out of the count, real column 3 sits one place lower, at position 2.
    EXPECT_EQ(Grid.S.Order.ColumnPosition(3), 2);
    EXPECT_EQ(Grid.S.Order.ColumnAtPosition(2), 3);
}

TEST(LineMoves, TheColumnOrderHoldsHiddenColumnsAndMovesPastThem)
{
    struct TCase {
        int Hide;  // real column hidden before the first move
        int From;  // display positions
        int To;
        Texts After;
        std::vector<int> Order;
    };
    // From and To count shown columns only. With b hidden the shown row is a c d e, so shown 2 is
    // d, and moving it to the front gives d a b c e with b still after a. With a hidden, shown 1
    // is c and shown 3 is e, so c lands after e: a b d e c.
    const TCase Cases[] = {
        {1, 2, 0, {"d", "a", "b", "c", "e"}, {3, 0, 1, 2, 4}},
        {0, 1, 3, {"a", "b", "d", "e", "c"}, {0, 1, 3, 4, 2}},
        {3, 0, 3, {"b", "c", "d", "e", "a"}, {1, 2, 3, 4, 0}},
        {4, 3, 0, {"d", "a", "b", "c", "e"}, {3, 0, 1, 2, 4}},
    };
    for (const TCase& C : Cases) {
        TFakeStructureGrid Grid(Headers({"a", "b", "c", "d", "e"}));
        Grid.Hidden[static_cast<std::size_t>(C.Hide)] = true;
        Grid.S.Moves.MoveColumn(TShownCol(C.From), TShownCol(C.To));
        EXPECT_EQ(Grid.Rows[0].Texts, C.After) << C.Hide;
        std::vector<int> Order;
        for (int P = 0; P < Grid.Order.Count(); ++P)
            Order.push_back(Grid.Order.GetValue(P));
        EXPECT_EQ(Order, C.Order) << C.Hide;
        // The hidden flag is indexed by position, so it must have moved to wherever the order now
        // puts the hidden real column.
        const int HiddenAt = Grid.S.Order.ColumnPosition(C.Hide);
        EXPECT_TRUE(Grid.Hidden[static_cast<std::size_t>(HiddenAt)]) << C.Hide;
        Grid.S.Order.ResetColumnOrder();
        EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"a", "b", "c", "d", "e"})) << C.Hide;
    }
}

// With Enh, moving shown 0 to 2 takes width 10 to the third place (20 30 10 40) and row 0's height
// 5 to row 1. Without it, widths and heights stay where they were.
TEST(LineMoves, WidthsGoWithTheirColumnsOnlyWithEnhRowColMove)
{
    for (const bool Enh : {true, false}) {
        TFakeStructureGrid Grid(Headers({"a", "b", "c", "d"}));
        Grid.Widths = {10, 20, 30, 40};
        Grid.Enh = Enh;
        Grid.S.Moves.MoveColumn(TShownCol(0), TShownCol(2));
        EXPECT_EQ(Grid.Widths, Enh ? std::vector<int>({20, 30, 10, 40}) : std::vector<int>({10, 20, 30, 40}));
        for (TFakeStructureGrid::TRow& Row : Grid.Rows)
            Row.Height = 20;
        Grid.Rows[0].Height = 5;
        Grid.S.Moves.MoveRow(TShownRow(0), TShownRow(1));
        EXPECT_EQ(Grid.Rows[1].Height, Enh ? 5 : 20);
        // Only the column move leaves a notice; the row move adds none in either case.
        EXPECT_EQ(Grid.Notices, (Texts{"column moved 0 2"}));
    }
}

TEST(LineMoves, SynchronisedGridsDoEachMoveOnceOnEach)
{
    TFakeStructureGrid Left(Headers({"a", "b", "c"}));
    TFakeStructureGrid Right(Headers({"a", "b", "c"}));
    // Each grid names the other as peer for both columns and rows, so a move on either must reach
    // the other once and not bounce back.
    Left.ColumnPeer = &Right.S.Moves;
    Right.ColumnPeer = &Left.S.Moves;
    Left.RowPeer = &Right.S.Moves;
    Right.RowPeer = &Left.S.Moves;
    Left.S.Moves.MoveColumn(TShownCol(0), TShownCol(2));
    EXPECT_EQ(Left.Rows[0].Texts, (Texts{"b", "c", "a"}));
    EXPECT_EQ(Right.Rows[0].Texts, (Texts{"b", "c", "a"}));
    Right.S.Moves.MoveColumn(TShownCol(2), TShownCol(0));
    EXPECT_EQ(Left.Rows[0].Texts, (Texts{"a", "b", "c"}));
    EXPECT_EQ(Right.Rows[0].Texts, (Texts{"a", "b", "c"}));
    // Only Right's row 0 is marked before the row move. Both grids move the row, but Left never
    // had the mark, so its column 0 reads a a.
    Right.Rows[0].Texts[0] = "top";
    Right.S.Moves.MoveRow(TShownRow(0), TShownRow(1));
    EXPECT_EQ(Right.Column(0), (Texts{"a", "top"}));
    EXPECT_EQ(Left.Column(0), (Texts{"a", "a"}));
    // Left noted both column moves, its own and the one that came from Right; the row move adds
    // nothing.
    EXPECT_EQ(Left.Notices.size(), 2u);
}

TEST(LineMoves, SwapsCarryHiddenCellsSizesAndControls)
{
    // Column 1 is hidden, yet its cells must swap with their rows like the shown ones.
    TFakeStructureGrid Grid({{"a", "hidden a"}, {"b", "hidden b"}});
    Grid.Hidden[1] = true;
    Grid.Rows[0].Height = 7;
    // A control added with 0 and 1 reads Y 0 after the swap, having moved with its row.
    Grid.Controls.AddControl(0, 1, nullptr);
    Grid.S.Moves.SwapRows(TShownRow(0), TShownRow(1));
    EXPECT_EQ(Grid.Column(1), (Texts{"hidden b", "hidden a"}));
    EXPECT_EQ(Grid.Rows[1].Height, 7);
    EXPECT_EQ(Grid.Controls.GetItem(0).GetY(), 0);

    TFakeStructureGrid Cols(Headers({"a", "b", "c"}));
    Cols.Widths = {10, 20, 30};
    Cols.SortCol = 2;
    // Real columns 0 and 2 trade cells and widths, and sort column 2 follows its cells to 0.
    Cols.S.Moves.SwapColumns(TRealCol(0), TRealCol(2));
    EXPECT_EQ(Cols.Rows[1].Texts, (Texts{"c", "b", "a"}));
    EXPECT_EQ(Cols.Widths, (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(Cols.SortCol, 0);
}

// Before column 0's cells go, the grid hears which real column takes their place, so that the
// outline can keep to its rows; operations that leave column 0 alone tell nothing.
TEST(LineMoves, TheColumnTakingColumnZerosPlaceIsNamedFirst)
{
    struct TCase {
        const char* Name;
        void (*Run)(TGridStructure&);
        std::vector<int> Takers;
    };
    // The taker is the real column that ends up at column 0. Removing two from 0 leaves c (real 2)
    // first. Moving shown 0 to 3 makes b c d a e, so real 1 takes the place. A removal count of 9
    // against 5 columns leaves no taker and nothing is told. Swaps and merges that do not involve
    // column 0 tell nothing either.
    const TCase Cases[] = {
        {"RemoveCols(0, 2)", [](TGridStructure& S) { S.Lines.RemoveCols(TRealCol(0), 2); }, {2}},
        {"RemoveCols of every column", [](TGridStructure& S) { S.Lines.RemoveCols(TRealCol(0), 9); }, {}},
        {"RemoveCols(1, 1)", [](TGridStructure& S) { S.Lines.RemoveCols(TRealCol(1), 1); }, {}},
        {"SwapColumns(0, 2)", [](TGridStructure& S) { S.Moves.SwapColumns(TRealCol(0), TRealCol(2)); }, {2}},
        {"SwapColumns(3, 0)", [](TGridStructure& S) { S.Moves.SwapColumns(TRealCol(3), TRealCol(0)); }, {3}},
        {"SwapColumns(1, 2)", [](TGridStructure& S) { S.Moves.SwapColumns(TRealCol(1), TRealCol(2)); }, {}},
        {"MoveColumn(0, 3)", [](TGridStructure& S) { S.Moves.MoveColumn(TShownCol(0), TShownCol(3)); }, {1}},
        {"MoveColumn(3, 0)", [](TGridStructure& S) { S.Moves.MoveColumn(TShownCol(3), TShownCol(0)); }, {3}},
        {"MoveColumn(1, 3)", [](TGridStructure& S) { S.Moves.MoveColumn(TShownCol(1), TShownCol(3)); }, {}},
        {"MergeCols(1, 0)", [](TGridStructure& S) { S.Merging.MergeCols(TRealCol(1), TRealCol(0), "-"); }, {1}},
    };
    for (const TCase& Case : Cases) {
        TFakeStructureGrid Grid(Headers({"a", "b", "c", "d", "e"}));
        Case.Run(Grid.S);
        EXPECT_EQ(Grid.NodeColumnTakers, Case.Takers) << Case.Name;
    }
}

TEST(LineMoves, NoRowTakesThePlaceOfTheFloatingFooter)
{
    TFakeStructureGrid Grid({{"a"}, {"b"}, {"sum"}});
    Grid.FooterVisible = true;
    // With the footer shown, the last row is kept for "sum": moving row 0 onto it leaves the rows
    // as they were, while a move between the other rows goes through.
    Grid.S.Moves.MoveRow(TShownRow(0), TShownRow(2));
    EXPECT_EQ(Grid.Column(0), (Texts{"a", "b", "sum"}));
    Grid.S.Moves.MoveRow(TShownRow(0), TShownRow(1));
    EXPECT_EQ(Grid.Column(0), (Texts{"b", "a", "sum"}));
}

TEST(ContentMerging, RunsOfEqualTextsBecomeBlocksNestedInTheMainColumn)
{
    // Row 0 is fixed, so its h cells never join a block. Column 0 has runs a a (rows 1-2) and b b
    // b (rows 3-5); each rect reads column, top row, column, bottom row.
    TFakeStructureGrid Grid({{"h", "h"}, {"a", "x"}, {"a", "x"}, {"b", "x"}, {"b", "y"}, {"b", "y"}});
    Grid.FixedRowCount = 1;
    Grid.S.Merging.MergeColumnCells(TRealCol(0), true);
    EXPECT_EQ(Grid.Blocks, (std::vector<plat::TGridRect>{{0, 1, 0, 2}, {0, 3, 0, 5}}));
    // Column 1 runs are cut at column 0's block edges. The x run over rows 1-3 crosses the edge
    // between 2 and 3, leaving rows 1-2 as a block and row 3 alone. The y run over rows 4-5 lies
    // inside block 3-5 and stays whole.
    Grid.S.Merging.MergeColumnCells(TRealCol(1), false);
    EXPECT_EQ(Grid.Blocks, (std::vector<plat::TGridRect>{{0, 1, 0, 2}, {0, 3, 0, 5}, {1, 1, 1, 2}, {1, 4, 1, 5}}));
    // Only column 0's two blocks go; column 1's two remain.
    Grid.S.Merging.SplitColumnCells(TRealCol(0));
    EXPECT_EQ(Grid.Blocks.size(), 2u);
    Grid.S.Merging.SplitAllCells();
    EXPECT_TRUE(Grid.Blocks.empty());
}

TEST(ContentMerging, RowRunsAndJoinedColumns)
{
    // Column 0 is fixed. Row 0 holds a a b c c after it, giving blocks over columns 1-2, 3 alone
    // and 4-5.
    TFakeStructureGrid Grid({{"f", "a", "a", "b", "c", "c"}, {"f", " x ", "1", "", "", ""}});
    Grid.FixedColCount = 1;
    Grid.S.Merging.MergeRowCells(TShownRow(0), true);
    EXPECT_EQ(Grid.Blocks, (std::vector<plat::TGridRect>{{1, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 5, 0}}));
    // A block of one cell is no merged cell: there is nothing to split.
    Grid.S.Merging.SplitRowCells(TShownRow(0));
    EXPECT_EQ(Grid.Blocks, (std::vector<plat::TGridRect>{{3, 0, 3, 0}}));
    // The joined texts are trimmed and put either side of the separator, so " x " and "1" make
    // "x-1", and the row loses a column: six texts become five.
    Grid.S.Merging.MergeCols(TRealCol(1), TRealCol(2), "-");
    EXPECT_EQ(Grid.Rows[1].Texts, (Texts{"f", "x-1", "", "", ""}));
    EXPECT_EQ(Grid.Rows[0].Texts[1], "a-a");
}

}  // namespace
}  // namespace skelda::grid::testing
