/*
 * Tests how the clipboard part copies and cuts grid ranges onto a fake board. Covered are the text
 * form, with tabs between cells and CR LF after rows, the quoting of cells, and the rich-text,
 * HTML and binary-cell formats that settings switch on. Disjunct and merged selections, and what a
 * cut clears and logs, are tested too. Each test sets Grid's settings and cells, calls one Clip
 * method with Board, and reads the result back through Held and the grid's logs. Fill gives each
 * cell the text column:row, which the expected strings trace.
 */
#include "tests/grid/data/clipboard/ClipboardFixture.h"

#include "foundation/text/TextKinds.h"

#include <gmock/gmock.h>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

class ClipboardCopyTest : public ClipboardFixture {};

TEST_F(ClipboardCopyTest, RendersRangesAsTabbedLines)
{
    Grid.SetRow(1, {"", "a", "b"});
    Grid.SetRow(2, {"", "c", "d"});
    // The rect is left, top, right, bottom: {1,1,2,2} takes cells (1,1),(2,1) then (1,2),(2,2),
    // and each row ends in CR LF when more than one row is copied.
    Clip.CopyRectToClipboard(Board, {1, 1, 2, 2}, false);
    EXPECT_EQ(Held(), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(Clip.State().ClipTopLeft, (plat::TPoint{1, 1}));
    // A single row has no break; no other format without the options.
    Clip.CopyRectToClipboard(Board, {1, 1, 2, 1}, false);
    EXPECT_EQ(Held(), "a\tb");
    EXPECT_EQ(Board.Formats(), std::vector<std::string>{std::string(plat::kMimeText)});
}

// Each cell's text form, as spreadsheets read it: the cell's lines, tabs and quotes never split
// a row or a cell.
TEST_F(ClipboardCopyTest, RendersEachCellInItsClipboardForm)
{
    const struct {
        std::string Cell;
        bool CopyHtmlTags;
        bool Excel;
        std::string Rendered;
    } Cases[] = {
        {"x\r\ny", true, false, "\"x\ny\""},
        // Lone breaks stand as they are, so that the paste can tell them from CR LF.
        {"x\ry\nz", true, false, "\"x\ry\nz\""},
        {"say \"hi\"", true, false, "\"say \"\"hi\"\"\""},
        {"a\tb", true, false, "\"a\tb\""},
        {"q\"\r\ny", true, true, "\"q\"\"\x0By\""},
        {"x\r\ny", true, true, "\"x\x0By\""},
        {"<b>x</b>", true, false, "<b>x</b>"},
        {"<b>x</b>", false, false, "plain <b>x</b>"},
        {foundation::PackWideText(u"w\u00e9"), true, false, "w\xc3\xa9"},
        {"{\\rtf1 rich}", true, false, "rich"},
        {"a {\\b} c", true, false, "a {\\b} c"},
    };
    // Multiline cells keep their breaks inside the quoted cell instead of having them dropped.
    Grid.Settings.Multilinecells = true;
    for (const auto& Case : Cases) {
        // The cases cover CR LF becoming LF, lone breaks and tabs kept, quotes doubled, Excel mode
        // turning CR LF into a vertical tab, packed wide text coming out as UTF-8, and RTF giving
        // its plain text while a brace group without the header stays.
        Grid.Texts[{1, 1}] = Case.Cell;
        Grid.Settings.CopyHTMLTagsToClipboard = Case.CopyHtmlTags;
        Grid.Settings.ExcelClipboardFormat = Case.Excel;
        Clip.CopyRectToClipboard(Board, {1, 1, 1, 1}, false);
        EXPECT_EQ(Held(), Case.Rendered) << Case.Cell;
    }
}

TEST_F(ClipboardCopyTest, TellsOwnersOfEveryRowTwice)
{
    Clip.CopyRectToClipboard(Board, {1, 2, 1, 3}, false);
    // One opening notice with row -1, a pass with state 3 over rows 2 and 3, a second pass with
    // state 1 over the same rows, then a closing notice with row -1.
    EXPECT_THAT(Grid.Logged("Export"), ElementsAre("Export 0 -1", "Export 3 2", "Export 3 3", "Export 1 2",
                                                   "Export 1 3", "Export 2 -1"));
}

TEST_F(ClipboardCopyTest, TheOptionsAddRichTextAndBinaryCells)
{
    Grid.Settings.AllowRTFClipboard = true;
    Grid.Settings.AllowFmtClipboard = true;
    Grid.Texts[{1, 1}] = "{\\rtf1 r}";
    Grid.Texts[{2, 1}] = "b";
    Clip.CopyRectToClipboard(Board, {1, 1, 2, 1}, false);
    EXPECT_EQ(Held(), "r\tb");
    EXPECT_EQ(Held(plat::kMimeRtf), "{\\rtf1 r}");
    // The binary-cell format holds the grid's own block for the same rect.
    EXPECT_EQ(Held(plat::kMimeGridCells), Grid.Block({1, 1, 2, 1}, 7));
    // Without rich text in the top-left cell there is none to offer; what was there stays.
    Offer("kept");
    // Cell (2,1) holds plain "b", so no rich text is added and the board keeps only the offered
    // text.
    Clip.CopyRTFToClipboard(Board, TShownCol(2), TShownRow(1));
    EXPECT_EQ(Board.Formats().size(), 1u);
    // Copying binary cells adds their format but leaves the held text as it was.
    Clip.CopyCellsToClipboard(Board, {2, 1, 2, 1});
    EXPECT_EQ(Held(), "kept");
    EXPECT_EQ(Held(plat::kMimeGridCells), Grid.Block({2, 1, 2, 1}, 7));
}

TEST_F(ClipboardCopyTest, DisjunctSelectionsCopyTheirSelectedLines)
{
    Grid.Fill(4, 4);
    Grid.Settings.DisjunctRowSelect = true;
    Grid.SelectedRows = {1, 3};
    Clip.CopySelectionToClipboard(Board);
    // Rows 1 and 3 are copied across the data columns 1 to 3; the fixed column 0 is left out.
    EXPECT_EQ(Held(), "1:1\t2:1\t3:1\r\n1:3\t2:3\t3:3\r\n");
    Grid.Settings.RowSelectPersistent = true;
    Grid.SelectedRows = {102};
    Clip.CopySelectionToClipboard(Board);
    EXPECT_EQ(Held(), "1:2\t2:2\t3:2\r\n");

    Grid.Settings.DisjunctRowSelect = false;
    Grid.Settings.DisjunctColSelect = true;
    Grid.SelectedCols = {2};
    Clip.CopySelectionToClipboard(Board);
    // The selected column 2 is copied as one cell per row over rows 1 to 3.
    EXPECT_EQ(Held(), "2:1\r\n2:2\r\n2:3\r\n");
    // With binary cells the selection rectangle is copied whole.
    Grid.Settings.AllowFmtClipboard = true;
    Grid.Sel = {1, 1, 1, 2};
    Clip.CopySelectionToClipboard(Board);
    // With binary cells on, Sel {1,1,1,2} is copied instead of the disjunct column 2.
    EXPECT_EQ(Held(), "1:1\r\n1:2\r\n");
}

TEST_F(ClipboardCopyTest, TheSelectionWidensOverMergedCorners)
{
    Grid.Merge(1, 1, 2, 2);
    Grid.Merge(3, 3, 2, 2);
    Grid.Sel = {2, 2, 3, 3};
    Clip.ExpandSelectionToMergedCells();
    // The first merge covers 1..2 and the second 3..4; the selection 2..3 touches a corner of
    // each, so it widens to 1..4.
    EXPECT_EQ(Grid.Sel, (plat::TGridRect{1, 1, 4, 4}));
}

TEST_F(ClipboardCopyTest, CutEmptiesTheEditableCellsOfTheSaveRange)
{
    Grid.Fill(3, 3);
    Grid.ReadOnly = {{2, 2}};
    Grid.Settings.ShowModified = true;
    Clip.CutToClipboard(Board);
    // Fill(3,3) leaves a save range of columns 1-2 and rows 1-2, so the cut copies those four
    // cells.
    EXPECT_EQ(Held(), "1:1\t2:1\r\n1:2\t2:2\r\n");
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"0:1", "", ""}));
    // The read-only cell (2,2) keeps its text, and the fixed column 0 is never cleared.
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"0:2", "", "2:2"}));
    EXPECT_EQ(Grid.Modified, (std::set<int>{1, 2}));
    EXPECT_EQ(Clip.State().LastOperation, coCut);
    Grid.Settings.AllowClipboardAlways = true;
    Clip.CutToClipboard(Board);
    // AllowClipboardAlways lets the cut empty read-only cells as well.
    EXPECT_EQ(Grid.Text(2, 2), "");
}

TEST_F(ClipboardCopyTest, CutSelectionClearsWhatItCopiedAsOneUndoStep)
{
    Grid.Fill(4, 4);
    Grid.Sel = {1, 1, 2, 2};
    Grid.ReadOnly = {{2, 1}};
    Grid.Settings.AllowFmtClipboard = true;
    Clip.CutSelectionToClipboard(Board);
    EXPECT_EQ(Held(), "1:1\t2:1\r\n1:2\t2:2\r\n");
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"0:1", "", "2:1", "3:1"}));
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"0:2", "", "", "3:2"}));
    // Each cleared cell adds one entry giving column,row and its old text, with nothing after '>'.
    // The read-only cell (2,1) adds none, and all the entries sit between one start and one stop.
    EXPECT_THAT(Grid.Undo, ElementsAre("start", "1,1 1:1>", "1,2 1:2>", "2,2 2:2>", "stop"));
    EXPECT_EQ(Grid.FreedProperties, (std::set<FakeTextCells::TCell>{{1, 1}, {1, 2}, {2, 2}}));
    // A single change notice covers the whole rect rather than one per cell.
    EXPECT_THAT(Grid.Logged("CellsChanged"), ElementsAre("CellsChanged 1,1-2,2"));
    EXPECT_EQ(Clip.State().LastOperation, coCut);
}

// A cut of a disjunct selection takes exactly the cells it copied: the selected lines' cells
// within the copied range, editable ones only, never whole rows with their hidden columns.
TEST_F(ClipboardCopyTest, CutOfADisjunctSelectionClearsOnlyTheCopiedCells)
{
    Grid.Fill(4, 4);
    Grid.Settings.DisjunctRowSelect = true;
    Grid.SelectedRows = {2};
    Grid.ReadOnly = {{3, 2}};
    Clip.CutSelectionToClipboard(Board);
    EXPECT_EQ(Held(), "1:2\t2:2\t3:2\r\n");
    // Row 2 loses cells 1 and 2; read-only 3 and fixed 0 stay, and other rows are untouched.
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"0:2", "", "", "3:2"}));
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"0:1", "1:1", "2:1", "3:1"}));
    EXPECT_TRUE(Grid.Logged("ClearRows").empty());

    Grid.Settings.DisjunctRowSelect = false;
    Grid.Settings.DisjunctColSelect = true;
    Grid.Settings.AllowClipboardAlways = true;
    Grid.SelectedCols = {3};
    Clip.CutSelectionToClipboard(Board);
    for (int R = 1; R <= 3; ++R)
        EXPECT_EQ(Grid.Text(3, R), "") << R;
    EXPECT_EQ(Grid.Text(1, 1), "1:1");
    EXPECT_EQ(Grid.Text(0, 1), "0:1");
    // The cut clears the column cell by cell, so no whole-column clear is logged.
    EXPECT_TRUE(Grid.Logged("ClearCols").empty());
}

TEST_F(ClipboardCopyTest, HtmlGoesWithTheRenderedRangeAsItsText)
{
    Grid.Fill(3, 2);
    Clip.CopyToClipBoardAsHTML(Board);
    EXPECT_EQ(Held(plat::kMimeHtml), "<table></table>");
    // Fill(3,2) leaves only row 1 in the save range, so the text is one row without a break.
    EXPECT_EQ(Held(), "1:1\t2:1");
}

TEST_F(ClipboardCopyTest, HiddenColumnsRenderTheirRealCells)
{
    Grid.Fill(5, 2);
    Grid.HiddenAt = 2;
    Clip.CopyRectToClipboard(Board, {1, 1, 3, 1}, false);
    // With column 2 hidden, shown columns 1 to 3 render real columns 1, 3 and 4.
    EXPECT_EQ(Held(), "1:1\t3:1\t4:1");
}

}  // namespace
}  // namespace skelda::grid::testing
