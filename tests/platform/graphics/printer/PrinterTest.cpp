/*
 * Tests TPrinter jobs: PDF printers write files that the poppler tools pdfinfo and pdftotext, run
 * as child processes, read back for page count, title, size and word positions. Tests that need
 * poppler skip when pdfinfo cannot start. A parameterised contract suite runs the same call-order,
 * orientation and abort rules against both the PDF printer and the recording printer. Every output
 * file lives in a QTemporaryDir owned by the fixture.
 */
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TPrinter.h"
#include "platform/system/ChildProcess.h"
#include "platform/testing/TRecordingPrinter.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <regex>

namespace plat {

namespace {

using ::testing::HasSubstr;

// What a poppler tool printed, or why it could not run.
std::string RunPoppler(const std::string& tool, const std::vector<std::string>& arguments)
{
    // A tool that could not start yields an empty string without failing, so the caller's own
    // check fails instead. A tool that ran and failed adds its error output.
    const TChildResult result = RunChildProcess(tool, arguments);
    if (result.End == TChildResult::EEnd::NotStarted)
        return {};
    EXPECT_TRUE(result.Succeeded()) << tool << " " << DescribeChildEnd(result) << ": " << result.Errors;
    return result.Output;
}

bool PopplerMissing()
{
    // Only whether pdfinfo starts matters here, not its version output.
    return RunChildProcess("pdfinfo", {"-v"}).End == TChildResult::EEnd::NotStarted;
}

// GTEST_SKIP returns from the test body, so nothing after the macro runs without poppler.
#define SKIP_WITHOUT_POPPLER()                                                                  \
    if (PopplerMissing())                                                                       \
    GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed"

// One line of pdfinfo, e.g. "Pages" -> "3".
std::string PdfInfo(const std::string& file, const std::string& key)
{
    const std::string info = RunPoppler("pdfinfo", {file});
    std::smatch match;
    // The key must start a line, and group 2 is the rest of that line after the colon and any
    // spaces, e.g. "Pages:           3" gives "3".
    if (!std::regex_search(info, match, std::regex("(^|\n)" + key + ": *([^\n]*)")))
        return {};
    return match[2];
}

struct TWordBox {
    double LeftPt = 0;
    double TopPt = 0;
};

// Where pdftotext finds the word, in points from the page's top-left corner.
std::optional<TWordBox> FindWord(const std::string& file, const std::string& word)
{
    // -bbox prints each word with its box in points, and "-" sends it to standard output.
    const std::string boxes = RunPoppler("pdftotext", {"-bbox", file, "-"});
    std::smatch match;
    // The first word element whose text is exactly the word, with xMin and yMin as its first
    // attributes, is taken.
    const std::regex pattern(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>)re" + word + "</word>");
    if (!std::regex_search(boxes, match, pattern))
        return std::nullopt;
    return TWordBox{std::stod(match[1]), std::stod(match[2])};
}

double PointsOfMm(double mm)
{
    // 72 points per inch over 25.4 mm per inch: 10 mm is about 28.35 pt.
    return mm * 72.0 / 25.4;
}

}  // namespace

class PdfPrinterTest : public ::testing::Test {
protected:
    // file is initialised from PathOf, which needs folder; folder is declared first, so it exists
    // by then.
    std::string PathOf(const char* name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
    std::string file = PathOf("job.pdf");
};

TEST_F(PdfPrinterTest, WritesEveryPageInOrderUnderTheJobsTitle)
{
    SKIP_WITHOUT_POPPLER();
    auto printer = MakePdfPrinter(file);
    printer->SetTitle("Monthly log");
    ASSERT_EQ(printer->XDpi(), 1200);
    ASSERT_EQ(printer->YDpi(), 1200);

    printer->BeginDoc();
    for (int page = 1; page <= 3; ++page) {
        // BeginDoc opens page 1, so NewPage is only called before pages 2 and 3.
        if (page > 1)
            printer->NewPage();
        EXPECT_EQ(printer->PageNumber(), page);
        printer->Canvas().Font().SetSize(20);
        printer->Canvas().TextOut(1200, 1200, "Page" + std::to_string(page));
    }
    printer->EndDoc();

    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(PdfInfo(file, "Pages"), "3");
    EXPECT_EQ(PdfInfo(file, "Title"), "Monthly log");
    EXPECT_THAT(PdfInfo(file, "Page size"), HasSubstr("(A4)"));
    // -f 2 -l 2 extracts only the second page, so "Page2" must be on it.
    EXPECT_THAT(RunPoppler("pdftotext", {"-f", "2", "-l", "2", file, "-"}), HasSubstr("Page2"));
}

// The canvas's metric mode counts from the printable area's corner at the printer's resolution.
TEST_F(PdfPrinterTest, PutsTextDrawnInTenthsOfAMillimetreWhereThePaperSays)
{
    SKIP_WITHOUT_POPPLER();
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString::fromStdString(file));
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setResolution(600);
    // Margins are left 10, top 15, right 10 and bottom 10 mm, so the printable area starts 10 mm
    // in and 15 mm down.
    device.setPageMargins(QMarginsF(10, 15, 10, 10), QPageLayout::Millimeter);
    TPrinter printer(device);

    printer.BeginDoc();
    TCanvas& canvas = printer.Canvas();
    // MM_LOMETRIC counts tenths of a millimetre with y growing upward. (300, -400) is therefore 30
    // mm right and 40 mm down from the printable corner, at 40 mm and 55 mm on the paper.
    canvas.SetMapMode(MM_LOMETRIC);
    canvas.Font().SetName("Arial");
    canvas.Font().SetHeight(-50);
    canvas.TextOut(300, -400, "Callsign");
    printer.EndDoc();

    const std::optional<TWordBox> word = FindWord(file, "Callsign");
    // On failure the whole bounding-box listing is shown to see what was found instead.
    ASSERT_TRUE(word.has_value()) << RunPoppler("pdftotext", {"-bbox", file, "-"});
    // Within a millimetre: the font's ascent differs a little between Qt and the PDF's reader.
    EXPECT_NEAR(word->LeftPt, PointsOfMm(10 + 30), PointsOfMm(1));
    EXPECT_NEAR(word->TopPt, PointsOfMm(15 + 40), PointsOfMm(1));
}

TEST_F(PdfPrinterTest, LandscapeTurnsThePageAndItsSizes)
{
    SKIP_WITHOUT_POPPLER();
    auto printer = MakePdfPrinter(file);
    const int portraitWidthPx = printer->PageWidth();
    const int portraitHeightPx = printer->PageHeight();
    ASSERT_GT(portraitHeightPx, portraitWidthPx);

    printer->SetOrientation(poLandscape);
    EXPECT_EQ(printer->Orientation(), poLandscape);
    // Landscape swaps the width and height before any job starts.
    EXPECT_EQ(printer->PageWidth(), portraitHeightPx);
    EXPECT_EQ(printer->PageHeight(), portraitWidthPx);
    printer->BeginDoc();
    // The canvas device of the new job has the swapped size too.
    EXPECT_EQ(printer->Canvas().Backend().DeviceSize(), (TSize{portraitHeightPx, portraitWidthPx}));
    printer->Canvas().TextOut(100, 100, "Wide");
    printer->EndDoc();

    std::smatch size;
    const std::string pageSize = PdfInfo(file, "Page size");
    // pdfinfo reports "W x H pts"; a wider-than-tall page proves the PDF itself is landscape.
    ASSERT_TRUE(std::regex_search(pageSize, size, std::regex(R"(([0-9.]+) x ([0-9.]+) pts)"))) << pageSize;
    EXPECT_GT(std::stod(size[1]), std::stod(size[2]));
}

// An aborted job leaves no file, not even the one the job overwrote.
TEST_F(PdfPrinterTest, AbortDeletesTheFile)
{
    for (const bool fileExisted : {false, true}) {
        SCOPED_TRACE(fileExisted ? "over an old file" : "new file");
        if (fileExisted) {
            // The old file is closed when old leaves this block, before the printer opens the same
            // path.
            QFile old(QString::fromStdString(file));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older document");
        }
        auto printer = MakePdfPrinter(file);
        printer->BeginDoc();
        printer->Canvas().TextOut(100, 100, "Half a job");
        printer->NewPage();
        // Aborted after a NewPage, so the job already had content on two pages.
        printer->Abort();

        EXPECT_FALSE(printer->Printing());
        EXPECT_TRUE(printer->Aborted());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
        EXPECT_THROW(printer->Canvas(), EPrinter);
    }
}

TEST_F(PdfPrinterTest, ADeviceThatCannotStartLeavesThePrinterIdle)
{
    // The folder does not exist, so the PDF cannot be created when the job starts.
    const std::string unwritable = PathOf("no-such-folder/job.pdf");
    auto printer = MakePdfPrinter(unwritable);
    try {
        printer->BeginDoc();
        FAIL() << "a job began on a file that cannot be written";
    } catch (const EPrinter& error) {
        // The error names the path that could not be written.
        EXPECT_THAT(error.Message(), HasSubstr(unwritable));
    }
    EXPECT_FALSE(printer->Printing());
    EXPECT_THROW(printer->Canvas(), EPrinter);
    EXPECT_THROW(printer->EndDoc(), EPrinter);
}

// What every printer does, whether it draws on a device or records.
enum class TPrinterKind { Pdf, Recording };

// Used by PrintToStringParamName to name the instances Printers/PrinterContractTest.X/Pdf and
// .../Recording.
std::ostream& operator<<(std::ostream& out, TPrinterKind kind)
{
    return out << (kind == TPrinterKind::Pdf ? "Pdf" : "Recording");
}

class PrinterContractTest : public ::testing::TestWithParam<TPrinterKind> {
protected:
    std::unique_ptr<TPrinter> Make()
    {
        if (GetParam() == TPrinterKind::Pdf)
            return MakePdfPrinter(folder.filePath("contract.pdf").toStdString());
        return std::make_unique<testing::TRecordingPrinter>(210, 297, 25);
    }

    QTemporaryDir folder;
    // Made after folder is constructed, since the PDF printer's path lies in it.
    std::unique_ptr<TPrinter> printer = Make();
};

TEST_P(PrinterContractTest, RaisesForCallsOutOfTurn)
{
    // Before BeginDoc, page, end and canvas calls raise. Abort does not raise and does not mark
    // the printer aborted.
    EXPECT_THROW(printer->NewPage(), EPrinter);
    EXPECT_THROW(printer->EndDoc(), EPrinter);
    EXPECT_THROW(printer->Canvas(), EPrinter);
    EXPECT_NO_THROW(printer->Abort());
    EXPECT_FALSE(printer->Aborted());

    printer->BeginDoc();
    EXPECT_THROW(printer->BeginDoc(), EPrinter);
    EXPECT_TRUE(printer->Printing());
    // PageNumber is 1 right after BeginDoc and back to 0 once the job ends.
    EXPECT_EQ(printer->PageNumber(), 1);
    printer->EndDoc();
    EXPECT_EQ(printer->PageNumber(), 0);
    EXPECT_THROW(printer->EndDoc(), EPrinter);
}

TEST_P(PrinterContractTest, TurnsThePageOnlyForTheNextJob)
{
    const int portraitWidthPx = printer->PageWidth();
    printer->BeginDoc();
    printer->SetOrientation(poLandscape);
    EXPECT_EQ(printer->Orientation(), poLandscape);
    // The new orientation is reported at once, but the running job keeps its page width and device
    // size.
    EXPECT_EQ(printer->PageWidth(), portraitWidthPx);
    printer->NewPage();
    EXPECT_EQ(printer->Canvas().Backend().DeviceSize().cx, portraitWidthPx);
    printer->EndDoc();

    EXPECT_EQ(printer->Orientation(), poLandscape);
    // After the job, the page is turned: its height is the old portrait width.
    EXPECT_EQ(printer->PageHeight(), portraitWidthPx);
}

TEST_P(PrinterContractTest, StartsAfreshAfterAnAbortedJob)
{
    printer->BeginDoc();
    printer->Abort();
    ASSERT_TRUE(printer->Aborted());
    printer->BeginDoc();
    // A new job clears the aborted flag and starts again at page 1.
    EXPECT_FALSE(printer->Aborted());
    EXPECT_EQ(printer->PageNumber(), 1);
    printer->EndDoc();
}

INSTANTIATE_TEST_SUITE_P(Printers, PrinterContractTest, ::testing::Values(TPrinterKind::Pdf, TPrinterKind::Recording),
                         ::testing::PrintToStringParamName());

}  // namespace plat
