// The rich-text editor opened over a cell and committed, on a fake grid: where it goes and what
// it shows, a superscript written back as rich text, and a cell left alone (Escape, or nothing
// typed) keeping its text as it was, plain or rich.

#include "grid/editing/richtext/TRichTextEditing.h"
#include "foundation/text/TRtfReader.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TCustomEdit.h"
#include "tests/grid/editing/richtext/RichTextFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;

// Each test works on column 1, row 2 of the fixture's fake grid, through the editing part built
// below. Open writes the cell's text and marks the grid as editing before Show runs, so Show finds
// both the text and the editing state already set.
class RichTextEditingTest : public RichTextFixture {
protected:
    void Open(const std::string& Text)
    {
        grid.Texts[{1, 2}] = Text;
        grid.Editing = true;
        // A fatal assertion inside this void helper ends only the helper, so a failed Show leaves
        // the calling test to go on with a closed editor.
        ASSERT_TRUE(editing.Show(TShownCol(1), TShownRow(2)));
    }
    std::string Cell() { return grid.Texts[{1, 2}]; }

    // Declared in the derived fixture, so it is built after the base fixture's grid, which it
    // refers to.
    TRichTextEditing editing{grid};
};

TEST_F(RichTextEditingTest, TheEditorCoversTheCellWithItsTextAllSelectedAndAMarginInside)
{
    grid.Nav.SetEditSelectAll(true);
    Open("plain words");
    const plat::TRect R = grid.CellRect(TShownCol(1), TShownRow(2));
    // The editor's bounds stop one pixel short of the cell rectangle's right and bottom edges.
    EXPECT_EQ(editor->GetBoundsRect(), (plat::TRect{R.Left, R.Top, R.Right - 1, R.Bottom - 1}));
    EXPECT_EQ(editor->GetText(), "plain words");
    // Eleven is the length of "plain words", which is all selected because SetEditSelectAll was
    // switched on first.
    EXPECT_EQ(editor->GetSelLength(), 11);
    EXPECT_EQ(editor->GetColor(), plat::clYellow);
    // The format rectangle is in the editor's own coordinates, with a two-pixel margin on every
    // side. A 64 by 20 cell, for example, gives {2, 2, 62, 18}.
    EXPECT_EQ(editor->GetFormatRect(), (plat::TRect{2, 2, R.Right - R.Left - 2, R.Bottom - R.Top - 2}));
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(grid.EditCtrl, editor);
    EXPECT_THAT(grid.Log, Contains("OnGetEditorProp 1,2"));
}

TEST_F(RichTextEditingTest, ASuperscriptGoesBackAsRichTextAndACellLeftAloneKeepsItsText)
{
    Open("x2");
    editor->SetSelStart(1);
    editor->SetSelLength(1);
    // Selection start 1 and length 1 pick the "2" of "x2".
    editor->SelSuperscript();
    ASSERT_TRUE(editing.Commit(TRealCol(1), TShownRow(2)));
    const TRtfText Written = TRtfReader::Read(Cell());
    ASSERT_EQ(Written.Lines.size(), 1u);
    // Two runs in the only line: "x" at the normal offset, then "2" raised by the reader's script
    // offset.
    ASSERT_EQ(Written.Lines[0].size(), 2u);
    EXPECT_EQ(Written.Lines[0][1].Text, "2");
    EXPECT_EQ(Written.Lines[0][1].OffsetTwips, TRtfReader::kScriptOffsetTwips);
    EXPECT_FALSE(editor->GetVisible());
    EXPECT_FALSE(grid.Editing);

    // The cell is checked unchanged in both forms. The log is cleared after Open, so only what
    // Commit itself does would show up in it.
    for (const std::string Text : {"plain", "{\\rtf1 {\\b bold}\\par }"}) {
        SCOPED_TRACE(Text);
        Open(Text);
        grid.Log.clear();
        ASSERT_TRUE(editing.Commit(TRealCol(1), TShownRow(2)));
        EXPECT_EQ(Cell(), Text);
        EXPECT_TRUE(grid.Log.empty());
    }
}

TEST_F(RichTextEditingTest, EscapeTakesTheCellsTextBackAndLeavesSoThatNothingIsWritten)
{
    Open("plain");
    editor->SelectAll();
    // The typed text replaces the whole selection, so the editor holds only "typed" before Escape
    // is pressed.
    ui.Simulator().TypeText("typed");
    ui.Pump();
    ASSERT_EQ(editor->GetText(), "typed");
    ui.Simulator().KeyPress(plat::VK_ESCAPE);
    ui.Pump();
    EXPECT_EQ(editor->GetText(), "plain");
    EXPECT_THAT(grid.Log, Contains("CloseInplaceEdit"));
    EXPECT_TRUE(gridStandIn->Focused());
    // After Escape the editor already holds the cell's own text, so this Commit writes "plain"
    // back unchanged.
    ASSERT_TRUE(editing.Commit(TRealCol(1), TShownRow(2)));
    EXPECT_EQ(Cell(), "plain");
}

}  // namespace
}  // namespace skelda::grid::testing
