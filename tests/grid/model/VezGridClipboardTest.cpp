// The clipboard on a real grid and the in-process clipboard of the tests: copies read back by
// another grid as text and as binary cells, the keys, read-only and check box cells, the
// fixed-last-row footer, the HTML copy, and the selection grip's smart fill, which leaves the
// user's clipboard alone.

#include "VezGridTesting.h"

#include "grid/data/clipboard/TClipOperation.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TNavigation.h"
#include "grid/cells/TCellProperties.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"
#include "platform/testing/TestClipboard.h"
#include "tests/platform/core/TempFiles.h"

#include <gmock/gmock.h>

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
