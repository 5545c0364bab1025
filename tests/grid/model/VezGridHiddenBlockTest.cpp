// A merged block with a hidden column before it or inside it, reached as a user reaches it: clicks
// and keys through the input simulator into the focused grid, with the default settings and
// editing and Tab switched on. Blocks and texts lie at real columns, the current cell and the
// moves at displayed ones: the block is entered at its first displayed column, never at a cell it
// covers, what is typed there is the block's text, and the cells beside it keep their own.

#include "VezGridTesting.h"

#include "grid/cells/TEditorType.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/InputSimulator.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Nine columns, the first fixed; a block of three real columns on row 2 and one real column hidden.
struct TBlockLayout {
    const char* Name;
    int Hidden;      // real column, -1 for none
    int BlockStart;  // real columns BlockStart .. BlockStart + 2
    // Displayed columns: the block's first and last, the cells before and after it.
    int First;
    int Last;
    int Before;
    int After;
};

const TBlockLayout Layouts[] = {
    {"nothing hidden", -1, 2, 2, 4, 1, 5},
    {"hidden before the block", 1, 3, 2, 4, 1, 5},
    {"the block's first column hidden", 2, 2, 2, 3, 1, 4},
    {"hidden inside the block", 3, 2, 2, 3, 1, 4},
    {"the block's last column hidden", 4, 2, 2, 3, 1, 4},
};

constexpr int BlockRow = 2;
constexpr int ColWidths[] = {64, 28};  // the default, and the results table's narrow columns

class VezGridHiddenBlockTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(9);
        grid->SetRowCount(6);
        grid->SetBounds(0, 0, 700, 300);
        grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing, plat::goTabs});
        Show();
        grid->SetFocus();
    }
    void Build(const TBlockLayout& L, int ColWidth, int BlockRows = 1)
    {
        delete grid;
        SetUp();
        grid->SetDefaultColWidth(ColWidth);
        grid->MergeCells(L.BlockStart, BlockRow, 3, BlockRows);
        if (L.Hidden >= 0)
            grid->HideColumn(L.Hidden);
    }

public:
    // What the moves' table does to the grid.
    void Key(unsigned VirtualKey)
    {
        ui.Simulator().KeyPress(VirtualKey);
        ui.Pump();
    }
    // As a user types it: Shift goes down on its own before Tab.
    void ShiftTab()
    {
        ui.Simulator().KeyDown(plat::VK_SHIFT, {plat::ssShift});
        ui.Simulator().KeyPress(plat::VK_TAB, {plat::ssShift});
        ui.Simulator().KeyUp(plat::VK_SHIFT);
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    // A click in the middle of the displayed cell, wherever the grid puts its block.
    void ClickOn(int ADisplCol, int ARow)
    {
        const plat::TRect R = grid->CalcCellRect(ADisplCol, ARow);
        ui.Simulator().Click(*grid, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        ui.Pump();
    }

protected:
    // The stored texts of the row, hidden columns and the block's covered cells included.
    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> Texts;
        for (int RealCol = 0; RealCol < 9; ++RealCol)
            Texts.push_back(grid->GetRawCell(RealCol, BlockRow));
        return Texts;
    }
    // The raw texts of the block's cells other than its base: they stay out of sight while it stands.
    std::vector<std::string> CoveredTexts(const TBlockLayout& L) const
    {
        return {grid->GetRawCell(L.BlockStart + 1, BlockRow), grid->GetRawCell(L.BlockStart + 2, BlockRow)};
    }
};

TEST_F(VezGridHiddenBlockTest, ClicksAndKeysEnterTheBlockAtItsFirstDisplayedColumn)
{
    struct Move {
        const char* Name;
        int TBlockLayout::*Start;
        std::function<void(VezGridHiddenBlockTest&, const TBlockLayout&)> Act;
        int TBlockLayout::*Lands;
    };
    const Move Moves[] = {
        {"click on the cell after the block", &TBlockLayout::First,
         [](VezGridHiddenBlockTest& T, const TBlockLayout& L) { T.ClickOn(L.After, BlockRow); }, &TBlockLayout::After},
        {"click on the block's last cell", &TBlockLayout::Before,
         [](VezGridHiddenBlockTest& T, const TBlockLayout& L) { T.ClickOn(L.Last, BlockRow); }, &TBlockLayout::First},
        {"Right out of the block", &TBlockLayout::First,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.Key(plat::VK_RIGHT); }, &TBlockLayout::After},
        {"Right into the block", &TBlockLayout::Before,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.Key(plat::VK_RIGHT); }, &TBlockLayout::First},
        {"Left into the block", &TBlockLayout::After,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.Key(plat::VK_LEFT); }, &TBlockLayout::First},
        {"Left out of the block", &TBlockLayout::First,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.Key(plat::VK_LEFT); }, &TBlockLayout::Before},
        {"Tab out of the block", &TBlockLayout::First,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.Key(plat::VK_TAB); }, &TBlockLayout::After},
        {"Tab into the block", &TBlockLayout::Before,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.Key(plat::VK_TAB); }, &TBlockLayout::First},
        {"Shift+Tab into the block", &TBlockLayout::After,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.ShiftTab(); }, &TBlockLayout::First},
        {"Shift+Tab out of the block", &TBlockLayout::First,
         [](VezGridHiddenBlockTest& T, const TBlockLayout&) { T.ShiftTab(); }, &TBlockLayout::Before},
    };
    for (const int Width : ColWidths)
        for (const TBlockLayout& L : Layouts)
            for (const Move& M : Moves) {
                SCOPED_TRACE(std::string(L.Name) + ", columns " + std::to_string(Width) + " px: " + M.Name);
                Build(L, Width);
                grid->FocusCell(L.*M.Start, BlockRow);
                M.Act(*this, L);
                EXPECT_EQ(grid->GetCol(), L.*M.Lands);
                EXPECT_EQ(grid->GetRow(), BlockRow);
            }
}

// Without range selection a cell the block covers never becomes current: the selection check
// hands the move to the block, whether the program names the cell or the library selects it under
// the pointer (it does so itself while the owner listens to presses).
TEST_F(VezGridHiddenBlockTest, WithoutRangeSelectionACoveredCellHandsTheMoveToTheBlock)
{
    for (const TBlockLayout& L : Layouts) {
        SCOPED_TRACE(L.Name);
        Build(L, ColWidths[0]);
        grid->SetOptions(grid->GetOptions() - plat::TGridOptions{plat::goRangeSelect});
        grid->OnMouseDown = [](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {};
        grid->FocusCell(L.Before, BlockRow);
        grid->SetCol(L.Last);
        EXPECT_EQ(grid->GetCol(), L.First) << "the program";

        grid->FocusCell(L.Before, BlockRow);
        ClickOn(L.Last, BlockRow);
        EXPECT_EQ(grid->GetCol(), L.First) << "a click";
    }
}

// Typing along the row with the editor open: Enter (AdvanceOnEnter) into the block, Enter or Tab
// out of it (AdvanceAutoEdit opens the editor where they land), Down out of the last cell (the
// editor then writes the cell itself). The editor lies over the block as it shows, and each text
// lands in the cell shown where it was typed: the block's in its base, none in a covered cell.
TEST_F(VezGridHiddenBlockTest, TextTypedAlongTheRowLandsWhereItShows)
{
    for (const unsigned LeaveBlock : {plat::VK_RETURN, plat::VK_TAB})
        for (const TBlockLayout& L : Layouts) {
            SCOPED_TRACE(std::string(L.Name) + (LeaveBlock == plat::VK_TAB ? ", Tab" : ", Enter"));
            Build(L, ColWidths[0]);
            grid->Navigation().SetAdvanceOnEnter(true);
            grid->FocusCell(L.Before, BlockRow);
            Type("a");
            Key(plat::VK_RETURN);
            EXPECT_EQ(grid->GetCol(), L.First);
            Type("b");
            const plat::TRect First = grid->CalcCellRect(L.First, BlockRow);
            const plat::TRect Last = grid->CalcCellRect(L.Last, BlockRow);
            EXPECT_EQ(grid->InplaceEditor()->GetBoundsRect(),
                      (plat::TRect{First.Left, First.Top, Last.Right - 1, Last.Bottom - 1}));
            Key(LeaveBlock);
            EXPECT_EQ(grid->GetCol(), L.After);
            Type("c");
            Key(plat::VK_DOWN);

            EXPECT_EQ(grid->GetCells(grid->RealColIndex(L.Before), BlockRow), "a");
            EXPECT_EQ(grid->GetRawCell(L.BlockStart, BlockRow), "b");
            EXPECT_EQ(grid->GetCells(grid->RealColIndex(L.After), BlockRow), "c");
            EXPECT_EQ(CoveredTexts(L), (std::vector<std::string>{"", ""}));
        }
}

// F2 opens the editor with the text the cell shows, and Escape leaves every text as it was: the
// in-place editor loads the text back, the button editor writes back the value the cell had.
TEST_F(VezGridHiddenBlockTest, F2ShowsTheCellsTextAndEscapeLeavesEveryTextAsItWas)
{
    for (const TEditorType Kind : {edNormal, edButton})
        for (const TBlockLayout& L : Layouts)
            for (const int Entered : {L.First, L.After}) {
                SCOPED_TRACE(std::string(Kind == edNormal ? "in-place editor, " : "button editor, ") + L.Name +
                             (Entered == L.First ? ": the block" : ": the cell after it"));
                Build(L, ColWidths[0]);
                grid->SetDefaultEditor(Kind);
                for (int RealCol = 0; RealCol < 9; ++RealCol)
                    grid->SetCells(RealCol, BlockRow, "r" + std::to_string(RealCol));
                const std::vector<std::string> Before = RowTexts();
                grid->FocusCell(Entered, BlockRow);
                Key(plat::VK_F2);
                if (Kind == edNormal) {
                    const int RealShown = Entered == L.First ? L.BlockStart : grid->RealColIndex(Entered);
                    EXPECT_EQ(grid->InplaceEditor()->GetText(), "r" + std::to_string(RealShown));
                    Type("zz");
                }
                Key(plat::VK_ESCAPE);
                EXPECT_EQ(RowTexts(), Before);
            }
}

// The owner keeps the block from editing (it is asked for the block's base, at its real column):
// Tab and Shift+Tab pass over the block both ways and stop on the cells beside it.
TEST_F(VezGridHiddenBlockTest, TabPassesABlockTheOwnerKeepsFromEditing)
{
    for (const TBlockLayout& L : Layouts) {
        SCOPED_TRACE(L.Name);
        Build(L, ColWidths[0]);
        grid->OnCanEditCell = [&L](plat::TObject*, int, int ARealCol, bool& CanEdit) {
            CanEdit = ARealCol != L.BlockStart;
        };
        grid->FocusCell(L.Before, BlockRow);
        Key(plat::VK_TAB);
        EXPECT_EQ(grid->GetCol(), L.After) << "Tab";
        ShiftTab();
        EXPECT_EQ(grid->GetCol(), L.Before) << "Shift+Tab";
    }
}

// A block three rows high: Up and Down step over it as one cell and enter it at its base, from
// whichever of its columns they come.
TEST_F(VezGridHiddenBlockTest, UpAndDownStepOverATallBlock)
{
    struct Move {
        const char* Name;
        int TBlockLayout::*StartCol;
        int StartRow;
        unsigned Key;
        int LandsRow;  // in the block's first displayed column
    };
    const Move Moves[] = {
        {"Down into the block", &TBlockLayout::First, 1, plat::VK_DOWN, 2},
        {"Down into the block's last column", &TBlockLayout::Last, 1, plat::VK_DOWN, 2},
        {"Down out of the block", &TBlockLayout::First, 2, plat::VK_DOWN, 5},
        {"Up into the block", &TBlockLayout::First, 5, plat::VK_UP, 2},
        {"Up into the block's last column", &TBlockLayout::Last, 5, plat::VK_UP, 2},
        {"Up out of the block", &TBlockLayout::First, 2, plat::VK_UP, 1},
    };
    for (const TBlockLayout& L : Layouts)
        for (const Move& M : Moves) {
            SCOPED_TRACE(std::string(L.Name) + ": " + M.Name);
            Build(L, ColWidths[0], 3);
            grid->FocusCell(L.*M.StartCol, M.StartRow);
            Key(M.Key);
            EXPECT_EQ(grid->GetCol(), L.First);
            EXPECT_EQ(grid->GetRow(), M.LandsRow);
        }
}

// End goes to the last column, the block that ends the row: it lands on the block's first
// displayed column.
TEST_F(VezGridHiddenBlockTest, EndLandsOnTheBlockThatEndsTheRow)
{
    const TBlockLayout AtTheEnd[] = {
        {"hidden before the block", 1, 6, 5, 7, 4, -1},
        {"the block's first column hidden", 6, 6, 6, 7, 5, -1},
        {"hidden inside the block", 7, 6, 6, 7, 5, -1},
        {"the block's last column hidden", 8, 6, 6, 7, 5, -1},
    };
    for (const TBlockLayout& L : AtTheEnd) {
        SCOPED_TRACE(L.Name);
        Build(L, ColWidths[0]);
        grid->FocusCell(1, BlockRow);
        Key(plat::VK_END);
        EXPECT_EQ(grid->GetCol(), L.First);
        EXPECT_EQ(grid->GetRow(), BlockRow);
    }
}

// Each displayed cell of the row painted alone, as the paint pass paints it: the block's text
// over the columns it shows in, every other cell its own text in its own column.
TEST_F(VezGridHiddenBlockTest, TheRowPaintsTheBlockOverItsShownColumns)
{
    for (const TBlockLayout& L : Layouts) {
        SCOPED_TRACE(L.Name);
        Build(L, ColWidths[0]);
        for (int RealCol = 0; RealCol < 9; ++RealCol)
            grid->SetCells(RealCol, BlockRow, "r" + std::to_string(RealCol));
        for (int DisplCol = 1; DisplCol < grid->GetColCount(); ++DisplCol) {
            SCOPED_TRACE("displayed column " + std::to_string(DisplCol));
            const bool InBlock = DisplCol >= L.First && DisplCol <= L.Last;
            const plat::TRect Left = grid->CalcCellRect(InBlock ? L.First : DisplCol, BlockRow);
            const plat::TRect Right = grid->CalcCellRect(InBlock ? L.Last : DisplCol, BlockRow);
            plat::testing::TRecordingCanvas Canvas(700, 300);
            grid->PaintCell(Canvas, DisplCol, BlockRow, grid->CellRect(DisplCol, BlockRow), {});
            const std::vector<std::string> Texts = Canvas.CallsOf("DrawText");
            ASSERT_EQ(Texts.size(), 1u);
            const std::string Shown = "r" + std::to_string(InBlock ? L.BlockStart : grid->RealColIndex(DisplCol));
            EXPECT_NE(Texts[0].find('"' + Shown + '"'), std::string::npos) << Texts[0];
            int TextLeft = 0, TextRight = 0;
            const std::size_t TextEnd = Texts[0].find('"', Texts[0].find('"') + 1);
            std::sscanf(Texts[0].c_str() + TextEnd + 1, ",%d,%*d,%d", &TextLeft, &TextRight);
            EXPECT_GE(TextLeft, Left.Left);
            EXPECT_LE(TextRight, Right.Right);
            EXPECT_GT(TextRight - TextLeft, Right.Right - Left.Left - 8);
        }
    }
}

// Merging and splitting a block repaint the cells it shows in, past a hidden column before it or
// inside it: split, each shown cell paints its own column; merged, the block paints from its first
// shown column.
TEST_F(VezGridHiddenBlockTest, MergingAndSplittingRepaintTheBlockWhereItShows)
{
    for (const TBlockLayout& L : Layouts) {
        SCOPED_TRACE(L.Name);
        Build(L, ColWidths[0]);
        const auto RealColsPaintedAfter = [this](const std::function<void()>& AChange) {
            std::set<int> RealCols;
            for (const auto& [ARealCol, ARow] : CellsPaintedAfter(*grid, AChange))
                if (ARow == BlockRow)
                    RealCols.insert(ARealCol);
            return RealCols;
        };
        std::set<int> ShownSplit;
        for (int ADisplCol = L.First; ADisplCol <= L.Last; ++ADisplCol)
            ShownSplit.insert(grid->RealColIndex(ADisplCol));
        EXPECT_EQ(RealColsPaintedAfter([&] { grid->SplitCells(L.BlockStart, BlockRow); }), ShownSplit);
        EXPECT_EQ(RealColsPaintedAfter([&] { grid->MergeCells(L.BlockStart, BlockRow, 3, 1); }),
                  std::set<int>{grid->RealColIndex(L.First)});
    }
}

}  // namespace
}  // namespace skelda::grid::testing
