// The wheel's rules on a fake grid: how far a notch moves or scrolls, the parent and Ctrl first,
// the library's hooks after the grid's own step, and what comes back when a handler raises or
// frees the grid.

#include "FakeWheelGrid.h"

#include "grid/editing/wheel/TWheelScrolling.h"

#include <gtest/gtest.h>

#include <functional>

#include <stdexcept>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// 4 x 12 cells, one fixed row and column, the last row a footer.
class WheelScrollingTest : public ::testing::Test {
protected:
    // Twelve rows with the last one a footer leave rows 1 to 10 as the ones the wheel may make
    // current.
    WheelScrollingTest() { grid.Footers = 1; }

    // Builds a new TWheelScrolling for each notch over the fixture grid, with the pointer at (5,5)
    // and the current selection passed in.
    TWheelOutcome Turn(bool TowardsUser, plat::TShiftState Shift = {})
    {
        return TWheelScrolling(grid).Turn({TowardsUser, Shift, {5, 5}, 0, 0}, grid.Sel);
    }

    FakeWheelGrid grid{4, 12};
};

TEST_F(WheelScrollingTest, MovingTheSelectionStopsAtTheNormalRows)
{
    struct Case {
        int StartRow;
        bool TowardsUser;
        int Increment;
        int ExpectedRow;
    };
    // 8 + 3 stops at 10, just above the footer, and 2 - 3 stops at 1, just below the fixed row. An
    // increment of 0 or -1 moves the same 3 rows as an increment of 3, while 1 moves a single row.
    const Case Cases[] = {
        {2, true, 3, 5},   {8, true, 3, 10},  {10, true, 3, 10}, {5, false, 3, 2},
        {2, false, 3, 1},  {2, true, 0, 5},   {2, true, -1, 5},  {2, true, 1, 3},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.StartRow) + (C.TowardsUser ? " down by " : " up by ") +
                     std::to_string(C.Increment));
        grid.Current.Y = C.StartRow;
        grid.Actions.SetWheelIncrement(C.Increment);
        const TWheelOutcome Out = Turn(C.TowardsUser);
        EXPECT_EQ(grid.CurrentRow().Index(), C.ExpectedRow);
        EXPECT_TRUE(Out.RulesRan);
        // Every notch, clamped or not, must end the update lock it started.
        EXPECT_EQ(grid.UpdateLock, 0);
    }
}

TEST_F(WheelScrollingTest, ScrollingAwayStopsAtTheFirstNormalRow)
{
    grid.Heights.assign(40, 20);
    grid.Actions.SetWheelAction(waScroll);
    grid.TopLeft.Y = 3;  // two rows scrolled
    // From top row 3, a notch of 3 away from the user would reach row 0, the fixed row, so it
    // stops at 1.
    Turn(false);
    EXPECT_EQ(grid.TopRow().Index(), 1);
    Turn(false);
    EXPECT_EQ(grid.TopRow().Index(), 1);
    // Towards the user the view scrolls 3 rows, from 1 to 4.
    Turn(true);
    EXPECT_EQ(grid.TopRow().Index(), 4);
    EXPECT_EQ(grid.CurrentRow().Index(), 1) << "scrolling leaves the current cell";
    // One row short of the last page, so a full notch of 3 would overshoot it.
    grid.TopLeft.Y = grid.RowCount() - grid.VisibleRowCount() - 1;
    Turn(true);
    EXPECT_EQ(grid.TopRow().Index(), grid.RowCount() - grid.VisibleRowCount()) << "never past the last page";
}

TEST_F(WheelScrollingTest, TheParentAndCtrlComeFirst)
{
    // A parent that takes the wheel ends the notch with Result 1 before any rule runs.
    grid.ParentAnswers = true;
    TWheelOutcome Out = Turn(true);
    EXPECT_TRUE(Out.Ended);
    EXPECT_EQ(Out.Result, 1);
    EXPECT_EQ(grid.CurrentRow().Index(), 1);

    grid.ParentAnswers = false;
    Out = Turn(true, {plat::ssCtrl});
    // Ctrl with IntelliZoom zooms by +3 towards the user and by -3 away, instead of moving the
    // row.
    EXPECT_TRUE(grid.Logged("Zoom 3"));
    EXPECT_EQ(grid.CurrentRow().Index(), 1);
    Turn(false, {plat::ssCtrl});
    EXPECT_TRUE(grid.Logged("Zoom -3"));

    grid.Zooming = false;
    grid.Log.clear();
    Turn(true, {plat::ssCtrl});
    EXPECT_FALSE(grid.Logged("Zoom 3"));
    EXPECT_EQ(grid.CurrentRow().Index(), 4) << "without IntelliZoom Ctrl scrolls as without it";
}

TEST_F(WheelScrollingTest, ALoneFixedRowOrNoWheelLeavesTheGrid)
{
    // The lone fixed row with RowAlways set ends the notch before any call reaches the grid.
    FakeWheelGrid lone{4, 1, 1, 0};
    lone.RowAlways = true;
    const TWheelOutcome Out = TWheelScrolling(lone).Turn({true, {}, {}, 0, 0}, lone.Sel);
    EXPECT_TRUE(Out.Ended);
    EXPECT_TRUE(lone.Log.empty());

    // With the wheel disabled, the notch is neither ended nor handled by the rules.
    grid.Wheel = false;
    const TWheelOutcome Off = Turn(true);
    EXPECT_FALSE(Off.Ended);
    EXPECT_FALSE(Off.RulesRan);
    EXPECT_EQ(grid.CurrentRow().Index(), 1);
}

TEST_F(WheelScrollingTest, ARefusedTargetGoesHalfTheWay)
{
    grid.Current.Y = 2;
    grid.Actions.SetWheelIncrement(5);
    // Row 7 = 2 + 5 is refused, so SetRow leaves the current row at 2 and the wheel tries again
    // with half the distance.
    grid.Refused = {7};
    Turn(true);
    // Kept at 2, then half of the 5 rows left, rounded to the even 2.
    EXPECT_EQ(grid.CurrentRow().Index(), 4);
}

TEST_F(WheelScrollingTest, AnIncrementOrDisjunctRowsTellTheOwnerOnce)
{
    // With an increment set, the log shows the order: the move to row 3, then WndProcHook told the
    // 2 rows moved, then the owner's wheel event, then the selection change. Told marks that the
    // owner has already heard.
    grid.Actions.SetWheelIncrement(2);
    TWheelOutcome Out = Turn(true);
    EXPECT_TRUE(Out.Told);
    EXPECT_FALSE(Out.Ended) << "the message's further notches still count";
    EXPECT_EQ(grid.Log, (std::vector<std::string>{"Row 3", "Hook 2", "OnMouseWheelDown", "SelectionChanged 1,3"}));

    // With no increment, the rules leave the owner's event to the library's hooks, so the turn
    // itself sends none.
    grid.Actions.SetWheelIncrement(0);
    grid.Log.clear();
    Out = Turn(false);
    EXPECT_FALSE(Out.Told) << "the library's hooks tell the owner";
    EXPECT_FALSE(grid.Logged("OnMouseWheelUp"));
}

TEST_F(WheelScrollingTest, HooksAfterTheGridsOwnStepOnlyTellTheOwner)
{
    TWheelScrolling Wheel(grid);
    grid.OwnerHandles = true;
    // With the fourth argument true, only the owner's event is raised, and since the owner handles
    // it the row stays at 1.
    EXPECT_TRUE(Wheel.Hook(true, {}, {}, true));
    EXPECT_EQ(grid.Log, (std::vector<std::string>{"OnMouseWheelDown"}));
    EXPECT_EQ(grid.CurrentRow().Index(), 1);

    grid.OwnerHandles = false;
    grid.Log.clear();
    grid.Actions.SetDirectEdit(true);
    grid.Editing = true;
    // With the fourth argument false and the owner not handling the notch, DirectEdit is switched
    // off around the library's step. The row then moves from 1 to 2, focus returns to the editing
    // grid, and DirectEdit is put back last.
    EXPECT_TRUE(Wheel.Hook(true, {}, {}, false));
    EXPECT_EQ(grid.CurrentRow().Index(), 2);
    EXPECT_EQ(grid.Log, (std::vector<std::string>{"DirectEdit off", "OnMouseWheelDown", "LibraryStep", "TakeFocus",
                                                  "DirectEdit on"}));

    grid.Log.clear();
    // Row 12 lies past the last row, 11, so the hook does nothing and logs nothing.
    grid.Current.Y = 12;  // beyond the grid
    EXPECT_TRUE(Wheel.Hook(false, {}, {}, false));
    EXPECT_TRUE(grid.Log.empty());
}

TEST_F(WheelScrollingTest, TheLockAndDirectEditComeBackWhenAHandlerRaises)
{
    // Every event raises, so the first move's exception escapes Turn, and the lock must still be
    // back at 0.
    grid.OnEvent = [] () -> bool { throw std::runtime_error("owner"); };
    EXPECT_THROW(Turn(true), std::runtime_error);
    EXPECT_EQ(grid.UpdateLock, 0);

    grid.Actions.SetDirectEdit(true);
    grid.Opts.Include(plat::goRowSelect);
    grid.Nav.SetKeepHorizScroll(true);
    // Row selection with KeepHorizScroll and the view scrolled to column 2. After the hook raises,
    // LeftCol, DirectEdit and the lock must all be as they were before.
    grid.TopLeft.X = 2;
    EXPECT_THROW((void)TWheelScrolling(grid).Hook(true, {}, {}, false), std::runtime_error);
    EXPECT_TRUE(grid.Actions.GetDirectEdit());
    EXPECT_EQ(grid.UpdateLock, 0);
    EXPECT_EQ(grid.LeftCol().Index(), 2);
}

TEST_F(WheelScrollingTest, AGridFreedByAnEventIsLeftAlone)
{
    // The first event, the move to row 4, frees the grid, so Turn reports it dead and ended, with
    // nothing logged after it.
    grid.OnEvent = [] { return false; };
    const TWheelOutcome Out = Turn(true);
    EXPECT_FALSE(Out.Alive);
    EXPECT_TRUE(Out.Ended);
    EXPECT_EQ(grid.Log, (std::vector<std::string>{"Row 4"}));
    // The lock raised by StartUpdate stays at 1, since ending it would touch the freed grid.
    EXPECT_EQ(grid.UpdateLock, 1) << "nothing touches a freed grid";
}

// Whichever step of a notch frees the grid, nothing runs on it afterwards: no step, no end of the
// update lock, no DirectEdit put back.
TEST_F(WheelScrollingTest, NothingRunsAfterTheStepThatFreedTheGrid)
{
    struct TCase {
        const char* Name;
        std::function<void(FakeWheelGrid&)> Prepare;
        std::function<void(FakeWheelGrid&)> Act;
        // The step whose event frees the grid.
        std::string FreedAt;
    };
    // Each notch builds its own TWheelScrolling on the case's grid. The result is ignored, because
    // the log and the recorded state tell the outcome.
    const auto Away = [](FakeWheelGrid& G) { TWheelScrolling(G).Turn({false, {}, {5, 5}, 0, 0}, G.Sel); };
    const auto TowardsUser = [](FakeWheelGrid& G) { TWheelScrolling(G).Turn({true, {}, {5, 5}, 0, 0}, G.Sel); };
    // The grid scrolls sideways as it moves to row 4 (the current column out of view).
    const auto KeptLeft = [](FakeWheelGrid& G) {
        G.Opts.Include(plat::goRowSelect);
        G.Nav.SetKeepHorizScroll(true);
        G.TopLeft.X = 2;
    };
    // FreedAt names the log entry whose event returns false, and every case must end with that
    // entry last.
    const TCase Cases[] = {
        {"the half-way row taken, the view scrolled up a row",
         [](FakeWheelGrid& G) {
             G.Heights.assign(40, 20);
             G.TopLeft.Y = 5;
             G.Current.Y = 12;
             G.Refused = {9};
         },
         Away, "TopRow 4"},
        {"the left column put back", KeptLeft, TowardsUser, "LeftCol 2"},
        {"the last row scrolled above the search footer",
         [](FakeWheelGrid& G) {
             G.SearchVisible = true;
             G.Current.Y = 8;
         },
         TowardsUser, "ScrollAboveSearchFooter"},
        {"the library's step, the left column put back", KeptLeft,
         [](FakeWheelGrid& G) { (void)TWheelScrolling(G).Hook(true, {}, {}, false); }, "LeftCol 2"},
        {"the focus taken back after the library's step",
         [](FakeWheelGrid& G) {
             G.Actions.SetDirectEdit(true);
             G.Editing = true;
         },
         [](FakeWheelGrid& G) { (void)TWheelScrolling(G).Hook(true, {}, {}, false); }, "TakeFocus"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FakeWheelGrid G{4, 12};
        G.Footers = 1;
        C.Prepare(G);
        int LockAtFree = -1;
        bool DirectEditAtFree = false;
        // Records the lock and DirectEdit at the moment the grid is freed, so the checks below can
        // tell whether anything ran afterwards.
        G.OnEvent = [&] {
            // A move scrolls the grid sideways when it must show the current column.
            if ((G.Log.back() == "Row 4" || G.Log.back() == "LibraryStep") && G.Opts.Contains(plat::goRowSelect))
                G.TopLeft.X = 1;
            // Every other event keeps the grid alive, so only the named step frees it.
            if (G.Log.back() != C.FreedAt)
                return true;
            LockAtFree = G.UpdateLock;
            DirectEditAtFree = G.Actions.GetDirectEdit();
            return false;
        };
        C.Act(G);
        // Guards the Log.back() below against an empty log.
        ASSERT_FALSE(G.Log.empty());
        EXPECT_EQ(G.Log.back(), C.FreedAt) << ::testing::PrintToString(G.Log);
        EXPECT_EQ(G.UpdateLock, LockAtFree) << "the lock of a freed grid";
        EXPECT_EQ(G.Actions.GetDirectEdit(), DirectEditAtFree) << "DirectEdit of a freed grid";
    }
    FakeWheelGrid G{4, 12};
    // A parent handler that frees the grid stops the notch before the grid logs anything.
    G.ParentFrees = true;
    const TWheelOutcome Out = TWheelScrolling(G).Turn({true, {}, {5, 5}, 0, 0}, G.Sel);
    EXPECT_FALSE(Out.Alive) << "the parent freed it";
    EXPECT_TRUE(G.Log.empty());
}

}  // namespace
}  // namespace skelda::grid::testing
