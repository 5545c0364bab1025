// Surfaces: canvases shared with GDI drawing, images, handles and the state a surface keeps.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include "platform/testing/TRecordingCanvas.h"

namespace plat::gdiplus {
namespace {

// ARGB and QRgb share one byte order, alpha high then red, green and blue, so the same number
// reads the same colour in both.
constexpr ARGB OpaqueBlue = 0xFF0000FF;
constexpr QRgb BlueRgb = 0xFF0000FF;
constexpr QRgb RedRgb = 0xFFFF0000;
constexpr QRgb WhiteRgb = 0xFFFFFFFF;

class SurfaceTest : public GdiplusSurfaceTest {};

TEST_F(SurfaceTest, GdiAndGdiplusDrawingInterleaveOnOneCanvas)
{
    // GDI fills with the canvas brush and GDI+ fills through graphics; both write to the one
    // surface.
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(Rect(0, 0, 20, 20));
    const OwnedBrush blue = SolidBrushOf(OpaqueBlue);
    ASSERT_EQ(GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias), Ok);
    ASSERT_EQ(GdipFillRectangle(graphics, blue.get(), 10, 10, 20, 20), Ok);
    // With the right and bottom edges left out, this fills 25 to 29, over the blue that reached
    // 29; (31, 31) lies past both fills.
    canvas.FillRect(Rect(25, 25, 30, 30));

    EXPECT_EQ(At(5, 5), RedRgb);
    EXPECT_EQ(At(15, 15), BlueRgb);
    EXPECT_EQ(At(27, 27), RedRgb);
    // The canvas draws aliased again after the antialiased call.
    EXPECT_EQ(At(29, 29), RedRgb);
    EXPECT_EQ(At(31, 31), WhiteRgb);
}

TEST_F(SurfaceTest, DrawingKeepsToTheCanvasClipAndOrigin)
{
    // Logical (0, 0) lands on device (10, 10), so the clip 0 to 20 covers device pixels 10 to 29
    // and the fill from -5 to 35 is cut to them.
    canvas.SetViewportOrg({10, 10});
    canvas.IntersectClipRect(Rect(0, 0, 20, 20));
    const OwnedBrush blue = SolidBrushOf(OpaqueBlue);
    ASSERT_EQ(GdipFillRectangle(graphics, blue.get(), -5, -5, 40, 40), Ok);

    EXPECT_EQ(At(9, 15), WhiteRgb);
    EXPECT_EQ(At(10, 10), BlueRgb);
    EXPECT_EQ(At(29, 29), BlueRgb);
    EXPECT_EQ(At(30, 15), WhiteRgb);
}

TEST_F(SurfaceTest, BrushesLieInWorldCoordinatesWhateverTheCanvasOrigin)
{
    // The gradient runs over world x 0 to 20, which the origin moves to device x 10 to 29, red at
    // the left end and blue at the right; the tolerance of 16 allows for the blend at the end
    // pixels.
    canvas.SetViewportOrg({10, 30});
    const GpRectF ramp{0, 0, 20, 10};
    GpBrush* gradient = nullptr;
    ASSERT_EQ(GdipCreateLineBrushFromRect(&ramp, 0xFFFF0000, OpaqueBlue, LinearGradientModeHorizontal, WrapModeTile, &gradient), Ok);
    const OwnedBrush owned(gradient);
    ASSERT_EQ(GdipFillRectangle(graphics, gradient, 0, 0, 20, 10), Ok);
    EXPECT_TRUE(Near(At(10, 35), RedRgb, 16));
    EXPECT_TRUE(Near(At(29, 35), BlueRgb, 16));
}

TEST(SurfaceRecordingTest, ARecordingCanvasLogsEachCallByItsName)
{
    // The recording canvas logs GDI+ calls by name and still draws them, so both its log and its
    // pixels can be checked.
    testing::TRecordingCanvas canvas(32, 32);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(canvas.Handle(), &graphics), Ok);
    const OwnedBrush blue = SolidBrushOf(OpaqueBlue);
    const OwnedPen pen = SolidPen(0xFF000000);
    GdipFillRectangle(graphics, blue.get(), 0, 0, 8, 8);
    GdipDrawLine(graphics, pen.get(), 0, 0, 8, 8);
    GdipDeleteGraphics(graphics);

    EXPECT_EQ(canvas.Calls(), (std::vector<std::string>{"GdipFillRectangle", "GdipDrawLine"}));
    // (4, 2) lies inside the fill but off the diagonal line, so it stays blue.
    EXPECT_EQ(canvas.Image().pixel(4, 2), BlueRgb);
}

TEST_F(SurfaceTest, WorldTransformMovesWhatIsDrawnAndClearIgnoresIt)
{
    GpMatrix* matrix = nullptr;
    ASSERT_EQ(GdipCreateMatrix(&matrix), Ok);
    // A translation of 30 to the right moves the fill from 0 to 10 onto 30 to 40, leaving (5, 5)
    // white.
    ASSERT_EQ(GdipTranslateMatrix(matrix, 30, 0, MatrixOrderAppend), Ok);
    ASSERT_EQ(GdipSetWorldTransform(graphics, matrix), Ok);
    GdipDeleteMatrix(matrix);
    const OwnedBrush blue = SolidBrushOf(OpaqueBlue);
    ASSERT_EQ(GdipFillRectangle(graphics, blue.get(), 0, 0, 10, 10), Ok);
    EXPECT_EQ(At(5, 5), WhiteRgb);
    EXPECT_EQ(At(35, 5), BlueRgb);

    // Clear paints the whole surface, corner to corner, whatever the world transform.
    ASSERT_EQ(GdipGraphicsClear(graphics, 0xFFFF0000), Ok);
    EXPECT_EQ(At(0, 0), RedRgb);
    EXPECT_EQ(At(63, 63), RedRgb);
}

TEST_F(SurfaceTest, ClipCombinationsFollowTheirModes)
{
    const OwnedBrush blue = SolidBrushOf(OpaqueBlue);
    ASSERT_EQ(GdipSetClipRect(graphics, 0, 0, 20, 20, CombineModeReplace), Ok);
    // Replace by 0 to 20, then intersect with 10 to 30, leaves 10 to 20: (5, 5) and (25, 25) fall
    // outside it.
    ASSERT_EQ(GdipSetClipRect(graphics, 10, 10, 20, 20, CombineModeIntersect), Ok);
    ASSERT_EQ(GdipFillRectangle(graphics, blue.get(), 0, 0, 64, 64), Ok);
    EXPECT_EQ(At(15, 15), BlueRgb);
    EXPECT_EQ(At(5, 5), WhiteRgb);
    EXPECT_EQ(At(25, 25), WhiteRgb);

    ASSERT_EQ(GdipResetClip(graphics), Ok);
    const OwnedPath circle = EmptyPath();
    // The ellipse has a bounding box from 40 to 60, a circle of radius 10 about (50, 50); (41, 41)
    // lies about 12.7 from the centre, outside the circle.
    ASSERT_EQ(GdipAddPathEllipse(circle.get(), 40, 40, 20, 20), Ok);
    GpRegion* region = nullptr;
    ASSERT_EQ(GdipCreateRegionPath(circle.get(), &region), Ok);
    ASSERT_EQ(GdipSetClipRegion(graphics, region, CombineModeReplace), Ok);
    GdipDeleteRegion(region);
    const OwnedBrush red = SolidBrushOf(0xFFFF0000);
    ASSERT_EQ(GdipFillRectangle(graphics, red.get(), 0, 0, 64, 64), Ok);
    EXPECT_EQ(At(50, 50), RedRgb);
    EXPECT_EQ(At(41, 41), WhiteRgb);
    // The red fill is clipped to the circle, so the blue drawn earlier at (15, 15) stays.
    EXPECT_EQ(At(15, 15), BlueRgb);
}

TEST(ImageSurfaceTest, DrawingIntoABitmapShowsInItsPixels)
{
    GpBitmap* bitmap = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromScan0(16, 8, 0, PixelFormat32bppARGB, nullptr, &bitmap), Ok);
    // Starting at 1 rather than 0 shows that the getter really writes the transparent 0.
    ARGB pixel = 1;
    ASSERT_EQ(GdipBitmapGetPixel(bitmap, 0, 0, &pixel), Ok);
    EXPECT_EQ(pixel, 0u) << "a new bitmap with alpha is transparent";

    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipGetImageGraphicsContext(bitmap, &graphics), Ok);
    const OwnedBrush brush = SolidBrushOf(0x80FF0000);
    ASSERT_EQ(GdipFillRectangle(graphics, brush.get(), 0, 0, 8, 8), Ok);
    GdipDeleteGraphics(graphics);

    ASSERT_EQ(GdipBitmapGetPixel(bitmap, 4, 4, &pixel), Ok);
    // Drawn onto a transparent bitmap the half-transparent red keeps an alpha of about 0x80;
    // rounding may shift it by 1.
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 0x80, 1);
    EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
    ASSERT_EQ(GdipBitmapGetPixel(bitmap, 12, 4, &pixel), Ok);
    EXPECT_EQ(pixel, 0u);
    // x runs 0 to 15 in a 16-wide bitmap, so 16 is out of range.
    EXPECT_EQ(GdipBitmapGetPixel(bitmap, 16, 0, &pixel), InvalidParameter);
    GdipDisposeImage(bitmap);
}

TEST(HandleTest, NilAndMismatchedHandlesAreRefusedWithoutDrawing)
{
    GpBrush* solid = nullptr;
    ASSERT_EQ(GdipCreateSolidFill(OpaqueBlue, &solid), Ok);
    HatchStyle style{};
    ARGB color = 0;
    std::int32_t count = 0;
    GpPath* nilPath = nullptr;
    // All calls run while the array is built, before any check: a null graphics, a solid brush
    // passed to hatch, path-gradient and texture calls, a null path and a null pen.
    const Status answers[] = {
        GdipFillRectangle(nullptr, solid, 0, 0, 1, 1),
        GdipGetHatchStyle(solid, &style),
        GdipGetPathGradientCenterColor(solid, &color),
        GdipGetPathGradientPointCount(solid, &count),
        GdipSetTextureWrapMode(solid, WrapModeClamp),
        GdipCreatePathGradientFromPath(nilPath, &solid),
        GdipDeletePen(nullptr),
        GdipSetSmoothingMode(nullptr, SmoothingModeAntiAlias),
    };
    for (const Status answer : answers)
        EXPECT_EQ(answer, InvalidParameter);
    GdipDeleteBrush(solid);
}

TEST(StateTest, SurfaceSettingsReadBackAndRefuseValuesOutOfRange)
{
    testing::TRecordingCanvas canvas(8, 8);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(canvas.Handle(), &graphics), Ok);
    int mode = 0;
    ASSERT_EQ(GdipSetSmoothingMode(graphics, SmoothingModeHighQuality), Ok);
    ASSERT_EQ(GdipGetSmoothingMode(graphics, &mode), Ok);
    EXPECT_EQ(mode, SmoothingModeHighQuality);
    // SmoothingModeInvalid and 6 are both refused: only the defined modes are accepted.
    EXPECT_EQ(GdipSetSmoothingMode(graphics, SmoothingModeInvalid), InvalidParameter);
    EXPECT_EQ(GdipSetSmoothingMode(graphics, 6), InvalidParameter);
    TextRenderingHint hint{};
    ASSERT_EQ(GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAlias), Ok);
    ASSERT_EQ(GdipGetTextRenderingHint(graphics, &hint), Ok);
    EXPECT_EQ(hint, TextRenderingHintAntiAlias);
    HDC dc = nullptr;
    // The DC handed out is the canvas's own handle, and it must be given back with ReleaseDC.
    ASSERT_EQ(GdipGetDC(graphics, &dc), Ok);
    EXPECT_EQ(dc, canvas.Handle());
    EXPECT_EQ(GdipReleaseDC(graphics, dc), Ok);
    GdipDeleteGraphics(graphics);
}

TEST(MatrixTest, RotateAtAppendedTakesAPointRoundTheCentre)
{
    GpMatrix* matrix = nullptr;
    ASSERT_EQ(GdipCreateMatrix(&matrix), Ok);
    // Move (10, 10) to the origin, turn 90 degrees, move back: (20, 10) goes to (10, 0), then (0,
    // 10), then (10, 20).
    ASSERT_EQ(GdipTranslateMatrix(matrix, -10, -10, MatrixOrderAppend), Ok);
    ASSERT_EQ(GdipRotateMatrix(matrix, 90, MatrixOrderAppend), Ok);
    ASSERT_EQ(GdipTranslateMatrix(matrix, 10, 10, MatrixOrderAppend), Ok);
    GpPointF point{20, 10};
    ASSERT_EQ(GdipTransformMatrixPoints(matrix, &point, 1), Ok);
    EXPECT_NEAR(point.X, 10, 1e-4);
    EXPECT_NEAR(point.Y, 20, 1e-4);

    // Prepending applies the new operation first.
    ASSERT_EQ(GdipSetMatrixElements(matrix, 1, 0, 0, 1, 0, 0), Ok);
    ASSERT_EQ(GdipScaleMatrix(matrix, 2, 2, MatrixOrderAppend), Ok);
    // Prepended, the move comes before the scale: (0, 0) goes to (5, 0) and then (10, 0).
    ASSERT_EQ(GdipTranslateMatrix(matrix, 5, 0, MatrixOrderPrepend), Ok);
    GpPointF origin{0, 0};
    ASSERT_EQ(GdipTransformMatrixPoints(matrix, &origin, 1), Ok);
    EXPECT_NEAR(origin.X, 10, 1e-4);

    ASSERT_EQ(GdipSetMatrixElements(matrix, 0, 0, 0, 0, 0, 0), Ok);
    // A matrix of all zeros has no inverse, so inverting it is refused.
    EXPECT_EQ(GdipInvertMatrix(matrix), InvalidParameter);
    GdipDeleteMatrix(matrix);
}

}  // namespace
}  // namespace plat::gdiplus
