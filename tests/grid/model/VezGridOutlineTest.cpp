// The string grid's outline on the real grid: contraction through the hidden-row store, the
// node index following row changes, the group count text, grouped check boxes and the tree as
// painted.

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/painting/NodeGlyphPlacement.h"
#include "grid/settings/TCellNode.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TIntList.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using TOutlineGrid = TVezEzuzorEvad;

class VezGridOutlineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = NumberedGrid(10);
    }

    // Three columns and ARows rows, row r's column 1 holding "r<r>".
    TOutlineGrid* NumberedGrid(int ARows)
    {
        auto* Grid = new TOutlineGrid(form);
        Grid->SetColCount(3);
        Grid->SetRowCount(ARows);
        for (int R = 0; R < ARows; ++R)
            Grid->SetCellText(1, R, "r" + std::to_string(R));
        return Grid;
    }

    // Real columns AFirstRealCol to ALastRealCol hidden (none for -1), the others shown.
    void HideOnlyColumns(int AFirstRealCol, int ALastRealCol)
    {
        grid->UnHideColumnsAll();
        if (AFirstRealCol >= 0)
            grid->HideColumns(AFirstRealCol, ALastRealCol);
    }

    std::vector<std::string> ShownColumn1() { return ShownColumn1(*grid); }
    static std::vector<std::string> ShownColumn1(TOutlineGrid& AGrid)
    {
        std::vector<std::string> Texts;
        for (int R = 0; R < AGrid.GetRowCount(); ++R)
            Texts.push_back(AGrid.GetCellText(1, R));
        return Texts;
    }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TOutlineGrid* grid = nullptr;
};

TEST_F(VezGridOutlineTest, ContractionParksRowsWithTheirHeights)
{
    grid->SetRowHeights(2, 31);
    grid->SetRowHeights(3, 37);
    grid->AddNode(1, 3);
    grid->ContractNode(1);
    EXPECT_EQ(grid->GetRowCount(), 8);
    EXPECT_EQ(grid->TotalRowCount(), 10);
    EXPECT_TRUE(grid->GetNodeState(1));
    EXPECT_EQ(grid->GetCellText(1, 2), "r4");

    grid->ExpandNode(1);
    EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}));
    EXPECT_EQ(grid->GetRowHeights(2), 31);
    EXPECT_EQ(grid->GetRowHeights(3), 37);
    EXPECT_FALSE(grid->GetNodeState(1));
}

// Rows that come back push the rows below them down: the current row, the top row and the rows
// selected one by one stay on the rows they were, for a node in view (its glyph clicked) as for
// one above the view (expanded by code), whatever the grid selects.
TEST_F(VezGridOutlineTest, ExpandingKeepsTheViewAndTheSelectionOnTheirRows)
{
    struct Case {
        const char* Name;
        bool RowSelect;
        bool Disjunct;
    };
    for (const Case& C : {Case{"cells", false, false}, Case{"rows", true, false}, Case{"disjunct rows", true, true}}) {
        SCOPED_TRACE(C.Name);
        auto* Shown = new TOutlineGrid(form);
        Shown->SetBounds(0, 0, 300, 200);
        Shown->SetColCount(3);
        Shown->SetRowCount(40);
        Shown->SetFixedRows(1);
        Shown->SetParent(form);
        form->Show();
        ui.Pump();
        for (int R = 0; R < 40; ++R)
            Shown->SetCellText(1, R, "r" + std::to_string(R));
        if (C.RowSelect) {
            plat::TGridOptions Options = Shown->GetOptions();
            Options.Include(plat::goRowSelect);
            Shown->SetOptions(Options);
        }
        Shown->MouseActions().SetDisjunctRowSelect(C.Disjunct);
        Shown->AddNode(2, 6);
        Shown->AddNode(12, 4);
        Shown->ContractNode(2);
        Shown->ContractNode(12);
        // Shown: r0 r1 r2 r8 .. r12 r16 ..; r10 on top, r12's node in view above the current r18.
        Shown->SetRow(10);
        Shown->SetTopRow(5);
        if (C.Disjunct)
            Shown->SetRowSelect(4, true);
        const auto Seen = [&] {
            const plat::TGridRect Selection = Shown->GetSelection();
            std::vector<std::string> Texts{Shown->GetCellText(1, Shown->GetRow()), Shown->GetCellText(1, Shown->GetTopRow()),
                                           Shown->GetCellText(1, Selection.Top), Shown->GetCellText(1, Selection.Bottom)};
            for (int R = 0; R < Shown->GetRowCount(); ++R)
                if (Shown->GetRowSelect(R))
                    Texts.push_back(Shown->GetCellText(1, R));
            return Texts;
        };
        const std::vector<std::string> Before = Seen();
        ASSERT_EQ(Before[0], "r18");
        ASSERT_EQ(Before[1], "r10");

        const plat::TRect Cell = Shown->CellRect(0, 7);
        const plat::TRect Glyph = NodeGlyphRect(Shown->CellNode(), {Cell, 1, false, false});
        ui.Simulator().Click(*Shown, {(Glyph.Left + Glyph.Right) / 2, (Cell.Top + Cell.Bottom) / 2});
        ui.Pump();
        ASSERT_FALSE(Shown->GetNodeState(7));
        EXPECT_EQ(Seen(), Before) << "the node in view";

        Shown->ExpandNode(2);
        EXPECT_EQ(Shown->GetRowCount(), 40);
        EXPECT_EQ(Seen(), Before) << "the node above the view";
        delete Shown;
    }
}

// A new node takes the current cell off the node column (real column 0) when another column is
// shown, and leaves it where it stands otherwise. It contracts only while its glyph's column
// shows.
TEST_F(VezGridOutlineTest, AddingANodeMovesTheCurrentCellOffTheNodeColumnOnly)
{
    struct Case {
        const char* Name;
        int FirstHiddenRealCol;
        int LastHiddenRealCol;
        int DisplColAfter;
    };
    for (const Case& C : {Case{"every column shown", -1, -1, 1}, Case{"only column 0 shown", 1, 2, 0},
                          Case{"column 0 hidden", 0, 0, 0}}) {
        SCOPED_TRACE(C.Name);
        grid->RemoveAllNodes();
        HideOnlyColumns(C.FirstHiddenRealCol, C.LastHiddenRealCol);
        grid->SetCol(0);

        EXPECT_NO_THROW(grid->AddNode(1, 3));
        EXPECT_TRUE(grid->IsNode(1));
        EXPECT_EQ(grid->GetNodeSpan(1), 3);
        EXPECT_EQ(grid->GetCol(), C.DisplColAfter);
        grid->ContractNode(1);
        if (C.FirstHiddenRealCol == 0)
            EXPECT_EQ(grid->NumHiddenRows(), 0);
        else
            EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r4", "r5", "r6", "r7", "r8", "r9"}));
    }
}

// A child row opened at a node row takes the node row's texts of every column, shown or hidden.
TEST_F(VezGridOutlineTest, AChildRowAtTheNodeRowTakesTheTextsOfHiddenColumnsToo)
{
    struct Case {
        const char* Name;
        int FirstHiddenRealCol;
        int LastHiddenRealCol;
    };
    for (const Case& C : {Case{"every column shown", -1, -1}, Case{"column 1 hidden", 1, 1},
                          Case{"column 0 hidden", 0, 0}, Case{"only column 0 shown", 1, 2}}) {
        SCOPED_TRACE(C.Name);
        grid->UnHideColumnsAll();
        grid->RemoveAllNodes();
        grid->ClearRows(1, 2);
        for (int RealCol = 0; RealCol < 3; ++RealCol)
            grid->SetCellText(RealCol, 1, "n" + std::to_string(RealCol));
        grid->AddNode(1, 3);
        HideOnlyColumns(C.FirstHiddenRealCol, C.LastHiddenRealCol);

        grid->InsertChildRow(1, 0);
        for (int RealCol = 0; RealCol < 3; ++RealCol) {
            EXPECT_EQ(grid->GetCellText(RealCol, 1), "") << RealCol;
            EXPECT_EQ(grid->GetCellText(RealCol, 2), "n" + std::to_string(RealCol)) << RealCol;
        }
        EXPECT_EQ(grid->GetNodeSpan(1), 4);
        grid->RemoveChildRow(2);
    }
}

// An expand cell is reached at its real column, also where hidden columns stand before it.
TEST_F(VezGridOutlineTest, ExpandCellsTakeRealColumnsPastHiddenOnes)
{
    grid->HideColumn(1);
    grid->AddExpand(2, 3, 60);
    EXPECT_TRUE(grid->HasExpand(2, 3));
    EXPECT_TRUE(grid->ToggleExpand(2, 3));
    EXPECT_TRUE(grid->GetExpandState(2, 3));
    grid->RemoveExpand(2, 3);
    EXPECT_FALSE(grid->HasExpand(2, 3));
}

// A row a filter hides stays hidden when its nodes expand: it takes no child row beside it and
// gives up none, and the spans around it keep their rows.
TEST_F(VezGridOutlineTest, ARowAFilterHidesTakesNoChildRowAndGivesUpNone)
{
    grid->AddNode(1, 3);
    grid->AddNode(4, 3);
    grid->AddNode(7, 3);
    TIntList Filter(-1, -1);
    Filter.Add(6);
    grid->HideRowList(Filter);

    grid->InsertChildRow(6, 1);
    EXPECT_EQ(grid->TotalRowCount(), 10);
    EXPECT_EQ(grid->GetNodeSpan(4), 3);
    grid->RemoveChildRow(6);
    EXPECT_EQ(grid->TotalRowCount(), 10);
    EXPECT_EQ(grid->GetNodeSpan(4), 3);

    grid->UnHideRowList();
    grid->ContractNode(4);
    EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r7", "r8", "r9"}));
    EXPECT_TRUE(grid->IsNode(5));
}

TEST_F(VezGridOutlineTest, ContractionOutlivesTheRemovalOfAFilter)
{
    grid->AddNode(2, 3);
    grid->AddNode(6, 3);
    TIntList Filter(-1, -1);
    Filter.Add(1);
    grid->HideRowList(Filter);
    grid->ContractAll();
    EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r2", "r5", "r6", "r9"}));
    // The filter goes; the contracted nodes keep their rows hidden.
    grid->UnHideRowList();
    EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r2", "r5", "r6", "r9"}));
    EXPECT_TRUE(grid->GetNodeState(2));

    grid->ExpandAll();
    EXPECT_EQ(grid->GetRowCount(), 10);
    EXPECT_FALSE(grid->GetNodeState(2));
}

TEST_F(VezGridOutlineTest, NodesFollowRowsInsertedAndRemovedAbove)
{
    grid->AddNode(5, 3);
    grid->InsertRows(1, 2);
    EXPECT_TRUE(grid->IsNode(7));
    EXPECT_EQ(grid->GetParentRow(8), 7);
    EXPECT_EQ(grid->GetParentRow(5), -1);
    grid->RemoveRows(1, 1);
    EXPECT_EQ(grid->GetParentRow(7), 6);
    grid->SwapRows(6, 3);
    EXPECT_EQ(grid->GetParentRow(4), 3);
    EXPECT_EQ(grid->GetNumNodes(), 1);
}

TEST_F(VezGridOutlineTest, ClearingAndRemovingAllNodesTakeEveryNode)
{
    grid->AddNode(1, 3);
    grid->AddNode(5, 2);
    grid->ContractNode(5);
    grid->RemoveAllNodes();
    EXPECT_FALSE(grid->HasNodes());
    EXPECT_EQ(grid->GetRowCount(), 10);
    EXPECT_EQ(grid->GetNodeIndent(2), 0);

    grid->AddNode(1, 3);
    grid->Clear();
    EXPECT_FALSE(grid->IsNode(1));
    EXPECT_EQ(grid->GetNumNodes(), 0);
}

// Removing a node lowers every row of its span by one level, wherever the row keeps its level
// (a node's row and a row with a record in the node column in the record, other rows in the
// row), also while rows are hidden, inside the span or below it.
TEST_F(VezGridOutlineTest, RemovingANodeLowersEveryRowOfItsSpanHiddenOrNot)
{
    struct TCase {
        const char* Name;
        int HiddenRow;
    };
    for (const TCase Case : {TCase{"no row hidden", -1}, TCase{"the inner node's row hidden", 3},
                             TCase{"the row with a record hidden", 5}, TCase{"a plain row hidden", 4},
                             TCase{"a row below the span hidden", 9}}) {
        SCOPED_TRACE(Case.Name);
        auto* Grid = new TOutlineGrid(form);
        Grid->SetColCount(3);
        Grid->SetRowCount(10);
        Grid->AddNode(1, 7);
        Grid->AddNode(3, 4);
        Grid->SetCellColor(0, 5, plat::clYellow);
        const int Indent = Grid->CellNode().GetNodeIndent();
        ASSERT_EQ(Grid->GetNodeIndent(5), 2 * Indent);
        if (Case.HiddenRow >= 0)
            Grid->HideRow(Case.HiddenRow);

        Grid->RemoveNode(1);
        Grid->UnHideRowsAll();
        EXPECT_EQ(Grid->GetNodeLevel(3), 1);
        EXPECT_EQ(Grid->GetNodeIndent(5), Indent);
        // A record made now takes the level the row kept.
        Grid->SetCellColor(0, 4, plat::clYellow);
        EXPECT_EQ(Grid->GetNodeIndent(4), Indent);
        Grid->SetCellColor(0, 2, plat::clYellow);
        EXPECT_EQ(Grid->GetNodeIndent(2), 0);
        Grid->RemoveNode(3);
        EXPECT_EQ(Grid->GetNodeIndent(4), 0);
        EXPECT_EQ(Grid->GetNodeIndent(5), 0);
        delete Grid;
    }
}

TEST_F(VezGridOutlineTest, GroupCountFollowsTheFormat)
{
    grid->AddNode(1, 5);
    grid->InsertChildRow(2, 1);  // a sub-row: counted in the span and as a sub-node
    grid->Grouping().SetShowGroupCount(true);
    struct Case {
        std::string Format;
        std::string Shown;
    };
    for (const Case& C : {Case{"", "r1 (4)"}, Case{" [%d]", "r1 [4]"}, Case{" %s", "r1 (4)"}, Case{" %d %d", "r1 (4)"}}) {
        grid->Grouping().SetGroupCountFormat(C.Format);
        EXPECT_EQ(grid->GetCellText(1, 1), C.Shown) << C.Format;
    }
    EXPECT_EQ(grid->GetCellText(2, 1), "");
    EXPECT_EQ(grid->GetCellText(1, 2), "r2");

    // A child row opened at the node row takes the node's stored text, not the count it shows.
    grid->Grouping().SetGroupCountFormat("");
    grid->InsertChildRow(1, 0);
    EXPECT_EQ(grid->GetCellText(1, 1), " (4)");
    EXPECT_EQ(grid->GetCellText(1, 2), "r1");
    grid->Grouping().SetShowGroupCount(false);
    EXPECT_EQ(grid->GetCellText(1, 1), "");
}

TEST_F(VezGridOutlineTest, GroupedCheckBoxesSpeakForTheirNode)
{
    grid->Grouping().SetAutoCheckGroup(true);
    grid->AddNode(1, 4);
    grid->AddCheckBox(2, 1, cbUnchecked);
    for (int R = 2; R <= 4; ++R)
        grid->AddCheckBox(2, R, false, false);
    const auto NodeBox = [&] {
        TCheckBoxState State = cbUnchecked;
        grid->GetCheckBoxState(2, 1, State);
        return State;
    };

    grid->ToggleCheckBox(2, 3);
    EXPECT_EQ(NodeBox(), cbGrayed);
    grid->ToggleCheckBox(2, 2);
    grid->ToggleCheckBox(2, 4);
    EXPECT_EQ(NodeBox(), cbChecked);

    // The node's box settles every row of its span, parked ones too.
    grid->ContractNode(1);
    grid->ToggleCheckBox(2, 1);
    EXPECT_EQ(NodeBox(), cbUnchecked);
    for (int R = 2; R <= 4; ++R)
        EXPECT_FALSE(grid->IsChecked(2, R)) << R;
    grid->ToggleCheckBox(2, 1);
    grid->ExpandNode(1);
    for (int R = 2; R <= 4; ++R)
        EXPECT_TRUE(grid->IsChecked(2, R)) << R;
}

// A node's box speaks for the real rows of its span, a row hidden inside it among them, and for
// no row past it; a change of one of them shows in the node's box, the hidden row counted too.
// The user checks the boxes by the space key.
TEST_F(VezGridOutlineTest, ANodesBoxSpeaksForTheRealRowsOfItsSpanPastAHiddenOne)
{
    grid->SetParent(form);
    form->Show();
    grid->SetFocus();
    plat::TGridOptions Options = grid->GetOptions();
    Options.Include(plat::goEditing);
    grid->SetOptions(Options);
    grid->Grouping().SetAutoCheckGroup(true);
    grid->AddNode(1, 4);
    grid->AddNode(5, 3);
    grid->AddCheckBoxColumn(2);
    grid->HideRow(3);
    const auto Space = [&](int ADisplRow) {
        grid->SetCol(2);
        grid->SetRow(ADisplRow);
        ui.Simulator().KeyPress(plat::VK_SPACE, {});
        ui.Pump();
    };
    const auto NodeBox = [&](int ARealRow) {
        TCheckBoxState State = cbGrayed;
        grid->GetCheckBoxState(2, ARealRow, State);
        return State;
    };

    Space(1);
    for (const int Real : {2, 3, 4})
        EXPECT_TRUE(grid->IsChecked(2, Real)) << "real row " << Real;
    EXPECT_EQ(NodeBox(5), cbUnchecked) << "the next node's box is none of the first node's";
    EXPECT_FALSE(grid->IsChecked(2, 6));

    // Shown rows 2 and 3 are real rows 2 and 4; the hidden one is checked already.
    Space(1);
    grid->SetCheckBoxState(2, 3, true);
    Space(2);
    EXPECT_EQ(NodeBox(1), cbGrayed);
    Space(3);
    EXPECT_EQ(NodeBox(1), cbChecked);
}

// A grouped look: row numbers in a 50-pixel fixed column 0, nodes of levels 1 to 3 in rows 1 to
// 3, and the tree in a colour nothing else has.
class VezGridOutlineColumnTest : public VezGridOutlineTest {
protected:
    void SetUp() override
    {
        VezGridOutlineTest::SetUp();
        grid->SetBorderStyle(plat::bsNone);
        grid->SetScrollBars(plat::ssNone);
        grid->SetBounds(0, 0, 300, 260);
        grid->SetDefaultRowHeight(22);
        grid->SetColWidths(0, 50);
        grid->SetColor(plat::clWhite);
        grid->SetFixedColor(plat::clWhite);
        grid->CellNode().SetTreeColor(plat::clRed);
        grid->SetParent(form);
        form->Show();
        for (int R = 1; R < 10; ++R)
            grid->SetCellText(0, R, std::to_string(R * 11));
        grid->AddNode(1, 6);
        grid->AddNode(2, 4);
        grid->AddNode(3, 2);
    }

    void SetRightToLeft(bool RightToLeft)
    {
        grid->SetBiDiMode(RightToLeft ? plat::bdRightToLeft : plat::bdLeftToRight);
        ui.Pump();
    }

    // The span of column 0 that row ARow's indent takes, as the screen shows it.
    std::pair<int, int> IndentSpan(int ARow, bool RightToLeft)
    {
        const plat::TRect Cell = grid->CellRect(0, ARow);
        const int Width = NodeIndentWidth(grid->CellNode(), Levels[ARow]);
        return RightToLeft ? std::pair{Cell.Right - Width, Cell.Right} : std::pair{Cell.Left, Cell.Left + Width};
    }
    // The nodes' rows 1 to 3, then the rows inside the nodes of levels 3, 2 and 1.
    static constexpr int Levels[] = {0, 1, 2, 3, 3, 2, 1};
};

TEST_F(VezGridOutlineColumnTest, TheNodeGlyphFoldsWhereItIsDrawn)
{
    for (const bool RightToLeft : {false, true}) {
        SetRightToLeft(RightToLeft);
        for (int Row = 1; Row <= 3; ++Row) {
            SCOPED_TRACE(std::to_string(Row) + (RightToLeft ? " rtl" : " ltr"));
            const plat::TRect Cell = grid->CellRect(0, Row);
            const plat::TRect Glyph = NodeGlyphRect(grid->CellNode(), {Cell, Row, false, RightToLeft});
            ASSERT_EQ(Glyph.Width(), 10);

            // The XP box's frame shows inside the placement and nowhere else in the row.
            const QImage Shot = plat::testing::Screenshot(*grid);
            int Inside = 0;
            int Outside = 0;
            for (int Y = Cell.Top; Y < Cell.Bottom; ++Y)
                for (int X = 0; X < Shot.width(); ++X)
                    if (Shot.pixelColor(X, Y) == QColor(120, 152, 181))
                        ++(X >= Glyph.Left && X < Glyph.Right ? Inside : Outside);
            EXPECT_GT(Inside, 10);
            EXPECT_EQ(Outside, 0);

            // Beside the glyph, in the blank indent or after it, a click folds nothing.
            const int Middle = (Cell.Top + Cell.Bottom) / 2;
            for (const int X : {Glyph.Left - 3, Glyph.Right + 2}) {
                ui.Simulator().Click(*grid, {X, Middle});
                ui.Pump();
                EXPECT_FALSE(grid->GetNodeState(Row)) << "at " << X;
            }
            ui.Simulator().Click(*grid, {(Glyph.Left + Glyph.Right) / 2, Middle});
            ui.Pump();
            EXPECT_TRUE(grid->GetNodeState(Row));
            grid->ExpandNode(Row);
        }
    }
}

// With column 0 hidden no glyph shows, and a click where it would stand in the first shown
// column folds nothing.
TEST_F(VezGridOutlineColumnTest, AHiddenNodeColumnFoldsNothing)
{
    grid->HideColumn(0);
    ui.Pump();
    const plat::TRect Cell = grid->CellRect(0, 1);
    const plat::TRect Glyph = NodeGlyphRect(grid->CellNode(), {Cell, 1, false, false});
    const int Middle = (Cell.Top + Cell.Bottom) / 2;
    for (int X = Glyph.Left; X < Glyph.Right; ++X) {
        ui.Simulator().Click(*grid, {X, Middle});
        ui.Pump();
        EXPECT_FALSE(grid->GetNodeState(1)) << "at " << X;
    }
}

// The nodes live in real column 0: with it hidden the first shown column is an ordinary one, and
// a click there on an expanded node's row with AutoSelectGroup selects the rows the node holds,
// as a block or, with DisjunctRowSelect, as picked rows.
TEST_F(VezGridOutlineTest, AClickPastAHiddenNodeColumnSelectsTheNodesRows)
{
    grid->SetFixedCols(0);
    grid->SetParent(form);
    form->Show();
    grid->AddNode(2, 3);
    grid->HideColumn(0);
    grid->Grouping().SetAutoSelectGroup(true);
    ui.Pump();
    const auto ClickNodeRow = [this] {
        const plat::TRect Cell = grid->CellRect(0, 2);
        ui.Clock().Advance(1000);
        ui.Simulator().Click(*grid, {(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2});
        ui.Pump();
    };
    ClickNodeRow();
    EXPECT_EQ(grid->GetSelection().Top, 2);
    EXPECT_EQ(grid->GetSelection().Bottom, 4);

    grid->MouseActions().SetDisjunctRowSelect(true);
    ClickNodeRow();
    EXPECT_TRUE(grid->GetRowSelect(3));
    EXPECT_TRUE(grid->GetRowSelect(4));
}

// Rows removed and as many inserted before the outline is asked again leave it knowing where its
// nodes went: a contracted node below them expands.
TEST_F(VezGridOutlineTest, NodesBelowRowsRemovedAndInsertedStillExpand)
{
    grid->SetColCount(5);
    grid->SetRowCount(40);
    grid->AddNode(23, 5);
    // A merged block makes the rows come and go one at a time.
    ASSERT_TRUE(grid->MergeCells(1, 5, 2, 1));
    grid->ContractNode(23);
    ASSERT_EQ(grid->NumHiddenRows(), 4);
    grid->AddNode(1, 0);
    grid->RemoveRows(2, 3);
    grid->InsertRows(33, 3);
    grid->ExpandAll();
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(grid->GetRowCount(), 40);
}

// The outline belongs to its rows: whatever takes real column 0's cells elsewhere, or puts other
// cells there, every node stays on its row with its span, state and level, the rows it parks
// among them, and the cells go where the column operation takes them. A node whose row's new
// column-0 cell holds an object of its own cannot stay: it is expanded and removed first, so that
// no row is left hidden without a node to show it.
TEST_F(VezGridOutlineTest, ColumnOperationsOnTheNodeColumnLeaveEveryNodeOnItsRow)
{
    struct TCase {
        const char* Name;
        void (*Run)(TOutlineGrid&);
        // Each real column afterwards: the column its cells came from, -1 for a new one.
        std::vector<int> From;
        // Whether node row 8 keeps its node (its row's cell coming to column 0 holds a check box).
        bool Row8Stays = true;
    };
    const TCase Cases[] = {
        {"InsertCols(0, 1)", [](TOutlineGrid& G) { G.InsertCols(0, 1); }, {-1, 0, 1, 2, 3}},
        {"RemoveCols(0, 1)", [](TOutlineGrid& G) { G.RemoveCols(0, 1); }, {1, 2, 3}},
        {"RemoveCols(0, 2)", [](TOutlineGrid& G) { G.RemoveCols(0, 2); }, {2, 3}, false},
        {"SwapColumns(0, 3)", [](TOutlineGrid& G) { G.SwapColumns(0, 3); }, {3, 1, 2, 0}},
        {"SwapColumns(2, 0)", [](TOutlineGrid& G) { G.SwapColumns(2, 0); }, {2, 1, 0, 3}, false},
        {"MoveColumn of real 0 to real 3",
         [](TOutlineGrid& G) { G.MoveColumn(G.DisplColIndex(0), G.DisplColIndex(3)); }, {1, 2, 3, 0}},
        {"MoveColumn of real 2 to real 0",
         [](TOutlineGrid& G) { G.MoveColumn(G.DisplColIndex(2), G.DisplColIndex(0)); }, {2, 0, 1, 3}, false},
        {"MergeCols(1, 0)", [](TOutlineGrid& G) { G.MergeCols(1, 0, "+"); }, {1, 2, 3}},
    };
    const auto Text = [](int ACol, int ARow) { return "c" + std::to_string(ACol) + "r" + std::to_string(ARow); };
    for (const bool ColumnHidden : {false, true})
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (ColumnHidden ? ", column 1 hidden" : ""));
            auto* Grid = new TOutlineGrid(form);
            Grid->SetColCount(4);
            Grid->SetRowCount(12);
            Grid->SetFixedCols(0);
            for (int C = 0; C < 4; ++C)
                for (int R = 0; R < 12; ++R)
                    Grid->SetCellText(C, R, Text(C, R));
            Grid->AddCheckBox(2, 8, true, false);
            Grid->AddNode(1, 6);
            Grid->AddNode(3, 2);
            Grid->AddNode(8, 3);
            Grid->ContractNode(3);
            Grid->ContractNode(8);
            if (ColumnHidden)
                Grid->HideColumn(1);
            Case.Run(*Grid);

            // Rows 4, 9 and 10 stay parked, unless the hidden column came to stand at 0: with the
            // glyphs out of view every node is expanded, as hiding column 0 does.
            const bool Expanded = ColumnHidden && Grid->IsHiddenColumn(0);
            EXPECT_EQ(Expanded, ColumnHidden && Case.From[0] == 1);
            EXPECT_EQ(Grid->GetRowCount(), Expanded ? 12 : Case.Row8Stays ? 9 : 11);
            const auto Shown = [&](int ARealRow) { return Grid->DisplRowIndex(ARealRow); };
            EXPECT_TRUE(Grid->IsNode(Shown(1)));
            EXPECT_EQ(Grid->GetNodeSpan(Shown(1)), 6);
            EXPECT_FALSE(Grid->GetNodeState(Shown(1)));
            EXPECT_TRUE(Grid->IsNode(Shown(3)));
            EXPECT_EQ(Grid->GetNodeSpan(Shown(3)), 2);
            EXPECT_EQ(Grid->GetNodeState(Shown(3)), !Expanded);
            EXPECT_EQ(Grid->GetNodeLevel(Shown(3)), 2);
            EXPECT_EQ(Grid->IsNode(Shown(8)), Case.Row8Stays);
            EXPECT_EQ(Grid->GetNodeState(Shown(8)), Case.Row8Stays && !Expanded);
            EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
            EXPECT_EQ(Grid->GetNumNodes(), Case.Row8Stays ? 3 : 2);
            Grid->ExpandAll();
            ASSERT_EQ(Grid->GetRowCount(), 12);
            for (int R = 0; R < 12; ++R) {
                const bool InNode8 = Case.Row8Stays && R >= 8 && R <= 10;
                const int Level = R >= 3 && R <= 4 ? 2 : (R >= 1 && R <= 6) || InNode8 ? 1 : 0;
                EXPECT_EQ(std::max(Grid->GetRowLevel(R), 0), Level) << "row " << R;
            }
            ASSERT_EQ(Grid->TotalColCount(), static_cast<int>(Case.From.size()));
            for (int C = 0; C < Grid->TotalColCount(); ++C)
                for (int R = 0; R < 12; ++R) {
                    const int Was = Case.From[static_cast<std::size_t>(C)];
                    std::string Want = Was < 0 ? "" : Text(Was, R);
                    if (std::string(Case.Name).starts_with("MergeCols") && C == 0 && R >= Grid->GetFixedRows())
                        Want += "+" + Text(0, R);
                    EXPECT_EQ(Grid->GetAllCellText(C, R), Want) << "column " << C << ", row " << R;
                }
            delete Grid;
        }
}

// A node lives in its column-0 cell's record. Clearing the cell frees the record and the node with
// it: a contracted node shows its rows first, so that none stays hidden without a node to show
// it, and the rows cleared are those shown when the block was named, not the rows shown then.
TEST_F(VezGridOutlineTest, ClearingAContractedNodesCellShowsItsRowsFirst)
{
    struct TCase {
        const char* Name;
        void (*Clear)(TOutlineGrid&);
        std::vector<std::string> Column1;
    };
    const std::vector<std::string> Whole{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
    const TCase Cases[] = {
        {"ClearRows(2, 1)", [](TOutlineGrid& G) { G.ClearRows(2, 1); },
         {"r0", "r1", "", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"ClearRect(0, 2, 0, 2)", [](TOutlineGrid& G) { G.ClearRect(0, 2, 0, 2); }, Whole},
        {"ClearCols(0, 1)", [](TOutlineGrid& G) { G.ClearCols(0, 1); }, Whole},
        {"every shown row", [](TOutlineGrid& G) { G.ClearRows(0, G.GetRowCount()); },
         {"", "", "", "r3", "r4", "r5", "", "", "", ""}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TOutlineGrid* Grid = NumberedGrid(10);
        Grid->AddNode(2, 4);
        Grid->ContractNode(2);
        ASSERT_EQ(Grid->GetRowCount(), 7);

        Case.Clear(*Grid);
        EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
        EXPECT_EQ(Grid->NumHiddenRows(), 0);
        EXPECT_FALSE(Grid->IsNode(2));
        EXPECT_EQ(Grid->GetNumNodes(), 0);
        EXPECT_EQ(ShownColumn1(*Grid), Case.Column1);
        delete Grid;
    }
}

// The outline is the rows': exchanging a node's column-0 cell with another cell leaves the node
// on its row, contracted over the rows it hides. A cell bringing an object of its own (a check
// box) into column 0 leaves no room for the node: it goes, its rows shown first.
TEST_F(VezGridOutlineTest, ExchangingAContractedNodesCellLeavesTheNodeOnItsRow)
{
    grid->SetCellText(0, 2, "n2");
    grid->AddNode(2, 4);
    grid->ContractNode(2);
    grid->SwapCells({0, 2}, {1, 2});
    EXPECT_EQ(grid->GetCellText(0, 2), "r2");
    EXPECT_EQ(grid->GetCellText(1, 2), "n2");
    EXPECT_TRUE(grid->IsNode(2));
    EXPECT_TRUE(grid->GetNodeState(2));
    EXPECT_EQ(grid->GetNodeSpan(2), 4);
    EXPECT_EQ(grid->GetNumNodes(), 1);
    EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
    grid->ExpandNode(2);
    EXPECT_EQ(grid->GetRowCount(), 10);

    grid->ContractNode(2);
    grid->AddCheckBox(2, 7, true, false);
    grid->SwapCells({0, 2}, {2, grid->DisplRowIndex(7)});
    EXPECT_EQ(grid->GetNumNodes(), 0);
    EXPECT_EQ(grid->GetRowCount(), 10);
    EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
    bool Checked = false;
    EXPECT_TRUE(grid->GetCheckBoxState(0, 2, Checked));
    EXPECT_TRUE(Checked);
}

// A moved, exchanged, sorted or removed row takes its node along, but the rows the node hides keep
// their places: a contracted node reaching among the rows that change places is expanded first,
// and the rows named are those shown when the operation was called.
TEST_F(VezGridOutlineTest, RowsChangingPlacesExpandTheContractedNodesAmongThemFirst)
{
    struct TCase {
        const char* Name;
        void (*Change)(TOutlineGrid&);
        std::vector<std::string> Column1;
    };
    const TCase Cases[] = {
        {"MoveRow(1, 7)", [](TOutlineGrid& G) { G.MoveRow(1, 7); },
         {"r0", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r1", "r10", "r11"}},
        {"SwapRows(4, 8)", [](TOutlineGrid& G) { G.SwapRows(4, 8); },
         {"r0", "r1", "r2", "r3", "r10", "r5", "r6", "r7", "r8", "r9", "r4", "r11"}},
        {"Sort(1, sdDescending)", [](TOutlineGrid& G) { G.Sort(1, sdDescending); },
         {"r0", "r9", "r8", "r7", "r6", "r5", "r4", "r3", "r2", "r11", "r10", "r1"}},
        {"RemoveRows(4, 1)", [](TOutlineGrid& G) { G.RemoveRows(4, 1); },
         {"r0", "r1", "r2", "r3", "r5", "r6", "r7", "r8", "r9", "r10", "r11"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TOutlineGrid* Grid = NumberedGrid(12);
        Grid->AddNode(4, 3);
        Grid->ContractNode(4);
        ASSERT_EQ(Grid->GetRowCount(), 10);

        Case.Change(*Grid);
        EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
        EXPECT_EQ(Grid->NumHiddenRows(), 0);
        EXPECT_EQ(ShownColumn1(*Grid), Case.Column1);
        delete Grid;
    }
}

// The group sort orders the rows after each expanded node over as many shown rows as its span
// less one: a row hidden inside the span stretches that range over the next node's row, and that
// node, contracted, is expanded before its row moves, its rows making a range of their own.
TEST_F(VezGridOutlineTest, TheGroupSortExpandsANodeItsRangeReaches)
{
    grid->AddNode(1, 4);
    grid->AddNode(5, 3);
    grid->HideRow(3);
    grid->ContractNode(5);
    ASSERT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r2", "r4", "r5", "r8", "r9"}));
    grid->SortSettings().SetColumn(1);
    grid->SortSettings().SetDirection(sdDescending);
    grid->QSortGroup();
    EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
    EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r5", "r4", "r2", "r7", "r6", "r8", "r9"}));
}

// A row dragged by its fixed cell across a contracted node moves as MoveRow moves it: the node's
// rows are shown first, and the dragged row lands where the row it was dropped on shows. (A press
// in the node column clicks it: the row is dragged by a second fixed column.)
TEST_F(VezGridOutlineTest, ARowDraggedAcrossAContractedNodeShowsItsRowsFirst)
{
    grid->SetFixedCols(2);
    grid->SetOptions(grid->GetOptions().Include(plat::goRowMoving));
    grid->SetBounds(0, 0, 400, 400);
    grid->SetParent(form);
    form->Show();
    grid->AddNode(2, 3);
    grid->ContractNode(2);
    ASSERT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r1", "r2", "r5", "r6", "r7", "r8", "r9"}));
    const auto At = [this](int ARow) {
        const plat::TRect R = grid->CellRect(1, ARow);
        return plat::TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    };
    ui.Clock().Advance(1000);
    ui.Simulator().Drag(*grid, At(1), At(4));
    EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
    EXPECT_EQ(ShownColumn1(), (std::vector<std::string>{"r0", "r2", "r3", "r4", "r5", "r6", "r1", "r7", "r8", "r9"}));
}

// Expanding a node shows every row its contraction hid, also past a row shown from code since;
// a row hidden from code before stays hidden, UnHideRow's to show.
TEST_F(VezGridOutlineTest, ExpandingShowsEveryRowTheNodeHidPastOneShownSince)
{
    for (const bool Remove : {false, true}) {
        SCOPED_TRACE(Remove ? "RemoveNode" : "ExpandNode");
        TOutlineGrid* Grid = NumberedGrid(10);
        Grid->HideRow(7);
        Grid->AddNode(4, 5);
        Grid->ContractNode(4);
        Grid->UnHideRow(5);
        ASSERT_EQ(Grid->GetRowCount(), 7);
        if (Remove)
            Grid->RemoveNode(4);
        else
            Grid->ExpandNode(4);
        EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
        EXPECT_EQ(Grid->GetRowCount(), 9);
        EXPECT_TRUE(Grid->IsHiddenRow(7));
        Grid->UnHideRow(7);
        EXPECT_EQ(Grid->GetRowCount(), 10);
        delete Grid;
    }
}

// A contracted node whose span changes stays contracted over its new span: the rows its
// contraction hid that the span (or a span-0 node's reach to the next node) no longer covers come
// back, and a row hidden from code stays hidden. A span grown hides nothing more.
TEST_F(VezGridOutlineTest, ASpanChangedOnAContractedNodeShowsTheRowsItLeaves)
{
    struct TCase {
        const char* Name;
        void (*Change)(TOutlineGrid&);
        std::vector<std::string> Column1;
    };
    const TCase Cases[] = {
        {"SetNodeSpan(2, 2)", [](TOutlineGrid& G) { G.SetNodeSpan(2, 2); },
         {"r0", "r1", "r2", "r4", "r6", "r7", "r8", "r9"}},
        {"UpdateNodeSpan(2, -3)", [](TOutlineGrid& G) { G.UpdateNodeSpan(2, -3); },
         {"r0", "r1", "r2", "r4", "r6", "r7", "r8", "r9"}},
        {"SetNodeSpan(2, 0) before the node of row 6", [](TOutlineGrid& G) { G.SetNodeSpan(2, 0); },
         {"r0", "r1", "r2", "r6", "r7", "r8", "r9"}},
        {"SetNodeSpan(2, 7)", [](TOutlineGrid& G) { G.SetNodeSpan(2, 7); },
         {"r0", "r1", "r2", "r7", "r8", "r9"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TOutlineGrid* Grid = NumberedGrid(10);
        Grid->AddNode(6, 2);
        Grid->HideRow(5);
        Grid->AddNode(2, 5);
        Grid->ContractNode(2);
        ASSERT_EQ(ShownColumn1(*Grid), (std::vector<std::string>{"r0", "r1", "r2", "r7", "r8", "r9"}));

        Case.Change(*Grid);
        EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
        EXPECT_EQ(ShownColumn1(*Grid), Case.Column1);
        EXPECT_TRUE(Grid->GetNodeState(2));
        Grid->ExpandNode(2);
        EXPECT_EQ(Grid->GetRowCount(), 9);
        EXPECT_TRUE(Grid->IsHiddenRow(5));
        delete Grid;
    }
}

// A child row opens where it was asked for or nowhere: one that would open past the last row
// changes no span and raises nothing, and one whose opening expands a contracted node around it
// (its owner's levels leave that node out of the owner's lineage) still takes the node row's
// texts into the new row, not into another; a node row a merged block covers gives up its own
// texts, not the block's.
TEST_F(VezGridOutlineTest, AChildRowOpensWhereAskedOrNowhere)
{
    {
        SCOPED_TRACE("past the last row");
        TOutlineGrid* Grid = NumberedGrid(8);
        Grid->AddNode(5, 3);
        EXPECT_NO_THROW(Grid->InsertChildRow(7, 2));
        EXPECT_EQ(Grid->GetRowCount(), 8);
        EXPECT_EQ(Grid->GetNodeSpan(5), 3);
        delete Grid;
    }
    {
        SCOPED_TRACE("a contracted node around the new row");
        TOutlineGrid* Grid = NumberedGrid(10);
        // Node 3 keeps level 1 inside node 1, whose span grows past it afterwards.
        Grid->AddNode(1, 1);
        Grid->AddNode(3, 3);
        Grid->SetNodeSpan(1, 8);
        Grid->ContractNode(1);
        Grid->UnHideRows(3, 5);
        Grid->InsertChildRow(3, 0);
        EXPECT_EQ(Grid->FirstUnreachableHiddenRow(), -1);
        EXPECT_EQ(ShownColumn1(*Grid), (std::vector<std::string>{"r0", "r1", "r2", "", "r3", "r4", "r5", "r6", "r7",
                                                                 "r8", "r9"}));
        EXPECT_EQ(Grid->GetNodeSpan(3), 4);
        delete Grid;
    }
    {
        SCOPED_TRACE("a node row a merged block covers");
        TOutlineGrid* Grid = NumberedGrid(10);
        Grid->AddNode(3, 2);
        Grid->MergeCells(1, 2, 1, 2);
        Grid->InsertChildRow(3, 0);
        std::vector<std::string> Stored;
        for (int R = 0; R < Grid->GetRowCount(); ++R)
            Stored.push_back(Grid->GetRawCell(1, R));
        EXPECT_EQ(Stored, (std::vector<std::string>{"r0", "r1", "r2", "", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}));
        delete Grid;
    }
}

// A record made for the node column of a hidden row, as for a shown one, takes the level the
// row kept without one.
TEST_F(VezGridOutlineTest, ARecordMadeInAHiddenRowsNodeColumnTakesItsLevel)
{
    grid->AddNode(1, 5);
    grid->HideRow(3);
    grid->AddCheckBox(0, 3, true, false);
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->GetRowLevel(3), 1);
    EXPECT_EQ(grid->GetNodeIndent(3), grid->GetNodeIndent(2));
}

// With the node column hidden the first shown column holds data: a click selects its cell, Home
// and Left reach it, and what is typed there lands in it.
TEST_F(VezGridOutlineTest, AHiddenNodeColumnLeavesTheFirstShownColumnToItsData)
{
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    plat::TGridOptions Options = grid->GetOptions();
    Options.Include(plat::goEditing);
    Options.Exclude(plat::goRangeSelect);
    grid->SetOptions(Options);
    grid->SetParent(form);
    form->Show();
    grid->AddNode(2, 3);
    grid->HideColumn(0);
    grid->SetFocus();
    ui.Pump();
    const auto Mid = [this](int ADisplCol, int ADisplRow) {
        const plat::TRect Cell = grid->CellRect(ADisplCol, ADisplRow);
        return plat::TPoint{(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2};
    };
    grid->SetCol(1);
    grid->SetRow(5);
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*grid, Mid(0, 6));
    ui.Pump();
    EXPECT_EQ(grid->GetCol(), 0) << "a click on the first shown column";
    EXPECT_EQ(grid->GetRow(), 6);
    grid->SetCol(1);
    ui.Simulator().KeyPress(plat::VK_HOME, {});
    ui.Pump();
    EXPECT_EQ(grid->GetCol(), 0) << "Home";
    grid->SetCol(1);
    ui.Simulator().KeyPress(plat::VK_LEFT, {});
    ui.Pump();
    EXPECT_EQ(grid->GetCol(), 0) << "Left";
    ui.Simulator().TypeText("x");
    ui.Pump();
    ui.Simulator().KeyPress(plat::VK_RETURN, {});
    ui.Pump();
    EXPECT_EQ(grid->GetCellText(1, 6), "x") << "real column 1 shows first";

    // Its cells have their grid lines below them, as every data cell has: the tree lines that
    // stand in for them belong to the node column.
    grid->SetGridLineColor(plat::clRed);
    const QImage Shot = plat::testing::Screenshot(*grid);
    const plat::TRect Cell = grid->CellRect(0, 6);
    int Red = 0;
    for (int X = Cell.Left; X < Cell.Right; ++X)
        for (int Y = Cell.Bottom - 1; Y <= Cell.Bottom + 1; ++Y)
            Red += Shot.pixelColor(X, Y) == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_GE(Red, Cell.Right - Cell.Left - 2) << "the line below shown column 0";
}

TEST_F(VezGridOutlineColumnTest, TreeLinesAndRowNumbersKeepApart)
{
    for (const bool RightToLeft : {false, true}) {
        SetRightToLeft(RightToLeft);
        const QImage Shot = plat::testing::Screenshot(*grid);
        int TreePixels = 0;
        for (int Row = 1; Row <= 6; ++Row) {
            SCOPED_TRACE(std::to_string(Row) + (RightToLeft ? " rtl" : " ltr"));
            const plat::TRect Cell = grid->CellRect(0, Row);
            const auto [IndentFrom, IndentTo] = IndentSpan(Row, RightToLeft);
            int TreeInText = 0;
            int TextInIndent = 0;
            for (int Y = Cell.Top + 1; Y < Cell.Bottom - 1; ++Y)
                for (int X = Cell.Left + 1; X < Cell.Right - 1; ++X) {
                    const QColor Pixel = Shot.pixelColor(X, Y);
                    const bool InIndent = X >= IndentFrom && X < IndentTo;
                    if (Pixel == QColor(255, 0, 0)) {
                        ++TreePixels;
                        TreeInText += !InIndent;
                    }
                    // The row number is black; a node's glyph has dark pixels of its own.
                    TextInIndent += InIndent && !grid->IsNode(Row) && qGray(Pixel.rgb()) < 60;
                }
            EXPECT_EQ(TreeInText, 0);
            EXPECT_EQ(TextInIndent, 0);
        }
        EXPECT_GT(TreePixels, 50);
        plat::testing::Screenshot(*grid, RightToLeft ? "vez-grid-outline-rtl.png" : "vez-grid-outline-ltr.png");
    }
}

// A row number too wide for the room the outline leaves it in column 0 (the node glyph's, or
// the tree's indent) never shows as a shorter number: the screen shows it cut, not a number
// that merely lost its last digits. A shorter number counts as shown whole where the cell shows
// the same ink for it as a column wide enough for it does.
TEST_F(VezGridOutlineColumnTest, ARowNumberCutByTheOutlineNeverShowsAsAShorterOne)
{
    const std::string Number = "7679";
    const std::vector<std::string> Shorter{"7", "76", "767"};
    std::vector<plat::TRect> Cells;
    for (int Row = 1; Row <= 6; ++Row)
        Cells.push_back(grid->CellRect(0, Row));
    // The dark pixels of column 0 in rows 1 to 6 (the node rows and the rows in their spans), by
    // their place in the cell, up to the fixed cell's edges; the tree is red.
    using TInk = std::vector<std::pair<int, int>>;
    const auto Ink = [&](const std::string& Text, int Col0WidthPx) {
        grid->SetColWidths(0, Col0WidthPx);
        for (int Row = 1; Row <= 6; ++Row)
            grid->SetCellText(0, Row, Text);
        const QImage Shot = plat::testing::Screenshot(*grid);
        grid->SetColWidths(0, 50);
        std::vector<TInk> Rows;
        for (const plat::TRect& Cell : Cells) {
            TInk Dark;
            for (int Y = 0; Y < Cell.Height() - 1; ++Y)
                for (int X = 0; X < Col0WidthPx - 3; ++X) {
                    const QColor Pixel = Shot.pixelColor(Cell.Left + X, Cell.Top + Y);
                    if (qGray(Pixel.rgb()) < 100 && Pixel != QColor(255, 0, 0))
                        Dark.emplace_back(X, Y);
                }
            Rows.push_back(Dark);
        }
        return Rows;
    };
    for (const bool WordWrap : {true, false}) {
        grid->SetWordWrap(WordWrap);
        const std::vector<TInk> NumberInk = Ink(Number, 50);
        for (const std::string& Text : Shorter) {
            const std::vector<TInk> Narrow = Ink(Text, 50);
            const std::vector<TInk> Wide = Ink(Text, 200);
            for (std::size_t I = 0; I < Cells.size(); ++I) {
                SCOPED_TRACE("row " + std::to_string(I + 1) + ", " + Text + (WordWrap ? ", word wrap" : ""));
                if (Narrow[I] == Wide[I]) {
                    EXPECT_NE(NumberInk[I], Narrow[I]);
                }
            }
        }
    }
    grid->SetWordWrap(true);
    for (int Row = 1; Row <= 6; ++Row)
        grid->SetCellText(0, Row, Number);
    plat::testing::Screenshot(*grid, "vez-grid-outline-cut-row-numbers.png");
}

// Each node type with the tree: a node holding a sub-node and rows, then a second node.
TEST_F(VezGridOutlineTest, OutlinePaintsGlyphsAndTreeLines)
{
    const TNodeType Types[] = {cnFlat, cn3D, cnGlyph, cnLeaf, cnXP};
    std::vector<QImage> Shots;
    for (const TNodeType Type : Types) {
        auto* Shown = new TOutlineGrid(form);
        Shown->SetBorderStyle(plat::bsNone);
        Shown->SetScrollBars(plat::ssNone);
        Shown->SetBounds(0, 0, 200, 200);
        Shown->SetColCount(2);
        Shown->SetRowCount(8);
        Shown->SetDefaultRowHeight(22);
        Shown->SetColWidths(0, 60);
        Shown->SetColor(plat::clWhite);
        Shown->SetParent(form);
        form->Show();
        Shown->CellNode().SetNodeType(Type);
        for (int R = 1; R < 8; ++R)
            Shown->SetCellText(1, R, "row " + std::to_string(R));
        Shown->AddNode(1, 5);
        Shown->AddNode(2, 2);
        Shown->AddNode(6, 2);
        Shown->ContractNode(6);
        Shown->SetRow(1);
        Shown->SetCol(1);
        Shots.push_back(plat::testing::Screenshot(*Shown));

        // Tree lines in column 0 of the rows under the first node.
        const plat::TRect Cell = Shown->CellRect(0, 4);
        int TreePixels = 0;
        for (int Y = Cell.Top; Y < Cell.Bottom; ++Y)
            for (int X = Cell.Left; X < Cell.Right; ++X)
                TreePixels += Shots.back().pixelColor(X, Y) == QColor(128, 128, 128);
        EXPECT_GT(TreePixels, 10) << "type " << Type;
        delete Shown;
    }
    QImage Sheet(200 * 5, 200, QImage::Format_ARGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    for (std::size_t I = 0; I < Shots.size(); ++I)
        Painter.drawImage(static_cast<int>(I) * 200, 0, Shots[I]);
    Painter.end();
    EXPECT_TRUE(Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("vez-grid-outline-node-types.png"))));
}

}  // namespace
}  // namespace skelda::grid
