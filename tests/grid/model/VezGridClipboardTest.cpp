// The clipboard on a real grid and the in-process clipboard of the tests: copies read back by
// another grid as text and as binary cells, the keys, read-only and check box cells, the
// fixed-last-row footer, the HTML copy, and the selection grip's smart fill, which leaves the
// user's clipboard alone.

#include "VezGridTesting.h"

#include "grid/data/clipboard/TClipOperation.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TNavigation.h"
#include "grid/cells/TCellProperties.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"
#include "platform/testing/TestClipboard.h"
#include "tests/platform/core/TempFiles.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// A grid that tells where its pasted cells came from.
class TPasteProbeGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    void CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target, TClipOperation Op) override
    {
        Pasted.push_back(std::to_string(SourceTopLeft.X) + "," + std::to_string(SourceTopLeft.Y) + " " +
                         std::to_string(Target.Left) + "," + std::to_string(Target.Top) + "-" +
                         std::to_string(Target.Right) + "," + std::to_string(Target.Bottom) +
                         (Op == coCut ? " cut" : " copy"));
        TProbeGrid::CellsPasted(SourceTopLeft, Target, Op);
    }
    std::vector<std::string> Pasted;
};

class VezGridClipboardTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        Prepare(*grid);
    }
    static void Prepare(TVezEzuzorEvad& Grid)
    {
        Grid.SetColCount(5);
        Grid.SetRowCount(6);
        Grid.SetOptions(Grid.GetOptions() + plat::TGridOptions{plat::goEditing, plat::goRangeSelect});
    }
    TPasteProbeGrid* NewGrid()
    {
        auto* Other = new TPasteProbeGrid(form);
        Prepare(*Other);
        return Other;
    }
    std::string Held(std::string_view MimeType = plat::kMimeText) const
    {
        return clipboard.Data(MimeType).value_or("<none>");
    }
    // Real columns 1 to 4 of a row.
    static std::vector<std::string> RealCells(TVezEzuzorEvad& Grid, int ARow)
    {
        std::vector<std::string> Texts;
        for (int C = 1; C < 5; ++C)
            Texts.push_back(Grid.GetCells(C, ARow));
        return Texts;
    }
    // The grid shown with room for its cells and the selection grip, which fills smartly.
    void ShowWithGrip()
    {
        Show();
        grid->SetBounds(0, 0, 400, 200);
        grid->SetDefaultColWidth(64);
        grid->SetDefaultRowHeight(22);
        grid->SetSelectionRectangle(true);
        grid->SetSelectionResizer(true);
        grid->Navigation().SetAllowSmartClipboard(true);
    }
    // The selection From, its grip pulled by the mouse to the middle of cell (ToCol, ToRow).
    void PullGrip(const plat::TGridRect& From, int ToCol, int ToRow)
    {
        grid->SetSelection(From);
        const plat::TRect Corner = grid->CellRect(From.Right, From.Bottom);
        const plat::TRect To = grid->CellRect(ToCol, ToRow);
        ui.Simulator().Drag(*grid, {Corner.Right - 2, Corner.Bottom - 2},
                            {(To.Left + To.Right) / 2, (To.Top + To.Bottom) / 2});
        EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{From.Left, From.Top, ToCol, ToRow}));
    }

    plat::testing::TestClipboard clipboard;
};

TEST_F(VezGridClipboardTest, ASelectionCopiedIntoAnotherGridKeepsItsCells)
{
    grid->SetCells(1, 1, "a");
    grid->SetCells(2, 1, "x\r\ny");
    grid->SetCells(1, 2, "c");
    grid->SetMultilinecells(true);
    grid->SetSelection({1, 1, 2, 2});
    grid->CopySelectionToClipboard();
    EXPECT_EQ(Held(), "a\t\"x\ny\"\r\nc\t\r\n");

    TPasteProbeGrid* Other = NewGrid();
    Other->SetSelection({2, 3, 2, 3});
    Other->PasteSelectionFromClipboard();
    EXPECT_EQ(Other->GetCells(2, 3), "a");
    EXPECT_EQ(Other->GetCells(3, 3), "x\r\ny");
    EXPECT_EQ(Other->GetCells(2, 4), "c");
    EXPECT_THAT(Other->Pasted, ElementsAre("-1,-1 2,3-3,4 copy"));
}

// A disjunct row selection kept by real row (RowSelectPersistent) copies the rows it holds, also
// below a hidden row.
TEST_F(VezGridClipboardTest, ARowSelectionKeptByRealRowCopiesItsOwnRows)
{
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->MouseActions().SetRowSelectPersistent(true);
    for (int R = 1; R < 6; ++R)
        grid->SetCells(1, R, "r" + std::to_string(R));
    grid->SetRowSelect(4, true);
    grid->HideRow(2);
    grid->CopySelectionToClipboard();
    EXPECT_EQ(Held(), "r4\t\t\t\r\n");
}

TEST_F(VezGridClipboardTest, TheKeysCutCopyAndPaste)
{
    Show();
    grid->SetFocus();
    grid->Navigation().SetAllowClipboardShortCuts(true);
    grid->SetCells(1, 1, "cut me");
    grid->SetSelection({1, 1, 1, 1});
    ui.Simulator().KeyPress('X', {plat::ssCtrl});
    EXPECT_EQ(Held(), "cut me");
    EXPECT_EQ(grid->GetCells(1, 1), "");
    grid->SetSelection({2, 2, 2, 2});
    ui.Simulator().KeyPress('V', {plat::ssCtrl});
    EXPECT_EQ(grid->GetCells(2, 2), "cut me");
    clipboard.SetContent({});
    ui.Simulator().KeyPress('C', {plat::ssCtrl});
    EXPECT_EQ(Held(), "cut me");
}

// Copied or cut and pasted with the keys within the grid, a cell of lone line feeds comes back as
// it was; the same text pasted into another grid reads them as the grid's line break.
TEST_F(VezGridClipboardTest, ACellCopiedAndPastedWithinTheGridComesBackAsItWas)
{
    Show();
    grid->SetFocus();
    grid->Navigation().SetAllowClipboardShortCuts(true);
    grid->SetCells(1, 1, "a\nb");
    grid->SetSelection({1, 1, 1, 1});
    ui.Simulator().KeyPress('C', {plat::ssCtrl});
    grid->SetSelection({2, 2, 2, 2});
    ui.Simulator().KeyPress('V', {plat::ssCtrl});
    EXPECT_EQ(grid->GetCells(2, 2), "a\nb");
    ui.Simulator().KeyPress('X', {plat::ssCtrl});
    EXPECT_EQ(grid->GetCells(2, 2), "");
    grid->SetSelection({3, 3, 3, 3});
    ui.Simulator().KeyPress('V', {plat::ssCtrl});
    EXPECT_EQ(grid->GetCells(3, 3), "a\nb");

    TPasteProbeGrid* Other = NewGrid();
    Other->SetSelection({1, 1, 1, 1});
    Other->PasteSelectionFromClipboard();
    EXPECT_EQ(Other->GetCells(1, 1), "a\r\nb");
}

// Pasted text over a merged block keeps the clipboard's own rule, which a drop does not share:
// every field that lands on the block goes into it, the last one written stays, and the covered
// cells keep their own texts.
TEST_F(VezGridClipboardTest, TextPastedOverAMergedBlockGoesIntoTheBlock)
{
    grid->SetCells(3, 2, "covered");
    grid->MergeCells(2, 2, 2, 2);
    plat::TMimeData Content;
    Content.SetData(plat::kMimeText, "a\tb\r\nc\td\r\n");
    clipboard.SetContent(Content);
    grid->SetSelection({2, 2, 2, 2});
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(grid->GetCellText(3, 3), "d");
    EXPECT_EQ(grid->GetRawCell(2, 2), "d");
    EXPECT_EQ(grid->GetRawCell(3, 2), "covered");
    EXPECT_EQ(grid->GetRawCell(4, 2), "");
}

// Text skips a read-only cell; binary cells write over it, from this grid or another.
TEST_F(VezGridClipboardTest, BinaryCellsWriteOverReadOnlyCells)
{
    grid->Navigation().SetAllowFmtClipboard(true);
    grid->SetCells(1, 1, "p");
    grid->SetCells(2, 1, "q");
    grid->SetSelection({1, 1, 2, 1});
    grid->CopySelectionToClipboard();
    ASSERT_TRUE(clipboard.HasFormat(plat::kMimeGridCells));

    TPasteProbeGrid* Other = NewGrid();
    Other->SetCells(2, 2, "ro");
    Other->GetCellProperties(2, 2).SetReadOnly(true);
    Other->SetSelection({1, 2, 1, 2});
    Other->Navigation().SetAllowFmtClipboard(false);
    Other->PasteSelectionFromClipboard();
    EXPECT_EQ(Other->GetCells(2, 2), "ro");
    EXPECT_EQ(Other->GetCells(1, 2), "p");

    Other->Navigation().SetAllowFmtClipboard(true);
    Other->PasteSelectionFromClipboard();
    EXPECT_EQ(Other->GetCells(2, 2), "q");
    EXPECT_THAT(Other->Pasted, ElementsAre("-1,-1 1,2-1,2 copy", "-1,-1 1,2-2,2 copy"));
}

// Binary cells and a rich text pasted with the keys are asked of the owner cell by cell, as the
// fields of a text are: the value the owner gives goes in, a refused cell keeps what it held, and
// the owner hears of each cell that took a value, after every cell was asked.
TEST_F(VezGridClipboardTest, KeysPasteBinaryCellsAndRichTextAsTheOwnerAllowsEachCell)
{
    struct TCase {
        const char* Name;
        bool Binary;
        // Cells (1, 2) and (2, 2) afterwards, and what the owner heard.
        std::string Cell12;
        std::string Cell22;
        std::vector<std::string> Heard;
    };
    const TCase Cases[] = {
        {"binary cells", true, "P!", "old 2", {"before 1,2 p", "before 2,2 q", "after 1,2 P!"}},
        {"rich text", false, "{\\RTF1 R}!", "old 2", {"before 1,2 {\\rtf1 r}", "after 1,2 {\\RTF1 R}!"}},
    };
    Show();
    grid->SetFocus();
    grid->Navigation().SetAllowClipboardShortCuts(true);
    grid->Navigation().SetAllowRTFClipboard(true);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        grid->Navigation().SetAllowFmtClipboard(Case.Binary);
        grid->SetCells(1, 1, "p");
        grid->SetCells(2, 1, "q");
        grid->SetCells(1, 2, "old 1");
        grid->SetCells(2, 2, "old 2");
        grid->SetSelection({1, 1, 2, 1});
        grid->CopySelectionToClipboard();
        if (!Case.Binary)
            clipboard.SetContent([] {
                plat::TMimeData Rich;
                Rich.SetData(plat::kMimeRtf, "{\\rtf1 r}");
                return Rich;
            }());
        std::vector<std::string> Heard;
        grid->OnClipboardBeforePasteCell = [&Heard](plat::TObject*, int ACol, int ARow, std::string& Value,
                                                    bool& Allow) {
            Heard.push_back("before " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + Value);
            Allow = ACol == 1;
            for (char& Ch : Value)
                Ch = static_cast<char>(std::toupper(static_cast<unsigned char>(Ch)));
            Value += "!";
        };
        grid->OnClipboardAfterPasteCell = [&Heard](plat::TObject*, int ACol, int ARow, const std::string& Value) {
            Heard.push_back("after " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + Value);
        };
        grid->SetSelection({1, 2, 1, 2});
        ui.Simulator().KeyPress('V', {plat::ssCtrl});
        EXPECT_EQ(grid->GetCells(1, 2), Case.Cell12);
        EXPECT_EQ(grid->GetCells(2, 2), Case.Cell22);
        EXPECT_EQ(Heard, Case.Heard);
        grid->OnClipboardBeforePasteCell = nullptr;
        grid->OnClipboardAfterPasteCell = nullptr;
    }
}

// Binary cells are taken from the shown columns and land on the shown columns, whichever columns
// either grid hides: column 1 hidden in both, the copy of shown columns 1 and 2 holds real
// columns 2 and 3, and the paste at shown column 1 fills real columns 2 and 3.
TEST_F(VezGridClipboardTest, BinaryCellsTravelByTheirShownColumns)
{
    TPasteProbeGrid* Other = NewGrid();
    for (TVezEzuzorEvad* Grid : {static_cast<TVezEzuzorEvad*>(grid), static_cast<TVezEzuzorEvad*>(Other)}) {
        Grid->Navigation().SetAllowFmtClipboard(true);
        Grid->HideColumn(1);
    }
    for (int R = 1; R <= 2; ++R)
        for (int C = 1; C < 5; ++C)
            grid->SetCells(C, R, std::to_string(C) + "." + std::to_string(R));
    Show();
    grid->SetFocus();
    grid->Navigation().SetAllowClipboardShortCuts(true);
    grid->SetSelection({1, 1, 2, 2});
    ui.Simulator().KeyPress('C', {plat::ssCtrl});

    Other->SetSelection({1, 3, 1, 3});
    Other->PasteSelectionFromClipboard();
    EXPECT_THAT(RealCells(*Other, 3), ElementsAre("", "2.1", "3.1", ""));
    EXPECT_THAT(RealCells(*Other, 4), ElementsAre("", "2.2", "3.2", ""));
}

// A copy widens the selection over a merged block by the block's shown columns: with real columns
// 1 to 3 merged over rows 1 and 2 and column 2 hidden, the block shows as columns 1 and 2. Each
// of its cells copies as the block's text.
TEST_F(VezGridClipboardTest, ACopyWidensOverABlockWithAHiddenColumnByItsShownColumns)
{
    grid->SetCells(1, 1, "block");
    grid->SetCells(4, 1, "beside");
    grid->MergeCells(1, 1, 3, 2);
    grid->HideColumn(2);
    struct TCase {
        plat::TGridRect From;
        plat::TGridRect Widened;
        const char* Text;
    };
    for (const TCase& Case : {TCase{{2, 2, 2, 2}, {1, 1, 2, 2}, "block\tblock\r\nblock\tblock\r\n"},
                              TCase{{1, 1, 1, 1}, {1, 1, 2, 2}, "block\tblock\r\nblock\tblock\r\n"},
                              TCase{{2, 1, 3, 1}, {1, 1, 3, 1}, "block\tblock\tbeside"}}) {
        grid->SetSelection(Case.From);
        grid->CopySelectionToClipboard();
        EXPECT_EQ(grid->GetSelection(), Case.Widened);
        EXPECT_EQ(Held(), Case.Text);
    }
}

TEST_F(VezGridClipboardTest, ACheckBoxIsCheckedByCheckTrue)
{
    grid->AddCheckBox(1, 1, false, false);
    grid->AddCheckBox(1, 2, true, false);
    clipboard.SetContent([] {
        plat::TMimeData Content;
        Content.SetData(plat::kMimeText, "Y\r\nno\r\n");
        return Content;
    }());
    grid->SetSelection({1, 1, 1, 1});
    grid->PasteSelectionFromClipboard();
    bool State = false;
    EXPECT_TRUE(grid->GetCheckBoxState(1, 1, State) && State);
    EXPECT_TRUE(grid->GetCheckBoxState(1, 2, State) && !State);
}

// The row a fixed-last-row footer takes is never pasted over: the grid grows before it.
TEST_F(VezGridClipboardTest, PastedRowsGrowTheGridAboveTheFixedLastRowFooter)
{
    grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter().SetVisible(true);
    const int Rows = grid->GetRowCount();
    clipboard.SetContent([] {
        plat::TMimeData Content;
        Content.SetData(plat::kMimeText, "a\r\nb\r\nc\r\n");
        return Content;
    }());
    grid->SetSelection({1, Rows - 3, 1, Rows - 3});
    grid->PasteSelectionFromClipboard();
    EXPECT_EQ(grid->GetRowCount(), Rows + 1);
    EXPECT_EQ(grid->GetCells(1, Rows - 1), "c");
}

// The HTML copy writes no picture files beside the program, whatever the HTML settings say.
TEST_F(VezGridClipboardTest, HtmlCopiesTheTableAndItsText)
{
    TempFolder folder;
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::current_path(folder.File(""));
    grid->SetCells(1, 1, "h");
    grid->CopyToClipBoardAsHTML();
    std::filesystem::current_path(Before);
    EXPECT_THAT(Held(plat::kMimeHtml), ::testing::HasSubstr("h"));
    EXPECT_THAT(Held(), ::testing::HasSubstr("\r\n\th\t"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("")));
    EXPECT_TRUE(grid->HTMLSettings().GetExportImages());
}

// How the owner makes a column read-only.
enum class TLockedBy { Event, Record };

// Column 1 hidden, so that shown and real columns part from there: shown columns 1, 2 and 3 are
// real columns 2, 3 and 4, and real column 3 in the middle is read-only. Real column c of row r
// holds "c.r".
class VezGridClipboardHiddenTest : public VezGridClipboardTest,
                                   public ::testing::WithParamInterface<TLockedBy> {
protected:
    void SetUp() override
    {
        VezGridClipboardTest::SetUp();
        for (int R = 1; R < grid->GetRowCount(); ++R)
            for (int C = 1; C < 5; ++C)
                grid->SetCells(C, R, Text(C, R));
        if (GetParam() == TLockedBy::Event)
            grid->OnCanEditCell = [](plat::TObject*, int, int ARealCol, bool& Value) { Value = ARealCol != 3; };
        else
            for (int R = 1; R < grid->GetRowCount(); ++R)
                grid->GetCellProperties(3, R).SetReadOnly(true);
        grid->HideColumn(1);
    }
    static std::string Text(int ARealCol, int ARow) { return std::to_string(ARealCol) + "." + std::to_string(ARow); }
    std::vector<std::string> Row(int ARow) const { return RealCells(*grid, ARow); }
    void PressCtrl(char Key)
    {
        ui.Simulator().KeyPress(static_cast<unsigned>(Key), {plat::ssCtrl});
    }
    void Focus()
    {
        Show();
        grid->SetFocus();
        grid->Navigation().SetAllowClipboardShortCuts(true);
    }
};

INSTANTIATE_TEST_SUITE_P(, VezGridClipboardHiddenTest, ::testing::Values(TLockedBy::Event, TLockedBy::Record),
                         [](const ::testing::TestParamInfo<TLockedBy>& Info) {
                             return Info.param == TLockedBy::Event ? "ByEvent" : "ByRecord";
                         });

// Ctrl+X empties the editable shown columns and leaves the read-only one; Ctrl+V writes the rows
// back past it; the hidden column is never touched.
TEST_P(VezGridClipboardHiddenTest, TheKeysCutAndPasteOnlyTheEditableColumns)
{
    Focus();
    grid->SetSelection({1, 1, 3, 2});
    PressCtrl('X');
    EXPECT_EQ(Held(), "2.1\t3.1\t4.1\r\n2.2\t3.2\t4.2\r\n");
    EXPECT_THAT(Row(1), ElementsAre("1.1", "", "3.1", ""));
    EXPECT_THAT(Row(2), ElementsAre("1.2", "", "3.2", ""));

    grid->SetSelection({1, 3, 1, 3});
    PressCtrl('V');
    EXPECT_THAT(Row(3), ElementsAre("1.3", "2.1", "3.3", "4.1"));
    EXPECT_THAT(Row(4), ElementsAre("1.4", "2.2", "3.4", "4.2"));
}

TEST_P(VezGridClipboardHiddenTest, CuttingTheWholeGridLeavesTheReadOnlyColumn)
{
    grid->CutToClipboard();
    for (int R = 1; R < grid->GetRowCount(); ++R)
        EXPECT_THAT(Row(R), ElementsAre(Text(1, R), "", Text(3, R), "")) << R;
}

// A rich text pastes into the shown cell when that cell may be edited, and only then.
TEST_P(VezGridClipboardHiddenTest, RichTextPastesOnlyIntoAnEditableCell)
{
    Focus();
    grid->Navigation().SetAllowRTFClipboard(true);
    const std::string Rtf = "{\\rtf1 r}";
    for (int Col = 1; Col <= 3; ++Col) {
        clipboard.SetContent([&] {
            plat::TMimeData Content;
            Content.SetData(plat::kMimeRtf, Rtf);
            return Content;
        }());
        grid->SetSelection({Col, 1, Col, 1});
        PressCtrl('V');
    }
    EXPECT_THAT(Row(1), ElementsAre("1.1", Rtf, "3.1", Rtf));
}

// The grip fills the grown selection through the smart paste: one value over a row, a series
// down a column; the read-only column keeps its cells.
TEST_P(VezGridClipboardHiddenTest, TheGripFillsOnlyTheEditableColumns)
{
    ShowWithGrip();
    grid->SetCells(2, 1, "7");
    PullGrip({1, 1, 1, 1}, 3, 1);
    EXPECT_THAT(Row(1), ElementsAre("1.1", "7", "3.1", "7"));

    grid->SetCells(4, 2, "1");
    grid->SetCells(4, 3, "2");
    PullGrip({3, 2, 3, 3}, 3, 5);
    EXPECT_EQ(grid->GetCells(4, 5), "4");
    grid->SetCells(3, 2, "1");
    grid->SetCells(3, 3, "2");
    PullGrip({2, 2, 2, 3}, 2, 5);
    EXPECT_EQ(grid->GetCells(3, 5), "3.5");
}

// The grip fills from a check box by its state, CheckTrue or CheckFalse, also with a row hidden
// above it: shown row 2 is real row 3, where the checked box is.
TEST_F(VezGridClipboardTest, TheGripFillsFromACheckBoxBehindAHiddenRowByItsState)
{
    grid->AddCheckBox(2, 3, true, false);
    grid->HideRow(1);
    ShowWithGrip();
    PullGrip({2, 2, 2, 2}, 2, 4);
    bool State = false;
    EXPECT_TRUE(grid->GetCheckBoxState(2, 3, State) && State);
    EXPECT_EQ(grid->GetCells(2, 3), "Y");
    EXPECT_EQ(grid->GetCells(2, 4), "Y");
}

// The HTML copy and its text show what the grid shows: a hidden column stays out of both.
TEST_F(VezGridClipboardTest, HtmlLeavesAHiddenColumnOut)
{
    grid->SetCells(1, 1, "shown one");
    grid->SetCells(2, 1, "hidden two");
    grid->SetCells(3, 1, "shown three");
    grid->HideColumn(2);
    grid->CopyToClipBoardAsHTML();
    EXPECT_THAT(Held(plat::kMimeHtml), ::testing::HasSubstr("shown three"));
    EXPECT_THAT(Held(plat::kMimeHtml), ::testing::Not(::testing::HasSubstr("hidden two")));
    EXPECT_THAT(Held(), ::testing::HasSubstr("\tshown one\tshown three\t"));
}

// Dragging the grip continues the series in the grid while the user's clipboard keeps what it
// held.
TEST_F(VezGridClipboardTest, TheGripContinuesASeriesWithoutTheUsersClipboard)
{
    grid->Navigation().SetAllowSmartClipboard(true);
    grid->SetCells(1, 1, "1");
    grid->SetCells(1, 2, "2");
    clipboard.SetContent([] {
        plat::TMimeData Content;
        Content.SetData(plat::kMimeText, "the user's");
        return Content;
    }());
    const int Sets = clipboard.SetCount();
    grid->SetSelection({1, 1, 1, 2});
    grid->HoldGripBlock();
    grid->SetSelection({1, 1, 1, 5});
    grid->PasteGripBlock();
    for (int R = 1; R <= 5; ++R)
        EXPECT_EQ(grid->GetCells(1, R), std::to_string(R)) << R;
    EXPECT_EQ(Held(), "the user's");
    EXPECT_EQ(clipboard.SetCount(), Sets);
    // The block goes with the release: a second release pastes nothing.
    grid->SetCells(1, 5, "kept");
    grid->PasteGripBlock();
    EXPECT_EQ(grid->GetCells(1, 5), "kept");
}

}  // namespace
}  // namespace skelda::grid::testing
