// The left button's release on the fake grid: what it ends, what it fires and when a header
// click sorts. Cells are 64 x 20 pixels with a one-pixel line after each: column C starts at
// 65 * C, row R at 21 * R.

#include "grid/editing/mouse/TMouseRelease.h"
#include "tests/grid/editing/mouse/FakeReleaseGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Entries = std::vector<std::string>;

// Fixture with a fake grid, a mouse state and the release handler built on both. W is initialized
// from G and S, so both must stay declared above it: members are initialized in declaration order.
class MouseReleaseTest : public ::testing::Test {
protected:
    FakeReleaseGrid G{5, 6};
    TMouseState S;
    TMouseRelease W{G, S};

    // Sort glyphs are shown and row 0 is the sort row, so a click in the header row can sort
    // unless a test changes these.
    MouseReleaseTest()
    {
        G.Sort.SetShow(true);
        G.Sort.SetRow(0);
    }

    // A press and release at one point.
    void Click(int X, int Y)
    {
        // Pressing and releasing at the same point makes the handler see a click rather than a
        // drag from elsewhere.
        S.ClickPosX = X;
        S.ClickPosY = Y;
        Release(X, Y);
    }
    void Release(int X, int Y)
    {
        // The callback stands in for the inherited handler. It logs "Inherited" and returns false
        // when the test put "Inherited" in G.Frees, which tells LButtonUp that the grid is gone.
        W.LButtonUp(X, Y, [this] {
            G.Log.push_back("Inherited");
            return !G.Frees.count("Inherited");
        });
    }
    bool Has(const std::string& Entry) const { return G.Logged(Entry); }
    // Counts the log entries starting with Prefix. rfind(Prefix, 0) only matches at position 0,
    // and each match adds 1.
    int CountOf(const std::string& Prefix) const
    {
        int N = 0;
        for (const std::string& E : G.Log)
            N += E.rfind(Prefix, 0) == 0;
        return N;
    }
};

// ---- Header sort ----------------------------------------------------------------------------------

TEST_F(MouseReleaseTest, HeaderClicksSortAscendingDescendingThenRestore)
{
    G.Sort.SetUndoSort(true);
    // X 160 lies in column 2 (130..193) and Y 10 in row 0, so each click hits column 2's header.
    // InitSortXRef shows up only before the first sort of the three.
    Click(160, 10);
    Click(160, 10);
    Click(160, 10);
    EXPECT_EQ(G.Events(), (Entries{"Inherited", "FixedCellClick 2,0", "CanSort 2", "HideInplaceEdit", "InitSortXRef",
                                   "QSort asc 2", "ClickSort 2", "Inherited", "FixedCellClick 2,0", "CanSort 2",
                                   "HideInplaceEdit", "QSort desc 2", "ClickSort 2", "Inherited",
                                   "FixedCellClick 2,0", "CanSort 2", "HideInplaceEdit", "QUnSort", "ClickSort -1"}));
    // After the third click with UndoSort, no column counts as sorted.
    EXPECT_EQ(G.Sort.GetColumn(), -1);
    // Without UndoSort the third click sorts ascending again; another column starts ascending.
    G.Sort.SetUndoSort(false);
    Click(160, 10);
    Click(160, 10);
    // X 225 lies in column 3 (195..258).
    Click(225, 10);
    EXPECT_EQ(CountOf("QSort asc 2"), 2);
    EXPECT_TRUE(Has("QSort asc 3"));
}

TEST_F(MouseReleaseTest, HeaderClicksThatDoNotSort)
{
    // Each case changes one thing that should stop a header click in column 2 from sorting. X 132
    // and 192 lie just inside column 2's edges at 130 and 193.
    struct Case {
        const char* Name;
        void (*Arrange)(FakeReleaseGrid&, TMouseState&);
        int X, Y, PressY;
    };
    const Case Cases[] = {
        {"near the left edge", [](FakeReleaseGrid& G, TMouseState&) { G.Opts.Include(plat::goColSizing); }, 132, 10, 10},
        {"near the right edge", [](FakeReleaseGrid& G, TMouseState&) { G.Opts.Include(plat::goColSizing); }, 192, 10, 10},
        {"two rows", [](FakeReleaseGrid& G, TMouseState&) { G.Heights.resize(2); }, 160, 10, 10},
        {"after a double-click fit", [](FakeReleaseGrid&, TMouseState& S) { S.DblClk = true; }, 160, 10, 10},
        {"on the filter glyph", [](FakeReleaseGrid& G, TMouseState&) { G.FilterColumns = {2}; }, 186, 10, 10},
        {"pressed in another row", [](FakeReleaseGrid&, TMouseState&) {}, 160, 10, 30},
        {"sort glyphs hidden", [](FakeReleaseGrid& G, TMouseState&) { G.Sort.SetShow(false); }, 160, 10, 10},
        {"on a check box", [](FakeReleaseGrid& G, TMouseState&) { G.CheckBoxes[{2, 0}] = false; }, 160, 10, 10},
        {"after sizing a fixed column",
         [](FakeReleaseGrid&, TMouseState& S) {
             // State left over from sizing column 0.
             S.SizingFixed = true;
             S.SizingFixedCol = TShownCol(0);
         },
         160, 10, 10},
        {"after an enhanced move",
         [](FakeReleaseGrid& G, TMouseState& S) {
             // Leftovers of a column move by drag.
             G.EnhMove = true;
             G.Cursor = plat::crDrag;
             G.State = plat::gsColMoving;
             S.MoveCol = TShownCol(3);
         },
         160, 10, 10},
    };
    // Each case gets a fresh grid and state, so no arrangement leaks into the next case.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeReleaseGrid Grid(5, 6);
        Grid.Sort.SetShow(true);
        TMouseState State;
        C.Arrange(Grid, State);
        State.ClickPosX = C.X;
        // PressY 30 falls in row 1 (21..40), so the press was not in the header row that is
        // released on.
        State.ClickPosY = C.PressY;
        // The inherited handler reports the grid as alive, so only the case's arrangement can stop
        // the sort.
        TMouseRelease(Grid, State).LButtonUp(C.X, C.Y, [] { return true; });
        EXPECT_EQ(Grid.Sort.GetColumn(), -1);
        EXPECT_FALSE(Grid.Logged("ClickSort 2"));
        // DblClk is cleared whether or not the click sorted.
        EXPECT_FALSE(State.DblClk);
    }
}

TEST_F(MouseReleaseTest, RefusedOrIgnoredColumnRepaintsItsHeader)
{
    for (bool Ignored : {false, true}) {
        G.Log.clear();
        // The first pass refuses the sort through CanSort. The second marks column 2 as ignored.
        G.Refuse = Ignored ? std::set<std::string>{} : std::set<std::string>{"CanSort"};
        G.IgnoredColumns = Ignored ? std::set<int>{2} : std::set<int>{};
        Click(160, 10);
        // In both passes the header cell is repainted and no sort runs.
        EXPECT_TRUE(Has("InvalidateCell 2,0"));
        EXPECT_EQ(CountOf("QSort"), 0);
    }
}

TEST_F(MouseReleaseTest, IndexSortKeepsOtherColumnsOnlyWithTheKey)
{
    // With index sort shown, the sort keys are logged as u or d followed by the column, in the
    // order the list holds them.
    G.Sort.SetIndexShow(true);
    Click(160, 10);  // column 2 alone
    Click(160, 10);  // flipped
    Click(225, 10);  // column 3 replaces it
    // While Shift is down, a click adds its column to the list or flips it, instead of replacing
    // the list.
    G.Shift = {plat::VK_SHIFT};
    Click(160, 10);  // column 2 joins
    Click(225, 10);  // column 3 flips
    EXPECT_TRUE(Has("QSortIndexed u2"));
    EXPECT_TRUE(Has("QSortIndexed d2"));
    EXPECT_TRUE(Has("QSortIndexed u3"));
    EXPECT_TRUE(Has("QSortIndexed u3;u2"));
    EXPECT_TRUE(Has("QSortIndexed d3;u2"));
    EXPECT_EQ(G.Sort.GetColumn(), 3);
    // ikCtrl: Shift no longer keeps the list.
    G.Sort.SetIndexSortKey(ikCtrl);
    Click(160, 10);
    EXPECT_EQ(G.Indexes.SaveToString(), "u2");
}

TEST_F(MouseReleaseTest, SortInGroupsMergedColumnsAndNodes)
{
    // Column merging and two nodes make the sort split the merged cells first, sort by group, and
    // merge again before ClickSort fires.
    G.Sort.SetAutoColumnMerge(true);
    G.Nodes = 2;
    Click(160, 10);
    const Entries E = G.Events();
    const Entries Tail(E.end() - 4, E.end());
    EXPECT_EQ(Tail, (Entries{"SplitAllColumnCells", "QSortGroup", "ReapplyMergedColumns", "ClickSort 2"}));
}

// The header click closes the editor and the sort tells the owner of the current row: a grid freed
// at either is left there, with the lock and the left column as the sort left them.
TEST_F(MouseReleaseTest, AGridFreedOnTheSortsWayEndsTheHeaderClick)
{
    // For each point where the grid can be freed, the handler must log nothing after it. The
    // second loop repeats this with the horizontal-scroll lock and row select.
    for (const bool KeptScroll : {false, true})
        for (const std::string FreedIn : {"HideInplaceEdit", "QSort"}) {
            SCOPED_TRACE(FreedIn + (KeptScroll ? ", the scroll kept" : ""));
            FakeReleaseGrid Grid{5, 6};
            Grid.Sort.SetShow(true);
            Grid.Sort.SetRow(0);
            if (KeptScroll) {
                Grid.Nav.SetKeepHorizScroll(true);
                Grid.Opts.Include(plat::goRowSelect);
            }
            Grid.Frees = {FreedIn};
            TMouseState State;
            State.ClickPosX = 160;
            State.ClickPosY = 10;
            TMouseRelease(Grid, State).LButtonUp(160, 10, [] { return true; });
            ASSERT_FALSE(Grid.Log.empty());
            // The last log entry must start with FreedIn, so nothing ran after the free.
            EXPECT_EQ(Grid.Log.back().rfind(FreedIn, 0), 0u) << ::testing::PrintToString(Grid.Log);
        }
}

TEST_F(MouseReleaseTest, SortLockGivesBackLeftColAndUpdatesAlsoWhenTheSortRaises)
{
    // The scroll lock together with row select makes the sort keep the left column. It starts at 2
    // here.
    G.Nav.SetKeepHorizScroll(true);
    G.Opts.Include(plat::goRowSelect);
    G.TopLeft.X = 2;
    G.SortRaises = true;
    // The sort throws, but the lock is still undone: both update calls are logged and the left
    // column is back at 2.
    EXPECT_THROW(Click(160, 10), std::runtime_error);
    EXPECT_TRUE(Has("BeginUpdate"));
    EXPECT_TRUE(Has("EndUpdate"));
    EXPECT_EQ(G.LeftCol().Index(), 2);
}

// ---- Held buttons, fixed sizing, moves, the grip ---------------------------------------------------

TEST_F(MouseReleaseTest, HeldButtonFiresOnlyWhenReleasedInsideOrFixed)
{
    // The pushed cell button is released either inside or outside its rectangle.
    struct Case {
        const char* Name;
        plat::TPoint Pushed;
        int X, Y;
        Entries Expected;
    };
    // Button of (2,3) at 140..160 x 66..80; (2,0) in the header likewise.
    const Case Cases[] = {
        {"inside", {2, 3}, 150, 70, {"ReleaseCapture", "Raise 2,3", "ButtonClick 2,3"}},
        {"outside", {2, 3}, 133, 70, {"ReleaseCapture", "Raise 2,3", "Inherited"}},
        {"outside, fixed row", {2, 0}, 133, 10, {"ReleaseCapture", "Raise 2,0", "ButtonClick 2,0", "Inherited"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        G.Log.clear();
        G.Opts.Include(plat::goEditing);
        // Each rectangle is left, top, right, bottom. X 150 and Y 70 fall in (2,3)'s button, and X
        // 133 falls left of both buttons.
        G.Buttons = {{{2, 3}, {140, 66, 160, 80}}, {{2, 0}, {140, 3, 160, 17}}};
        S.PushedCellButton = TShownCell{TShownCol(C.Pushed.X), TShownRow(C.Pushed.Y)};
        S.ClickPosX = C.X;
        S.ClickPosY = C.Y;
        Release(C.X, C.Y);
        Entries Head = G.Events();
        // Only the first events are compared, as many as the case expects.
        Head.resize(std::min(Head.size(), C.Expected.size()));
        EXPECT_EQ(Head, C.Expected);
        // Every release clears the pushed button.
        EXPECT_FALSE(S.PushedCellButton);
    }
}

TEST_F(MouseReleaseTest, HeldExpandGlyphTogglesWhenReleasedOnIt)
{
    // The expand glyph of (1,2) spans 70..80 by 45..55.
    G.Expands[{1, 2}] = {70, 45, 80, 55};
    const TShownCell Glyph{TShownCol(1), TShownRow(2)};
    S.PushedCellButton = Glyph;
    G.Opts.Include(plat::goEditing);
    // A release on the glyph toggles it, and the inherited handler is not called.
    Release(75, 50);
    EXPECT_TRUE(Has("ExpandClick 1,2"));
    EXPECT_FALSE(Has("Inherited"));
    S.PushedCellButton = Glyph;
    G.Log.clear();
    // X 100 is outside the glyph, so no toggle happens.
    Release(100, 50);
    EXPECT_FALSE(Has("ExpandClick 1,2"));
}

TEST_F(MouseReleaseTest, FixedColumnSizingEndsAtTheReleasePoint)
{
    // Columns 0 and 1 are fixed, so both can be sized.
    G.Fixed = {2, 1};
    struct Case {
        int Col, X;
        int Width;
        bool Events;
    };
    // Column 1 starts at 65: its width is X - 65, and a release at or left of 66 keeps it.
    const Case Cases[] = {{0, 40, 40, true}, {1, 100, 35, true}, {1, 66, 64, false}, {1, 20, 64, false}, {0, 0, 64, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.X);
        G.Widths = {64, 64, 64, 64, 64};
        G.Log.clear();
        S.SizingFixed = true;
        S.SizingFixedCol = TShownCol(C.Col);
        Release(C.X, 10);
        // A width that was kept fires no EndColumnSize.
        EXPECT_EQ(G.Widths[C.Col], C.Width);
        EXPECT_EQ(Has("EndColumnSize " + std::to_string(C.Col)), C.Events);
        EXPECT_FALSE(S.SizingFixed);
    }
    // OnUpdateColumnSize has the last word.
    G.UpdatedWidth = 50;
    S.SizingFixed = true;
    S.SizingFixedCol = TShownCol(0);
    Release(30, 10);
    EXPECT_EQ(G.Widths[0], 50);
}

TEST_F(MouseReleaseTest, FixedRowSizingEndsAtTheReleasePoint)
{
    S.SizingFixedR = true;
    S.SizingFixedRow = TShownRow(0);
    Release(100, 30);
    // Row 0 starts at 0, so releasing at Y 30 makes it 30 pixels high.
    EXPECT_EQ(G.Heights[0], 30);
    EXPECT_TRUE(Has("EndRowSize 0"));
    S.SizingFixedR = true;
    // A release at Y 1 is too low to size the row, and the height stays 30.
    Release(100, 1);
    EXPECT_EQ(G.Heights[0], 30);
}

TEST_F(MouseReleaseTest, EnhancedMoveDropsTheLineUnlessNoDrop)
{
    struct Case {
        plat::TCursor Cursor;
        plat::TGridState State;
        int X, Y;
        const char* Moved;
    };
    const Case Cases[] = {{plat::crDrag, plat::gsColMoving, 290, 50, "MoveColumn 1,4"},
                          {plat::crDrag, plat::gsRowMoving, 30, 110, "MoveRow 1,5"},
                          {plat::crNoDrop, plat::gsColMoving, 290, 50, nullptr}};
    for (const Case& C : Cases) {
        G.Log.clear();
        G.EnhMove = true;
        G.Cursor = C.Cursor;
        G.State = C.State;
        S.MoveCol = TShownCol(1);
        S.MoveRow = TShownRow(1);
        Release(C.X, C.Y);
        EXPECT_EQ(CountOf("Move"), C.Moved ? 1 : 0);
        if (C.Moved) {
            EXPECT_TRUE(Has(C.Moved));
        }
        // Whether or not anything moved, the move ends and cursor and state are reset.
        EXPECT_TRUE(Has("EndBlockFocus"));
        EXPECT_EQ(G.Cursor, plat::crDefault);
        EXPECT_EQ(G.State, plat::gsNormal);
    }
}

TEST_F(MouseReleaseTest, GripReleasePastesTheHeldBlockBetweenItsEvents)
{
    S.MouseResize = true;
    Release(150, 70);
    const Entries E = G.Events();
    // Entry 0 comes before the grip events. The held block is pasted between SelectionResize and
    // SelectionResized.
    EXPECT_EQ(Entries(E.begin() + 1, E.begin() + 4), (Entries{"SelectionResize", "PasteGripBlock", "SelectionResized"}));
    EXPECT_FALSE(S.MouseResize);
}

TEST_F(MouseReleaseTest, CellObjectsReportTheirStateOnRelease)
{
    G.CheckBoxes[{2, 3}] = true;
    G.RadioGroups[{3, 3}] = 2;
    // (150, 70) is cell 2,3 and (210, 70) is cell 3,3.
    Release(150, 70);
    Release(210, 70);
    EXPECT_TRUE(Has("CheckBoxMouseUp 2,3 on"));
    EXPECT_TRUE(Has("RadioMouseUp 3,3 2"));
}

// An event that frees the grid ends the handler before anything else touches it.
TEST_F(MouseReleaseTest, FreedGridStopsTheRelease)
{
    struct Case {
        const char* Frees;
        const char* NeverAfter;
    };
    const Case Cases[] = {{"EndColumnSize", "UpdateColumnSize 0"}, {"OnClick", "Inherited"},
                          {"Inherited", "FixedCellClick 0,0"},  {"FixedCellClick", "CanSort 0"},
                          {"SelectionResize", "PasteGripBlock"},   {"CanSort", "QSort asc 0"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Frees);
        FakeReleaseGrid Grid(5, 6);
        Grid.Sort.SetShow(true);
        Grid.OnClickAssigned = true;
        Grid.Frees = {C.Frees};
        TMouseState State;
        // Every flag is set and (40, 10) is cell 0,0 in the header, so each stage of the release
        // is reached unless an earlier one frees the grid.
        State.DoOnClick = true;
        State.SizingFixed = true;
        State.SizingFixedCol = TShownCol(0);
        State.MouseResize = true;
        State.ClickPosX = 40;
        State.ClickPosY = 10;
        TMouseRelease(Grid, State).LButtonUp(40, 10, [&Grid] {
            Grid.Log.push_back("Inherited");
            return !Grid.Frees.count("Inherited");
        });
        // Each NeverAfter entry would be logged by the stage right after the free.
        EXPECT_FALSE(Grid.Logged(C.NeverAfter));
    }
}

// ---- Disjunct rows and columns ----------------------------------------------------------------------

TEST_F(MouseReleaseTest, DisjunctLinesTakeTheSelectionAndDropADeselectedLine)
{
    G.Actions.SetDisjunctRowSelect(true);
    G.Actions.SetDisjunctColSelect(true);
    // Row 3 and column 2 are already selected, and (150, 70) is cell 2,3, so the release hits
    // both.
    G.RowFlags = {3};
    G.ColFlags = {2};
    S.DeselectState = true;
    Release(150, 70);
    EXPECT_TRUE(Has("SelectionToRowSelect"));
    EXPECT_TRUE(Has("RowSelect 3=0"));
    EXPECT_TRUE(Has("SelectionToColSelect"));
    EXPECT_FALSE(Has("ColSelect 2=0"));  // the row's release used the deselect up
    // The release consumes the deselect state.
    EXPECT_FALSE(S.DeselectState);
}

TEST_F(MouseReleaseTest, ExpandedGroupSelectsItsChildren)
{
    G.GroupAutoSelect = true;
    // (150, 50) is cell 2,2.
    G.NodeRows[2] = {false, 3};
    Release(150, 50);
    // The selection runs from column 1 to 4 and from row 2 to 4, taking in the group's rows below
    // it.
    EXPECT_TRUE(Has("Selection 1,2-4,4"));
    G.Actions.SetDisjunctRowSelect(true);
    Release(150, 50);
    // With disjunct rows, the group's rows below are selected one by one instead.
    EXPECT_TRUE(Has("RowSelect 3=1"));
    EXPECT_TRUE(Has("RowSelect 4=1"));
}

TEST_F(MouseReleaseTest, DragSourceClickSelectsTheCellOrFlipsItsRow)
{
    S.SelectionClick = true;
    Release(150, 70);
    // Without disjunct rows, the release selects just the clicked cell.
    EXPECT_TRUE(Has("Selection 2,3-2,3"));
    G.Actions.SetDisjunctRowSelect(true);
    G.DropSource = true;
    G.Shift = {plat::VK_CONTROL};
    S.SelectionClick = true;
    G.Log.clear();
    Release(150, 70);
    // With disjunct rows, a drop source and Ctrl held, the release flips row 3 and fires the
    // mouse-up. Nothing else is logged.
    EXPECT_EQ(G.Events(), (Entries{"RowSelect 3=1", "FireMouseUp 2,3"}));
}

}  // namespace
}  // namespace skelda::grid::testing
