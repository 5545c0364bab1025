/*
 * Checks the colour helpers and key-colour bitmap drawing on tiny bitmaps whose every pixel is
 * known. ColorToHex and HalveColor must treat a system colour as its RGB value, and ShadeColor is
 * checked grey level by grey level against a table. DrawBitmapTransparent must copy a glyph with
 * its key colour replaced, leave the glyph itself unchanged, and do nothing for an empty bitmap.
 */
#include "foundation/drawing/ColorRoutines.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "platform/graphics/Resources.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <gtest/gtest.h>

namespace skelda::foundation {
namespace {

TEST(ColorRoutines, HexHalfAndShade)
{
    EXPECT_EQ(ColorToHex(plat::RGB(0x12, 0xAB, 0xEF)), "12ABEF");
    EXPECT_EQ(ColorToHex(plat::clRed), "FF0000");
    // System colours must give the same result as their resolved RGB value, so the helper has to
    // go through ColorToRGB before formatting.
    EXPECT_EQ(ColorToHex(plat::clBtnFace), ColorToHex(plat::ColorToRGB(plat::clBtnFace)));
    // Each channel is halved with the remainder dropped: 255 gives 127, 128 gives 64 and 1 gives
    // 0.
    EXPECT_EQ(HalveColor(plat::RGB(255, 128, 1)), plat::RGB(127, 64, 0));
    EXPECT_EQ(HalveColor(plat::clHighlight), HalveColor(plat::ColorToRGB(plat::clHighlight)));

    const struct {
        int Channel, Percent, Expected;
    } cases[] = {
        {255, -20, 204}, {5, -10, 4}, {15, -10, 14}, {25, -10, 22}, {100, 0, 100},
        {100, -100, 0}, {200, 50, 255}, {200, -150, 0},
    };
    for (const auto& c : cases) {
        const plat::TColor shaded = ShadeColor(plat::RGB(c.Channel, c.Channel, c.Channel), c.Percent);
        EXPECT_EQ(shaded, plat::RGB(c.Expected, c.Expected, c.Expected)) << c.Channel << " " << c.Percent;
    }
}

// Reads through the canvas so the expectations compare TColor values.
plat::TColor PixelOf(plat::TBitmap& Bitmap, int X, int Y) { return Bitmap.Canvas().GetPixels(X, Y); }

TEST(TransparentBitmaps, KeyColourShowsTheBackground)
{
    plat::TBitmap glyph;
    glyph.SetSize(3, 2);
    glyph.Canvas().Brush().SetColor(plat::clRed);
    glyph.Canvas().FillRect(plat::Bounds(0, 0, 3, 2));
    glyph.Canvas().SetPixels(1, 0, plat::clBlue);
    glyph.Canvas().SetPixels(2, 1, plat::clYellow);

    plat::TBitmap target;
    target.SetSize(6, 4);
    target.Canvas().Brush().SetColor(plat::clWhite);
    target.Canvas().FillRect(plat::Bounds(0, 0, 6, 4));
    // Red is the glyph's bottom-left colour, and the table expects it to come out as the passed
    // lime, while blue and yellow keep their colour. The glyph lands with its top-left at (2, 1)
    // and covers 3 × 2 pixels; every other target pixel stays white.
    DrawBitmapTransparent(target.Canvas(), glyph, plat::clLime, plat::Rect(2, 1, 3, 2));

    const plat::TColor expected[4][6] = {
        {plat::clWhite, plat::clWhite, plat::clWhite, plat::clWhite, plat::clWhite, plat::clWhite},
        {plat::clWhite, plat::clWhite, plat::clLime, plat::clBlue, plat::clLime, plat::clWhite},
        {plat::clWhite, plat::clWhite, plat::clLime, plat::clLime, plat::clYellow, plat::clWhite},
        {plat::clWhite, plat::clWhite, plat::clWhite, plat::clWhite, plat::clWhite, plat::clWhite},
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(PixelOf(target, x, y), expected[y][x]) << x << "," << y;
    }
    // The glyph keeps its red pixel and its Transparent flag stays off: drawing with a key colour
    // alters neither the source's pixels nor its settings.
    EXPECT_EQ(PixelOf(glyph, 0, 0), plat::clRed);
    EXPECT_FALSE(glyph.GetTransparent());
}

TEST(TransparentBitmaps, EmptyBitmapAndMissingResource)
{
    plat::TBitmap target;
    target.SetSize(2, 2);
    target.Canvas().Brush().SetColor(plat::clWhite);
    target.Canvas().FillRect(plat::Bounds(0, 0, 2, 2));
    // An empty bitmap must draw nothing and raise nothing.
    DrawBitmapTransparent(target.Canvas(), plat::TBitmap(), plat::clLime, plat::Rect(0, 0, 2, 2));
    EXPECT_EQ(PixelOf(target, 0, 0), plat::clWhite);
    // A missing resource raises EResNotFound, and the check after it shows nothing was painted
    // before the throw.
    EXPECT_THROW(DrawResourceBitmapTransparent(target.Canvas(), plat::clLime, plat::Rect(0, 0, 2, 2), "NO_SUCH_GLYPH"),
                 plat::EResNotFound);
    EXPECT_EQ(PixelOf(target, 0, 0), plat::clWhite);
}

}  // namespace
}  // namespace skelda::foundation
