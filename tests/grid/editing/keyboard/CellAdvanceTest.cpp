/*
 * Drives TCellAdvance, the Tab and Enter cell walker, against FakeCellAdvanceGrid, which records
 * grid calls and events as text entries in its log. The fake can refuse, raise at or free the grid
 * at a named event. Each case builds a fresh 5 by 5 grid, applies settings through a setup
 * callback, sets the current cell and runs one TabNavigation or AdvanceToNextCell. The test then
 * compares the current cell, the row count, the log and the TKeyboardState the walk was given by
 * reference.
 */
#include "grid/editing/keyboard/TCellAdvance.h"

#include "tests/grid/editing/keyboard/FakeCellAdvanceGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeCellAdvanceGrid;

// Wraps plain column and row numbers in the shown-cell index types the walker takes.
TShownCell At(int ACol, int ARow)
{
    return {TShownCol(ACol), TShownRow(ARow)};
}

// Five columns and rows, one of each fixed: the normal cells are 1..4 x 1..4.
struct TWalkCase {
    const char* Name;
    std::function<void(FakeCellAdvanceGrid&)> Setup;
    // From is the starting cell as column X and row Y; To is where the current cell must end up.
    plat::TPoint From;
    plat::TPoint To;
    std::vector<std::string> Logged;    // entries the log must hold
    std::vector<std::string> Unlogged;  // entries it must not
    // The expected row count after the walk: 6 where a row is added or the setup adds a footer
    // row.
    int Rows = 5;
};

void ExpectWalk(FakeCellAdvanceGrid& G, const TWalkCase& C)
{
    EXPECT_EQ(G.CurrentCol().Index(), C.To.X);
    EXPECT_EQ(G.CurrentRow().Index(), C.To.Y);
    EXPECT_EQ(G.RowCount(), C.Rows);
    for (const std::string& E : C.Logged)
        EXPECT_TRUE(G.Logged(E)) << E;
    for (const std::string& E : C.Unlogged)
        EXPECT_FALSE(G.Logged(E)) << E;
}

void Editing(FakeCellAdvanceGrid& G)
{
    G.Opts.Include(plat::goEditing);
}

// Marks every column of ARow read-only, the fixed column 0 included.
void ReadOnlyRow(FakeCellAdvanceGrid& G, int ARow)
{
    for (int C = 0; C < G.ColCount(); ++C)
        G.ReadOnly.insert({C, ARow});
}

TEST(TabNavigation, WalksByTheSettings)
{
    // Logged and Unlogged show which events fired on the way. For example, PassTab appears only
    // when the walk wraps with TabToNextAtEnd and a parent.
    const TWalkCase Cases[] = {
        {"next cell", {}, {1, 1}, {2, 1}, {"Move 2,1"}, {"PassTab"}},
        {"last column: the first cell of the next row", {}, {4, 1}, {1, 2}, {}, {"RowChanging 1 to 2"}},
        {"only read-only cells to the right: the next row, the changing events told",
         [](auto& G) {
             Editing(G);
             G.ReadOnly = {{4, 1}};
         },
         {3, 1},
         {1, 2},
         {"RowChanging 1 to 2", "CellChanging 3,1 to 1,2", "ColChanging 3 to 1"},
         {}},
        {"the same refused by OnRowChanging: stays",
         [](auto& G) {
             // OnRowChanging refuses the step to row 2, so the walk stays at 3,1 and never moves
             // to 1,2.
             Editing(G);
             G.ReadOnly = {{4, 1}};
             G.Refuse.insert("RowChanging");
         },
         {3, 1},
         {3, 1},
         {},
         {"Move 1,2"}},
        {"last cell with AdvanceInsert: a new row, column FixedCols",
         [](auto& G) { G.Nav.SetAdvanceInsert(true); },
         {4, 4},
         {1, 5},
         {"CanAddRow", "AutoAddRow 5"},
         {"PassTab"},
         6},
        {"last cell, the floating footer showing: the row opens before it",
         [](auto& G) {
             // With the footer showing, the new row is inserted before it at index 4 instead of
             // being appended at 5.
             G.Nav.SetAdvanceInsert(true);
             G.FooterVisible = true;
         },
         {4, 4},
         {1, 4},
         {"InsertRowBeforeFooter", "AutoAddRow 4"},
         {},
         6},
        {"last cell, adding refused: the first row",
         [](auto& G) {
             // CanAddRow refuses, so the walk wraps to the first row through GotoFirstRow instead.
             G.Nav.SetAdvanceInsert(true);
             G.Refuse.insert("CanAddRow");
         },
         {4, 4},
         {1, 1},
         {"GotoFirstRow"},
         {"AutoAddRow 5"}},
        {"last cell with TabToNextAtEnd: wraps and tabs the parent",
         [](auto& G) {
             // TabToNextAtEnd takes precedence over AdvanceInsert: CanAddRow is never asked, the
             // walk wraps to 1,1 and the Tab is handed to the parent.
             G.Nav.SetAdvanceInsert(true);
             G.Nav.SetTabToNextAtEnd(true);
         },
         {4, 4},
         {1, 1},
         {"PassTab"},
         {"CanAddRow"}},
        {"TabToNextAtEnd without a parent hands no Tab on",
         [](auto& G) {
             // Without a parent the walk still wraps to 1,1, but no PassTab is logged.
             G.Nav.SetTabToNextAtEnd(true);
             G.Parent = false;
         },
         {4, 4},
         {1, 1},
         {},
         {"PassTab"}},
        {"read-only rows are skipped",
         [](auto& G) {
             Editing(G);
             ReadOnlyRow(G, 2);
             ReadOnlyRow(G, 3);
         },
         {4, 1},
         {1, 4},
         {},
         {}},
        {"only read-only cells right of the last row's cell: the first row, no new row",
         [](auto& G) {
             // Only read-only cells lie right of 2,4, yet the walk wraps to 1,1 without asking
             // CanAddRow, even with AdvanceInsert on.
             Editing(G);
             G.Nav.SetAdvanceInsert(true);
             G.ReadOnly = {{3, 4}, {4, 4}};
         },
         {2, 4},
         {1, 1},
         {},
         {"CanAddRow"}},
        {"Shift+Tab in the first cell: the last enterable cell of the last normal row",
         [](auto& G) {
             // Shift+Tab from 1,1 wraps backward past the footer row 5 to row 4, then past
             // read-only 4,4 to 3,4, and logs a Shift KeyDown.
             Editing(G);
             G.Heights.push_back(20);  // a footer row below row 4
             G.Footers = 1;
             G.ReadOnly = {{4, 4}};
         },
         {1, 1},
         {3, 4},
         {"KeyDown Shift"},
         {},
         6},
        {"Shift+Tab steps left over read-only cells",
         [](auto& G) {
             Editing(G);
             G.ReadOnly = {{2, 2}, {3, 2}};
         },
         {4, 2},
         {1, 2},
         {},
         {}},
        {"a merged block is stepped over whole",
         [](auto& G) {
             // The block at 2,1 reaches one column and one row further, so it covers 2,2 and 3,2
             // and Tab from 1,2 lands on 4,2.
             G.Blocks[{2, 1}] = {1, 1};
         },
         {1, 2},
         {4, 2},
         {},
         {}},
        {"top to bottom: down, then the top of the next column",
         [](auto& G) { G.Nav.SetTabAdvanceDirection(adTopBottom); },
         {1, 4},
         {2, 1},
         {"GotoFirstRow"},
         {}},
        {"top to bottom past a read-only top cell: the first row's rule only where the walk ends",
         [](auto& G) {
             // Top to bottom, 1,4 wraps to column 2. Because 2,1 is read-only the walk goes on to
             // 2,2, and only Move is logged, not GotoFirstRow.
             Editing(G);
             G.Nav.SetTabAdvanceDirection(adTopBottom);
             G.ReadOnly = {{2, 1}};
         },
         {1, 4},
         {2, 2},
         {"Move 2,2"},
         {"GotoFirstRow"}},
        {"AdvanceAutoEdit clicks the new cell without the owner's mouse events",
         [](auto& G) { G.Nav.SetAdvanceAutoEdit(true); },
         {1, 1},
         {2, 1},
         {"SilentClick 2,1"},
         {}},
        {"AlwaysEdit takes the focus", [](auto& G) { G.Nav.SetAlwaysEdit(true); }, {1, 1}, {2, 1}, {"FocusGrid"}, {}},
        {"OnKeyDown changing the key stops the step",
         [](auto& G) { G.OnKeyDown = [](unsigned& Key) { Key = 0; }; },
         {1, 1},
         {1, 1},
         {},
         {"Move 2,1"}},
        {"nothing enterable: stays where Tab was pressed",
         [](auto& G) {
             Editing(G);
             // Every row is read-only, the fixed row included.
             for (int R = 0; R < 5; ++R)
                 ReadOnlyRow(G, R);
         },
         {2, 2},
         {2, 2},
         {},
         {}},
        {"nothing enterable, AdvanceInsert: one row added, stays where Tab was pressed",
         [](auto& G) {
             Editing(G);
             G.Nav.SetAdvanceInsert(true);
             // Every normal column is read-only: one row is added, and when it still finds nothing
             // enterable the walk gives up without adding a second.
             G.ReadOnlyCols = {1, 2, 3, 4};
         },
         {4, 4},
         {4, 4},
         {"AutoAddRow 5"},
         {"AutoAddRow 6"},
         6},
    };
    for (const TWalkCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeCellAdvanceGrid G(5, 5);
        if (C.Setup)
            C.Setup(G);
        G.Current = {C.From.X, C.From.Y};
        // The direction comes from the case name: only names starting with "Shift+Tab" walk
        // backward, so renaming a case can flip its direction.
        const bool Backward = std::string(C.Name).rfind("Shift+Tab", 0) == 0;
        TKeyboardState State;
        TCellAdvance(G, State).TabNavigation(Backward);
        ExpectWalk(G, C);
        // After each completed walk TabStart is cleared and the forced selection is switched off
        // again.
        EXPECT_FALSE(State.TabStart);
        EXPECT_FALSE(G.ForceSel);
    }
}

// A TabStart equal to the current cell makes TabNavigation return without moving.
TEST(TabNavigation, ATabFromTheCellOfTheRunningStepDoesNothing)
{
    FakeCellAdvanceGrid G(5, 5);
    TKeyboardState State;
    State.TabStart = At(1, 1);
    TCellAdvance(G, State).TabNavigation(false);
    EXPECT_EQ(G.CurrentCol().Index(), 1);
    EXPECT_FALSE(G.Logged("Move 2,1"));
}

TEST(CellAdvance, AGridWithoutNormalCellsHasNowhereToGo)
{
    // The only row below the fixed one is the footer.
    FakeCellAdvanceGrid G(5, 2);
    G.Footers = 1;
    G.Nav.SetAdvanceOnEnter(true);
    TKeyboardState State;
    // Tab forward and backward both leave the current row at 1, which is the footer.
    for (const bool Backward : {false, true}) {
        TCellAdvance(G, State).TabNavigation(Backward);
        EXPECT_EQ(G.CurrentRow().Index(), 1) << Backward;
    }
    // Even with AdvanceOnEnter on, the Enter advance finds no target, and no Move of any kind is
    // logged.
    TCellAdvance(G, State).AdvanceToNextCell(At(1, 1), false, false, true, false, false);
    EXPECT_EQ(G.CurrentCol().Index(), 1);
    EXPECT_EQ(G.CurrentRow().Index(), 1);
    EXPECT_TRUE(std::none_of(G.Log.begin(), G.Log.end(), [](const std::string& E) { return E.rfind("Move", 0) == 0; }));
}

TEST(AdvanceToNextCell, WalksByTheSettings)
{
    // Every case but the first turns AdvanceOnEnter on; without it, and without the force
    // argument, nothing moves.
    const auto Enter = [](auto& G) { G.Nav.SetAdvanceOnEnter(true); };
    const TWalkCase Cases[] = {
        {"AdvanceOnEnter and Force off: nothing", {}, {1, 1}, {1, 1}, {}, {"AutoAdvance 1,1 to 2,1"}},
        {"next cell, OnAutoAdvance told the start", Enter, {1, 1}, {2, 1}, {"AutoAdvance 1,1 to 2,1", "CellChanging 1,1 to 2,1"}, {}},
        {"row end: the next row", Enter, {4, 1}, {1, 2}, {}, {}},
        {"cells the owner refuses are passed over",
         [&](auto& G) {
             // NoEnter holds cells the owner refuses. OnAutoAdvance is told only the final target
             // 4,1, not the cells passed over.
             Enter(G);
             G.NoEnter = {{2, 1}, {3, 1}};
         },
         {1, 1}, {4, 1}, {"AutoAdvance 1,1 to 4,1"}, {}},
        {"a merged block is stepped over", [&](auto& G) {
             Enter(G);
             G.Blocks[{1, 1}] = {1, 0};
         },
         {1, 1}, {3, 1}, {}, {}},
        {"last cell with AdvanceOnEnterLoop: the first cell",
         [&](auto& G) {
             Enter(G);
             G.Nav.SetAdvanceOnEnterLoop(true);
         },
         {4, 4}, {1, 1}, {}, {}},
        {"last cell with AdvanceInsert: a new row",
         [&](auto& G) {
             // With editing on, both AddRow and AutoAddRow 5 are logged and the walk lands in the
             // new row.
             Enter(G);
             Editing(G);
             G.Nav.SetAdvanceInsert(true);
         },
         {4, 4}, {1, 5}, {"AddRow", "AutoAddRow 5"}, {}, 6},
        {"last cell with AdvanceInsert, nothing editable in the new row: ends",
         [&](auto& G) {
             // The new row 5 has only read-only normal columns, so the walk stays at 4,4 and
             // OnAutoAdvance hears nothing of 1,5, though the row stays added.
             Enter(G);
             G.Nav.SetAdvanceInsert(true);
             G.ReadOnlyCols = {1, 2, 3, 4};
         },
         {4, 4}, {4, 4}, {"AutoAddRow 5"}, {"AutoAdvance 4,4 to 1,5"}, 6},
        {"top to bottom at the last row: the top of the next column",
         [&](auto& G) {
             // Top to bottom from the bottom of column 2 goes to the top of column 3 and
             // invalidates the grid.
             Enter(G);
             G.Nav.SetAdvanceDirection(adTopBottom);
         },
         {2, 4}, {3, 1}, {"InvalidateGrid"}, {}},
        {"top to bottom in the last cell with AdvanceInsert: a new column",
         [&](auto& G) {
             // At the last cell top to bottom, AdvanceInsert adds column 5 instead of a row,
             // making six columns.
             Enter(G);
             G.Nav.SetAdvanceDirection(adTopBottom);
             G.Nav.SetAdvanceInsert(true);
         },
         {4, 4}, {5, 1}, {"ColCount 6", "AutoInsertCol 5"}, {}},
        {"OnAutoAdvance redirects",
         [&](auto& G) {
             Enter(G);
             // The handler rewrites the target through its reference arguments, so the walk goes
             // to 3,3 instead of 2,1.
             G.OnAutoAdvance = [](int& NewRow, int& NewCol, bool&) {
                 NewRow = 3;
                 NewCol = 3;
             };
         },
         {1, 1}, {3, 3}, {"CellChanging 1,1 to 3,3"}, {}},
        {"OnAutoAdvance refuses: the start cell checked again",
         [&](auto& G) {
             Enter(G);
             // With Allow set false the walk stays put, and the start cell goes through
             // CheckSelect again.
             G.OnAutoAdvance = [](int&, int&, bool& Allow) { Allow = false; };
         },
         {1, 1}, {1, 1}, {"CheckSelect 1,1"}, {"CellChanging 1,1 to 2,1"}},
        {"last row, nothing enterable ahead: stays where Enter was pressed",
         [&](auto& G) {
             // Without the loop and with the only cell ahead, 4,4, refused, the walk stays at 3,4
             // and OnAutoAdvance is never called.
             Enter(G);
             G.Nav.SetAdvanceOnEnterLoop(false);
             G.NoEnter = {{4, 4}};
         },
         {3, 4}, {3, 4}, {}, {"AutoAdvance 3,4 to 4,4"}},
        {"nothing enterable with AdvanceOnEnterLoop: stays where Enter was pressed",
         [&](auto& G) {
             Enter(G);
             G.Nav.SetAdvanceOnEnterLoop(true);
             // Every cell is refused, fixed ones included.
             for (int C = 0; C < 5; ++C)
                 for (int R = 0; R < 5; ++R)
                     G.NoEnter.insert({C, R});
         },
         {2, 2}, {2, 2}, {}, {}},
    };
    for (const TWalkCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeCellAdvanceGrid G(5, 5);
        if (C.Setup)
            C.Setup(G);
        G.Current = {C.From.X, C.From.Y};
        TKeyboardState State;
        // After the start cell, the second flag is the Again flag used below, the third steps
        // forward when true and back when false, and the last forces the step.
        TCellAdvance(G, State).AdvanceToNextCell(At(C.From.X, C.From.Y), false, false, true, false, false);
        ExpectWalk(G, C);
        // DisableChange must be off again after every walk.
        EXPECT_FALSE(State.DisableChange);
    }
}

TEST(AdvanceToNextCell, StepsBackAndRunsWhenForced)
{
    FakeCellAdvanceGrid G(5, 5);
    TKeyboardState State;
    // Forced with the forward flag false, the step from 1,2 goes back to the last cell of row 1,
    // 4,1.
    TCellAdvance(G, State).AdvanceToNextCell(At(1, 2), false, false, false, false, true);
    EXPECT_EQ(G.CurrentCol().Index(), 4);
    EXPECT_EQ(G.CurrentRow().Index(), 1);
    TCellAdvance(G, State).AdvanceToNextCell(At(1, 1), false, true, false, false, true);  // Again keeps the start
    // AdvanceStart still holds 1,2 from the first call, because the second call passes the Again
    // flag.
    EXPECT_EQ(State.AdvanceStart, At(1, 2));
}

// Checks the exact log after the move to 2,1 when the walker opens the editor there.
TEST(AdvanceToNextCell, OpensTheEditorAtTheTarget)
{
    struct Case {
        const char* Name;
        bool Control;
        TEditorType StartEditor;
        std::vector<std::string> Expected;  // the log after the move
    };
    // A plain cell only shows the editor and redoes the disjunct row selection for row 1. A cell
    // with a control also moves back to 1,1 and again to 2,1, clicks it and asks for the start
    // cell's editor type; a list editor at the start is then hidden.
    const Case Cases[] = {
        {"plain cell", false, edNormal, {"ShowEditor", "ClearRowSelect", "RowSelect 1 on"}},
        {"cell with a control, typing editor at the start",
         true, edNormal,
         {"ShowEditor", "Move 1,1", "Move 2,1", "Click 2,1", "CellChanging 1,1 to 2,1", "EditorType 1,1", "ClearRowSelect",
          "RowSelect 1 on"}},
        {"cell with a control, list at the start",
         true, edComboList,
         {"ShowEditor", "Move 1,1", "Move 2,1", "Click 2,1", "CellChanging 1,1 to 2,1", "EditorType 1,1",
          "HideInplaceEdit", "ClearRowSelect", "RowSelect 1 on"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeCellAdvanceGrid G(5, 5);
        Editing(G);
        G.Nav.SetAdvanceOnEnter(true);
        G.Nav.SetAdvanceAutoEdit(true);
        G.Actions.SetDisjunctRowSelect(true);
        if (C.Control)
            G.ControlCells = {{2, 1}};
        G.Editors[{1, 1}] = C.StartEditor;
        TKeyboardState State;
        TCellAdvance(G, State).AdvanceToNextCell(At(1, 1), true, false, true, true, false);
        // Only the entries after the first Move 2,1 are compared, so events logged before the move
        // do not matter.
        const auto Moved = std::find(G.Log.begin(), G.Log.end(), "Move 2,1");
        ASSERT_NE(Moved, G.Log.end());
        EXPECT_EQ(std::vector<std::string>(Moved + 1, G.Log.end()), C.Expected);
    }
}

// A handler that raises leaves the forced selection and the advance's own moves switched off.
TEST(CellAdvance, SwitchesBackWhenAHandlerRaises)
{
    {
        FakeCellAdvanceGrid G(5, 5);
        // The first Move raises; the walker must still clear ForceSel and TabStart as the
        // exception leaves.
        G.Raises = {"Move"};
        TKeyboardState State;
        EXPECT_THROW(TCellAdvance(G, State).TabNavigation(false), std::runtime_error);
        EXPECT_FALSE(G.ForceSel);
        EXPECT_FALSE(State.TabStart);
    }
    {
        FakeCellAdvanceGrid G(5, 5);
        G.Current = {4, 1};  // the row end: a forced move
        G.Raises = {"Move"};
        TKeyboardState State;
        EXPECT_THROW(TCellAdvance(G, State).TabNavigation(false), std::runtime_error);
        EXPECT_FALSE(G.ForceSel);
    }
    {
        FakeCellAdvanceGrid G(5, 5);
        G.Nav.SetAdvanceOnEnter(true);
        // An Enter advance that raises at Move must still switch DisableChange back off.
        G.Raises = {"Move"};
        TKeyboardState State;
        EXPECT_THROW(TCellAdvance(G, State).AdvanceToNextCell(At(1, 1), false, false, true, false, false),
                     std::runtime_error);
        EXPECT_FALSE(State.DisableChange);
    }
}

// An event that frees the grid ends the walk: nothing is logged after it and the state is left
// alone (it went with the grid).
TEST(CellAdvance, StopsAtOnceWhenAnEventFreesTheGrid)
{
    struct Case {
        const char* Event;
        bool Tab;
        plat::TPoint From;
        std::function<void(FakeCellAdvanceGrid&)> Setup;
    };
    const auto Insert = [](FakeCellAdvanceGrid& G) { G.Nav.SetAdvanceInsert(true); };
    // Enter onto a cell with a control after a list editor: the editor opens, is asked for and closes.
    const auto ToControl = [](FakeCellAdvanceGrid& G) {
        Editing(G);
        G.Nav.SetAdvanceAutoEdit(true);
        G.ControlCells = {{2, 1}};
        G.Editors[{1, 1}] = edComboList;
    };
    // Each row names the event at which the fake frees the grid, whether Tab or Enter drives the
    // walk, the start cell, and the settings needed to reach that event.
    const Case Cases[] = {
        {"KeyDown", true, {1, 1}, {}},
        {"RowChanging", true, {3, 1}, [](auto& G) {
             Editing(G);
             G.ReadOnly = {{4, 1}};
         }},
        {"CanAddRow", true, {4, 4}, Insert},
        {"AutoAddRow", true, {4, 4}, Insert},
        {"GotoFirstRow", true, {4, 4}, {}},
        {"Move", true, {4, 1}, {}},
        {"SilentClick", true, {1, 1}, [](auto& G) { G.Nav.SetAdvanceAutoEdit(true); }},
        // The Tab handed to the parent comes last, after AlwaysEdit's focus: the focus leaving may
        // free the grid.
        {"PassTab", true, {4, 4}, [](auto& G) {
             G.Nav.SetTabToNextAtEnd(true);
             G.Nav.SetAlwaysEdit(true);
         }},
        {"AutoAdvance", false, {1, 1}, {}},
        {"CellChanging", false, {1, 1}, {}},
        {"Move", false, {1, 1}, {}},
        {"AutoAddRow", false, {4, 4}, Insert},
        {"AutoInsertCol", false, {4, 4}, [&](auto& G) {
             Insert(G);
             G.Nav.SetAdvanceDirection(adTopBottom);
         }},
        {"ShowEditor", false, {1, 1}, ToControl},
        {"EditorType", false, {1, 1}, ToControl},
        {"HideInplaceEdit", false, {1, 1}, ToControl},
        {"Options", false, {1, 1}, [](auto& G) { G.Actions.SetRangeSelectAndEdit(true); }},
        {"RowSelect", false, {1, 1}, [](auto& G) {
             Editing(G);
             G.Actions.SetDisjunctRowSelect(true);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.Event) + (C.Tab ? " on Tab" : " on Enter"));
        FakeCellAdvanceGrid G(5, 5);
        // AdvanceOnEnter is on for every row so that the Enter rows actually move.
        G.Nav.SetAdvanceOnEnter(true);
        if (C.Setup)
            C.Setup(G);
        G.Current = {C.From.X, C.From.Y};
        // Frees names the single event after which the grid counts as freed.
        G.Frees = {C.Event};
        TKeyboardState State;
        if (C.Tab)
            TCellAdvance(G, State).TabNavigation(false);
        else
            TCellAdvance(G, State).AdvanceToNextCell(At(C.From.X, C.From.Y), true, false, true, true, false);
        ASSERT_FALSE(G.Log.empty());
        // The freeing event must be the last log entry: nothing runs after it.
        EXPECT_EQ(G.Log.back().rfind(C.Event, 0), 0u) << G.Log.back();
        // KeyDown is left out of the TabStart check; for every other Tab event TabStart must still
        // hold the start cell.
        if (C.Tab && std::string(C.Event) != "KeyDown") {
            EXPECT_EQ(State.TabStart, At(C.From.X, C.From.Y));  // never reset on a freed grid
        }
    }
}

}  // namespace
}  // namespace skelda::grid
