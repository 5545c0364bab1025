/*
 * Checks right-to-left canvas orientation by drawing the same picture twice: once plainly and once
 * mirrored against the image width. The mirrored picture is then compared with the plain one
 * flipped left to right. Render runs a drawing through either the image back end or a QPainter
 * back end on a fresh 48 x 32 white image, so each check covers both. Text is the exception,
 * because its place is mirrored but its glyphs are not. The orientation is part of the state
 * SaveDC keeps, clip rectangles read back in logical coordinates, and the viewport origin moves
 * the mirrored picture across the device.
 */
#include "CanvasFixture.h"

#include <QPainter>

#include <functional>
#include <string>

namespace plat {
namespace {

using Draw = std::function<void(TCanvas&)>;

constexpr int kWidthPx = 48;
constexpr int kHeightPx = 32;

// A picture drawn on a white image through the image or the painter back end, right to left
// when asked (mirrored against the image's width).
QImage Render(bool ThroughPainter, bool RightToLeft, const Draw& draw)
{
    QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto run = [&](TCanvas& canvas) {
        // The orientation is set before drawing, so every call is mirrored. Against the full
        // width, a pixel at x lands at 47 - x.
        if (RightToLeft)
            canvas.SetCanvasOrientation(coRightToLeft, kWidthPx);
        draw(canvas);
    };
    if (ThroughPainter) {
        // The painter and canvas end with this block, so the drawing is finished on the image
        // before it is returned.
        QPainter painter(&image);
        TCanvas canvas(MakePainterCanvasBackend(painter, {kWidthPx, kHeightPx}));
        run(canvas);
    } else {
        TCanvas canvas(MakeImageCanvasBackend(image));
        run(canvas);
    }
    return image;
}

void SolidBrushAndPen(TCanvas& canvas, TColor brush, TColor pen)
{
    // A solid brush makes fills visible; the pen colour is set separately.
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(brush);
    canvas.Pen().SetColor(pen);
}

TEST(CanvasOrientation, RightToLeftDrawsTheMirrorOfTheLeftToRightPicture)
{
    // A filled polygon's slanted edges and a wide pen's round ends may round some boundary
    // pixels the other way once mirrored.
    const struct {
        const char* name;
        Draw draw;
        // The number of pixels allowed to differ: 24 for the polygon, 8 for the wide pen and 0
        // everywhere else.
        int roundedEdgePx = 0;
    } Cases[] = {
        {"FillRect", [](TCanvas& c) { SolidBrushAndPen(c, clRed, clRed); c.FillRect(Rect(3, 4, 17, 20)); }},
        {"Rectangle", [](TCanvas& c) { SolidBrushAndPen(c, clYellow, clBlue); c.Rectangle(2, 2, 30, 12); }},
        {"Lines",
         [](TCanvas& c) {
             c.Pen().SetColor(clGreen);
             c.MoveTo(1, 1);
             c.LineTo(40, 25);
             c.LineTo(5, 30);
         }},
        {"Polygon", [](TCanvas& c) { SolidBrushAndPen(c, clNavy, clMaroon); c.Polygon({{4, 4}, {30, 8}, {10, 28}}); }, 24},
        {"Ellipse", [](TCanvas& c) { SolidBrushAndPen(c, clAqua, clBlack); c.Ellipse(5, 3, 25, 29); }},
        {"WidePen",
         [](TCanvas& c) {
             c.Pen().SetWidth(3);
             c.Pen().SetColor(clBlack);
             c.Polyline({{3, 3}, {20, 3}, {20, 20}});
         },
         8},
        {"FrameRect", [](TCanvas& c) { SolidBrushAndPen(c, clPurple, clPurple); c.FrameRect(Rect(0, 0, 20, 10)); }},
        {"Pixels", [](TCanvas& c) { c.SetPixels(0, 0, clRed); c.SetPixels(7, 3, clBlue); }},
        {"IntersectClipRect",
         [](TCanvas& c) {
             c.IntersectClipRect(Rect(0, 0, 10, 10));
             SolidBrushAndPen(c, clRed, clRed);
             c.FillRect(Rect(0, 0, 30, 30));
         }},
        {"Image",
         [](TCanvas& c) {
             QImage picture(6, 4, QImage::Format_RGB32);
             picture.fill(Qt::blue);
             picture.setPixel(0, 0, qRgb(255, 0, 0));
             c.DrawImage(Rect(2, 2, 8, 6), picture, Rect(0, 0, 6, 4));
         }},
    };
    for (const bool throughPainter : {false, true})
        for (const auto& c : Cases) {
            SCOPED_TRACE(std::string(c.name) + (throughPainter ? " through a painter" : " on an image"));
            const QImage leftToRight = Render(throughPainter, false, c.draw);
            const QImage rightToLeft = Render(throughPainter, true, c.draw);
            testing::SaveImageOnFailure keep(rightToLeft);
            const QImage expected = leftToRight.mirrored(true, false);
            int differentPx = 0;
            for (int y = 0; y < kHeightPx; ++y)
                for (int x = 0; x < kWidthPx; ++x)
                    differentPx += rightToLeft.pixel(x, y) != expected.pixel(x, y);
            EXPECT_LE(differentPx, c.roundedEdgePx);
        }
}

TEST(CanvasOrientation, TextTakesTheMirroredPlaceButKeepsItsGlyphs)
{
    const Draw write = [](TCanvas& c) {
        c.Brush().SetStyle(bsClear);
        c.Font().SetColor(clBlack);
        c.TextOut(4, 6, "Fg");
    };
    for (const bool throughPainter : {false, true}) {
        const QImage leftToRight = Render(throughPainter, false, write);
        const QImage rightToLeft = Render(throughPainter, true, write);
        const TRect ink = InkBounds(leftToRight);
        ASSERT_FALSE(ink.IsEmpty());
        // The text's box is [4, 4 + width): mirrored to [W - 4 - width, W - 4), read unmirrored.
        QImage canvas(kWidthPx, kHeightPx, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        TCanvas measure(MakeImageCanvasBackend(canvas));
        // Measured on a plain canvas with the same default font. For example, a width of 14 gives
        // 48 - 4 - 14 - 4 = 26 pixels of shift.
        const int shiftPx = kWidthPx - 4 - measure.TextWidth("Fg") - 4;
        const QImage expected = leftToRight.copy(ink.Left, ink.Top, ink.Width(), ink.Height());
        // The glyphs appear unflipped at the shifted place.
        EXPECT_EQ(rightToLeft.copy(ink.Left + shiftPx, ink.Top, ink.Width(), ink.Height()), expected);
        // The same ink width rules out any extra or flipped copy of the glyphs.
        EXPECT_EQ(InkBounds(rightToLeft).Width(), ink.Width());
    }
}

TEST(CanvasOrientation, SwitchesOffAndOnAndIsKeptBySaveDC)
{
    QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(MakeImageCanvasBackend(image));
    EXPECT_EQ(canvas.GetCanvasOrientation(), coLeftToRight);
    canvas.SetCanvasOrientation(coRightToLeft, kWidthPx);
    EXPECT_EQ(canvas.GetCanvasOrientation(), coRightToLeft);
    EXPECT_EQ(canvas.GetMirrorWidth(), kWidthPx);
    // The clip rectangle reads back in logical coordinates.
    canvas.IntersectClipRect(Rect(2, 0, 12, 10));
    EXPECT_EQ(canvas.GetClipRect(), Rect(2, 0, 12, 10));
    // Clears the clip so the pixel writes below are not cut off.
    canvas.SelectClipRgn(nullptr);

    const int saved = canvas.SaveDC();
    // Switching back to left to right takes a mirror width of 0.
    canvas.SetCanvasOrientation(coLeftToRight, 0);
    EXPECT_EQ(canvas.GetMirrorWidth(), 0);
    // Lands at device (0, 0), because mirroring is off here.
    canvas.SetPixels(0, 0, clRed);
    canvas.RestoreDC(saved);
    EXPECT_EQ(canvas.GetCanvasOrientation(), coRightToLeft);
    canvas.SetPixels(0, 0, clBlue);
    // GetPixels reads through the mirror, so logical (0, 0) gives the blue at device x 47 while
    // the red stays at device x 0.
    EXPECT_EQ(canvas.GetPixels(0, 0), clBlue);
    EXPECT_EQ(testing::PixelAt(image, 0, 0), clRed);
    EXPECT_EQ(testing::PixelAt(image, kWidthPx - 1, 0), clBlue);

    // The viewport origin places the mirrored picture on the device (a control's place in its
    // parent's picture): mirrored against 20 pixels, then moved 5 to the right.
    canvas.SetViewportOrg({5, 0});
    // Logical x 0 is mirrored against 20 to give 19, then moved 5 to the right to give 24.
    canvas.SetCanvasOrientation(coRightToLeft, 20);
    canvas.SetPixels(0, 1, clGreen);
    EXPECT_EQ(testing::PixelAt(image, 24, 1), clGreen);
}

TEST(CanvasOrientation, CopiesBetweenMirroredCanvasesKeepThePictureTheWayItWasDrawn)
{
    // Drawn right to left and copied into a canvas that mirrors too, the picture lands where the
    // same drawing and copy put it left to right, mirrored.
    auto render = [](bool RightToLeft) {
        QImage source(kWidthPx, kHeightPx, QImage::Format_RGB32);
        source.fill(Qt::white);
        QImage target(kWidthPx, kHeightPx, QImage::Format_RGB32);
        target.fill(Qt::white);
        TCanvas from(MakeImageCanvasBackend(source));
        TCanvas to(MakeImageCanvasBackend(target));
        if (RightToLeft) {
            from.SetCanvasOrientation(coRightToLeft, kWidthPx);
            to.SetCanvasOrientation(coRightToLeft, kWidthPx);
        }
        SolidBrushAndPen(from, clRed, clRed);
        from.FillRect(Rect(0, 0, 4, 10));
        from.Brush().SetColor(clBlue);
        from.FillRect(Rect(4, 0, 10, 10));
        // Copies the source's 10 x 10 corner to (20, 5)..(30, 15). With both canvases mirrored,
        // the result must equal the left-to-right result flipped.
        to.CopyRect(Rect(20, 5, 30, 15), from, Rect(0, 0, 10, 10));
        return target;
    };
    EXPECT_EQ(render(true), render(false).mirrored(true, false));
}

}  // namespace
}  // namespace plat
