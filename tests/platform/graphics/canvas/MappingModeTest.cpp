/*
 * Checks the canvas's MM_LOMETRIC mode, where a logical unit is a tenth of a millimetre and y
 * grows upwards, against MM_TEXT pixels. Points pass through LPtoDP and DPtoLP, while font
 * heights, text metrics and clip rectangles are read in logical units. The mode can be switched in
 * the middle of drawing or restored with RestoreDC. Tests run on a 600-dpi PDF printer back end,
 * on a 192 x 192 image at 96 pixels per inch through MetricCanvasTest, and on a recording canvas
 * that logs its calls while it draws. Expected pixels follow from 254 units making one inch here:
 * 127 units are 48 pixels and 381 units are 144.
 */
#include "CanvasFixture.h"

#include "platform/core/Exception.h"
#include "platform/core/MulDiv.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace plat {

// An image canvas reports 96 pixels per inch: 254 tenths of a millimetre are 96 pixels.
class MetricCanvasTest : public ImageCanvasTest {
protected:
    // 192 pixels are two inches, which is 508 units each way. The brush and font are black, so
    // shapes and text can be counted against the white fill.
    MetricCanvasTest() : ImageCanvasTest(192, 192)
    {
        canvas.SetMapMode(MM_LOMETRIC);
        canvas.Brush().SetColor(clBlack);
        canvas.Font().SetColor(clBlack);
        canvas.Font().SetName("Arial");
    }
};

TEST(CanvasMapMode, MapsPointsAndRectanglesBothWaysAtThePrintersResolution)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // At 600 dpi one inch, 254 units, is 600 device pixels.
    printer.setResolution(600);
    // A painter that never begins is enough for mapping coordinates, since this test draws
    // nothing.
    QPainter idle;
    TCanvas canvas(MakePrinterCanvasBackend(idle, printer));
    ASSERT_EQ(canvas.GetMapMode(), MM_TEXT);
    // In MM_TEXT the mapping leaves points as they are.
    EXPECT_EQ(canvas.LPtoDP(TPoint{254, -254}), (TPoint{254, -254}));

    // SetMapMode returns the mode it replaces.
    EXPECT_EQ(canvas.SetMapMode(MM_LOMETRIC), MM_TEXT);
    const struct {
        TPoint logical;
        TPoint device;
    } points[] = {{{0, 0}, {0, 0}}, {{254, -254}, {600, 600}}, {{-127, 127}, {-300, -300}}, {{2540, -50}, {6000, 118}}};
    // Device x is x * 600 / 254 and device y is -y * 600 / 254, so (2540, -50) gives 6000 and 50 *
    // 600 / 254 = 118.1 → 118. DPtoLP must give back each logical point exactly.
    for (const auto& c : points) {
        EXPECT_EQ(canvas.LPtoDP(c.logical), c.device) << c.logical.X << "," << c.logical.Y;
        EXPECT_EQ(canvas.DPtoLP(c.device), c.logical) << c.device.X << "," << c.device.Y;
    }
    // Corner by corner: a rectangle with its top above its bottom reads top-down in pixels.
    EXPECT_EQ(canvas.LPtoDP(Rect(0, 0, 254, -508)), Rect(0, 0, 600, 1200));
    EXPECT_EQ(canvas.DPtoLP(Rect(0, 0, 600, 1200)), Rect(0, 0, 254, -508));

    // The viewport origin is in device pixels, added after the mapping.
    canvas.SetViewportOrg({10, 20});
    // (254, -254) maps to (600, 600), and the origin adds (10, 20) to give (610, 620).
    EXPECT_EQ(canvas.LPtoDP(TPoint{254, -254}), (TPoint{610, 620}));
    EXPECT_EQ(canvas.DPtoLP(TPoint{610, 620}), (TPoint{254, -254}));
}

TEST(CanvasMapMode, PrinterPageIsItsSizeInTenthsOfAMillimetreBelowTheOrigin)
{
    const std::string pdf = testing::ArtifactPath("canvas-metric-page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setResolution(600);
    QPainter painter(&printer);
    TCanvas canvas(MakePrinterCanvasBackend(painter, printer));
    canvas.SetMapMode(MM_LOMETRIC);
    // paintRectPixels(600) is the printable area in printer pixels. The clip rectangle is that
    // area converted to units, with the height negated because the page lies below the origin.
    const QRect page = printer.pageLayout().paintRectPixels(600);
    EXPECT_EQ(canvas.GetClipRect(), Rect(0, 0, MulDiv(page.width(), 254, 600), -MulDiv(page.height(), 254, 600)));

    canvas.Pen().SetWidth(5);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(100, -100, 1100, -600);
    canvas.Font().SetName("Arial");
    // -35 units is a 3.5 mm character height; an orientation of 900 turns the second text a
    // quarter turn.
    canvas.Font().SetHeight(-35);
    canvas.TextOut(150, -150, "3.5 mm text, 0.5 mm frame");
    canvas.Font().SetOrientation(900);
    canvas.TextOut(1050, -550, "Up");
    // The PDF is written to the artifact path; the test only checks that the painter ends without
    // error.
    EXPECT_TRUE(painter.end());
}

TEST(CanvasMapMode, RefusesUnknownModesAndRestoresTheModeWithTheSavedState)
{
    QImage image(8, 8, QImage::Format_RGB32);
    TCanvas canvas(MakeImageCanvasBackend(image));
    // Modes 0 and 3 are refused with EInvalidArgument, and the canvas stays in MM_TEXT.
    EXPECT_THROW(canvas.SetMapMode(0), EInvalidArgument);
    EXPECT_THROW(canvas.SetMapMode(3), EInvalidArgument);
    EXPECT_EQ(canvas.GetMapMode(), MM_TEXT);

    // The map mode is part of the state that SaveDC keeps.
    const int saved = canvas.SaveDC();
    canvas.SetMapMode(MM_LOMETRIC);
    ASSERT_TRUE(canvas.RestoreDC(saved));
    EXPECT_EQ(canvas.GetMapMode(), MM_TEXT);
}

TEST_F(MetricCanvasTest, ShapesAndPicturesLandOnTheMappedPixels)
{
    // (127, -127) .. (381, -381) is 48 .. 144 pixels down and right of the corner.
    canvas.FillRect(Rect(127, -127, 381, -381));
    // The square is 96 x 96 pixels at 48..143, and nothing outside it turns black.
    EXPECT_EQ(Count(Rect(48, 48, 144, 144), clBlack), 96 * 96);
    EXPECT_EQ(CountWholeImage(clBlack), 96 * 96);

    image.fill(Qt::white);
    // A pen 8 tenths of a millimetre wide is 3 pixels; the outline stays inside like a
    // psInsideFrame pen so the edges can be counted.
    canvas.Pen().SetWidth(8);
    canvas.Pen().SetStyle(psInsideFrame);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(127, -127, 381, -381);
    // The pen is 8 * 96 / 254 = 3.02 → 3 pixels wide and lies inside the frame: columns 48 to 50
    // are black and 51 is white. On the bottom edge, row 143 is black and 144 is outside.
    EXPECT_EQ(At(48, 100), clBlack);
    EXPECT_EQ(At(50, 100), clBlack);
    EXPECT_EQ(At(51, 100), clWhite);
    EXPECT_EQ(At(100, 143), clBlack);
    EXPECT_EQ(At(100, 144), clWhite);

    image.fill(Qt::white);
    TBitmap red;
    red.SetSize(2, 2);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(Rect(0, 0, 2, 2));
    // A 2 x 2 bitmap stretched over the mapped rectangle fills the same 96 x 96 pixels and nothing
    // more.
    canvas.StretchDraw(Rect(127, -127, 381, -381), &red);
    EXPECT_EQ(Count(Rect(48, 48, 144, 144), clRed), 96 * 96);
    EXPECT_EQ(CountWholeImage(clRed), 96 * 96);
}

TEST_F(MetricCanvasTest, FontHeightsAndTextMetricsAreInLogicalUnits)
{
    // A height of -254 is a character height of one inch: 96 pixels here.
    canvas.Font().SetHeight(-254);
    const TSize metric = canvas.TextExtent("Wg");
    // The height value -254 is kept through the switch and is now read as pixels, so it is set to
    // -96 to get the same one-inch font.
    canvas.SetMapMode(MM_TEXT);
    EXPECT_EQ(canvas.Font().GetHeight(), -254);
    canvas.Font().SetHeight(-96);
    const TSize pixels = canvas.TextExtent("Wg");
    // The metric extent must equal the pixel extent scaled by 254 / 96.
    EXPECT_EQ(metric.cx, MulDiv(pixels.cx, 254, 96));
    EXPECT_EQ(metric.cy, MulDiv(pixels.cy, 254, 96));

    canvas.SetMapMode(MM_LOMETRIC);
    canvas.Font().SetHeight(-50);
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(127, -127, "Wg");
    // -50 units is about 19 pixels. The ink must start at or after (48, 48) and end within the
    // text height converted to pixels, plus one.
    const TRect ink = InkBounds(image);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.Left, 48);
    EXPECT_GE(ink.Top, 48);
    EXPECT_LE(ink.Bottom, 48 + MulDiv(canvas.TextHeight("Wg"), 96, 254) + 1);
    // TextOut leaves the pen position after the text, one logical text width to the right on the
    // same y.
    EXPECT_EQ(canvas.GetPenPos(), (TPoint{127 + canvas.TextWidth("Wg"), -127}));

    // Measured text needs room down the page, towards smaller y.
    TRect box = Rect(0, 0, 1000, 0);
    // With DT_CALCRECT the box grows down the page, so Bottom ends below Top, and the returned
    // height is the positive difference.
    const int height = canvas.DrawText("One\nTwo", box, DT_CALCRECT);
    EXPECT_EQ(box.Top - box.Bottom, height);
    EXPECT_NEAR(height, 2 * canvas.TextHeight("Wg"), 2);
    EXPECT_NEAR(box.Right, canvas.TextWidth("Two"), 3);
}

TEST_F(MetricCanvasTest, SwitchingModesInTheMiddleKeepsPenBrushFontAndPlaces)
{
    canvas.Pen().SetColor(clRed);
    canvas.Brush().SetColor(clBlue);
    canvas.Font().SetHeight(-35);
    // What the print code does: find the pixels of a logical rectangle, draw there in text
    // mode, and carry on in the metric mode.
    const TRect device = canvas.LPtoDP(Rect(127, -127, 254, -254));
    EXPECT_EQ(canvas.SetMapMode(MM_TEXT), MM_LOMETRIC);
    canvas.FillRect(device);
    EXPECT_EQ(canvas.SetMapMode(MM_LOMETRIC), MM_TEXT);
    canvas.Rectangle(254, -254, 381, -381);

    // The blue fill made in text mode covers 48 x 48 pixels. The red one-pixel outline of the
    // metric rectangle, spanning 96..144, runs along its left column and top row, and the inside
    // is blue.
    EXPECT_EQ(Count(Rect(48, 48, 96, 96), clBlue), 48 * 48);
    EXPECT_EQ(At(96, 120), clRed);
    EXPECT_EQ(At(120, 96), clRed);
    EXPECT_EQ(At(120, 120), clBlue);
    EXPECT_EQ(canvas.Pen().GetColor(), clRed);
    // The pen width is not rescaled by the mode switches.
    EXPECT_EQ(canvas.Pen().GetWidth(), 1);
    EXPECT_EQ(canvas.Font().GetHeight(), -35);
}

TEST(CanvasMapMode, RotatedTextLandsOnTheSamePixelsInBothModes)
{
    // Draws "Rotated" with its origin at device (60, 150) in the given mode and orientation, and
    // returns the image.
    auto draw = [](int mode, int orientation) {
        QImage image(192, 192, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(MakeImageCanvasBackend(image));
        canvas.Font().SetName("Arial");
        canvas.Font().SetColor(clBlack);
        canvas.Font().SetOrientation(orientation);
        canvas.Brush().SetStyle(bsClear);
        canvas.SetMapMode(mode);
        // Device (60, 150) and a 19-pixel character height in either mode.
        canvas.Font().SetHeight(mode == MM_TEXT ? -19 : -50);
        // DPtoLP gives the logical point for either mode, so both pictures start at the same
        // pixel. -50 units is 50 * 96 / 254 = 18.9, which rounds to 19 pixels.
        const TPoint at = canvas.DPtoLP(TPoint{60, 150});
        canvas.TextOut(at.X, at.Y, "Rotated");
        return image;
    };
    for (const int orientation : {0, 900}) {
        const QImage text = draw(MM_TEXT, orientation);
        const QImage metric = draw(MM_LOMETRIC, orientation);
        testing::SaveImageOnFailure keep(metric, "metric-text-" + std::to_string(orientation));
        // Both modes must ink exactly the same rectangle.
        EXPECT_EQ(InkBounds(metric), InkBounds(text)) << orientation;
        if (orientation == 900) {
            // Turned counter-clockwise about the top-left corner: the line runs up the page.
            const TRect ink = InkBounds(metric);
            // The turned line is more than twice as tall as it is wide. It ends no lower than row
            // 150 (151 is the exclusive bound) and starts no further left than x 60.
            EXPECT_GT(ink.Height(), 2 * ink.Width());
            EXPECT_LE(ink.Bottom, 151);
            EXPECT_GE(ink.Left, 60);
            metric.save(QString::fromStdString(testing::ArtifactPath("canvas-metric-rotated-text.png")));
        }
    }
}

TEST_F(MetricCanvasTest, ClipBoxIsInLogicalUnitsWithYUp)
{
    // The whole image reads as 508 units wide and -508 units down.
    EXPECT_EQ(canvas.GetClipRect(), Rect(0, 0, 508, -508));
    canvas.IntersectClipRect(Rect(0, 0, 254, -127));
    EXPECT_EQ(canvas.GetClipRect(), Rect(0, 0, 254, -127));
    canvas.FillRect(Rect(0, 0, 508, -508));
    // 254 x -127 units is 96 x 48 pixels at the top-left; the fill over the whole area blacks out
    // only the clipped part.
    EXPECT_EQ(Count(Rect(0, 0, 96, 48), clBlack), 96 * 48);
    EXPECT_EQ(CountWholeImage(clBlack), 96 * 48);
    image.save(QString::fromStdString(testing::ArtifactPath("canvas-metric-clip.png")));
}

TEST(CanvasMapMode, RecordingCanvasLogsLogicalCoordinatesAndModeSwitches)
{
    // A 96 x 96 pixel canvas that records each call as a string and also draws it.
    testing::TRecordingCanvas canvas(96, 96);
    canvas.Brush().SetColor(clBlack);
    canvas.SetMapMode(MM_LOMETRIC);
    canvas.Font().SetHeight(-35);
    canvas.FillRect(Rect(0, 0, 100, -100));
    canvas.TextOut(10, -20, "A");
    canvas.SetMapMode(MM_TEXT);
    canvas.FillRect(Rect(0, 0, 5, 5));

    const auto& calls = canvas.Calls();
    // Only the two mode switches and the three drawing calls are logged; the brush and font
    // setters are not. Each drawing entry adds state after its coordinates.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "SetMapMode(MM_LOMETRIC)");
    EXPECT_TRUE(calls[1].starts_with("FillRect(0,0,100,-100) ")) << calls[1];
    EXPECT_TRUE(calls[2].starts_with("TextOut(10,-20,\"A\") font=")) << calls[2];
    EXPECT_NE(calls[2].find(",height=-35,"), std::string::npos) << calls[2];
    EXPECT_EQ(calls[3], "SetMapMode(MM_TEXT)");
    EXPECT_TRUE(calls[4].starts_with("FillRect(0,0,5,5) ")) << calls[4];
    // And it draws what it logs.
    EXPECT_EQ(testing::CountPixels(canvas.Image(), Rect(0, 0, 38, 38), clBlack), 38 * 38);
}

}  // namespace plat
