/*
 * Paints one calculator key face through GDI+ on a canvas. DrawGlowButton wraps the canvas handle
 * in an anti-aliased graphics object and fills the body, with a solid upper half and a gradient
 * lower half. It then lays a translucent shine over the upper half and draws a white top line, an
 * inner frame and the border. Last comes an optional halo made by DrawHalo. That halo is four edge
 * strips KeyHaloPx deep plus four HaloCornerPx corner squares, each fading from a translucent halo
 * colour to fully transparent. Every gradient fill goes through FillGradient, which skips empty
 * rectangles, so a key only a pixel or two tall still draws without a zero-sized brush.
 */
#include "dropdowns/calculator/GlossyKeyFace.h"

#include "foundation/GPColors.h"
#include "foundation/TGPBrush.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPPen.h"
#include "platform/graphics/TCanvas.h"

#include <cstdint>

namespace skelda::dropdowns {

using namespace skelda::foundation;

namespace {

// The gloss fades from this alpha at the key's top edge to ShineBottomAlpha at its middle line.
constexpr std::uint8_t ShineTopAlpha = 160;
constexpr std::uint8_t ShineBottomAlpha = 90;
// The halo's frame line and the inner end of its fade use these alphas; the outer end is alpha 0.
constexpr std::uint8_t HaloFrameAlpha = 100;
constexpr std::uint8_t HaloInnerAlpha = 130;
// Corners are smaller than the KeyHaloPx edge strips, so the halo is rounded off short of its full
// depth.
constexpr int HaloCornerPx = 6;

REAL F(int Value)
{
    return static_cast<REAL>(Value);
}

ARGB WithAlpha(std::uint8_t Alpha, plat::TColor Color)
{
    return ColorWithAlphaToARGB(Alpha, Color);
}

// A gradient over (X, Y, Width, Height) from From to To in Mode; nothing for an empty rectangle.
void FillGradient(TGPGraphics& Graphics, int X, int Y, int Width, int Height, ARGB From, ARGB To,
                  LinearGradientMode Mode)
{
    // A zero or negative size yields no brush and no fill, which keeps degenerate keys from
    // reaching the gradient brush.
    if (Width <= 0 || Height <= 0)
        return;
    const TGPRectF rect{F(X), F(Y), F(Width), F(Height)};
    TGPLinearGradientBrush brush(rect, From, To, Mode);
    Graphics.FillRectangle(&brush, rect);
}

void DrawHalo(TGPGraphics& Graphics, const plat::TRect& R, plat::TColor Halo)
{
    const int l = R.Left;
    const int t = R.Top;
    const int r = R.Right;
    const int b = R.Bottom;
    TGPPen frame(WithAlpha(HaloFrameAlpha, Halo));
    // The frame's right edge falls on column r and its bottom edge on row b - 1, matching the
    // border drawn by DrawGlowButton.
    Graphics.DrawRectangle(&frame, F(l), F(t), F(r - l), F(b - t - 1));

    const ARGB inner = WithAlpha(HaloInnerAlpha, Halo);
    const ARGB outer = WithAlpha(0, Halo);
    // Each strip starts at the key's edge with the inner alpha and fades outwards; for l = 10, r =
    // 50 the left strip covers x 2..10 and the right one, starting on the frame column, x 49..58.
    FillGradient(Graphics, l - KeyHaloPx, t, KeyHaloPx, b - t, outer, inner, LinearGradientModeHorizontal);
    FillGradient(Graphics, r - 1, t, KeyHaloPx + 1, b - t, inner, outer, LinearGradientModeHorizontal);
    FillGradient(Graphics, l, t - KeyHaloPx, r - l, KeyHaloPx, outer, inner, LinearGradientModeVertical);
    FillGradient(Graphics, l, b - 1, r - l, KeyHaloPx, inner, outer, LinearGradientModeVertical);
    // The corners fade diagonally away from the key's corner they touch.
    const int c = HaloCornerPx;
    // Each corner gradient runs diagonally, inner at the key's corner and transparent at the far
    // corner; the bottom-right square is one pixel smaller than the others.
    FillGradient(Graphics, l - c, b - 1, c, c, inner, outer, LinearGradientModeBackwardDiagonal);
    FillGradient(Graphics, r, b, c - 1, c - 1, inner, outer, LinearGradientModeForwardDiagonal);
    FillGradient(Graphics, l - c, t - c, c, c, outer, inner, LinearGradientModeForwardDiagonal);
    FillGradient(Graphics, r, t - c, c - 1, c, outer, inner, LinearGradientModeBackwardDiagonal);
}

}  // namespace

void DrawGlowButton(plat::TCanvas& Canvas, const plat::TRect& Rect, const TGlossyKeyColors& Colors)
{
    const int l = Rect.Left;
    const int t = Rect.Top;
    const int r = Rect.Right;
    const int b = Rect.Bottom;
    // The midpoint splits the body; for t = 10, b = 41, m = 25, giving a 15-row upper half and a
    // 16-row lower half.
    const int m = t + (b - t) / 2;
    TGPGraphics graphics(Canvas.Handle());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);

    if (Colors.Color != plat::clNone) {
        // With no ColorTo the lower half becomes a flat gradient of Color into itself.
        const plat::TColor colorTo = Colors.ColorTo != plat::clNone ? Colors.ColorTo : Colors.Color;
        // Widths of r - l - 1 leave the last column for the border.
        FillGradient(graphics, l, m, r - l - 1, b - m - 1, ColorToARGB(Colors.Color), ColorToARGB(colorTo),
                     LinearGradientModeVertical);
        // This fill bypasses FillGradient, so it repeats the empty-size guard itself.
        if (r - l - 1 > 0 && m - t > 0) {
            TGPSolidBrush body(ColorToARGB(Colors.Color));
            graphics.FillRectangle(&body, F(l), F(t), F(r - l - 1), F(m - t));
        }
    }
    // The shine is drawn even when the body is clNone, so a transparent key still shows its gloss.
    FillGradient(graphics, l, t, r - l - 1, m - t, WithAlpha(ShineTopAlpha, Colors.ShineColor),
                 WithAlpha(ShineBottomAlpha, Colors.ShineColor), LinearGradientModeVertical);

    TGPPen white(ColorToARGB(0xFFFFFF));
    // The white highlight spans the full width one row below the top.
    graphics.DrawLine(&white, F(l), F(t + 1), F(r), F(t + 1));
    TGPPen innerLine(ColorToARGB(Colors.InnerLineColor));
    // The inner frame is inset one pixel on the left, bottom and right; it has no top side, where
    // the white line sits.
    graphics.DrawLine(&innerLine, F(l + 1), F(t + 2), F(l + 1), F(b - 2));
    graphics.DrawLine(&innerLine, F(l + 1), F(b - 2), F(r - 1), F(b - 2));
    graphics.DrawLine(&innerLine, F(r - 1), F(b - 2), F(r - 1), F(t + 1));
    if (Colors.BorderColor != plat::clNone) {
        TGPPen border(ColorToARGB(Colors.BorderColor));
        graphics.DrawRectangle(&border, F(l), F(t), F(r - l), F(b - t - 1));
    }
    // The halo is drawn last so it covers nothing of the key itself except its frame.
    if (Colors.HaloColor != plat::clNone)
        DrawHalo(graphics, Rect, Colors.HaloColor);
}

}  // namespace skelda::dropdowns
