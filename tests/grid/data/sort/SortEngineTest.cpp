/*
 * Drives TGridSort over TFakeSortGrid and checks everything a pass leaves behind: row order, the
 * marks, heights and objects carried with rows, the cross-reference, the current and top rows, the
 * log of grid events, and that no scratch row or update block stays open. Most tests use the
 * fixture's five-row grid, sorted by column 1. A few build their own grid, and each points the
 * grid's Sort pointer back at its sorter before sorting. Failures are checked by the message of
 * the thrown plat::Exception.
 */
#include "grid/data/sort/TGridSort.h"

#include "FakeSortGrid.h"

#include <gtest/gtest.h>

#include <functional>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

const TRealCol Col0{0};
const TRealCol Col1{1};
const TRealCol Col2{2};

// Passes only if Action throws a plat::Exception with exactly this message. Returning normally is
// a failure, and an exception of any other type escapes to the test.
void ExpectMessage(const std::function<void()>& Action, const std::string& Message)
{
    try {
        Action();
        ADD_FAILURE() << "no exception, expected " << Message;
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), Message);
    }
}

// Three columns, one fixed row and column, five normal rows sorted by column 1: row r holds
// "k<r>" in column 0, the key in column 1 and "v<r>" in column 2.
class SortEngineTest : public ::testing::Test {
protected:
    // G.Sort points back at the sorter, so sorts started through the grid reach this engine.
    SortEngineTest()
    {
        G.Sort = &Sort;
        G.SetColumn(0, {"k1", "k2", "k3", "k4", "k5"});
        G.SetColumn(1, {"d", "b", "e", "a", "c"});
        G.SetColumn(2, {"v1", "v2", "v3", "v4", "v5"});
        G.Settings.SetColumn(1);
    }

    // Nothing of a sort is left in the grid: no scratch row, no update block.
    void ExpectFrameClosed()
    {
        EXPECT_EQ(G.RowCount(), Rows);
        EXPECT_EQ(G.UpdateDepth, 0);
        // The three rows just past the end, where the scratch rows were opened, must hold no text
        // and no object. This catches a sort that left them dirty even after the row count came
        // back.
        for (int R = G.RowCount(); R < G.RowCount() + 3; ++R)
            for (int C = 0; C < G.TotalColCount(); ++C) {
                EXPECT_EQ(G.Store.GetText(C, R), "") << C << "," << R;
                EXPECT_EQ(G.Store.GetObject(C, R), nullptr) << C << "," << R;
            }
    }

    // Rows counts the fixed row 0 as well, so the normal rows are 1 .. 5.
    const int Rows = 6;
    TFakeSortGrid G{3, Rows};
    TGridSort Sort{G};
};

TEST_F(SortEngineTest, WholeRowsMoveWithTheirObjectsHeightsAndMarks)
{
    // Ascending by column 1, d,b,e,a,c becomes a,b,c,d,e: row 4 goes to 1, row 2 stays, row 5 goes
    // to 3, row 1 to 4 and row 3 to 5. Each mark set below must travel the same way.
    G.Cell(2, 4).Checked = true;  // row "a"
    G.SetRowHeight(TShownRow(4), 40);
    G.Modified = {0, 0, 0, 0, 1};
    G.Disabled = {0, 0, 0, 1};  // row "e"
    G.Disjunct = true;
    G.MoveRow = true;
    G.Selected = {0, 1};  // row "d"
    Sort.QSort();
    EXPECT_EQ(G.Column(1), (Texts{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(G.Column(2), (Texts{"v4", "v2", "v5", "v1", "v3"}));
    EXPECT_TRUE(G.CellChecked(Col2, TShownRow(1)));
    EXPECT_EQ(G.RowHeight(TShownRow(1)), 40);
    EXPECT_EQ(G.RowHeight(TShownRow(4)), 20);
    EXPECT_TRUE(TFakeSortGrid::Flag(G.Modified, 1));
    EXPECT_FALSE(TFakeSortGrid::Flag(G.Modified, 4));
    EXPECT_TRUE(TFakeSortGrid::Flag(G.Disabled, 5));
    EXPECT_FALSE(TFakeSortGrid::Flag(G.Disabled, 3));
    EXPECT_TRUE(TFakeSortGrid::Flag(G.Selected, 4));
    EXPECT_FALSE(TFakeSortGrid::Flag(G.Selected, 1));
    // The cross-reference tells where each row came from.
    EXPECT_EQ(G.XRef.GetStrValue(), "0,4,2,5,1,3");
    EXPECT_EQ(G.Reorders, 1);
    ExpectFrameClosed();
}

// The selection follows its rows only when asked to (MoveRowOnSort); the marks are the rows'
// own and always follow.
TEST_F(SortEngineTest, SelectionFlagsStayWithTheirPlacesUnlessAskedToFollow)
{
    // Row 4's Modified flag follows "a" to row 1. The selection flag on row 1 stays where it is,
    // because MoveRow is off.
    G.Modified = {0, 0, 0, 0, 1};
    G.Selected = {0, 1};
    G.Disjunct = true;  // without MoveRowOnSort
    Sort.QSort();
    EXPECT_TRUE(TFakeSortGrid::Flag(G.Modified, 1));
    EXPECT_FALSE(TFakeSortGrid::Flag(G.Modified, 4));
    EXPECT_TRUE(TFakeSortGrid::Flag(G.Selected, 1));
}

TEST_F(SortEngineTest, NothingIsSortedWithoutAColumnInTheGrid)
{
    // Columns -1, 3 and 99 lie outside a grid of columns 0 .. 2, so each of the three unkeyed
    // entry points must return without touching a row.
    for (const int Column : {-1, 3, 99}) {
        G.Settings.SetColumn(Column);
        Sort.QSort();
        Sort.QSortGroup();
        Sort.QuickSort(TRealCol(Column), TShownRow(1), TShownRow(5));
    }
    // Both indexed columns lie outside the grid too, so the indexed sort finds nothing to sort by
    // and no update is counted.
    G.Indexes.LoadFromString("u3;d7");
    Sort.QSortIndexed();
    EXPECT_EQ(G.Column(1), (Texts{"d", "b", "e", "a", "c"}));
    EXPECT_EQ(G.Updates, 0);
    EXPECT_EQ(Sort.Counters().Compares, 0);
}

TEST_F(SortEngineTest, AGridOfFixedRowsOnlyStaysAsItIs)
{
    // With all six rows fixed there is no normal row: Column(1) is empty and no comparison is
    // made.
    G.Fixed.Y = Rows;
    Sort.QSort();
    EXPECT_EQ(Sort.Counters().Compares, 0);
    EXPECT_EQ(G.Column(1), Texts{});
    ExpectFrameClosed();
}

TEST_F(SortEngineTest, DescendingSortsAndFixedFootersStayBelow)
{
    // The last row becomes a fixed footer. Only rows 1 .. 4 (d,b,e,a) are sorted, descending to
    // e,d,b,a, and row 5 keeps "c".
    G.Footers = 1;
    G.Settings.SetDirection(sdDescending);
    Sort.QSort();
    EXPECT_EQ(G.Column(1), (Texts{"e", "d", "b", "a"}));
    EXPECT_EQ(G.Store.GetText(1, 5), "c");
    EXPECT_EQ(Sort.Counters().SortDir, -1);
    ExpectFrameClosed();
}

TEST_F(SortEngineTest, RowsThatCompareEqualAreNeverExchangedByTheColumnPass)
{
    // Every key is equal, so the column pass finds each pair equal and exchanges nothing; column 0
    // keeps k1 .. k5.
    G.SetColumn(1, {"x", "x", "x", "x", "x"});
    G.Settings.SetFull(false);
    Sort.QSort();
    EXPECT_EQ(Sort.Counters().Swaps, 0);
    EXPECT_EQ(G.Column(0), (Texts{"k1", "k2", "k3", "k4", "k5"}));
}

TEST_F(SortEngineTest, SingleColumnMovesTheStoredTextsOfTheSortColumnOnly)
{
    // Only column 1's texts and its cells' marks move: the check on "a" at row 4 lands on row 1,
    // while columns 0 and 2 keep their rows. The OnDisplay handler adds the same prefix to every
    // value.
    G.Settings.SetSingleColumn(true);
    G.Cell(1, 4).Checked = true;
    G.OnDisplay = [](TRealCol, TShownRow, std::string& Value) { Value = "shown " + Value; };
    Sort.QSort();
    EXPECT_EQ(G.Column(1), (Texts{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(G.CellChecked(Col1, TShownRow(1)));
    EXPECT_EQ(G.Column(0), (Texts{"k1", "k2", "k3", "k4", "k5"}));
    EXPECT_EQ(G.Column(2), (Texts{"v1", "v2", "v3", "v4", "v5"}));
}

TEST_F(SortEngineTest, NormalCellsOnlyKeepsTheFirstColumnInPlace)
{
    // Column 0 is the fixed column here, so it keeps its texts and the check at (0,1), while
    // columns 1 and 2 move.
    G.Settings.SetNormalCellsOnly(true);
    G.Cell(0, 1).Checked = true;
    Sort.QSort();
    EXPECT_EQ(G.Column(0), (Texts{"k1", "k2", "k3", "k4", "k5"}));
    EXPECT_TRUE(G.CellChecked(Col0, TShownRow(1)));
    EXPECT_EQ(G.Column(2), (Texts{"v4", "v2", "v5", "v1", "v3"}));
    // Worked example: with Fixed.X at 0, column 2 reads v4,v2,v5,v1,v3 beside k1 .. k5. Sorting it
    // to v1 .. v5 takes column 0 along as k4,k2,k5,k1,k3.
    G.Fixed.X = 0;
    G.Settings.SetColumn(2);
    Sort.QSort();
    EXPECT_EQ(G.Column(0), (Texts{"k4", "k2", "k5", "k1", "k3"}));  // without fixed columns it moves
}

TEST_F(SortEngineTest, TheCurrentRowFollowsItsDataOnlyWithMoveRowOnSort)
{
    // Without MoveRow the current row stays at 2: an unkeyed pass reports RowChanged for it and an
    // indexed pass does not. With MoveRow it moves to 4 through SetCurrentRow, except in the
    // unkeyed pass with Disjunct, which leaves it at 2 with no row event. Only unkeyed passes
    // repaint the search panel.
    const struct {
        bool Indexed;
        bool MoveRow;
        bool Disjunct;
        int Row;
        std::vector<std::string> Log;
    } Cases[] = {
        {false, false, false, 2, {"RowChanged 2 2", "RepaintFooterPanel", "RepaintSearchPanel"}},
        {false, true, false, 4, {"SetCurrentRow 4", "RepaintFooterPanel", "RepaintSearchPanel"}},
        {false, true, true, 2, {"RepaintFooterPanel", "RepaintSearchPanel"}},
        {true, true, true, 4, {"SetCurrentRow 4", "RepaintFooterPanel"}},
        {true, false, false, 2, {"RepaintFooterPanel"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Indexed) + std::to_string(C.MoveRow) + std::to_string(C.Disjunct));
        // Each case gets a fresh grid and sorter, so no log, row or setting carries over between
        // cases.
        TFakeSortGrid Grid(3, Rows);
        TGridSort Sorter(Grid);
        Grid.Sort = &Sorter;
        Grid.SetColumn(1, {"d", "b", "e", "a", "c"});
        Grid.Current.Y = 2;  // "b", which a descending sort takes to row 4
        Grid.Settings.SetColumn(1);
        Grid.Settings.SetDirection(sdDescending);
        // Only the indexed cases read this list. It sorts column 1 descending, like the settings.
        Grid.Indexes.LoadFromString("d1");
        Grid.MoveRow = C.MoveRow;
        Grid.Disjunct = C.Disjunct;
        if (C.Indexed)
            Sorter.QSortIndexed();
        else
            Sorter.QSort();
        EXPECT_EQ(Grid.CurrentRow(), TShownRow(C.Row));
        EXPECT_EQ(Grid.Log, C.Log);
    }
}

// An OnRowChanged that frees the grid ends the sort there: nothing is put back, repainted or
// unlocked on the freed grid.
TEST_F(SortEngineTest, AGridFreedAsTheOwnerHearsOfTheRowIsLeftAlone)
{
    G.Current.Y = 2;
    G.FreedByRowChanged = true;
    // The depth is read before sorting. The sort takes one update lock, and since the grid is
    // freed inside RowChanged, that lock is never released.
    const int Depth = G.UpdateDepth;
    Sort.QSort();
    ASSERT_FALSE(G.Log.empty());
    // RowChanged is the last logged event: no repaint or panel event follows on the freed grid.
    EXPECT_EQ(G.Log.back(), "RowChanged 2 2");
    EXPECT_EQ(G.UpdateDepth, Depth + 1) << "the sort's lock stays with the freed grid";
}

TEST_F(SortEngineTest, TopRowComesBackWithKeepScrollOnSort)
{
    // Each exchange scrolls the top row to 4. Without KeepScroll the sort leaves it there; with
    // KeepScroll the top row from before the sort, 1, comes back.
    G.OnSwap = [this](TShownRow, TShownRow) { G.TopLeft.Y = 4; };
    Sort.QSort();
    EXPECT_EQ(G.TopRow(), TShownRow(4));
    G.TopLeft.Y = 1;
    G.KeepScroll = true;
    G.Settings.SetDirection(sdDescending);
    Sort.QSort();
    EXPECT_EQ(G.TopRow(), TShownRow(1));
}

TEST_F(SortEngineTest, AFailingSortLeavesTheGridWhole)
{
    G.Settings.SetNormalCellsOnly(true);
    G.Current.Y = 3;
    G.MoveRow = true;
    int Swaps = 0;
    // The second exchange throws after scrolling, so the sort fails partway through, with rows
    // already moved.
    G.OnSwap = [&](TShownRow, TShownRow) {
        G.TopLeft.Y = 4;
        if (++Swaps == 2)
            throw plat::Exception("handler failed");
    };
    ExpectMessage([&] { Sort.QSort(); }, "handler failed");
    ExpectFrameClosed();
    // The current row, the top row and the fixed column are back as they were, and the reorder was
    // still reported once. Column 1 is only checked to be a permutation of its five keys, not for
    // any order.
    EXPECT_EQ(G.CurrentRow(), TShownRow(3));
    EXPECT_EQ(G.TopRow(), TShownRow(1));
    EXPECT_EQ(G.Column(0), (Texts{"k1", "k2", "k3", "k4", "k5"}));
    EXPECT_EQ(G.Reorders, 1);
    // Every row is still there, once.
    Texts Keys = G.Column(1);
    std::sort(Keys.begin(), Keys.end());
    EXPECT_EQ(Keys, (Texts{"a", "b", "c", "d", "e"}));
}

TEST_F(SortEngineTest, UnsortingRestoresTheOrderBeforeTheFirstSort)
{
    // Two sorts, by different columns and directions. Unsorting must go back past both, to the
    // order the fixture wrote, by further exchanges, and leave no lock or scratch row.
    Sort.QSort();
    G.Settings.SetColumn(2);
    G.Settings.SetDirection(sdDescending);
    Sort.QSort();
    const int Swaps = Sort.Counters().Swaps;
    Sort.QUnSort();
    EXPECT_EQ(G.Column(1), (Texts{"d", "b", "e", "a", "c"}));
    EXPECT_EQ(G.XRef.GetStrValue(), "0,1,2,3,4,5");
    EXPECT_GT(Sort.Counters().Swaps, Swaps);
    EXPECT_EQ(G.UpdateDepth, 0);
    EXPECT_EQ(G.ScratchOpen, 0);
}

// The cross-reference is the grid's own list and reports each write to whoever listens: a
// listener hears the two writes of every exchange, and listening moves no row differently, in
// keyed, cell-by-cell and single-column passes, unsorting and SortLine alike.
TEST_F(SortEngineTest, TheCrossReferenceIsTheSameWithAListenerWhoHearsEachExchange)
{
    // Each case runs on twin grids, one of them with a listener on XRef. Both grids must end with
    // the same cross-reference and column, and the listener must hear exactly two writes per
    // counted exchange.
    struct TCase {
        const char* Name;
        std::function<void(TFakeSortGrid&, TGridSort&)> Run;
    };
    const TCase cases[] = {
        {"keyed", [](TFakeSortGrid&, TGridSort& S) { S.QSort(); }},
        {"cell by cell", [](TFakeSortGrid& F, TGridSort& S) { F.CellByCell = true; S.QSort(); }},
        {"single column", [](TFakeSortGrid& F, TGridSort& S) { F.Settings.SetSingleColumn(true); S.QSort(); }},
        {"unsort",
         [](TFakeSortGrid& F, TGridSort& S) {
             S.QSort();
             F.Settings.SetColumn(2);
             F.Settings.SetDirection(sdDescending);
             S.QSort();
             S.QUnSort();
         }},
        {"sort line", [](TFakeSortGrid&, TGridSort& S) { S.SortLine(Col1, TShownRow(1), TShownRow(2)); }},
    };
    for (const TCase& c : cases) {
        TFakeSortGrid Quiet{3, Rows};
        TGridSort QuietSort{Quiet};
        TFakeSortGrid Heard{3, Rows};
        TGridSort HeardSort{Heard};
        for (TFakeSortGrid* F : {&Quiet, &Heard}) {
            F->SetColumn(0, {"k1", "k2", "k3", "k4", "k5"});
            F->SetColumn(1, {"d", "b", "e", "a", "c"});
            F->SetColumn(2, {"v1", "v2", "v3", "v4", "v5"});
            F->Settings.SetColumn(1);
        }
        Quiet.Sort = &QuietSort;
        Heard.Sort = &HeardSort;
        // Made before the listener comes: the reports counted are the exchanges' alone.
        QuietSort.InitSortXRef();
        HeardSort.InitSortXRef();
        int Reports = 0;
        Heard.XRef.OnChange = [&](plat::TObject*, int, int) { ++Reports; };
        c.Run(Quiet, QuietSort);
        c.Run(Heard, HeardSort);
        // Every case must exchange at least once, so a report count of zero cannot pass by
        // accident.
        EXPECT_GT(QuietSort.Counters().Swaps, 0) << c.Name;
        EXPECT_EQ(Heard.XRef.GetStrValue(), Quiet.XRef.GetStrValue()) << c.Name;
        EXPECT_EQ(Heard.Column(1), Quiet.Column(1)) << c.Name;
        EXPECT_EQ(Reports, 2 * HeardSort.Counters().Swaps) << c.Name;
    }
}

TEST_F(SortEngineTest, UnsortingAfterTheRowsChangedMovesNothing)
{
    Sort.QSort();
    // Dropping the last row removes "e", so the cross-reference no longer fits the rows. Unsorting
    // then moves nothing and resets the cross-reference to the identity for the five rows left.
    G.SetRowCount(5);  // a row went
    Sort.QUnSort();
    EXPECT_EQ(G.Column(1), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(G.XRef.GetStrValue(), "0,1,2,3,4");
}

TEST_F(SortEngineTest, IndexedSortsNeedIndexes)
{
    // Each indexed entry point refuses an empty index list with this message, before any update is
    // counted.
    ExpectMessage([&] { Sort.QSortIndexed(); }, "No indexes specified for indexed sort");
    ExpectMessage([&] { Sort.QSortGroupIndexed(); }, "No indexes specified for indexed sort");
    ExpectMessage([&] { Sort.QuickSortIndexed(TShownRow(1), TShownRow(5)); }, "No indexes specified for indexed sort");
    EXPECT_EQ(G.Updates, 0);
    G.Indexes.LoadFromString("u1");
    Sort.QSortIndexed();
    EXPECT_EQ(G.Column(1), (Texts{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(G.Indexes.SaveToString(), "u1");
    // A plain sort clears the index list.
    Sort.QSort();
    EXPECT_EQ(G.Indexes.Count(), 0);
}

TEST_F(SortEngineTest, GroupSortsOrderOnlyTheChildrenOfTheDeepestExpandedNodes)
{
    // Row 1: level-0 node over rows 1 .. 9, holding two level-1 nodes: rows 2 .. 5 (expanded)
    // and 6 .. 9 (contracted: its rows would be hidden, yet here they are the test's witness).
    TFakeSortGrid Grid(2, 10);
    TGridSort Sorter(Grid);
    Grid.Sort = &Sorter;
    // The expanded node at row 2 has children rows 3 .. 5 (c,a,b), which become a,b,c, and then
    // c,b,a under "d1". Rows 1 and 2 and the contracted node's rows 6 .. 9 (x,f,d,e) keep their
    // places. The level-0 node's direct children are nodes, and they are not reordered.
    Grid.SetColumn(1, {"z", "y", "c", "a", "b", "x", "f", "d", "e"});
    const auto Node = [&](int Row, int Level, int Span, bool Contracted) {
        TFakeCell& Cell = Grid.Cell(0, Row);
        Cell.NodeLevel = Level;
        Cell.NodeSpan = Span;
        Cell.Contracted = Contracted;
    };
    // Node data sits in column 0: the level, the span of rows counted from the node's own row, and
    // whether the node is contracted.
    Node(1, 0, 9, false);
    Node(2, 1, 4, false);
    Node(6, 1, 4, true);
    Grid.Settings.SetColumn(1);
    Sorter.QSortGroup();
    EXPECT_EQ(Grid.Column(1), (Texts{"z", "y", "a", "b", "c", "x", "f", "d", "e"}));
    Grid.Indexes.LoadFromString("d1");
    Sorter.QSortGroupIndexed();
    EXPECT_EQ(Grid.Column(1), (Texts{"z", "y", "c", "b", "a", "x", "f", "d", "e"}));
}

TEST_F(SortEngineTest, SortLineOrdersOnePair)
{
    G.Store.SetText(1, 2, "d");  // rows 1 and 2 tie in column 1; column 2 decides
    // This pass over rows 1 .. 5 is run only for the sort direction it leaves behind, which
    // SortLine compares in; the texts are rewritten afterwards.
    Sort.QuickSort(Col1, TShownRow(1), TShownRow(5));  // sets SortDir
    G.SetColumn(1, {"b", "b"});
    G.SetColumn(2, {"v2", "v1"});
    // Rows 1 and 2 tie on "b", and column 2 has v2 above v1, so the pair is exchanged and SortLine
    // returns true. A second call finds the pair in order and returns false.
    EXPECT_TRUE(Sort.SortLine(Col1, TShownRow(1), TShownRow(2)));
    EXPECT_EQ(G.Column(2)[0], "v1");
    EXPECT_FALSE(Sort.SortLine(Col1, TShownRow(1), TShownRow(2)));
    EXPECT_FALSE(Sort.SortLine(TRealCol(3), TShownRow(1), TShownRow(2)));  // outside the grid: nothing compared
    // Row 6 lies past the last row, 5.
    ExpectMessage([&] { Sort.SortLine(Col1, TShownRow(1), TShownRow(6)); }, "Invalid row accessed");
}

TEST_F(SortEngineTest, BarePassesSortARangeWithoutTheFrame)
{
    // Rows 2 .. 4 (b,e,a) become a,b,e. Rows 1 and 5 stay put, and the update counter stays at
    // zero because the bare pass runs without the frame.
    Sort.QuickSort(Col1, TShownRow(2), TShownRow(4));
    EXPECT_EQ(G.Column(1), (Texts{"d", "a", "b", "e", "c"}));
    EXPECT_EQ(G.Updates, 0);
    ExpectFrameClosed();
    // A range reaching row 6, or a row of -1, fails the row check.
    ExpectMessage([&] { Sort.QuickSort(Col1, TShownRow(0), TShownRow(6)); }, "Invalid row accessed");
    ExpectMessage([&] { Sort.SwapRows(TShownRow(-1), TShownRow(2)); }, "Invalid row accessed");
}

TEST_F(SortEngineTest, SortAndSortByColumnSetTheSettingsAndRunTheGridsSort)
{
    // Sort stores the column and direction in the settings ("d2") and sorts through the grid,
    // which logs QSort. Both calls here log it once each.
    Sort.Sort(Col2, sdDescending);
    EXPECT_EQ(G.Settings.SaveToString(), "d2");
    EXPECT_EQ(G.Column(2), (Texts{"v5", "v4", "v3", "v2", "v1"}));
    Sort.SortByColumn(Col1);
    EXPECT_EQ(G.Column(1), (Texts{"e", "d", "c", "b", "a"}));
    EXPECT_EQ(std::count(G.Log.begin(), G.Log.end(), "QSort"), 2);
    // With one row left only the fixed row remains, and SortByColumn then leaves the settings'
    // column at 1.
    G.SetRowCount(1);
    Sort.SortByColumn(Col0);
    EXPECT_EQ(G.Settings.GetColumn(), 1);
}

}  // namespace
}  // namespace skelda::grid::testing
