// Rich-text cells on a real grid, through the input simulator: the rich-text editor opened over
// a cell, a superscript written back when the focus goes to the grid, the row growing as lines
// are typed, Up and Down handed back to the grid, Escape, and plain and rich cells through the
// conversions.

#include "VezGridTesting.h"

#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "foundation/text/TRtfReader.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridRichTextTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 560, 300);
        grid->SetColCount(5);
        grid->SetRowCount(20);
        grid->SetDefaultColWidth(120);
        grid->SetDefaultRowHeight(24);
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        grid->SetDefaultEditor(edRichEdit);
        Show();
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(VirtualKey, Shift);
        ui.Pump();
    }
    ZIzoZudiZiru& Editor() { return grid->InplaceRichEdit(); }
};

TEST_F(VezGridRichTextTest, ASuperscriptTypedInTheEditorReachesTheCellWhenTheGridTakesTheFocusBack)
{
    grid->SetCells(2, 3, "E=mc2");
    Key(plat::VK_F2);
    ASSERT_TRUE(Editor().GetVisible());
    EXPECT_TRUE(Editor().Focused());
    EXPECT_EQ(Editor().GetText(), "E=mc2");
    Editor().SetSelStart(4);
    Editor().SetSelLength(1);
    Editor().SelSuperscript();
    EXPECT_TRUE(Editor().IsSelSuperscript());
    EXPECT_FALSE(Editor().IsSelNormal());
    Editor().SetSelLength(0);
    plat::testing::Screenshot(*grid, "cell-editor-rich-text-superscript.png");

    grid->SetFocus();
    ui.Pump();
    EXPECT_FALSE(Editor().GetVisible());
    const TRtfText Cell = TRtfReader::Read(grid->GetCells(2, 3));
    ASSERT_EQ(Cell.Lines.size(), 1u);
    ASSERT_EQ(Cell.Lines[0].size(), 2u);
    EXPECT_EQ(Cell.Lines[0][1].Text, "2");
    EXPECT_EQ(Cell.Lines[0][1].OffsetTwips, TRtfReader::kScriptOffsetTwips);
}

TEST_F(VezGridRichTextTest, TheRowGrowsAsLinesAreTypedAndEscapeLeavesTheCellAsItWas)
{
    grid->SizeWhileTyping().SetHeight(true);
    // Escape must give the cell back byte for byte: a line break and letters beyond ASCII too.
    const std::string Cell = "one Ж€\r\ntwo";
    grid->SetCells(2, 3, Cell);
    Key(plat::VK_F2);
    Key(plat::VK_END, {plat::ssCtrl});
    const int Before = grid->GetRowHeights(3);
    for (int Line = 0; Line < 3; ++Line) {
        Key(plat::VK_RETURN);
        ui.Simulator().TypeText("more");
        ui.Pump();
    }
    EXPECT_GT(grid->GetRowHeights(3), Before);
    EXPECT_EQ(Editor().GetHeight(), grid->GetRowHeights(3) - 1);

    Key(plat::VK_ESCAPE);
    EXPECT_FALSE(Editor().GetVisible());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(grid->GetCells(2, 3), Cell);
}

TEST_F(VezGridRichTextTest, UpAndDownMoveTheGridsRowWhenCellsHoldOneLine)
{
    grid->SetWordWrap(false);
    grid->SetCells(2, 3, "rich");
    Key(plat::VK_F2);
    Key(plat::VK_DOWN);
    EXPECT_EQ(grid->GetRow(), 4);
    EXPECT_FALSE(Editor().GetVisible());
    EXPECT_EQ(grid->GetCells(2, 3), "rich");
}

TEST_F(VezGridRichTextTest, PlainAndRichCellsGoThroughTheHiddenRichEditAsRichText)
{
    grid->SetCells(1, 1, "plain\r\ntwo lines");
    grid->CellToRich(1, 1, grid->RichEdit());
    grid->RichToCell(1, 2, grid->RichEdit());
    const std::string Rich = grid->GetCells(1, 2);
    EXPECT_TRUE(Rich.starts_with("{\\rtf1"));
    EXPECT_EQ(TRtfReader::Read(Rich).PlainText(), "plain\r\ntwo lines");

    grid->CellToRich(1, 2, grid->RichEdit());
    EXPECT_EQ(grid->RichToString(grid->RichEdit()), Rich);
    EXPECT_FALSE(grid->RichEdit().GetVisible());
}

// The conversions take the cell at its real column, also a hidden one: its neighbour that shows in
// its place is neither read nor written.
TEST_F(VezGridRichTextTest, TheConversionsReachACellOfAHiddenColumn)
{
    grid->SetCells(1, 1, "hidden");
    grid->SetCells(2, 1, "shown");
    grid->SetCells(1, 2, "");
    grid->SetCells(2, 2, "kept");
    grid->HideColumn(1);
    grid->CellToRich(1, 1, grid->RichEdit());
    EXPECT_EQ(grid->RichEdit().GetText(), "hidden");
    grid->RichToCell(1, 2, grid->RichEdit());
    EXPECT_EQ(TRtfReader::Read(grid->GetCells(1, 2)).PlainText(), "hidden");
    EXPECT_EQ(grid->GetCells(2, 2), "kept");
}

// A block whose base column is hidden shows from its first shown column: the editor stands there
// and edits the base, at its real column.
TEST_F(VezGridRichTextTest, TheEditorOverABlockWhoseBaseColumnIsHiddenEditsTheBase)
{
    std::vector<int> PropsAskedAt;
    grid->OnGetEditorProp = [&](plat::TObject*, int C, int, TEditLink*) { PropsAskedAt.push_back(C); };
    grid->MergeCells(1, 3, 2, 1);
    grid->SetCells(1, 3, "base");
    grid->SetCells(2, 3, "");
    grid->HideColumn(1);
    grid->FocusCell(grid->DisplColIndex(2), 3);
    Key(plat::VK_F2);
    ASSERT_TRUE(Editor().GetVisible());
    EXPECT_EQ(Editor().GetText(), "base");
    EXPECT_EQ(PropsAskedAt, std::vector<int>{1});
    Editor().SelectAll();
    ui.Simulator().TypeText("typed");
    ui.Pump();
    Key(plat::VK_ESCAPE);
    EXPECT_EQ(grid->GetCells(1, 3), "base") << "Escape leaves the base as it was";
    EXPECT_EQ(grid->GetCells(2, 3), "");

    Key(plat::VK_F2);
    Editor().SelectAll();
    ui.Simulator().TypeText("typed");
    ui.Pump();
    grid->HideInplaceEdit();
    EXPECT_EQ(TRtfReader::Read(grid->GetCells(1, 3)).PlainText(), "typed");
    EXPECT_EQ(grid->GetCells(2, 3), "");
}

}  // namespace
}  // namespace skelda::grid::testing
