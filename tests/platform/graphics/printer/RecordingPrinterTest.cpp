#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingPrinter.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plat::testing {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

}  // namespace

TEST(RecordingPrinter, LogsTheJobAndEachPagesCalls)
{
    TRecordingPrinter printer;
    // A title set before BeginDoc names that job; one set while the job runs is used only by the
    // next BeginDoc, as the second log shows.
    printer.SetTitle("Log book");
    printer.BeginDoc();
    printer.SetTitle("Next job");
    printer.Canvas().Brush().SetColor(clRed);
    printer.Canvas().FillRect(Rect(0, 0, 10, 10));
    printer.NewPage();
    printer.Canvas().FillRect(Rect(20, 20, 30, 30));
    // Two pages: the one BeginDoc opens and the one NewPage opens.
    EXPECT_THAT(printer.Pages(), SizeIs(2));
    printer.EndDoc();

    EXPECT_THAT(printer.Events(), ElementsAre("BeginDoc(Log book)", "NewPage", "EndDoc"));
    EXPECT_EQ(printer.JobTitle(), "Log book");
    // The brush chosen on the first page still holds on the second, as on a device.
    EXPECT_THAT(printer.Pages(), ElementsAre(ElementsAre("FillRect(0,0,10,10) brush=$0000FF"),
                                             ElementsAre("FillRect(20,20,30,30) brush=$0000FF")));
    // PageImage holds only the last page: (25,25) lies in its rectangle, while (5,5) lay in the
    // first page's rectangle and is white here.
    const QImage& lastPage = printer.PageImage();
    EXPECT_EQ(PixelAt(lastPage, 25, 25), clRed);
    EXPECT_EQ(PixelAt(lastPage, 5, 5), clWhite);

    // A new job clears the log and the pages; after Abort the job holds one page with no calls.
    printer.BeginDoc();
    printer.Abort();
    EXPECT_THAT(printer.Events(), ElementsAre("BeginDoc(Next job)", "Abort"));
    EXPECT_THAT(printer.Pages(), ElementsAre(IsEmpty()));
}

TEST(RecordingPrinter, DrawsOnPagesOfTheGivenSizeAndResolution)
{
    TRecordingPrinter printer(1000, 1400, 254);
    EXPECT_EQ(printer.XDpi(), 254);
    EXPECT_EQ(printer.OrientationAngle(), 270);
    // Landscape swaps the width and height given to the constructor.
    printer.SetOrientation(poLandscape);
    EXPECT_EQ(printer.PageWidth(), 1400);
    EXPECT_EQ(printer.PageHeight(), 1000);

    printer.BeginDoc();
    TCanvas& canvas = printer.Canvas();
    EXPECT_EQ(canvas.Backend().DeviceSize(), (TSize{1400, 1000}));
    // The y sign flips in this mapping, so logical -50 becomes device 50.
    canvas.SetMapMode(MM_LOMETRIC);
    // At 254 dots per inch a tenth of a millimetre is one pixel.
    EXPECT_EQ(canvas.LPtoDP(TPoint{100, -50}), (TPoint{100, 50}));
    printer.EndDoc();
    EXPECT_EQ(printer.PageImage().size(), QSize(1400, 1000));

    printer.SetOrientationAngle(90);
    EXPECT_EQ(printer.OrientationAngle(), 90);
}

TEST(RecordingPrinter, DefaultsToA4At300DotsPerInch)
{
    // A4 is 210 by 297 mm, which at 300 dpi rounds to 2480 by 3508 pixels; no image exists before
    // any job.
    const TRecordingPrinter printer;
    EXPECT_EQ(printer.PageWidth(), 2480);
    EXPECT_EQ(printer.PageHeight(), 3508);
    EXPECT_EQ(printer.YDpi(), 300);
    EXPECT_TRUE(printer.PageImage().isNull());
}

TEST(RecordingPrinter, StandsInForTheProgramsPrinterWhileInScope)
{
    TPrinter* before = &Printer();
    {
        // While scoped lives, Printer() returns its recording printer; leaving the block restores
        // the earlier one.
        ScopedRecordingPrinter scoped;
        EXPECT_EQ(&Printer(), &scoped.Printer());
        Printer().BeginDoc();
        Printer().EndDoc();
        EXPECT_THAT(scoped.Printer().Events(), SizeIs(2));
    }
    EXPECT_EQ(&Printer(), before);
}

}  // namespace plat::testing
