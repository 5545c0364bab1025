// The left button's press on a fake grid, one group per hit test in the order the press tries
// them. Geometry: columns 64 px and rows 20 px with a one-pixel line, one fixed column and row,
// so column c starts at 65 c and row r at 21 r.

#include "grid/editing/mouse/TMousePress.h"

#include "grid/editing/mouse/FixedEdges.h"
#include "grid/editing/mouse/SelectionGrip.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/mouse/FakePressGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::Not;

// Each test gets its own environment, an 8 by 10 fake grid with column 0 and row 0 fixed, a mouse
// state and a press. Press holds Grid and State, and members are built in declaration order, so it
// must stay declared after both.
class MousePressTest : public ::testing::Test {
protected:
    plat::testing::UiTestEnvironment Env;
    // Eight columns by ten rows: selecting everything later gives {1, 1, 7, 9}, the last non-fixed
    // column and row.
    FakePressGrid Grid{8, 10};
    TMouseState State;
    TMousePress Press{Grid, State};

    // Flags are passed as 0. The result is 1 when the press takes the selection grip and 0
    // otherwise, as the grip test shows.
    int Down(int X, int Y) { return Press.WMLButtonDown(X, Y, 0); }
    // Left edge of column C under the 65-pixel spacing, e.g. ColX(2) = 130. Adding 10 keeps a
    // press clear of the grid lines.
    static int ColX(int C) { return 65 * C; }
    // Top edge of row R, e.g. RowY(2) = 42. Adding 5 lands inside the row.
    static int RowY(int R) { return 21 * R; }
    // Sets a key in the environment's input state, so the press sees it as held, as with shift for
    // extended header selection.
    void Key(unsigned VirtualKey, bool IsDown) { Env.Input().SetKeyDown(VirtualKey, IsDown); }
};

// The grip is a 6 by 6 square in the cell's bottom-right corner, or bottom-left when the flag is
// set. For 100..164 x 40..60 that is 158..164 x 54..60. x = 157 is one pixel left of the grip, and
// an empty cell holds no grip even at the origin.
TEST(SelectionGripTest, SixPixelsInTheCornerThatFollowsTheReadingOrder)
{
    const plat::TRect Cell{100, 40, 164, 60};
    EXPECT_EQ(SelectionGrip(Cell, false), (plat::TRect{158, 54, 164, 60}));
    EXPECT_EQ(SelectionGrip(Cell, true), (plat::TRect{100, 54, 106, 60}));
    EXPECT_TRUE(InSelectionGrip(Cell, false, {163, 59}));
    EXPECT_FALSE(InSelectionGrip(Cell, false, {157, 59}));
    EXPECT_FALSE(InSelectionGrip({}, false, {0, 0}));
}

TEST(FixedEdgesTest, RunningEdgeCountsOneLinePerLineAndTheLastCloseOneWins)
{
    // Each line is 10 wide plus one pixel of grid line, so the running edges are 10, 10+1+10 = 21
    // and 32.
    const auto Width = [](int) { return 10; };
    // Edges at 10, 21, 32.
    EXPECT_EQ(FixedEdgeAt(3, Width, 21), 1);
    // 12 is two pixels from edge 10 and still counts, but 13 is three pixels away and finds no
    // edge.
    EXPECT_EQ(FixedEdgeAt(3, Width, 12), 0);
    EXPECT_EQ(FixedEdgeAt(3, Width, 13), -1);
    // With widths of 1 the edges are 1 and 3. The point 3 lies within two pixels of both, and the
    // later line is returned.
    EXPECT_EQ(FixedEdgeAt(2, [](int) { return 1; }, 3), 1);  // edges 1 and 3: the last wins
    // With no lines there is no edge at all, even at 0.
    EXPECT_EQ(FixedEdgeAt(0, Width, 0), -1);
}

TEST_F(MousePressTest, GripHoldsTheBlockAndKeepsTheSelection)
{
    // Both flags are switched on here for the grip to be offered.
    Grid.Resizer = Grid.SelRectangle = true;
    Grid.Sel = {1, 1, 2, 2};
    // Stands for a library press that moves the current cell and collapses the selection. The
    // checks below show the press puts the block back afterwards.
    Grid.OnLibraryPress = [&](int, int) {
        Grid.Current = {2, 2};
        Grid.Sel = {2, 2, 2, 2};
    };
    // Cell (2, 2) spans 130..194 x 42..62.
    EXPECT_EQ(Down(191, 59), 1);
    // The grip press starts a resize, keeps the old block as the drop selection and leaves the
    // grid selecting.
    EXPECT_TRUE(State.MouseResize);
    EXPECT_EQ(State.DropSelection, (plat::TGridRect{1, 1, 2, 2}));
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{1, 1, 2, 2}));
    EXPECT_EQ(Grid.State, plat::gsSelecting);
    // The current cell returns to the block's top-left corner, which matches the MoveColRow 1,1
    // event.
    EXPECT_EQ(Grid.Current, (plat::TGridCoord{1, 1}));
    EXPECT_THAT(Grid.Events(), ElementsAre("HoldGripBlock", "LibraryPress 191,59", "MoveColRow 1,1", "Selection 1,1-2,2",
                                           "MouseMove 191,59"));

    // With editing on the library does not run; right to left the grip sits at the left.
    FakePressGrid Rtl(8, 10);
    // A second grid is needed because right-to-left and editing change where the grip sits and
    // whether the library runs.
    TMouseState RtlState;
    TMousePress RtlPress(Rtl, RtlState);
    Rtl.Resizer = Rtl.SelRectangle = Rtl.RTL = true;
    Rtl.Opts.Include(plat::goEditing);
    Rtl.Sel = {1, 1, 2, 2};
    // Right to left, cell (2, 2)'s grip spans 130..136 x 56..62, so 132,59 takes it.
    EXPECT_EQ(RtlPress.WMLButtonDown(132, 59, 0), 1);
    // With goEditing included, no LibraryPress event appears between the hold and the selection.
    EXPECT_THAT(Rtl.Events(), ElementsAre("HoldGripBlock", "Selection 1,1-2,2", "MouseMove 132,59"));
    // The right-hand corner is no grip in right-to-left order, so the press returns 0.
    EXPECT_EQ(RtlPress.WMLButtonDown(191, 59, 0), 0);
}

TEST_F(MousePressTest, RefusedClickAndCellSelectorEndThePress)
{
    // When the owner refuses the click, OnCanClickCell is the only event and the press ends there.
    Grid.AllowClick = false;
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 2,2"));

    Grid.AllowClick = true;
    // In selector mode the hook receives the press after the check, and nothing else follows.
    Grid.SelectorMode = true;
    // Clearing the log keeps the first press's events out of the next comparison.
    Grid.Log.clear();
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 2,2", "LeftButtonDownHook 2,2"));
}

TEST_F(MousePressTest, OutsideTheCellsHidesTheEditorAndRunsTheLibraryUnlessFixedRowAlways)
{
    // Eight columns end at 65 * 8 = 520, so x = 1000 in a 2000-pixel-wide grid hits no cell,
    // reported as -1,-1.
    Grid.Width = 2000;
    Down(1000, 5);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell -1,-1", "HideInplaceEdit", "LibraryPress 1000,5"));
    // With the fixed row always shown, the library press is skipped but the editor is still
    // hidden.
    Grid.RowAlways = true;
    Grid.Log.clear();
    Down(1000, 5);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell -1,-1", "HideInplaceEdit"));
}

TEST_F(MousePressTest, FixedSizingTakesTheLineWhoseRunningEdgeIsNear)
{
    // Two fixed columns of 64 pixels put the running edges at 64 and 64+1+64 = 129. x = 128 lies
    // one pixel from 129 and picks column 1.
    Grid.Fixed = {2, 2};
    State.SizeFixed = true;
    Down(128, 30);  // edges at 64 and 129
    EXPECT_TRUE(State.SizingFixed);
    EXPECT_EQ(State.SizingFixedCol, TShownCol(1));
    // The sizing line starts at the press's own x, not at the edge it snapped to.
    EXPECT_EQ(State.SizeFixedX, 128);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 1,1", "ColSizingLine 128"));

    // A fresh state on the same grid keeps the column sizing flags from the first press out of the
    // row check.
    TMouseState Rows;
    TMousePress RowPress(Grid, Rows);
    Rows.SizeFixedR = true;
    // Rows of 20 pixels put the edges at 20 and 41. y = 21 is one pixel from 20, so row 0 is the
    // one sized.
    RowPress.WMLButtonDown(30, 21, 0);  // edges at 20 and 41
    EXPECT_EQ(Rows.SizingFixedRow, TShownRow(0));
    EXPECT_TRUE(Grid.Logged("RowSizingLine 21"));
}

TEST_F(MousePressTest, FixedCellsPushWhenShownAsButtons)
{
    // Fixed buttons make a press in fixed column 0 push that cell.
    Grid.FixedButtons = true;
    Down(10, RowY(3) + 5);
    EXPECT_TRUE(State.FixedCellPushed);
    EXPECT_EQ(State.PushedCellButton, (TShownCell{TShownCol(0), TShownRow(3)}));
    // 0,63 are ColX(0) and RowY(3), the corner of the pushed cell.
    EXPECT_TRUE(Grid.Logged("PushedFixedCell 0,63"));

    TMouseState Flat;
    TMousePress FlatPress(Grid, Flat);
    // Without the fixed vertical line option, the same press pushes nothing.
    Grid.Opts.Exclude(plat::goFixedVertLine);
    FlatPress.WMLButtonDown(10, RowY(3) + 5, 0);
    EXPECT_FALSE(Flat.FixedCellPushed);
}

TEST_F(MousePressTest, SpinButtonHalves)
{
    // Cell (1, 1) spans 65..129 x 21..41, so y = 23 lies in the upper half, y = 39 in the lower
    // half, and x = 100 lies left of the spin button.
    Grid.Look.SetSpinButtonsAlwaysVisible(true);
    Grid.Spins.insert({1, 1});
    struct Case {
        int X, Y;
        bool Up, Dn;
    } Cases[] = {{120, 23, true, false}, {120, 39, false, true}, {100, 39, false, false}};
    for (const Case& C : Cases) {
        // The state is reset per case so a spin flag from the previous case cannot carry over.
        State = {};
        Down(C.X, C.Y);
        EXPECT_EQ(State.SpinUpClick, C.Up) << C.X << "," << C.Y;
        EXPECT_EQ(State.SpinDnClick, C.Dn) << C.X << "," << C.Y;
    }
}

TEST_F(MousePressTest, NodeGlyphExpandsOrContractsUnlessRefusedAndSelectsNothing)
{
    struct Case {
        bool Contracted, Allow;
        const char* Before;
        const char* Change;
    } Cases[] = {
        {true, true, "OnBeforeExpandNode 3", "ExpandNode 3"},
        {true, false, "OnBeforeExpandNode 3", nullptr},
        {false, true, "OnBeforeContractNode 3", "ContractNode 3"},
        {false, false, "OnBeforeContractNode 3", nullptr},
    };
    for (const Case& C : Cases) {
        // Each case builds its own grid, because the node's contracted state and the permission
        // both change between cases.
        FakePressGrid G(4, 6);
        TMouseState S;
        TMousePress P(G, S);
        G.Nodes = {3};
        if (C.Contracted)
            G.Contracted = {3};
        G.AllowNode = C.Allow;
        // x = 5 falls in fixed column 0, where the node glyph of row 3 sits.
        P.WMLButtonDown(5, RowY(3) + 5, 0);
        // The before-event always fires. The expand or contract follows only when the owner allows
        // it.
        std::vector<std::string> Expected{"OnCanClickCell 0,3", "HideInplaceEdit", "OnMouseDown", "OnClickCell 0,3", C.Before};
        if (C.Change)
            Expected.push_back(C.Change);
        EXPECT_EQ(G.Events(), Expected);
        // The selection stays at its starting single cell, so a glyph press selects nothing.
        EXPECT_EQ(G.Sel, (plat::TGridRect{1, 1, 1, 1}));
    }
}

TEST_F(MousePressTest, HeaderNodeFoldsEverythingAndColumnZeroOfANodeGridSelectsNothing)
{
    Grid.Actions.SetNodeAllExpandContract(true);
    Grid.Nodes = {0, 4};
    // Header row 0 is a contracted node, so the header press expands every node and row 0 is left
    // expanded.
    Grid.Contracted = {0};
    Down(5, 5);
    EXPECT_TRUE(Grid.Logged("ExpandAll"));
    EXPECT_FALSE(Grid.NodeContracted(TShownRow(0)));

    Grid.Log.clear();
    // x = 40 in column 0 of row 2, which is no node, is only clicked and never reaches the
    // library.
    Down(40, RowY(2) + 5);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 0,2", "HideInplaceEdit", "OnMouseDown", "OnClickCell 0,2"));
    Grid.Opts.Include(plat::goRowSizing);
    Grid.Log.clear();
    Down(40, RowY(2) + 5);
    // With row sizing on, the same press goes to the library at 40, 42+5 = 47.
    EXPECT_TRUE(Grid.Logged("LibraryPress 40,47"));
}

TEST_F(MousePressTest, RadioGroupGoesToItsItemPicker)
{
    Grid.Radios.insert({2, 2});
    Down(ColX(2) + 10, RowY(2) + 7);
    // Without goEditing, the radio group does not take the press.
    EXPECT_THAT(Grid.Events(), Not(Contains("ClickRadioItem 2,2 10,7")));  // not editable
    Grid.Opts.Include(plat::goEditing);
    Grid.Log.clear();
    Down(ColX(2) + 10, RowY(2) + 7);
    // The picker gets the cell and the offset inside it: 140-130 = 10, 49-42 = 7.
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 2,2", "HideInplaceEdit", "ClickRadioItem 2,2 10,7", "FocusGrid"));
}

TEST_F(MousePressTest, SelectedCellOfADragSourceArmsTheDrag)
{
    Grid.DropSource = true;
    // The press lands in (2, 2), inside the block 1,1-3,3 of a drag source.
    Grid.Sel = {1, 1, 3, 3};
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_TRUE(State.SelectionClick);
    // No LibraryPress appears in the events, so the selection block is left as it was for the
    // drag.
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 2,2", "FocusGrid", "OnMouseDown", "OnClickCell 2,2"));

    State.SelectionClick = false;
    Down(ColX(5) + 10, RowY(5) + 5);  // outside the selection
    EXPECT_FALSE(State.SelectionClick);
}

TEST_F(MousePressTest, RatingTakesHalfStarsOfNinePixels)
{
    Grid.Opts.Include(plat::goEditing);
    Grid.Ratings.insert({2, 2});
    // An offset of 27 pixels is three nine-pixel half stars, 27 / 9 = 3, which gives 1.5.
    Down(ColX(2) + 27, RowY(2) + 5);
    EXPECT_DOUBLE_EQ((Grid.Floats[{2, 2}]), 1.5);
    EXPECT_TRUE(Grid.Logged("OnRatingChange 2,2 1.500000"));

    Grid.Floats.clear();
    // When the owner refuses the rating change, no value is stored.
    Grid.AllowRating = false;
    Down(ColX(2) + 40, RowY(2) + 5);
    EXPECT_TRUE(Grid.Floats.empty());
}

TEST_F(MousePressTest, ButtonAndExpandArePushedCapturedAndClicked)
{
    for (bool Expand : {false, true}) {
        // Each kind gets its own grid so the button and the expand control are tested alone.
        FakePressGrid G(6, 6);
        TMouseState S;
        TMousePress P(G, S);
        (Expand ? G.Expands : G.Buttons).insert({2, 2});
        // An offset of 60 in a 64-pixel cell lands on the control at the cell's right side.
        P.WMLButtonDown(ColX(2) + 60, RowY(2) + 5, 0);
        EXPECT_EQ(S.PushedCellButton, (TShownCell{TShownCol(2), TShownRow(2)}));
        EXPECT_FALSE(G.ForceSel);
        EXPECT_THAT(G.Events(), ElementsAre("OnCanClickCell 2,2", "HideInplaceEdit", "MoveColRow 2,2", "PushButton 2,2",
                                            "CaptureMouse", "OnClickCell 2,2"));
    }
    // Beside the button the press goes on to the library.
    Grid.Buttons.insert({2, 2});
    Down(ColX(2) + 10, RowY(2) + 5);
    // The library gets 130+10, 42+5 = 140,47, and no button is pushed.
    EXPECT_TRUE(Grid.Logged("LibraryPress 140,47"));
    EXPECT_FALSE(Grid.Logged("PushButton 2,2"));
}

TEST_F(MousePressTest, CellReferenceAnchorsMoveTheCurrentCellInEitherCase)
{
    Grid.Texts[{1, 1}] = "<a href=\"x\">go</a>";
    // Upper and lower case anchors must both parse. R2C3 means row 2, column 3, so the current
    // cell becomes X 3, Y 2.
    for (const char* Anchor : {"CELL://R2C3", "cell://r2c3"}) {
        Grid.Log.clear();
        Grid.Current = {1, 1};
        Grid.Hit.Anchor = Anchor;
        Down(ColX(1) + 10, RowY(1) + 5);
        EXPECT_EQ(Grid.Current, (plat::TGridCoord{3, 2})) << Anchor;
        // 75,26 is the press, ColX(1)+10, RowY(1)+5. The rectangle corner is 65,21 moved by 3,3.
        EXPECT_TRUE(Grid.Logged("AnchorAt 1,1 68,24 75,26"));  // the XY offset moves the rectangle
    }
    // Row 99 lies beyond the ten rows, so the current cell stays put and nothing is opened.
    Grid.Hit.Anchor = "CELL://R99C3";
    Grid.Current = {1, 1};
    Down(ColX(1) + 10, RowY(1) + 5);
    EXPECT_EQ(Grid.Current, (plat::TGridCoord{1, 1}));
    EXPECT_TRUE(Grid.Opened.empty());
}

TEST_F(MousePressTest, OnlyWebAndMailLinksReachTheDesktop)
{
    struct Case {
        const char* Text;
        bool Opened;
    } Cases[] = {
        {"http://example.org", true},       {"HTTPS://example.org/a", true}, {"mailto:a@example.org", true},
        {"file:///etc/passwd", false},      {"ftp://example.org", false},    {"javascript://x", false},
    };
    // Every anchor click is reported to the owner, but only http, https in any case and mailto are
    // handed on to be opened.
    Grid.ShowURL = true;
    for (const Case& C : Cases) {
        Grid.Opened.clear();
        Grid.Log.clear();
        Grid.Texts[{2, 2}] = C.Text;
        Down(ColX(2) + 10, RowY(2) + 5);
        EXPECT_TRUE(Grid.Logged(std::string("OnAnchorClick 2,2 ") + C.Text));
        EXPECT_EQ(Grid.Opened.size(), C.Opened ? 1u : 0u) << C.Text;
        // A link press never reaches the library.
        EXPECT_FALSE(Grid.Logged("LibraryPress 140,47"));
    }
    // The owner may keep the link for itself.
    Grid.Opened.clear();
    // With automatic handling off, the owner's event still runs but even a web link is not opened.
    Grid.AutoHandle = false;
    Grid.Texts[{2, 2}] = "http://example.org";
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_TRUE(Grid.Opened.empty());
}

TEST_F(MousePressTest, FormControlsInHtml)
{
    // A check control in the cell's HTML is hit-tested. Without editing the press only clicks and
    // selects the cell.
    Grid.Texts[{2, 2}] = "<CONTROL TYPE=\"CHECK\" ID=\"c\">";
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 2,2", "AnchorAt 2,2 133,45 140,47", "OnClickCell 2,2",
                                           "HideInplaceEdit", "Selection 2,2-2,2"));
    Grid.Log.clear();
    Grid.Opts.Include(plat::goEditing);
    // The fake hit test now reports control c as hit. With editing on, the control click is passed
    // on.
    Grid.Hit = {"ctrl", "c", "CHECK", "TRUE"};
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_TRUE(Grid.Logged("FormControlClick 2,2 c"));
}

TEST_F(MousePressTest, HeaderPressesSelectAllRowsOrColumns)
{
    Grid.Actions.SetAllSelect(true);
    // Pressing the corner cell with select-all gives every non-fixed cell, 1,1-7,9.
    State.MouseSelectMode = msAll;
    Down(5, 5);
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{1, 1, 7, 9}));
    EXPECT_TRUE(Grid.Logged("DoExit"));

    struct Case {
        TMouseSelectMode Mode;
        int X, Y;
        bool Shift;
        plat::TGridRect Expected;
        int Start;
    } Cases[] = {
        {msRow, 5, RowY(6) + 5, false, {1, 6, 7, 6}, 6},
        {msRow, 5, RowY(6) + 5, true, {1, 2, 7, 6}, 6},
        {msColumn, ColX(5) + 10, 5, false, {5, 1, 5, 9}, 5},
        {msColumn, ColX(5) + 10, 5, true, {2, 1, 5, 9}, 5},
        {msColumn, ColX(1) + 10, 5, true, {1, 1, 3, 9}, 1},
    };
    // Both row and column header selection are enabled, and each case picks one through the mouse
    // select mode.
    Grid.Actions.SetRowSelect(true);
    Grid.Actions.SetColSelect(true);
    for (const Case& C : Cases) {
        // Every case starts from the block 2,2-3,3. With shift held, the result spans the old
        // block and the pressed line. Column 5 gives 2..5 and column 1 gives 1..3.
        Grid.Sel = {2, 2, 3, 3};
        State.MouseSelectMode = C.Mode;
        Key(plat::VK_SHIFT, C.Shift);
        Down(C.X, C.Y);
        EXPECT_EQ(Grid.Sel, C.Expected) << C.X << "," << C.Y << " shift " << C.Shift;
        // The press starts the drag from its line and would move that line.
        if (C.Mode == msRow) {
            EXPECT_EQ(State.MouseSelectFromRow, TShownRow(C.Start));
            EXPECT_EQ(State.MoveRow, TShownRow(C.Start));
        } else {
            EXPECT_EQ(State.MouseSelectFromCol, TShownCol(C.Start));
            EXPECT_EQ(State.MoveCol, TShownCol(C.Start));
        }
    }
    Key(plat::VK_SHIFT, false);
}

TEST_F(MousePressTest, CheckBoxesToggleAndTheHeaderChecksAll)
{
    Grid.Opts.Include(plat::goEditing);
    // Boxes sit in column 2 of rows 0 to 3, so row 0's box is in the fixed header.
    Grid.CheckBoxes = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    Down(ColX(2) + 10, RowY(2) + 5);
    EXPECT_TRUE(Grid.CheckBoxState(TShownCol(2), TShownRow(2)));
    // The toggle happens before the move, and the owner hears the new state, 1, after the move.
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 2,2", "HideInplaceEdit", "FocusGrid", "ToggleCheckBox 2,2",
                                           "MoveColRow 2,2", "OnCheckBoxClick 2,2 1", "OnMouseDown", "Click"));

    // The header box now checks every box in its column. Row 2 was already checked by the first
    // press.
    Grid.Actions.SetCheckAllCheck(true);
    Down(ColX(2) + 10, 5);
    EXPECT_TRUE(Grid.CheckBoxState(TShownCol(2), TShownRow(0)));
    EXPECT_TRUE(Grid.CheckBoxState(TShownCol(2), TShownRow(1)));
    EXPECT_TRUE(Grid.CheckBoxState(TShownCol(2), TShownRow(3)));

    // Read-only cells toggle only when check boxes are always active.
    Grid.ReadOnly.insert({2, 1});
    // Row 1 is read-only, so this press leaves its box checked.
    Down(ColX(2) + 10, RowY(1) + 5);
    EXPECT_TRUE(Grid.CheckBoxState(TShownCol(2), TShownRow(1)));
    Grid.Look.SetCheckAlwaysActive(true);
    Down(ColX(2) + 10, RowY(1) + 5);
    // With check boxes always active, the read-only box toggles off.
    EXPECT_FALSE(Grid.CheckBoxState(TShownCol(2), TShownRow(1)));
}

TEST_F(MousePressTest, DirectEditOpensTheEditorAfterTheOwnerAllows)
{
    Grid.Opts.Include(plat::goEditing);
    Grid.Actions.SetDirectEdit(true);
    Down(ColX(3) + 10, RowY(3) + 5);
    // The library gets 65*3+10, 21*3+5 = 205,68. The editor opens only after the row change is
    // allowed, the move is made and the old value is saved.
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 3,3", "HideInplaceEdit", "FocusGrid", "LibraryPress 205,68",
                                           "OnClickCell 3,3", "RowColChanging 3,3", "MoveColRow 3,3",
                                           "SaveOldCellValue 3,3", "ShowEditor"));
    // When the owner refuses the change, no editor is shown on the next cell.
    Grid.AllowChange = false;
    Grid.Log.clear();
    Down(ColX(4) + 10, RowY(3) + 5);
    EXPECT_FALSE(Grid.Logged("ShowEditor"));
}

TEST_F(MousePressTest, MergedCellsAreSelectedAtTheirBaseButTestedWhereThePressWas)
{
    Grid.Opts.Include(plat::goEditing);
    Grid.Actions.SetDirectEdit(true);
    // Cell (2, 2) becomes the base of a block that, as the events show, also covers column 3 of
    // row 2.
    Grid.Blocks[{2, 2}] = {1, 0};
    Down(ColX(3) + 20, RowY(2) + 5);
    // The permission check uses the pressed cell 3,2. The click, the move and the editor all use
    // the base 2,2.
    EXPECT_THAT(Grid.Events(), ElementsAre("OnCanClickCell 3,2", "HideInplaceEdit", "FocusGrid", "LibraryPress 132,44",
                                           "OnClickCell 2,2", "ShowInplaceEdit", "RowColChanging 2,2", "MoveColRow 2,2",
                                           "SaveOldCellValue 2,2", "ShowEditor"));
    // The move offset is measured from the base's left edge: 215 - 130 = 85.
    EXPECT_EQ(State.MoveOfsX, 85);
}

TEST_F(MousePressTest, HeaderEdgeWithColumnSizingClicksNothing)
{
    struct Case {
        int X, Y;
        // Column 2 spans 130..194 in the header. 132 and 192 lie two pixels inside its edges, and
        // 160 lies mid-cell.
        bool Sizing, Clicked;
    } Cases[] = {
        {ColX(2) + 2, 5, true, false},  {ColX(3) - 3, 5, true, false}, {ColX(2) + 30, 5, true, true},
        {ColX(2) + 2, 5, false, true},  {ColX(2) + 2, RowY(2) + 5, true, true},
    };
    for (const Case& C : Cases) {
        Grid.Log.clear();
        if (C.Sizing)
            Grid.Opts.Include(plat::goColSizing);
        else
            Grid.Opts.Exclude(plat::goColSizing);
        Down(C.X, C.Y);
        // The click is checked by the cell's own name.
        const std::optional<TShownCell> Cell = Grid.MouseToCell(C.X, C.Y);
        ASSERT_TRUE(Cell);
        EXPECT_EQ(Grid.Logged("OnClickCell " + Grid.Name(*Cell)), C.Clicked) << C.X << "," << C.Y;
    }
}

TEST_F(MousePressTest, SettingsSwitchedOffForTheLibraryComeBackWhenItRaises)
{
    Grid.Nav.SetAlwaysEdit(true);
    Grid.Nav.SetKeepHorizScroll(true);
    Grid.Opts.Include(plat::goRowSelect);
    // Left column 3 is the value the press must restore after the library moves it to 5 and
    // raises.
    Grid.TopLeft = {3, -1};
    Grid.OnLibraryPress = [&](int, int) {
        Grid.TopLeft.X = 5;
        throw std::runtime_error("owner");
    };
    // The exception reaches the caller. The checks show the switched-off setting restored, the
    // scroll position restored and the update closed.
    EXPECT_THROW(Down(ColX(1) + 10, RowY(2) + 5), std::runtime_error);
    EXPECT_FALSE(Grid.AlwaysEditWhilePress);
    EXPECT_TRUE(Grid.Nav.GetAlwaysEdit());
    EXPECT_EQ(Grid.LeftCol().Index(), 3);
    EXPECT_TRUE(Grid.Logged("EndUpdate"));
}

TEST_F(MousePressTest, AGoneGridEndsThePressAtOnce)
{
    const char* Events[] = {"OnCanClickCell", "LibraryPress", "OnClickCell"};
    for (const char* Event : Events) {
        FakePressGrid G(6, 6);
        TMouseState S;
        TMousePress P(G, S);
        G.Opts.Include(plat::goEditing);
        G.Actions.SetDirectEdit(true);
        // The fake frees itself when the named event fires and logs "died".
        G.DieIn = Event;
        P.WMLButtonDown(ColX(2) + 10, RowY(2) + 5, 0);
        // "died" being the last log entry shows that nothing ran after the grid was freed.
        EXPECT_EQ(G.Log.back(), "died") << Event;
    }
}

// The press closes the editor, takes the focus, switches editing and toggles boxes on its way, and
// the owner hears of each: a grid freed there is left at once.
TEST_F(MousePressTest, AGridFreedAsThePressClosesSwitchesOrTogglesEndsThePress)
{
    struct TCase {
        const char* DieIn;
        std::function<void(FakePressGrid&)> Prepare;
    };
    // Direct editing reaches both the editor hide and the focus step.
    const auto DirectEdit = [](FakePressGrid& G) {
        G.Opts.Include(plat::goEditing);
        G.Actions.SetDirectEdit(true);
    };
    const TCase Cases[] = {
        {"HideInplaceEdit", DirectEdit},
        {"FocusGrid", DirectEdit},
        {"ToggleCheckBox",
         [](FakePressGrid& G) {
             G.Opts.Include(plat::goEditing);
             G.CheckBoxes.insert({2, 2});
         }},
        {"Options",
         [](FakePressGrid& G) {
             G.Opts.Include(plat::goEditing);
             G.Actions.SetRangeSelectAndEdit(true);
         }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.DieIn);
        FakePressGrid G(6, 6);
        TMouseState S;
        TMousePress P(G, S);
        C.Prepare(G);
        G.DieIn = C.DieIn;
        P.WMLButtonDown(ColX(2) + 10, RowY(2) + 5, 0);
        // Checked first because back() on an empty log is undefined.
        ASSERT_FALSE(G.Log.empty());
        EXPECT_EQ(G.Log.back(), "died") << ::testing::PrintToString(G.Log);
    }
}

TEST_F(MousePressTest, FixedDropDownButtonShowsTheMenu)
{
    plat::TPopupMenu Menu(nullptr);
    Grid.Look.SetFixedDropDownButton(true);
    // Fixed cell (2, 0) is hovered and has a drop-down handler and a menu.
    Grid.Hovered.insert({2, 0});
    Grid.DropDownHandler = true;
    Grid.Menu = &Menu;
    for (bool Keep : {false, true}) {
        Grid.Log.clear();
        Grid.KeepHighlighted = Keep;
        State = {};
        // Cell (2, 0) ends at 194, so x = 185 is ten pixels inside its right edge, on the button.
        Press.MouseDown(plat::mbLeft, {}, ColX(3) - 10, 5);  // cell (2, 0) ends at 194
        EXPECT_THAT(Grid.Events(), ElementsAre("OnFixedDropDownClick 2,0", "Popup 1178,520"));
        EXPECT_TRUE(State.DropDownDown);
        EXPECT_FALSE(State.MouseDownMove);
        // Keeping the highlight also keeps the hovered cell and suppresses mouse leave.
        EXPECT_EQ(State.NoMouseLeave, Keep);
        EXPECT_EQ(State.HoverFixedCell.has_value(), Keep);
    }
    // Left of the button the press is an ordinary one.
    Grid.Log.clear();
    Press.MouseDown(plat::mbLeft, {}, ColX(2) + 10, 5);
    // At x = 140 the press misses the button and goes to the library, then the grid syncs to 1,1.
    EXPECT_THAT(Grid.Events(), ElementsAre("LibraryMouseDown 0 140,5", "SyncGridTo 1,1"));
}

TEST_F(MousePressTest, FixedCellEditorsOpenByTheirButton)
{
    struct Case {
        plat::TMouseButton Button;
        TGridFixedCellEdit RowsEdit, ColsEdit;
        int X, Y;
        bool Sizing, Opens;
    } Cases[] = {
        {plat::mbLeft, fceLeftClick, fceNone, ColX(2) + 20, 10, false, true},
        {plat::mbRight, fceLeftClick, fceNone, ColX(2) + 20, 10, false, false},
        {plat::mbRight, fceRightClick, fceNone, ColX(2) + 20, 10, false, true},
        {plat::mbLeft, fceRightClick, fceNone, ColX(2) + 20, 10, false, false},
        {plat::mbLeft, fceLeftClick, fceNone, ColX(2) + 2, 10, true, false},   // within 4 px of the edge
        {plat::mbLeft, fceLeftClick, fceNone, ColX(2) + 2, 10, false, true},
        {plat::mbRight, fceRightClick, fceNone, ColX(2) + 2, 10, true, true},  // no 4-px rule
        {plat::mbLeft, fceNone, fceLeftClick, 20, RowY(3) + 10, false, true},
        {plat::mbLeft, fceNone, fceLeftClick, 20, RowY(3) + 2, true, false},
        {plat::mbRight, fceNone, fceRightClick, 20, RowY(3) + 2, true, true},
    };
    for (const Case& C : Cases) {
        Grid.Log.clear();
        // Fixed row editing serves header presses near y = 10. Fixed column editing serves presses
        // at x = 20 in column 0.
        Grid.Actions.SetFixedRowsEdit(C.RowsEdit);
        Grid.Actions.SetFixedColsEdit(C.ColsEdit);
        Grid.Opts.Exclude(plat::goColSizing);
        Grid.Opts.Exclude(plat::goRowSizing);
        if (C.Sizing)
            Grid.Opts.Include(C.ColsEdit == fceNone ? plat::goColSizing : plat::goRowSizing);
        Press.MouseDown(C.Button, {}, C.X, C.Y);
        const std::optional<TShownCell> Cell = Grid.MouseToCell(C.X, C.Y);
        ASSERT_TRUE(Cell);
        EXPECT_EQ(Grid.Logged("EditFixedCell " + Grid.Name(*Cell)), C.Opens) << C.Button << " " << C.X << "," << C.Y;
    }
}

TEST_F(MousePressTest, RangeSelectAndEditSwitchesEditingOnTheCurrentCell)
{
    Grid.Actions.SetRangeSelectAndEdit(true);
    // A plain press on cell (1, 1) turns editing on and shows the editor there.
    Press.MouseDown(plat::mbLeft, {}, ColX(1) + 10, RowY(1) + 5);
    EXPECT_TRUE(Grid.Opts.Contains(plat::goEditing));
    EXPECT_THAT(Grid.Events(), ElementsAre("LibraryMouseDown 0 75,26", "ShowInplaceEdit"));

    Grid.Log.clear();
    // A shift press on another cell turns editing off and shows no editor.
    Press.MouseDown(plat::mbLeft, {plat::ssShift}, ColX(3) + 10, RowY(1) + 5);
    EXPECT_FALSE(Grid.Opts.Contains(plat::goEditing));
    EXPECT_THAT(Grid.Events(), ElementsAre("LibraryMouseDown 0 205,26"));
}

TEST_F(MousePressTest, MouseDownClearsEditStartAlsoWhenTheOwnerRaises)
{
    // Records EditStart while the owner's mouse-down runs, then raises from inside it.
    struct Raising : FakePressGrid {
        using FakePressGrid::FakePressGrid;
        TMouseState* S = nullptr;
        bool SeenEditStart = false;
        bool LibraryMouseDown(plat::TMouseButton, plat::TShiftState, int, int) override
        {
            SeenEditStart = S->EditStart;
            throw std::runtime_error("OnMouseDown");
        }
    } G(4, 4);
    TMouseState S;
    // Links the fake to the state the press writes, so the override can read it.
    G.S = &S;
    TMousePress P(G, S);
    EXPECT_THROW(P.MouseDown(plat::mbLeft, {}, ColX(1) + 10, RowY(1) + 5), std::runtime_error);
    // EditStart was set before the library call, and it is cleared even though that call raised.
    EXPECT_TRUE(G.SeenEditStart);
    EXPECT_FALSE(S.EditStart);
}

}  // namespace
}  // namespace skelda::grid::testing
