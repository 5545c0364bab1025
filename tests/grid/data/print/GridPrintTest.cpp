/*
 * Tests TGridPrint's print, preview and draw commands against FakePrintHost and fake painters that
 * share a PrintWorld. The host logs printer calls and page events, and the world logs which rows
 * were drawn on which page. Each test sets host fields or world hooks, runs one command, then
 * checks the log, the drawn rows, the export notices, and that each canvas ends in MM_TEXT. The
 * fixture's 50 rows, with a break before every tenth row, make five pages unless a test changes
 * Rows.
 */
#include "grid/data/print/TGridPrint.h"

#include "FakePrintHost.h"
#include "FakePrintPainters.h"
#include "grid/data/print/TPrintRun.h"
#include "platform/core/Exception.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakePrintHost;
using testing::FakePrintPainters;
using testing::PrintWorld;
using ::testing::ElementsAre;

using TLog = std::vector<std::string>;

// Five pages of ten rows each (the owner breaks the page before every tenth row) on A4.
class GridPrintTest : public ::testing::Test {
protected:
    GridPrintTest()
    {
        Host.Rows = 50;
        // Breaks before rows 10, 20, 30 and 40, so 50 rows fill five pages of ten. Row 0 also
        // answers true.
        Host.OnPrintNewPage = [](int ARow, bool& NewPage) { NewPage = ARow % 10 == 0; };
    }

    // The printer's calls and the page events, in their order.
    TLog PrinterLog() const { return Host.Log; }

    FakePrintHost Host;
    PrintWorld World;
    // Print holds references to Host and World. Declaring them first means they are built before
    // Print and destroyed after it.
    TGridPrint Print{Host, std::make_unique<FakePrintPainters>(World, Host.Settings)};
};

TEST_F(GridPrintTest, PrintsEveryPageInOneJobOnTheTurnedPrinterPage)
{
    Host.Settings.SetOrientation(poLandscape);
    Host.Settings.SetJobName("Log book");
    Host.Rows = 20;
    Print.Print();

    // Twenty rows break once, at row 10, giving two pages. NewPage comes only between pages, never
    // before the first.
    EXPECT_EQ(PrinterLog(), (TLog{"BeginDoc", "Page 1", "Done 1", "NewPage", "Page 2", "Done 2", "EndDoc"}));
    EXPECT_EQ(Host.Orientation, poLandscape);
    EXPECT_EQ(Host.JobTitle, "Log book");
    // The landscape page, 2970 wide and 2100 high, with its bottom at -2100 because y counts
    // upward.
    EXPECT_EQ(Print.GetPrintPageRect(), (plat::TRect{0, 0, 2970, -2100}));
    EXPECT_EQ(Print.GetPrintNrOfPages(), 2);
    EXPECT_EQ(Host.Notices.front(), esExportStart);
    EXPECT_EQ(Host.Notices.back(), esExportDone);
    EXPECT_EQ(Host.PrinterSheet.GetMapMode(), plat::MM_TEXT);
}

// The owner picks pages 2 and 3 of five with no job open; the printer gets those two pages, each
// knowing the count of five.
TEST_F(GridPrintTest, OwnerChoosesThePagesToPrint)
{
    int Offered = 0;
    Host.OnPrintStart = [&](int Pages, int& From, int& To) {
        Offered = Pages;
        EXPECT_FALSE(Host.Printing);
        From = 2;
        To = 3;
    };
    std::vector<int> Known;
    World.OnPrintRow = [&] {
        if (Print.Running()->Draws())
            Known.push_back(Print.Running()->KnownPages);
    };
    Print.Print();

    EXPECT_EQ(Offered, 5);
    // A first job begins and aborts before the range is asked for; a second job then prints only
    // the chosen pages.
    EXPECT_EQ(PrinterLog(), (TLog{"BeginDoc", "Abort", "BeginDoc", "Page 2", "Done 2", "NewPage", "Page 3", "Done 3",
                                  "EndDoc"}));
    EXPECT_THAT(World.FramedPages, ElementsAre(2, 3));
    // Page 2 holds rows 10 to 19 and page 3 rows 20 to 29.
    EXPECT_EQ(World.RowsOn(2).front(), 10);
    EXPECT_EQ(World.RowsOn(3).back(), 29);
    EXPECT_THAT(Known, ::testing::Each(5));
    // After a ranged print the page count reads as the last page printed, 3, not the five offered.
    EXPECT_EQ(Print.GetPrintNrOfPages(), 3);
}

TEST_F(GridPrintTest, EmptyOrReversedChoiceCancelsThePrint)
{
    // Each pair has a zero bound or a start past its end. Every one must abort right after
    // BeginDoc, draw no row and never send esExportDone.
    for (const auto& [From, To] : {std::pair{0, 3}, std::pair{2, 0}, std::pair{0, 0}, std::pair{4, 2}}) {
        Host.Log.clear();
        Host.Notices.clear();
        World.Rows.clear();
        Host.OnPrintStart = [From, To](int, int& AFrom, int& ATo) {
            AFrom = From;
            ATo = To;
        };
        Print.Print();
        EXPECT_EQ(PrinterLog(), (TLog{"BeginDoc", "Abort"})) << From << "-" << To;
        EXPECT_TRUE(World.Rows.empty());
        EXPECT_EQ(Host.Notices.front(), esExportStart);
        EXPECT_THAT(Host.Notices, ::testing::Not(::testing::Contains(esExportDone)));
    }
}

// Without counting, no page count is known and every page still prints.
TEST_F(GridPrintTest, FastPrintPrintsEveryPage)
{
    Print.SetFastPrint(true);
    std::vector<int> Known;
    // KnownPages reads -1 on every row when the pages are not counted first.
    World.OnPrintRow = [&] { Known.push_back(Print.Running()->KnownPages); };
    Print.Print();

    // Four breaks separate five pages, and all 50 rows are still drawn.
    EXPECT_EQ(std::count(Host.Log.begin(), Host.Log.end(), "NewPage"), 4);
    EXPECT_EQ(World.Rows.size(), 50U);
    EXPECT_EQ(World.RowsOn(5).back(), 49);
    EXPECT_THAT(Known, ::testing::Each(-1));
    EXPECT_EQ(Print.GetPrintNrOfPages(), 5);
}

TEST_F(GridPrintTest, FailureEndsOrAbortsTheJobAndGoesOn)
{
    World.OnPrintRow = [&] {
        // Throws just before the sixteenth drawn row, which is row 15 on page 2, after the job has
        // begun. The job must still end with EndDoc and leave no run behind.
        if (World.Rows.size() == 15)
            throw std::runtime_error("paper jam");
    };
    EXPECT_THROW(Print.Print(), std::runtime_error);
    EXPECT_EQ(PrinterLog().back(), "EndDoc");
    EXPECT_EQ(Host.PrinterSheet.GetMapMode(), plat::MM_TEXT);
    EXPECT_EQ(Print.Running(), nullptr);

    Host.Log.clear();
    World.OnPrintRow = nullptr;
    // A failure while measuring ends in Abort instead, and the printer stops printing.
    World.OnMeasure = [](const TPrintRun&) { throw std::runtime_error("no font"); };
    EXPECT_THROW(Print.Print(), std::runtime_error);
    EXPECT_EQ(PrinterLog(), (TLog{"BeginDoc", "Abort"}));
    EXPECT_FALSE(Host.Printing);
}

// The preview lays out the printer's page, whatever the rectangle's size, and scales it into the
// rectangle.
TEST_F(GridPrintTest, PreviewDrawsThePrintersPageScaledIntoTheRectangle)
{
    Print.SetPreviewPage(2);
    for (const int WidthPx : {210, 1050}) {
        plat::testing::TRecordingCanvas Canvas(1200, 1600);
        World.Rows.clear();
        World.FramedPages.clear();
        // The rectangle keeps A4's 210:297 ratio: 210 wide gives 297 high and 1050 gives 1485.
        // Either way the page is laid out at 2100 by 2970 and drawn as one image.
        Print.PrintPreview(Canvas, {20, 30, 20 + WidthPx, 30 + WidthPx * 297 / 210});

        EXPECT_EQ(Print.GetPrintNrOfPages(), 5);
        EXPECT_EQ(Print.GetPrintPageRect(), (plat::TRect{0, 0, 2100, -2970}));
        EXPECT_THAT(World.FramedPages, ElementsAre(2));
        EXPECT_EQ(World.RowsOn(2).front(), 10);
        EXPECT_EQ(Canvas.CallsOf("DrawImage").size(), 1U);
        EXPECT_EQ(Canvas.GetMapMode(), plat::MM_TEXT);
    }
}

TEST_F(GridPrintTest, PreviewTurnsThePageAsPrintingWould)
{
    Host.Settings.SetOrientation(poLandscape);
    plat::testing::TRecordingCanvas Canvas(300, 300);
    Print.PrintPreview(Canvas, {0, 0, 297, 210});
    EXPECT_EQ(Print.GetPrintPageRect(), (plat::TRect{0, 0, 2970, -2100}));
    // The preview lays out the landscape page but leaves the printer itself in portrait.
    EXPECT_EQ(Host.Orientation, poPortrait);
}

TEST_F(GridPrintTest, PreviewOfAPageBeyondTheLastDrawsNothing)
{
    Host.Rows = 20;
    Print.SetPreviewPage(3);
    bool PreviewSeen = false;
    // Captures the preview flag while measuring. It must be set during the run and cleared
    // afterwards.
    World.OnMeasure = [&](const TPrintRun&) { PreviewSeen = Print.GetIsPrintPreview(); };
    plat::testing::TRecordingCanvas Canvas(300, 300);
    Print.PrintPreview(Canvas, {0, 0, 210, 297});

    // Twenty rows make two pages, so page 3 gets no frame and no image, yet the export is still
    // reported done.
    EXPECT_EQ(Print.GetPrintNrOfPages(), 2);
    EXPECT_TRUE(World.FramedPages.empty());
    EXPECT_TRUE(Canvas.CallsOf("DrawImage").empty());
    EXPECT_TRUE(PreviewSeen);
    EXPECT_FALSE(Print.GetIsPrintPreview());
    EXPECT_THAT(Host.Notices, ::testing::Contains(esExportDone));
}

TEST_F(GridPrintTest, PreviewFailureStillEndsThePreview)
{
    World.OnPrintRow = [] { throw std::runtime_error("broken"); };
    plat::testing::TRecordingCanvas Canvas(300, 300);
    EXPECT_THROW(Print.PrintPreview(Canvas, {0, 0, 210, 297}), std::runtime_error);
    EXPECT_FALSE(Print.GetIsPrintPreview());
    EXPECT_EQ(Host.Notices.back(), esExportDone);
    EXPECT_EQ(Canvas.GetMapMode(), plat::MM_TEXT);
}

// The first page laid out on a page of the rectangle's size, its top-left at the rectangle's;
// no job, no notices, and the canvas as it was.
TEST_F(GridPrintTest, DrawPutsTheFirstPageIntoTheRectangle)
{
    plat::testing::TRecordingCanvas Canvas(900, 1200);
    // Only page 1, rows 0 to 9, is drawn. The page events fire, but no printer job opens and no
    // export starts.
    Print.PrintDraw(Canvas, {10, 20, 10 + 794, 20 + 1123});

    EXPECT_THAT(World.FramedPages, ElementsAre(1));
    EXPECT_EQ(World.RowsOn(1).back(), 9);
    EXPECT_EQ(Print.GetPrintPageRect(), (plat::TRect{0, 0, 2101, -2971}));
    EXPECT_EQ(Print.GetPrintNrOfPages(), 1);
    EXPECT_EQ(PrinterLog(), (TLog{"Page 1", "Done 1"}));
    EXPECT_THAT(Host.Notices, ::testing::Not(::testing::Contains(esExportStart)));
    EXPECT_EQ(Canvas.GetMapMode(), plat::MM_TEXT);
    EXPECT_EQ(Canvas.GetViewportOrg(), (plat::TPoint{0, 0}));
}

// Fonts follow the fitting's scale while rows are measured, and only then.
TEST_F(GridPrintTest, FontHeightsFollowTheRunningScale)
{
    Host.Cols = 20;
    Host.Settings.SetFitToPage(fpShrink);
    std::vector<std::pair<double, int>> Heights;
    World.OnMeasure = [&](const TPrintRun& Run) { Heights.emplace_back(Run.FontScale, Print.MapFontHeight(10)); };
    Print.Print();

    // At scale 1 a 10-point font maps to height -35. Under the shrink scale of 0.425 it becomes
    // -14.
    EXPECT_THAT(Heights, ::testing::Contains(std::pair{1.0, -35}));
    // (2100 - 20 x 20) / (20 x 200)
    EXPECT_THAT(Heights, ::testing::Contains(std::pair{0.425, -14}));
    // Once the run ends, the unscaled height is back, and a height of 35 maps back to size 9.
    EXPECT_EQ(Print.MapFontHeight(10), -35);
    EXPECT_EQ(TGridPrint::MapFontSize(35), 9);
}

TEST_F(GridPrintTest, RangesAreCutToTheGrid)
{
    Host.Rows = 5;
    // Cut to the grid's four columns and five rows, so columns 2 to 3 and rows 3 to 4 print.
    Print.PrintRect({2, 3, 40, 90});
    EXPECT_EQ(World.Rows.front().FirstCol, 2);
    EXPECT_EQ(World.RowsOn(1), (std::vector<int>{3, 4}));

    Host.Log.clear();
    // A range starting past the last column prints nothing and opens no job.
    Print.PrintRect({10, 0, 12, 4});
    EXPECT_TRUE(Host.Log.empty());
}

TEST_F(GridPrintTest, SelectedRowsAndColumnsPrintTheSamePages)
{
    // Both commands must print the same selection, rows 12 to 33, with every draw matching in
    // page, row and y.
    Host.Sel = {1, 12, 2, 33};
    Print.PrintSelectedRows();
    const std::vector<PrintWorld::Drawn> ByRows = World.Rows;
    World.Rows.clear();
    Print.PrintSelectedCols();

    ASSERT_EQ(ByRows.size(), World.Rows.size());
    for (std::size_t I = 0; I < ByRows.size(); ++I)
        EXPECT_EQ(std::tie(ByRows[I].Page, ByRows[I].Row, ByRows[I].Y),
                  std::tie(World.Rows[I].Page, World.Rows[I].Row, World.Rows[I].Y));
    EXPECT_EQ(ByRows.front().Row, 12);
    EXPECT_EQ(ByRows.back().Row, 33);
}

}  // namespace
}  // namespace skelda::grid
