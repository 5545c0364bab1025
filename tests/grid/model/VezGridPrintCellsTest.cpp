// What the grid's printed cells ask of the grid, answered through the front on the recording
// printer: the owner's size and drawing events with the print flag, the border event, turned
// text on a printer with the driver fix, and the bitmap copies.

#include "grid/settings/TPrintSettings.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/TRecordingCanvas.h"
#include "platform/testing/TRecordingPrinter.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridPrintCellsTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->SetCells(1, 1, "cell text");
    }

    // The calls of the printed page that mention Text.
    std::vector<std::string> PrintedWith(const std::string& Text)
    {
        std::vector<std::string> Result;
        const std::vector<std::vector<std::string>> Pages = printer.Printer().Pages();
        for (const std::string& Call : Pages.at(0))
            if (Call.find(Text) != std::string::npos)
                Result.push_back(Call);
        return Result;
    }

    plat::testing::ScopedRecordingPrinter printer;
};

TEST_F(VezGridPrintCellsTest, OwnersEventsSeeThePrintedCellInThePagesUnits)
{
    std::vector<std::string> Sized;
    grid->OnCustomCellSize = [&](plat::TObject* Sender, plat::TCanvas& Canvas, int ACol, int ARow, plat::TPoint&,
                                 bool Printing) {
        EXPECT_EQ(grid, Sender);
        EXPECT_TRUE(Printing);
        EXPECT_EQ(plat::MM_LOMETRIC, Canvas.GetMapMode());
        Sized.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
    };
    std::vector<std::string> Drawn;
    grid->OnCustomCellDraw = [&](plat::TObject*, plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState,
                                 plat::TRect Rect, bool Printing) {
        EXPECT_TRUE(Printing);
        EXPECT_EQ(plat::MM_TEXT, Canvas.GetMapMode());
        EXPECT_LT(Rect.Top, Rect.Bottom);
        Drawn.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
    };
    std::vector<std::string> Bordered;
    grid->OnGetCellPrintBorder = [&](plat::TObject*, int ARow, int ACol, plat::TPen&, TCellBorders&) {
        Bordered.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
    };
    grid->Print();
    EXPECT_NE(std::find(Sized.begin(), Sized.end(), "1,1"), Sized.end());
    EXPECT_NE(std::find(Drawn.begin(), Drawn.end(), "1,1"), Drawn.end());
    EXPECT_NE(std::find(Bordered.begin(), Bordered.end(), "1,1"), Bordered.end());
    EXPECT_FALSE(PrintedWith("\"cell text\"").empty());
}

// Cells that cannot be a column's widest are left unshaped only while nobody looks: the owner's
// size event sees the same exact size for a cell below a wider one as for the cell alone.
TEST_F(VezGridPrintCellsTest, TheOwnersSizeEventSeesExactSizesBelowAWiderCell)
{
    const auto SizeSeenOf = [&](const std::string& Above) {
        grid->SetCells(1, 0, Above);
        grid->SetCells(1, 1, "iii");
        plat::TPoint Seen{-1, -1};
        grid->OnCustomCellSize = [&](plat::TObject*, plat::TCanvas&, int ACol, int ARow, plat::TPoint& ASize, bool) {
            if (ACol == 1 && ARow == 1)
                Seen = ASize;
        };
        grid->Print();
        return Seen;
    };
    const plat::TPoint Alone = SizeSeenOf("");
    const plat::TPoint BelowWider = SizeSeenOf("a much wider text than the cell below it");
    EXPECT_GT(Alone.X, 0);
    EXPECT_EQ(Alone.X, BelowWider.X);
    EXPECT_EQ(Alone.Y, BelowWider.Y);
}

TEST_F(VezGridPrintCellsTest, TurnedTextFollowsThePrintersLandscapeTurnWithTheDriverFix)
{
    grid->AddRotated(1, 1, 90, "turned");
    printer.Printer().SetOrientationAngle(90);
    EXPECT_EQ(90, grid->GetPrinterOrientationAngle());
    grid->Print();
    ASSERT_EQ(1U, PrintedWith("\"turned\"").size());
    EXPECT_NE(std::string::npos, PrintedWith("\"turned\"")[0].find("orientation=900"));

    grid->SetPrinterDriverFix(true);
    grid->Print();
    ASSERT_EQ(1U, PrintedWith("\"turned\"").size());
    EXPECT_NE(std::string::npos, PrintedWith("\"turned\"")[0].find("orientation=-900"));
}

// A grid that hides a column prints as the same grid without it: a merged block after the hidden
// column and one around it keep their places, widths and texts, also where texts wrap in the
// columns' screen widths.
TEST_F(VezGridPrintCellsTest, AGridHidingAColumnPrintsAsTheGridWithoutIt)
{
    const auto PagesOf = [&](TVezEzuzorEvad& Grid, bool Wrapped) {
        Grid.SetWordWrap(Wrapped);
        Grid.PrintSettings().SetNoAutoSize(Wrapped);
        Grid.Print();
        return printer.Printer().Pages();
    };
    const auto Filled = [&](int Cols) {
        auto* Grid = new TProbeGrid(form);
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(0);
        Grid->SetColCount(Cols);
        Grid->SetRowCount(3);
        return Grid;
    };
    TVezEzuzorEvad* Hiding = Filled(5);
    for (int C = 0; C < 5; ++C)
        Hiding->SetCells(C, 2, "cell " + std::to_string(C));
    Hiding->SetCells(1, 0, "hidden");
    Hiding->SetCells(2, 0, "after the hidden column");
    Hiding->MergeCells(2, 0, 2, 1);
    Hiding->SetCells(0, 1, "around the hidden column");
    Hiding->MergeCells(0, 1, 3, 1);
    Hiding->HideColumn(1);

    TVezEzuzorEvad* Without = Filled(4);
    for (int C = 0; C < 4; ++C)
        Without->SetCells(C, 2, "cell " + std::to_string(C == 0 ? 0 : C + 1));
    Without->SetCells(1, 0, "after the hidden column");
    Without->MergeCells(1, 0, 2, 1);
    Without->SetCells(0, 1, "around the hidden column");
    Without->MergeCells(0, 1, 2, 1);

    for (const bool Wrapped : {false, true}) {
        SCOPED_TRACE(Wrapped ? "wrapped in the screen widths" : "measured widths");
        EXPECT_EQ(PagesOf(*Hiding, Wrapped), PagesOf(*Without, Wrapped));
    }
}

// A check box below a hidden row prints its own state.
TEST_F(VezGridPrintCellsTest, ACheckBoxBelowAHiddenRowPrintsItsOwnState)
{
    grid->PrintSettings().SetPrintGraphics(true);
    grid->SetRowCount(3);
    for (int R = 0; R < 3; ++R)
        grid->AddCheckBox(0, R, R == 2, false);
    grid->HideRow(1);
    grid->Print();
    // "DrawFrameControl(<rect>,<type>,$<state>)": the boxes in the order of the rows.
    const std::vector<std::vector<std::string>> Pages = printer.Printer().Pages();
    std::vector<bool> Checked;
    for (const std::string& Call : Pages.at(0))
        if (Call.starts_with("DrawFrameControl("))
            Checked.push_back((std::stoul(Call.substr(Call.rfind('$') + 1), nullptr, 16) & plat::DFCS_CHECKED) != 0);
    EXPECT_EQ((std::vector<bool>{false, true}), Checked);
}

TEST_F(VezGridPrintCellsTest, BitmapsAreCopiedOverTheWholeRectangle)
{
    plat::TBitmap Bitmap;
    Bitmap.SetSize(4, 2);
    plat::testing::TRecordingCanvas Canvas;
    grid->StretchBitmapToCanvas(Canvas, {10, 10, 50, 30}, Bitmap);
    grid->StretchBitmapToCanvasRop(Canvas, {10, 10, 50, 30}, Bitmap, plat::SRCINVERT);
    EXPECT_EQ((std::vector<std::string>{"CopyRect(10,10,50,30,src=0,0,4,2,$00CC0020)",
                                        "CopyRect(10,10,50,30,src=0,0,4,2,$00660046)"}),
              Canvas.CallsOf("CopyRect"));
    EXPECT_EQ(plat::SRCCOPY, Canvas.GetCopyMode());
}

}  // namespace
}  // namespace skelda::grid::testing
