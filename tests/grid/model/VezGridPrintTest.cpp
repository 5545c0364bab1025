// The grid's printing through the front, on the recording printer: the owner choosing the pages,
// the preview, the page count and the font mapping.

#include "grid/settings/TPrintSettings.h"
#include "platform/testing/TRecordingCanvas.h"
#include "platform/testing/TRecordingPrinter.h"
#include "tests/grid/model/VezGridTesting.h"

#include <QImage>
#include <QRect>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// Fifty rows printed five pages of ten: the owner breaks the page before every tenth row.
class VezGridPrintTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(50);
        for (int R = 0; R < 50; ++R)
            grid->SetCells(0, R, "row " + std::to_string(R));
        grid->OnPrintNewPage = [](plat::TObject*, int ARow, bool& NewPage) { NewPage = ARow % 10 == 0; };
        grid->PrintSettings().SetPageNr(ppBottomRight);
    }

    // Whether a page of the last job shows Text in one of its texts.
    bool PageShows(std::size_t Page, const std::string& Text)
    {
        const std::vector<std::string> Calls = printer.Printer().Pages().at(Page);
        return std::any_of(Calls.begin(), Calls.end(), [&](const std::string& Call) {
            return (Call.rfind("TextOut", 0) == 0 || Call.rfind("DrawText", 0) == 0) &&
                   Call.find(Text) != std::string::npos;
        });
    }

    plat::testing::ScopedRecordingPrinter printer;
};

TEST_F(VezGridPrintTest, PrintsTheCountedPagesNumberedWithTheCount)
{
    grid->Print();
    EXPECT_EQ(grid->GetPrintNrOfPages(), 5);
    EXPECT_EQ(printer.Printer().Pages().size(), 5U);
    EXPECT_TRUE(PageShows(0, "1/5"));
    EXPECT_TRUE(PageShows(4, "5/5"));
    EXPECT_TRUE(PageShows(4, "row 49"));
}

TEST_F(VezGridPrintTest, OwnerChoosesPagesTwoAndThreeOfFive)
{
    int Offered = 0;
    grid->OnPrintStart = [&](plat::TObject*, int Pages, int& From, int& To) {
        Offered = Pages;
        From = 2;
        To = 3;
    };
    grid->Print();

    EXPECT_EQ(Offered, 5);
    EXPECT_THAT(printer.Printer().Events(), ElementsAre("BeginDoc()", "NewPage", "EndDoc"));
    ASSERT_EQ(printer.Printer().Pages().size(), 2U);
    EXPECT_TRUE(PageShows(0, "2/5"));
    EXPECT_TRUE(PageShows(0, "row 10"));
    EXPECT_TRUE(PageShows(1, "3/5"));
    EXPECT_FALSE(PageShows(1, "row 30"));
}

TEST_F(VezGridPrintTest, EmptyOrReversedChoicePrintsNothing)
{
    for (const auto& [From, To] : {std::pair{0, 2}, std::pair{3, 2}}) {
        grid->OnPrintStart = [From, To](plat::TObject*, int, int& AFrom, int& ATo) {
            AFrom = From;
            ATo = To;
        };
        grid->Print();
        EXPECT_EQ(printer.Printer().Events().back(), "Abort") << From << "-" << To;
        EXPECT_FALSE(printer.Printer().Printing());
    }
}

TEST_F(VezGridPrintTest, PreviewOfAPageBeyondTheLastDrawsNothing)
{
    grid->SetRowCount(20);
    grid->SetPreviewPage(3);
    plat::testing::TRecordingCanvas Canvas(300, 400);
    grid->PrintPreview(Canvas, {0, 0, 210, 297});

    EXPECT_EQ(grid->GetPrintNrOfPages(), 2);
    EXPECT_TRUE(Canvas.CallsOf("DrawImage").empty());
    EXPECT_FALSE(grid->GetIsPrintPreview());
}

TEST_F(VezGridPrintTest, PreviewShowsItsPageInTheRectangle)
{
    grid->SetPreviewPage(2);
    plat::testing::TRecordingCanvas Canvas(300, 400);
    grid->PrintPreview(Canvas, {10, 10, 220, 307});

    EXPECT_EQ(grid->GetPrintNrOfPages(), 5);
    EXPECT_EQ(Canvas.CallsOf("DrawImage").size(), 1U);
    // Something of the page reached the rectangle, and nothing outside it.
    const QImage& Image = Canvas.Image();
    const QRgb Blank = Image.pixel(0, 0);
    QRect Inked;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != Blank)
                Inked |= QRect(X, Y, 1, 1);
    EXPECT_FALSE(Inked.isEmpty());
    EXPECT_TRUE(QRect(10, 10, 210, 297).contains(Inked)) << Inked.x() << "," << Inked.y() << " "
                                                         << Inked.width() << "x" << Inked.height();
}

TEST_F(VezGridPrintTest, FontHeightsMapToTenthsOfAMillimetre)
{
    EXPECT_EQ(grid->MapFontHeight(10), -35);
    EXPECT_EQ(grid->MapFontSize(35), 9);
}

// A remark column wider than the page right after the fixed call column: the first page holds
// both, the remark cut at the right margin of 20 mm, and no page inks the margin.
TEST_F(VezGridPrintTest, ColumnWiderThanThePageAfterTheFixedColumnStopsAtTheRightMargin)
{
    grid->SetColCount(4);
    grid->SetRowCount(12);
    grid->SetFixedCols(1);
    grid->OnPrintNewPage = nullptr;
    std::string Remark = "remark";
    for (int I = 0; I < 40; ++I)
        Remark += " word" + std::to_string(I);
    for (int R = 0; R < 12; ++R) {
        grid->SetCells(1, R, Remark);
        grid->SetCells(2, R, "59");
        grid->SetCells(3, R, "14.074");
    }
    grid->PrintSettings().SetRepeatFixedCols(true);
    grid->PrintSettings().SetRightSize(200);

    // A4 at 4 pixels to the millimetre.
    for (int Page = 1; Page <= 2; ++Page) {
        grid->SetPreviewPage(Page);
        plat::testing::TRecordingCanvas Canvas(840, 1188);
        grid->PrintPreview(Canvas, {0, 0, 840, 1188});
        const QImage& Image = Canvas.Image();
        const QRgb Blank = Image.pixel(Image.width() - 1, 0);
        int Rightmost = -1;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                if (Image.pixel(X, Y) != Blank)
                    Rightmost = std::max(Rightmost, X);
        EXPECT_GT(Rightmost, 0) << "page " << Page;
        EXPECT_LE(Rightmost, 840 - 4 * 20) << "page " << Page;
    }
    EXPECT_EQ(grid->GetPrintNrOfPages(), 2);
}

// The ink of a previewed A4 page at 4 pixels to the millimetre: its leftmost and rightmost
// columns, -1 for a blank page.
std::pair<int, int> InkedColumns(TVezEzuzorEvad& Grid, int Page)
{
    Grid.SetPreviewPage(Page);
    plat::testing::TRecordingCanvas Canvas(840, 1188);
    Grid.PrintPreview(Canvas, {0, 0, 840, 1188});
    const QImage& Image = Canvas.Image();
    const QRgb Blank = Image.pixel(Image.width() - 1, 0);
    int Left = -1;
    int Right = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != Blank) {
                Left = Left < 0 ? X : std::min(Left, X);
                Right = std::max(Right, X);
            }
    return {Left, Right};
}

struct MarginCase {
    const char* Name;
    int LeftMm;
    int RightMm;
    // The printed width of every column but the wide one, and of the wide one, in 0.1 mm.
    int ColumnWidth;
    int WideWidth;
    int Pages;
    // The page of the band that holds the wide column alone, 0 for none.
    int WidePage;
    friend void PrintTo(const MarginCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PrintMargins : public VezGridPrintTest, public ::testing::WithParamInterface<MarginCase> {};

// Twelve columns printed with the default settings (centred) and the margins given: every band
// stays between the margins, centred there, and a column wider than the room starts at the left
// margin. Columns of 45 mm (47 with spacing) fill the page of 210 mm four at a time.
TEST_P(PrintMargins, BandsLieCentredBetweenTheMargins)
{
    const MarginCase& Case = GetParam();
    grid->SetColCount(12);
    grid->SetRowCount(6);
    grid->OnPrintNewPage = nullptr;
    grid->PrintSettings().SetPageNr(ppNone);
    grid->PrintSettings().SetLeftSize(10 * Case.LeftMm);
    grid->PrintSettings().SetRightSize(10 * Case.RightMm);
    grid->OnPrintSetColumnWidth = [&Case](plat::TObject*, int ACol, int& Width) {
        Width = ACol == 5 ? Case.WideWidth : Case.ColumnWidth;
    };
    for (int R = 0; R < 6; ++R)
        for (int C = 0; C < 12; ++C)
            grid->SetCells(C, R, "14.074");
    ASSERT_TRUE(grid->PrintSettings().GetCentered());

    const int LeftMargin = 4 * Case.LeftMm;
    const int RightMargin = 840 - 4 * Case.RightMm;
    InkedColumns(*grid, 1);
    const int Pages = grid->GetPrintNrOfPages();
    EXPECT_EQ(Pages, Case.Pages);
    for (int Page = 1; Page <= Pages; ++Page) {
        SCOPED_TRACE("page " + std::to_string(Page));
        const auto [Left, Right] = InkedColumns(*grid, Page);
        ASSERT_GE(Left, 0);
        EXPECT_GE(Left, LeftMargin);
        EXPECT_LE(Right, RightMargin);
        // Within 2 mm: the last column's right border is drawn inside its cell.
        EXPECT_NEAR(Left - LeftMargin, RightMargin - Right, 8) << Left << "-" << Right;
        if (Page == Case.WidePage) {
            EXPECT_LE(Left, LeftMargin + 1) << "a band wider than the room starts at the left margin";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Margins, PrintMargins,
    ::testing::Values(MarginCase{"TwentyMillimetresBandsFillingThePage", 20, 20, 450, 450, 4, 0},
                      MarginCase{"ThirtyLeftTenRight", 30, 10, 450, 450, 4, 0},
                      MarginCase{"ColumnWiderThanTheRoom", 20, 20, 450, 2500, 5, 3}),
    [](const ::testing::TestParamInfo<MarginCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace skelda::grid::testing
