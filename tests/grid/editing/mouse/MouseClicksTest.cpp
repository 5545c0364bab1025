// The grid's MouseUp, the right button, the double click and the fixed-cell editors on the fake
// grid. Cells are 64 x 20 pixels with a one-pixel line after each: column C starts at 65 * C,
// row R at 21 * R.

#include "grid/editing/mouse/TMouseRelease.h"
#include "platform/core/TStringList.h"
#include "tests/grid/editing/mouse/FakeReleaseGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Entries = std::vector<std::string>;
using Listed = std::vector<std::pair<int, int>>;

// Drives TMouseRelease W over the fake grid G and the mouse state S it shares with the tests, then
// compares the grid's logged calls (G.Events, G.Log) with the expected order. Inherited() builds
// the callback the release methods call as their base handler: it logs "Inherited" and returns
// false when "Inherited" is named in G.Frees, which tells the worker the grid is gone. List resets
// the disjunct cell list to exactly the given cells. With 64 x 20 cells and one-pixel lines, the
// point 150,70 lies in column 2 (130..194) and row 3 (63..83), the cell most tests hit.
class MouseClicksTest : public ::testing::Test {
protected:
    FakeReleaseGrid G{5, 6};
    TMouseState S;
    TMouseRelease W{G, S};

    TMouseRelease::TInherited Inherited()
    {
        return [this] {
            G.Log.push_back("Inherited");
            return !G.Frees.count("Inherited");
        };
    }
    bool Has(const std::string& Entry) const { return G.Logged(Entry); }
    void List(std::initializer_list<std::pair<int, int>> Cells)
    {
        G.CellList.Clear();
        for (const auto& [C, R] : Cells)
            G.CellList.Add(TShownCol(C), TShownRow(R));
    }
};

// ---- Disjunct cells ---------------------------------------------------------------------------------

TEST_F(MouseClicksTest, DisjunctCellReleaseByModifier)
{
    G.Actions.SetDisjunctCellSelect(true);
    struct Case {
        const char* Name;
        std::set<int> Keys;
        Listed Expected;
    };
    // Listed before: (1,1) and (2,3); the release is on (2,3).
    const Case Cases[] = {
        {"neither", {}, {{2, 3}}},
        {"Shift adds", {plat::VK_SHIFT}, {{1, 1}, {2, 3}}},
        {"Ctrl toggles", {plat::VK_CONTROL}, {{1, 1}}},
    };
    // Each case resets the list to (1,1),(2,3) and the selection to the single cell 2,3 under the
    // release: with no modifier only that cell stays, Shift keeps the list without adding 2,3
    // twice, and Ctrl removes the listed 2,3. Every case still reaches the library release.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        List({{1, 1}, {2, 3}});
        G.Shift = C.Keys;
        G.Sel = {2, 3, 2, 3};
        W.MouseUp(plat::mbLeft, {}, 150, 70);
        EXPECT_EQ(G.ListedCells(), C.Expected);
        EXPECT_TRUE(Has("LibraryMouseUp"));
    }
    // A range selection lists each of its cells once.
    G.Shift = {};
    // The point 80,30 lies in cell 1,1, and the rectangle from 1,1 to 2,2 is listed row by row
    // with the column changing fastest.
    G.Sel = {1, 1, 2, 2};
    W.MouseUp(plat::mbLeft, {}, 80, 30);
    EXPECT_EQ(G.ListedCells(), (Listed{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

TEST_F(MouseClicksTest, RefusedDisjunctCellSkipsTheLibraryRelease)
{
    G.Actions.SetDisjunctCellSelect(true);
    // A refused SelectCell leaves the list untouched and also skips the library release, so the
    // ask for 2,3 is the only event.
    G.Refuse = {"SelectCell"};
    List({{1, 1}});
    W.MouseUp(plat::mbLeft, {}, 150, 70);
    EXPECT_EQ(G.ListedCells(), (Listed{{1, 1}}));
    EXPECT_EQ(G.Events(), (Entries{"SelectCell 2,3"}));
}

TEST_F(MouseClicksTest, MouseUpNotifiesBeforeAndAfterTheLibrary)
{
    W.MouseUp(plat::mbLeft, {}, 150, 70);
    EXPECT_EQ(G.Events(), (Entries{"SelectionChanged 1,1", "LibraryMouseUp"}));
    // The right button notifies only when it selects.
    G.Log.clear();
    W.MouseUp(plat::mbRight, {}, 150, 70);
    EXPECT_EQ(G.Events(), (Entries{"LibraryMouseUp"}));
    // While designing the release goes to the design-time panel.
    G.Log.clear();
    G.IsDesigning = true;
    W.MouseUp(plat::mbLeft, {}, 150, 70);
    EXPECT_EQ(G.Events(), (Entries{"LibraryMouseUp", "DesignHelperClick 150,70"}));
    G.IsDesigning = false;
    // A sizing drag released outside the grid only ends.
    G.Log.clear();
    // With five 65-pixel columns the grid ends at 325, so x 900 is outside: no event is logged and
    // the state returns to gsNormal.
    G.State = plat::gsColSizing;
    W.MouseUp(plat::mbLeft, {}, 900, 10);
    EXPECT_TRUE(G.Events().empty());
    EXPECT_EQ(G.State, plat::gsNormal);
}

TEST_F(MouseClicksTest, FilterGlyphOpensTheListOnceAndAnyOtherReleaseClosesIt)
{
    G.FilterColumns = {2};
    // Column 2's glyph: right of 178, above 19, left of 191.
    W.MouseUp(plat::mbLeft, {}, 185, 8);
    EXPECT_TRUE(Has("ShowFilterList 2"));
    EXPECT_EQ(S.FilterCol, 2);
    G.Log.clear();
    W.MouseUp(plat::mbLeft, {}, 185, 8);
    EXPECT_TRUE(Has("HideFilterList"));
    EXPECT_EQ(S.FilterCol, -1);
    G.Log.clear();
    W.MouseUp(plat::mbLeft, {}, 192, 8);
    EXPECT_FALSE(Has("ShowFilterList 2"));
}

// ---- The right button -----------------------------------------------------------------------------

TEST_F(MouseClicksTest, RightClickSelectsWhenAsked)
{
    struct Case {
        const char* Name;
        bool SelectOnRight;
        bool DisjunctCells;
        bool Selected;
        int X, Y;
        Entries Expected;
    };
    const Case Cases[] = {
        {"plain", false, false, false, 150, 70, {"Inherited", "RightClickCell 2,3"}},
        {"selects an unselected cell", true, false, false, 150, 70,
         {"Inherited", "MouseDown 150,70", "MouseUp 150,70", "MoveColRow 2,3", "RightClickCell 2,3"}},
        {"asks for a selected one", true, false, true, 150, 70,
         {"Inherited", "MouseDown 150,70", "MouseUp 150,70", "SelectCell 2,3", "RightClickCell 2,3"}},
        {"keeps a selected disjunct cell", true, true, true, 150, 70, {"Inherited", "RightClickCell 2,3"}},
        {"never a fixed cell", true, false, false, 150, 10, {"Inherited", "RightClickCell 2,0"}},
    };
    // RButtonDown calls Inherited first in every case. With SelectOnRight, an unselected cell is
    // taken by a simulated press and release and then MoveColRow, while a selected one is asked
    // for through SelectCell. A selected disjunct cell is left as it is, and y 10 lies in fixed
    // row 0, where nothing is selected.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        G.Log.clear();
        G.Actions.SetSelectOnRightClick(C.SelectOnRight);
        G.Actions.SetDisjunctCellSelect(C.DisjunctCells);
        G.SelectedSet = C.Selected ? std::set<std::pair<int, int>>{{2, 3}} : std::set<std::pair<int, int>>{};
        W.RButtonDown(C.X, C.Y, Inherited());
        EXPECT_EQ(G.Events(), C.Expected);
    }
}

TEST_F(MouseClicksTest, RightClickOnRowsKeepsThemForAPopupMenu)
{
    G.Actions.SetSelectOnRightClick(true);
    G.Actions.SetDisjunctRowSelect(true);
    // Rows 2 and 3 are picked and the click lands on row 3. With a popup menu both stay, without
    // one only the clicked row 3 remains, and Ctrl toggles row 3 off, leaving none.
    G.RowFlags = {2, 3};
    G.PopupMenu = true;
    W.RButtonDown(150, 70, Inherited());
    EXPECT_EQ(G.RowFlags, (std::set<int>{2, 3}));
    G.PopupMenu = false;
    W.RButtonDown(150, 70, Inherited());
    EXPECT_EQ(G.RowFlags, (std::set<int>{3}));
    G.Shift = {plat::VK_CONTROL};
    W.RButtonDown(150, 70, Inherited());
    EXPECT_TRUE(G.RowFlags.empty());
}

// The release moves the current cell, picks rows and drops a moved line, and the owner hears of
// each: a grid freed there is left at once.
TEST_F(MouseClicksTest, AGridFreedAsTheReleaseMovesPicksOrDropsIsLeftAlone)
{
    // Frees names the logged call during which the fake frees the grid; Prepare sets options so
    // that this call is reached, and Act performs the click or release.
    struct TCase {
        const char* Name;
        const char* Frees;
        std::function<void(FakeReleaseGrid&, TMouseState&)> Prepare;
        std::function<void(TMouseRelease&, const TMouseRelease::TInherited&)> Act;
    };
    const auto RightClick = [](TMouseRelease& W, const TMouseRelease::TInherited& Inherited) {
        W.RButtonDown(150, 70, Inherited);
    };
    const auto Release = [](int X, int Y) {
        return [X, Y](TMouseRelease& W, const TMouseRelease::TInherited& Inherited) { W.LButtonUp(X, Y, Inherited); };
    };
    const TCase Cases[] = {
        {"a right click selecting its cell", "MoveColRow",
         [](FakeReleaseGrid& G, TMouseState&) { G.Actions.SetSelectOnRightClick(true); }, RightClick},
        {"a right click picking its row", "RowSelect",
         [](FakeReleaseGrid& G, TMouseState&) {
             G.Actions.SetSelectOnRightClick(true);
             G.Actions.SetDisjunctRowSelect(true);
         },
         RightClick},
        {"a right click on a link to edit", "MoveColRow",
         [](FakeReleaseGrid& G, TMouseState&) {
             G.ShowURL = true;
             G.EditURL = true;
             G.URLCells = {{2, 3}};
         },
         RightClick},
        {"a release dropping a picked row", "RowSelect",
         [](FakeReleaseGrid& G, TMouseState& S) {
             G.Actions.SetDisjunctRowSelect(true);
             G.RowFlags = {3};
             S.DeselectState = true;
         },
         Release(150, 70)},
        {"a release ending a column's move", "MoveColumn",
         [](FakeReleaseGrid& G, TMouseState& S) {
             G.EnhMove = true;
             G.Cursor = plat::crDrag;
             G.State = plat::gsColMoving;
             S.MoveCol = TShownCol(1);
         },
         Release(290, 50)},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case uses a fresh grid and state, so options set by one case do not carry into the
        // next.
        FakeReleaseGrid Grid{5, 6};
        TMouseState State;
        TMouseRelease Worker{Grid, State};
        C.Prepare(Grid, State);
        Grid.Frees = {C.Frees};
        // This base handler never frees the grid, so only the call named in Frees can end the
        // handler.
        C.Act(Worker, [&Grid] {
            Grid.Log.push_back("Inherited");
            return true;
        });
        ASSERT_FALSE(Grid.Log.empty());
        // The last entry must begin with the freeing call's name (rfind at 0 tests a prefix, as
        // entries carry coordinates such as "MoveColRow 2,3"), so nothing ran after the grid was
        // freed.
        EXPECT_EQ(Grid.Log.back().rfind(C.Frees, 0), 0u) << ::testing::PrintToString(Grid.Log);
    }
}

TEST_F(MouseClicksTest, RightClickOnALinkEditsIt)
{
    G.ShowURL = true;
    G.EditURL = true;
    G.URLCells = {{2, 3}};
    W.RButtonDown(150, 70, Inherited());
    // The right-click notice comes first, and only then does the link cell become current and the
    // editor open.
    EXPECT_EQ(G.Events(), (Entries{"Inherited", "RightClickCell 2,3", "MoveColRow 2,3", "ShowEditor"}));
}

TEST_F(MouseClicksTest, RightReleaseOfAnEnhancedMoveIsSwallowed)
{
    G.EnhMove = true;
    G.Cursor = plat::crDrag;
    G.State = plat::gsColMoving;
    // The right release is swallowed while enhanced move, the drag cursor and the column-moving
    // state hold together; setting the state back to normal is enough to stop it.
    EXPECT_TRUE(W.SwallowRButtonUp());
    G.State = plat::gsNormal;
    EXPECT_FALSE(W.SwallowRButtonUp());
}

// ---- The double click ------------------------------------------------------------------------------

TEST_F(MouseClicksTest, DoubleClickOnAHeaderEdgeFitsTheColumnAndTheReleaseDoesNotSort)
{
    G.Opts.Include(plat::goColSizing);
    G.Actions.SetAutoSizeColOnDblClick(true);
    G.Sort.SetShow(true);
    struct Case {
        int X;
        const char* Sized;
    };
    // Column 2 spans 130..194: its left edge sizes column 1, its right edge column 2.
    for (const Case& C : {Case{131, "AutoSizeCol 1"}, Case{192, "AutoSizeCol 2"}}) {
        G.Log.clear();
        W.LButtonDblClk(C.X, 10, Inherited());
        // Dropping the 12 characters of "AutoSizeCol " leaves the column number, e.g. "1", for the
        // size notices that surround the fit.
        const std::string Col = std::string(C.Sized).substr(12);
        EXPECT_EQ(G.Events(), (Entries{"ColumnSize " + Col, C.Sized, "EndColumnSize " + Col, "Inherited"}));
        EXPECT_TRUE(S.DblClk);
        // The click position is set to the double-click point, as a press would leave it. The
        // release at 160,10 on column 2's header then neither sorts the column nor leaves DblClk
        // set.
        S.ClickPosX = C.X;
        S.ClickPosY = 10;
        W.LButtonUp(160, 10, Inherited());
        EXPECT_FALSE(G.Logged("ClickSort 2"));
        EXPECT_FALSE(S.DblClk);
    }
    G.Log.clear();
    // A refused ColumnSize prevents the fit.
    G.Refuse = {"ColumnSize"};
    W.LButtonDblClk(131, 10, Inherited());
    EXPECT_FALSE(Has("AutoSizeCol 1"));
}

TEST_F(MouseClicksTest, DoubleClickOnACell)
{
    W.LButtonDblClk(150, 70, Inherited());
    EXPECT_EQ(G.Events(), (Entries{"Inherited", "DblClickCell 2,3"}));
    // On a button nothing at all happens.
    G.Log.clear();
    // The button rectangle 140,66-160,80 contains the point 150,70, so the double click lands on
    // the button.
    G.Buttons[{2, 3}] = {140, 66, 160, 80};
    W.LButtonDblClk(150, 70, Inherited());
    EXPECT_TRUE(G.Events().empty());
}

TEST_F(MouseClicksTest, DoubleClickEditsUnderRangeSelectAndEdit)
{
    G.Actions.SetRangeSelectAndEdit(true);
    W.LButtonDblClk(150, 70, Inherited());
    // With RangeSelectAndEdit the double click is bracketed by ForceSel on and off. Editing is
    // switched on, and a press is simulated at 134,67, four pixels inside the top-left corner of
    // cell 2,3 (130,63).
    EXPECT_EQ(G.Events(), (Entries{"ForceSel on", "Inherited", "DblClickCell 2,3", "MouseDown 134,67", "ForceSel off"}));
    EXPECT_TRUE(G.Opts.Contains(plat::goEditing));
    // EditOnDblClickOnly opens the editor itself.
    G.Log.clear();
    G.Actions.SetEditOnDblClickOnly(true);
    W.LButtonDblClk(150, 70, Inherited());
    // With EditOnDblClickOnly the simulated press gives way to recording the old cell and showing
    // the in-place editor.
    EXPECT_EQ(G.Events(), (Entries{"ForceSel on", "Inherited", "DblClickCell 2,3", "OldCell 2,3", "ShowInplaceEdit",
                                   "ForceSel off"}));
}

// FForceSel never outlives the double click: not when the library raises, not on a button.
TEST_F(MouseClicksTest, ForceSelComesBackOnEveryWayOut)
{
    G.Actions.SetRangeSelectAndEdit(true);
    // The raising handler throws before it can log "Inherited", so only the ForceSel pair remains,
    // and the test shows that pair holds even when an exception leaves the handler.
    EXPECT_THROW(W.LButtonDblClk(150, 70, [] () -> bool { throw std::runtime_error("raised"); }),
                 std::runtime_error);
    EXPECT_EQ(G.Events(), (Entries{"ForceSel on", "ForceSel off"}));
    G.Log.clear();
    G.Buttons[{2, 3}] = {140, 66, 160, 80};
    W.LButtonDblClk(150, 70, Inherited());
    EXPECT_EQ(G.Events(), (Entries{"ForceSel on", "ForceSel off"}));
}

TEST_F(MouseClicksTest, DoubleClickOnAFixedCellOpensItsEditor)
{
    G.Actions.SetFixedRowsEdit(fceDblClick);
    W.LButtonDblClk(150, 10, Inherited());
    EXPECT_TRUE(Has("Open edit 2,0 at 131,1-193,19"));
    G.Log.clear();
    // The point 30,70 lies in fixed column cell 0,3, which fceDblClick on fixed rows does not
    // cover, so its editability is never asked.
    W.LButtonDblClk(30, 70, Inherited());
    EXPECT_FALSE(Has("CanEditCell 0,3"));
}

// ---- Fixed-cell editors ----------------------------------------------------------------------------

TEST_F(MouseClicksTest, FixedCellEditorByKind)
{
    G.Actions.FixedComboValues().Add("a");
    struct Case {
        const char* Name;
        int Col, Row;
        TGridFixedCellEditor ColsEditor, RowsEditor;
        int Pick;
        const char* Opened;
    };
    // Header row cells (row 0) follow RowsEditor and fixed column cells (column 0) follow
    // ColsEditor. The trailing "a" is the one combo value added above. A Pick of -1 leaves the
    // configured kind, while a real Pick from the owner replaces both the kind and the values ("x
    // y").
    const Case Cases[] = {
        {"row header edit", 2, 0, fceComboList, fceEdit, -1, "Open edit 2,0 at 131,1-193,19 a"},
        {"column edit", 0, 3, fceComboEdit, fceEdit, -1, "Open combo edit 0,3 at 0,63-63,81 a"},
        {"combo list", 2, 0, fceEdit, fceComboList, -1, "Open combo list 2,0 at 130,0-193,18 a"},
        {"OnFixedEdit picks", 2, 0, fceEdit, fceEdit, fceComboEdit, "Open combo edit 2,0 at 130,0-193,18 x y"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        G.Log.clear();
        G.Actions.SetFixedColsEditor(C.ColsEditor);
        G.Actions.SetFixedRowsEditor(C.RowsEditor);
        G.FixedEditPick = C.Pick;
        EXPECT_TRUE(W.EditFixedCell(TShownCol(C.Col), TShownRow(C.Row)));
        EXPECT_TRUE(Has(C.Opened));
        EXPECT_EQ(S.FixedCellEdit, (TShownCell{TShownCol(C.Col), TShownRow(C.Row)}));
    }
}

TEST_F(MouseClicksTest, FixedCellEditorRefused)
{
    // Whether CanEditCell or StopFixedCellEditors refuses, EditFixedCell still returns true, but
    // no FixedEdit is asked and no cell is recorded in S.FixedCellEdit.
    for (const char* Refusal : {"CanEditCell", "StopFixedCellEditors"}) {
        SCOPED_TRACE(Refusal);
        G.Log.clear();
        G.Refuse = {Refusal};
        EXPECT_TRUE(W.EditFixedCell(TShownCol(2), TShownRow(0)));
        EXPECT_FALSE(Has("FixedEdit 2,0"));
        EXPECT_FALSE(S.FixedCellEdit);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
