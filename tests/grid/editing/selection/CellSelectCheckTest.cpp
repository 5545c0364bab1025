#include "grid/editing/selection/TGridSelecting.h"
#include "tests/grid/editing/selection/FakeSelectionGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeSelectionGrid;
using ::testing::ElementsAre;

// Six columns by ten rows, one fixed line each way, the current cell at (1, 1).
class CellSelectCheckTest : public ::testing::Test {
protected:
    FakeSelectionGrid host{6, 10};
    TGridSelecting selecting{host};

    bool Select(int ACol, int ARow) { return selecting.Check.SelectCell(TShownCol(ACol), TShownRow(ARow)); }
};

TEST_F(CellSelectCheckTest, FooterRowOfTheFixedLastRowStyleNeverBecomesCurrentAndRowsAboveItScrollClear)
{
    host.Set.FooterVisible = true;
    host.Set.FooterLastRow = true;
    host.Set.FooterHeight = 21;
    host.Height = 8 * 21;  // the fixed row and seven scrolled rows

    EXPECT_FALSE(Select(2, 9));
    EXPECT_TRUE(host.Log.empty());

    // Row 7 ends at 168 = the client bottom, under the footer: one row down.
    EXPECT_TRUE(Select(2, 7));
    EXPECT_EQ(host.TopRow().Index(), 2);
    EXPECT_TRUE(host.Logged("OnSelectCell 2,7"));

    // Below the view: the row becomes the last one in view, then clears the footer.
    host.TopLeft.Y = 1;
    EXPECT_TRUE(Select(2, 8));
    EXPECT_EQ(host.TopRow().Index(), 3);
}

TEST_F(CellSelectCheckTest, SearchPanelScrollsUntilTheTargetClearsItAndStopsWhereTheGridStops)
{
    host.Set.SearchPanelHeight = 40;
    host.Height = 8 * 21;
    EXPECT_TRUE(Select(2, 7));
    // Bottom of row 7 at top row 3: 5 * 21 + 20 = 125 <= 168 - 40 - 2.
    EXPECT_EQ(host.TopRow().Index(), 3);

    // The last row ends the scrolling at once, however low it lies.
    host.TopLeft.Y = 1;
    EXPECT_TRUE(Select(2, 9));
    EXPECT_EQ(host.TopRow().Index(), 1);
}

TEST_F(CellSelectCheckTest, CoveredCellOfABlockMovesToTheBaseAndRefusesItself)
{
    host.Blocks[{2, 2}] = {1, 1};
    host.Set.DirectEdit = true;

    EXPECT_FALSE(Select(3, 3));
    EXPECT_THAT(host.Log, ElementsAre("Move 2,2", "Repaint 2,2", "ShowInplaceEdit"));

    // With range selection the covered cell is taken as it is.
    host.Log.clear();
    host.Set.RangeSelect = true;
    EXPECT_TRUE(Select(3, 3));
    EXPECT_FALSE(host.Logged("Move 2,2"));
}

TEST_F(CellSelectCheckTest, CellsThatMayNotBecomeCurrentAreRefusedBeforeAnyEvent)
{
    struct Case {
        const char* Name;
        bool Nodes;
        bool RowSelect;
        bool UseEnabledRows;
        bool SkipDisabledRows;
        int Col;
        int Row;
        bool Expected;
    };
    const Case Cases[] = {
        {"node column", true, false, false, true, 0, 3, false},
        {"node column in row selection", true, true, false, true, 0, 3, true},
        {"disabled row skipped", false, false, true, true, 2, 4, false},
        {"disabled row not skipped", false, false, true, false, 2, 4, true},
        {"disabled rows not in use", false, false, false, true, 2, 4, true},
        {"negative column", false, false, false, true, -1, 3, false},
        {"negative row", false, false, false, true, 2, -1, false},
    };
    for (const Case& C : Cases) {
        FakeSelectionGrid Grid{6, 10};
        TGridSelecting Part{Grid};
        Grid.Nodes = C.Nodes;
        Grid.Set.RowSelect = C.RowSelect;
        Grid.Set.UseEnabledRows = C.UseEnabledRows;
        Grid.Set.SkipDisabledRows = C.SkipDisabledRows;
        Grid.DisabledRows = {4};
        EXPECT_EQ(Part.Check.SelectCell(TShownCol(C.Col), TShownRow(C.Row)), C.Expected) << C.Name;
        EXPECT_EQ(Grid.Logged("Changing " + FakeSelectionGrid::Cell(C.Col, C.Row)), C.Expected) << C.Name;
    }
}

TEST_F(CellSelectCheckTest, EditingIsSwitchedOnAndOffForEachTarget)
{
    host.Set.Editing = true;
    host.Set.RangeSelectAndEdit = true;
    host.Set.RowSelect = true;
    host.ReadOnly = {{3, 3}};

    // A read-only target closes the editing under way and switches editing off.
    host.Editing = true;
    host.EditorHasFocus = true;
    Select(3, 3);
    EXPECT_THAT(host.Log, ::testing::IsSupersetOf({"HideInplaceEdit", "goEditing off"}));
    EXPECT_TRUE(selecting.State.EditDisable);

    // The next editable target is tested although editing is off: switched on, row selection
    // off, the cell kept for validation.
    host.Log.clear();
    Select(4, 4);
    EXPECT_THAT(host.Log, ::testing::IsSupersetOf({"SaveOld 4,4", "goRowSelect off", "goEditing on"}));
    EXPECT_FALSE(selecting.State.EditDisable);
    EXPECT_TRUE(selecting.State.EditChange);

    // Editors opened on a double click only: nothing is editable on a plain move.
    host.Set.EditOnDblClickOnly = true;
    host.Log.clear();
    Select(2, 5);
    EXPECT_TRUE(host.Logged("goEditing off"));
}

TEST_F(CellSelectCheckTest, DirectEditLeavesCellsWithoutAnEditorNotEditable)
{
    host.Set.Editing = true;
    host.Set.DirectEdit = true;
    host.Editors[{2, 2}] = edNone;
    Select(2, 2);
    EXPECT_TRUE(host.Logged("goEditing off"));
    host.Log.clear();
    Select(3, 2);
    EXPECT_TRUE(host.Logged("goEditing on"));
}

TEST_F(CellSelectCheckTest, RowChangedFiresOncePerRowChangeWithThePreviousRow)
{
    host.RowChangedAssigned = true;
    host.Texts[{3, 5}] = "five";
    Select(2, 3);
    Select(3, 3);
    host.BaseAllows = false;
    Select(3, 4);
    host.BaseAllows = true;
    Select(3, 5);

    std::vector<std::string> Changes;
    for (const std::string& E : host.Log)
        if (E.rfind("OnRowChanged", 0) == 0)
            Changes.push_back(E);
    EXPECT_THAT(Changes, ElementsAre("OnRowChanged 1->3", "OnRowChanged 3->5"));
    EXPECT_EQ(selecting.State.OriginalCellValue, "five");
}

TEST_F(CellSelectCheckTest, RefusedSpecialEditorValueKeepsTheCellAndItsOriginalValue)
{
    selecting.State.OriginalCellValue = "before";
    host.Editing = true;
    host.EditorHasFocus = false;
    host.Texts[{1, 1}] = "typed";
    host.ValueValid = false;

    EXPECT_FALSE(Select(2, 2));
    EXPECT_TRUE(host.Logged("ValidateCell typed"));
    EXPECT_FALSE(host.Logged("OnSelectCell 2,2"));
    EXPECT_EQ(selecting.State.OriginalCellValue, "before");

    // Packed wide text in the current row is validated in its wide form; a valid value moves on.
    host.Editing = true;
    host.ValueValid = true;
    host.PackedWide = {{2, 1}};
    EXPECT_TRUE(Select(2, 2));
    EXPECT_TRUE(host.Logged("ValidateCellWide"));
    EXPECT_TRUE(host.Logged("OnSelectCell 2,2"));

    // An editor link's commit has cleared EditMode; the library's editor mode still asks for
    // the written value to be checked.
    host.Log.clear();
    host.Editing = false;
    host.LibraryEditing = true;
    host.PackedWide = {};
    host.ValueValid = false;
    EXPECT_FALSE(Select(1, 1));
    EXPECT_TRUE(host.Logged("ValidateCell typed"));
}

TEST_F(CellSelectCheckTest, OwnerRefusalHoldsAlsoInRowSelectionWhileFixedTargetsFollowTheMode)
{
    host.Set.RowSelect = true;
    host.AllowChange = false;
    EXPECT_FALSE(Select(2, 2));
    EXPECT_FALSE(host.Logged("OnSelectCell 2,2"));

    host.AllowChange = true;
    host.FixedCells = {{3, 3}};
    EXPECT_TRUE(Select(3, 3));
    host.Set.RowSelect = false;
    EXPECT_FALSE(Select(3, 3));
    EXPECT_FALSE(host.Logged("OnSelectCell 3,3"));
}

TEST_F(CellSelectCheckTest, ChangingEventsHeldByTheEnterAdvanceAreNotFiredAgain)
{
    host.Set.ChangeEventsHeld = true;
    host.AllowChange = false;
    EXPECT_TRUE(Select(3, 4));
    EXPECT_FALSE(host.Logged("Changing 3,4"));
    EXPECT_TRUE(host.Logged("OnSelectCell 3,4"));
}

TEST_F(CellSelectCheckTest, GridFreedByAnEventEndsTheCheckAtOnce)
{
    host.RowChangedAssigned = true;
    // Closing an editing under way checks the current cell again, with its events.
    for (const std::string FreedIn : {"HideInplaceEdit", "Changing", "OnSelectCell"}) {
        host.Log.clear();
        host.Freed = false;
        host.Editing = FreedIn == "HideInplaceEdit";
        host.InEvent = [this, FreedIn] { host.Freed = host.Log.back().rfind(FreedIn, 0) == 0; };
        EXPECT_FALSE(Select(2, 3)) << FreedIn;
        EXPECT_EQ(host.Log.back().rfind(FreedIn, 0), 0u) << FreedIn;
    }
}

// The owner hears of the move also as the check scrolls the target clear of the footer, asks
// whether the cell may be edited, switches the editing options and tells the registered listener:
// a grid freed at any of these steps is left there.
TEST_F(CellSelectCheckTest, AGridFreedOnTheWayToTheOwnersDecisionEndsTheCheckThere)
{
    struct TCase {
        const char* FreedIn;
        std::function<void(FakeSelectionGrid&, TSelectingState&)> Prepare;
    };
    const TCase Cases[] = {
        {"TopRow",
         [](FakeSelectionGrid& G, TSelectingState&) {
             G.Set.FooterVisible = true;
             G.Set.FooterLastRow = true;
             G.Set.FooterHeight = 21;
             G.Height = 8 * 21;
         }},
        {"CanEdit", [](FakeSelectionGrid&, TSelectingState&) {}},
        {"goEditing off",
         [](FakeSelectionGrid& G, TSelectingState&) {
             G.Set.Editing = true;
             G.ReadOnly.insert({2, 7});
         }},
        {"goEditing on", [](FakeSelectionGrid&, TSelectingState& S) { S.EditDisable = true; }},
        {"goRowSelect off",
         [](FakeSelectionGrid& G, TSelectingState& S) {
             S.EditDisable = true;
             G.Set.RowSelect = true;
             G.Set.RangeSelectAndEdit = true;
         }},
        {"Listener", [](FakeSelectionGrid&, TSelectingState&) {}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.FreedIn);
        FakeSelectionGrid G{6, 10};
        TGridSelecting S{G};
        G.RowChangedAssigned = true;
        C.Prepare(G, S.State);
        const std::string FreedIn = C.FreedIn;
        G.InEvent = [&] { G.Freed = G.Log.back().rfind(FreedIn, 0) == 0; };
        EXPECT_FALSE(S.Check.SelectCell(TShownCol(2), TShownRow(7)));
        EXPECT_EQ(G.Log.back().rfind(FreedIn, 0), 0u) << ::testing::PrintToString(G.Log);
    }
}

TEST_F(CellSelectCheckTest, ForcedSelectionAcceptsWithoutEventsAndRepaintsAfterAMove)
{
    selecting.State.ForceSel = true;
    host.AllowChange = false;
    EXPECT_TRUE(Select(3, 4));
    EXPECT_THAT(host.Log, ElementsAre("Indicator 1", "Indicator 4"));

    selecting.State.ForceSel = false;
    host.AllowChange = true;
    host.Set.ActiveCellShow = true;
    host.Set.ActiveRowShow = true;
    host.Set.SelectionRectangle = true;
    host.CustomBorders = true;
    host.Sel = {1, 1, 2, 2};
    host.Log.clear();
    EXPECT_TRUE(Select(3, 4));
    EXPECT_THAT(host.Log, ElementsAre("CanEdit 3,4", "Changing 3,4", "OnSelectCell 3,4", "Indicator 1", "Indicator 4",
                                      "Listener 1,4", "Headers 1,1", "Headers 3,4", "RepaintRow 4", "RepaintRow 1",
                                      "RepaintCells 1,1-2,2", "RepaintCells 1,1-9,2"));
}

}  // namespace
}  // namespace skelda::grid
