// The grid's rich-text editor on a fake grid: the selection's offsets, the row growing with the
// text, Up and Down handed back, and the commit when the focus leaves the editor.

#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/editing/richtext/RichTextFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The editor is focused in SetUp, so every key the simulator sends goes to it.
class RichTextEditorTest : public RichTextFixture {
protected:
    // Types Count lines of "line" with a Return between each two, which is Count - 1 Returns. A
    // Count of 0 types nothing.
    void TypeLines(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            if (i > 0)
                ui.Simulator().KeyPress(plat::VK_RETURN);
            ui.Simulator().TypeText("line");
        }
    }
};

TEST_F(RichTextEditorTest, TheSelectionsOffsetIsSetAndAsked)
{
    editor->SetText("x2 y2");
    // Start 1 and length 1 select the first "2" of "x2 y2".
    Select(1, 1);
    editor->SelSuperscript();
    EXPECT_TRUE(editor->IsSelSuperscript());
    EXPECT_FALSE(editor->IsSelNormal());
    EXPECT_FALSE(editor->IsSelSubscript());
    // Start 4 selects the second "2", so the two digits end up at different offsets.
    Select(4, 1);
    editor->SelSubscript();
    EXPECT_TRUE(editor->IsSelSubscript());

    // Characters at different offsets are none of the three.
    Select(0, 2);
    EXPECT_FALSE(editor->IsSelSuperscript());
    EXPECT_FALSE(editor->IsSelNormal());

    // The formats outlive a new window.
    editor->ReCreate();
    Select(1, 1);
    EXPECT_TRUE(editor->IsSelSuperscript());

    editor->SelectAll();
    editor->SelNormal();
    EXPECT_TRUE(editor->IsSelNormal());
}

TEST_F(RichTextEditorTest, TheRowGrowsWithTheRequestedHeight)
{
    TypeLines(4);
    const int requested = editor->GetReqHeight();
    // The request comes from the editor's own content. Four lines must need more than two rows of
    // row 1's height.
    EXPECT_GT(requested, 2 * grid.RowHeight(TShownRow(1))) << "four lines asked for";
    // The row is set ten pixels taller than the request, and the editor one pixel shorter than the
    // row. A request of 60, for example, gives a row of 70 and an editor of 69.
    EXPECT_EQ(grid.RowHeight(TShownRow(2)), requested + 10);
    EXPECT_EQ(editor->GetHeight(), requested + 9);
    EXPECT_THAT(grid.Log, Contains("EndRowSize 2"));
    EXPECT_EQ(grid.RowHeight(TShownRow(1)), 20) << "only the edited row";

    // A row already high enough stays as it is.
    grid.Log.clear();
    // A row already taller than any request the text could make.
    grid.Heights[2] = 500;
    ui.Simulator().KeyPress(plat::VK_RETURN);
    EXPECT_EQ(grid.RowHeight(TShownRow(2)), 500);
    // Nothing is logged, so no row sizing is started when the row needs no growth.
    EXPECT_THAT(grid.Log, IsEmpty());
}

TEST_F(RichTextEditorTest, TheRowNeverGrowsPastTheGridsBottom)
{
    TypeLines(1);
    const int oneLine = editor->GetReqHeight();
    // The height limit is measured from the cell's top, so its position is read before the grid is
    // shrunk.
    const int top = grid.CellRect(TShownCol(1), TShownRow(2)).Top;
    // Room for two lines below the cell's top, not for three.
    grid.Height = top + 2 * oneLine + 6;
    ui.Simulator().KeyPress(plat::VK_RETURN);
    TypeLines(3);
    // The row still grows for the second line, so the limit cuts the height down rather than
    // stopping growth altogether.
    EXPECT_GT(grid.RowHeight(TShownRow(2)), oneLine + 10) << "grown for two lines";
    EXPECT_LT(grid.RowHeight(TShownRow(2)), editor->GetReqHeight() + 5) << "not for more";
    // The row's bottom, less the five-pixel allowance, stays within the grid's height.
    EXPECT_LE(top + grid.RowHeight(TShownRow(2)) - 5, grid.Height);
}

TEST_F(RichTextEditorTest, OnlyTheUnlockedInplaceEditorGrowsTheRow)
{
    struct Case {
        const char* what;
        bool locked;
        bool inplace;
        bool whileTyping;
    };
    // Each case turns off exactly one of the conditions for growing: an unlocked editor, the
    // editor being the grid's in-place one, and growing while typing.
    const Case cases[] = {
        {"locked while the grid loads it", true, true, true},
        {"the grid's hidden rich edit", false, false, true},
        {"growing while typing is off", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty editor, a 20-pixel row and an empty log, so one case
        // cannot leave a grown row for the next.
        editor->Clear();
        grid.Heights[2] = 20;
        grid.Log.clear();
        grid.Inplace = c.inplace ? editor : nullptr;
        grid.HeightWhileTyping = c.whileTyping;
        if (c.locked)
            editor->LockResize();
        TypeLines(4);
        // Unlocking comes after the typing, and the row must still be 20. Unlocking does not apply
        // the height requested while locked.
        editor->UnlockResize();
        EXPECT_EQ(grid.RowHeight(TShownRow(2)), 20);
        EXPECT_THAT(grid.Log, IsEmpty());
        // Four lines always need more than 40 pixels, so the request was recorded even though the
        // row stayed the same.
        EXPECT_GT(editor->GetReqHeight(), 40) << "the request is recorded all the same";
    }
}

TEST_F(RichTextEditorTest, UpAndDownGoToTheGridWhenCellsHoldOneLine)
{
    struct Case {
        bool wrap;
        bool multiLine;
        bool handedBack;
    };
    // Only the case with wrapping off and multi-line off hands Down back to the grid. If either
    // one is on, the key stays in the editor.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "wrap " << c.wrap << ", multi-line " << c.multiLine);
        grid.Wrap = c.wrap;
        grid.MultiLine = c.multiLine;
        editor->SetText("one\r\ntwo");
        editor->SetFocus();
        editor->SetSelStart(0);
        grid.Log.clear();
        ui.Simulator().KeyPress(plat::VK_DOWN);
        if (c.handedBack) {
            // Order matters here: the grid gets the focus and the editor closes before the grid
            // sees the key.
            EXPECT_THAT(grid.Log, ElementsAre("FocusGrid", "CloseInplaceEdit", "GridKeyDown 40"));
        } else {
            EXPECT_THAT(grid.Log, IsEmpty());
            // The expected 4 is the start of the second line of "one\r\ntwo" as the editor counts
            // characters.
            EXPECT_EQ(editor->GetSelStart(), 4) << "the caret went down a line";
        }
    }
}

TEST_F(RichTextEditorTest, LosingTheFocusCommitsWhereverItGoes)
{
    // The editor had the focus from SetUp, so moving the focus to an unrelated control commits the
    // edit.
    elsewhere->SetFocus();
    EXPECT_THAT(grid.Log, Contains("CloseInplaceEdit"));

    grid.Log.clear();
    editor->SetFocus();
    // With Invoked set, moving the focus to the grid does not close the editor, as if a link's
    // popup were handing the focus back.
    grid.Invoked = true;
    gridStandIn->SetFocus();
    EXPECT_THAT(grid.Log, Not(Contains("CloseInplaceEdit"))) << "a link's popup hands the focus back";

    // Invoked is cleared again, and moving the focus to the grid now closes the editor.
    grid.Invoked = false;
    editor->SetFocus();
    gridStandIn->SetFocus();
    EXPECT_THAT(grid.Log, Contains("CloseInplaceEdit"));
}

}  // namespace
}  // namespace skelda::grid::testing
