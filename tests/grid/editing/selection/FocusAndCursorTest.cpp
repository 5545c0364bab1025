/*
 * Checks the focus handling of TGridSelecting's Focus part, and the cursor choice of
 * TGridCursorChoice, against a FakeSelectionGrid. Each focus test sets the host's settings and
 * state, calls one Focus method, then compares its answer and the calls the host logged, so the
 * order of the log is part of what is checked. The cursor test needs no host: it feeds Choose the
 * drag mode, line sizing, selector and fixed-border flags and compares all three fields of the
 * returned choice.
 */
#include "grid/controls/GridCursors.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "tests/grid/editing/selection/FakeSelectionGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace skelda::grid {
namespace {

using testing::FakeSelectionGrid;
using ::testing::ElementsAre;

// A 6 by 10 host with its selecting part bound to it; the table test builds a fresh pair for each
// case instead.
class FocusTest : public ::testing::Test {
protected:
    FakeSelectionGrid host{6, 10};
    TGridSelecting selecting{host};
};

TEST_F(FocusTest, ArrivingFocusOpensTheEditorWithAlwaysEdit)
{
    // Opens is whether ShowInplaceEdit was logged; Handled is what FocusArrived answers.
    struct Case {
        const char* Name;
        bool EditorMade;
        bool FromEditor;
        plat::TGridState State;
        bool DirectEdit;
        bool CurrentOutOfView;
        bool Opens;
        bool Handled;
    };
    const Case Cases[] = {
        {"editor made", true, false, plat::gsNormal, false, false, true, true},
        {"focus back from the editor", true, true, plat::gsNormal, false, false, false, false},
        {"column moving", true, false, plat::gsColMoving, false, false, false, false},
        {"current cell out of view", true, false, plat::gsNormal, false, true, false, false},
        {"first editor", false, false, plat::gsNormal, false, false, true, false},
        {"first editor with direct edit", false, false, plat::gsNormal, true, false, false, false},
    };
    // A new host for each case keeps one case's log and state out of the next.
    for (const Case& C : Cases) {
        FakeSelectionGrid Grid{6, 10};
        TGridSelecting Part{Grid};
        Grid.Set.AlwaysEdit = true;
        Grid.Set.Editing = true;
        Grid.Set.DirectEdit = C.DirectEdit;
        Grid.EditorMade = C.EditorMade;
        Grid.State = C.State;
        // Scrolling the top row to 3 leaves the current cell above the view.
        if (C.CurrentOutOfView)
            Grid.TopLeft.Y = 3;
        // Per the table, only a made editor in normal state, with focus from outside and the cell
        // in view, is both opened and handled; without a made editor it opens but answers false,
        // and DirectEdit stops even the opening.
        EXPECT_EQ(Part.Focus.FocusArrived(C.FromEditor), C.Handled) << C.Name;
        EXPECT_EQ(Grid.Logged("ShowInplaceEdit"), C.Opens) << C.Name;
    }

    // A check box in the current cell ends the handling; a merged current cell is repainted.
    host.Set.AlwaysEdit = true;
    host.CheckBoxes = {{1, 1}};
    // The check box is on the current cell, so with AlwaysEdit on nothing is logged at all.
    EXPECT_FALSE(selecting.Focus.FocusArrived(false));
    EXPECT_TRUE(host.Log.empty());
    host.CheckBoxes.clear();
    host.Set.AlwaysEdit = false;
    // With AlwaysEdit off no editor is shown, so the merged cell's repaint is the only logged
    // call.
    host.Blocks[{1, 1}] = {1, 0};
    (void)selecting.Focus.FocusArrived(false);
    EXPECT_THAT(host.Log, ElementsAre("Repaint 1,1"));
}

TEST_F(FocusTest, WhileASpecialEditorCommitsFocusChangesAreSwallowed)
{
    EXPECT_FALSE(selecting.Focus.KillBlocked());
    selecting.State.BlockKill = true;
    selecting.State.BlockFocus = true;
    // With both block flags set, KillBlocked answers true and neither Exit nor Enter logs
    // anything.
    EXPECT_TRUE(selecting.Focus.KillBlocked());
    selecting.Focus.Exit();
    selecting.Focus.Enter();
    EXPECT_TRUE(host.Log.empty());

    selecting.State.BlockKill = false;
    selecting.State.BlockFocus = false;
    selecting.Focus.Exit();
    selecting.Focus.FocusLeft();
    EXPECT_THAT(host.Log, ElementsAre("OnExit", "ReleaseCellControl"));
}

TEST_F(FocusTest, OnlyTheOneFocusArrivalAfterAPopupFormsDeactivationIsIgnored)
{
    EXPECT_FALSE(selecting.Focus.IgnoresFocusArrival());
    selecting.State.InvokedFocusChange = true;
    EXPECT_TRUE(selecting.Focus.IgnoresFocusArrival());
    // The flag is consumed by the first query: it answers true once and clears the flag, and the
    // next query answers false.
    EXPECT_FALSE(selecting.Focus.IgnoresFocusArrival());
    EXPECT_FALSE(selecting.State.InvokedFocusChange);
}

TEST_F(FocusTest, EnterRemembersTheCellAlsoWhenOnEnterRaisesButNotWhenItFreesTheGrid)
{
    host.Set.Editing = true;
    selecting.Focus.Enter();
    EXPECT_THAT(host.Log, ElementsAre("OnEnter", "SelectCell 1,1", "SaveOld 1,1"));

    host.Log.clear();
    // An OnEnter that raises skips the selection, yet the cell is still remembered before the
    // exception leaves Enter.
    host.InEvent = [] { throw std::runtime_error("enter"); };
    EXPECT_THROW(selecting.Focus.Enter(), std::runtime_error);
    EXPECT_THAT(host.Log, ElementsAre("OnEnter", "SaveOld 1,1"));

    host.Log.clear();
    // An OnEnter that frees the grid stops Enter at once, so nothing after it is logged.
    host.InEvent = [this] { host.Freed = true; };
    selecting.Focus.Enter();
    EXPECT_THAT(host.Log, ElementsAre("OnEnter"));
}

TEST(GridCursorChoiceTest, CursorFollowsTheSelectModeTheSelectorAndTheFixedSizingBorders)
{
    // Each case lists Choose's five inputs and the Cursor, Library and Split it must return; an
    // empty optional means no cursor of that kind.
    struct Case {
        TSelectDrag Drag;
        bool LineSizing;
        bool Selector;
        bool FixedCol;
        bool FixedRow;
        std::optional<plat::TCursor> Cursor;
        bool Library;
        std::optional<plat::TCursor> Split;
    };
    // sdResize shares the select-all cursor and sdURL over the selector gives none; the split
    // cursor follows only the fixed borders, so the last case gets the column cursor and a
    // vertical split together.
    const Case Cases[] = {
        {sdColumns, false, false, false, false, crGridColumnSelect, false, {}},
        {sdRows, false, false, false, false, crGridRowSelect, false, {}},
        {sdAll, false, false, false, false, crGridAllSelect, false, {}},
        {sdResize, false, false, false, false, crGridAllSelect, false, {}},
        {sdURL, false, true, false, false, {}, false, {}},
        // Sizing a line takes precedence over the drag's cursor.
        {sdRows, true, false, false, false, {}, true, {}},
        {sdNone, false, true, false, false, crGridCellSelector, false, {}},
        {sdNone, false, false, false, false, {}, true, {}},
        {sdNone, false, false, true, false, {}, true, plat::crHSplit},
        {sdNone, false, false, false, true, {}, true, plat::crVSplit},
        {sdColumns, false, false, false, true, crGridColumnSelect, false, plat::crVSplit},
    };
    for (const Case& C : Cases) {
        const TCursorChoice Choice =
            TGridCursorChoice::Choose({C.Drag, C.LineSizing, C.Selector, C.FixedCol, C.FixedRow});
        EXPECT_EQ(Choice.Cursor, C.Cursor) << C.Drag;
        EXPECT_EQ(Choice.Library, C.Library) << C.Drag;
        EXPECT_EQ(Choice.Split, C.Split) << C.Drag;
    }
}

}  // namespace
}  // namespace skelda::grid
