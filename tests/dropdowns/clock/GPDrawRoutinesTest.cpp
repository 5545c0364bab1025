// The clock's GDI+ routines on a recording canvas: text measured and drawn, rounded and plain
// rectangle paths, pictures from their decoded pixels, and the ellipse hit test.

#include "dropdowns/clock/GPDrawRoutines.h"
#include "foundation/TGDIPPicture.h"
#include "foundation/TGPBrush.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPGraphicsPath.h"
#include "foundation/TGPPen.h"
#include "platform/core/TStream.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/dropdowns/clock/PixelColors.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace skelda::dropdowns::testing {
namespace {

using foundation::TGPGraphics;
using foundation::TGPRectF;
using plat::testing::CountPixels;
using plat::testing::PixelAt;

// Opaque red in ARGB order, alpha in the top byte, for GDI+ brushes and pens. The pixel probes
// compare against kRed, whose TColor order puts blue high.
constexpr foundation::ARGB kRedARGB = 0xFFFF0000;

class GPDrawRoutinesTest : public ::testing::Test {
protected:
    // The graphics wraps the canvas handle, so GDI+ drawing lands in canvas.Image() and its calls
    // are recorded in canvas.Calls().
    GPDrawRoutinesTest() : canvas(200, 120), graphics(canvas.Handle()) {}

    // Counts recorded calls whose name equals Name exactly, e.g. how many times "GdipDrawString"
    // ran.
    int GdiplusCalls(const std::string& Name) const
    {
        return static_cast<int>(std::count(canvas.Calls().begin(), canvas.Calls().end(), Name));
    }
    // Area's pixel count minus its white pixels; 0 means every pixel in Area is still white.
    int Painted(const plat::TRect& Area) const
    {
        return Area.Width() * Area.Height() - CountPixels(canvas.Image(), Area, kWhite);
    }

    plat::testing::TRecordingCanvas canvas;
    TGPGraphics graphics;
};

// --- Text -------------------------------------------------------------------------------------

class GPTextTest : public GPDrawRoutinesTest {
protected:
    // A 20-point bold red font, large enough that the red pixel counts and minimum sizes asserted
    // below are reached.
    GPTextTest()
    {
        font.SetName("Liberation Sans");
        font.SetSize(20);
        font.SetStyle(plat::TFontStyles{plat::fsBold});
        font.SetColor(kRed);
    }

    // Defaults to left alignment, drawing, enabled text and anti-aliasing. It always lays out in
    // the fixture's layout box and returns the box the text occupies.
    plat::TRect Text(const std::string& Value, int Alignment = 0, bool Draw = true, bool Enabled = true,
                     TGPTextMode Mode = gtmAntiAlias)
    {
        return DrawGPText(&canvas, &graphics, Alignment, Mode, Draw, Enabled, font, Value, layout);
    }

    plat::TFont font;
    // A 200 x 40 box at the origin; the text tests probe this strip for red.
    TGPRectF layout{0, 0, 200, 40};
};

// With Draw false, the box is returned and no call is recorded. Drawing then returns the same box,
// makes one GdipDrawString, and leaves everything right of and below that box white.
TEST_F(GPTextTest, MeasuringDrawsNothingAndDrawingStaysInTheMeasuredBox)
{
    const plat::TRect measured = Text("Clock", 0, false);
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{});
    EXPECT_GT(measured.Width(), 40);
    EXPECT_GT(measured.Height(), 15);

    EXPECT_EQ(Text("Clock"), measured);
    EXPECT_EQ(GdiplusCalls("GdipDrawString"), 1);
    EXPECT_GT(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 40), kRed), 20);
    EXPECT_EQ(Painted(plat::Rect(measured.Right, 0, 200, 120)), 0);
    EXPECT_EQ(Painted(plat::Rect(0, measured.Bottom, 200, 120)), 0);
}

TEST_F(GPTextTest, AlignmentPlacesTheTextInTheLayoutRectangle)
{
    const int width = Text("Clock", 0, false).Width();
    const struct {
        int Alignment;
        int Left;
    } cases[] = {{0, 0}, {1, 200 - width}, {2, (200 - width) / 2}};
    for (const auto& c : cases)
        EXPECT_NEAR(Text("Clock", c.Alignment, false).Left, c.Left, 1) << c.Alignment;
}

TEST_F(GPTextTest, DisabledTextIsGrey)
{
    for (const TGPTextMode mode : {gtmAntiAlias, gtmCanvas}) {
        // Clears the canvas to white each round, so pixels from the anti-aliased pass are not
        // counted for the canvas pass.
        canvas.Brush().SetColor(kWhite);
        canvas.FillRect(plat::Rect(0, 0, 200, 120));
        Text("Clock", 0, true, false, mode);
        EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 40), kRed), 0) << mode;
        EXPECT_GT(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 40), 0x808080), 20) << mode;
    }
}

TEST_F(GPTextTest, AnAmpersandUnderlinesTheNextCharacterInsteadOfShowingItself)
{
    // The ampersand adds no width, so it is not drawn as a character.
    EXPECT_EQ(Text("&Clock", 0, false).Width(), Text("Clock", 0, false).Width());
}

TEST_F(GPTextTest, AFamilyThatDoesNotExistDrawsInArial)
{
    // An unknown family measures exactly like Arial.
    font.SetName("No Such Family");
    const plat::TRect fallback = Text("Clock", 0, false);
    font.SetName("Arial");
    EXPECT_EQ(fallback, Text("Clock", 0, false));
}

TEST_F(GPTextTest, CanvasModeMeasuresAndDrawsOneLineOnTheCanvas)
{
    font.SetSize(10);
    font.SetStyle(plat::TFontStyles{});
    // Centred in canvas mode with a regular 10-point font: one DrawText on the canvas and no GDI+
    // string. The box matches the canvas's own one-line extent of the text.
    const plat::TRect measured = Text("AM PM", 2, true, true, gtmCanvas);
    EXPECT_EQ(GdiplusCalls("GdipDrawString"), 0);
    EXPECT_EQ(canvas.CallsOf("DrawText").size(), 1u);
    // One line: as high as one line of the font, as wide as both words.
    EXPECT_EQ(measured.Height(), canvas.TextHeight("AM PM"));
    EXPECT_EQ(measured.Width(), canvas.TextWidth("AM PM"));
    EXPECT_GT(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 40), kRed), 0);
}

TEST_F(GPTextTest, WithoutACanvasGdiplusMeasuresAndDraws)
{
    // With no canvas, canvas mode still draws through GDI+ and measures the same as the
    // anti-aliased default.
    const plat::TRect measured =
        DrawGPText(nullptr, &graphics, 0, gtmCanvas, true, true, font, "Clock", layout);
    EXPECT_EQ(measured, Text("Clock", 0, false));
    EXPECT_EQ(GdiplusCalls("GdipDrawString"), 1);
}

TEST_F(GPTextTest, NoTextOrNoSurfaceDrawsNothing)
{
    EXPECT_EQ(Text(""), plat::TRect{});
    // Both an empty string and a call with neither canvas nor graphics return an empty rectangle
    // and record nothing.
    EXPECT_EQ(DrawGPText(nullptr, nullptr, 0, gtmAntiAlias, true, true, font, "Clock", layout), plat::TRect{});
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{});
}

TEST_F(GPTextTest, ASurfaceIsMadeOnTheCanvasWhenNoneIsGiven)
{
    // With only the canvas given, a GDI+ surface is made on it and the string still reaches the
    // canvas in red.
    DrawGPText(&canvas, nullptr, 0, gtmAntiAlias, true, true, font, "Clock", layout);
    EXPECT_EQ(GdiplusCalls("GdipDrawString"), 1);
    EXPECT_GT(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 40), kRed), 20);
}

// --- Rectangles -------------------------------------------------------------------------------

TEST_F(GPDrawRoutinesTest, RoundRectangleFillCutsItsCornersAlongQuarterCircles)
{
    // The shape at (10, 10), 60 x 40, radius 10, covers pixels 10..69 by 10..49. The four corner
    // pixels fall outside the quarter circles. Edge middles, points three pixels in from the
    // corners and the centre are filled. Columns 9 and 70 are just outside.
    FillGPRoundRect(graphics, foundation::TGPSolidBrush(kRedARGB), 10, 10, 60, 40, 10);
    const struct {
        int X, Y;
        bool Filled;
    } pixels[] = {
        {10, 10, false}, {69, 10, false}, {69, 49, false}, {10, 49, false},  // corners
        {40, 10, true},  {10, 30, true},  {69, 30, true},  {40, 49, true},   // edge middles
        {13, 13, true},  {66, 46, true},  {40, 30, true},  {9, 30, false},  {70, 30, false},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelAt(canvas.Image(), p.X, p.Y) == kRed, p.Filled) << p.X << "," << p.Y;
}

TEST_F(GPDrawRoutinesTest, RoundRectangleOutlineFollowsTheSameFigure)
{
    DrawGPRoundRect(graphics, foundation::TGPPen(kRedARGB), 10, 10, 60, 40, 10);
    EXPECT_EQ(PixelAt(canvas.Image(), 40, 10), kRed);
    EXPECT_EQ(PixelAt(canvas.Image(), 70, 30), kRed);
    // The outline leaves the interior (40, 30) and the cut corner (10, 10) white.
    EXPECT_EQ(PixelAt(canvas.Image(), 40, 30), kWhite);
    EXPECT_EQ(PixelAt(canvas.Image(), 10, 10), kWhite);
}

TEST_F(GPDrawRoutinesTest, PathsOfRectanglesCoverExactlyTheirPixels)
{
    const foundation::TGPSolidBrush red(kRedARGB);
    // A 30 x 15 path at (10, 20) must fill Rect(10, 20, 40, 35) exactly. The overall count of 2 *
    // 450 red pixels shows that neither path spills over.
    graphics.FillPath(red, *CreateGPRectPath(10, 20, 30, 15));
    // A round rectangle without a radius is the plain rectangle.
    graphics.FillPath(red, *CreateGPRoundRectPath(100, 20, 30, 15, 0));
    for (const plat::TRect& r : {plat::Rect(10, 20, 40, 35), plat::Rect(100, 20, 130, 35)})
        EXPECT_EQ(CountPixels(canvas.Image(), r, kRed), 30 * 15) << r.Left;
    EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 120), kRed), 2 * 30 * 15);
}

// --- Pictures ---------------------------------------------------------------------------------

// A 10 x 10 green bitmap whose top-left pixel is magenta.
std::unique_ptr<plat::TBitmap> KeyedBitmap()
{
    auto bitmap = std::make_unique<plat::TBitmap>();
    bitmap->SetSize(10, 10);
    bitmap->Canvas().Brush().SetColor(kGreen);
    bitmap->Canvas().FillRect(plat::Rect(0, 0, 10, 10));
    // The top-left magenta pixel is the colour a transparent draw leaves out.
    bitmap->Canvas().SetPixels(0, 0, kMagenta);
    return bitmap;
}

std::unique_ptr<foundation::TGDIPPicture> PictureOfBytes(const QByteArray& Bytes)
{
    plat::TMemoryStream stream;
    stream.Write(Bytes.constData(), Bytes.size());
    // Rewinds to the start so LoadFromStream reads the bytes just written.
    stream.SetPosition(0);
    auto picture = std::make_unique<foundation::TGDIPPicture>();
    picture->LoadFromStream(stream);
    return picture;
}

TEST_F(GPDrawRoutinesTest, ATransparentBitmapLeavesOutTheColourOfItsTopLeftPixel)
{
    const std::unique_ptr<plat::TBitmap> bitmap = KeyedBitmap();
    const struct {
        bool Stretch;
        plat::TRect Green;
        plat::TRect Keyed;
    } cases[] = {
        {true, plat::Rect(20, 0, 100, 100), plat::Rect(0, 0, 5, 5)},
        {false, plat::Rect(1, 1, 10, 10), plat::Rect(0, 0, 1, 1)},
    };
    for (const auto& c : cases) {
        // Clears to white each case, so a keyed pixel shows as white rather than as what the
        // previous case drew.
        canvas.Brush().SetColor(kWhite);
        canvas.FillRect(plat::Rect(0, 0, 200, 120));
        EXPECT_TRUE(DrawGPGraphic(&graphics, &canvas, plat::Rect(0, 0, 100, 100), true, c.Stretch, bitmap.get()));
        EXPECT_EQ(CountPixels(canvas.Image(), c.Green, kGreen), c.Green.Width() * c.Green.Height()) << c.Stretch;
        EXPECT_EQ(CountPixels(canvas.Image(), c.Keyed, kWhite), c.Keyed.Width() * c.Keyed.Height()) << c.Stretch;
        EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(0, 0, 200, 120), kMagenta), 0);
    }
    // Checked after the unstretched case: nothing lies outside the bitmap's own 10 x 10.
    EXPECT_EQ(Painted(plat::Rect(10, 10, 200, 120)), 0) << "at its own size, nothing is stretched";
}

TEST_F(GPDrawRoutinesTest, OpaqueAndPngPicturesDrawAtTheirOwnSizeWithTheirOwnColours)
{
    // The PNG has the same layout as the keyed bitmap: green with a magenta top-left pixel.
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(QColor(0, 255, 0));
    image.setPixel(0, 0, qRgb(255, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const auto pngPicture = PictureOfBytes(png);

    // The PNG is drawn with transparency asked for and the bitmap without it. Both show magenta at
    // their own top-left pixel and 99 green pixels in 10 x 10, and nothing is painted below row
    // 10.
    EXPECT_TRUE(DrawGPGraphic(&graphics, &canvas, plat::Rect(0, 0, 100, 100), true, true, pngPicture.get()));
    const std::unique_ptr<plat::TBitmap> bitmap = KeyedBitmap();
    EXPECT_TRUE(DrawGPGraphic(&graphics, &canvas, plat::Rect(50, 0, 150, 100), false, true, bitmap.get()));

    for (const int left : {0, 50}) {
        EXPECT_EQ(PixelAt(canvas.Image(), left, 0), kMagenta) << left;
        EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(left, 0, left + 10, 10), kGreen), 99) << left;
    }
    EXPECT_EQ(Painted(plat::Rect(0, 10, 200, 120)), 0);
}

TEST_F(GPDrawRoutinesTest, APictureThatDoesNotDecodeDrawsNothing)
{
    // Undecodable bytes, a default picture, a null graphic, a null graphics or a null canvas each
    // return false, and none of them records a call.
    const auto junk = PictureOfBytes(QByteArray("no picture at all"));
    const foundation::TGDIPPicture empty;
    const std::unique_ptr<plat::TBitmap> bitmap = KeyedBitmap();
    EXPECT_FALSE(DrawGPGraphic(&graphics, &canvas, plat::Rect(0, 0, 100, 100), true, true, junk.get()));
    EXPECT_FALSE(DrawGPGraphic(&graphics, &canvas, plat::Rect(0, 0, 100, 100), true, true, &empty));
    EXPECT_FALSE(DrawGPGraphic(&graphics, &canvas, plat::Rect(0, 0, 100, 100), true, true, nullptr));
    EXPECT_FALSE(DrawGPGraphic(nullptr, &canvas, plat::Rect(0, 0, 100, 100), true, true, bitmap.get()));
    EXPECT_FALSE(DrawGPGraphic(&graphics, nullptr, plat::Rect(0, 0, 100, 100), true, true, bitmap.get()));
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{});
}

// --- Ellipse hit test -------------------------------------------------------------------------

TEST(PointInEllipseTest, ThePixelCentreDecides)
{
    // The pixel's centre must lie in the ellipse. In Rect(0, 0, 10, 10) the centre is (5, 5) with
    // radius 5. Pixel (1, 1) has its centre at (1.5, 1.5): 0.49 + 0.49 = 0.98, so it is inside.
    // Pixel (1, 0) has its centre at (1.5, 0.5): 0.49 + 0.81 = 1.3, so it is outside. Right and
    // bottom are exclusive, so (10, 5) is outside.
    const struct {
        int X, Y;
        plat::TRect R;
        bool Inside;
    } cases[] = {
        {5, 5, plat::Rect(0, 0, 10, 10), true},
        {0, 5, plat::Rect(0, 0, 10, 10), true},
        {9, 5, plat::Rect(0, 0, 10, 10), true},
        {10, 5, plat::Rect(0, 0, 10, 10), false},
        {-1, 5, plat::Rect(0, 0, 10, 10), false},
        {5, 9, plat::Rect(0, 0, 10, 10), true},
        {5, 10, plat::Rect(0, 0, 10, 10), false},
        {1, 1, plat::Rect(0, 0, 10, 10), true},
        {1, 0, plat::Rect(0, 0, 10, 10), false},
        {0, 0, plat::Rect(0, 0, 10, 10), false},
        {19, 5, plat::Rect(0, 0, 20, 10), true},
        {2, 1, plat::Rect(0, 0, 20, 10), false},
        {10, 0, plat::Rect(0, 0, 20, 10), true},
        {10, 0, plat::Rect(0, 0, 10, 20), false},
        // A clock's dial: its corners lie outside, its centre and rim inside.
        {90, 90, plat::Rect(10, 10, 170, 170), true},
        {15, 15, plat::Rect(10, 10, 170, 170), false},
        {169, 90, plat::Rect(10, 10, 170, 170), true},
        {170, 90, plat::Rect(10, 10, 170, 170), false},
        // Empty rectangles hold no pixel.
        {5, 5, plat::Rect(5, 5, 5, 10), false},
        {5, 5, plat::Rect(10, 10, 0, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInEllipse({c.X, c.Y}, c.R.Left, c.R.Top, c.R.Right, c.R.Bottom), c.Inside)
            << c.X << "," << c.Y << " in " << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
}

}  // namespace
}  // namespace skelda::dropdowns::testing
