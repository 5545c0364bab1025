// The mouse movement over the grid: hover looks, fixed sizing, selection drags, drags out, moved
// and sized lines' feedback, links, the select mode, leaving the grid and the cursor notice.

#include "grid/editing/mouse/FixedEdges.h"
#include "grid/editing/mouse/SelectionGrip.h"
#include "grid/editing/mouse/TMouseMovement.h"
#include "tests/grid/editing/mouse/FakeMoveGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Fake geometry: 64 x 20 pixel cells with one pixel of grid line, one fixed column and row.
plat::TPoint Mid(int ACol, int ARow)
{
    // Tests TMouseMovement's MouseMove, MouseLeave, CursorChanged and ResetFixedCellHighlight
    // against an 8-column, 40-row fake grid that logs each call it gets, with a TMouseState the
    // tests read and set directly. Mid gives a cell's centre from the 65 by 21 pixel pitch, e.g.
    // Mid(2,2) is 160,52. OleDragTest builds on the same fixture and fakes a press by setting
    // SelectionClick and the click position in the state, which is where the movement code reads
    // the press from. Most checks look for one logged entry, and Count is used where the number of
    // repaints matters.
    return {ACol * 65 + 30, ARow * 21 + 10};
}

class MouseMoveTest : public ::testing::Test {
protected:
    void Move(plat::TPoint P) { Movement.MouseMove({}, P.X, P.Y); }
    void Move(int X, int Y) { Movement.MouseMove({}, X, Y); }
    bool Logged(const std::string& Entry) const { return Grid.Logged(Entry); }
    // Counts exact matches, so a test can tell one repaint of a cell from two.
    int Count(const std::string& Entry) const
    {
        return static_cast<int>(std::count(Grid.Log.begin(), Grid.Log.end(), Entry));
    }

    FakeMoveGrid Grid{8, 40};
    TMouseState State;
    TMouseMovement Movement{Grid, State};
};

TEST_F(MouseMoveTest, HoverRowRepaintsTheRowItLeavesAndEnters)
{
    Grid.HoverRowOn = true;
    Move(Mid(2, 2));
    Grid.Log.clear();
    // Moving along row 2 repaints no row. Moving to row 4 repaints both the row left and the row
    // entered and records row 4 as HoverRowNow, and MouseLeave clears it.
    Move(Mid(3, 2));
    EXPECT_FALSE(Logged("InvalidateRow 2"));
    Move(Mid(3, 4));
    EXPECT_TRUE(Logged("InvalidateRow 2"));
    EXPECT_TRUE(Logged("InvalidateRow 4"));
    EXPECT_EQ(Grid.HoverRowNow, TShownRow(4));
    Movement.MouseLeave();
    EXPECT_FALSE(Grid.HoverRowNow);
}

TEST_F(MouseMoveTest, FixedCellHoverFollowsAndLeavesUnlessItsMenuIsOpen)
{
    Grid.HoverFixed = hfAll;
    // Mid(0,3) is in the fixed column, so the owner hears of the hover and the cell repaints;
    // moving to header cell 4,0 repaints both the old and the new cell.
    Move(Mid(0, 3));
    EXPECT_TRUE(Logged("FixedCellHover 0,3"));
    EXPECT_TRUE(Logged("InvalidateCell 0,3"));
    Move(Mid(4, 0));
    EXPECT_TRUE(Logged("InvalidateCell 0,3"));
    EXPECT_TRUE(Logged("InvalidateCell 4,0"));

    // With NoMouseLeave set, leaving keeps HoverFixedCell and does not repaint 4,0; without it the
    // hover is cleared and the cell repaints.
    for (const bool MenuOpen : {true, false}) {
        State.NoMouseLeave = MenuOpen;
        Grid.Log.clear();
        Movement.MouseLeave();
        EXPECT_EQ(State.HoverFixedCell.has_value(), MenuOpen);
        EXPECT_EQ(Logged("InvalidateCell 4,0"), !MenuOpen);
    }
}

TEST_F(MouseMoveTest, ResetFixedCellHighlightForgetsWhatAMenuKept)
{
    Grid.HoverFixed = hfFixedRows;
    Move(Mid(2, 0));
    State.NoMouseLeave = true;
    State.SizeFixed = true;
    // The reset clears both flags and the hover cell and tells the owner -1,-1 for no cell.
    Movement.ResetFixedCellHighlight();
    EXPECT_FALSE(State.NoMouseLeave);
    EXPECT_FALSE(State.SizeFixed);
    EXPECT_FALSE(State.HoverFixedCell);
    EXPECT_TRUE(Logged("FixedCellHover -1,-1"));
}

TEST_F(MouseMoveTest, ListViewHotCellRepaintsOnlyInTheFixedLines)
{
    Grid.ListView = true;
    Move(Mid(0, 2));
    Move(Mid(2, 2));
    Move(Mid(3, 0));
    // Cell 0,2 repaints twice, once on entering and once on leaving, body cell 2,2 never repaints,
    // and header cell 3,0 does.
    EXPECT_EQ(Count("InvalidateCell 0,2"), 2);
    EXPECT_FALSE(Logged("InvalidateCell 2,2"));
    EXPECT_TRUE(Logged("InvalidateCell 3,0"));
}

TEST_F(MouseMoveTest, ButtonHoverRepaintsTheCellGainingAndLosingIt)
{
    Grid.Buttons = {{2, 2}};
    const plat::TRect R = Grid.CellRect(TShownCol(2), TShownRow(2));
    // A point five pixels in from the left misses the button, and five pixels in from the right
    // finds it.
    Move(R.Left + 5, R.Top + 5);
    EXPECT_FALSE(State.HoverButton);
    Move(R.Right - 5, R.Top + 5);
    EXPECT_EQ(State.HoverButton, (TShownCell{TShownCol(2), TShownRow(2)}));
    EXPECT_EQ(Count("InvalidateCell 2,2"), 1);
    Move(R.Right - 6, R.Top + 6);
    // Moving within the button does not repaint again; only losing it, at 3,3, brings the second
    // repaint.
    EXPECT_EQ(Count("InvalidateCell 2,2"), 1);
    Move(Mid(3, 3));
    EXPECT_FALSE(State.HoverButton);
    EXPECT_EQ(Count("InvalidateCell 2,2"), 2);
}

TEST_F(MouseMoveTest, InCellScrollBarShowsOverCellsWhoseTextOverflows)
{
    // The two values for 2,2 differ and a bar shows there; the two values for 3,2 are equal and it
    // gets none.
    Grid.ScrollProps[{2, 2}] = {20, 60};
    Grid.ScrollProps[{3, 2}] = {20, 20};
    Move(Mid(2, 2));
    const plat::TRect R = Grid.CellRect(TShownCol(2), TShownRow(2));
    // The bar is 17 pixels wide, runs from 18 to 1 pixel left of the cell's right edge, and is
    // inset one pixel at top and bottom.
    EXPECT_EQ(Grid.ScrollBarBounds, (plat::TRect{R.Right - 18, R.Top + 1, R.Right - 1, R.Bottom - 1}));
    EXPECT_EQ(State.ScrollCell, (TShownCell{TShownCol(2), TShownRow(2)}));
    Move(Mid(2, 2).X + 1, Mid(2, 2).Y);
    // A further move inside the same cell does not show the bar again.
    EXPECT_EQ(Count("ShowCellScrollBar 2,2"), 1);
    // A range the page holds whole needs no bar, and the bar left over the previous cell would
    // scroll this one: it hides, as over any other cell.
    Move(Mid(3, 2));
    EXPECT_FALSE(Grid.ScrollBarShown);
    Move(Mid(2, 2));
    Move(Mid(4, 2));
    EXPECT_FALSE(Grid.ScrollBarShown);
}

TEST_F(MouseMoveTest, LinksUnderlineEnterAndExitPerLink)
{
    Grid.HtmlCells = {{2, 2}};
    Grid.UnderlineOnHover = true;
    const plat::TRect R = Grid.CellRect(TShownCol(2), TShownRow(2));
    Move(R.Left + 5, R.Top + 5);
    Move(R.Left + 8, R.Top + 5);
    Move(R.Left + 25, R.Top + 5);
    Move(R.Left + 50, R.Top + 5);
    // Offsets +5 and +8 fall on link 1, +25 on link 2, and +50 on no link (-1). The exit carries
    // an empty link name, hence the two spaces, and only the link and anchor entries are compared.
    const std::vector<std::string> Expected{
        "HoverLink 2,2,1", "AnchorEnter link1 2,2", "HoverLink 2,2,2", "AnchorEnter link2 2,2",
        "HoverLink 2,2,-1", "AnchorExit  2,2"};
    std::vector<std::string> Seen;
    for (const std::string& E : Grid.Log)
        if (E.rfind("HoverLink", 0) == 0 || E.rfind("AnchorE", 0) == 0)
            Seen.push_back(E);
    EXPECT_EQ(Seen, Expected);
    EXPECT_EQ(Grid.CursorNow, plat::crDefault);

    Move(R.Left + 5, R.Top + 5);
    EXPECT_EQ(Grid.CursorNow, plat::crHandPoint);
    // Moving from the link to 4,4 clears HoverCellNow, logs the exit with cell 4,4 and restores
    // the default cursor.
    Move(Mid(4, 4));
    EXPECT_FALSE(Grid.HoverCellNow);
    EXPECT_TRUE(Logged("AnchorExit  4,4"));
    EXPECT_EQ(Grid.CursorNow, plat::crDefault);
}

TEST_F(MouseMoveTest, AnchorHintComesFromTheEventOnlyWithoutATitle)
{
    Grid.HtmlCells = {{2, 2}};
    // Entering link1, which has its own title, asks no AnchorHint and cancels the hint left from
    // "older"; link2 has no title, so the hint is asked from the event.
    Grid.Titles["link1"] = "own title";
    State.LastAnchorHint = "older";
    Move(Grid.CellRect(TShownCol(2), TShownRow(2)).Left + 5, Grid.CellRect(TShownCol(2), TShownRow(2)).Top + 5);
    EXPECT_FALSE(Logged("AnchorHint"));
    EXPECT_TRUE(Logged("CancelHint"));
    Move(Grid.CellRect(TShownCol(2), TShownRow(2)).Left + 25, Grid.CellRect(TShownCol(2), TShownRow(2)).Top + 5);
    EXPECT_TRUE(Logged("AnchorHint"));
}

TEST_F(MouseMoveTest, UrlTextShowsTheLinkCursor)
{
    Grid.Texts[{3, 3}] = "http://example.org";
    for (const bool Show : {true, false}) {
        Grid.UrlShow = Show;
        // The cursor is reset before each pass so that the hand cursor can only come from this
        // move.
        Grid.CursorNow = plat::crDefault;
        Move(Mid(3, 3));
        EXPECT_EQ(Grid.CursorNow, Show ? plat::crHandPoint : plat::crDefault);
    }
}

TEST_F(MouseMoveTest, FixedColumnEdgeArmsSizingOnlyWithSizeFixedCol)
{
    Grid.Fixed = {2, 1};
    struct Case {
        bool Allowed;
        int X;
        bool Armed;
    };
    // The edge after the two fixed columns lies at 130. Points at 127 and 130 arm fixed sizing,
    // 132 does not, and with SizeFixedCol off nothing arms.
    for (const Case C : {Case{true, 130, true}, Case{true, 127, true}, Case{true, 132, false},
                         Case{false, 130, false}}) {
        Grid.Actions.SetSizeFixedCol(C.Allowed);
        Move(C.X, Mid(0, 3).Y);
        EXPECT_EQ(State.SizeFixed, C.Armed) << C.X;
    }
    // During a fixed sizing drag, both the previous line at 130 and the new one at 140 are drawn,
    // and 140 becomes SizeFixedX; leaving the grid disarms sizing.
    State.SizingFixed = true;
    State.SizeFixedX = 130;
    Move(140, 50);
    EXPECT_TRUE(Logged("ColSizingLine 130"));
    EXPECT_TRUE(Logged("ColSizingLine 140"));
    EXPECT_EQ(State.SizeFixedX, 140);
    Movement.MouseLeave();
    EXPECT_FALSE(State.SizeFixed);
}

TEST_F(MouseMoveTest, RowSelectionDragSelectsWholeRowsAndScrolls)
{
    Grid.Actions.SetRowSelect(true);
    State.MouseSelectFromRow = TShownRow(5);
    State.MouseSelectMode = msRow;
    // Dragging from row 5 up to row 3 selects rows 3..5 across all non-fixed columns 1..7 and
    // notifies the owner.
    Move(Mid(0, 3));
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{1, 3, 7, 5}));
    EXPECT_TRUE(Logged("SelectionChanged 1,3,7,5"));

    State.MouseSelectMode = msRow;
    // Two pixels above the bottom the grid scrolls one row down to top row 2; at y 5, in the fixed
    // row, it scrolls back to 1.
    Move(Mid(0, 3).X, Grid.Height - 2);
    EXPECT_EQ(Grid.TopRow().Index(), 2);
    State.MouseSelectMode = msRow;
    Move(Mid(0, 3).X, 5);
    EXPECT_EQ(Grid.TopRow().Index(), 1);
}

TEST_F(MouseMoveTest, ColumnSelectionDragSelectsWholeColumns)
{
    Grid.Actions.SetColSelect(true);
    State.MouseSelectFromCol = TShownCol(4);
    State.MouseSelectMode = msColumn;
    // Dragging from column 4 to column 2 selects columns 2..4 across every non-fixed row, 1..39.
    Move(Mid(2, 6));
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{2, 1, 4, 39}));
}

TEST_F(MouseMoveTest, SelectModeFollowsTheCellUnderThePointer)
{
    Grid.Actions.SetAllSelect(true);
    Grid.Actions.SetColSelect(true);
    Grid.Actions.SetRowSelect(true);
    Grid.SelRectangle = true;
    Grid.SelResizer = true;
    Grid.Sel = {2, 2, 3, 3};
    const plat::TRect Corner = Grid.CellRect(TShownCol(3), TShownRow(3));
    struct Case {
        plat::TPoint P;
        TMouseSelectMode Mode;
        bool Invoked;
    };
    // The corner fixed cell gives msAll, a fixed row cell msColumn and a fixed column cell msRow,
    // each marked as changed by the grid. Two pixels inside the bottom-right of the selection's
    // last cell 3,3 gives msResize, and a body cell gives msNormal; neither of these is marked.
    for (const Case C : {Case{Mid(0, 0), msAll, true}, Case{Mid(3, 0), msColumn, true}, Case{Mid(0, 4), msRow, true},
                         Case{{Corner.Right - 2, Corner.Bottom - 2}, msResize, false},
                         Case{Mid(2, 2), msNormal, false}}) {
        State.InvokedChange = false;
        Move(C.P);
        EXPECT_EQ(State.MouseSelectMode, C.Mode) << C.P.X << "," << C.P.Y;
        EXPECT_EQ(State.InvokedChange, C.Invoked) << C.P.X << "," << C.P.Y;
    }
    // Without the actions the fixed cells choose nothing.
    Grid.Actions.SetAllSelect(false);
    Move(Mid(0, 0));
    EXPECT_EQ(State.MouseSelectMode, msNormal);
}

TEST_F(MouseMoveTest, CursorNoticeKeepsTheModeOnlyWhenTheGridChangedIt)
{
    for (const bool Invoked : {true, false}) {
        State.MouseSelectMode = msRow;
        State.InvokedChange = Invoked;
        // CursorChanged keeps the mode only when InvokedChange was set and clears that flag either
        // way; MouseLeave always resets the mode to msNormal.
        Movement.CursorChanged();
        EXPECT_EQ(State.MouseSelectMode, Invoked ? msRow : msNormal);
        EXPECT_FALSE(State.InvokedChange);
    }
    State.MouseSelectMode = msColumn;
    Movement.MouseLeave();
    EXPECT_EQ(State.MouseSelectMode, msNormal);
}

TEST_F(MouseMoveTest, EnhancedColumnMovePlacesArrowsAndTellsTheCursor)
{
    for (const bool Allowed : {true, false}) {
        Grid.Log.clear();
        Grid.AllowMoving = Allowed;
        Grid.State = plat::gsColMoving;
        Grid.Texts[{2, 0}] = "Name";
        State.MoveCol = TShownCol(2);
        State.MoveColInd = TShownCol(4);
        State.ClickPosX = Mid(2, 0).X;
        State.ClickPosY = Mid(2, 0).Y;
        // Column 2, captioned Name, moves over column 5, which lies right of it, so the arrows go
        // at column 5's right edge. The target index becomes 5, and the screen cursor differs by
        // AllowMoving.
        Move(Mid(5, 0));
        // The arrows mark the column under the pointer, right of the moved one: its right edge.
        const plat::TRect R = Grid.CellRect(TShownCol(5), TShownRow(0));
        EXPECT_TRUE(Logged("ColumnImage Name 2,64,20"));
        EXPECT_TRUE(Logged("Arrow 0," + std::to_string(R.Right + 1000) + "," + std::to_string(R.Bottom + 500)));
        EXPECT_TRUE(Logged("Arrow 1," + std::to_string(R.Right + 1000) + "," + std::to_string(R.Top - 8 + 500)));
        EXPECT_TRUE(Logged("ColumnMoving 5"));
        EXPECT_EQ(State.MoveColInd, TShownCol(5));
        EXPECT_TRUE(Logged(Allowed ? "ScreenCursor -12" : "ScreenCursor -13"));
    }
    // Over a fixed column the arrows hide; left of the moved column they mark its left edge.
    Move(Mid(0, 0));
    EXPECT_TRUE(Logged("HideArrow 0"));
    State.MoveCol = TShownCol(3);
    // With no fixed column left and the moved column now 3, the pointer over column 1 lies left of
    // it, so the arrow marks column 1's left edge less five pixels.
    Grid.Fixed = {0, 1};
    Grid.Log.clear();
    Move(Mid(1, 0));
    EXPECT_TRUE(
        Logged("Arrow 0," + std::to_string(Grid.CellRect(TShownCol(1), TShownRow(0)).Left - 5 + 1000) + ",520"));
}

TEST_F(MouseMoveTest, EnhancedRowMoveMarksTheRowAndScrollsAtTheEdges)
{
    Grid.State = plat::gsRowMoving;
    Grid.Texts[{0, 5}] = "Row 5";
    State.MoveRow = TShownRow(5);
    // Row 3 lies above the moved row 5, so the arrow marks row 3's top less five pixels, 10 pixels
    // left of the cell.
    Move(Mid(2, 3));
    // Above the moved row the arrows mark the top of the row under the pointer.
    const plat::TRect R = Grid.CellRect(TShownCol(0), TShownRow(3));
    const std::string Y = std::to_string(R.Top - 5 + 500);
    EXPECT_TRUE(Logged("Arrow 2," + std::to_string(R.Left - 10 + 1000) + "," + Y));
    Move(Mid(2, 7));
    EXPECT_TRUE(Logged("RowImage Row 5 5,64,20"));
    const plat::TRect Below = Grid.CellRect(TShownCol(0), TShownRow(7));
    EXPECT_TRUE(Logged("Arrow 2," + std::to_string(Below.Left - 10 + 1000) + "," + std::to_string(Below.Bottom + 500)));
    EXPECT_TRUE(Logged("RowMoving 7"));
    EXPECT_EQ(State.MoveRowInd, TShownRow(7));
    // Over row 7, below row 5, the arrow marks that row's bottom, the target becomes row 7, and no
    // column target is left.
    EXPECT_FALSE(State.MoveColInd);

    struct Case {
        int Y;
        int TopRow;
    };
    // Below the grid one row down, over the fixed row one row up.
    for (const Case C : {Case{Grid.Height + 3, 2}, Case{5, 1}, Case{5, 1}}) {
        Move(Mid(2, 3).X, C.Y);
        EXPECT_EQ(Grid.TopRow().Index(), C.TopRow) << C.Y;
    }
}

TEST_F(MouseMoveTest, RefusedColumnMoveEndsTheMove)
{
    Grid.State = plat::gsColMoving;
    Grid.AllowMove = false;
    State.MoveCol = TShownCol(2);
    Move(Mid(4, 0));
    // The owner is asked about moving column 2, refuses, and the move ends in gsNormal with no
    // moving notice for column 4.
    EXPECT_TRUE(Logged("ColumnMove 2"));
    EXPECT_EQ(Grid.State, plat::gsNormal);
    EXPECT_FALSE(Logged("ColumnMoving 4"));
}

TEST_F(MouseMoveTest, SizingFiresTheNewSizeAndShowsItsHint)
{
    Grid.ShowSizingHints = true;
    State.ClickedCell = TShownCell{TShownCol(2), TShownRow(3)};
    State.ClickPosDX = -2;
    State.ClickPosDY = 1;
    struct Case {
        plat::TGridState GridState;
        bool Fixed;
        bool FixedR;
        std::string Event;
        std::string Hint;
    };
    // Column 2 starts at 130, row 3 at 63.
    const Case Cases[] = {
        {plat::gsColSizing, false, false, "ColumnSizing 2,72", "SizingHint cw=<b>72</b>"},
        {plat::gsRowSizing, false, false, "RowSizing 3,46", "SizingHint rh=<b>46</b>"},
        {plat::gsNormal, true, false, "ColumnSizing 0,200", "SizingHint cw=<b>200</b>"},
        {plat::gsNormal, false, true, "RowSizing 0,110", "SizingHint rh=<b>110</b>"},
    };
    for (const Case& C : Cases) {
        Grid.Log.clear();
        Grid.State = C.GridState;
        State.SizingFixed = C.Fixed;
        State.SizingFixedR = C.FixedR;
        Move(200, 110);
        EXPECT_TRUE(Logged(C.Event)) << C.Event;
        EXPECT_TRUE(Logged(C.Hint)) << C.Hint;
    }
    // Without sizing hints the sizing event still fires, but no hint is shown.
    Grid.ShowSizingHints = false;
    Grid.Log.clear();
    Move(200, 110);
    EXPECT_TRUE(Logged("RowSizing 0,110"));
    EXPECT_FALSE(Logged("SizingHint rh=<b>110</b>"));
}

TEST_F(MouseMoveTest, KeepHorizScrollPutsTheLeftColumnBackAlsoWhenAHandlerRaises)
{
    Grid.Nav.SetKeepHorizScroll(true);
    State.MouseKeepDown = true;
    State.OldKeepLeftCol = TShownCol(1);
    // With KeepHorizScroll and the button held, the left column scrolled to 3 goes back to the
    // kept column 1, also when the library move raises.
    for (const bool Raises : {false, true}) {
        Grid.TopLeft.X = 3;
        Grid.RaiseInLibrary = Raises;
        if (Raises)
            EXPECT_THROW(Move(Mid(4, 4)), std::runtime_error);
        else
            Move(Mid(4, 4));
        EXPECT_EQ(Grid.LeftCol().Index(), 1) << Raises;
    }
    // Moving a column lets the grid scroll.
    Grid.RaiseInLibrary = false;
    Grid.TopLeft.X = 3;
    Grid.State = plat::gsColMoving;
    Grid.EnhMove = false;
    // During a column move without enhanced move the left column is not put back and stays at 3.
    Move(Mid(4, 0));
    EXPECT_EQ(Grid.LeftCol().Index(), 3);
}

// Enables drag out as a drop source, gives cell 2,2 text and presses it, so each test starts with
// a press on a cell that has content.
class OleDragTest : public MouseMoveTest {
protected:
    void SetUp() override
    {
        Grid.DragDrop.SetOleDropSource(true);
        Grid.Texts[{2, 2}] = "cell";
        Press(Mid(2, 2));
    }
    // Sets the state a press on P leaves behind, so the next move can be measured against it.
    void Press(plat::TPoint P)
    {
        State.SelectionClick = true;
        State.ClickPosX = P.X;
        State.ClickPosY = P.Y;
    }
};

TEST_F(OleDragTest, StartsOnlyPastThreePixels)
{
    struct Case {
        int DX;
        int DY;
        bool Starts;
    };
    // A move of three pixels along either axis starts no drag, while four does and clears
    // SelectionClick.
    for (const Case C : {Case{3, 0, false}, Case{0, 3, false}, Case{4, 0, true}, Case{0, 4, true}}) {
        Grid.Log.clear();
        Press(Mid(2, 2));
        Move(Mid(2, 2).X + C.DX, Mid(2, 2).Y + C.DY);
        EXPECT_EQ(Logged("CellDragDrop cell"), C.Starts) << C.DX << "," << C.DY;
        EXPECT_EQ(State.SelectionClick, !C.Starts);
    }
    // Released already: nothing.
    Grid.ButtonDown = false;
    Grid.Log.clear();
    Press(Mid(2, 2));
    Move(Mid(2, 2).X + 10, Mid(2, 2).Y);
    EXPECT_FALSE(Logged("OleDrag 2,2"));
}

TEST_F(OleDragTest, ColumnsOnlyRefusesNormalRowsAndDragsHeaders)
{
    Grid.DragDrop.SetOleColumnsOnly(true);
    Grid.DragDrop.SetOleColumnDragDrop(true);
    Grid.DragDrop.SetShowCells(false);
    // With columns only, a body cell's drag is asked and refused, and the press falls back to a
    // range selection in gsSelecting.
    Move(Mid(2, 2).X + 10, Mid(2, 2).Y);
    EXPECT_TRUE(Logged("OleDrag asked refused"));
    EXPECT_FALSE(Logged("OleDragStart 2,2"));
    EXPECT_EQ(Grid.State, plat::gsSelecting);

    Grid.State = plat::gsNormal;
    Grid.Texts[{3, 0}] = "Head";
    Press(Mid(3, 0));
    // Header cell 3,0 starts a drag with its caption's image, drags column 3, and hides the move
    // images afterwards.
    Move(Mid(3, 0).X + 10, Mid(3, 0).Y);
    EXPECT_TRUE(Logged("OleDragStart 0,3"));
    EXPECT_TRUE(Logged("HeaderImage Head 64,20"));
    EXPECT_TRUE(Logged("ColumnDragDrop 3"));
    EXPECT_TRUE(Logged("HideMoveImages"));
}

TEST_F(OleDragTest, OwnerRefusalTurnsThePressIntoARangeSelection)
{
    Grid.AllowOleDrag = false;
    // Six pixels down is past the threshold; the owner's refusal leaves the grid selecting a range
    // instead of dragging.
    Move(Mid(2, 2).X, Mid(2, 2).Y + 6);
    EXPECT_TRUE(Logged("OleDrag asked allowed"));
    EXPECT_FALSE(Logged("OleDragStart 2,2"));
    EXPECT_EQ(Grid.State, plat::gsSelecting);
}

// A move gives up what arrived, rows on a row-select grid that removes them, else cells; the owner
// hears of a copy when nothing could go.
TEST_F(OleDragTest, MovedCellsLeaveTheSourceUnlessCopyAlways)
{
    Grid.Sel = {2, 2, 3, 4};
    struct Case {
        int Effect;
        bool CopyAlways;
        bool RemoveRows;
        bool GivesUp;
        std::string Expected;
        int Told;
    };
    // A move gives up cells, or rows when the grid is row-select and RemoveRows is set. If the
    // rows could not go, the owner is told a copy. CopyAlways, a copy or a cancel gives up
    // nothing, and a cancel reports no stop at all.
    const Case Cases[] = {
        {DropEffectMove, false, false, true, "GiveUpCells", DropEffectMove},
        {DropEffectMove, false, true, true, "GiveUpRows", DropEffectMove},
        {DropEffectMove, false, true, false, "GiveUpRows", DropEffectCopy},
        {DropEffectMove, true, false, true, "", DropEffectMove},
        {DropEffectCopy, false, false, true, "", DropEffectCopy},
        {DragDropCancelled, false, false, true, "", DragDropCancelled},
    };
    for (const Case& C : Cases) {
        Grid.Log.clear();
        Grid.DragEffect = C.Effect;
        Grid.GivesUp = C.GivesUp;
        Grid.DragDrop.SetOleCopyAlways(C.CopyAlways);
        Grid.DragDrop.SetOleRemoveRows(C.RemoveRows);
        Grid.Opts = C.RemoveRows ? plat::TGridOptions{plat::goRowSelect} : plat::TGridOptions{};
        Press(Mid(2, 2));
        Move(Mid(2, 2).X + 5, Mid(2, 2).Y);
        const bool GaveUp = Logged("GiveUpCells") || Logged("GiveUpRows");
        EXPECT_EQ(GaveUp, !C.Expected.empty()) << C.Effect;
        if (!C.Expected.empty()) {
            EXPECT_TRUE(Logged(C.Expected));
        }
        EXPECT_EQ(Logged("OleDragStop " + std::to_string(C.Told)), C.Effect != DragDropCancelled) << C.Effect;
    }
}

TEST_F(OleDragTest, ShowCellsPaintsTheVisibleSelection)
{
    Grid.DragDrop.SetShowCells(true);
    // The selection reaches row 39, but the picture holds only what shows; with DragImage set, no
    // picture of the cells is made.
    Grid.Sel = {2, 2, 7, 39};
    Move(Mid(2, 2).X + 5, Mid(2, 2).Y);
    // 800 x 600 shows columns 1 .. 7 and rows 1 .. 27 whole. The picture goes with the drop.
    EXPECT_TRUE(Logged("CellsImage 2,2,7,27"));
    EXPECT_TRUE(Logged("HideMoveImages"));
    Grid.Log.clear();
    Grid.DragImage = true;
    Press(Mid(2, 2));
    Move(Mid(2, 2).X + 5, Mid(2, 2).Y);
    EXPECT_FALSE(Logged("CellsImage 2,2,7,27"));
}

TEST_F(OleDragTest, AGridFreedByAnEventStopsTheMovement)
{
    // Whichever of these calls frees the grid, the movement stops there and the inherited mouse
    // move for the point never follows.
    for (const std::string Kill : {"OleDrag", "OleDragStart", "StartBlockFocus", "CellDragDrop"}) {
        Grid.Log.clear();
        Grid.KillOn = Kill;
        Press(Mid(2, 2));
        Move(Mid(2, 2).X + 5, Mid(2, 2).Y);
        EXPECT_TRUE(Logged(Kill) || Logged(Kill + " 2,2") || Logged("CellDragDrop cell")) << Kill;
        EXPECT_FALSE(Logged("InheritedMouseMove " + std::to_string(Mid(2, 2).X + 5) + "," +
                            std::to_string(Mid(2, 2).Y)))
            << Kill;
    }
}

// The owner hears of the cells a move cleared or the rows it removed, and may free the grid
// then: the drag ends there, with no stop to tell.
TEST_F(OleDragTest, AGridFreedAsTheMoveLeavesItsCellsTellsNoStop)
{
    Grid.Sel = {2, 2, 3, 4};
    Grid.DragEffect = DropEffectMove;
    // With a move effect, freeing the grid while it gives up cells or rows leaves no OleDragStop
    // for the move.
    for (const bool RemoveRows : {false, true}) {
        const std::string Kill = RemoveRows ? "GiveUpRows" : "GiveUpCells";
        Grid.Log.clear();
        Grid.KillOn = Kill;
        Grid.DragDrop.SetOleRemoveRows(RemoveRows);
        Grid.Opts = RemoveRows ? plat::TGridOptions{plat::goRowSelect} : plat::TGridOptions{};
        Press(Mid(2, 2));
        Move(Mid(2, 2).X + 5, Mid(2, 2).Y);
        EXPECT_TRUE(Logged(Kill)) << Kill;
        EXPECT_FALSE(Logged("OleDragStop " + std::to_string(DropEffectMove))) << Kill;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
