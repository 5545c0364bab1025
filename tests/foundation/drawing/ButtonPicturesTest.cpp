/*
 * Tests for painting button faces and deriving glyph pictures. The gradient band colour is checked
 * first on its own, then through DrawButtonGradient, whose FillRect calls and pixels a recording
 * canvas captures. DrawButtonFill is checked as a plain face and as a gradient. MakeDisabledGlyph,
 * DisabledGrey and MakeGlyphShade are checked pixel by pixel on small bitmaps.
 */
#include "foundation/drawing/ButtonGradient.h"
#include "foundation/drawing/GlyphPictures.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

// Builds the text that TRecordingCanvas records for one FillRect, so a list of expected fills can
// be compared directly with CallsOf("FillRect").
std::string Fill(int Left, int Top, int Right, int Bottom, plat::TColor Color)
{
    return "FillRect(" + std::to_string(Left) + "," + std::to_string(Top) + "," + std::to_string(Right) + "," +
           std::to_string(Bottom) + ") brush=" + plat::RecordedColor(Color);
}

TEST(ButtonGradient, BandColoursRoundHalvesToEven)
{
    // A red rise of 8 over 16 bands is half a step per band: the halves go to the even value.
    const int expected[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8};
    // A step of half a unit gives band 1 a value of 0.5, which rounds to 0. Band 3 gives 1.5,
    // which rounds to 2, and band 5 gives 2.5, which also rounds to 2. Only the red part changes,
    // so green and blue stay at 10 and 200.
    for (int band = 0; band < 16; ++band)
        EXPECT_EQ(ButtonGradientBandColor(plat::RGB(0, 10, 200), plat::RGB(8, 10, 200), band, 16),
                  plat::RGB(expected[band], 10, 200))
            << "band " << band;
    // A step count of zero is treated as one, so band 0 gets the start colour and nothing divides
    // by zero.
    EXPECT_EQ(ButtonGradientBandColor(plat::RGB(40, 0, 0), plat::RGB(0, 0, 0), 0, 0), plat::RGB(40, 0, 0))
        << "no steps counts as one";
}

TEST(ButtonGradient, BandsReachOnePixelIntoTheNextAndTheBorderGoesRoundAll)
{
    plat::testing::TRecordingCanvas canvas(40, 40);
    DrawButtonGradient(canvas, plat::RGB(0, 0, 0), plat::RGB(0, 0, 240), false, plat::Rect(2, 4, 12, 13), 3,
                       plat::clRed);
    // 9 rows in 3 bands: rows 4-6, 7-9 and 10-12, each painted one row further.
    EXPECT_EQ(canvas.CallsOf("FillRect"), (std::vector<std::string>{
                                              Fill(2, 4, 12, 8, plat::RGB(0, 0, 0)),
                                              Fill(2, 7, 12, 11, plat::RGB(0, 0, 80)),
                                              Fill(2, 10, 12, 13, plat::RGB(0, 0, 160)),
                                          }));
    // The red border covers the whole rectangle, including its last row and column: (11,12) is the
    // bottom-right pixel of Rect(2,4,12,13).
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 2, 4), plat::clRed);
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 11, 12), plat::clRed);
    // Row 7 is drawn both by the first band's extra row and by the second band. Because bands are
    // painted in order, the later band's colour, 80, is the one that stays.
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 5, 7), plat::RGB(0, 0, 80));

    canvas.ClearCalls();
    // The last flag makes the gradient horizontal. With zero steps and a clNone border, this
    // becomes a single fill of the start colour and no Rectangle call.
    DrawButtonGradient(canvas, plat::clWhite, plat::clBlack, true, plat::Rect(0, 0, 4, 2), 0, plat::clNone);
    EXPECT_EQ(canvas.CallsOf("FillRect"), std::vector<std::string>{Fill(0, 0, 4, 2, plat::clWhite)})
        << "horizontal, no steps: one band, no border";
    EXPECT_TRUE(canvas.CallsOf("Rectangle").empty());
}

TEST(ButtonGradient, AFaceWithoutEndColourIsAPlainRectangleOutlinedInItsBorderOrItsColour)
{
    plat::testing::TRecordingCanvas canvas(30, 30);
    // With no end colour and a clNone border, the face is outlined in its own colour, so all 100
    // pixels of the 10×10 rectangle are yellow.
    DrawButtonFill(canvas, plat::clYellow, plat::clNone, plat::Rect(0, 0, 10, 10), plat::clNone);
    EXPECT_EQ(plat::testing::CountPixels(canvas.Image(), plat::Rect(0, 0, 10, 10), plat::clYellow), 100);
    DrawButtonFill(canvas, plat::clYellow, plat::clNone, plat::Rect(10, 10, 20, 20), plat::clBlue);
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 10, 10), plat::clBlue);
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), 15, 15), plat::clYellow);
    canvas.ClearCalls();
    // With an end colour, the face becomes a gradient of 16 FillRect bands.
    DrawButtonFill(canvas, plat::clYellow, plat::clRed, plat::Rect(0, 0, 30, 16), plat::clNone);
    EXPECT_EQ(canvas.CallsOf("FillRect").size(), 16u) << "the button's gradient has 16 bands";
}

TEST(GlyphPictures, DisabledGlyphIsGreyFrom96To223)
{
    // Black and white mark the two ends of the 96–223 grey range. The other two colours check
    // values between them.
    const struct {
        plat::TColor Color;
        int Grey;
    } cases[] = {
        {plat::clBlack, 96}, {plat::clWhite, 223}, {plat::RGB(255, 0, 0), 138}, {plat::RGB(10, 20, 31), 106},
    };
    plat::TBitmap glyph;
    glyph.SetSize(4, 1);
    for (int i = 0; i < 4; ++i)
        glyph.Canvas().SetPixels(i, 0, cases[i].Color);
    plat::TBitmap disabled;
    MakeDisabledGlyph(glyph, disabled);
    ASSERT_EQ(disabled.GetWidth(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DisabledGrey(cases[i].Color), plat::RGB(cases[i].Grey, cases[i].Grey, cases[i].Grey)) << i;
        EXPECT_EQ(disabled.Canvas().GetPixels(i, 0), DisabledGrey(cases[i].Color)) << i;
    }
    // MakeDisabledGlyph writes only to the target bitmap and leaves the source glyph unchanged.
    EXPECT_EQ(glyph.Canvas().GetPixels(2, 0), plat::RGB(255, 0, 0)) << "the glyph itself stays";
}

TEST(GlyphPictures, ShadeIsGreyWhereTheGlyphHasContent)
{
    plat::TBitmap glyph;
    glyph.SetSize(3, 2);
    // Fuchsia fills the background. Only pixels of any other colour count as content and become
    // 0x808080 in the shade, while background pixels stay fuchsia.
    glyph.Canvas().Brush().SetColor(plat::clFuchsia);
    glyph.Canvas().FillRect(plat::Rect(0, 0, 3, 2));
    glyph.Canvas().SetPixels(1, 0, plat::clBlue);
    glyph.Canvas().SetPixels(2, 1, plat::clWhite);
    plat::TBitmap shade;
    MakeGlyphShade(glyph, shade);
    const plat::TColor expected[2][3] = {{plat::clFuchsia, 0x808080, plat::clFuchsia},
                                         {plat::clFuchsia, plat::clFuchsia, 0x808080}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(shade.Canvas().GetPixels(x, y), expected[y][x]) << x << "," << y;

    plat::TBitmap empty;
    // An empty glyph gives an empty shade, even when the target bitmap held a picture before.
    MakeGlyphShade(empty, shade);
    EXPECT_TRUE(shade.GetEmpty());
}

}  // namespace
}  // namespace skelda::foundation
