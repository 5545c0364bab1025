#include "foundation/drawing/FocusGlow.h"

#include "foundation/drawing/TGridAlphaMask.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/EInvalidGraphic.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace skelda::foundation {

namespace {

constexpr int MaxKernelSize = 10;
// Lines further than EdgeBand from both edges are copied from line BandSource, not convolved.
constexpr int EdgeBand = 20;
constexpr int BandSource = 15;
constexpr int BytesPerPixel = 3;

// The glow the grid draws: blurred and shaped so.
constexpr double GlowBlurRadius = 3;
constexpr int GlowCornerSize = 5;
constexpr int GlowPenWidth = 4;
constexpr plat::TColor GlowColor = 0xFDD397;
constexpr std::uint8_t GlowOpacity = 230;

// Weights that add up to 1 may add up to a hair less in floating point: white must stay 255.
constexpr double SumTolerance = 1e-9;

std::uint8_t ClampChannel(double Value)
{
    Value += SumTolerance;
    if (Value < 0)
        return 0;
    if (Value >= 255)
        return 255;
    return static_cast<std::uint8_t>(Value);
}

bool InsideBand(int Index, int Count)
{
    return Index > EdgeBand && Index < Count - EdgeBand;
}

// One pixel of a line of Count pixels, Stride bytes apart, blurred along the line.
void ConvolvePixel(const TBlurKernel& Kernel, const std::uint8_t* In, std::uint8_t* Out, int At, int Count,
                   std::ptrdiff_t Stride)
{
    for (int Channel = 0; Channel < BytesPerPixel; ++Channel) {
        double Sum = 0;
        for (int J = -Kernel.Size; J <= Kernel.Size; ++J) {
            const int From = std::clamp(At - J, 0, Count - 1);
            Sum += Kernel.Weights[static_cast<std::size_t>(J + Kernel.Size)] * In[From * Stride + Channel];
        }
        Out[At * Stride + Channel] = ClampChannel(Sum);
    }
}

// Blurs the pixels of a line that lie in the edge bands; the others are copied from the
// source line later and are never read before that.
void ConvolveEdges(const TBlurKernel& Kernel, const std::uint8_t* In, std::uint8_t* Out, int Count,
                   std::ptrdiff_t Stride)
{
    for (int At = 0; At < Count; ++At) {
        if (InsideBand(At, Count)) {
            At = Count - EdgeBand - 1;
            continue;
        }
        ConvolvePixel(Kernel, In, Out, At, Count, Stride);
    }
}

void BlurRows(plat::TBitmap& Bitmap, const TBlurKernel& Kernel)
{
    const int Width = Bitmap.GetWidth();
    const int Height = Bitmap.GetHeight();
    const std::size_t RowBytes = static_cast<std::size_t>(Width) * BytesPerPixel;
    std::vector<std::uint8_t> Line(RowBytes);
    for (int Y = 0; Y < Height; ++Y) {
        std::uint8_t* Row = Bitmap.ScanLine(Y);
        if (InsideBand(Y, Height)) {
            std::memcpy(Row, Bitmap.ScanLine(BandSource), RowBytes);
            continue;
        }
        std::memcpy(Line.data(), Row, RowBytes);
        ConvolveEdges(Kernel, Line.data(), Row, Width, BytesPerPixel);
    }
}

void BlurColumns(plat::TBitmap& Bitmap, const TBlurKernel& Kernel)
{
    const int Width = Bitmap.GetWidth();
    const int Height = Bitmap.GetHeight();
    std::vector<std::uint8_t> In(static_cast<std::size_t>(Height) * BytesPerPixel);
    std::vector<std::uint8_t> Out(In.size());
    for (int X = 0; X < Width; ++X) {
        if (InsideBand(X, Width))
            continue;
        for (int Y = 0; Y < Height; ++Y)
            std::memcpy(&In[static_cast<std::size_t>(Y) * BytesPerPixel], Bitmap.ScanLine(Y) + X * BytesPerPixel,
                        BytesPerPixel);
        for (int Y = 0; Y < Height; ++Y)
            ConvolvePixel(Kernel, In.data(), Out.data(), Y, Height, BytesPerPixel);
        for (int Y = 0; Y < Height; ++Y)
            std::memcpy(Bitmap.ScanLine(Y) + X * BytesPerPixel, &Out[static_cast<std::size_t>(Y) * BytesPerPixel],
                        BytesPerPixel);
    }
    if (Width <= 2 * EdgeBand + 1)
        return;
    for (int Y = 0; Y < Height; ++Y) {
        std::uint8_t* Row = Bitmap.ScanLine(Y);
        const std::uint8_t* Source = Row + BandSource * BytesPerPixel;
        for (int X = EdgeBand + 1; X < Width - EdgeBand; ++X)
            std::memcpy(Row + X * BytesPerPixel, Source, BytesPerPixel);
    }
}

}  // namespace

TBlurKernel GaussianKernel(double Radius)
{
    if (!(Radius > 0))
        return {0, {1.0}};
    std::vector<double> Full(2 * MaxKernelSize + 1);
    for (int J = -MaxKernelSize; J <= MaxKernelSize; ++J) {
        const double X = J / Radius;
        Full[static_cast<std::size_t>(J + MaxKernelSize)] = std::exp(-X * X / 2);
    }
    const double FullSum = std::accumulate(Full.begin(), Full.end(), 0.0);
    for (double& Weight : Full)
        Weight /= FullSum;
    // A byte moves by one only when 255 times the weight reaches one half.
    int Size = MaxKernelSize;
    double Dropped = 0;
    while (Dropped < 1.0 / 510 && Size > 1) {
        Dropped += 2 * Full[static_cast<std::size_t>(Size + MaxKernelSize)];
        --Size;
    }
    TBlurKernel Kernel;
    Kernel.Size = Size;
    Kernel.Weights.assign(Full.begin() + (MaxKernelSize - Size), Full.begin() + (MaxKernelSize + Size + 1));
    const double Sum = std::accumulate(Kernel.Weights.begin(), Kernel.Weights.end(), 0.0);
    for (double& Weight : Kernel.Weights)
        Weight /= Sum;
    return Kernel;
}

void BlurBitmap(plat::TBitmap& Bitmap, double Radius)
{
    if (Bitmap.GetPixelFormat() != plat::pf24bit)
        throw plat::EInvalidGraphic("Blur only works for 24-bit bitmaps");
    // The kernel divides by the radius: none, or a negative one, blurs nothing.
    if (!(Radius > 0) || Bitmap.GetEmpty())
        return;
    const TBlurKernel Kernel = GaussianKernel(Radius);
    BlurRows(Bitmap, Kernel);
    BlurColumns(Bitmap, Kernel);
}

namespace {

// Columns a narrow mask needs so that its edge bands, and the kernel's reach beyond them, hold
// the same pixels as a wide mask's: both edges with their corners and straight lines between.
int NarrowMaskWidth(int CornerSize, int PenWidth)
{
    return 2 * (EdgeBand + MaxKernelSize + 1) + 2 * (std::abs(CornerSize) + std::max(PenWidth, 0) + 2);
}

// A wide picture from a narrow one made alike: the blur gives every column inside the edge bands
// column BandSource, and the rest depends only on the pixels near each edge.
void WidenPicture(const plat::TBitmap& Narrow, plat::TBitmap& Wide, int Width, int PixelBytes)
{
    const int NarrowWidth = Narrow.GetWidth();
    const int Height = Narrow.GetHeight();
    Wide.SetPixelFormat(Narrow.GetPixelFormat());
    Wide.SetSize(Width, Height);
    const std::size_t LeftBytes = static_cast<std::size_t>(EdgeBand + 1) * PixelBytes;
    const std::size_t RightBytes = static_cast<std::size_t>(EdgeBand) * PixelBytes;
    for (int Y = 0; Y < Height; ++Y) {
        const std::uint8_t* From = Narrow.ScanLine(Y);
        std::uint8_t* To = Wide.ScanLine(Y);
        std::memcpy(To, From, LeftBytes);
        // The band is filled by doubling what is already filled: a few copies a row, not one a pixel.
        std::uint8_t* Band = To + LeftBytes;
        const std::size_t BandBytes = static_cast<std::size_t>(Width - 2 * EdgeBand - 1) * PixelBytes;
        std::memcpy(Band, From + BandSource * PixelBytes, static_cast<std::size_t>(PixelBytes));
        for (std::size_t Filled = static_cast<std::size_t>(PixelBytes); Filled < BandBytes; Filled *= 2)
            std::memcpy(Band + Filled, Band, std::min(Filled, BandBytes - Filled));
        std::memcpy(To + (Width - EdgeBand) * PixelBytes, From + (NarrowWidth - EdgeBand) * PixelBytes, RightBytes);
    }
}

}  // namespace

void CreateFocusMask(plat::TBitmap& Bitmap, int Width, int Height, double BlurRadius, int CornerSize, int PenWidth)
{
    // Drawing and blurring cost what the picture's area costs; a wide cell's glow is made from a
    // narrow one, so that it costs what a narrow cell's does.
    const int NarrowWidth = NarrowMaskWidth(CornerSize, PenWidth);
    if (BlurRadius > 0 && Width > NarrowWidth) {
        plat::TBitmap Narrow;
        CreateFocusMask(Narrow, NarrowWidth, Height, BlurRadius, CornerSize, PenWidth);
        WidenPicture(Narrow, Bitmap, Width, BytesPerPixel);
        return;
    }
    Bitmap.SetPixelFormat(plat::pf24bit);
    Bitmap.SetSize(Width, Height);
    plat::TCanvas& Canvas = Bitmap.Canvas();
    plat::TPen SavedPen;
    SavedPen.Assign(Canvas.Pen());
    plat::TBrush SavedBrush;
    SavedBrush.Assign(Canvas.Brush());

    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(plat::clBlack);
    Canvas.FillRect(plat::Rect(0, 0, Width, Height));
    const bool Filled = PenWidth < 1;
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetMode(plat::pmCopy);
    Canvas.Pen().SetColor(plat::clWhite);
    Canvas.Pen().SetWidth(Filled ? 1 : PenWidth);
    Canvas.Brush().SetColor(Filled ? plat::clWhite : plat::clBlack);
    const int Half = PenWidth / 2;
    Canvas.RoundRect(Half + 2, Half + 2, Width - Half - 2, Height - Half - 2, CornerSize, CornerSize);

    Canvas.Pen().Assign(SavedPen);
    Canvas.Brush().Assign(SavedBrush);
    if (BlurRadius > 0)
        BlurBitmap(Bitmap, BlurRadius);
}

void CreateFocusGlow(TGridAlphaMask& Glow, int CellWidth, int CellHeight)
{
    const int Width = CellWidth + GlowGrowthPx;
    const int Height = CellHeight + GlowGrowthPx;
    // The glow's colour is the same everywhere, so its columns repeat where the mask's do: a wide
    // glow is merged narrow and widened, and costs what a narrow one costs.
    const int MergedWidth = std::min(Width, NarrowMaskWidth(GlowCornerSize, GlowPenWidth));
    plat::TBitmap Mask;
    CreateFocusMask(Mask, MergedWidth, Height, GlowBlurRadius, GlowCornerSize, GlowPenWidth);
    // Filled byte by byte: the canvas would paint a 32-bit copy of the picture first.
    plat::TBitmap Colour;
    Colour.SetPixelFormat(plat::pf24bit);
    Colour.SetSize(MergedWidth, Height);
    const std::uint8_t Pixel[BytesPerPixel] = {static_cast<std::uint8_t>(plat::GetBValue(GlowColor)),
                                               static_cast<std::uint8_t>(plat::GetGValue(GlowColor)),
                                               static_cast<std::uint8_t>(plat::GetRValue(GlowColor))};
    for (int Y = 0; Y < Height; ++Y) {
        std::uint8_t* Row = Colour.ScanLine(Y);
        for (int X = 0; X < MergedWidth; ++X)
            std::memcpy(Row + X * BytesPerPixel, Pixel, BytesPerPixel);
    }
    if (MergedWidth == Width) {
        Glow.MergeMask(Mask, Colour);
    } else {
        TGridAlphaMask Narrow;
        Narrow.MergeMask(Mask, Colour);
        WidenPicture(Narrow, Glow, Width, 4);
    }
    Glow.SetOpacity(GlowOpacity);
}

}  // namespace skelda::foundation
