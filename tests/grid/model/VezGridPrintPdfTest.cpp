// The grid printed to PDF files and previewed into pictures, for a person to look at in the
// artifacts folder: the pages, their header and footer texts and their cells are read back
// from each file with poppler's pdfinfo and pdftotext.

#include "VezGridTesting.h"

#include "grid/settings/TPrintSettings.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TPrinter.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/FakeClock.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <string>

namespace skelda::grid::testing {
namespace {

// The output of a poppler tool, empty when it is not installed or fails.
std::string Poppler(const QString& Tool, const QStringList& Arguments)
{
    // Blocks for up to 30 seconds. A tool that cannot start, times out or exits non-zero gives an
    // empty string, which makes every find on it fail.
    QProcess Process;
    Process.start(Tool, Arguments);
    if (!Process.waitForFinished(30000) || Process.exitCode() != 0)
        return {};
    return Process.readAllStandardOutput().toStdString();
}

class VezGridPrintPdfTest : public VezGridTest {
protected:
    void SetUp() override
    {
        // The test is skipped when any of the three tools is missing, and the check runs before
        // the base SetUp.
        for (const char* Tool : {"pdfinfo", "pdftotext", "pdfimages"})
            if (QStandardPaths::findExecutable(Tool).isEmpty())
                GTEST_SKIP() << Tool << " of poppler-utils is not installed";
        VezGridTest::SetUp();
        // A fixed clock lets the header's date and time text be matched exactly.
        ui.Clock().SetNow(plat::EncodeDate(2026, 12, 13) + plat::EncodeTime(21, 7, 0, 0));
        // 6 columns and 120 rows, enough to need more than one page.
        FillGrid(6, 120);
    }
    void TearDown() override
    {
        // Previous is set only once a test has printed, and it is the printer that was in place
        // before the first swap.
        if (Previous)
            plat::SetPrinter(std::move(Previous));
    }

    // Column c of row r reads "r<r>c<c>"; row 0 holds the headings "Col<c>".
    void FillGrid(int Cols, int Rows)
    {
        grid->SetColCount(Cols);
        grid->SetRowCount(Rows);
        for (int C = 0; C < Cols; ++C) {
            grid->SetCells(C, 0, "Col" + std::to_string(C));
            // Data starts at row 1, so every data text is different from the headings.
            for (int R = 1; R < Rows; ++R)
                grid->SetCells(C, R, "r" + std::to_string(R) + "c" + std::to_string(C));
        }
    }

    // Prints the grid into <Name>.pdf and previews its first pages into <Name>-page<n>.png.
    std::string Print(const std::string& Name, int PreviewPages = 1)
    {
        const std::string Path = plat::testing::ArtifactPath(Name + ".pdf");
        // SetPrinter hands back the printer it replaced. Only the first one is kept, because later
        // swaps only replace this test's own PDF printers.
        std::unique_ptr<plat::TPrinter> Old = plat::SetPrinter(plat::MakePdfPrinter(Path));
        if (!Previous)
            Previous = std::move(Old);
        grid->Print();
        for (int Page = 1; Page <= PreviewPages; ++Page)
            Preview(Name + "-page" + std::to_string(Page) + ".png", Page);
        return Path;
    }
    // A4 at 72 dots per inch; the page must show something.
    void Preview(const std::string& FileName, int Page)
    {
        QImage Image(595, 842, QImage::Format_RGB32);
        Image.fill(Qt::white);
        {
            // The canvas lives in its own block, so it is gone before the image is compared and
            // saved.
            plat::TCanvas Canvas(plat::MakeImageCanvasBackend(Image));
            grid->SetPreviewPage(Page);
            grid->PrintPreview(Canvas, plat::TRect{0, 0, Image.width(), Image.height()});
        }
        // The picture is compared with a plain white image of the same size and format. Any drawn
        // pixel makes them differ.
        EXPECT_NE(Image, [&] {
            QImage Blank(Image.size(), Image.format());
            Blank.fill(Qt::white);
            return Blank;
        }()) << FileName;
        Image.save(QString::fromStdString(plat::testing::ArtifactPath(FileName)));
    }
    static int Pages(const std::string& Path)
    {
        const std::string Info = Poppler("pdfinfo", {QString::fromStdString(Path)});
        const auto At = Info.find("Pages:");
        // stoi skips the spaces after "Pages:". A missing field, including empty output from a
        // failed tool, gives -1.
        return At == std::string::npos ? -1 : std::stoi(Info.substr(At + 6));
    }
    // In the page's layout; Raw keeps each text whole whichever way it runs.
    static std::string PageText(const std::string& Path, int Page, bool Raw = false)
    {
        const QString P = QString::number(Page);
        // Passing the same number to -f and -l extracts one page, and "-" sends the text to
        // standard output.
        return Poppler("pdftotext", {Raw ? "-raw" : "-layout", "-f", P, "-l", P, QString::fromStdString(Path), "-"});
    }

    std::unique_ptr<plat::TPrinter> Previous;
};

TEST_F(VezGridPrintPdfTest, DefaultsPrintEveryRowOnPagesWithoutHeaderTexts)
{
    const std::string Path = Print("print-defaults", 2);

    // The grid's own page count must match the count in the file. 120 rows must need at least two
    // pages.
    ASSERT_EQ(grid->GetPrintNrOfPages(), Pages(Path));
    ASSERT_GE(Pages(Path), 2);
    EXPECT_NE(std::string::npos, PageText(Path, 1).find("r1c5"));
    // The last page holds the last data row, 119.
    EXPECT_NE(std::string::npos, PageText(Path, Pages(Path)).find("r119c0"));
    // No date slot is set, so the clock's year appears nowhere on page 1.
    EXPECT_EQ(std::string::npos, PageText(Path, 1).find("2026"));
}

TEST_F(VezGridPrintPdfTest, HeaderAndFooterSlotsOnEveryPage)
{
    TPrintSettings& Settings = grid->PrintSettings();
    Settings.SetBorders(pbDouble);
    Settings.SetDate(ppTopLeft);
    Settings.SetTime(ppTopLeft);
    Settings.SetTitle(ppTopCenter);
    Settings.TitleLines().SetText("Station log\nContest weekend");
    Settings.SetPageNr(ppBottomRight);
    Settings.SetPagePrefix("Page");
    Settings.SetHeaderSize(100);
    Settings.SetFooterSize(100);
    Settings.SetTitleSpacing(50);

    const std::string Path = Print("print-header-footer", 2);

    const int Count = Pages(Path);
    ASSERT_EQ(grid->GetPrintNrOfPages(), Count);
    for (int Page = 1; Page <= Count; ++Page) {
        SCOPED_TRACE(Page);
        const std::string Text = PageText(Path, Page);
        EXPECT_NE(std::string::npos, Text.find("13/12/2026 21:07")) << Text;
        EXPECT_NE(std::string::npos, Text.find("Station log"));
        EXPECT_NE(std::string::npos, Text.find("Contest weekend"));
        // The prefix "Page" is expected with a space before the number, followed by the page over
        // the total, such as "Page 2/3".
        EXPECT_NE(std::string::npos, Text.find("Page " + std::to_string(Page) + "/" + std::to_string(Count)));
    }
}

TEST_F(VezGridPrintPdfTest, PagesOfTwoBandsAreNumberedWithinTheirBand)
{
    // 14 columns, with long texts in row 1, are too wide for one page, so the print splits into
    // bands. Every band has the same number of pages, so the total is even.
    FillGrid(14, 120);
    for (int C = 0; C < 14; ++C)
        grid->SetCells(C, 1, "a long heading " + std::to_string(C));
    grid->PrintSettings().SetPageNr(ppBottomCenter);

    const std::string Path = Print("print-two-bands", 2);

    const int Count = Pages(Path);
    ASSERT_EQ(0, Count % 2);
    const int PerBand = Count / 2;
    // "1-1" is page 1 of band 1, and the first band starts at column 0. The second band's first
    // page, PerBand + 1, holds column 13 instead.
    EXPECT_NE(std::string::npos, PageText(Path, 1).find("1-1"));
    EXPECT_NE(std::string::npos, PageText(Path, 1).find("r2c0"));
    EXPECT_NE(std::string::npos, PageText(Path, PerBand + 1).find("1-2"));
    EXPECT_NE(std::string::npos, PageText(Path, PerBand + 1).find("r2c13"));
    EXPECT_EQ(std::string::npos, PageText(Path, PerBand + 1).find("r2c0 "));
}

TEST_F(VezGridPrintPdfTest, ShrinkToFitPutsEveryColumnInOneBand)
{
    FillGrid(14, 60);
    for (int C = 0; C < 14; ++C)
        grid->SetCells(C, 1, "a long heading " + std::to_string(C));
    // Shrinking fits all 14 columns and 59 data rows onto one page. The owner's event replaces the
    // page number text with its own, and the test reads that text back.
    grid->PrintSettings().SetFitToPage(fpShrink);
    grid->PrintSettings().SetPageNr(ppBottomCenter);
    grid->OnPrintGetPageNum = [](plat::TObject*, int PageNum, int PageColNum, std::string& Text) {
        Text = "sheet " + std::to_string(PageNum) + " of band " + std::to_string(PageColNum);
    };

    const std::string Path = Print("print-shrink");

    ASSERT_EQ(1, Pages(Path));
    const std::string Text = PageText(Path, 1);
    EXPECT_NE(std::string::npos, Text.find("r2c0"));
    EXPECT_NE(std::string::npos, Text.find("r59c13"));
    EXPECT_NE(std::string::npos, Text.find("sheet 1 of band 1"));
}

TEST_F(VezGridPrintPdfTest, MiniHtmlTitleStandsAboveTheRows)
{
    grid->PrintSettings().SetTitle(ppTopLeft);
    // The markup must be drawn, not printed as text: the title reads in order, stands above the
    // headings, and no "<b>" is left.
    grid->PrintSettings().TitleLines().SetText(
        "<b>Station</b> <i>log</i>\n<br><font color=\"clRed\">of the weekend</font>");
    grid->PrintSettings().SetHeaderSize(100);

    const std::string Path = Print("print-html-title", 2);

    for (int Page = 1; Page <= 2; ++Page) {
        const std::string Text = PageText(Path, Page);
        const auto Title = Text.find("Station log");
        ASSERT_NE(std::string::npos, Title) << Text;
        EXPECT_LT(Title, Text.find("of the weekend"));
        EXPECT_LT(Text.find("of the weekend"), Text.find("Col0"));
        EXPECT_EQ(std::string::npos, Text.find("<b>"));
    }
}

TEST_F(VezGridPrintPdfTest, RotatedAndPictureCellsPrint)
{
    grid->PrintSettings().SetPrintGraphics(true);
    grid->AddRotated(1, 1, 90, "Turned");
    // A 24 x 16 red bitmap in cell 2,2. With PrintGraphics on, it should appear in pdfimages' list
    // of images.
    plat::TBitmap* Bitmap = grid->CreateBitmap(2, 2, false, haLeft, vaTop);
    Bitmap->SetSize(24, 16);
    Bitmap->Canvas().Brush().SetColor(plat::clRed);
    Bitmap->Canvas().FillRect(plat::TRect{0, 0, 24, 16});

    const std::string Path = Print("print-rotated-pictures");

    // -raw keeps the turned word whole, which the layout mode may not.
    EXPECT_NE(std::string::npos, PageText(Path, 1, true).find("Turned"));
    const std::string Images = Poppler("pdfimages", {"-list", QString::fromStdString(Path)});
    EXPECT_NE(std::string::npos, Images.find(" image ")) << Images;
}

}  // namespace
}  // namespace skelda::grid::testing
