// The drawing routines the drop-downs, their bars and kinds share: colour arithmetic with its
// rounding, shortening and measuring text, and what each painter leaves on a pixel surface.

#include "dropdowns/base/DropDownDrawing.h"

#include "platform/controls/core/PaintContext.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace skelda::dropdowns {
namespace {

using plat::testing::CountPixels;
using plat::testing::PixelAt;
using plat::testing::TRecordingCanvas;

// Every test surface starts filled with this colour, so counting it tells how many pixels a
// painter touched.
constexpr plat::TColor kBackground = 0x00FF00;

// Fills the whole 64 by 64 surface, then drops the recorded calls. Later checks of Calls() then
// see only the routine under test.
void Clear(TRecordingCanvas& Canvas)
{
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(kBackground);
    Canvas.FillRect({0, 0, 64, 64});
    Canvas.ClearCalls();
}

TEST(DropDownColors, BlendColorMixesByPercentRoundingHalvesToEven)
{
    const struct Case {
        plat::TColor Color1, Color2;
        int Percent;
        plat::TColor Expected;
    } cases[] = {
        {0x123456, 0x654321, 100, 0x123456},
        {0x123456, 0x654321, 250, 0x123456},
        {0x123456, 0x654321, 0, 0x654321},
        {0x123456, 0x654321, -5, 0x654321},
        // 127.5, 0.5 and 1.5 go to the even neighbours 128, 0 and 2.
        {plat::RGB(255, 1, 3), plat::RGB(0, 0, 0), 50, plat::RGB(128, 0, 2)},
        {plat::RGB(100, 200, 0), plat::RGB(0, 100, 50), 30, plat::RGB(30, 130, 35)},
        {plat::clBtnFace, plat::clBtnFace, 40, plat::ColorToRGB(plat::clBtnFace)},
    };
    // Percent is Color1's share. For example, 30 on (100,200,0) and (0,100,50) gives 30, 60 + 70 =
    // 130 and 35. Percents above 100 act as 100 and those below 0 act as 0. A system colour such
    // as clBtnFace comes back resolved to RGB.
    for (const Case& c : cases)
        EXPECT_EQ(BlendColor(c.Color1, c.Color2, c.Percent), c.Expected)
            << std::hex << c.Color1 << " " << c.Color2 << " " << std::dec << c.Percent;
}

TEST(DropDownColors, ChangeColorPercentDarkensAndLiftsOnlyEmptyChannels)
{
    // The low byte of a TColor is red. So 0xF9D2B2 has red 178 and green 210, and at -10 these
    // become 160.2, rounded to 160, and 189, which gives 0xF9BDA0.
    const struct Case {
        plat::TColor Color;
        int Red, Green, Blue;
        plat::TColor Expected;
    } cases[] = {
        // The bar buttons' checked colours: their hot ones with red and green at 90 percent
        // (225 * 0.9 = 202.5 goes to 202).
        {0xF5F0E1, -10, -10, 0, 0xF5D8CA},
        {0xF9D2B2, -10, -10, 0, 0xF9BDA0},
        {0x102030, 50, 50, 50, 0x102030},
        {0x102030, -100, -100, -100, 0x000000},
        {0x000000, 20, -20, 300, plat::RGB(20, 0, 255)},
        {0x000080, -50, 0, -50, 0x000040},
    };
    // A negative percent scales a channel down, so red 128 at -50 becomes 64. A positive percent
    // leaves a non-zero channel alone and sets an empty one to the number itself, capped at 255,
    // so 20 and 300 give 20 and 255.
    for (const Case& c : cases)
        EXPECT_EQ(ChangeColorPercent(c.Color, c.Red, c.Green, c.Blue), c.Expected) << std::hex << c.Color;
}

TEST(DropDownText, ShortenTextKeepsTheLongestStartThatFits)
{
    TRecordingCanvas canvas(64, 64);
    const std::string text = "Frequency";
    // The width of the whole word, the bound at and above which nothing is cut.
    const int fullPx = canvas.TextWidth(text);
    const struct Case {
        int MaxWidthPx;
        bool AddEllipsis;
        std::string Expected;
    } cases[] = {
        {fullPx + 10, true, text},
        {fullPx, true, text},
        {canvas.TextWidth("Freq...") + 1, true, "Freq..."},
        {canvas.TextWidth("Freq") + 1, false, "Freq"},
        {1, true, text},
        {1, false, text},
    };
    // A width that fits keeps the text. A width too narrow for any start returns the text whole,
    // with or without the ellipsis. Otherwise the longest start is kept, with the ellipsis counted
    // in the width when it is added.
    for (const Case& c : cases)
        EXPECT_EQ(ShortenText(canvas, text, c.MaxWidthPx, c.AddEllipsis), c.Expected)
            << c.MaxWidthPx << " " << c.AddEllipsis;
    // Each of these letters takes more than one byte in a UTF-8 string, so the cut must fall
    // between letters and never split one.
    EXPECT_EQ(ShortenText(canvas, "ÄÖÜß", canvas.TextWidth("ÄÖ") + 1, false), "ÄÖ") << "whole characters only";
}

TEST(DropDownText, MeasureAndCaseMatch)
{
    TRecordingCanvas canvas(64, 64);
    // Empty text measures as zero by zero, not as one line's height.
    EXPECT_EQ(MeasureText(canvas, ""), (plat::TSize{0, 0}));
    const plat::TSize size = MeasureText(canvas, "MHz");
    EXPECT_EQ(size.cx, canvas.TextWidth("MHz"));
    EXPECT_GT(size.cy, 0);
    EXPECT_TRUE(canvas.Calls().empty()) << "measuring draws nothing";

    EXPECT_EQ(CaseMatchText("Straße 7", true), "Straße 7");
    // Upper-casing uses full case mapping, so ß grows into SS and the string gets longer.
    EXPECT_EQ(CaseMatchText("Straße 7", false), "STRASSE 7");
}

TEST(DropDownPainting, ItemBackgroundFillsGradientsAndFrames)
{
    const plat::TRect rect{4, 4, 24, 14};
    const struct Case {
        const char* Name;
        plat::TColor Color, ColorTo, BorderColor;
        int BorderWidth;
        TGradientDirection Direction;
        plat::TColor Frame, Near, Far;  // pixels at the top-left corner, 2 in from it and from the far one
    } cases[] = {
        {"solid", 0x0000FF, plat::clNone, plat::clNone, 1, gdHorizontal, 0x0000FF, 0x0000FF, 0x0000FF},
        // 20 pixels across in 19 one-pixel bands (more would paint over each other), blue
        // rising by 255 / 19 a band; 10 down in 9 bands of 255 / 9.
        {"gradient across", 0x000000, 0xFF0000, plat::clNone, 1, gdHorizontal, 0x000000, 0x1B0000, 0xE40000},
        {"gradient down", 0x000000, 0xFF0000, plat::clNone, 1, gdVertical, 0x000000, 0x390000, 0xC60000},
        {"framed", 0x0000FF, plat::clNone, 0x800080, 2, gdHorizontal, 0x800080, 0x0000FF, 0x0000FF},
        {"frame without width", 0x0000FF, plat::clNone, 0x800080, 0, gdHorizontal, 0x0000FF, 0x0000FF, 0x0000FF},
        {"nothing", plat::clNone, plat::clNone, plat::clNone, 1, gdHorizontal, kBackground, kBackground, kBackground},
    };
    // Each case gets a fresh canvas, so one case's paint can't show up in the next.
    for (const Case& c : cases) {
        TRecordingCanvas canvas(64, 64);
        Clear(canvas);
        DrawItemBackground(canvas, rect, c.Color, c.ColorTo, c.BorderColor, c.BorderWidth, c.Direction);
        const QImage& image = canvas.Image();
        EXPECT_EQ(PixelAt(image, rect.Left, rect.Top), c.Frame) << c.Name;
        EXPECT_EQ(PixelAt(image, rect.Left + 2, rect.Top + 2), c.Near) << c.Name;
        // With rect 4,4 to 24,14, Far is (21,11). Across, that is about band 17, so 17 * 255 / 19
        // = 228.2 gives blue 0xE4. Down, it is about band 7, so 7 * 255 / 9 = 198.3 gives 0xC6. A
        // 2-wide frame covers the corner but not the pixel 2 in, and a width of 0 draws no frame
        // even with a colour.
        EXPECT_EQ(PixelAt(image, rect.Right - 3, rect.Bottom - 3), c.Far) << c.Name;
        // Only the cases whose corner and inner pixel match are checked for stray paint. There the
        // fill must cover exactly the 20 by 10 = 200 pixels of rect, or nothing when Color is
        // clNone.
        if (c.Frame == c.Near) {
            EXPECT_EQ(CountPixels(image, {0, 0, 64, 64}, kBackground),
                      64 * 64 - (c.Color == plat::clNone ? 0 : rect.Width() * rect.Height()))
                << c.Name << ": nothing outside the rectangle";
        }
    }
}

TEST(DropDownPainting, ImageAndTextPlacesTheImageAndSkipsAMissingOne)
{
    plat::testing::UiTestEnvironment ui;
    plat::TImageList images(nullptr);
    images.SetWidth(8);
    images.SetHeight(8);
    plat::TBitmap red;
    red.SetSize(8, 8);
    red.Canvas().Brush().SetColor(0x0000FF);
    red.Canvas().FillRect({0, 0, 8, 8});
    images.Add(red, nullptr);

    TRecordingCanvas canvas(64, 64);
    Clear(canvas);
    DrawImageAndText(canvas, {0, 0, 64, 20}, "", &images, 0);
    // In a 20-high rectangle the 8-high image sits at (20 - 8) / 2 = 6, 4 pixels from the left,
    // and all 64 of its pixels are drawn.
    EXPECT_EQ(CountPixels(canvas.Image(), {4, 6, 12, 14}, 0x0000FF), 64) << "4 in, centred vertically";

    // An index of -1, one just past the single image, and one far past it all draw no image.
    for (const int index : {-1, 1, 7}) {
        Clear(canvas);
        DrawImageAndText(canvas, {0, 0, 64, 20}, "", &images, index);
        EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 64, 64}, 0x0000FF), 0) << index;
    }

    // Without an image the text is centred; with one it starts 4 pixels right of the image.
    const auto leftmostInk = [&](const plat::TImageList* List) {
        Clear(canvas);
        // A clear brush keeps the text from filling its background, so the only black on the
        // surface is glyph ink.
        canvas.Brush().SetStyle(plat::bsClear);
        canvas.Font().SetColor(0x000000);
        DrawImageAndText(canvas, {0, 0, 64, 20}, "ii", List, 0);
        // Scans column by column from the left and returns the first column holding black, or -1
        // if there is none.
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 20; ++y)
                if (PixelAt(canvas.Image(), x, y) == 0x000000)
                    return x;
        return -1;
    };
    // The image ends at 4 + 8 = 12 and the text starts 4 pixels further, at 16. Without images the
    // text is centred and starts past 24.
    EXPECT_GE(leftmostInk(&images), 16);
    EXPECT_LT(leftmostInk(&images), 24);
    EXPECT_GT(leftmostInk(nullptr), 24);
}

TEST(DropDownPainting, TransparentGlyphCopiesOnlyWhatBitmapAndRectangleShare)
{
    plat::TBitmap glyph;
    glyph.SetSize(4, 3);
    glyph.Canvas().Brush().SetColor(0xFFFFFF);
    glyph.Canvas().FillRect({0, 0, 4, 3});
    glyph.Canvas().SetPixels(1, 1, 0x0000FF);
    // A white 4 by 3 glyph with two 0x0000FF pixels, one of them in its far corner.
    glyph.Canvas().SetPixels(3, 2, 0x0000FF);

    TRecordingCanvas canvas(64, 64);
    Clear(canvas);
    DrawTransparentGlyph(canvas, glyph, 0x808080, {10, 10, 20, 20});
    // The glyph lands at (10,10) unscaled. Its 10 white pixels are replaced by 0x808080, and the 2
    // others keep their colour.
    EXPECT_EQ(CountPixels(canvas.Image(), {10, 10, 14, 13}, 0x808080), 10) << "the key colour shows BackColor";
    EXPECT_EQ(CountPixels(canvas.Image(), {10, 10, 14, 13}, 0x0000FF), 2);
    EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 64, 64}, kBackground), 64 * 64 - 12) << "no stretching";

    Clear(canvas);
    // A 2 by 2 target clips the glyph to its top-left 2 by 2, 4 pixels in all, and glyph pixel
    // (1,1) lands on (11,11).
    DrawTransparentGlyph(canvas, glyph, 0x808080, {10, 10, 12, 12});
    EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 64, 64}, kBackground), 64 * 64 - 4);
    EXPECT_EQ(PixelAt(canvas.Image(), 11, 11), 0x0000FF);
}

TEST(DropDownPainting, HtmlTextMeasuresWithoutDrawingAndDrawsWhenAsked)
{
    TRecordingCanvas canvas(64, 64);
    Clear(canvas);
    // Empty text returns a zero size and makes no canvas call, even when drawing is asked for.
    EXPECT_EQ(DrawHtmlText(canvas, "", {0, 0, 64, 64}, nullptr, true, 0), (plat::TSize{0, 0}));
    EXPECT_TRUE(canvas.Calls().empty());

    canvas.Font().SetColor(0x000000);
    const plat::TSize measured = DrawHtmlText(canvas, "<b>Tx</b> 5W", {0, 0, 64, 64}, nullptr, false, 0);
    // The measured width is more than that of the bold "Tx", so the plain " 5W" after it is
    // counted too.
    EXPECT_GT(measured.cx, canvas.TextWidth("Tx"));
    EXPECT_GT(measured.cy, 0);
    EXPECT_EQ(CountPixels(canvas.Image(), {0, 0, 64, 64}, kBackground), 64 * 64) << "measuring only";

    const plat::TSize drawn = DrawHtmlText(canvas, "<b>Tx</b> 5W", {0, 0, 64, 64}, nullptr, true, 0);
    // Measuring and drawing the same markup must report the same size.
    EXPECT_EQ(drawn, measured);
    EXPECT_LT(CountPixels(canvas.Image(), {0, 0, 64, 64}, kBackground), 64 * 64);
}

TEST(DropDownPainting, PaintCtrlsPaintsAnotherControlsChildren)
{
    plat::testing::UiTestEnvironment ui;
    auto* form = new plat::TForm(plat::Application);
    auto* label = new plat::TLabel(form);
    label->SetParent(form);
    label->SetTransparent(false);
    label->SetColor(0x0000FF);
    label->SetBounds(2, 3, 6, 5);

    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The context paints into image through painter, over its full 20 by 20 area.
        plat::TPaintContext context{&painter, {20, 20}, {}, {0, 0, 20, 20}, &image};
        TWinCtrl::PaintCtrls(*form, context);
    }
    // The 6 by 5 label at (2,3) fills the 30 pixels of {2,3,8,8}. The whole image holds no other
    // pixels of that colour, so nothing else was painted with it.
    EXPECT_EQ(CountPixels(image, {2, 3, 8, 8}, 0x0000FF), 30);
    EXPECT_EQ(CountPixels(image, {0, 0, 20, 20}, 0x0000FF), 30);
    delete form;
}

}  // namespace
}  // namespace skelda::dropdowns
