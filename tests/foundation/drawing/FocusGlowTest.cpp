/*
 * Tests the focus glow built from a blurred mask. CreateFocusMask draws a white ring on black in a
 * 24-bit bitmap, and GaussianKernel and BlurBitmap soften it. TGridAlphaMask::MergeMask then turns
 * the grey mask and a colour bitmap into a premultiplied 32-bit picture whose alpha is the mask's
 * red byte. A blur radius passed to CreateFocusMask must give the same bytes as blurring
 * afterwards, and CreateFocusGlow must equal those steps done by hand. ReferenceBlur recomputes
 * the blur by convolving every pixel, so BlurBitmap's faster path is held to it byte for byte.
 */
#include "foundation/drawing/FocusGlow.h"
#include "foundation/drawing/TGridAlphaMask.h"
#include "platform/graphics/EInvalidGraphic.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"
#include "tests/foundation/drawing/DrawingProbes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace skelda::foundation {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Joins the rows using only Width × BytesPerPixel bytes of each ScanLine, so the result holds
// pixel bytes alone and two bitmaps compare by content; the caller states the pixel size.
Bytes PixelsOf(const plat::TBitmap& Bitmap, int BytesPerPixel)
{
    Bytes All;
    for (int Y = 0; Y < Bitmap.GetHeight(); ++Y) {
        const std::uint8_t* Row = Bitmap.ScanLine(Y);
        All.insert(All.end(), Row, Row + Bitmap.GetWidth() * BytesPerPixel);
    }
    return All;
}

// A 24-bit picture whose every byte differs from its neighbours'.
void FillPattern(plat::TBitmap& Bitmap, int Width, int Height)
{
    Bitmap.SetPixelFormat(plat::pf24bit);
    Bitmap.SetSize(Width, Height);
    for (int Y = 0; Y < Height; ++Y) {
        std::uint8_t* Row = Bitmap.ScanLine(Y);
        for (int I = 0; I < Width * 3; ++I)
            Row[I] = static_cast<std::uint8_t>((I * 37 + Y * 91) % 256);
    }
}

// The blur as written out: every row, then every column convolved in full.
void ReferenceBlur(Bytes& Pixels, int Width, int Height, const TBlurKernel& Kernel)
{
    // Pass blurs Lines lines of Count pixels each. At maps (line, index) to a byte offset, so one
    // body serves both rows and columns.
    auto Pass = [&](int Lines, int Count, auto At) {
        for (int L = 0; L < Lines; ++L) {
            // The line is copied out first so every tap reads unblurred values while results are
            // written back into Pixels.
            Bytes Line(static_cast<std::size_t>(Count) * 3);
            for (int I = 0; I < Count; ++I)
                std::memcpy(&Line[static_cast<std::size_t>(I) * 3], &Pixels[At(L, I)], 3);
            for (int I = 0; I < Count; ++I)
                for (int C = 0; C < 3; ++C) {
                    double Sum = 0;
                    for (int J = -Kernel.Size; J <= Kernel.Size; ++J)
                        Sum += Kernel.Weights[static_cast<std::size_t>(J + Kernel.Size)] *
                               Line[static_cast<std::size_t>(std::clamp(I - J, 0, Count - 1)) * 3 + C];
                    Sum += 1e-9;  // what the weights lose to rounding
                    // Clamped to 0..255 and then truncated, not rounded; BlurBitmap must match
                    // this exactly.
                    Pixels[At(L, I) + C] = Sum < 0 ? 0 : Sum >= 255 ? 255 : static_cast<std::uint8_t>(Sum);
                }
        }
    };
    const auto Index = [Width](int X, int Y) { return (static_cast<std::size_t>(Y) * Width + X) * 3; };
    // Rows first, then columns over the row-blurred bytes. Because each pass truncates, the order
    // can change the result and must match BlurBitmap's.
    Pass(Height, Width, [&](int Y, int X) { return Index(X, Y); });
    Pass(Width, Height, [&](int X, int Y) { return Index(X, Y); });
}

TEST(FocusGlow, KernelKeepsTheWeightsThatCanMoveAByte)
{
    const struct {
        double Radius;
        int MinSize, MaxSize;
    } Cases[] = {{3, 8, 8}, {1, 2, 2}, {0.1, 1, 1}, {0, 0, 0}, {-2, 0, 0}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Radius);
        const TBlurKernel Kernel = GaussianKernel(Case.Radius);
        EXPECT_GE(Kernel.Size, Case.MinSize);
        EXPECT_LE(Kernel.Size, Case.MaxSize);
        // 2 · Size + 1 weights, centred at index Size.
        ASSERT_EQ(Kernel.Weights.size(), static_cast<std::size_t>(2 * Kernel.Size + 1));
        // Weights sum to 1 within 1e-12 and mirror around the centre, so the blur neither
        // brightens nor darkens a flat area, nor shifts an edge.
        EXPECT_NEAR(std::accumulate(Kernel.Weights.begin(), Kernel.Weights.end(), 0.0), 1.0, 1e-12);
        for (int J = 0; J < Kernel.Size; ++J)
            EXPECT_DOUBLE_EQ(Kernel.Weights[static_cast<std::size_t>(J)], Kernel.Weights.rbegin()[J]);
    }
}

TEST(FocusGlow, BlurMatchesTheFullConvolutionOnAFocusMask)
{
    // Wide and tall enough that the middle bands are copied, not convolved.
    for (const auto& [Width, Height] : {std::pair{120, 60}, std::pair{30, 25}, std::pair{43, 90}}) {
        SCOPED_TRACE(Width);
        plat::TBitmap Mask;
        // A radius of 0 builds the sharp mask, so the reference and BlurBitmap start from the same
        // bytes.
        CreateFocusMask(Mask, Width, Height, 0, 5, 4);
        Bytes Expected = PixelsOf(Mask, 3);
        ReferenceBlur(Expected, Width, Height, GaussianKernel(3));
        BlurBitmap(Mask, 3);
        // Exact equality: any shortcut in BlurBitmap, such as copying bands, must give the same
        // bytes as the full convolution.
        EXPECT_EQ(PixelsOf(Mask, 3), Expected);
    }
}

TEST(FocusGlow, AWideMaskIsTheOneDrawnAndBlurredAtItsFullWidth)
{
    struct Case {
        int Width, Height, CornerSize, PenWidth;
    };
    // Each case builds the mask sharp and blurs it afterwards, then builds it with radius 3
    // directly, and expects the same bytes. A pen width of 0 gives the filled shape.
    for (const Case& c : {Case{2009, 31, 5, 4}, Case{300, 70, 5, 4}, Case{400, 40, 60, 9}, Case{250, 30, 5, 0}}) {
        SCOPED_TRACE(c.Width);
        plat::TBitmap Expected;
        CreateFocusMask(Expected, c.Width, c.Height, 0, c.CornerSize, c.PenWidth);
        BlurBitmap(Expected, 3);
        plat::TBitmap Mask;
        CreateFocusMask(Mask, c.Width, c.Height, 3, c.CornerSize, c.PenWidth);
        // The mask built with a blur keeps the requested width; it is not cut down.
        ASSERT_EQ(Mask.GetWidth(), c.Width);
        EXPECT_EQ(PixelsOf(Mask, 3), PixelsOf(Expected, 3));
    }

    // The glow of a wide cell: the full-width mask merged with the colour everywhere.
    plat::TBitmap Mask;
    CreateFocusMask(Mask, 2009, 31, 3, 5, 4);
    plat::TBitmap Colour;
    Colour.SetPixelFormat(plat::pf24bit);
    Colour.SetSize(2009, 31);
    Colour.Canvas().Brush().SetColor(0xFDD397);
    Colour.Canvas().FillRect(plat::Rect(0, 0, 2009, 31));
    TGridAlphaMask Expected;
    Expected.MergeMask(Mask, Colour);
    TGridAlphaMask Glow;
    // A 2000 × 22 cell must give a glow 9 larger each way, 2009 × 31. Its bytes must equal the
    // radius-3, corner-5, pen-4 mask merged with 0xFDD397 above.
    CreateFocusGlow(Glow, 2000, 22);
    ASSERT_EQ(Glow.GetWidth(), 2009);
    // Compared at 4 bytes per pixel, so alpha counts too.
    EXPECT_EQ(PixelsOf(Glow, 4), PixelsOf(Expected, 4));
}

TEST(FocusGlow, BlurClampsAndRefusesWhatItCannotBlur)
{
    plat::TBitmap White;
    White.SetPixelFormat(plat::pf24bit);
    White.SetSize(50, 50);
    White.Canvas().Brush().SetColor(plat::clWhite);
    White.Canvas().FillRect(plat::Rect(0, 0, 50, 50));
    // The weights sum to 1 only within rounding, so this checks that edge repetition and
    // truncation do not pull a flat white picture below 255.
    BlurBitmap(White, 3);
    const Bytes Blurred = PixelsOf(White, 3);
    EXPECT_TRUE(std::all_of(Blurred.begin(), Blurred.end(), [](std::uint8_t B) { return B == 255; }));

    // A radius of none or less has no kernel: the picture stays.
    for (double Radius : {0.0, -1.0}) {
        plat::TBitmap Picture;
        FillPattern(Picture, 30, 30);
        const Bytes Before = PixelsOf(Picture, 3);
        // Zero and negative radii have no kernel, and the picture must come back byte for byte.
        BlurBitmap(Picture, Radius);
        EXPECT_EQ(PixelsOf(Picture, 3), Before) << Radius;
    }

    plat::TBitmap Wide;
    Wide.SetPixelFormat(plat::pf32bit);
    Wide.SetSize(30, 30);
    Wide.Canvas().Brush().SetColor(plat::clRed);
    Wide.Canvas().FillRect(plat::Rect(0, 0, 15, 30));
    const Bytes Before = PixelsOf(Wide, 4);
    // A 32-bit bitmap is refused with EInvalidGraphic and this exact message. The checks after the
    // catch show the throw comes before any pixel or the format changes.
    try {
        BlurBitmap(Wide, 3);
        // Reached only if BlurBitmap returned normally.
        ADD_FAILURE() << "no exception";
    } catch (const plat::EInvalidGraphic& Error) {
        EXPECT_STREQ(Error.what(), "Blur only works for 24-bit bitmaps");
    }
    EXPECT_EQ(PixelsOf(Wide, 4), Before);
    EXPECT_EQ(Wide.GetPixelFormat(), plat::pf32bit);
}

TEST(FocusGlow, MaskIsARingInsetByHalfThePenAndKeepsTheCanvasTools)
{
    plat::TBitmap Mask;
    Mask.Canvas().Pen().SetColor(plat::clRed);
    Mask.Canvas().Pen().SetWidth(3);
    Mask.Canvas().Brush().SetColor(plat::clLime);
    // Pen and brush set beforehand must read the same after CreateFocusMask, which must leave the
    // caller's tools as they were; the bitmap is turned 24-bit.
    CreateFocusMask(Mask, 40, 30, 0, 5, 4);
    EXPECT_EQ(Mask.GetPixelFormat(), plat::pf24bit);
    EXPECT_EQ(Mask.Canvas().Pen().GetColor(), plat::clRed);
    EXPECT_EQ(Mask.Canvas().Pen().GetWidth(), 3);
    EXPECT_EQ(Mask.Canvas().Brush().GetColor(), plat::clLime);
    plat::TCanvas& C = Mask.Canvas();
    // The outline runs from (4, 4) to (36, 26) with a pen 4 wide; outside and inside are black.
    EXPECT_EQ(C.GetPixels(1, 15), plat::clBlack);
    // (4, 15) on the left edge of the ring and (20, 4) on its top are white, while (1, 15)
    // outside, (20, 15) in the middle and (39, 15) at the right are black.
    EXPECT_EQ(C.GetPixels(4, 15), plat::clWhite);
    EXPECT_EQ(C.GetPixels(20, 4), plat::clWhite);
    EXPECT_EQ(C.GetPixels(20, 15), plat::clBlack);
    EXPECT_EQ(C.GetPixels(39, 15), plat::clBlack);

    // Below one pixel of pen the rectangle is filled.
    CreateFocusMask(Mask, 40, 30, 0, 5, 0);
    // With pen width 0 the middle is white, and the corner pixel (0, 0) stays black.
    EXPECT_EQ(C.GetPixels(20, 15), plat::clWhite);
    EXPECT_EQ(C.GetPixels(0, 0), plat::clBlack);
}

TEST(FocusGlow, MergeMaskPremultipliesByTheMasksRedByte)
{
    const struct {
        std::uint8_t Colour, Alpha, Expected;
    } Cases[] = {{255, 255, 255}, {255, 0, 0}, {200, 128, 100}, {1, 128, 1}, {1, 127, 0}, {3, 85, 1}, {254, 1, 1}};
    const int Count = static_cast<int>(std::size(Cases));
    plat::TBitmap Grey, Colours;
    for (plat::TBitmap* B : {&Grey, &Colours}) {
        B->SetPixelFormat(plat::pf24bit);
        B->SetSize(Count, 1);
    }
    for (int I = 0; I < Count; ++I) {
        // Only the red byte of the mask counts.
        std::uint8_t* G = Grey.ScanLine(0) + I * 3;
        // A 24-bit row runs blue, green, red, so G[2] is the red byte that gives alpha; 7 and 9 in
        // the other bytes would show if they were read.
        G[0] = 7;
        G[1] = 9;
        G[2] = Cases[I].Alpha;
        // The colour pixel is a grey with Colour in all three bytes, so each channel of the result
        // has the same expected value.
        std::memset(Colours.ScanLine(0) + I * 3, Cases[I].Colour, 3);
    }
    TGridAlphaMask Mask;
    Mask.MergeMask(Grey, Colours);
    ASSERT_EQ(Mask.GetWidth(), Count);
    EXPECT_EQ(Mask.GetPixelFormat(), plat::pf32bit);
    for (int I = 0; I < Count; ++I) {
        const std::uint8_t* P = Mask.ScanLine(0) + I * 4;
        EXPECT_EQ(P[0], Cases[I].Expected) << I;
        EXPECT_EQ(P[1], Cases[I].Expected) << I;
        EXPECT_EQ(P[2], Cases[I].Expected) << I;
        // Alpha is the mask's red byte, unchanged.
        EXPECT_EQ(P[3], Cases[I].Alpha) << I;
    }
}

TEST(FocusGlow, MergeMaskChangesNothingWithoutTwoFittingGreyPictures)
{
    const auto Make = [](plat::TBitmap& B, plat::TPixelFormat Format, int W, int H) {
        B.SetPixelFormat(Format);
        B.SetSize(W, H);
    };
    const struct {
        plat::TPixelFormat MaskFormat, BitmapFormat;
        int MaskWidth, MaskHeight;
    } Cases[] = {{plat::pf24bit, plat::pf32bit, 10, 10},
                 {plat::pf32bit, plat::pf24bit, 10, 10},
                 {plat::pf24bit, plat::pf24bit, 9, 10},
                 {plat::pf24bit, plat::pf24bit, 10, 9}};
    for (const auto& Case : Cases) {
        plat::TBitmap Grey, Colours;
        Make(Grey, Case.MaskFormat, Case.MaskWidth, Case.MaskHeight);
        Make(Colours, Case.BitmapFormat, 10, 10);
        TGridAlphaMask Mask;
        Mask.SetSize(3, 2);
        // Row 1 gets 0x5A in its 12 bytes (three pixels of 4), so a resize or clear would show
        // against the snapshot.
        std::memset(Mask.ScanLine(1), 0x5A, 12);
        const Bytes Before = PixelsOf(Mask, 4);
        Mask.MergeMask(Grey, Colours);
        EXPECT_EQ(Mask.GetWidth(), 3);
        EXPECT_EQ(PixelsOf(Mask, 4), Before);
    }
}

TEST(FocusGlow, AssignTakesAnotherMasksOpacityAndStaysThirtyTwoBit)
{
    TGridAlphaMask Source;
    Source.SetSize(4, 3);
    std::memset(Source.ScanLine(2), 0x33, 16);
    Source.SetOpacity(17);
    TGridAlphaMask Copy;
    // Assign from another mask copies its opacity along with its size and pixels.
    Copy.Assign(Source);
    EXPECT_EQ(Copy.GetOpacity(), 17);
    EXPECT_EQ(Copy.GetWidth(), 4);
    EXPECT_EQ(Copy.GetHeight(), 3);
    EXPECT_EQ(PixelsOf(Copy, 4), PixelsOf(Source, 4));

    plat::TBitmap Plain;
    FillPattern(Plain, 5, 2);
    // A plain 24-bit bitmap is widened to 32 bits, and the mask keeps its own opacity of 17.
    Copy.Assign(Plain);
    EXPECT_EQ(Copy.GetPixelFormat(), plat::pf32bit);
    EXPECT_EQ(Copy.GetOpacity(), 17);
    EXPECT_EQ(Copy.GetWidth(), 5);
    // Pixel 1 of row 1: byte 4 of the 32-bit row, its blue, must equal byte 3 of the 24-bit row,
    // the same pixel's blue.
    EXPECT_EQ(Copy.ScanLine(1)[4], Plain.ScanLine(1)[3]);
}

TEST(FocusGlow, GlowAroundACellIsNineLargerLightBlueAndTranslucent)
{
    TGridAlphaMask Glow;
    // An 80 × 22 cell gives 89 × 31, nine larger each way, at opacity 230.
    CreateFocusGlow(Glow, 80, 22);
    ASSERT_EQ(Glow.GetWidth(), 89);
    ASSERT_EQ(Glow.GetHeight(), 31);
    EXPECT_EQ(Glow.GetOpacity(), 230);
    // Strongest on the ring, 4 pixels in where the pen ran, fading out and in from there.
    const std::uint8_t* Row = Glow.ScanLine(15);
    std::vector<int> Alphas;
    for (int X = 0; X < 12; ++X)
        Alphas.push_back(Row[X * 4 + 3]);
    // The brightest of the first 12 columns in the middle row must lie between 2 and 5.
    const auto Peak = std::max_element(Alphas.begin(), Alphas.end()) - Alphas.begin();
    EXPECT_GE(Peak, 2);
    EXPECT_LE(Peak, 5);
    EXPECT_GT(Alphas[Peak], 100);
    EXPECT_LT(Alphas[11], 20);
    // Column 44, the cell's middle, is fully transparent.
    EXPECT_EQ(Row[44 * 4 + 3], 0);
    const std::uint8_t* Ring = Row + Peak * 4;
    // Premultiplied 0xFDD397: blue 0xFD, green 0xD3, red 0x97.
    EXPECT_EQ(Ring[0], (2 * 0xFD * Ring[3] + 255) / 510);
    EXPECT_EQ(Ring[2], (2 * 0x97 * Ring[3] + 255) / 510);

    // For a person: the glow over a white cell, as the window shows it.
    QImage Shown(Glow.GetWidth(), Glow.GetHeight(), QImage::Format_ARGB32_Premultiplied);
    Shown.fill(Qt::white);
    // A QImage built on a buffer uses that buffer, so Layer.copy() below hands the painter an
    // image of its own.
    QImage Layer(Glow.ScanLine(0), Glow.GetWidth(), Glow.GetHeight(), Glow.GetWidth() * 4,
                 QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Shown);
    // The glow's opacity, 230 of 255, is applied as painter opacity over the premultiplied layer.
    Painter.setOpacity(Glow.GetOpacity() / 255.0);
    Painter.drawImage(0, 0, Layer.copy());
    Painter.end();
    // Saved 4 times larger.
    EXPECT_TRUE(testing::SaveArtifact(Shown, "focus-glow.png", 4));
}

}  // namespace
}  // namespace skelda::foundation
