#include "tests/grid/data/clipboard/ClipboardFixture.h"

#include "foundation/text/TextKinds.h"

#include <gmock/gmock.h>

#include <set>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

class ClipboardPasteTest : public ClipboardFixture {};

TEST_F(ClipboardPasteTest, TextLandsFieldByFieldAndReportsWhatItTook)
{
    EXPECT_EQ(PasteText(1, 1, "a\tb\r\nc\td\r\n"), 4);
    EXPECT_EQ(Rows, 2);
    EXPECT_EQ(Cols, 2);
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"", "a", "b", "", ""}));
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"", "c", "d", "", ""}));
    EXPECT_THAT(Grid.Logged("Import"), ElementsAre("Import 3 1", "Import 3 2"));
    EXPECT_THAT(Grid.Logged("CellsPasted"), ElementsAre("CellsPasted -1,-1 1,1-2,2 copy"));
    EXPECT_THAT(Grid.Logged("CellsChanged"), ElementsAre("CellsChanged 1,1-2,2"));
    EXPECT_THAT(Grid.Undo, ElementsAre("start", "1,1 >a", "2,1 >b", "1,2 >c", "2,2 >d", "stop"));
}

// The grid's own copy of a multi-line cell comes back as it was, and so do the lines of
// programs that end them with LF alone.
TEST_F(ClipboardPasteTest, MultiLineCellsAndLfLinesComeBackWhole)
{
    Grid.Texts[{1, 1}] = "x\r\ny";
    Grid.Texts[{2, 1}] = "z";
    Grid.Texts[{1, 2}] = "w";
    Clip.CopyRectToClipboard(Board, {1, 1, 2, 2}, false);
    Grid.Texts.clear();
    int R = 0, C = 0;
    Clip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(1), R, C);
    EXPECT_EQ(Grid.Text(1, 1), "x\r\ny");
    EXPECT_EQ(Grid.Text(2, 1), "z");
    EXPECT_EQ(Grid.Text(1, 2), "w");

    EXPECT_EQ(PasteText(3, 1, "p\nq\n"), 2);
    EXPECT_EQ(Grid.Text(3, 1), "p");
    EXPECT_EQ(Grid.Text(3, 2), "q");
}

// Whatever a cell holds, its copy pastes back into a fresh grid as the same cell, in its place,
// as one row and as a block of two rows, and the cells beside the block keep their texts.
TEST_F(ClipboardPasteTest, CopiedCellsPasteBackCellForCell)
{
    const struct {
        std::string Cell;
        // What comes back where it is not the cell itself.
        std::string Back = {};
    } Cases[] = {
        {"plain"},
        {"inches 5\"\r\nnext"},
        {"say \"hi\""},
        {"He said \"\"no\"\"\r\nthen left"},
        {"a\tb"},
        {"\x0B" "x\""},
        {"\"x\x0B"},
        {"see {\\b here}"},
        // Rich text is copied as its plain text.
        {"{\\rtf1 rich}", "rich"},
        {"x\r\ny"},
        {"x\ry"},
        {"x\r\ny\nz\r"},
        // A cell of lone LFs comes back with the grid's line break, as a spreadsheet's cell does.
        {"x\ny", "x\r\ny"},
        {""},
        {"\""},
        {"\"\""},
    };
    for (const auto& Case : Cases) {
        const std::string Back = Case.Back.empty() && !Case.Cell.empty() ? Case.Cell : Case.Back;
        for (const bool TwoRows : {false, true}) {
            FakeClipboardGrid Source;
            TGridClipboard SourceClip(Source);
            Source.SetRow(1, {"", Case.Cell, "b"});
            Source.SetRow(2, {"", "c", Case.Cell});
            SourceClip.CopyRectToClipboard(Board, {1, 1, 2, TwoRows ? 2 : 1}, false);

            FakeClipboardGrid Target;
            Target.Fill(5, 6);
            TGridClipboard TargetClip(Target);
            int R = 0, C = 0;
            TargetClip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(1), R, C);
            FakeClipboardGrid Expected;
            Expected.Fill(5, 6);
            Expected.SetRow(1, {"0:1", Back, "b"});
            if (TwoRows)
                Expected.SetRow(2, {"0:2", "c", Back});
            EXPECT_EQ(Target.Texts, Expected.Texts) << "cell '" << Case.Cell << "', two rows " << TwoRows
                                                    << ", copied as '" << Held() << "'";
            EXPECT_EQ(R, TwoRows ? 2 : 1) << Case.Cell;
            EXPECT_EQ(C, 2) << Case.Cell;
        }
    }
}

// Pasted into the grid it came from, a copy gives every cell back as it was, also where its text
// reads back otherwise. The same text pasted into another grid reads by the text's rules; so does
// the grid's own copy once the clipboard holds other text; and a copy onto a second clipboard
// leaves the first one's cells known.
TEST_F(ClipboardPasteTest, TheGridsOwnCopyPastesBackEveryCellAsItWas)
{
    struct TCase {
        std::string Cell;
        // Pasted back into this grid (a packed wide text passes the wide events, which mark it)
        // and into another.
        std::string Own;
        std::string Read;
    };
    const std::vector<TCase> Cases{
        {"x\ny", "x\ny", "x\r\ny"},
        {"{\\rtf1 rich}", "{\\rtf1 rich}", "rich"},
        {"<b>bold</b>", "<b>bold</b>", "plain <b>bold</b>"},
        {foundation::PackWideText(u"w\nx"), foundation::PackWideText(u"w\nx!"), "w\r\nx"},
        {"\n", "\n", "\r\n"},
        {"plain", "plain", "plain"},
    };
    Grid.Settings.CopyHTMLTagsToClipboard = false;
    // Two cases a row, from cell (1, 1) on.
    const auto At = [](std::size_t I, int ATop) {
        return std::pair(1 + static_cast<int>(I) % 2, ATop + static_cast<int>(I) / 2);
    };
    for (std::size_t I = 0; I < Cases.size(); ++I)
        Grid.Texts[At(I, 1)] = Cases[I].Cell;
    Clip.CopyRectToClipboard(Board, {1, 1, 2, 3}, false);
    const std::string Copied = Held();
    TBlockClipboard Second;
    Clip.CopyRectToClipboard(Second, {1, 3, 1, 3}, false);
    const auto Paste = [](TGridClipboard& AClip, const plat::IMimeSource& Source, int ARow) {
        int R = 0, C = 0;
        AClip.PasteFromClipboardAt(Source, TShownCol(1), TShownRow(ARow), R, C);
    };
    FakeClipboardGrid Another;
    TGridClipboard AnotherClip(Another);
    Paste(Clip, Board, 4);
    Paste(AnotherClip, Board, 1);
    for (std::size_t I = 0; I < Cases.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Grid.Text(At(I, 4).first, At(I, 4).second), Cases[I].Own);
        EXPECT_EQ(Another.Text(At(I, 1).first, At(I, 1).second), Cases[I].Read);
    }

    Offer(Copied + "\tmore");
    Paste(Clip, Board, 1);
    EXPECT_EQ(Grid.Text(1, 1), "x\r\ny");
}

// With ExcelClipboardFormat the character 11 stands for a line break, in the copy and the paste.
TEST_F(ClipboardPasteTest, TheSpreadsheetFormKeepsMultiLineCells)
{
    Grid.Settings.ExcelClipboardFormat = true;
    Grid.Settings.Multilinecells = true;
    Grid.SetRow(1, {"", "x\r\ny", "q\"\r\nz"});
    Clip.CopyRectToClipboard(Board, {1, 1, 2, 1}, false);
    EXPECT_EQ(Held(), "\"x\x0By\"\t\"q\"\"\x0Bz\"");
    Grid.Texts.clear();
    int R = 0, C = 0;
    Clip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(1), R, C);
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"", "x\r\ny", "q\"\r\nz", "", ""}));
}

// Text from a spreadsheet: rows end with CR LF, a cell of several lines is quoted with LF
// lines and doubled quotes, and a quote inside a bare field is the field's own.
TEST_F(ClipboardPasteTest, SpreadsheetTextLandsCellForCell)
{
    Offer("\"Line \"\"one\"\"\nline two\"\tnext\r\n5\" pipe\t\"tab\there\"\r\n");
    int R = 0, C = 0;
    Clip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(1), R, C);
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"", "Line \"one\"\r\nline two", "next", "", ""}));
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"", "5\" pipe", "tab\there", "", ""}));
    EXPECT_EQ(Grid.Row(3), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(R, 2);
}

TEST_F(ClipboardPasteTest, TheGridGrowsForWhatDoesNotFitWhenAllowed)
{
    Grid.Cols = 3;
    Grid.Rows = 3;
    EXPECT_EQ(PasteText(1, 2, "1\t2\t3\r\n4\r\n5"), 5);
    EXPECT_EQ(Grid.Cols, 4);
    EXPECT_EQ(Grid.Rows, 5);
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"", "1", "2", "3"}));
    EXPECT_EQ(Grid.Text(1, 4), "5");

    FakeClipboardGrid Fixed;
    Fixed.Cols = 3;
    Fixed.Rows = 3;
    Fixed.Settings.AllowClipboardColGrow = false;
    Fixed.Settings.AllowClipboardRowGrow = false;
    TGridClipboard Part(Fixed);
    EXPECT_EQ(Part.PasteTextAt(TShownCol(1), TShownRow(2), Rows, Cols, "1\t2\t3\r\n4"), 4);
    EXPECT_EQ(Fixed.Cols, 3);
    EXPECT_EQ(Fixed.Rows, 3);
    EXPECT_EQ(Fixed.Row(2), (std::vector<std::string>{"", "1", "2"}));
}

// The last row of a fixed-last-row footer is the footer's: the paste grows before it.
TEST_F(ClipboardPasteTest, TheFixedLastRowFooterKeepsItsRow)
{
    Grid.Rows = 4;
    Grid.Texts[{1, 3}] = "sum";
    Grid.Settings.FixedLastRowFooter = true;
    Grid.Settings.AllowClipboardRowGrow = false;
    PasteText(1, 2, "a\r\nb\r\n");
    EXPECT_EQ(Grid.Text(1, 2), "a");
    EXPECT_EQ(Grid.Text(1, 3), "sum");
    Grid.Settings.AllowClipboardRowGrow = true;
    PasteText(1, 2, "a\r\nb\r\n");
    EXPECT_EQ(Grid.Rows, 5);
    EXPECT_EQ(Grid.Text(1, 3), "b");
}

// Every line opens a row of its own, an empty inner one too, so that no line writes over the
// rows the paste pushes down.
TEST_F(ClipboardPasteTest, InsertModeOpensARowPerLine)
{
    Grid.Texts[{1, 1}] = "old";
    Grid.Settings.ClipboardPasteAction = paInsert;
    PasteText(1, 1, "a\r\n\r\nb\r\n");
    EXPECT_THAT(Grid.Logged("InsertRows"), ElementsAre("InsertRows 1,1", "InsertRows 2,1", "InsertRows 3,1"));
    EXPECT_EQ(Grid.Text(1, 1), "a");
    EXPECT_EQ(Grid.Text(1, 2), "");
    EXPECT_EQ(Grid.Text(1, 3), "b");
    EXPECT_EQ(Grid.Text(1, 4), "old");
}

TEST_F(ClipboardPasteTest, VetoesAndReadOnlyCellsKeepTheirTexts)
{
    Grid.Texts = {{{1, 1}, "keep"}, {{2, 1}, "ro"}};
    Grid.Vetoed = {{1, 1}};
    Grid.ReadOnly = {{2, 1}};
    PasteText(1, 1, "a\tb\tc");
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"", "keep", "ro", "c", ""}));
    EXPECT_THAT(Grid.Logged("After"), ElementsAre("After 3,1 c"));
    Grid.Settings.AllowClipboardAlways = true;
    PasteText(1, 1, "a\tb");
    EXPECT_EQ(Grid.Text(2, 1), "b");
}

// A drop asks how many of its fields a cell took: not one the owner vetoes, a read-only cell, or
// one beyond a grid that may not grow.
TEST_F(ClipboardPasteTest, APasteTellsHowManyFieldsACellTook)
{
    struct TCase {
        const char* Name;
        std::set<FakeTextCells::TCell> Vetoed;
        std::set<FakeTextCells::TCell> ReadOnly;
        bool Grows;
        int Stored;
    };
    const TCase Cases[] = {
        {"all", {}, {}, true, 6},
        {"one vetoed", {{2, 4}}, {}, true, 5},
        {"all vetoed", {{1, 4}, {2, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 5}}, {}, true, 0},
        {"one read-only", {}, {{3, 5}}, true, 5},
        {"past the last row", {}, {}, false, 3},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeClipboardGrid Target;
        TGridClipboard TargetClip(Target);
        Target.Rows = 5;
        Target.Vetoed = Case.Vetoed;
        Target.ReadOnly = Case.ReadOnly;
        Target.Settings.AllowClipboardRowGrow = Case.Grows;
        const TTextPaste::TPasted Pasted = TargetClip.PasteText(TShownCol(1), TShownRow(4), "a\tb\tc\r\nd\te\tf\r\n");
        EXPECT_EQ(Pasted.Fields, 6);
        EXPECT_EQ(Pasted.Stored, Case.Stored);
    }
}

// Which cells each paste stores a text's fields into, two rows with their read-only labels
// pasted from column 0 over a 2 x 2 block at (2, 1): Ctrl+V every editable cell, the block's
// covered cells too (the grid writes those into the block's base); a drop only the cells the
// user sees and edits; a drop of whole rows those and the rows' labels.
TEST_F(ClipboardPasteTest, ADropStoresOnlyIntoCellsTheUserSeesAndEdits)
{
    struct TCase {
        TPasteReach Reach;
        std::vector<std::string> Asked;
    };
    const TCase Cases[] = {
        {TPasteReach::Clipboard, {"1,1 a", "2,1 b", "3,1 c", "1,2 d", "2,2 e", "3,2 f"}},
        {TPasteReach::Drop, {"1,1 a", "2,1 b", "1,2 d"}},
        {TPasteReach::WholeRows, {"0,1 l1", "1,1 a", "2,1 b", "0,2 l2", "1,2 d"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Reach));
        FakeClipboardGrid Target;
        TGridClipboard TargetClip(Target);
        Target.ReadOnly = {{0, 1}, {0, 2}};
        Target.Merge(2, 1, 2, 2);
        const TTextPaste::TPasted Pasted =
            TargetClip.PasteText(TShownCol(0), TShownRow(1), "l1\ta\tb\tc\r\nl2\td\te\tf", nullptr, Case.Reach);
        std::vector<std::string> Asked;
        for (const std::string& Entry : Target.Logged("Before "))
            Asked.push_back(Entry.substr(7));
        EXPECT_EQ(Asked, Case.Asked);
        EXPECT_EQ(Pasted.Fields, 8);
        EXPECT_EQ(Pasted.Stored, static_cast<int>(Case.Asked.size()));
    }
}

// The grid's own cells, three columns of two rows at real column 1 over a hidden real column 2
// and a block at real (3, 1) whose cell (3, 2) is covered: Ctrl+V writes every one, the hidden
// column's too; a drop leaves the hidden column and the covered cell as they were and counts
// them among the stream's cells.
TEST_F(ClipboardPasteTest, ADropOfCellsLeavesHiddenColumnsAndCoveredCells)
{
    FakeClipboardGrid Source;
    Source.Fill(3, 2);
    const std::string Bytes = Source.Block({0, 0, 2, 1}, Source.ID);
    struct TCase {
        TPasteReach Reach;
        int Stored;
        // Real column 2 of rows 1 and 2, and the covered cell, afterwards.
        std::vector<std::string> Left;
    };
    const TCase Cases[] = {
        {TPasteReach::Clipboard, 6, {"1:0", "1:1", "2:1"}},
        {TPasteReach::Drop, 3, {"h1", "h2", "c"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Reach));
        FakeClipboardGrid Target;
        TGridClipboard TargetClip(Target);
        Target.HiddenAt = 2;
        Target.Merge(3, 1, 2, 2);
        Target.Texts = {{{2, 1}, "h1"}, {{2, 2}, "h2"}, {{3, 2}, "c"}};
        const TStreamPaste::TPasted Pasted =
            TargetClip.PasteCellStream({TRealCol(1), TShownRow(1)}, Bytes, Case.Reach);
        EXPECT_EQ(Pasted.Cells, 6);
        EXPECT_EQ(Pasted.Stored, Case.Stored);
        EXPECT_EQ(Target.Text(1, 2), "0:1");
        EXPECT_EQ(Target.Text(3, 1), "2:0");
        EXPECT_EQ((std::vector<std::string>{Target.Text(2, 1), Target.Text(2, 2), Target.Text(3, 2)}), Case.Left);
        // The owner hears of every cell stored but the hidden column's.
        EXPECT_EQ(Target.Logged("Before ").size(), Case.Reach == TPasteReach::Clipboard ? 4u : 3u);
    }
}

TEST_F(ClipboardPasteTest, NothingIsPastedWhereTheGridTakesNoEdits)
{
    EXPECT_EQ(PasteText(-1, 1, "a"), 0);
    Grid.Settings.Editing = false;
    EXPECT_EQ(PasteText(1, 1, "a"), 0);
    EXPECT_TRUE(Grid.Texts.empty());
    Grid.Settings.RangeSelectAndEdit = true;
    EXPECT_EQ(PasteText(1, 1, "a"), 1);
}

TEST_F(ClipboardPasteTest, CheckBoxesAreCheckedByCheckTrue)
{
    Grid.Checks = {{{1, 1}, false}, {{2, 1}, true}};
    PasteText(1, 1, "Y\tyes");
    EXPECT_TRUE((Grid.Checks[{1, 1}]));
    EXPECT_FALSE((Grid.Checks[{2, 1}]));
    EXPECT_EQ(Grid.Text(1, 1), "");
}

TEST_F(ClipboardPasteTest, PackedWideTextsPassTheWideEvents)
{
    PasteText(1, 1, foundation::PackWideText(u"w") + "\tn");
    EXPECT_EQ(Grid.Text(1, 1), foundation::PackWideText(u"w!"));
    EXPECT_THAT(Grid.Log, ::testing::Contains("AfterWide 1,1"));
    EXPECT_THAT(Grid.Logged("Before "), ElementsAre("Before 2,1 n"));
}

TEST_F(ClipboardPasteTest, HiddenColumnsAreSkippedToTheRealCell)
{
    Grid.HiddenAt = 2;
    PasteText(1, 1, "a\tb");
    EXPECT_EQ(Grid.Text(1, 1), "a");
    EXPECT_EQ(Grid.Text(3, 1), "b");
    EXPECT_THAT(Grid.Logged("RepaintCell"), ElementsAre("RepaintCell 2,1"));
    EXPECT_THAT(Grid.Logged("CellsChanged"), ElementsAre("CellsChanged 1,1-3,1"));
}

// Binary cells overwrite what they land on, read-only cells too, and tell whether they came
// from this grid.
TEST_F(ClipboardPasteTest, BinaryCellsArePlacedWhole)
{
    Grid.Settings.AllowFmtClipboard = true;
    Grid.Settings.AllowClipboardRowGrow = false;
    Grid.Settings.AllowClipboardColGrow = false;
    Grid.ReadOnly = {{2, 2}};
    Grid.Fill(3, 3);
    Clip.CopyRectToClipboard(Board, {0, 0, 1, 1}, false);
    Grid.Log.clear();
    // The owner is asked about every cell before any changes; the cell it refuses keeps its text.
    Grid.Vetoed = {{1, 2}};
    int R = 0, C = 0;
    EXPECT_EQ(Clip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(1), R, C), 4);
    // Without growing the counts are the block's.
    EXPECT_EQ(R, 2);
    EXPECT_EQ(C, 2);
    EXPECT_EQ(Grid.Row(1), (std::vector<std::string>{"0:1", "0:0", "1:0"}));
    EXPECT_EQ(Grid.Row(2), (std::vector<std::string>{"0:2", "1:2", "1:1"}));
    EXPECT_THAT(Grid.Log, ElementsAre("PasteBegin", "Before 1,1 0:0", "Before 2,1 1:0", "Before 1,2 0:1",
                                      "Before 2,2 1:1", "After 1,1 0:0", "After 2,1 1:0", "After 2,2 1:1",
                                      "CellsPasted 0,0 1,1-2,2 copy", "PasteEnd"));

    Grid.Log.clear();
    Grid.Vetoed.clear();
    Grid.ID = 8;
    Grid.Settings.AllowClipboardRowGrow = true;
    Grid.Settings.ClipboardPasteAction = paInsert;
    EXPECT_EQ(Clip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(2), R, C), 4);
    EXPECT_THAT(Grid.Log, ElementsAre("PasteBegin", "RowCount 4", "InsertRows 2,2", "Before 1,2 0:0", "Before 2,2 1:0",
                                      "Before 1,3 0:1", "Before 2,3 1:1", "After 1,2 0:0", "After 2,2 1:0",
                                      "After 1,3 0:1", "After 2,3 1:1", "CellsPasted -1,-1 1,2-2,3 copy",
                                      "PasteEnd"));
    EXPECT_EQ(R, 4);
}

TEST_F(ClipboardPasteTest, RichTextGoesIntoOneEditableCell)
{
    Grid.Settings.AllowRTFClipboard = true;
    plat::TMimeData Content;
    Content.SetData(plat::kMimeRtf, std::string("{\\rtf1 r}\0junk", 14));
    Content.SetData(plat::kMimeText, "plain");
    Board.SetContent(Content);
    int R = 0, C = 0;
    EXPECT_EQ(Clip.PasteFromClipboardAt(Board, TShownCol(1), TShownRow(1), R, C), 0);
    EXPECT_EQ(Grid.Text(1, 1), "{\\rtf1 r}");
    EXPECT_EQ(R, 1);
    // The owner hears of the cell as of a text's field.
    EXPECT_THAT(Grid.Logged("Before"), ElementsAre("Before 1,1 {\\rtf1 r}"));
    EXPECT_THAT(Grid.Logged("After"), ElementsAre("After 1,1 {\\rtf1 r}"));
    Grid.ReadOnly = {{2, 1}};
    Clip.PasteFromClipboardAt(Board, TShownCol(2), TShownRow(1), R, C);
    EXPECT_EQ(Grid.Text(2, 1), "");
    Grid.Vetoed = {{3, 1}};
    Clip.PasteFromClipboardAt(Board, TShownCol(3), TShownRow(1), R, C);
    EXPECT_EQ(Grid.Text(3, 1), "");
}

TEST_F(ClipboardPasteTest, PastingTheWholeGridStartsAtTheSaveRange)
{
    Offer("a\r\nb\r\n");
    Clip.PasteFromClipboard(Board);
    EXPECT_EQ(Grid.Text(1, 1), "a");
    EXPECT_THAT(Grid.Logged("Import"), ElementsAre("Import 0 -1", "Import 1 1", "Import 1 2", "Import 2 -1"));
    EXPECT_THAT(Grid.Logged("Footer"), ElementsAre("Footer -1"));
    EXPECT_FALSE(Clip.State().PasteAll);
}

}  // namespace
}  // namespace skelda::grid::testing
