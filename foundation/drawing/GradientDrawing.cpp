/*
 * Draws banded colour gradients on a canvas and works out single colours along a gradient.
 * DrawGradient splits a rectangle into bands along one axis and fills each band with a colour
 * mixed between the two ends. DrawMirroredGradient builds a face from one or two such gradients,
 * then adds an optional frame or side lines. GradientColorAt gives the same mix for one position.
 * All of them blend through Mix, which interpolates each RGB channel separately.
 */
#include "foundation/drawing/GradientDrawing.h"

#include "foundation/drawing/DrawingBasics.h"

#include "platform/graphics/TCanvas.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace skelda::foundation {

namespace {

constexpr int kMirroredSteps = 128;

// From + round(Numerator / Denominator of the way to To), kept inside a channel's range. One
// division of exact products, so that halves are exact and go to the even neighbour.
int MixChannel(int From, int To, double Numerator, double Denominator)
{
    // Numerator outside 0 .. Denominator carries the result past From or To; the result is widened
    // to 64 bits before the clamp catches that.
    const auto value = From + plat::Round(Numerator * (To - From) / Denominator);
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, 255));
}

plat::TColor Mix(plat::TColor From, plat::TColor To, double Numerator, double Denominator)
{
    return plat::RGB(MixChannel(plat::GetRValue(From), plat::GetRValue(To), Numerator, Denominator),
                     MixChannel(plat::GetGValue(From), plat::GetGValue(To), Numerator, Denominator),
                     MixChannel(plat::GetBValue(From), plat::GetBValue(To), Numerator, Denominator));
}

}  // namespace

void DrawGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor, bool Horizontal,
                  plat::TRect Rect, int MaxSteps)
{
    // Only Top and Bottom are put in order; Left and Right are taken as given.
    if (Rect.Bottom < Rect.Top)
        std::swap(Rect.Top, Rect.Bottom);
    if (Rect.IsEmpty())
        return;
    if (FromColor == plat::clNone || ToColor == plat::clNone) {
        const plat::TColor fill = FromColor == plat::clNone ? ToColor : FromColor;
        if (fill == plat::clNone)
            return;
        SelectSolid(Canvas, fill);
        Canvas.Rectangle(Rect);
        return;
    }
    const plat::TColor from = plat::ColorToRGB(FromColor);
    const plat::TColor to = plat::ColorToRGB(ToColor);
    const int extentPx = Horizontal ? Rect.Width() : Rect.Height();
    // At most one step per pixel: 1 .. extentPx - 1 steps. A 10-pixel extent with MaxSteps 128
    // gets 9 steps, and a MaxSteps of 0 or less still gets 1.
    const int steps = std::max(1, std::min(MaxSteps, extentPx - 1));
    // A one-pixel extent has room for a single band, in the starting colour.
    const int lastBand = extentPx > 1 ? steps : 0;
    // Each band is one pixel longer than the smallest stride between band starts, so neighbouring
    // bands overlap instead of leaving gaps. With 100 pixels and 16 steps, the starts are 0, 6,
    // 12, 18, 24, 30, 37, ... and bandPx is 99 / 16 + 1 = 7.
    const int bandPx = (extentPx - 1) / steps + 1;
    for (int band = 0; band <= lastBand; ++band) {
        // Band starts spread over 0 .. extentPx - 1, so the last band starts on the final pixel;
        // the product is taken in 64 bits.
        const int startPx = static_cast<int>(static_cast<std::int64_t>(band) * (extentPx - 1) / steps);
        const int endPx = std::min(extentPx, startPx + bandPx);
        plat::TRect area = Rect;
        if (Horizontal) {
            area.Left = Rect.Left + startPx;
            area.Right = Rect.Left + endPx;
        } else {
            area.Top = Rect.Top + startPx;
            area.Bottom = Rect.Top + endPx;
        }
        // Band 0 is exactly FromColor and band steps is exactly ToColor; each band overdraws the
        // pixels it shares with the band before.
        SelectSolid(Canvas, Mix(from, to, band, steps));
        Canvas.Rectangle(area);
    }
}

void DrawMirroredGradient(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Color, bool Fill,
                          bool SideLines, plat::TColor BorderColor, bool Vertical, plat::TColor MirrorColorTo,
                          plat::TColor MirrorColor, plat::TColor ColorTo)
{
    if (Rect.IsEmpty())
        return;
    if (Fill && Color != plat::clNone) {
        if (MirrorColor != plat::clNone) {
            plat::TRect first = Rect;
            plat::TRect second = Rect;
            // With Vertical the face is split across its height and each half runs top to bottom
            // (DrawGradient's Horizontal is !Vertical); otherwise it is split across its width and
            // runs left to right.
            if (Vertical)
                first.Bottom = second.Top = Rect.Top + Rect.Height() / 2;
            else
                first.Right = second.Left = Rect.Left + Rect.Width() / 2;
            DrawGradient(Canvas, Color, ColorTo, !Vertical, first, kMirroredSteps);
            DrawGradient(Canvas, MirrorColor, MirrorColorTo, !Vertical, second, kMirroredSteps);
        } else if (ColorTo != plat::clNone) {
            DrawGradient(Canvas, Color, ColorTo, !Vertical, Rect, kMirroredSteps);
        } else {
            SelectSolid(Canvas, Color);
            Canvas.Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom + 1);
        }
    }
    if (BorderColor == plat::clNone)
        return;
    if (!SideLines) {
        // FrameRect paints with the brush, so the border colour goes into the brush, not the pen.
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Brush().SetColor(BorderColor);
        Canvas.FrameRect(Rect);
        return;
    }
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(BorderColor);
    for (const int x : {Rect.Left, Rect.Right - 1}) {
        Canvas.MoveTo(x, Rect.Top);
        Canvas.LineTo(x, Rect.Bottom);
    }
}

plat::TColor GradientColorAt(plat::TColor FromColor, plat::TColor ToColor, int Low, int Position, int High)
{
    if (FromColor == plat::clNone || ToColor == plat::clNone || High == Low)
        return FromColor;
    // The differences are formed in double so that they cannot overflow int. With Low 0 and High
    // 10, Position 5 mixes halfway; Position 20 goes twice the distance before each channel
    // saturates.
    return Mix(plat::ColorToRGB(FromColor), plat::ColorToRGB(ToColor), static_cast<double>(Position) - Low,
               static_cast<double>(High) - Low);
}

}  // namespace skelda::foundation
